#pragma once

#include <QCoro/QCoroTask>
#include <QString>

class QQmlApplicationEngine;
class QQuickWindow;

namespace orvane {

// The player's start-up: each step finishes before the next; any failure before the root is
// mounted ends the process with a message and exit code 1, and no window is shown.
class PlayerApp {
public:
    static int run(int argc, char** argv);

    // Steps up to and including the environment file. Empty on success, else the reason.
    static QCoro::Task<QString> prepare();
    // Minimum and initial size, centred, then maximised and shown.
    static void windowReady(QQuickWindow* window);
};

}  // namespace orvane
