/*
 * Mirrors the episode state as season titles and episode cards, and walks that state with the
 * keys. onState rebuilds both lists whenever the bloc reports a change. Key handling and the
 * select methods write the selection back into the bloc and only remember which column is active.
 * Focus signals follow each move after 50 ms, and only the latest move's timer emits. Opening
 * checks that the episode is playable and blocks a second open until playerClosed.
 */
#include "SeriesSeasonViewModel.h"

#include "blocs/episods/EpisodsBloc.h"
#include "l10n/CurrentLanguage.h"
#include "repositories/player/PlayerRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QTimer>

namespace orvane {

// A null series becomes an empty model, so title() and poster() always have an object to read.
SeriesSeasonViewModel::SeriesSeasonViewModel(EpisodsBloc* episods, ContentPtr series, QObject* parent)
    : QObject(parent),
      m_episods(episods),
      m_series(series ? std::move(series) : std::make_shared<ContentModel>()) {
    if (m_episods) connect(m_episods, &EpisodsBloc::stateChanged, this, &SeriesSeasonViewModel::onState);
    // Fills the lists at once; with no bloc, titles and cards stay empty.
    onState();
}

QList<EpisodPtr> SeriesSeasonViewModel::seasonEpisodes(const EpisodsState& state) {
    QList<EpisodPtr> out;
    const int season = state.selectedSeasonIndex;
    // An index out of range, such as -1 before any season exists, gives an empty list.
    if (season < 0 || season >= state.seasons.size()) return out;
    const QString number = state.seasons[season]->seasonNumber;
    // Episodes are matched by season number text, so they keep the state's order.
    for (const EpisodPtr& e : state.episods)
        if (e->textIs(EpisodModel::Season, number)) out.append(e);
    return out;
}

QVariantMap SeriesSeasonViewModel::episodeRow(const EpisodModel& e, const QString& label) {
    bool ok = false;
    // Duration is seconds as text. "2700" gives "45 Min", " 90 " trims to 90 and gives "1 Min",
    // and "abc" or "-5" give "0 Min".
    const qint64 seconds = e.duration().trimmed().toLongLong(&ok);
    return QVariantMap{{QStringLiteral("id"), e.id()},
                       {QStringLiteral("title"), e.title()},
                       {QStringLiteral("icon"), e.icon()},
                       {QStringLiteral("label"), label},
                       {QStringLiteral("minutes"),
                        QString::number(ok && seconds > 0 ? seconds / 60 : 0) + QStringLiteral(" Min")},
                       {QStringLiteral("overview"), e.overview()},
                       {QStringLiteral("progress"), e.progress},
                       {QStringLiteral("watched"), e.watched}};
}

bool SeriesSeasonViewModel::playable(const ActiveSource& source, const EpisodModel& episode) {
    // Both an address and an id are required; the id is what playRequested carries.
    return !PlayerRepository::episodeAddress(source, episode).isEmpty() && !episode.id().isEmpty();
}

void SeriesSeasonViewModel::reportUnplayable(const EpisodModel& episode) {
    qCWarning(lcViews) << "episode" << episode.id() << "of series" << episode.seriesId() << "has no address";
    if (auto shell = service<Shell>()) shell->showToast(QStringLiteral("Unavailable to play the program"));
}

int SeriesSeasonViewModel::selectedSeasonIndex() const {
    return m_episods ? m_episods->state().selectedSeasonIndex : 0;
}

int SeriesSeasonViewModel::selectedEpisodIndex() const {
    return m_episods ? m_episods->state().selectedEpisodIndex : -1;
}

void SeriesSeasonViewModel::onState() {
    QStringList titles;
    QList<EpisodPtr> shown;
    if (m_episods) {
        auto language = service<CurrentLanguage>();
        // Falls back to the English word when no language service is registered.
        const QString word = language ? language->texts().season() : QStringLiteral("Season");
        for (const SeasonPtr& s : m_episods->state().seasons)
            titles.append(word + QLatin1Char(' ') + s->seasonNumber);
        shown = seasonEpisodes(m_episods->state());
    }
    if (titles != m_seasonTitles) {
        m_seasonTitles = titles;
        emit seasonsChanged();
    }
    // The cards are remade only when the season or its episodes changed, not when the highlight moves.
    QVariantList rows;
    rows.reserve(shown.size());
    for (const EpisodPtr& e : shown) rows.append(episodeRow(*e, QString()));
    // Kept even when the rows compare equal, so the pointers are those of the current state.
    m_shown = shown;
    if (rows != m_rows) {
        m_rows = rows;
        emit episodesChanged();
    }
    // Always emitted, since the selection lives in the bloc state and may have moved.
    emit selectionChanged();
}

void SeriesSeasonViewModel::handleKeyboard(int key) {
    const int season = selectedSeasonIndex();
    const int episode = selectedEpisodIndex();
    // Counts come from the lists of the last onState, not from the bloc.
    const int seasons = int(m_seasonTitles.size());
    const int episodes = int(m_shown.size());
    switch (key) {
        case AppKey::Escape:
            goBack();
            break;
        case AppKey::Down:
            if (m_seasonsActive) {
                // With no season selected, Down goes to the first one.
                const int to = season < 0 ? 0 : season + 1;
                if (to < seasons) selectSeason(to);
            } else if (episode + 1 < episodes) {
                selectEpisode(episode + 1);
            }
            break;
        case AppKey::Up:
            if (m_seasonsActive) {
                // From season 0 the target is -1 and nothing happens.
                const int to = season < 0 ? 0 : season - 1;
                if (to >= 0 && to < seasons) selectSeason(to);
            } else if (episode - 1 >= 0) {
                selectEpisode(episode - 1);
            }
            break;
        case AppKey::Left:
            // Left and Right switch columns while keeping the current index.
            selectSeason(season < 0 ? 0 : season);
            break;
        case AppKey::Right:
            selectEpisode(episode < 0 ? 0 : episode);
            break;
        case AppKey::Tab:
            if (m_seasonsActive)
                selectEpisode(episode < 0 ? 0 : episode);
            else
                selectSeason(season < 0 ? 0 : season);
            break;
        case AppKey::Enter:
            // Enter opens the bloc's selected episode whichever column is active.
            if (episode >= 0) openEpisode(episode);
            break;
        default:
            break;
    }
}

void SeriesSeasonViewModel::selectSeason(int index) {
    if (!m_episods || index < 0 || index >= m_seasonTitles.size()) return;
    // The bloc owns the selection; this model keeps only the active column.
    m_episods->selectEpisod(true, index);
    m_seasonsActive = true;
    emit selectionChanged();
    emit scrollEpisodesToStart();
    // Each move bumps the step, so an earlier pending timer finds a newer step and stays silent.
    // Two Downs within 50 ms emit focusSeason once, for the second target. The timer is tied to
    // this object and does not fire after it is destroyed.
    const quint64 step = ++m_focusStep;
    QTimer::singleShot(50, this, [this, step, index] {
        if (step == m_focusStep) emit focusSeason(index);
    });
}

void SeriesSeasonViewModel::selectEpisode(int index) {
    if (!m_episods || index < 0 || index >= m_shown.size()) return;
    m_episods->selectEpisod(false, index);
    m_seasonsActive = false;
    emit selectionChanged();
    const quint64 step = ++m_focusStep;
    QTimer::singleShot(50, this, [this, step, index] {
        if (step == m_focusStep) emit focusEpisode(index);
    });
}

void SeriesSeasonViewModel::openEpisode(int index) {
    // m_playing stops repeated opens until playerClosed clears it.
    if (!m_episods || m_playing || index < 0 || index >= m_shown.size()) return;
    const EpisodPtr episode = m_shown[index];
    // The selection moves before the check, so an unplayable episode is still highlighted.
    m_episods->selectEpisod(false, index);
    if (!playable(m_episods->state().source, *episode)) {
        reportUnplayable(*episode);
        return;
    }
    m_playing = true;
    emit playRequested(episode->id());
}

void SeriesSeasonViewModel::goBack() {
    // Resets the selection to the first season before the page closes.
    if (m_episods) m_episods->selectEpisod(true, 0);
    emit closeRequested();
}

}  // namespace orvane
