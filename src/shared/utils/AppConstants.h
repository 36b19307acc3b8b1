#pragma once

#include <QString>

namespace orvane {

// Process-wide values. Start-up and playlist selection set them; everything else reads them.
struct AppConstants {
    static inline QString APP_TYPE;
    static inline QString CLIENT_VERSION;
    static inline QString API_BASE_URL;
    static inline QString TMDB_API_KEY;
    // TMDB addresses (.env TMDB_API_URL, TMDB_IMAGE_URL): scheme and host.
    static inline QString TMDB_API_BASE = QStringLiteral("https://api.themoviedb.org");
    static inline QString TMDB_IMAGE_BASE = QStringLiteral("https://image.tmdb.org");
    static inline QString LOCAL_DATA_PATH;
    static inline QString DEVICE_ID;
    static inline QString MAC_ADDRESS;
    static inline QString DEVICE_KEY;
    static inline bool STORE_BUILD = false;
    // The update (.env STORE_PAGE_URL, INSTALLER_URL, INSTALLER_VERSION, UPDATE_PUBLIC_KEY):
    // the store page of a store build, the installer's address (its signature beside it with
    // ".sig"), the version in the saved installer's name, the publisher's Ed25519 key in Base64.
    static inline QString STORE_PAGE_URL;
    static inline QString INSTALLER_URL;
    static inline const QString INSTALLER_VERSION_DEFAULT = QStringLiteral("1.0.0");
    static inline QString INSTALLER_VERSION = INSTALLER_VERSION_DEFAULT;
    // The largest installer downloaded (.env INSTALLER_MAX_MB).
    static inline const qint64 INSTALLER_MAX_MB_DEFAULT = 512;
    static inline qint64 INSTALLER_MAX_BYTES = INSTALLER_MAX_MB_DEFAULT << 20;
    static inline QString UPDATE_PUBLIC_KEY;
    // The website where playlists are managed (.env WEBSITE_URL); its page is "manage/playlists/".
    static inline QString WEBSITE_URL;
    // No answer (a panel list, an M3U playlist, a guide) is taken past this many bytes.
    static inline const qint64 ANSWER_SIZE_LIMIT_DEFAULT = qint64(512) << 20;
    static inline qint64 ANSWER_SIZE_LIMIT = ANSWER_SIZE_LIMIT_DEFAULT;
    static inline const QString USER_AGENT_DEFAULT = QStringLiteral("Orvane 4K Player");
    // The largest programme guide read, downloaded or uncompressed (.env XMLTV_MAX_MB).
    static inline const qint64 XMLTV_MAX_MB_DEFAULT = 512;
    static inline qint64 XMLTV_MAX_BYTES = XMLTV_MAX_MB_DEFAULT << 20;
    // The longest any one HTTP request may take from start to end (.env DOWNLOAD_DEADLINE_S),
    // beside each request's own idle time-out: a sender that trickles cannot hold a wait forever.
    static inline const qint64 DOWNLOAD_DEADLINE_S_DEFAULT = 900;
    static inline qint64 DOWNLOAD_DEADLINE_MS = DOWNLOAD_DEADLINE_S_DEFAULT * 1000;

    // The scrambling alphabet shared with the account service (.env ENVELOPE_ALPHABET).
    static inline const QString ENVELOPE_ALPHABET_DEFAULT =
        QStringLiteral("9P2x6zTL5l0Rafvm8hZ1Sb7sXy4rgpojIwi3BcuAKtGDVQMdqNkEFUYOHJWnCe");
    static inline QString ENVELOPE_ALPHABET = ENVELOPE_ALPHABET_DEFAULT;

    // The parental PIN while the user has set none (.env DEFAULT_PIN).
    static inline const QString DEFAULT_PIN_DEFAULT = QStringLiteral("5826");
    static inline QString DEFAULT_PIN = DEFAULT_PIN_DEFAULT;

    static inline const QString APP_TITLE = QStringLiteral("Orvane 4K Player");
    static inline const QString CORE_STORE_NAME = QStringLiteral("hive-orvane-4k-box");
};

}  // namespace orvane
