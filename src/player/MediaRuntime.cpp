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
    // Every player starts a fresh set of engine threads, and glibc lets each thread's arena keep
    // the large blocks it freed: the process grew by megabytes per player opened and closed.
    // Blocks from 256 KiB up go back to the system when freed.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024);
#endif
}

void MediaRuntime::initialise() { std::setlocale(LC_NUMERIC, "C"); }

}  // namespace orvane
