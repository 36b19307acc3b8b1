#pragma once

#include "Environment.h"

#include <QCoro/QCoroTask>

namespace orvane {

// Registers every repository as a lazy singleton.
QCoro::Task<> setupServices();

}  // namespace orvane
