// Chroma, banding, flatten and colour-cloud denoise and detail recovery:
// against a plain loop written from the formulas (superquadric window on
// the step grid, the range weights, the activity and its table, the
// luminance rescaling, the recovery's detail measure), the window tables,
// thread counts, heights, in place, a uniform picture and allocation
// failure.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "denoise/mp_denoise.h"
#include "denoise_fixture.h"
#include "dispatch/mp_frame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

using namespace dntest;

namespace {

constexpr float k16 = 1.5259022e-05f;

// The order is shared with kFns, kNames and the tolerance table in the uniform-picture check, and
// the loops run from Color to Recover. A new kind has to be added at the same place in each.
enum Kind { Color, Banding, Flatten, Clouds, Recover };
const KernelFn kFns[] = {MP_calcPixelDeNoiseColor, MP_calcPixelDeNoiseBanding, MP_calcPixelDeNoiseFlatten,
                         MP_calcPixelColorClouds, MP_calcPixelDeNoiseRecover};
const char *const kNames[] = {"colour", "banding", "flatten", "clouds", "recover"};

// Half size, grid step and the factor that turns a squared distance into an index of the exp
// table. With 65535 / (2 * h * h), the corner dx = dy = h lands on the last index, 65535.
struct Win {
    int h, s;
    float norm;
};

Win window(Kind kind, const MP_Params &p)
{
    const float scale = p.previewscalingfactor * p.unit_kernel_multiplier;
    if (kind == Color) {
        // Radius 1 at scale 1 gives 16.67, cut to 16 with step 4. At scale 0.15 it gives 2.5, so 2
        // with step 2 and a factor of 65535 / 8 = 8191.875.
        int k = (int)(50.0f * p.p[0][0] / 3.0f * scale);
        if (k < 1)
            return {1, 1, 32767.5f};
        const int s = k < 4 ? k : 4;
        // Makes the half size a multiple of the step, so that a grid starting at -k passes through
        // the centre row.
        k -= k % s;
        return {k, s, 65535.0f / (2.0f * k * k)};
    }
    if (kind == Recover) {
        int k = (int)(50.0f * p.p[0][0] * scale);
        // The reduction comes before the test for zero, so a half size of 1 to 3 also falls back
        // to 1, while the step stays 4.
        k -= k % 4;
        if (k < 1)
            return {1, 4, 32767.5f};
        return {k, 4, 65535.0f / (2.0f * k * k)};
    }
    int k = (int)((kind == Flatten ? 50.0f : 500.0f) * p.p[0][0] * scale);
    // With loopstep 0 and a multiplier of 1 the step equals the half size, leaving just the rows
    // -k, 0 and k. The inner max guards the division, since a multiplier below 1 truncates to 0.
    const int s = std::max(1, p.loopstep + k / std::max(1, (int)p.cpu_loopstep_mulitplier));
    k -= k % s;
    // Raising k after the reduction can leave it smaller than the step. With k = 0 and loopstep 3
    // the result is half size 1 and step 3, a grid that misses the centre row.
    k = std::max(1, k);
    return {k, s, 65535.0f / (2.0f * k * k)};
}

std::unique_ptr<MP_Params> chromaParams(Kind kind, float radius, float strength, float opacity = 100.0f)
{
    auto p = baseParams(2, 3);
    p->kernel_exponent = 2.0f;
    p->loopstep = 0;
    p->p[0][0] = radius;
    p->p[1][0] = strength;
    p->p[3][1] = opacity;
    const float curve[6] = {0.5f, 0.9f, 1.0f, 1.0f, 0.8f, 0.7f};
    setCurve(p.get(), 2, curve);
    // Has to follow the radius and loopstep assignments, because window() reads both.
    // chromaReference takes its row half-widths from p.lx, so the table must match the half size
    // used there.
    MP_setKernelSuperquadricTable(window(kind, *p).h, p.get());
    return p;
}

// unprocessed: the recovery's source (the destination holds `src`)
Pic chromaReference(Kind kind, const Pic &src, const Pic &unprocessed, int W, int H, const MP_Params &p, bool pano)
{
    const Win w = window(kind, p);
    const float op = p.p[3][1] * 0.01f;
    // Despite its name, full means an opacity below 100. That path works on the 0..1 scale; the
    // other one keeps most kinds on the 16-bit scale.
    const bool full = op < 1.0f;
    const float s = p.p[1][0];
    std::vector<int> L(src.size() / 3);
    // Truncated weights add up to 16382, so white has 65527 in this plane, while the float formula
    // gives about 65535. The code below must pick the right one for each kind.
    const int LR = (int)(p.lumr * 16384.0f), LG = (int)(p.lumg * 16384.0f), LB = (int)(p.lumb * 16384.0f);
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = (LR * src[3 * i] + LG * src[3 * i + 1] + LB * src[3 * i + 2]) >> 14;
    std::vector<float> curve(65536);
    const float *kn = p.p[2];
    MP_cubicSplineTable(0, 65536, curve.data(), kn[0], kn[2], kn[4], kn[6], kn[8], kn[10], kn[1], kn[3], kn[5], kn[7],
                        kn[9], kn[11]);
    auto lum = [&](float r, float g, float b) { return p.lumr * r + p.lumg * g + p.lumb * b; };
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            const float c16[3] = {(float)src[3 * i], (float)src[3 * i + 1], (float)src[3 * i + 2]};
            const float c[3] = {c16[0] * k16, c16[1] * k16, c16[2] * k16};
            float Yf = L[i] * k16;
            int Yc = L[i];
            // These cases take the pixel's own luminance from floats, while the neighbours still
            // come from the truncated plane. A flat area can therefore show differences of a few
            // units.
            if ((full && kind != Color) || kind == Recover) {
                Yf = lum(c[0], c[1], c[2]);
                Yc = (int)(Yf * 65535.0f);
            }
            const float m = curve[Yc];
            float Ws = 0, S[3] = {0, 0, 0}, Ad = 0, sumY = 0, sumD = 0;
            int cnt = 0;
            // In panorama mode the first row is pulled down to the picture's top, which shifts the
            // grid. With y = 2 and h = s = 15 the rows are -2 and 13; without panorama -15 is
            // skipped and 0 and 15 remain.
            const int first = pano ? std::max(-w.h, -y) : -w.h;
            for (int dy = first; dy <= w.h; dy += w.s) {
                if (y + dy < 0)
                    continue;
                if (y + dy >= H)
                    break;
                // Row offsets are stored around index 500, so a half size above 500 would read in
                // front of the table. The columns then start at this row's own edge, not at a
                // common one.
                const int hw = p.lx[500 + dy];
                for (int dx = -hw; dx <= hw; dx += w.s) {
                    int xx = x + dx;
                    // The second modulo is needed because % keeps the sign: with W = 4, -7 % 4 is
                    // -3, then 1 after adding 4. If the window is wider than the picture, the same
                    // pixel counts several times.
                    if (pano)
                        xx = ((xx % W) + W) % W;
                    else if (xx < 0 || xx >= W)
                        continue;
                    const size_t n = (size_t)(y + dy) * W + xx;
                    const float ed = (float)(dx * dx + dy * dy) * w.norm;
                    const float g = MP_exp_table[ed < 65535.0f ? (int)ed : 65535];
                    const int Yn = L[n], ad = std::abs(Yn - Yc);
                    float wt = g;
                    if (kind == Color) {
                        const int dl = Yn - Yc;
                        // Negative differences count one less than positive ones, so -5 acts as 4
                        // and -1 as 0. The 0.001 bounds the weight at 1000 * g for equal
                        // luminance; a difference of about 65 halves it.
                        wt = g / ((float)(dl >= 0 ? dl : -dl - 1) * k16 + 0.001f);
                    } else if (kind == Banding || kind == Clouds) {
                        wt = g / ((float)ad * k16 + 0.01f);
                        // Banding and clouds weight the activity by distance and similarity,
                        // recovery by distance alone. Each matches the weight summed in Ws, so Ad
                        // / Ws is a true weighted mean.
                        Ad += wt * (float)ad;
                    } else if (kind == Recover) {
                        Ad += g * (float)ad;
                    }
                    Ws += wt;
                    for (int ch = 0; ch < 3; ++ch)
                        S[ch] += wt * (float)src[n * 3 + ch];
                    // Plain sums without weights, used only by flatten, which divides them by cnt.
                    sumY += (float)Yn * k16;
                    sumD += (float)ad;
                    ++cnt;
                }
            }
            float f[3];
            // With nothing gathered Ad is 0 too, so the activity mix selects the mean in full, and
            // that mean is now the pixel.
            if (!(Ws > 0)) { // a window that gathered nothing: the pixel is its own mean
                Ws = 1.0f;
                std::copy(c16, c16 + 3, S);
            }
            const float M16[3] = {S[0] / Ws, S[1] / Ws, S[2] / Ws};
            const float M[3] = {M16[0] * k16, M16[1] * k16, M16[2] * k16};
            if (kind == Color) {
                for (int ch = 0; ch < 3; ++ch) {
                    if (full) {
                        // Brings the mean colour to the pixel's luminance, so that mainly the
                        // chroma is smoothed. On this 0..1 scale the 0.001 is noticeable in dark
                        // areas: a mean of 0.1 loses about one percent. In the 16-bit branch it
                        // hardly counts.
                        const float K = s * Yf / (lum(M[0], M[1], M[2]) + 0.001f);
                        float r = std::min(1.0f, M[ch] * K + c[ch] * (1.0f - s));
                        f[ch] = r * m + c[ch] * (1.0f - m);
                    } else {
                        f[ch] =
                            std::min(65535.0f, c16[ch] * (1.0f - m * s) + M16[ch] * m * s * (float)Yc /
                                                                              (lum(M16[0], M16[1], M16[2]) + 0.001f));
                    }
                }
            } else if (kind == Banding || kind == Clouds) {
                // Activity reaches its ceiling at a mean difference of 2048 units, since 32 * 2048
                // exceeds 65535.
                const int A = std::min(65535, (int)(32.0f * Ad / Ws));
                const float a = A * k16;
                // q is the share of the original pixel. For a = 0.25 banding keeps 0.125 at
                // strength 1 but about 0.93 at strength 0. Squaring for clouds doubles the
                // exponent and so smooths more.
                const float q =
                    kind == Banding ? std::pow(a, 1.45f * s + 0.05f) : std::pow(std::pow(a, 1.95f * s + 0.05f), 2.0f);
                // Both pointers must switch together, because the pixel and the mean have to be on
                // the same scale when they are mixed.
                const float *base = full ? c : c16;
                const float *Mb = full ? M : M16;
                float P[3];
                for (int ch = 0; ch < 3; ++ch)
                    P[ch] = Mb[ch] * (1.0f - q) + base[ch] * q;
                for (int ch = 0; ch < 3; ++ch) {
                    if (kind == Banding)
                        f[ch] = base[ch] * (1.0f - m) + P[ch] * m;
                    else if (full)
                        f[ch] =
                            base[ch] * (1.0f - m) + std::min(1.0f, P[ch] * Yf / (lum(P[0], P[1], P[2]) + 0.001f)) * m;
                    else
                        f[ch] = std::min(65535.0f, base[ch] * (1.0f - m) +
                                                       P[ch] * m * (float)Yc / (lum(P[0], P[1], P[2]) + 0.001f));
                }
            } else if (kind == Flatten) {
                const float F = cnt ? sumY / cnt : 0.0f;
                // The factor is 16 here, so flatten's activity tops out at a mean difference of
                // 4096, twice that of banding. The cnt test avoids dividing by zero.
                const int A = cnt ? std::min(65535, (int)(16.0f * sumD / cnt)) : 0;
                const float q = std::pow(A * k16, 1.49f * s + 0.01f);
                // a window that gathered nothing keeps the pixel
                const float gain = cnt == 0 ? 1.0f : 1.0f - m + m * (F / (Yf + 0.001f) * (1.0f - q) + q);
                // A common gain moves the brightness towards the window's mean and leaves the
                // colour ratios alone until a channel clips.
                for (int ch = 0; ch < 3; ++ch)
                    f[ch] = full ? std::min(1.0f, c[ch] * gain) : std::min(65535.0f, c16[ch] * gain);
            } else {
                // Detail measure in 0..1, at its limit once the mean difference reaches a quarter
                // of the range. In a flat area it is near 0, and the recovery does next to
                // nothing.
                const float D = std::min(1.0f, std::max(0.0f, Ad / Ws * k16 * 4.0f));
                const float Q = s * D;
                const float o[3] = {unprocessed[3 * i] * k16, unprocessed[3 * i + 1] * k16,
                                    unprocessed[3 * i + 2] * k16};
                // Luminance of the unprocessed picture over that of the current one. Black pixels
                // get 1, which means no change and avoids a division by zero.
                const float r = Yf > 0 ? lum(o[0], o[1], o[2]) / Yf : 1.0f;
                for (int ch = 0; ch < 3; ++ch) {
                    // Equals c * (1 + c * Q * (r - 1)), so r = 1 returns c for any strength. With
                    // c = 0.5, Q = 0.5 and r = 1.2 it gives 0.375 + 0.15 = 0.525.
                    const float v = std::min(1.0f, (1.0f - c[ch] * Q) * c[ch] + c[ch] * r * (c[ch] * Q));
                    f[ch] = c[ch] * (1.0f - m) + v * m;
                }
            }
            for (int ch = 0; ch < 3; ++ch) {
                uint16_t o;
                if (full) {
                    const float r = std::min(1.0f, std::max(0.0f, f[ch] * op + c[ch] * (1.0f - op)));
                    o = (uint16_t)(int)(r * 65535.0f);
                } else if (kind == Recover) {
                    // Recovery stays on the 0..1 scale even at opacity 100 and needs the factor
                    // 65535; the kinds in the last branch already hold 16-bit values.
                    o = (uint16_t)(int)(std::min(1.0f, f[ch]) * 65535.0f);
                } else {
                    o = (uint16_t)(int)std::max(0.0f, f[ch]);
                }
                out[3 * i + ch] = o;
            }
        }
    return out;
}

