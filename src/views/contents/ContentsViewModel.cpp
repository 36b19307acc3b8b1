/*
 * Drives the movie or series browser. It reads the catalogue and categories from the content
 * bloc's state, builds the category rows, the sorted cards of the chosen category and the header
 * of the highlighted card, and moves keyboard focus among its areas. Each bloc state change goes
 * through onStateChanged to refresh. refresh runs getContentData only when the bloc is not loading
 * and either a reload is flagged or the search text moved. A CatalogueIndex built once per
 * catalogue list feeds the counts, category lookups and sort keys, and a one-entry cache keeps the
 * last sorted category. Header details are fetched after a delay and dropped when another card has
 * taken the header meanwhile.
 */
#include "ContentsViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "models/AdultContent.h"
#include "models/ContentOrder.h"
#include "platform/DisplayInfo.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/channels/ParentalCheck.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/CategoryList.h"
#include "views/widgets/DetailPages.h"

#include <QCoro/QCoroFuture>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtConcurrent>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane {

namespace {

using CategoryList::kAll;
using CategoryList::kFavorites;
using CategoryList::kRecent;
using CategoryList::kResume;

// A text field of a detail answer: texts and numbers read as text, missing as empty; anything
// else (an object, a list) cannot be read.
std::optional<QString> textOf(const QJsonObject& o, const QString& key) {
    const QJsonValue v = o.value(key);
    if (v.isUndefined() || v.isNull()) return QString();
    if (v.isString()) return v.toString();
    // Numbers are written back through QString::number, so a rating of 7.5 reads "7.5" and 7.0
    // reads "7".
    if (v.isDouble()) return QString::number(v.toDouble());
    // std::nullopt makes headerFromDetails stop and keep only the fields it read before.
    return std::nullopt;
}

}  // namespace

ContentsViewModel::ContentsViewModel(ContentsType kind, ContentBloc* content, EpisodsBloc* episods,
                                     QObject* parent)
    : QObject(parent),
      m_kind(kind),
      m_content(content),
      m_episods(episods),
      m_storage(service<StorageRepository>()),
      m_repository(service<ContentRepository>()) {
    // Hidden category ids are read once here; every getContentData pass filters the categories
    // with them.
    if (m_storage && m_storage->hasDataStore()) m_hiddenIds = m_storage->getLockedCategories(kind);
    // A single-shot timer delays the detail request, so keys that run across the grid fetch only
    // the card they stop on; each selectItem restarts it.
    m_detailTimer.setSingleShot(true);
    m_detailTimer.setInterval(kDetailDelayMs);
    connect(&m_detailTimer, &QTimer::timeout, this, [this] {
        // The index is checked again when the timer fires, because the list may have been rebuilt
        // shorter meanwhile.
        if (m_selectedItem >= 0 && m_selectedItem < m_items.size()) loadDetails(m_items[m_selectedItem]);
    });
    // Without a bloc no pass ever runs, since refresh and loading both test for it.
    if (m_content) connect(m_content, &ContentBloc::stateChanged, this, &ContentsViewModel::onStateChanged);
    // The first pass runs right away when the bloc has already loaded.
    refresh();
}

ContentsViewModel::~ContentsViewModel() = default;

bool ContentsViewModel::loading() const {
    // Only the LOADING status counts; a missing bloc reads as not loading.
    return m_content && m_content->state().status == ContentProcessStatus::LOADING;
}

void ContentsViewModel::onStateChanged() {
    const auto status = m_content->state().status;
    // A new catalogue is listed again; marks changed on the records only show in the counts.
    if (status == ContentProcessStatus::LOADED) m_reloadNeeded = true;
    // LIKED, WATCHED and CLEARED only change marks on the existing records, so the catalogue list
    // itself stays.
    const bool marks = status == ContentProcessStatus::LIKED || status == ContentProcessStatus::WATCHED ||
                       status == ContentProcessStatus::CLEARED;
    // Clearing the stored list pointers makes both the index and the sorted cache miss, so counts
    // are rebuilt even though the list storage is the same.
    if (status == ContentProcessStatus::LOADED || marks) {
        m_index.list = nullptr;
        m_sorted.list = nullptr;
    }
    // Skipped while a full reload is pending or the bloc loads, since getContentData will then
    // rebuild everything anyway.
    if (marks && !m_reloadNeeded && !loading()) {
        // The cards and counts show the new marks; which cards are listed waits for a rebuild.
        const ContentState& state = m_content->state();
        indexCatalogue(m_kind == ContentsType::movie ? state.movies : state.series);
        m_categoryRows.setRows(makeCategoryRows());
        m_itemRows.setContents(m_items);
    }
    // With m_reloadNeeded false, refresh rebuilds the lists only if the search text changed.
    refresh();
}

