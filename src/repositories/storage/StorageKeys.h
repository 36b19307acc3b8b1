/*
 * Holds every key under which the app stores settings and playlist data, as inline QString
 * constants, so every translation unit shares one definition of each. The first group is read and
 * written through StorageRepository's core-store methods, and the second through its data-store
 * methods, against whichever playlist store is selected. The strings themselves are what the
 * stores look up. Changing one makes values already saved under the old string unreachable.
 * cacheKeys gathers seven of the data-store keys into one list so they can be handled together.
 */
#pragma once

#include <QString>
#include <QStringList>

// Every stored key, in one place. Core store first, then the data store of the selected playlist.
namespace orvane::StorageKeys {

// Core store.
inline const QString deviceId = QStringLiteral("device-id");
inline const QString macAddress = QStringLiteral("mac-address");
inline const QString deviceKey = QStringLiteral("device-key");
inline const QString playlists = QStringLiteral("playlists");
inline const QString recentPlaylistId = QStringLiteral("recent-playlist-id");
inline const QString languageCode = QStringLiteral("language-code");
// UtilRepository treats only the exact value "24-hour" as the 24-hour clock; any other value, or
// none, selects the other pattern.
inline const QString timeFormat = QStringLiteral("time-format");
// When this key is missing or empty, UtilRepository falls back to AppConfig's DEFAULT_PIN.
inline const QString lockCode = QStringLiteral("lock-code");
inline const QString contentUpdatePeriod = QStringLiteral("content-update-period");
inline const QString savedContentUpdateDate = QStringLiteral("saved-content-update-date");
inline const QString sortChannelType = QStringLiteral("sort-channel-type");
inline const QString visibleArchiveIcon = QStringLiteral("visible-archive-icon");
inline const QString streamFormat = QStringLiteral("stream-format");
inline const QString channelAutoPlay = QStringLiteral("channel-auto-play");
inline const QString subtitleEnabled = QStringLiteral("subtitle-enabled");
inline const QString subtitleSize = QStringLiteral("subtitle-size");
inline const QString subtitleColor = QStringLiteral("subtitle-color");
inline const QString subtitleBackgroundColor = QStringLiteral("subtitle-background-color");
inline const QString pipPosition = QStringLiteral("pip-position");
inline const QString hardwareDecoding = QStringLiteral("hardware-decoding");

// Data store of the selected playlist.
inline const QString watchedMovies = QStringLiteral("watched-movies");
// This string and the two "episods" keys below must stay spelled as they are. A different spelling
// is a different key, and values already saved under this one would no longer be found.
inline const QString watchedEpisods = QStringLiteral("watched-episods");
inline const QString watchedSeries = QStringLiteral("watched-series");
inline const QString watchedChannels = QStringLiteral("watched-channels");
inline const QString favoriteMovies = QStringLiteral("favorite-movies");
inline const QString favoriteEpisods = QStringLiteral("favorite-episods");
inline const QString favoriteSeries = QStringLiteral("favorite-series");
inline const QString favoriteChannels = QStringLiteral("favorite-channels");
inline const QString continueWatchMovies = QStringLiteral("continue-watch-movies");
inline const QString continueWatchEpisods = QStringLiteral("continue-watch-episods");
// StorageRepository::getLockedCategories reads only these three lists. It has no episode key, so
// asking it for episodes always yields an empty list.
inline const QString lockedMovies = QStringLiteral("locked-movies");
inline const QString lockedSeries = QStringLiteral("locked-series");
inline const QString lockedChannels = QStringLiteral("locked-channels");
inline const QString categoryOrderChannel = QStringLiteral("category-order-channel");
inline const QString categoryOrderMovie = QStringLiteral("category-order-movie");
inline const QString categoryOrderSeries = QStringLiteral("category-order-series");
inline const QString savedChannelCategories = QStringLiteral("saved-channel-categories");
inline const QString savedMovieCategories = QStringLiteral("saved-movie-categories");
inline const QString savedSeriesCategories = QStringLiteral("saved-series-categories");
inline const QString savedChannels = QStringLiteral("saved-channels");
inline const QString savedMovies = QStringLiteral("saved-movies");
inline const QString savedSeries = QStringLiteral("saved-series");
inline const QString savedM3uData = QStringLiteral("saved-m3u-data");
inline const QString userAgent = QStringLiteral("user-agent");

// The catalogue cache that a refresh empties.
inline const QStringList cacheKeys = {savedChannelCategories,
                                      savedMovieCategories,
                                      savedSeriesCategories,
                                      savedChannels,
                                      savedMovies,
                                      savedSeries,
                                      savedM3uData};

// setBoxName prepends this to a playlist id to name that playlist's data store. For example, id
// "42" gives "qen-42", which the repository then lowercases to key its table of open stores.
inline const QString dataStorePrefix = QStringLiteral("qen-");

}  // namespace orvane::StorageKeys
