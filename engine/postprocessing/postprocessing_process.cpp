// Processing a filter stack over one of the shared work buffers in place: the
// film type, every active operator with its multi-pass rules, the fixed
// sharpening and grain stages, the selective painting and the clone stencils.
#include "postprocessing/postprocessing.h"
#include "postprocessing/cretouchlayer.h"
#include "mp_log.h"
#include "postprocessing/postprocessing_util.h"

#include "exposureseries/exposureseries.h"
#include "exposure/kernelcall.h"
#include "exposure/librarysettingsguard.h"
#include "helper/helper_services.h"
#include "openclmanager.h"
#include "statistic/tavstatistic.h"

#include "MP_calc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QMetaObject>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

static_assert(SParameter::VALUE_COUNT == MP_MAX_PARAMETERSETS, "a parameter is one row of the kernel block");

namespace {
thread_local int t_processDepth = 0;
thread_local bool t_stepFailed = false;
} // namespace

namespace pp {

void NoteStepFailed()
{
    if (t_processDepth > 0)
        t_stepFailed = true;
}

bool StepFailed() { return t_processDepth > 0 && t_stepFailed; }

bool KernelOutputLines() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

bool ForcesCPU(const char *kernel) { return MP_UI_checkKernelForcesCPU(kernel) == 1; }

void OnGuiThread(std::function<void()> fn)
{
    if (CPostProcessing::IsGuiThread()) {
        fn();
        return;
    }
    // A worker thread never touches a widget: the step is queued to the GUI
    // thread, which may well be waiting for this run, so nothing blocks on it.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, std::move(fn), Qt::QueuedConnection);
}

void Progress(int category, float fraction)
{
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->AddProgress(category, fraction);
}

int FillRows(const SOperator &op, float (*rows)[MP_MAX_PARAMETERSETS])
{
    std::memset(rows, 0, sizeof(float) * MP_MAX_PARAMETER * MP_MAX_PARAMETERSETS);
    // A kernel reads 11 parameter rows: parameters beyond them (possible in a
    // preset file) are never copied past the block.
    const int count = std::min<int>(int(op.vaParameters.size()), MP_MAX_PARAMETER);
    int kinds[MP_MAX_PARAMETER] = {};
    for (int r = 0; r < count; ++r) {
        std::memcpy(rows[r], op.vaParameters[r].pfValues, sizeof(float) * MP_MAX_PARAMETERSETS);
        kinds[r] = op.vaParameters[r].eType;
    }
    // An operator built in code, or kept from before its rows were
    // completed, still runs with a neutral curve and full opacity.
    const QByteArray kernel = op.strKernel.toLatin1();
    return SOperator::CompleteRows(kernel.constData(), kinds, count, rows);
}

void CopyRow(MP_Params *block, int row, const float *values)
{
    if (row >= 0 && row < MP_MAX_PARAMETER)
        std::memcpy(block->p[row], values, sizeof(float) * MP_MAX_PARAMETERSETS);
}

void ClearRow(MP_Params *block, int row)
{
    if (row >= 0 && row < MP_MAX_PARAMETER)
        std::memset(block->p[row], 0, sizeof(float) * MP_MAX_PARAMETERSETS);
}

void ClearRows(MP_Params *block) { std::memset(block->p, 0, sizeof(block->p)); }

void SetCurve(MP_Params *block, int row, const float (&xy)[12])
{
    for (int k = 0; k < 12; ++k)
        block->p[row][k] = xy[k];
}

void SetAllOnesCurve(MP_Params *block, int row)
{
    static const float ones[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    SetCurve(block, row, ones);
}

void SetKernelCurve(MP_Params *block, const char *kernel, const float (&xy)[12])
{
    const int row = KernelCurveRow(kernel);
    if (row >= 0)
        SetCurve(block, row, xy);
}

void SetKernelAllOnesCurve(MP_Params *block, const char *kernel)
{
    const int row = KernelCurveRow(kernel);
    if (row >= 0)
        SetAllOnesCurve(block, row);
}

void ClearKernelGeometry(MP_Params *block, const char *kernel) { ClearRow(block, KernelGeometryRow(kernel)); }

std::unique_ptr<MP_Params> NewBlock()
{
    std::unique_ptr<MP_Params> block(new MP_Params);
    std::memset(block.get(), 0, sizeof(MP_Params));
    return block;
}

} // namespace pp

using namespace pp;

// ------------------------------------------------------ kernel device order

bool CPostProcessing::IsMainKernelNeeded(const SOperator &op) const
{
    std::unique_ptr<MP_Params> block = NewBlock();
    FillRows(op, block->p);
    const QByteArray kernel = op.strKernel.toLatin1();
    return MP_UI_isKernelExecutionNeeded(kernel.constData(), block.get()) != 0;
}

bool CPostProcessing::IsNextKernelCPU(unsigned i) const
{
    for (int j = int(i) + 1; j < m_veOperators.size(); ++j) {
        const SOperator &op = m_veOperators[j];
        if (!op.bActive)
            continue;
        if (op.iprecalcSmooth > 0)
            return ForcesCPU("MP_calcPixelLocalContrast");
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.strKernel.toLatin1().constData());
        if (op.bCalcBW)
            return ForcesCPU("MP_calcPixelbwpoint");
    }
    return true;
}

