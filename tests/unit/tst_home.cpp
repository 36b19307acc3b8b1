// The home screen's rules: the keyboard table, opening entries, the cover debounce, Reload, the
// account dialog and the expiry text.
#include "CoreStoreFixture.h"

#include "blocs/content/ContentBloc.h"
#include "blocs/episods/EpisodsBloc.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/util/UtilRepository.h"
#include "views/home/HomeModel.h"
#include "views/shell/Shell.h"
#include "views/widgets/AppKey.h"
#include "views/widgets/SearchBoxModel.h"

#include <QAbstractItemModelTester>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using namespace orvane;

// The stores are registered once for the whole run. A new UtilRepository and Shell are made before
// every test, and the checks read dialogs from m_shell.
class TestHome : public QObject {
    Q_OBJECT

private slots:
    // The stores live in the temporary directory, which exists as long as the test object does.
    // m_storage is kept for reloadEmptiesTheCache.
    void initTestCase() {
        QVERIFY(m_dir.isValid());
        m_storage = test::registerStores(m_dir.path());
        QVERIFY(m_storage);
    }
    // Runs before each test function, so dialogs opened by an earlier test are not on the Shell
    // that this test checks.
    void init() {
        m_util = std::make_shared<UtilRepository>();
        ServiceRegistry::instance().registerInstance(m_util);
        m_shell = std::make_shared<Shell>();
        ServiceRegistry::instance().registerInstance(m_shell);
    }

    // A new home selects entry 1 and shows the "home" page. It offers ten entries, the last with
    // the settings icon.
    void opensOnHome() {
        HomeModel home;
        QCOMPARE(home.selectedIndex(), 1);
        QCOMPARE(home.page(), QString("home"));
        // The later tests use these indexes: 7 is Reload, 8 the account dialog and 9 settings.
        QCOMPARE(home.entries().size(), 10);
        QCOMPARE(home.entries()[9].toMap()["icon"].toString(), QString("menu_setting.png"));
    }

