// The selective-painting effects engine: every Standard effect through its
// mask against the plain render of sepa_reference.h, the refusals, the brush
// square that limits the work, the whole picture, in place, cancellation and
// the same result for any thread count and picture height.
#include "MP_calc.h"
#include "mp_test_pictures.h"
#include "sepa_reference.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <tuple>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;
using mptest::ThreadCount;

class SepaEffects : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(MP_UI_Init("", 4), 0);
        quiet_.emplace(0); // the timing lines stay off
    }
    void TearDown() override { quiet_.reset(); }
    std::optional<mptest::SettingScope<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput>> quiet_;
};

// Pictures, masks and the record that points at them.
struct Scene {
    int W, H, MW, MH;
    Pic48 hdr, src, dst;
    std::vector<Map> standard;
    SSePa_Data d;

    Scene(int w, int h, int mw, int mh, unsigned seed)
        : W(w), H(h), MW(mw), MH(mh), hdr(mptest::randomPic(w, h, seed)), src(mptest::randomPic(w, h, seed + 1)),
          dst(size_t(w) * h * 3, 1234), standard(MP_SEPA_STANDARD_MASKS)
    {
        d.iImageWidth = W;
        d.iImageHeight = H;
        d.iMaskWidth = MW;
        d.iMaskHeight = MH;
        bind();
    }
    void bind()
    {
        d.pHDRImage = hdr.data();
        d.pSourceImage = src.data();
        d.pDestImage = dst.data();
    }
    // Slot s on at intensity, its mask random (or all `fill` when fill >= 0).
    void slot(int s, float intensity, int fill = -1, unsigned seed = 7)
    {
        standard[s] = fill >= 0 ? Map(size_t(MW) * MH, uint16_t(fill))
                                : mptest::randomValues<uint16_t>(size_t(MW) * MH, seed + s);
        d.pStandardMask[s] = standard[s].data();
        d.bStandardActive[s] = 1;
        d.fStandardIntensity[s] = intensity;
    }
    Pic48 reference() const { return separef::render(d, dst); }
};

TEST_F(SepaEffects, NullPointersAreRefusedAndTouchNothing)
{
    EXPECT_EQ(-2, MP_UI_CalcSPEffects(nullptr));
    for (int which = 0; which < 3; ++which) {
        Scene s(8, 6, 8, 6, 1);
        s.slot(10, 1.0f);
        (which == 0 ? s.d.pHDRImage : which == 1 ? s.d.pSourceImage : s.d.pDestImage) = nullptr;
        const Pic48 before = s.dst;
        EXPECT_EQ(-2, MP_UI_CalcSPEffects(&s.d)) << which;
        EXPECT_EQ(before, s.dst) << which;
    }
    // No mask size: an empty rectangle, nothing copied, success.
    Scene e(8, 6, 0, 0, 2);
    EXPECT_EQ(0, MP_UI_CalcSPEffects(&e.d));
    EXPECT_EQ(Pic48(size_t(8) * 6 * 3, 1234), e.dst);
}

// Each Standard slot on its own over the whole picture, against the plain
// render; a zero mask and the switched-off forms leave the source copy.
TEST_F(SepaEffects, EachStandardEffectMatchesItsFormulas)
{
    for (int slot = 0; slot < MP_SEPA_STANDARD_MASKS; ++slot) {
        for (float intensity : {1.0f, 0.45f}) {
            Scene s(61, 37, 61, 37, 10 + slot);
            s.slot(slot, intensity);
            const Pic48 want = s.reference();
            ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
            EXPECT_EQ(0, mptest::maxDiff(want, s.dst)) << "slot " << slot << " intensity " << intensity;
            EXPECT_NE(s.src, s.dst) << "slot " << slot << " changed nothing";
        }
        Scene z(61, 37, 61, 37, 30 + slot);
        z.slot(slot, 1.0f, 0);
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&z.d));
        EXPECT_EQ(z.src, z.dst) << "slot " << slot << " with a zero mask";
        Scene off(20, 10, 20, 10, 50 + slot);
        off.slot(slot, 1.0f);
        off.d.bStandardActive[slot] = 2;
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&off.d));
        EXPECT_EQ(off.src, off.dst) << "slot " << slot << " active flag 2";
        off.d.bStandardActive[slot] = 1;
        off.d.fStandardIntensity[slot] = 0.0f;
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&off.d));
        EXPECT_EQ(off.src, off.dst) << "slot " << slot << " intensity 0";
    }
}

