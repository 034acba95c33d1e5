// Camera-shake reduction on both vector paths: the baseline and the AVX2
// build of the blur sums, of the per-pixel correction and of the PSF
// estimate must give the same bytes (test_deconvolution*.cpp check the
// default path against the formulas; the lane test below checks the
// correction of both paths against them too).
#include "MP_calc.h"
#include "MP_kernels.h"
#include "mp_test_guard.h"
#include "core/mp_core.h"
#include "core/mp_simd.h"
#include "dispatch/mp_geometry.h"
#include "sharpen/mp_deconv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using KernelFn = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);
using DeBlurSizeScope = mptest::SettingGuard<MP_UI_GetDeBlurSize, MP_UI_SetDeBlurSize>;
using ThreadScope = mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount>;

// Sets the vector path for its lifetime and restores the one before.
using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;

// Blocks, noise, black and white patches, smeared sideways like a shake.
Pic shakenPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    std::vector<int> base((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int kind = (x / 11 + y / 7) % 6;
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 9 + y / 13) % 2 ? 42000 : 14000) + c * 3000 + (int)(rng() % 4000);
                if (kind == 0)
                    v = 0;
                else if (kind == 1)
                    v = 65535;
                base[((size_t)y * W + x) * 3 + c] = v;
            }
        }
    Pic p(base.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int s = 0;
                for (int k = -2; k <= 2; ++k) {
                    const int xx = x + k < 0 ? 0 : (x + k >= W ? W - 1 : x + k);
                    s += base[((size_t)y * W + xx) * 3 + c];
                }
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(s / 5);
            }
    return p;
}

std::unique_ptr<MP_Params> deblurParams(float shake, float type, float strength)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->p[0][0] = shake;
    p->p[1][0] = type;
    p->p[2][0] = strength;
    p->p[3][0] = 0.499f;
    p->p[4][0] = 0.4975f;
    p->p[5][0] = 0.75f;
    p->p[6][0] = 0.5f;
    p->p[7][1] = 100.0f;
    return p;
}

Pic run(int level, KernelFn fn, const Pic &src, int W, int H, const MP_Params &params)
{
    VectorLevel scope(level);
    Pic buf = src;
    MP_Params copy = params;
    EXPECT_EQ(fn(W, H, buf.data(), buf.data(), 6, 6, &copy), 0);
    return buf;
}

uint16_t store16(float v)
{
    if (!(v > 0.0f))
        return 0;
    if (v > 65535.0f)
        return 65535;
    return (uint16_t)(int)v;
}

// One correction pass from the formulas, pixel by pixel: B is the weighted
// sum of the plane over the kernel's taps inside the picture, L their
// weight; b = B / ((X + 1) L) with X the pixel's plane value, t the table
// value at its detail, fc = (1 - t) + t (1 - (b - 1) s),
// a = (1 - |X / 65535 (fc - 1)|)^16, A = (1 - g) + g a, F = max(0,
// (1 - A) + A fc), and the pixel's values (or channel) times F. Untouched
// channels keep the destination's fill value.
Pic referenceCorrection(const MP_DeconvVars &v, const Pic &pic, bool rgb, uint16_t fill)
{
    const int W = v.W, H = v.H, Z = v.Z;
    Pic out(pic.size(), fill);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            uint64_t sum = 0;
            int64_t L = 0;
            for (int dy = -Z; dy <= Z; ++dy)
                for (int t = v.tapStart[dy + Z]; t < v.tapStart[dy + Z + 1]; ++t) {
                    const int xx = x + v.tapDx[t], yy = y + dy;
                    if (xx < 0 || xx >= W || yy < 0 || yy >= H)
                        continue;
                    sum += (uint64_t)v.tapW[t] * v.P[(size_t)yy * W + xx];
                    L += v.tapW[t];
                }
            const size_t pix = (size_t)y * W + x;
            const uint16_t *s = &pic[pix * 3];
            uint16_t *d = &out[pix * 3];
            float F = 1.0f;
            if (L > 0) {
                const float X = (float)v.P[pix];
                const float b = (float)sum / ((X + 1.0f) * (float)L);
                const float t = MP_temp_table[v.D[pix]];
                const float fc = (1.0f - t) + t * (1.0f - (b - 1.0f) * v.s);
                float a = 1.0f - std::fabs(X * (1.0f / 65535.0f) * (fc - 1.0f));
                for (int k = 0; k < 4; ++k)
                    a = a * a;
                const float A = (1.0f - v.g) + v.g * a;
                F = (1.0f - A) + A * fc;
                if (!(F > 0.0f))
                    F = 0.0f;
            }
            for (int c = 0; c < 3; ++c)
                if (!rgb || c == v.channel)
                    d[c] = store16((float)s[c] * F);
        }
    return out;
}

} // namespace

