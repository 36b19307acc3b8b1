#include "UtilRepository.h"

#include "platform/DeviceIdentity.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QGuiApplication>
#include <QLocale>
#include <QScreen>
#include <QSet>
#include <QStringDecoder>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace orvane {

namespace {
// Outside coroutines (GCC 12 and coroutines: docs/architecture.md).
QString storedCoreValue(const QString& key) {
    auto store = service<StorageRepository>();
    return store ? store->getCoreData(key) : QString();
}
}  // namespace

UtilRepository::UtilRepository(QObject* parent) : QObject(parent) {}

std::shared_ptr<StorageRepository> UtilRepository::storage() const {
    return service<StorageRepository>();
}

void UtilRepository::showToast(const QString& text, std::optional<double> bottomPadding, double width) {
    m_toasts.show({text, bottomPadding, width});
}

void UtilRepository::toast(const QString& text, const QVariant& bottomPadding, double width) {
    bool ok = false;
    const double bottom = bottomPadding.toDouble(&ok);
    showToast(text,
              ok && bottomPadding.isValid() && !bottomPadding.isNull() ? std::optional(bottom) : std::nullopt,
              width > 0 ? width : ToastQueue::kDefaultWidth);
}

int UtilRepository::showProgressing() {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Progress;
    return m_dialogs.open(std::move(d));
}

