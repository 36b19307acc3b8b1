#pragma once

#include <QElapsedTimer>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <ctime>

namespace orvane {

// Where a catalogue load's time goes. The lists load side by side, so a phase is the sum over
// its lists and the phases together can pass the load's wall time; the CPU time beside each
// shows how much of it was work rather than waiting for a core on a busy machine.
class CataloguePhases {
public:
    enum Phase { Read, Download, Parse, Build, Store, Index, Count };

    static const char* name(Phase p) {
        static constexpr std::array<const char*, Count> names{"read",  "download", "parse",
                                                              "build", "store",    "index"};
        return names[size_t(p)];
    }

    void reset() {
        for (auto& n : m_wallNs) n.store(0, std::memory_order_relaxed);
        for (auto& n : m_cpuNs) n.store(0, std::memory_order_relaxed);
        for (auto& n : m_counts) n.store(0, std::memory_order_relaxed);
    }
    void add(Phase p, qint64 wallNs, qint64 cpuNs) {
        m_wallNs[p].fetch_add(wallNs, std::memory_order_relaxed);
        m_cpuNs[p].fetch_add(cpuNs, std::memory_order_relaxed);
        m_counts[p].fetch_add(1, std::memory_order_relaxed);
    }
    // Whether the phase ran at all in this load.
    bool ran(Phase p) const { return m_counts[p].load(std::memory_order_relaxed) > 0; }
    double wallMs(Phase p) const { return double(m_wallNs[p].load(std::memory_order_relaxed)) / 1e6; }
    double cpuMs(Phase p) const { return double(m_cpuNs[p].load(std::memory_order_relaxed)) / 1e6; }

    // CPU time of the calling thread, in nanoseconds.
    static qint64 threadCpuNs() {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return qint64(t.tv_sec) * 1000000000 + t.tv_nsec;
    }

    // Adds the time from its making to its end (or to stop()) to a phase; null phases: nothing.
    // The CPU time counts only work on one thread: a span that waits across threads (a download)
    // records its wall time alone.
    class Span {
    public:
        Span(CataloguePhases* phases, Phase p, bool cpu = true)
            : m_phases(phases), m_phase(p), m_cpu(cpu), m_cpuStart(cpu && phases ? threadCpuNs() : 0) {
            m_wall.start();
        }
        ~Span() { stop(); }
        Span(const Span&) = delete;
        Span& operator=(const Span&) = delete;
        void stop() {
            if (!m_phases) return;
            m_phases->add(m_phase, m_wall.nsecsElapsed(), m_cpu ? threadCpuNs() - m_cpuStart : 0);
            m_phases = nullptr;
        }
        // Records nothing: the phase did not happen after all.
        void dismiss() { m_phases = nullptr; }

    private:
        CataloguePhases* m_phases;
        Phase m_phase;
        bool m_cpu;
        qint64 m_cpuStart;
        QElapsedTimer m_wall;
    };

private:
    std::array<std::atomic<qint64>, Count> m_wallNs{};
    std::array<std::atomic<qint64>, Count> m_cpuNs{};
    std::array<std::atomic<int>, Count> m_counts{};
};

}  // namespace orvane