// All fourteen at once, masks smaller than the picture (nearest mask pixel),
// in the fixed order, against the plain render; and in place.
TEST_F(SepaEffects, AllEffectsInOrderWithSmallerMasks)
{
    Scene s(90, 70, 45, 23, 3);
    for (int slot = 0; slot < MP_SEPA_STANDARD_MASKS; ++slot)
        s.slot(slot, 0.3f + 0.05f * slot);
    const Pic48 want = s.reference();
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
    EXPECT_EQ(0, mptest::maxDiff(want, s.dst));

    // In place (the post-processing pass): source and destination one buffer.
    Scene p(90, 70, 45, 23, 3);
    for (int slot = 0; slot < MP_SEPA_STANDARD_MASKS; ++slot)
        p.slot(slot, 0.3f + 0.05f * slot);
    p.dst = p.src;
    p.d.pSourceImage = p.d.pDestImage = p.dst.data();
    const Pic48 wantIn = p.reference();
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&p.d));
    EXPECT_EQ(wantIn, p.dst);
    EXPECT_EQ(s.dst, p.dst);
}

// Golden values of the fixed-point forms: slot 11 at full strength turns
// the picture flat grey, slot 10 nearly doubles the distance from mid-grey.
TEST_F(SepaEffects, ContrastAtFullStrength)
{
    Scene s(16, 8, 16, 8, 4);
    s.slot(11, 1.0f, 65535);
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
    for (uint16_t v : s.dst) {
        EXPECT_GE(v, 32765);
        EXPECT_LE(v, 32769);
    }
    Scene c(2, 1, 2, 1, 5);
    c.src = {40000, 30000, 32767, 65535, 0, 20000};
    c.bind();
    c.slot(10, 1.0f, 65535);
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&c.d));
    // k = 32767: ((c - 32767) x 32767) >> 14 + 32767, clamped.
    EXPECT_EQ((Pic48{47232, 27233, 32767, 65535, 0, 7233}), c.dst);
}

// The brush square: only its pixels change, and they are the pixels of a
// whole-picture render of the same record.
TEST_F(SepaEffects, TheBrushSquareLimitsTheWork)
{
    const int W = 240, H = 160;
    // The effects without maps all at once; each map-building effect alone
    // (a map reads the picture around the square as it is, here the source).
    const std::vector<std::vector<int>> sets = {{0, 1, 2, 3, 4, 5, 10, 11, 12}, {6}, {7}, {8}, {9}, {13}};
    const std::initializer_list<std::tuple<int, int, float>> brushes = {
        {120, 80, 0.05f}, {3, 150, 0.03f}, {239, 0, 0.02f}};
    for (size_t k = 0; k < sets.size(); ++k) {
        Scene whole(W, H, W, H, 9);
        for (int slot : sets[k])
            whole.slot(slot, 0.8f);
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&whole.d));
        for (auto [bx, by, size] : brushes) {
            Scene brush(W, H, W, H, 9);
            for (int slot : sets[k])
                brush.slot(slot, 0.8f);
            // Without maps the destination holds a marker; with maps the
            // picture around the square is the source, as in the whole render.
            if (k > 0)
                brush.dst = brush.src;
            brush.bind();
            const Pic48 before = brush.dst;
            brush.d.iBrushPosX = bx;
            brush.d.iBrushPosY = by;
            brush.d.fBrushSizeRel = size;
            const separef::Rect R = separef::workRect(brush.d);
            ASSERT_LT(R.x0, R.x1);
            ASSERT_EQ(0, MP_UI_CalcSPEffects(&brush.d));
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x) {
                    const bool inside = x >= R.x0 && x < R.x1 && y >= R.y0 && y < R.y1;
                    const size_t i = (size_t(y) * W + x) * 3;
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(inside ? whole.dst[i + c] : before[i + c], brush.dst[i + c])
                            << "set " << sets[k][0] << " brush " << bx << "," << by << " at " << x << "," << y;
                }
        }
    }
    // A brush at the left edge with size 0.25 covers mask columns 0..128.
    Scene edge(400, 300, 200, 150, 11);
    edge.d.iBrushPosX = 0;
    edge.d.iBrushPosY = 75;
    edge.d.fBrushSizeRel = 0.25f;
    const separef::Rect R = separef::workRect(edge.d);
    EXPECT_EQ(0, R.x0);
    EXPECT_EQ(256, R.x1);
    EXPECT_EQ(0, R.y0);
    EXPECT_EQ(300, R.y1);
}

