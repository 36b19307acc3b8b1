/*
 * Routes the search box to one of three places: the screen through edited when hasCallback is set,
 * the episodes bloc for the episode kind, and the content bloc otherwise. startText and search
 * pick the place by the same test.
 */
#include "SearchBoxModel.h"

#include "AppRoot.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "shared/utils/ContentsType.h"

namespace orvane {

SearchBoxModel::SearchBoxModel(QObject* parent) : QObject(parent) {
    // Without an AppRoot the blocs stay null until setBlocs is called. Until then, without a
    // callback, startText returns an empty text and search does nothing.
    if (AppRoot* root = AppRoot::instance()) setBlocs(root->contentBloc(), root->episodsBloc());
}

void SearchBoxModel::setBlocs(ContentBloc* content, EpisodsBloc* episods) {
    m_content = content;
    m_episods = episods;
}

QString SearchBoxModel::startText() const {
    if (m_hasCallback) return m_initialText;
    if (m_kind == int(ContentsType::episod)) return m_episods ? m_episods->state().searchTitle : QString();
    return m_content ? m_content->state().secondSearchTitle : QString();
}

void SearchBoxModel::search(const QString& text) {
    if (m_hasCallback)
        emit edited(text);
    else if (m_kind == int(ContentsType::episod)) {
        if (m_episods) m_episods->searchTitle(text);
    } else if (m_content) {
        m_content->searchTitle(text);
    }
}

}  // namespace orvane
