// Edge enhancers and oil paint: the mirrored tables, the radius (step
// rounding and the limit of the window tables), flat pictures, the oil-paint
// thresholds, panorama wrap, the wrap table's memory failure, threads and
// in-place runs.
#include "mp_address_limit.h"
#include "sharpen2_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

using namespace sharpen2test;

namespace {

int enhance(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelEnhance(W, H, s, d, 6, 6, p); }
int colorEnhance(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelColorEnhance(W, H, s, d, 6, 6, p);
}
int artwork(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p)
{
    return MP_calcPixelArtworkEnhance(W, H, s, d, 6, 6, p);
}
int oilpaint(int W, int H, uint16_t *s, uint16_t *d, MP_Params *p) { return MP_calcPixelOilpaint(W, H, s, d, 6, 6, p); }

std::unique_ptr<MP_Params> enhanceParams(int R)
{
    auto p = params(R, 4);
    p->p[0][0] = (float)R / 500.0f + 0.0005f;
    p->p[1][0] = 0.8f;
    p->p[2][0] = 0.4f;
    setCurve(*p, 3, 1.0f);
    p->p[3][2] = p->p[3][3] = p->p[3][4] = 1.0f; // ColorEnhance hue: grey
    return p;
}

/* The parameter layout differs per kernel: the blend row is 4 for the first
 * two, 2 for ArtworkEnhance and 1 for oil paint. */
std::unique_ptr<MP_Params> paramsFor(int kernel, int R)
{
    auto p = enhanceParams(R);
    if (kernel == 3) {
        p->p[2][0] = 0.0f;
        p->p[2][1] = 100.0f;
    } else if (kernel == 4) {
        p->p[1][0] = 0.0f;
        p->p[1][1] = 100.0f;
    }
    return p;
}

const Kernel kAll[] = {Kernel(enhance), Kernel(colorEnhance), Kernel(artwork), Kernel(oilpaint)};

struct Enhancers : Library {};

TEST_F(Enhancers, TablesAreMirroredWithSignedZeroAndReciprocalAtBothCentres)
{
    const int W = 8, H = 8;
    const Pic src = randomPic(W, H, 1);
    auto p = enhanceParams(2);
    run(enhance, W, H, src, *p);
    EXPECT_NEAR(MP_temp_table[65535], 1000.0f, 1e-3f);
    EXPECT_NEAR(MP_temp_table[65536], 1000.0f, 1e-3f);
    EXPECT_EQ(MP_temp4_table[65535], 0.0f);
    EXPECT_FALSE(std::signbit(MP_temp4_table[65535]));
    EXPECT_TRUE(std::signbit(MP_temp4_table[65536]));
    EXPECT_FLOAT_EQ(MP_temp4_table[65536 + 65535], -1.0f);
    EXPECT_FLOAT_EQ(MP_temp4_table[0], 1.0f);
    for (int i : {1, 100, 30000, 65535})
        EXPECT_EQ(MP_temp_table[65536 + i], MP_temp_table[65535 - i]) << i;

    // ColorEnhance and ArtworkEnhance swap the roles of the two tables.
    run(colorEnhance, W, H, src, *p);
    EXPECT_NEAR(MP_temp4_table[65535], 1000.0f, 1e-3f);
    EXPECT_NEAR(MP_temp4_table[65536], 1000.0f, 1e-3f);
    EXPECT_FALSE(std::signbit(MP_temp_table[65535]));
    EXPECT_TRUE(std::signbit(MP_temp_table[65536]));
    EXPECT_NEAR(MP_temp2_table[65535], 1.0f, 1e-6f);
    EXPECT_NEAR(MP_temp2_table[32768], std::pow(32768.0 / 65535.0, 24.0), 1e-9);
}

// localexp rows show the radius of the call: filled up to R, untouched after.
int filledRadius()
{
    int r = -1;
    for (int dy = 0; dy <= 500; ++dy)
        if (localexp[(size_t)(dy + 500) * 1001 + 500] != -7.0f)
            r = dy;
    return r;
}

TEST_F(Enhancers, RadiusIsRoundedToTheStepAndLimitedToTheWindowTables)
{
    const int W = 12, H = 10;
    const Pic src = randomPic(W, H, 2);
    struct Case {
        float slider;
        int loopstep;
        int expectR;
    } cases[] = {
        {7.5f / 500.0f, 2, 6},               // R0 = 7, step 2
        {7.5f / 500.0f, 1, 7}, {0.0f, 1, 1}, // raised to 1
        {5.0f, 1, 500},                      // 2500 would overrun localexp and lx
        {1e30f, 1, 500},       {NAN, 1, 1},
    };
    for (const Case &c : cases) {
        std::fill(localexp, localexp + 1001 * 1001, -7.0f);
        auto p = enhanceParams(3);
        p->p[0][0] = c.slider;
        p->loopstep = c.loopstep;
        int rc = -5;
        run(enhance, W, H, src, *p, &rc);
        EXPECT_EQ(rc, 0);
        EXPECT_EQ(filledRadius(), c.expectR) << c.slider << " step " << c.loopstep;
    }
    // The weight scale: 65535 / (2 R^2) for Enhance, so the edge of the
    // middle row is e^-0.5; ArtworkEnhance's 1 / R^2 keeps the window flat.
    auto p = enhanceParams(6);
    run(enhance, W, H, src, *p);
    EXPECT_NEAR(localexp[500 * 1001 + 506], std::exp(-0.5f), 1e-4f);
    run(artwork, W, H, src, *p);
    EXPECT_NEAR(localexp[506 * 1001 + 506], 1.0f, 1e-4f);
}

TEST_F(Enhancers, FlatPicturesStayAsTheyAre)
{
    const int W = 20, H = 15;
    const Pic src = flatPic(W, H, 30000, 20000, 10000);
    for (int k = 1; k <= 4; ++k)
        EXPECT_LE(maxDiff(run(kAll[k - 1], W, H, src, *paramsFor(k, 3)), src), 1) << k;
    auto p = enhanceParams(3);
    // The same through the full task (opacity below 100 %).
    p->p[4][1] = 50.0f;
    EXPECT_LE(maxDiff(run(enhance, W, H, src, *p), src), 1);
}

TEST_F(Enhancers, DetailZeroLeavesEveryPixelAndOpacityZeroReturnsTheSource)
{
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 3);
    auto p = enhanceParams(2);
    p->p[1][0] = 0.0f;
    EXPECT_LE(maxDiff(run(enhance, W, H, src, *p), src), 1);
    p = enhanceParams(2);
    const Pic changed = run(enhance, W, H, src, *p);
    EXPECT_GT(maxDiff(changed, src), 100);
    p->p[4][1] = 0.0f;
    EXPECT_LE(maxDiff(run(enhance, W, H, src, *p), src), 1);
}

