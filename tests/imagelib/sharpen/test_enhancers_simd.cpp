// The three edge enhancers on both vector paths: the interior pixel groups
// may run as AVX2 lanes, which must give the plain path's bytes. Pinned on a
// photo-like picture wide enough for long interior runs, with a loop step
// above one, a preview scale, panorama windows, the clipped side zones and
// the full task (opacity below 100 %); then the AVX2 path against the plain
// one over every group remainder and several radii.
#include "mp_test_guard.h"
#include "core/mp_simd.h"
#include "sharpen/mp_enhancers.h"
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

using namespace sharpen2test;

namespace {

using VectorLevel = mptest::SettingGuard<MP_GetVectorLevel, MP_SetVectorLevel>;
using Threads = mptest::SettingGuard<MP_UI_GetIdealThreadCount, MP_UI_SetIdealThreadCount>;
using Panorama = mptest::SettingGuard<MP_UI_GetPanoramaMode, MP_UI_SetPanoramaMode>;

int enhance(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelEnhance(W, H, s, d, 6, 6, p); }
int colorEnhance(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelColorEnhance(W, H, s, d, 6, 6, p);
}
int artwork(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelArtworkEnhance(W, H, s, d, 6, 6, p);
}
const Kernel kKernels[] = {Kernel(enhance), Kernel(colorEnhance), Kernel(artwork)};
const char *const kNames[] = {"Enhance", "ColorEnhance", "ArtworkEnhance"};

// Smooth ramps, hard edges, fine noise and flat patches (equal luminances
// in a whole window), with a warm cast so that ColorEnhance finds pixels
// near and off its hue.
Pic photoPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int cell = (x / 13 + y / 7) % 6;
            int base = 9000 + x * 97 % 30000 + y * 311 % 9000 + (cell == 1 ? 20000 : 0);
            const int noise = (int)(rng() % 2500);
            for (int c = 0; c < 3; ++c) {
                int v = cell == 4 ? 30000 : base + noise + (c == 0 ? 6000 : c == 1 ? 0 : -4000) * ((x / 31) % 3);
                if (cell == 5 && c == 2)
                    v = 65535;
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)std::clamp(v, 0, 65535);
            }
        }
    return p;
}

// Kernel 0 Enhance, 1 ColorEnhance, 2 ArtworkEnhance; radius R at slider
// R / 500 before the preview scale; loopstep is the base step added to the
// radius-dependent one; opacity below 100 selects the full task.
std::unique_ptr<MP_Params> kernelParams(int kernel, int R, int loopstep, float preview, float opacity)
{
    auto p = params(R, 4);
    p->loopstep = loopstep;
    p->previewscalingfactor = preview;
    p->p[0][0] = (float)R / 500.0f + 0.0005f;
    p->p[1][0] = 0.7f;
    p->p[2][0] = 0.35f;
    for (int k = 0; k < 6; ++k) {
        p->p[3][2 * k] = 0.2f * (float)k;
        p->p[3][2 * k + 1] = 0.4f + 0.1f * (float)k;
    }
    p->p[4][1] = opacity;
    if (kernel == 1) { // a warm hue target
        p->p[3][2] = 1.0f;
        p->p[3][3] = 0.45f;
        p->p[3][4] = 0.3f;
    } else if (kernel == 2) { // ArtworkEnhance blends in row 2
        p->p[2][0] = 0.0f;
        p->p[2][1] = opacity;
        p->p[4][1] = 0.0f;
    }
    return p;
}

struct WindowSetup {
    const char *name;
    int W, H, R, loopstep;
    float preview, opacity;
    int panorama;
};
const WindowSetup kSetups[] = {
    {"r10", 301, 23, 10, 1, 1.0f, 100.0f, 0},
    {"r9step2", 301, 23, 9, 2, 1.0f, 100.0f, 0},
    {"r12step3pano", 299, 27, 12, 3, 1.0f, 100.0f, 1},
    {"r7pano", 203, 19, 7, 1, 1.0f, 100.0f, 1},
    {"r30preview", 277, 41, 30, 1, 0.37f, 100.0f, 0},
    {"r6full", 131, 17, 6, 2, 1.0f, 70.0f, 0},
    // one row; a picture narrower than its window; an interior of a few
    // groups and a remainder; a radius far beyond the usual ones
    {"r10row1", 97, 1, 10, 1, 1.0f, 100.0f, 0},
    {"r10narrow", 7, 9, 10, 1, 1.0f, 100.0f, 0},
    {"r5w69", 69, 31, 5, 1, 1.0f, 100.0f, 0},
    {"r60", 171, 29, 60, 1, 1.0f, 100.0f, 0},
    {"r60pano", 171, 13, 60, 1, 1.0f, 100.0f, 1},
};

