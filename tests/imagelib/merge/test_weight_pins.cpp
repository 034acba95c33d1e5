// The exact output bytes of every exposure weight operator and every
// focus-stack operator on fixed-seed pictures, pinned as 64-bit hashes. The
// operators are tuned for speed; any change of a float summation order shows
// up here as a changed hash, even where the plain references (which allow a
// small tolerance) still agree. Cases cover the four-neighbour form, a full
// window walked at step 1, ones walked with a loop step (two of them with
// rows not mirrored on the step grid, one point-symmetric), on a picture
// whose sides are not multiples of any vector width. The per-pixel operators
// at every set-up, and the windowed ones and three focus-stack ones at step
// 1, are also held against their formulas in double precision. After a deliberate change of
// the results, run with MP_PRINT_WEIGHT_HASHES=1 to print the new table.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "core/mp_simd.h"
#include "merge/mp_focusstack.h"
#include "merge/mp_merge.h"
#include "focusstack_reference.h"
#include "hdrweights_reference.h"
#include "hdrwindowed_reference.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

using Pic = std::vector<uint16_t>;
using Kernel = int (*)(int, int, uint16_t *, uint16_t *, int, int, MP_Params *);

// Smooth ramps, hard edges and noise, so the tables are reached across their
// whole range and sharp and flat regions both occur.
Pic photoPic(int W, int H, unsigned seed)
{
    std::mt19937 rng(seed);
    Pic p((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c) {
                int v = ((x / 7 + y / 5) % 2 ? 40000 : 9000) + x * 211 + y * 97 + c * 2300 + (int)(rng() % 9000);
                p[((size_t)y * W + x) * 3 + c] = (uint16_t)(v > 65535 ? 65535 : v);
            }
    return p;
}

struct Op {
    const char *name;
    Kernel fn;
};

#define MP_OP(NAME)                                                                                                    \
    {                                                                                                                  \
#NAME, MP_calcPixel##NAME                                                                                      \
    }
const Op kOps[] = {MP_OP(HDRaverage),
                   MP_OP(FastHDRentropy),
                   MP_OP(FastHDRmaxentropy),
                   MP_OP(FastHDRabsdist),
                   MP_OP(FastHDRrgbabsdist),
                   MP_OP(FastHDRdistance),
                   MP_OP(FastHDRrgrbgb),
                   MP_OP(HDRlinear),
                   MP_OP(HDRlumrgb),
                   MP_OP(HDRloglinear),
                   MP_OP(HDRquadriclinear),
                   MP_OP(HDRsatlig),
                   MP_OP(HDRlumentropy),
                   MP_OP(HDRfocusstacklin),
                   MP_OP(HDRfocusstacklum),
                   MP_OP(HDRfocusstackrgb),
                   MP_OP(HDRfocusstackvar),
                   MP_OP(HDRfocusstackmse),
                   MP_OP(HDRfocusstackmce),
                   MP_OP(HDRfocusstackpyramidmse),
                   MP_OP(HDRfocusstackpyramidmce)};
#undef MP_OP

// Window set-ups: radius slider, loop step multiplier (large: step 1).
struct WindowSetup {
    const char *name;
    float radius;
    float stepMul;
};
const WindowSetup kSetups[] = {{"r1", 0.0f, 1000.0f},
                               {"r5", 0.1f, 100000.0f},
                               {"r5step", 0.1f, 2.0f},
                               {"r9step", 0.18f, 4.0f},
                               {"r8step2", 0.16f, 5.0f}};

std::unique_ptr<MP_Params> params(const WindowSetup &s)
{
    std::unique_ptr<MP_Params> p(new MP_Params());
    std::memset(p.get(), 0, sizeof(MP_Params));
    p->lumr = 0.299f;
    p->lumg = 0.587f;
    p->lumb = 0.114f;
    p->previewscalingfactor = 1.0f;
    p->unit_kernel_multiplier = 1.0f;
    p->loopstep = 1;
    p->cpu_loopstep_mulitplier = s.stepMul;
    p->kernel_exponent = 2.0f;
    p->p[0][0] = s.radius;
    p->p[1][0] = 0.4f;
    p->p[2][0] = 0.6f;
    p->p[3][0] = 0.45f;
    p->p[5][0] = 0.8f;
    const int R = (int)(s.radius * 50.0f + 0.5f);
    MP_setKernelSuperquadricTable(R < 1 ? 1 : R, p.get());
    return p;
}

struct Pin {
    const char *op;
    const char *setup;
    uint64_t hash;
};

const Pin kPins[] = {
#include "weight_pins.inc"
};

uint64_t pinned(const char *op, const char *setup)
{
    for (const Pin &p : kPins)
        if (!std::strcmp(p.op, op) && !std::strcmp(p.setup, setup))
            return p.hash;
    return 0;
}

} // namespace

