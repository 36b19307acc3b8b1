#pragma once

#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>
#include <QStandardPaths>

#include <ctime>

#include <memory>

namespace orvane::test {

// A core store opened under localDataPath and registered as the storage service; null when it
// cannot be opened.
inline std::shared_ptr<StorageRepository> registerCoreStore(const QString& localDataPath) {
    QStandardPaths::setTestModeEnabled(true);
    AppConstants::LOCAL_DATA_PATH = localDataPath;
    auto storage = std::make_shared<StorageRepository>();
    if (!QCoro::waitFor(storage->initCoreStorage()).ok) return nullptr;
    ServiceRegistry::instance().registerInstance(storage);
    return storage;
}

// The core store and the data store of playlist "1", with local time pinned to UTC so that
// dates in assertions do not depend on the machine; null when either cannot be opened.
inline std::shared_ptr<StorageRepository> registerStores(const QString& localDataPath) {
    qputenv("TZ", "UTC");
    tzset();
    auto storage = registerCoreStore(localDataPath);
    if (!storage || !QCoro::waitFor(storage->initDataStroage("1")).ok) return nullptr;
    return storage;
}

}  // namespace orvane::test
