#include "MediaRuntime.h"

#include <QQuickWindow>
#include <QSGRendererInterface>

#include <clocale>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace orvane {

void MediaRuntime::initialiseBeforeApplication() {
    QQuickWindow::setGraphicsApi(QSGRendererInterface::OpenGL);
#ifdef __GLIBC__
    // Every player starts a fresh set of engine threads, and glibc gives threads arenas of their
    // own that keep the blocks they freed: the process grew by megabytes per player opened and
    // closed. Two arenas are reused by every engine instead. (Sending large blocks back to the
    // system on free did the same for memory, but every channel switch then paid page faults
    // for its new frame buffers.)
    mallopt(M_ARENA_MAX, 2);
#endif
}

void MediaRuntime::initialise() {
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace orvane
