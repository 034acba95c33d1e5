// The preview scalers and display renderers on both vector paths: the
// baseline and the AVX2 build of their row loops must give the same bytes for
// every entry point, window and display mode, and both must match plain
// references written from the scaling and display formulas.
#include "mp_test_guard.h"
#include "core/mp_simd.h"
#include "views_fixture.h"

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <thread>

namespace {

using DisplayPaths = ViewsTest;

// Sets the vector path for its lifetime and restores the one before.
using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

Pic noise(int w, int h, uint32_t seed)
{
    Pic p((size_t)w * h * 3);
    uint32_t s = seed;
    for (auto &x : p) {
        s = s * 1664525u + 1013904223u;
        x = (unsigned short)(s >> 16);
    }
    return p;
}

// A source picture and a window of it drawn into a dw x dh destination
// (row pitch dw, or pitch when larger).
struct Case {
    const char *name;
    int sw, sh;
    float x0, y0, x1, y1;
    int dw, dh, pitch;
};

std::string describe(const Case &c) { return std::string(c.name); }

const Case kCases[] = {
    {"1x1 to 1x1", 1, 1, 0, 0, 1, 1, 1, 1, 1},
    {"1x1 up to 5x3", 1, 1, 0, 0, 1, 1, 5, 3, 5},
    {"5x3 down to 1x1", 5, 3, 0, 0, 5, 3, 1, 1, 1},
    {"odd width 1:1", 61, 47, 0, 0, 61, 47, 61, 47, 61},
    {"odd width 1:1 shifted past the edges", 61, 47, -3, -2, 58, 45, 61, 47, 64},
    {"down by 4.7", 61, 47, 0, 0, 61, 47, 13, 10, 13},
    {"down by just over 2", 61, 47, 0, 0, 61, 47, 29, 23, 31},
    {"mild reduction", 61, 47, 0, 0, 61, 47, 45, 40, 45},
    {"up-scale", 61, 47, 0, 0, 61, 47, 150, 101, 153},
    {"window partly outside", 61, 47, -3.5f, -2.0f, 70.0f, 50.0f, 33, 27, 33},
    {"wide reduction, tall enlargement", 203, 9, 0, 0, 203, 9, 21, 31, 21},
    {"inner window up", 61, 47, 10.25f, 7.5f, 30.75f, 19.0f, 77, 53, 77},
};

// ---- references written from the formulas ------------------------------------

int clampi(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }

int frac14(float m, int c)
{
    const int f = (int)((m - (float)c) * 16384.0f);
    return clampi(f, 0, 16384);
}

// Bilinear: 14-bit weights, the two source rows blended first, then the two columns.
Pic refBilinear(const Pic &src, const Case &c)
{
    Pic dst((size_t)c.pitch * c.dh * 3, 0);
    const float sy = (c.y1 - c.y0) / (float)c.dh;
    for (int i = 0; i < c.dh; ++i) {
        const float lf = sy * (float)i + c.y0;
        const int r = (int)lf, fy = frac14(lf, r);
        const int up = clampi(r, 0, c.sh - 1), lo = clampi(up + 1, 0, c.sh - 1);
        for (int j = 0; j < c.dw; ++j) {
            const float m = (c.x1 - c.x0) / (float)c.dw * (float)j + c.x0;
            const int cc = (int)m, fx = frac14(m, cc);
            const int l = clampi(cc, 0, c.sw - 1), rr = clampi(l + 1, 0, c.sw - 1);
            for (int ch = 0; ch < 3; ++ch) {
                auto at = [&](int y, int x) { return (int)src[((size_t)y * c.sw + x) * 3 + ch]; };
                const int v0 = (at(up, l) * (16384 - fy) + at(lo, l) * fy) >> 14;
                const int v1 = (at(up, rr) * (16384 - fy) + at(lo, rr) * fy) >> 14;
                dst[((size_t)i * c.pitch + j) * 3 + ch] = (unsigned short)((v0 * (16384 - fx) + v1 * fx) >> 14);
            }
        }
    }
    return dst;
}

// Box average: the truncated mean of the box of 2 (int)(s / 2) pixels per axis
// around the sample point, clamped to the picture; an empty box is black.
Pic refBox(const Pic &src, const Case &c)
{
    Pic dst((size_t)c.pitch * c.dh * 3, 0);
    const float sx = (c.x1 - c.x0) / (float)c.dw, sy = (c.y1 - c.y0) / (float)c.dh;
    const int hx = (int)(sx * 0.5f), hy = (int)(sy * 0.5f);
    for (int i = 0; i < c.dh; ++i)
        for (int j = 0; j < c.dw; ++j) {
            const int cy = (int)((float)i * sy), cx = (int)((float)j * sx);
            const int rs = std::max(0, (int)c.y0 - hy + cy), re = std::min(c.sh, (int)c.y0 + hy + cy);
            const int cs = std::max(0, (int)c.x0 - hx + cx), ce = std::min(c.sw, (int)c.x0 + hx + cx);
            for (int ch = 0; ch < 3; ++ch) {
                uint64_t sum = 0;
                for (int y = rs; y < re; ++y)
                    for (int x = cs; x < ce; ++x)
                        sum += src[((size_t)y * c.sw + x) * 3 + ch];
                const uint64_t n = (uint64_t)std::max(0, ce - cs) * (uint64_t)std::max(0, re - rs);
                dst[((size_t)i * c.pitch + j) * 3 + ch] = n ? (unsigned short)(sum / n) : 0;
            }
        }
    return dst;
}

enum Mode { Plain, Gamma, Warn };

uint32_t argb(uint32_t r, uint32_t g, uint32_t b) { return 0xFF000000u | r << 16 | g << 8 | b; }

uint32_t refWord(const unsigned short *p, Mode mode, float gamma)
{
    if (mode == Warn) {
        const uint32_t s = (uint32_t)p[0] + 2u * p[1] + p[2];
        if (s / 4 > 57343u)
            return argb(255, (255u - s / 128) & 255u, 0);
        if (s / 4 > 8191u)
            return grey(s / 1024);
        return argb(s / 128, 0, 255);
    }
    if (mode == Gamma) {
        auto g = [&](unsigned short v) {
            return v ? (uint32_t)(int)(powf((float)v / 65535.0f, gamma) * 65535.0f) >> 8 : 0u;
        };
        return argb(g(p[0]), g(p[1]), g(p[2]));
    }
    return argb(p[0] >> 8, p[1] >> 8, p[2] >> 8);
}

// Nearest sampling in 14-bit fixed point; second (may be null) supplies the
// columns left of half the width.
Bmp refDisplay(const Pic &first, const Pic *second, const Case &c, Mode mode, float gamma)
{
    Bmp dst((size_t)c.pitch * c.dh, 0);
    const float sx = (c.x1 - c.x0) / (float)c.dw, sy = (c.y1 - c.y0) / (float)c.dh;
    const long long u0 = (long long)(c.x0 * 16384.0f), du = (long long)(sx * 16384.0f);
    for (int i = 0; i < c.dh; ++i) {
        const int row = clampi((int)((float)i * sy + c.y0), 0, c.sh - 1);
        for (int j = 0; j < c.dw; ++j) {
            const long long col = std::min<long long>(std::max<long long>((u0 + j * du) >> 14, 0), c.sw - 1);
            const Pic &src = (second && j < c.dw / 2) ? *second : first;
            dst[(size_t)i * c.pitch + j] = refWord(&src[((size_t)row * c.sw + col) * 3], mode, gamma);
        }
    }
    return dst;
}

// ---- the entry points -----------------------------------------------------------

using Scaler = void (*)(unsigned short *, unsigned short *, float, float, float, float, float, float, float, float,
                        float);

Pic scale(Scaler fn, Pic src, const Case &c)
{
    Pic dst((size_t)c.pitch * c.dh * 3, 0);
    fn(src.data(), dst.data(), (float)c.dw, (float)c.dh, (float)c.pitch, (float)c.sw, (float)c.sh, c.x0, c.y0, c.x1,
       c.y1);
    return dst;
}

Bmp display(const Pic &src, const Pic *second, const Case &c, Mode mode, bool simple)
{
    Bmp dst((size_t)c.pitch * c.dh, 0);
    MP_UI_SetLimitPixelMode(mode == Warn);
    const float a[9] = {(float)c.dw, (float)c.dh, (float)c.pitch, (float)c.sw, (float)c.sh, c.x0, c.y0, c.x1, c.y1};
    if (simple)
        MP_UI_previewColorSimple(src.data(), dst.data(), a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    else if (second)
        MP_UI_previewColorSplit(src.data(), second->data(), dst.data(), mode == Gamma, a[0], a[1], a[2], a[3], a[4],
                                a[5], a[6], a[7], a[8]);
    else
        MP_UI_previewColor(src.data(), dst.data(), mode == Gamma, a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], a[8]);
    MP_UI_SetLimitPixelMode(0);
    return dst;
}

// Every output of every entry point for one case, concatenated as bytes.
std::vector<uint8_t> everything(const Case &c)
{
    const Pic a = noise(c.sw, c.sh, 7u + (uint32_t)c.dw), b = noise(c.sw, c.sh, 99u);
    std::vector<uint8_t> out;
    auto add = [&](const auto &v) {
        const uint8_t *p = reinterpret_cast<const uint8_t *>(v.data());
        out.insert(out.end(), p, p + v.size() * sizeof(v[0]));
    };
    for (Scaler fn : {MP_UI_zoomPreviewPicture, MP_MT_zoomPreviewPicture, MP_UI_zoomPreviewPictureSimple,
                      MP_UI_zoomPreviewPictureInterpolate, MP_MT_zoomPreviewPictureInterpolate,
                      MP_UI_zoomPreviewPictureInterpolateLowQuantize, MP_MT_zoomPreviewPictureInterpolateLowQuantize})
        add(scale(fn, a, c));
    for (Mode m : {Plain, Gamma, Warn}) {
        add(display(a, nullptr, c, m, false));
        add(display(a, &b, c, m, false));
    }
    add(display(a, nullptr, c, Plain, true));
    // The whole-picture conversions of the source.
    Bmp argb8888((size_t)c.sw * c.sh);
    std::vector<uint8_t> rgb888((size_t)c.sw * c.sh * 3);
    MP_UI_ConvertRGB48toARGB8888(c.sw, c.sh, a.data(), argb8888.data());
    MP_UI_ConvertRGB48toRGB888(c.sw, c.sh, a.data(), rgb888.data());
    add(argb8888);
    add(rgb888);
    return out;
}

TEST_F(DisplayPaths, EveryEntryPointGivesTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    MP_UI_SetHDRGammaValue(0.4545f);
    for (const Case &c : kCases) {
        std::vector<uint8_t> base, avx2;
        {
            VectorLevel scope(MP_VECTOR_BASELINE);
            ASSERT_EQ(MP_GetVectorLevel(), MP_VECTOR_BASELINE);
            base = everything(c);
        }
        {
            VectorLevel scope(MP_VECTOR_AVX2);
            ASSERT_EQ(MP_GetVectorLevel(), MP_VECTOR_AVX2);
            avx2 = everything(c);
        }
        ASSERT_EQ(base.size(), avx2.size()) << describe(c);
        EXPECT_EQ(0, std::memcmp(base.data(), avx2.data(), base.size())) << describe(c);
    }
}

// The scalers and renderers against the references, on each path the
// processor has (the baseline always).
TEST_F(DisplayPaths, ScalersAndRenderersMatchTheFormulas)
{
    const float gamma = 0.4545f;
    MP_UI_SetHDRGammaValue(gamma);
    for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
        if (level == MP_VECTOR_AVX2 && !MP_CpuHasAvx2())
            continue;
        VectorLevel scope(level);
        for (const Case &c : kCases) {
            const std::string what = describe(c) + (level ? " (AVX2)" : " (baseline)");
            const Pic a = noise(c.sw, c.sh, 31), b = noise(c.sw, c.sh, 32);
            const Pic bil = refBilinear(a, c), box = refBox(a, c);
            EXPECT_EQ(scale(MP_UI_zoomPreviewPictureInterpolate, a, c), bil) << what;
            EXPECT_EQ(scale(MP_MT_zoomPreviewPictureInterpolate, a, c), bil) << what;
            EXPECT_EQ(scale(MP_UI_zoomPreviewPictureInterpolateLowQuantize, a, c), box) << what;
            EXPECT_EQ(scale(MP_MT_zoomPreviewPictureInterpolateLowQuantize, a, c), box) << what;
            for (Mode m : {Plain, Gamma, Warn}) {
                EXPECT_EQ(display(a, nullptr, c, m, false), refDisplay(a, nullptr, c, m, gamma))
                    << what << " mode " << m;
                EXPECT_EQ(display(a, &b, c, m, false), refDisplay(a, &b, c, m, gamma)) << what << " split, mode " << m;
            }
        }
    }
}

