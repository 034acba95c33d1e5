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

namespace {

// The kernel's effect in the float domain (0..1, not clamped) as its full
// task computes it before the blend, and the rounding left open in 16-bit
// units; false where there is no plain reference.
bool FullEffect(const std::string &kernel, const MP_Params &p, int w, int h, const std::vector<unsigned short> &in,
                std::vector<float> *f, float *tolerance)
{
    const std::size_t n = in.size();
    f->assign(n, 0.0f);
    if (kernel == "MP_calcPixelBasicTools") {
        float m = 0.0f;
        if (!FlatCurve(p, 3, &m))
            return false;
        for (std::size_t i = 0; i < n; ++i)
            (*f)[i] = kernelref::BasicToolsValue(in[i] * kernelref::kInv, p.p[0][0], p.p[1][0], p.p[2][0], m);
        *tolerance = 1.5f;
        return true;
    }
    if (kernel == "MP_calcPixelVignette") {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                float c[3];
                for (int k = 0; k < 3; ++k)
                    c[k] = in[i + k] * kernelref::kInv; // no least value in the float domain
                kernelref::VignettePixel(p, w, h, x, y, c, &(*f)[i]);
            }
        *tolerance = 40.0f;
        return true;
    }
    return false;
}

} // namespace

bool Expected(const std::string &kernel, const MP_Params &p, int w, int h, const std::vector<unsigned short> &in,
              const EffectAlone &effect, std::vector<float> *out, std::vector<float> *tolerance)
{
    const std::size_t n = std::size_t(w) * std::size_t(h) * 3;
    if (in.size() != n)
        return false;
    out->assign(n, 0.0f);
    tolerance->assign(n, 0.0f);
    // The weighted point blends by its own opacity in Q14.
    if (kernel == "MP_calcPixelWeighedBW") {
        if (p.p[1][0] != 0.0f || !RowEmpty(p, 2))
            return false;
        float black = 0.0f, white = 1.0f;
        kernelref::WeighedLevels(in.data(), n, p.p[0][0] * p.p[0][0] * 0.25f + 0.00005f, black, white);
        for (std::size_t i = 0; i < n; ++i)
            (*out)[i] = kernelref::WeighedBlend(in[i], kernelref::StretchValue(in[i], black, white), p.p[1][1]);
        return true;
    }
    // The task the kernel frame chooses: the full one for a blend mode, an
    // opacity below 1 or an active geometry set.
    const int layerRow = MP_UI_getKernelLayerIndex(kernel.c_str());
    const int geometryRow = MP_UI_getKernelGeometryIndex(kernel.c_str());
    const int type = layerRow >= 0 ? int(p.p[layerRow][0]) : 0;
    const float opacity = layerRow >= 0 && std::isfinite(p.p[layerRow][1]) ? 0.01f * p.p[layerRow][1] : 1.0f;
    static const float kNoSets[8 * 32] = {};
    const kernelref::GeometryOpacity geometry(geometryRow >= 0 ? p.p[geometryRow] : kNoSets, w, h);
    const bool full = type > 0 || opacity < 1.0f || geometry.active();
    if (!full) {
        if (Neutral(kernel, p)) {
            std::copy(in.begin(), in.end(), out->begin());
            return true;
        }
        if (kernel == "MP_calcPixelBasicTools") {
            float m = 0.0f;
            if (!FlatCurve(p, 3, &m))
                return false;
            for (std::size_t i = 0; i < n; ++i)
                (*out)[i] =
                    kernelref::BasicToolsValue(in[i] * kernelref::kInv, p.p[0][0], p.p[1][0], p.p[2][0], m) * 65535.0f;
            tolerance->assign(n, 1.5f); // the gamma is read from a table at the truncated 16-bit value
            return true;
        }
        if (kernel == "MP_calcPixelGradationLagrange") {
            for (std::size_t i = 0; i < n; i += 3) {
                const float L = p.lumr * in[i] + p.lumg * in[i + 1] + p.lumb * in[i + 2];
                const float g = kernelref::ToneCurveGain(p, std::min(65535, int(L)));
                for (int c = 0; c < 3; ++c)
                    (*out)[i + c] = std::min(65535.0f, float(in[i + c]) * g);
            }
            tolerance->assign(n, 1.0f); // the gain comes from a table and the store truncates
            return true;
        }
        if (kernel == "MP_calcPixelVignette") {
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    const std::size_t i = (std::size_t(y) * w + x) * 3;
                    float c[3], r[3];
                    // The reduced task reads each 16-bit value as at least 1.
                    for (int k = 0; k < 3; ++k)
                        c[k] = float(std::max<int>(1, in[i + k])) * kernelref::kInv;
                    kernelref::VignettePixel(p, w, h, x, y, c, r);
                    for (int k = 0; k < 3; ++k)
                        (*out)[i + k] = std::min(1.0f, std::max(0.0f, r[k])) * 65535.0f;
                }
            // The falloff comes from a table of 65536 steps, and the darkening
            // subtracts nearly equal terms.
            tolerance->assign(n, 40.0f);
            return true;
        }
        return false;
    }
    // The full task: the effect, then per pixel the layer blend with the
    // input, the opacity and the geometry mix, truncated to 16 bits.
    std::vector<float> f;
    float effectTolerance = 0.0f;
    if (!FullEffect(kernel, p, w, h, in, &f, &effectTolerance)) {
        // The effect alone from the kernel's reduced task, which truncates
        // where the full task keeps the float.
        std::vector<unsigned short> alone;
        if (!effect || !effect(p, &alone) || alone.size() != n)
            return false;
        f.resize(n);
        for (std::size_t i = 0; i < n; ++i)
            f[i] = alone[i] * kernelref::kInv;
        effectTolerance = 1.5f;
    }
    const float d = effectTolerance * kernelref::kInv;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::size_t i = (std::size_t(y) * w + x) * 3;
            float s[3], l[3];
            for (int k = 0; k < 3; ++k)
                s[k] = in[i + k] * kernelref::kInv;
            const float o = geometry.active() ? geometry.at(x, y) : 1.0f;
            if (!(o > 0.0f)) {
                for (int k = 0; k < 3; ++k) {
                    (*out)[i + k] = float(int(s[k] * 65535.0f));
                    (*tolerance)[i + k] = 1.0f; // one value in 128 comes back one lower
                }
                continue;
            }
            kernelref::LayerBlend(type, s, &f[i], opacity, l);
            // The effect's rounding through the blend: the blends of the
            // effect moved by up to twice its rounding (a mode that tests
            // the effect's mean may take its other branch there).
            float spread[3] = {0.0f, 0.0f, 0.0f};
            for (const float m : {-2.0f, -1.0f, 1.0f, 2.0f}) {
                float moved[3], lm[3];
                for (int k = 0; k < 3; ++k)
                    moved[k] = f[i + k] + m * d;
                kernelref::LayerBlend(type, s, moved, opacity, lm);
                for (int k = 0; k < 3; ++k)
                    spread[k] = std::max(spread[k], std::fabs(lm[k] - l[k]) * o);
            }
            for (int k = 0; k < 3; ++k) {
                const float v = o < 1.0f ? o * l[k] + (1 - o) * s[k] : l[k];
                (*out)[i + k] = float(int(v * 65535.0f));
                // One more of the truncation, and a step of the shape's
                // falloff table.
                // (The spread twice: a branch taken at a moved effect jumps,
                // and the effect moves the other way as well.)
                (*tolerance)[i + k] = 1.0f + 2.0f * spread[k] * 65535.0f +
                                      (geometry.active() ? 0.002f : 0.0f) * std::fabs(l[k] - s[k]) * 65535.0f;
            }
        }
    return true;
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
