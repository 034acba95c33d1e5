// Helpers shared by the image-library tests: fixed-seed pictures, guards that
// set one library setting for a scope and put the old value back, a zeroed
// parameter block, picture comparison and the thread / in-place invariance
// check of a kernel.
#pragma once
#include "MP_calc.h"
#include "mp_test_guard.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace mptest {

using Pic48 = std::vector<uint16_t>;

// n values from a Mersenne twister with a fixed seed, each masked with `mask`.
template <class T = uint16_t>
inline std::vector<T> randomValues(size_t n, unsigned seed, unsigned mask = 0xFFFF)
{
    std::mt19937 rng(seed);
    std::vector<T> v(n);
    for (auto &x : v)
        x = (T)(rng() & mask);
    return v;
}

// W x H RGB48 picture of random values with a fixed seed.
inline Pic48 randomPic(int W, int H, unsigned seed) { return randomValues<uint16_t>((size_t)W * H * 3, seed); }

// FNV-1a over a picture's 16-bit values taken whole, going on from h (the
// byte pins of the kernels are in this form).
constexpr uint64_t kFnvOffset = 1469598103934665603ull;
inline uint64_t fnvValues(const Pic48 &p, uint64_t h = kFnvOffset)
{
    for (uint16_t v : p)
        h = (h ^ v) * 1099511628211ull;
    return h;
}

// FNV-1a over the bytes of a picture's values, the low byte first.
inline uint64_t fnvBytes(const Pic48 &p)
{
    uint64_t h = kFnvOffset;
    for (uint16_t v : p) {
        h = (h ^ (v & 0xFF)) * 1099511628211ull;
        h = (h ^ (v >> 8)) * 1099511628211ull;
    }
    return h;
}

// Integer library settings set for a guard's lifetime (see mp_test_guard.h).
template <int (*Get)(), void (*Set)(int)>
using SettingScope = SettingGuard<Get, Set>;

using ThreadCount = SettingScope<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount>;
using PanoramaMode = SettingScope<MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode>;
using AdaptiveLumMode = SettingScope<MP_UI_GetAdaptiveLumPerPixelMode, MP_UI_SetAdaptiveLumPerPixelMode>;
using PixelPerKernelPack = SettingScope<MP_UI_GetPixelPerKernelPack, MP_UI_SetPixelPerKernelPack>;

// A zeroed parameter block with the given luminance weights (Rec. 709 unless
// told otherwise).
inline std::unique_ptr<MP_Params> zeroedParams(float lumr = 0.2125f, float lumg = 0.7154f, float lumb = 0.0721f)
{
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = lumr;
    p->lumg = lumg;
    p->lumb = lumb;
    return p;
}

// The largest channel difference of two pictures.
inline int maxDiff(const Pic48 &a, const Pic48 &b)
{
    int m = 0;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        m = std::max(m, std::abs((int)a[i] - (int)b[i]));
    return m;
}

// Channels equal to the source up to the float round trip of the store.
inline void expectRoundTrip(const Pic48 &out, const Pic48 &src, const char *what = "")
{
    ASSERT_EQ(out.size(), src.size());
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_TRUE(out[i] == src[i] || out[i] + 1 == src[i]) << what << " " << i << ": " << out[i] << " vs " << src[i];
}

// Runs kernel k out of place on copies of the source and the parameter block
// (the geometry preparation rewrites its row) into a destination filled with
// `fill`; the kernel must answer 0 and leave the source alone.
inline Pic48 runKernel(MP_KernelFunc k, const Pic48 &src, int W, int H, const MP_Params &p, uint16_t fill)
{
    MP_Params copy = p;
    Pic48 in = src, out(src.size(), fill);
    EXPECT_EQ(k(W, H, in.data(), out.data(), 6, 6, &copy), 0);
    EXPECT_EQ(in, src);
    return out;
}

