/*
 * Backs the catch-up page QML creates. start() builds the view model: an empty id gives a null
 * channel and so the browse form, while a known or unknown id gives the single-channel form. A
 * play request from the view pushes the player page with the view as its context, and playerClosed
 * on the view reopens the way to the next play.
 */
#include "ReplyScreenModel.h"

#include "ReplyPlayerModel.h"

#include "blocs/content/ContentBloc.h"
#include "views/player/PlayerScreenModel.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

ReplyScreenModel::ReplyScreenModel(QObject* parent) : QObject(parent) {}

ReplyScreenModel::~ReplyScreenModel() = default;

// A linear scan of the catalogue's channels returns the first id match. An empty id, or no content
// bloc, gives null.
ChannelPtr ReplyScreenModel::findChannel(const QString& id) {
    AppRoot* root = AppRoot::instance();
    ContentBloc* content = root ? root->contentBloc() : nullptr;
    if (!content || id.isEmpty()) return nullptr;
    for (const ChannelPtr& c : content->state().channels)
        if (c->textIs(ChannelModel::Id, id)) return c;
    return nullptr;
}

void ReplyScreenModel::start(const QString& channelId) {
    AppRoot* root = AppRoot::instance();
    ChannelPtr channel = findChannel(channelId);
    if (!channelId.isEmpty() && !channel) {
        // The channel is gone from the catalogue (a reload meanwhile): an empty page, not the browser.
        channel = std::make_shared<ChannelModel>();
        channel->setId(channelId);
    }
    // A second start() replaces the view, destroying the old one along with its connections.
    m_view = std::make_unique<ReplyViewModel>(root ? root->contentBloc() : nullptr, channel);
    connect(m_view.get(), &ReplyViewModel::closeRequested, this, &ReplyScreenModel::closeRequested);
    connect(m_view.get(), &ReplyViewModel::playRequested, this, [view = m_view.get()](const QString& id) {
        ReplyPlayerModel::push(id, view, [view] { view->playerClosed(); });
    });
    emit viewChanged();
}

}  // namespace orvane
