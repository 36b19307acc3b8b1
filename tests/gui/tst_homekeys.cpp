// What a new user does with the keys around dialogs, in the real window against the demo panel:
// the exit question however it closes, the keys after a dialog, the player's bars with a resting
// pointer, and the layout in right-to-left languages.
#include "HomeWindow.h"

#include "views/channels/LiveScreenModel.h"

using namespace orvane;

class TestHomeKeys : public QObject {
    Q_OBJECT

    void key(int qtKey) { m_app.key(qtKey); }

    // Live TV opened from the menu with the keys; its category list has them.
    LiveScreenModel* openLiveTv() {
        HomeModel* home = m_app.home();
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        if (home->focusedEntry() != 2) return nullptr;
        key(Qt::Key_Return);
        if (!QTest::qWaitFor([&] { return m_app.focusIn("categoryList"); }, 5000)) return nullptr;
        return m_app.model<LiveScreenModel>("channelsScreen");
    }
    int categoryIndex(ChannelsViewModel* view, const QString& title) {
        for (int i = 0; i < view->shownCategories().size(); ++i)
            if (view->shownCategories().at(i)->title == title) return i;
        return -1;
    }

private slots:
    void initTestCase() {
        m_app.start();
        QVERIFY(!QTest::currentTestFailed());
    }
    void init() { m_app.backHome(); }
    void cleanup() { m_app.m_root->localizationBloc()->selectLanguage("en"); }

