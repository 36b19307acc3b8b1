#pragma once

#include <QString>

namespace orvane {

// Reads the deployment settings into AppConstants. Empty on success, else the reason.
QString applyEnvironment(const QString& envPath);

}  // namespace orvane