struct Pin {
    int kernel;
    const char *setup;
    uint64_t hash;
};
const Pin kPins[] = {
    {0, "r10", 5933254189873797973ull},          {1, "r10", 13693634024962690112ull},
    {2, "r10", 6533214939183006661ull},          {0, "r9step2", 14834620931646161691ull},
    {1, "r9step2", 18146382229362423423ull},     {2, "r9step2", 2207766181030814127ull},
    {0, "r12step3pano", 9458341936271296192ull}, {1, "r12step3pano", 539006150648761155ull},
    {2, "r12step3pano", 7471182037179993558ull}, {0, "r7pano", 5083600687626958840ull},
    {1, "r7pano", 8289870184924276108ull},       {2, "r7pano", 7336101245706931984ull},
    {0, "r30preview", 6823651616618903404ull},   {1, "r30preview", 15501792209988754638ull},
    {2, "r30preview", 3194173790319723875ull},   {0, "r6full", 16005948162352703654ull},
    {1, "r6full", 57795923501972675ull},         {2, "r6full", 3992340516266529345ull},
    {0, "r10row1", 15687578908625368615ull},     {1, "r10row1", 14464543826441728745ull},
    {2, "r10row1", 16953991139887918412ull},     {0, "r10narrow", 15871024135661256791ull},
    {1, "r10narrow", 7372309607092114031ull},    {2, "r10narrow", 11380293720950069135ull},
    {0, "r5w69", 11022437723277903823ull},       {1, "r5w69", 2913790561348215879ull},
    {2, "r5w69", 17729760078314234833ull},       {0, "r60", 14888081961139690452ull},
    {1, "r60", 16084398656654651952ull},         {2, "r60", 2235639602973185177ull},
    {0, "r60pano", 15299860826844813455ull},     {1, "r60pano", 9145317076785359122ull},
    {2, "r60pano", 7452003950982024966ull},
};

uint64_t pinned(int kernel, const char *setup)
{
    for (const Pin &p : kPins)
        if (p.kernel == kernel && std::string(p.setup) == setup)
            return p.hash;
    return 0;
}

struct EnhancerPaths : Library {};

// One hash per kernel and set-up, the same on 1, 3 and 8 threads and on both
// vector paths. Set MP_PRINT_ENHANCE_HASHES=1 to print the table after a
// deliberate change.
TEST_F(EnhancerPaths, BytesArePinnedOnBothVectorPathsAndEveryThreadCount)
{
    const bool print = std::getenv("MP_PRINT_ENHANCE_HASHES") != nullptr;
    const int levels[] = {MP_VECTOR_AVX512, MP_VECTOR_AVX2, MP_VECTOR_BASELINE};
    for (const WindowSetup &s : kSetups) {
        const Pic src = photoPic(s.W, s.H, 17);
        Panorama pano(s.panorama);
        for (int kernel = 0; kernel < 3; ++kernel) {
            auto p = kernelParams(kernel, s.R, s.loopstep, s.preview, s.opacity);
            const uint64_t want = pinned(kernel, s.name);
            for (int level : levels) {
                VectorLevel vl(level);
                for (int threads : {1, 3, 8}) {
                    Threads t(threads);
                    int rc = -5;
                    const Pic out = run(kKernels[kernel], s.W, s.H, src, *p, &rc);
                    ASSERT_EQ(rc, 0);
                    const uint64_t h = mptest::fnvValues(out);
                    if (print && level == MP_VECTOR_BASELINE && threads == 1)
                        std::printf("    {%d, \"%s\", %" PRIu64 "ull},\n", kernel, s.name, h);
                    EXPECT_EQ(h, want) << kNames[kernel] << " " << s.name << " threads " << threads << " vector level "
                                       << MP_GetVectorLevel();
                }
            }
            // the picture is changed, so the pin holds more than the source
            // (a picture narrower than 31 columns has no warm cast, so the
            // colour enhancer finds nothing near its hue there)
            if (kernel != 1 || s.W > 31) {
                EXPECT_GT(maxDiff(run(kKernels[kernel], s.W, s.H, src, *p), src), 0) << kNames[kernel] << " " << s.name;
            }
        }
    }
}

