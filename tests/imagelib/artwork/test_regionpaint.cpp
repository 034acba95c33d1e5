// Region painters (oil painting and brush drawing) against plain recursive
// floods written from their rules, the flat and single-pixel invariants, the
// panorama wrap, a deep flood on a thread with a 1 MB stack, the layer pass,
// threads, in-place runs and missing memory.
#include "alloc_limit.h"
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <pthread.h>
#include <unistd.h>
#include <vector>

using namespace arttest;
using mptest::runKernel;

namespace {

struct RegionPaint : Library {
    void TearDown() override
    {
        MP_UI_SetPanoramaMode(0);
        Library::TearDown();
    }
};

constexpr int kXa[8] = {-1, 0, 1, -1, 1, -1, 0, 1};
constexpr int kYa[8] = {-1, -1, -1, 0, 0, 1, 1, 1};

// Blocks of three levels with a little noise, so that regions grow inside
// the blocks and stop at their borders.
Pic blockPic(int W, int H, unsigned seed)
{
    Pic p = randomPic(W, H, seed);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                uint16_t &v = p[((size_t)y * W + x) * 3 + c];
                v = (uint16_t)(((x / 5 + y / 4 + c) % 3) * 20000 + v % 400);
            }
    return p;
}

int depthLimit(float slider) { return (int)(std::pow((double)slider, 1.2) * 1000.0 + 1.0); }

// Visits every pixel ring by ring from (W >> 1, H >> 1), row-major within a
// ring.
template <class F>
void rings(int W, int H, F &&seed)
{
    const int cx = W >> 1, cy = H >> 1, m = (std::max(W, H) >> 1) + 1;
    for (int k = 0; k < m; ++k)
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (std::max(std::abs(cx - x), std::abs(cy - y)) == k)
                    seed(x, y);
}

// Every pixel in the truncated mean of its region.
Pic paintMeans(const Pic &src, const std::vector<int> &lab, int regions)
{
    std::vector<double> sum((size_t)regions * 3, 0.0);
    std::vector<int> n(regions, 0);
    for (size_t i = 0; i < lab.size(); ++i) {
        for (int c = 0; c < 3; ++c)
            sum[(size_t)lab[i] * 3 + c] += src[i * 3 + c];
        ++n[lab[i]];
    }
    Pic out(src.size());
    for (size_t i = 0; i < lab.size(); ++i)
        for (int c = 0; c < 3; ++c)
            out[i * 3 + c] = (uint16_t)(int)(sum[(size_t)lab[i] * 3 + c] / n[lab[i]]);
    return out;
}

// The brush drawing's flood, recursive as its rules read.
struct PaintingRef {
    int W, H;
    const Pic &src;
    bool pano;
    std::vector<int> lab;
    int seed[3] = {};
    PaintingRef(const Pic &s, int W_, int H_, bool p) : W(W_), H(H_), src(s), pano(p), lab((size_t)W_ * H_, -1) {}
    int &L(int x, int y) { return lab[(size_t)y * W + x]; }
    bool match(int x, int y, int t)
    {
        const uint16_t *s = at(src, W, x, y);
        return std::abs(seed[0] - s[0]) <= t && std::abs(seed[1] - s[1]) <= t && std::abs(seed[2] - s[2]) <= t;
    }
    void rec(int x, int y, int label, int depth, int maxD, float tol)
    {
        if (pano) {
            x = x < 0 ? x + W : (x >= W ? x - W : x);
            if (y < 0 || y >= H || L(x, y) != -1)
                return;
        }
        if (depth >= maxD || !match(x, y, (int)tol))
            return;
        for (;;) {
            L(x, y) = label;
            tol = (float)(tol * 0.998);
            ++depth;
            if (pano) {
                rec(x, y - 1, label, depth, maxD, tol);
                rec(x - 1, y, label, depth, maxD, tol);
                rec(x + 1, y, label, depth, maxD, tol);
            } else {
                if (y > 0 && L(x, y - 1) == -1)
                    rec(x, y - 1, label, depth, maxD, tol);
                if (x > 0 && L(x - 1, y) == -1)
                    rec(x - 1, y, label, depth, maxD, tol);
                if (x + 1 < W && L(x + 1, y) == -1)
                    rec(x + 1, y, label, depth, maxD, tol);
            }
            ++y;
            if (y >= H || L(x, y) != -1 || depth == maxD || !match(x, y, (int)tol))
                break;
        }
    }
    Pic run(float pinsel, float schaerfe)
    {
        const int D = depthLimit(pinsel);
        const float T0 = 0.6f * schaerfe * 65535.0f;
        int regions = 0;
        rings(W, H, [&](int x, int y) {
            if (L(x, y) != -1)
                return;
            for (int c = 0; c < 3; ++c)
                seed[c] = at(src, W, x, y)[c];
            rec(x, y, regions++, 0, D, T0);
        });
        return paintMeans(src, lab, regions);
    }
};

