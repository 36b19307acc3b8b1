/*
 * Holds the movies or series browser and routes keys to it. start picks the kind, builds a
 * ContentsViewModel over the app root's blocs, and gives it an opener that pushes detail pages.
 * The frame's own Tab position cycles through five slots. Every other key goes to the browser's
 * handleKey, and Enter on slot 0 first resets the live selection and both searches.
 */
#include "ContentsScreenModel.h"

#include "blocs/content/ContentBloc.h"
#include "views/channels/ChannelsViewModel.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

ContentsScreenModel::ContentsScreenModel(QObject* parent) : QObject(parent) {}

ContentsScreenModel::~ContentsScreenModel() = default;

void ContentsScreenModel::start(bool series) {
    const ContentsType type = series ? ContentsType::series : ContentsType::movie;
    AppRoot* root = AppRoot::instance();
    // Without an app root the browser gets no blocs and lists nothing.
    m_view = std::make_unique<ContentsViewModel>(type, root ? root->contentBloc() : nullptr,
                                                 root ? root->episodsBloc() : nullptr);
    m_view->setOpener([this](const QString& url, const QVariantMap& args, std::function<void()> closed) {
        if (AppRoot* r = AppRoot::instance())
            r->pushPage(url, args, m_view.get(), std::move(closed));
        else
            closed();
    });
    m_tab = type == ContentsType::movie ? 2 : 3;
    emit tabPositionChanged();
    emit viewChanged();
}

bool ContentsScreenModel::handleKeyboard(int key) {
    if (!m_view) return false;
    if (key == AppKey::Tab) {
        // Tab wraps from position 4 back to 0.
        m_tab = (m_tab + 1) % 5;
        emit tabPositionChanged();
        return true;
    }
    if (key == AppKey::Enter && m_tab == 0) goBack();
    return m_view->handleKey(key);
}

bool ContentsScreenModel::handleQtKey(int qtKey, bool autoRepeat) {
    const AppKey key = AppKeys::fromQtKey(qtKey);
    if (key == AppKey::None) return false;
    // A held key's repeats are swallowed, except Escape's, which are left unused.
    if (autoRepeat) return key != AppKey::Escape;
    return handleKeyboard(int(key));
}

void ContentsScreenModel::goBack() {
    AppRoot* root = AppRoot::instance();
    if (ContentBloc* content = root ? root->contentBloc() : nullptr) {
        content->selectChannel(true, -1);
        content->clearSearch(false);
        content->clearSearch(true);
    }
}

}  // namespace orvane
