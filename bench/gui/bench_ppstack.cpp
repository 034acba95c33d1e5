// From a slider move on a parameter page of the post-processing dock to a new
// preview pixmap: the dock writes the value into the stack entry and asks for
// an update, the update runs a three-operator stack (HD luminance denoise, HD
// luminance sharpen, vignette) over a 1-megapixel work buffer and makes the pixmap,
// as the main window does for its preview.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "postprocessing/dock/_qlistwidget.h"
#include "tavslider.h"
#if MP_BENCH_HAVE_APPSHELL
#include "startup.h"
#endif

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPixmap>
#include <QThread>

#include <cmath>
#include <cstdlib>
#include <vector>
#include "tavpostprocessingdock_testaccess.h"

namespace {

std::vector<unsigned short> Picture(int w, int h)
{
    std::vector<unsigned short> p(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *px = &p[(std::size_t(y) * w + x) * 3];
            const float v = 0.5f + 0.25f * std::sin(x * 0.05f) * std::cos(y * 0.031f) + 0.1f * ((x ^ y) & 7) / 7.0f;
            px[0] = (unsigned short)(65535.0f * std::fmin(1.0f, v));
            px[1] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.9f * v));
            px[2] = (unsigned short)(65535.0f * std::fmin(1.0f, 0.8f * v + 0.1f));
        }
    return p;
}

// A masking curve that lets the whole effect through.
void OpenCurves(SOperator &op)
{
    const float xy[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (SParameter &p : op.vaParameters)
        if (p.eType == eSPLINE)
            std::copy(xy, xy + 12, p.pfValues);
}

void BM_SliderChangeToNewPreview(benchmark::State &state)
{
    MP_UI_Init("", QThread::idealThreadCount());
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    MP_UI_SetPPStencilCopyMode(0);
    const int w = 1224, h = 816;
    std::vector<unsigned short> source = Picture(w, h);

    TavPostProcessingDockWidget dock("Expertenmodus", nullptr, nullptr);
    CPostProcessing stack;
    for (const char *kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen", "MP_calcPixelVignette"}) {
        const int i = dock.FindOperatorIdxByKernel(kernel);
        if (i < 0) {
            state.SkipWithError("operator missing from the catalogue");
            return;
        }
        SOperator op = dock.CreateDefaultOperator(i);
        OpenCurves(op);
        stack.m_veOperators << op;
    }
    dock.SetCurrentPostProcessing(&stack);
    QPixmap preview;
    QObject::connect(&dock, &TavPostProcessingDockWidget::updateCurrentPostProcessing, [&] {
        CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), false);
        stack.Process(unsigned(w), unsigned(h), false);
        preview = CPostProcessing::CreatePixmap(true, false);
    });
    // The strength slider of the HD sharpen entry.
    TavPostProcessingDockTestAccess::m_pOperatorList(dock)->setCurrentRow(1);
    const int hd = dock.FindOperatorListItemIdxByRow(1);
    TavSlider *slider = dock.ParameterSet(hd).apSliders[0];
    int step = 0;
    for (auto _ : state) {
        slider->SetValueF((step++ & 1) ? 0.4f : 0.6f);
        emit slider->valueUpdated();
        benchmark::DoNotOptimize(preview.width());
    }
    state.counters["threads"] = QThread::idealThreadCount();
    CPostProcessing::DeleteBuffer();
}

} // namespace

BENCHMARK(BM_SliderChangeToNewPreview)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char **argv)
{
    // Started as the program starts: its heap on huge pages where the
    // system gives them on request.
#if MP_BENCH_HAVE_APPSHELL
    StartWithLargePages(argv);
#endif
    // The program's allocator settings, made before anything is allocated.
#if MP_BENCH_HAVE_APPSHELL
    TuneMemoryAllocator();
#endif
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
