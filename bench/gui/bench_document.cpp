// The main road as a user meets it, on a 24-megapixel JPEG (6000 x 4000):
// from "open" to the first processed preview shown in the window and the
// steps of that open, a slider move to its new preview (with the program's
// stack and with a three-operator stack, on the 24 MP photo and on a 1 MP
// one, a sharpen slider or an operator slider moving, and the split of such
// a move per operator), and
// open, process at full size and save as JPEG end to end, beside `vips
// sharpen` over the same file in the same run, and the steps of that road,
// on the 24 MP photo and on a 1 MP one (those at the program's own thread
// count, the rest at 8 threads).
// The main window runs offscreen with its own temporary HOME, the program's
// allocator settings and the library started as the program starts it.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"
#include "tavmainwindow_testaccess.h"

#if MP_BENCH_HAVE_APPSHELL
#include "startup.h"
#endif
#include "bench_librarystart.h"
#include "views/tavimagepreview.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "tavexposurelabel.h"
#include "presets/tavpresetsdockwidget.h"
#include "views/_qpreviewlabel.h"

#include "document/cimagewriter.h"
#include "exposure/sharedpixels.h"

#include "exposure/exposure.h"
#include "exposure/jpegbands.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"
#include "openclmanager.h"

#include <benchmark/benchmark.h>

#include <FreeImage.h>
#include <QApplication>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

QTemporaryDir *g_pDir = nullptr;

// The main window whose decodes can be made in this process, as they were
// before the decoding process (FreeImage, a photo's JPEG in bands): the
// yardstick of the open, kept in the bench only.
class CBenchWindow : public TavMainWindow {
public:
    using TavMainWindow::TavMainWindow;
    bool m_bDecodeInProcess = false;
    PictureFile::SLoadResult MP_FreeImage_Load(int format, const QString &path, int flags) override
    {
        if (!m_bDecodeInProcess)
            return TavMainWindow::MP_FreeImage_Load(format, path, flags);
        flags &= ~PictureFile::kHeaderWithExif; // the program's own flag, not FreeImage's
        if (format == FIF_JPEG && (flags & FIF_LOAD_NOPIXELS) == 0) {
            QFile f(path);
            if (f.open(QIODevice::ReadOnly)) {
                const QByteArray jpeg = f.readAll();
                if (FIBITMAP *b = JpegBands::Decode(jpeg, flags, std::min(6, MP_UI_GetIdealThreadCount())))
                    return PictureFile::SLoadResult(b);
            }
        }
        return PictureFile::SLoadResult(
            FreeImage_Load(FREE_IMAGE_FORMAT(format), QFile::encodeName(path).constData(), flags));
    }
};

CBenchWindow *g_pWindow = nullptr;

QString Picture(int w, int h)
{
    const QString path = g_pDir->path() + QString("/photo%1x%2.jpg").arg(w).arg(h);
    if (QFile::exists(path))
        return path;
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    unsigned state = 12345u;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            state = state * 1664525u + 1013904223u;
            const unsigned noise = (state >> 24) & 0x1f;
            unsigned short *p = &rgb[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(((x * 200 / w + noise) & 0xff) << 8);
            p[1] = (unsigned short)(((y * 200 / h + noise) & 0xff) << 8);
            p[2] = (unsigned short)((((x + y) * 100 / (w + h) + 60 + noise) & 0xff) << 8);
        }
    CImageWriter::SaveJpgImageFileSimple(path, rgb.data(), 90, w, h);
    return path;
}

QString Picture24MP() { return Picture(6000, 4000); }

// Opens the photo as the program does after start-up (full-size mode) and
// shows it in a window of a photographer's screen size.
void OpenAsAtStartUp(const QString &path)
{
    COptions::getInstance()->m_bPreviewMode = false;
    g_pWindow->SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
}

// A three-operator stack (HD luminance denoise, HD luminance sharpen,
// vignette) made current, as a chosen preset would be.
CPostProcessing *ThreeOperatorStack(benchmark::State &state)
{
    TavPostProcessingDockWidget *dock = g_pWindow->Parts().pPostProcessingDock;
    auto *stack = new CPostProcessing();
    for (const char *kernel : {"MP_calcPixelDeNoiseLumHD", "MP_calcPixelHDLumSharpen", "MP_calcPixelVignette"}) {
        const int i = dock ? dock->FindOperatorIdxByKernel(kernel) : -1;
        if (i < 0) {
            state.SkipWithError("operator missing from the catalogue");
            delete stack;
            return nullptr;
        }
        stack->m_veOperators << dock->CreateDefaultOperator(i);
    }
    g_pWindow->updatePostProcessing(stack, nullptr, false);
    return stack;
}

