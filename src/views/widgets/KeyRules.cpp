#include "KeyRules.h"

#include "AppKey.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QQuickItem>
#include <QQuickWindow>

namespace orvane {

namespace {
bool typingIn(QObject* watched) {
    auto* window = qobject_cast<QQuickWindow*>(watched);
    QQuickItem* focus = window ? window->activeFocusItem() : nullptr;
    return focus && (focus->inherits("QQuickTextInput") || focus->inherits("QQuickTextEdit"));
}
}  // namespace

void KeyRules::install(QQuickWindow* window) {
    if (!window || window->findChild<KeyRules*>(QString(), Qt::FindDirectChildrenOnly)) return;
    window->installEventFilter(new KeyRules(window));
}

bool KeyRules::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Select) {
        // Sent again as Return, so text boxes, lists and screens all treat it as Enter.
        QKeyEvent enter(key->type(), Qt::Key_Return, key->modifiers(), key->nativeScanCode(),
                        key->nativeVirtualKey(), key->nativeModifiers(), QStringLiteral("\r"),
                        key->isAutoRepeat(), key->count(), key->device());
        QCoreApplication::sendEvent(watched, &enter);
        key->setAccepted(enter.isAccepted());
        return true;
    }
    if (!key->isAutoRepeat()) return false;
    const AppKey meaning = AppKeys::fromQtKey(key->key());
    if (meaning == AppKey::None) return false;
    // In a text box the caret keys and the ones that type (space, g) repeat as usual.
    const bool typing = meaning == AppKey::Left || meaning == AppKey::Right || meaning == AppKey::Space ||
                        meaning == AppKey::Guide;
    if (typing && typingIn(watched)) return false;
    key->accept();
    return true;
}

}  // namespace orvane
