// The entry of bench_imagelib. Every case warms up before it is timed: unless
// the command line sets its own `--benchmark_min_warmup_time`, each case first
// runs untimed for at least 0.1 s (or its fixed iteration count once), so
// first-touch page faults, lazily built tables and cold caches stay out of
// the reported times.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

int main(int argc, char **argv)
{
    static char warmup[] = "--benchmark_min_warmup_time=0.1";
    std::vector<char *> args(argv, argv + argc);
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::strncmp(argv[i], "--benchmark_min_warmup_time", 27) == 0;
    if (!given)
        args.insert(args.begin() + (argc > 0 ? 1 : 0), warmup);
    args.push_back(nullptr);
    int n = (int)args.size() - 1;
    benchmark::Initialize(&n, args.data());
    if (benchmark::ReportUnrecognizedArguments(n, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