// A slider move: the dock marks the current stack changed and asks the main
// window for the new preview, as every parameter slider does. With
// moveOperator the first operator's first slider really moves (a step back
// and forth), so nothing measured of the picture before the sharpen stages
// can be reused; without it the move is one whose effect comes after them
// (a sharpen panel's slider). With gapMs the moves come as a hand drags a
// slider: between two moves the event loop runs for that long (untimed), so
// what the window leaves for after the shown preview is done in between.
void SliderMove(benchmark::State &state, int w, int h, bool threeOperators, bool moveOperator = false, int gapMs = 0)
{
    OpenAsAtStartUp(Picture(w, h));
    CPostProcessing *own = threeOperators ? ThreeOperatorStack(state) : nullptr;
    CPostProcessing *stack = g_pWindow->Document().CurrentPostProcessing();
    if (stack == nullptr || (threeOperators && own == nullptr) ||
        (moveOperator && (stack->m_veOperators.isEmpty() || stack->m_veOperators[0].vaParameters.isEmpty()))) {
        if (stack == nullptr)
            state.SkipWithError("no current stack");
        else if (moveOperator)
            state.SkipWithError("the stack has no operator slider");
        g_pWindow->ReleaseDocument();
        delete own;
        return;
    }
    float *slider = moveOperator ? &stack->m_veOperators[0].vaParameters[0].pfValues[0] : nullptr;
    const float start = slider ? *slider : 0.0f;
    const float step = start > 0.5f ? -0.02f : 0.02f;
    int moves = 0;
    // A hand starts dragging once the preset tiles of the opened photo are
    // drawn, which the event loop does after the open.
    if (gapMs > 0) {
        QElapsedTimer settle;
        settle.start();
        while (settle.elapsed() < 3000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    for (auto _ : state) {
        const int before = g_pWindow->Document().MainPassCount();
        if (slider)
            *slider = (moves++ & 1) ? start : start + step;
        stack->m_bRecalcNeeded = true;
        TavMainWindowTestAccess::updateCurrentPostProcessing(g_pWindow);
        if (g_pWindow->Document().MainPassCount() != before + 1)
            state.SkipWithError("no preview was processed");
        if (gapMs > 0) {
            state.PauseTiming();
            QElapsedTimer gap;
            gap.start();
            while (gap.elapsed() < gapMs)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            state.ResumeTiming();
        }
    }
    if (slider)
        *slider = start;
    state.counters["work_mp"] =
        double(CPostProcessing::GetBufferSize().width()) * CPostProcessing::GetBufferSize().height() / 1.0e6;
    g_pWindow->ReleaseDocument();
    delete own;
}

void SliderMove24MP(benchmark::State &state) { SliderMove(state, 6000, 4000, false); }
void SliderMove24MP_ThreeOperators(benchmark::State &state) { SliderMove(state, 6000, 4000, true); }
void SliderMove1MP(benchmark::State &state) { SliderMove(state, 1224, 816, false); }
void SliderMove1MP_ThreeOperators(benchmark::State &state) { SliderMove(state, 1224, 816, true); }
void SliderMove24MP_OperatorSlider(benchmark::State &state) { SliderMove(state, 6000, 4000, false, true); }
void SliderMove1MP_OperatorSlider(benchmark::State &state) { SliderMove(state, 1224, 816, false, true); }
void SliderMove1MP_OperatorSliderDragged(benchmark::State &state) { SliderMove(state, 1224, 816, false, true, 40); }

// Forwards every kernel call to the compute runtime and adds up its time by
// kernel name.
class CTimingExecutor : public IKernelExecutor {
public:
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        QElapsedTimer t;
        t.start();
        const int result = OpenCLManager::getInstance()->executeKernel(
            name, w, h, reinterpret_cast<float *>(src), reinterpret_cast<float *>(dst), 6, 6, params, category,
            progressStart, progressDelta, upload, download);
        ms[name] += t.nsecsElapsed() / 1.0e6;
        return result;
    }
    std::map<std::string, double> ms;
};

// Where a slider move's time goes, per operator of the program's stack (or
// of the three-operator stack), with an operator slider moving: counters in
// ms per move for every kernel (the "MP_calcPixel" prefix left off), the
// measurements for the automatic sharpen buttons made afresh and handed out
// again, and the rest of the move (the window's part: the work buffer, the
// pixmap, the histogram, the docks, the measurements' copy and fingerprint;
// the measurement itself runs on a worker after the preview is shown, and
// a kernel waiting for it counts in that kernel's time).
void SliderMoveOperators(benchmark::State &state, int w, int h, bool threeOperators)
{
    OpenAsAtStartUp(Picture(w, h));
    CPostProcessing *own = threeOperators ? ThreeOperatorStack(state) : nullptr;
    CPostProcessing *stack = g_pWindow->Document().CurrentPostProcessing();
    if (stack == nullptr || stack->m_veOperators.isEmpty() || stack->m_veOperators[0].vaParameters.isEmpty()) {
        state.SkipWithError("no stack with an operator slider");
        g_pWindow->ReleaseDocument();
        delete own;
        return;
    }
    CTimingExecutor timing;
    IKernelExecutor *previous = CPostProcessing::SetKernelExecutor(&timing);
    float *slider = &stack->m_veOperators[0].vaParameters[0].pfValues[0];
    const float start = *slider;
    const float step = start > 0.5f ? -0.02f : 0.02f;
    int moves = 0;
    double total = 0.0;
    QElapsedTimer t;
    for (auto _ : state) {
        *slider = (moves++ & 1) ? start : start + step;
        stack->m_bRecalcNeeded = true;
        t.start();
        TavMainWindowTestAccess::updateCurrentPostProcessing(g_pWindow);
        total += t.nsecsElapsed() / 1.0e6;
    }
    *slider = start;
    CPostProcessing::SetKernelExecutor(previous);
    const double n = double(state.iterations());
    double kernels = 0.0;
    for (const auto &k : timing.ms) {
        std::string name = k.first;
        if (name.rfind("MP_calcPixel", 0) == 0)
            name = name.substr(12);
        state.counters[name + "_ms"] = k.second / n;
        kernels += k.second;
    }
    // The two measurements on the result, as the sharpen stages make them.
    const QSize size = CPostProcessing::GetBufferSize();
    MP_Params block;
    CPostProcessing::PrepareBlock(&block, unsigned(size.width()), unsigned(size.height()), size);
    const SPostProcessingDockState dock = CPostProcessing::DockState();
    block.p[0][0] = 1.0f;
    block.p[1][0] = dock.fCat2Gradient;
    block.p[2][0] = dock.fCat2Intensity;
    block.p[3][0] = dock.fCat2Feinheit;
    block.p[4][0] = dock.fCat2Quality + 1.0f;
    block.p[5][0] = 0.75f;
    block.p[6][0] = 0.5f * dock.fCat2DeNoise + 0.25f;
    CPostProcessing::ForgetAutoSharpenMeasurement();
    t.start();
    CPostProcessing::MeasureForAutoSharpen(dock.bDeBlurRGB, size.width(), size.height(), CPostProcessing::GetBuffer(),
                                           block);
    const double fresh = t.nsecsElapsed() / 1.0e6;
    t.start();
    CPostProcessing::MeasureForAutoSharpen(dock.bDeBlurRGB, size.width(), size.height(), CPostProcessing::GetBuffer(),
                                           block);
    state.counters["measure_ms"] = fresh;
    state.counters["measure_reused_ms"] = t.nsecsElapsed() / 1.0e6;
    state.counters["rest_ms"] = (total - kernels) / n;
    state.counters["work_mp"] = double(size.width()) * size.height() / 1.0e6;
    g_pWindow->ReleaseDocument();
    delete own;
}

void SliderMoveOperators1MP(benchmark::State &state) { SliderMoveOperators(state, 1224, 816, false); }
void SliderMoveOperators24MP(benchmark::State &state) { SliderMoveOperators(state, 6000, 4000, false); }
void SliderMoveOperators1MP_ThreeOperators(benchmark::State &state) { SliderMoveOperators(state, 1224, 816, true); }

// Where a full-size pass of the program's stack on the 24 MP photo goes:
// the work buffer filled, the stack's Process, the pixmap, the histogram
// (counters in ms per step).
void SliderMoveSteps24MP(benchmark::State &state)
{
    OpenAsAtStartUp(Picture24MP());
    // The full-size result, as the 1:1 view and saving have it.
    if (COptions::getInstance()->m_bPreviewMode)
        g_pWindow->previewModeToggled(false);
    CPostProcessing *stack = g_pWindow->Document().CurrentPostProcessing();
    CExposureSeries *series = g_pWindow->Document().ExposureSeries();
    if (stack == nullptr || series == nullptr || series->m_pusBuffer == nullptr) {
        state.SkipWithError("no document");
        g_pWindow->ReleaseDocument();
        return;
    }
    const QSize full(int(series->m_uiWidth), int(series->m_uiHeight));
    double init = 0, process = 0, pixmap = 0, histogram = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        CPostProcessing::InitBuffer(series->m_pusBuffer, full, full, false);
        init += t.nsecsElapsed() / 1.0e6;
        t.start();
        stack->Process(series->m_uiWidth, series->m_uiHeight, false);
        process += t.nsecsElapsed() / 1.0e6;
        t.start();
        benchmark::DoNotOptimize(CPostProcessing::CreatePixmap(true, false).width());
        pixmap += t.nsecsElapsed() / 1.0e6;
        t.start();
        benchmark::DoNotOptimize(CPostProcessing::CreateHistogram(256, 128, true, true, true, true, false).width());
        histogram += t.nsecsElapsed() / 1.0e6;
    }
    const double n = double(state.iterations());
    state.counters["init_ms"] = init / n;
    state.counters["process_ms"] = process / n;
    state.counters["pixmap_ms"] = pixmap / n;
    state.counters["histogram_ms"] = histogram / n;
    g_pWindow->ReleaseDocument();
}

