#pragma once

#include "DialogStack.h"
#include "ToastQueue.h"

#include <QtQml/qqmlregistration.h>
#include <QColor>
#include <QObject>

#include <functional>
#include <optional>

namespace orvane {

// What the views open over the window: toasts, the standard dialogs, the busy indicator, the PIN
// prompt and the no-connection view. Only view-models and the application root call it; the
// layers below return data and reasons and leave the showing to their callers.
class Shell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the application root owns the shell")
    Q_PROPERTY(orvane::ToastQueue* toasts READ toasts CONSTANT)
    Q_PROPERTY(orvane::DialogStack* dialogs READ dialogs CONSTANT)
public:
    explicit Shell(QObject* parent = nullptr);

    ToastQueue* toasts() { return &m_toasts; }
    DialogStack* dialogs() { return &m_dialogs; }

    void showToast(const QString& text, std::optional<double> bottomPadding = std::nullopt,
                   double width = ToastQueue::kDefaultWidth);
    // For QML: bottomPadding null or undefined places the toast below the middle.
    Q_INVOKABLE void toast(const QString& text, const QVariant& bottomPadding = QVariant(),
                           double width = 300);
    Q_INVOKABLE int showProgressing();
    int showYesNoAlertDialog(std::function<void()> onYes, const QString& message, const QString& title,
                             double height, std::function<void()> onCancel = {});
    // The PIN prompt; the action runs only after a correct PIN.
    int showLockAlert(std::function<void()> onSuccess);
    // The no-connection view; it cannot be dismissed, only retried or left (onExit).
    int showNoConnect(std::function<void()> onRetry, std::function<void()> onExit);

    // A dialog background given as text ("#1E88E5", "801E88E5"); 0xFF141414 when it is no colour.
    static QColor stringToColor(const QString& text);

private:
    ToastQueue m_toasts;
    DialogStack m_dialogs;
};

}  // namespace orvane
