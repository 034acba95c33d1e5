// Mask editing of the selective painter: brush commits, the blur commit, the
// flood fill, the pick, erode, dilate and smooth, each against a slow
// reference written from its formulas, and the same result for any thread
// count.
#include "MP_calc.h"
#include "mask/mp_mask.h"
#include "mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <deque>
#include <vector>

namespace {

using Map = std::vector<uint16_t>;
using mptest::Pic48;
using mptest::ThreadCount;

// The stamp is S x S values with its centre at index (C, C), so offsets from the centre run from
// -512 to 511, one more cell to the left and above than to the right and below.
const int S = 1024, C = 512;

// The timing lines of the kernel log are off while a test runs.
class MaskEdit : public ::testing::Test {
    // As a fixture member it is built before each test body and destroyed after it, so no test has
    // to switch the setting itself.
    mptest::SettingScope<MP_UI_GetShowExecuteKernelOutput, MP_UI_SetShowExecuteKernelOutput> quiet_{0};
};

// Writes straight into the library's own stamp, so the commits can be tested with patterns no
// brush would draw. The copy takes 2 x 1024 x 1024 bytes whatever the size of the map, so the map
// must hold S x S values.
void setStamp(const Map &stamp) { std::memcpy(MP_UI_GetSPBrushPointer(), stamp.data(), size_t(S) * S * 2); }

Map randomStamp(unsigned seed)
{
    // A disc of random values with a full centre, zero outside radius 300.
    Map s = mptest::randomValues<uint16_t>(size_t(S) * S, seed);
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j)
            if ((i - C) * (i - C) + (j - C) * (j - C) > 300 * 300)
                s[size_t(i) * S + j] = 0;
    // The random draw could leave the centre low; 65535 makes sure that at least one cell has the
    // greatest weight.
    s[size_t(C) * S + C] = 65535;
    return s;
}

// One commit pass, from the formulas: raise (dir 1) or lower (dir -1).
void refCommitPass(Map &m, int w, int h, int x, int y, const Map &stamp, int t, int dir)
{
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j) {
            // Stamp cell (C, C) falls on mask pixel (x, y). With x = 0 the cells j = 0 to 511 land
            // on negative columns and are skipped.
            const int my = y - C + i, mx = x - C + j;
            if (my < 0 || my >= h || mx < 0 || mx >= w)
                continue;
            // The weight in units of 1/16384: a full stamp gives 65535 >> 3 = 8191, just under one
            // half. Stamp values below 8 give 0, which leaves the pixel as it is.
            const int o = stamp[size_t(i) * S + j] >> 3;
            // A reference, so the pass works in place; each pixel depends on itself alone, so the
            // order does not matter. A pixel already at or past the target is skipped. The
            // weighted sum is at most 16384 x 65535, which fits an int.
            uint16_t &v = m[size_t(my) * w + mx];
            if (dir > 0 ? v < t : v > t)
                v = uint16_t(((16384 - o) * v + t * o) >> 14);
        }
}

TEST_F(MaskEdit, AddCommitMovesHalfWayTwice)
{
    const int w = 5, h = 4;
    // Full everywhere and far larger than the mask, so all 20 pixels must get the same value.
    Map stamp(size_t(S) * S, 65535);
    setStamp(stamp);
    Map m(w * h, 0);
    MP_UI_AddSPBrushToMask(2, 2, w, h, m.data());
    EXPECT_EQ(Map(w * h, 49146), m); // 0 -> 32763 -> 49146
    Map once(w * h, 0);
    // A single reference pass gives (65535 x 8191) >> 14 = 32763, while the library call above
    // gave 49146. One call is therefore two passes, the second starting from the result of the
    // first.
    refCommitPass(once, w, h, 2, 2, stamp, 65535, 1);
    EXPECT_EQ(32763, once[0]);
}