// Kernel k on 1 thread, on 8 threads and in place on 8 threads: the three
// pictures must be the same.
inline void expectThreadAndPlaceInvariant(MP_KernelFunc k, const Pic48 &src, int W, int H, const MP_Params &p,
                                          uint16_t fill)
{
    Pic48 one, eight;
    {
        ThreadCount t(1);
        one = runKernel(k, src, W, H, p, fill);
    }
    {
        ThreadCount t(8);
        eight = runKernel(k, src, W, H, p, fill);
        Pic48 inplace = src;
        MP_Params copy = p;
        ASSERT_EQ(k(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
        EXPECT_EQ(inplace, eight);
    }
    EXPECT_EQ(one, eight);
}

// One damaged parameter of a block read from a file, p[row][index] = bad (not
// a number, infinite or far outside its slider), and the value actsAs it must
// behave as: the clamped end of its range or the kernel's neutral value.
struct Damage {
    int row, index;
    float bad, actsAs;
};

// The first channel index where a and b differ, or -1.
inline long firstDiff(const Pic48 &a, const Pic48 &b)
{
    for (size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i] != b[i])
            return (long)i;
    return a.size() == b.size() ? -1 : (long)std::min(a.size(), b.size());
}

// Kernel k on the block `damaged` answers 0, writes every destination pixel
// (two runs into destinations of different sentinels give the same picture)
// and, when `clamped` is given, gives exactly the picture of that block.
inline void expectActsAs(MP_KernelFunc k, const Pic48 &src, int W, int H, const MP_Params &damaged,
                         const MP_Params *clamped, const std::string &what)
{
    const Pic48 a = runKernel(k, src, W, H, damaged, 0xBEEF);
    const Pic48 b = runKernel(k, src, W, H, damaged, 0x1357);
    EXPECT_EQ(firstDiff(a, b), -1) << what << ": a pixel is left unwritten";
    if (clamped) {
        const Pic48 expected = runKernel(k, src, W, H, *clamped, 0x2468);
        EXPECT_EQ(firstDiff(a, expected), -1) << what << ": differs from the clamped value";
    }
}

// Every damage of the table applied alone to `base`, against `base` with the
// value it acts as.
inline void expectDamagesActAs(MP_KernelFunc k, const Pic48 &src, int W, int H, const MP_Params &base,
                               const std::vector<Damage> &table, const std::string &name)
{
    for (const Damage &d : table) {
        MP_Params damaged = base, clamped = base;
        damaged.p[d.row][d.index] = d.bad;
        clamped.p[d.row][d.index] = d.actsAs;
        expectActsAs(k, src, W, H, damaged, &clamped,
                     name + " p[" + std::to_string(d.row) + "][" + std::to_string(d.index) +
                         "] = " + std::to_string(d.bad));
    }
}

// A damaged preview scale acts as 1 when it is no number and as its limits
// 0 and `maxScale` when it lies far outside.
inline void expectPreviewScalesActAs(MP_KernelFunc k, const Pic48 &src, int W, int H, const MP_Params &base,
                                     float maxScale, const std::string &name)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float cases[5][2] = {
        {std::numeric_limits<float>::quiet_NaN(), 1.0f}, {inf, 1.0f}, {-inf, 1.0f}, {1e30f, maxScale}, {-1e30f, 0.0f}};
    for (const auto &c : cases) {
        MP_Params damaged = base, clamped = base;
        damaged.previewscalingfactor = c[0];
        clamped.previewscalingfactor = c[1];
        expectActsAs(k, src, W, H, damaged, &clamped, name + " preview scale " + std::to_string(c[0]));
    }
}

// The usual damages of a 0..1 slider whose non-finite value falls back to
// `fallback`: not a number and both infinities act as the fallback, huge
// values as the ends of the slider.
inline std::vector<Damage> sliderDamages(int row, int index, float fallback, float lo = 0.0f, float hi = 1.0f)
{
    const float inf = std::numeric_limits<float>::infinity();
    return {{row, index, std::numeric_limits<float>::quiet_NaN(), fallback},
            {row, index, inf, fallback},
            {row, index, -inf, fallback},
            {row, index, 1e30f, hi},
            {row, index, -1e30f, lo}};
}

// A non-finite layer opacity in combo row `row` counts as 100 %, a finite
// one outside 0..100 % as the nearer end.
inline std::vector<Damage> opacityDamages(int row)
{
    const float inf = std::numeric_limits<float>::infinity();
    return {{row, 1, std::numeric_limits<float>::quiet_NaN(), 100.0f},
            {row, 1, inf, 100.0f},
            {row, 1, -inf, 100.0f},
            {row, 1, 1e30f, 100.0f},
            {row, 1, -1e30f, 0.0f},
            {row, 1, 250.0f, 100.0f},
            {row, 1, -5.0f, 0.0f}};
}

// A non-finite position falls back to `fallback` (finite values are taken as
// they are).
inline std::vector<Damage> positionDamages(int row, int index, float fallback)
{
    const float inf = std::numeric_limits<float>::infinity();
    return {{row, index, std::numeric_limits<float>::quiet_NaN(), fallback},
            {row, index, inf, fallback},
            {row, index, -inf, fallback}};
}

// The tables joined.
inline std::vector<Damage> operator+(std::vector<Damage> a, const std::vector<Damage> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace mptest