TEST_F(DisplayPaths, BoxAverageOfLargeBoxesAndExactQuotients)
{
    // Box counts past 65536 pixels take 64-bit sums; counts up to it divide
    // through a reciprocal, which must give the exact quotient also where the
    // sum is an exact multiple of the count (all pixels 65535 or equal).
    for (unsigned short v : {(unsigned short)65535, (unsigned short)65534, (unsigned short)1, (unsigned short)0}) {
        for (int n : {600, 3, 7}) { // 600 x 600 to 1 x 1: 90000 pixels per box at 2 x 2
            const Case c = {"solid", n, n, 0, 0, (float)n, (float)n, 1, 1, 1};
            const Pic src = solid(n, n, v, v, v);
            for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
                VectorLevel scope(level);
                EXPECT_EQ(scale(MP_UI_zoomPreviewPictureInterpolateLowQuantize, src, c), refBox(src, c))
                    << v << " " << n;
            }
        }
    }
    // Sums just below and above each multiple of the count.
    const Case c = {"stripes", 97, 89, 0, 0, 97, 89, 11, 7, 11};
    Pic src((size_t)97 * 89 * 3);
    for (size_t k = 0; k < src.size(); ++k)
        src[k] = (unsigned short)(65535 - (k % 5));
    EXPECT_EQ(scale(MP_UI_zoomPreviewPictureInterpolateLowQuantize, src, c), refBox(src, c));
}

