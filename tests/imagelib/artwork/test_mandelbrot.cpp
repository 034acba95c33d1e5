// The Mandelbrot kernel against a plain escape-time loop written from its
// rules: the default window (and the start-up picture drawn with it), the
// escape cases, zoom and position, the full task's blend, threads and
// in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <cmath>
#include <cstring>

using namespace arttest;

namespace {

struct Mandelbrot : Library {};

struct Setting {
    float iter = 0.0241f, zoom = 0, offset = 0.25f, px = 0.5f, py = 0.5f, tint[3] = {0.5f, 0.7f, 0.7f};
};

std::unique_ptr<MP_Params> mandelParams(const Setting &s)
{
    auto p = params(5);
    p->p[0][0] = s.iter;
    p->p[1][0] = s.zoom;
    p->p[2][0] = s.offset;
    p->p[3][0] = s.px;
    p->p[3][1] = s.py;
    for (int c = 0; c < 3; ++c)
        p->p[4][2 + c] = s.tint[c];
    return p;
}

// Steps until z = z^2 + c leaves |z| < 2; 0 for a point of the set: the
// limit N is reached first, or the orbit meets a saved point again (saved
// after the 1st, 3rd, 6th, 10th, ... step).
int escapeSteps(float cr, float ci, int N)
{
    float zr = 0, zi = 0, sr = 1, si = 1;
    int nextSave = 1, gap = 2;
    for (int k = 1;; ++k) {
        const float nr = zr * zr - zi * zi + cr, ni = 2 * zr * zi + ci;
        if (std::fabs(nr - sr) < 1e-8f && std::fabs(ni - si) < 1e-8f)
            return 0;
        if (k == nextSave) {
            sr = nr;
            si = ni;
            nextSave += gap++;
        }
        if (k >= N)
            return 0;
        if (nr * nr + ni * ni >= 4)
            return k;
        zr = nr;
        zi = ni;
    }
}

struct View {
    int N;
    float Z, phi, cx, cy, t[3];
    explicit View(const Setting &s)
        : N((int)(s.iter * 9984 + 16)), Z((s.zoom * 9900 + 100) / 100), phi(s.offset * 2), cx(s.px * 3.3f - 2.3f),
          cy(s.py * 2.6f - 1.3f)
    {
        const float m = std::max({s.tint[0], s.tint[1], s.tint[2]}) + 0.001f;
        for (int c = 0; c < 3; ++c)
            t[c] = (s.tint[c] + 0.001f) / m;
    }
    float ci(int y, int H) const
    {
        const float lo = cy - 1.3f / Z, step = (cy + 1.3f / Z - lo) / H, v = lo + y * step;
        return std::fabs(v) < step / 2 ? 0.0f : v;
    }
    float cr(int x, int W) const
    {
        const float lo = cx - 1.65f / Z;
        return lo + (cx + 1.65f / Z - lo) / W * x;
    }
    // Brightness of an escape after k steps: a triangle wave over k / 256.
    float wave(int k) const
    {
        const float u = std::fmod(k / 256.0f + phi, 2.0f);
        return u <= 1 ? 1 - u : u - 1;
    }
};

Pic reference(const Setting &s, int W, int H)
{
    const View v(s);
    Pic out((size_t)W * H * 3, 0);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const int k = escapeSteps(v.cr(x, W), v.ci(y, H), v.N);
            if (k == 0)
                continue;
            for (int c = 0; c < 3; ++c)
                out[((size_t)y * W + x) * 3 + c] = (uint16_t)(int)(v.t[c] * v.wave(k) * 65535);
        }
    return out;
}

TEST_F(Mandelbrot, DefaultWindowShowsTheWholeSet)
{
    const int W = 90, H = 70;
    const Setting s;
    const Pic out = run(MP_calcPixelMandelbrot, randomPic(W, H, 1), W, H, *mandelParams(s));
    EXPECT_LE(maxDiff(out, reference(s, W, H)), 1);
    // The left corners (|c| > 2) escape after the first step; the set is centred.
    const float b = std::fabs(1 - std::fmod(1 / 256.0f + 0.5f, 2.0f));
    EXPECT_NEAR(at(out, W, 0, 0)[1] / 65535.0f, b, 1e-4f);
    EXPECT_NEAR(at(out, W, 0, H - 1)[2] / 65535.0f, b, 1e-4f);
    EXPECT_NEAR(at(out, W, 0, 0)[0] / 65535.0f, 0.501f / 0.701f * b, 1e-4f);
    const View v(s);
    EXPECT_FLOAT_EQ(v.cr(0, W), -2.3f);
    EXPECT_EQ(v.ci(H / 2, H), 0.0f);                                         // the middle row lies on the real axis
    const uint16_t *centre = at(out, W, (int)(W * 0.65f / 3.3f * 2), H / 2); // c near -0.3: inside
    EXPECT_EQ(centre[0] + centre[1] + centre[2], 0);
}

TEST_F(Mandelbrot, StartUpPictureIsTheKernelsDefaults)
{
    std::memset(MP_pic_mandelbrot, 0, sizeof(MP_pic_mandelbrot));
    ASSERT_EQ(MP_UI_Init("", 4), 0);
    const int S = MP_MANDELBROT_SIZE;
    const Pic want = reference(Setting{}, S, S);
    const Pic got(MP_pic_mandelbrot, MP_pic_mandelbrot + (size_t)S * S * 3);
    EXPECT_LE(maxDiff(got, want), 1);
    // The row nearest the real axis gets an imaginary part of exactly 0.
    EXPECT_EQ(View(Setting{}).ci(S / 2, S), 0.0f);
}

