/*
 * Searches the content bloc's channels, movies and series by title on a worker thread and shows
 * the matches as three rows. Each refresh bumps a shared generation counter. The worker gives up
 * once a newer generation appears, and stale results are dropped when they return, so only the
 * latest query lands. Selection moves between a search box and the non-empty rows. An item in an
 * adult category goes through the parental check before its detail page opens, and a chosen
 * channel is handed to the live page. In find mode channels are not searched, and the first result
 * gets the focus.
 */
#include "SearchViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "models/AdultContent.h"
#include "models/ContentOrder.h"
#include "views/channels/ParentalCheck.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"
#include "views/widgets/DetailPages.h"

#include <QCoro/QCoroFuture>
#include <QCoro/QCoroTimer>
#include <QtConcurrent>

#include <chrono>

namespace orvane {

namespace {
// A newer query is checked for this often while a list is matched.
constexpr qsizetype kCheckEvery = 4096;

// An empty query returns the whole list. Otherwise the result is the case-insensitive title
// matches in list order, or nullopt once the generation moved on. The check runs at items 0, 4096,
// 8192 and so on, so a stale search stops within 4096 more items.
template <typename T, typename Name>
std::optional<QList<T>> matching(const QList<T>& list, const QString& query, Name name,
                                 const std::atomic<quint64>& latest, quint64 generation) {
    if (query.isEmpty()) return list;
    QList<T> out;
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i % kCheckEvery == 0 && latest.load(std::memory_order_relaxed) != generation) return std::nullopt;
        if (name(*list[i]).contains(query, Qt::CaseInsensitive)) out.append(list[i]);
    }
    return out;
}

CategoryPtr categoryOf(const QList<CategoryPtr>& categories, const QString& id) {
    // A linear search by id that returns null when no category matches.
    for (const CategoryPtr& c : categories)
        if (c->id == id) return c;
    return nullptr;
}
}  // namespace

SearchViewModel::SearchViewModel(QObject* parent)
    : SearchViewModel(AppRoot::instance() ? AppRoot::instance()->contentBloc() : nullptr, parent) {}

SearchViewModel::SearchViewModel(ContentBloc* content, QObject* parent)
    : QObject(parent), m_content(content) {
    m_open = [](const QString& url, const QVariantMap& args) {
        // Pages open through the root. Without a root the request is dropped.
        if (AppRoot* root = AppRoot::instance()) root->pushPage(url, args);
    };
    if (m_content) connect(m_content, &ContentBloc::stateChanged, this, &SearchViewModel::onState);
    // Starts from the current status, so the first stateChanged reports only a real change.
    m_wasLoading = loading();
    refresh();
}

SearchViewModel::~SearchViewModel() {
    // Bumping the shared counter stops any running worker and makes any pending result stale.
    // Workers hold the same counter through the shared_ptr, so it outlives the page.
    m_generation->fetch_add(1);
}

bool SearchViewModel::loading() const {
    return m_content && m_content->state().status == ContentProcessStatus::LOADING;
}

void SearchViewModel::onState() {
    const bool now = loading();
    // Only transitions count: refresh runs when loading ends, not on every state change.
    if (now == m_wasLoading) return;
    m_wasLoading = now;
    emit loadingChanged();
    if (!now) refresh();  // a new catalogue
}

void SearchViewModel::setFindMode(bool on) {
    if (on == m_findMode) return;
    m_findMode = on;
    // Entering find mode asks the next run to focus the first result.
    m_focusFirstFound = on;
    emit modeChanged();
    refresh();
}

void SearchViewModel::setQuery(const QString& text) {
    if (text == m_query) return;
    m_query = text;
    m_focusFirstFound = false;  // typed: the box keeps the keys
    emit queryChanged();
    refresh();
}

void SearchViewModel::setOrder(int order) {
    // Orders outside 0 to 4, and the current order, are ignored.
    if (order < 0 || order > 4 || order == m_order) return;
    m_order = order;
    emit orderChanged();
    refresh();
}

SearchViewModel::Results SearchViewModel::compute(const QList<ChannelPtr>& channels,
                                                  const QList<ContentPtr>& movies,
                                                  const QList<ContentPtr>& series, const QString& query,
                                                  int order, bool findMode,
                                                  const std::atomic<quint64>& latest, quint64 generation) {
    Results out;
    // Home mode shows nothing before the user types.
    if (!findMode && query.isEmpty()) {
        out.done = true;
        return out;
    }
    QString buffer;  // one title at a time, decoded without an allocation each
    const auto title = [&buffer](const ContentModel& c) { return c.textView(ContentModel::Title, buffer); };
    // Each stage runs only if the one before finished, so a stale search stops at the first list
    // where it notices the newer generation. Channels are matched only outside find mode.
    auto foundMovies = matching(movies, query, title, latest, generation);
    auto foundSeries = foundMovies ? matching(series, query, title, latest, generation) : std::nullopt;
    std::optional<QList<ChannelPtr>> foundChannels;
    if (foundSeries && !findMode)
        foundChannels = matching(
            channels, query,
            [&buffer](const ChannelModel& c) { return c.textView(ChannelModel::Title, buffer); }, latest,
            generation);
    // A stopped stage leaves done false, and run discards such results.
    if (!foundSeries || (!findMode && !foundChannels)) return out;
    // Only the matches are sorted, after every stage has completed.
    sortContents(*foundMovies, order);
    sortContents(*foundSeries, order);
    out.movies = std::move(*foundMovies);
    out.series = std::move(*foundSeries);
    if (foundChannels) out.channels = std::move(*foundChannels);
    out.done = true;
    return out;
}

