#pragma once

#include <QString>

namespace orvane {

// Process-wide values: constants, and the few facts start-up learns about this machine.
struct AppConstants {
    // Set once at start-up: the platform, where the data lives and this device's identity.
    static inline QString APP_TYPE;
    static inline QString LOCAL_DATA_PATH;
    static inline QString DEVICE_ID;
    static inline QString MAC_ADDRESS;
    static inline QString DEVICE_KEY;

    // The defaults of the deployment settings (AppConfig).
    static inline const QString INSTALLER_VERSION_DEFAULT = QStringLiteral("1.0.0");
    static inline const qint64 INSTALLER_MAX_MB_DEFAULT = 512;
    static inline const qint64 ANSWER_SIZE_LIMIT_DEFAULT = qint64(512) << 20;
    static inline const qint64 XMLTV_MAX_MB_DEFAULT = 512;
    static inline const qint64 DOWNLOAD_DEADLINE_S_DEFAULT = 900;
    static inline const QString ENVELOPE_ALPHABET_DEFAULT =
        QStringLiteral("9P2x6zTL5l0Rafvm8hZ1Sb7sXy4rgpojIwi3BcuAKtGDVQMdqNkEFUYOHJWnCe");
    static inline const QString DEFAULT_PIN_DEFAULT = QStringLiteral("5826");

    // The user agent of a playlist that names none of its own.
    static inline const QString USER_AGENT_DEFAULT = QStringLiteral("Orvane 4K Player");
    static inline const QString APP_TITLE = QStringLiteral("Orvane 4K Player");
    static inline const QString CORE_STORE_NAME = QStringLiteral("hive-orvane-4k-box");
};

}  // namespace orvane