TEST(WeightPins, OutputBytesArePinned)
{
    ASSERT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const bool print = std::getenv("MP_PRINT_WEIGHT_HASHES") != nullptr;
    const int W = 61, H = 47;
    const Pic src = photoPic(W, H, 4711);
    const int level = MP_GetVectorLevel();
    for (int threads : {1, 3, 0}) {
        /* the last round: one more thread count on the plain vector path */
        if (threads == 0) {
            MP_SetVectorLevel(MP_VECTOR_BASELINE);
            threads = 2;
        }
        MP_UI_SetIdealThreadCount(threads);
        for (const WindowSetup &s : kSetups)
            for (const Op &op : kOps) {
                auto p = params(s);
                Pic in = src, dst((size_t)W * H, 0xABCD);
                ASSERT_EQ(op.fn(W, H, in.data(), dst.data(), 6, 2, p.get()), 0) << op.name << " " << s.name;
                const uint64_t h = mptest::fnvBytes(dst);
                if (print && threads == 1)
                    std::printf("    {\"%s\", \"%s\", 0x%016" PRIx64 "ull},\n", op.name, s.name, h);
                EXPECT_EQ(h, pinned(op.name, s.name))
                    << op.name << " " << s.name << " threads " << threads << " vector level " << MP_GetVectorLevel();
            }
    }
    MP_SetVectorLevel(level);
    MP_UI_SetIdealThreadCount(4);
}

namespace {

// The pinned picture and the map one operator makes of it at a set-up,
// through the executor.
constexpr int kPinW = 61, kPinH = 47;

const Pic &PinnedPicture()
{
    static const Pic src = photoPic(kPinW, kPinH, 4711);
    return src;
}

std::vector<uint16_t> PinnedMap(const char *op, const MP_Params &params)
{
    Pic in = PinnedPicture();
    std::vector<uint16_t> dst((size_t)kPinW * kPinH, 0xABCD);
    MP_Params p = params;
    const std::string name = std::string("MP_calcPixel") + op;
    EXPECT_EQ(MP_UI_executeKernel(name.c_str(), (uint32_t)kPinW, (uint32_t)kPinH, in.data(), dst.data(), 6, 2, &p, 0,
                                  0.0f, 1.0f),
              0)
        << op;
    return dst;
}

// Runs `body` for each set-up walked at step 1, on the machine's vector
// path and then on the plain one.
void ForStepOneSetups(const std::function<void(const WindowSetup &, bool)> &body)
{
    const int level = MP_GetVectorLevel();
    for (bool baseline : {false, true}) {
        if (baseline)
            MP_SetVectorLevel(MP_VECTOR_BASELINE);
        for (const WindowSetup &s : kSetups)
            if (s.stepMul >= 1000.0f)
                body(s, baseline);
    }
    MP_SetVectorLevel(level);
}

// Counts the map's values farther than `tolerance(want)` from the
// reference, reporting the first three; `spread` gets the reference's
// range, so a map of one value is seen.
template <class Want, class Tolerance>
int Mismatches(const std::vector<uint16_t> &got, Want want, Tolerance tolerance, const std::string &what, int *spread)
{
    int bad = 0, lo = 65535, hi = 0;
    for (size_t i = 0; i < got.size(); ++i) {
        const int w = want(i);
        lo = std::min(lo, w);
        hi = std::max(hi, w);
        if (std::abs(int(got[i]) - w) > tolerance(w) && bad++ < 3)
            ADD_FAILURE() << what << " pixel " << i << ": " << got[i] << " want " << w;
    }
    *spread = hi - lo;
    return bad;
}

} // namespace