void OpenToFirstPreview(benchmark::State &state)
{
    const QString path = Picture24MP();
    COptions::getInstance()->m_bPreviewMode = true;
    g_pWindow->SyncEngineOptions();
    for (auto _ : state) {
        const int before = g_pWindow->Document().MainPassCount();
        TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
        if (g_pWindow->Document().MainPassCount() != before + 1)
            state.SkipWithError("no preview was processed");
        state.PauseTiming();
        g_pWindow->ReleaseDocument();
        state.ResumeTiming();
    }
}

// Open as after start-up (the program picks the live preview's scale) to the
// fitted preview in the window, of the 24 MP photo or of a 1 MP one (a
// photo's fixed cost beyond its decode shows there), the picture decoded in
// the decoding process (0) or, as the yardstick, in this process (1);
// counters: the file's decode alone, in ms.
void OpenToFittedPreviewOf(benchmark::State &state, int w, int h)
{
    const QString path = Picture(w, h);
    g_pWindow->m_bDecodeInProcess = state.range(0) == 1;
    double decode = 0;
    QElapsedTimer t;
    t.start();
    float value = 0.0f;
    if (FIBITMAP *bitmap = g_pWindow->LoadImageToFiBitmap(path, &value))
        SharedPixels::Unload(bitmap);
    decode = t.nsecsElapsed() / 1.0e6;
    // One open before the timed ones: the program's first open loads the
    // effects' textures and lays parts of the window out once, which
    // belongs to neither road (the road run first in this process paid it).
    COptions::getInstance()->m_bPreviewMode = false;
    g_pWindow->SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
    g_pWindow->ReleaseDocument();
    for (auto _ : state) {
        COptions::getInstance()->m_bPreviewMode = false;
        g_pWindow->SyncEngineOptions();
        const int before = g_pWindow->Document().MainPassCount();
        TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
        // The turn of the event loop after the open lays the window out and
        // paints what the open left for it: the user waits for that too.
        QCoreApplication::processEvents();
        if (g_pWindow->Document().MainPassCount() != before + 1 ||
            !TavImagePreviewTestAccess::m_pFitToScreenButton(g_pWindow->Parts().pImagePreview)->isChecked())
            state.SkipWithError("no fitted preview");
        state.PauseTiming();
        // The next open starts from a window at rest, as the user's does:
        // what the closed document left for the event loop is done here.
        g_pWindow->ReleaseDocument();
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
    g_pWindow->m_bDecodeInProcess = false;
    state.counters["decode_ms"] = decode;
}

void OpenToFittedPreview(benchmark::State &state) { OpenToFittedPreviewOf(state, 6000, 4000); }
void OpenToFittedPreview1MP(benchmark::State &state) { OpenToFittedPreviewOf(state, 1224, 816); }

// Watches the preview's picture label for the first paint of the fitted
// result of the open under way.
class CFirstPaintWatch : public QObject {
public:
    explicit CFirstPaintWatch(int passesBefore) : m_iPassesBefore(passesBefore) {}
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_iFirstPaintNs < 0 &&
            g_pWindow->Document().MainPassCount() > m_iPassesBefore &&
            TavImagePreviewTestAccess::m_pFitToScreenButton(g_pWindow->Parts().pImagePreview)->isChecked() &&
            !g_pWindow->Parts().pImagePreview->GetPixmap().isNull())
            m_iFirstPaintNs = m_Clock.nsecsElapsed();
        return QObject::eventFilter(object, event);
    }
    QElapsedTimer m_Clock;
    qint64 m_iFirstPaintNs = -1;

