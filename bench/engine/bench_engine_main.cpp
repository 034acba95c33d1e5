// The entry of bench_engine: the program's allocator settings first, as the
// program makes them at start-up, so the cases time the page faults the
// program has and not those of glibc's defaults.
#include "startup.h"

#include <benchmark/benchmark.h>

int main(int argc, char **argv)
{
    // Started as the program starts: its heap on huge pages where the
    // system gives them on request.
    StartWithLargePages(argv);
    TuneMemoryAllocator();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
