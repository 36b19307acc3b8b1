/*
 * Offers small helpers over the core store, which it reaches through the service registry: the
 * time pattern chosen from the stored format, program-time text, the lock code with a configured
 * default, and a device id. The device id is derived once and then reused from the store. Each
 * call looks the storage service up again and falls back to defaults when it is absent.
 */
#include "UtilRepository.h"

#include "l10n/TextFormats.h"
#include "platform/DeviceIdentity.h"
#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QUuid>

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

QString UtilRepository::getTimeFormat(bool visiableDate) const {
    const auto store = storage();
    const bool h24 = store && store->getCoreData(StorageKeys::timeFormat) == QLatin1String("24-hour");
    return TextFormats::timePattern(h24, visiableDate);
}

std::optional<QString> UtilRepository::getProgramTime(const QString& unixSeconds) const {
    return TextFormats::programTime(unixSeconds, getTimeFormat(false));
}

QString UtilRepository::getLockCode() const {
    const auto store = storage();
    const QString stored = store ? store->getCoreData(StorageKeys::lockCode) : QString();
    // An empty or missing stored code means the configured default PIN applies.
    return stored.isEmpty() ? AppConfig::get().DEFAULT_PIN : stored;
}

QCoro::Task<bool> UtilRepository::getDeviceId() {
    const auto store = storage();
    // A stored id already carries its "orvane_" prefix and is used as it is, with no hardware
    // query.
    const QString stored = storedCoreValue(StorageKeys::deviceId);
    if (!stored.isEmpty()) {
        AppConstants::DEVICE_ID = stored;
        co_return true;
    }
    const std::optional<QString> mac = co_await DeviceIdentity::macAddress();
    QString value = mac.value_or(QString());
    // The sources are tried in order: the MAC address, then the machine id, then a random UUID.
    if (value.isEmpty()) value = DeviceIdentity::machineId();
    // A machine that reports neither still needs an id that stays the same from run to run.
    if (value.isEmpty()) value = QUuid::createUuid().toString(QUuid::WithoutBraces);
    AppConstants::DEVICE_ID = QStringLiteral("orvane_") + value;
    // Without a storage service nothing is saved, so a machine that falls back to a UUID gets a
    // different id on each run.
    if (store) store->saveCoreData(StorageKeys::deviceId, AppConstants::DEVICE_ID);
    co_return true;
}

}  // namespace orvane