TEST_F(Mandelbrot, EscapeCases)
{
    // c = 0 sits on a fixed point: inside after two steps, whatever N.
    EXPECT_EQ(escapeSteps(0, 0, 10000), 0);
    // |c| > 2 escapes after the first step.
    EXPECT_EQ(escapeSteps(-2.3f, 0, 16), 1);

    // A point that escapes exactly on step 16 counts as inside at N = 16.
    const int W = 120, H = 90;
    Setting fine;
    fine.iter = 1.0f;
    Setting coarse; // N = 16
    coarse.iter = 0.0f;
    const View vf(fine);
    int fx = -1, fy = -1;
    for (int y = 0; y < H && fx < 0; ++y)
        for (int x = 0; x < W; ++x)
            if (escapeSteps(vf.cr(x, W), vf.ci(y, H), vf.N) == 16) {
                fx = x;
                fy = y;
                break;
            }
    ASSERT_GE(fx, 0);
    const Pic a = run(MP_calcPixelMandelbrot, Pic((size_t)W * H * 3, 9), W, H, *mandelParams(coarse));
    EXPECT_EQ(at(a, W, fx, fy)[0] + at(a, W, fx, fy)[1] + at(a, W, fx, fy)[2], 0);
    EXPECT_LE(maxDiff(a, reference(coarse, W, H)), 1);
    const Pic b = run(MP_calcPixelMandelbrot, Pic((size_t)W * H * 3, 9), W, H, *mandelParams(fine));
    EXPECT_GT(at(b, W, fx, fy)[1], 0);
}

TEST_F(Mandelbrot, ZoomPositionOffsetAndTint)
{
    Setting cases[4];
    cases[0].zoom = 0.05f;
    cases[0].px = 0.3f;
    cases[0].py = 0.62f;
    cases[1].zoom = 1.0f; // 100 x near the edge of the set
    cases[1].px = (-0.745f + 2.3f) / 3.3f;
    cases[1].py = (0.113f + 1.3f) / 2.6f;
    cases[1].iter = 0.05f;
    cases[2].offset = 1.0f;
    cases[2].tint[0] = 1.0f;
    cases[2].tint[1] = 0.0f;
    cases[2].tint[2] = 0.2f;
    cases[3].tint[0] = cases[3].tint[1] = cases[3].tint[2] = 0.0f;
    for (auto [W, H] : {std::pair<int, int>{64, 48}, {33, 80}})
        for (const Setting &s : cases)
            EXPECT_LE(
                maxDiff(run(MP_calcPixelMandelbrot, randomPic(W, H, 2), W, H, *mandelParams(s)), reference(s, W, H)), 1)
                << W << "x" << H << " zoom " << s.zoom;
}

TEST_F(Mandelbrot, FullTaskLaysTheFractalOverTheSource)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 4);
    const Setting s;
    const Pic plain = reference(s, W, H);
    auto p = mandelParams(s);
    p->p[5][1] = 50.0f;
    const Pic half = run(MP_calcPixelMandelbrot, src, W, H, *p);
    Pic want(src.size());
    for (size_t i = 0; i < src.size(); ++i)
        want[i] = (uint16_t)(int)((src[i] / 65535.0f * 0.5f + plain[i] / 65535.0f * 0.5f) * 65535);
    EXPECT_LE(maxDiff(half, want), 2);
}

TEST_F(Mandelbrot, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 50, H = 200;
    Setting s;
    s.zoom = 0.1f;
    s.px = 0.4f;
    auto p = mandelParams(s);
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelMandelbrot, randomPic(W, H, 5), W, H, *p, 4242);
    p->p[5][1] = 70.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelMandelbrot, randomPic(W, H, 5), W, H, *p, 4242);
}

// Damaged values from a file act as their clamped or neutral value (sliders
// as their fallback or their ends, the centre as the middle, a non-finite
// opacity as 100 %); a block damaged everywhere still ends and writes every
// pixel.
TEST_F(Mandelbrot, ValuesFromFilesActAsTheirClampedValues)
{
    using namespace mptest;
    const int W = 12, H = 9;
    const Pic src = randomPic(W, H, 6);
    mptest::expectDamagesActAs(MP_calcPixelMandelbrot, src, W, H, *mandelParams(Setting{}),
                               sliderDamages(0, 0, 0.0241f) + sliderDamages(1, 0, 0.0f) + sliderDamages(2, 0, 0.25f) +
                                   positionDamages(3, 0, 0.5f) + positionDamages(3, 1, 0.5f) +
                                   sliderDamages(4, 2, 0.5f) + sliderDamages(4, 3, 0.7f) + sliderDamages(4, 4, 0.7f) +
                                   opacityDamages(5),
                               "Mandelbrot");
    for (float bad : {NAN, INFINITY, -INFINITY, 1e30f, -1e30f}) {
        auto p = mandelParams(Setting{});
        for (int r = 0; r < 5; ++r)
            for (int i = 0; i < 5; ++i)
                p->p[r][i] = bad;
        mptest::expectActsAs(MP_calcPixelMandelbrot, src, W, H, *p, nullptr, "damaged everywhere");
    }
}

} // namespace