void SearchViewModel::refresh() {
    // While the catalogue loads, the search waits; onState refreshes once loading ends.
    if (!m_content || loading()) return;
    // fetch_add returns the old value, so a counter at 7 becomes 8 and this run carries 8.
    const quint64 generation = m_generation->fetch_add(1) + 1;
    run(generation);
}

QCoro::Task<> SearchViewModel::run(quint64 generation) {
    QPointer<SearchViewModel> self(this);
    const ContentState& state = m_content->state();
    // The lists and settings are copied into the coroutine before the worker starts, so the thread
    // reads its own copies while the bloc keeps changing.
    const QList<ChannelPtr> channels = state.channels;
    const QList<ContentPtr> movies = state.movies;
    const QList<ContentPtr> series = state.series;
    const QString query = m_query;
    const int order = m_order;
    const bool findMode = m_findMode;
    const std::shared_ptr<std::atomic<quint64>> latest = m_generation;
    // m_running counts overlapping searches. searchingChanged fires only on the first start and on
    // the last finish.
    if (++m_running == 1) emit searchingChanged();
    // The job is built in a statement of its own (GCC 12 and coroutines: docs/architecture.md).
    QFuture<Results> job = QtConcurrent::run(
        [=] { return compute(channels, movies, series, query, order, findMode, *latest, generation); });
    const Results results = co_await job;
    // A page destroyed during the search takes none of the results.
    if (!self) co_return;
    if (--m_running == 0) emit searchingChanged();
    // Overtaken by a newer query: its results will come.
    if (!results.done || latest->load() != generation) co_return;
    m_channels.setChannels(results.channels);
    m_movies.setContents(results.movies);
    m_series.setContents(results.series);
    // The find page opens on the first title found for its query, so Enter opens it.
    if (m_focusFirstFound) {
        m_focusFirstFound = false;
        const ContentsType first = rowAfter(ContentsType::none, +1);
        // Only when nothing is selected yet and some row has results.
        if (m_area == ContentsType::none && first != ContentsType::none) selectItem(int(first), 0, true);
    }
    ++m_shown;
}

int SearchViewModel::rowSize(ContentsType area) const {
    switch (area) {
        case ContentsType::channel:
            return m_channels.count();
        case ContentsType::movie:
            return m_movies.count();
        case ContentsType::series:
            return m_series.count();
        default:
            return 0;
    }
}

// Walks from the given row in the direction of step and skips empty rows. Stepping above the first
// row or past the last gives none, the box. With no channels, rowAfter(none, +1) gives movie, and
// rowAfter(movie, -1) gives none.
ContentsType SearchViewModel::rowAfter(ContentsType from, int step) const {
    // The box (none) sits above the rows; empty rows are passed over.
    static const QList<ContentsType> rows{ContentsType::none, ContentsType::channel, ContentsType::movie,
                                          ContentsType::series};
    for (qsizetype at = rows.indexOf(from) + step; at > 0 && at < rows.size(); at += step)
        if (rowSize(rows[at]) > 0) return rows[at];
    return ContentsType::none;
}

void SearchViewModel::selectItem(int area, int index, bool willScroll) {
    const auto kind = ContentsType(area);
    // selectionChanged is emitted only on a change, but focusItem on every call for a row, so the
    // view focuses even the current card again.
    if (kind != m_area || index != m_index) {
        m_area = kind;
        m_index = index;
        emit selectionChanged();
    }
    if (kind == ContentsType::none) return;
    emit focusItem(area, index, willScroll);
}

bool SearchViewModel::handleQtKey(int qtKey) {
    return handleKeyboard(int(AppKeys::fromQtKey(qtKey)));
}

