#pragma once

#include <QString>

namespace orvane {

// Facts about the platform the process runs on.
class PlatformInfo {
public:
    // The word sent to the account service as the application type.
    static QString appType();
    // The per-user application data directory ("" when the platform has none).
    static QString applicationDataDirectory();
};

}  // namespace orvane
