// Processing a filter stack over one of the shared work buffers in place: the
// film type, every active operator with its multi-pass rules, the fixed
// sharpening and grain stages, the selective painting and the clone stencils.
#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_util.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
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

namespace pp {

bool KernelOutputLines() { return MP_UI_GetShowExecuteKernelOutput() != 0 && MP_UI_GetAnimMode() != 1; }

void Line(const char *text)
{
    std::fprintf(stdout, "%s\n", text);
    std::fflush(stdout);
}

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
    for (int r = 0; r < count; ++r)
        std::memcpy(rows[r], op.vaParameters[r].pfValues, sizeof(float) * MP_MAX_PARAMETERSETS);
    return count;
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

// The state of one operator's run within the stack.
struct SEntryRun
{
    const char *kernel;
    unsigned short *buffer;
    QSize size;
    MP_Params *block;
    float (*rows)[MP_MAX_PARAMETERSETS];
    bool main;
    float s, d;
    bool U, R;
    int it;
};

int Cat(const SEntryRun &e) { return e.main ? 5 : -1; }
float At(const SEntryRun &e, float v) { return e.main ? v : 0.0f; }

void RunToneMapping(const SEntryRun &e)
{
    MP_Params *b = e.block;
    const float u = e.main ? e.d / float(2 * e.it + 21) : 0.0f;
    const float W = MP_max(b->p[3][0], b->p[4][0]);
    int mm = MP_UI_GetTonemappingMultipleMode();
    if (mm > 0) {
        const float v = b->p[1][0];
        b->p[1][0] = v * (1.0f - v) + v * std::pow(v, 2.71f);
    }
    CPostProcessing::RunKernel(e.kernel, e.buffer, e.buffer, e.size, b, Cat(e), At(e, e.s), At(e, (20 - mm) * u), e.U,
                               (e.it == 0 && mm == 0) ? e.R : false);

    const int adaptive = MP_UI_GetAdaptiveLumPerPixelMode();
    MP_UI_SetAdaptiveLumPerPixelMode(0);
    const bool A = adaptive != 0;
    mm = MP_UI_GetTonemappingMultipleMode();
    for (int j = 0; j < mm; ++j) {
        b->p[0][0] = 0.0f;
        b->p[1][0] = 0.5f * b->p[1][0] + 0.25f;
        b->p[3][0] = 0.0f;
        b->p[4][0] = 0.0f;
        CopyRow(b, 7, e.rows[7]);
        CPostProcessing::RunKernel(e.kernel, e.buffer, e.buffer, e.size, b, Cat(e), At(e, e.s + (20 - mm + j) * u),
                                   At(e, u), A, A || (e.R && j == mm - 1 && e.it == 0));
    }
    MP_UI_SetAdaptiveLumPerPixelMode(adaptive);

    if (e.it > 0) {
        const float D = float(e.it) * (1.7f + float(e.it - 2) / -18.0f);
        for (int k = 1; k <= e.it; ++k) {
            b->p[0][0] = W;
            b->p[1][0] = float(k) / D;
            CopyRow(b, 2, e.rows[7]);
            CPostProcessing::RunKernel("MP_calcPixelSubSharpen", e.buffer, e.buffer, e.size, b, Cat(e),
                                       At(e, e.s + (18 + 2 * k) * u), At(e, u), A, A);
            CopyRow(b, 2, e.rows[7]);
            CPostProcessing::RunKernel("MP_calcPixelSubDeNoiseAverage", e.buffer, e.buffer, e.size, b, Cat(e),
                                       At(e, e.s + (19 + 2 * k) * u), At(e, u), A, A);
        }
        CopyRow(b, 2, e.rows[7]);
        CPostProcessing::RunKernel("MP_calcPixelSubSharpen", e.buffer, e.buffer, e.size, b, Cat(e),
                                   At(e, e.s + (20 + 2 * e.it) * u), At(e, u), A, A || e.R);
    }
}

void RunDeNoiseHD(const SEntryRun &e)
{
    MP_Params *b = e.block;
    const MP_Params saved = *b;
    b->p[3][0] = 0.0f;
    b->p[3][1] = 100.0f;
    CPostProcessing::RunKernel(e.kernel, e.buffer, e.buffer, e.size, b, 5, e.s, 0.75f * e.d, e.U, false);
    *b = saved;
    b->p[0][0] = 0.33333f * b->p[0][0];
    b->p[1][0] = 0.5f * b->p[1][0];
    CPostProcessing::RunKernel(e.kernel, e.buffer, e.buffer, e.size, b, 5, e.s + 0.75f * e.d, 0.25f * e.d, false, e.R);
}

void RunDeNoiseUHD(const SEntryRun &e)
{
    MP_Params *b = e.block;
    const bool X = MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLumUHD") !=
                   MP_UI_checkKernelForcesCPU("MP_calcPixelDeNoiseLumHD");
    const MP_Params saved = *b;
    b->p[3][0] = 0.0f;
    b->p[3][1] = 100.0f;
    CPostProcessing::RunKernel("MP_calcPixelDeNoiseLumUHD", e.buffer, e.buffer, e.size, b, 5, e.s, 0.75f * e.d, e.U, X);
    *b = saved;
    b->p[0][0] = 0.33333f * b->p[0][0];
    b->p[1][0] = 0.75f * b->p[1][0] + 0.25f;
    CPostProcessing::RunKernel("MP_calcPixelDeNoiseLumHD", e.buffer, e.buffer, e.size, b, 5, e.s + 0.75f * e.d,
                               0.25f * e.d, X, e.R);
}

void RunDeNoiseIterHD(const SEntryRun &e)
{
    MP_Params *b = e.block;
    const MP_Params saved = *b;
    // The pass count comes from a parameter row (outside input): a
    // non-finite or huge value never reaches the int conversion.
    const float cf = 199.0f * b->p[2][0] + 1.0f;
    const int c = std::isfinite(cf) ? int(std::clamp(cf, -1.0f, 1.0e6f)) : 0;
    const float w0 = b->p[0][0];
    const float b0 = b->p[1][0];
    // w0 * 0.9659^(i - 1) only falls with i, so the largest i that passes is
    // the one before the first that fails.
    int m = 1;
    if (std::isfinite(w0)) {
        int last = 0;
        for (int i = 1; i <= c; ++i) {
            if (w0 * std::pow(0.9659f, float(i - 1)) > 0.001f)
                last = i;
            else
                break;
        }
        if (last > 0)
            m = last;
    }
    for (int i = 1; i <= m; ++i) {
        *b = saved;
        b->p[0][0] = w0 * std::pow(0.9659f, float(i - 1));
        b->p[1][0] = b0 * std::pow(0.5f, float(i - 1));
        if (i < m) {
            b->p[4][0] = 0.0f;
            b->p[4][1] = 100.0f;
        }
        const float start = e.s + float(i) * e.d / float(m + 1);
        CPostProcessing::RunKernel(e.kernel, e.buffer, e.buffer, e.size, b, 5, start, e.d / float(m + 1),
                                   i == 1 ? e.U : false, i == m ? e.R : false);
        Progress(5, start);
    }
}

} // namespace