bool CPostProcessing::IsLastKernelCPU(unsigned i) const
{
    const int start = std::min<qsizetype>(qsizetype(i), m_veOperators.size()) - 1;
    for (int j = start; j >= 0; --j) {
        const SOperator &op = m_veOperators[j];
        if (!op.bActive)
            continue;
        if (op.bCalcBW)
            return ForcesCPU("MP_calcPixelbwpoint");
        if (IsMainKernelNeeded(op))
            return ForcesCPU(op.strKernel.toLatin1().constData());
        if (op.iprecalcSmooth > 0)
            return ForcesCPU("MP_calcPixelLocalContrast");
    }
    return true;
}

// ------------------------------------------------------------------ Process

namespace {

// One operator's run within the stack.
struct SOperatorRun {
    const char *kernel;
    unsigned short *buffer;
    QSize size;
    MP_Params *block;
    float (*operatorRows)[MP_MAX_PARAMETERSETS]; // the operator's own rows, as read from the stack
    bool mainBuffer;                             // the run on the main buffer reports progress, the preview's does not
    float progressStart;                         // the operator's share of the progress range
    float progressSpan;
    bool uploadFirst;   // the first kernel call uploads the picture
    bool downloadLast;  // the last kernel call reads the picture back
    int toneIterations; // the 3D tone-mapping iterations
};

int Category(const SOperatorRun &run) { return run.mainBuffer ? 5 : -1; }
float MainOnly(const SOperatorRun &run, float value) { return run.mainBuffer ? value : 0.0f; }

void RunToneMapping(const SOperatorRun &run)
{
    MP_Params *b = run.block;
    const int iterations = run.toneIterations;
    const float unit = run.mainBuffer ? run.progressSpan / float(2 * iterations + 21) : 0.0f;
    const float sharpenWeight = MP_max(b->p[3][0], b->p[4][0]);
    int multipleMode = MP_UI_GetTonemappingMultipleMode();
    if (multipleMode > 0) {
        const float v = b->p[1][0];
        b->p[1][0] = v * (1.0f - v) + v * std::pow(v, 2.71f);
    }
    CPostProcessing::RunKernel(run.kernel, run.buffer, run.buffer, run.size, b, Category(run),
                               MainOnly(run, run.progressStart), MainOnly(run, (20 - multipleMode) * unit),
                               run.uploadFirst, (iterations == 0 && multipleMode == 0) ? run.downloadLast : false);

    // The repeated passes work on plain luminance.
    const bool adaptive = MP_UI_GetAdaptiveLumPerPixelMode() != 0;
    {
        CLibrarySettingsGuard settings;
        settings.Set(MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode, 0);
        multipleMode = MP_UI_GetTonemappingMultipleMode();
        for (int j = 0; j < multipleMode; ++j) {
            b->p[0][0] = 0.0f;
            b->p[1][0] = 0.5f * b->p[1][0] + 0.25f;
            b->p[3][0] = 0.0f;
            b->p[4][0] = 0.0f;
            CopyRow(b, 7, run.operatorRows[7]);
            CPostProcessing::RunKernel(run.kernel, run.buffer, run.buffer, run.size, b, Category(run),
                                       MainOnly(run, run.progressStart + (20 - multipleMode + j) * unit),
                                       MainOnly(run, unit), adaptive,
                                       adaptive || (run.downloadLast && j == multipleMode - 1 && iterations == 0));
        }
    }

    if (iterations > 0) {
        const float divisor = float(iterations) * (1.7f + float(iterations - 2) / -18.0f);
        for (int k = 1; k <= iterations; ++k) {
            b->p[0][0] = sharpenWeight;
            b->p[1][0] = float(k) / divisor;
            CopyRow(b, 2, run.operatorRows[7]);
            CPostProcessing::RunKernel("MP_calcPixelSubSharpen", run.buffer, run.buffer, run.size, b, Category(run),
                                       MainOnly(run, run.progressStart + (18 + 2 * k) * unit), MainOnly(run, unit),
                                       adaptive, adaptive);
            CopyRow(b, 2, run.operatorRows[7]);
            CPostProcessing::RunKernel("MP_calcPixelSubDeNoiseAverage", run.buffer, run.buffer, run.size, b,
                                       Category(run), MainOnly(run, run.progressStart + (19 + 2 * k) * unit),
                                       MainOnly(run, unit), adaptive, adaptive);
        }
        CopyRow(b, 2, run.operatorRows[7]);
        CPostProcessing::RunKernel("MP_calcPixelSubSharpen", run.buffer, run.buffer, run.size, b, Category(run),
                                   MainOnly(run, run.progressStart + (20 + 2 * iterations) * unit), MainOnly(run, unit),
                                   adaptive, adaptive || run.downloadLast);
    }
}

void RunDeNoiseHD(const SOperatorRun &run)
{
    MP_Params *b = run.block;
    const MP_Params saved = *b;
    b->p[3][0] = 0.0f;
    b->p[3][1] = 100.0f;
    CPostProcessing::RunKernel(run.kernel, run.buffer, run.buffer, run.size, b, 5, run.progressStart,
                               0.75f * run.progressSpan, run.uploadFirst, false);
    *b = saved;
    b->p[0][0] = 0.33333f * b->p[0][0];
    b->p[1][0] = 0.5f * b->p[1][0];
    CPostProcessing::RunKernel(run.kernel, run.buffer, run.buffer, run.size, b, 5,
                               run.progressStart + 0.75f * run.progressSpan, 0.25f * run.progressSpan, false,
                               run.downloadLast);
}

void RunDeNoiseUHD(const SOperatorRun &run)
{
    MP_Params *b = run.block;
    // The two kernels run in different places: the picture changes hands between them.
    const bool handOver = MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLumUHD") !=
                          MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLumHD");
    const MP_Params saved = *b;
    b->p[3][0] = 0.0f;
    b->p[3][1] = 100.0f;
    CPostProcessing::RunKernel("MP_calcPixelDeNoiseLumUHD", run.buffer, run.buffer, run.size, b, 5, run.progressStart,
                               0.75f * run.progressSpan, run.uploadFirst, handOver);
    *b = saved;
    b->p[0][0] = 0.33333f * b->p[0][0];
    b->p[1][0] = 0.75f * b->p[1][0] + 0.25f;
    CPostProcessing::RunKernel("MP_calcPixelDeNoiseLumHD", run.buffer, run.buffer, run.size, b, 5,
                               run.progressStart + 0.75f * run.progressSpan, 0.25f * run.progressSpan, handOver,
                               run.downloadLast);
}

void RunDeNoiseIterHD(const SOperatorRun &run)
{
    MP_Params *b = run.block;
    const MP_Params saved = *b;
    // The pass count comes from a parameter row (outside input): a
    // non-finite or huge value never reaches the int conversion.
    const float passLimitValue = 199.0f * b->p[2][0] + 1.0f;
    const int passLimit = std::isfinite(passLimitValue) ? int(std::clamp(passLimitValue, -1.0f, 1.0e6f)) : 0;
    const float strength = b->p[0][0];
    const float quality = b->p[1][0];
    // strength * 0.9659^(i - 1) only falls with i, so the largest i that
    // passes is the one before the first that fails.
    int passes = 1;
    if (std::isfinite(strength)) {
        int last = 0;
        for (int i = 1; i <= passLimit; ++i) {
            if (strength * std::pow(0.9659f, float(i - 1)) > 0.001f)
                last = i;
            else
                break;
        }
        if (last > 0)
            passes = last;
    }
    for (int i = 1; i <= passes; ++i) {
        *b = saved;
        b->p[0][0] = strength * std::pow(0.9659f, float(i - 1));
        b->p[1][0] = quality * std::pow(0.5f, float(i - 1));
        if (i < passes) {
            b->p[4][0] = 0.0f;
            b->p[4][1] = 100.0f;
        }
        const float start = run.progressStart + float(i) * run.progressSpan / float(passes + 1);
        CPostProcessing::RunKernel(run.kernel, run.buffer, run.buffer, run.size, b, 5, start,
                                   run.progressSpan / float(passes + 1), i == 1 ? run.uploadFirst : false,
                                   i == passes ? run.downloadLast : false);
        Progress(5, start);
    }
}

// The operators' shared state during the operator loop.
struct SStackRun {
    unsigned fullWidth, fullHeight;
    unsigned short *buffer;
    QSize size;
    bool mainBuffer;
    int activeCount;                // operators that run, at least 1
    const unsigned short *original; // the unprocessed picture, or null
    MP_Params *block;
    float (*operatorRows)[MP_MAX_PARAMETERSETS];
};

// The run begins: on the main buffer the library is told a calculation
// runs and the main window learns of a new result.
void BeginRun(bool mainBuffer)
{
    MP_UI_SetPOIAllowMode(mainBuffer ? 1 : 0);
    if (!mainBuffer)
        return;
    if (KernelOutputLines())
        qCDebug(lcTrace, "BEGIN");
    MP_ClearBuffer();
    MP_UI_SetIsCalculatingMode(1);
    MP_UI_SetIsCalculatingCancelRequest(0);
    OnGuiThread([] {
        Helper::MainWindowOrDefault().FitToScreenOnFirstCalculation();
        if (IPostProcessingHost *host = CPostProcessing::Host())
            host->OnResultChanged();
    });
}

// The unprocessed copy for original-blend operators; null when no active
// operator needs one or there is no memory for it.
std::unique_ptr<unsigned short[]> KeepOriginalForBlends(const QVector<SOperator> &operators,
                                                        const unsigned short *buffer, std::size_t values)
{
    bool needed = false;
    for (const SOperator &op : operators)
        if (op.bActive && MP_UI_checkKernelIsOriginalBlend(op.strKernel.toLatin1().constData()) == 1)
            needed = true;
    std::unique_ptr<unsigned short[]> original;
    if (needed) {
        original.reset(new (std::nothrow) unsigned short[values]);
        if (original)
            std::memcpy(original.get(), buffer, values * sizeof(unsigned short));
    }
    return original;
}

int CountActive(const QVector<SOperator> &operators)
{
    int count = 0;
    for (const SOperator &op : operators)
        if (op.bActive)
            ++count;
    return std::max(count, 1);
}

// A light local-contrast smoothing before the operator's own kernel, with
// the operator's geometry and layer opacity.
void RunPrecalcSmoothing(const CPostProcessing &stack, const SStackRun &stackRun, unsigned index, int geometryRow,
                         bool mainNeeded, int done)
{
    const SOperator &op = stack.m_veOperators[int(index)];
    const char *kernel = "MP_calcPixelLocalContrast";
    const bool upload = stack.IsLastKernelCPU(index);
    const QByteArray operatorKernel = op.strKernel.toLatin1();
    const bool download = mainNeeded ? ForcesCPU(operatorKernel.constData())
                                     : (op.bCalcBW ? ForcesCPU("MP_calcPixelbwpoint") : stack.IsNextKernelCPU(index));
    MP_Params *block = stackRun.block;
    ClearRows(block);
    static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
    const int smoothingGeometryRow = KernelGeometryRow(kernel);
    const int layerRow = 3;
    block->p[0][0] = 0.05f;
    block->p[1][0] = 0.0f;
    SetKernelCurve(block, kernel, curve);
    block->p[layerRow][0] = 0.0f;
    block->p[layerRow][1] = 100.0f;
    // The operator's layer row sits just before its geometry row.
    if (geometryRow > 0 && geometryRow < MP_MAX_PARAMETER) {
        block->p[layerRow][1] = stackRun.operatorRows[geometryRow - 1][1];
        CopyRow(block, smoothingGeometryRow, stackRun.operatorRows[geometryRow]);
    } else if (geometryRow == 0) {
        CopyRow(block, smoothingGeometryRow, stackRun.operatorRows[0]);
    }
    const int total = stackRun.activeCount;
    CPostProcessing::RunKernel(kernel, stackRun.buffer, stackRun.buffer, stackRun.size, block,
                               stackRun.mainBuffer ? 5 : -1, stackRun.mainBuffer ? float(done) / total : 0.0f,
                               stackRun.mainBuffer ? 0.5f / total : 0.0f, upload, download);
}

// The depth map the kernels read: the series' when it has one, else the one
// black pixel given.
void AttachDepthMap(MP_Params *block, const CExposureSeries *series, unsigned short *blackPixel)
{
    block->depthmapwidth = 1;
    block->depthmapheight = 1;
    block->depthmap = blackPixel;
    if (series != nullptr && series->m_pusDepthBuffer != nullptr && series->m_iDepthWidth > 0 &&
        series->m_iDepthHeight > 0) {
        block->depthmapwidth = series->m_iDepthWidth;
        block->depthmapheight = series->m_iDepthHeight;
        block->depthmap = series->m_pusDepthBuffer;
    }
}

// The operator's own kernel, by the kind of kernel it is.
void RunOperatorKernel(const SOperatorRun &run, const unsigned short *original)
{
    const char *kernel = run.kernel;
    if (MP_UI_checkKernelIsTonemapping(kernel) == 1) {
        RunToneMapping(run);
    } else if (MP_UI_checkKernelIsOriginalBlend(kernel) == 1) {
        // Without the copy the operator leaves the picture as it is.
        if (original)
            CPostProcessing::RunKernel(kernel, const_cast<unsigned short *>(original), run.buffer, run.size, run.block,
                                       Category(run), MainOnly(run, run.progressStart), MainOnly(run, run.progressSpan),
                                       run.uploadFirst, run.downloadLast);
    } else if (run.mainBuffer && std::strcmp(kernel, "MP_calcPixelDeNoiseLumHD") == 0) {
        RunDeNoiseHD(run);
    } else if (run.mainBuffer && std::strcmp(kernel, "MP_calcPixelDeNoiseLumUHD") == 0) {
        RunDeNoiseUHD(run);
    } else if (run.mainBuffer && std::strcmp(kernel, "MP_calcPixelDeNoiseLumIterHD") == 0) {
        RunDeNoiseIterHD(run);
    } else {
        CPostProcessing::RunKernel(kernel, run.buffer, run.buffer, run.size, run.block, Category(run),
                                   MainOnly(run, run.progressStart), MainOnly(run, run.progressSpan), run.uploadFirst,
                                   run.downloadLast);
    }
}

// The black and white point the operator asks for after its kernel.
void RunBlackWhitePoint(const CPostProcessing &stack, const SStackRun &stackRun, unsigned index, bool mainNeeded)
{
    const SOperator &op = stack.m_veOperators[int(index)];
    const QByteArray kernel = op.strKernel.toLatin1();
    const bool upload =
        mainNeeded ? ForcesCPU(kernel.constData())
                   : (op.iprecalcSmooth < 1 ? stack.IsLastKernelCPU(index) : ForcesCPU("MP_calcPixelLocalContrast"));
    const bool download = stack.IsNextKernelCPU(index);
    MP_Params *block = stackRun.block;
    ClearRows(block);
    MP_UI_GetMinMaxLuminance(stackRun.buffer, float(stackRun.size.width()), float(stackRun.size.height()),
                             &block->lummin, &block->lummax);
    CPostProcessing::RunKernel("MP_calcPixelbwpoint", stackRun.buffer, stackRun.buffer, stackRun.size, block, -1, 0.0f,
                               0.0f, upload, download);
}

// A mask operator's effect picture takes the result through its mask; the
// effect picture then follows the result.
void BlendEffectMask(const SStackRun &stackRun, bool isMask)
{
    const int w = stackRun.size.width();
    const int h = stackRun.size.height();
    unsigned short *fxImage = MP_FXMaskBufferGetImage();
    if (fxImage != nullptr && MP_FXMaskBufferGetWidth() == w && MP_FXMaskBufferGetHeight() == h) {
        if (!isMask)
            MP_MT_BlendMaskToImage(w, h, fxImage, stackRun.buffer, MP_FXMaskBufferGetMask());
        std::memcpy(fxImage, stackRun.buffer, std::size_t(w) * std::size_t(h) * 3u * sizeof(unsigned short));
    }
}

// One active operator: its rows, the optional smoothing before, its kernel,
// the optional black and white point after, the effect mask.
void RunOperator(const CPostProcessing &stack, const SStackRun &stackRun, CLibrarySettingsGuard &settings,
                 unsigned index, int done)
{
    const SOperator &op = stack.m_veOperators[int(index)];
    const QByteArray kernelName = op.strKernel.toLatin1();
    const char *kernel = kernelName.constData();
    const int geometryRow = MP_UI_getKernelGeometryIndex(kernel);
    MP_Params *block = stackRun.block;
    const int w = stackRun.size.width();
    const int h = stackRun.size.height();

    const int count = FillRows(op, stackRun.operatorRows);
    CPostProcessing::PrepareBlock(block, stackRun.fullWidth, stackRun.fullHeight, stackRun.size);
    if (op.bReadBWPoint)
        MP_UI_GetMinMaxLuminance(stackRun.buffer, float(w), float(h), &block->lummin, &block->lummax);

    const bool isMask = MP_UI_checkKernelIsMask(kernel) == 1;
    if (isMask) {
        MP_FXMaskBufferCreate(unsigned(w), unsigned(h));
        // Masks are made on the CPU; the mode stays forced for the rest of the loop.
        settings.Set(MP_UI_GetCalcForceMode, MP_UI_SetCalcForceMode, 1);
    }

    const bool mainNeeded = stack.IsMainKernelNeeded(op);
    float smoothingShare = 0.0f;
    if (op.iprecalcSmooth > 0) {
        RunPrecalcSmoothing(stack, stackRun, index, geometryRow, mainNeeded, done);
        smoothingShare = 0.5f;
    }
    for (int r = 0; r < count; ++r)
        CopyRow(block, r, stackRun.operatorRows[r]);

    const float progressStart = (float(done) + smoothingShare) / float(stackRun.activeCount);
    const float progressSpan = (1.0f - smoothingShare) / float(stackRun.activeCount);
    if (stackRun.mainBuffer)
        Helper::PostMessage(5, QString::fromLatin1(op.strDisplayName.toLatin1()), 0, progressStart);

    unsigned short black[3] = {0, 0, 0};
    AttachDepthMap(block, stack.GetAccordingExposureSeries(), black);

    SOperatorRun run;
    run.kernel = kernel;
    run.buffer = stackRun.buffer;
    run.size = stackRun.size;
    run.block = block;
    run.operatorRows = stackRun.operatorRows;
    run.mainBuffer = stackRun.mainBuffer;
    run.progressStart = progressStart;
    run.progressSpan = progressSpan;
    run.uploadFirst = op.iprecalcSmooth < 1 ? stack.IsLastKernelCPU(index) : ForcesCPU("MP_calcPixelLocalContrast");
    run.downloadLast = op.bCalcBW ? ForcesCPU("MP_calcPixelbwpoint") : stack.IsNextKernelCPU(index);
    run.toneIterations = MP_UI_GetTM3dIterations();
    RunOperatorKernel(run, stackRun.original);

    if (op.bCalcBW)
        RunBlackWhitePoint(stack, stackRun, index, mainNeeded);
    block->depthmap = nullptr;

    if (stackRun.mainBuffer)
        Progress(5, float(done + 1) / float(stackRun.activeCount));
    BlendEffectMask(stackRun, isMask);
}

// Every active operator in order. The calc mode a mask forces holds until
// the loop ends.
void RunOperators(const CPostProcessing &stack, SStackRun &stackRun)
{
    std::unique_ptr<MP_Params> block = NewBlock();
    std::vector<float> rowStore(std::size_t(MP_MAX_PARAMETER) * MP_MAX_PARAMETERSETS, 0.0f);
    stackRun.block = block.get();
    stackRun.operatorRows = reinterpret_cast<float(*)[MP_MAX_PARAMETERSETS]>(rowStore.data());
    {
        CLibrarySettingsGuard settings;
        int done = 0;
        for (int i = 0; i < stack.m_veOperators.size(); ++i) {
            if (!stack.m_veOperators[i].bActive)
                continue;
            // A failed step leaves the picture unfinished: what follows it
            // would only work on a picture that is no result.
            if (StepFailed())
                break;
            RunOperator(stack, stackRun, settings, unsigned(i), done);
            ++done;
        }
        MP_FXMaskBufferFree();
    }
    stackRun.block = nullptr;
    stackRun.operatorRows = nullptr;
}

// Clone stencils, on the buffer of the run.
void RunStencils(unsigned short *buffer, int w, int h)
{
    if (MP_UI_GetPPStencilCopyMode() == 0)
        return;
    const double ts = MP_UI_GetActualTime();
    IPostProcessingHost *host = CPostProcessing::Host();
    std::unique_ptr<SStencilRawData> stencils(new SStencilRawData);
    if (host != nullptr && host->GetStencilData(*stencils)) {
        const int count = std::clamp(stencils->iCount, 0, int(SStencilRawData::MAX_STENCILS));
        MP_UI_StencilCopyAll(count, stencils->afDestX, stencils->afDestY, stencils->afRadius, stencils->afSourceX,
                             stencils->afSourceY, w, h, buffer, buffer);
    }
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        qCDebug(lcTiming, "%11.4f ms Stencil-Paint()", MP_UI_CalcTimeDifference(ts));
    }
}

void ReportRunTime(double startTime)
{
    const double elapsed = MP_UI_CalcTimeDifference(startTime);
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        qCDebug(lcTiming, "%11.4f ms Process()", elapsed);
    }
    if (TavStatistic *statistic = UsageCounters()) {
        const int ms = (std::isfinite(elapsed) && elapsed > 0.0) ? int(std::min(elapsed, 2.0e9)) : 0;
        statistic->HandleValue(QStringLiteral("m_iHighestPPCalcTime"), ms);
    }
}

// The run ends: on the main buffer the calculation is over, and a cancelled
// one is told to the main window.
void EndRun(bool mainBuffer)
{
    if (mainBuffer) {
        MP_UI_SetIsCalculatingMode(0);
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            OnGuiThread([] {
                if (IPostProcessingHost *host = CPostProcessing::Host())
                    host->OnCalculationCancelled();
            });
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_UI_SetPOIAllowMode(0);
}

} // namespace

bool CPostProcessing::IsCalculatingOnThisThread()
{
    return t_processDepth > 0 || OpenCLManager::isExecutingOnThisThread();
}

QString CPostProcessing::FailedResultText()
{
    return QCoreApplication::translate("CPostProcessing",
                                       "Das Ergebnis konnte nicht berechnet werden und wurde nicht gespeichert.");
}

