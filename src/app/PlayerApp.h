#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QDBusConnection;
class QObject;
class QQmlApplicationEngine;
class QQuickWindow;

#include <memory>

namespace orvane {
class AppRoot;
class MprisService;
class SingleInstance;
}  // namespace orvane

namespace orvane {

// The player's start-up: each step finishes before the next; any failure before the root is
// mounted ends the process with a message and exit code 1, and no window is shown.
class PlayerApp {
public:
    static int run(int argc, char** argv);

    // Steps up to and including the environment file. Empty on success, else the reason. With
    // an instance, a player already running on the data folder is asked to raise its window
    // first (then the instance says it was handed over and nothing else is done), and while
    // the stores are held by a player still starting, it is asked again for a few seconds.
    static QCoro::Task<QString> prepare(SingleInstance* instance = nullptr);
    // Creates the application root and loads the window into the engine; null when the interface
    // cannot be loaded. The root must outlive the engine. Without the session the splash only
    // waits (tests drive it themselves).
    static std::unique_ptr<AppRoot> mountRoot(QQmlApplicationEngine& engine, bool withSession = true);
    // SIGTERM, SIGINT and SIGHUP end the process with code 0 after the stores are flushed.
    static void endOnSignals(QObject* owner);
    // Waits until every store write so far is on disk.
    static void flushStores();
    // The window-wide key rules; minimum and initial size, centred, then maximised and shown.
    static void windowReady(QQuickWindow* window);
    // Brings the window forward (a second start, the desktop's media controls).
    static void raiseWindow(QQuickWindow* window);
    // The desktop's media controls on the bus: what plays now, Raise for this window, and Quit
    // asking the exit question as the window's close button does. Without a bus they only log.
    static std::unique_ptr<MprisService> startMediaControls(AppRoot* root, QQuickWindow* window,
                                                            const QDBusConnection& bus);
};

}  // namespace orvane