// The oil painting's flood over the grey plane, recursive as its rules read:
// darkest neighbours first, tolerance falling by one per level.
struct OelbildRef {
    int W, H;
    bool pano;
    std::vector<int> grey, lab;
    int T = 0, D = 1, n = 0;
    OelbildRef(const Pic &src, int W_, int H_, bool p)
        : W(W_), H(H_), pano(p), grey((size_t)W_ * H_), lab(grey.size(), -1)
    {
        for (size_t i = 0; i < grey.size(); ++i)
            grey[i] = (src[i * 3] + 2 * src[i * 3 + 1] + src[i * 3 + 2]) >> 2;
    }
    void rec(int x, int y, int depth, int ref)
    {
        if (pano) {
            if (y < 0 || y >= H)
                return;
            x = x < 0 ? x + W : (x >= W ? x - W : x);
        }
        if (x < 0 || y < 0 || x >= W || y >= H || depth >= D || lab[(size_t)y * W + x] != -1)
            return;
        const int g = grey[(size_t)y * W + x];
        if (std::abs(ref - g) > T - depth)
            return;
        lab[(size_t)y * W + x] = n;
        std::vector<std::pair<int, int>> next; // (key, direction)
        for (int k = 0; k < 8; ++k) {
            int nx = x + kXa[k], ny = y + kYa[k];
            if (pano) {
                if (ny < 0 || ny >= H)
                    continue;
                nx = nx < 0 ? nx + W : (nx >= W ? nx - W : nx);
            } else {
                nx = std::min(std::max(nx, 0), W - 1);
                ny = std::min(std::max(ny, 0), H - 1);
            }
            if (lab[(size_t)ny * W + nx] == -1)
                next.push_back({grey[(size_t)ny * W + nx], k});
        }
        std::stable_sort(next.begin(), next.end(),
                         [](const std::pair<int, int> &a, const std::pair<int, int> &b) { return a.first < b.first; });
        for (const auto &e : next)
            rec(x + kXa[e.second], y + kYa[e.second], depth + 1, g);
    }
    Pic run(const Pic &src, float pinsel, float schaerfe)
    {
        D = depthLimit(pinsel);
        T = (int)(schaerfe * 0.04f * 3.0f * 65535.0f);
        rings(W, H, [&](int x, int y) {
            if (lab[(size_t)y * W + x] != -1)
                return;
            rec(x, y, 0, grey[(size_t)y * W + x]);
            ++n;
        });
        return paintMeans(src, lab, n);
    }
};

std::unique_ptr<MP_Params> paintingParams(float pinsel, float schaerfe)
{
    auto p = params(2);
    p->p[0][0] = pinsel;
    p->p[1][0] = schaerfe;
    return p;
}