void ContentsViewModel::refresh() {
    // A pass needs one of three reasons: a flagged reload, no search applied yet, or a bloc search
    // text that differs from the one last applied.
    if (m_content && !loading() &&
        (m_reloadNeeded || !m_searchApplied || m_content->state().secondSearchTitle != m_searchText))
        getContentData();
    // listsChanged goes out on every call, even when no pass ran.
    emit listsChanged();
}

QString ContentsViewModel::readLastResumedId() const {
    // Without a data store there is no resume entry to put first.
    if (!m_storage || !m_storage->hasDataStore()) return {};
    const bool movies = m_kind == ContentsType::movie;
    const QStringList entries =
        m_storage->getListData(movies ? StorageKeys::continueWatchMovies : StorageKeys::continueWatchEpisods);
    if (entries.isEmpty()) return {};
    // Example: a series entry "12:5-300" gives "12:5" before the first dash, then "12" before the
    // colon; a movie entry "88-40" gives "88".
    const QString id = entries.first().section(u'-', 0, 0);
    return movies ? id : id.section(u':', 0, 0);
}

void ContentsViewModel::getContentData() {
    const ContentState& state = m_content->state();
    const bool movies = m_kind == ContentsType::movie;
    const QList<CategoryPtr>& categories = movies ? state.movieCategories : state.seriesCategories;
    const QList<ContentPtr>& all = movies ? state.movies : state.series;
    // The search text is taken before the categories, because CategoryList::shown filters by it
    // and the selection depends on whether it is empty.
    m_searchText = state.secondSearchTitle;
    m_searchApplied = true;
    // Cheap when the catalogue is unchanged: indexCatalogue returns at once for the same storage
    // and size.
    indexCatalogue(all);
    m_lastResumedId = readLastResumedId();

    const QString orderKey = movies ? StorageKeys::categoryOrderMovie : StorageKeys::categoryOrderSeries;
    const bool hasData = m_storage && m_storage->hasDataStore();
    const QStringList stored = hasData ? m_storage->getListData(orderKey) : QStringList();
    // The bloc's categories are first put in the stored or moved order, then filtered by the
    // search and the hidden ids.
    m_categories = CategoryList::shown(CategoryList::ordered(categories, stored, m_categoryOrder),
                                       m_searchText, m_hiddenIds);

    QList<ContentPtr> items;
    if (!m_categories.isEmpty()) {
        // The kept selection is fitted to the new category count by CategoryList::selection, which
        // is also told whether a search is active.
        m_selectedCategory =
            CategoryList::selection(m_selectedCategory, m_categories.size(), !m_searchText.isEmpty());
        const CategoryPtr category = m_categories[m_selectedCategory];
        items = itemsOf(category);
        if ((category->id == kResume || category->id == kRecent) && !m_lastResumedId.isEmpty()) {
            // The newest resume entry leads; one that is not listed changes nothing.
            const auto it = std::find_if(items.begin(), items.end(), [this](const ContentPtr& c) {
                return c->textIs(ContentModel::Id, m_lastResumedId);
            });
            // A card that is already first, or not listed, stays where the sort put it.
            if (it != items.end() && it != items.begin()) {
                const ContentPtr first = *it;
                items.erase(it);
                items.prepend(first);
            }
        }
    }
    m_items = items;
    // The header shows the card under the highlight; when the list moved under it (a search, a
    // new catalogue) the first card takes its place.
    const bool headerListed = m_headerItem && m_selectedItem >= 0 && m_selectedItem < m_items.size() &&
                              m_items[m_selectedItem] == m_headerItem;
    if (m_items.isEmpty()) {
        m_selectedItem = -1;
        clearHeader();
    } else if (m_header.title.isEmpty() || !headerListed) {
        m_selectedItem = 0;
        showItem(m_items.first());
        // The first card's details are requested at once instead of after the delay, and any
        // delayed request is dropped.
        m_detailTimer.stop();
        loadDetails(m_items.first());
    }
    m_reloadNeeded = false;
    // Equal category rows leave the category view untouched; only the counts or names that changed
    // reset it.
    m_categoryRows.setRows(makeCategoryRows());
    m_itemRows.setContents(m_items);
    emit selectionChanged();
}

