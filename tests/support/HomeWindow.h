#pragma once

#include "DemoPanel.h"
#include "GuiSupport.h"
#include "TestSources.h"
#include "TestSupport.h"

#include "app/PlayerApp.h"
#include "player/MediaRuntime.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/home/HomeModel.h"
#include "views/widgets/AppRoot.h"

#include <QCoro/QCoroTask>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace orvane::test {

// The real window on the home screen, with the demo panel's catalogue loaded, for tests that use
// the player as a user does: keys sent to the window, clicks at the items' centres.
class HomeWindow {
public:
    ~HomeWindow() { m_panel.stop(); }

    // Call from initTestCase (it uses QVERIFY). The panel's streams are made on first use. With
    // m3u the catalogue is the panel's M3U export, read as a user's M3U playlist.
    void start(bool m3u = false, const QStringList& panelArguments = {}) {
        MediaRuntime::initialise();
        QVERIFY(useTemporaryAppData(m_dir));
        QVERIFY(m_panel.start(m_dir.filePath("media"), panelArguments));
        const QString error = QCoro::waitFor(PlayerApp::prepare());
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(QCoro::waitFor(service<StorageRepository>()->initDataStroage("1")).ok);
        // The demo account as a selection would hand it on: the panel's, or its M3U export.
        m_source = m3u ? m3uSource(m_panel.base() + "/get.php?username=demo&password=demo")
                       : panelSource(m_panel.base(), "demo", "demo");
        m_source.userAgent = "OrvaneRoad/1.0";

        m_root = PlayerApp::mountRoot(m_engine, false);
        QVERIFY(m_root);
        m_root->setExitHandler([this](int code) { m_exits << code; });
        m_window = qobject_cast<QQuickWindow*>(m_engine.rootObjects().first());
        PlayerApp::windowReady(m_window);
        m_window->showNormal();
        m_window->resize(1600, 900);
        m_window->requestActivate();
        QVERIFY(QTest::qWaitForWindowActive(m_window));
        m_shots = qEnvironmentVariable("ORVANE_SCREENSHOT_DIR");

        m_root->contentBloc()->loadContents(m_source);
        QTRY_COMPARE_WITH_TIMEOUT(m_root->contentBloc()->state().status, ContentProcessStatus::LOADED, 60000);
        m_root->showScreen("home");
        QTRY_VERIFY(findItem(m_window->contentItem(), "homeScreen"));
    }

    // Call from init: dialogs and pages closed, a new home screen with the keys at its root, the
    // pointer parked on the title bar (inside the window, as under bare Xvfb the keyboard follows
    // the pointer, but over nothing that a hover would highlight).
    void backHome() {
        DialogStack* dialogs = m_root->shell()->dialogs();
        while (dialogs->count() > 0) dialogs->close(dialogs->top()->id);
        while (m_root->pageCount() > 0) m_root->popPage();
        m_root->contentBloc()->clearSearch(true);
        m_root->showScreen("none");
        QTRY_VERIFY(!findItem(m_window->contentItem(), "homeScreen"));
        m_root->showScreen("home");
        QTRY_VERIFY(findItem(m_window->contentItem(), "homeScreen"));
        // The Home page gives its first poster the keys; tests start from the screen's root, with
        // the pointer away from the posters (a hover would take the keys again).
        QTRY_VERIFY(home() && item("latestScreen"));
        QTest::mouseMove(m_window, QPoint(m_window->width() / 2, 20));
        QTest::qWait(100);
        item("homeContent")->setFocus(false);
        emit home()->focusEntry(-1);
        QTRY_VERIFY(!focusIn("latestScreen"));
        QTRY_VERIFY(m_window->activeFocusItem());
        m_exits.clear();
    }

    void key(int qtKey) {
        QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, Qt::NoModifier);
        QCoreApplication::sendEvent(m_window, &release);
        QTest::qWait(80);
    }
    // From the menu (or nothing) by Down and Up to the menu entry, then the given key on it.
    bool openEntry(int entry, int enterKey = Qt::Key_Return) {
        HomeModel* menu = home();
        if (menu->focusedEntry() < 0) key(Qt::Key_Down);
        for (int guard = 0; guard < 12 && menu->focusedEntry() != entry; ++guard)
            key(menu->focusedEntry() < entry ? Qt::Key_Down : Qt::Key_Up);
        if (menu->focusedEntry() != entry) return false;
        key(enterKey);
        return true;
    }
    QQuickItem* item(const char* name) const { return findItem(m_window->contentItem(), name); }
    // The named item or something inside it has the keys.
    bool focusIn(const char* name) const {
        QQuickItem* it = item(name);
        QQuickItem* focus = m_window->activeFocusItem();
        return it && focus && (it == focus || it->isAncestorOf(focus));
    }
    QString focusName() const {
        QQuickItem* focus = m_window->activeFocusItem();
        return focus ? focus->objectName() + " (" + focus->metaObject()->className() + ")" : QString("none");
    }
    void click(QQuickItem* target) {
        QVERIFY(target);
        QTest::mouseClick(m_window, Qt::LeftButton, Qt::NoModifier, centre(target));
    }
    QPoint centre(QQuickItem* target) const {
        return target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
    }
    void shot(const QString& name) {
        if (m_shots.isEmpty()) return;
        QTest::qWait(400);
        m_window->grabWindow().save(m_shots + "/" + name + ".png");
    }
    // The models of the screens on show (a screen closed a moment ago may not be deleted yet).
    template <typename T>
    T* model(const char* screen) const {
        QQuickItem* it = item(screen);
        return it ? it->findChild<T*>() : nullptr;
    }
    HomeModel* home() const { return model<HomeModel>("homeScreen"); }
    DialogStack* dialogs() const { return m_root->shell()->dialogs(); }

    QTemporaryDir m_dir;
    DemoPanel m_panel;
    ActiveSource m_source;  // the catalogue's source
    std::unique_ptr<AppRoot> m_root;
    QQmlApplicationEngine m_engine;
    QQuickWindow* m_window = nullptr;
    QString m_shots;
    QList<int> m_exits;
};

}  // namespace orvane::test
