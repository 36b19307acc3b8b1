#include "CliCommands.h"

#include "models/RecordJson.h"
#include "repositories/content/M3uParser.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace orvane::cli {

namespace {

// Records go out one at a time, so a 500k-entry playlist never becomes one JSON tree.
template <typename Ptr>
void writeList(std::FILE* f, const char* key, const QList<Ptr>& list, bool first) {
    std::fprintf(f, "%s\"%s\":[", first ? "" : ",", key);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QByteArray json = QJsonDocument(toJson(*list.at(i))).toJson(QJsonDocument::Compact);
        if (i) std::fputc(',', f);
        std::fwrite(json.constData(), 1, size_t(json.size()), f);
    }
    std::fputc(']', f);
}

// The whole file mapped read-only: records point into its pages, which the page cache already
// holds, so nothing is copied or zeroed. Null where it cannot be mapped. The mapping stays for the
// life of the process, like the result.
std::optional<M3uResult> parseMapped(QFile& file) {
    const qint64 size = file.size();
    if (size <= 0) return std::nullopt;
    uchar* text = file.map(0, size);
    if (!text) return std::nullopt;
#if defined(__linux__) && defined(MADV_POPULATE_READ)
    // One call maps every page instead of a fault per page.
    madvise(text, size_t(size), MADV_POPULATE_READ);
#endif
    const std::shared_ptr<const void> owner(text, [](const void*) {});
    return M3uParser::parse(QByteArrayView(reinterpret_cast<const char*>(text), size), {}, owner);
}

// Through one buffer, for what cannot be mapped (a pipe). Null on a read error.
std::optional<M3uResult> parseRead(QFile& file) {
    M3uParser parser({}, file.isSequential() ? 0 : file.size());
    QByteArray buffer(1 << 20, Qt::Uninitialized);
    qsizetype kept = 0;
    for (;;) {
        if (kept == buffer.size())  // one entry longer than the buffer
            buffer.resize(buffer.size() * 2);
        const qint64 got = file.read(buffer.data() + kept, buffer.size() - kept);
        if (got < 0) return std::nullopt;
        if (got == 0) break;
        const qsizetype filled = kept + qsizetype(got);
        const qsizetype done = parser.feed(QByteArrayView(buffer.constData(), filled));
        kept = filled - done;
        std::memmove(buffer.data(), buffer.constData() + done, size_t(kept));
    }
    return parser.finish(QByteArrayView(buffer.constData(), kept));
}

}  // namespace

int m3uCommand(const QStringList& arguments) {
    QStringList args = arguments;
    const bool summary = args.removeAll(QStringLiteral("--summary")) > 0;
    if (args.size() != 2 || args.at(0) != QLatin1String("parse")) return usage();

    QFile file(args.at(1));
    const auto cannotRead = [&file, &args] {
        std::fprintf(stderr, "orvane-cli: cannot read %s: %s\n", qPrintable(args.at(1)),
                     qPrintable(file.errorString()));
        return 1;
    };
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered)) return cannotRead();
    std::optional<M3uResult> parsed;
    if (!file.isSequential()) parsed = parseMapped(file);
    if (!parsed) parsed = parseRead(file);
    if (!parsed) return cannotRead();
    // Left for the process exit to reclaim: freeing millions of small records one by one right
    // before exiting would only add time.
    const M3uResult& r = *new M3uResult(std::move(*parsed));

    if (summary) {
        std::printf(
            "{\"movie_categories\":%lld,\"series_categories\":%lld,\"channel_categories\":%lld,"
            "\"movies\":%lld,\"series\":%lld,\"channels\":%lld}\n",
            qlonglong(r.movieCategories.size()), qlonglong(r.seriesCategories.size()),
            qlonglong(r.channelCategories.size()), qlonglong(r.movies.size()), qlonglong(r.series.size()),
            qlonglong(r.channels.size()));
        return 0;
    }
    std::fputc('{', stdout);
    writeList(stdout, "movie_categories", r.movieCategories, true);
    writeList(stdout, "series_categories", r.seriesCategories, false);
    writeList(stdout, "channel_categories", r.channelCategories, false);
    writeList(stdout, "movies", r.movies, false);
    writeList(stdout, "series", r.series, false);
    writeList(stdout, "channels", r.channels, false);
    std::fputs("}\n", stdout);
    std::fflush(stdout);
    return 0;
}

}  // namespace orvane::cli