bool CPostProcessing::Process(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    if (IsCalculatingOnThisThread()) {
        // Reached from event processing inside a running calculation: the
        // buffers and the library are in use; the caller's request is left
        // undone rather than waiting for a lock this thread holds. The
        // buffer still holds the earlier run's result.
        qCDebug(lcTrace, "Process() called inside a running calculation: skipped");
        return preview || !_s_bBufferFailed;
    }
    struct SDepth {
        SDepth()
        {
            ++t_processDepth;
            t_stepFailed = false;
        }
        ~SDepth()
        {
            --t_processDepth;
            t_stepFailed = false;
        }
    } depth;
    unsigned short *buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    if (buffer == nullptr || size.width() < 1 || size.height() < 1)
        return false;
    const bool main = !preview;
    const int w = size.width();
    const int h = size.height();
    const std::size_t values = std::size_t(w) * std::size_t(h) * 3u;

    BeginRun(main);
    SetProcessData();
    double t0 = 0.0;
    {
        // Small pictures are never worked on in panorama mode.
        CLibrarySettingsGuard settings;
        settings.Set(MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode, w < 500 || h < 500 ? 0 : MP_UI_GetPanoramaMode());
        t0 = MP_UI_GetActualTime();
        std::unique_ptr<unsigned short[]> original = KeepOriginalForBlends(m_veOperators, buffer, values);

        // Luminance weights: the options window's sliders (GUI thread; on
        // another thread the weights it set last stay), then the picture
        // when asked.
        if (IsGuiThread())
            Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
        if (m_RunDockState.bValid && m_RunDockState.bAutoColorSpace)
            MP_UI_SetLuminanceRGBFromBuffer(buffer, w, h, 1);

        if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
            if (main && KernelOutputLines())
                qCDebug(lcTrace, "Prcoess Filmtype (Pre) --------------------------------------------");
            ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
        }
        if (main && KernelOutputLines())
            qCDebug(lcTrace, "Post-Processing ---------------------------------------------------");

        SStackRun stackRun{fullWidth,      fullHeight, buffer, size, main, CountActive(m_veOperators),
                           original.get(), nullptr,    nullptr};
        RunOperators(*this, stackRun);
        if (main)
            Progress(5, 1.0f);

        ProcessSharpenStages(fullWidth, fullHeight, preview, buffer, size);
        if (main)
            Progress(34, 1.0f);

        if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
            if (main && KernelOutputLines())
                qCDebug(lcTrace, "Prcoess Filmtype (Post) -------------------------------------------");
            ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
        }

        if (main) {
            ProcessGrainStages(fullWidth, fullHeight, buffer, size);
            // The painter's masks are GUI state: a run on another thread (a
            // batch run, where the pass is off anyway) leaves them alone.
            if (MP_UI_GetIsBatchMode() == 0 && MP_UI_GetPPSelectiveCalcMode() != 0 && IsGuiThread() && !StepFailed())
                ProcessSelectivePainter(buffer, size);
        }
        if (!StepFailed()) {
            // The corrections a crop left around baked retouches come first:
            // a live stencil copying from there copies the corrected pixels.
            if (m_pRunRetouchLayer != nullptr)
                m_pRunRetouchLayer->Apply(buffer, w, h, int(fullWidth), int(fullHeight));
            RunStencils(buffer, w, h);
        }
        if (main)
            m_bRecalcNeeded = false;
    }
    const bool failed = StepFailed();
    if (failed)
        qCDebug(lcTrace, "Process() failed: a step could not be calculated");
    if (main) {
        _s_bBufferFailed = failed;
        if (KernelOutputLines())
            qCDebug(lcTrace, "END");
    }
    ReportRunTime(t0);
    EndRun(main);
    return !failed;
}
