// From a slider change in the RAW adjustment window to the new preview: the
// window asks its canvas for a recalculation, the calculation thread runs the
// engine's RAW chain over the 1-megapixel exposure, and the canvas turns the
// result into its pixmap (and the histogram), as after a move of the
// exposure or white-balance slider.
#include "bench_librarystart.h"
#include "raw/crawmodule.h"
#include "raw/crawmodulecalcthread.h"
#include "raw/crawmoduleimage.h"
#include "raw/crawmodulelabel.h"
#include "mainwindow/tavmainwindow.h"

#include "MP_calc.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QThread>

#include <cmath>
#include "tavmainwindow_testaccess.h"

namespace {

// Times a round trip through the RAW window: two sliders change, the calculation thread works, and
// the canvas holds a new pixmap. Exposure() builds a synthetic picture, which is put into a series
// that temporarily replaces the main window's own. The timed loop runs inside the s_RunDialog
// hook, so it executes only while window->Show() has the dialog open. Library start-up must come
// before the benchmarks, and the hook and the series pointer are put back before the locals they
// refer to go away.
CExposure *Exposure(unsigned w, unsigned h)
{
    auto *e = new CExposure;
    e->m_uiWidth = e->m_uiPreviewWidth = w;
    e->m_uiHeight = e->m_uiPreviewHeight = h;
    if (!e->CreateBuffer())
        return e;
    for (unsigned y = 0; y < h; ++y)
        for (unsigned x = 0; x < w; ++x) {
            unsigned short *px = &e->m_pusBuffer[(std::size_t(y) * w + x) * 3];
            // v stays within 0.25 to 0.85, so the channels fit in 16 bits. At x = 0, y = 0 it is
            // 0.5, giving 32767, 29490 and 32767.
            const float v = 0.5f + 0.25f * std::sin(x * 0.05f) * std::cos(y * 0.031f) + 0.1f * ((x ^ y) & 7) / 7.0f;
            px[0] = (unsigned short)(65535.0f * std::fmin(1.0f, v));
            px[1] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.9f * v));
            px[2] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.8f * v + 0.1f));
        }
    std::copy(e->m_pusBuffer, e->m_pusBuffer + std::size_t(w) * h * 3, e->m_pusPreviewBuffer);
    return e;
}

void BM_RawSliderChangeToNewPreview(benchmark::State &state)
{
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const unsigned w = 1224, h = 816;
    TavMainWindow main(-1, QString(), "Linux");
    CExposureSeries *saved = main.Document().ExposureSeries();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CExposure *e = Exposure(w, h);
    series.AddExposure(e);
    series.SetMaster(e);
    TavMainWindowTestAccess::m_pExposureSeries(main) = &series;
    CRawModule *window = main.Parts().pRawModule;
    bool ran = false;
    CRawModule::s_RunDialog = [&](CRawModule *wnd) {
        wnd->show();
        // Pumps events instead of blocking, so this thread can still handle what the calculation
        // posts. The last pass delivers events queued when the pointer became null.
        auto idle = [] {
            while (CRawModuleLabel::g_pCalcThread != nullptr)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
            QCoreApplication::processEvents();
        };
        // Keeps any calculation begun by opening the window out of the first iteration.
        idle();
        int step = 0;
        for (auto _ : state) {
            // Even steps set 0.35 and 0.7, odd ones 0.65 and 0.3, so no iteration repeats the
            // settings before it.
            const bool odd = (step++ & 1) != 0;
            wnd->GetData().SetValue(SRawModuleData::eEXPOSE_GAMMA, odd ? 0.65f : 0.35f);
            wnd->GetData().SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, odd ? 0.3f : 0.7f);
            wnd->Update(CRawModule::UpdatePreview | CRawModule::UpdateControlPanel);
            idle();
            benchmark::DoNotOptimize(wnd->GetImage()->pixmap().width());
        }
        ran = true;
        return GUI::CDialog::eREJECTED;
    };
    window->Show();
    // The lambda captures locals by reference and must not outlive this function.
    CRawModule::s_RunDialog = nullptr;
    if (!ran)
        state.SkipWithError("the window did not open");
    state.counters["threads"] = QThread::idealThreadCount();
    state.counters["megapixels"] = double(w) * h / 1e6;
    // series is destroyed before main, so the window must not keep pointing at it.
    TavMainWindowTestAccess::m_pExposureSeries(main) = saved;
}

} // namespace

// Wall time, because the calculation runs outside the measuring thread.
BENCHMARK(BM_RawSliderChangeToNewPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Needs the QApplication above: the texture path is built from applicationDirPath().
    StartLibraryAsTheProgram();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
