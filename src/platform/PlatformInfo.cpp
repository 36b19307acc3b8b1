/*
 * Reports a platform name fixed at compile time and Qt's writable per-user data path.
 */
#include "PlatformInfo.h"

#include <QStandardPaths>

namespace orvane {

QString PlatformInfo::appType() {
#if defined(Q_OS_WIN)
    return QStringLiteral("Windows");
#elif defined(Q_OS_MACOS)
    return QStringLiteral("macOS");
#else
    // Any platform other than Windows and macOS reports this.
    return QStringLiteral("Linux");
#endif
}

QString PlatformInfo::applicationDataDirectory() {
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
}

}  // namespace orvane