private:
    int m_iPassesBefore;
};

bool AllTilesDrawn()
{
    TavPresetsDockWidget *dock = g_pWindow->Parts().pPresetsDock;
    if (dock == nullptr || dock->IsPreviewTimerActive())
        return dock == nullptr;
    for (int i = 0; i < dock->TileCount(); ++i)
        if (!dock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone)
            return false;
    return true;
}

// Open a 24 MP JPEG the way a photographer does with the window on screen:
// the open starts from the event loop, as the menu command does, closing the
// photo open before, and the loop runs on as it does in the program. The
// iteration's time is the time to the fitted preview: from the command to
// the first paint of the new photo's fitted result in the preview. Counters
// (ms): preview_ms the same, tiles_ms from the command to the last preset
// tile drawn, tiles_after_preview_ms the difference, and how many tiles
// were drawn before the preview's first paint (tiles_before_preview).
void OpenToShownPreviewAndTiles(benchmark::State &state)
{
    const QString path = Picture24MP();
    QLabel *label = TavImagePreviewTestAccess::m_pPreviewLabel(g_pWindow->Parts().pImagePreview);
    double previewMs = 0.0, tilesMs = 0.0;
    int tilesBefore = 0;
    OpenAsAtStartUp(path);
    auto waitForTiles = [](int boundMs) {
        QElapsedTimer bound;
        bound.start();
        while (!AllTilesDrawn() && bound.elapsed() < boundMs)
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
        return AllTilesDrawn();
    };
    waitForTiles(30000);
    for (auto _ : state) {
        COptions::getInstance()->m_bPreviewMode = false;
        g_pWindow->SyncEngineOptions();
        CFirstPaintWatch watch(g_pWindow->Document().MainPassCount());
        label->installEventFilter(&watch);
        TavPresetsDockWidget *dock = g_pWindow->Parts().pPresetsDock;
        int drawnBeforePaint = 0;
        bool opened = false;
        watch.m_Clock.start();
        QTimer::singleShot(0, g_pWindow, [&] {
            TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
            opened = true;
        });
        QElapsedTimer bound;
        bound.start();
        while ((!opened || watch.m_iFirstPaintNs < 0) && bound.elapsed() < 30000) {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 5);
            if (opened && watch.m_iFirstPaintNs < 0 && dock) {
                drawnBeforePaint = 0;
                for (int i = 0; i < dock->TileCount(); ++i)
                    drawnBeforePaint += dock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone ? 1 : 0;
            }
        }
        const qint64 shown = watch.m_iFirstPaintNs;
        const bool tiles = waitForTiles(30000);
        const qint64 done = watch.m_Clock.nsecsElapsed();
        label->removeEventFilter(&watch);
        if (shown < 0 || !tiles) {
            state.SkipWithError(shown < 0 ? "the fitted preview was never painted" : "the tiles were not drawn");
            break;
        }
        state.SetIterationTime(double(shown) / 1.0e9);
        previewMs += shown / 1.0e6;
        tilesMs += done / 1.0e6;
        tilesBefore += drawnBeforePaint;
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["preview_ms"] = previewMs / n;
    state.counters["tiles_ms"] = tilesMs / n;
    state.counters["tiles_after_preview_ms"] = (tilesMs - previewMs) / n;
    state.counters["tiles_before_preview"] = tilesBefore / n;
    state.counters["tiles"] = g_pWindow->Parts().pPresetsDock ? g_pWindow->Parts().pPresetsDock->TileCount() : 0;
    g_pWindow->ReleaseDocument();
}

