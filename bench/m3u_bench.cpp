// The M3U parser alone, on an in-memory playlist shaped like bench/m3u/gen_m3u.py's output
// (about 60% live channels, 25% movies, 15% series episodes).
#include "repositories/content/M3uParser.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

// Builds the same playlist bytes on every run, since the generator's seed is fixed, with exactly
// `entries` records of two lines each (an EXTINF line, then the address). A roll of 0 to 99 picks
// the kind: below 60 a live channel, 60 to 84 a movie, 85 and above a series of up to ten
// episodes.
QByteArray playlist(int entries) {
    std::mt19937 rng(20240611);
    const char* groups[] = {"UK | News", "UK | Sports", "US | Entertainment", "DE | Kids",
                            "FR | Music,Radio"};
    QByteArray out = "#EXTM3U x-tvg-url=\"http://epg.example/xmltv.php\"\n";
    // About 260 bytes per record, so the buffer seldom has to grow while appending.
    out.reserve(qsizetype(entries) * 260);
    int stream = 100000;
    // n is advanced inside the branches, because one series roll adds up to ten records.
    for (int n = 0; n < entries;) {
        const unsigned roll = rng() % 100;
        // Each record takes a fresh id, and each episode takes a further one for its address, so
        // ids are unique but not contiguous.
        const QByteArray id = QByteArray::number(stream++);
        if (roll < 60) {
            const QByteArray name = "UK: Channel " + id + " HD";
            out += "#EXTINF:-1 tvg-id=\"ch" + id + ".uk\" tvg-name=\"" + name +
                   "\" tvg-logo=\"http://logos.example-cdn.net/picons/ch" + id + ".png\" group-title=\"" +
                   groups[rng() % 5] + "\"," + name + "\nhttp://line.example-iptv.net:8080/user/pass/" + id +
                   "\n";
            ++n;
        } else if (roll < 85) {
            const QByteArray name = "Movie " + id + " (2001)";
            out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"" + name +
                   "\" tvg-logo=\"http://image.example-posters.org/t/p/w600/" + id +
                   ".jpg\" group-title=\"VOD | " + groups[rng() % 5] + "\"," + name +
                   "\nhttp://line.example-iptv.net:8080/movie/user/pass/" + id + ".mkv\n";
            ++n;
        } else {
            const QByteArray show = "Show " + id;
            for (int s = 1; s <= 2; ++s)
                for (int e = 1; e <= 5 && n < entries; ++e, ++n) {
                    const QByteArray name =
                        show + " S0" + QByteArray::number(s) + " E0" + QByteArray::number(e);
                    out += "#EXTINF:-1 tvg-id=\"\" tvg-name=\"" + name +
                           "\" tvg-logo=\"http://image.example-posters.org/t/p/w600/" + id +
                           ".jpg\" group-title=\"SERIES | Drama\"," + name +
                           "\nhttp://line.example-iptv.net:8080/series/user/pass/" +
                           QByteArray::number(stream++) + ".mkv\n";
                }
        }
    }
    return out;
}

void BM_M3uParse(benchmark::State& state) {
    const QByteArray text = playlist(int(state.range(0)));
    const orvane::M3uLists lists;
    for (auto _ : state) {
        orvane::M3uResult r = orvane::M3uParser::parse(text, lists);
        // Keeps the parse result in use so the compiler cannot drop the parse.
        benchmark::DoNotOptimize(r.channels.size());
        state.PauseTiming();  // freeing the records is not the parser's work
        r = {};
        state.ResumeTiming();
    }
    // Items are playlist records of every kind, not only channels: 10,000 per iteration for the
    // first size.
    state.SetBytesProcessed(state.iterations() * text.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
// Two playlist sizes, reported in milliseconds.
BENCHMARK(BM_M3uParse)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
