#include "CliCommands.h"

#include "models/RecordJson.h"
#include "repositories/content/M3uParser.h"

#include <QFile>
#include <QJsonDocument>

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <sys/mman.h>

namespace orvane::cli {

namespace {

// Records go out one at a time, so a 500k-entry playlist never becomes one JSON tree.
template <typename Ptr>
void writeList(std::FILE* f, const char* key, const QList<Ptr>& list, bool first) {
    std::fprintf(f, "%s\"%s\":[", first ? "" : ",", key);
    for (qsizetype i = 0; i < list.size(); ++i) {
        const QByteArray json = QJsonDocument(toJson(*list.at(i))).toJson(QJsonDocument::Compact);
        if (i)
            std::fputc(',', f);
        std::fwrite(json.constData(), 1, size_t(json.size()), f);
    }
    std::fputc(']', f);
}

}  // namespace

int m3uCommand(const QStringList& arguments) {
    QStringList args = arguments;
    const bool summary = args.removeAll(QStringLiteral("--summary")) > 0;
    if (args.size() != 2 || args.at(0) != QLatin1String("parse"))
        return usage();

    QFile file(args.at(1));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "orvane-cli: cannot read %s: %s\n", qPrintable(args.at(1)), qPrintable(file.errorString()));
        return 1;
    }
    // Mapped rather than copied: the text is only read once.
    QByteArray copy;
    QByteArrayView text;
    if (const uchar* mapped = file.size() > 0 ? file.map(0, file.size()) : nullptr) {
        text = QByteArrayView(mapped, file.size());
    } else {
        copy = file.readAll();
        if (file.error() != QFileDevice::NoError) {
            std::fprintf(stderr, "orvane-cli: cannot read %s: %s\n", qPrintable(args.at(1)), qPrintable(file.errorString()));
            return 1;
        }
        text = copy;
    }

    // Pages of the mapping that the parser has passed are dropped: they would otherwise count
    // towards the peak memory next to the records built from them. The next stretch is mapped
    // in with one call rather than a fault per page.
    M3uParser::Consumed release;
    if (text.data() != copy.constData()) {
        const auto base = reinterpret_cast<uintptr_t>(text.data());
        const auto size = size_t(text.size());
        const auto ahead = [base, size](size_t from) {
#ifdef MADV_POPULATE_READ
            const size_t begin = from & ~size_t(4095), end = std::min(size, begin + (16u << 20));
            if (end > begin)
                madvise(reinterpret_cast<void*>(base + begin), end - begin, MADV_POPULATE_READ);
#else
            (void)from;
#endif
        };
        ahead(0);
        release = [base, ahead](qsizetype done) {
            const size_t whole = size_t(done) & ~size_t(4095);
            if (whole > 0)
                madvise(reinterpret_cast<void*>(base), whole, MADV_DONTNEED);
            ahead(size_t(done));
        };
    }
    // Left for the process exit to reclaim: freeing millions of small records one by one right
    // before exiting would only add time.
    const M3uResult& r = *new M3uResult(M3uParser::parse(text, {}, release));
    if (summary) {
        std::printf("{\"movie_categories\":%lld,\"series_categories\":%lld,\"channel_categories\":%lld,"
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
