// The local-detail map (MP_Mask_CalcDetailMask with its table task and its
// detail task) against a plain loop written from its formulas, on textured
// luminance: the binomial 1 2 1 / 2 4 2 / 1 2 1 deviation around the 3 x 3
// mean (rows replicated at the top and bottom, only the existing neighbours
// in the first and last column, wrapping in panorama mode), the floor E, the
// power curve looked up through the 2^19-entry table, the luminance bias and
// the sign.
//
// The reference evaluates the same single-precision expressions in the order
// the formulas give them, so the map must match exactly.
#include "MP_calc.h"
#include "core/mp_simd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;

// Smooth areas, ramps, fine stripes and noise: every part of the curve is
// reached, and flat stretches keep some values near the floor E.
Map textureLum(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Map m((size_t)W * H);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            double v;
            if (x < W / 3)
                v = 20000.0 + 150.0 * y; // nearly flat
            else if (x < 2 * W / 3)
                v = 32768.0 + 25000.0 * std::sin(1.7 * x + 0.9 * y) + (double)((int)(rng() % 4001) - 2000);
            else
                v = ((x + y) % 2 ? 60000.0 : 5000.0) + (double)(rng() % 3000);
            m[(size_t)y * W + x] = (uint16_t)std::min(65535.0, std::max(0.0, v));
        }
    return m;
}

Map reference(const Map &lum, int W, int H, float strength, float bias, float sign, bool panorama)
{
    strength *= 0.99f;
    const float t = 0.8f - 0.799f * std::pow(strength, 0.5f);
    auto curve = [t](int i) {
        float val = std::pow((float)i * 1.9073486e-06f /* 2^-19 */, t) * 65535.0f;
        val = std::min(65535.0f, std::max(0.0f, val));
        return (int)val;
    };
    const float E = ((1.0f - strength) * 0.99f + 0.01f) * 0.0001f;
    const float c = 32769.0f / 2251799813685248.0f; // 32769 x 2^-51
    const float k = 1.5259022e-05f;                 // 1/65535 in single precision
    static const int wts[3][3] = {{1, 2, 1}, {2, 4, 2}, {1, 2, 1}};
    auto L = [&](int x, int y) { return (int)lum[(size_t)y * W + x]; };

    Map out(lum.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            float xv;
            if (x > 0 && x < W - 1) {
                int v[3][3];
                int sum = 0;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        const int yy = std::min(H - 1, std::max(0, y + j - 1)); // rows replicated
                        v[j][i] = L(x + i - 1, yy);
                        sum += v[j][i];
                    }
                const float M = (float)sum * 0.11111111f;
                float S = 0.0f;
                for (int j = 0; j < 3; ++j)
                    for (int i = 0; i < 3; ++i) {
                        const float d = M - (float)v[j][i];
                        S += (float)wts[j][i] * d * d;
                    }
                xv = S * (1.0f - E) * c + E;
            } else {
                std::vector<int> vals, ws;
                int sum = 0;
                for (int j = -1; j <= 1; ++j)
                    for (int i = -1; i <= 1; ++i) {
                        const int yy = y + j;
                        int xx = x + i;
                        if (yy < 0 || yy >= H)
                            continue;
                        if (xx < 0 || xx >= W) {
                            if (!panorama)
                                continue;
                            xx = (xx + W) % W;
                        }
                        vals.push_back(L(xx, yy));
                        ws.push_back(wts[j + 1][i + 1]);
                        sum += vals.back();
                    }
                const float M = (float)sum / (float)vals.size();
                float S = 0.0f;
                int wsum = 0;
                for (size_t n = 0; n < vals.size(); ++n) {
                    const float d = M - (float)vals[n];
                    S += (float)ws[n] * d * d;
                    wsum += ws[n];
                }
                xv = S * k * k / (float)wsum * (1.0f - E) + E;
            }
            int value = curve((int)(xv * 524288.0f) & 0x7FFFF);
            const int own = L(x, y);
            float term = 0.0f;
            if (bias > 0.0f)
                term = bias * 2.0f * (float)std::max(0, own - 32768);
            else if (bias < 0.0f)
                term = bias * -(float)(65534 - 2 * std::min(32767, own));
            value = std::min(65535, value + (int)term);
            if (sign < 0.0f)
                value = 65535 - value;
            out[(size_t)y * W + x] = (uint16_t)value;
        }
    return out;
}

} // namespace

TEST(MaskGrey16Reference, DetailMapMatchesThePlainLoop)
{
    struct Case {
        int W, H, bands;
        float strength, bias, sign;
        bool panorama;
    };
    const Case cases[] = {
        {24, 17, 4, 0.5f, 0.0f, 1.0f, false},
        {24, 17, 7, 0.3f, 0.0f, 1.0f, false},
        {24, 17, 3, 0.9f, 0.4f, 1.0f, false},
        {24, 17, 1, 0.5f, -0.3f, -1.0f, false},
        {24, 17, 5, 0.5f, 0.0f, 1.0f, true},
        {24, 17, 2, 0.0f, 0.0f, -1.0f, true},
        {9, 4, 3, 0.5f, 0.0f, 1.0f, false},
        {9, 4, 2, 1.0f, 0.2f, 1.0f, true},
        {1, 5, 2, 0.5f, 0.0f, 1.0f, false},
        {6, 1, 1, 0.7f, -0.5f, 1.0f, false},
        {2, 3, 2, 0.4f, 0.0f, 1.0f, false},
        // several vector groups per row and a partial one
        {61, 9, 3, 0.5f, 0.0f, 1.0f, false},
        {61, 9, 2, 0.6f, 0.3f, -1.0f, false},
        {45, 7, 4, 0.2f, -0.4f, 1.0f, true},
    };
    std::unique_ptr<MP_Params> params(new MP_Params());
    std::memset(params.get(), 0, sizeof(MP_Params));
    const int savedPanorama = MP_UI_GetPanoramaMode();
    unsigned seed = 21;
    for (const Case &c : cases) {
        SCOPED_TRACE(std::to_string(c.W) + "x" + std::to_string(c.H) + " strength=" + std::to_string(c.strength) +
                     " bias=" + std::to_string(c.bias) + " sign=" + std::to_string(c.sign) +
                     (c.panorama ? " panorama" : ""));
        MP_UI_SetPanoramaMode(c.panorama ? 1 : 0);
        const Map lum = textureLum(c.W, c.H, seed++);
        const Map want = reference(lum, c.W, c.H, c.strength, c.bias, c.sign, c.panorama);
        // both vector paths (the AVX2 one where the processor has it)
        const int savedLevel = MP_GetVectorLevel();
        for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
            if (MP_SetVectorLevel(level) != level)
                continue;
            Map got(lum.size(), 0x5A5A);
            MP_Mask_CalcDetailMask(1, c.bands, c.W, c.H, lum.data(), got.data(), c.strength, c.bias, c.sign,
                                   params.get());
            int bad = 0;
            for (size_t i = 0; i < want.size() && bad < 6; ++i)
                if (want[i] != got[i]) {
                    ADD_FAILURE() << "vector level " << level << ", pixel " << i % c.W << "," << i / c.W
                                  << ": reference " << want[i] << ", kernel " << got[i];
                    ++bad;
                }
        }
        MP_SetVectorLevel(savedLevel);
        if (c.W >= 9 && c.H >= 4) {
            // textured: the map is far from flat
            const auto mm = std::minmax_element(want.begin(), want.end());
            EXPECT_GT(*mm.second - *mm.first, 2000);
        }
    }
    MP_UI_SetPanoramaMode(savedPanorama);
}