// The kept scratch is shared by threads that scale at once without the
// library lock, while another frees it: every result stays its own.
TEST_F(DisplayPaths, ScalersOnSeveralThreadsWhileTheScratchIsFreed)
{
    const Case cases[] = {
        {"bilinear", 61, 47, 0, 0, 61, 47, 150, 101, 150},
        {"box", 203, 151, 0, 0, 203, 151, 50, 37, 50},
        {"bilinear down", 203, 151, 0, 0, 203, 151, 150, 120, 150},
    };
    std::vector<Pic> src, want;
    for (const Case &c : cases) {
        src.push_back(noise(c.sw, c.sh, (uint32_t)c.dw));
        want.push_back(scale(MP_UI_zoomPreviewPicture, src.back(), c));
    }
    std::atomic<bool> stop{false};
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 6; ++t)
        threads.emplace_back([&, t] {
            for (int k = 0; k < 40; ++k) {
                const int i = (t + k) % 3;
                if (scale(MP_UI_zoomPreviewPicture, src[i], cases[i]) != want[i])
                    ++wrong;
            }
        });
    std::thread clearer([&] {
        while (!stop)
            MP_ClearBuffer();
    });
    for (auto &th : threads)
        th.join();
    stop = true;
    clearer.join();
    EXPECT_EQ(wrong.load(), 0);
    // And the multi-threaded scalers after a clear.
    MP_ClearBuffer();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(scale(MP_MT_zoomPreviewPicture, src[i], cases[i]), want[i]) << cases[i].name;
}

} // namespace
