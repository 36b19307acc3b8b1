/*
 * Turns the backend's arguments into service options. readArguments walks the list and hands each
 * option to a callback that fills the options. Then the database path is required, and the
 * optional settings file is read for the envelope alphabet. Outcome becomes Run only when every
 * step has passed; an earlier return leaves it unset, with r.error naming the cause wherever this
 * code sets one.
 */
#include "BackendCommandLine.h"

#include "repositories/data_encode/DataEncodeRepository.h"
#include "shared/config/EnvFile.h"
#include "shared/utils/AppConstants.h"

namespace orvane::backend {

QString BackendCommandLine::usage() {
    return QStringLiteral(
        "usage: orvane-backend --db FILE [--listen HOST:PORT] [--env FILE] [--demo-playlist-url URL]\n"
        "                      [--trust-proxy] [--connections-per-client N]\n"
        "  --db FILE                 SQLite database, created when missing\n"
        "  --listen HOST:PORT        address to serve (default 127.0.0.1:8765; port 0 picks a free one)\n"
        "  --env FILE                settings file whose ENVELOPE_ALPHABET the player uses too\n"
        "  --demo-playlist-url URL   playlist listed for every device under id \"0\"\n"
        "  --trust-proxy             read the client address from X-Forwarded-For (only behind a proxy\n"
        "                            that sets it)\n"
        "  --connections-per-client N  connections one client address may hold (default 64; behind\n"
        "                            --trust-proxy counted per forwarded address); past it the\n"
        "                            client's oldest idle connection is closed\n");
}

BackendCommandLine::Result BackendCommandLine::parse(const QStringList& arguments) {
    Result r;
    QString envPath;
    // The default alphabet is set first so that it stands when there is no --env or the file has
    // no ENVELOPE_ALPHABET.
    r.options.alphabet = AppConstants::ENVELOPE_ALPHABET_DEFAULT;
    // --trust-proxy is named as the one option taking no value. The callback returns false for any
    // name it does not know, leaving readArguments to act on that.
    const bool read = server::readArguments(
        arguments, {QStringLiteral("--trust-proxy")}, r, [&](const QString& name, const QString& value) {
            if (name == QLatin1String("--trust-proxy")) {
                r.options.trustProxy = true;
            } else if (name == QLatin1String("--listen")) {
                server::readListen(value, r);
            } else if (name == QLatin1String("--db")) {
                r.options.databasePath = value;
            } else if (name == QLatin1String("--env")) {
                envPath = value;
            } else if (name == QLatin1String("--connections-per-client")) {
                // A non-numeric or out-of-range count, e.g. "0" or "1e3", sets r.error and leaves
                // connectionsPerClient as it was.
                bool ok = false;
                const int n = value.toInt(&ok);
                if (!ok || n < 1 || n > 100000)
                    r.error = QStringLiteral("--connections-per-client expects 1 to 100000, found \"%1\"")
                                  .arg(value);
                else
                    r.options.connectionsPerClient = n;
            } else if (name == QLatin1String("--demo-playlist-url")) {
                r.options.demoPlaylistUrl = value.trimmed();
            } else {
                return false;
            }
            return true;
        });
    if (!read) return r;
    if (r.options.databasePath.isEmpty()) {
        r.error = QStringLiteral("--db FILE is required");
        return r;
    }
    // The settings file is read only after all arguments, so --env may come anywhere in the list.
    // A load failure passes on the loader's own message.
    if (!envPath.isEmpty()) {
        const EnvFile::Result env = EnvFile::load(envPath);
        if (!env.ok) {
            r.error = env.error;
            return r;
        }
        const QString alphabet = env.values.value(QStringLiteral("ENVELOPE_ALPHABET"));
        // An empty or absent ENVELOPE_ALPHABET keeps the default. A present one must pass
        // validateAlphabet, whose empty answer means it can be used.
        if (!alphabet.isEmpty()) {
            r.error = DataEncodeRepository::validateAlphabet(alphabet);
            if (!r.error.isEmpty()) return r;
            r.options.alphabet = alphabet;
        }
    }
    r.outcome = Result::Outcome::Run;
    return r;
}

}  // namespace orvane::backend
