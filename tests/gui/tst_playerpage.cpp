// The movie player page in the real window (under Xvfb) against the demo panel: it plays the demo
// movie, shows the overlay on pointer movement, opens the track chooser, shrinks into picture mode
// and comes back, and asks before leaving.
#include "DemoPanel.h"
#include "GuiSupport.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "PlayerScreenModel.h"
#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>

using namespace orvane;

namespace {
using test::findItem;
using test::litShare;

// Maps the item's centre into scene coordinates and moves the pointer there before pressing, with
// short waits so the event loop handles the move, then the press, before the release.
void click(QWindow* window, QQuickItem* item) {
    const QPointF at = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseMove(window, at.toPoint());
    QTest::qWait(50);
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
    QTest::qWait(30);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at.toPoint());
}
}  // namespace

// One window, one QML engine, one demo panel and one temporary app-data folder are set up once in
// initTestCase and shared by the single test.
class TestPlayerPage : public QObject {
    Q_OBJECT

private slots:
    // The order matters: the media runtime first, then the temporary app data, so the panel's
    // media folder and everything PlayerApp::prepare writes land under m_dir.
    void initTestCase() {
        MediaRuntime::initialise();
        QVERIFY(test::useTemporaryAppData(m_dir));

        QVERIFY(m_panel.start(m_dir.filePath("media")));

        // prepare reports failure as a message; an empty string means it succeeded, and waitFor
        // blocks here until the coroutine finishes.
        const QString error = QCoro::waitFor(PlayerApp::prepare());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        // The root mounts into m_engine, and its window is taken as the engine's first root
        // object.
        m_root = PlayerApp::mountRoot(m_engine, false);
        QVERIFY(m_root);
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
        QVERIFY(m_window);
        PlayerApp::windowReady(m_window);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_window->showNormal();
        // This 1300 by 800 size is the one picture mode must restore later in the test.
        m_window->resize(1300, 800);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        // When the variable is unset, m_shots stays empty and every shot call does nothing.
        m_shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");

        // A single seeded movie: its id 10000 and extension mp4 are what the page is opened with
        // and what the panel log must show, as /movie/demo/demo/10000.mp4 for user demo, password
        // demo.
        auto movie = std::make_shared<ContentModel>();
        movie->setId("10000");
        movie->setCategoryId("10");
        movie->setTitle("The Broken Mirror (1985)");
        movie->setExtension("mp4");
        ContentState s;
        s.source = test::panelSource(m_panel.base(), "demo", "demo");
        s.status = ContentProcessStatus::LOADED;
        s.movies = {movie};
        m_root->contentBloc()->seed(s);
    }

    void cleanupTestCase() { m_panel.stop(); }

