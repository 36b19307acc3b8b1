#pragma once

#include <QCoro/QCoroTask>

namespace orvane {

// Registers every repository as a lazy singleton and waits for AppConfig.
QCoro::Task<> setupServices();
// Reads the deployment settings into AppConstants. Empty on success, else the reason.
QString applyEnvironment(const QString& envPath);

}  // namespace orvane
