/*
 * Builds a DialogStack::Dialog for each standard kind of dialog, opens it on the shell's own stack
 * and returns the id that open gives back. Toasts go to the shell's queue, and toast converts the
 * loose argument types QML passes. stringToColor parses hex text into an ARGB colour.
 */
#include "Shell.h"

namespace orvane {

Shell::Shell(QObject* parent) : QObject(parent) {}

void Shell::showToast(const QString& text, std::optional<double> bottomPadding, double width) {
    m_toasts.show({text, bottomPadding, width});
}

void Shell::toast(const QString& text, const QVariant& bottomPadding, double width) {
    bool ok = false;
    const double bottom = bottomPadding.toDouble(&ok);
    // Null, undefined or non-numeric padding becomes nullopt, so the queue places the toast from
    // the screen height. A width of 0 or less falls back to the queue's default.
    showToast(text,
              ok && bottomPadding.isValid() && !bottomPadding.isNull() ? std::optional(bottom) : std::nullopt,
              width > 0 ? width : ToastQueue::kDefaultWidth);
}

int Shell::showProgressing() {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Progress;
    return m_dialogs.open(std::move(d));
}

int Shell::showYesNoAlertDialog(std::function<void()> onYes, const QString& message, const QString& title,
                                double height, std::function<void()> onCancel) {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::YesNo;
    d.title = title;
    d.message = message;
    d.height = height;
    d.width = 600;
    d.onYes = std::move(onYes);
    d.onCancel = std::move(onCancel);
    return m_dialogs.open(std::move(d));
}

int Shell::showLockAlert(std::function<void()> onSuccess) {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Pin;
    d.height = 350;
    d.width = 400;
    d.onYes = std::move(onSuccess);
    return m_dialogs.open(std::move(d));
}

int Shell::showNoConnect(std::function<void()> onRetry, std::function<void()> onExit) {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::NoConnect;
    d.onYes = std::move(onRetry);
    d.onCancel = std::move(onExit);
    return m_dialogs.open(std::move(d));
}

QColor Shell::stringToColor(const QString& text) {
    const QColor fallback = QColor::fromRgba(0xFF141414);
    if (text.isEmpty()) return fallback;
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    // Six digits are RGB without alpha, so full opacity is prepended: "1E88E5" becomes "FF1E88E5".
    if (hex.size() == 6) hex.prepend(QStringLiteral("FF"));
    // Text that was only "#" is empty here; more than 16 digits cannot fit in 64 bits.
    if (hex.isEmpty() || hex.size() > 16) return fallback;
    // Any character that is not a hex digit, such as a space, gives the fallback.
    for (QChar ch : hex)
        if (!ch.isDigit() && !(ch.toLower() >= QLatin1Char('a') && ch.toLower() <= QLatin1Char('f')))
            return fallback;
    bool ok = false;
    const quint64 v = hex.toULongLong(&ok, 16);
    if (!ok) return fallback;
    // Only the low 32 bits are kept: "12FF1E88E5" gives 0xFF1E88E5.
    return QColor::fromRgba(QRgb(v & 0xFFFFFFFFu));
}

}  // namespace orvane