// The AVX2 path against the plain one, byte for byte, on noise and on the
// photo-like picture: widths that leave every remainder of the interior
// groups, group pairs and the edge enhancer's groups of five (AVX-512, where the
// processor has it), radii from one step to many, loop steps 1 and 2,
// with and without panorama; the edge enhancer also with single groups only.
// The side zones of all three run in lane groups too, their lanes outside
// the picture weighed 0.
TEST_F(EnhancerPaths, Avx2PathGivesThePlainBytes)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this machine";
    struct Case {
        int R, loopstep, H;
    };
    // the taller pictures give the side zones' lane groups many rows whose
    // windows stay off the first and last row
    const Case cases[] = {{1, 1, 9}, {3, 1, 11}, {5, 2, 13}, {16, 1, 37}, {40, 1, 17}, {12, 1, 40}, {20, 2, 48}};
    Threads t(3);
    for (const Case &c : cases)
        for (int W = 2 * c.R + 60; W < 2 * c.R + 100; ++W)
            for (int panorama : {0, 1}) {
                Panorama pano(panorama);
                const Pic noise = randomPic(W, c.H, (unsigned)(W * 7 + c.R));
                const Pic photo = photoPic(W, c.H, (unsigned)W);
                for (int kernel = 0; kernel < 3; ++kernel) {
                    auto p = kernelParams(kernel, c.R, c.loopstep, 1.0f, 100.0f);
                    // ArtworkEnhance reads its selective geometry from the
                    // row the others take their curve from; cleared, it runs
                    // its lane groups instead of the full task
                    if (kernel == 2)
                        std::fill(std::begin(p->p[3]), std::end(p->p[3]), 0.0f);
                    for (const Pic *src : {&noise, &photo}) {
                        Pic plain, avx;
                        {
                            VectorLevel vl(MP_VECTOR_BASELINE);
                            plain = run(kKernels[kernel], W, c.H, *src, *p);
                        }
                        {
                            VectorLevel vl(MP_VECTOR_AVX2);
                            avx = run(kKernels[kernel], W, c.H, *src, *p);
                        }
                        if (MP_CpuHasAvx512()) { // the edge enhancer's computed lanes sixteen wide
                            VectorLevel vl(MP_VECTOR_AVX512);
                            ASSERT_EQ(run(kKernels[kernel], W, c.H, *src, *p), plain)
                                << "AVX-512 " << kNames[kernel] << " W " << W << " R " << c.R << " step " << c.loopstep
                                << " panorama " << panorama << (src == &noise ? " noise" : " photo");
                        }
                        if (kernel == 0) { // the edge enhancer's single groups as well
                            const bool was = MP_SetEnhancePairGroups(false);
                            VectorLevel vl(MP_VECTOR_AVX2);
                            const Pic single = run(kKernels[kernel], W, c.H, *src, *p);
                            MP_SetEnhancePairGroups(was);
                            ASSERT_EQ(single, plain) << "single groups W " << W << " R " << c.R << " step "
                                                     << c.loopstep << " panorama " << panorama;
                        }
                        ASSERT_EQ(avx, plain) << kNames[kernel] << " W " << W << " R " << c.R << " step " << c.loopstep
                                              << " panorama " << panorama << (src == &noise ? " noise" : " photo");
                    }
                }
            }
}

// Black, white and grey diagonals side by side: every window pairs the
// darkest and the brightest luminance both ways, so the edge enhancer's
// lanes read the first and the last entries of its weight tables (and the
// loads beside them, which a sanitizer build checks), while the grey pixels,
// which neither end clips, show the sums. The AVX2 road, with and without
// the group pairs, gives the plain road's bytes.
TEST_F(EnhancerPaths, Avx2EdgeEnhancerAtTheLargestDifferences)
{
    if (!MP_CpuHasAvx2())
        GTEST_SKIP() << "no AVX2 on this machine";
    const int R = 5, W = 2 * R + 70, H = 13;
    const uint16_t levels[3] = {65535, 0, 30000};
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] = levels[(x + y) % 3];
    Threads t(3);
    auto p = kernelParams(0, R, 1, 1.0f, 100.0f);
    // luminance weights whose sum is exactly 1, so white has luminance 65535
    p->lumr = 0.5f;
    p->lumg = 0.25f;
    p->lumb = 0.25f;
    Pic plain;
    {
        VectorLevel vl(MP_VECTOR_BASELINE);
        plain = run(kKernels[0], W, H, src, *p);
    }
    EXPECT_NE(plain, src);
    for (int level : {MP_VECTOR_AVX2, MP_VECTOR_AVX512})
        for (bool pairs : {true, false}) {
            const bool was = MP_SetEnhancePairGroups(pairs);
            VectorLevel vl(level);
            const Pic avx = run(kKernels[0], W, H, src, *p);
            MP_SetEnhancePairGroups(was);
            EXPECT_EQ(avx, plain) << (pairs ? "group pairs" : "single groups") << " vector level "
                                  << MP_GetVectorLevel();
        }
}

} // namespace