// Runs the recovery with its unprocessed source and the current picture as
// destination; the other kernels from src into a fresh destination.
Pic runKind(Kind kind, const Pic &src, const Pic &unprocessed, int W, int H, MP_Params *p)
{
    if (kind != Recover)
        return run(kFns[kind], src, W, H, p);
    // The destination is also an input here, so run() cannot serve: it fills the destination with
    // a constant.
    Pic s = unprocessed, d = src;
    EXPECT_EQ(MP_calcPixelDeNoiseRecover(W, H, s.data(), d.data(), 6, 6, p), 0);
    return d;
}

// Raises each sample by a quarter, 40000 to 50000, and caps those above 52428. The luminance ratio
// of the recovery is then above 1 and there is something to bring back.
Pic softened(const Pic &src)
{
    Pic u = src;
    for (size_t i = 0; i < u.size(); ++i)
        u[i] = (uint16_t)std::min(65535, (int)u[i] * 5 / 4);
    return u;
}

} // namespace

TEST(Chroma, MatchesThePlainLoop)
{
    struct Case {
        int W, H;
        float radius, strength, opacity;
        bool pano;
    };
    // The cases mix opacity below and at 100 with panorama on and off. In the 4x3 picture many
    // windows are wider than the picture, which exercises repeated wrapping.
    const Case cases[] = {{23, 17, 0.3f, 0.7f, 100.0f, false},
                          {23, 17, 0.3f, 0.5f, 70.0f, true},
                          {14, 22, 1.0f, 1.0f, 100.0f, false},
                          {30, 8, 0.1f, 0.2f, 80.0f, false},
                          {4, 3, 0.5f, 0.5f, 100.0f, true}};
    for (int kind = Color; kind <= Recover; ++kind)
        for (const Case &c : cases) {
            SCOPED_TRACE(std::string(kNames[kind]) + " " + std::to_string(c.W) + "x" + std::to_string(c.H) +
                         " radius " + std::to_string(c.radius) + " opacity " + std::to_string(c.opacity) +
                         (c.pano ? " panorama" : ""));
            PanoramaScope ps(c.pano ? 1 : 0);
            // banding and clouds reach 500 x radius: keep their windows small
            const float radius = (kind == Banding || kind == Clouds) ? c.radius * 0.02f : c.radius;
            auto p = chromaParams((Kind)kind, radius, c.strength, c.opacity);
            Pic src = noisyPic(c.W, c.H, 13u + (unsigned)c.H, 5000);
            const Pic tex = texturePic(c.W, c.H, 4);
            // Replaces roughly the right third with the texture, for W = 23 the columns 15 to 22.
            // Mild noise and hard edges then meet in one picture, and both low and high activity
            // occur.
            for (size_t i = 0; i < src.size(); i += 3)
                if ((i / 3) % (size_t)c.W >= (size_t)c.W * 2 / 3)
                    std::copy(tex.begin() + i, tex.begin() + i + 3, src.begin() + i);
            const Pic unprocessed = softened(src);
            const Pic got = runKind((Kind)kind, src, unprocessed, c.W, c.H, p.get());
            const Pic ref = chromaReference((Kind)kind, src, unprocessed, c.W, c.H, *p, c.pano);
            EXPECT_LE(maxDiff(got, ref), 1);
            // Rules out a kernel that returns its input where the reference happens to stay within
            // one unit of it.
            EXPECT_NE(got, src);
        }
}