int UtilRepository::showYesNoAlertDialog(std::function<void()> onYes, const QString& message,
                                         const QString& title, double height,
                                         std::function<void()> onCancel) {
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

int UtilRepository::showLockAlert(std::function<void()> onSuccess) {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::Pin;
    d.height = 350;
    d.width = 400;
    d.onYes = std::move(onSuccess);
    return m_dialogs.open(std::move(d));
}

int UtilRepository::showNoConnect(std::function<void()> onRetry) {
    DialogStack::Dialog d;
    d.kind = DialogStack::Kind::NoConnect;
    d.onYes = std::move(onRetry);
    return m_dialogs.open(std::move(d));
}

QString UtilRepository::getTimeFormat(bool visiableDate) const {
    const auto store = storage();
    const bool h24 = store && store->getCoreData(StorageKeys::timeFormat) == QLatin1String("24-hour");
    if (visiableDate) return h24 ? QStringLiteral("MMM dd . HH:mm") : QStringLiteral("MMM dd . hh:mm a");
    return h24 ? QStringLiteral("HH:mm") : QStringLiteral("hh:mm a");
}

QString UtilRepository::formatTime(const QDateTime& time, const QString& pattern) {
    // Only the letters our patterns use; everything else is copied as it stands.
    const QLocale c = QLocale::c();
    const QTime t = time.time();
    const QDate d = time.date();
    QString out;
    for (qsizetype i = 0; i < pattern.size();) {
        auto starts = [&](QLatin1String token) { return QStringView(pattern).mid(i).startsWith(token); };
        if (starts(QLatin1String("HH"))) {
            out += QStringLiteral("%1").arg(t.hour(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("hh"))) {
            const int h = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
            out += QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("mm"))) {
            out += QStringLiteral("%1").arg(t.minute(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (starts(QLatin1String("MMM"))) {
            out += c.monthName(d.month(), QLocale::ShortFormat);
            i += 3;
        } else if (starts(QLatin1String("dd"))) {
            out += QStringLiteral("%1").arg(d.day(), 2, 10, QLatin1Char('0'));
            i += 2;
        } else if (pattern.at(i) == QLatin1Char('a')) {
            out += t.hour() < 12 ? QStringLiteral("AM") : QStringLiteral("PM");
            i += 1;
        } else {
            out += pattern.at(i);
            i += 1;
        }
    }
    return out;
}

QString UtilRepository::formatNow(bool visiableDate) const {
    return formatTime(QDateTime::currentDateTime(), getTimeFormat(visiableDate));
}

QString UtilRepository::getTimeStrFromSeconds(qint64 s) {
    auto two = [](qint64 v) { return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0')); };
    const qint64 h = s / 3600;
    QString out;
    if (h >= 1) out = two(h) + QStringLiteral(" : ");
    return out + two((s % 3600) / 60) + QStringLiteral(" : ") + two(s % 60);
}

std::optional<QString> UtilRepository::getProgramTime(const QString& unixSeconds) const {
    bool ok = false;
    const qint64 secs = unixSeconds.trimmed().toLongLong(&ok);
    if (!ok || unixSeconds.trimmed() != unixSeconds) return std::nullopt;
    return formatTime(QDateTime::fromSecsSinceEpoch(secs).toLocalTime(), getTimeFormat(false));
}

bool UtilRepository::isAdult(const QString& text) {
    const QString t = text.toLower();
    return t.contains(QLatin1String("adult")) || t.contains(QLatin1String("xxx")) ||
           t.contains(QLatin1String("porn"));
}

bool UtilRepository::isEqualLists(const QStringList& a, const QStringList& b) {
    return QSet<QString>(a.begin(), a.end()) == QSet<QString>(b.begin(), b.end());
}

bool UtilRepository::isSvgFile(const QString& fileName) {
    const qsizetype slash = fileName.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // A leading dot names a hidden file, not an extension.
    if (dot <= slash + 1) return false;
    return fileName.mid(dot).toLower() == QLatin1String(".svg");
}

bool UtilRepository::isVideoFile(const QString& file) {
    static const QSet<QString> kinds = {"mp4",  "avi", "mov",   "wmv", "flv",  "m4a", "3gp",
                                        "mpeg", "mpg", "mjpeg", "ogg", "h263", "h264"};
    return kinds.contains(file.split(QLatin1Char('.')).last().toLower());
}

QString UtilRepository::guideText(const QString& text, bool plain) {
    if (plain) return text;
    return decodeBase64(text).value_or(text);
}

std::optional<QString> UtilRepository::decodeBase64(const QString& text) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) return std::nullopt;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString out = utf8.decode(*decoded);
    if (utf8.hasError()) return std::nullopt;
    // A plain title such as "Film" is valid Base64 too; its bytes come out as control characters,
    // which no guide text holds, so the caller shows the text as it came.
    const bool control = std::any_of(out.cbegin(), out.cend(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u < 0x20 && u != u'\t' && u != u'\n' && u != u'\r') || (u >= 0x7f && u < 0xa0);
    });
    if (control) return std::nullopt;
    return out;
}

QColor UtilRepository::stringToColor(const QString& text) {
    const QColor fallback = QColor::fromRgba(0xFF141414);
    if (text.isEmpty()) return fallback;
    QString hex = text;
    hex.remove(QLatin1Char('#'));
    if (hex.size() == 6) hex.prepend(QStringLiteral("FF"));
    if (hex.isEmpty() || hex.size() > 16) return fallback;
    for (QChar ch : hex)
        if (!ch.isDigit() && !(ch.toLower() >= QLatin1Char('a') && ch.toLower() <= QLatin1Char('f')))
            return fallback;
    bool ok = false;
    const quint64 v = hex.toULongLong(&ok, 16);
    if (!ok) return fallback;
    return QColor::fromRgba(QRgb(v & 0xFFFFFFFFu));
}

QString UtilRepository::getLockCode() const {
    const auto store = storage();
    const QString stored = store ? store->getCoreData(StorageKeys::lockCode) : QString();
    return stored.isEmpty() ? AppConfig::get().DEFAULT_PIN : stored;
}

QCoro::Task<QSize> UtilRepository::getDisplaySize() const {
    QScreen* screen = QGuiApplication::primaryScreen();
    co_return screen ? screen->size() : QSize();
}

QCoro::Task<bool> UtilRepository::getDeviceId() {
    const auto store = storage();
    const QString stored = storedCoreValue(StorageKeys::deviceId);
    if (!stored.isEmpty()) {
        AppConstants::DEVICE_ID = stored;
        co_return true;
    }
    const std::optional<QString> mac = co_await DeviceIdentity::macAddress();
    QString value = mac.value_or(QString());
    if (value.isEmpty()) value = DeviceIdentity::machineId();
    // A machine that reports neither still needs an id that stays the same from run to run.
    if (value.isEmpty()) value = QUuid::createUuid().toString(QUuid::WithoutBraces);
    AppConstants::DEVICE_ID = QStringLiteral("orvane_") + value;
    if (store) store->saveCoreData(StorageKeys::deviceId, AppConstants::DEVICE_ID);
    co_return true;
}

QString UtilRepository::ratingText(const QString& rating) {
    bool ok = false;
    double v = rating.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v)) v = 0;
    return QString::number(v, 'f', 1);
}

}  // namespace orvane
