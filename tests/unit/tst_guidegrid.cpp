// The full guide's rules without a screen: how a day's programmes become stretches of a row
// (midnight, overlaps, gaps, bad times), the keys' moves and the time on show, what Enter plays,
// and that only rows near the screen are ever asked for.
#include "views/channels/GuideGridModel.h"
#include "views/widgets/AppKey.h"

#include <QAbstractItemModelTester>
#include <QCoro/QCoroTimer>
#include <QDateTime>
#include <QSignalSpy>
#include <QtTest>

#include <ctime>

using namespace orvane;
using namespace std::chrono_literals;

namespace {

// 2026-12-16 12:10:00 UTC; the test runs with TZ=UTC.
constexpr qint64 kMidnight = 1797379200;
// The model is built with this as its clock, so the programme covering 12:10 on a row is where the
// grid opens and what Enter plays live.
constexpr qint64 kNow = kMidnight + 12 * 3600 + 600;
constexpr qint64 kHour = 3600;

// Turns "HH:mm" into epoch seconds on the test's day, moved by whole days. For example,
// at("13:30", 1) is kMidnight + 86400 + 13 * 3600 + 30 * 60. There is no check: a part that is not
// a number counts as 0, so show() handles "bad" before it gets here.
qint64 at(const QString& hhmm, int day = 0) {
    return kMidnight + day * 86400 + hhmm.section(':', 0, 0).toLongLong() * kHour +
           hhmm.section(':', 1, 1).toLongLong() * 60;
}

// The id is the row number in decimal, so the fixture's guide keys, the ids recorded in asked and
// the row indexes all match.
ChannelPtr channel(int n) {
    auto c = std::make_shared<ChannelModel>();
    c->setId(QString::number(n));
    c->setTitle("Channel " + c->id());
    // Every channel carries this mark, so only each programme's own hasArchive differs between the
    // cases.
    c->tvArchived = true;
    return c;
}

// "title@start-stop" with times as HH:mm of the test's day (+1/-1 for the next or previous day);
// a trailing * marks a programme with archive.
ProgramPtr show(const QString& entry) {
    auto p = std::make_shared<ProgramModel>();
    const QString title = entry.section('@', 0, 0);
    QString times = entry.section('@', 1);
    // The trailing * is read and cut off before the times are split, so it never reaches at().
    p->hasArchive = times.endsWith('*');
    if (p->hasArchive) times.chop(1);
    // "bad" becomes the non-numeric "soon", giving the model a start it cannot read. A '+' moves
    // the clock to the next day and a '~' to the day before; '~' is used because '-' already
    // separates start from stop. For example, "~23:00" is kMidnight - 3600.
    auto time = [](const QString& t) {
        if (t == "bad") return QString("soon");
        const int day = t.contains('+') ? 1 : t.contains("~") ? -1 : 0;
        QString clock = t;
        clock.remove('+').remove('~');
        return QString::number(at(clock, day));
    };
    p->title = title;
    p->plainText = true;
    // Start and stop are stored as strings of epoch seconds, as the model receives them.
    p->start = time(times.section('-', 0, 0));
    p->stop = time(times.section('-', 1, 1));
    return p;
}

using Guide = QHash<QString, QList<ProgramPtr>>;

// Builds the channels, one guide list per row keyed by row index, and a model whose loader answers
// from that guide. It records the channel ids named in each request.
struct Fixture {
    QList<ChannelPtr> channels;
    Guide guide;
    QList<QStringList> asked;  // the channel ids of each request
    std::unique_ptr<GuideGridModel> model;