// A 3 x 3 picture: the centre sees all nine pixels (itself included); m of
// them are darker. It keeps its colour for 2 < m < 6 (quarters of 9: 2, 6).
TEST_F(Enhancers, OilPaintTakesTheMeanOnlyBeyondTheQuarterThresholds)
{
    for (int darker : {0, 2, 3, 4, 5, 6, 8}) {
        Pic src((size_t)9 * 3);
        const uint16_t centre = 30000;
        int k = 0;
        for (int i = 0; i < 9; ++i) {
            uint16_t v = centre;
            if (i != 4)
                v = k++ < darker ? 10000 : 50000;
            src[3 * i] = src[3 * i + 1] = src[3 * i + 2] = v;
        }
        // Two neighbours equal to the centre would count as neither: keep
        // the neighbour count at eight by construction above.
        auto p = params(1, 1);
        p->p[0][0] = 1.0f / 500.0f + 0.0005f;
        for (bool full : {false, true}) {
            p->p[1][1] = full ? 99.9999f : 100.0f;
            const Pic out = run(oilpaint, 3, 3, src, *p);
            long sum = 0;
            for (int i = 0; i < 9; ++i)
                sum += src[3 * i];
            const bool keep = darker > 2 && darker < 6;
            const int want = keep ? centre : (int)(sum / 9);
            EXPECT_NEAR(out[12], want, 2) << "darker " << darker << " full " << full;
        }
    }
}

