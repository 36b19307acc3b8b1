/*
 * A focus-scope item that maps each non-repeat key press to an AppKey, calls the handler's
 * handleKeyboard with it, then emits keyPressed.
 */
#include "KeyListener.h"

#include "AppKey.h"

#include <QKeyEvent>

namespace orvane {

KeyListener::KeyListener(QQuickItem* parent) : QQuickItem(parent) {
    setFlag(ItemIsFocusScope, true);
    setActiveFocusOnTab(false);
}

void KeyListener::setHandler(QObject* handler) {
    if (handler == m_handler) return;
    m_handler = handler;
    emit handlerChanged();
}

void KeyListener::componentComplete() {
    QQuickItem::componentComplete();
    // With autoFocus (true by default) the listener takes active focus as soon as QML has set its
    // properties, so a new screen receives keys without a click.
    if (m_autoFocus) forceActiveFocus(Qt::OtherFocusReason);
}

void KeyListener::keyPressEvent(QKeyEvent* event) {
    event->ignore();
    if (event->isAutoRepeat()) return;
    const AppKey key = AppKeys::fromEvent(*event);
    if (key == AppKey::None) return;
    // The handler may destroy this item while it handles the key; the guard skips keyPressed in
    // that case.
    QPointer<KeyListener> self(this);
    // C++ view-models take an int; screens written in QML take a var.
    if (m_handler) {
        if (m_handler->metaObject()->indexOfMethod("handleKeyboard(int)") >= 0)
            QMetaObject::invokeMethod(m_handler, "handleKeyboard", Q_ARG(int, int(key)));
        else
            QMetaObject::invokeMethod(m_handler, "handleKeyboard", Q_ARG(QVariant, QVariant(int(key))));
    }
    if (self) emit keyPressed(int(key));
    // The event is ignored again after the calls, so the press goes on to the enclosing items
    // unaccepted.
    event->ignore();
}

void KeyListener::keyReleaseEvent(QKeyEvent* event) {
    event->ignore();
}

}  // namespace orvane
