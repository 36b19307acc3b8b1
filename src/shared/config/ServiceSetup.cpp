/*
 * Registers a lazy factory for each service in the process registry. Types already registered are
 * skipped, so fakes a test registered first stay in place. Nothing is built here: each object is
 * made on its first get. The coroutine ends without suspending.
 */
#include "ServiceSetup.h"

#include "ServiceRegistry.h"
#include "l10n/CurrentLanguage.h"
#include "platform/ScreenSaverInhibitor.h"
#include "player/NowPlaying.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/data_encode/DataEncodeRepository.h"
#include "repositories/player/PlayerRepository.h"
#include "repositories/playlist/PlaylistRepository.h"
#include "repositories/storage/StorageRepository.h"
#include "repositories/util/UtilRepository.h"

namespace orvane {

QCoro::Task<> setupServices() {
    auto& r = ServiceRegistry::instance();
    if (!r.isRegistered<StorageRepository>())
        r.registerLazy<StorageRepository>([] { return std::make_shared<StorageRepository>(); });
    if (!r.isRegistered<DataEncodeRepository>())
        r.registerLazy<DataEncodeRepository>([] { return std::make_shared<DataEncodeRepository>(); });
    if (!r.isRegistered<UtilRepository>())
        r.registerLazy<UtilRepository>([] { return std::make_shared<UtilRepository>(); });
    // The factory asks the registry for DataEncodeRepository only when it runs, building that one
    // then if needed. It captures the registry singleton by reference, which outlives the call.
    if (!r.isRegistered<PlaylistRepository>())
        r.registerLazy<PlaylistRepository>(
            [&r] { return std::make_shared<PlaylistRepository>(r.get<DataEncodeRepository>()); });
    if (!r.isRegistered<ContentRepository>())
        r.registerLazy<ContentRepository>([] { return std::make_shared<ContentRepository>(); });
    if (!r.isRegistered<PlayerRepository>())
        r.registerLazy<PlayerRepository>([] { return std::make_shared<PlayerRepository>(); });
    if (!r.isRegistered<CurrentLanguage>())
        r.registerLazy<CurrentLanguage>([] { return std::make_shared<CurrentLanguage>(); });
    if (!r.isRegistered<NowPlaying>())
        r.registerLazy<NowPlaying>([] { return std::make_shared<NowPlaying>(); });
    if (!r.isRegistered<ScreenSaverInhibitor>())
        r.registerLazy<ScreenSaverInhibitor>([] { return std::make_shared<ScreenSaverInhibitor>(); });
    co_return;
}

}  // namespace orvane
