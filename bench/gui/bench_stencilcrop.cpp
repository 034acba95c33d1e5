// A tool-bar crop of an 18-megapixel photo (6000 x 3000, a 16-bit TIFF)
// through the main window, its crop window answered: with one clone stencil
// whose source the crop cuts away (its retouch is baked into the cut
// picture, and the full-size results before and after the cut give the
// retouch layer), against the same crop with no stencil at all. The photo
// is opened again before each crop, outside the timing; the counter
// "passes" is the processing passes the crop ran. Argument preview 0 works
// at full size (preview mode off), 1 at the live preview's scale.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#if MP_BENCH_HAVE_APPSHELL
#include "startup.h"
#endif
#include "bench_librarystart.h"

#include "document/cimagewriter.h"
#include "document/tavdocument.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tools/cstencilpainter.h"
#include "tools/scropresult.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

TavMainWindow *g_pWindow = nullptr;
QString g_sPhoto;

constexpr int kW = 6000, kH = 3000;
// The dust (a black disc of radius 22) and the clean spot 170 pixels above
// it that the stencil copies from; the crop's top edge passes between them.
constexpr int kSpotX = 3000, kSpotY = 1500, kDisc = 22, kSourceY = 1330, kCropTop = 1400;
constexpr float kRadius = 24.0f / float(kH);

bool WritePhoto(const QString &path)
{
    std::vector<unsigned short> v(std::size_t(kW) * kH * 3);
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x) {
            const bool disc = (x - kSpotX) * (x - kSpotX) + (y - kSpotY) * (y - kSpotY) <= kDisc * kDisc;
            for (int c = 0; c < 3; ++c)
                v[(std::size_t(y) * kW + x) * 3 + c] =
                    disc ? 0 : (unsigned short)(20000 + ((x * 3 + y * 5) % 97) * 60 + c * 4000 + (x + y) % 4000);
        }
    return CImageWriter::SaveImageFile(path, v.data(), 0, kW, kH, QString(), nullptr, SSaveOptions(), 300);
}

void Open(bool withStencil)
{
    g_pWindow->Document().clearUndo();
    TavMainWindowTestAccess::loadImage(*g_pWindow, g_sPhoto, true);
    CStencilPainter *painter = g_pWindow->Parts().pStencilPainter;
    if (withStencil && painter != nullptr) {
        SStencilData d;
        d.bFindBestMatch = false;
        d.fRadius = kRadius;
        d.SetDst(QPointF((kSpotX + 0.5) / kW, (kSpotY + 0.5) / kH));
        d.SetSrc(QPointF((kSpotX + 0.5) / kW, (kSourceY + 0.5) / kH));
        painter->SetStencilData(painter->GetNumStencils(), d);
    }
}

// Argument 0: no stencil, 1: one the crop drops.
void ToolBarCrop(benchmark::State &state)
{
    const bool withStencil = state.range(0) != 0;
    const bool preview = state.range(1) != 0;
    CProgramThreadCount threads;
    COptions::getInstance()->m_bPreviewMode = preview;
    auto previous = TavMainWindow::s_RunSeriesCropWindow;
    TavMainWindow::s_RunSeriesCropWindow = [](TavMainWindow *, SCropResult *result) {
        result->bCancelled = false;
        result->CropData.RRectCropRel.Set(0.0f, float(kCropTop) / kH, 1.0f, 1.0f);
        return true;
    };
    MP_UI_SetPPStencilCopyMode(1);
    int passes = 0, crops = 0;
    for (auto _ : state) {
        Open(withStencil);
        if (g_pWindow->Parts().pStencilPainter == nullptr ||
            g_pWindow->Parts().pStencilPainter->GetNumStencils() != (withStencil ? 1u : 0u)) {
            state.SkipWithError("the stencil was not placed");
            break;
        }
        const int before = g_pWindow->Document().MainPassCount();
        QElapsedTimer timer;
        timer.start();
        g_pWindow->OnImageCrop();
        state.SetIterationTime(double(timer.nsecsElapsed()) * 1e-9);
        passes += g_pWindow->Document().MainPassCount() - before;
        ++crops;
        if (g_pWindow->Document().ExposureSeries() == nullptr ||
            int(g_pWindow->Document().ExposureSeries()->m_uiHeight) != kH - kCropTop) {
            state.SkipWithError("the crop did not cut the photo");
            break;
        }
    }
    state.counters["passes"] = crops > 0 ? double(passes) / crops : 0.0;
    TavMainWindow::s_RunSeriesCropWindow = previous;
    g_pWindow->Document().clearUndo();
    COptions::getInstance()->m_bPreviewMode = false;
}

} // namespace

BENCHMARK(ToolBarCrop)
    ->ArgNames({"stencil", "preview"})
    ->Args({0, 0})
    ->Args({1, 0})
    ->Args({0, 1})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

int main(int argc, char **argv)
{
#if MP_BENCH_HAVE_APPSHELL
    StartWithLargePages(argv);
    TuneMemoryAllocator();
#endif
    char home[] = "/tmp/mp_bench_home_XXXXXX";
    const bool own = mkdtemp(home) != nullptr;
    if (own)
        setenv("HOME", home, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    int rc = 0;
    {
        QApplication app(argc, argv);
        StartLibraryAsTheProgram();
        QTemporaryDir dir;
        g_sPhoto = dir.path() + "/dust.tiff";
        if (!WritePhoto(g_sPhoto))
            return 1;
        // The photo is opened again over the cut one without saving it; no
        // other question may wait for an answer.
        TavDocument::s_SaveQuestion = [] { return 0; };
        TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return int(TavMessageBox::eAnswerNo); });
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        auto window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        g_pWindow = window.get();
        window->resize(1600, 1000);
        window->show();
        QCoreApplication::processEvents();
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        window->Document().clearUndo();
        window->ReleaseDocument();
    }
    if (own)
        QDir(home).removeRecursively();
    return rc;
}
