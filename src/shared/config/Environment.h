#pragma once

#include <QString>

namespace orvane {

// Start-up: reads the deployment settings and makes them the process's configuration. Empty on
// success, else the reason.
QString applyEnvironment(const QString& envPath);

}  // namespace orvane
