#pragma once

#include "shared/config/AppConfig.h"

#include <functional>

namespace orvane::test {

// A test's own deployment settings: the current ones with its changes, made the process's as
// start-up would.
inline void configure(const std::function<void(AppConfig&)>& change) {
    AppConfig config = AppConfig::get();
    change(config);
    AppConfig::install(std::move(config));
}

}  // namespace orvane::test
