// The two passes of a filter-stack run that do not come from the stack: the
// film type (a chain of kernels scaled by the panel's intensity) and the
// selective painting.
#include "postprocessing/postprocessing.h"
#include "mp_log.h"
#include "postprocessing/postprocessing_util.h"

#include "helper/helper_services.h"

#include "MP_calc.h"

#include <QCoreApplication>

#include <cmath>
#include <cstdio>

using namespace pp;

namespace {

// Positions in a film-type record.
enum EFilmValue {
    eGradation = 0,
    eBrightness = 1,
    eContrast = 2,
    eDeNoiseSharp = 3,
    eSaturation = 4,
    eTemperature = 5,
    eGrainSize = 7,
    ePalette = 8, // 8 values: red, orange, yellow, green, cyan, blue, purple, magenta
    eInfrared = 16,
    eColorizeI = 17,
    eColorizeR = 18,
    eColorizeG = 19,
    eColorizeB = 20,
    eAura = 21,
    eVignette = 22,
    eBlackPoint = 23,
    eWhitePoint = 24
};

void Run(const char *kernel, unsigned short *buffer, QSize size, MP_Params *block)
{
    CPostProcessing::RunKernel(kernel, buffer, buffer, size, block, -1, 0.0f, 0.0f, true, true);
}

} // namespace

void CPostProcessing::ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short *buffer,
                                      QSize size)
{
    (void)preview;
    if (m_iFilmTyp < 1 || m_iFilmTyp >= m_RunDockState.veFilmTypes.size() || buffer == nullptr)
        return;
    const SFilmTypeRecord rec = m_RunDockState.veFilmTypes[m_iFilmTyp];
    const float a = m_fFilmIntensity;
    const float g = m_fFilmGraining;

    std::unique_ptr<MP_Params> holder = NewBlock();
    MP_Params *b = holder.get();
    PrepareBlock(b, fullWidth, fullHeight, size);
    auto P = [b](int r, int k) -> float & { return b->p[r][k]; };
    // Every kernel of the chain blends normally at full opacity.
    auto RunLayered = [&](const char *kernel, int layerRow) {
        P(layerRow, 0) = 0.0f;
        P(layerRow, 1) = 100.0f;
        Run(kernel, buffer, size, b);
    };
    // A one-value kernel with an all-ones curve, its value drawn from the
    // neutral towards the record's by the intensity.
    auto RunScaledOneValue = [&](const char *kernel, float value, float neutral) {
        const float x = a * value + neutral * (1.0f - a);
        if (std::fabs(x - neutral) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = x;
            SetKernelAllOnesCurve(b, kernel);
            RunLayered(kernel, 2);
        }
    };

    // Infrared.
    {
        const float x = a * rec[eInfrared];
        if (x > 0.005f) {
            ClearRows(b);
            const float m = 0.5f * (1.0f - x);
            P(0, 0) = m;
            P(1, 0) = m + 0.4f * x;
            P(2, 0) = m + x;
            P(3, 0) = m + 0.1f * x;
            P(4, 0) = m;
            P(5, 0) = m;
            RunLayered("MP_calcPixelHueExpose", 6);
        }
    }
    // Colour palette.
    {
        float y[8];
        bool any = false;
        for (int j = 0; j < 8; ++j) {
            const float t = a * (rec[ePalette + j] - 0.5f);
            y[j] = 0.5f + MP_sign(t) * std::pow(std::fabs(t), 0.75f);
            if (std::fabs(y[j] - 0.5f) >= 0.001f)
                any = true;
        }
        if (any) {
            ClearRows(b);
            for (int j = 0; j < 8; ++j)
                P(j, 0) = y[j];
            RunLayered("MP_calcPixelColorPalette", 8);
        }
    }
    // Colourise.
    {
        const float x = a * rec[eColorizeI];
        if (std::fabs(x) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = x;
            P(1, 2) = rec[eColorizeR];
            P(1, 3) = rec[eColorizeG];
            P(1, 4) = rec[eColorizeB];
            RunLayered("MP_calcPixelColorMix", 2);
        }
    }
    // Vignette.
    {
        const float x = a * rec[eVignette];
        if (std::fabs(x) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = 0.5f * x + 0.5f;
            P(1, 0) = 0.1f;
            P(2, 0) = 1.0f;
            P(3, 0) = 0.5f;
            P(3, 1) = 0.5f;
            P(4, 2) = P(4, 3) = P(4, 4) = 1.0f;
            RunLayered("MP_calcPixelVignette", 5);
        }
    }
    // Gradation.
    {
        const float x = a * rec[eGradation];
        if (std::fabs(x) >= 0.001f) {
            ClearRows(b);
            const float curve[12] = {0.0f, 0.0f,     0.2f, 0.2f - x, 0.4f, 0.4f - 0.5f * x, 0.6f, 0.6f + 0.5f * x,
                                     0.8f, 0.8f + x, 1.0f, 1.0f};
            SetKernelCurve(b, "MP_calcPixelGradationLagrange", curve);
            RunLayered("MP_calcPixelGradationLagrange", 1);
        }
    }
    // Brightness and contrast.
    {
        const float br = a * rec[eBrightness] + 0.5f * (1.0f - a);
        const float co = a * rec[eContrast] + 0.5f * (1.0f - a);
        if (std::fabs(br - 0.5f) >= 0.001f || std::fabs(co - 0.5f) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = br;
            P(1, 0) = co;
            P(2, 0) = 0.5f;
            SetKernelAllOnesCurve(b, "MP_calcPixelBasicTools");
            RunLayered("MP_calcPixelBasicTools", 4);
        }
    }
    // Denoise or sharpen.
    {
        const float x = a * rec[eDeNoiseSharp];
        if (std::fabs(x) >= 0.001f) {
            ClearRows(b);
            const char *kernel = x < 0.0f ? "MP_calcPixelDeNoiseAverage" : "MP_calcPixelSharpen";
            P(0, 0) = std::fabs(x);
            SetKernelAllOnesCurve(b, kernel);
            RunLayered(kernel, 2);
        }
    }
    RunScaledOneValue("MP_calcPixelColorIntensity", rec[eSaturation], 0.5f);     // saturation
    RunScaledOneValue("MP_calcPixelColorTemperature", rec[eTemperature], 0.36f); // colour temperature
    // Grain: the graining slider alone, not scaled by the intensity.
    if (std::fabs(g) >= 0.001f) {
        ClearRows(b);
        static const float curve[12] = {0.0f, 1.0f, 0.2f, 0.8f, 0.4f, 0.65f, 0.6f, 0.52f, 0.8f, 0.41f, 1.0f, 0.31f};
        P(0, 0) = g;
        P(1, 0) = rec[eGrainSize];
        SetCurve(b, 2, curve);
        RunLayered("MP_calcPixelAddGrain", 3);
    }
    // Aura.
    {
        const float x = a * rec[eAura];
        if (std::fabs(x) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = 0.2f;
            P(1, 0) = x;
            P(2, 0) = 0.25f * x;
            RunLayered("MP_calcPixelGaussAura", 3);
        }
    }
    // Black and white point: not scaled by the intensity.
    {
        const float black = rec[eBlackPoint];
        const float white = rec[eWhitePoint];
        if (std::fabs(black) >= 0.001f || std::fabs(white - 1.0f) >= 0.001f) {
            ClearRows(b);
            P(0, 0) = black;
            P(1, 0) = white;
            RunLayered("MP_calcPixelmanualbwpoint", 2);
        }
    }
}