// In panorama mode the window wraps, so shifting the picture by whole
// columns shifts the result the same way; a pixel at x = 0 sees the right
// edge.
TEST_F(Enhancers, PanoramaWindowsWrapAroundTheColumns)
{
    const int W = 24, H = 10, shift = 7;
    Pic src = randomPic(W, H, 4);
    for (size_t i = 0; i < src.size(); i += 3) // near grey, moderate detail
        src[i] = src[i + 1] = src[i + 2] = (uint16_t)(25000 + src[i] % 8000);
    Pic shifted(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                shifted[((size_t)y * W + (x + shift) % W) * 3 + c] = src[((size_t)y * W + x) * 3 + c];
    for (int kn = 1; kn <= 4; ++kn) {
        const Kernel &k = kAll[kn - 1];
        auto p = paramsFor(kn, 3);
        MP_UI_SetPanoramaMode(1);
        const Pic a = run(k, W, H, src, *p);
        const Pic b = run(k, W, H, shifted, *p);
        MP_UI_SetPanoramaMode(0);
        const Pic plain = run(k, W, H, src, *p);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                for (int c = 0; c < 3; ++c)
                    ASSERT_EQ(b[((size_t)y * W + (x + shift) % W) * 3 + c], a[((size_t)y * W + x) * 3 + c]);
        int edgeDiff = 0;
        for (int y = 0; y < H; ++y)
            edgeDiff = std::max(edgeDiff, std::abs((int)a[(size_t)y * W * 3] - (int)plain[(size_t)y * W * 3]));
        EXPECT_GT(edgeDiff, 0) << "kernel " << kn;
    }
}

TEST_F(Enhancers, ThreadCountAndInPlaceDoNotChangeTheResult)
{
    const int W = 37, H = 29;
    const Pic src = randomPic(W, H, 5);
    for (int kn = 1; kn <= 4; ++kn) {
        auto q = paramsFor(kn, 4);
        q->p[3][2] = 1.0f;
        q->p[3][3] = 0.3f;
        q->p[3][4] = 0.2f;
        EXPECT_GT(maxDiff(run(kAll[kn - 1], W, H, src, *q), src), 0) << kn;
        expectThreadAndPlaceInvariant(kAll[kn - 1], W, H, src, *q);
        MP_UI_SetPanoramaMode(1);
        expectThreadAndPlaceInvariant(kAll[kn - 1], W, H, src, *q);
        MP_UI_SetPanoramaMode(0);
    }
    auto p = enhanceParams(4);
    // The split fast task against the full task's traversal: opacity just
    // below 100 % selects the full task with the same result up to rounding.
    const Pic fast = run(enhance, W, H, src, *p);
    p->p[4][1] = 99.99999f;
    EXPECT_LE(maxDiff(run(enhance, W, H, src, *p), fast), 2);
}

[[maybe_unused]] void wrapFailureChild()
{
    const int W = 4000000, H = 1;
    Pic src = flatPic(W, H, 100, 200, 300);
    Pic dst((size_t)W * 3, 7);
    auto p = enhanceParams(2);
    MP_UI_SetPanoramaMode(1);
    MP_UpdateBuffer(1);
    mptest::limitAddressSpace((rlim_t)W * 2 + (8u << 20));
    const int rc = MP_calcPixelEnhance(W, H, src.data(), dst.data(), 6, 6, p.get());
    bool untouched = true;
    for (uint16_t v : dst)
        untouched = untouched && v == 7;
    _exit(rc == -1 && untouched ? 0 : 1);
}

// The panorama column table is taken before any task runs; when it cannot
// be had the kernel answers -1 and leaves the destination alone. The child
// process limits its address space so that the luminance plane still fits
// but the (larger) wrap table does not.
TEST_F(Enhancers, WrapTableFailureReturnsMinusOneBeforeWriting)
{
#ifdef MP_NO_RLIMIT
    GTEST_SKIP() << "address-space limits do not mix with sanitizers";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(wrapFailureChild(), ::testing::ExitedWithCode(0), "");
#endif
}

} // namespace

