/*
 * Holds the season's episodes for the player's strip, the playing one (m_selected) and the
 * highlighted one, and turns keys, taps and layout events into highlight, scroll and picked
 * signals. setScreen reads the episodes from a PlayerScreenModel and connects picked to that
 * screen's handler, which receives -1 when the strip is left. After setEpisodes the highlight
 * stays at -1 until laidOut copies the playing index into it.
 */
#include "EpisodeStripModel.h"

#include "PlayerScreenModel.h"
#include "blocs/episods/EpisodsBloc.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

EpisodeStripModel::EpisodeStripModel(QObject* parent) : QObject(parent) {}

QObject* EpisodeStripModel::screen() const {
    return m_screen;
}

// Another kind of object leaves m_screen null and changes nothing else. The loop keeps the last
// matching index; with no match or no episode, the episods bloc's selected index is used, which
// may itself be -1. UniqueConnection keeps a repeated setScreen from delivering picked twice.
void EpisodeStripModel::setScreen(QObject* screen) {
    m_screen = qobject_cast<PlayerScreenModel*>(screen);
    if (!m_screen) return;
    // The playing episode, found in the list itself: the series state's selection may still be
    // on its way after a skip into another season.
    const QList<EpisodPtr> list = m_screen->seasonEpisodes();
    int selected = -1;
    for (int i = 0; i < list.size() && m_screen->episode(); ++i)
        if (list[i]->textIs(EpisodModel::Id, m_screen->episode()->id())) selected = i;
    if (selected < 0)
        if (AppRoot* root = AppRoot::instance()) selected = root->episodsBloc()->state().selectedEpisodIndex;
    setEpisodes(list, selected);
    connect(this, &EpisodeStripModel::picked, m_screen, &PlayerScreenModel::onEpisodePicked,
            Qt::UniqueConnection);
}

void EpisodeStripModel::setEpisodes(QList<EpisodPtr> episodes, int selected) {
    m_episodes = std::move(episodes);
    m_selected = selected;
    m_highlighted = -1;
    emit episodesChanged();
    emit highlightedChanged();
}

QVariantList EpisodeStripModel::episodes() const {
    QVariantList out;
    for (const EpisodPtr& e : m_episodes)
        out.append(QVariantMap{{QStringLiteral("id"), e->id()},
                               {QStringLiteral("title"), e->title()},
                               {QStringLiteral("icon"), e->icon()}});
    return out;
}

// Scrolls only past index 5, bringing the playing episode to third place: index 8 scrolls to 6.
void EpisodeStripModel::laidOut() {
    m_highlighted = m_selected;
    emit highlightedChanged();
    if (m_highlighted > 5) emit scrollTo(m_highlighted - 2);
}

// Enter picks the highlight even at -1, emitting the same value as leaving. Right and Left stop at
// the ends without wrapping but still use the key; from -1, Right highlights 0.
bool EpisodeStripModel::handleKeyboard(int key) {
    switch (key) {
        case AppKey::Escape:
            emit picked(-1);
            return true;
        case AppKey::Enter:
            emit picked(m_highlighted);
            return true;
        case AppKey::Right:
            if (m_highlighted < m_episodes.size() - 1) highlight(m_highlighted + 1);
            return true;
        case AppKey::Left:
            if (m_highlighted > 0) highlight(m_highlighted - 1);
            return true;
        default:
            return false;
    }
}

void EpisodeStripModel::focusGained() {
    if (m_highlighted > 2) emit scrollTo(m_highlighted - 2);
}

// Scrolls only past index 2 so the highlighted episode sits third: index 3 scrolls to 1.
void EpisodeStripModel::highlight(int index) {
    m_highlighted = index;
    emit highlightedChanged();
    if (index > 2) emit scrollTo(index - 2);
}

// Highlights before picking so the strip shows the tapped episode.
void EpisodeStripModel::tapped(int index) {
    highlight(index);
    emit picked(index);
}

}  // namespace orvane