TEST(DeconvPaths, KernelsGiveTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    DeBlurSizeScope ds(50);
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {5, 40}, {47, 33}, {210, 120}};
    // shake (start radius), type (luminance, mixed, detail), strength
    const struct {
        float shake, type, strength;
    } settings[] = {{0.5f, 0.0f, 0.5f}, {0.2f, 0.5f, 1.0f}, {0.9f, 1.0f, 1.0f}, {0.05f, 0.3f, 0.8f}};
    for (const auto &sz : sizes) {
        const Pic src = shakenPic(sz.W, sz.H, (unsigned)(sz.W * 31 + sz.H));
        for (const auto &s : settings) {
            const auto p = deblurParams(s.shake, s.type, s.strength);
            for (KernelFn fn : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
                SCOPED_TRACE(::testing::Message() << sz.W << "x" << sz.H << " shake " << s.shake << " type " << s.type
                                                  << (fn == MP_calcPixelKernelSharpen ? " lum" : " rgb"));
                const Pic base = run(MP_VECTOR_BASELINE, fn, src, sz.W, sz.H, *p);
                const Pic avx2 = run(MP_VECTOR_AVX2, fn, src, sz.W, sz.H, *p);
                EXPECT_EQ(base, avx2);
            }
        }
    }
}

// The correction of every task kind: luminance and colour, the reduced task
// and the full one (a selective geometry that leaves part of the picture
// alone, and a layer blend), on sizes that leave partial lane groups and
// border columns, on one and on four threads.
TEST(DeconvPaths, EveryCorrectionGivesTheSameBytesOnBothPathsAndThreadCounts)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    DeBlurSizeScope ds(50);
    const struct {
        int W, H;
    } sizes[] = {{1, 1}, {19, 7}, {61, 45}, {133, 71}};
    enum Extra { kReduced, kGeometry, kLayer };
    for (const auto &sz : sizes) {
        const Pic src = shakenPic(sz.W, sz.H, (unsigned)(sz.W * 17 + sz.H));
        for (Extra extra : {kReduced, kGeometry, kLayer}) {
            auto p = deblurParams(0.4f, 0.3f, 0.9f);
            if (extra == kGeometry) {
                // an additive hard rectangle over the left part: the right
                // part keeps its pixels
                float *g = p->p[8];
                g[0] = 1.0f;
                g[1] = 0.2f;
                g[2] = 1.0f;
                g[3] = 1.0f;
                g[4] = 1.0f;
                g[5] = 1.0f;
                g[6] = 0.15f;
                g[7] = 0.5f;
            } else if (extra == kLayer) {
                p->p[7][0] = 5.0f;
                p->p[7][1] = 60.0f;
            }
            for (KernelFn fn : {MP_calcPixelKernelSharpen, MP_calcPixelKernelRGBSharpen}) {
                SCOPED_TRACE(::testing::Message() << sz.W << "x" << sz.H << " extra " << extra
                                                  << (fn == MP_calcPixelKernelSharpen ? " lum" : " rgb"));
                Pic first;
                for (int threads : {1, 4}) {
                    ThreadScope ts(threads);
                    const Pic base = run(MP_VECTOR_BASELINE, fn, src, sz.W, sz.H, *p);
                    const Pic avx2 = run(MP_VECTOR_AVX2, fn, src, sz.W, sz.H, *p);
                    EXPECT_EQ(base, avx2) << threads << " threads";
                    if (first.empty())
                        first = base;
                    else
                        EXPECT_EQ(first, base) << "1 and 4 threads differ";
                }
                if (sz.W >= 61 && extra == kGeometry) {
                    // the geometry leaves the right quarter unchanged (on
                    // the widest picture also in whole lane groups) and the
                    // correction changes the left part
                    const int x0 = sz.W * 3 / 4;
                    int keptRight = 0, changedLeft = 0;
                    for (int y = 0; y < sz.H; ++y)
                        for (int c = 0; c < 3; ++c) {
                            for (int x = x0; x < sz.W; ++x) {
                                const size_t r = ((size_t)y * sz.W + x) * 3 + c;
                                keptRight += first[r] == src[r];
                            }
                            const size_t l = ((size_t)y * sz.W + 2) * 3 + c;
                            changedLeft += first[l] != src[l];
                        }
                    EXPECT_EQ(keptRight, 3 * sz.H * (sz.W - x0));
                    EXPECT_GT(changedLeft, 0);
                }
            }
        }
    }
}

