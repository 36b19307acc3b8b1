#pragma once

#include <QCoro/QCoroTask>

namespace orvane {

// Placeholder for configuration that must be ready before anything else runs; it holds no state.
class AppConfig {
public:
    QCoro::Task<> initialise() { co_return; }
};

}  // namespace orvane