    void moviePagePlays() {
        m_root->pushPage("qrc:/qt/qml/Orvane/Playback/PlayerScreen.qml",
                         {{"kind", "movie"}, {"id", "10000"}});
        QTRY_VERIFY(findItem(m_window->contentItem(), "playerScreen"));
        // Takes the first PlayerScreenModel under the window; with only one page pushed, that is
        // this page's model.
        auto* page = m_window->findChild<PlayerScreenModel*>();
        QVERIFY(page);
        MediaEngine* engine = page->engine();
        QVERIFY(engine);
        // The page has the keys.
        QTRY_VERIFY(m_window->activeFocusItem() &&
                    m_window->activeFocusItem()->inherits("orvane::KeyListener"));
        QVERIFY(findItem(m_window->contentItem(), "playerScreen")->isAncestorOf(m_window->activeFocusItem()));
        QTRY_VERIFY_WITH_TIMEOUT(engine->playing() && engine->position() > 1, 20000);
        // Playing is not enough: the grabbed frame must also score above 0.5 on litShare, so a
        // dark window fails.
        QTRY_VERIFY_WITH_TIMEOUT(litShare(m_window->grabWindow()) > 0.5, 10000);
        QCOMPARE(page->control()->title(), QString("The Broken Mirror (1985)"));
        QVERIFY(m_panel.log().contains("GET /movie/demo/demo/10000.mp4"));

        // The pointer brings the bars.
        QTest::mouseMove(m_window, QPoint(650, 400));
        // A second move to a different point makes sure the window sees real pointer movement.
        QTest::mouseMove(m_window, QPoint(660, 410));
        QTRY_VERIFY(findItem(m_window->contentItem(), "playerBottomBar"));
        QVERIFY(findItem(m_window->contentItem(), "seekBar"));
        shot("player-overlay");

        // The subtitle chooser lists the movie's two subtitle tracks after Auto and Off.
        QTRY_VERIFY_WITH_TIMEOUT(engine->subtitleTracks().size() == 2, 10000);
        // A fresh 7 s of bars for the click.
        page->control()->leave();
        QTest::mouseMove(m_window, QPoint(640, 400));
        QTRY_VERIFY(findItem(m_window->contentItem(), "subtitleButton"));
        click(m_window, findItem(m_window->contentItem(), "subtitleButton"));
        QTRY_COMPARE(m_root->shell()->dialogs()->count(), 1);
        QTRY_VERIFY(findItem(m_window->contentItem(), "trackChooser"));
        auto* list = findItem(m_window->contentItem(), "trackList");
        QTRY_COMPARE(list->property("count").toInt(), 4);
        shot("player-subtitles");
        click(m_window, findItem(m_window->contentItem(), "trackCancel"));
        QTRY_VERIFY(!findItem(m_window->contentItem(), "trackChooser"));

        // Picture mode: small, on top, and back.
        page->control()->setPictureMode(true);
        // Picture mode shrinks the window to 350 by 220 and keeps it on top.
        QTRY_COMPARE(m_window->size(), QSize(350, 220));
        QVERIFY(m_window->flags() & Qt::WindowStaysOnTopHint);
        QVERIFY(!findItem(m_window->contentItem(), "playerTopBar"));
        QTest::mouseMove(m_window, QPoint(100, 100));
        QTest::mouseMove(m_window, QPoint(110, 110));
        QTRY_VERIFY(findItem(m_window->contentItem(), "pipOutButton"));
        shot("player-pip");
        click(m_window, findItem(m_window->contentItem(), "pipOutButton"));
        // Leaving picture mode must bring back exactly the size set in initTestCase.
        QTRY_COMPARE(m_window->size(), QSize(1300, 800));
        QVERIFY(!(m_window->flags() & Qt::WindowStaysOnTopHint));

        // Escape hides the bars when they show, then asks; Yes closes the page.
        for (int i = 0; i < 2 && m_root->shell()->dialogs()->count() == 0; ++i) {
            QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            // sendEvent delivers the key press straight to the window, without going through the
            // event queue.
            QCoreApplication::sendEvent(m_window, &escape);
            QTest::qWaitFor([&] { return m_root->shell()->dialogs()->count() > 0; }, 2000);
        }
        QTRY_COMPARE(m_root->shell()->dialogs()->count(), 1);
        QCOMPARE(m_root->shell()->dialogs()->top()->title, qtTrId("stop_playback"));
        shot("player-stop");
        m_root->shell()->dialogs()->yes(m_root->shell()->dialogs()->top()->id);
        QTRY_VERIFY(!findItem(m_window->contentItem(), "playerScreen"));
        // Yes pops the page, leaving the stack empty.
        QCOMPARE(m_root->pageCount(), 0);
    }

private:
    // Waits 300 ms for the frame to settle, then saves the window as name.png in the screenshot
    // folder.
    void shot(const QString& name) {
        if (m_shots.isEmpty()) return;
        QTest::qWait(300);
        m_window->grabWindow().save(m_shots + "/" + name + ".png");
    }

    // Members are destroyed in reverse order: the window pointer, then the QML engine, then
    // m_root, the panel and last the temporary folder.
    QTemporaryDir m_dir;
    test::DemoPanel m_panel;
    std::unique_ptr<AppRoot> m_root;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_shots;
};

QTEST_MAIN(TestPlayerPage)
#include "tst_playerpage.moc"