TEST_F(MaskEdit, CommitsMatchTheReferenceAtEveryPlace)
{
    const int w = 700, h = 600;
    const Map stamp = randomStamp(3);
    setStamp(stamp);
    const Map base = mptest::randomValues<uint16_t>(size_t(w) * h, 4);
    // The last four centres lie off the mask. At (-400, 100) the stamp square still reaches column
    // 111, but the disc ends at column -100, so the weights there are 0. The other three squares
    // miss the mask, starting at column 788, ending at -89 and starting at row 688. All four must
    // leave it unchanged.
    struct Place {
        int x, y;
    } places[] = {{0, 0}, {350, 300}, {699, 599}, {-400, 100}, {1300, 50}, {-600, -600}, {100, 1200}};
    // The target also picks the function called below: 65535 means plain add, 0 plain subtract,
    // and any other value a clip version chosen by dir. A clip case with target 65535 or 0 would
    // not reach the clip functions.
    struct Op {
        const char *name;
        int target, dir;
    } ops[] = {{"add", 65535, 1}, {"sub", 0, -1}, {"addclip", 30000, 1}, {"subclip", 30000, -1}};
    for (const Place &pl : places)
        for (const Op &op : ops) {
            Map got = base, want = base;
            if (op.target == 65535)
                MP_UI_AddSPBrushToMask(pl.x, pl.y, w, h, got.data());
            else if (op.target == 0)
                MP_UI_SubSPBrushToMask(pl.x, pl.y, w, h, got.data());
            else if (op.dir > 0)
                MP_UI_AddSPBrushToMaskClip(pl.x, pl.y, w, h, got.data(), op.target);
            else
                MP_UI_SubSPBrushToMaskClip(pl.x, pl.y, w, h, got.data(), op.target);
            refCommitPass(want, w, h, pl.x, pl.y, stamp, op.target, op.dir);
            refCommitPass(want, w, h, pl.x, pl.y, stamp, op.target, op.dir);
            EXPECT_EQ(want, got) << op.name << " at " << pl.x << "," << pl.y;
        }
    // A stamp at (0, 0) lays only its lower-right quarter on the mask.
    Map got = base;
    MP_UI_AddSPBrushToMask(0, 0, w, h, got.data());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (x >= C || y >= C) {
                // The farthest cell is 511 from the centre, so mask rows and columns from 512 on
                // are out of reach.
                ASSERT_EQ(base[size_t(y) * w + x], got[size_t(y) * w + x]);
            }
    // Null mask or another direction: nothing.
    MP_UI_AddSPBrushToMask(1, 1, w, h, nullptr);
    // The map still carries the commit at (0, 0); without this reset the comparison with base
    // would fail.
    got = base;
    MP_UI_ClrSPBrushToMask(350, 300, w, h, got.data(), 1000, 0);
    EXPECT_EQ(base, got);
}

TEST_F(MaskEdit, ClipLevelIsNeverCrossed)
{
    const int w = 300, h = 200;
    setStamp(Map(size_t(S) * S, 65535));
    const Map base = mptest::randomValues<uint16_t>(size_t(w) * h, 8);
    Map m = base;
    // With a full stamp each pass about halves the gap to 30000, and the division rounds down, so
    // repeated calls creep up to the level from below. Pixels that start above it are not touched
    // by a raise.
    for (int k = 0; k < 6; ++k)
        MP_UI_AddSPBrushToMaskClip(150, 100, w, h, m.data(), 30000);
    for (size_t i = 0; i < m.size(); ++i) {
        if (base[i] > 30000)
            ASSERT_EQ(base[i], m[i]) << i;
        else
            ASSERT_LE(m[i], 30000) << i;
    }
    EXPECT_GT(*std::max_element(m.begin(), m.end()), 29990);
    m = base;
    MP_UI_SubSPBrushToMaskClip(150, 100, w, h, m.data(), 30000);
    // Lowering blends values that are at least 30000 with 30000 itself, and rounding such a mean
    // down cannot give less than 30000.
    for (size_t i = 0; i < m.size(); ++i)
        ASSERT_TRUE(base[i] < 30000 ? m[i] == base[i] : m[i] >= 30000) << i;
}

