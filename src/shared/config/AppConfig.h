#pragma once

#include "shared/utils/AppConstants.h"

#include <QString>

#include <optional>

namespace orvane {

struct AppConfigLoad;

// The deployment settings of this build (.env), read once at start-up. Nothing changes them
// afterwards: readers take them from get(), and a component that wants other values (a test)
// is handed a configuration of its own making.
struct AppConfig {
    QString API_BASE_URL;    // API_URL: the account service
    QString CLIENT_VERSION;  // APP_VERSION
    QString TMDB_API_KEY;    // TMDB_KEY
    // TMDB addresses (TMDB_API_URL, TMDB_IMAGE_URL): scheme and host.
    QString TMDB_API_BASE = QStringLiteral("https://api.themoviedb.org");
    QString TMDB_IMAGE_BASE = QStringLiteral("https://image.tmdb.org");
    // The site whose watch page ("/watch?v=" and the video id) opens a trailer (YOUTUBE_URL).
    QString TRAILER_SITE = QStringLiteral("https://www.youtube.com");
    // The update (IS_BUILD_FOR_STORE, STORE_PAGE_URL, INSTALLER_URL, INSTALLER_VERSION,
    // UPDATE_PUBLIC_KEY): the store page of a store build, the installer's address (its signature
    // beside it with ".sig"), the version in the saved installer's name, the publisher's Ed25519
    // key in Base64.
    bool STORE_BUILD = false;
    QString STORE_PAGE_URL;
    QString INSTALLER_URL;
    QString INSTALLER_VERSION = AppConstants::INSTALLER_VERSION_DEFAULT;
    QString UPDATE_PUBLIC_KEY;
    // The website where playlists are managed (WEBSITE_URL); its page is "manage/playlists/".
    QString WEBSITE_URL;
    // The scrambling alphabet shared with the account service (ENVELOPE_ALPHABET).
    QString ENVELOPE_ALPHABET = AppConstants::ENVELOPE_ALPHABET_DEFAULT;
    // The parental PIN while the user has set none (DEFAULT_PIN).
    QString DEFAULT_PIN = AppConstants::DEFAULT_PIN_DEFAULT;
    // Hardware video decoding until the user makes their own choice (HARDWARE_DECODING).
    bool HARDWARE_DECODING = true;
    // No answer (a panel list, an M3U playlist, a guide) is taken past this many bytes
    // (ANSWER_SIZE_LIMIT_MB).
    qint64 ANSWER_SIZE_LIMIT = AppConstants::ANSWER_SIZE_LIMIT_DEFAULT;
    // The largest programme guide read, downloaded or uncompressed (XMLTV_MAX_MB).
    qint64 XMLTV_MAX_BYTES = AppConstants::XMLTV_MAX_MB_DEFAULT << 20;
    // The largest installer downloaded (INSTALLER_MAX_MB).
    qint64 INSTALLER_MAX_BYTES = AppConstants::INSTALLER_MAX_MB_DEFAULT << 20;
    // The longest any one HTTP request may take from start to end (DOWNLOAD_DEADLINE_S), beside
    // each request's own idle time-out: a sender that trickles cannot hold a wait forever.
    qint64 DOWNLOAD_DEADLINE_MS = AppConstants::DOWNLOAD_DEADLINE_S_DEFAULT * 1000;

    using Loaded = AppConfigLoad;
    // Reads a settings file; values it leaves out keep their defaults.
    static Loaded load(const QString& envPath);

    // The configuration of this process: the defaults until start-up installs the file's.
    static const AppConfig& get();
    // Start-up (and a test's set-up) only.
    static void install(AppConfig config);
};

struct AppConfigLoad {
    std::optional<AppConfig> config;
    QString error;  // why the file cannot be used, naming the setting
};

}  // namespace orvane
