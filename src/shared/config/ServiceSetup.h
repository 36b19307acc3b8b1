#pragma once

#include "Environment.h"

#include <QCoro/QCoroTask>

namespace orvane {

// Registers every repository as a lazy singleton and waits for AppConfig.
QCoro::Task<> setupServices();

}  // namespace orvane
