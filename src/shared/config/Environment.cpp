#include "Environment.h"

#include "EnvFile.h"
#include "PlaybackDefaults.h"
#include "TrailerSite.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "shared/utils/AppConstants.h"

namespace orvane {

QString applyEnvironment(const QString& envPath) {
    const EnvFile::Result env = EnvFile::load(envPath);
    if (!env.ok) return env.error;
    const QString alphabet = env.values.value(QStringLiteral("ENVELOPE_ALPHABET"));
    if (!alphabet.isEmpty()) {
        const QString problem = DataEncodeRepository::validateAlphabet(alphabet);
        if (!problem.isEmpty()) return problem;
        AppConstants::ENVELOPE_ALPHABET = alphabet;
    }
    const QString pin = env.values.value(QStringLiteral("DEFAULT_PIN"));
    AppConstants::DEFAULT_PIN = pin.isEmpty() ? AppConstants::DEFAULT_PIN_DEFAULT : pin;
    AppConstants::API_BASE_URL = env.values.value(QStringLiteral("API_URL"));
    AppConstants::TMDB_API_KEY = env.values.value(QStringLiteral("TMDB_KEY"));
    const QString tmdbApi = env.values.value(QStringLiteral("TMDB_API_URL"));
    AppConstants::TMDB_API_BASE = tmdbApi.isEmpty() ? QStringLiteral("https://api.themoviedb.org") : tmdbApi;
    const QString tmdbImages = env.values.value(QStringLiteral("TMDB_IMAGE_URL"));
    AppConstants::TMDB_IMAGE_BASE =
        tmdbImages.isEmpty() ? QStringLiteral("https://image.tmdb.org") : tmdbImages;
    const QString youtube = env.values.value(QStringLiteral("YOUTUBE_URL"));
    TrailerSite::BASE = youtube.isEmpty() ? QStringLiteral("https://www.youtube.com") : youtube;
    AppConstants::CLIENT_VERSION = env.values.value(QStringLiteral("APP_VERSION"));
    AppConstants::STORE_BUILD = env.values.value(QStringLiteral("IS_BUILD_FOR_STORE")) == QLatin1String("1");
    AppConstants::STORE_PAGE_URL = env.values.value(QStringLiteral("STORE_PAGE_URL"));
    AppConstants::INSTALLER_URL = env.values.value(QStringLiteral("INSTALLER_URL"));
    const QString installerVersion = env.values.value(QStringLiteral("INSTALLER_VERSION"));
    AppConstants::INSTALLER_VERSION =
        installerVersion.isEmpty() ? AppConstants::INSTALLER_VERSION_DEFAULT : installerVersion;
    AppConstants::UPDATE_PUBLIC_KEY = env.values.value(QStringLiteral("UPDATE_PUBLIC_KEY"));
    AppConstants::WEBSITE_URL = env.values.value(QStringLiteral("WEBSITE_URL"));
    const QString hwdec = env.values.value(QStringLiteral("HARDWARE_DECODING"));
    if (!hwdec.isEmpty() && hwdec != QLatin1String("0") && hwdec != QLatin1String("1"))
        return QStringLiteral("HARDWARE_DECODING must be 1 or 0");
    PlaybackDefaults::HARDWARE_DECODING = hwdec != QLatin1String("0");
    const QString limit = env.values.value(QStringLiteral("ANSWER_SIZE_LIMIT_MB"));
    AppConstants::ANSWER_SIZE_LIMIT = AppConstants::ANSWER_SIZE_LIMIT_DEFAULT;
    if (!limit.isEmpty()) {
        bool ok = false;
        const qint64 mb = limit.toLongLong(&ok);
        if (!ok || mb < 1 || mb > 1024 * 1024)
            return QStringLiteral("ANSWER_SIZE_LIMIT_MB must be a whole number of MiB from 1 to 1048576");
        AppConstants::ANSWER_SIZE_LIMIT = mb << 20;
    }
    const QString guideLimit = env.values.value(QStringLiteral("XMLTV_MAX_MB"));
    bool limitOk = false;
    const qint64 megabytes = guideLimit.toLongLong(&limitOk);
    if (!guideLimit.isEmpty() && (!limitOk || megabytes < 1 || megabytes > 4000))
        return QStringLiteral("XMLTV_MAX_MB must be a number of megabytes from 1 to 4000");
    AppConstants::XMLTV_MAX_BYTES = (guideLimit.isEmpty() ? AppConstants::XMLTV_MAX_MB_DEFAULT : megabytes)
                                    << 20;
    const QString installerLimit = env.values.value(QStringLiteral("INSTALLER_MAX_MB"));
    AppConstants::INSTALLER_MAX_BYTES = AppConstants::INSTALLER_MAX_MB_DEFAULT << 20;
    if (!installerLimit.isEmpty()) {
        bool ok = false;
        const qint64 mb = installerLimit.toLongLong(&ok);
        if (!ok || mb < 1 || mb > 16384)
            return QStringLiteral("INSTALLER_MAX_MB must be a whole number of MiB from 1 to 16384");
        AppConstants::INSTALLER_MAX_BYTES = mb << 20;
    }
    const QString deadline = env.values.value(QStringLiteral("DOWNLOAD_DEADLINE_S"));
    AppConstants::DOWNLOAD_DEADLINE_MS = AppConstants::DOWNLOAD_DEADLINE_S_DEFAULT * 1000;
    if (!deadline.isEmpty()) {
        bool ok = false;
        const qint64 seconds = deadline.toLongLong(&ok);
        if (!ok || seconds < 1 || seconds > 86400)
            return QStringLiteral("DOWNLOAD_DEADLINE_S must be a whole number of seconds from 1 to 86400");
        AppConstants::DOWNLOAD_DEADLINE_MS = seconds * 1000;
    }
    return {};
}

}  // namespace orvane