TEST_F(MaskEdit, BlurCommitMatchesTheBoxMean)
{
    const int w = 90, h = 70;
    Map stamp(size_t(S) * S, 0);
    // The low byte times 257 spreads 0 to 255 over 0 to 65535, so the pattern holds both zero and
    // full weights close together.
    for (int i = 0; i < S; ++i)
        for (int j = 0; j < S; ++j)
            stamp[size_t(i) * S + j] = uint16_t(((i * 7 + j * 13) & 0xFF) * 257);
    setStamp(stamp);
    const Map base = mptest::randomValues<uint16_t>(size_t(w) * h, 12);
    // The reach of the blur to each side, not its full width: 4 gives a window of 9 x 9 pixels.
    const int k = MP_CalcBlurBrushSizeFromImageSize(w, h);
    EXPECT_EQ(4, k);
    // The second and third places cover just a corner of the mask: at (-480, -490) columns 0 to 31
    // and rows 0 to 21, at (600, 560) columns 88 and 89 and rows 48 to 69.
    for (auto [x, y] : {std::pair<int, int>{40, 30}, {-480, -490}, {600, 560}}) {
        Map got = base;
        MP_UI_BlurSPBrushToMask(x, y, w, h, got.data());
        Map want = base;
        for (int my = 0; my < h; ++my)
            for (int mx = 0; mx < w; ++mx) {
                // The mapping of refCommitPass turned round: from the mask pixel to the stamp cell
                // over it.
                const int i = my - y + C, j = mx - x + C;
                if (i < 0 || i >= S || j < 0 || j >= S)
                    continue;
                const int B = stamp[size_t(i) * S + j];
                if (B <= 7)
                    continue;
                // The window is cut at the mask's border and the sum divided by the pixels it
                // really holds: 25 in a corner, 81 inside. It reads base, not want, so pixels
                // already blended do not feed into their neighbours.
                long sum = 0, n = 0;
                for (int yy = std::max(0, my - k); yy <= std::min(h - 1, my + k); ++yy)
                    for (int xx = std::max(0, mx - k); xx <= std::min(w - 1, mx + k); ++xx, ++n)
                        sum += base[size_t(yy) * w + xx];
                const int mean = int(sum / n);
                want[size_t(my) * w + mx] =
                    uint16_t((mean * (B / 8) + (16384 - B / 8) * base[size_t(my) * w + mx]) >> 14);
            }
        EXPECT_EQ(want, got) << x << "," << y;
    }
    EXPECT_EQ(5, MP_CalcBlurBrushSizeFromImageSize(4000, 2000));
    EXPECT_EQ(6, MP_CalcBlurBrushSizeFromImageSize(11000, 3000));
    EXPECT_EQ(4, MP_CalcBlurBrushSizeFromImageSize(3950, 2000));
    EXPECT_FLOAT_EQ(1.0f, MP_UI_MatchSPBrushSizeToReferenceSize(6000, 4000, 1.0f));
    EXPECT_FLOAT_EQ(0.5f, MP_UI_MatchSPBrushSizeToReferenceSize(3000, 2000, 1.0f));
}

