#pragma once

#include "DialogStack.h"
#include "ToastQueue.h"

#include <QColor>
#include <QCoro/QCoroTask>
#include <QDateTime>
#include <QObject>
#include <QSize>
#include <QStringList>

#include <functional>
#include <optional>

namespace orvane {

class StorageRepository;

// Toasts, the standard dialogs, the PIN prompt, formatting and classification shared by screens.
class UtilRepository : public QObject {
    Q_OBJECT
    Q_PROPERTY(orvane::ToastQueue* toasts READ toasts CONSTANT)
    Q_PROPERTY(orvane::DialogStack* dialogs READ dialogs CONSTANT)
public:
    explicit UtilRepository(QObject* parent = nullptr);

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
    // The no-connection view; it cannot be dismissed, only retried or left.
    int showNoConnect(std::function<void()> onRetry);

    // Time pattern chosen by "time-format".
    Q_INVOKABLE QString getTimeFormat(bool visiableDate = false) const;
    static QString formatTime(const QDateTime& time, const QString& pattern);
    Q_INVOKABLE QString formatNow(bool visiableDate = false) const;
    static QString getTimeStrFromSeconds(qint64 seconds);
    Q_INVOKABLE QString timeStrFromSeconds(qint64 seconds) const { return getTimeStrFromSeconds(seconds); }
    // Nothing when the text is not whole seconds.
    std::optional<QString> getProgramTime(const QString& unixSeconds) const;
    Q_INVOKABLE static bool isAdult(const QString& text);
    static bool isEqualLists(const QStringList& a, const QStringList& b);
    Q_INVOKABLE static bool isSvgFile(const QString& fileName);
    Q_INVOKABLE static bool isVideoFile(const QString& file);
    // Nothing when the text is not Base64 or the bytes are not UTF-8.
    static std::optional<QString> decodeBase64(const QString& text);
    // A guide text as shown: panel guides send Base64, XMLTV guides plain text (plain is true).
    static QString guideText(const QString& text, bool plain);
    Q_INVOKABLE static QColor stringToColor(const QString& text);
    Q_INVOKABLE QString getLockCode() const;
    Q_INVOKABLE static bool isFullScreen(double windowWidth, double windowHeight) {
        return windowWidth > 1400 && windowHeight > 800;
    }
    QCoro::Task<QSize> getDisplaySize() const;
    // Makes sure DEVICE_ID is set: the stored id, else "orvane_" + the machine's MAC address (or
    // its machine identifier), stored for later runs.
    QCoro::Task<bool> getDeviceId();

    // The rating badge's text: one decimal, 0.0 for anything that is not a number.
    Q_INVOKABLE static QString ratingText(const QString& rating);

private:
    std::shared_ptr<StorageRepository> storage() const;

    ToastQueue m_toasts;
    DialogStack m_dialogs;
};

}  // namespace orvane
