/*
 * Backs the series detail page: the inherited facts, a season tab row and an episode grid fed by
 * the EpisodsBloc, and three focus areas walked by the remote keys. onEpisodsState rebuilds the
 * shown episode rows on each bloc state change. load fetches details, builds the episodes, waits
 * for them and then reselects the last watched episode. m_navigation blocks input from a page
 * request until pageClosed. Given a movie, the play button requests the player instead of the
 * season list.
 */
#include "SeriesDetailViewModel.h"

#include "ContentDetailViewModel.h"
#include "SeriesSeasonViewModel.h"
#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "l10n/CurrentLanguage.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QCoro/QCoroTimer>
#include <QDesktopServices>
#include <QRegularExpression>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace orvane {

using namespace std::chrono_literals;

SeriesDetailViewModel::SeriesDetailViewModel(ContentBloc* content, EpisodsBloc* episods, ContentsType kind,
                                             ContentPtr record, QObject* parent)
    : DetailFacts(content, kind == ContentsType::movie ? ContentsType::movie : ContentsType::series,
                  std::move(record), parent),
      m_episods(episods) {
    if (m_episods) {
        connect(m_episods, &EpisodsBloc::stateChanged, this, &SeriesDetailViewModel::onEpisodsState);
        // An M3U series brings its own seasons and episodes: they are there at once.
        if (source().isM3u())
            m_episods->loadEpisods(m_record, QByteArray(), source());
        else
            m_episods->clear();
    }
    // Called once, so the seasons and rows reflect the bloc's state before any change arrives.
    onEpisodsState();
}

SeriesDetailViewModel::~SeriesDetailViewModel() = default;

// The first entry whose text before the first colon equals the id wins, and the colon check keeps
// a bare "42" entry from matching. Example: "42:abc:1001-3" gives "1001", the text after the last
// colon and before the first dash.
QString SeriesDetailViewModel::lastEpisodeId(const QStringList& entries, const QString& seriesId) {
    for (const QString& entry : entries)
        if (entry.section(QLatin1Char(':'), 0, 0) == seriesId && entry.contains(QLatin1Char(':')))
            return entry.section(QLatin1Char(':'), -1).section(QLatin1Char('-'), 0, 0);
    return {};
}

QCoro::Task<> SeriesDetailViewModel::load() {
    const ActiveSource from = source();
    // An M3U source returns at once: the constructor has already loaded its episodes.
    if (from.isM3u()) {
        m_loading = false;
        emit changed();
        co_return;
    }
    QPointer<SeriesDetailViewModel> self(this);
    const ContentPtr record = m_record;
    // Awaited values at function scope (GCC 12 and coroutines: docs/architecture.md).
    ContentRepository::Details details;
    bool failed = false;
    // The episode load starts first, from an empty answer; the details are requested after a 100
    // ms pause.
    if (m_episods) m_episods->loadEpisods(record, QByteArray(), from);
    co_await QCoro::sleepFor(100ms);
    if (!self) co_return;
    // Without a repository, details stays empty and the read below reports failure.
    if (auto repo = service<ContentRepository>()) {
        auto job = repo->getDetails(m_kind, record->id());
        details = co_await job;
        if (!self) co_return;
    }
    {
        // Unlike the movie page, this read passes h264 as its third argument.
        const DetailInfo::Read read = m_info.take(m_kind, details.json, QStringLiteral("h264"));
        failed = read.empty || read.failed;
        emit changed();
    }
    // A failed read skips the second episode load and the restore.
    if (!failed && m_episods) {
        m_episods->loadEpisods(record, details.json, from);
        // The episodes are built on a worker: wait for that load's outcome (at most 10 s) rather
        // than a fixed time, so a long series is restored too.
        for (int i = 0;
             i < 1000 && self && m_episods && m_episods->state().status == EpisodsProcessStatus::LOADING; ++i)
            co_await QCoro::sleepFor(10ms);
        if (!self) co_return;
        co_await QCoro::sleepFor(50ms);
        if (!self) co_return;
        restoreLastEpisode();
        co_await QCoro::sleepFor(100ms);
        if (!self) co_return;
    }
    // The loading flag stays set until the restore and its pauses are done.
    m_loading = false;
    emit changed();
    if (failed) {
        qCWarning(lcViews) << "details of series" << record->id() << "did not come or could not be read";
        if (auto shell = service<Shell>()) shell->showToast(QStringLiteral("Failed to load the details"));
    }
}

