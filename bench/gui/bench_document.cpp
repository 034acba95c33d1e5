// The main road as a user meets it, on a 24-megapixel JPEG (6000 x 4000):
// from "open" to the first processed preview shown in the window, and open,
// process at full size and save as JPEG end to end. The main window runs
// offscreen with its own temporary HOME.
#include "tavmainwindow.h"

#include "cimagewriter.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QTemporaryDir* g_pDir = nullptr;
TavMainWindow* g_pWindow = nullptr;

QString Picture24MP()
{
    const QString path = g_pDir->path() + "/photo24mp.jpg";
    if (QFile::exists(path))
        return path;
    const int w = 6000, h = 4000;
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    unsigned state = 12345u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const unsigned noise = (state >> 24) & 0x1f;
            unsigned short* p = &rgb[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(((x * 200 / w + noise) & 0xff) << 8);
            p[1] = (unsigned short)(((y * 200 / h + noise) & 0xff) << 8);
            p[2] = (unsigned short)((((x + y) * 100 / (w + h) + 60 + noise) & 0xff) << 8);
        }
    CImageWriter::SaveJpgImageFileSimple(path, rgb.data(), 90, w, h);
    return path;
}

void OpenToFirstPreview(benchmark::State& state)
{
    const QString path = Picture24MP();
    COptions::getInstance()->m_bPreviewMode = true;
    g_pWindow->SyncEngineOptions();
    for (auto _ : state) {
        const int before = g_pWindow->m_iMainPassCount;
        g_pWindow->loadImage(path, true);
        if (g_pWindow->m_iMainPassCount != before + 1)
            state.SkipWithError("no preview was processed");
        state.PauseTiming();
        g_pWindow->ReleaseDocument();
        state.ResumeTiming();
    }
}

void OpenProcessSave(benchmark::State& state)
{
    const QString path = Picture24MP();
    const QString out = g_pDir->path() + "/result.jpg";
    COptions::getInstance()->m_bPreviewMode = false;
    g_pWindow->SyncEngineOptions();
    for (auto _ : state) {
        g_pWindow->loadImage(path, true);
        g_pWindow->saveResultImage(out, false);
        state.PauseTiming();
        if (!QFile::exists(out))
            state.SkipWithError("nothing was saved");
        QFile::remove(out);
        g_pWindow->ReleaseDocument();
        state.ResumeTiming();
    }
    COptions::getInstance()->m_bPreviewMode = true;
    g_pWindow->SyncEngineOptions();
}

} // namespace

BENCHMARK(OpenToFirstPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(OpenProcessSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

int main(int argc, char** argv)
{
    char home[] = "/tmp/mp_bench_home_XXXXXX";
    const bool own = mkdtemp(home) != nullptr;
    if (own)
        setenv("HOME", home, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int rc = 0;
    {
        QApplication app(argc, argv);
        QTemporaryDir dir;
        g_pDir = &dir;
        auto window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        g_pWindow = window.get();
        MP_UI_SetShowExecuteKernelOutput(getenv("BENCH_KERNEL_LOG") ? 1 : 0);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window->ReleaseDocument();
    }
    if (own)
        QDir(home).removeRecursively();
    return rc;
}