// Where the open to the fitted preview goes, step by step, in ms per step:
// the file's decode, its conversion to the 16-bit working picture in a fresh
// buffer and the scaling of that picture to the exposure's preview (as the
// loader does them), the check of the texture files (made with the first
// picture only), the whole open to the fitted preview, and on the open
// document: the main pass into the window (stack, pixmap and histogram), the
// pixmap alone, every preset tile at once (the follow-up work the window
// does after the preview) and the undo point's entry.
void OpenToFittedPreviewSteps(benchmark::State &state)
{
    const QString path = Picture24MP();
    double decode = 0, to16 = 0, scale = 0, textures = 0, open = 0, pass = 0, pixmap = 0, tiles = 0, history = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        float value = 0.0f;
        t.start();
        FIBITMAP *bitmap = g_pWindow->LoadImageToFiBitmap(path, &value);
        decode += t.nsecsElapsed() / 1.0e6;
        if (bitmap == nullptr) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
        t.start();
        std::unique_ptr<unsigned short[]> rgb(new unsigned short[std::size_t(w) * h * 3]);
        CExposure::own_FreeImage_ConvertToRGB16(bitmap, rgb.get(), true);
        to16 += t.nsecsElapsed() / 1.0e6;
        SharedPixels::Unload(bitmap);
        float pw = 0.0f, ph = 0.0f;
        MP_UI_calcPreviewResolution(float(w), float(h), MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
        std::vector<unsigned short> preview(std::size_t(std::max(1.0f, pw)) * std::size_t(std::max(1.0f, ph)) * 3);
        t.start();
        MP_MT_zoomPreviewPicture(rgb.get(), preview.data(), std::max(1.0f, pw), std::max(1.0f, ph), std::max(1.0f, pw),
                                 float(w), float(h), 0.0f, 0.0f, float(w), float(h));
        scale += t.nsecsElapsed() / 1.0e6;
        rgb.reset();
        t.start();
        MP_UI_LoadTextures(nullptr, 1);
        textures += t.nsecsElapsed() / 1.0e6;

        COptions::getInstance()->m_bPreviewMode = false;
        g_pWindow->SyncEngineOptions();
        t.start();
        TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
        open += t.nsecsElapsed() / 1.0e6;
        if (g_pWindow->Document().CurrentPostProcessing() == nullptr) {
            state.SkipWithError("no document");
            break;
        }
        t.start();
        g_pWindow->Document().ProcessStackIntoPreview(g_pWindow->Document().CurrentPostProcessing(), false, true);
        pass += t.nsecsElapsed() / 1.0e6;
        t.start();
        benchmark::DoNotOptimize(CPostProcessing::CreatePixmap(true, false).width());
        pixmap += t.nsecsElapsed() / 1.0e6;
        t.start();
        if (g_pWindow->Parts().pPresetsDock)
            g_pWindow->Parts().pPresetsDock->CreateAllPreviews(false);
        tiles += t.nsecsElapsed() / 1.0e6;
        t.start();
        TavMainWindowTestAccess::HistoryCreateEntry(*g_pWindow, false);
        history += t.nsecsElapsed() / 1.0e6;
        state.PauseTiming();
        g_pWindow->ReleaseDocument();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["decode_ms"] = decode / n;
    state.counters["to16bit_ms"] = to16 / n;
    state.counters["previewscale_ms"] = scale / n;
    state.counters["texturecheck_ms"] = textures / n;
    state.counters["open_ms"] = open / n;
    state.counters["mainpass_ms"] = pass / n;
    state.counters["pixmap_ms"] = pixmap / n;
    state.counters["presettiles_ms"] = tiles / n;
    state.counters["history_ms"] = history / n;
}

// One `vips sharpen` of the file to a JPEG at the quality our save uses, as
// its own process (as a shell loop would run it); ms, or -1 without vips.
double VipsSharpenOnce(const QString &source, const QString &target, int quality)
{
    static const QString vips = QStandardPaths::findExecutable("vips");
    if (vips.isEmpty())
        return -1.0;
    QElapsedTimer t;
    t.start();
    QProcess p;
    p.start(vips, {"sharpen", source, target + QString("[Q=%1]").arg(quality)});
    if (!p.waitForFinished(600000) || p.exitCode() != 0)
        return -1.0;
    const double ms = t.nsecsElapsed() / 1.0e6;
    QFile::remove(target);
    return ms;
}

// Open, process at full size with the program's stack and save as JPEG, of
// the 24 MP photo or of a 1 MP one; each iteration also runs `vips sharpen`
// over the same file (untimed here, its mean in vips_ms and the ratio of ours
// to it in vs_vips). Both use every core, as the program does with its
// start-up thread count and vips does by default (BENCH_THREADS chooses ours).
void OpenProcessSaveOf(benchmark::State &state, int w, int h)
{
    CProgramThreadCount threads;
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
    const QString path = Picture(w, h);
    const QString out = g_pDir->path() + "/result.jpg";
    const int quality = CImageWriter::JpegQuality(100, g_pWindow->Document().SaveOptionsSnapshot());
    COptions::getInstance()->m_bPreviewMode = false;
    g_pWindow->SyncEngineOptions();
    double ours = 0.0, vips = 0.0;
    int vipsRuns = 0;
    // Both once before the timed runs: what a process pays for its first
    // open and save (the effects' textures, the writer's first use) and vips
    // for its first run is neither road's steady cost.
    TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
    g_pWindow->saveResultImage(out, false);
    QFile::remove(out);
    g_pWindow->ReleaseDocument();
    (void)VipsSharpenOnce(path, g_pDir->path() + "/vips.jpg", quality);
    QElapsedTimer t;
    for (auto _ : state) {
        t.start();
        TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
        g_pWindow->saveResultImage(out, false);
        ours += t.nsecsElapsed() / 1.0e6;
        state.PauseTiming();
        if (!QFile::exists(out))
            state.SkipWithError("nothing was saved");
        QFile::remove(out);
        g_pWindow->ReleaseDocument();
        const double v = VipsSharpenOnce(path, g_pDir->path() + "/vips.jpg", quality);
        if (v >= 0.0) {
            vips += v;
            ++vipsRuns;
        }
        state.ResumeTiming();
    }
    if (vipsRuns > 0) {
        state.counters["vips_ms"] = vips / vipsRuns;
        state.counters["vs_vips"] = (ours / double(state.iterations())) / (vips / vipsRuns);
    }
    COptions::getInstance()->m_bPreviewMode = true;
    g_pWindow->SyncEngineOptions();
}

void OpenProcessSave(benchmark::State &state) { OpenProcessSaveOf(state, 6000, 4000); }
void OpenProcessSave1MP(benchmark::State &state) { OpenProcessSaveOf(state, 1224, 816); }

// Where open-process-save goes, step by step, in ms per step: the file's
// decode and its conversion to the 16-bit working picture (as the loader
// does them), the rest of the open to the fitted preview, the full-size merge
// and stack and pixmap the save switches to, the whole writer and, of it,
// the thumbnail and the JPEG encode alone (FreeImage's, and the banded one
// the writer uses), and the return to the preview; of the 24 MP photo or of
// a 1 MP one.
void OpenProcessSaveStepsOf(benchmark::State &state, int w, int h)
{
    CProgramThreadCount threads;
    state.counters["threads"] = MP_UI_GetIdealThreadCount();
    const QString path = Picture(w, h);
    const QString out = g_pDir->path() + "/result.jpg";
    double decode = 0, to16 = 0, open = 0, full = 0, write = 0, thumb = 0, encode = 0, bands = 0, back = 0;
    QElapsedTimer t;
    for (auto _ : state) {
        float value = 0.0f;
        t.start();
        FIBITMAP *bitmap = g_pWindow->LoadImageToFiBitmap(path, &value);
        decode += t.nsecsElapsed() / 1.0e6;
        if (bitmap == nullptr) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        std::vector<unsigned short> rgb(std::size_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) * 3);
        t.start();
        CExposure::own_FreeImage_ConvertToRGB16(bitmap, rgb.data(), true);
        to16 += t.nsecsElapsed() / 1.0e6;
        t.start();
        FIBITMAP *small = CImageWriter::MakeThumbnail(bitmap, 100);
        thumb += t.nsecsElapsed() / 1.0e6;
        if (small)
            SharedPixels::Unload(small);
        FIMEMORY *memory = FreeImage_OpenMemory(nullptr, 0);
        t.start();
        FreeImage_SaveToMemory(FIF_JPEG, bitmap, memory,
                               CImageWriter::SaveFlags(out, 100, g_pWindow->Document().SaveOptionsSnapshot()));
        encode += t.nsecsElapsed() / 1.0e6;
        FreeImage_CloseMemory(memory);
        memory = FreeImage_OpenMemory(nullptr, 0);
        t.start();
        JpegBands::Encode(bitmap, CImageWriter::SaveFlags(out, 100, g_pWindow->Document().SaveOptionsSnapshot()),
                          memory, std::min(16, MP_UI_GetIdealThreadCount()));
        bands += t.nsecsElapsed() / 1.0e6;
        FreeImage_CloseMemory(memory);
        SharedPixels::Unload(bitmap);

        COptions::getInstance()->m_bPreviewMode = false;
        g_pWindow->SyncEngineOptions();
        t.start();
        TavMainWindowTestAccess::loadImage(g_pWindow, path, true);
        open += t.nsecsElapsed() / 1.0e6;
        t.start();
        const bool switched = g_pWindow->Document().EnterFullSizeForSave();
        full += t.nsecsElapsed() / 1.0e6;
        CExposureSeries *series = g_pWindow->Document().ExposureSeries();
        t.start();
        if (series == nullptr ||
            !g_pWindow->Document().SaveImageFile(
                out, CPostProcessing::GetBuffer(), 100, false, int(series->m_uiWidth), int(series->m_uiHeight),
                series->GetMaster() ? series->GetMaster()->m_sFilePath : QString(), nullptr))
            state.SkipWithError("nothing was saved");
        write += t.nsecsElapsed() / 1.0e6;
        t.start();
        if (switched)
            g_pWindow->Document().LeaveFullSizeAfterSave();
        back += t.nsecsElapsed() / 1.0e6;
        state.PauseTiming();
        QFile::remove(out);
        g_pWindow->ReleaseDocument();
        state.ResumeTiming();
    }
    const double n = double(state.iterations());
    state.counters["decode_ms"] = decode / n;
    state.counters["to16bit_ms"] = to16 / n;
    state.counters["open_ms"] = open / n;
    state.counters["fullsize_ms"] = full / n;
    state.counters["write_ms"] = write / n;
    state.counters["thumbnail_ms"] = thumb / n;
    state.counters["encode_ms"] = encode / n;
    state.counters["encode_bands_ms"] = bands / n;
    state.counters["back_ms"] = back / n;
    COptions::getInstance()->m_bPreviewMode = true;
    g_pWindow->SyncEngineOptions();
}

