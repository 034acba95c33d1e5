// The row pass shared by the colour point kernels, checked over every kernel
// of the family: full task against reduced task, one thread against many and
// in place against separate buffers, exact pixels outside the selection, every
// row computed once, refused memory and the progress rhythms.
#include "mp_alloc_hook.h"
#include "colour_kernels.h"
#include "dispatch/mp_frame.h"
#include "dispatch/mp_geometry.h"
#include "progressentry.h"
#include "MP_kernels.h"

#include <algorithm>
#include <utility>

using namespace colourtest;

namespace {

struct PointFrame : Library {
    // The kernel table is run as a whole, and the flag kernel refuses an empty texture slot, so
    // the textures must be in place before each test. This also refills the slot that one of the
    // tests frees.
    void SetUp() override
    {
        Library::SetUp();
        installMotifTextures();
    }
};

// The first six pixels are overwritten with black, white, the pure primaries and a grey, which
// random data would hardly ever contain. The picture must have at least six pixels.
Pic testPicture(int W, int H)
{
    Pic p = mptest::randomPic(W, H, 4321);
    const uint16_t fixed[6][3] = {{0, 0, 0},     {65535, 65535, 65535}, {65535, 0, 0},
                                  {0, 65535, 0}, {0, 0, 65535},         {30000, 30000, 30000}};
    for (int i = 0; i < 6; ++i)
        std::copy(fixed[i], fixed[i] + 3, p.begin() + 3 * i);
    return p;
}

TEST_F(PointFrame, FullTaskMatchesReducedTaskForEveryKernel)
{
    const int W = 29, H = 21;
    const Pic src = testPicture(W, H);
    for (const KernelCase &c : pointKernels()) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        c.setup(*p);
        const Pic reduced = mptest::runKernel(c.kernel, src, W, H, *p, 7);
        // Without this check a kernel that did nothing would pass, because both tasks would return
        // the source.
        EXPECT_NE(reduced, src);
        // An opacity a hair below 100 % selects the full task.
        auto q = params(c.blendRow);
        c.setup(*q);
        // Each kernel brings its own tolerance, as the two tasks may calculate with different
        // precision. The missing 0.0001 % of opacity is far too little to explain a difference by
        // itself.
        q->p[c.blendRow][1] = 99.9999f;
        const Pic full = mptest::runKernel(c.kernel, src, W, H, *q, 7);
        EXPECT_LE(mptest::maxDiff(full, reduced), c.fullTolerance);
    }
}