// The 4-connected region of pixels below b around the seed, from the
// formulas: the region and the seed take b.
Map refFill(Map m, int w, int h, int px, int py, int opacity)
{
    // Opacity 65535 gives 65343 and 40000 gives 39808. Opacity 100 is held at 0; no pixel is below
    // 0, so the fill then stops at the seed.
    const int b = std::max(0, opacity - 192);
    std::vector<char> seen(m.size(), 0);
    std::deque<std::pair<int, int>> q{{px, py}};
    // The seed is taken without a test of its value, and it must lie on the mask, since nothing
    // here checks it.
    seen[size_t(py) * w + px] = 1;
    while (!q.empty()) {
        auto [x, y] = q.front();
        q.pop_front();
        m[size_t(y) * w + x] = uint16_t(b);
        const int nb[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (auto &n : nb) {
            if (n[0] < 0 || n[1] < 0 || n[0] >= w || n[1] >= h)
                continue;
            const size_t i = size_t(n[1]) * w + n[0];
            // Marking a pixel when it is queued, not when it is taken out, keeps it from being
            // queued twice by two neighbours.
            if (!seen[i] && m[i] < b) {
                seen[i] = 1;
                q.push_back({n[0], n[1]});
            }
        }
    }
    return m;
}

// A maze: walls (65535) on a grid with random openings, the rest random low.
Map maze(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    Map m(size_t(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The random number is drawn just for pixels on the grid lines, so changing the order
            // of these tests would change every maze. About one grid pixel in three stays open.
            const bool wall = ((x % 4 == 0) || (y % 4 == 0)) && (rng() % 3 != 0);
            // Open pixels lie below 60000, so all of them pass at opacity 65535, but at 40000
            // those from 39808 up stop the fill like walls.
            m[size_t(y) * w + x] = wall ? 65535 : uint16_t(rng() % 60000);
        }
    return m;
}

TEST_F(MaskEdit, FloodFillMatchesTheConnectedRegion)
{
    for (auto [w, h] : {std::pair<int, int>{1, 1}, {1, 50}, {50, 1}, {97, 61}, {400, 300}}) {
        const Map base = maze(w, h, unsigned(w * 31 + h));
        for (int opacity : {65535, 40000, 100}) {
            Map got = base;
            const int px = w / 2, py = h / 2;
            MP_UI_FillMaskAtPos(px, py, w, h, got.data(), uint16_t(opacity));
            EXPECT_EQ(refFill(base, w, h, px, py, opacity), got) << w << "x" << h << " " << opacity;
            EXPECT_EQ(std::max(0, opacity - 192), got[size_t(py) * w + px]);
        }
    }
    // Full opacity writes 65343; pixels already at 65343 stop it, and the seed
    // always takes the value, even when it was above.
    const int w = 9, h = 3;
    Map m(w * h, 0);
    for (int y = 0; y < h; ++y)
        m[size_t(y) * w + 4] = 65343;
    m[size_t(1) * w + 1] = 65535;
    MP_UI_FillMaskAtPos(1, 1, w, h, m.data(), 65535);
    // Columns 5 to 8 are low enough to be filled but stay 0, because column 4 cuts them off from
    // the seed.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            EXPECT_EQ(x < 4 || x == 4 ? 65343 : 0, m[size_t(y) * w + x]) << x << "," << y;
    // A seed off the mask or a null mask changes nothing.
    Map same(w * h, 5);
    MP_UI_FillMaskAtPos(-1, 0, w, h, same.data(), 65535);
    MP_UI_FillMaskAtPos(0, h, w, h, same.data(), 65535);
    MP_UI_FillMaskAtPos(0, 0, w, h, nullptr, 65535);
    EXPECT_EQ(Map(w * h, 5), same);
}

// A comb: every other column a corridor joined along the seed's row, so the
// frontier holds one head per corridor at every step.
TEST_F(MaskEdit, FloodFillOfAWideComb)
{
    // Row 2 is open over its whole width and the odd columns are walls elsewhere, which leaves
    // 2001 corridors at the even columns, each reaching two pixels up and two down.
    const int w = 4001, h = 5;
    Map m(size_t(w) * h, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 1; x < w; x += 2)
            if (y != 2)
                m[size_t(y) * w + x] = 65535;
    Map got = m;
    MP_UI_FillMaskAtPos(0, 2, w, h, got.data(), 65535);
    EXPECT_EQ(refFill(m, w, h, 0, 2, 65535), got);
}

// An H-tree of one-pixel corridors: it branches into four at every level, so
// the fill holds tens of thousands of corridor ends at one step, far more
// than its lists start with (4 (w + h + 1) positions) and than 8192.
void hTreeCorridors(Map &m, int w, int cx, int cy, int L)
{
    // Both ends are included, the first corner must not exceed the second, and there is no bounds
    // check, so the caller must choose L so that the whole tree fits the map.
    auto bar = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                m[size_t(y) * w + x] = 0;
    };
    bar(cx - L, cy, cx + L, cy);
    bar(cx - L, cy - L, cx - L, cy + L);
    bar(cx + L, cy - L, cx + L, cy + L);
    // L halves from 256 down to 2, which makes eight levels. The arms add up to 256 + 128 + ... +
    // 2 = 510, so the outermost ends lie 510 from the centre, at 2 and 1022.
    if (L > 2)
        for (int sx : {-1, 1})
            for (int sy : {-1, 1})
                hTreeCorridors(m, w, cx + sx * L, cy + sy * L, L / 2);
}

TEST_F(MaskEdit, FloodFillOfAnHTreeMaze)
{
    const int w = 1025, h = 1025;
    Map m(size_t(w) * h, 65535);
    hTreeCorridors(m, w, 512, 512, 256); // 4^8 = 65536 corridor ends at the same distance
    Map got = m;
    MP_UI_FillMaskAtPos(512, 512, w, h, got.data(), 40000);
    const Map want = refFill(m, w, h, 512, 512, 40000);
    EXPECT_EQ(want, got);
    EXPECT_EQ(40000 - 192, got[size_t(2) * w + 2]); // a corridor end in the corner
}

Pic48 pickPicture(int w, int h)
{
    Pic48 pic(size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint16_t *p = &pic[(size_t(y) * w + x) * 3];
            const bool left = x < w / 2;
            // The left half is one flat colour and the right half varies, so a pick on the left
            // has exact matches and graded distances. The values fit 16 bits up to y = 555 and x =
            // 1200.
            p[0] = uint16_t(left ? 20000 : 50000);
            p[1] = uint16_t(left ? 30000 : 10000 + y * 100);
            p[2] = uint16_t(left ? 40000 : 60000 - x * 50);
        }
    return pic;
}

// The pick from the formulas on the prepared picture of the library.
Map refPick(const Map &mask, const Pic48 &prep, int w, int h, int x, int y, float tol, bool colour, bool solid)
{
    // The tolerance counts squared: 0.3 gives 1474 and 0.8 gives 10485. At least 1, because T
    // divides below.
    const int T = std::max(1, int(tol * tol * 16383.0f));
    long s[3] = {0, 0, 0};
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            // Coordinates are clamped, so the border repeats and the 7 x 7 window has 49 samples
            // even in a corner.
            const uint16_t *p = &prep[(size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)) * 3];
            for (int c = 0; c < 3; ++c)
                s[c] += p[c];
        }
    const int R0 = int(s[0] / 49), G0 = int(s[1] / 49), B0 = int(s[2] / 49);
    Map out = mask;
    for (size_t i = 0; i < out.size(); ++i) {
        const uint16_t *p = &prep[i * 3];
        // Both distances run from 0 to 16383, the scale of T, with green counted twice. The colour
        // sum is at most 4 x 65535, and >> 4 brings it to 16383; luminance gets there by >> 2
        // twice.
        const int d = colour ? (std::abs(R0 - p[0]) + std::abs(B0 - p[2]) + 2 * std::abs(G0 - p[1])) >> 4
                             : std::abs(((R0 + B0 + 2 * G0) >> 2) - ((p[0] + p[2] + 2 * p[1]) >> 2)) >> 2;
        // Falls in a straight line from 65535 at distance 0 to 0 at distance T: with T = 1474 and
        // d = 737 it is 32767. Beyond T it is negative, but the test below keeps that from being
        // written.
        const int r = int((long(T) * 65535 - long(d) * 65535) / T);
        if (d < T)
            out[i] = solid ? uint16_t(r) : std::max<uint16_t>(out[i], uint16_t(r));
        else if (solid)
            out[i] = 0;
    }
    return out;
}

