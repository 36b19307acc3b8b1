/*
 * Shows an archived programme on a page of its own. push() opens that page with a channel id. The
 * page's start() builds a programme-kind player on an engine from the player screen's factory, and
 * the player plays the catalogue's selected programme. Back on the player raises closeRequested
 * for the page to close.
 */
#include "ReplyPlayerModel.h"

#include "ReplyScreenModel.h"
#include "blocs/content/ContentBloc.h"
#include "views/player/PlayerScreenModel.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

ReplyPlayerModel::ReplyPlayerModel(QObject* parent) : QObject(parent) {}

ReplyPlayerModel::~ReplyPlayerModel() = default;

// Without a context the page is pushed without onClosed, so a callback passed with a null context
// never runs.
void ReplyPlayerModel::push(const QString& channelId, QObject* context, std::function<void()> onClosed) {
    AppRoot* root = AppRoot::instance();
    if (!root) return;
    static const QString page = QStringLiteral("qrc:/qt/qml/Orvane/Live/ReplyPlayerPage.qml");
    const QVariantMap args{{QStringLiteral("channelId"), channelId}};
    if (context)
        root->pushPage(page, args, context, std::move(onClosed));
    else
        root->pushPage(page, args);
}

// Calling start again replaces m_player, and the old player is destroyed with its connections.
void ReplyPlayerModel::start(const QString& channelId) {
    ChannelPlayerModel::Args a;
    a.kind = ContentsType::program;
    a.channel = ReplyScreenModel::findChannel(channelId);
    a.playAllowed = true;
    a.endOnBack = true;
    a.preview = false;
    a.showVideo = true;
    if (AppRoot* root = AppRoot::instance()) a.source = root->contentBloc()->state().source;
    // A channel missing from the catalogue becomes a bare channel carrying only the id, so the
    // player still knows which channel it plays.
    if (!a.channel) {
        a.channel = std::make_shared<ChannelModel>();
        a.channel->setId(channelId);
    }
    m_player = std::make_unique<ChannelPlayerModel>(a, PlayerScreenModel::engineFactory());
    connect(m_player.get(), &ChannelPlayerModel::backRequested, this, &ReplyPlayerModel::closeRequested);
    connect(m_player.get(), &ChannelPlayerModel::refreshRequested, m_player.get(),
            &ChannelPlayerModel::build);
    m_player->build();
    emit playerChanged();
}

}  // namespace orvane