TEST(DeconvPaths, PsfPreviewGivesTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const int W = 150, H = 110;
    const Pic src = shakenPic(W, H, 9);
    for (int Z : {50, 125}) {
        DeBlurSizeScope ds(Z);
        const int S = 2 * Z + 1;
        for (float type : {0.0f, 0.4f, 1.0f})
            for (float shake : {0.03f, 0.3f})
                for (int rgb : {0, 1}) {
                    SCOPED_TRACE(::testing::Message()
                                 << "Z " << Z << " type " << type << " shake " << shake << " rgb " << rgb);
                    const auto p = deblurParams(shake, type, 0.5f);
                    std::vector<uint32_t> a((size_t)S * S, 0x12345678u), b = a;
                    float fa, fb;
                    {
                        VectorLevel v(MP_VECTOR_BASELINE);
                        fa = MP_calcPixelKernelSharpenPSFtobuffer(rgb, W, H, src.data(), a.data(), p.get());
                    }
                    {
                        VectorLevel v(MP_VECTOR_AVX2);
                        fb = MP_calcPixelKernelSharpenPSFtobuffer(rgb, W, H, src.data(), b.data(), p.get());
                    }
                    EXPECT_EQ(fa, fb);
                    EXPECT_EQ(a, b);
                }
    }
}

