/*
 * Drives the player's shell in a real window, built once in initTestCase from a private app-data
 * directory and an .env whose API address points to a closed local port and whose default PIN is
 * 5826. Each test works through AppRoot's shell: its dialog stack, its toast queue, the
 * localization bloc and the session flow. Results are read from QML items found by objectName,
 * from the exit codes the exit handler collects in m_exits, and from toast state. cleanup empties
 * the dialog stack after every test, so each test starts with no dialog open. Keys go straight to
 * the window as events, and clicks move the pointer before they press.
 */
#include "GuiSupport.h"
#include "TestSupport.h"
#include "app/PlayerApp.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"
#include "views/widgets/FocusModel.h"
#include "views/widgets/OptionDialogModel.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>

using namespace orvane;

namespace {
using test::findItem;

// Sends only the press, with no release; repeat marks it as an auto-repeat, as a held key
// produces. A caller that needs the key to go up calls release.
void sendKey(QWindow* window, int key, bool repeat = false) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), repeat);
    QCoreApplication::sendEvent(window, &press);
}

// Ends a key held with sendKey, so the next press counts as a new one rather than a repeat.
void release(QWindow* window, int key) {
    QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(window, &up);
}
}  // namespace

class TestShell : public QObject {
    Q_OBJECT

private slots:
    // The temporary store and the .env are written before prepare runs. The root is mounted only
    // after prepare returns an empty error string.
    void initTestCase() {
        // A store of its own: nothing left by another run (a chosen language) and no lock shared
        // with a run beside it.
        QVERIFY(test::useTemporaryAppData(m_dir));
        QVERIFY(test::writeFile(m_dir.filePath(".env"), "API_URL=http://127.0.0.1:9/\nDEFAULT_PIN=5826\n"));
        const QString error = QCoro::waitFor(PlayerApp::prepare());
        QVERIFY2(error.isEmpty(), qPrintable(error));

        m_root = PlayerApp::mountRoot(m_engine, false);
        QVERIFY(m_root);
        // Exit codes are collected here, so the tests compare them in m_exits instead of ending
        // the run.
        m_root->setExitHandler([this](int code) { m_exits << code; });
        // The engine's first root object must be the window; qobject_cast gives null otherwise,
        // and the next check fails.
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
        QVERIFY(m_window);
        PlayerApp::windowReady(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");
    }

    // Closes the top dialog by its id until the stack is empty. Dialogs a test leaves open, such
    // as the yes/no in the language test, are cleared here.
    void cleanup() {
        while (m_root->shell()->dialogs()->count() > 0)
            m_root->shell()->dialogs()->close(m_root->shell()->dialogs()->top()->id);
    }

    // The identity lines stay hidden after the MAC address alone and appear only once the device
    // key is also set. notifyIdentity follows each change so the screen reads the new values.
    void splashShowsIdentityOnlyWhenBothAreKnown() {
        QQuickItem* content = m_window->contentItem();
        QTRY_VERIFY(findItem(content, "splashScreen"));
        QVERIFY(!findItem(content, "identityLines"));
        AppConstants::MAC_ADDRESS = "AA:BB:CC:DD:EE:FF";
        m_root->notifyIdentity();
        QVERIFY(!findItem(content, "identityLines"));
        AppConstants::DEVICE_KEY = "482913";
        m_root->notifyIdentity();
        QTRY_VERIFY(findItem(content, "identityLines"));
        // The values sit between U+2066 and U+2069, the left-to-right isolate marks, so the
        // address keeps its order whatever the text direction.
        QCOMPARE(findItem(content, "macLine")->property("text").toString(),
                 QStringLiteral("Mac Address : \u2066AA:BB:CC:DD:EE:FF\u2069"));
        QCOMPARE(findItem(content, "keyLine")->property("text").toString(),
                 QStringLiteral("Device Key : \u2066482913\u2069"));
        shot("splash-identity");
    }

    // Traced: the first press with its 40 repeats leaves both models at index 0, and one more
    // press brings both to 1. Repeats therefore add no steps, and the outer listener, which does
    // not hold focus, still sees each key.
    void holdingAnArrowMovesOneStepAndEveryScreenSeesIt() {
        QQmlComponent component(&m_engine);
        component.setData(R"(
            import QtQuick
            import Orvane.Widgets
            KeyListener {
                id: outer
                property OptionDialogModel outerModel: OptionDialogModel { labels: ["a", "b", "c"] }
                property OptionDialogModel innerModel: OptionDialogModel { labels: ["a", "b", "c"] }
                handler: outerModel
                anchors.fill: parent
                z: 5
                KeyListener { objectName: "inner"; handler: outer.innerModel; anchors.fill: parent }
            })",
                          QUrl("qrc:/test/Keys.qml"));
        // The unique_ptr owns the created screen, so it is deleted when the test ends and leaves
        // the window.
        std::unique_ptr<QQuickItem> screen(qobject_cast<QQuickItem*>(component.create()));
        QVERIFY2(screen, qPrintable(component.errorString()));
        screen->setParentItem(m_window->contentItem());
        auto* inner = screen->findChild<QQuickItem*>("inner");
        inner->forceActiveFocus();
        QTRY_VERIFY(inner->hasActiveFocus());
        auto outerModel = screen->property("outerModel").value<OptionDialogModel*>();
        auto innerModel = screen->property("innerModel").value<OptionDialogModel*>();

        sendKey(m_window, Qt::Key_Down);
        for (int i = 0; i < 40; ++i) sendKey(m_window, Qt::Key_Down, true);
        release(m_window, Qt::Key_Down);
        QCOMPARE(innerModel->focus()->index(), 0);
        QCOMPARE(outerModel->focus()->index(), 0);
        sendKey(m_window, Qt::Key_Down);
        QCOMPARE(innerModel->focus()->index(), 1);
        QCOMPARE(outerModel->focus()->index(), 1);
    }

