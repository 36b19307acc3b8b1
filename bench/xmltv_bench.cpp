// The XMLTV guide of M3U playlists, timed: making a large guide, reading it into the store, and
// answering one channel's guide from the store. Each step runs in its own process (run.sh), so
// the peak memory read at the end is that step's own.
//   xmltv_bench generate OUT.xml.gz CHANNELS DAYS
//   xmltv_bench parse IN.xml.gz STORE
//   xmltv_bench hostile attr MB | channels COUNT | programmes COUNT
//   xmltv_bench lookup STORE CHANNELS
#include "models/ChannelModel.h"
#include "repositories/content/ContentRepository.h"
#include "repositories/content/XmltvGuide.h"
#include "shared/config/AppConfig.h"
#include "shared/utils/AppConstants.h"

#include <QCoreApplication>
#include <QFile>

#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

using namespace orvane;
using Clock = std::chrono::steady_clock;

namespace {

// CPU time of this thread: what a lookup costs, without the waits of a busy machine.
double cpuSeconds() {
    // The clock counts only the time this thread runs, so a wait on a busy machine adds nothing;
    // seconds and nanoseconds are joined into one double, e.g. tv_sec 2 and tv_nsec 500000000 give
    // 2.5.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

// Wall seconds on the steady clock since a point taken earlier, so a change of the system clock
// during a step does not skew it.
double seconds(Clock::time_point since) {
    return std::chrono::duration<double>(Clock::now() - since).count();
}

// Peak resident memory of this process in kB, from the VmHWM line the kernel keeps in
// /proc/self/status; gives -1 when the file cannot be opened or has no such line, which callers
// print as -0.0 MB.
long peakRssKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}

// Unix seconds as XMLTV time text "YYYYMMDDhhmmss +0000", split into whole days and the seconds
// left in the day; callers pass only times from 1970 on.
std::string stamp(int64_t t) {
    const int64_t days = t / 86400, rest = t % 86400;
    // Civil date from days since 1970.
    int64_t z = days + 719468;
    const int64_t era = z / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    // Months are counted from March, so mp 10 and 11 are January and February, which belong to the
    // following year and add one to y.
    const int64_t m = mp < 10 ? mp + 3 : mp - 9;
    const int64_t y = yoe + era * 400 + (m <= 2);
    char out[32];
    // Fourteen digits and " +0000" take 20 characters, well inside the 32-byte buffer for any
    // four-digit year.
    std::snprintf(out, sizeof out, "%04lld%02lld%02lld%02lld%02lld%02lld +0000", (long long)y, (long long)m,
                  (long long)d, (long long)(rest / 3600), (long long)(rest / 60 % 60),
                  (long long)(rest % 60));
    return out;
}

// Picked with next() % 16, so the list must keep exactly 16 words.
const char* const kWords[] = {"news",  "world",  "match",  "live",    "night",  "morning",
                              "story", "planet", "secret", "kitchen", "travel", "science",
                              "music", "comedy", "drama",  "classic"};

// Writes a gzip guide at level 6: every channel first, then each channel's programmes back to back
// over the days asked for; returns 0 on success and 1 when the file cannot be made or closed.
int generate(const char* path, int channels, int days) {
    gzFile out = gzopen(path, "wb6");
    if (!out) return 1;
    std::string buf;
    buf.reserve(1 << 20);
    // Text gathers in buf and goes to gzwrite once it passes 1 MiB, or whatever is left when
    // forced at the end, so memory stays near 1 MiB for any guide size.
    auto flush = [&](bool force) {
        if (buf.size() > (1 << 20) || force) {
            gzwrite(out, buf.data(), unsigned(buf.size()));
            buf.clear();
        }
    };
    buf +=
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE tv SYSTEM \"xmltv.dtd\">\n"
        "<tv generator-info-name=\"xmltv_bench\">\n";
    for (int c = 0; c < channels; ++c) {
        buf += "  <channel id=\"ch" + std::to_string(c) +
               ".bench\">\n    <display-name lang=\"en\">Channel " + std::to_string(c) +
               " HD</display-name>\n    <icon src=\"http://img.example/" + std::to_string(c) +
               ".png\" />\n  </channel>\n";
        flush(false);
    }
    // Midnight UTC of yesterday: today's day number less one, times 86400, so the guide starts a
    // day back from now.
    const int64_t start = (int64_t(std::time(nullptr)) / 86400 - 1) * 86400;
    // A xorshift generator with a fixed seed, so the same channel and day counts give the same
    // lengths and titles on every run; only the start date moves with the day.
    uint64_t seed = 88172645463325252ull;
    auto next = [&] {
        seed ^= seed << 13;
        seed ^= seed >> 7;
        seed ^= seed << 17;
        return seed;
    };
    // 40 minutes on average: 36 programmes a channel a day.
    static const int kMinutes[] = {20, 30, 30, 40, 45, 55, 60};
    for (int c = 0; c < channels; ++c) {
        const std::string id = "ch" + std::to_string(c) + ".bench";
        // Programmes follow each other with no gap until one passes the window; the last one's
        // stop is not clipped, so it may end after the final day.
        for (int64_t t = start; t < start + int64_t(days) * 86400;) {
            const int64_t stop = t + kMinutes[next() % 7] * 60;
            const char* a = kWords[next() % 16];
            const char* b = kWords[next() % 16];
            buf += "  <programme start=\"" + stamp(t) + "\" stop=\"" + stamp(stop) + "\" channel=\"" + id +
                   "\">\n    <title lang=\"en\">The " + a + " " + b +
                   " show</title>\n    <desc lang=\"en\">An " + a + " hour about " + b +
                   ", with guests and a look at what comes next on " + id + ". Episode " +
                   std::to_string(next() % 500) + ".</desc>\n    <category lang=\"en\">" + b +
                   "</category>\n  </programme>\n";
            flush(false);
            t = stop;
        }
    }
    buf += "</tv>\n";
    flush(true);
    // gzclose also writes the compressed tail, so its result decides the exit status.
    return gzclose(out) == Z_OK ? 0 : 1;
}

// Reads the file in 1 MiB chunks into the builder, stopping early once feed refuses more;
// parse_seconds ends before the store is written and parse_store_seconds after.
int parse(const char* in, const char* store) {
    const auto t0 = Clock::now();
    QFile file(QString::fromLocal8Bit(in));
    if (!file.open(QIODevice::ReadOnly)) return 1;
    xmltv::GuideBuilder builder(AppConfig::get().XMLTV_MAX_BYTES);
    builder.begin();
    std::string chunk(1 << 20, '\0');
    for (qint64 n; (n = file.read(chunk.data(), qint64(chunk.size()))) > 0;)
        if (!builder.feed(chunk.data(), size_t(n))) break;
    const auto outcome = builder.end();
    const double parsed = seconds(t0);
    if (!builder.write(QString::fromLocal8Bit(store), std::time(nullptr), QStringLiteral("bench"))) return 1;
    const double total = seconds(t0);
    std::printf("outcome=%d programmes=%zu parse_seconds=%.3f parse_store_seconds=%.3f peak_rss_mb=%.1f\n",
                int(outcome), builder.programmeCount(), parsed, total, double(peakRssKb()) / 1024.0);
    return 0;
}

// A hostile guide made as it is read, never held: one endless attribute, millions of channels,
// or millions of programmes, against a playlist of 2,000 channels.
int hostile(const char* kind, int64_t amount) {
    const auto t0 = Clock::now();
    const double c0 = cpuSeconds();
    // A cap of 4000 MiB (4,194,304,000 bytes), far above what the runs feed, so the builder's own
    // limits are what the run measures.
    xmltv::GuideBuilder builder(int64_t(4000) << 20);
    std::vector<uint64_t> keys;
    // The ids ch0.bench to ch1999.bench, folded and hashed as the builder keys channels, stand for
    // the playlist given to keepOnly.
    for (int c = 0; c < 2000; ++c)
        keys.push_back(xmltv::GuideBuilder::keyHash(xmltv::foldKey(QStringLiteral("ch%1.bench").arg(c))));
    builder.keepOnly(keys);
    builder.begin();
    std::string buf = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<tv>\n";
    int64_t fed = 0;
    bool ok = true;
    // Once feed returns false, ok stays false: nothing more is fed and every loop ends; fed counts
    // the refused chunk too.
    auto flush = [&](bool force) {
        if (ok && (buf.size() > (1 << 20) || force)) {
            ok = builder.feed(buf.data(), buf.size());
            fed += int64_t(buf.size());
            buf.clear();
        }
    };
    const std::string_view k(kind);
    if (k == "attr") {
        // The id attribute is opened and fed at once, then amount MiB of 'i' follow inside its
        // quotes before it is closed.
        buf += "<channel id=\"";
        flush(true);
        const std::string mb(1 << 20, 'i');
        for (int64_t i = 0; i < amount && ok; ++i) {
            buf += mb;
            flush(false);
        }
        buf += "\"><display-name>x</display-name></channel>\n";
    } else if (k == "channels") {
        for (int64_t i = 0; i < amount && ok; ++i) {
            buf += "<channel id=\"junk" + std::to_string(i) + "\"><display-name>Junk " + std::to_string(i) +
                   "</display-name></channel>\n";
            flush(false);
        }
    } else if (k == "programmes") {
        for (int64_t i = 0; i < amount && ok; ++i) {
            // Channel i % 2000 cycles through the kept channels, in one-minute slots from a fixed
            // start, so no two programmes overlap.
            buf += "<programme channel=\"ch" + std::to_string(i % 2000) + ".bench\" start=\"" +
                   stamp(1797465600 + i * 60) + "\" stop=\"" + stamp(1797465600 + i * 60 + 60) +
                   "\"><title>Title " + std::to_string(i) + "</title><desc>Description " + std::to_string(i) +
                   "</desc></programme>\n";
            flush(false);
        }
    } else {
        // An unknown kind leaves with status 2 before anything is fed.
        return 2;
    }
    buf += "</tv>\n";
    flush(true);
    const auto outcome = builder.end();
    std::printf(
        "kind=%s amount=%lld fed_mb=%.0f outcome=%d programmes=%zu left_out=%zu seconds=%.2f "
        "cpu_seconds=%.2f peak_rss_mb=%.1f\n",
        kind, (long long)amount, double(fed) / 1048576.0, int(outcome), builder.programmeCount(),
        builder.leftOut(), seconds(t0), cpuSeconds() - c0, double(peakRssKb()) / 1024.0);
    return 0;
}

// Opens the store once, then answers 1000 lookups, each timed on the wall clock and in thread CPU
// time, in milliseconds.
int lookup(const char* path, int channels) {
    const auto t0 = Clock::now();
    const auto store = xmltv::GuideStore::open(QString::fromLocal8Bit(path));
    if (!store) return 1;
    const double open = seconds(t0);
    const qint64 now = std::time(nullptr);
    std::vector<double> times, cpu;
    size_t programmes = 0;
    const int rounds = 1000;
    for (int i = 0; i < rounds; ++i) {
        ChannelModel c;
        c.setId(QString::number(i));
        // 7919 spreads rounds over the channels: with 1000 channels, rounds 1 and 2 ask for
        // channels 919 and 838.
        c.setTitle(QStringLiteral("Channel %1 hd").arg((i * 7919) % channels));  // by display name, any case
        auto info = std::make_shared<M3uChannelInfo>();
        info->catchupType = QStringLiteral("shift");
        info->catchupDays = 3;
        info->streamUrl = QStringLiteral("http://h/live/1.ts");
        c.setM3u(*info);
        const auto s = Clock::now();
        const double c0 = cpuSeconds();
        const auto out = ContentRepository::m3uProgramsFrom(*store, c, false, now);
        cpu.push_back((cpuSeconds() - c0) * 1000);
        times.push_back(seconds(s) * 1000);
        programmes += size_t(out.programs->size());
    }
    // Taken before sorting, which would lose which answer came first.
    const double first = times.front();
    std::sort(times.begin(), times.end());
    std::sort(cpu.begin(), cpu.end());
    // The value at index q × count, capped at the last; with 1000 rounds at(0.5) is times[500] and
    // at(0.99) is times[990].
    auto at = [&](double q) { return times[std::min(times.size() - 1, size_t(q * double(times.size())))]; };
    const double cpuP99 = cpu[std::min(cpu.size() - 1, size_t(0.99 * double(cpu.size())))];
    // The first answer comes from a store just mapped: its pages are read in on that answer.
    std::printf(
        "open_ms=%.3f first_lookup_ms=%.3f lookup_p50_ms=%.3f lookup_p99_ms=%.3f lookup_max_ms=%.3f "
        "cpu_p99_ms=%.3f cpu_max_ms=%.3f programmes_per_lookup=%.0f\n",
        open * 1000, first, at(0.5), at(0.99), times.back(), cpuP99, cpu.back(), double(programmes) / rounds);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Each mode needs its arguments, else the usage text is printed and the exit status is 2; atoi
    // and atoll read text that is no number as 0.
    if (argc >= 5 && std::strcmp(argv[1], "generate") == 0)
        return generate(argv[2], std::atoi(argv[3]), std::atoi(argv[4]));
    if (argc >= 4 && std::strcmp(argv[1], "parse") == 0) return parse(argv[2], argv[3]);
    if (argc >= 4 && std::strcmp(argv[1], "lookup") == 0) return lookup(argv[2], std::atoi(argv[3]));
    if (argc >= 4 && std::strcmp(argv[1], "hostile") == 0) return hostile(argv[2], std::atoll(argv[3]));
    std::fprintf(stderr,
                 "usage: xmltv_bench generate OUT CHANNELS DAYS | parse IN STORE | lookup STORE CHANNELS\n");
    return 2;
}
