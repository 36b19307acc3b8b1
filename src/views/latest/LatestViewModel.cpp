/*
 * Builds the home page's two rows of newest movies and series from the content bloc's state, keeps
 * a header for the highlighted poster and opens a title's detail page. Bloc state changes go
 * through onState into getContentData, which refills both rows only when m_refresh is set and
 * nothing is loading. selectItem moves the highlight, rewrites the header and arms a single-shot
 * timer whose timeout fetches details through loadDetails. Enter and clicks reach onClickItem,
 * which checks the category and the parental lock before goToDetail disables keys until the opened
 * page closes; m_headerId ties late detail answers to the header they were asked for.
 */
#include "LatestViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "models/AdultContent.h"
#include "models/ContentOrder.h"
#include "repositories/content/ContentRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "views/channels/ParentalCheck.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/AppRoot.h"
#include "views/widgets/DetailPages.h"

namespace orvane {

namespace {
// The category of a record among its kind's categories; null when the catalogue has none.
CategoryPtr categoryOf(const QList<CategoryPtr>& categories, const ContentModel& record) {
    // Linear scan by id: the first category whose id matches the record's categoryId wins, so
    // duplicate ids resolve to the earliest one.
    for (const CategoryPtr& c : categories)
        if (c->id == record.categoryId()) return c;
    return nullptr;
}
}  // namespace

// Takes the bloc from the application root when one exists and the repository from the service
// registry, then delegates; with no root the model has no bloc and its rows stay empty.
LatestViewModel::LatestViewModel(QObject* parent)
    : LatestViewModel(AppRoot::instance() ? AppRoot::instance()->contentBloc() : nullptr,
                      service<ContentRepository>(), parent) {}

LatestViewModel::LatestViewModel(ContentBloc* content, std::shared_ptr<ContentRepository> repository,
                                 QObject* parent)
    : QObject(parent), m_content(content), m_repository(std::move(repository)) {
    // Single shot and restarted by each selectItem, so only the last selection within
    // kDetailDelayMs (400 ms) leads to a request, and quick key repeats across posters fetch
    // nothing.
    m_detailTimer.setSingleShot(true);
    m_detailTimer.setInterval(kDetailDelayMs);
    // Both the area and the record now at m_index are compared, since the rows may have been
    // refilled or the highlight moved during the delay.
    connect(&m_detailTimer, &QTimer::timeout, this, [this] {
        // Only a poster that stayed highlighted gets its details.
        if (m_pendingDetail && m_pendingArea == m_area && listOf(m_area).value(m_index) == m_pendingDetail)
            loadDetails(m_pendingArea, m_pendingDetail);
    });
    // The default opener pushes onto the application root's page stack; setPageOpener replaces it.
    // Without a root nothing opens.
    m_open = [](const QString& url, const QVariantMap& args, std::function<void()> closed) {
        if (AppRoot* root = AppRoot::instance()) root->pushPage(url, args, root, std::move(closed));
    };
    if (m_content) connect(m_content, &ContentBloc::stateChanged, this, &LatestViewModel::onState);
    // Starts from the bloc's current status so the first onState emits loadingChanged only on a
    // real transition.
    m_wasLoading = loading();
    // m_refresh starts true, so an already loaded catalogue fills the rows at once; while loading,
    // the fill waits for onState.
    getContentData();
}

// Without a bloc this is never loading.
bool LatestViewModel::loading() const {
    return m_content && m_content->state().status == ContentProcessStatus::LOADING;
}

// The end of a load sets m_refresh so the rows are refilled; any other state change still calls
// getContentData, which then returns at once because nothing asked for a refresh.
void LatestViewModel::onState() {
    const bool now = loading();
    if (now != m_wasLoading) {
        m_wasLoading = now;
        emit loadingChanged();
        if (!now) m_refresh = true;  // a new catalogue
    }
    getContentData();
}

void LatestViewModel::setOrder(int order) {
    // Orders outside 0..4 and the current order are ignored; an accepted one forces a refill
    // sorted the new way.
    if (order < 0 || order > 4 || order == m_order) return;
    m_order = order;
    m_refresh = true;
    emit orderChanged();
    getContentData();
}

// Any other area gets a function-local static empty list, so callers may call value(index) or
// size() without checking the area; value() yields a null pointer for an index out of range.
const QList<ContentPtr>& LatestViewModel::listOf(ContentsType area) const {
    static const QList<ContentPtr> none;
    if (area == ContentsType::movie) return m_movies.contents();
    if (area == ContentsType::series) return m_series.contents();
    return none;
}

// Each row holds at most kRowLength (40) records picked by firstInOrder from the bloc's full
// lists. The header is set up only while m_headerTitle is empty, so later refills keep the header
// and highlight as they were.
void LatestViewModel::getContentData() {
    if (!m_refresh || !m_content || loading()) return;
    const ContentState& state = m_content->state();
    m_movies.setContents(firstInOrder(state.movies, m_order, kRowLength));
    m_series.setContents(firstInOrder(state.series, m_order, kRowLength));
    m_refresh = false;
    if (!m_movies.contents().isEmpty() && m_headerTitle.isEmpty()) {
        const ContentPtr first = m_movies.contents().first();
        m_area = ContentsType::movie;
        m_index = 0;
        m_headerTitle = first->title();
        m_headerImage = first->icon();
        m_headerId = first->id();
        emit selectionChanged();
        emit headerChanged();
        emit coverRequested(first->icon());
        // This first header's details are requested straight away, without the timer's delay.
        loadDetails(ContentsType::movie, first);
    }
}

// Title and image are set at selection; the other fields come from m_details, which is cleared
// when the header moves to another title and filled when its answer arrives.
QVariantMap LatestViewModel::header() const {
    return {{QStringLiteral("title"), m_headerTitle},
            {QStringLiteral("image"), m_headerImage},
            {QStringLiteral("plot"), m_details.plot},
            {QStringLiteral("year"), m_details.year},
            {QStringLiteral("duration"), m_details.duration},
            {QStringLiteral("languages"), m_details.languageCount},
            {QStringLiteral("codec"), m_details.codec},
            {QStringLiteral("rating"), m_details.rating},
            {QStringLiteral("genre"), m_details.genre}};
}

// area comes from QML as an int and is cast to ContentsType; an index with no record (out of range
// or unknown area) is ignored without any signal. focusItem is emitted even when the highlight did
// not move, so the view can still scroll or take focus.
void LatestViewModel::selectItem(int area, int index, bool willScroll) {
    const auto kind = ContentsType(area);
    const ContentPtr record = listOf(kind).value(index);
    if (!record) return;
    const bool moved = kind != m_area || index != m_index;
    m_area = kind;
    m_index = index;
    if (moved) emit selectionChanged();
    emit focusItem(area, index, willScroll);
    // Only a different record rewrites the header; details are cleared so the previous title's
    // plot never shows under the new title.
    if (record->id() != m_headerId || m_headerTitle != record->title()) {
        m_headerTitle = record->title();
        m_headerImage = record->icon();
        m_headerId = record->id();
        m_details = {};
        emit headerChanged();
        emit coverRequested(record->icon());
    }
    // Every call restarts the timer, even for the same poster, so moving back and forth keeps
    // postponing the fetch.
    m_pendingDetail = record;
    m_pendingArea = kind;
    m_detailTimer.start();
}

// Movies come first; with both rows empty nothing happens.
void LatestViewModel::focusFirst() {
    if (!m_movies.contents().isEmpty())
        selectItem(int(ContentsType::movie), 0, true);
    else if (!m_series.contents().isEmpty())
        selectItem(int(ContentsType::series), 0, true);
}

bool LatestViewModel::handleQtKey(int qtKey) {
    return handleKeyboard(int(AppKeys::fromQtKey(qtKey)));
}

// Returns false for keys it does not handle so the caller can pass them on, and also while a
// detail page holds the keys or both rows are empty.
bool LatestViewModel::handleKeyboard(int key) {
    if (!m_keysEnabled) return false;
    const bool isArrow =
        key == AppKey::Left || key == AppKey::Right || key == AppKey::Up || key == AppKey::Down;
    if (!isArrow && key != AppKey::Enter) return false;
    if (m_movies.contents().isEmpty() && m_series.contents().isEmpty()) return false;
    if (m_area == ContentsType::none || m_index < 0) {
        // Nothing highlighted yet (or the menu had the keys): the row's first poster.
        if (m_area != ContentsType::none && !listOf(m_area).isEmpty())
            selectItem(int(m_area), 0, true);
        else
            focusFirst();
        // The key is used even though it only placed a highlight: Enter in this state selects
        // rather than opens.
        return true;
    }
    const int count = int(listOf(m_area).size());
    switch (key) {
        case AppKey::Right:
            // Right wraps within the row: with 40 posters, index 39 goes to 0.
            selectItem(int(m_area), m_index + 1 < count ? m_index + 1 : 0, true);
            return true;
        case AppKey::Left:
            if (m_index - 1 >= 0) {
                selectItem(int(m_area), m_index - 1, true);
                return true;
            }
            // Out of the first poster: the menu takes over and no poster stays highlighted.
            m_index = -1;
            emit selectionChanged();
            return false;
        case AppKey::Down:
            // Down always uses the key but moves only from movies to a non-empty series row,
            // landing on its first poster rather than the same column.
            if (m_area == ContentsType::movie && !m_series.contents().isEmpty())
                selectItem(int(ContentsType::series), 0, true);
            return true;
        case AppKey::Up:
            // The movie row is the top one: Up stays on its poster and brings the header back.
            if (m_area == ContentsType::series && !m_movies.contents().isEmpty())
                selectItem(int(ContentsType::movie), 0, true);
            else if (m_area == ContentsType::movie)
                selectItem(int(ContentsType::movie), m_index, true);
            return true;
        case AppKey::Enter:
            // Opens the poster at m_index in the current row.
            onClickItem(m_index);
            return true;
        default:
            return false;
    }
}

// A type of 0 or more switches the current area to the clicked row before the lookup; the default
// -1 keeps the highlighted row, as Enter uses it. Details are requested at once, even if opening
// is then refused.
void LatestViewModel::onClickItem(int index, int type) {
    if (type >= 0) m_area = ContentsType(type);
    const ContentPtr record = listOf(m_area).value(index);
    if (!record || !m_content) return;
    loadDetails(m_area, record);
    const ContentState& state = m_content->state();
    const CategoryPtr category =
        categoryOf(m_area == ContentsType::movie ? state.movieCategories : state.seriesCategories, *record);
    if (!category) return;  // a title outside the catalogue's categories cannot be opened
    // Locked when either the category title or the record's own title counts as adult; the area is
    // copied so the callback opens the row that was clicked, whatever m_area holds later.
    const bool locked = AdultContent::isAdult(category->title) || AdultContent::isAdult(record->title());
    const ContentsType area = m_area;
    parental::afterPin(locked, this,
                       [area, record](LatestViewModel* self) { self->goToDetail(area, record); });
}

void LatestViewModel::goToDetail(ContentsType area, const ContentPtr& record) {
    // A second open while a page is open is dropped, because keys stay disabled until that page's
    // closed callback runs.
    if (!m_keysEnabled || !m_open) return;
    m_keysEnabled = false;
    emit keysEnabledChanged();
    const DetailPage page = DetailPage::of(area, record->id());
    // Guards the close callback: if this model is destroyed while the detail page is open, the
    // callback does nothing.
    QPointer<LatestViewModel> self(this);
    m_open(page.url, page.args, [self] {
        if (!self) return;
        self->m_keysEnabled = true;
        emit self->keysEnabledChanged();
    });
}

// Counts every call, including those with no repository or record. The record is taken by value so
// the coroutine holds its own copy across the suspension.
QCoro::Task<> LatestViewModel::loadDetails(ContentsType area, ContentPtr record) {
    ++m_detailRequests;
    if (!m_repository || !record) co_return;
    QPointer<LatestViewModel> self(this);
    // The task is built in a statement of its own (GCC 12 and coroutines: docs/architecture.md).
    auto request = m_repository->getDetails(area, record->id());
    const ContentRepository::Details answer = co_await request;
    // A late answer for a title no longer in the header changes nothing.
    if (!self || record->id() != m_headerId) co_return;
    // Reset before take so fields missing from this answer keep no values from an earlier one.
    m_details = {};
    m_details.take(area, answer.json, QString());
    emit headerChanged();
}

}  // namespace orvane