    // A close request does not close the window; it opens a yes/no dialog titled EXIT. No and
    // Escape each leave m_exits empty, and Yes records exactly one code, 0.
    void closeRequestAsksBeforeExiting() {
        DialogStack* dialogs = m_root->shell()->dialogs();
        m_window->close();
        QTRY_COMPARE(dialogs->count(), 1);
        QCOMPARE(dialogs->topKind(), QStringLiteral("yesno"));
        QTRY_VERIFY(findItem(m_window->contentItem(), "noButton"));
        QCOMPARE(findItem(m_window->contentItem(), "yesNoTitle")->property("text").toString(),
                 QStringLiteral("EXIT"));
        shot("exit-confirmation");
        click(findItem(m_window->contentItem(), "noButton"));
        QTRY_COMPARE(dialogs->count(), 0);
        QVERIFY(m_exits.isEmpty());
        QVERIFY(m_window->isVisible());

        // Keys alone: Right picks No; Escape closes without acting.
        m_window->close();
        QTRY_COMPARE(dialogs->count(), 1);
        sendKey(m_window, Qt::Key_Escape);
        QTRY_COMPARE(dialogs->count(), 0);
        QVERIFY(m_exits.isEmpty());

        m_window->close();
        QTRY_COMPARE(dialogs->count(), 1);
        QTRY_VERIFY(findItem(m_window->contentItem(), "yesButton"));
        click(findItem(m_window->contentItem(), "yesButton"));
        QCOMPARE(m_exits, QList<int>{0});
        QCOMPARE(dialogs->count(), 0);
    }

    // A store write that failed after it was acknowledged reaches the user, once for a burst.
    void failedWritesShowOneToast() {
        // Waits for any earlier toast to end, so the toast checked below comes from these writes.
        QTRY_VERIFY(!m_root->shell()->toasts()->showing());
        auto storage = service<StorageRepository>();
        QVERIFY(storage);
        // Five failures in one burst must produce a single toast.
        for (int i = 0; i < 5; ++i)
            emit storage->writeFailed("hive-orvane-4k-box", "No space left on device");
        QTRY_VERIFY(m_root->shell()->toasts()->showing());
        QCOMPARE(m_root->shell()->toasts()->text(), m_root->language()->texts().store_write_failed());
        QTRY_VERIFY_WITH_TIMEOUT(!m_root->shell()->toasts()->showing(), 5000);
        // Nothing more was queued behind it.
        QTest::qWait(50);
        QVERIFY(!m_root->shell()->toasts()->showing());
    }

