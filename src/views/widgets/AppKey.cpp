/*
 * Maps Qt key codes to the few AppKey values the interface acts on. Several Qt keys can share one
 * AppKey, and every other key gives None.
 */
#include "AppKey.h"

#include <QKeyEvent>

namespace orvane::AppKeys {

AppKey fromQtKey(int qtKey) {
    switch (qtKey) {
        case Qt::Key_Escape:
            return Escape;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        // Return, Enter and Select all give Enter.
        case Qt::Key_Select:  // a remote's OK key
            return Enter;
        case Qt::Key_Space:
            return Space;
        case Qt::Key_Tab:
            return Tab;
        case Qt::Key_Right:
            return Right;
        case Qt::Key_Left:
            return Left;
        case Qt::Key_Down:
            return Down;
        case Qt::Key_Up:
            return Up;
        case Qt::Key_Menu:
        case Qt::Key_Info:
            return Menu;
        case Qt::Key_Guide:
        // A keyboard's G gives Guide too.
        case Qt::Key_G:
            return Guide;
        default:
            return None;
    }
}

AppKey fromEvent(const QKeyEvent& event) {
    return fromQtKey(event.key());
}

}  // namespace orvane::AppKeys