// The bytes of the edge enhancer for widths that leave every remainder of a
// group of neighbouring pixels, radii from one step to several, and the
// panorama mode, pinned from the one-pixel-at-a-time traversal: a faster walk
// over the window must give them to the bit.
TEST_F(Enhancers, EnhanceBytesArePinned)
{
    struct Case {
        int W, H, R, panorama;
        uint64_t hash;
    };
    const Case cases[] = {
        {37, 29, 4, 0, 16759044332245550220ull}, {64, 21, 10, 0, 12853440551617137270ull},
        {65, 23, 10, 1, 1539443190332770750ull}, {203, 31, 40, 0, 9751431973878615583ull},
        {9, 7, 4, 0, 3912908135456549988ull},    {150, 40, 25, 1, 6100984170386531071ull},
    };
    for (const Case &c : cases) {
        const Pic src = randomPic(c.W, c.H, 11);
        auto p = enhanceParams(c.R);
        MP_UI_SetPanoramaMode(c.panorama);
        const Pic out = run(enhance, c.W, c.H, src, *p);
        MP_UI_SetPanoramaMode(0);
        const uint64_t h = mptest::fnvValues(out);
        EXPECT_EQ(h, c.hash) << c.W << "x" << c.H << " R " << c.R << " panorama " << c.panorama;
    }
}

// The three enhancers' bytes, pinned as hashes of the current code, on 1, 3
// and 8 threads (one hash for all): heights of one and of several blocks of
// the main pass, widths leaving every remainder of a pixel group, with and
// without panorama, ColorEnhance with a hue that leaves some pixels as they
// are. Set MP_PRINT_ENHANCE_HASHES=1 to print the table after a deliberate
// change.
TEST_F(Enhancers, EnhancerBytesArePinnedOnEveryThreadCount)
{
    struct Case {
        int kernel; /* 1 Enhance, 2 ColorEnhance, 3 ArtworkEnhance */
        int W, H, R, panorama;
        uint64_t hash;
    };
    const Case cases[] = {
        {1, 61, 150, 6, 0, 8241540964462432811ull},  {1, 203, 37, 10, 1, 18018886538432946884ull},
        {1, 45, 300, 4, 0, 12318752240021386308ull}, {2, 61, 150, 6, 0, 3043364763482567171ull},
        {2, 99, 41, 8, 1, 9983874154639166988ull},   {3, 61, 150, 6, 0, 11880479624685797121ull},
        {3, 99, 41, 8, 1, 16421822290724870194ull},
    };
    const bool print = std::getenv("MP_PRINT_ENHANCE_HASHES") != nullptr;
    for (const Case &c : cases) {
        const Pic src = randomPic(c.W, c.H, 23);
        auto p = paramsFor(c.kernel, c.R);
        if (c.kernel == 2) {
            p->p[3][2] = 1.0f;
            p->p[3][3] = 0.3f;
            p->p[3][4] = 0.2f;
        }
        MP_UI_SetPanoramaMode(c.panorama);
        uint64_t first = 0;
        for (int threads : {1, 3, 8}) {
            MP_UI_SetIdealThreadCount(threads);
            const Pic out = run(kAll[c.kernel - 1], c.W, c.H, src, *p);
            const uint64_t h = mptest::fnvValues(out);
            if (threads == 1)
                first = h;
            else
                EXPECT_EQ(h, first) << c.kernel << " " << c.W << "x" << c.H << " threads " << threads;
        }
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetPanoramaMode(0);
        if (print)
            std::printf("{%d, %d, %d, %d, %d, %lluull},\n", c.kernel, c.W, c.H, c.R, c.panorama,
                        (unsigned long long)first);
        EXPECT_EQ(first, c.hash) << c.kernel << " " << c.W << "x" << c.H << " R " << c.R << " panorama " << c.panorama;
    }
}