std::unique_ptr<MP_Params> oelParams(float pinsel, float schaerfe)
{
    auto p = params(4);
    p->p[0][0] = 0.2f;
    p->p[1][0] = pinsel;
    p->p[2][0] = schaerfe;
    p->p[3][0] = 0.2f;
    p->p[3][1] = 0.7f;
    return p;
}

// What the oil painting does after painting: the wax relief in place with
// its own copy of the parameter block.
Pic waxAfter(const Pic &painted, int W, int H, const MP_Params &p)
{
    MP_Params wax = p;
    wax.p[1][0] = 0.5f;
    wax.p[2][0] = 0.35f + 0.3f * p.p[3][0];
    wax.p[2][1] = 0.35f + 0.3f * p.p[3][1];
    wax.p[3][0] = (float)(int)p.p[4][0];
    wax.p[3][1] = p.p[4][1];
    std::memcpy(wax.p[4], p.p[5], sizeof(wax.p[4]));
    Pic out = painted;
    EXPECT_EQ(MP_calcPixelWaxPaint(W, H, out.data(), out.data(), 6, 6, &wax), 0);
    return out;
}

struct Case {
    int W, H;
    float pinsel, schaerfe;
    bool pano;
};

const Case kCases[] = {
    {37, 29, 0.05f, 0.05f, false}, {40, 30, 0.5f, 0.05f, false}, {31, 44, 0.02f, 0.2f, false},
    {40, 30, 0.5f, 0.05f, true},   {23, 17, 0.3f, 0.0f, false},  {1, 19, 0.5f, 0.1f, false},
    {19, 1, 0.5f, 0.1f, true},
};

TEST_F(RegionPaint, PaintingMatchesRecursiveFlood)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " pinsel " << c.pinsel << " pano " << c.pano);
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Pic src = blockPic(c.W, c.H, 3);
        PaintingRef ref(src, c.W, c.H, c.pano);
        const Pic want = ref.run(c.pinsel, c.schaerfe);
        if (c.schaerfe > 0.0f) {
            EXPECT_GT(countDiff(want, src, 0), (int)src.size() / 4); // regions larger than a pixel
        }
        EXPECT_EQ(runKernel(MP_calcPixelPainting, src, c.W, c.H, *paintingParams(c.pinsel, c.schaerfe), 7), want);
    }
}

TEST_F(RegionPaint, OelbildMatchesRecursiveFloodThenWax)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE(::testing::Message() << c.W << "x" << c.H << " pinsel " << c.pinsel << " pano " << c.pano);
        MP_UI_SetPanoramaMode(c.pano ? 1 : 0);
        const Pic src = blockPic(c.W, c.H, 5);
        auto p = oelParams(c.pinsel, c.schaerfe * 0.3f);
        OelbildRef ref(src, c.W, c.H, c.pano);
        const Pic painted = ref.run(src, c.pinsel, c.schaerfe * 0.3f);
        if (c.schaerfe > 0.0f) {
            EXPECT_GT(countDiff(painted, src, 0), (int)src.size() / 4);
        }
        EXPECT_EQ(runKernel(MP_calcPixelOelbild, src, c.W, c.H, *p, 7), waxAfter(painted, c.W, c.H, *p));
    }
}

// One colour stays that colour however the regions fall; with the depth
// limit 1 ("Pinsel" 0) every pixel is a region of its own, and so is it
// with the oil painting's "Schärfe" 0.
TEST_F(RegionPaint, FlatAndSinglePixelRegionsReproduceThePicture)
{
    const int W = 53, H = 41;
    const Pic flat((size_t)W * H * 3, 23456);
    const Pic noisy = randomPic(W, H, 11);
    for (float pinsel : {0.0f, 0.5f, 1.0f}) {
        EXPECT_EQ(runKernel(MP_calcPixelPainting, flat, W, H, *paintingParams(pinsel, 0.5f), 7), flat);
        auto p = oelParams(pinsel, 0.5f);
        EXPECT_EQ(runKernel(MP_calcPixelOelbild, flat, W, H, *p, 7), waxAfter(flat, W, H, *p));
    }
    EXPECT_EQ(runKernel(MP_calcPixelPainting, noisy, W, H, *paintingParams(0.0f, 1.0f), 7), noisy);
    auto d1 = oelParams(0.0f, 1.0f);
    EXPECT_EQ(runKernel(MP_calcPixelOelbild, noisy, W, H, *d1, 7), waxAfter(noisy, W, H, *d1));
    auto t0 = oelParams(1.0f, 0.0f);
    EXPECT_EQ(runKernel(MP_calcPixelOelbild, noisy, W, H, *t0, 7), waxAfter(noisy, W, H, *t0));
}