TEST_F(PointFrame, ThreadCountAndInPlaceRunsGiveTheSamePicture)
{
    const int W = 31, H = 140;
    const Pic src = testPicture(W, H);
    for (const KernelCase &c : pointKernels()) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        c.setup(*p);
        auto q = params(c.blendRow);
        c.setup(*q);
        // p works on the whole picture and q on a soft-edged selection, so the rows are also
        // compared where the opacity changes from pixel to pixel.
        softRectangle(*q, c.geoRow);
        // A kernel that reads its destination can't be compared between separate and shared
        // buffers, because the two runs would start from different input. Thread counts are
        // compared with a constant 9000 as the picture so far, and the in-place run must return
        // the source, since it blends a picture with itself.
        if (c.readsDestination) {
            // The unprocessed picture is the source; in place there is nothing to blend back.
            Pic one, eight;
            {
                mptest::ThreadCount t(1);
                one = mptest::runKernel(c.kernel, src, W, H, *q, 9000);
            }
            {
                mptest::ThreadCount t(8);
                eight = mptest::runKernel(c.kernel, src, W, H, *q, 9000);
            }
            EXPECT_EQ(one, eight);
            Pic inplace = src;
            // Kernels may write to their parameter block, so the run gets a copy.
            MP_Params copy = *p;
            ASSERT_EQ(c.kernel(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
            EXPECT_EQ(inplace, src);
            continue;
        }
        mptest::expectThreadAndPlaceInvariant(c.kernel, src, W, H, *p, 7);
        mptest::expectThreadAndPlaceInvariant(c.kernel, src, W, H, *q, 7);
    }
}

TEST_F(PointFrame, PixelsOutsideTheSelectionKeepEveryValueExactly)
{
    // 65536 pixels whose red channel runs through every value: a float round
    // trip would lower 512 of them by one, a lift would raise black.
    const int W = 256, H = 256;
    Pic src((size_t)W * H * 3);
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        src[3 * i] = (uint16_t)i;
        src[3 * i + 1] = (uint16_t)(65535 - i);
        src[3 * i + 2] = (uint16_t)(i * 7);
    }
    for (const KernelCase &c : pointKernels()) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        c.setup(*p);
        softRectangle(*p, c.geoRow);
        // The geometry is prepared on a separate copy, which serves only to ask for the opacity of
        // each pixel. The preparation has to come before the first call of mp_geometry_opacity,
        // while the kernel run receives the unprepared block.
        MP_Params prepared = *p;
        MP_calcPrepareGeometry(W, H, c.geoRow, &prepared);
        const Pic out = mptest::runKernel(c.kernel, src, W, H, *p, 7);
        // OriginalBlend keeps the picture so far: the destination's own values.
        size_t outside = 0, changed = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const size_t i = ((size_t)y * W + x) * 3;
                // Pixels on the soft edge count as inside, however small their opacity. Exact
                // equality is asked only where the opacity is 0.
                if (mp_geometry_opacity(x, y, &prepared) > 0.0f) {
                    changed += out[i] != src[i] || out[i + 1] != src[i + 1] || out[i + 2] != src[i + 2];
                    continue;
                }
                ++outside;
                // 7 is the value runKernel filled the destination with, so a kernel that reads the
                // destination must leave it there.
                for (int k = 0; k < 3; ++k)
                    ASSERT_EQ(out[i + k], c.readsDestination ? 7 : src[i + k]) << x << "," << y;
            }
        // Both counts guard against an empty test: a selection covering everything would check no
        // pixel outside, and one covering nothing would prove no effect.
        EXPECT_GT(outside, 1000u);
        EXPECT_GT(changed, 1000u);
    }
}

TEST_F(PointFrame, EveryRowIsComputedOnceForEveryHeightAndThreadCount)
{
    // A one-pixel-wide picture through kernels of each pass shape: blocks
    // (Negative), plain thread stripes (ManualRGBpoint), channel stripes and
    // the copy of the effect picture (WeighedRGB).
    struct {
        MP_KernelFunc kernel;
        int blendRow;
        // Each row's input depends on its number, so the first two checks can tell a row that was
        // skipped from one filled with another row's data. The third only asks that the filler
        // 0xBEEF is gone from all channels.
        std::function<bool(int y, const uint16_t *px)> ok;
    } shapes[] = {
        {MP_calcPixelNegative, 0,
         [](int y, const uint16_t *d) { return d[0] == 65535 - y && d[1] == 65535 - 2 * y && d[2] == 65526; }},
        {MP_calcPixelManualRGBpoint, 6,
         [](int y, const uint16_t *d) { return std::abs(d[0] - y) <= 1 && std::abs(d[1] - 2 * y) <= 1 && d[2] <= 9; }},
        {MP_calcPixelWeighedRGB, 3,
         [](int, const uint16_t *d) { return d[0] != 0xBEEF && d[1] != 0xBEEF && d[2] != 0xBEEF; }},
    };
    for (const auto &s : shapes)
        for (int T : {1, 2, 3, 7, 32, 64}) {
            mptest::ThreadCount t(T);
            // Negative at every height; the passes with table work at the
            // small heights and around the block and stripe boundaries.
            std::vector<int> heights;
            for (int H = 1; H <= 2000; ++H)
                if (s.kernel == MP_calcPixelNegative || H <= 130 || H % 97 == 0 || H >= 1990)
                    heights.push_back(H);
            for (int H : heights) {
                // The filler 0xBEEF is 48879. The negative of these rows never goes below 65535 -
                // 2 * 1999 = 61537, so an unwritten row can't pass for a result.
                Pic src((size_t)H * 3), dst((size_t)H * 3, 0xBEEF);
                for (int y = 0; y < H; ++y) {
                    src[3 * y] = (uint16_t)y;
                    src[3 * y + 1] = (uint16_t)(2 * y);
                    src[3 * y + 2] = 9;
                }
                auto p = params(s.blendRow);
                if (s.kernel == MP_calcPixelManualRGBpoint)
                    p->p[1][0] = p->p[3][0] = p->p[5][0] = 1.0f; // white points at 1
                ASSERT_EQ(s.kernel(1, H, src.data(), dst.data(), 6, 6, p.get()), 0);
                for (int y = 0; y < H; ++y)
                    ASSERT_TRUE(s.ok(y, &dst[3 * y]))
                        << "kernel " << (&s - shapes) << " T " << T << " H " << H << " row " << y << ": " << dst[3 * y]
                        << " " << dst[3 * y + 1] << " " << dst[3 * y + 2];
            }
        }
}