// The pinned bytes of the windowed operators on the pinned picture, at the
// set-ups walked at step 1 (the four neighbours and the full radius-5
// window), against the double-precision reference of their formulas: the
// float sums of the operators stay within a few levels of it (more where a
// root steepens the curve near 0), on the vector path and the plain one.
TEST(WeightPins, WindowedStepOnePinsMatchTheirFormulas)
{
    ASSERT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const Pic &src = PinnedPicture();
    ForStepOneSetups([&](const WindowSetup &s, bool baseline) {
        for (const hdrref::Member &mb : hdrref::kMembers) {
            auto p = params(s);
            const int R = std::max(1, (int)(s.radius * 50.0f + 0.5f));
            const hdrref::Ref ref{src,
                                  kPinW,
                                  kPinH,
                                  R,
                                  p->p[3][0],
                                  p->p[5][0],
                                  std::pow(2.0 * p->p[2][0], 3.0),
                                  (1 - p->p[1][0]) * 1.99 + 0.001,
                                  *p};
            const auto want = [&](size_t i) { return hdrref::store((ref.*mb.ref)(int(i % kPinW), int(i / kPinW))); };
            const std::string what = std::string(mb.name) + " " + s.name + (baseline ? " baseline" : "");
            int spread = 0;
            EXPECT_EQ(Mismatches(
                          PinnedMap(mb.name, *p), want, [](int w) { return 4 + w / 400; }, what, &spread),
                      0);
            EXPECT_GT(spread, 50) << what;
        }
    });
    MP_UI_SetIdealThreadCount(4);
}

// The pinned bytes of the per-pixel operators on the pinned picture, at
// every set-up (the window does not concern them), against their formulas
// in double precision, within the three levels of their float paths.
TEST(WeightPins, PerPixelPinsMatchTheirFormulas)
{
    ASSERT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const Pic &src = PinnedPicture();
    for (const WindowSetup &s : kSetups)
        for (const char *op : hdrref::kFast) {
            auto p = params(s);
            const double Wf = std::pow(2.0 * p->p[2][0], 3.0), b = (1 - p->p[1][0]) * 1.99 + 0.001;
            const auto want = [&](size_t i) {
                return hdrref::store(
                    hdrref::fastRef(op, src[i * 3], src[i * 3 + 1], src[i * 3 + 2], p->p[3][0], p->p[5][0], Wf, b));
            };
            const std::string what = std::string(op) + " " + s.name;
            int spread = 0;
            EXPECT_EQ(Mismatches(
                          PinnedMap(op, *p), want, [](int) { return 3; }, what, &spread),
                      0);
            EXPECT_GT(spread, 50) << what;
        }
    MP_UI_SetIdealThreadCount(4);
}

