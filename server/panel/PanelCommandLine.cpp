/*
 * Reads the panel's options from the program's arguments and writes its usage text. parse starts
 * from the default media directory and hands each option and its value to a callback through
 * server::readArguments. The callback checks the value, stores it in r.options or sets r.error,
 * and says whether it knew the name. After reading, a non-empty account and media directory are
 * required, and only then is outcome set to Run.
 */
#include "PanelCommandLine.h"

#include "DemoCatalogue.h"
#include "DemoMedia.h"

#include <cmath>

namespace orvane::panel {

// The %1..%5 placeholders are filled from the catalogue limits and the default media directory, so
// the text follows those constants when they change.
QString PanelCommandLine::usage() {
    return QStringLiteral(
               "usage: orvane-panel [--listen HOST:PORT] [--size N] [--username U --password P]\n"
               "                    [--media-dir DIR] [--time-offset-hours H] [--html-lists]\n"
               "                    [--live-categories N] [--movie-categories N] [--throttle BYTES_PER_SEC]\n"
               "                    [--long-series SxE]\n"
               "  --listen HOST:PORT        address to serve (default 127.0.0.1:8766; port 0 picks a free "
               "one)\n"
               "  --size N                  catalogue items: channels, movies and series (default 60, "
               "%1..%2)\n"
               "  --username U, --password P  the one account (default demo / demo)\n"
               "  --media-dir DIR           where the demo videos are made and kept (default %3)\n"
               "  --time-offset-hours H     the panel's clock runs H hours ahead of this machine's "
               "(-24..24)\n"
               "  --html-lists              send every list as text/html (the live list always is), as some "
               "panels do\n"
               "  --live-categories N       ordinary live categories (default: about the square root of the "
               "channels)\n"
               "  --movie-categories N      ordinary movie categories (default: about the square root of the "
               "movies)\n"
               "  --throttle BYTES_PER_SEC  send each list answer (categories, channels, movies, series) at "
               "this rate;\n"
               "                            guides and everything else go at full speed\n"
               "  --long-series SxE         one more series, listed last, with S seasons of E episodes (up "
               "to %4x%5)\n")
        .arg(DemoCatalogue::MinSize)
        .arg(DemoCatalogue::MaxSize)
        .arg(DemoMedia::defaultDirectory())
        .arg(DemoCatalogue::MaxLongSeasons)
        .arg(DemoCatalogue::MaxLongEpisodes);
}

PanelCommandLine::Result PanelCommandLine::parse(const QStringList& arguments) {
    Result r;
    r.options.mediaDir = DemoMedia::defaultDirectory();
    // A failed check sets r.error and leaves `out` untouched, so the option keeps its default;
    // "abc" fails toInt, and a number outside from..to fails the range test.
    const auto wholeNumber = [&r](const QString& name, const QString& value, int from, int to, int& out) {
        bool ok = false;
        const int n = value.toInt(&ok);
        if (ok && n >= from && n <= to)
            out = n;
        else
            r.error = QStringLiteral("%1 expects a whole number from %2 to %3").arg(name).arg(from).arg(to);
    };
    // "--html-lists" is passed as the one option that takes no value. The callback returns false
    // only for a name it does not recognise; true means the option was consumed, even when its
    // value set r.error.
    const bool read = server::readArguments(
        arguments, {QStringLiteral("--html-lists")}, r, [&](const QString& name, const QString& value) {
            if (name == QLatin1String("--html-lists")) {
                r.options.htmlLists = true;
            } else if (name == QLatin1String("--listen")) {
                server::readListen(value, r);
            } else if (name == QLatin1String("--size")) {
                wholeNumber(name, value, DemoCatalogue::MinSize, DemoCatalogue::MaxSize, r.options.size);
            } else if (name == QLatin1String("--live-categories")) {
                wholeNumber(name, value, 1, DemoCatalogue::MaxLiveCategories, r.options.liveCategories);
            } else if (name == QLatin1String("--movie-categories")) {
                wholeNumber(name, value, 1, DemoCatalogue::MaxMovieCategories, r.options.movieCategories);
            } else if (name == QLatin1String("--throttle")) {
                bool ok = false;
                const qlonglong rate = value.toLongLong(&ok);
                // toLongLong fails on anything that is not a whole number, and rate < 1 also
                // rejects zero and negative rates.
                if (!ok || rate < 1) {
                    r.error = QStringLiteral("--throttle expects bytes per second, a whole number from 1");
                    return true;
                }
                r.options.throttle = rate;
            } else if (name == QLatin1String("--long-series")) {
                // "3x10" splits into "3" and "10". parts.value() gives an empty string for a
                // missing index, so "3" alone fails toInt on the episodes instead of reading past
                // the list, and "3x10x2" fails the size check.
                const QStringList parts = value.split(u'x');
                bool okSeasons = false, okEpisodes = false;
                const int seasons = parts.value(0).toInt(&okSeasons);
                const int episodes = parts.value(1).toInt(&okEpisodes);
                if (parts.size() != 2 || !okSeasons || !okEpisodes || seasons < 1 || episodes < 1 ||
                    seasons > DemoCatalogue::MaxLongSeasons || episodes > DemoCatalogue::MaxLongEpisodes) {
                    r.error = QStringLiteral("--long-series expects SEASONSxEPISODES, up to %1x%2")
                                  .arg(DemoCatalogue::MaxLongSeasons)
                                  .arg(DemoCatalogue::MaxLongEpisodes);
                    return true;
                }
                r.options.longSeasons = seasons;
                r.options.longEpisodes = episodes;
            } else if (name == QLatin1String("--username")) {
                r.options.username = value;
            } else if (name == QLatin1String("--password")) {
                r.options.password = value;
            } else if (name == QLatin1String("--media-dir")) {
                r.options.mediaDir = value;
            } else if (name == QLatin1String("--time-offset-hours")) {
                bool ok = false;
                const double hours = value.toDouble(&ok);
                if (!ok || !std::isfinite(hours) || std::abs(hours) > 24) {
                    r.error = QStringLiteral("--time-offset-hours expects hours from -24 to 24");
                    return true;
                }
                r.options.timeOffsetSeconds = std::llround(hours * 3600);
            } else {
                return false;
            }
            return true;
        });
    // When the shared reader reports failure, r goes back as it left it, without the account and
    // directory checks below.
    if (!read) return r;
    // Stream addresses carry the account percent-encoded, so any character may be in it.
    if (r.options.username.isEmpty() || r.options.password.isEmpty()) {
        r.error = QStringLiteral("--username and --password must be non-empty");
        return r;
    }
    // The directory already has a default, so this fails only when --media-dir was given an empty
    // value.
    if (r.options.mediaDir.isEmpty()) {
        r.error = QStringLiteral("--media-dir needs a directory");
        return r;
    }
    r.outcome = Result::Outcome::Run;
    return r;
}

}  // namespace orvane::panel