TEST_F(MaskEdit, PickByLuminanceAndColour)
{
    const int w = 60, h = 40;
    const Pic48 pic = pickPicture(w, h);
    const Map base = mptest::randomValues<uint16_t>(size_t(w) * h, 14);
    for (int source : {0, 1})
        for (int mode : {0, 1})
            for (float tol : {0.0f, 0.3f, 0.8f}) {
                Map got = base;
                Pic48 in = pic;
                ASSERT_EQ(0, MP_UI_CreateMaskAtPos(source, mode, 10, 20, w, h, tol, got.data(), in.data()));
                EXPECT_EQ(pic, in);
                // Asked with the size and mode of the pick just made, so this is the prepared
                // picture that pick worked on, and the reference need not repeat the preparation.
                const uint16_t *prep = MP_UI_AllocCreateMaskBuffer(w, h, in.data(), source);
                ASSERT_NE(nullptr, prep);
                const Pic48 prepared(prep, prep + pic.size());
                // Mode 1 joins the pick to the old mask by the greater value; mode 0 replaces the
                // mask, with 0 where nothing matches.
                EXPECT_EQ(refPick(base, prepared, w, h, 10, 20, tol, source == 1, mode != 1), got)
                    << source << " " << mode << " " << tol;
                if (tol == 0.0f && mode == 0) {
                    // T = 1: only distance 0 is set, to 65535.
                    for (uint16_t v : got)
                        ASSERT_TRUE(v == 0 || v == 65535);
                }
            }
    MP_UI_ReleaseCreateMaskBuffer();
    Map m = base;
    Pic48 in = pic;
    EXPECT_EQ(-99, MP_UI_CreateMaskAtPos(2, 0, 1, 1, w, h, 0.5f, m.data(), in.data()));
    EXPECT_EQ(-2, MP_UI_CreateMaskAtPos(0, 0, 1, 1, w, h, 0.5f, nullptr, in.data()));
    EXPECT_EQ(-2, MP_UI_CreateMaskAtPos(1, 0, 1, 1, w, h, 0.5f, m.data(), nullptr));
    EXPECT_EQ(-7, MP_UI_CreateMaskAtPos(1, 0, 1, 1, 0, h, 0.5f, m.data(), in.data()));
    // Three of the four refused calls were given this mask, and none may have written to it.
    EXPECT_EQ(base, m);
}

