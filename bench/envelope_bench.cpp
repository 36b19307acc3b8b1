// Encode + decode of a 2 KB payload through the account service envelope.
#include "repositories/data_encode/DataEncodeRepository.h"

#include <benchmark/benchmark.h>

namespace {

// Times one encode followed by one decode of the same text, over a JSON-shaped payload of roughly
// 2 KB.
void BM_EnvelopeRoundTrip2KB(benchmark::State& state) {
    orvane::DataEncodeRepository codec;
    QString payload = QStringLiteral(R"({"app_device_id":"orvane_00:11:22:33:44:55","playlists":[)");
    // Whole playlist entries are appended until the text reaches 2,000 characters or more; the
    // comma after the last entry is chopped so the array still closes cleanly.
    while (payload.size() < 2000)
        payload += QStringLiteral(R"({"id":"12","name":"Playlist","url":"http://example.test/get.php"},)");
    payload.chop(1);
    payload += QStringLiteral("]}");
    for (auto _ : state) {
        const auto decoded = codec.customDecode(codec.customEncode(payload));
        // Using the status keeps the round trip from being optimised away.
        benchmark::DoNotOptimize(decoded.status);
    }
}
BENCHMARK(BM_EnvelopeRoundTrip2KB)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