    void openingEntries_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("background");
        QTest::newRow("search") << 0 << 0 << "search"
                                << "bg_settings.png";
        QTest::newRow("live") << 2 << 2 << "live"
                              << "bg_settings.png";
        QTest::newRow("catch up") << 5 << 5 << "catchup"
                                  << "bg_settings.png";
        QTest::newRow("playlist") << 6 << 6 << "playlist"
                                  << "bg_playlist.png";
        // The account entry opens a dialog rather than a page, so the selection stays on 1.
        QTest::newRow("account keeps the page") << 8 << 1 << "home"
                                                << "bg_settings.png";
        QTest::newRow("settings") << 9 << 9 << "settings"
                                  << "bg_settings.png";
        // Index -1 selects nothing and leaves the page as it is.
        QTest::newRow("none") << -1 << -1 << "home"
                              << "bg_settings.png";
    }
    void openingEntries() {
        QFETCH(int, index);
        HomeModel home;
        home.onClick(index);
        QTEST(home.selectedIndex(), "selected");
        QTEST(home.page(), "page");
        QTEST(home.backgroundImage(), "background");
        // Only the account entry opens a dialog: 700 by 350, titled by the id "account".
        QCOMPARE(m_shell->dialogs()->count(), index == 8 ? 1 : 0);
        if (index == 8) {
            const auto* d = m_shell->dialogs()->top();
            QCOMPARE(d->width, 700.0);
            QCOMPARE(d->height, 350.0);
            QCOMPARE(d->title, qtTrId("account"));
        }
    }

    // focused is -1 for no focus. focusMoves is the sorted list of indexes sent with focusEntry.
    void keys_data() {
        QTest::addColumn<int>("focused");  // the entry with the keyboard focus, -1 none
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("selected");
        QTest::addColumn<QList<int>>("focusMoves");
        QTest::addColumn<QString>("page");
        // Tab with nothing focused selects and focuses entry 0 but opens no page.
        QTest::newRow("tab without focus: the check")
            << -1 << int(AppKey::Tab) << 0 << QList<int>{0} << "home";
        QTest::newRow("tab moves and selects, no page")
            << 3 << int(AppKey::Tab) << 4 << QList<int>{4} << "home";
        // Tab on the last entry moves nothing and the selection stays on 1.
        QTest::newRow("tab on the last entry") << 9 << int(AppKey::Tab) << 1 << QList<int>{} << "home";
        QTest::newRow("down without focus") << -1 << int(AppKey::Down) << 1 << QList<int>{1} << "home";
        // Up with nothing focused sends focusEntry(0) twice.
        QTest::newRow("up without focus") << -1 << int(AppKey::Up) << 0 << QList<int>{0, 0} << "home";
        // Down in the menu moves only the focus, from 2 to 3; the selection and page stay.
        QTest::newRow("down in the menu") << 2 << int(AppKey::Down) << 1 << QList<int>{3} << "home";
        // Up on entry 0 has nowhere to go: no move and no new selection.
        QTest::newRow("up on the first") << 0 << int(AppKey::Up) << 1 << QList<int>{} << "home";
        QTest::newRow("enter opens the focused entry")
            << 2 << int(AppKey::Enter) << 2 << QList<int>{} << "live";
    }
    // Every row expects the key to be taken.
    void keys() {
        QFETCH(int, focused);
        QFETCH(int, key);
        QFETCH(QList<int>, focusMoves);
        HomeModel home;
        home.setFocusedEntry(focused);
        QSignalSpy moves(&home, &HomeModel::focusEntry);
        QVERIFY(home.handleKeyboard(key));
        QTEST(home.selectedIndex(), "selected");
        // Focus moves may arrive after handleKeyboard returns, so they are awaited.
        QTRY_COMPARE(moves.size(), focusMoves.size());
        QList<int> seen;
        for (const auto& m : moves) seen << m.first().toInt();
        // Only which moves happened is compared, not their order.
        std::sort(seen.begin(), seen.end());
        QCOMPARE(seen, focusMoves);
        QTEST(home.page(), "page");
    }

    void pagesKeepTheirKeys() {
        HomeModel home;
        // With the page holding the focus, keys go to the page first.
        home.setProperty("contentHasFocus", true);
        QSignalSpy moves(&home, &HomeModel::focusEntry);
        // Down and Enter are left to the page, and the menu moves no focus.
        QVERIFY(!home.handleKeyboard(AppKey::Down));
        QVERIFY(!home.handleKeyboard(AppKey::Enter));
        QCOMPARE(moves.size(), 0);
        // A Left the page did not use goes back to the selected entry.
        QVERIFY(home.handleKeyboard(AppKey::Left));
        QCOMPARE(moves.size(), 1);
        QCOMPARE(moves.takeFirst().first().toInt(), home.selectedIndex());
        // A page in full screen hid the menu: Escape is the page's.
        home.toggleMenuVisible();
        QVERIFY(!home.handleKeyboard(AppKey::Escape));
        QCOMPARE(m_shell->dialogs()->count(), 0);
        // Leaving full screen on Escape: the same press does not ask to exit.
        home.toggleMenuVisible();
        QVERIFY(!home.handleKeyboard(AppKey::Escape));
        QTRY_VERIFY(home.menuVisible());
        QCOMPARE(m_shell->dialogs()->count(), 0);
    }

    void exitConfirmation() {
        HomeModel home;
        QList<int> exits;
        // The injected exit records the exit code instead of ending the process.
        home.setExit([&](int code) { exits << code; });
        home.handleKeyboard(AppKey::Escape);
        QVERIFY(home.exitDialogOpen());
        QCOMPARE(m_shell->dialogs()->top()->title, qtTrId("exit"));
        // Answering no closes the dialog and clears the mark without exiting.
        m_shell->dialogs()->no(m_shell->dialogs()->top()->id);
        QVERIFY(!home.exitDialogOpen());
        QCOMPARE(exits, QList<int>{});
        // A close request opens the same confirmation as Escape.
        home.handleCloseRequest();
        QVERIFY(home.exitDialogOpen());
        // Enter while it is open ends the application without the buttons.
        home.handleKeyboard(AppKey::Enter);
        // Enter exits with code 0.
        QCOMPARE(exits, QList<int>{0});
    }

    // However the confirmation closes, the mark goes with it: Escape and a close request ask
    // again, and Enter no longer ends the process.
    void exitMarkFollowsTheDialog_data() {
        // "escape" and "click outside" both close through dismiss, so the two rows run the same
        // path.
        QTest::addColumn<QString>("how");
        QTest::newRow("no") << "no";
        QTest::newRow("escape") << "dismiss";
        QTest::newRow("click outside") << "dismiss";
        QTest::newRow("closed from code") << "closeTop";
    }
    void exitMarkFollowsTheDialog() {
        QFETCH(QString, how);
        HomeModel home;
        QList<int> exits;
        home.setExit([&](int code) { exits << code; });
        DialogStack* dialogs = m_shell->dialogs();
        QVERIFY(home.handleKeyboard(AppKey::Escape));
        QCOMPARE(dialogs->count(), 1);
        const int id = dialogs->top()->id;
        // Each path closes the dialog by its id, except closeTop, which closes whichever dialog is
        // on top.
        if (how == "no")
            dialogs->no(id);
        else if (how == "dismiss")
            dialogs->dismiss(id);
        else
            dialogs->closeTop();
        QCOMPARE(dialogs->count(), 0);
        QVERIFY(!home.exitDialogOpen());
        // With the mark cleared, Enter is an ordinary key again.
        home.handleKeyboard(AppKey::Enter);
        QCOMPARE(exits, QList<int>{});
        // Escape asks again, then a close request while it shows opens no second one.
        QVERIFY(home.handleKeyboard(AppKey::Escape));
        QCOMPARE(dialogs->count(), 1);
        QVERIFY(home.exitDialogOpen());
        // A close request while the confirmation shows adds no second dialog.
        home.handleCloseRequest();
        QCOMPARE(dialogs->count(), 1);
        dialogs->dismiss(dialogs->top()->id);
        // After a dismiss, the next close request opens a new confirmation.
        home.handleCloseRequest();
        QCOMPARE(dialogs->count(), 1);
        // Yes exits with 0 and clears the mark as well.
        dialogs->yes(dialogs->top()->id);
        QCOMPARE(exits, QList<int>{0});
        QVERIFY(!home.exitDialogOpen());
    }

    // The dialog stack is a list model for the dialog layer: opening and closing in any order
    // keeps it consistent.
    void dialogStackAsAModel() {
        DialogStack* dialogs = m_shell->dialogs();
        // The tester checks that the rows and the insert and remove signals agree through every
        // change below.
        QAbstractItemModelTester tester(dialogs, QAbstractItemModelTester::FailureReportingMode::QtTest);
        // Three dialogs are stacked, a at the bottom and c on top, each identified by the id
        // returned.
        const int a = m_shell->showYesNoAlertDialog([] {}, "m", "t", 250);
        const int b = m_shell->showLockAlert(std::function<void()>([] {}));
        const int c = m_shell->showNoConnect([] {}, [] {});
        QCOMPARE(dialogs->rowCount(), 3);
        dialogs->dismiss(c);  // the no-connection view refuses Escape
        QCOMPARE(dialogs->rowCount(), 3);
        // Dialogs leave by three different calls and out of order: b from the middle, then a by
        // its yes, then c by closeTop.
        dialogs->close(b);
        dialogs->yes(a);
        dialogs->closeTop();
        QCOMPARE(dialogs->rowCount(), 0);
    }

    // The entry decides whether covers are taken: series (4) and home (1) take them, movies (3)
    // and live (2) do not.
    void coverDebounce_data() {
        QTest::addColumn<int>("entry");
        QTest::addColumn<bool>("takesCovers");
        QTest::newRow("series") << 4 << true;
        QTest::newRow("home") << 1 << true;
        QTest::newRow("movies") << 3 << false;
        QTest::newRow("live") << 2 << false;
    }
    void coverDebounce() {
        QFETCH(int, entry);
        QFETCH(bool, takesCovers);
        HomeModel home;
        // With nothing shown yet, the first cover appears without waiting.
        home.setCoverImage("first.png");
        QCOMPARE(home.coverImage(), QString("first.png"));  // the very first shows at once
        // Opening an entry clears the cover on show.
        home.onClick(entry);
        QCOMPARE(home.coverImage(), QString());
        // Every cover that ever shows is recorded, so no check depends on how long a wait took.
        QStringList shown;
        // Each distinct non-empty cover is recorded once as it appears.
        connect(&home, &HomeModel::changed, this, [&] {
            if (!home.coverImage().isEmpty() && (shown.isEmpty() || shown.last() != home.coverImage()))
                shown << home.coverImage();
        });
        QElapsedTimer sinceA;
        sinceA.start();
        home.setCoverImage("a.png");
        QTest::qWait(100);
        // The exact sequence is checked only if b came less than 400 ms after a. On a slow run
        // only the final cover is compared.
        const bool inTime = sinceA.elapsed() < 400;
        home.setCoverImage("b.png");
        QTRY_VERIFY_WITH_TIMEOUT(!home.coverPending(), 5000);
        // 400 ms after the last offer, not the first.
        if (inTime) QCOMPARE(shown, takesCovers ? QStringList{"b.png"} : QStringList{});
        QCOMPARE(home.coverImage(), takesCovers ? QString("b.png") : QString());
    }

    void reloadEmptiesTheCache() {
        // Every cache key is filled so that clearing each one is visible.
        for (const QString& key : StorageKeys::cacheKeys) m_storage->saveStringData(key, "cached");
        HomeModel home;
        int restarts = 0;
        // The injected restart only counts calls, so Reload can run without restarting the test
        // process.
        home.setRestart([&] { ++restarts; });
        home.onClick(7);
        QCOMPARE(restarts, 1);
        // Reload must restart once and leave every cache key empty.
        for (const QString& key : StorageKeys::cacheKeys) QCOMPARE(m_storage->getStringData(key), QString());
    }

    void expiryText_data() {
        QTest::addColumn<QString>("expireAt");
        QTest::addColumn<QString>("text");
        // A string of whole epoch seconds is shown as a yyyy-MM-dd date.
        QTest::newRow("whole seconds") << "1800000000"
                                       << "2027-01-15";
        // Both "null" and an empty string read as no expiry.
        QTest::newRow("null") << "null"
                              << "Unlimited";
        QTest::newRow("empty") << ""
                               << "Unlimited";
    }
    void expiryText() {
        QFETCH(QString, expireAt);
        QTEST(HomeModel::expiryText(expireAt), "text");
    }

    // The search box shows the filter in force and sends each edit where it belongs.
    void searchBox() {
        // EpisodsBloc is given the content bloc at construction.
        ContentBloc content;
        EpisodsBloc episods(&content);
        content.searchTitle("news");
        // The bloc applies searches asynchronously, so its state is polled.
        QTRY_COMPARE(content.state().secondSearchTitle, QString("news"));
        SearchBoxModel box;
        box.setBlocs(&content, &episods);
        // For channels, the box starts from the content bloc's second search title, and an empty
        // search clears it.
        box.setProperty("kind", int(ContentsType::channel));
        QCOMPARE(box.startText(), QString("news"));
        box.search("");  // the clear cross
        QTRY_COMPARE(content.state().secondSearchTitle, QString());

        box.setProperty("kind", int(ContentsType::episod));
        // For episodes, the text goes to the episode bloc's search title and becomes the box's
        // start text.
        box.search("pilot");
        QTRY_COMPARE(episods.state().searchTitle, QString("pilot"));
        QCOMPARE(box.startText(), QString("pilot"));

        QSignalSpy edited(&box, &SearchBoxModel::edited);
        // With a callback, initialText is the start text. Each edit is sent as edited and the
        // blocs are left as they are.
        box.setProperty("hasCallback", true);
        box.setProperty("initialText", "mine");
        QCOMPARE(box.startText(), QString("mine"));
        box.search("x");
        QCOMPARE(edited.size(), 1);
        QCOMPARE(content.state().secondSearchTitle, QString());
    }

private:
    // Created with the test object and kept for every test, so the registered stores keep a valid
    // path.
    QTemporaryDir m_dir;
    std::shared_ptr<StorageRepository> m_storage;
    std::shared_ptr<UtilRepository> m_util;
    std::shared_ptr<Shell> m_shell;
};

QTEST_MAIN(TestHome)
#include "tst_home.moc"