// The lane sums and the correction at the task level with a hand-made tap
// list: odd and even tap counts (the last tap goes alone), pixel values at 0
// and 65535 (the signed shift of the multiply-add), the total weight just
// below 2^16, and a width whose last lane group is partial; both paths
// against the formulas.
TEST(DeconvPaths, LaneSumsGiveTheSameBytesOnBothPaths)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "the processor has no AVX2";
    const int W = 101, H = 40, Z = 50, r = 4, S = 2 * Z + 1;
    std::mt19937 rng(21);
    std::vector<uint16_t> P((size_t)W * H), D((size_t)W * H);
    Pic pic((size_t)W * H * 3);
    for (int i = 0; i < W * H; ++i) {
        const int k = (int)(rng() % 4);
        P[i] = k == 0 ? 0 : (k == 1 ? 65535 : (uint16_t)(rng() % 65536));
        D[i] = (uint16_t)(rng() % 65536);
        for (int c = 0; c < 3; ++c)
            pic[(size_t)i * 3 + c] = (uint16_t)(k == 0 ? 0 : rng() % 65536);
    }
    for (int i = 0; i < 65536; ++i)
        MP_temp_table[i] = 0.5f + 0.5f * (float)i / 65535.0f;
    for (int taps : {1, 2, 7, 25, 80}) {
        SCOPED_TRACE(taps);
        // taps scattered over the (2r+1)^2 window, weights filling up to
        // 65535 in total at most
        std::vector<int> tapStart(S + 1, 0), tapDx, first(S, r), last(S, -r), wgrid((size_t)S * S, 0);
        std::vector<uint16_t> tapW;
        std::vector<ptrdiff_t> tapOff;
        std::vector<int64_t> rowsum(S, 0);
        std::vector<int> cells((2 * r + 1) * (2 * r + 1));
        for (size_t i = 0; i < cells.size(); ++i)
            cells[i] = (int)i;
        std::shuffle(cells.begin(), cells.end(), rng);
        std::vector<bool> on(cells.size(), false);
        for (int i = 0; i < taps; ++i)
            on[cells[i]] = true;
        int64_t total = 0;
        int n = 0, fMin = 0, lMax = 0, j0 = r, j1 = -r;
        for (int dy = -Z; dy <= Z; ++dy) {
            tapStart[dy + Z] = n;
            if (dy < -r || dy > r)
                continue;
            for (int dx = -r; dx <= r; ++dx) {
                if (!on[(size_t)(dy + r) * (2 * r + 1) + dx + r])
                    continue;
                const int w = taps == 80 ? 255 : 1 + (int)(rng() % 255);
                wgrid[(size_t)(dy + Z) * S + dx + Z] = w;
                tapDx.push_back(dx);
                tapW.push_back((uint16_t)w);
                tapOff.push_back((ptrdiff_t)dy * W + dx);
                ++n;
                total += w;
                rowsum[dy + Z] += w;
                first[dy + Z] = std::min(first[dy + Z], dx);
                last[dy + Z] = std::max(last[dy + Z], dx);
                fMin = std::min(fMin, dx);
                lMax = std::max(lMax, dx);
                j0 = std::min(j0, dy);
                j1 = std::max(j1, dy);
            }
        }
        tapStart[S] = n;
        ASSERT_LE(total, 65535);
        MP_DeconvVars v{};
        v.W = W;
        v.H = H;
        v.Z = Z;
        v.r = r;
        v.s = 0.7f;
        v.g = 0.3f;
        v.src = pic.data();
        v.P = P.data();
        v.D = D.data();
        v.wgrid = wgrid.data();
        v.first = first.data();
        v.last = last.data();
        v.rowsum = rowsum.data();
        v.tapStart = tapStart.data();
        v.tapDx = tapDx.data();
        v.tapW = tapW.data();
        v.tapOff = tapOff.data();
        v.fMin = fMin;
        v.lMax = lMax;
        v.j0 = j0;
        v.j1 = j1;
        v.total = total;
        // the full tasks with a selective geometry: an additive hard
        // rectangle over the left half, so whole lane groups on the right
        // keep their pixels
        MP_Params plain{}, geo{};
        float *g = geo.p[8];
        g[0] = 1.0f;
        g[1] = 0.4f;
        g[2] = 1.0f;
        g[3] = 1.0f;
        g[4] = 1.0f;
        g[5] = 1.0f;
        g[6] = 0.25f;
        g[7] = 0.5f;
        MP_calcPrepareGeometry(W, H, 8, &geo);
        ASSERT_GT(geo.geometry_needed, 0);
        const struct {
            MP_TaskFunc task;
            bool rgb;
            MP_Params *params;
        } tasks[] = {{MP_Task_calcPixelKernelSharpen_reduced, false, &plain},
                     {MP_Task_calcPixelKernelRGBSharpen_reduced, true, &plain},
                     {MP_Task_calcPixelKernelSharpen, false, &geo},
                     {MP_Task_calcPixelKernelRGBSharpen, true, &geo}};
        for (const auto &tk : tasks) {
            SCOPED_TRACE(::testing::Message() << (tk.rgb ? "rgb" : "lum") << (tk.params == &geo ? " geometry" : ""));
            Pic out[2];
            for (int level : {MP_VECTOR_BASELINE, MP_VECTOR_AVX2}) {
                VectorLevel scope(level);
                Pic dst(pic.size(), 0x4321);
                v.dst = dst.data();
                v.channel = 1;
                TaskFuncParams tp{};
                tp.params = tk.params;
                tp.vars = &v;
                tp.y_start = 0;
                tp.y_end = H;
                tp.aux1 = 16;
                tp.aux2 = 16;
                tp.x_start = 0;
                tp.x_end = W;
                tk.task(tp);
                out[level] = dst;
            }
            EXPECT_EQ(out[0], out[1]);
            EXPECT_NE(out[0], Pic(pic.size(), 0x4321));
            Pic ref = referenceCorrection(v, pic, tk.rgb, 0x4321);
            if (tk.params == &geo) {
                int kept = 0;
                for (int y = 0; y < H; ++y)
                    for (int x = 0; x < W; ++x)
                        if (mp_geometry_opacity(x, y, &geo) < 0.001f) {
                            ++kept;
                            for (int c = 0; c < 3; ++c)
                                if (!tk.rgb || c == v.channel)
                                    ref[((size_t)y * W + x) * 3 + c] = pic[((size_t)y * W + x) * 3 + c];
                        }
                EXPECT_GT(kept, W * H / 4);
                EXPECT_LT(kept, W * H);
            }
            EXPECT_EQ(out[0], ref);
        }
    }
}