// The pinned bytes of three focus-stack operators on the pinned picture, at
// the set-ups walked at step 1, against their formulas, within the three
// levels of their float paths, on the vector path and the plain one.
TEST(WeightPins, FocusStepOnePinsMatchTheirFormulas)
{
    ASSERT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const struct {
        const char *op;
        focusref::Member member;
    } members[] = {{"HDRfocusstacklin", focusref::Member::Lin},
                   {"HDRfocusstacklum", focusref::Member::Lum},
                   {"HDRfocusstackmse", focusref::Member::Mse}};
    // Over its set-ups, each map lies largely between its limits, so the
    // sums decide (the four-neighbour lum map alone is mostly at a limit).
    size_t between[3] = {}, counted[3] = {};
    ForStepOneSetups([&](const WindowSetup &s, bool baseline) {
        for (int k = 0; k < 3; ++k) {
            auto p = params(s);
            const std::vector<uint16_t> ref = focusref::reference(members[k].member, PinnedPicture(), kPinW, kPinH, *p);
            const auto want = [&](size_t i) { return int(ref[i]); };
            const std::string what = std::string(members[k].op) + " " + s.name + (baseline ? " baseline" : "");
            int spread = 0;
            EXPECT_EQ(Mismatches(
                          PinnedMap(members[k].op, *p), want, [](int) { return 3; }, what, &spread),
                      0);
            for (uint16_t v : ref)
                between[k] += v > 1 && v < 65535;
            counted[k] += ref.size();
        }
    });
    for (int k = 0; k < 3; ++k)
        EXPECT_GT(between[k], counted[k] / 4) << members[k].op << ": the maps are mostly at a limit";
    MP_UI_SetIdealThreadCount(4);
}

// A picture wider than the windowed row runs' 256-pixel chunks and the focus
// window sums' 64-pixel register blocks (the narrow one above fits in one
// chunk and below one block), for the operators whose interior runs in such
// pieces. Rows are short so the case stays quick.
const Pin kWidePins[] = {
    {"HDRlinear", "r5", 0x8af5cf11a222eaa9ull},
    {"HDRsatlig", "r5", 0xfe6aa2caf13bd331ull},
    {"HDRfocusstacklin", "r5", 0xc5307908bb3e9d98ull},
    {"HDRfocusstacklum", "r5", 0x1119930392b7d574ull},
    {"HDRfocusstackrgb", "r5", 0x80e7c148f3266b51ull},
    {"HDRfocusstackvar", "r5", 0x5523aa782205a3d2ull},
    {"HDRfocusstackmse", "r5", 0x56baceb0bd57b3fcull},
    {"HDRfocusstackmce", "r5", 0x8858fbda1fd7011eull},
    {"HDRfocusstackpyramidmse", "r5", 0xa6ce272482d6b4faull},
    {"HDRfocusstackpyramidmce", "r5", 0x77d735b069b261f9ull},
    {"HDRlinear", "r5step", 0xa180d2c4788af2b0ull},
    {"HDRsatlig", "r5step", 0x81267fc11fb03d2bull},
    {"HDRfocusstacklin", "r5step", 0x47729332e5cecfc1ull},
    {"HDRfocusstacklum", "r5step", 0xfefa8f6a99654958ull},
    {"HDRfocusstackrgb", "r5step", 0x0419d9f4c21d6bc4ull},
    {"HDRfocusstackvar", "r5step", 0xcca0f8411a54adceull},
    {"HDRfocusstackmse", "r5step", 0x714d660f00a2ce5bull},
    {"HDRfocusstackmce", "r5step", 0xf260f4b686fb3989ull},
    {"HDRfocusstackpyramidmse", "r5step", 0xcb847acd11cd615aull},
    {"HDRfocusstackpyramidmce", "r5step", 0x54ab902c67f215deull},
    {"HDRlinear", "r9step", 0xad2f82265cfff4b2ull},
    {"HDRsatlig", "r9step", 0x44a39e773fd00f96ull},
    {"HDRfocusstacklin", "r9step", 0x942f59823fd79affull},
    {"HDRfocusstacklum", "r9step", 0xd766f5941af1c49bull},
    {"HDRfocusstackrgb", "r9step", 0x37a45eeb88a7b94full},
    {"HDRfocusstackvar", "r9step", 0xdbd35bb4c2fca092ull},
    {"HDRfocusstackmse", "r9step", 0x6af3f8588e1fcb8bull},
    {"HDRfocusstackmce", "r9step", 0xc157813a67213d8cull},
    {"HDRfocusstackpyramidmse", "r9step", 0x9a64a9ac615de022ull},
    {"HDRfocusstackpyramidmce", "r9step", 0x2a2ffb5225139ca6ull},
    {"HDRlinear", "r8step2", 0xeff74443e3015d67ull},
    {"HDRsatlig", "r8step2", 0x0810a6f727dfe9c9ull},
    {"HDRfocusstacklin", "r8step2", 0xd2eee37ab3490150ull},
    {"HDRfocusstacklum", "r8step2", 0x774a9a3fc78da2a9ull},
};

