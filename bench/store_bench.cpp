// Store speed: opening a large log, how long put() keeps the caller, and the writer's throughput.
#include "store/LogStore.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <chrono>

using orvane::store::LogStore;

namespace {

// 10 keys of 10 MB each: a 100 MB log.
void BM_Open100MBStoreWith10Keys(benchmark::State& state) {
    QTemporaryDir dir;
    {
        auto s = LogStore::open(dir.path(), "big").store;
        const QString value(10 * 1000 * 1000, u'x');
        for (int i = 0; i < 10; ++i) s->put(QStringLiteral("key%1").arg(i), value);
        s->flush();
    }
    for (auto _ : state) {
        auto s = LogStore::open(dir.path(), "big").store;
        benchmark::DoNotOptimize(s->size());
    }
}
BENCHMARK(BM_Open100MBStoreWith10Keys)->Unit(benchmark::kMillisecond)->UseRealTime();

// Time the caller spends in put() for a 50 MB value; the disk work is timed separately.
void BM_Put50MBReturnsToCaller(benchmark::State& state) {
    QTemporaryDir dir;
    auto s = LogStore::open(dir.path(), "put").store;
    const QString value(50 * 1000 * 1000, u'y');
    double writeSeconds = 0;
    for (auto _ : state) {
        s->put("catalogue", value);
        state.PauseTiming();
        const auto start = std::chrono::steady_clock::now();
        s->flush();
        writeSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.ResumeTiming();
    }
    state.counters["disk_MBps"] = double(state.iterations()) * 50.0 / writeSeconds;
}
BENCHMARK(BM_Put50MBReturnsToCaller)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(10);

void BM_PutSmallValue(benchmark::State& state) {
    QTemporaryDir dir;
    auto s = LogStore::open(dir.path(), "small").store;
    int i = 0;
    for (auto _ : state) s->put(QStringLiteral("k%1").arg(i++ % 100), QStringLiteral("value"));
    s->flush();
}
BENCHMARK(BM_PutSmallValue);

// The writer's throughput: bursts of 100 small writes, each burst waited for with flush(), the
// way a screen saves its marks; and one put followed by its flush, what a single save costs.
void BM_WriterBurstsOf100(benchmark::State& state) {
    QTemporaryDir dir;
    auto s = LogStore::open(dir.path(), "burst").store;
    const QString value(100, u'v');
    int i = 0;
    for (auto _ : state) {
        for (int n = 0; n < 100; ++n) s->put(QStringLiteral("k%1").arg(i++ % 1000), value);
        s->flush();
    }
    state.counters["writes_per_s"] =
        benchmark::Counter(double(state.iterations()) * 100.0, benchmark::Counter::kIsRate);
}
BENCHMARK(BM_WriterBurstsOf100)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_PutThenFlush(benchmark::State& state) {
    QTemporaryDir dir;
    auto s = LogStore::open(dir.path(), "one").store;
    int i = 0;
    for (auto _ : state) {
        s->put(QStringLiteral("k%1").arg(i++ % 100), QStringLiteral("value"));
        s->flush();
    }
}
BENCHMARK(BM_PutThenFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
