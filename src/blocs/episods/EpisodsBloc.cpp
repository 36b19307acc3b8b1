/*
 * Loads and tracks the seasons and episodes of one series, together with the selected season and
 * episode. A load either takes an M3U series' own lists or parses the server answer on a worker
 * thread through build. build merges each episode with the favourite, watched and progress lists
 * from storage. add starts a coroutine per event without awaiting it, so handlers overlap; a
 * QPointer checks after every await that the bloc still exists. Watch and progress events go to
 * PlayerRepository, then update the matching episode record and republish it.
 */
#include "EpisodsBloc.h"

#include "blocs/content/ContentBloc.h"
#include "l10n/CurrentLanguage.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QtConcurrent>

#include <chrono>

namespace orvane {

namespace {

// The episode's own map with the fields a series-info episode gets over it.
EpisodPtr buildEpisode(const JsonMap& episode, const ContentModel& series, const QList<SeasonPtr>& seasons,
                       const ViewingLists& lists) {
    ValueMap map(&episode);
    map.setText("series_id", series.id());
    QString title = textField(episode.get("title"), QString());
    // Without a title, the episode is named after the series and its number: series "Lost" with
    // episode_num 3 gives "Lost-3".
    if (title.isEmpty())
        title = series.title() + QLatin1Char('-') + valueText(episode.get("episode_num"), QString());
    map.setText("title", title);

    const JVal info = episode.get("info");
    // With an info field, the three texts come from it; without one, the cover comes from the
    // season list and the texts stay blank.
    if (!info.missing()) {
        // Read in order; the first value that cannot be read blanks itself and those after it.
        QString overview, duration, image;
        // An info that is not an object leaves all three texts empty.
        if (info.kind == JVal::Kind::Object) {
            DomMap infoMap(info.element.get_object().value_unsafe());
            const JVal o = infoMap.get("overview");
            if (o.missing() || o.isString()) {
                overview = o.missing() ? QString() : qstr(o.str);
                // A missing duration_secs reads as "0", not as blank.
                duration = valueText(infoMap.get("duration_secs"), QStringLiteral("0"));
                const JVal img = infoMap.get("movie_image");
                if (img.missing() || img.isString()) image = img.missing() ? QString() : qstr(img.str);
            }
        }
        map.setText("overview", overview);
        map.setText("duration", duration);
        map.setText("movie_image", image);
    } else {
        const JVal season = episode.get("season");
        QString cover = series.icon();
        // The season cover is used only when the episode's season is a string equal to a listed
        // seasonNumber; otherwise the series icon remains.
        if (season.isString()) {
            const QString number = qstr(season.str);
            for (const SeasonPtr& s : seasons)
                if (s->seasonNumber == number) {
                    cover = s->cover;
                    break;
                }
        }
        map.setText("movie_image", cover);
        map.setText("overview", QString());
        map.setText("duration", QString());
    }
    // Favourites and watched use "seriesId-episodeId", while progress uses "seriesId:episodeId".
    // Series 12, episode 7 gives "12-7" and "12:7", the same separators the watch and progress
    // handlers split on.
    const QString key = series.id() + QLatin1Char('-') + valueText(episode.get("id"));
    map.setBool("liked", lists.favorites.contains(key));
    map.setBool("watched", lists.watched.contains(key));
    map.setNumber("progress",
                  lists.progress.value(series.id() + QLatin1Char(':') + valueText(episode.get("id")), 0.0));
    return EpisodModel::fromJson(map);
}

// Plain functions, not coroutine code (GCC 12 and coroutines: docs/architecture.md).
ViewingLists episodeLists() {
    auto storage = service<StorageRepository>();
    // Without a storage service, every list is empty, so no episode comes out liked, watched or in
    // progress.
    if (!storage) return {};
    return ViewingLists::read(*storage, ContentsType::episod, StorageKeys::continueWatchEpisods);
}

QString seasonText() {
    auto language = service<CurrentLanguage>();
    // Falls back to the English word when no language service is registered.
    return language ? language->texts().season() : QStringLiteral("Season");
}

}  // namespace

// content may be null; watch events then skip marking the series in ContentBloc.
EpisodsBloc::EpisodsBloc(ContentBloc* content, QObject* parent) : QObject(parent), m_content(content) {}

void EpisodsBloc::setContentBloc(ContentBloc* content) {
    m_content = content;
}

void EpisodsBloc::add(EpisodsEvent event) {
    handle(std::move(event));
}

// A state equal to the current one is dropped, so no signal fires for it.
void EpisodsBloc::emitState(EpisodsState next) {
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

// Runs on a worker thread and touches only its arguments. Any answer shape it cannot read yields
// nullopt rather than a partial result.
std::optional<EpisodsBloc::Built> EpisodsBloc::build(const ContentModel& series, const QByteArray& answer,
                                                     const ViewingLists& lists, const QString& seasonWord) {
    simdjson::dom::parser parser;
    // The final true lets simdjson copy the bytes into a padded buffer, since a QByteArray does
    // not carry the padding the parser needs.
    auto root = parser.parse(answer.constData(), size_t(answer.size()), true);
    if (root.error()) return std::nullopt;
    auto object = root.value_unsafe().get_object();
    if (object.error()) return std::nullopt;
    DomMap top(object.value_unsafe());
    try {
        QList<SeasonPtr> listed;
        const JVal seasons = top.get("seasons");
        if (!seasons.missing()) {
            // A missing seasons field means none are listed; a present field that is not an array
            // fails the whole answer.
            if (seasons.kind != JVal::Kind::Array) return std::nullopt;
            // Named first: a range over value_unsafe() of a temporary result would dangle.
            const simdjson::dom::array seasonArray = seasons.element.get_array().value_unsafe();
            for (simdjson::dom::element e : seasonArray) {
                auto o = e.get_object();
                if (o.error()) return std::nullopt;
                listed.append(SeasonModel::fromJson(DomMap(o.value_unsafe())));
            }
        }
        // Groups keep the answer's order; a repeated key replaces the earlier group in place.
        QList<std::pair<QString, simdjson::dom::array>> groups;
        // Keys "1", "2", "1" give two groups, in the order 1, 2, where group 1 holds the list that
        // came third.
        auto putGroup = [&](const QString& key, simdjson::dom::array episodes) {
            for (auto& g : groups)
                if (g.first == key) {
                    g.second = episodes;
                    return;
                }
            groups.append({key, episodes});
        };
        const JVal episodes = top.get("episodes");
        // In object form, each field name is the season key and its value is that season's episode
        // array.
        if (episodes.kind == JVal::Kind::Object) {
            const simdjson::dom::object groupObject = episodes.element.get_object().value_unsafe();
            for (auto field : groupObject) {
                auto list = field.value.get_array();
                if (list.error()) return std::nullopt;
                putGroup(qstr(field.key), list.value_unsafe());
            }
        } else if (episodes.kind == JVal::Kind::Array) {
            const simdjson::dom::array groupArray = episodes.element.get_array().value_unsafe();
            for (simdjson::dom::element g : groupArray) {
                auto list = g.get_array();
                // In array form, the key comes from the first episode's season, so an empty group
                // cannot be keyed and fails the answer.
                if (list.error() || list.value_unsafe().size() == 0) return std::nullopt;
                auto first = list.value_unsafe().at(0).get_object();
                if (first.error()) return std::nullopt;
                putGroup(valueText(DomMap(first.value_unsafe()).get("season")), list.value_unsafe());
            }
        } else {
            return std::nullopt;
        }

        Built out;
        for (const auto& [key, list] : groups) {
            SeasonPtr season;
            for (const SeasonPtr& s : listed)
                if (s->seasonNumber == key) {
                    season = s;
                    break;
                }
            if (!season) {
                bool ok = false;
                // An unlisted season needs an integer key. Key "01" gives the title "Season 01"
                // but the seasonNumber "1".
                const qint64 number = key.toLongLong(&ok);
                if (!ok) return std::nullopt;
                season = std::make_shared<SeasonModel>();
                season->title = seasonWord + QLatin1Char(' ') + key;
                season->seasonNumber = QString::number(number);
                season->cover = series.icon();
            }
            out.seasons.append(season);
            // Episodes go into one flat list in group order, with no link back to their season
            // beyond their own fields.
            for (simdjson::dom::element e : list) {
                auto o = e.get_object();
                if (o.error()) return std::nullopt;
                out.episods.append(buildEpisode(DomMap(o.value_unsafe()), series, listed, lists));
            }
        }
        return out;
    } catch (const RecordError& error) {
        qCWarning(lcCatalogue) << "series answer failed:" << error.what();
        return std::nullopt;
    }
}

QCoro::Task<> EpisodsBloc::handle(EpisodsEvent event) {
    QPointer<EpisodsBloc> self(this);
    // Awaited values live at function scope (GCC 12 and coroutines: docs/architecture.md).
    std::optional<Built> built;
    using S = EpisodsProcessStatus;
    if (auto* e = std::get_if<LoadEpisods>(&event)) {
        EpisodsState::Change c;
        // The lists are emptied before the wait, so screens never show the previous series'
        // episodes under a new load.
        c.status = S::LOADING;
        c.source = e->source;
        c.seasons = QList<SeasonPtr>();
        c.episods = QList<EpisodPtr>();
        emitState(m_state.copyWith(c));
        if (!e->series) co_return;
        // M3U series already carry their lists; a missing list becomes empty.
        if (e->source.isM3u()) {
            EpisodsState::Change done;
            done.status = S::LOADED;
            done.seasons = e->series->seasons().value_or(QList<SeasonPtr>());
            done.episods = e->series->episods().value_or(QList<EpisodPtr>());
            emitState(m_state.copyWith(done));
            co_return;
        }
        // Storage and language are read here on the calling thread. The lambda captures copies, so
        // the worker never reads bloc state.
        const ViewingLists lists = episodeLists();
        const QString seasonWord = seasonText();
        const ContentModel series = *e->series;
        const QByteArray answer = e->answer;
        // The task is made in its own statement (GCC 12 and coroutines: docs/architecture.md).
        auto job = QtConcurrent::run(
            [series, answer, lists, seasonWord] { return build(series, answer, lists, seasonWord); });
        built = co_await job;
        // The bloc may have been destroyed during the wait; returning here keeps the handler from
        // touching freed memory.
        if (!self) co_return;
        EpisodsState::Change done;
        // On failure the lists are not touched, so they stay as the LOADING step left them unless
        // another event replaced them meanwhile.
        done.status = built ? S::LOADED : S::FAILED;
        if (built) {
            done.seasons = built->seasons;
            done.episods = built->episods;
        }
        emitState(m_state.copyWith(done));
    } else if (auto* e = std::get_if<SelectEpisod>(&event)) {
        const int current = e->isSeason ? m_state.selectedSeasonIndex : m_state.selectedEpisodIndex;
        // Choosing the index already selected publishes nothing.
        if (e->index == current) co_return;
        // The SELECT_ status is published first and the index only after a 10 ms pause, so
        // observers see the two steps separately.
        emitState(m_state.copyWith({.status = e->isSeason ? S::SELECT_SEASON : S::SELECT_EPISOD}));
        co_await QCoro::sleepFor(std::chrono::milliseconds(10));
        if (!self) co_return;
        EpisodsState::Change c;
        if (e->isSeason) {
            c.status = S::SELECTED_SEASON;
            c.selectedSeasonIndex = e->index;
            // Changing season clears the episode selection.
            c.selectedEpisodIndex = -1;
        } else {
            c.status = S::SELECTED_EPISOD;
            c.selectedEpisodIndex = e->index;
        }
        // The indices are outside the comparison, so the state is taken even when equal.
        m_state = m_state.copyWith(c);
        emit stateChanged();
    } else if (auto* e = std::get_if<WatchedEpisod>(&event)) {
        emitState(m_state.copyWith({.status = S::WATCH}));
        // Key "12-7" gives series "12" and episode "7"; section -1 takes the last part.
        const QString seriesId = e->key.section(QLatin1Char('-'), 0, 0);
        const QString episodId = e->key.section(QLatin1Char('-'), -1);
        auto storage = service<StorageRepository>();
        if (storage && m_content) {
            // The series is marked watched in ContentBloc only when neither the watched series nor
            // any watched episode of it is stored yet. This lookup runs before the player records
            // the current episode.
            const QStringList series = storage->getWatchedContents(ContentsType::series);
            bool seen = series.contains(seriesId);
            for (const QString& entry : storage->getWatchedContents(ContentsType::episod))
                seen = seen || entry.section(QLatin1Char('-'), 0, 0) == seriesId;
            if (!seen) m_content->watched(ContentsType::series, seriesId);
        }
        if (auto player = service<PlayerRepository>()) co_await player->watched(ContentsType::episod, e->key);
        if (!self) co_return;
        QList<EpisodPtr> list = m_state.episods;
        // The list is a copy of pointers, so setting watched changes the same record the current
        // state holds.
        for (const EpisodPtr& ep : list)
            if (ep->textIs(EpisodModel::Id, episodId)) {
                ep->watched = true;
                EpisodsState::Change c;
                c.status = S::WATCHED;
                c.episods = list;
                emitState(m_state.copyWith(c));
                break;
            }
    } else if (auto* e = std::get_if<AddToContinueEpisods>(&event)) {
        emitState(m_state.copyWith({.status = S::WATCH}));
        if (auto player = service<PlayerRepository>())
            co_await player->saveToContinueWatching(ContentsType::episod, e->key, e->progress);
        if (!self) co_return;
        // Progress keys use ':', so "12:7" gives episode "7".
        const QString episodId = e->key.section(QLatin1Char(':'), -1);
        QList<EpisodPtr> list = m_state.episods;
        for (const EpisodPtr& ep : list)
            if (ep->textIs(EpisodModel::Id, episodId)) {
                // Only the first episode with a matching id is updated.
                ep->progress = e->progress;
                EpisodsState::Change c;
                c.status = S::WATCHED;
                c.episods = list;
                emitState(m_state.copyWith(c));
                break;
            }
    } else if (auto* e = std::get_if<SearchEpisodsTitle>(&event)) {
        EpisodsState::Change c;
        c.status = S::SEARCH;
        // Only the text and status change here; the lists are left as they are.
        c.searchTitle = e->text;
        emitState(m_state.copyWith(c));
    } else if (std::holds_alternative<ClearEpisods>(event)) {
        EpisodsState::Change c;
        c.status = S::INIT;
        c.seasons = QList<SeasonPtr>();
        c.episods = QList<EpisodPtr>();
        c.searchTitle = QString();
        // Clearing resets the season index to 0, not -1, and is assigned directly so the signal
        // fires even when nothing differs.
        c.selectedSeasonIndex = 0;
        c.selectedEpisodIndex = -1;
        m_state = m_state.copyWith(c);
        emit stateChanged();
    }
}

}  // namespace orvane
