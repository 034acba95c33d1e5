#pragma once
// Other work on the machine, made by the bench itself so that a "loaded"
// figure can be taken again: threads that spin on arithmetic until they are
// stopped. Their count is MP_BENCH_BUSY_THREADS when that is set, otherwise
// one less than the processors this process may run on, so the measured
// work and its yardstick share the machine with them alike.
#include <sched.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace mpbench {

inline int BusyThreadCount()
{
    if (const char *n = std::getenv("MP_BENCH_BUSY_THREADS")) {
        const int v = std::atoi(n);
        return v < 0 ? 0 : (v > 256 ? 256 : v);
    }
    cpu_set_t set;
    CPU_ZERO(&set);
    int cpus = sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
    if (cpus <= 0)
        cpus = (int)std::thread::hardware_concurrency();
    return cpus > 1 ? cpus - 1 : 1;
}

// The 1-minute load average from /proc/loadavg (-1 when it cannot be read).
inline double LoadAverage()
{
    double a = -1.0;
    if (FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &a) != 1)
            a = -1.0;
        std::fclose(f);
    }
    return a;
}

class BusyThreads {
public:
    explicit BusyThreads(int n)
    {
        for (int i = 0; i < n; ++i)
            m_threads.emplace_back([this, i] {
                // a dependent chain of integer and float work, no memory traffic
                unsigned x = 2463534242u + (unsigned)i;
                float f = 1.0f;
                while (!m_stop.load(std::memory_order_relaxed))
                    for (int k = 0; k < 4096; ++k) {
                        x ^= x << 13;
                        x ^= x >> 17;
                        x ^= x << 5;
                        f = f * 0.999f + (float)(x & 1023);
                    }
                m_sink.fetch_add(x + (unsigned)f, std::memory_order_relaxed);
            });
    }
    ~BusyThreads()
    {
        m_stop.store(true);
        for (std::thread &t : m_threads)
            t.join();
    }
    int count() const { return (int)m_threads.size(); }
    BusyThreads(const BusyThreads &) = delete;
    BusyThreads &operator=(const BusyThreads &) = delete;

private:
    std::atomic<bool> m_stop{false};
    std::atomic<unsigned> m_sink{0};
    std::vector<std::thread> m_threads;
};

} // namespace mpbench