TEST(Chroma, WindowTables)
{
    auto p = baseParams(2, 3);
    p->p[0][0] = 1.0f;
    MP_KernelWindowC w = MP_DeNoiseColorWindow(p.get());
    EXPECT_EQ(w.R, 16);
    EXPECT_EQ(w.step, 4);
    p->previewscalingfactor = 0.15f;
    w = MP_DeNoiseColorWindow(p.get());
    EXPECT_EQ(w.R, 2);
    EXPECT_EQ(w.step, 2);
    EXPECT_FLOAT_EQ(w.f, 8191.875f);
    p->previewscalingfactor = 1.0f;
    p->p[0][0] = 0.0f;
    w = MP_DeNoiseColorWindow(p.get());
    EXPECT_EQ(w.R, 1);
    EXPECT_FLOAT_EQ(w.f, 32767.5f);
    p->p[0][0] = 1.0f;
    w = MP_DeNoiseRecoverWindow(p.get());
    EXPECT_EQ(w.R, 48);
    EXPECT_EQ(w.step, 4);
    // NaN, a huge and a negative radius must still end in 1..500, because the row table is indexed
    // with 500 + dy.
    for (float bad : {std::numeric_limits<float>::quiet_NaN(), 1e30f, -5.0f}) {
        p->p[0][0] = bad;
        EXPECT_LE(MP_DeNoiseColorWindow(p.get()).R, 500);
        EXPECT_GE(MP_DeNoiseColorWindow(p.get()).R, 1);
        EXPECT_LE(MP_DeNoiseRecoverWindow(p.get()).R, 500);
        EXPECT_GE(MP_DeNoiseRecoverWindow(p.get()).R, 1);
    }
}