void SeriesDetailViewModel::restoreLastEpisode() {
    auto storage = service<StorageRepository>();
    if (!storage || !m_episods || !storage->hasDataStore()) return;
    const QString episodeId = lastEpisodeId(
        storage->getStringData(StorageKeys::continueWatchEpisods).split(QLatin1Char(',')), m_record->id());
    if (episodeId.isEmpty()) return;
    const EpisodsState& state = m_episods->state();
    EpisodPtr episode;
    for (const EpisodPtr& e : state.episods)
        if (e->textIs(EpisodModel::Id, episodeId)) {
            episode = e;
            break;
        }
    if (!episode) return;
    int season = -1;
    for (int i = 0; i < state.seasons.size() && season < 0; ++i)
        if (episode->textIs(EpisodModel::Season, state.seasons[i]->seasonNumber)) season = i;
    if (season < 0) return;
    // index counts the earlier episodes of the same season. Example: with episodes S1E1, S1E2,
    // S2E1, S2E2, seasons [1, 2] and S2E2 stored, this gives season 1 and index 1.
    int index = 0;
    for (const EpisodPtr& e : state.episods) {
        if (e == episode) break;
        index += e->textIs(EpisodModel::Season, episode->season());
    }
    // The season first: choosing one clears the episode.
    EpisodsBloc* episods = m_episods;
    episods->selectEpisod(true, season);
    // The timer is bound to the bloc, so it is dropped if the bloc is destroyed first.
    QTimer::singleShot(50, episods, [episods, index] { episods->selectEpisod(false, index); });
}

QStringList SeriesDetailViewModel::seasonTitles() const {
    QStringList out;
    if (!m_episods) return out;
    // Panels and M3U lists name plain seasons "Season N" in English: those are shown in the
    // interface language; a season with a name of its own keeps it.
    static const QRegularExpression plain(QStringLiteral("^\\s*season\\s*0*(\\d+)\\s*$"),
                                          QRegularExpression::CaseInsensitiveOption);
    auto language = service<CurrentLanguage>();
    const QString word = language ? language->texts().season() : QStringLiteral("Season");
    for (const SeasonPtr& s : m_episods->state().seasons) {
        // Example: "season 03" becomes the interface word plus " 3", since 0* drops the leading
        // zero; "Specials" stays as it is.
        const QRegularExpressionMatch m = plain.match(s->title);
        out.append(m.hasMatch() ? word + QLatin1Char(' ') + m.captured(1) : s->title);
    }
    return out;
}

int SeriesDetailViewModel::selectedSeasonIndex() const {
    return m_episods ? m_episods->state().selectedSeasonIndex : 0;
}

int SeriesDetailViewModel::selectedEpisodIndex() const {
    return m_episods ? m_episods->state().selectedEpisodIndex : -1;
}

void SeriesDetailViewModel::onEpisodsState() {
    using S = EpisodsProcessStatus;
    const S status = m_episods ? m_episods->state().status : S::INIT;
    if (status == S::LOADED || status == S::FAILED || status == S::INIT || status == S::LOADING)
        emit seasonsChanged();
    m_shown = m_episods ? SeriesSeasonViewModel::seasonEpisodes(m_episods->state()) : QList<EpisodPtr>();
    QVariantList rows;
    rows.reserve(m_shown.size());
    const int season = selectedSeasonIndex();
    for (int i = 0; i < m_shown.size(); ++i)
        rows.append(SeriesSeasonViewModel::episodeRow(*m_shown[i],
                                                      QStringLiteral("S%1 E%2").arg(season + 1).arg(i + 1)));
    // The rows are compared as a whole, so a state change that leaves them equal emits no
    // episodesChanged.
    if (rows != m_rows) {
        m_rows = rows;
        emit episodesChanged();
        // If the list shrank under a focused episode, focus moves to the new last one, or to the
        // seasons when none remain. Example: focus on 7 with 5 rows left moves to 4.
        if (m_area == EpisodeArea && m_episode >= m_shown.size())
            setFocusArea(m_shown.isEmpty() ? SeasonArea : EpisodeArea, int(m_shown.size()) - 1);
    }
    emit selectionChanged();
}