// ColorEnhance and ArtworkEnhance over eight neighbouring widths, so that the
// span between the clipped side zones leaves every remainder of a group of
// eight pixels, with and without panorama: one hash per kernel over all of
// them, from the current code (MP_PRINT_ENHANCE_HASHES=1 prints them).
TEST_F(Enhancers, ColorAndArtworkBytesArePinnedForEveryGroupRemainder)
{
    const bool print = std::getenv("MP_PRINT_ENHANCE_HASHES") != nullptr;
    const uint64_t pinned[2] = {2099642867743995794ull, 15478163298645929124ull};
    for (int kernel : {2, 3}) {
        uint64_t h = mptest::kFnvOffset;
        for (int W = 40; W < 48; ++W)
            for (int panorama : {0, 1}) {
                const int H = 19, R = 5;
                const Pic src = randomPic(W, H, 31 + W);
                auto p = paramsFor(kernel, R);
                if (kernel == 2) {
                    p->p[3][2] = 1.0f;
                    p->p[3][3] = 0.3f;
                    p->p[3][4] = 0.2f;
                }
                MP_UI_SetPanoramaMode(panorama);
                const Pic out = run(kAll[kernel - 1], W, H, src, *p);
                MP_UI_SetPanoramaMode(0);
                h = mptest::fnvValues(out, h);
            }
        if (print)
            std::printf("kernel %d: %lluull\n", kernel, (unsigned long long)h);
        EXPECT_EQ(h, pinned[kernel - 2]) << kernel;
    }
}

// ColorEnhance on a picture mostly near the target hue, with off-hue pixels
// scattered in runs of one to three: groups of eight neighbours where all,
// most, half and few pixels need their window, pinned as a hash of the
// current code, on 1 and 8 threads.
TEST_F(Enhancers, ColorEnhanceBytesArePinnedWhereHueAndOffHueMix)
{
    const int W = 83, H = 27, R = 5;
    Pic src((size_t)W * H * 3);
    uint32_t r = 12345;
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        r = r * 1664525u + 1013904223u;
        const bool off = (r >> 28) < 5; /* about a third */
        const uint16_t base = (uint16_t)(20000 + ((r >> 8) & 0x7FFF));
        src[3 * i] = base;
        src[3 * i + 1] = off ? (uint16_t)(base / 4) : (uint16_t)(base * 3 / 10 + ((r >> 4) & 0x3FF));
        src[3 * i + 2] = off ? base : (uint16_t)(base / 5 + ((r >> 14) & 0x3FF));
    }
    auto p = paramsFor(2, R);
    p->p[3][2] = 1.0f;
    p->p[3][3] = 0.3f;
    p->p[3][4] = 0.2f;
    uint64_t first = 0;
    for (int threads : {1, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        const Pic out = run(colorEnhance, W, H, src, *p);
        const uint64_t h = mptest::fnvValues(out);
        if (threads == 1) {
            first = h;
            EXPECT_GT(maxDiff(out, src), 0);
        } else {
            EXPECT_EQ(h, first);
        }
    }
    MP_UI_SetIdealThreadCount(4);
    if (std::getenv("MP_PRINT_ENHANCE_HASHES"))
        std::printf("near hue: %lluull\n", (unsigned long long)first);
    EXPECT_EQ(first, 5450577686588368375ull);
}
