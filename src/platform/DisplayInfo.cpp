/*
 * Yields the primary screen's size as a coroutine result, or a default QSize when there is no
 * screen.
 */
#include "DisplayInfo.h"

#include <QGuiApplication>
#include <QScreen>

namespace orvane {

QCoro::Task<QSize> DisplayInfo::getDisplaySize() {
    QScreen* screen = QGuiApplication::primaryScreen();
    co_return screen ? screen->size() : QSize();
}

}  // namespace orvane