// A negative brush position works the whole picture, and a brush square that
// holds it all gives the same.
TEST_F(SepaEffects, ANegativeBrushPositionWorksTheWholePicture)
{
    Scene a(50, 40, 50, 40, 12), b(50, 40, 50, 40, 12);
    for (Scene *s : {&a, &b}) {
        s->slot(3, 0.7f);
        s->slot(8, 0.6f);
    }
    a.d.iBrushPosX = -1;
    a.d.iBrushPosY = 20;
    a.d.fBrushSizeRel = 0.01f;
    b.d.iBrushPosX = 25;
    b.d.iBrushPosY = 20;
    b.d.fBrushSizeRel = 1.0f;
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&a.d));
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&b.d));
    EXPECT_EQ(a.dst, b.dst);
    EXPECT_EQ(-1, a.d.iBrushPosX); // the record is only read
}

// The same picture for 1, 4 and 32 threads and for heights 1 to 1025.
TEST_F(SepaEffects, SameResultForAnyThreadCountAndHeight)
{
    for (int H : {1, 2, 3, 17, 64, 1025}) {
        Pic48 first;
        for (int threads : {1, 4, 32}) {
            ThreadCount t(threads);
            Scene s(9, H, 9, H, 13);
            for (int slot = 0; slot < MP_SEPA_STANDARD_MASKS; ++slot)
                s.slot(slot, 0.5f);
            ASSERT_EQ(0, MP_UI_CalcSPEffects(&s.d));
            if (first.empty()) {
                first = s.dst;
                EXPECT_EQ(0, mptest::maxDiff(s.reference(), s.dst)) << "height " << H;
            } else {
                EXPECT_EQ(first, s.dst) << "height " << H << " threads " << threads;
            }
        }
    }
}

// A cancel request: before the start nothing is touched; during a render the
// call either finishes or reports the cancel with the destination as it was.
TEST_F(SepaEffects, ACancelledRenderLeavesTheDestination)
{
    struct Reset {
        ~Reset() { MP_UI_SetIsCalculatingCancelRequest(0); }
    } reset;
    Scene s(64, 48, 64, 48, 14);
    s.slot(8, 1.0f);
    const Pic48 before = s.dst;
    MP_UI_SetIsCalculatingCancelRequest(1);
    EXPECT_EQ(MP_CANCELLED, MP_UI_CalcSPEffects(&s.d));
    EXPECT_EQ(before, s.dst);
    MP_UI_SetIsCalculatingCancelRequest(0);

    int cancelled = 0;
    for (int delayMs : {0, 2, 5, 10, 20}) {
        Scene big(1200, 900, 1200, 900, 15);
        for (int slot = 0; slot < MP_SEPA_STANDARD_MASKS; ++slot)
            big.slot(slot, 0.6f);
        const Pic48 old = big.dst;
        std::atomic<bool> started{false};
        std::thread canceller([&] {
            while (!started.load())
                std::this_thread::yield();
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs));
            MP_UI_SetIsCalculatingCancelRequest(1);
        });
        started = true;
        const int rc = MP_UI_CalcSPEffects(&big.d);
        canceller.join();
        MP_UI_SetIsCalculatingCancelRequest(0);
        ASSERT_TRUE(rc == 0 || rc == MP_CANCELLED) << rc;
        if (rc == MP_CANCELLED) {
            ++cancelled;
            EXPECT_EQ(old, big.dst) << "cancelled after " << delayMs << " ms";
        }
    }
    EXPECT_GT(cancelled, 0);
}

// Values from a project outside their ranges: intensities above 1 act as 1,
// not-a-number intensities as off, a huge brush position and size stay in
// the picture.
TEST_F(SepaEffects, DamagedRecordValuesStayInRange)
{
    Scene one(30, 20, 30, 20, 16), big(30, 20, 30, 20, 16), nan(30, 20, 30, 20, 16);
    one.slot(3, 1.0f);
    big.slot(3, 1e30f);
    nan.slot(3, NAN);
    for (Scene *s : {&one, &big, &nan})
        ASSERT_EQ(0, MP_UI_CalcSPEffects(&s->d));
    EXPECT_EQ(one.dst, big.dst);
    EXPECT_EQ(nan.src, nan.dst);
    Scene far(30, 20, 30, 20, 17);
    far.slot(10, 1.0f);
    far.d.iBrushPosX = 2147483647;
    far.d.iBrushPosY = 2147483647;
    far.d.fBrushSizeRel = INFINITY;
    const Pic48 before = far.dst;
    ASSERT_EQ(0, MP_UI_CalcSPEffects(&far.d));
    EXPECT_EQ(before, far.dst); // the square lies past the picture
}

} // namespace