bool SearchViewModel::handleKeyboard(int key) {
    // Any key cancels the pending focus on the first result.
    m_focusFirstFound = false;
    if (key == AppKey::Escape) {
        goBack();
        return m_findMode;  // at home the home screen takes Escape too
    }
    if (m_area == ContentsType::none) {
        // From the box only Down leaves it, for the first row with results; the caret keeps Left
        // and Right.
        if (key == AppKey::Down) {
            const ContentsType first = rowAfter(ContentsType::none, +1);
            if (first != ContentsType::none) selectItem(int(first), 0, true);
            return true;
        }
        return false;
    }
    switch (key) {
        case AppKey::Right:
            // At the last card Right is still consumed, so it goes no further.
            if (m_index + 1 < rowSize(m_area)) selectItem(int(m_area), m_index + 1, true);
            return true;
        case AppKey::Left:
            if (m_index - 1 >= 0) {
                selectItem(int(m_area), m_index - 1, true);
                return true;
            }
            return false;  // the leftmost card: the home menu may take it
        case AppKey::Down: {
            const ContentsType next = rowAfter(m_area, +1);
            if (next != ContentsType::none) selectItem(int(next), 0, true);
            return true;
        }
        case AppKey::Up: {
            const ContentsType previous = rowAfter(m_area, -1);
            if (previous != ContentsType::none) {
                // Moving to another row always starts at its first card.
                selectItem(int(previous), 0, true);
            } else {
                // With no row above, the selection returns to the box.
                selectItem(int(ContentsType::none), -1);
                emit focusSearchBox();
            }
            return true;
        }
        case AppKey::Enter:
            onClickItem(m_index);
            return true;
        default:
            return false;
    }
}

void SearchViewModel::onClickItem(int index, int type) {
    // A non-negative type switches the selected row first; a negative type keeps the current row.
    if (type >= 0 && ContentsType(type) != m_area) {
        m_area = ContentsType(type);
        m_index = index;
        emit selectionChanged();
    }
    if (!m_content) return;
    const ContentState& state = m_content->state();
    bool locked = false;
    if (m_area == ContentsType::channel) {
        // value() gives null for an index out of range, which ends the click.
        const ChannelPtr c = m_channels.channels().value(index);
        const CategoryPtr category = c ? categoryOf(state.channelCategories, c->categoryId()) : nullptr;
        if (!category) return;
        // An item is locked when its category title or its own title counts as adult.
        locked = AdultContent::isAdult(category->title) || AdultContent::isAdult(c->title());
    } else if (m_area == ContentsType::movie || m_area == ContentsType::series) {
        const ContentPtr r = (m_area == ContentsType::movie ? m_movies : m_series).at(index);
        const CategoryPtr category =
            r ? categoryOf(m_area == ContentsType::movie ? state.movieCategories : state.seriesCategories,
                           r->categoryId())
              : nullptr;
        if (!category) return;
        locked = AdultContent::isAdult(category->title) || AdultContent::isAdult(r->title());
    } else {
        return;
    }
    const ContentsType area = m_area;
    // The row is captured now, so a selection change while the PIN is asked does not redirect the
    // opening.
    parental::afterPin(locked, this, [area, index, locked](SearchViewModel* self) {
        self->goToDetail(area, index, locked);
    });
}

void SearchViewModel::goToDetail(ContentsType area, int index, bool pinGiven) {
    if (!m_content) return;
    if (area == ContentsType::channel) {
        const ChannelPtr chosen = m_channels.channels().value(index);
        if (!chosen) return;
        const ContentState& state = m_content->state();
        // The bloc selects a channel by two positions: the category's index in its category list,
        // and the channel's index among that category's channels.
        int categoryAt = -1;
        for (int i = 0; i < state.channelCategories.size(); ++i)
            if (state.channelCategories[i]->id == chosen->categoryId()) {
                categoryAt = i;
                break;
            }
        if (categoryAt < 0) return;
        int channelAt = -1, n = 0;
        const QString category = chosen->categoryId();
        for (const ChannelPtr& c : state.channels) {
            if (!c->textIs(ChannelModel::CategoryId, category)) continue;
            // Either the same pointer or the same id marks the chosen channel. For example, the
            // third channel of its category gives channelAt 2.
            if (c == chosen || c->id() == chosen->id()) {
                channelAt = n;
                break;
            }
            ++n;
        }
        // The category is selected before the channel, since the channel's position is counted
        // within that category.
        m_content->selectChannel(true, categoryAt);
        m_content->selectChannel(false, channelAt);
        // The live page previews this channel, and does not ask again for the PIN given here.
        parental::liveHandOver() = {chosen, pinGiven};
        QPointer<SearchViewModel> self(this);
        QTimer::singleShot(kOpenLiveDelayMs, this, [self] {
            if (self) emit self->openLive();
        });
        return;
    }
    const ContentPtr record = (area == ContentsType::movie ? m_movies : m_series).at(index);
    if (!record || !m_open) return;
    // Only at home is the cover requested, before the detail page opens.
    if (!m_findMode) emit coverRequested(record->icon());
    const DetailPage page = DetailPage::of(area, record->id());
    m_open(page.url, page.args);
}

void SearchViewModel::goBack() {
    // Leaving clears both the category and the channel selection in the bloc.
    if (m_content) {
        m_content->selectChannel(true, -1);
        m_content->selectChannel(false, -1);
    }
    if (m_findMode) emit closeRequested();
}

}  // namespace orvane