QList<ContentPtr> ContentsViewModel::itemsOf(const CategoryPtr& category) const {
    const bool movies = m_kind == ContentsType::movie;
    const QList<ContentPtr>& all = movies ? m_content->state().movies : m_content->state().series;
    // The cache hits only for the same list storage, list size, category id and sort index;
    // onStateChanged clears the pointer after marks change, so filtered categories are read again.
    if (m_sorted.list == all.constData() && m_sorted.size == all.size() &&
        m_sorted.category == category->id && m_sorted.sort == m_sortIndex)
        return m_sorted.items;
    QList<ContentPtr> items;
    // The four built-in categories filter the whole catalogue by marks; any other id is looked up
    // in the index, already in catalogue order.
    if (category->id == kAll) {
        items = all;
    } else if (category->id == kResume) {
        // Resume lists the records with progress above zero, in catalogue order until sorted.
        for (const ContentPtr& c : all)
            if (c->progress > 0) items.append(c);
    } else if (category->id == kFavorites) {
        for (const ContentPtr& c : all)
            if (c->liked) items.append(c);
    } else if (category->id == kRecent) {
        for (const ContentPtr& c : all)
            if (c->watched) items.append(c);
    } else {
        // An id with no records gives an empty list from QHash::value.
        items = m_index.byCategory.value(category->id);
    }
    sortItems(items);
    // Empty results are cached too, so choosing the same category with the same sort again costs
    // one comparison.
    m_sorted = SortedCache{all.constData(), all.size(), category->id, m_sortIndex, items};
    return items;
}

