/*
 * Backs the movie detail page and, when given a series, a series variant. loadDetails fills the
 * inherited facts from the panel and then the cast list. handleKeyboard routes remote keys between
 * the inherited button row and the cast row. The click handlers emit request signals that the
 * owning screen model answers by pushing pages, and those requests switch the keys off until
 * pageClosed turns them back on.
 */
#include "ContentDetailViewModel.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "repositories/content/ContentRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/LogCategories.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QDesktopServices>
#include <QTimer>
#include <QUrl>

namespace orvane {

namespace {

void toast(const QString& text, std::optional<double> bottom = std::nullopt) {
    if (auto shell = service<Shell>()) shell->showToast(text, bottom);
}

}  // namespace

// Any kind but series becomes a movie.
ContentDetailViewModel::ContentDetailViewModel(ContentBloc* content, EpisodsBloc* episods, ContentsType kind,
                                               ContentPtr record, QObject* parent)
    : DetailFacts(content, kind == ContentsType::series ? ContentsType::series : ContentsType::movie,
                  std::move(record), parent),
      m_episods(episods) {}

ContentDetailViewModel::~ContentDetailViewModel() = default;

QCoro::Task<> ContentDetailViewModel::loadDetails() {
    QPointer<ContentDetailViewModel> self(this);
    // Copied before the first await, so the rest of the load keeps the values it started with.
    const ContentPtr record = m_record;
    const ContentsType kind = m_kind;
    auto repo = service<ContentRepository>();
    // Awaited values at function scope (GCC 12 and coroutines: docs/architecture.md).
    ContentRepository::Details details;
    QList<CastPtr> cast;
    bool failed = false;
    const ActiveSource from = source();
    // An M3U source or a missing repository skips the request; a series still gets its episodes,
    // built from an empty answer.
    if (!from.isM3u() && repo) {
        auto job = repo->getDetails(kind, record->id());
        details = co_await job;
        // The page may be destroyed during the request; self is then null and the coroutine stops
        // before touching members.
        if (!self) co_return;
        if (kind == ContentsType::series && m_episods) m_episods->loadEpisods(record, details.json, from);
        const DetailInfo::Read read = m_info.take(kind, details.json, QString());
        failed = read.empty || read.failed;
        if (failed)
            qCWarning(lcViews) << "details of" << record->id()
                               << (read.empty ? "did not come" : "could not be read");
        emit changed();
    } else if (kind == ContentsType::series && m_episods) {
        m_episods->loadEpisods(record, QByteArray(), from);
    }
    // The cast comes from TMDB, apart from the panel: a failed detail answer does not hold it back.
    if (kind == ContentsType::movie && repo && !record->tmdb().isEmpty()) {
        auto job = repo->getCasts(record->tmdb());
        cast = co_await job;
        if (!self) co_return;
        m_cast = cast;
        emit castChanged();
    }
    // The flag clears only after the cast step, and the failure toast comes only after that.
    m_loading = false;
    emit changed();
    if (failed) toast(QStringLiteral("Failed to load the details"));
}

QVariantList ContentDetailViewModel::castRows() const {
    QVariantList out;
    out.reserve(m_cast.size());
    for (const CastPtr& c : m_cast)
        out.append(QVariantMap{{QStringLiteral("id"), c->id},
                               {QStringLiteral("name"), c->name},
                               {QStringLiteral("icon"), c->icon}});
    return out;
}

void ContentDetailViewModel::handleKeyboard(int key) {
    if (!m_keysEnabled) return;
    const bool withCast = isMovie() && !m_cast.isEmpty();
    switch (key) {
        case AppKey::Escape:
            goBack();
            break;
        case AppKey::Down:
            // Reentering the row keeps the last cast index; a first visit starts at card 0.
            if (withCast) selectCast(m_castIndex < 0 ? 0 : m_castIndex, true);
            break;
        case AppKey::Up:
            if (isMovie() && m_castRow) {
                m_castRow = false;
                m_castIndex = -1;
                // The step bump voids any focus timer still pending from selectCast, so -1 is the
                // last focus signal sent.
                ++m_focusStep;
                emit focusChanged();
                emit focusCast(-1);
            }
            break;
        case AppKey::Left:
        case AppKey::Right: {
            // Outside the cast row the arrows walk the buttons, so Favorite is in reach.
            const int step = key == AppKey::Right ? 1 : -1;
            if (!m_castRow) {
                moveButton(step);
                break;
            }
            // The row does not wrap: Left from card 0 gives -1 and nothing moves.
            const int to = m_castIndex + step;
            if (to >= 0 && to < m_cast.size()) selectCast(to, true);
            break;
        }
        case AppKey::Tab:
            if (!isMovie()) break;
            // Tab toggles: leaving the row works as Up, entering it works as Down.
            if (m_castRow)
                handleKeyboard(AppKey::Up);
            else if (withCast)
                selectCast(m_castIndex < 0 ? 0 : m_castIndex, true);
            break;
        case AppKey::Enter:
            if (m_castRow && m_castIndex >= 0)
                onClickCast(m_castIndex);
            else
                pressButton();
            break;
        default:
            break;
    }
}

void ContentDetailViewModel::selectCast(int index, bool willScroll) {
    if (index < 0 || index >= m_cast.size()) return;
    // Computed before the fields change: reselecting the focused card emits no focusChanged but
    // still scrolls and refocuses.
    const bool moved = !m_castRow || m_castIndex != index;
    m_castRow = true;
    m_castIndex = index;
    if (moved) emit focusChanged();
    if (willScroll) emit scrollCastTo(index);
    // The row builds the card first; a later move supersedes this one.
    const quint64 step = ++m_focusStep;
    // Example: two moves within 50 ms raise the step to 5 and then 6; the first timer sees 5 != 6
    // and emits nothing.
    QTimer::singleShot(50, this, [this, step, index] {
        if (step == m_focusStep) emit focusCast(index);
    });
}

void ContentDetailViewModel::onClickCast(int index) {
    if (!m_keysEnabled || index < 0 || index >= m_cast.size()) return;
    // The keys stay off until the screen model calls pageClosed once the cast page closes.
    setKeysEnabled(false);
    const CastPtr& c = m_cast[index];
    // The key is personId here, the name that CastMoviesScreenModel::start reads back.
    emit castRequested(QVariantMap{{QStringLiteral("personId"), c->id},
                                   {QStringLiteral("name"), c->name},
                                   {QStringLiteral("icon"), c->icon}});
}

void ContentDetailViewModel::goToNext() {
    if (!m_keysEnabled) return;
    setKeysEnabled(false);
    if (isMovie())
        emit playRequested(m_record->id());
    else
        emit seasonsRequested(m_record->id());
}

void ContentDetailViewModel::goBack() {
    // Only a series clears the episode state.
    if (!isMovie() && m_episods) m_episods->clear();
    emit closeRequested();
}

void ContentDetailViewModel::pageClosed() {
    setKeysEnabled(true);
}

void ContentDetailViewModel::setKeysEnabled(bool on) {
    if (on == m_keysEnabled) return;
    m_keysEnabled = on;
    emit keysEnabledChanged();
}

}  // namespace orvane