void CPostProcessing::Process(unsigned fullWidth, unsigned fullHeight, bool preview)
{
    unsigned short *buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    if (buffer == nullptr || size.width() < 1 || size.height() < 1)
        return;
    const bool main = !preview;
    const int w = size.width();
    const int h = size.height();
    const std::size_t values = std::size_t(w) * std::size_t(h) * 3u;

    MP_UI_SetPOIAllowMode(main ? 1 : 0);
    if (main) {
        if (KernelOutputLines())
            Line("BEGIN");
        MP_ClearBuffer();
        MP_UI_SetIsCalculatingMode(1);
        MP_UI_SetIsCalculatingCancelRequest(0);
        OnGuiThread([] {
            Helper::MainWindowOrDefault().FitToScreenOnFirstCalculation();
            if (IPostProcessingHost *host = Host())
                host->OnResultChanged();
        });
    }

    SetProcessData();

    const int panorama = MP_UI_GetPanoramaMode();
    if (w < 500 || h < 500)
        MP_UI_SetPanoramaMode(0);

    const double t0 = MP_UI_GetActualTime();

    // The unprocessed copy for original-blend operators.
    bool needCopy = false;
    for (const SOperator &op : m_veOperators)
        if (op.bActive && MP_UI_checkKernelIsOriginalBlend(op.strKernel.toLatin1().constData()) == 1)
            needCopy = true;
    std::unique_ptr<unsigned short[]> original;
    if (needCopy) {
        original.reset(new (std::nothrow) unsigned short[values]);
        if (original)
            std::memcpy(original.get(), buffer, values * sizeof(unsigned short));
    }

    // Luminance weights: the options window's sliders (GUI thread; on another
    // thread the weights it set last stay), then the picture when asked.
    if (IsGuiThread())
        Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
    if (m_RunDockState.bValid && m_RunDockState.bAutoColorSpace)
        MP_UI_SetLuminanceRGBFromBuffer(buffer, w, h, 1);

    if (MP_UI_GetFilmTypeAfterPPMode() == 0) {
        if (main && KernelOutputLines())
            Line("Prcoess Filmtype (Pre) --------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }
    if (main && KernelOutputLines())
        Line("Post-Processing ---------------------------------------------------");

    int T = 0;
    for (const SOperator &op : m_veOperators)
        if (op.bActive)
            ++T;
    T = std::max(T, 1);
    const int forceMode = MP_UI_GetCalcForceMode();

    // The operator loop.
    std::unique_ptr<MP_Params> block = NewBlock();
    std::vector<float> rowStore(std::size_t(MP_MAX_PARAMETER) * MP_MAX_PARAMETERSETS, 0.0f);
    float(*rows)[MP_MAX_PARAMETERSETS] = reinterpret_cast<float(*)[MP_MAX_PARAMETERSETS]>(rowStore.data());
    int n = 0;
    for (int i = 0; i < m_veOperators.size(); ++i) {
        const SOperator &op = m_veOperators[i];
        if (!op.bActive)
            continue;
        const QByteArray kernelName = op.strKernel.toLatin1();
        const char *kernel = kernelName.constData();
        const int gi = MP_UI_getKernelGeometryIndex(kernel);

        const int count = FillRows(op, rows);
        PrepareBlock(block.get(), fullWidth, fullHeight, size);
        if (op.bReadBWPoint)
            MP_UI_GetMinMaxLuminance(buffer, float(w), float(h), &block->lummin, &block->lummax);

        const bool isMask = MP_UI_checkKernelIsMask(kernel) == 1;
        if (isMask) {
            MP_FXMaskBufferCreate(unsigned(w), unsigned(h));
            MP_UI_SetCalcForceMode(1);
        }

        const bool mainNeeded = IsMainKernelNeeded(op);
        float q = 0.0f;
        if (op.iprecalcSmooth > 0) {
            const bool up = IsLastKernelCPU(unsigned(i));
            const bool rb = mainNeeded ? ForcesCPU(kernel)
                                       : (op.bCalcBW ? ForcesCPU("MP_calcPixelbwpoint") : IsNextKernelCPU(unsigned(i)));
            ClearRows(block.get());
            static const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 1.0f};
            block->p[0][0] = 0.05f;
            block->p[1][0] = 0.0f;
            SetCurve(block.get(), 2, curve);
            block->p[3][0] = 0.0f;
            block->p[3][1] = 100.0f;
            if (gi > 0 && gi < MP_MAX_PARAMETER) {
                block->p[3][1] = rows[gi - 1][1];
                CopyRow(block.get(), 4, rows[gi]);
            } else if (gi == 0) {
                CopyRow(block.get(), 4, rows[0]);
            }
            RunKernel("MP_calcPixelLocalContrast", buffer, buffer, size, block.get(), main ? 5 : -1,
                      main ? float(n) / T : 0.0f, main ? 0.5f / T : 0.0f, up, rb);
            q = 0.5f;
        }
        for (int r = 0; r < count; ++r)
            CopyRow(block.get(), r, rows[r]);

        const float s = (float(n) + q) / float(T);
        const float d = (1.0f - q) / float(T);
        if (main)
            Helper::PostMessage(5, QString::fromLatin1(op.strDisplayName.toLatin1()), 0, s);

        // Depth map: the series' when it has one, else one black pixel.
        unsigned short black[3] = {0, 0, 0};
        block->depthmapwidth = 1;
        block->depthmapheight = 1;
        block->depthmap = black;
        if (CExposureSeries *series = m_pAccordingExposureSeries) {
            if (series->m_pusDepthBuffer != nullptr && series->m_iDepthWidth > 0 && series->m_iDepthHeight > 0) {
                block->depthmapwidth = series->m_iDepthWidth;
                block->depthmapheight = series->m_iDepthHeight;
                block->depthmap = series->m_pusDepthBuffer;
            }
        }

        SEntryRun e;
        e.kernel = kernel;
        e.buffer = buffer;
        e.size = size;
        e.block = block.get();
        e.rows = rows;
        e.main = main;
        e.s = s;
        e.d = d;
        e.U = op.iprecalcSmooth < 1 ? IsLastKernelCPU(unsigned(i)) : ForcesCPU("MP_calcPixelLocalContrast");
        e.R = op.bCalcBW ? ForcesCPU("MP_calcPixelbwpoint") : IsNextKernelCPU(unsigned(i));
        e.it = MP_UI_GetTM3dIterations();

        if (MP_UI_checkKernelIsTonemapping(kernel) == 1) {
            RunToneMapping(e);
        } else if (MP_UI_checkKernelIsOriginalBlend(kernel) == 1) {
            // Without the copy the operator leaves the picture as it is.
            if (original)
                RunKernel(kernel, original.get(), buffer, size, block.get(), main ? 5 : -1, main ? s : 0.0f,
                          main ? d : 0.0f, e.U, e.R);
        } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumHD") == 0) {
            RunDeNoiseHD(e);
        } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumUHD") == 0) {
            RunDeNoiseUHD(e);
        } else if (main && std::strcmp(kernel, "MP_calcPixelDeNoiseLumIterHD") == 0) {
            RunDeNoiseIterHD(e);
        } else {
            RunKernel(kernel, buffer, buffer, size, block.get(), main ? 5 : -1, main ? s : 0.0f, main ? d : 0.0f, e.U,
                      e.R);
        }

        if (op.bCalcBW) {
            const bool up = mainNeeded ? ForcesCPU(kernel)
                                       : (op.iprecalcSmooth < 1 ? IsLastKernelCPU(unsigned(i))
                                                                : ForcesCPU("MP_calcPixelLocalContrast"));
            const bool rb = IsNextKernelCPU(unsigned(i));
            ClearRows(block.get());
            MP_UI_GetMinMaxLuminance(buffer, float(w), float(h), &block->lummin, &block->lummax);
            RunKernel("MP_calcPixelbwpoint", buffer, buffer, size, block.get(), -1, 0.0f, 0.0f, up, rb);
        }
        block->depthmap = nullptr;

        if (main)
            Progress(5, float(n + 1) / float(T));

        unsigned short *fxImage = MP_FXMaskBufferGetImage();
        if (fxImage != nullptr && MP_FXMaskBufferGetWidth() == w && MP_FXMaskBufferGetHeight() == h) {
            if (!isMask)
                MP_MT_BlendMaskToImage(w, h, fxImage, buffer, MP_FXMaskBufferGetMask());
            std::memcpy(fxImage, buffer, values * sizeof(unsigned short));
        }
        ++n;
    }

    MP_FXMaskBufferFree();
    MP_UI_SetCalcForceMode(forceMode);
    if (main)
        Progress(5, 1.0f);

    ProcessSharpenStages(fullWidth, fullHeight, preview, buffer, size);
    if (main)
        Progress(34, 1.0f);

    if (MP_UI_GetFilmTypeAfterPPMode() != 0) {
        if (main && KernelOutputLines())
            Line("Prcoess Filmtype (Post) -------------------------------------------");
        ProcessFilmType(fullWidth, fullHeight, preview, buffer, size);
    }

    if (main) {
        ProcessGrainStages(fullWidth, fullHeight, buffer, size);
        // The painter's masks are GUI state: a run on another thread (a batch
        // run, where the pass is off anyway) leaves them alone.
        if (MP_UI_GetIsBatchMode() == 0 && MP_UI_GetPPSelectiveCalcMode() != 0 && IsGuiThread())
            ProcessSelectivePainter(buffer, size);
    }

    // Clone stencils, on both buffers.
    if (MP_UI_GetPPStencilCopyMode() != 0) {
        const double ts = MP_UI_GetActualTime();
        IPostProcessingHost *host = Host();
        std::unique_ptr<SStencilData> stencils(new SStencilData);
        if (host != nullptr && host->GetStencilData(*stencils)) {
            const int count = std::clamp(stencils->iCount, 0, int(SStencilData::MAX_STENCILS));
            MP_UI_StencilCopyAll(count, stencils->afDestX, stencils->afDestY, stencils->afRadius,
                                 stencils->afSourceX, stencils->afSourceY, w, h, buffer, buffer);
        }
        if (MP_UI_GetShowExecuteKernelOutput() == 1) {
            std::fprintf(stdout, "%11.4f ms Stencil-Paint()\n", MP_UI_CalcTimeDifference(ts));
            std::fflush(stdout);
        }
    }

    original.reset();
    if (main)
        m_bRecalcNeeded = false;
    MP_UI_SetPanoramaMode(panorama);
    if (main && KernelOutputLines())
        Line("END");

    const double elapsed = MP_UI_CalcTimeDifference(t0);
    if (MP_UI_GetShowExecuteKernelOutput() == 1) {
        std::fprintf(stdout, "%11.4f ms Process()\n", elapsed);
        std::fflush(stdout);
    }
    if (TavStatistic *statistic = UsageCounters()) {
        const int ms = (std::isfinite(elapsed) && elapsed > 0.0) ? int(std::min(elapsed, 2.0e9)) : 0;
        statistic->HandleValue(QStringLiteral("m_iHighestPPCalcTime"), ms);
    }

    if (main) {
        MP_UI_SetIsCalculatingMode(0);
        if (MP_UI_GetIsCalculatingCancelRequest() == 1) {
            MP_ClearBuffer();
            OnGuiThread([] {
                if (IPostProcessingHost *host = Host())
                    host->OnCalculationCancelled();
            });
        }
        MP_UI_SetIsCalculatingCancelRequest(0);
    }
    MP_UI_SetPOIAllowMode(0);
}
