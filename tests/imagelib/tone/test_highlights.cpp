// Highlight recovery and protection against plain loops from the formulas,
// their neutral settings, the bounded pass count and buffer use.
#include "tone_fixture.h"
#include "tone/mp_tone.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

namespace {

using namespace tonetest;

// The adaptive luminance mode outlives a single kernel call, so it is cleared here, even after a
// failed assertion, before the base fixture tears down; otherwise later tests would run with other
// weights.
struct Highlights : Library {
    void TearDown() override
    {
        MP_UI_SetAdaptiveLumPerPixelMode(0);
        Library::TearDown();
    }
};

// Here s scales the darkening, smooth sets the blur of the luminance plane, and k raises the
// plane's exponent to 1 + k, which spares the darker pixels more.
std::unique_ptr<MP_Params> recoverParams(float s, float smooth, float k)
{
    auto p = params(3);
    p->p[0][0] = s;
    p->p[1][0] = smooth;
    p->p[2][0] = k;
    return p;
}

/* Four iterations from the formulas with an unblurred plane (smoothing 0 on
 * a small picture gives blur size 0). */
Pic recoverReference(const Pic &in, const MP_Params &p)
{
    const float s = p.p[0][0], k = p.p[2][0];
    // The weights are 14-bit fixed point: with a sum of at most 16384, the largest product sum is
    // 16384 x 65535, which still fits a signed 32-bit int.
    const int wr = (int)(p.lumr * 16384), wg = (int)(p.lumg * 16384), wb = (int)(p.lumb * 16384);
    const int s14 = (int)(16384 * s);
    Pic w = in;
    for (int it = 0; it < 4; ++it) {
        std::vector<int> plane(w.size() / 3);
        for (size_t i = 0; i < plane.size(); ++i) {
            const uint16_t *q = &w[i * 3];
            const int index = std::min(65535, (wr * q[0] + wg * q[1] + wb * q[2]) >> 14);
            plane[i] = (int)(powf(index * kInv, 1.0f + k) * 65535.0f);
        }
        // Each channel moves towards its own square, weighted by the plane (e) and by the root of
        // a 1-2-1 channel mean (v). With s = 1, plane 32768 and a grey of 32768: e = 8192, v =
        // 11585, the square is 16384, inner is 24576 and the pass stores 26975. The next pass
        // builds its plane from that darker result.
        for (size_t i = 0; i < plane.size(); ++i) {
            uint16_t *q = &w[i * 3];
            const int v = (int)(std::sqrt((float)((q[0] + 2 * q[1] + q[2]) >> 2) / 65535.0f) * 16384.0f);
            const int e = (s14 * plane[i]) >> 16;
            for (int c = 0; c < 3; ++c) {
                const int ch = q[c];
                const int sq = (int)((ch * kInv) * (ch * kInv) * 65535.0f);
                const int inner = ((16384 - e) * ch + e * sq) >> 14;
                q[c] = (uint16_t)(((16384 - v) * ch + v * inner) >> 14);
            }
        }
    }
    return w;
}

// The picture goes in through the destination buffer, while the source holds unrelated noise; a
// kernel that read the source would miss the reference. The noise has a fixed seed, so repeated
// runs stay comparable.
Pic runRecover(const Pic &pic, int W, int H, const MP_Params &p)
{
    Pic garbage = randomPic(W, H, 77), out = pic;
    MP_Params copy = p;
    EXPECT_EQ(MP_calcPixelHighlightRecover(W, H, garbage.data(), out.data(), 6, 6, &copy), 0);
    return out;
}

TEST_F(Highlights, RecoveryMatchesThePlainFormulasAndIgnoresTheSource)
{
    const int W = 11, H = 8;
    Pic pic = randomPic(W, H, 40);
    pic[0] = pic[1] = pic[2] = 0; /* black stays black */
    for (float s : {0.3f, 1.0f})
        for (float k : {0.0f, 1.0f}) {
            // Smoothing must stay 0 here, since the reference has no blur.
            const auto p = recoverParams(s, 0.0f, k);
            const Pic out = runRecover(pic, W, H, *p);
            EXPECT_LE(maxDiff(out, recoverReference(pic, *p)), 1) << s << " " << k;
            EXPECT_EQ(out[0] + out[1] + out[2], 0);
        }
}

// Equality can be exact because e is 0 at strength 0: inner equals the channel, and the two 14-bit
// weights then add up to 16384, so the shift returns the same integer.
TEST_F(Highlights, RecoveryAtStrengthZeroIsExact)
{
    const int W = 40, H = 30;
    const Pic pic = randomPic(W, H, 41);
    EXPECT_EQ(runRecover(pic, W, H, *recoverParams(0.0f, 0.5f, 1.0f)), pic);
}

TEST_F(Highlights, RecoveryIsThreadInvariantWithABlurredPlane)
{
    const int W = 60, H = 150;
    const Pic pic = randomPic(W, H, 42);
    for (float opacity : {100.0f, 40.0f}) {
        auto p = recoverParams(0.8f, 0.7f, 0.5f);
        p->p[3][1] = opacity;
        Pic one, eight;
        {
            ThreadCount t(1);
            one = runRecover(pic, W, H, *p);
        }
        {
            ThreadCount t(8);
            eight = runRecover(pic, W, H, *p);
        }
        EXPECT_EQ(one, eight);
        // Guards against a hollow pass: two runs that both left the picture alone would also be
        // equal.
        EXPECT_GT(maxDiff(one, pic), 100);
    }
    /* adaptive weights: a mode with a power setting, and one without (whose
     * map the colour map leaves unwritten: the plain weights stand in, 15-bit
     * where the plain plane uses 14-bit ones; no plane blur, whose 8-bit
     * fixed-point steps would magnify that unit) */
    const Pic plain = runRecover(pic, W, H, *recoverParams(0.8f, 0.0f, 0.5f));
    MP_UI_SetAdaptiveLumPerPixelMode(0x100 | 0x1000 | 0x20);
    EXPECT_GT(maxDiff(runRecover(pic, W, H, *recoverParams(0.8f, 0.7f, 0.5f)), pic), 100);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    EXPECT_LE(maxDiff(runRecover(pic, W, H, *recoverParams(0.8f, 0.0f, 0.5f)), plain), 8);
}

std::unique_ptr<MP_Params> protectParams(float iter, float s, float colour)
{
    auto p = params(3);
    p->p[0][0] = iter;
    p->p[1][0] = s;
    p->p[2][0] = colour;
    return p;
}

/* One protection pass from the formulas. */
Pic protectPass(const Pic &in, const MP_Params &p)
{
    // The setting maps to the pass count by truncation: 0 gives 1 pass, 0.25 gives 3 (from 3.25)
    // and 1 gives 10. The count also enters the exponent q below, so one pass of a three-pass run
    // differs from a single-pass run.
    const int n = (int)(9 * p.p[0][0] + 1);
    float m = std::sqrt((20.0f - n) / 20.0f) * 0.45f * p.p[2][0] + 0.25f;
    if (m < 0.5f)
        m *= 0.25f;
    // The two branches meet at the threshold: m = 0.5 gives 10 x 0.125 = 1.25, and just below it m
    // has been quartered to 0.125, again 1.25. A quartered m stays under 0.5, so this test still
    // picks the right branch.
    const float q = m >= 0.5f ? 10 * (m - 0.375f) : 10 * m;
    // Scales the log curve so that T(1) is 1 for every q.
    const float norm = 1.0f / powf(logf(2.0f), q);
    auto T = [&](float c) { return powf(logf((int)(65535 * c) * kInv + 1.0f), q) * norm; };
    Pic out(in.size());
    for (size_t i = 0; i < in.size(); i += 3) {
        const float r = in[i] * kInv, g = in[i + 1] * kInv, b = in[i + 2] * kInv;
        const float L = p.lumr * r + p.lumg * g + p.lumb * b;
        float o[3] = {r, g, b};
        // Black would divide by L = 0 and pure white by J = 0, so these pixels skip the formula
        // and keep their values.
        if (L > 0 && L < 1 && !(r >= 1 && g >= 1 && b >= 1)) {
            const float L3 = L * L * L, t = p.p[1][0] * L3, J = 3 - r - g - b;
            const float I = (1 - t) + t * ((1 - r) / J * r + (1 - g) / J * g + (1 - b) / J * b) / L;
            const float Tc[3] = {T(r), T(g), T(b)};
            const float sum = Tc[0] + Tc[1] + Tc[2];
            // K gives the curved channels the same sum as the originals before the cap at 1; if
            // all three curve values vanish there is nothing to scale and K is 1.
            const float K = sum > 0 ? (r + g + b) / sum : 1.0f;
            // The cube keeps the effect in the highlights: at L = 0.5 the curve has a weight of
            // 0.125, at 0.9 about 0.73.
            for (int c = 0; c < 3; ++c)
                o[c] = o[c] * I * (1 - L3) + std::min(1.0f, K * Tc[c]) * L3;
        }
        for (int c = 0; c < 3; ++c) {
            const float v = std::min(1.0f, std::max(0.0f, o[c]));
            out[i + c] = (uint16_t)(int)(v * 65535.0f);
        }
    }
    return out;
}

TEST_F(Highlights, ProtectionMatchesThePlainFormulasAndCompoundsInPlace)
{
    const int W = 12, H = 7;
    Pic pic = randomPic(W, H, 50);
    pic[0] = pic[1] = pic[2] = 65535;
    pic[3] = pic[4] = pic[5] = 0;
    for (float iter : {0.0f, 0.25f}) {
        const auto p = protectParams(iter, 1.0f, 1.5f);
        const int n = (int)(9 * iter + 1);
        /* separate buffers: every pass gives the one-pass result */
        const Pic once = protectPass(pic, *p);
        EXPECT_LE(maxDiff(run(MP_calcPixelHighlightProtect, pic, W, H, *p), once), 1);
        Pic expected = pic;
        // In place, each pass reads the output of the one before, so the reference is applied n
        // times with unchanged parameters.
        for (int k = 0; k < n; ++k)
            expected = protectPass(expected, *p);
        Pic inplace = pic;
        MP_Params copy = *p;
        EXPECT_EQ(MP_calcPixelHighlightProtect(W, H, inplace.data(), inplace.data(), 6, 6, &copy), 0);
        // Truncation errors build up over the passes: one pass may differ by 1, three passes by 2.
        EXPECT_LE(maxDiff(inplace, expected), 1 + n / 2) << iter;
        EXPECT_EQ(inplace[0], 65535);
        EXPECT_EQ(inplace[5], 0);
    }
}

TEST_F(Highlights, ProtectionPassCountIsBoundedWhateverTheFileSays)
{
    const int W = 9, H = 5;
    const Pic pic = randomPic(W, H, 51);
    auto ten = protectParams(1.0f, 0.5f, 0.5f);
    Pic a = pic, b = pic;
    MP_Params c1 = *ten;
    ASSERT_EQ(MP_calcPixelHighlightProtect(W, H, a.data(), a.data(), 6, 6, &c1), 0);
    // Infinity, NaN and the negative value need only finish and report success; the huge finite
    // one must also equal the run at setting 1.
    for (float wild : {1e30f, INFINITY, NAN, -5.0f}) {
        auto p = protectParams(wild, 0.5f, 0.5f);
        b = pic;
        MP_Params c2 = *p;
        ASSERT_EQ(MP_calcPixelHighlightProtect(W, H, b.data(), b.data(), 6, 6, &c2), 0);
        if (wild == 1e30f) {
            EXPECT_EQ(b, a); /* ten passes, not 10^31 */
        }
    }
}

} // namespace