// A region of the left edge continues at the right edge in panorama mode,
// but the top row never joins the bottom row.
TEST_F(RegionPaint, PanoramaWrapsColumnsNotRows)
{
    const int W = 20, H = 12;
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            // Edge columns bright, the middle dark, the top and bottom rows
            // two close levels of their own; a gentle gradient along x.
            int v = (x < 3 || x >= W - 3) ? 50000 : 10000;
            if (y == 0)
                v = 30000;
            if (y == H - 1)
                v = 30300;
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = (uint16_t)(v + x * 10);
        }
    auto p = paintingParams(1.0f, 0.02f); // tolerance 786
    MP_UI_SetPanoramaMode(1);
    const Pic pano = runKernel(MP_calcPixelPainting, src, W, H, *p, 7);
    MP_UI_SetPanoramaMode(0);
    const Pic flat = runKernel(MP_calcPixelPainting, src, W, H, *p, 7);
    // Wrapped, the two edge bands are one region with one mean.
    EXPECT_EQ(at(pano, W, 0, 5)[0], at(pano, W, W - 1, 5)[0]);
    EXPECT_NE(at(flat, W, 0, 5)[0], at(flat, W, W - 1, 5)[0]);
    // The top and bottom rows would merge if rows wrapped.
    EXPECT_EQ(at(pano, W, 0, 0)[0], 30095);
    EXPECT_EQ(at(pano, W, 0, H - 1)[0], 30395);
}

struct DeepRun {
    MP_KernelFunc k;
    MP_Params *p;
    uint16_t *pic;
    int W, H, rc;
};

void *runDeep(void *arg)
{
    DeepRun &r = *(DeepRun *)arg;
    r.rc = r.k(r.W, r.H, r.pic, r.pic, 6, 6, r.p);
    return nullptr;
}

// A 2000 x 2000 flat picture at the largest brush setting grows regions a
// thousand levels deep (sixteen thousand at preview scale 4); the floods run
// on a thread with a 1 MB stack.
TEST_F(RegionPaint, DeepFloodOnSmallThreadStack)
{
    const int W = 2000, H = 2000;
    for (MP_KernelFunc k : {MP_calcPixelPainting, MP_calcPixelOelbild}) {
        for (float scale : {1.0f, 4.0f}) {
            auto p = k == MP_calcPixelPainting ? paintingParams(1.0f, 1.0f) : oelParams(1.0f, 1.0f);
            p->previewscalingfactor = scale;
            Pic pic((size_t)W * H * 3, 40000);
            DeepRun r{k, p.get(), pic.data(), W, H, -5};
            pthread_attr_t attr;
            pthread_attr_init(&attr);
            pthread_attr_setstacksize(&attr, 1 << 20);
            pthread_t t;
            ASSERT_EQ(pthread_create(&t, &attr, runDeep, &r), 0);
            pthread_join(t, nullptr);
            pthread_attr_destroy(&attr);
            EXPECT_EQ(r.rc, 0);
            if (k == MP_calcPixelPainting) {
                EXPECT_EQ(pic, Pic((size_t)W * H * 3, 40000));
            }
        }
    }
}

