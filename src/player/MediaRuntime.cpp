#include "MediaRuntime.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <clocale>

namespace orvane {

void MediaRuntime::initialiseBeforeApplication() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
}

void MediaRuntime::initialise() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace orvane
