// RAW geometry: the neutral values, a plain reference of the whole mapping,
// the automatic zoom that leaves no black border, the stricter inside test,
// threads and in-place runs.
#include "artwork_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace arttest;

namespace {

// The mapping runs backwards: for an output pixel it yields the source position to sample, and a
// pixel without a valid position stays black. RawRef holds that mapping for remapReference, which
// turns it into the expected picture. The automatic zoom is not part of RawRef; its tests look
// only for black pixels, so their sources are first made free of black.
struct RAWGeometry : Library {};

// Most sliders are centred on 0.5, where their correction vanishes; the two zoom rows are the
// exceptions and rest at 0.
std::unique_ptr<MP_Params> neutral()
{
    auto p = params(-1);
    for (int r = 0; r < 10; ++r)
        for (int i = 0; i < 4; ++i)
            p->p[r][i] = 0.5f;
    p->p[4][0] = 0.0f; // zoom addition
    p->p[8][0] = 0.0f; // automatic zoom off
    return p;
}

/* The mapping written out from its formulas; false: no position. */
struct RawRef {
    // AllCorrectionsAgainstTheirFormulas fills this struct by position, so the order of the fields
    // must match its initialiser.
    int W, H;
    float a, pv, ph, rot, z, asp, shx, shy, kt, kl, st, sl;
    bool operator()(int xi, int yi, float &X, float &Y) const
    {
        const float x = xi, y = yi, Wf = W, Hf = H, cx = Wf * 0.5f, cy = Hf * 0.5f, J = std::min(Wf, Hf);
        // E falls from 10 near the neutral lens value to 0.5 at both ends, and steeply at first: a
        // = 0.5001 already gives about 6.7.
        const float s = (a > 0.5f ? 1.f : a < 0.5f ? -1.f : 0.f) * std::pow(2 * std::fabs(a - 0.5f), 0.5f);
        const float L = 9.5f * std::pow(std::fabs(s), 0.25f), E = 10 - L;
        float K = 1 / (0.4f * std::pow(2 * std::fabs(a - 0.5f), 4.0f) + 1);
        if (a > 0.5f)
            K = 1 / K;
        float X1 = x, Y1 = y;
        // The neutral value needs its own path: with E = 10 the quotient is still not exactly 1
        // away from the centre, so the formula would distort slightly.
        if (a != 0.5f) {
            const float rho = std::sqrt(((x - cx) / J) * ((x - cx) / J) + ((y - cy) / J) * ((y - cy) / J) + E * E);
            const float U = (a > 0.5f ? E / rho : rho / E) * K;
            X1 = (x - Wf / 2) * U + Wf / 2;
            Y1 = (y - Hf / 2) * U + Hf / 2;
        }
        const float za = (1 / Hf) * pv * (Y1 - cy) + 1;
        // The logarithm needs a positive argument. For pv = 0.5 the top row has za = 0.75, whose
        // logarithm is -0.288, so that row is sampled about 29 % wider.
        if (za <= 0)
            return false;
        const float zz = std::log(za), X2 = X1 - (X1 - cx) * zz;
        // Uses the already corrected X2, so the vertical correction has to come first.
        const float ea = (1 / Wf) * ph * (X2 - cx) + 1;
        if (ea <= 0)
            return false;
        const float e = std::log(ea), Y2 = Y1 - (Y1 - cy) * zz;
        const float dy = Y2 - (Y2 - cy) * e - cy, dx = X2 - (X2 - cx) * e - cx;
        // Amounts to 270 degrees minus (rot - 0.5) * 40 degrees, so rot = 1 turns by 20. The 270
        // degrees cancel below, where the row comes from the cosine and the column from the
        // negative sine.
        const float alpha = (1 + (rot - 0.5f) / -9 + 0.5f - 0.75f) * 2 * 3.14159274f;
        // The factor 0.9995 keeps the neutral picture inside the strict limit at the end: with W =
        // 40, column 39 maps to 38.99, just under W - 1.
        const float phi = std::atan2(dy, dx) + alpha, r = (1 / z) * 0.9995f * std::sqrt(dx * dx + dy * dy);
        float Q = r * std::cos(phi) + cy, R = cx - std::sin(phi) * r;
        // Both curves keep 0 and 1 and undo each other: fp(0.5) is 0.667 and fm(0.667) is 0.5.
        auto fp = [](float q) { return 2 - 2 / (q + 1); };
        auto fm = [](float q) { return 2 / (2 - q) - 1; };
        // The sign picks the narrowed end, the top for negative and the bottom for positive
        // values. The margin m is taken from the new Q and reaches a quarter of the width at kt =
        // 1 or -1.
        if (kt < 0) {
            Q = fm(Q / Hf) * -kt * Hf + (kt + 1) * Q;
            const float m = -kt * (Wf / 4) * (1 - Q / Hf);
            R = m + R / Wf * (Wf - 2 * m);
        } else if (kt > 0) {
            Q = fp(Q / Hf) * kt * Hf + (1 - kt) * Q;
            const float m = Q / Hf * (Wf / 4) * kt;
            R = m + R / Wf * (Wf - 2 * m);
        }
        // The same with the axes swapped, working on the Q and R just changed, so the two blocks
        // cannot trade places.
        if (kl < 0) {
            R = fm(R / Wf) * -kl * Wf + (kl + 1) * R;
            const float m = -kl * (Hf / 4) * (1 - R / Wf);
            Q = m + Q / Hf * (Hf - 2 * m);
        } else if (kl > 0) {
            R = fp(R / Wf) * kl * Wf + (1 - kl) * R;
            const float m = R / Wf * (Hf / 4) * kl;
            Q = m + Q / Hf * (Hf - 2 * m);
        }
        if (st < 0)
            Q = Hf - (Hf - Q) * (1 + 0.5f * st);
        if (sl < 0)
            R = Wf - (Wf - R) * (1 + 0.5f * sl);
        // Positive stretches hold the top or left edge, the negative ones above hold the bottom or
        // right edge; at full strength the opposite edge moves to the middle.
        const float R2 = sl > 0 ? R * (1 - 0.5f * sl) : R, Q2 = st > 0 ? Q * (1 - 0.5f * st) : Q;
        X = (R2 - cx) / (1 + asp) + cx - shx * Wf;
        Y = (Q2 - cy) * (1 + asp) + cy - shy * Hf;
        // Stopping short of W - 1 and H - 1 leaves a right and a lower neighbour for
        // interpolation.
        return X >= 0 && Y >= 0 && X < Wf - 1 && Y < Hf - 1;
    }
};

TEST_F(RAWGeometry, NeutralValuesScaleBy0_9995AboutTheCentre)
{
    const int W = 40, H = 30;
    const Pic src = randomPic(W, H, 41);
    auto p = neutral();
    const Pic out = run(MP_calcPixelRAWGeometry, src, W, H, *p);
    auto scale = [&](int x, int y, float &X, float &Y) {
        X = (x - W * 0.5f) * 0.9995f + W * 0.5f;
        Y = (y - H * 0.5f) * 0.9995f + H * 0.5f;
        return true;
    };
    EXPECT_EQ(countDiff(out, remapReference(src, W, H, scale), 4), 0);
    for (size_t i = 0; i < out.size(); i += 3) // no black border
        ASSERT_GT(out[i] + out[i + 1] + out[i + 2], 0) << i / 3;
}

TEST_F(RAWGeometry, AllCorrectionsAgainstTheirFormulas)
{
    const int W = 36, H = 28;
    const Pic src = randomPic(W, H, 43);
    struct Case {
        float lens, v, h, rot, z0, asp, shx, shy, t0, t1, t2, t3;
    } cases[] = {
        {0.2f, 0.6f, 0.45f, 0.6f, 0.1f, 0.55f, 0.52f, 0.47f, 0.7f, 0.4f, 0.6f, 0.3f},
        {0.9f, 0.3f, 0.7f, 0.3f, 0.0f, 0.4f, 0.5f, 0.5f, 0.3f, 0.8f, 0.4f, 0.7f},
        {0.5001f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
        {0.0f, 1.0f, 0.0f, 1.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    // The first two cases give each of the four values in row 9 both signs; the third sits just
    // off the neutral lens, the last at the ends of lens, perspective and rotation.
    for (const Case &c : cases) {
        auto p = neutral();
        p->p[0][0] = c.lens;
        p->p[1][0] = c.v;
        p->p[2][0] = c.h;
        p->p[3][0] = c.rot;
        p->p[4][0] = c.z0;
        p->p[5][0] = c.asp;
        p->p[6][0] = c.shx;
        p->p[6][1] = c.shy;
        p->p[9][0] = c.t0;
        p->p[9][1] = c.t1;
        p->p[9][2] = c.t2;
        p->p[9][3] = c.t3;
        // The row 9 sliders enter with reversed sign: 0.7 becomes -0.4.
        RawRef ref{W,
                   H,
                   c.lens,
                   c.v - 0.5f,
                   c.h - 0.5f,
                   c.rot,
                   c.z0 + 1.0f,
                   (c.asp - 0.5f) * 0.4f,
                   (c.shx - 0.5f) * 0.4f,
                   (c.shy - 0.5f) * 0.4f,
                   (0.5f - c.t0) * 2,
                   (0.5f - c.t1) * 2,
                   (0.5f - c.t2) * 2,
                   (0.5f - c.t3) * 2};
        const Pic out = run(MP_calcPixelRAWGeometry, src, W, H, *p);
        // Transcendental functions may round differently in the last place.
        EXPECT_LE(countDiff(out, remapReference(src, W, H, ref), 4), 3) << c.lens;
    }
}

TEST_F(RAWGeometry, AutomaticZoomLeavesNoBlackBorder)
{
    const int W = 60, H = 40;
    Pic src = randomPic(W, H, 45);
    // Each channel is now at least 1024, so a sum of 0 can only mean a pixel without a source
    // position.
    for (auto &v : src)
        v = (uint16_t)(v | 0x0400); // nothing black in the source
    for (float rot : {1.0f, 0.0f, 0.75f}) {
        auto p = neutral();
        p->p[3][0] = rot; // 20 degrees at the ends
        p->p[8][0] = 1.0f;
        const Pic out = run(MP_calcPixelRAWGeometry, src, W, H, *p);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const uint16_t *o = at(out, W, x, y);
                ASSERT_GT(o[0] + o[1] + o[2], 0) << rot << " at " << x << "," << y;
            }
        // Without the automatic zoom the turned picture has black corners.
        p->p[8][0] = 0.0f;
        // Proves that the loop above tests something: turned by 20 degrees, the corner of a 60 x
        // 40 picture lands at least 5 pixels outside.
        const Pic plain = run(MP_calcPixelRAWGeometry, src, W, H, *p);
        EXPECT_EQ(at(plain, W, 0, 0)[0] + at(plain, W, 0, 0)[1] + at(plain, W, 0, 0)[2], 0) << rot;
    }
}

TEST_F(RAWGeometry, AutomaticZoomIsTheSmallestThatFits)
{
    // The fitted zoom Z, minus a small margin handed over as the zoom
    // addition, shows black again: the search did not overshoot.
    const int W = 60, H = 40;
    Pic src = randomPic(W, H, 47);
    for (auto &v : src)
        v = (uint16_t)(v | 0x0400);
    auto p = neutral();
    p->p[3][0] = 1.0f;
    p->p[8][0] = 1.0f;
    p->p[4][0] = -0.01f;
    const Pic out = run(MP_calcPixelRAWGeometry, src, W, H, *p);
    int black = 0;
    // The sum is compared with 0 before the addition, so each black pixel counts as 1.
    for (size_t i = 0; i < out.size(); i += 3)
        black += out[i] + out[i + 1] + out[i + 2] == 0;
    EXPECT_GT(black, 0);
}

TEST_F(RAWGeometry, ThreadsAndInPlaceGiveTheSamePicture)
{
    const int W = 53, H = 160;
    const Pic src = randomPic(W, H, 49);
    auto p = neutral();
    p->p[0][0] = 0.3f;
    p->p[3][0] = 0.6f;
    p->p[9][0] = 0.4f;
    // With the automatic zoom on, the fitted zoom must also come out the same for each thread
    // count.
    p->p[8][0] = 1.0f;
    mptest::expectThreadAndPlaceInvariant(MP_calcPixelRAWGeometry, src, W, H, *p, 4242);
}

} // namespace