void SeriesDetailViewModel::handleKeyboard(int key) {
    if (!m_navigation) return;
    const bool hasSeasons = !seasonTitles().isEmpty();
    const bool hasEpisodes = !m_shown.isEmpty();
    switch (m_area) {
        case ButtonArea:
            if (key == AppKey::Left || key == AppKey::Right)
                moveButton(key == AppKey::Right ? 1 : -1);
            else if (key == AppKey::Down && hasSeasons)
                setFocusArea(SeasonArea);
            else if (key == AppKey::Down && hasEpisodes)
                setFocusArea(EpisodeArea, 0);
            else if (key == AppKey::Enter)
                pressButton();  // Play at first, as the page's main action
            break;
        case SeasonArea: {
            // The highlighted tab is the chosen season: its episodes show below at once.
            const int season = qMax(0, selectedSeasonIndex());
            if (key == AppKey::Left && season > 0)
                selectSeason(season - 1);
            else if (key == AppKey::Right && season + 1 < seasonTitles().size())
                selectSeason(season + 1);
            else if (key == AppKey::Up)
                setFocusArea(ButtonArea);
            else if ((key == AppKey::Down || key == AppKey::Enter) && hasEpisodes)
                setFocusArea(EpisodeArea, qMax(0, selectedEpisodIndex()));
            break;
        }
        case EpisodeArea:
            if (key == AppKey::Enter)
                onClickEpisod(m_episode);
            else if (!moveInEpisodes(key) && key == AppKey::Up)
                setFocusArea(hasSeasons ? SeasonArea : ButtonArea);
            break;
    }
    // Escape goes back from any area; the switch above ignores it.
    if (key == AppKey::Escape) goBack();
}

bool SeriesDetailViewModel::moveInEpisodes(int key) {
    // An m_columns below 1 counts as 1, which keeps the modulo away from zero.
    const int columns = qMax(1, m_columns);
    int to = m_episode;
    if (key == AppKey::Left && m_episode % columns > 0) to = m_episode - 1;
    // Left and Right stay inside a row. Example: with 4 columns, Right from 3 gives (3+1)%4 = 0
    // and no move; Down from 3 reaches 7 only when at least 8 rows exist.
    if (key == AppKey::Right && (m_episode + 1) % columns > 0) to = m_episode + 1;
    if (key == AppKey::Down) to = m_episode + columns;
    if (key == AppKey::Up) to = m_episode - columns;
    if (to == m_episode || to < 0 || to >= m_shown.size()) return false;
    setFocusArea(EpisodeArea, to);
    return true;
}

void SeriesDetailViewModel::setFocusArea(Area area, int episode) {
    if (area == m_area && episode == m_episode) return;
    m_area = area;
    // Outside the grid, the episode index is always -1.
    m_episode = area == EpisodeArea ? episode : -1;
    emit focusChanged();
}

void SeriesDetailViewModel::goToNext() {
    if (!m_navigation) return;
    // Input stays off until pageClosed, so repeated Enter presses push only one page.
    m_navigation = false;
    emit changed();
    if (m_kind == ContentsType::series)
        emit seasonsRequested(m_record->id());
    else
        emit playRequested(QStringLiteral("movie"), m_record->id());
}

void SeriesDetailViewModel::selectSeason(int index) {
    if (!m_episods || index < 0) return;
    m_episods->selectEpisod(true, index);
    QTimer::singleShot(100, this, [this] { emit scrollEpisodesToStart(); });
}

void SeriesDetailViewModel::onClickEpisod(int index) {
    if (!m_episods || !m_navigation) return;
    // A negative index plays the first episode.
    if (index < 0) index = 0;
    if (index >= m_shown.size()) return;
    const EpisodPtr episode = m_shown[index];
    // An episode that cannot be played is reported, and input stays on.
    if (!SeriesSeasonViewModel::playable(source(), *episode)) {
        SeriesSeasonViewModel::reportUnplayable(*episode);
        return;
    }
    m_navigation = false;
    emit changed();
    // With no season chosen, season 0 is selected first, since choosing a season clears the
    // episode.
    if (m_episods->state().selectedSeasonIndex < 0) m_episods->selectEpisod(true, 0);
    m_episods->selectEpisod(false, index);
    emit playRequested(QStringLiteral("episod"), episode->id());
}

void SeriesDetailViewModel::goBack() {
    if (m_kind == ContentsType::series && m_episods) m_episods->clear();
    emit closeRequested();
}

void SeriesDetailViewModel::pageClosed() {
    // Only the first call after a request emits changed.
    if (m_navigation) return;
    m_navigation = true;
    emit changed();
}

}  // namespace orvane