#ifdef MP_TEST_ALLOC_HOOK
TEST_F(PointFrame, RefusedMemoryReturnsMinusOneWithTheDestinationUntouched)
{
    const int W = 37, H = 11;
    // Three 16-bit channels per pixel: 37 * 11 * 6 = 2442 bytes. This is far from all the table
    // sizes below, so a size picks out one kind of buffer.
    const size_t effect = (size_t)W * H * 6;
    // A case names the buffer to refuse by its size in bytes, so these numbers must follow the
    // kernels' allocations. If a buffer changes its size, nothing is refused and the kernel
    // returns 0 instead of the expected code.
    struct {
        const char *name;
        MP_KernelFunc kernel;
        int blendRow;
        size_t bytes;
        int code = MP_ERR_MEMORY;
    } cases[] = {
        {"ColorGradation", MP_calcPixelColorGradation, 3, 3 * 65536 * sizeof(float)},
        {"LogColorGradation", MP_calcPixelLogColorGradation, 3, 3 * 65536 * sizeof(float)},
        {"ManualRGBpoint", MP_calcPixelManualRGBpoint, 6, 3 * 65536 * sizeof(uint16_t)},
        {"BalanceChroma", MP_calcPixelBalanceChroma, 3, (size_t)W * H * 2},
        {"Flags", MP_calcPixelFlags, 2, effect},
        {"Motiv", MP_calcPixelMotiv, 2, effect},
        {"WeighedRGB", MP_calcPixelWeighedRGB, 3, effect},
        {"WeighedRGB histogram", MP_calcPixelWeighedRGB, 3, 65536 * sizeof(unsigned)},
        {"BalanceRGBShadowLight histogram", MP_calcPixelBalanceRGBShadowLight, 6, 65536 * sizeof(unsigned)},
        {"RGBTransform", MP_calcPixelRGBTransform, 9, effect},
        {"AutoRGBTransform", MP_calcPixelAutoRGBTransform, 2, effect},
        {"AutoRGBTransform histogram", MP_calcPixelAutoRGBTransform, 2, 65536 * sizeof(unsigned)},
        {"ToneCalibrate", MP_calcPixelToneCalibrate, 7, effect},
        {"ToneCalibrate curves", MP_calcPixelToneCalibrate, 7, 4 * 65536 * sizeof(float)},
        // the colour gradation it runs inside cannot have its gain buffer
        {"ToneCalibrate inner step", MP_calcPixelToneCalibrate, 7, 3 * 65536 * sizeof(float), MP_ERR_STEP},
    };
    const Pic src = testPicture(W, H);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        auto p = params(c.blendRow);
        // Half opacity selects the full task for every case.
        p->p[c.blendRow][1] = 50.0f;
        Pic in = src, out(src.size(), 4242);
        // Cleared before each case, so that a buffer kept from an earlier run can't spare the
        // kernel the allocation that is meant to fail.
        MP_ClearBuffer();
        g_failAllocOfSize = c.bytes;
        EXPECT_EQ(c.kernel(W, H, in.data(), out.data(), 6, 6, p.get()), c.code);
        // The hook is a global switch and is turned off straight after the call, before the checks
        // and the next case allocate anything.
        g_failAllocOfSize = 0;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 4242; }));
        EXPECT_EQ(in, src);
    }
}
#endif

