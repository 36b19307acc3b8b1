/*
 * Reads the deployment settings file into an AppConfig, checking each value, and holds the single
 * configuration the process reads. load parses the file through EnvFile, then lays the values it
 * finds over the defaults. The first bad value stops the load with a message naming the setting
 * and no configuration. install replaces the object that get returns, so anything calling get
 * before start-up sees the defaults.
 */
#include "AppConfig.h"

#include "EnvFile.h"
#include "repositories/data_encode/DataEncodeRepository.h"

namespace orvane {

namespace {

// A whole number from the file within [low, high]; nothing when absent, the error when not.
struct EnvNumber {
    std::optional<qint64> value;
    bool bad = false;
};
// An empty text counts as absent, so "KEY=" keeps the default. Text that is not a whole number
// (for example "12abc") or falls outside the range (for example "0" for a range starting at 1) is
// bad.
EnvNumber envNumber(const QHash<QString, QString>& values, const char* key, qint64 low, qint64 high) {
    const QString text = values.value(QLatin1String(key));
    if (text.isEmpty()) return {};
    bool ok = false;
    const qint64 v = text.toLongLong(&ok);
    if (!ok || v < low || v > high) return {std::nullopt, true};
    return {v, false};
}

}  // namespace

AppConfig::Loaded AppConfig::load(const QString& envPath) {
    const EnvFile::Result env = EnvFile::load(envPath);
    if (!env.ok) return {std::nullopt, env.error};
    const auto& values = env.values;
    const auto fail = [](const char* why) { return Loaded{std::nullopt, QString::fromLatin1(why)}; };
    AppConfig c;
    // The alphabet is checked before any other setting; an empty one keeps the default.
    const QString alphabet = values.value(QStringLiteral("ENVELOPE_ALPHABET"));
    if (!alphabet.isEmpty()) {
        const QString problem = DataEncodeRepository::validateAlphabet(alphabet);
        if (!problem.isEmpty()) return {std::nullopt, problem};
        c.ENVELOPE_ALPHABET = alphabet;
    }
    // An empty value counts as missing and gives the fallback; keys with no fallback end up as
    // empty strings.
    const auto text = [&values](const char* key, const QString& fallback = {}) {
        const QString v = values.value(QLatin1String(key));
        return v.isEmpty() ? fallback : v;
    };
    c.DEFAULT_PIN = text("DEFAULT_PIN", c.DEFAULT_PIN);
    c.API_BASE_URL = text("API_URL");
    c.TMDB_API_KEY = text("TMDB_KEY");
    c.TMDB_API_BASE = text("TMDB_API_URL", c.TMDB_API_BASE);
    c.TMDB_IMAGE_BASE = text("TMDB_IMAGE_URL", c.TMDB_IMAGE_BASE);
    c.TRAILER_SITE = text("YOUTUBE_URL", c.TRAILER_SITE);
    c.CLIENT_VERSION = text("APP_VERSION");
    // Only exactly "1" makes a store build; "true" or "yes" give false.
    c.STORE_BUILD = text("IS_BUILD_FOR_STORE") == QLatin1String("1");
    c.STORE_PAGE_URL = text("STORE_PAGE_URL");
    c.INSTALLER_URL = text("INSTALLER_URL");
    c.INSTALLER_VERSION = text("INSTALLER_VERSION", c.INSTALLER_VERSION);
    c.UPDATE_PUBLIC_KEY = text("UPDATE_PUBLIC_KEY");
    c.WEBSITE_URL = text("WEBSITE_URL");
    const QString hwdec = text("HARDWARE_DECODING");
    if (!hwdec.isEmpty() && hwdec != QLatin1String("0") && hwdec != QLatin1String("1"))
        return fail("HARDWARE_DECODING must be 1 or 0");
    // Left empty, hardware decoding stays on; only "0" turns it off.
    c.HARDWARE_DECODING = hwdec != QLatin1String("0");
    const EnvNumber answer = envNumber(values, "ANSWER_SIZE_LIMIT_MB", 1, 1024 * 1024);
    if (answer.bad) return fail("ANSWER_SIZE_LIMIT_MB must be a whole number of MiB from 1 to 1048576");
    // MiB become bytes by a shift of 20: 8 becomes 8388608. Even the top of the range, 1048576,
    // gives 2^40, well inside qint64.
    if (answer.value) c.ANSWER_SIZE_LIMIT = *answer.value << 20;
    const EnvNumber guide = envNumber(values, "XMLTV_MAX_MB", 1, 4000);
    if (guide.bad) return fail("XMLTV_MAX_MB must be a number of megabytes from 1 to 4000");
    if (guide.value) c.XMLTV_MAX_BYTES = *guide.value << 20;
    const EnvNumber installer = envNumber(values, "INSTALLER_MAX_MB", 1, 16384);
    if (installer.bad) return fail("INSTALLER_MAX_MB must be a whole number of MiB from 1 to 16384");
    if (installer.value) c.INSTALLER_MAX_BYTES = *installer.value << 20;
    const EnvNumber deadline = envNumber(values, "DOWNLOAD_DEADLINE_S", 1, 86400);
    if (deadline.bad) return fail("DOWNLOAD_DEADLINE_S must be a whole number of seconds from 1 to 86400");
    // 900 seconds become 900000 ms.
    if (deadline.value) c.DOWNLOAD_DEADLINE_MS = *deadline.value * 1000;
    return {std::move(c), {}};
}

namespace {
// A function-local static, built on first use, whatever the order in which other statics start.
AppConfig& installedConfig() {
    static AppConfig config;
    return config;
}
}  // namespace

const AppConfig& AppConfig::get() {
    return installedConfig();
}

// Replaced in place: references taken from get earlier point to the same object and now see the
// new values.
void AppConfig::install(AppConfig config) {
    installedConfig() = std::move(config);
}

}  // namespace orvane
