// Reading a hand-over file whose image count is the largest integer: the
// entries are recognised by name, so the time follows the file's length and
// not the count it claims.
#include "document/clifparser.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <cstdlib>

namespace {

void ParseHugeImageCount(benchmark::State &state)
{
    QString text = "<?xml version=\"1.0\"?><Lightroom><ImageCount>2147483647</ImageCount><ImportPath>/in</ImportPath>";
    for (int i = 0; i < 200; ++i)
        text += QString("<Other%1>x</Other%1>").arg(i);
    text += "<Image0000>a.tif</Image0000><Image999999999>far.tif</Image999999999></Lightroom>";
    for (auto _ : state) {
        const CLifParser::SResult r = CLifParser::Parse(text);
        benchmark::DoNotOptimize(r.m_Images.size());
    }
}

} // namespace

BENCHMARK(ParseHugeImageCount)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
