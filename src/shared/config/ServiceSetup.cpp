#include "ServiceSetup.h"

#include "AppConfig.h"
#include "EnvFile.h"
#include "ServiceRegistry.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"
#include "l10n/CurrentLanguage.h"
#include "shared/utils/AppConstants.h"

namespace orvane {

QCoro::Task<> setupServices() {
    auto& r = ServiceRegistry::instance();
    if (!r.isRegistered<AppConfig>())
        r.registerInstance(std::make_shared<AppConfig>());
    if (!r.isRegistered<StorageRepository>())
        r.registerLazy<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
    if (!r.isRegistered<DataEncodeRepository>())
        r.registerLazy<DataEncodeRepository>([] { return std::make_shared<DataEncodeRepository>(); });
    if (!r.isRegistered<UtilRepository>())
        r.registerLazy<UtilRepository>([] { return std::make_shared<UtilRepository>(); });
    if (!r.isRegistered<PlaylistRepository>())
        r.registerLazy<PlaylistRepository>([] { return std::make_shared<PlaylistRepository>(); });
    if (!r.isRegistered<ContentRepository>())
        r.registerLazy<ContentRepository>([] { return std::make_shared<ContentRepository>(); });
    if (!r.isRegistered<PlayerRepository>())
        r.registerLazy<PlayerRepository>([] { return std::make_shared<PlayerRepository>(); });
    if (!r.isRegistered<CurrentLanguage>())
        r.registerLazy<CurrentLanguage>([] { return std::make_shared<CurrentLanguage>(); });
    co_await r.get<AppConfig>()->initialise();
}

QString applyEnvironment(const QString& envPath) {
    const EnvFile::Result env = EnvFile::load(envPath);
    if (!env.ok)
        return env.error;
    const QString alphabet = env.values.value(QStringLiteral("ENVELOPE_ALPHABET"));
    if (!alphabet.isEmpty()) {
        const QString problem = DataEncodeRepository::validateAlphabet(alphabet);
        if (!problem.isEmpty())
            return problem;
        AppConstants::ENVELOPE_ALPHABET = alphabet;
    }
    const QString pin = env.values.value(QStringLiteral("DEFAULT_PIN"));
    AppConstants::DEFAULT_PIN = pin.isEmpty() ? AppConstants::DEFAULT_PIN_DEFAULT : pin;
    AppConstants::API_BASE_URL = env.values.value(QStringLiteral("API_URL"));
    AppConstants::TMDB_API_KEY = env.values.value(QStringLiteral("TMDB_KEY"));
    const QString tmdbApi = env.values.value(QStringLiteral("TMDB_API_URL"));
    AppConstants::TMDB_API_BASE = tmdbApi.isEmpty() ? QStringLiteral("https://api.themoviedb.org") : tmdbApi;
    const QString tmdbImages = env.values.value(QStringLiteral("TMDB_IMAGE_URL"));
    AppConstants::TMDB_IMAGE_BASE = tmdbImages.isEmpty() ? QStringLiteral("https://image.tmdb.org") : tmdbImages;
    AppConstants::CLIENT_VERSION = env.values.value(QStringLiteral("APP_VERSION"));
    AppConstants::STORE_BUILD = env.values.value(QStringLiteral("IS_BUILD_FOR_STORE")) == QLatin1String("1");
    return {};
}

}  // namespace orvane
