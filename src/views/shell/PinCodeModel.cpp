/*
 * Checks a typed entry against the lock code, read once here from the utility repository or taken
 * from the configured default when none is registered. A miss raises the wrong flag, and a match
 * in submit answers Yes on the prompt's dialog entry.
 */
#include "PinCodeModel.h"

#include "DialogStack.h"

#include "repositories/util/UtilRepository.h"
#include "shared/config/AppConfig.h"
#include "shared/config/ServiceRegistry.h"
#include "shared/utils/AppConstants.h"

namespace orvane {

PinCodeModel::PinCodeModel(QObject* parent) : QObject(parent) {
    auto util = service<UtilRepository>();
    m_pin = util ? util->getLockCode() : AppConfig::get().DEFAULT_PIN;
}

bool PinCodeModel::checkPin(const QString& entry) {
    if (entry == m_pin) return true;
    // The flag is only set here, never cleared, so wrongChanged fires once, on the first miss.
    if (!m_wrong) {
        m_wrong = true;
        emit wrongChanged();
    }
    return false;
}

bool PinCodeModel::submit(const QString& entry) {
    if (!checkPin(entry)) return false;
    if (m_dialogs) m_dialogs->yes(m_dialogId);
    return true;
}

}  // namespace orvane
