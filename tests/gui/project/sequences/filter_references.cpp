#include "filter_references.h"

#include "kernel_references.h"

#include <algorithm>
#include <cmath>

namespace FilterReferences {

namespace {

bool RowEmpty(const MP_Params &p, int row)
{
    return std::all_of(p.p[row], p.p[row] + MP_MAX_PARAMETERSETS, [](float v) { return v == 0.0f; });
}

// The layer row in normal mode at full opacity (a percentage a rounding
// above 100 is full as well) and no geometry row after it: the kernel's
// result is its effect alone.
bool EffectAlone(const MP_Params &p, int layerRow)
{
    return p.p[layerRow][0] == 0.0f && p.p[layerRow][1] >= 100.0f && RowEmpty(p, layerRow + 1);
}

// The height of a flat curve in `row`; false for any other curve.
bool FlatCurve(const MP_Params &p, int row, float *height)
{
    for (int k = 1; k < 6; ++k)
        if (p.p[row][2 * k + 1] != p.p[row][1])
            return false;
    *height = p.p[row][1];
    return true;
}

// Six points at x = 0, 0.2, .. 1 with the heights y.
void Curve(std::vector<SStage::SCell> *cells, int row, const float y[6])
{
    for (int k = 0; k < 6; ++k) {
        cells->push_back({row, 2 * k, 0.2f * float(k)});
        cells->push_back({row, 2 * k + 1, y[k]});
    }
}

// The execution test of the pipeline: at its neutral settings and without
// a blend mode the kernel is not run, and the picture stays as it is.
bool Neutral(const std::string &kernel, const MP_Params &p)
{
    auto mid = [&p](int row) { return p.p[row][0] >= 0.499f && p.p[row][0] <= 0.501f; };
    if (kernel == "MP_calcPixelBasicTools")
        return mid(0) && mid(1) && mid(2) && p.p[4][0] <= 0.001f;
    if (kernel == "MP_calcPixelGradationLagrange") {
        for (int k = 0; k < 6; ++k)
            if (!(std::fabs(p.p[0][2 * k] - p.p[0][2 * k + 1]) <= 0.001f))
                return false;
        return p.p[1][0] <= 0.001f;
    }
    if (kernel == "MP_calcPixelLocalContrast")
        return std::fabs(p.p[1][0] - 0.25f) <= 0.001f && p.p[3][0] <= 0.001f;
    return false;
}

} // namespace

bool Expected(const std::string &kernel, const MP_Params &p, int w, int h, const std::vector<unsigned short> &in,
              std::vector<float> *out, float *tolerance)
{
    const std::size_t n = std::size_t(w) * std::size_t(h) * 3;
    if (in.size() != n)
        return false;
    out->assign(n, 0.0f);
    if (Neutral(kernel, p)) {
        std::copy(in.begin(), in.end(), out->begin());
        *tolerance = 0.0f;
        return true;
    }
    if (kernel == "MP_calcPixelBasicTools") {
        float m = 0.0f;
        if (!FlatCurve(p, 3, &m) || !EffectAlone(p, 4))
            return false;
        for (std::size_t i = 0; i < n; ++i)
            (*out)[i] =
                kernelref::BasicToolsValue(in[i] * kernelref::kInv, p.p[0][0], p.p[1][0], p.p[2][0], m) * 65535.0f;
        *tolerance = 1.5f; // the gamma is read from a table at the truncated 16-bit value
        return true;
    }
    if (kernel == "MP_calcPixelGradationLagrange") {
        if (!EffectAlone(p, 1))
            return false;
        for (std::size_t i = 0; i < n; i += 3) {
            const float L = p.lumr * in[i] + p.lumg * in[i + 1] + p.lumb * in[i + 2];
            const float g = kernelref::ToneCurveGain(p, std::min(65535, int(L)));
            for (int c = 0; c < 3; ++c)
                (*out)[i + c] = std::min(65535.0f, float(in[i + c]) * g);
        }
        *tolerance = 1.0f; // the gain comes from a table and the store truncates
        return true;
    }
    if (kernel == "MP_calcPixelVignette") {
        if (!EffectAlone(p, 5))
            return false;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                float c[3], r[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = in[i + k] * kernelref::kInv;
                kernelref::VignettePixel(p, w, h, x, y, c, r);
                for (int k = 0; k < 3; ++k)
                    (*out)[i + k] = std::min(1.0f, std::max(0.0f, r[k])) * 65535.0f;
            }
        // The falloff comes from a table of 65536 steps, and the darkening
        // subtracts nearly equal terms.
        *tolerance = 40.0f;
        return true;
    }
    if (kernel == "MP_calcPixelWeighedBW") {
        if (p.p[1][0] != 0.0f || !RowEmpty(p, 2))
            return false;
        float black = 0.0f, white = 1.0f;
        kernelref::WeighedLevels(in.data(), n, p.p[0][0] * p.p[0][0] * 0.25f + 0.00005f, black, white);
        for (std::size_t i = 0; i < n; ++i)
            (*out)[i] = kernelref::WeighedBlend(in[i], kernelref::StretchValue(in[i], black, white), p.p[1][1]);
        *tolerance = 0.0f;
        return true;
    }
    return false;
}

std::vector<SStage> PhotographicStages(float brillance, float fog, float brightness, float colour, float detail)
{
    std::vector<SStage> stages;
    if (brillance >= 0.001f) {
        stages.push_back(
            {"MP_calcPixelWeighedBW", {{0, 0, 0.25f * brillance}, {1, 0, 0.0f}, {1, 1, 100.0f * brillance}}});
        stages.push_back({"MP_calcPixelHistogramEqualize", {{0, 0, 0.5f * brillance}, {1, 0, 0.0f}, {1, 1, 100.0f}}});
    }
    if (fog >= 0.001f) {
        stages.push_back(
            {"MP_calcPixelWeighedBW", {{0, 0, 0.25f * fog}, {1, 0, 0.0f}, {1, 1, 100.0f * std::sqrt(fog)}}});
        stages.push_back(
            {"MP_calcPixelLightShadow",
             {{0, 0, 1.0f}, {1, 0, 0.0f}, {2, 0, 0.5f - 0.5f * fog}, {3, 0, 0.5f}, {4, 0, 0.0f}, {4, 1, 100.0f}}});
        SStage haze{"MP_calcPixelLocalContrast",
                    {{0, 0, 0.5f}, {1, 0, 0.5f * fog + 0.25f}, {3, 0, 0.0f}, {3, 1, 100.0f}}};
        const float y[6] = {0.0f, 0.5f, 0.8f, 0.8f, 0.5f, 0.0f};
        Curve(&haze.cells, 2, y);
        stages.push_back(haze);
    }
    {
        const float V = 2.0f * (brightness - 0.5f);
        const float k[4] = {V < 0 ? 0.15f : 0.16f, V < 0 ? 0.24f : 0.21f, V < 0 ? 0.26f : 0.19f, V < 0 ? 0.19f : 0.14f};
        const float y[6] = {0.0f, 0.2f + k[0] * V, 0.4f + k[1] * V, 0.6f + k[2] * V, 0.8f + k[3] * V, 1.0f};
        SStage tone{"MP_calcPixelGradationLagrange", {{1, 0, 0.0f}, {1, 1, 100.0f}}};
        Curve(&tone.cells, 0, y);
        stages.push_back(tone);
    }
    if (std::fabs(colour - 0.5f) > 0.001f) {
        SStage c{"MP_calcPixelColorIntensity", {{0, 0, colour}, {2, 0, 0.0f}, {2, 1, 100.0f}}};
        const float ones[6] = {1, 1, 1, 1, 1, 1};
        Curve(&c.cells, 1, ones);
        stages.push_back(c);
    }
    {
        SStage structure{"MP_calcPixelLocalContrast",
                         {{0, 0, 0.5f}, {1, 0, detail * detail}, {3, 0, 0.0f}, {3, 1, 100.0f}}};
        const float y[6] = {0.0f, 0.8f, 1.0f, 1.0f, 0.8f, 0.0f};
        Curve(&structure.cells, 2, y);
        stages.push_back(structure);
    }
    return stages;
}

} // namespace FilterReferences