void OpenProcessSaveSteps(benchmark::State &state) { OpenProcessSaveStepsOf(state, 6000, 4000); }
void OpenProcessSaveSteps1MP(benchmark::State &state) { OpenProcessSaveStepsOf(state, 1224, 816); }

// The photo's banded JPEG decode with the band count of the argument (0:
// FreeImage's own decode on one thread), from the file's bytes in memory.
void JpegDecodeBands(benchmark::State &state)
{
    QFile file(Picture24MP());
    if (!file.open(QIODevice::ReadOnly)) {
        state.SkipWithError("no photo");
        return;
    }
    const QByteArray jpeg = file.readAll();
    const int bands = int(state.range(0));
    for (auto _ : state) {
        FIBITMAP *bitmap = nullptr;
        if (bands > 0) {
            bitmap = JpegBands::Decode(jpeg, JPEG_ACCURATE, bands);
        } else {
            FIMEMORY *m = FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(jpeg.constData())),
                                               DWORD(jpeg.size()));
            bitmap = FreeImage_LoadFromMemory(FIF_JPEG, m, JPEG_ACCURATE);
            FreeImage_CloseMemory(m);
        }
        if (bitmap == nullptr) {
            state.SkipWithError("the photo did not decode");
            break;
        }
        SharedPixels::Unload(bitmap);
    }
}

} // namespace