TEST(Chroma, RecoveryLeavesIdenticalPicturesAndFlatAreas)
{
    const int W = 20, H = 16;
    const Pic tex = texturePic(W, H, 12);
    auto p = chromaParams(Recover, 0.2f, 1.0f);
    Pic s = tex, d = tex;
    ASSERT_EQ(MP_calcPixelDeNoiseRecover(W, H, s.data(), d.data(), 6, 6, p.get()), 0);
    EXPECT_LE(maxDiff(d, tex), 1); // r = 1: nothing to recover
    const Pic flat = uniformPic(W, H, 20000, 21000, 22000);
    s = tex;
    d = flat;
    // The current picture is flat but the unprocessed one is not, so r differs from 1. What holds
    // the change down is D, which sees only the few units between float and plane luminance.
    ASSERT_EQ(MP_calcPixelDeNoiseRecover(W, H, s.data(), d.data(), 6, 6, p.get()), 0);
    EXPECT_LE(maxDiff(d, flat), 2); // no detail in the current picture (two float round trips)
}

TEST(Chroma, ThreadCountsHeightsInPlaceUniformAndMemory)
{
    const int W = 6;
    for (int kind = Color; kind <= Recover; ++kind)
        for (float opacity : {100.0f, 80.0f})
            for (int H : {1, 63, 385, 1025}) {
                SCOPED_TRACE(std::string(kNames[kind]) + " H " + std::to_string(H) + " opacity " +
                             std::to_string(opacity));
                const float radius = (kind == Banding || kind == Clouds) ? 0.006f : 0.3f;
                auto p = chromaParams((Kind)kind, radius, 0.8f, opacity);
                const Pic src = noisyPic(W, H, (unsigned)H + 5, 4000);
                const Pic un = softened(src);
                Pic one;
                {
                    ThreadScope ts(1);
                    one = runKind((Kind)kind, src, un, W, H, p.get());
                }
                for (int n : {3, 8}) {
                    ThreadScope ts(n);
                    EXPECT_EQ(runKind((Kind)kind, src, un, W, H, p.get()), one) << n;
                }
                // Recovery reads its two buffers as different pictures, so running it in place
                // would mean something else.
                if (kind != Recover) {
                    EXPECT_EQ(runInPlace(kFns[kind], src, W, H, p.get()), one);
                }
            }
    for (int kind = Color; kind <= Recover; ++kind) {
        SCOPED_TRACE(kNames[kind]);
        auto p = chromaParams((Kind)kind, 0.01f, 0.5f);
        const Pic flat = uniformPic(20, 15, 5000, 25000, 45000);
        // banding and recovery keep a flat area; chroma and clouds rescale
        // to the pixel's luminance over the truncated plane plus 0.001, a
        // few units; flatten's gain F / (Y + 0.001) is slightly below 1
        const int tol[] = {10, 1, 160, 10, 2};
        // For flatten the plane luminance is 21296, or 0.325, so the gain is 0.325 / 0.326, about
        // 0.997. At mask 1 that takes about 138 off the blue value of 45000, hence its limit of
        // 160.
        EXPECT_LE(maxDiff(runKind((Kind)kind, flat, flat, 20, 15, p.get()), flat), tol[kind]);
        expectRefusesImpossibleSize(kFns[kind], p.get());
    }
}

