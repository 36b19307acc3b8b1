/*
 * Lays out an electronic programme guide as a list model with one row per channel, and one day's
 * programmes as blocks across a time window that is kSpan seconds wide and split into
 * kSpan/kColumn columns. Programmes come from the given loader in batches for the rows on screen
 * and the rows near them. They are cleaned by tidy() and turned, per day, into cached slots that
 * also fill the empty stretches. Focus is a row plus the start time of a slot, and a separate
 * anchor time keeps up and down moves in one time column. Keys, clicks, day picks and scrolling
 * all end in focusSlot() or showDay(), which then repaint the affected rows; Enter either plays
 * live, plays from the archive or shows a toast.
 */
#include "GuideGridModel.h"

#include "l10n/CurrentLanguage.h"
#include "l10n/TextFormats.h"
#include "models/ProgramText.h"
#include "views/channels/ChannelRowsModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <utility>

namespace orvane {

namespace {

// The seconds since the epoch at 00:00 local time on that date.
qint64 localMidnight(const QDate& date) {
    return QDateTime(date, QTime(0, 0)).toSecsSinceEpoch();
}

// A channel's rows beyond the screen kept laid out; more are dropped and made again on demand.
constexpr qsizetype kSlotCacheRows = 400;

}  // namespace

// Null channels are dropped before the start row is clamped, so with 10 channels a startRow of 15
// becomes row 9, and with none it becomes 0. The load window is fixed here, from the day on which
// the model is built.
GuideGridModel::GuideGridModel(QString title, QList<ChannelPtr> channels, int startRow, Loader loader,
                               qint64 now, QObject* parent)
    : QAbstractListModel(parent),
      m_title(std::move(title)),
      m_channels(std::move(channels)),
      m_loader(std::move(loader)),
      m_fixedNow(now) {
    m_channels.removeAll(nullptr);
    m_row = m_channels.isEmpty() ? 0 : std::clamp(startRow, 0, int(m_channels.size()) - 1);
    // A nonzero now passed in fixes the clock for the whole life of the model, and no timer is
    // started for it.
    const QDate today = QDateTime::fromSecsSinceEpoch(this->now()).date();
    // Programmes that cross midnight at either end of the offered days are asked for too.
    m_windowFrom = localMidnight(today.addDays(-kDaysBack)) - 6 * 3600;
    // Midnight after the last offered day, so that day is covered to its end.
    m_windowTo = localMidnight(today.addDays(kDaysAhead + 1)) + 6 * 3600;
    // Called with keepTimeOfDay false, so the view and anchor values from before this call are not
    // used.
    showDay(0, false);
    if (!m_fixedNow) {
        // The now line and what counts as on now move with the clock.
        m_clock.setInterval(30 * 1000);
        connect(&m_clock, &QTimer::timeout, this, [this] {
            emit viewChanged();
            refreshVisible();
        });
        m_clock.start();
    }
}

GuideGridModel::~GuideGridModel() = default;

// A zero m_fixedNow means the live clock.
qint64 GuideGridModel::now() const {
    return m_fixedNow ? m_fixedNow : QDateTime::currentSecsSinceEpoch();
}

// Rounds t down to a column edge counted from m_dayStart, toward minus infinity for earlier times:
// with column width C, dayStart - 1 gives dayStart - C and dayStart + C + 5 gives dayStart + C.
qint64 GuideGridModel::floorColumn(qint64 t) const {
    // Columns count from the day's midnight, so they sit on the local half hours.
    const qint64 from = m_dayStart;
    const qint64 steps = (t - from) >= 0 ? (t - from) / kColumn : -((from - t + kColumn - 1) / kColumn);
    return from + steps * kColumn;
}

qint64 GuideGridModel::clampView(qint64 start) const {
    // Keeps the whole span inside the day. If the span were longer than a day, the outer max would
    // win and the view would start at m_dayStart.
    return std::max(m_dayStart, std::min(start, m_dayEnd - kSpan));
}

// The cached slots are cleared because they only cover the day they were built for. The focus goes
// to whichever slot lies under the anchor.
void GuideGridModel::showDay(int offset, bool keepTimeOfDay) {
    // Both offsets are taken before m_dayStart moves, so keepTimeOfDay can set them again on the
    // new day.
    const qint64 timeOfDay = m_viewStart - m_dayStart;
    const qint64 anchorOfDay = m_anchor - m_dayStart;
    m_day = std::clamp(offset, -kDaysBack, kDaysAhead);
    const QDate date = QDateTime::fromSecsSinceEpoch(now()).date().addDays(m_day);
    m_dayStart = localMidnight(date);
    m_dayEnd = localMidnight(date.addDays(1));
    m_slots.clear();
    if (keepTimeOfDay) {
        m_viewStart = clampView(m_dayStart + timeOfDay);
        m_anchor = std::clamp(m_dayStart + anchorOfDay, m_viewStart, m_viewStart + kSpan - 1);
    } else if (m_day == 0) {
        // Today opens on now, with the half hour before it for what has just begun.
        m_viewStart = clampView(floorColumn(now()) - kColumn);
        m_anchor = now();
    } else {
        // Days other than today open at 18:00, clamped if the span would run past midnight.
        m_viewStart = clampView(m_dayStart + 18 * 3600);
        m_anchor = m_viewStart;
    }
    // The slot list for a day is never empty, because gaps fill it from midnight to midnight.
    if (!m_channels.isEmpty()) m_focusStart = slotsOf(m_row)[slotIndexAt(m_row, m_anchor)].start;
}

// Rows out of range get a shared empty list. The list of a row is built once per day and reused
// until showDay() clears it or a load replaces it.
const QList<GuideGridModel::Slot>& GuideGridModel::slotsOf(int row) const {
    static const QList<Slot> none;
    if (row < 0 || row >= m_channels.size()) return none;
    auto cached = m_slots.constFind(row);
    if (cached != m_slots.cend()) return *cached;
    // Past the limit, the whole cache is cleared rather than trimmed row by row.
    if (m_slots.size() > kSlotCacheRows) m_slots.clear();

    QList<Slot> out;
    auto addGap = [&](qint64 from, qint64 to) {
        // Empty stretches go by the half hour, so the keys cross them at the grid's pace.
        while (from < to) {
            // Gap pieces end on column edges: with width C and edge B, a gap from B+10 to B+2C+5
            // becomes B+10..B+C, B+C..B+2C and B+2C..B+2C+5.
            const qint64 next = std::min(to, floorColumn(from) + kColumn);
            out.append(Slot{from, next, nullptr});
            from = next;
        }
    };
    qint64 cursor = m_dayStart;
    auto found = m_programmes.constFind(m_channels[row]->id());
    if (found != m_programmes.cend()) {
        const std::vector<Programme>& list = *found;
        // tidy() leaves the list sorted and without overlaps, so the stops rise as well. This
        // finds the first programme still running at midnight.
        auto first = std::lower_bound(list.begin(), list.end(), m_dayStart,
                                      [](const Programme& p, qint64 t) { return p.stop <= t; });
        for (auto it = first; it != list.end() && it->start < m_dayEnd; ++it) {
            // Programmes that cross midnight are cut to the day; the Programme itself keeps its
            // full times.
            const qint64 start = std::max(it->start, m_dayStart);
            const qint64 stop = std::min(it->stop, m_dayEnd);
            if (start > cursor) addGap(cursor, start);
            out.append(Slot{start, stop, it->program});
            cursor = stop;
        }
    }
    addGap(cursor, m_dayEnd);
    // The cache keeps its own copy, and the returned reference is to that copy.
    return *m_slots.insert(row, out);
}

// Finds the slot that contains t, the first one whose stop is after t. Times before the day give
// 0, times after it give the last slot, and only an empty list gives -1.
int GuideGridModel::slotIndexAt(int row, qint64 t) const {
    const QList<Slot>& list = slotsOf(row);
    if (list.isEmpty()) return -1;
    auto it =
        std::upper_bound(list.begin(), list.end(), t, [](qint64 v, const Slot& s) { return v < s.stop; });
    if (it == list.end()) return int(list.size()) - 1;
    return int(it - list.begin());
}

// The slot is found again from its start time rather than from a stored index, so focus survives
// when a load rebuilds the row's slots.
int GuideGridModel::focusedIndex() const {
    const QList<Slot>& list = slotsOf(m_row);
    const int at = slotIndexAt(m_row, m_focusStart);
    return at >= 0 && at < list.size() ? at : -1;
}

const GuideGridModel::Slot* GuideGridModel::focusedSlot() const {
    const int i = focusedIndex();
    return i < 0 ? nullptr : &slotsOf(m_row)[i];
}

// Horizontal moves may scroll the view and move the anchor there. Vertical moves keep the anchor,
// so up and down follow one time. A changed view repaints all visible rows; otherwise only the old
// and the new row are repainted.
void GuideGridModel::focusSlot(int row, int index, bool horizontal) {
    const QList<Slot>& list = slotsOf(row);
    if (index < 0 || index >= list.size()) return;
    const Slot s = list[index];
    const int oldRow = m_row;
    const qint64 oldView = m_viewStart;
    m_row = row;
    m_focusStart = s.start;
    if (horizontal) {
        // The programme comes into view with a column of what came before it.
        if (s.start < m_viewStart || s.start >= m_viewStart + kSpan)
            m_viewStart = clampView(floorColumn(s.start) - (s.start < m_viewStart ? 0 : kColumn));
        else if (s.start >= m_viewStart + kSpan - kColumn && s.stop > m_viewStart + kSpan)
            m_viewStart = clampView(floorColumn(s.start) - kColumn);
        m_anchor = std::clamp(s.start, m_viewStart, m_viewStart + kSpan - 1);
    }
    if (m_viewStart != oldView) {
        emit viewChanged();
        refreshVisible();
    } else {
        refreshRows(oldRow, oldRow);
        refreshRows(row, row);
    }
    emit focusChanged();
}

// Returns whether the key was used. Right past the last slot goes to the first slot of the next
// day, and Left past the first goes to the last slot of the previous day. At the outer days the
// key is still used but nothing moves.
bool GuideGridModel::handleKeyboard(int key) {
    if (m_channels.isEmpty()) return false;
    const int at = focusedIndex();
    const QList<Slot>& list = slotsOf(m_row);
    switch (key) {
        case AppKey::Right:
            if (at + 1 < list.size()) {
                focusSlot(m_row, at + 1, true);
            } else if (m_day < kDaysAhead) {
                showDay(m_day + 1, false);
                focusSlot(m_row, 0, true);
                emit viewChanged();
                refreshVisible();
            }
            return true;
        case AppKey::Left:
            if (at > 0) {
                focusSlot(m_row, at - 1, true);
            } else if (m_day > -kDaysBack) {
                showDay(m_day - 1, false);
                focusSlot(m_row, int(slotsOf(m_row).size()) - 1, true);
                emit viewChanged();
                refreshVisible();
            }
            return true;
        case AppKey::Down:
            if (m_row + 1 < m_channels.size()) focusSlot(m_row + 1, slotIndexAt(m_row + 1, m_anchor), false);
            return true;
        case AppKey::Up:
            if (m_row == 0) {
                // Up on the first row hands the key back, after telling listeners to move focus
                // out of the grid.
                emit leaveTop();
                return false;
            }
            focusSlot(m_row - 1, slotIndexAt(m_row - 1, m_anchor), false);
            return true;
        case AppKey::Enter:
            activate();
            return true;
        default:
            return false;
    }
}

// Uses the programme's own times, not the slot clipped to the day. Running now emits playLive; not
// started yet does nothing; ended without an archive shows a toast; ended with one emits
// playArchive.
void GuideGridModel::activate() {
    const Slot* s = focusedSlot();
    if (!s || !s->program) return;
    const ChannelPtr channel = m_channels[m_row];
    const qint64 t = now();
    const qint64 start = s->program->start.toLongLong();
    const qint64 stop = s->program->stop.toLongLong();
    if (start <= t && t < stop) {
        emit playLive(m_row);
        return;
    }
    if (start > t) return;  // not yet aired
    if (!s->program->hasArchive) {
        if (auto shell = service<Shell>())
            shell->showToast(QStringLiteral("Unavailable to play the program"));
        return;
    }
    // The archive gets every tidied programme of the channel in the load window, not only the
    // shown day, plus the index of the chosen one, matched by pointer.
    QList<ProgramPtr> programs;
    int index = -1;
    auto found = m_programmes.constFind(channel->id());
    if (found == m_programmes.cend()) return;
    for (const Programme& p : *found) {
        if (p.program == s->program) index = int(programs.size());
        programs.append(p.program);
    }
    if (index >= 0) emit playArchive(channel, programs, index);
}

// Index 0 is the oldest offered day and index kDaysBack is today. Today opens on now again; any
// other day keeps the time of day already on screen.
void GuideGridModel::selectDay(int index) {
    const int offset = index - kDaysBack;
    if (offset < -kDaysBack || offset > kDaysAhead || m_channels.isEmpty()) return;
    showDay(offset, offset != 0);
    emit viewChanged();
    emit focusChanged();
    refreshVisible();
}

// start is a block's unclipped slot start as blocksOf() gives it. Clicking the slot already
// focused activates it; any other click sets the anchor to that time inside the view and moves
// focus without scrolling.
void GuideGridModel::clickSlot(int row, double start) {
    if (row < 0 || row >= m_channels.size()) return;
    const qint64 at = qint64(start);
    if (row == m_row && at == m_focusStart) {
        activate();
        return;
    }
    const int index = slotIndexAt(row, at);
    m_anchor = std::clamp(at, m_viewStart, m_viewStart + kSpan - 1);
    focusSlot(row, index, false);
}

// When the focused slot scrolls fully out of view, focus moves to the slot under the anchor, which
// has been clamped into the new view.
void GuideGridModel::scrollTime(int columnsBy) {
    const qint64 view = clampView(m_viewStart + columnsBy * kColumn);
    if (view == m_viewStart || m_channels.isEmpty()) return;
    m_viewStart = view;
    m_anchor = std::clamp(m_anchor, m_viewStart, m_viewStart + kSpan - 1);
    const Slot* s = focusedSlot();
    if (!s || s->stop <= m_viewStart || s->start >= m_viewStart + kSpan)
        m_focusStart = slotsOf(m_row)[slotIndexAt(m_row, m_anchor)].start;
    emit viewChanged();
    emit focusChanged();
    refreshVisible();
}

void GuideGridModel::setVisibleRows(int first, int count) {
    m_firstVisible = std::max(0, first);
    // At least one row, so the load range in loadMissing() is never empty.
    m_visibleCount = std::max(1, count);
    loadMissing();
}

// During a load the reload is only noted; the asked set is cleared once that load ends, so every
// row is fetched again.
void GuideGridModel::reload() {
    if (m_loading) {
        m_reloadPending = true;
        return;
    }
    m_asked.clear();
    loadMissing();
}

// Only one load runs at a time. It asks for the visible rows first and then one screen above and
// one below: with rows 20..29 visible, the range is rows 10..39. m_asked holds channel ids, so
// each id is requested once until reload().
QCoro::Task<> GuideGridModel::loadMissing() {
    if (m_loading || !m_loader || m_channels.isEmpty()) co_return;
    // The rows on screen first, then a screen above and below for the next moves.
    const int n = int(m_channels.size());
    const int from = std::max(0, m_firstVisible - m_visibleCount);
    const int to = std::min(n, m_firstVisible + 2 * m_visibleCount);
    QList<ChannelPtr> wanted;
    QList<int> rows;
    auto want = [&](int r) {
        if (r < from || r >= to || m_asked.contains(m_channels[r]->id())) return;
        m_asked.insert(m_channels[r]->id());
        wanted.append(m_channels[r]);
        rows.append(r);
    };
    for (int r = m_firstVisible; r < std::min(n, m_firstVisible + m_visibleCount); ++r) want(r);
    for (int r = from; r < to; ++r) want(r);
    if (wanted.isEmpty()) co_return;

    m_loading = true;
    // The model may be gone by the time the loader answers, so this pointer is checked after the
    // await.
    QPointer<GuideGridModel> self(this);
    QCoro::Task<QHash<QString, QList<ProgramPtr>>> task = m_loader(wanted, m_windowFrom, m_windowTo);
    const QHash<QString, QList<ProgramPtr>> got = co_await task;
    if (!self) co_return;
    m_loading = false;
    // Channels missing from the reply get an empty list and are not asked for again.
    for (const ChannelPtr& c : wanted) m_programmes.insert(c->id(), tidy(got.value(c->id())));
    for (int r : rows) {
        // Their cached slots were built without the programmes, so they are dropped and rebuilt on
        // the next read.
        m_slots.remove(r);
        refreshRows(r, r);
    }
    if (rows.contains(m_row)) emit focusChanged();
    if (std::exchange(m_reloadPending, false)) m_asked.clear();
    // Rows that came into view during the load, or that a reload cleared, are fetched next.
    loadMissing();
}

// Drops null entries, unparsable times and programmes that end before they start, then sorts by
// start; the sort is stable, so equal starts keep their order. A later overlapping programme
// starts where the earlier one ends, and is dropped if nothing is left of it. For example A
// 10..20, C 12..18 and B 15..30 become A 10..20 and B 20..30.
std::vector<GuideGridModel::Programme> GuideGridModel::tidy(const QList<ProgramPtr>& programs) {
    std::vector<Programme> out;
    out.reserve(size_t(programs.size()));
    for (const ProgramPtr& p : programs) {
        if (!p) continue;
        bool okStart = false, okStop = false;
        const qint64 start = p->start.toLongLong(&okStart);
        const qint64 stop = p->stop.toLongLong(&okStop);
        if (okStart && okStop && stop > start) out.push_back(Programme{start, stop, p});
    }
    std::stable_sort(out.begin(), out.end(),
                     [](const Programme& a, const Programme& b) { return a.start < b.start; });
    // Overlaps give way to the programme that began first; what is left of the later one stays.
    std::vector<Programme> kept;
    kept.reserve(out.size());
    for (Programme& p : out) {
        if (!kept.empty() && p.start < kept.back().stop) p.start = kept.back().stop;
        if (p.stop > p.start) kept.push_back(std::move(p));
    }
    return kept;
}

void GuideGridModel::refreshRows(int first, int last) {
    if (first < 0 || last >= m_channels.size() || first > last) return;
    // Only the blocks change here; the channel role stays the same.
    emit dataChanged(index(first), index(last), {BlocksRole});
}

// Repaints the visible rows and one more, stretched to take in the focused row. With no channels,
// first is -1 and refreshRows() does nothing.
void GuideGridModel::refreshVisible() {
    const int n = int(m_channels.size());
    const int first = std::min(m_firstVisible, n - 1);
    const int last = std::min(n - 1, m_firstVisible + m_visibleCount);
    refreshRows(std::min(first, m_row), std::max(last, m_row));
}

// One label per offered day, from the oldest day on; today uses its translated label.
QStringList GuideGridModel::dayLabels() const {
    QStringList out;
    const QDate today = QDateTime::fromSecsSinceEpoch(now()).date();
    // Day names in the interface's language.
    const auto language = service<CurrentLanguage>();
    const QLocale locale = language && !language->code().isEmpty() ? QLocale(language->code()) : QLocale();
    for (int d = -kDaysBack; d <= kDaysAhead; ++d) {
        const QDate date = today.addDays(d);
        out << (d == 0 ? qtTrId("today") : locale.toString(date, QStringLiteral("ddd d")));
    }
    return out;
}

QVariantList GuideGridModel::columns() const {
    QVariantList out;
    // The column labels follow the user's time format when the util repository is there.
    const QString pattern = m_util ? m_util->getTimeFormat() : QStringLiteral("HH:mm");
    for (int c = 0; c < kColumns; ++c) {
        const qint64 t = m_viewStart + c * kColumn;
        out.append(QVariantMap{
            {QStringLiteral("x"), double(c) / kColumns},
            {QStringLiteral("label"), TextFormats::formatTime(QDateTime::fromSecsSinceEpoch(t), pattern)}});
    }
    return out;
}

// The now line's place as a fraction of the view, or -1 when now is outside the view.
double GuideGridModel::nowX() const {
    const qint64 t = now();
    if (t < m_viewStart || t >= m_viewStart + kSpan) return -1;
    return double(t - m_viewStart) / double(kSpan);
}

// Blocks are the slots that meet the view, cut to it, with x and w as fractions of the span. The
// start value is kept unclipped so that clickSlot() can find the slot again. The state comes from
// the programme's own times compared with now.
QVariantList GuideGridModel::blocksOf(int row) const {
    QVariantList out;
    const qint64 view = m_viewStart, end = m_viewStart + kSpan, t = now();
    const bool focusRow = row == m_row;
    const int focusAt = focusRow ? focusedIndex() : -1;
    const QList<Slot>& list = slotsOf(row);
    auto it =
        std::upper_bound(list.begin(), list.end(), view, [](qint64 v, const Slot& s) { return v < s.stop; });
    for (; it != list.end() && it->start < end; ++it) {
        const qint64 from = std::max(it->start, view), to = std::min(it->stop, end);
        QVariantMap b{{QStringLiteral("x"), double(from - view) / double(kSpan)},
                      {QStringLiteral("w"), double(to - from) / double(kSpan)},
                      {QStringLiteral("start"), double(it->start)},
                      {QStringLiteral("focused"), focusRow && int(it - list.begin()) == focusAt}};
        if (it->program) {
            const qint64 start = it->program->start.toLongLong(), stop = it->program->stop.toLongLong();
            b.insert(QStringLiteral("title"),
                     ProgramText::guideText(it->program->title, it->program->plainText));
            b.insert(QStringLiteral("state"), stop <= t    ? QStringLiteral("past")
                                              : start <= t ? QStringLiteral("now")
                                                           : QStringLiteral("next"));
            // Only programmes that have ended are offered from the archive.
            b.insert(QStringLiteral("archive"), it->program->hasArchive && stop <= t);
        } else {
            b.insert(QStringLiteral("title"), qtTrId("no_information"));
            b.insert(QStringLiteral("state"), QStringLiteral("empty"));
            b.insert(QStringLiteral("archive"), false);
        }
        out.append(b);
    }
    return out;
}

// Describes the focused row's channel and programme for the details panel; empty stretches get
// only the translated no-information title.
QVariantMap GuideGridModel::focusedMap() const {
    if (m_channels.isEmpty()) return {};
    const ChannelPtr& channel = m_channels[m_row];
    QVariantMap out{{QStringLiteral("channel"), channel->title()}};
    const Slot* s = focusedSlot();
    if (!s || !s->program) {
        out.insert(QStringLiteral("title"), qtTrId("no_information"));
        return out;
    }
    const ProgramPtr& p = s->program;
    const auto time = [this](const QString& seconds) {
        return m_util ? m_util->getProgramTime(seconds).value_or(QString()) : QString();
    };
    out.insert(QStringLiteral("title"), ProgramText::guideText(p->title, p->plainText));
    out.insert(QStringLiteral("description"), ProgramText::guideText(p->description, p->plainText));
    out.insert(QStringLiteral("time"), time(p->start) + QStringLiteral(" - ") + time(p->stop));
    out.insert(QStringLiteral("archive"), p->hasArchive && p->stop.toLongLong() <= now());
    return out;
}

int GuideGridModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(m_channels.size());
}

QVariant GuideGridModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= m_channels.size()) return {};
    // Row numbers shown to the user start at 1.
    if (role == ChannelRole) return ChannelRowsModel::rowOf(*m_channels[index.row()], index.row() + 1);
    if (role == BlocksRole) return blocksOf(index.row());
    return {};
}

QHash<int, QByteArray> GuideGridModel::roleNames() const {
    return {{ChannelRole, "channel"}, {BlocksRole, "blocks"}};
}

}  // namespace orvane
