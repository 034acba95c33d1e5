// The direct weight operators: windowed weights computed in one thread, row
// after row, with their own progress. Each forms, over the window samples n
// of a pixel, sample weights a_n (spatial weight over the luminance
// distance to the centre) and sample values u_n, and stores
// (1 - |d - E_c|) x (sum a u) / (sum a) x W, limited to 0..1. No dispatcher
// row names them.
#include "merge/mp_merge.h"

#include <cmath>
#include <cstdlib>

using namespace mphdr;

namespace {

enum class Direct { Distance, RgRbGb, Gradient, Entropy };

struct DirectRun : WeightJob {
    Window win;
    float q = 0.0f, b = 0.0f;
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    const float *E = nullptr; /* luminance plane, or null: computed per sample */
    int every = 1;            /* progress every this many rows */
};

inline float lum01(const DirectRun &r, size_t i)
{
    if (r.E)
        return r.E[i];
    const uint16_t *p = r.src + 3 * i;
    return ((float)p[0] * kInv65535) * r.lumr + ((float)p[1] * kInv65535) * r.lumg + ((float)p[2] * kInv65535) * r.lumb;
}

/* Progress at every row that is a multiple of 100000 / (height + 1); at
 * least every row, so a tall picture is no division by zero. */
inline void progress(const DirectRun &r, int y)
{
    if (y % r.every == 0)
        C_AddMessage(category, (float)y / (float)r.height * progressdelta + progressstart);
}

template <class F>
inline void walk(const DirectRun &r, int x, int y, F &&f)
{
    walkWindow(r.win, r.width, r.height, x, y, f);
}

float pixelValue(Direct op, const DirectRun &r, int x, int y)
{
    const size_t ci = (size_t)y * r.width + x;
    const float Ec = lum01(r, ci);
    float sa = 0.0f, sau = 0.0f;
    float gr = 0.0f, gg = 0.0f, gb = 0.0f;
    const uint16_t *c = r.src + 3 * ci;
    walk(r, x, y, [&](int dx, int dy, size_t n) {
        const float En = lum01(r, n);
        const float dist = fabsf(Ec - En) + 0.001f;
        const uint16_t *p = r.src + 3 * n;
        float a;
        if (op == Direct::Distance)
            a = localexp[(size_t)(dy + 500) * MP_LOCALEXP_SIZE + (dx + 500)] / dist;
        else
            a = expf(-(float)(dx * dx + dy * dy) * r.q) / dist;
        sa += a;
        switch (op) {
        case Direct::Distance: sau += a * MP_temp_table[mp_index16(En * 65535.0f)]; break;
        case Direct::RgRbGb: {
            const float R = (float)p[0] * kInv65535, G = (float)p[1] * kInv65535, B = (float)p[2] * kInv65535;
            sau += a * powf(fabsf(R - G) * r.lumb + fabsf(R - B) * r.lumg + fabsf(G - B) * r.lumr, r.b);
            break;
        }
        case Direct::Gradient:
            gr += a * fabsf((float)p[0] - (float)c[0]) * kInv65535;
            gg += a * fabsf((float)p[1] - (float)c[1]) * kInv65535;
            gb += a * fabsf((float)p[2] - (float)c[2]) * kInv65535;
            break;
        case Direct::Entropy: sau += a * (-En * MP_log2(0.999f * En + 0.001f)); break;
        }
    });
    const float mean = op == Direct::Gradient ? r.lumr * (gr / sa) + r.lumg * (gg / sa) + r.lumb * (gb / sa) : sau / sa;
    return mp_clamp01((1.0f - fabsf(r.d - Ec)) * mean * r.W);
}

int runDirect(Direct op, int width, int height, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    if (width < 1 || height < 1)
        return MP_OK;
    MP_LibGuard guard;
    DirectRun r;
    loadJob(r, width, height, src, dst, params);
    r.win = makeWindow(params, true);
    r.q = 1.0f / ((float)r.win.R * (float)r.win.R);
    r.b = op == Direct::Distance ? params->p[1][0] * 1.99f + 0.001f : (1.0f - params->p[1][0]) * 1.99f + 0.001f;
    r.lumr = params->lumr;
    r.lumg = params->lumg;
    r.lumb = params->lumb;
    const int every = 100000 / (height + 1);
    r.every = every > 0 ? every : 1;

    float *plane = nullptr;
    if (op == Direct::Distance || op == Direct::Entropy) {
        plane = static_cast<float *>(MP_UpdateBuffer((size_t)width * height * sizeof(float)));
        if (!plane)
            return MP_ERR_MEMORY;
        for (int y = 0; y < height; ++y) {
            if (op == Direct::Entropy)
                progress(r, y);
            for (int x = 0; x < width; ++x)
                plane[(size_t)y * width + x] = lum01(r, (size_t)y * width + x);
        }
        r.E = plane;
    }
    if (op == Direct::Distance) {
        fillSpatialWeights(r.win.R);
        MP_temp_table[0] = 0.0f;
        for (int k = 1; k < 65536; ++k) {
            const float x = (float)k * kInv65535;
            MP_temp_table[k] = x * powf(1.0f - x, r.b);
        }
    }
    for (int y = 0; y < height; ++y) {
        progress(r, y);
        for (int x = 0; x < width; ++x)
            dst[(size_t)y * width + x] = weight(pixelValue(op, r, x, y));
    }
    return MP_OK;
}

} // namespace

extern "C" {

int MP_calcPixelHDRdistance(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDirect(Direct::Distance, width, height, src, dst, params);
}

int MP_calcPixelHDRrgrbgb(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDirect(Direct::RgRbGb, width, height, src, dst, params);
}

int MP_calcPixelHDRgradient(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDirect(Direct::Gradient, width, height, src, dst, params);
}

int MP_calcPixelHDRentropy(int width, int height, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runDirect(Direct::Entropy, width, height, src, dst, params);
}

} // extern "C"