TEST_F(PointFrame, AnEmptyTextureSlotIsRefused)
{
    const int W = 5, H = 4;
    const Pic src = testPicture(W, H);
    MP_UI_FreeTextureData(360);
    auto p = params(2);
    Pic out(src.size(), 11);
    Pic in = src;
    EXPECT_EQ(MP_calcPixelFlags(W, H, in.data(), out.data(), 6, 6, p.get()), MP_ERR_TEXTURE);
    EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](uint16_t v) { return v == 11; }));
}

// The sink is a plain function pointer and can't carry state, so the messages go to a global list.
// Appending takes no lock, which is one reason why the test runs on a single thread.
std::vector<std::pair<int, float>> g_messages;
void record(int category, float progress) { g_messages.push_back({category, progress}); }

TEST_F(PointFrame, ProgressRhythms)
{
    mptest::ThreadCount t(1);
    const int W = 2, H = 640; // one thread: 10 blocks of 64 rows
    const Pic src = testPicture(W, H);
    // These library globals define the scale of a message: start plus delta times the finished
    // share of the rows. Values other than 0 and 1 show that both are applied.
    category = 5;
    progressstart = 0.25f;
    progressdelta = 0.5f;
    const MP_ProgressSink old = C_SetMessageSink(record);
    struct {
        const char *name;
        MP_KernelFunc kernel;
        int blendRow;
        // The numbers of the blocks that report, counted from 0. A report comes after its block,
        // so block 8 stands for 9 * 64 = 576 of 640 rows and sends 0.25 + 0.5 * 0.9 = 0.7.
        std::vector<int> blocks;
    } rhythms[] = {{"every 8th", MP_calcPixelColorIntensity, 2, {0, 8}},
                   {"every 8th", MP_calcPixelGammaColor, 3, {0, 8}},
                   {"every 8th", MP_calcPixelColorLightShadow, 2, {0, 8}},
                   {"every 4th", MP_calcPixelColorPalette, 8, {0, 4, 8}},
                   {"every 4th", MP_calcPixelMotiv, 2, {0, 4, 8}},
                   {"every block", MP_calcPixelBalanceChroma, 3, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}},
                   {"none", MP_calcPixelManualRGBpoint, 6, {}}};
    for (const auto &r : rhythms) {
        SCOPED_TRACE(r.name);
        g_messages.clear();
        auto p = params(r.blendRow);
        mptest::runKernel(r.kernel, src, W, H, *p, 7);
        // The sizes must match before the loop indexes the recorded messages, so a mismatch ends
        // the test here.
        ASSERT_EQ(g_messages.size(), r.blocks.size());
        for (size_t i = 0; i < r.blocks.size(); ++i) {
            EXPECT_EQ(g_messages[i].first, 5);
            EXPECT_FLOAT_EQ(g_messages[i].second, 0.25f + 0.5f * (float)((r.blocks[i] + 1) * 64) / 640.0f);
        }
    }
    // The raster reports after bands ending on a multiple of 1024 rows: with
    // cells 3 rows high the first is row 3072.
    g_messages.clear();
    auto p = params(1);
    p->p[0][0] = 0.2222f;
    // 3072 is the first multiple of both 3 and 1024, and the next one, 6144, lies beyond the 3100
    // rows. Exactly one message is due, at about 0.7455.
    const Pic tall = mptest::randomPic(1, 3100, 3);
    mptest::runKernel(MP_calcPixelC64, tall, 1, 3100, *p, 7);
    ASSERT_EQ(g_messages.size(), 1u);
    EXPECT_FLOAT_EQ(g_messages[0].second, 3072.0f / 3100.0f * 0.5f + 0.25f);
    // The earlier sink is put back, so later tests don't write into the list.
    C_SetMessageSink(old);
}

} // namespace