BENCHMARK(JpegDecodeBands)
    ->Arg(0)
    ->Arg(2)
    ->Arg(4)
    ->Arg(6)
    ->Arg(8)
    ->Arg(12)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(5);
BENCHMARK(OpenToFirstPreview)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(OpenToFittedPreview)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(OpenToFittedPreview1MP)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(OpenToShownPreviewAndTiles)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(OpenToFittedPreviewSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(SliderMove24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SliderMove24MP_ThreeOperators)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SliderMove1MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMove1MP_ThreeOperators)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMove24MP_OperatorSlider)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SliderMove1MP_OperatorSlider)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMove1MP_OperatorSliderDragged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMoveOperators1MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMoveOperators24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(SliderMoveOperators1MP_ThreeOperators)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(SliderMoveSteps24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OpenProcessSave)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OpenProcessSaveSteps)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(OpenProcessSave1MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(OpenProcessSaveSteps1MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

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
        g_pDir = &dir;
        auto window = std::make_unique<CBenchWindow>(-1, QString(), "Linux");
        g_pWindow = window.get();
        window->resize(1600, 1000);
        window->show();
        // The program's event loop runs before the user opens a photo: the
        // started window's widgets take their first polish (thousands of
        // them) there, not in the first timed open.
        QCoreApplication::processEvents();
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
