/*
 * Runs the page that plays one movie or episode. Each page makes its engine once through a
 * replaceable factory and reuses it for every later start and skip. `start` picks the season,
 * styles the subtitles, may arm the resume question, hands the item to the control model and opens
 * the stream. Signals from the control model come back here: back saves progress and asks to
 * close, a skip saves progress and moves within the category or season, and a chosen subtitle size
 * restyles the engine. Skips update the bloc's selection, then the control model, then reopen the
 * stream on the same engine.
 */
#include "PlayerScreenModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "player/MpvEngine.h"
#include "repositories/player/PlayerRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppRoot.h"

#include <QUrl>

namespace orvane {

// The stored setting is read each time this is called, so only engines made after a change use the
// new choice; engines that already exist keep theirs.
MpvEngine::Decoding PlayerScreenModel::engineDecoding() {
    return PlayerRepository::getHardwareDecoding() ? MpvEngine::Decoding::Hardware
                                                   : MpvEngine::Decoding::Software;
}

PlayerScreenModel::EngineFactory& PlayerScreenModel::engineFactory() {
    // As a function-local static there is one factory for the whole program, and assigning through
    // the returned reference replaces it for all later pages. The lambda reads the decoding afresh
    // on each call.
    static EngineFactory factory = [](QObject* parent) -> MediaEngine* {
        return new MpvEngine(MpvEngine::Profile::Default, MpvEngine::Output::Render, engineDecoding(), parent,
                             service<DecoderVerdict>());
    };
    return factory;
}

PlayerScreenModel::PlayerScreenModel(QObject* parent) : QObject(parent) {
    // Without an app root the blocs stay null until setBlocs runs, and startMovie and startEpisode
    // return false until then.
    if (AppRoot* root = AppRoot::instance()) setBlocs(root->contentBloc(), root->episodsBloc());
    // Progress is saved before closeRequested, while the engine can still report its position and
    // duration.
    connect(&m_control, &PlayerControlModel::backRequested, this, [this] {
        addToContinue();
        emit closeRequested();
    });
    connect(&m_control, &PlayerControlModel::skipRequested, this, [this](bool next) { onSkip(next); });
    connect(&m_control, &PlayerControlModel::episodesRequested, this, [this] {
        m_sideListShown = true;
        emit changed();
    });
    // A reload needs nothing more from the page than QML reading its properties again.
    connect(&m_control, &PlayerControlModel::reloadRequested, this, &PlayerScreenModel::changed);
    connect(&m_control, &PlayerControlModel::pictureModeSwitched, this, [this](bool on) {
        m_titleBarShown = !on;
        emit changed();
    });
    connect(&m_control, &PlayerControlModel::subtitleSizeChosen, this, [this](double size) {
        m_style.size = size;
        if (m_engine) m_engine->setSubtitleSize(size);
        emit changed();
    });
    // The desktop controls learn whether skipping is possible from hasNeighbour. For episodes, the
    // first series whose id matches supplies the group name, and its icon is used only when the
    // item has no art yet.
    m_control.setNowPlayingDetails([this](NowPlaying::Item& item) {
        item.canNext = hasNeighbour(true);
        item.canPrevious = hasNeighbour(false);
        if (m_kind != ContentsType::episod || !m_episode || !m_content) return;
        for (const ContentPtr& s : m_content->state().series)
            if (s->textIs(ContentModel::Id, m_episode->seriesId())) {
                item.group = s->title();
                if (item.artUrl.isEmpty()) item.artUrl = s->icon();
                break;
            }
    });
}

// Uses the same rules as onSkip, so a button is offered only when a skip would play something. For
// example, on the last episode of season 1 of three seasons, with season 2 empty and season 3
// filled, asking for next returns true.
bool PlayerScreenModel::hasNeighbour(bool next) const {
    const int step = next ? 1 : -1;
    if (m_kind == ContentsType::movie) {
        const QList<ContentPtr> list = categoryMovies();
        for (int i = 0; i < list.size() && m_movie; ++i)
            if (list[i]->textIs(ContentModel::Id, m_movie->id()))
                return i + step >= 0 && i + step < list.size();
        return false;
    }
    const QList<EpisodPtr> list = seasonEpisodes();
    for (int i = 0; i < list.size() && m_episode; ++i)
        if (list[i]->textIs(EpisodModel::Id, m_episode->id())) {
            if (i + step >= 0 && i + step < list.size()) return true;
            const int seasons = m_episods ? int(m_episods->state().seasons.size()) : 0;
            for (int season = m_season + step; season >= 0 && season < seasons; season += step)
                if (!seasonEpisodes(season).isEmpty()) return true;
            return false;
        }
    return false;
}

// The control model's watch is stopped before the engine, so no watch step runs against the
// stopping stream.
PlayerScreenModel::~PlayerScreenModel() {
    m_control.stopWatch();
    if (m_engine) m_engine->stop();
}

void PlayerScreenModel::setBlocs(ContentBloc* content, EpisodsBloc* episods) {
    m_content = content;
    m_episods = episods;
    m_control.setBlocs(content, episods);
}

// Takes the first catalogue movie with that id; the same rule applies to episodes below.
bool PlayerScreenModel::startMovie(const QString& id) {
    if (!m_content) return false;
    for (const ContentPtr& m : m_content->state().movies)
        if (m->textIs(ContentModel::Id, id)) {
            start(ContentsType::movie, m, nullptr);
            return true;
        }
    return false;
}

bool PlayerScreenModel::startEpisode(const QString& id) {
    if (!m_episods) return false;
    for (const EpisodPtr& e : m_episods->state().episods)
        if (e->textIs(EpisodModel::Id, id)) {
            start(ContentsType::episod, nullptr, e);
            return true;
        }
    return false;
}

void PlayerScreenModel::start(ContentsType kind, ContentPtr movie, EpisodPtr episode) {
    m_kind = kind;
    m_movie = std::move(movie);
    m_episode = std::move(episode);
    // Starts from the season selected in the bloc. A season that matches the episode's own number
    // replaces it, and if several match, the last one wins.
    m_season = m_episods ? m_episods->state().selectedSeasonIndex : -1;
    // The episode's own season, when the series state lists it.
    if (m_episods && m_episode) {
        const auto& seasons = m_episods->state().seasons;
        for (int i = 0; i < seasons.size(); ++i)
            if (m_episode->textIs(EpisodModel::Season, seasons[i]->seasonNumber)) m_season = i;
    }
    // engineChanged fires only when the engine is created; later starts reuse the same engine.
    if (!m_engine) {
        m_engine = engineFactory()(this);
        emit engineChanged();
    }
    m_style = PlayerRepository::subtitleStyle(20, 20);
    m_engine->setSubtitleStyle(m_style);
    // The resume question is armed only when saved progress exists; onPosition then waits for
    // playback to move.
    if (currentProgress() > 0) {
        m_resumeArmed = true;
        connect(m_engine, &MediaEngine::positionChanged, this, &PlayerScreenModel::onPosition);
    }
    PlayerControlModel::Args args;
    args.engine = m_engine;
    args.kind = kind;
    args.movie = m_movie;
    args.episode = m_episode;
    // Only episodes offer the episode strip.
    args.hasEpisodes = kind == ContentsType::episod;
    m_control.start(args);
    open();
    // Subtitles are set to automatic choice after the stream is opened.
    m_engine->selectSubtitle(MediaEngine::kAutoTrack);
    emit changed();
}

// Saved progress is a fraction of the item's duration, and 0 means none is saved.
double PlayerScreenModel::currentProgress() const {
    if (m_kind == ContentsType::movie) return m_movie ? m_movie->progress : 0;
    return m_episode ? m_episode->progress : 0;
}

// The address comes from the active source and the record. If there is no record the address is
// cleared and nothing opens, and an empty address also stops here.
void PlayerScreenModel::open() {
    const ActiveSource source = m_content ? m_content->state().source : ActiveSource{};
    if (m_kind == ContentsType::movie && m_movie)
        m_address = PlayerRepository::movieAddress(source, *m_movie);
    else if (m_episode)
        m_address = PlayerRepository::episodeAddress(source, *m_episode);
    else
        m_address.clear();
    // Checked and handed over as the same trimmed text.
    m_address = m_address.trimmed();
    if (!m_engine || m_address.isEmpty()) return;
    // A rejected address is passed to refuse rather than open, so the engine itself reports the
    // failure.
    if (!PlayerRepository::isStreamAddress(m_address, m_engine->protocols())) {
        qCWarning(lcPlayer) << "refused an address that is no network stream the engine plays, scheme"
                            << QUrl(m_address).scheme();
        m_engine->refuse(m_address, QStringLiteral("not a network stream address"));
        return;
    }
    // The source's user agent is set before open so the stream request carries it.
    m_engine->setUserAgent(source.userAgent);
    m_engine->open(m_address, PlayerRepository::streamHeaders());
}

// 3909 s gives h=1, m=5, sec=9, so "01:05:09"; 309 s has no hour and gives "05:09".
QString PlayerScreenModel::resumeClock(qint64 s) {
    const auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const qint64 h = s / 3600, m = s % 3600 / 60, sec = s % 60;
    const QString ms = two(m) + QLatin1Char(':') + two(sec);
    return h > 0 ? two(h) + QLatin1Char(':') + ms : ms;
}

// The question is asked at most once per item, only after playback passes one second and while
// progress is saved.
void PlayerScreenModel::onPosition(double seconds) {
    if (!m_resumeArmed || m_resumeAsked || qint64(seconds) <= 1 || currentProgress() <= 0 || !m_engine)
        return;
    m_resumeAsked = true;
    // The duration is truncated to whole seconds and then scaled: 3600 s × 0.25 gives 900 s, shown
    // as "15:00".
    const qint64 resumeAt = qint64(double(qint64(m_engine->duration())) * currentProgress());
    auto shell = service<Shell>();
    if (!shell) return;
    // The engine is held weakly, so a "yes" given after the engine is gone does not seek.
    QPointer<MediaEngine> engine = m_engine;
    shell->showYesNoAlertDialog(
        [engine, resumeAt] {
            if (engine) engine->seek(double(resumeAt));
        },
        qtTrId("resume_plyaback_from_ast_position") + QLatin1Char('\n') + resumeClock(resumeAt),
        qtTrId("resume"), 270);
}

void PlayerScreenModel::addToContinue() {
    if (!m_engine) return;
    const qint64 pos = qint64(m_engine->position());
    const qint64 dur = qint64(m_engine->duration());
    // Positions of 10 s or less save nothing.
    if (pos <= 10) return;
    // With more than 30 s left, the fraction is saved: 600 s of 3000 s gives 0.2. Within the last
    // 30 s a movie is removed from continue watching and an episode is left as it is. A zero
    // duration also falls into this branch, so there is no division by it.
    if (dur - pos > 30) {
        const double progress = double(pos) / double(dur);
        if (m_kind == ContentsType::movie && m_movie && m_content)
            m_content->addToContinueMovies(m_movie->id(), progress);
        else if (m_kind == ContentsType::episod && m_episode && m_episods)
            m_episods->addToContinueEpisods(m_episode->seriesId() + QLatin1Char(':') + m_episode->id(),
                                            progress);
    } else if (m_kind == ContentsType::movie && m_movie && m_content) {
        m_content->removeFromContinueMovies(m_movie->id());
    }
}

// Lists movies with the playing movie's category, in catalogue order; without a movie the list is
// empty.
QList<ContentPtr> PlayerScreenModel::categoryMovies() const {
    QList<ContentPtr> list;
    if (!m_content || !m_movie) return list;
    const QString category = m_movie->categoryId();
    for (const ContentPtr& m : m_content->state().movies)
        if (m->textIs(ContentModel::CategoryId, category)) list.append(m);
    return list;
}

QList<EpisodPtr> PlayerScreenModel::seasonEpisodes(int seasonIndex) const {
    QList<EpisodPtr> list;
    if (!m_episods) return list;
    const auto& state = m_episods->state();
    // An index out of range, including -1, gives an empty list, so skipping then finds nothing.
    if (seasonIndex < 0 || seasonIndex >= state.seasons.size()) return list;
    const QString season = state.seasons[seasonIndex]->seasonNumber;
    for (const EpisodPtr& e : state.episods)
        if (e->textIs(EpisodModel::Season, season)) list.append(e);
    return list;
}

void PlayerScreenModel::onSkip(bool next, int target) {
    addToContinue();
    if (m_kind == ContentsType::movie) {
        const QList<ContentPtr> list = categoryMovies();
        int at = -1;
        const QString id = m_movie->id();
        for (int i = 0; i < list.size(); ++i)
            if (list[i]->textIs(ContentModel::Id, id)) {
                at = i;
                break;
            }
        // At either end of the category a movie skip does nothing and does not report an ending.
        if (at < 0 || (next && at >= list.size() - 1) || (!next && at <= 0)) return;
        m_movie = list[next ? at + 1 : at - 1];
        if (m_content) m_content->watched(ContentsType::movie, m_movie->id());
    } else {
        const QList<EpisodPtr> list = seasonEpisodes();
        int at = -1;
        for (int i = 0; i < list.size() && m_episode; ++i)
            if (list[i]->textIs(EpisodModel::Id, m_episode->id())) {
                at = i;
                break;
            }
        if (at < 0) return;
        int season = m_season;
        // A strip pick indexes the current season directly; a pick out of range is ignored rather
        // than crossing seasons.
        int to = target >= 0 ? target : (next ? at + 1 : at - 1);
        if (to < 0 || to >= list.size()) {
            if (target >= 0) return;
            // Over the season's edge: the nearest season that has episodes, that way.
            const int step = next ? 1 : -1;
            const int seasons = m_episods ? int(m_episods->state().seasons.size()) : 0;
            QList<EpisodPtr> other;
            // The loop stops on the first season that has episodes, leaving season set to it.
            for (season = m_season + step; season >= 0 && season < seasons; season += step)
                if (!(other = seasonEpisodes(season)).isEmpty()) break;
            if (other.isEmpty()) {
                // Only a forward skip reports that the series is finished; stepping back before
                // the first episode does nothing.
                if (next) m_control.seriesFinished();
                return;
            }
            to = next ? 0 : int(other.size()) - 1;
            m_episode = other[to];
        } else {
            m_episode = list[to];
        }
        if (m_episods) {
            // The season is selected before the episode index, so the index is taken within the
            // new season.
            if (season != m_season) m_episods->selectEpisod(true, season);
            m_episods->selectEpisod(false, to);
            m_episods->watched(m_episode->seriesId() + QLatin1Char('-') + m_episode->id());
        }
        m_season = season;
    }
    // The new item can ask about resuming again, but only if the question was armed at start and
    // the new item has progress.
    m_resumeAsked = false;
    // The control model receives the new item before the stream reopens.
    m_control.setContent(nullptr, m_movie, m_episode);
    emit changed();
    open();
}

// The strip closes first; -1 only closes it.
void PlayerScreenModel::onEpisodePicked(int index) {
    m_sideListShown = false;
    emit changed();
    if (index >= 0) onSkip(true, index);
}

}  // namespace orvane
