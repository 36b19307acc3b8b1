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

}  // namespace

BENCHMARK_MAIN();