namespace {

// Sorts items by a key of each item's catalogue position; the keys are read once per catalogue
// (CatalogueIndex), then only numbers are compared, which is what keeps a re-sort of the "all"
// category fast (models/ContentOrder reads its keys per call).
template <typename Key, typename Before>
void sortByKey(QList<ContentPtr>& items, const std::vector<int>& positions, Key key, Before before) {
    using K = decltype(key(0));
    // Each pair holds an item's key and its index in items, so the sort compares only numbers.
    std::vector<std::pair<K, int>> keyed;
    keyed.reserve(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        keyed.emplace_back(positions[size_t(i)] < 0 ? K{} : key(positions[size_t(i)]), int(i));
    // Equal keys keep their catalogue order, as on the Home page and in search.
    std::sort(keyed.begin(), keyed.end(), [&before](const auto& a, const auto& b) {
        // Ties fall through to the index, which makes std::sort act as a stable sort: two movies
        // added in the same second keep their order.
        if (before(a.first, b.first)) return true;
        if (before(b.first, a.first)) return false;
        return a.second < b.second;
    });
    QList<ContentPtr> sorted;
    sorted.reserve(items.size());
    // Items are gathered in the sorted order of the pairs and moved back into the caller's list.
    for (const auto& k : keyed) sorted.append(items[k.second]);
    items = std::move(sorted);
}

}  // namespace

void ContentsViewModel::sortItems(QList<ContentPtr>& items) const {
    // ByNumber keeps the order the category was built in; lists of 0 or 1 items need no sort.
    if (m_sortIndex == ByNumber || items.size() < 2) return;
    // When items still share storage with the indexed catalogue (the "all" category as copied),
    // index i is catalogue position i and the pointer lookups are skipped.
    const bool whole = items.constData() == m_index.list;
    std::vector<int> positions(size_t(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i)
        positions[size_t(i)] = whole ? int(i) : m_index.position.value(items[i].get(), -1);
    const CatalogueIndex& idx = m_index;
    switch (m_sortIndex) {
        case ByAdded:
            // Newest first: larger added times, and below higher ratings, come before smaller
            // ones.
            sortByKey(
                items, positions, [&idx](int p) { return idx.added[size_t(p)]; }, std::greater<qint64>());
            break;
        case ByRating:
            sortByKey(
                items, positions, [&idx](int p) { return idx.rating[size_t(p)]; }, std::greater<double>());
            break;
        case AtoZ:
        case ZtoA: {
            // Title order uses precomputed ranks, ascending for A to Z and descending for Z to A,
            // so no titles are compared here.
            const std::vector<int>& rank = titleRanks();
            if (m_sortIndex == AtoZ)
                sortByKey(
                    items, positions, [&rank](int p) { return rank[size_t(p)]; }, std::less<int>());
            else
                sortByKey(
                    items, positions, [&rank](int p) { return rank[size_t(p)]; }, std::greater<int>());
            break;
        }
        default:
            break;
    }
}

std::vector<int> ContentsViewModel::rankTitles(QStringList titles) {
    // Lower-cased in place: the titles are made for this and held nowhere else.
    std::vector<QString> lower;
    lower.reserve(size_t(titles.size()));
    // Lower-casing makes the order ignore case: "apple" ranks before "Banana".
    for (QString& t : titles) lower.push_back(std::move(t).toLower());
    titles.clear();
    // order starts as 0..n-1 and is sorted by title; std::stable_sort keeps equal titles in
    // catalogue order.
    std::vector<int> order(lower.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(),
                     [&lower](int a, int b) { return lower[size_t(a)] < lower[size_t(b)]; });
    std::vector<int> rank(order.size(), 0);
    // Inverting the order gives each title its rank: titles ["b", "A", "c"] sort to order [1, 0,
    // 2] and rank [1, 0, 2], so rank[1] = 0 puts "A" first.
    for (size_t r = 0; r < order.size(); ++r) rank[size_t(order[r])] = int(r);
    return rank;
}

QStringList ContentsViewModel::catalogueTitles() const {
    const bool movies = m_kind == ContentsType::movie;
    const QList<ContentPtr>& all = movies ? m_content->state().movies : m_content->state().series;
    QStringList titles;
    titles.reserve(all.size());
    // Titles are taken in catalogue order, so index i of the result belongs to catalogue position
    // i.
    for (const ContentPtr& c : all) titles.append(c->title());
    return titles;
}

const std::vector<int>& ContentsViewModel::titleRanks() const {
    // Usually ranked on a worker already (rankInBackground); otherwise here, once.
    if (m_index.titleRank.empty() && m_index.size > 0) m_index.titleRank = rankTitles(catalogueTitles());
    return m_index.titleRank;
}

QCoro::Task<> ContentsViewModel::rankInBackground() {
    // A big catalogue's titles are ranked on a worker while the user looks around, so the first
    // title order does not stall the screen.
    QPointer<ContentsViewModel> self(this);
    // The list pointer and size are captured before the await so a catalogue replaced meanwhile
    // can be recognised afterwards.
    const void* list = m_index.list;
    const qsizetype size = m_index.size;
    // The titles are gathered on this thread; the worker gets only its own list.
    QStringList titles = catalogueTitles();
    auto job = QtConcurrent::run([titles = std::move(titles)]() mutable {
        return rankTitles(std::move(titles));
    });  // see docs/architecture.md, GCC 12
    std::vector<int> rank = co_await job;
    // The result is thrown away when the model is gone, the catalogue changed, ranks were already
    // computed synchronously, or the sizes disagree.
    if (!self || m_index.list != list || m_index.size != size || !m_index.titleRank.empty() ||
        rank.size() != size_t(size))
        co_return;
    m_index.titleRank = std::move(rank);
}

void ContentsViewModel::indexCatalogue(const QList<ContentPtr>& all) {
    // Same storage and same size count as the same catalogue, so nothing is rebuilt;
    // onStateChanged clears list to force a rebuild.
    if (m_index.list == all.constData() && m_index.size == all.size()) return;
    // Resetting the whole index also drops the title ranks, so the new list is ranked again.
    m_index = CatalogueIndex{};
    m_index.list = all.constData();
    m_index.size = all.size();
    m_index.position.reserve(all.size());
    m_index.added.reserve(size_t(all.size()));
    m_index.rating.reserve(size_t(all.size()));
    int position = 0;
    for (const ContentPtr& c : all) {
        m_index.byCategory[c->categoryId()].append(c);
        m_index.position.insert(c.get(), position++);
        bool ok = false;
        // Unparsable added times and ratings become 0, as do NaN or infinite ratings, so the sort
        // keys are ordered numbers.
        const qint64 added = c->added().toLongLong(&ok);
        m_index.added.push_back(ok ? added : 0);
        const double rating = c->rating().toDouble(&ok);
        m_index.rating.push_back(ok && std::isfinite(rating) ? rating : 0.0);
        // The mark counts feed the built-in categories' counts in makeCategoryRows.
        m_index.liked += c->liked ? 1 : 0;
        m_index.watched += c->watched ? 1 : 0;
        m_index.resumed += c->progress > 0 ? 1 : 0;
    }
    // A moment after the page has opened, not while it opens.
    if (all.size() >= kBackgroundRankSize)
        QTimer::singleShot(kBackgroundRankDelayMs, this, [this] {
            // The timer is tied to this model, and the check skips ranking when titleRanks already
            // ranked synchronously.
            if (m_index.titleRank.empty()) rankInBackground();
        });
}

QVariantList ContentsViewModel::makeCategoryRows() const {
    CategoryList::Counts counts;
    // Counts come from the index, so building the rows never walks the catalogue: a category's
    // count is the size of its indexed list.
    counts.all = m_index.size;
    counts.watched = m_index.watched;
    counts.liked = m_index.liked;
    counts.resumed = m_index.resumed;
    counts.inCategory = [this](const QString& id) { return m_index.byCategory.value(id).size(); };
    return CategoryList::rows(m_categories, counts);
}

CategoryPtr ContentsViewModel::selectedCategory() const {
    // -1, or an index beyond the current list, gives no category.
    if (m_selectedCategory < 0 || m_selectedCategory >= m_categories.size()) return nullptr;
    return m_categories[m_selectedCategory];
}

void ContentsViewModel::selectCategory(int index) {
    if (index < 0 || index >= m_categories.size()) return;
    // The adult check uses the category's title; the selection itself is handed to
    // parental::afterPin.
    parental::afterPin(AdultContent::isAdult(m_categories[index]->title), this,
                       [index](ContentsViewModel* self) { self->applyCategorySelection(index); });
}

void ContentsViewModel::applyCategorySelection(int index) {
    // Choosing a category clears the selected card and the header and forces a reload, so
    // getContentData then shows its first card.
    m_selectedCategory = index;
    m_selectedItem = -1;
    clearHeader();
    m_reloadNeeded = true;
    refresh();
    emit scrollGridToTop();
    // Focus follows to the chosen row in the category area.
    moveFocus(CategoryArea, index);
}

void ContentsViewModel::clearHeader() {
    m_detailTimer.stop();
    m_detailFor.reset();
    m_headerItem.reset();
    // The timer and pending detail request are always cut, but headerChanged goes out only when
    // something was shown.
    if (m_header == Header{}) return;
    m_header = Header{};
    emit headerChanged();
}

void ContentsViewModel::showItem(const ContentPtr& item) {
    // Resetting m_detailFor makes a pending detail answer for an earlier card drop itself in
    // loadDetails.
    m_detailFor.reset();
    m_headerItem = item;
    // Fields from the previous card's details are cleared, leaving only title and image until new
    // details arrive.
    m_header = Header{};
    m_header.title = item->title();
    m_header.image = item->icon();
    emit headerChanged();
    emit backgroundImage(item->icon());
}

void ContentsViewModel::selectItem(int index, bool fromKeys) {
    if (index < 0 || index >= m_items.size()) return;
    // Focus moves even when the card is already selected, so keys and clicks keep the grid
    // focused.
    moveFocus(GridArea, index);
    Q_UNUSED(fromKeys);
    // The same card already in the header changes nothing and does not restart the detail timer.
    if (index == m_selectedItem && m_headerItem == m_items[index]) return;
    m_selectedItem = index;
    emit selectionChanged();
    showItem(m_items[index]);
    // Details are requested when the timer fires, for whichever card is selected then.
    m_detailTimer.start();
}

QCoro::Task<> ContentsViewModel::loadDetails(ContentPtr item) {
    if (!item || !m_repository) co_return;
    QPointer<ContentsViewModel> self(this);
    // m_detailFor serves as the ticket: showItem, clearHeader or a newer call replace or clear it,
    // and this answer is then dropped.
    m_detailFor = item;
    // The header at request time is the base the details are laid over.
    const Header base = m_header;
    auto job = m_repository->getDetails(m_kind, item->id());  // see docs/architecture.md, GCC 12
    const ContentRepository::Details answer = co_await job;
    // The self check comes first, so a model destroyed during the request is not touched.
    if (!self || m_detailFor != item) co_return;
    m_detailFor.reset();
    if (answer.isEmpty()) {
        qCWarning(lcViews) << "no details for" << item->id();
        co_return;
    }
    const Header header = headerFromDetails(m_kind, answer.json, base);
    // headerChanged fires only when the details changed some field.
    if (header != m_header) {
        m_header = header;
        emit headerChanged();
    }
}

ContentsViewModel::Header ContentsViewModel::headerFromDetails(ContentsType kind, const QByteArray& json,
                                                               const Header& base) {
    // Fields are read in the order description, year, duration, languages, rating, genre, codec;
    // the first unreadable one ends the walk and the fields before it stay.
    Header h = base;
    const QJsonDocument doc = QJsonDocument::fromJson(json);
    if (!doc.isObject()) return h;
    const QJsonValue infoValue = doc.object().value(QStringLiteral("info"));
    if (!infoValue.isObject()) return h;
    const QJsonObject info = infoValue.toObject();

    const auto description = textOf(info, QStringLiteral("description"));
    if (!description) return h;
    // An empty description falls back to plot.
    if (description->isEmpty()) {
        const auto plot = textOf(info, QStringLiteral("plot"));
        if (!plot) return h;
        h.description = *plot;
    } else {
        h.description = *description;
    }
    const auto released = textOf(
        info, kind == ContentsType::movie ? QStringLiteral("releasedate") : QStringLiteral("releaseDate"));
    if (!released) return h;
    // The year is the text before the first dash: "2019-05-01" gives "2019", and a date without a
    // dash is kept whole.
    h.year = released->section(u'-', 0, 0);
    // Series details usually carry no duration: the fields after it are read all the same.
    if (info.contains(QStringLiteral("duration"))) {
        const auto duration = textOf(info, QStringLiteral("duration"));
        if (!duration) return h;
        // Only the first two parts are read: "1:30:00" gives "1hr 30min", while "90" has one part
        // and ends the walk without a duration.
        const QStringList parts = duration->split(u':');
        if (parts.size() < 2) return h;
        bool hoursOk = false, minutesOk = false;
        const int hours = parts[0].trimmed().toInt(&hoursOk);
        const int minutes = parts[1].trimmed().toInt(&minutesOk);
        if (!hoursOk || !minutesOk) return h;
        h.duration = QStringLiteral("%1hr %2min").arg(hours).arg(minutes);
    }
    const auto country = textOf(info, QStringLiteral("country"));
    if (!country) return h;
    // Languages are counted from country: "US, UK" gives "2", and an empty country still counts as
    // "1".
    h.languages = QString::number(country->isEmpty() ? 1 : country->split(u',').size());
    const auto rating = textOf(info, QStringLiteral("rating"));
    if (!rating) return h;
    h.rating = *rating;
    const auto genre = textOf(info, QStringLiteral("genre"));
    if (!genre) return h;
    h.genre = *genre;
    const QJsonValue video = info.value(QStringLiteral("video"));
    // A missing video object leaves the codec empty without ending the walk.
    if (video.isObject()) {
        const auto codec = textOf(video.toObject(), QStringLiteral("codec_name"));
        if (!codec) return h;
        h.codec = *codec;
    }
    return h;
}

QVariantMap ContentsViewModel::header() const {
    return QVariantMap{{QStringLiteral("title"), m_header.title},
                       {QStringLiteral("image"), m_header.image},
                       {QStringLiteral("description"), m_header.description},
                       {QStringLiteral("year"), m_header.year},
                       {QStringLiteral("duration"), m_header.duration},
                       {QStringLiteral("languages"), m_header.languages},
                       {QStringLiteral("codec"), m_header.codec},
                       {QStringLiteral("rating"), m_header.rating},
                       {QStringLiteral("genre"), m_header.genre}};
}

void ContentsViewModel::openItem(int index) {
    // Guarded by m_navigationAllowed, which open clears until the detail page closes.
    if (index < 0 || index >= m_items.size() || !m_navigationAllowed) return;
    const ContentPtr item = m_items[index];
    const CategoryPtr category = selectedCategory();
    // A card is locked only when its title counts as adult and the selected category's title does
    // not; choosing such a category by selectCategory already goes through the PIN step.
    const bool locked =
        !(category && AdultContent::isAdult(category->title)) && AdultContent::isAdult(item->title());
    parental::afterPin(locked, this, [item](ContentsViewModel* self) { self->open(item); });
}

void ContentsViewModel::open(const ContentPtr& item) {
    if (!m_navigationAllowed) return;
    // Navigation is blocked before the page is pushed, so a second Enter during the push opens
    // nothing.
    m_navigationAllowed = false;
    emit navigationChanged();
    const bool series = m_kind == ContentsType::series;
    QPointer<ContentsViewModel> self(this);
    auto push = [self, item, series] {
        if (!self) return;
        const QString url = series ? DetailPage::seriesUrl : DetailPage::movieUrl;
        const QVariantMap args{
            {series ? QStringLiteral("seriesId") : QStringLiteral("contentId"), item->id()}};
        // closed runs when the page closes, possibly after this model is gone, hence the self
        // check.
        auto closed = [self] {
            if (!self) return;
            self->m_navigationAllowed = true;
            emit self->navigationChanged();
        };
        // Without an opener the closed step runs at once, which allows navigation again.
        if (self->m_opener)
            self->m_opener(url, args, closed);
        else
            closed();
    };
    const ActiveSource source = m_content ? m_content->state().source : ActiveSource{};
    // For series from an M3U source the episodes are loaded through the episodes bloc first, and
    // the page is pushed 50 ms later.
    if (series && source.isM3u() && m_episods) {
        m_episods->loadEpisods(item, QByteArray(), source);
        QTimer::singleShot(50, this, push);
        return;
    }
    push();
}

void ContentsViewModel::setSort(int index) {
    // Indexes outside ByAdded..ZtoA are ignored.
    if (index < ByAdded || index > ZtoA) return;
    m_sortIndex = index;
    emit sortChanged();
    // As with a new category, the header is cleared and the reload shows the first card of the
    // re-sorted list.
    m_selectedItem = -1;
    clearHeader();
    m_reloadNeeded = true;
    refresh();
    emit scrollGridToTop();
}

QString ContentsViewModel::sortLabel() const {
    // value() gives an empty label for an index outside the list.
    return sortLabels().value(m_sortIndex);
}

QStringList ContentsViewModel::sortLabels() const {
    return {qtTrId("order_by_added"), qtTrId("order_by_number"), qtTrId("order_by_rating"),
            qtTrId("sort_a_z"), qtTrId("sort_z_a")};
}

void ContentsViewModel::moveCategory(int from, int to) {
    // CategoryList::move updates both the order and the shown list; a refused move saves nothing.
    if (!CategoryList::move(m_categoryOrder, m_categories, from, to)) return;
    if (m_storage && m_storage->hasDataStore())
        m_storage->saveListData(m_kind == ContentsType::movie ? StorageKeys::categoryOrderMovie
                                                              : StorageKeys::categoryOrderSeries,
                                m_categoryOrder);
    m_reloadNeeded = true;
    refresh();
    // Selecting the moved category at its new row goes through the PIN step again for adult
    // titles.
    selectCategory(to);
}

void ContentsViewModel::setWindowSize(double width, double height) {
    // The column count drives the row arithmetic in gridKey.
    const int columns = DisplayInfo::isFullScreen(width, height) ? 6 : 5;
    if (columns == m_columns) return;
    m_columns = columns;
    emit columnsChanged();
}

void ContentsViewModel::moveFocus(Area area, int index) {
    // focusChanged fires only on a real change of area or index.
    if (area == m_focusArea && index == m_focusIndex) return;
    m_focusArea = area;
    m_focusIndex = index;
    emit focusChanged();
}

void ContentsViewModel::setFocus(int area, int index) {
    // Areas from QML outside SearchArea..GridArea are ignored.
    if (area < SearchArea || area > GridArea) return;
    moveFocus(Area(area), index);
}

bool ContentsViewModel::handleKey(int key) {
    const int categories = int(m_categories.size());
    const int items = int(m_items.size());
    // gridStart is the selected card fitted into the list: -1 becomes 0, and an index past a
    // shortened list becomes the last card.
    const int gridStart = std::clamp(m_selectedItem, 0, std::max(0, items - 1));
    switch (m_focusArea) {
        case SearchArea:
            // From search, Down or Escape goes to the selected category row, or to row 0 when none
            // is selected.
            if ((key == AppKey::Down || key == AppKey::Escape) && categories > 0) {
                moveFocus(CategoryArea, std::max(0, m_selectedCategory));
                return true;
            }
            if (key == AppKey::Right && items > 0) {
                selectItem(gridStart, true);
                return true;
            }
            return false;
        case CategoryArea:
            switch (key) {
                case AppKey::Up:
                    // Up from the first category row goes to the search area.
                    moveFocus(m_focusIndex > 0 ? CategoryArea : SearchArea, std::max(0, m_focusIndex - 1));
                    return true;
                case AppKey::Down:
                    // Down stops at the last row but still uses the key.
                    if (m_focusIndex < categories - 1) moveFocus(CategoryArea, m_focusIndex + 1);
                    return true;
                case AppKey::Right:
                    if (items > 0) selectItem(gridStart, true);
                    return true;
                case AppKey::Enter:
                    selectCategory(m_focusIndex);
                    return true;
                case AppKey::Escape:
                    emit leaveRequested();
                    return true;
                default:
                    return false;
            }
        case SortArea:
            switch (key) {
                case AppKey::Down:
                    if (items > 0) selectItem(gridStart, true);
                    return true;
                case AppKey::Left:
                case AppKey::Escape:
                    moveFocus(CategoryArea, std::max(0, m_selectedCategory));
                    return true;
                case AppKey::Up:
                    moveFocus(SearchArea, 0);
                    return true;
                case AppKey::Enter:
                    // Opening the sort menu puts focus on the current sort.
                    moveFocus(SortMenuArea, m_sortIndex);
                    return true;
                case AppKey::Right:
                    return true;
                default:
                    return false;
            }
        case SortMenuArea:
            switch (key) {
                case AppKey::Up:
                    moveFocus(SortMenuArea, std::max(0, m_focusIndex - 1));
                    return true;
                case AppKey::Down:
                    // Menu focus stays within 0..ZtoA.
                    moveFocus(SortMenuArea, std::min(int(ZtoA), m_focusIndex + 1));
                    return true;
                case AppKey::Enter: {
                    // The chosen index is read before moveFocus overwrites m_focusIndex.
                    const int chosen = m_focusIndex;
                    moveFocus(SortArea, 0);
                    setSort(chosen);
                    return true;
                }
                case AppKey::Escape:
                    moveFocus(SortArea, 0);
                    return true;
                case AppKey::Left:
                case AppKey::Right:
                    // Left and Right are used up inside the menu so they do not leave it.
                    return true;
                default:
                    return false;
            }
        case GridArea:
            return gridKey(key);
        default:
            return false;
    }
}

bool ContentsViewModel::gridKey(int key) {
    const int items = int(m_items.size());
    const int at = m_focusIndex;
    // columns is at least 1, so the modulo and division below never divide by zero.
    const int columns = std::max(1, m_columns);
    // A focus index outside the list (an empty or shortened grid) lets only Left or Escape go back
    // to the categories.
    if (items == 0 || at < 0 || at >= items) {
        if (key == AppKey::Left || key == AppKey::Escape) {
            moveFocus(CategoryArea, std::max(0, m_selectedCategory));
            return true;
        }
        return false;
    }
    switch (key) {
        case AppKey::Left:
            // Left at the start of a row leaves the grid for the categories.
            if (at % columns == 0)
                moveFocus(CategoryArea, std::max(0, m_selectedCategory));
            else
                selectItem(at - 1, true);
            return true;
        case AppKey::Right:
            // Right stops at the row's end and at the last card.
            if (at % columns < columns - 1 && at + 1 < items) selectItem(at + 1, true);
            return true;
        case AppKey::Up:
            // Up from the first row goes to the sort area.
            if (at >= columns)
                selectItem(at - columns, true);
            else
                moveFocus(SortArea, 0);
            return true;
        case AppKey::Down:
            // Example with 5 columns and 12 cards: Down from 7 finds no card 12, but row 1 is
            // above the last row 2, so card 11 is chosen; Down from 10 is on the last row and does
            // nothing.
            if (at + columns < items)
                selectItem(at + columns, true);
            else if (at / columns < (items - 1) / columns)
                selectItem(items - 1, true);  // the last row is shorter
            return true;
        case AppKey::Enter:
            openItem(at);
            return true;
        case AppKey::Escape:
            moveFocus(CategoryArea, std::max(0, m_selectedCategory));
            return true;
        default:
            return false;
    }
}

}  // namespace orvane