// A loop step beyond the half size (half size 1, step 3): the top row's
// window gathers nothing and the pixel stays instead of turning black or
// white through a division by zero.
TEST(Chroma, EmptyWindowKeepsThePixel)
{
    const int W = 16, H = 9;
    const Pic src = noisyPic(W, H, 8, 3000);
    // Colour and recovery are left out because their windows do not read loopstep.
    for (Kind kind : {Banding, Flatten, Clouds})
        for (float opacity : {100.0f, 70.0f}) {
            SCOPED_TRACE(std::string(kNames[kind]) + " opacity " + std::to_string(opacity));
            auto p = chromaParams(kind, 0.0f, 0.5f, opacity);
            // Set after chromaParams has built the window table. That is fine here because radius
            // 0 gives half size 1 with either loopstep, so the table still fits.
            p->loopstep = 3;
            const Pic out = run(kFns[kind], src, W, H, p.get());
            // The first W * 3 samples are the top row, where the only grid row, dy = -1, lies
            // outside the picture.
            for (int i = 0; i < W * 3; ++i)
                // clouds rescale to the pixel's luminance over lum + 0.001
                EXPECT_LE(std::abs((int)out[i] - (int)src[i]), kind == Clouds ? 100 : 1) << i;
            // The source has no sample below 17000, so a value of 5000 or less could only come
            // from a collapsed mean.
            for (uint16_t v : out)
                EXPECT_GT(v, 5000);
        }
}