    // Escape asks, Escape closes, Escape asks again; a close request asks too; Enter ends the
    // process only while the question shows.
    void exitQuestionHoweverItCloses() {
        HomeModel* home = m_app.home();
        DialogStack* dialogs = m_app.dialogs();
        key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 1);
        QVERIFY(home->exitDialogOpen());
        key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 0);
        QVERIFY(!home->exitDialogOpen());
        key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 1);

        // A click outside the box closes it too.
        QTest::mouseClick(m_app.m_window, Qt::LeftButton, Qt::NoModifier,
                          QPoint(20, m_app.m_window->height() - 20));
        QTRY_COMPARE(dialogs->count(), 0);
        QVERIFY(!home->exitDialogOpen());

        // The title bar's close button asks.
        m_app.click(m_app.item("closeButton"));
        QTRY_COMPARE(dialogs->count(), 1);
        QVERIFY(m_app.m_window->isVisible());
        key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 0);

        // Enter now opens the highlighted entry, not the way out.
        key(Qt::Key_Down);
        key(Qt::Key_Down);
        QTRY_COMPARE(home->focusedEntry(), 2);
        key(Qt::Key_Return);
        QTRY_COMPARE(home->page(), QString("live"));
        QCOMPARE(m_app.m_exits, QList<int>{});

        // Enter while the question shows ends with code 0.
        key(Qt::Key_Left);
        QTRY_COMPARE(home->focusedEntry(), 2);
        key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 1);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.m_exits, QList<int>{0});
    }

    // After the exit question or the account dialog closed by Escape or a click outside, the
    // menu takes the keys again.
    void keysAfterADialog_data() {
        QTest::addColumn<bool>("account");
        QTest::addColumn<bool>("byClick");
        QTest::newRow("exit, escape") << false << false;
        QTest::newRow("exit, click outside") << false << true;
        QTest::newRow("account, escape") << true << false;
        QTest::newRow("account, click outside") << true << true;
    }
    void keysAfterADialog() {
        QFETCH(bool, account);
        QFETCH(bool, byClick);
        HomeModel* home = m_app.home();
        DialogStack* dialogs = m_app.dialogs();
        int entry = 1;
        if (account) {
            key(Qt::Key_Down);
            for (; entry < 8; ++entry) key(Qt::Key_Down);
            QTRY_COMPARE(home->focusedEntry(), 8);
            key(Qt::Key_Return);
        } else {
            key(Qt::Key_Escape);
        }
        QTRY_COMPARE(dialogs->count(), 1);
        m_app.shot(account ? "account-dialog" : "exit-question");
        if (byClick)
            QTest::mouseClick(m_app.m_window, Qt::LeftButton, Qt::NoModifier,
                              QPoint(20, m_app.m_window->height() - 20));
        else
            key(Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 0);
        QTRY_VERIFY2(m_app.focusIn("homeScreen"), qPrintable(m_app.focusName()));

        if (account) {
            QTRY_COMPARE(home->focusedEntry(), 8);
            key(Qt::Key_Up);
            QTRY_COMPARE(home->focusedEntry(), 7);
            for (entry = 7; entry > 2; --entry) key(Qt::Key_Up);
            QTRY_COMPARE(home->focusedEntry(), 2);
        } else {
            key(Qt::Key_Down);
            QTRY_COMPARE(home->focusedEntry(), 1);
            key(Qt::Key_Down);
            QTRY_COMPARE(home->focusedEntry(), 2);
            key(Qt::Key_Up);
            QTRY_COMPARE(home->focusedEntry(), 1);
            key(Qt::Key_Tab);
            QTRY_COMPARE(home->focusedEntry(), 2);
            key(Qt::Key_Left);
            QTRY_COMPARE(home->focusedEntry(), 2);
        }
        key(Qt::Key_Return);
        QTRY_COMPARE(home->page(), QString("live"));
        QCOMPARE(m_app.m_exits, QList<int>{});
    }

    // The adult category asks for the PIN; after the right one the category opens and the keys
    // go on from its row: Right to the channels, Down, Enter previews, Up moves back.
    void keysAfterThePin() {
        LiveScreenModel* live = openLiveTv();
        QVERIFY2(live, qPrintable(m_app.focusName()));
        ChannelsViewModel* view = live->view();
        const int adult = categoryIndex(view, "Adult 18+");
        QVERIFY(adult > 1);
        for (int i = view->selectedCategoryIndex(); i < adult; ++i) key(Qt::Key_Down);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(m_app.focusIn("pinBox"));

        // Escape first: nothing opens, and the category list still moves.
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_VERIFY2(m_app.focusIn("categoryList"), qPrintable(m_app.focusName()));
        QVERIFY(view->selectedCategoryIndex() != adult);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->topKind(), QString("pin"));
        QTRY_VERIFY(m_app.focusIn("pinBox"));
        for (const char digit : QByteArray("5826")) QTest::keyClick(m_app.m_window, digit);
        key(Qt::Key_Return);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
        QTRY_COMPARE(view->selectedCategoryIndex(), adult);
        QVERIFY(!view->shownChannels().isEmpty());
        QTRY_VERIFY2(m_app.focusIn("categoryList"), qPrintable(m_app.focusName()));

        key(Qt::Key_Right);
        QTRY_VERIFY2(m_app.focusIn("channelList"), qPrintable(m_app.focusName()));
        key(Qt::Key_Return);
        QTRY_COMPARE(view->selectedChannelIndex(), 0);
        QCOMPARE(m_app.dialogs()->count(), 0);  // unlocked by its category
        key(Qt::Key_Left);
        QTRY_VERIFY2(m_app.focusIn("categoryList"), qPrintable(m_app.focusName()));
        key(Qt::Key_Up);
        QTRY_COMPARE(m_app.item("categoryList")->property("currentIndex").toInt(), adult - 1);
    }

    // Full screen: one pointer movement shows the bars, and they go 7 s later although the
    // pointer rests on the playing video; keys do not bring them back, a new movement does.
    void barsHideUnderARestingPointer() {
        LiveScreenModel* live = openLiveTv();
        QVERIFY2(live, qPrintable(m_app.focusName()));
        QTRY_VERIFY_WITH_TIMEOUT(live->engine()->playing(), 20000);
        key(Qt::Key_Right);
        QTRY_VERIFY(m_app.focusIn("channelList"));
        QTRY_VERIFY(live->view()->selectedChannelIndex() >= 0);
        key(Qt::Key_Return);
        QTRY_VERIFY(live->fullPlayer());
        QTRY_VERIFY_WITH_TIMEOUT(test::litShare(m_app.m_window->grabWindow()) > 0.3, 10000);
        PlayerControlModel* control = live->fullPlayer()->control();
        // The pointer was already over the window: the bars came with the player; they go.
        QTRY_VERIFY_WITH_TIMEOUT(!control->overlayVisible(), 12000);

        const QPoint middle(m_app.m_window->width() / 2, m_app.m_window->height() / 2);
        QTest::mouseMove(m_app.m_window, middle + QPoint(40, 30));
        QTRY_VERIFY(control->overlayVisible());
        QTRY_VERIFY_WITH_TIMEOUT(!control->overlayVisible(), 12000);
        // The video keeps drawing under the resting pointer for a while: the bars stay away.
        const QImage before = m_app.m_window->grabWindow();
        QTest::qWait(1500);
        QVERIFY(before != m_app.m_window->grabWindow());
        QVERIFY(!control->overlayVisible());
        key(Qt::Key_Up);
        QVERIFY(!control->overlayVisible());
        QTest::mouseMove(m_app.m_window, middle);
        QTRY_VERIFY(control->overlayVisible());
        // The first Escape hides the bars, the second leaves full screen.
        key(Qt::Key_Escape);
        QTRY_VERIFY(!control->overlayVisible());
        key(Qt::Key_Escape);
        QTRY_VERIFY(!live->fullPlayer());
    }

    // Arabic and Hebrew: the window is laid out left to right (title at the left, buttons at the
    // right, the menu inside the window, Live TV's columns in order on screen); a right-to-left
    // text still reads right to left in its own item.
    void rightToLeftLanguagesKeepTheLayout_data() {
        QTest::addColumn<QString>("code");
        QTest::newRow("arabic") << "ar";
        QTest::newRow("hebrew") << "he";
    }
    void rightToLeftLanguagesKeepTheLayout() {
        QFETCH(QString, code);
        m_app.m_root->localizationBloc()->selectLanguage(code);
        QTRY_COMPARE(m_app.m_root->language()->code(), code);
        QQuickWindow* w = m_app.m_window;
        const int width = w->width();
        const auto sceneX = [](QQuickItem* it) { return it->mapToScene(QPointF(0, 0)).x(); };

        QQuickItem* title = m_app.item("windowTitle");
        QVERIFY(title);
        QVERIFY2(sceneX(title) < width / 4, qPrintable(QString::number(sceneX(title))));
        QQuickItem* close = m_app.item("closeButton");
        QVERIFY(sceneX(close) > width * 3 / 4);
        QVERIFY(sceneX(m_app.item("minimiseButton")) < sceneX(close));

        m_app.home()->setMenuExpanded(true);
        QQuickItem* entry = m_app.item("menuEntry2");
        QTRY_VERIFY(entry->width() > 100);
        QVERIFY(sceneX(m_app.item("homeMenu")) >= 0);
        QVERIFY(sceneX(entry) >= 0 && sceneX(entry) + entry->width() <= width);
        m_app.shot("menu-expanded-" + code);
        m_app.home()->setMenuExpanded(false);

        LiveScreenModel* live = openLiveTv();
        QVERIFY2(live, qPrintable(m_app.focusName()));
        QQuickItem* categories = m_app.item("categoryList");
        QQuickItem* channels = m_app.item("channelList");
        QQuickItem* pane = m_app.item("previewPane");
        QVERIFY(categories && channels && pane);
        QVERIFY(sceneX(categories) >= 90);  // right of the menu
        QVERIFY(sceneX(channels) > sceneX(categories) + categories->width() - 1);
        QVERIFY(sceneX(pane) > sceneX(channels));
        QVERIFY(sceneX(pane) + pane->width() <= width);
        m_app.shot("live-" + code);

        // The question's Yes stays on the left of No.
        key(Qt::Key_Left);
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 1);
        QQuickItem* yes = m_app.item("yesButton");
        QQuickItem* no = m_app.item("noButton");
        QTRY_VERIFY(yes && no);
        QVERIFY(sceneX(yes) < sceneX(no));
        m_app.shot("exit-question-" + code);
        key(Qt::Key_Escape);
        QTRY_COMPARE(m_app.dialogs()->count(), 0);
    }

private:
    test::HomeWindow m_app;
};

QTEST_MAIN(TestHomeKeys)
#include "tst_homekeys.moc"
