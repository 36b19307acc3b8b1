// The road from the home screen to a playing channel, with keys only, in the real window (under
// Xvfb) against the demo panel: Live TV opens on "all", the first channel previews, Enter on it
// goes full screen on the same stream, channel up plays the next one, Escape comes back.
#include "HomeWindow.h"

#include "models/AdultContent.h"
#include "repositories/storage/StorageKeys.h"
#include "views/channels/LiveScreenModel.h"
#include "views/channels/ReplyScreenModel.h"
#include "views/settings/SettingsViewModel.h"

#include <QDateTime>

#include <csignal>
#include <functional>

using namespace orvane;
using test::findItem;

class TestLiveRoad : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }
    bool focusIn(const char* name) { return m_app.focusIn(name); }
    void shot(const QString& name) { m_app.shot(name); }

private slots:
    void initTestCase() {
        m_app.start();
        m_window = m_app.m_window;
        m_root = m_app.m_root.get();
    }
    // Each road starts on a new home screen.
    void init() { m_app.backHome(); }

    void keysAloneReachAPlayingChannel() {
        auto* home = m_app.home();
        QVERIFY(home);
        shot("home-collapsed");
        home->setMenuExpanded(true);
        shot("home-expanded");
        home->setMenuExpanded(false);

        // Down focuses the selected entry (Home), Down again Live TV, Enter opens it.
        key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 1);
        key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 2);
        key(Qt::Key_Return);
        QCOMPARE(home->page(), QString("live"));
        QTRY_VERIFY(findItem(m_window->contentItem(), "channelsScreen"));
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        QVERIFY(live);
        ChannelsViewModel* view = live->view();
        QCOMPARE(view->selectedCategoryIndex(), 1);  // "all"
        QVERIFY(view->shownChannels().size() > 5);
        // The first channel previews, its stream asked for with our user agent.
        const QString first = view->shownChannels().first()->id();
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->playing(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(live->previewPlayer()->control()->status() == PlayerStatus::Playing, 10000);
        QTRY_VERIFY(m_app.m_panel.log().contains("GET /live/demo/demo/" + first + ".ts ua=OrvaneRoad/1.0"));
        shot("live-preview");

        // Right to the channels, Enter on the previewed one: full screen, same stream.
        const int opensBefore = m_app.m_panel.log().count("GET /live/demo/demo/");
        QTRY_COMPARE(view->selectedChannelIndex(), 0);
        key(Qt::Key_Right);
        QQuickItem* channels = findItem(m_window->contentItem(), "channelList");
        QTRY_VERIFY2(
            channels->isAncestorOf(m_window->activeFocusItem()) || m_window->activeFocusItem() == channels,
            qPrintable(m_window->activeFocusItem()->objectName()));
        key(Qt::Key_Return);
        QTRY_VERIFY(live->fullPlayer());
        QVERIFY(!home->menuVisible());
        QTRY_VERIFY(findItem(m_window->contentItem(), "fullScreenPlayer"));
        // The picture moved to the whole page.
        QTRY_VERIFY_WITH_TIMEOUT(test::litShare(m_window->grabWindow()) > 0.3, 10000);
        QCOMPARE(m_app.m_panel.log().count("GET /live/demo/demo/"), opensBefore);
        live->fullPlayer()->control()->hover();
        // The video information names the decoder: software on a machine without a GPU.
        QTRY_COMPARE_WITH_TIMEOUT(live->fullPlayer()->control()->decoderText(), QString("SW"), 10000);
        shot("live-fullscreen");

        // Channel up: the next channel of the list plays.
        const QString second = view->shownChannels().at(1)->id();
        live->fullPlayer()->control()->skip(true);
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /live/demo/demo/" + second + ".ts"),
                                 10000);
        QTRY_COMPARE(view->selectedChannelIndex(), 1);

        // A channel slow to start (its server holds the answer): black without the spinner for a
        // moment, as a channel that starts at once never shows it; then the spinner until it
        // plays. Channel down comes back.
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->playing() && !live->engine()->buffering(), 20000);
        // Hidden items are not found by name: the spinner is looked up under the visible overlay.
        std::function<QQuickItem*(QQuickItem*)> spinner = [&](QQuickItem* from) -> QQuickItem* {
            if (from->objectName() == QLatin1String("playerLoading")) return from;
            for (QQuickItem* child : from->childItems())
                if (QQuickItem* hit = spinner(child)) return hit;
            return nullptr;
        };
        QQuickItem* loading = spinner(findItem(m_window->contentItem(), "fullScreenPlayer"));
        QVERIFY(loading);
        QTRY_VERIFY_WITH_TIMEOUT(!loading->isVisible(), 5000);
        ::kill(pid_t(m_app.m_panel.processId()), SIGSTOP);
        live->fullPlayer()->control()->skip(true);
        QVERIFY(live->engine()->buffering());
        QVERIFY(!loading->isVisible());
        // At once, not after the pause shot() takes.
        if (const QString dir = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR"); !dir.isEmpty())
            m_window->grabWindow().save(dir + "/live-slow-start-at-once.png");
        QTRY_VERIFY_WITH_TIMEOUT(loading->isVisible(), 5000);
        shot("live-slow-start-later");
        ::kill(pid_t(m_app.m_panel.processId()), SIGCONT);
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->playing() && !live->engine()->buffering(), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(!loading->isVisible(), 5000);
        live->fullPlayer()->control()->skip(false);
        QTRY_COMPARE(view->selectedChannelIndex(), 1);

        // Escape hides the bars when they show, then leaves full screen (live: no question) and
        // the menu comes back.
        for (int i = 0; i < 2 && live->fullPlayer(); ++i) {
            key(Qt::Key_Escape);
            QTest::qWaitFor([&] { return !live->fullPlayer(); }, 2000);
        }
        QTRY_VERIFY(!live->fullPlayer());
        QTRY_VERIFY(home->menuVisible());
        QCOMPARE(m_root->shell()->dialogs()->count(), 0);
        QTRY_VERIFY(findItem(m_window->contentItem(), "channelList"));

        // Catch-up: Up to the first channel (it has an archive), Enter previews it, Right to the
        // guide button, Enter opens the channel's catch-up page; the preview pauses meanwhile.
        key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_COMPARE(view->selectedChannelIndex(), 0);
        QVERIFY(view->preview()->tvArchived);
        key(Qt::Key_Right);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("epgButton"));
        key(Qt::Key_Return);
        QTRY_VERIFY(findItem(m_window->contentItem(), "replyScreen"));
        QVERIFY(!view->previewActive());
        auto* reply = m_app.model<ReplyScreenModel>("replyScreen");
        QVERIFY(reply);
        QTRY_VERIFY_WITH_TIMEOUT(reply->view() && !reply->view()->loading(), 10000);
        ReplyViewModel* archive = reply->view();
        QVERIFY(archive->singleChannel());
        QVERIFY(!archive->days().isEmpty());
        // Today's tab is chosen, the first while nothing of today has ended (soon after midnight);
        // the keys walk the grid (5 across) to a programme with archive.
        const qsizetype today =
            archive->days().indexOf(ReplyViewModel::dayOf(QDateTime::currentSecsSinceEpoch()));
        QCOMPARE(archive->selectedDayIndex(), today >= 0 ? int(today) : 0);
        int target = -1;
        for (int i = 0; i < archive->shownPrograms().size() && target < 0; ++i)
            if (archive->shownPrograms().at(i)->hasArchive) target = i;
        QVERIFY(target >= 0);
        for (int i = 0; i < target / 5; ++i) key(Qt::Key_Down);
        for (int i = 0; i < target % 5; ++i) key(Qt::Key_Right);
        QTRY_COMPARE(archive->selectedProgramIndex(), target);
        shot("catchup-single");
        key(Qt::Key_Return);
        QTRY_VERIFY(findItem(m_window->contentItem(), "replyPlayerPage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains("GET /streaming/timeshift.php?username=demo"),
                                 20000);
        const QString asked = m_app.m_panel.log()
                                  .mid(m_app.m_panel.log().indexOf("GET /streaming/timeshift.php"))
                                  .section('\n', 0, 0);
        QVERIFY2(asked.contains("stream=" + view->preview()->id()) && asked.contains("ua=OrvaneRoad/1.0"),
                 qPrintable(asked));
        QTRY_VERIFY_WITH_TIMEOUT(test::litShare(m_window->grabWindow()) > 0.3, 15000);
        shot("catchup-player");

        // Escape (after hiding the bars when they show) asks "Stop Playback?" (an archive is not
        // live); Enter answers yes.
        for (int i = 0; i < 2 && m_root->shell()->dialogs()->count() == 0; ++i) {
            key(Qt::Key_Escape);
            QTest::qWaitFor([&] { return m_root->shell()->dialogs()->count() > 0; }, 2000);
        }
        QTRY_COMPARE(m_root->shell()->dialogs()->count(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(!findItem(m_window->contentItem(), "replyPlayerPage"));
        QTRY_VERIFY(archive->playAllowed());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!findItem(m_window->contentItem(), "replyScreen"));
        QTRY_VERIFY(view->previewActive());
        QCOMPARE(m_root->shell()->dialogs()->count(), 0);
        // Focus is back on the guide button.
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("epgButton"));
        key(Qt::Key_Left);

        // Left to the categories, Up into the search box, a letter filters the categories.
        key(Qt::Key_Left);
        for (int i = 0; i < 12; ++i) key(Qt::Key_Up);
        QTRY_COMPARE(m_window->activeFocusItem()->objectName(), QString("searchField"));
        QTest::keyClick(m_window, 'k');
        QTRY_COMPARE(m_root->contentBloc()->state().secondSearchTitle, QString("k"));
        QTRY_VERIFY(!view->shownCategories().isEmpty());
        for (const CategoryPtr& c : view->shownCategories())
            QVERIFY2(c->title.toLower().contains('k'), qPrintable(c->title));
        shot("live-search");
    }

    // The catch-up entry of the menu: categories with archive, channels, days and programmes,
    // walked with the arrows; Enter plays the programme under the highlight.
    void catchUpFromTheMenu() {
        auto* home = m_app.home();
        key(Qt::Key_Down);  // the selected entry, Home
        QTRY_COMPARE(home->focusedEntry(), 1);
        for (int i = 0; i < 4; ++i) key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 5);
        key(Qt::Key_Return);
        QCOMPARE(home->page(), QString("catchup"));
        QTRY_VERIFY(findItem(m_window->contentItem(), "replyScreen"));
        auto* reply = m_app.model<ReplyScreenModel>("replyScreen");
        QVERIFY(reply && reply->view());
        ReplyViewModel* archive = reply->view();
        QVERIFY(!archive->singleChannel());
        QTRY_VERIFY_WITH_TIMEOUT(!archive->loading() && !archive->days().isEmpty(), 10000);
        for (const ChannelPtr& c : archive->shownChannels()) QVERIFY(c->tvArchived);
        QTRY_VERIFY(focusIn("replyCategoryList"));
        shot("catchup-browse");

        // Down a category and Enter: its first channel's archive comes.
        const int categories = archive->shownCategories().size();
        QVERIFY(categories >= 2);
        key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(archive->selectedCategoryIndex(), 1);
        QTRY_VERIFY_WITH_TIMEOUT(!archive->loading() && !archive->shownPrograms().isEmpty(), 10000);
        const QString channelId = archive->chosenChannel()->id();

        // Right to the channels, Right to the day tabs, Down into the grid (3 across).
        key(Qt::Key_Right);
        key(Qt::Key_Right);
        QTRY_VERIFY(focusIn("replyDays"));
        key(Qt::Key_Down);
        int target = -1;
        for (int i = 0; i < archive->shownPrograms().size() && target < 0; ++i)
            if (archive->shownPrograms().at(i)->hasArchive) target = i;
        QVERIFY(target >= 0);
        for (int i = 0; i < target / 3; ++i) key(Qt::Key_Down);
        for (int i = 0; i < target % 3; ++i) key(Qt::Key_Right);
        QTRY_COMPARE(archive->selectedProgramIndex(), target);
        const int asked = m_app.m_panel.log().count("GET /streaming/timeshift.php");
        key(Qt::Key_Return);
        QTRY_VERIFY(findItem(m_window->contentItem(), "replyPlayerPage"));
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().count("GET /streaming/timeshift.php") > asked, 20000);
        QVERIFY(m_app.m_panel.log().contains("&stream=" + channelId + "&"));
        for (int i = 0; i < 2 && m_root->shell()->dialogs()->count() == 0; ++i) {
            key(Qt::Key_Escape);
            QTest::qWaitFor([&] { return m_root->shell()->dialogs()->count() > 0; }, 2000);
        }
        QTRY_COMPARE(m_root->shell()->dialogs()->count(), 1);
        key(Qt::Key_Return);
        QTRY_VERIFY(!findItem(m_window->contentItem(), "replyPlayerPage"));
        QTRY_VERIFY(archive->playAllowed());
        QTRY_VERIFY(focusIn("replyPrograms"));
    }

    // With the pointer alone: the Live TV entry, then a category held for half a second and
    // dropped two rows up moves there and stays there; the guide button, a day tab and the back
    // arrow of the catch-up page.
    void pointerAlone() {
        auto* home = m_app.home();
        click(findItem(m_window->contentItem(), "menuEntry2"));
        QTRY_COMPARE(home->page(), QString("live"));
        QTRY_VERIFY(findItem(m_window->contentItem(), "channelsScreen"));
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        ChannelsViewModel* view = live->view();
        QTRY_VERIFY(view->shownCategories().size() >= 6);
        const QString moved = view->shownCategories().at(5)->id;
        const QString target = view->shownCategories().at(3)->id;

        QQuickItem* list = findItem(m_window->contentItem(), "categoryList");
        const QPoint from = rowCentre(list, 5), to = rowCentre(list, 3);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, from);
        QTest::qWait(700);
        for (int step = 1; step <= 8; ++step) {
            QTest::mouseMove(m_window, from + (to - from) * step / 8);
            QTest::qWait(20);
        }
        shot("live-drag");
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, to);
        QTRY_COMPARE(view->shownCategories().at(3)->id, moved);
        QCOMPARE(view->shownCategories().at(4)->id, target);
        QCOMPARE(view->selectedCategoryIndex(), 3);
        const QStringList stored = service<StorageRepository>()->getListData("category-order-channel");
        QVERIFY(stored.indexOf(moved) >= 0 && stored.indexOf(moved) < stored.indexOf(target));

        // A special row does not move.
        const QString first = view->shownCategories().at(0)->id;
        const QPoint special = rowCentre(list, 0);
        QTest::mousePress(m_window, Qt::LeftButton, Qt::NoModifier, special);
        QTest::qWait(700);
        QTest::mouseMove(m_window, rowCentre(list, 4));
        QTest::mouseRelease(m_window, Qt::LeftButton, Qt::NoModifier, rowCentre(list, 4));
        QTest::qWait(100);
        QCOMPARE(view->shownCategories().at(0)->id, first);

        // The guide button opens the catch-up page; a day tab and the back arrow work by pointer.
        click(findItem(m_window->contentItem(), "epgButton"));
        QTRY_VERIFY(findItem(m_window->contentItem(), "replyScreen"));
        auto* reply = m_app.model<ReplyScreenModel>("replyScreen");
        QTRY_VERIFY_WITH_TIMEOUT(reply && reply->view() && !reply->view()->loading(), 10000);
        if (reply->view()->days().size() > 1) {
            QQuickItem* days = findItem(m_window->contentItem(), "replyDays");
            QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, rowCentre(days, 0));
            QTRY_COMPARE(reply->view()->selectedDayIndex(), 0);
        }
        click(findItem(m_window->contentItem(), "replyBack"));
        QTRY_VERIFY(!findItem(m_window->contentItem(), "replyScreen"));
        QTRY_VERIFY(view->previewActive());
    }

    // Settings → Sorting → Z–A, then Live TV, keys only: the first channel of All is an adult one.
    // It is selected and named, but nothing of it plays (the preview shows the lock) until its
    // PIN: not while the adult category asks for the PIN either. Enter on it with the PIN plays it.
    void adultChannelSortedFirstWaitsForItsPin() {
        auto storage = service<StorageRepository>();
        HomeModel* home = m_app.home();
        // What an earlier road chose in Live TV is forgotten, as after a restart.
        m_root->contentBloc()->selectChannel(true, -1);
        m_root->contentBloc()->selectChannel(false, -1);

        key(Qt::Key_Down);
        while (home->focusedEntry() >= 0 && home->focusedEntry() < 9) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_VERIFY2(focusIn("settingsTile0"), qPrintable(m_app.focusName()));
        auto* settings = m_app.model<SettingsViewModel>("settingsScreen");
        QVERIFY(settings);
        while (settings->focused() != SettingsViewModel::Sorting) {
            const int before = settings->focused();
            key(Qt::Key_Down);
            QTRY_VERIFY(settings->focused() != before);
        }
        key(Qt::Key_Return);
        QTRY_VERIFY(m_app.item("optionList"));
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        key(Qt::Key_Return);  // Z-A
        key(Qt::Key_Right);
        key(Qt::Key_Return);  // OK
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(storage->getCoreData(StorageKeys::sortChannelType), QString("z-a"));

        // Back to the menu, Up to Live TV, Enter.
        while (settings->focused() != 0) {
            const int before = settings->focused();
            key(Qt::Key_Up);
            QTRY_VERIFY(settings->focused() != before);
        }
        key(Qt::Key_Left);
        QTRY_VERIFY(home->focusedEntry() >= 0);
        while (home->focusedEntry() > 2) key(Qt::Key_Up);
        key(Qt::Key_Return);
        QTRY_VERIFY(findItem(m_window->contentItem(), "channelsScreen"));
        auto* live = m_app.model<LiveScreenModel>("channelsScreen");
        ChannelsViewModel* view = live->view();
        QTRY_COMPARE(view->selectedCategoryIndex(), 1);  // "all"
        const ChannelPtr first = view->shownChannels().value(0);
        QVERIFY(first && AdultContent::isAdult(first->title()));
        QTRY_COMPARE(view->preview(), first);
        const QString stream = "GET /live/demo/demo/" + first->id() + ".ts";
        QVERIFY(view->previewLocked());
        QTRY_VERIFY(m_app.item("previewLockedView") && m_app.item("previewLockedView")->isVisible());
        QTest::qWait(3000);  // long enough for a stream to have started
        QVERIFY(!live->engine()->playing());
        QVERIFY2(!m_app.m_panel.log().contains(stream), qPrintable(stream));
        QQuickItem* video = m_app.item("liveVideo");
        QVERIFY(!video || !video->isVisible());
        shot("live-adult-locked");

        // The adult category asks for the PIN; nothing plays behind the prompt. Escape cancels.
        int adult = -1;
        for (int i = 0; i < view->shownCategories().size(); ++i)
            if (AdultContent::isAdult(view->shownCategories().at(i)->title)) adult = i;
        QVERIFY(adult > 1);
        QTRY_VERIFY(focusIn("categoryList"));
        for (int i = 1; i < adult; ++i) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTest::qWait(1000);
        QVERIFY(!live->engine()->playing());
        shot("live-adult-category-pin");
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QCOMPARE(view->selectedCategoryIndex(), 1);
        QVERIFY(!m_app.m_panel.log().contains(stream));

        // Right to the channels, Enter on the locked one: the PIN, then it plays where it is.
        key(Qt::Key_Right);
        QTRY_VERIFY(focusIn("channelList"));
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(focusIn("pinBox"));
        for (const char d : {'5', '8', '2', '6'}) QTest::keyClick(m_window, d);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QVERIFY(!view->previewLocked());
        QVERIFY(!view->fullScreen());
        QTRY_VERIFY_WITH_TIMEOUT(m_app.m_panel.log().contains(stream), 10000);
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->playing(), 20000);
        QTRY_VERIFY(m_app.item("liveVideo") && m_app.item("liveVideo")->isVisible());
        shot("live-adult-unlocked");
        storage->saveCoreData(StorageKeys::sortChannelType, QString());
    }

private:
    QPoint rowCentre(QQuickItem* list, int row) {
        QQuickItem* item = nullptr;
        QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, item), Q_ARG(int, row));
        return item ? item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint() : QPoint();
    }
    void click(QQuickItem* item) { m_app.click(item); }

    test::HomeWindow m_app;
    AppRoot* m_root = nullptr;
    QQuickWindow* m_window = nullptr;
};

QTEST_MAIN(TestLiveRoad)
#include "tst_liveroad.moc"