    // channelCount can exceed rows.size(): the extra channels get no guide entry. This lets
    // asksOnlyNearTheScreen make 50,000 channels with no programmes at all.
    Fixture(const QList<QStringList>& rows, int startRow = 0, int channelCount = -1) {
        const int n = channelCount < 0 ? int(rows.size()) : channelCount;
        for (int i = 0; i < n; ++i) channels << channel(i);
        for (int i = 0; i < rows.size(); ++i)
            for (const QString& entry : rows[i]) guide[QString::number(i)] << show(entry);
        // The loader ignores both time arguments and hands back a channel's whole list; any
        // cutting to a day is left to the model.
        GuideGridModel::Loader loader = [this](QList<ChannelPtr> list, qint64, qint64) {
            return answer(std::move(list));
        };
        model = std::make_unique<GuideGridModel>("News", channels, startRow, loader, kNow);
        // Declares rows 0 to 9 visible, which starts the first load; each test then waits for
        // loading() to turn false before checking anything.
        model->setVisibleRows(0, 10);
    }
    // There is no co_await before co_return, so the result is ready as soon as the task runs. The
    // ids are appended in request order, which asksOnlyNearTheScreen reads.
    QCoro::Task<Guide> answer(QList<ChannelPtr> list) {
        QStringList ids;
        Guide out;
        for (const ChannelPtr& c : list) {
            ids << c->id();
            // value() gives an empty list for a channel with no entries, so every channel asked
            // for appears in the answer.
            out.insert(c->id(), guide.value(c->id()));
        }
        asked << ids;
        co_return out;
    }
    // The row's stretches that meet [from, to): "HH:mm-HH:mm title", "-" for no information.
    QString describe(int row, const QString& from, const QString& to) const {
        QStringList out;
        for (const GuideGridModel::Slot& s : model->slotsOf(row)) {
            // Only stretches wholly outside [from, to) are skipped. A stretch crossing either edge
            // is printed whole: with "23:00" to "23:59" the row still shows "23:30-00:00 Night".
            if (s.stop <= at(from) || s.start >= at(to)) continue;
            const auto clock = [](qint64 t) { return QDateTime::fromSecsSinceEpoch(t).toString("HH:mm"); };
            // A stretch with no programme is printed as "-". The clock is local time, which is UTC
            // once initTestCase has run.
            out << clock(s.start) + "-" + clock(s.stop) + " " + (s.program ? s.program->title : "-");
        }
        return out.join(", ");
    }
    // Gives "row:title@HH:mm" for the focused stretch, e.g. "0:A2@12:00", or "none" when there is
    // no focused slot.
    QString focused() const {
        const GuideGridModel::Slot* s = model->focusedSlot();
        if (!s) return "none";
        return QString::number(model->row()) + ":" + (s->program ? s->program->title : "-") + "@" +
               QDateTime::fromSecsSinceEpoch(s->start).toString("HH:mm");
    }
};

// A coroutine of its own, not a lambda: the model and its loader are gone when it resumes.
QCoro::Task<Guide> slowAnswer(bool* answered) {
    // The 50 ms pause lets closedWhileLoading destroy the model before the answer exists. The flag
    // is set only when the task resumes, through a pointer to that test's local, which stays alive
    // while QTRY_VERIFY polls.
    co_await QCoro::sleepFor(50ms);
    *answered = true;
    co_return Guide{{"0", {show("Now@12:00-13:00")}}};
}

// Any character other than R, L, U or D stands for Enter.
int keyOf(QChar c) {
    switch (c.unicode()) {
        case 'R':
            return AppKey::Right;
        case 'L':
            return AppKey::Left;
        case 'U':
            return AppKey::Up;
        case 'D':
            return AppKey::Down;
        default:
            return AppKey::Enter;
    }
}

}  // namespace

class TestGuideGrid : public QObject {
    Q_OBJECT

private slots:
    // Runs before every case, so the HH:mm strings printed by describe and focused read in UTC,
    // matching kMidnight.
    void initTestCase() {
        qputenv("TZ", "UTC");
        tzset();
    }

