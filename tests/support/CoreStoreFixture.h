#pragma once

#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

#include <QCoro/QCoroTask>
#include <QStandardPaths>

#include <memory>

namespace orvane::test {

// A core store opened under localDataPath and registered as the storage service; null when it
// cannot be opened.
inline std::shared_ptr<StorageRepository> registerCoreStore(const QString& localDataPath) {
    QStandardPaths::setTestModeEnabled(true);
    AppConstants::LOCAL_DATA_PATH = localDataPath;
    auto storage = std::make_shared<StorageRepository>();
    if (!QCoro::waitFor(storage->initCoreStorage()).ok)
        return nullptr;
    ServiceRegistry::instance().registerInstance(storage);
    return storage;
}

}  // namespace orvane::test