TEST(WeightPins, WidePictureBytesArePinned)
{
    ASSERT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    const bool print = std::getenv("MP_PRINT_WEIGHT_HASHES") != nullptr;
    const int W = 1100, H = 29;
    const Pic src = photoPic(W, H, 4711);
    const int level = MP_GetVectorLevel();
    for (bool baseline : {false, true}) {
        if (baseline)
            MP_SetVectorLevel(MP_VECTOR_BASELINE);
        MP_UI_SetIdealThreadCount(3);
        for (const Pin &pin : kWidePins) {
            const Op *op = nullptr;
            for (const Op &o : kOps)
                if (!std::strcmp(o.name, pin.op))
                    op = &o;
            const WindowSetup *setup = nullptr;
            for (const WindowSetup &w : kSetups)
                if (!std::strcmp(w.name, pin.setup))
                    setup = &w;
            ASSERT_TRUE(op && setup) << pin.op << " " << pin.setup;
            auto p = params(*setup);
            Pic in = src, dst((size_t)W * H, 0xABCD);
            ASSERT_EQ(op->fn(W, H, in.data(), dst.data(), 6, 2, p.get()), 0) << pin.op << " " << pin.setup;
            const uint64_t h = mptest::fnvBytes(dst);
            if (print && !baseline)
                std::printf("    {\"%s\", \"%s\", 0x%016" PRIx64 "ull},\n", pin.op, pin.setup, h);
            EXPECT_EQ(h, pin.hash) << pin.op << " " << pin.setup << " vector level " << MP_GetVectorLevel();
        }
    }
    MP_SetVectorLevel(level);
    MP_UI_SetIdealThreadCount(4);
}

// Starts the library on three threads on the AVX2 path; false, with the
// vector level left as it was, where the machine has none. `level` is the
// level to restore at the end.
static bool startOnTheVectorPath(int &level)
{
    EXPECT_EQ(MP_UI_Init("", 3), 0);
    MP_UI_SetIsCalculatingCancelRequest(0);
    level = MP_GetVectorLevel();
    if (MP_SetVectorLevel(MP_VECTOR_AVX2) == MP_VECTOR_AVX2)
        return true;
    MP_SetVectorLevel(level);
    return false;
}