TEST_F(MaskEdit, PickBufferIsKeptForTheSameSizeAndMode)
{
    const int w = 20, h = 10;
    Pic48 a = pickPicture(w, h), b(a.size(), 1234);
    const uint16_t *first = MP_UI_AllocCreateMaskBuffer(w, h, a.data(), 0);
    ASSERT_NE(nullptr, first);
    const Pic48 kept(first, first + a.size());
    // The pixels of b are ignored here: the kept picture goes by size and mode, not content.
    // Whoever changes the picture must release the buffer first, or picks go on using the old one.
    const uint16_t *again = MP_UI_AllocCreateMaskBuffer(w, h, b.data(), 0);
    EXPECT_EQ(kept, Pic48(again, again + a.size()));
    MP_UI_ReleaseCreateMaskBuffer();
    const uint16_t *fresh = MP_UI_AllocCreateMaskBuffer(w, h, b.data(), 0);
    // Mode 0 prepares the picture with this blur and nothing more, so the fresh buffer must equal
    // it value for value.
    Pic48 blurred = b;
    EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(2, 2, w, h, blurred.data(), blurred.data(), 6, 6), MP_OK);
    EXPECT_EQ(blurred, Pic48(fresh, fresh + b.size()));
    EXPECT_NE(kept, blurred);
    MP_UI_ReleaseCreateMaskBuffer();
}

Map refMorph(const Map &m, int w, int h, bool dilate)
{
    Map out(m.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int f = m[size_t(y) * w + x];
            // The pixel itself counts once against 16 for a side and 8 for a diagonal neighbour,
            // so one differing neighbour nearly decides: dilating 100 beside a single 200 gives
            // (100 + 3200) / 17 = 194. With no neighbour on the wanted side the pixel keeps its
            // value.
            long sum = f, ws = 1;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    if (!dx && !dy)
                        continue;
                    // At the border the clamp can return the pixel itself; it is neither greater
                    // nor less than f, so it adds nothing.
                    const int g = m[size_t(std::clamp(y + dy, 0, h - 1)) * w + std::clamp(x + dx, 0, w - 1)];
                    const int wt = (dx && dy) ? 8 : 16;
                    if (dilate ? g > f : g < f) {
                        sum += wt * g;
                        ws += wt;
                    }
                }
            out[size_t(y) * w + x] = uint16_t(sum / ws);
        }
    return out;
}