    void twoToastsShowOneAfterTheOther() {
        // The first toast gets a bottom offset of 50 and a width of 300; the second waits in the
        // queue behind it.
        m_root->shell()->showToast("Added to favorite", 50.0, 300);
        m_root->shell()->showToast("Removed from favorite");
        QQuickItem* toast = nullptr;
        QTRY_VERIFY((toast = findItem(m_window->contentItem(), "toastText")));
        QCOMPARE(toast->property("text").toString(), QStringLiteral("Added to favorite"));
        QQuickItem* box = findItem(m_window->contentItem(), "toast");
        // The gap from the box's bottom edge to the window's bottom equals the offset of 50.
        QCOMPARE(m_window->height() - (box->y() + box->height()), 50.0);
        shot("toast");
        QTRY_COMPARE(toast->property("text").toString(), QStringLiteral("Removed from favorite"));
        // The box is centred horizontally: in a window 1280 wide, x = (1280 - 300) / 2 = 490.
        QCOMPARE(box->x(), (m_window->width() - 300) / 2.0);
        QTRY_VERIFY(!findItem(m_window->contentItem(), "toastText"));
    }

    void switchingLanguageRelabelsVisibleControls() {
        // The dialog stays open while the language changes twice, so the same Yes button is
        // relabelled in place; cleanup closes it afterwards.
        m_root->shell()->showYesNoAlertDialog([] {}, "m", "t", 250);
        QQuickItem* yes = nullptr;
        QTRY_VERIFY((yes = findItem(m_window->contentItem(), "yesButton")));
        QCOMPARE(yes->property("label").toString(), QStringLiteral("Yes"));
        m_root->localizationBloc()->selectLanguage("de");
        QTRY_COMPARE(yes->property("label").toString(), QStringLiteral("Ja"));
        m_root->localizationBloc()->selectLanguage("en");
        QTRY_COMPARE(yes->property("label").toString(), QStringLiteral("Yes"));
    }

    // A wrong PIN (1111) shows the error, clears the box and does not run the callback. 5826, the
    // DEFAULT_PIN written to .env, runs it once and closes the dialog.
    void pinPromptTakesTheKeysAtOnce() {
        int opened = 0;
        m_root->shell()->showLockAlert([&] { ++opened; });
        QQuickItem* box = nullptr;
        QTRY_VERIFY((box = findItem(m_window->contentItem(), "pinBox")));
        auto* input = box->property("input").value<QQuickItem*>();
        QTRY_VERIFY(input->hasActiveFocus());
        typeText("1111");
        sendKey(m_window, Qt::Key_Return);
        QTRY_COMPARE(findItem(m_window->contentItem(), "pinError")->property("text").toString(),
                     QStringLiteral("Please Introduce Correct PIN"));
        QCOMPARE(box->property("text").toString(), QString());
        QCOMPARE(opened, 0);
        shot("pin-prompt");
        QTRY_VERIFY(input->hasActiveFocus());
        typeText("5826");
        sendKey(m_window, Qt::Key_Return);
        QTRY_COMPARE(opened, 1);
        QCOMPARE(m_root->shell()->dialogs()->count(), 0);
    }

    void pinPromptEscapeRunsNothing() {
        int opened = 0;
        m_root->shell()->showLockAlert([&] { ++opened; });
        QTRY_VERIFY(findItem(m_window->contentItem(), "pinBox"));
        sendKey(m_window, Qt::Key_Escape);
        QTRY_COMPARE(m_root->shell()->dialogs()->count(), 0);
        QCOMPARE(opened, 0);
    }

    // Escape leaves this view open, while Return on the first-highlighted Reload runs the retry
    // once and closes the view.
    void noConnectionViewIgnoresEscape() {
        int retries = 0;
        m_root->shell()->showNoConnect([&] { ++retries; }, [] {});
        QTRY_VERIFY(findItem(m_window->contentItem(), "reloadButton"));
        sendKey(m_window, Qt::Key_Escape);
        QCOMPARE(m_root->shell()->dialogs()->count(), 1);
        shot("no-connection");
        // Keys arrive in order: Reload (highlighted first) answering proves Escape left the view.
        sendKey(m_window, Qt::Key_Return);
        QTRY_COMPARE(retries, 1);
        QCOMPARE(m_root->shell()->dialogs()->count(), 0);
    }

