/*
 * Shadow and light balance: samples the picture, takes the mean colour of
 * its darkest and of its brightest fraction (by a grey histogram) and
 * stretches each channel so that the shadow mean moves towards black and the
 * highlight mean towards white. Being per channel, the stretch removes a
 * colour cast of the shadows or highlights together with flat contrast.
 */
#include "MP_calc.h"
#include "dispatch/mp_kernel_rows.h"
#include "tone/mp_tone.h"

#include <algorithm>
#include <cmath>
#include <vector>

using namespace mptone;

namespace {

struct BalanceVars : MP_PictureVars {
    Blend blend;
    float black[3], scale[3];
};


void MP_TaskPre1_calcPixelBalanceShadowLight(TaskFuncParams tp)
{
    const BalanceVars &V = MP_VarsOf<BalanceVars>(tp);
    const BalanceVars &v = V;
    for (int c = 0; c < 3; ++c) {
        int *t = MP_itemp_table + c * MP_TABLE_ENTRIES;
        for (int i = tp.y_start; i < tp.y_end; ++i) {
            const float x = ((float)i * kInv - v.black[c]) * v.scale[c];
            t[i] = x < 0.0f ? 0 : (x > 1.0f ? 65535 : (int)(x * 65535.0f));
        }
    }
}

void MP_Task_calcPixelBalanceShadowLight_reduced(TaskFuncParams tp)
{
    const BalanceVars &V = MP_VarsOf<BalanceVars>(tp);
    const BalanceVars &v = V;
    const int *tr = MP_itemp_table, *tg = tr + MP_TABLE_ENTRIES, *tb = tg + MP_TABLE_ENTRIES;
    MP_ReducedTaskRows(tp, v.src, v.dst, v.W, [&](const uint16_t *s, uint16_t *d) {
        d[0] = (uint16_t)tr[s[0]];
        d[1] = (uint16_t)tg[s[1]];
        d[2] = (uint16_t)tb[s[2]];
    });
}

void MP_Task_calcPixelBalanceShadowLight(TaskFuncParams tp)
{
    const BalanceVars &V = MP_VarsOf<BalanceVars>(tp);
    const BalanceVars &v = V;
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.blend.type, v.blend.opacity, [&v](int, int, MP_float3 c) {
        return MP_float3{(c.x - v.black[0]) * v.scale[0], (c.y - v.black[1]) * v.scale[1],
                         (c.z - v.black[2]) * v.scale[2]};
    });
}

} // namespace

extern "C" int MP_calcPixelBalanceShadowLight(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int,
                                              MP_Params *params)
{
    BalanceVars V{};
    MP_LibGuard lock;
    // Sliders from files: a share outside 0..2 would make a fraction beyond
    // the samples or a negative one.
    const float S = 2.0f * MP_clamp(slider(params, 0, 0, 0.5f), 0.0f, 1.0f);
    const float Lt = 2.0f * MP_clamp(slider(params, 1, 0, 0.5f), 0.0f, 1.0f);

    const int W = sizex > 0 ? sizex : 0, H = sizey > 0 ? sizey : 0;
    const int m = std::min(W, H);
    const int o = m <= 500 ? 1 : (m <= 1000 ? 2 : (m <= 1500 ? 3 : 4));
    const long long n = (long long)((H + o - 1) / o) * (long long)((W + o - 1) / o);

    std::vector<long long> hist(MP_TABLE_ENTRIES, 0);
    for (int y = 0; y < H; y += o)
        for (int x = 0; x < W; x += o) {
            const uint16_t *s = src + ((size_t)y * W + x) * 3;
            hist[idx((float)(s[0] + s[1] + s[2]) * 0.33333f)]++;
        }
    // Shadow level: the first bin where the running sum reaches the share.
    const long long ts_n = (long long)(S * 0.0025f * (float)n);
    int si = 65535;
    long long sum = 0;
    for (int i = 0; i < MP_TABLE_ENTRIES; ++i) {
        sum += hist[i];
        if (sum >= ts_n) {
            si = i;
            break;
        }
    }
    // Highlight level: walking down, the first bin after which at most the
    // kept share of the samples lies below it.
    const long long th_n = (long long)((float)n * (1.0f - Lt * 0.0025f));
    int hi = 0;
    long long rest = n;
    for (int a = 65535; a >= 0; --a) {
        rest -= hist[a];
        if (rest <= th_n) {
            hi = a;
            break;
        }
    }
    const float ts = (float)si / 65535.0f, th = (float)hi / 65535.0f;
    double ssum[3] = {0, 0, 0}, hsum[3] = {0, 0, 0};
    long long scount = 0, hcount = 0;
    for (int y = 0; y < H; y += o)
        for (int x = 0; x < W; x += o) {
            const uint16_t *s = src + ((size_t)y * W + x) * 3;
            const float r = s[0] * kInv, g = s[1] * kInv, b = s[2] * kInv;
            const float q = (r + g + b) * 0.33333f;
            if (q <= ts) {
                ssum[0] += r, ssum[1] += g, ssum[2] += b;
                ++scount;
            }
            if (q >= th) {
                hsum[0] += r, hsum[1] += g, hsum[2] += b;
                ++hcount;
            }
        }
    float mean[3], high[3];
    for (int c = 0; c < 3; ++c) {
        mean[c] = scount >= 1 ? (float)(ssum[c] / (double)scount) : 0.0f;
        high[c] = hcount >= 1 ? (float)(hsum[c] / (double)hcount) : 1.0f;
    }
    const float ks = std::min(1.0f, S), kl = std::min(1.0f, Lt);
    MP_SetPicture(V, W, H, src, dst);
    for (int c = 0; c < 3; ++c) {
        const float black = mean[c] * ks;
        float white = high[c] * kl + (1.0f - kl);
        if (black >= white)
            white = black + 0.001f;
        V.black[c] = black;
        V.scale[c] = 1.0f / (white - black);
    }
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelBalanceShadowLight, TaskParams);
    MP_calcPrepareGeometry(sizex, sizey, MP_ROW_GEO_BalanceShadowLight, params);
    V.blend = readBlend(params, MP_ROW_LAYER_BalanceShadowLight);
    MP_RunBlocks(useFull(params, V.blend) ? MP_Task_calcPixelBalanceShadowLight
                                          : MP_Task_calcPixelBalanceShadowLight_reduced,
                 TaskParams, sizey, 8);
    return 0;
}