TEST_F(MaskEdit, ErodeDilateSmooth)
{
    const int w = 33, h = 21;
    const Map base = mptest::randomValues<uint16_t>(size_t(w) * h, 16);
    for (bool dilate : {false, true})
        for (int count : {0, 1, 2, 5}) {
            Map got = base, want = base;
            // The count is a number of full passes, each working on the result of the one before;
            // 0 must leave the mask as it is.
            for (int i = 0; i < count; ++i)
                want = refMorph(want, w, h, dilate);
            EXPECT_EQ(0, dilate ? MP_MT_CalcSPGrey16Dilate(count, w, h, got.data())
                                : MP_MT_CalcSPGrey16Erode(count, w, h, got.data()));
            EXPECT_EQ(want, got) << dilate << " " << count;
        }
    Map m = base;
    EXPECT_EQ(-7, MP_MT_CalcSPGrey16Erode(1, 0, h, m.data()));
    EXPECT_EQ(-2, MP_MT_CalcSPGrey16Dilate(1, w, h, nullptr));
    EXPECT_EQ(-7, MP_MT_CalcSPGrey16Smooth(1, w, -1, m.data()));
    EXPECT_EQ(-2, MP_MT_CalcSPGrey16Smooth(1, w, h, nullptr));
    EXPECT_EQ(base, m);
    for (int strong : {0, 1}) {
        Map want = base;
        // The strong smooth is a blur of size 18 in three passes, the other one of size 6 in two.
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(strong ? 18 : 6, strong ? 3 : 2, w, h, want.data(),
                                                          want.data(), 2, 2),
                  MP_OK);
        Map got = base;
        EXPECT_EQ(0, MP_MT_CalcSPGrey16Smooth(strong, w, h, got.data()));
        EXPECT_EQ(want, got);
    }
}

TEST_F(MaskEdit, SameForAnyThreadCountAndHeight)
{
    const int w = 11;
    const Map stamp = randomStamp(21);
    setStamp(stamp);
    // Heights below 32 leave fewer rows than the largest thread count, and 513 and 1025 do not
    // divide evenly among 4 or 32.
    for (int h : {1, 2, 3, 17, 64, 513, 1025}) {
        const Map base = maze(w, h, unsigned(h));
        const Pic48 pic = mptest::randomPic(w, h, unsigned(h) + 5);
        std::vector<Map> first;
        for (int threads : {1, 4, 32}) {
            ThreadCount t(threads);
            // Each operation gets its own copy of the mask, so a difference points to one
            // operation by its index.
            std::vector<Map> r(6, base);
            MP_UI_AddSPBrushToMask(3, h / 2, w, h, r[0].data());
            MP_UI_BlurSPBrushToMask(5, h / 3, w, h, r[1].data());
            MP_UI_FillMaskAtPos(2, h / 2, w, h, r[2].data(), 50000);
            Pic48 in = pic;
            // Without this release a kept picture could be reused, and its preparation would not
            // run under the present thread count.
            MP_UI_ReleaseCreateMaskBuffer();
            EXPECT_EQ(0, MP_UI_CreateMaskAtPos(1, 0, 4, h / 2, w, h, 0.6f, r[3].data(), in.data()));
            MP_UI_ReleaseCreateMaskBuffer();
            EXPECT_EQ(0, MP_MT_CalcSPGrey16Erode(3, w, h, r[4].data()));
            EXPECT_EQ(0, MP_MT_CalcSPGrey16Smooth(0, w, h, r[5].data()));
            // The run with one thread comes first and is the measure for the other two.
            if (first.empty())
                first = r;
            else
                for (size_t i = 0; i < r.size(); ++i)
                    EXPECT_EQ(first[i], r[i]) << "operation " << i << " h " << h << " threads " << threads;
        }
    }
}

} // namespace