    // The session's report of no connection reaches the screen: Reload asks the flow again (it
    // fails again here, and the view comes back), Exit leaves as the exit question's Yes does.
    void sessionWithoutConnectionOffersReloadAndExit() {
        // The signal is emitted by hand. Reload asks the flow again, and with the API on a closed
        // port the flow reports no connection a second time, which is why the spy reaches 2.
        SessionFlow* flow = m_root->sessionFlow();
        QVERIFY(flow);
        DialogStack* dialogs = m_root->shell()->dialogs();
        QSignalSpy reports(flow, &SessionFlow::noConnection);
        emit flow->noConnection(nullptr);
        QTRY_VERIFY(findItem(m_window->contentItem(), "reloadButton"));
        QCOMPARE(dialogs->topKind(), QStringLiteral("noconnect"));
        click(findItem(m_window->contentItem(), "reloadButton"));
        QTRY_COMPARE(reports.count(), 2);
        QTRY_VERIFY(findItem(m_window->contentItem(), "exitButton"));
        QCOMPARE(dialogs->count(), 1);
        // Compared against the size before the click, because earlier tests may already have
        // recorded exits.
        const qsizetype before = m_exits.size();
        click(findItem(m_window->contentItem(), "exitButton"));
        QCOMPARE(m_exits.size(), before + 1);
        QCOMPARE(m_exits.last(), 0);
    }

    void standardFrameHasTheGivenSizeAndAFailedPictureShowsTheErrorPicture() {
        QQmlComponent body(&m_engine);
        // The address's slashes are escaped: moc reads a double slash in a raw string as a comment.
        body.setData(R"(
            import QtQuick
            import Orvane.Widgets
            NetImage {
                objectName: "poster"
                anchors.fill: parent
                source: "http:\/\/127.0.0.1:9/missing.png"
                errorImage: "err_image1.png"
            })",
                     QUrl("qrc:/test/Body.qml"));
        QVERIFY2(body.isReady(), qPrintable(body.errorString()));
        // The checks below show the two numbers as height then width: the frame comes out 450 wide
        // and 300 high.
        const int id = m_root->shell()->dialogs()->showAlert(QVariant::fromValue(&body), "Details", 300, 450);
        QQuickItem* title = nullptr;
        QTRY_VERIFY((title = findItem(m_window->contentItem(), "dialogTitle")));
        QCOMPARE(title->property("text").toString(), QStringLiteral("Details"));
        QCOMPARE(title->parentItem()->width(), 450.0);
        QCOMPARE(title->parentItem()->height(), 300.0);
        QQuickItem* poster = findItem(m_window->contentItem(), "poster");
        QVERIFY(poster);
        QTRY_COMPARE(poster->property("status").toInt(), 3);  // Image.Error
        bool showsError = false;
        // Looks for a visible child showing the error picture from the assets. Status alone only
        // proves that the load failed.
        for (QQuickItem* child : poster->childItems())
            showsError |= child->isVisible() &&
                          child->property("source").toUrl() == QUrl("qrc:/assets/images/err_image1.png");
        QVERIFY(showsError);
        sendKey(m_window, Qt::Key_Escape);
        QTRY_VERIFY(!m_root->shell()->dialogs()->isOpen(id));
    }

private:
    // Moves the pointer onto the item's centre before clicking, so hover handlers run first. If
    // the item is null, QVERIFY fails the test and returns from this helper.
    void click(QQuickItem* item) {
        QVERIFY(item);
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
        QTest::mouseMove(m_window, centre.toPoint());
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }
    void typeText(const char* text) {
        for (const char* c = text; *c; ++c) QTest::keyClick(m_window, *c);
    }
    // Does nothing unless ORVANE_SCREENSHOT_DIR was set; otherwise it waits 150 ms so the frame is
    // drawn before grabbing.
    void shot(const QString& name) {
        if (m_shots.isEmpty()) return;
        QTest::qWait(150);
        m_window->grabWindow().save(m_shots + "/" + name + ".png");
    }

    // Members are destroyed in reverse order: the engine before the root, and the temporary
    // directory last.
    QTemporaryDir m_dir;
    std::unique_ptr<AppRoot> m_root;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QList<int> m_exits;
    QString m_shots;
};

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