void CPostProcessing::ProcessSelectivePainter(unsigned short *buffer, QSize size)
{
    const double t0 = MP_UI_GetActualTime();
    IPostProcessingHost *host = Host();
    if (host == nullptr || buffer == nullptr || !IsGuiThread())
        return;
    int baseW = 0;
    int baseH = 0;
    unsigned short *base = host->GetActualHDRBuffer(&baseW, &baseH);
    // The effects read the base picture at the work buffer's size: a base of
    // another size (the preview switch changed since the buffer was made)
    // would be read past its end, so the pass is left out.
    if (base == nullptr || baseW != size.width() || baseH != size.height()) {
        if (base != nullptr && MP_UI_GetShowExecuteKernelOutput() != 0)
            qCWarning(lcEngine, "Selective-Paint() skipped: picture %dx%d, work buffer %dx%d", baseW, baseH,
                      size.width(), size.height());
        return;
    }
    const int result = host->CalcSelectivePainting(base, buffer, size.width(), size.height());
    // Only a work buffer that could not be had ends the run; a refused
    // record leaves the picture without the painting.
    if (result < 0 && result != MP_ERR_MEMORY && result != MP_CANCELLED) {
        qCWarning(lcEngine, "Selective-Paint() answered %d: the picture stays without it", result);
    } else if (result < 0) {
        qCCritical(lcEngine, "ERROR Selective-Paint() failed (%d)", result);
        Helper::PostMessage(5,
                            QCoreApplication::translate("CPostProcessing",
                                                        "Die selektive Bearbeitung konnte nicht berechnet werden (%1).")
                                .arg(result),
                            2);
        NoteStepFailed();
    }
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTiming, "%11.4f ms Selective-Paint()", MP_UI_CalcTimeDifference(t0));
}