// The vector path of the windowed linear and saturation members and of the
// focus-stack luminance members against the plain path, byte for byte, with
// a series weight that keeps the maps off their limits (the pinned maps
// above mostly are, for the saturation member), on windows whose offsets
// come in mirrored pairs and on one whose rows are not mirrored.
TEST(WeightPins, WindowedVectorPathGivesThePlainBytes)
{
    int level = 0;
    if (!startOnTheVectorPath(level))
        GTEST_SKIP() << "no AVX2 path on this machine";
    /* ramps that repeat, so a wide picture is not white past its first
     * few hundred columns */
    const int W = 700, H = 37;
    std::mt19937 rng(99);
    Pic src((size_t)W * H * 3);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                src[((size_t)y * W + x) * 3 + c] =
                    (uint16_t)(((x / 7 + y / 5) % 2 ? 30000 : 4000) + (x * 211 + y * 97 + c * 2300) % 20000 +
                               (int)(rng() % 9000));
    MP_UI_SetIdealThreadCount(3);
    struct Case {
        const char *op;
        Kernel fn;
        const char *setup;
        float exponent, series;
    };
    const Case cases[] = {{"HDRlinear", MP_calcPixelHDRlinear, "r5", 0.5f, 0.2f},
                          {"HDRfocusstacklin", MP_calcPixelHDRfocusstacklin, "r5", 0.4f, 0.7f},
                          {"HDRfocusstacklin", MP_calcPixelHDRfocusstacklin, "r9step", 0.4f, 0.7f},
                          {"HDRfocusstacklum", MP_calcPixelHDRfocusstacklum, "r5", 0.4f, 0.7f},
                          {"HDRfocusstacklum", MP_calcPixelHDRfocusstacklum, "r9step", 0.4f, 0.7f},
                          {"HDRlinear", MP_calcPixelHDRlinear, "r8step2", 0.3f, 0.3f},
                          {"HDRsatlig", MP_calcPixelHDRsatlig, "r5", 0.5f, 0.2f},
                          {"HDRsatlig", MP_calcPixelHDRsatlig, "r8step2", 0.7f, 0.15f},
                          {"HDRsatlig", MP_calcPixelHDRsatlig, "r9step", 0.5f, 0.2f}};
    for (const Case &c : cases) {
        const WindowSetup *setup = nullptr;
        for (const WindowSetup &w : kSetups)
            if (!std::strcmp(w.name, c.setup))
                setup = &w;
        ASSERT_TRUE(setup) << c.setup;
        Pic out[2];
        for (int k = 0; k < 2; ++k) {
            MP_SetVectorLevel(k == 0 ? MP_VECTOR_AVX2 : MP_VECTOR_BASELINE);
            auto p = params(*setup);
            p->p[1][0] = c.exponent;
            p->p[2][0] = c.series;
            Pic in = src;
            out[k].assign((size_t)W * H, 0xABCD);
            ASSERT_EQ(c.fn(W, H, in.data(), out[k].data(), 6, 2, p.get()), 0) << c.op << " " << c.setup;
        }
        size_t inside = 0;
        for (uint16_t w : out[1])
            inside += w > 1 && w < 65535;
        EXPECT_GT(inside, out[1].size() / 2) << c.op << " " << c.setup << ": the map is mostly at a limit";
        EXPECT_TRUE(out[0] == out[1]) << c.op << " " << c.setup;
    }
    MP_SetVectorLevel(level);
    MP_UI_SetIdealThreadCount(4);
}

// Focus-stack luminance windows of 32,768 pixels and more keep the row
// loops, also on the vector path, while the clipped windows of the first and
// last rows are small enough for the lanes: both give the plain bytes.
TEST(WeightPins, LargeFocusWindowsGiveThePlainBytes)
{
    int level = 0;
    if (!startOnTheVectorPath(level))
        GTEST_SKIP() << "no AVX2 path on this machine";
    const int W = 276, H = 264, R = 130;
    const Pic src = photoPic(W, H, 31);
    MP_UI_SetIdealThreadCount(3);
    const Op ops[] = {{"HDRfocusstacklin", MP_calcPixelHDRfocusstacklin},
                      {"HDRfocusstacklum", MP_calcPixelHDRfocusstacklum}};
    for (const Op &op : ops) {
        Pic out[2];
        for (int k = 0; k < 2; ++k) {
            MP_SetVectorLevel(k == 0 ? MP_VECTOR_AVX2 : MP_VECTOR_BASELINE);
            auto p = params(kSetups[1]);
            p->p[0][0] = 1.0f;
            p->p[2][0] = 0.7f;
            p->unit_kernel_multiplier = (float)R / 50.0f;
            MP_setKernelSuperquadricTable(R, p.get());
            int pixels = 0;
            for (int dy = -R; dy <= R; ++dy)
                pixels += 2 * p->lx[MP_MAX_KERNEL_HEIGHT + dy] + 1;
            ASSERT_GE(pixels, 32768) << "the whole window must be beyond the lanes' limit";
            Pic in = src;
            out[k].assign((size_t)W * H, 0xABCD);
            ASSERT_EQ(op.fn(W, H, in.data(), out[k].data(), 6, 2, p.get()), 0) << op.name;
        }
        EXPECT_TRUE(out[0] == out[1]) << op.name;
    }
    MP_SetVectorLevel(level);
    MP_UI_SetIdealThreadCount(4);
}
