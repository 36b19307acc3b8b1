#include "PanelCommandLine.h"

#include "common/ServerRunner.h"

#include "DemoCatalogue.h"
#include "DemoMedia.h"

#include <cmath>

namespace orvane::panel {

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
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString name = arguments[i];
        if (name == QLatin1String("--help") || name == QLatin1String("-h")) {
            r.outcome = Result::Outcome::Help;
            return r;
        }
        if (name == QLatin1String("--html-lists")) {
            r.options.htmlLists = true;
            continue;
        }
        QString value;
        const qsizetype eq = name.indexOf(u'=');
        if (name.startsWith(QLatin1String("--")) && eq > 0) {
            value = name.mid(eq + 1);
            name = name.left(eq);
        } else if (i + 1 < arguments.size()) {
            value = arguments[++i];
        } else {
            r.error = QStringLiteral("%1 needs a value").arg(name);
            return r;
        }
        if (name == QLatin1String("--listen")) {
            if (!orvane::server::parseListen(value, r.options.host, r.options.port)) {
                r.error = QStringLiteral("--listen expects HOST:PORT, found \"%1\"").arg(value);
                return r;
            }
        } else if (name == QLatin1String("--size")) {
            bool ok = false;
            const int size = value.toInt(&ok);
            if (!ok || size < DemoCatalogue::MinSize || size > DemoCatalogue::MaxSize) {
                r.error = QStringLiteral("--size expects a whole number from %1 to %2")
                              .arg(DemoCatalogue::MinSize)
                              .arg(DemoCatalogue::MaxSize);
                return r;
            }
            r.options.size = size;
        } else if (name == QLatin1String("--live-categories")) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 1 || count > DemoCatalogue::MaxLiveCategories) {
                r.error = QStringLiteral("--live-categories expects a whole number from 1 to %1")
                              .arg(DemoCatalogue::MaxLiveCategories);
                return r;
            }
            r.options.liveCategories = count;
        } else if (name == QLatin1String("--movie-categories")) {
            bool ok = false;
            const int count = value.toInt(&ok);
            if (!ok || count < 1 || count > DemoCatalogue::MaxMovieCategories) {
                r.error = QStringLiteral("--movie-categories expects a whole number from 1 to %1")
                              .arg(DemoCatalogue::MaxMovieCategories);
                return r;
            }
            r.options.movieCategories = count;
        } else if (name == QLatin1String("--throttle")) {
            bool ok = false;
            const qlonglong rate = value.toLongLong(&ok);
            if (!ok || rate < 1) {
                r.error = QStringLiteral("--throttle expects bytes per second, a whole number from 1");
                return r;
            }
            r.options.throttle = rate;
        } else if (name == QLatin1String("--long-series")) {
            const QStringList parts = value.split(u'x');
            bool okSeasons = false, okEpisodes = false;
            const int seasons = parts.value(0).toInt(&okSeasons);
            const int episodes = parts.value(1).toInt(&okEpisodes);
            if (parts.size() != 2 || !okSeasons || !okEpisodes || seasons < 1 || episodes < 1 ||
                seasons > DemoCatalogue::MaxLongSeasons || episodes > DemoCatalogue::MaxLongEpisodes) {
                r.error = QStringLiteral("--long-series expects SEASONSxEPISODES, up to %1x%2")
                              .arg(DemoCatalogue::MaxLongSeasons)
                              .arg(DemoCatalogue::MaxLongEpisodes);
                return r;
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
                return r;
            }
            r.options.timeOffsetSeconds = std::llround(hours * 3600);
        } else {
            r.error = QStringLiteral("unknown option %1").arg(name);
            return r;
        }
    }
    // Stream addresses carry the account percent-encoded, so any character may be in it.
    if (r.options.username.isEmpty() || r.options.password.isEmpty()) {
        r.error = QStringLiteral("--username and --password must be non-empty");
        return r;
    }
    if (r.options.mediaDir.isEmpty()) {
        r.error = QStringLiteral("--media-dir needs a directory");
        return r;
    }
    r.outcome = Result::Outcome::Run;
    return r;
}

}  // namespace orvane::panel
