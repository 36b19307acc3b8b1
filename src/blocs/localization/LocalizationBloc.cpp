/*
 * Queues each language choice and handles it in three steps. It publishes SELECT, saves the
 * lower-cased code in core storage when a StorageRepository is registered, and then publishes
 * SELECTED with that code.
 */
#include "LocalizationBloc.h"

#include "repositories/storage/StorageKeys.h"
#include "repositories/storage/StorageRepository.h"
#include "shared/config/ServiceRegistry.h"

namespace orvane {

LocalizationBloc::LocalizationBloc(QObject* parent) : QObject(parent) {}

void LocalizationBloc::add(SelectLanguage event) {
    m_queue.add([this, event = std::move(event)]() { return handle(event); });
}

QCoro::Task<> LocalizationBloc::handle(SelectLanguage event) {
    // Lower-casing first means "EN" and "en" are saved and published as the same code.
    const QString code = event.code.toLower();
    emitState(m_state.copyWith(LocalizationProcessStatus::SELECT));
    // Without a registered storage the new code is still published, but it is not kept.
    if (auto storage = service<StorageRepository>()) storage->saveCoreData(StorageKeys::languageCode, code);
    emitState(m_state.copyWith(LocalizationProcessStatus::SELECTED, code));
    co_return;
}

void LocalizationBloc::emitState(LocalizationState next) {
    m_state = std::move(next);
    emit stateChanged();
}

}  // namespace orvane
