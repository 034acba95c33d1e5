// The fixed stages of a filter-stack run that come from the post-processing
// dock's panels: the photographic settings and the selected sharpen method
// (both work buffers), and the analog and fractal grain (main buffer only).
#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_util.h"

#include "MP_calc.h"

#include <cmath>
#include <memory>
#include <new>

using namespace pp;

namespace {

// Source and destination are the same buffer, so each stage works on the result of the one before
// it and the order of the calls shapes the picture.
void Run(const char *kernel, unsigned short *buffer, QSize size, MP_Params *block, int category, float start,
         float span)
{
    CPostProcessing::RunKernel(kernel, buffer, buffer, size, block, category, start, span, true, true);
}

} // namespace

// Runs the stages in a fixed order over one shared parameter block: measurement, brilliance, fog,
// brightness, colour, structure, then the chosen sharpen method. The settings come from
// m_RunDockState, not from the dock itself. As the block is reused, a stage has to set or clear
// the rows its kernel reads, or values of an earlier stage remain in them.
void CPostProcessing::ProcessSharpenStages(unsigned fullWidth, unsigned fullHeight, bool preview,
                                           unsigned short *buffer, QSize size)
{
    if (buffer == nullptr)
        return;
    const SPostProcessingDockState &dk = m_RunDockState;
    const bool main = !preview;
    const int w = size.width();
    const int h = size.height();

    std::unique_ptr<MP_Params> holder = NewBlock();
    MP_Params *b = holder.get();
    PrepareBlock(b, fullWidth, fullHeight, size);
    auto P = [b](int r, int k) -> float & { return b->p[r][k]; };

    const float G2 = dk.fCat2Gradient, I2 = dk.fCat2Intensity, R2 = dk.fCat2Radius, Q2 = dk.fCat2Quality,
                F2 = dk.fCat2Feinheit, N2 = dk.fCat2DeNoise;

    // The measurements only serve the dock's automatic buttons.
    if (main && !m_bResultOnly && MP_UI_GetIsBatchMode() == 0 && dk.bValid) {
        // The measurement takes the DeBlur values whichever method is selected, and puts a fixed 1
        // in row 0, where the DeBlur pass below has the radius. It comes before the first stage,
        // so it sees the picture before any of this function's changes.
        P(0, 0) = 1.0f;
        P(1, 0) = G2;
        P(2, 0) = I2;
        P(3, 0) = F2;
        P(4, 0) = Q2 + 1.0f;
        P(5, 0) = 0.75f;
        P(6, 0) = 0.5f * N2 + 0.25f;
        SAutoSharpenMeasurement m;
        if (!m_bDeferMeasurements) {
            m = MeasureForAutoSharpen(dk.bDeBlurRGB, w, h, buffer, *b);
            // With deferral on, the dock is told here only if MeasureForAutoSharpenLater returns
            // true; otherwise this run passes no measurement on at this point.
            TellDockAutoSharpenMeasurement(m);
        } else if (MeasureForAutoSharpenLater(dk.bDeBlurRGB, w, h, buffer, *b, m)) {
            TellDockAutoSharpenMeasurement(m);
        }
    }

    const int method = dk.iSharpenCategory;
    const float I1 = dk.fCat1Intensity, Q1 = dk.fCat1Quality, N1 = dk.fCat1DeNoise;
    const float I3 = dk.fCat3Intensity, F3 = dk.fCat3Feinheit, N3 = dk.fCat3DeNoise;
    // The strength grows with the square of the noise slider, and the F2 slider scales it between
    // half and full. With N2 = 0.5 and F2 = 0 it is 0.5 * 0.25 * 0.25 = 0.03125; with both at 1 it
    // is 0.25.
    const float deblurNoise = (0.5f * F2 + 0.5f) * N2 * N2 * 0.25f;
    bool S = false;
    // S uses the same 0.001 thresholds as the sharpen switch further down. It has to be known this
    // early because the progress ranges of all stages before the sharpening depend on it.
    switch (method) {
    case 0: S = N1 >= 0.001f || I1 >= 0.001f; break;
    case 1: S = I2 >= 0.001f || deblurNoise >= 0.001f; break;
    case 2: S = I3 >= 0.001f || 0.25f * N3 >= 0.001f; break;
    default: S = false; break;
    }
    // Progress shares. With sharpening to come, the stages up to the structure pass fill only the
    // first quarter (pe + pc = 0.1 + 0.15 = 0.25), noise reduction goes from 0.25 to 0.5 and
    // sharpening from there to 1. Without it everything is four times wider, so the structure pass
    // ends at 0.4 + 0.6 = 1.
    const float sigma = S ? 1.0f : 4.0f;
    const float pa = S ? 0.02f : 0.08f;
    const float pb = S ? 0.05f : 0.2f;
    const float pc = S ? 0.15f : 0.6f;
    const float pe = S ? 0.1f : 0.4f;

    // "Brillance".
    const float Br = dk.fBrillance;
    if (Br >= 0.001f) {
        P(0, 0) = 0.25f * Br;
        P(1, 0) = 0.0f;
        P(1, 1) = 100.0f * Br;
        // Row 2 can still hold I2 from the measurement above, so it is emptied before the kernel
        // runs.
        ClearRow(b, 2);
        Run("MP_calcPixelWeighedBW", buffer, size, b, -1, 0.0f, 0.005f * sigma);
        P(0, 0) = 0.5f * Br;
        P(1, 0) = 0.0f;
        P(1, 1) = 100.0f;
        ClearRow(b, 2);
        Run("MP_calcPixelHistogramEqualize", buffer, size, b, -1, 0.005f * sigma, 0.005f * sigma);
    }
    // "Dunst entfernen".
    const float Fo = dk.fFog;
    if (Fo >= 0.001f) {
        P(0, 0) = 0.25f * Fo;
        P(1, 0) = 0.0f;
        // The root makes the strength rise quickly at low settings while the amount in row 0 stays
        // linear: Fo = 0.25 gives a strength of 50 with an amount of 0.0625.
        P(1, 1) = 100.0f * std::sqrt(Fo);
        ClearRow(b, 2);
        Run("MP_calcPixelWeighedBW", buffer, size, b, -1, 0.01f * sigma, 0.01f * sigma);
        P(0, 0) = 1.0f;
        P(1, 0) = 0.0f;
        P(2, 0) = 0.5f - 0.5f * Fo;
        P(3, 0) = 0.5f;
        P(4, 0) = 0.0f;
        P(4, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelLightShadow");
        Run("MP_calcPixelLightShadow", buffer, size, b, -1, pa, 0.01f * sigma);
        // Six x/y pairs that weigh the effect by tone: nothing at black and white, most at 0.4 and
        // 0.6.
        static const float fogCurve[12] = {0.0f, 0.0f, 0.2f, 0.5f, 0.4f, 0.8f, 0.6f, 0.8f, 0.8f, 0.5f, 1.0f, 0.0f};
        P(0, 0) = 0.5f;
        P(1, 0) = 0.5f * Fo + 0.25f;
        SetKernelCurve(b, "MP_calcPixelLocalContrast", fogCurve);
        P(3, 0) = 0.0f;
        P(3, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelLocalContrast");
        Run("MP_calcPixelLocalContrast", buffer, size, b, 34, 0.03f * sigma, pa);
    }
    // "Helligkeit".
    {
        // Maps the slider's 0..1 to -1..1, with 0.5 as neutral: V is then 0 and the curve is the
        // straight line. The pass runs even then. Darkening and brightening use different offsets.
        // At 0.75, V is 0.5 and the point at 0.4 moves to 0.4 + 0.21 * 0.5 = 0.505. Over the
        // slider's range the six points keep rising and stay within 0..1.
        const float V = 2.0f * (dk.fBrightness - 0.5f);
        const float k1 = V < 0.0f ? 0.15f : 0.16f;
        const float k2 = V < 0.0f ? 0.24f : 0.21f;
        const float k3 = V < 0.0f ? 0.26f : 0.19f;
        const float k4 = V < 0.0f ? 0.19f : 0.14f;
        const float curve[12] = {0.0f, 0.0f,          0.2f, 0.2f + k1 * V, 0.4f, 0.4f + k2 * V,
                                 0.6f, 0.6f + k3 * V, 0.8f, 0.8f + k4 * V, 1.0f, 1.0f};
        SetKernelCurve(b, "MP_calcPixelGradationLagrange", curve);
        P(1, 0) = 0.0f;
        P(1, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelGradationLagrange");
        Run("MP_calcPixelGradationLagrange", buffer, size, b, -1, pb, pa);
    }
    // "Farbe".
    {
        const float Co = dk.fColor;
        P(0, 0) = Co;
        // Neutral is the middle of the slider, so the test looks at the distance from 0.5 in both
        // directions, unlike the tests against zero for the other panels.
        if (std::fabs(Co - 0.5f) > 0.001f) {
            SetKernelAllOnesCurve(b, "MP_calcPixelColorIntensity");
            P(2, 0) = 0.0f;
            P(2, 1) = 100.0f;
            ClearKernelGeometry(b, "MP_calcPixelColorIntensity");
            Run("MP_calcPixelColorIntensity", buffer, size, b, -1, 0.07f * sigma, 0.03f * sigma);
        }
    }
    // "Struktur".
    {
        static const float curve[12] = {0.0f, 0.0f, 0.2f, 0.8f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 0.8f, 1.0f, 0.0f};
        P(0, 0) = 0.5f;
        // Squaring gives finer control at the low end: a slider at 0.5 yields 0.25. There is no
        // threshold here, so the pass also runs with an amount of 0.
        P(1, 0) = dk.fDetail * dk.fDetail;
        SetKernelCurve(b, "MP_calcPixelLocalContrast", curve);
        P(3, 0) = 0.0f;
        P(3, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelLocalContrast");
        Run("MP_calcPixelLocalContrast", buffer, size, b, 34, pe, pc);
    }

    // The selected sharpen method.
    const int N = MP_imax(1, dk.iSharpenIterations);
    // Shared by the three methods, which differ only in the strength they pass. It overwrites rows
    // 0 to 3 of the block, so the sharpen loops set their own values after it.
    auto denoise = [&](float x) {
        P(0, 0) = x;
        P(1, 0) = 0.112f;
        SetKernelAllOnesCurve(b, "MP_calcPixelDeNoiseLumHD");
        P(3, 0) = 0.0f;
        P(3, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelDeNoiseLumHD");
        Run("MP_calcPixelDeNoiseLumHD", buffer, size, b, 34, 0.25f, 0.25f);
    };
    // Strength per pass, chosen so that N passes compound to a factor of 2, the same as one pass
    // at 100: (1 + O2 / 100)^N = 2. Two passes get about 41.4 each, three about 26.
    const float O2 = N == 1 ? 100.0f : (std::pow(2.0f, 1.0f / float(N)) - 1.0f) * 100.0f;
    switch (method) {
    case 0:
        if (N1 >= 0.001f)
            denoise(0.25f * N1);
        // A type other than 0 or 1 has no kernel and gets no sharpening, though noise reduction
        // may still have run.
        if (I1 >= 0.001f && (dk.iSharpenCat1Typ == 0 || dk.iSharpenCat1Typ == 1)) {
            const char *kernel = dk.iSharpenCat1Typ == 0 ? "MP_calcPixelHDLumSharpen" : "MP_calcPixelHDSharpen";
            for (int k = 0; k < N; ++k) {
                P(0, 0) = I1;
                P(1, 0) = Q1;
                SetKernelAllOnesCurve(b, kernel);
                P(3, 0) = 6.0f;
                P(3, 1) = O2;
                ClearKernelGeometry(b, kernel);
                // The passes share the second half of the progress evenly: with N = 2 they start
                // at 0.5 and 0.75.
                Run(kernel, buffer, size, b, 34, 0.5f + 0.5f * float(k) / float(N), 0.5f / float(N));
            }
        }
        break;
    case 1:
        if (deblurNoise >= 0.001f)
            denoise(deblurNoise);
        if (I2 >= 0.001f) {
            // Like O2, but with a base slightly above 2 that shrinks as N grows: two passes get
            // about 43.2 each instead of 41.4. The clamp keeps the result within 0..100.
            const float O =
                N == 1 ? 100.0f
                       : 100.0f * MP_clamp(std::pow(2.0f + 0.1f / float(N), 1.0f / float(N)) - 1.0f, 0.0f, 1.0f);
            const char *kernel = dk.bDeBlurRGB ? "MP_calcPixelKernelRGBSharpen" : "MP_calcPixelKernelSharpen";
            for (int k = 0; k < N; ++k) {
                P(0, 0) = R2;
                P(1, 0) = G2;
                P(2, 0) = I2;
                P(3, 0) = 0.667f * F2;
                P(4, 0) = 0.667f * Q2;
                P(5, 0) = 0.75f;
                P(6, 0) = 0.25f + 0.5f * N2;
                P(7, 0) = 0.0f;
                P(7, 1) = O;
                ClearKernelGeometry(b, kernel);
                Run(kernel, buffer, size, b, 34, 0.5f + 0.5f * float(k) / float(N), 0.5f / float(N));
            }
        }
        break;
    case 2:
        if (0.25f * N3 >= 0.001f)
            denoise(0.25f * N3);
        if (I3 >= 0.001f) {
            for (int k = 0; k < N; ++k) {
                // F3 moves rows 0 and 2 in opposite directions: from 0.6 and 0.5 at F3 = 0 to 0.2
                // and 1 at F3 = 1.
                P(0, 0) = 0.6f - 0.4f * F3;
                P(1, 0) = I3;
                P(2, 0) = 0.5f + 0.5f * F3;
                P(3, 0) = 0.75f;
                P(4, 0) = 0.2f * N3 + 0.15f;
                P(5, 0) = 0.5f;
                P(6, 0) = 0.0f;
                P(6, 1) = O2;
                ClearKernelGeometry(b, "MP_calcPixelGradientSharpen");
                Run("MP_calcPixelGradientSharpen", buffer, size, b, 34, 0.5f + 0.5f * float(k) / float(N),
                    0.5f / float(N));
            }
        }
        break;
    default: break;
    }
}

// Each grain prepares the block anew, so no analog setting reaches the fractal kernel. With both
// switched on, the fractal grain is laid over the picture that already has the analog grain.
void CPostProcessing::ProcessGrainStages(unsigned fullWidth, unsigned fullHeight, unsigned short *buffer, QSize size)
{
    if (buffer == nullptr)
        return;
    const SPostProcessingDockState &dk = m_RunDockState;
    std::unique_ptr<MP_Params> holder = NewBlock();
    MP_Params *b = holder.get();
    auto P = [b](int r, int k) -> float & { return b->p[r][k]; };

    if (dk.bAnalogGrain) {
        PrepareBlock(b, fullWidth, fullHeight, size);
        float g;
        // Shape 5 overrides the others. Among 1 to 4 the lowest index set wins, since later tests
        // overwrite s: with 1 and 4 both set, s goes from 12 to 3. No flag, or only flag 0, gives
        // 0. The small offset keeps 17 * g just above the whole number despite rounding.
        if (dk.abGrainShape[5]) {
            g = 15.0f / 17.0f + 0.000001f;
        } else {
            int s = 0;
            if (dk.abGrainShape[4])
                s = 12;
            if (dk.abGrainShape[3])
                s = 9;
            if (dk.abGrainShape[2])
                s = 6;
            if (dk.abGrainShape[1])
                s = 3;
            g = float(s) / 17.0f + 0.000001f;
        }
        P(0, 0) = g;
        P(1, 0) = dk.fAnalogISO;
        P(2, 0) = dk.fAnalogSize;
        P(3, 0) = dk.fAnalogRandom;
        static const float yAll[6] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        static const float yHighlights[6] = {0.0f, 0.05f, 0.15f, 0.4f, 0.85f, 1.0f};
        static const float yShadows[6] = {1.0f, 0.85f, 0.4f, 0.15f, 0.05f, 0.0f};
        static const float yBoth[6] = {1.0f, 0.7f, 0.1f, 0.1f, 0.7f, 1.0f};
        // Here the highest index set wins, the reverse of shapes 1 to 4. Flag 0 is not read, as
        // the all-ones curve is the fallback.
        const float *y = dk.abGrainArea[3]   ? yBoth
                         : dk.abGrainArea[2] ? yShadows
                         : dk.abGrainArea[1] ? yHighlights
                                             : yAll;
        static const float x[6] = {0.0f, 0.2f, 0.4f, 0.6f, 0.8f, 1.0f};
        for (int k = 0; k < 6; ++k) {
            // The row interleaves positions and weights: x in the even slots, y in the odd ones.
            P(4, 2 * k) = x[k];
            P(4, 2 * k + 1) = y[k];
        }
        P(5, 2) = P(5, 3) = P(5, 4) = 1.0f;
        P(6, 0) = 0.0f;
        P(6, 1) = 100.0f;
        ClearRow(b, 7);
        Run("MP_calcPixelAnalogGrain", buffer, size, b, 5, 0.25f, 0.25f);
    }
    if (dk.bFractalGrain) {
        PrepareBlock(b, fullWidth, fullHeight, size);
        P(0, 0) = dk.fFractalISO;
        P(1, 0) = dk.fFractalRandom;
        P(2, 0) = dk.fFractalQuality;
        // A weight of 1 at every tone, so the fractal grain has no area choice like the analog
        // one.
        SetAllOnesCurve(b, 3);
        P(4, 0) = 0.0f;
        P(4, 1) = 100.0f;
        ClearKernelGeometry(b, "MP_calcPixelFractalGrain");
        Run("MP_calcPixelFractalGrain", buffer, size, b, 5, 0.25f, 0.25f);
    }
}