// Layer mode normal at 50 %: halfway between the picture and the painting.
TEST_F(RegionPaint, LayerOpacityBlendsWithTheSource)
{
    const int W = 30, H = 24;
    const Pic src = blockPic(W, H, 9);
    auto full = paintingParams(0.3f, 0.05f);
    const Pic painted = runKernel(MP_calcPixelPainting, src, W, H, *full, 7);
    auto half = paintingParams(0.3f, 0.05f);
    half->p[2][1] = 50.0f;
    const Pic mixed = runKernel(MP_calcPixelPainting, src, W, H, *half, 7);
    for (size_t i = 0; i < src.size(); ++i)
        ASSERT_NEAR(mixed[i], (src[i] + painted[i]) / 2.0, 1.5) << i;
}

TEST_F(RegionPaint, ThreadAndPlaceInvariant)
{
    const int W = 61, H = 47;
    const Pic src = blockPic(W, H, 13);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPainting, src, W, H, *paintingParams(0.4f, 0.05f), 3);
    auto half = paintingParams(0.4f, 0.05f);
    half->p[2][1] = 60.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelPainting, src, W, H, *half, 3);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelOelbild, src, W, H, *oelParams(0.4f, 0.1f), 3);
}

// Damaged sliders and preview scales from a file act as their clamped or
// neutral value (sliders as their fallback or their ends, the wax position as
// its fallback, a non-finite opacity as 100 %, the preview scale as 1 or its
// limits 0 and 1000); a block damaged everywhere still writes every pixel.
TEST_F(RegionPaint, DamagedSettingsActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 16, H = 12;
    const Pic src = blockPic(W, H, 2);
    const auto painting = paintingParams(0.3f, 0.4f);
    const auto oel = oelParams(0.3f, 0.4f);
    expectDamagesActAs(MP_calcPixelPainting, src, W, H, *painting,
                       sliderDamages(0, 0, 0.5f) + sliderDamages(1, 0, 0.5f) + opacityDamages(2), "Painting");
    expectDamagesActAs(MP_calcPixelOelbild, src, W, H, *oel,
                       sliderDamages(1, 0, 0.5f) + sliderDamages(2, 0, 0.3f) + positionDamages(3, 0, 0.2f) +
                           positionDamages(3, 1, 0.2f) + opacityDamages(4),
                       "Oelbild");
    expectPreviewScalesActAs(MP_calcPixelPainting, src, W, H, *painting, 1000.0f, "Painting");
    expectPreviewScalesActAs(MP_calcPixelOelbild, src, W, H, *oel, 1000.0f, "Oelbild");
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f}) {
        auto p = paintingParams(bad, bad);
        p->previewscalingfactor = bad;
        expectActsAs(MP_calcPixelPainting, src, W, H, *p, nullptr, "painting damaged everywhere");
        auto q = oelParams(bad, bad);
        q->previewscalingfactor = bad;
        expectActsAs(MP_calcPixelOelbild, src, W, H, *q, nullptr, "oelbild damaged everywhere");
    }
}

// Without memory for the label picture the kernels answer -1 and leave the
// picture alone. The child limits its address space so that the pictures
// fit but the labels do not.
[[maybe_unused]] void missingMemoryChild(MP_KernelFunc k, bool oel)
{
    const int W = 4000000, H = 1;
    Pic src((size_t)W * 3, 1000), dst((size_t)W * 3, 7);
    auto p = oel ? oelParams(0.5f, 0.5f) : paintingParams(0.5f, 0.5f);
    arttest::limitAddressSpace();
    const int rc = k(W, H, src.data(), dst.data(), 6, 6, p.get());
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    _exit(rc == -1 && untouched ? 0 : 1);
}

TEST_F(RegionPaint, MissingMemoryAnswersMinusOne)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(missingMemoryChild(MP_calcPixelPainting, false), ::testing::ExitedWithCode(0), "");
    EXPECT_EXIT(missingMemoryChild(MP_calcPixelOelbild, true), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace
