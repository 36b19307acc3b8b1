// The full guide in the real window, on the demo panel's M3U export read as a user's playlist
// (its XMLTV guide, catch-up attributes and a channel that plays only with its own user agent),
// with keys only: that channel plays, the guide opens on its row, the keys walk to an earlier
// programme with archive and play it, and Enter on what is on now plays the channel full screen.
// Then the guide key in full screen, and the pointer alone.
#include "HomeWindow.h"

#include "views/channels/LiveScreenModel.h"

#include <QDateTime>

using namespace orvane;
using test::findItem;

namespace {

// The delegate of a list view for a row, told apart from other items by a property it has.
QQuickItem* delegateOf(QQuickItem* view, int index, const char* property) {
    for (QQuickItem* it : view->childItems()) {
        if (it->property(property).isValid() && it->property("index").toInt() == index) return it;
        if (QQuickItem* inner = delegateOf(it, index, property)) return inner;
    }
    return nullptr;
}

QString streamIdOf(const ChannelPtr& c) {
    return c->m3uUrl().section('/', -1).section('.', 0, 0);
}

}  // namespace

class TestGuideRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    void shot(const QString& name) { m_app.shot(name); }
    QQuickItem* item(const char* name) { return m_app.item(name); }
    GuideGridModel* grid() {
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        return live ? live->guideGrid() : nullptr;
    }
    LiveScreenModel* openLive() {
        auto* home = m_app.home();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        if (home->focusedEntry() != 2) return nullptr;
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return item("channelsScreen") != nullptr; }, 5000)) return nullptr;
        return m_app.model<LiveScreenModel>("channelsScreen");
    }

private slots:
    void initTestCase() {
        m_app.start(true);
        m_window = m_app.m_window;
        QVERIFY(m_app.m_root->contentBloc()->state().source.isM3u());
    }
    void init() { m_app.backHome(); }

    void keysAlone() {
        LiveScreenModel* live = openLive();
        QVERIFY(live);
        ChannelsViewModel* view = live->view();
        QTRY_VERIFY(!view->shownChannels().isEmpty());
        // The channel that plays only with its own user agent, at the end of "all".
        int box = -1;
        for (int i = 0; i < view->shownChannels().size(); ++i)
            if (view->shownChannels()[i]->m3uUrl().contains("/box/live/")) box = i;
        QVERIFY(box > 0);

        key(Qt::Key_Right);
        QTRY_VERIFY(m_app.focusIn("channelList"));
        for (int i = 0; i < box; ++i) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(view->selectedChannelIndex(), box);
        const QString boxStream = streamIdOf(view->shownChannels()[box]);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /box/live/demo/demo/" + boxStream +
                                                              ".ts ua=OrvaneBox/2.0 (demo)"),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(live->previewPlayer()->control()->status() == PlayerStatus::Playing, 20000);
        // The preview's guide comes from the playlist's XMLTV guide.
        QTRY_VERIFY_WITH_TIMEOUT(!view->shownPrograms().isEmpty(), 10000);
        QVERIFY(view->shownPrograms().first()->plainText);
        shot("live-m3u-guide");

        // Right to TV Guide, Right to the full guide, Enter: it opens on the playing channel.
        key(Qt::Key_Right);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("epgButton"));
        key(Qt::Key_Right);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("guideGridButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(item("guideGridScreen"));
        GuideGridModel* g = grid();
        QVERIFY(g);
        QCOMPARE(g->row(), box);
        QCOMPARE(g->count(), int(view->shownChannels().size()));
        QVERIFY(!view->previewActive());
        QTRY_VERIFY(m_app.focusIn("guideGridKeys"));
        QTRY_VERIFY_WITH_TIMEOUT(g->focusedSlot() && g->focusedSlot()->program, 10000);
        shot("guide-today");

        // Up to the nearest channel with catch-up, then Left to an earlier programme with archive.
        int target = -1;
        for (int i = box - 1; i >= 0 && target < 0; --i)
            if (g->channels()[i]->m3u() && !g->channels()[i]->m3u()->catchupType.isEmpty()) target = i;
        QVERIFY(target >= 0);
        for (int i = target; i < box; ++i) key(Qt::Key_Up);
        QTRY_COMPARE(g->row(), target);
        QTRY_VERIFY_WITH_TIMEOUT(g->focusedSlot() && g->focusedSlot()->program, 10000);
        const qint64 now = QDateTime::currentSecsSinceEpoch();
        auto pastWithArchive = [&] {
            const GuideGridModel::Slot* s = g->focusedSlot();
            return s && s->program && s->program->hasArchive && s->program->stop.toLongLong() <= now;
        };
        for (int i = 0; i < 40 && !pastWithArchive(); ++i) key(Qt::Key_Left);
        QVERIFY(pastWithArchive());
        const qint64 start = g->focusedSlot()->program->start.toLongLong();
        const QString stream = streamIdOf(g->channels()[target]);
        shot("guide-past-programme");
        key(Qt::Key_Return);
        QTRY_VERIFY(item("replyPlayerPage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /live/demo/demo/" + stream +
                                                              ".ts?utc=" + QString::number(start)),
                                 20000);
        QTRY_VERIFY_WITH_TIMEOUT(test::litShare(m_window->grabWindow()) > 0.3, 15000);
        // Back (the first Escape hides the bars when they show): "Stop Playback?", yes, and the
        // guide is where it was.
        for (int i = 0; i < 2 && m_app.dialogs()->count() == 0; ++i) {
            key(Qt::Key_Escape);
            QTest::qWaitFor([&] { return m_app.dialogs()->count() > 0; }, 2000);
        }
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("replyPlayerPage"));
        QTRY_VERIFY(m_app.focusIn("guideGridKeys"));
        QCOMPARE(g->row(), target);

        // Up to the day tabs, Right and Enter: the next day, at the same time of day. Soon after
        // midnight the programme with archive was yesterday's, so the day shown may be either.
        const int shownDay = g->dayIndex();
        QVERIFY(shownDay == GuideGridModel::kDaysBack || shownDay == GuideGridModel::kDaysBack - 1);
        while (g->row() > 0) key(Qt::Key_Up);
        key(Qt::Key_Up);
        QTRY_VERIFY(m_app.focusIn("guideDays"));
        key(Qt::Key_Right);
        key(Qt::Key_Return);
        QTRY_COMPARE(g->dayIndex(), shownDay + 1);
        QTRY_VERIFY(m_app.focusIn("guideGridKeys"));
        shot("guide-tomorrow");

        // Back a day; Enter on what is on now: the guide closes, the channel plays full screen.
        key(Qt::Key_Up);
        key(Qt::Key_Left);
        key(Qt::Key_Return);
        QTRY_COMPARE(g->dayIndex(), shownDay);
        for (int i = 0; i < target; ++i) key(Qt::Key_Down);
        QTRY_COMPARE(g->row(), target);
        auto onNow = [&] {
            const GuideGridModel::Slot* s = g->focusedSlot();
            const qint64 t = QDateTime::currentSecsSinceEpoch();
            return s && s->program && s->program->start.toLongLong() <= t &&
                   t < s->program->stop.toLongLong();
        };
        for (int i = 0; i < 40 && !onNow(); ++i) key(Qt::Key_Right);
        QVERIFY(onNow());
        key(Qt::Key_Return);
        QTRY_VERIFY(!item("guideGridScreen"));
        QTRY_VERIFY(live->fullPlayer());
        QCOMPARE(view->selectedChannelIndex(), target);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /live/demo/demo/" + stream + ".ts ua="),
                                 20000);

        // The guide key in full screen opens the guide over the picture; Escape goes back.
        key(Qt::Key_G);
        QTRY_VERIFY(item("guideGridScreen"));
        QTRY_VERIFY(!live->fullPlayer());
        QCOMPARE(grid()->row(), target);
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("guideGridScreen"));
        QTRY_VERIFY(view->previewActive());
    }

    // The pointer alone: the button opens the guide, a click focuses a programme, a second one
    // plays it, the arrows and the wheel move the time, and a day tab changes the day.
    void pointerAlone() {
        LiveScreenModel* live = openLive();
        QVERIFY(live);
        ChannelsViewModel* view = live->view();
        QTRY_VERIFY(!view->shownChannels().isEmpty());
        QTRY_VERIFY(item("guideGridButton"));
        QTRY_VERIFY(item("guideGridButton")->isVisible());
        m_app.click(item("guideGridButton"));
        QTRY_VERIFY(item("guideGridScreen"));
        GuideGridModel* g = grid();
        QVERIFY(g);
        const qint64 view0 = g->viewStart();
        m_app.click(item("guideLater"));
        QTRY_COMPARE(g->viewStart(), view0 + GuideGridModel::kColumn);
        m_app.click(item("guideEarlier"));
        QTRY_COMPARE(g->viewStart(), view0);
        // The horizontal wheel over the rows.
        QQuickItem* rows = item("guideRows");
        QVERIFY(rows);
        const QPoint over = m_app.centre(rows);
        QWheelEvent wheel(over, m_window->mapToGlobal(over), QPoint(), QPoint(-120, 0), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_window, &wheel);
        QTRY_COMPARE(g->viewStart(), view0 + GuideGridModel::kColumn);

        // A click on the second row's first programme focuses it.
        const int row = 1;
        QTRY_VERIFY(g->data(g->index(row), GuideGridModel::BlocksRole).toList().size() > 0);
        QQuickItem* rowItem = delegateOf(rows, row, "blocks");
        QVERIFY(rowItem);
        const QPointF inLane = rowItem->mapToScene(QPointF(300 + 20, rowItem->height() / 2));
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, inLane.toPoint());
        QTRY_COMPARE(g->row(), row);

        // Tomorrow's tab.
        QQuickItem* days = item("guideDays");
        QVERIFY(days);
        QQuickItem* tomorrow = delegateOf(days, GuideGridModel::kDaysBack + 1, "modelData");
        QVERIFY(tomorrow);
        m_app.click(tomorrow);
        QTRY_COMPARE(g->dayIndex(), GuideGridModel::kDaysBack + 1);
        shot("guide-pointer-day");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("guideGridScreen"));
    }

    // Arabic: channels stay on the left and time runs left to right; the days have Arabic names.
    void arabicKeepsTheLayout() {
        m_app.m_root->localizationBloc()->selectLanguage("ar");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("ar"));
        LiveScreenModel* live = openLive();
        QVERIFY(live);
        QTRY_VERIFY(!live->view()->shownChannels().isEmpty());
        live->openGuideGrid();
        QTRY_VERIFY(item("guideGridScreen"));
        GuideGridModel* g = grid();
        QVERIFY(g);
        QTRY_VERIFY(m_app.focusIn("guideGridKeys"));
        QCOMPARE(g->dayLabels().at(GuideGridModel::kDaysBack), QString::fromUtf8("اليوم"));
        QCOMPARE(g->dayLabels().at(0), QLocale("ar").toString(QDate::currentDate().addDays(-7), "ddd d"));
        QQuickItem* rows = item("guideRows");
        QTRY_VERIFY(delegateOf(rows, g->row(), "blocks"));
        const QList<QVariant> blocks = g->data(g->index(g->row()), GuideGridModel::BlocksRole).toList();
        QVERIFY(blocks.size() >= 2);
        // Earlier stretches sit to the left of later ones.
        QVERIFY(blocks.first().toMap().value("x").toDouble() < blocks.last().toMap().value("x").toDouble());
        QQuickItem* row = delegateOf(rows, g->row(), "blocks");
        QVERIFY(row->mapToScene(QPointF(0, 0)).x() < m_window->width() / 4);
        // Right still moves to later programmes.
        const qint64 before = g->focusedSlot()->start;
        key(Qt::Key_Right);
        QTRY_VERIFY(g->focusedSlot()->start > before);
        shot("guide-ar");
        key(Qt::Key_Escape);
        QTRY_VERIFY(!item("guideGridScreen"));
        m_app.m_root->localizationBloc()->selectLanguage("en");
        QTRY_COMPARE(m_app.m_root->language()->code(), QString("en"));
    }

private:
    test::HomeWindow m_app;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(TestGuideRoad)
#include "tst_guideroad.moc"
