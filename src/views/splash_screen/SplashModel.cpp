/*
 * Loads the machine's identity from core storage into AppConstants, announces it, then asks the
 * root to start the session with this model as context. The root's identityChanged is forwarded so
 * QML rereads the getters.
 */
#include "SplashModel.h"

#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"
#include "views/widgets/AppRoot.h"

namespace orvane {

SplashModel::SplashModel(QObject* parent) : QObject(parent) {
    if (AppRoot* root = AppRoot::instance())
        connect(root, &AppRoot::identityChanged, this, &SplashModel::identityChanged);
}

QString SplashModel::macAddress() const {
    return AppConstants::MAC_ADDRESS;
}
QString SplashModel::deviceKey() const {
    return AppConstants::DEVICE_KEY;
}

void SplashModel::start() {
    // A second call neither rereads storage nor starts a second session.
    if (m_started) return;
    m_started = true;
    if (auto storage = service<StorageRepository>()) {
        AppConstants::MAC_ADDRESS = storage->getCoreData(StorageKeys::macAddress);
        AppConstants::DEVICE_KEY = storage->getCoreData(StorageKeys::deviceKey);
    }
    emit identityChanged();
    if (AppRoot* root = AppRoot::instance()) root->startSession(this);
}

}  // namespace orvane