    // Each row gives one channel's programmes, a window, and the stretches expected to meet that
    // window.
    void layout_data() {
        QTest::addColumn<QStringList>("programmes");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QString>("expected");
        // Late starts at 23:00 the day before; the row begins at kMidnight, so only its part from
        // 00:00 to 01:00 shows.
        QTest::newRow("from the day before: cut at midnight")
            << QStringList{"Late@~23:00-01:00", "Early@01:00-02:00"} << "00:00"
            << "02:00"
            << "00:00-01:00 Late, 01:00-02:00 Early";
        // Nothing airs before 23:30, so the window starts with an empty stretch. Night runs until
        // 01:00 the next day but is cut at the day's end.
        QTest::newRow("into the next day: cut at midnight") << QStringList{"Night@23:30-+01:00"} << "23:00"
                                                            << "23:59"
                                                            << "23:00-23:30 -, 23:30-00:00 Night";
        // B's start is moved to 13:00, where A stops, rather than the two sharing 12:30 to 13:00.
        QTest::newRow("overlap: the later one starts when the first ends")
            << QStringList{"A@12:00-13:00", "B@12:30-14:00"} << "12:00"
            << "14:00"
            << "12:00-13:00 A, 13:00-14:00 B";
        QTest::newRow("inside another: dropped") << QStringList{"A@12:00-14:00", "B@12:30-13:00"} << "12:00"
                                                 << "14:00"
                                                 << "12:00-14:00 A";
        // Z has zero length and Back stops before it starts; both vanish, leaving an empty 12:30
        // to 13:00.
        QTest::newRow("zero length and backwards: dropped")
            << QStringList{"Z@12:00-12:00", "Back@13:00-12:30", "Ok@12:00-12:30"} << "12:00"
            << "13:00"
            << "12:00-12:30 Ok, 12:30-13:00 -";
        // A start of "soon" cannot be read as a number, so Bad is dropped and 12:30 to 13:00 stays
        // empty.
        QTest::newRow("times that are not numbers: dropped")
            << QStringList{"Bad@bad-13:00", "Ok@13:00-13:30"} << "12:30"
            << "13:30"
            << "12:30-13:00 -, 13:00-13:30 Ok";
        // An empty stretch that does not begin on a half hour runs only to the next one. After A
        // stops at 12:10, the gap splits into 12:10-12:30 and 12:30-13:00; after B, 13:20-13:30
        // follows.
        QTest::newRow("gaps go by the half hour")
            << QStringList{"A@12:00-12:10", "B@13:00-13:20"} << "12:00"
            << "13:30"
            << "12:00-12:10 A, 12:10-12:30 -, 12:30-13:00 -, 13:00-13:20 B, 13:20-13:30 -";
        // The loader's order does not matter; the model sorts by start.
        QTest::newRow("unsorted answer") << QStringList{"B@13:00-14:00", "A@12:00-13:00"} << "12:00"
                                         << "14:00"
                                         << "12:00-13:00 A, 13:00-14:00 B";
    }
    void layout() {
        QFETCH(QStringList, programmes);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QString, expected);
        Fixture f({programmes});
        // The answer arrives through a coroutine, so the stretches are read only after loading has
        // ended.
        QTRY_VERIFY(!f.model->loading());
        QCOMPARE(f.describe(0, from, to), expected);
        // Whatever the answer, the day is covered end to end without holes.
        const QList<GuideGridModel::Slot>& stretches = f.model->slotsOf(0);
        // For every data row, even with gaps and dropped programmes, the stretches must start at
        // kMidnight, end 86400 seconds later and meet end to start.
        QCOMPARE(stretches.first().start, kMidnight);
        QCOMPARE(stretches.last().stop, kMidnight + 86400);
        for (qsizetype i = 1; i < stretches.size(); ++i) QCOMPARE(stretches[i].start, stretches[i - 1].stop);
    }

    // path holds focused() after each key. Every case starts on "0:A2@12:00", the programme
    // covering 12:10 on row 0.
    void keys_data() {
        QTest::addColumn<QList<QStringList>>("rows");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("path");  // focus after each key
        const QList<QStringList> three{
            {"A1@11:00-12:00", "A2@12:00-12:30", "A3@12:30-13:00"},
            {"Film@10:00-14:00"},
            {"C1@12:00-12:15", "C2@12:15-12:45", "C3@12:45-13:30"},
        };
        // Right goes from A2 to A3 at 12:30, then onto the empty stretch at 13:00; Left retraces
        // the same stretches.
        QTest::newRow("opens on now; right and left programme by programme")
            << three << "RRLL" << QStringList{"0:A3@12:30", "0:-@13:00", "0:A3@12:30", "0:A2@12:00"};
        // Down lands on Film, which covers 12:00 though it starts at 10:00. The next Down uses
        // 12:00 again and reaches C1, not C2 by index. Up returns to A2 rather than to Film's
        // start.
        QTest::newRow("down and up keep to the time, not the index")
            << three << "DDUU" << QStringList{"1:Film@10:00", "2:C1@12:00", "1:Film@10:00", "0:A2@12:00"};
        // After one Right the kept time is 12:30. Film covers it, and on row 2 the time 12:30
        // falls inside C2, which runs 12:15 to 12:45.
        QTest::newRow("after moving across, down takes the time moved to")
            << three << "RDD" << QStringList{"0:A3@12:30", "1:Film@10:00", "2:C2@12:15"};
        // Before A1 at 11:00 the morning is empty and is walked in half-hour stretches: 10:30,
        // then 10:00.
        QTest::newRow("left into the empty morning")
            << three << "LLL" << QStringList{"0:A1@11:00", "0:-@10:30", "0:-@10:00"};
        // The third Down leaves the focus where it was.
        QTest::newRow("down stops at the last row")
            << three << "DDD" << QStringList{"1:Film@10:00", "2:C1@12:00", "2:C1@12:00"};
    }
    void keys() {
        QFETCH(QList<QStringList>, rows);
        QFETCH(QString, keys);
        QFETCH(QStringList, path);
        Fixture f(rows);
        QTRY_VERIFY(!f.model->loading());
        // The grid opens on the programme on now in row 0.
        QCOMPARE(f.focused(), QString("0:A2@12:00"));
        for (int i = 0; i < keys.size(); ++i) {
            f.model->handleKeyboard(keyOf(keys[i]));
            QCOMPARE(f.focused(), path[i]);
        }
    }

    void edgesOfTheGrid() {
        // Row 0 has one programme across midnight; row 1 has none.
        Fixture f({{"A@23:30-+00:30"}, {}});
        QTRY_VERIFY(!f.model->loading());
        // Up from the first row hands the keys to the day tabs.
        QSignalSpy leave(f.model.get(), &GuideGridModel::leaveTop);
        // handleKeyboard returns false for a key it passes on, and leaveTop fires once.
        QVERIFY(!f.model->handleKeyboard(AppKey::Up));
        QCOMPARE(leave.count(), 1);

        // Right past the day's last stretch goes on into the next day.
        f.model->selectDay(GuideGridModel::kDaysBack);  // today
        while (f.model->dayIndex() == GuideGridModel::kDaysBack)
            QVERIFY(f.model->handleKeyboard(AppKey::Right));
        QCOMPARE(f.model->dayIndex(), GuideGridModel::kDaysBack + 1);
        // On the next day only A's part after midnight exists, so the focus starts at 00:00 and
        // the view at that day's midnight.
        QCOMPARE(f.focused(), QString("0:A@00:00"));
        QCOMPARE(f.model->viewStart(), at("00:00", 1));
        // And Left from there back to the last one of the day before.
        f.model->handleKeyboard(AppKey::Left);
        QCOMPARE(f.model->dayIndex(), GuideGridModel::kDaysBack);
        QCOMPARE(f.focused(), QString("0:A@23:30"));
        QCOMPARE(f.model->viewStart(), at("22:00"));  // the view ends at midnight

        // The last day offered is as far as the keys go.
        f.model->selectDay(GuideGridModel::kDaysBack + GuideGridModel::kDaysAhead);
        // With no programme that day, row 0 is at most 48 half-hour stretches. Sixty presses reach
        // the last one, and the day does not advance.
        for (int i = 0; i < 60; ++i) f.model->handleKeyboard(AppKey::Right);
        QCOMPARE(f.model->dayIndex(), GuideGridModel::kDaysBack + GuideGridModel::kDaysAhead);
        // The focus rests on the stretch that ends at the midnight closing the last offered day.
        QCOMPARE(f.model->focusedSlot()->stop, at("00:00", GuideGridModel::kDaysAhead + 1));
    }

    void timeOnShowFollowsTheFocus() {
        Fixture f({{"Now@12:00-13:00", "Later@15:00-16:00", "Last@16:00-17:00"}});
        QTRY_VERIFY(!f.model->loading());
        // Today opens with the half hour before now's column.
        QCOMPARE(f.model->viewStart(), at("11:30"));
        // nowX is where 12:10 falls as a fraction of the view's width, here 40 minutes after its
        // start.
        QVERIFY(f.model->nowX() > 0.25 && f.model->nowX() < 0.5);
        QSignalSpy view(f.model.get(), &GuideGridModel::viewChanged);
        // Right across the empty afternoon: the view moves only once the focus leaves it.
        f.model->handleKeyboard(AppKey::Right);  // 13:00 empty
        QCOMPARE(f.model->viewStart(), at("11:30"));
        f.model->handleKeyboard(AppKey::Right);  // 13:30: in the last column, still in view
        f.model->handleKeyboard(AppKey::Right);  // 14:00
        f.model->handleKeyboard(AppKey::Right);  // 14:30
        f.model->handleKeyboard(AppKey::Right);  // 15:00 Later
        QCOMPARE(f.focused(), QString("0:Later@15:00"));
        // Later, from 15:00 to 16:00, lies wholly inside the view.
        QVERIFY(f.model->viewStart() <= at("15:00") &&
                at("16:00") <= f.model->viewStart() + GuideGridModel::kSpan);
        QVERIFY(view.count() > 0);
        // With now outside the view, nowX reports -1.
        QCOMPARE(f.model->nowX(), -1.0);

        // The wheel moves the time; a focus that falls out of view follows into it.
        f.model->scrollTime(-4);
        // After scrolling, the focused stretch overlaps the view again.
        QVERIFY(f.model->focusedSlot()->stop > f.model->viewStart());
        QVERIFY(f.model->focusedSlot()->start < f.model->viewStart() + GuideGridModel::kSpan);
        // Not before midnight, not past the day's end.
        f.model->scrollTime(-100);
        // Scrolling stops at the day's midnight however far it is asked to go.
        QCOMPARE(f.model->viewStart(), at("00:00"));
        f.model->scrollTime(100);
        // At the other end, 22:00 is the same start the view had while ending at midnight in
        // edgesOfTheGrid.
        QCOMPARE(f.model->viewStart(), at("22:00"));

        // Another day keeps the time of day on show.
        f.model->scrollTime(-20);
        // The view start is kept as an offset from midnight, so the previous day opens at the same
        // time of day.
        const qint64 timeOfDay = f.model->viewStart() - kMidnight;
        f.model->selectDay(GuideGridModel::kDaysBack - 1);
        QCOMPARE(f.model->viewStart(), kMidnight - 86400 + timeOfDay);
        QCOMPARE(f.model->nowX(), -1.0);
        // The label at kDaysBack is the translated id "today".
        QCOMPARE(f.model->dayLabels().at(GuideGridModel::kDaysBack), qtTrId("today"));
    }

    void enter_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("plays");  // "live 0", "archive Old", or ""
        // No keys: Enter on Now, at 12:00 on row 0, plays channel 0 live.
        QTest::newRow("on now: the channel live") << ""
                                                  << "live 0";
        // Old has ended and carries archive, so it plays from the archive.
        QTest::newRow("earlier, with archive: from the archive") << "L"
                                                                 << "archive Old";
        // Older has ended but has no archive, so nothing plays.
        QTest::newRow("earlier, without archive: nothing") << "LL"
                                                           << "";
        // Next carries the archive mark but has not aired yet, so nothing plays.
        QTest::newRow("not yet aired: nothing") << "R"
                                                << "";
        // The third Left reaches the empty stretch before Older.
        QTest::newRow("no information: nothing") << "LLL"
                                                 << "";
        // Other covers 12:10 on row 1, so Enter plays that channel live.
        QTest::newRow("on now on another row") << "D"
                                               << "live 1";
    }
    void enter() {
        QFETCH(QString, keys);
        QFETCH(QString, plays);
        Fixture f({{"Older@10:00-11:00", "Old@11:00-12:00*", "Now@12:00-13:00*", "Next@13:00-14:00*"},
                   {"Other@12:00-12:30"}});
        QTRY_VERIFY(!f.model->loading());
        QSignalSpy live(f.model.get(), &GuideGridModel::playLive);
        QSignalSpy archive(f.model.get(), &GuideGridModel::playArchive);
        for (QChar k : keys) f.model->handleKeyboard(keyOf(k));
        f.model->handleKeyboard(AppKey::Enter);
        QString got;
        // playLive's first argument is read as an int; here ids and row indexes are the same
        // numbers.
        if (!live.isEmpty()) got = "live " + QString::number(live.first().at(0).toInt());
        if (!archive.isEmpty()) {
            // playArchive carries the channel, a programme list and the index of the chosen
            // programme in that list.
            const auto programs = archive.first().at(1).value<QList<ProgramPtr>>();
            const int index = archive.first().at(2).toInt();
            got = "archive " + programs.at(index)->title;
            QCOMPARE(archive.first().at(0).value<ChannelPtr>(), f.channels[0]);
            // Older has no archive yet is in the list, so the player gets the whole list and not
            // just the archived ones.
            QCOMPARE(programs.size(), 4);  // the channel's whole guide goes to the player
        }
        QCOMPARE(got, plays);
    }

    void clickFocusesThenPlays() {
        Fixture f({{"Now@12:00-13:00*"}, {"Other@12:00-12:30"}});
        QTRY_VERIFY(!f.model->loading());
        QSignalSpy live(f.model.get(), &GuideGridModel::playLive);
        // clickSlot takes a row and a time in epoch seconds. The first click on an unfocused
        // stretch only moves the focus there.
        f.model->clickSlot(1, double(at("12:00")));
        QCOMPARE(f.focused(), QString("1:Other@12:00"));
        QCOMPARE(live.count(), 0);
        // A click on the stretch that already has the focus plays it, as Enter would.
        f.model->clickSlot(1, double(at("12:00")));
        QCOMPARE(live.count(), 1);
        QCOMPARE(live.first().at(0).toInt(), 1);
    }

    // 50,000 channels: only the rows near the screen are asked for, and each only once.
    void asksOnlyNearTheScreen() {
        // No programmes at all, 50,000 channels, and the grid opens on row 25000.
        Fixture f({}, 25000, 50000);
        // The tester is parented to the model, so it checks the model's signals for the rest of
        // the test and goes away with it.
        new QAbstractItemModelTester(f.model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest,
                                     f.model.get());
        QTRY_VERIFY(!f.model->loading());
        // The requests from opening are dropped, so only those caused by the new visible rows are
        // counted.
        f.asked.clear();
        QSignalSpy changed(f.model.get(), &QAbstractItemModel::dataChanged);
        // Rows 24995 to 25006 are on screen.
        f.model->setVisibleRows(24995, 12);
        QTRY_VERIFY(!f.asked.isEmpty());
        QTRY_VERIFY(!f.model->loading());
        QStringList all;
        for (const QStringList& ids : f.asked) all << ids;
        // At most 36 ids: the 12 rows on screen plus 12 above and 12 below, which is the range
        // 24983 to 25018 checked next.
        QVERIFY(all.size() <= 36);
        // The rows on screen are asked for first.
        QCOMPARE(f.asked.first().first(), QString("24995"));
        for (const QString& id : all) QVERIFY2(id.toInt() >= 24983 && id.toInt() < 25019, qPrintable(id));
        QVERIFY(!changed.isEmpty());
        f.asked.clear();
        // Shifting down one row adds at most one row not yet asked for; qWait gives any such
        // request time to happen.
        f.model->setVisibleRows(24996, 12);
        QTest::qWait(10);
        QStringList again;
        for (const QStringList& ids : f.asked) again << ids;
        QVERIFY(again.size() <= 1);
        // Moving down the rows works without any answer at all.
        for (int i = 0; i < 100; ++i) f.model->handleKeyboard(AppKey::Down);
        // One hundred Downs from row 25000 land on 25100, and nothing waits for that row's answer.
        QCOMPARE(f.model->row(), 25100);
        // Row 25100 lies outside every request made, yet it still gives 4 blocks.
        QCOMPARE(f.model->data(f.model->index(25100), GuideGridModel::BlocksRole).toList().size(), 4);
    }

    // The page can close while an answer is on its way.
    void closedWhileLoading() {
        QList<ChannelPtr> channels{channel(0), channel(1)};
        bool answered = false;
        // The loader keeps only a reference to answered; the task itself holds a pointer, not the
        // model.
        GuideGridModel::Loader loader = [&answered](QList<ChannelPtr>, qint64, qint64) {
            return slowAnswer(&answered);
        };
        auto model = std::make_unique<GuideGridModel>("News", channels, 0, loader, kNow);
        model->setVisibleRows(0, 2);
        // slowAnswer suspends, so the model is still loading right after setVisibleRows.
        QVERIFY(model->loading());
        // The model is destroyed while the request is still out.
        model.reset();
        // The task still finishes after 50 ms. The test passes as long as that late answer does no
        // harm to the process.
        QTRY_VERIFY(answered);
    }
};

// There are no widgets: the event loop only drives timers, signals and coroutines.
QTEST_GUILESS_MAIN(TestGuideGrid)
#include "tst_guidegrid.moc"
