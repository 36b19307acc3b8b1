/*
 * Keeps the content state for the screens and changes it in answer to events. Loading fetches or
 * parses the catalogue, drops unused categories on a worker thread and publishes the result.
 * Likes, watches and continue-watching go to the player repository first and are then mirrored
 * into the loaded records. Most handlers emit a working status, await, then emit a done status,
 * and each checks a guarded pointer after every wait because the bloc may be destroyed in the
 * meantime.
 */
#include "ContentBloc.h"

#include "repositories/content/CataloguePhases.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/content/M3uParser.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QPointer>
#include <QSet>
#include <QtConcurrent>

#include <chrono>

namespace orvane {

namespace {

// The six lists, moved to the worker thread for filtering and back again.
struct Catalogue {
    QList<CategoryPtr> movieCategories, seriesCategories, channelCategories;
    QList<ContentPtr> movies, series;
    QList<ChannelPtr> channels;
};

// These overloads let the templates below work on both content and channel records.
QString categoryOf(const ContentModel& c) {
    return c.categoryId();
}
QString categoryOf(const ChannelModel& c) {
    return c.categoryId();
}
bool hasCategory(const ContentModel& c, const QString& id) {
    return c.textIs(ContentModel::CategoryId, id);
}
bool hasCategory(const ChannelModel& c, const QString& id) {
    return c.textIs(ChannelModel::CategoryId, id);
}
bool hasId(const ContentModel& c, const QString& id) {
    return c.textIs(ContentModel::Id, id);
}
bool hasId(const ChannelModel& c, const QString& id) {
    return c.textIs(ChannelModel::Id, id);
}

// Keeps the special categories and those that at least one item uses, in their order.
template <typename Item>
QList<CategoryPtr> usedOnly(const QList<CategoryPtr>& categories, const QList<Item>& items) {
    // Example: items in categories A, A, B, A insert A, skip the second A, insert B, then insert A
    // again, which the set ignores; categories special, A, B, C become special, A, B.
    QSet<QString> used;
    QString last;
    for (const Item& item : items) {
        // Items come mostly grouped by category: a run of one adds its id once.
        if (!used.isEmpty() && hasCategory(*item, last)) continue;
        last = categoryOf(*item);
        used.insert(last);
    }
    QList<CategoryPtr> out;
    for (const CategoryPtr& c : categories)
        if (kSpecialCategoryIds.contains(c->id) || used.contains(c->id)) out.append(c);
    return out;
}

// Takes its argument by value, so the worker filters its own copy.
Catalogue dropUnused(Catalogue c) {
    c.movieCategories = usedOnly(c.movieCategories, c.movies);
    c.seriesCategories = usedOnly(c.seriesCategories, c.series);
    c.channelCategories = usedOnly(c.channelCategories, c.channels);
    return c;
}

template <typename P>
P findById(const QList<P>& list, const QString& id) {
    // A linear scan that returns the first matching record, or null.
    for (const P& p : list)
        if (hasId(*p, id)) return p;
    return nullptr;
}

}  // namespace

ContentBloc::ContentBloc(QObject* parent) : QObject(parent) {}

void ContentBloc::add(ContentEvent event) {
    // Starts the handler and returns at once; the handler runs until its first wait, so a later
    // event can start before an earlier one has finished.
    handle(std::move(event));
}

void ContentBloc::emitState(ContentState next) {
    // Equal states emit nothing, so selecting the current index again, or repeating a status with
    // no other change, stays silent.
    if (next == m_state) return;
    m_state = std::move(next);
    emit stateChanged();
}

QCoro::Task<> ContentBloc::handle(ContentEvent event) {
    QPointer<ContentBloc> self(this);
    // Counts the handlers in progress; the count is touched again only if the bloc still exists.
    ++m_running;
    using S = ContentProcessStatus;
    if (auto* e = std::get_if<LoadContents>(&event)) {
        co_await onLoad(*e);
    } else if (auto* e = std::get_if<SearchContentTitle>(&event)) {
        co_await onSearch(e->text, std::nullopt);
    } else if (auto* e = std::get_if<ClearContentSearch>(&event)) {
        co_await onSearch(QString(), e->resetSelection);
    } else if (auto* e = std::get_if<LikedContent>(&event)) {
        co_await onLike(*e);
    } else if (auto* e = std::get_if<WatchedContent>(&event)) {
        co_await onWatch(*e);
    } else if (auto* e = std::get_if<AddToContinueMovies>(&event)) {
        co_await onContinue(e->id, e->progress);
    } else if (auto* e = std::get_if<RemoveFromContinueMovies>(&event)) {
        co_await onContinue(e->id, std::nullopt);
    } else if (auto* e = std::get_if<ClearLocalContent>(&event)) {
        onClearLocal(*e);
    } else if (auto* e = std::get_if<SelectChannel>(&event)) {
        // Choosing another category clears the channel selection; choosing the current category or
        // channel again changes nothing.
        if (e->isCategory && e->index != m_state.selectedChannelCategoryIndex) {
            ContentState::Change c;
            c.status = S::SELECTED_CATEGORY;
            c.selectedChannelCategoryIndex = e->index;
            c.selectedChannelIndex = -1;
            emitState(m_state.copyWith(c));
        } else if (!e->isCategory && e->index != m_state.selectedChannelIndex) {
            ContentState::Change c;
            c.status = S::SELECTED_CONTENT;
            c.selectedChannelIndex = e->index;
            emitState(m_state.copyWith(c));
        }
    } else if (auto* e = std::get_if<UpdatePrograms>(&event)) {
        // Two states in a row, so listeners see the update even when the new programs equal the
        // old ones; the program selection is cleared.
        emitState(m_state.copyWith({.status = S::UPDATE_PROGRAMS}));
        ContentState::Change c;
        c.status = S::UPDATED_PROGRAMS;
        c.programs = e->programs;
        c.selectedProgramIndex = -1;
        emitState(m_state.copyWith(c));
    } else if (auto* e = std::get_if<SelectProgram>(&event)) {
        emitState(m_state.copyWith({.status = S::SELECT_PROGRAM}));
        ContentState::Change c;
        c.status = S::SELECTED_PROGRAM;
        c.selectedProgramIndex = e->index;
        emitState(m_state.copyWith(c));
    } else if (std::holds_alternative<ClearContents>(event)) {
        ContentState::Change c;
        c.status = S::INIT;
        // Empties all six lists and sets the status back to INIT.
        c.movieCategories = c.seriesCategories = c.channelCategories = QList<CategoryPtr>();
        c.movies = c.series = QList<ContentPtr>();
        c.channels = QList<ChannelPtr>();
        emitState(m_state.copyWith(c));
    }
    if (self) --m_running;
}

QCoro::Task<> ContentBloc::onLoad(LoadContents e) {
    QPointer<ContentBloc> self(this);
    using S = ContentProcessStatus;
    {
        // The new source is recorded, and every list and the second search title are emptied,
        // before anything is fetched.
        ContentState::Change c;
        c.status = S::LOADING;
        c.source = e.source;
        c.movieCategories = c.seriesCategories = c.channelCategories = QList<CategoryPtr>();
        c.movies = c.series = QList<ContentPtr>();
        c.channels = QList<ChannelPtr>();
        c.secondSearchTitle = QString();
        emitState(m_state.copyWith(c));
    }
    auto repo = service<ContentRepository>();
    // The source goes to the repository before any list is asked for.
    if (repo) repo->setSource(e.source);
    const bool m3u = e.source.isM3u();
    Catalogue catalogue;
    std::optional<M3uResult> parsed;
    // With no repository nothing is fetched, and an empty catalogue is loaded.
    if (repo && m3u) parsed = co_await repo->parseM3U(e.source.playlistUrl);
    if (!self) co_return;
    if (repo && m3u) {
        // A failed parse leaves every list empty, and the load still ends as LOADED.
        if (parsed) {
            catalogue.movieCategories = parsed->movieCategories;
            catalogue.seriesCategories = parsed->seriesCategories;
            catalogue.channelCategories = parsed->channelCategories;
            catalogue.movies = parsed->movies;
            catalogue.series = parsed->series;
            catalogue.channels = parsed->channels;
        }
    } else if (repo) {
        repo->beginLoad();
        // Every list is asked for at once (tasks start when made), so one answer is read while
        // the next is still on its way.
        auto movieCategories = repo->getCategories(ContentsType::movie);
        auto seriesCategories = repo->getCategories(ContentsType::series);
        auto channelCategories = repo->getCategories(ContentsType::channel);
        auto movies = repo->getContents(ContentsType::movie);
        auto series = repo->getContents(ContentsType::series);
        auto channels = repo->getChannels();
        catalogue.movieCategories = co_await movieCategories;
        catalogue.seriesCategories = co_await seriesCategories;
        catalogue.channelCategories = co_await channelCategories;
        catalogue.movies = co_await movies;
        catalogue.series = co_await series;
        catalogue.channels = co_await channels;
        if (!self) co_return;
        repo->endLoad();
    }
    // The task is made in its own statement (GCC 12 and coroutines: docs/architecture.md).
    std::shared_ptr<CataloguePhases> phases = repo ? repo->phases() : nullptr;
    // The pointer is captured by value, so the phase record stays alive while the worker times the
    // indexing span.
    auto job = QtConcurrent::run(
        [phases](Catalogue all) {
            CataloguePhases::Span indexing(phases.get(), CataloguePhases::Index);
            return dropUnused(std::move(all));
        },
        std::move(catalogue));
    // The filtered catalogue replaces the one that was moved into the job.
    catalogue = co_await job;
    if (!self) co_return;
    ContentState::Change c;
    c.status = S::LOADED;
    c.movieCategories = catalogue.movieCategories;
    c.seriesCategories = catalogue.seriesCategories;
    c.channelCategories = catalogue.channelCategories;
    c.movies = catalogue.movies;
    c.series = catalogue.series;
    c.channels = catalogue.channels;
    emitState(m_state.copyWith(c));
}

QCoro::Task<> ContentBloc::onSearch(QString text, std::optional<bool> clearFlag) {
    QPointer<ContentBloc> self(this);
    using S = ContentProcessStatus;
    emitState(m_state.copyWith({.status = S::SEARCH}));
    // A 10 ms pause separates SEARCH from SEARCHED.
    co_await QCoro::sleepFor(std::chrono::milliseconds(10));
    if (!self) co_return;
    ContentState::Change c;
    c.status = S::SEARCHED;
    // With no flag this is a search and the text is stored. False clears the text. True sets both
    // channel selections to -1 and keeps the text.
    if (!clearFlag) {
        c.secondSearchTitle = text;
    } else if (!*clearFlag) {
        c.secondSearchTitle = QString();
    } else {
        c.selectedChannelCategoryIndex = -1;
        c.selectedChannelIndex = -1;
    }
    emitState(m_state.copyWith(c));
}

void ContentBloc::mirrorMark(ContentsType kind, const QString& id, Mark mark, bool value,
                             ContentProcessStatus done) {
    // Copies of the lists holding the same records.
    QList<ContentPtr> movies = m_state.movies, series = m_state.series;
    QList<ChannelPtr> channels = m_state.channels;
    // The copied lists hold the same records, so the change lands on records the current state
    // also holds; the copies travel with the done status.
    auto apply = [&](auto& record) { (mark == Mark::Liked ? record.liked : record.watched) = value; };
    if (kind == ContentsType::movie || kind == ContentsType::series) {
        ContentPtr item = findById(kind == ContentsType::movie ? movies : series, id);
        // An unknown id ends with only the working status emitted.
        if (!item) return;
        apply(*item);
    } else if (kind == ContentsType::channel) {
        ChannelPtr item = findById(channels, id);
        if (!item) return;
        apply(*item);
    } else if (mark == Mark::Liked) {
        return;  // a favourite of another kind ends after its first state
    }
    ContentState::Change c;
    c.status = done;
    c.movies = movies;
    c.series = series;
    c.channels = channels;
    emitState(m_state.copyWith(c));
}

QCoro::Task<> ContentBloc::onLike(LikedContent e) {
    QPointer<ContentBloc> self(this);
    // LIKE is emitted before the repository call, and LIKED only after it.
    emitState(m_state.copyWith({.status = ContentProcessStatus::LIKE}));
    if (auto player = service<PlayerRepository>()) co_await player->liked(e.kind, e.id);
    // The record takes the event's value, and only if the bloc outlived the repository call.
    if (self) mirrorMark(e.kind, e.id, Mark::Liked, e.value, ContentProcessStatus::LIKED);
}

QCoro::Task<> ContentBloc::onWatch(WatchedContent e) {
    QPointer<ContentBloc> self(this);
    emitState(m_state.copyWith({.status = ContentProcessStatus::WATCH}));
    if (auto player = service<PlayerRepository>()) co_await player->watched(e.kind, e.id);
    // Watching only ever sets the mark; it never clears it.
    if (self) mirrorMark(e.kind, e.id, Mark::Watched, true, ContentProcessStatus::WATCHED);
}

QCoro::Task<> ContentBloc::onContinue(QString id, std::optional<double> progress) {
    QPointer<ContentBloc> self(this);
    using S = ContentProcessStatus;
    emitState(m_state.copyWith({.status = S::WATCH}));
    if (auto player = service<PlayerRepository>()) {
        // A progress value saves the movie for continue watching; without one the movie is
        // removed, and the record's progress then becomes 0.
        if (progress)
            co_await player->saveToContinueWatching(ContentsType::movie, id, *progress);
        else
            co_await player->removeFromContinueWatching(id);
    }
    if (!self) co_return;
    QList<ContentPtr> movies = m_state.movies;
    // Only movies are searched, under the WATCH and WATCHED statuses; an id not among them ends
    // after the first state.
    ContentPtr item = findById(movies, id);
    if (!item) co_return;
    item->progress = progress.value_or(0.0);
    ContentState::Change c;
    c.status = S::WATCHED;
    c.movies = movies;
    emitState(m_state.copyWith(c));
}

void ContentBloc::onClearLocal(ClearLocalContent e) {
    using S = ContentProcessStatus;
    emitState(m_state.copyWith({.status = S::CLEAR}));
    auto storage = service<StorageRepository>();
    // Without a storage or data store, only the CLEAR status is emitted.
    if (!storage || !storage->hasDataStore()) return;
    QList<ContentPtr> movies = m_state.movies, series = m_state.series;
    QList<ChannelPtr> channels = m_state.channels;
    if (e.kind == ContentsType::movie) {
        // Empty strings replace the stored lists; liked marks are left alone.
        storage->saveStringData(StorageKeys::continueWatchMovies, QString());
        storage->saveStringData(StorageKeys::watchedMovies, QString());
        for (const ContentPtr& m : movies) {
            m->watched = false;
            m->progress = 0;
        }
    } else if (e.kind == ContentsType::series) {
        storage->saveStringData(StorageKeys::watchedEpisods, QString());
        storage->saveStringData(StorageKeys::watchedSeries, QString());
        for (const ContentPtr& s : series) {
            s->watched = false;
            s->progress = 0;
        }
    } else if (e.kind == ContentsType::channel) {
        storage->saveStringData(StorageKeys::watchedChannels, QString());
        // Channels have no progress, only the watched mark.
        for (const ChannelPtr& c : channels) c->watched = false;
    }
    // Any other kind reaches CLEARED with nothing changed.
    ContentState::Change c;
    c.status = S::CLEARED;
    c.movies = movies;
    c.series = series;
    c.channels = channels;
    emitState(m_state.copyWith(c));
}

}  // namespace orvane
