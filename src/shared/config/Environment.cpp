/*
 * Loads the settings file and installs it only when every value passes.
 */
#include "Environment.h"

#include "AppConfig.h"

namespace orvane {

QString applyEnvironment(const QString& envPath) {
    AppConfig::Loaded loaded = AppConfig::load(envPath);
    if (!loaded.config) return loaded.error;
    AppConfig::install(std::move(*loaded.config));
    return {};
}

}  // namespace orvane
