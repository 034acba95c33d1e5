// The local tone-mapping operators against a plain reference written from
// their formulas (window and 3 x 3 variants), the variant choice, the masking
// curve at 0 and 1, threads and in-place runs, the radius limit, pictures one
// pixel wide or high, empty windows, buffer failures and cancels.
#include "tonemap_fixture.h"
#include "MP_kernels.h"

#include <algorithm>
#include <cmath>

using namespace tmtest;

namespace {

// Holds the ten local tone-mapping kernels against reference(), which works out each pixel in
// double precision from the same parameter block, and against other runs of themselves. An Op
// value is the index into kOps, so one loop up to OpCount covers the operators and hands
// reference() the matching formula. The reference gathers weighted sums over the neighbourhood,
// turns them into a new colour and mixes that back towards the light-compressed one. Where kernel
// and reference are compared, 3 levels of difference are allowed.
enum Op { LumMeanGrad, Sigmoid, ConstGradLum, GradLum, Intense, MeanExp, MeanLin, MeanLog, Fattal, MeanDiff, OpCount };

struct OpInfo {
    const char *name;
    Kernel k;
    bool gauss;
};

// Indexed by Op, so the entries must stand in the order of the enum. gauss is set for the three
// operators whose spatial weight falls off clearly over the window; reference() picks the formula
// for sigma by it.
const OpInfo kOps[OpCount] = {
    {"TMlummeangrad", MP_calcPixelTMlummeangrad, false},
    {"TMsigmoid", MP_calcPixelTMsigmoid, false},
    {"TMconstgradlum", MP_calcPixelTMconstgradlum, false},
    {"TMgradlum", MP_calcPixelTMgradlum, false},
    {"TMintense", MP_calcPixelTMintense, false},
    {"TMmeanexp", MP_calcPixelTMmeanexp, true},
    {"TMmeanlin", MP_calcPixelTMmeanlin, true},
    {"TMmeanlog", MP_calcPixelTMmeanlog, true},
    {"TMfattal", MP_calcPixelTMfattal, false},
    {"TMmeandiff", MP_calcPixelTMmeandiff, false},
};

// Entry 0 is 0.001 instead of log2(1) = 0, so the mean-log operator can divide by a power of it
// for a black neighbourhood. The last entry is log2(2) = 1.
double log2tab(int i) { return i == 0 ? 0.001 : std::log2(1.0 + i / 65535.0); }

/* The whole operator from its formulas, in double precision: window radius
 * k with step 1 (square rows), or the 3 x 3 neighbourhood when size1. The
 * masking curve is 1 and the edge protection off. With `opacity` below 1
 * the result is mixed with the source as the normal layer blend does. */
Pic reference(Op op, int W, int H, const Pic &src, const MP_Params &p, int k, bool size1, double opacity = 1.0)
{
    const double p1 = p.p[1][0];
    const double s = op == MeanDiff ? 0.01 + 0.99 * p1 : p1 + 0.001;
    const double licomp = p.p[2][0];
    // sigma scales the squared distance to a table index. With k = 3 the Gauss form gives 65535 /
    // 18, so the corner at distance 9 + 9 lands near index 65535 and weighs about exp(-1) = 0.37.
    // The other form gives 1 / 9, index 2 at the corner and a weight of nearly 1, which leaves the
    // choice to the range weight.
    const float sigma = kOps[op].gauss ? 65535.0f / ((float)k * (2.0f * (float)k)) : 1.0f / (float)(k * k);
    const int wr = (int)(p.lumr * 16384.0f), wg = (int)(p.lumg * 16384.0f), wb = (int)(p.lumb * 16384.0f);
    std::vector<int> L((size_t)W * H);
    // Luminance in 14-bit fixed point. The weights are cut off, not rounded: 0.299, 0.587 and
    // 0.114 become 4898, 9617 and 1867, which sum to 16382, so white comes out as 65527. With
    // weights summing to 1 the products fit an int.
    for (size_t i = 0; i < L.size(); ++i)
        L[i] = std::min(65535, (wr * src[3 * i] + wg * src[3 * i + 1] + wb * src[3 * i + 2]) >> 14);
    auto spatial = [&](int dx, int dy) {
        const float d = (float)(dx * dx + dy * dy) * sigma;
        const int i = d < 65535.0f ? (int)d : 65535;
        return std::exp(-i / 65535.0);
    };
    // Falls with the luminance difference: 1000 for equal levels, about 1 for black against white.
    // The 0.001 keeps the divisor above zero.
    auto rangeW = [](int d) { return 1.0 / (std::abs(d) / 65535.0 + 0.001); };
    auto idx = [](double v) { return (int)std::max(0.0, std::min(65535.0, std::floor(v * 65535.0))); };
    const double q = 1.0 + 0.999 * licomp + 0.001;
    Pic out(src.size());
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const size_t i = (size_t)y * W + x;
            double c0[3];
            for (int c = 0; c < 3; ++c)
                c0[c] = src[3 * i + c] / 65535.0;
            int L0 = L[i];
            double lum0 = L0 / 65535.0;
            // Here the luminance of the centre comes from the float weights while the samples keep
            // their fixed-point values, so the centre can differ by a few levels from its own
            // entry in L.
            if (op == Fattal && !size1) {
                lum0 = p.lumr * c0[0] + p.lumg * c0[1] + p.lumb * c0[2];
                L0 = (int)(lum0 * 65535.0);
            }
            double sw = 0, sl = 0, sd = 0, sad = 0, sroot = 0, sc[3] = {0.01, 0.01, 0.01};
            // d is centre minus sample, so it is positive where the centre is the brighter one.
            // The sums keep this sign in sd and sroot and drop it in sad.
            auto add = [&](double w, size_t j) {
                const int d = L0 - L[j];
                sw += w;
                sl += L[j] * w;
                sd += d * w;
                sad += std::abs(d) * w;
                sroot += (d < 0 ? -1.0 : 1.0) * std::sqrt(std::abs(d) / 65535.0) * w;
                for (int c = 0; c < 3; ++c)
                    sc[c] += src[3 * j + c] * w;
            };
            // The 3 x 3 form clamps coordinates, so border samples count more than once: a corner
            // pixel still sums nine samples, four of them itself. The window form below shrinks
            // instead, and with k = 1 the corner sums four. The fixed 1000 for the centre is what
            // spatial() and rangeW() give for no distance and no difference.
            if (size1) {
                for (int a = -1; a <= 1; ++a)
                    for (int b = -1; b <= 1; ++b) {
                        const int yy = std::clamp(y + a, 0, H - 1), xx = std::clamp(x + b, 0, W - 1);
                        const size_t j = (size_t)yy * W + xx;
                        add(a == 0 && b == 0 ? 1000.0 : spatial(b, a) * rangeW(L0 - L[j]), j);
                    }
            } else {
                for (int dy = std::max(-k, -y); dy <= std::min(k, H - 1 - y); ++dy)
                    for (int dx = std::max(-k, -x); dx <= std::min(k, W - 1 - x); ++dx) {
                        const size_t j = (size_t)(y + dy) * W + (x + dx);
                        add(spatial(dx, dy) * rangeW(L0 - L[j]), j);
                    }
            }
            // The sums are in levels, so this factor turns them into weighted means from 0 to 1,
            // or from -1 to 1 for delta. sw is above zero because both forms include the centre.
            const double n = 1.0 / sw / 65535.0;
            const double lumsum = n * sl, lumdist = n * sad, delta = n * sd;
            // light compression
            double b[3];
            // Pixels brighter than 1 - v are compressed. With licomp 0.4, v is 0.406 and the limit
            // 0.594; a luminance of 0.8 gives a = 0.206 / 0.406 = 0.51, so about half of the
            // colour comes from the power curve with q = 1.4006.
            const double v = 0.99 * licomp + 0.01;
            double a = lum0 - (1.0 - v);
            for (int c = 0; c < 3; ++c)
                b[c] = c0[c];
            if (a > 0) {
                a /= v;
                for (int c = 0; c < 3; ++c)
                    b[c] = (1 - a) * c0[c] + a * std::pow(idx(c0[c]) / 65535.0, q);
            }
            const double len = std::sqrt(b[0] * b[0] + b[1] * b[1] + b[2] * b[2] + 0.001);
            double e[3];
            // Intense and MeanDiff have no case below: F stays 1 for them and e is replaced after
            // the switch.
            double F = 1.0;
            switch (op) {
            case LumMeanGrad: {
                double D = 1.0 / (lumsum + 0.01);
                // A centre brighter than its surroundings raises the gain and a darker one lowers
                // it. The power is taken of the absolute value and the sign put back after it,
                // since a negative delta has no real power with a fractional exponent.
                const double P = std::pow(idx(std::fabs(delta)) / 65535.0, 1.0 - 0.5 * s);
                D += delta >= 0 ? P : -P;
                F = 1 - s + s * D;
                break;
            }
            case Sigmoid: {
                const double E = std::exp(16 * delta - (8 * log2tab(L0) - 4));
                F = 1 - s + (1 / len + 1) * s * 0.5 * (E + 1) * lum0;
                break;
            }
            case ConstGradLum: {
                // qq moves the gain from 0.75 / (mean + 0.01) in flat surroundings towards 1 at
                // strong differences: a mean of 0.25 and a lumdist of 0.0625 give qq = 0.5 and 0.5
                // + 0.5 * 0.75 / 0.26 = 1.94 before the strength is applied.
                const double qq = std::pow(lumdist, 0.25);
                F = 1 - s + s * (qq + (1 - qq) * 0.75 / (lumsum + 0.01));
                break;
            }
            case GradLum: {
                const double g = 0.99 * s, O = 1 / (lum0 + 0.01), vv = lumsum * O * lumdist;
                F = (1 - g + 0.75 * g * O) * (1 - vv) + vv / len;
                break;
            }
            case MeanExp: {
                const double u = 0.999 * s;
                F = lumsum <= 0 ? 1.0 : std::pow((lum0 + u) * 0.75 / lumsum, 1.5 * u);
                break;
            }
            case MeanLin: {
                const double D = lumsum - sroot / sw;
                const double ee = D < 0 ? 1 : (D > 1 ? 2 : 1 + D);
                F = (lum0 + 1) / len / ee * s + (1 - s);
                break;
            }
            case MeanLog: {
                const double vv = 0.999 * (double)(float)s;
                const int j = (int)(sl / sw) & 0xFFFF;
                F = std::pow(log2tab((int)(vv * 65535.0) & 0xFFFF), vv) / std::pow(log2tab(j), vv);
                break;
            }
            case Fattal: {
                // When the mean equals s the gain is 1: s / m and the power are both 1, which
                // leaves 1 - s + s. A black neighbourhood gets 1 - s and so avoids the division by
                // zero.
                const double m = lumsum;
                F = m > 0 ? (1 - s) + s * (s / m) * std::pow(m / s, 0.05 + lumdist) : 1 - s;
                break;
            }
            default: break;
            }
            for (int c = 0; c < 3; ++c)
                e[c] = b[c] * F;
            if (op == Intense) {
                // The exponent runs from 1.5 for black to 0.5 for white. G is 0 for black to avoid
                // dividing by lum0, and the colour then becomes 0.
                const double G = lum0 > 0 ? (0.4 * s + 0.1) / lum0 * 1.5 : 0.0;
                for (int c = 0; c < 3; ++c)
                    e[c] = std::pow(G * b[c], 1.5 - lum0);
            }
            if (op == MeanDiff) {
                double am[3];
                for (int c = 0; c < 3; ++c)
                    am[c] = n * sc[c];
                const double qq = 1 / std::sqrt(std::sqrt(am[0] * am[1] * am[2] + 0.001));
                const double r = (lum0 + 0.001) / (lumsum + 0.001);
                for (int c = 0; c < 3; ++c)
                    e[c] = (1 - s) * b[c] + s * r * qq * am[c];
            }
            // damping of bright results and of the extremes
            const double A = std::clamp(e[0] * p.lumr + e[1] * p.lumg + e[2] * p.lumb, 0.0, 1.0);
            // Both factors lead back to the base colour b, and the weights of b and e sum to 1. At
            // middle grey ex is 0, and a result of full luminance counts for 0.3. ex grows to
            // 0.8^6 = 0.26 at a luminance of 0.1 and to 1 at black and white, where b is kept
            // unchanged.
            const double bb = 1 - 0.7 * A;
            const double ex = std::pow((0.5 - lum0) * 2, 6);
            for (int c = 0; c < 3; ++c) {
                double r = b[c] * ((1 - bb) * (1 - ex) + ex) + e[c] * bb * (1 - ex);
                if (opacity < 1.0)
                    r = c0[c] * (1 - opacity) + r * opacity; // the layer blend clamps after mixing
                out[3 * i + c] = (uint16_t)std::clamp(std::floor(r * 65535.0), 0.0, 65535.0);
            }
        }
    return out;
}

struct TMFrame : Library {};

TEST_F(TMFrame, EveryOperatorFollowsItsFormulasInTheWindowAndTheThreeByThreeVariants)
{
    const int W = 13, H = 11;
    const Pic src = randomPic(W, H, 5);
    for (int op = 0; op < OpCount; ++op) {
        for (float strength : {0.0f, 0.6f, 1.0f}) {
            // radius 3: the reduced task; radius 0: the 3 x 3 task
            auto p = tmParams(3, strength, 0.4f);
            EXPECT_LE(maxDiff(run(kOps[op].k, W, H, src, *p), reference((Op)op, W, H, src, *p, 3, false)), 3)
                << kOps[op].name << " window, strength " << strength;
            auto p0 = tmParams(0, strength, 0.4f);
            p0->p[0][0] = 0.0f;
            EXPECT_LE(maxDiff(run(kOps[op].k, W, H, src, *p0), reference((Op)op, W, H, src, *p0, 1, true)), 3)
                << kOps[op].name << " 3 x 3, strength " << strength;
        }
    }
}

// p[0][0] = 0 runs the 3 x 3 task (border samples counted twice); opacity
// 99 % runs the full task with the shrinking window, even at radius 1.
TEST_F(TMFrame, VariantChoiceFollowsRadiusOpacityAndLayer)
{
    const int W = 9, H = 7;
    const Pic src = randomPic(W, H, 9);
    for (int op : {LumMeanGrad, MeanExp, MeanDiff}) {
        auto p = tmParams(0, 0.7f, 0.2f);
        p->p[0][0] = 0.0f;
        const Pic size1 = run(kOps[op].k, W, H, src, *p);
        EXPECT_LE(maxDiff(size1, reference((Op)op, W, H, src, *p, 1, true)), 3) << kOps[op].name;
        // Shows that the two neighbourhoods give pictures far enough apart; without it the check
        // above could not tell which variant ran.
        EXPECT_GT(maxDiff(size1, reference((Op)op, W, H, src, *p, 1, false)), 3) << kOps[op].name;
        p->p[6][1] = 99.0f;
        // lx is centred on 500: entry 500 + dy belongs to row dy of the window.
        for (int dy = -1; dy <= 1; ++dy)
            p->lx[500 + dy] = 1; // the window rows of radius 1
        EXPECT_LE(maxDiff(run(kOps[op].k, W, H, src, *p), reference((Op)op, W, H, src, *p, 1, false, 0.99)), 3)
            << kOps[op].name;
    }
}

TEST_F(TMFrame, MaskingCurveAtZeroReturnsTheSourceAndAtOneTheFullEffect)
{
    const int W = 10, H = 8;
    const Pic src = randomPic(W, H, 3);
    Pic trip(src.size());
    // A masked pixel still passes through the conversions of the kernel, so it is compared with
    // roundTrip() of the sample and not with the sample itself.
    for (size_t i = 0; i < src.size(); ++i)
        trip[i] = roundTrip(src[i]);
    for (int op = 0; op < OpCount; ++op)
        for (int R : {0, 2}) {
            for (float opacity : {100.0f, 99.0f}) {
                auto p = tmParams(R, 0.8f, 0.5f, 0.0f);
                if (R == 0)
                    p->p[0][0] = 0.0f;
                p->p[6][1] = opacity;
                const Pic out = run(kOps[op].k, W, H, src, *p);
                EXPECT_LE(maxDiff(out, trip), opacity < 100.0f ? 1 : 0) << kOps[op].name << " R " << R;
            }
            auto p = tmParams(R, 0.8f, 0.5f, 1.0f);
            if (R == 0)
                p->p[0][0] = 0.0f;
            EXPECT_LE(maxDiff(run(kOps[op].k, W, H, src, *p), reference((Op)op, W, H, src, *p, R ? R : 1, R == 0)), 3)
                << kOps[op].name << " R " << R;
        }
}

TEST_F(TMFrame, OneThreadEqualsEightAndInPlaceEqualsSeparateBuffers)
{
    const int W = 23, H = 150; // more rows than one wave of bands
    const Pic src = randomPic(W, H, 11);
    for (int op = 0; op < OpCount; ++op)
        for (int R : {0, 4}) {
            auto p = tmParams(R, 0.5f, 0.3f, 0.8f);
            if (R == 0)
                p->p[0][0] = 0.0f;
            p->tmedgeprotectmul = 0.5f;
            expectThreadAndPlaceInvariant(kOps[op].k, W, H, src, *p, kOps[op].name);
            p->p[6][1] = 60.0f; // full task
            expectThreadAndPlaceInvariant(kOps[op].k, W, H, src, *p, kOps[op].name);
        }
}

TEST_F(TMFrame, PanoramaWindowsWrapAtTheSidesAndStayThreadInvariant)
{
    const int W = 12, H = 9;
    const Pic src = randomPic(W, H, 21);
    mptest::PanoramaMode pano(1);
    for (int op = 0; op < OpCount; ++op)
        for (int R : {0, 3}) {
            auto p = tmParams(R, 0.5f, 0.3f);
            if (R == 0)
                p->p[0][0] = 0.0f;
            expectThreadAndPlaceInvariant(kOps[op].k, W, H, src, *p, kOps[op].name);
        }
    // A picture whose halves are swapped gives the swapped result.
    Pic swapped(src.size());
    // Column x moves to (x + 6) % 12, so 2 goes to 8 and 8 to 2. With windows that wrap, a pixel
    // sees the same samples after the move and the results agree exactly; windows cut at the sides
    // would differ.
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                swapped[3 * (y * W + (x + W / 2) % W) + c] = src[3 * (y * W + x) + c];
    auto p = tmParams(3, 0.7f, 0.3f);
    const Pic a = run(MP_calcPixelTMconstgradlum, W, H, src, *p);
    const Pic b = run(MP_calcPixelTMconstgradlum, W, H, swapped, *p);
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            for (int c = 0; c < 3; ++c)
                ASSERT_EQ(b[3 * (y * W + (x + W / 2) % W) + c], a[3 * (y * W + x) + c]) << x << "," << y;
}

// A radius beyond the tables is limited to 500, and the weights cover every
// column the window reads: a large run in between leaves a small run's result
// unchanged, also when the caller's window rows are wider than the radius.
TEST_F(TMFrame, LargeRadiusRunNeverChangesALaterSmallRun)
{
    const int W = 16, H = 12;
    const Pic src = randomPic(W, H, 31);
    for (int op : {LumMeanGrad, MeanLog, Fattal, MeanDiff}) {
        auto small = tmParams(2, 0.6f, 0.3f);
        for (int dy = -2; dy <= 2; ++dy)
            small->lx[500 + dy] = 4; // rows wider than the radius
        const Pic before = run(kOps[op].k, W, H, src, *small);
        auto big = tmParams(500, 0.6f, 0.3f);
        // The test depends on the order of the runs: small, large, small again. 7.5 and 1.0 must
        // give the same picture, since both end at the limit of 500, and weights left from these
        // runs must not show in the last one.
        big->p[0][0] = 7.5f; // far beyond the slider
        int rc = -5;
        const Pic huge = run(kOps[op].k, W, H, src, *big, &rc);
        EXPECT_EQ(rc, 0);
        big->p[0][0] = 1.0f;
        EXPECT_EQ(huge, run(kOps[op].k, W, H, src, *big)) << kOps[op].name;
        EXPECT_EQ(before, run(kOps[op].k, W, H, src, *small)) << kOps[op].name;
    }
}

TEST_F(TMFrame, PicturesOnePixelWideOrHighWork)
{
    for (auto [W, H] : {std::pair{1, 9}, std::pair{9, 1}, std::pair{1, 1}}) {
        const Pic src = randomPic(W, H, 41);
        for (int op = 0; op < OpCount; ++op)
            for (int R : {0, 3}) {
                auto p = tmParams(R, 0.6f, 0.3f);
                if (R == 0)
                    p->p[0][0] = 0.0f;
                int rc = -5;
                const Pic out = run(kOps[op].k, W, H, src, *p, &rc);
                EXPECT_EQ(rc, 0);
                EXPECT_LE(maxDiff(out, reference((Op)op, W, H, src, *p, R ? R : 1, R == 0)), 3)
                    << kOps[op].name << " " << W << "x" << H << " R " << R;
            }
    }
}

// Values read from a file: a damaged radius or layer opacity acts as its
// clamped value, on thin pictures too, and every pixel is written.
TEST_F(TMFrame, OnePixelPicturesWithDamagedValuesActAsTheirClampedValues)
{
    using mptest::opacityDamages;
    for (int op = 0; op < OpCount; ++op) {
        auto p = tmParams(3, 0.6f, 0.3f);
        p->p[6][1] = 60.0f;
        expectThinPicturesActAs(kOps[op].k, *p, radiusDamages() + opacityDamages(6), kOps[op].name, 43);
    }
}

// Radius raised to 1 with a sampling step of 3: the first row's windows hold
// no sample; such a pixel keeps its value instead of dividing by zero.
TEST_F(TMFrame, AnEmptyWindowKeepsThePixel)
{
    const int W = 6, H = 5;
    const Pic src = randomPic(W, H, 51);
    for (int op = 0; op < OpCount; ++op) {
        auto p = tmParams(0, 0.9f, 0.3f);
        p->p[0][0] = 0.0f;
        p->loopstep = 3;
        p->p[6][1] = 99.0f; // full task
        const Pic out = run(kOps[op].k, W, H, src, *p);
        // Just the first row is checked. Equality is exact even at 99 % opacity, as mixing a value
        // with itself changes nothing.
        for (int i = 0; i < W * 3; ++i)
            EXPECT_EQ(out[i], roundTrip(src[i])) << kOps[op].name << " " << i;
    }
}

TEST_F(TMFrame, EdgeProtectionMixesTowardsTheCompressedColour)
{
    const int W = 10, H = 10;
    const Pic src = randomPic(W, H, 61);
    auto p = tmParams(2, 1.0f, 0.0f);
    const Pic plain = run(MP_calcPixelTMgradlum, W, H, src, *p);
    p->tmedgeprotectexp = 1.0f;
    p->tmedgeprotectmul = 1.0f; // weight 1 - measure: a full measure keeps the base colour
    const Pic prot = run(MP_calcPixelTMgradlum, W, H, src, *p);
    EXPECT_NE(plain, prot);
    p->tmedgeprotectexp = 200.0f; // weights practically 1 for every measure below 1
    EXPECT_LE(maxDiff(run(MP_calcPixelTMgradlum, W, H, src, *p), plain), 1);
}

TEST_F(TMFrame, MissingBuffersReturnMinusOneAndLeaveTheDestination)
{
    // Far more than any machine gives: every operator refuses before writing.
    const int W = 300000, H = 300000;
    Pic src(3 * 16, 100), dst(3 * 16, 0x4321);
    for (int op = 0; op < OpCount; ++op) {
        auto p = tmParams(2, 0.5f, 0.3f);
        EXPECT_EQ(kOps[op].k(W, H, src.data(), dst.data(), 6, 6, p.get()), -1) << kOps[op].name;
    }
    EXPECT_EQ(dst, Pic(3 * 16, 0x4321));
    // A 4 x 4 picture fits the buffers, so the refusal comes from the two null work maps alone.
    auto p = tmParams(2, 0.5f, 0.3f);
    Pic d2(3 * 16, 7);
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(4, 4, src.data(), d2.data(), 6, 6, p.get(), nullptr, nullptr), MP_ERR_ARGUMENT);
    EXPECT_EQ(d2, Pic(3 * 16, 7));
}

// The mean-difference operator writes a result picture first; after a cancel
// the rows no band wrote are not copied over the destination.
TEST_F(TMFrame, CancelledMeanDifferenceKeepsTheDestination)
{
    const int W = 8, H = 6;
    const Pic src = randomPic(W, H, 71);
    auto p = tmParams(2, 0.5f, 0.3f);
    MP_UI_SetIsCalculatingCancelRequest(1);
    int rc = -5;
    const Pic out = run(MP_calcPixelTMmeandiff, W, H, src, *p, &rc);
    MP_UI_SetIsCalculatingCancelRequest(0);
    EXPECT_EQ(rc, 0);
    // The operator answers 0 for a cancel as it does for success, so the fill value left in the
    // picture is the sign that nothing was copied.
    EXPECT_EQ(out, Pic(src.size(), 0x1234));
}

TEST_F(TMFrame, IterationPassGainTableAndFixedNeighbourhood)
{
    const int W = 7, H = 6;
    const Pic src = randomPic(W, H, 81);
    auto p = tmParams(0, 0.501f, 0.25f);
    p->p[0][0] = 0.0f;
    std::vector<unsigned short> lum((size_t)W * H);
    std::vector<short> colmap((size_t)W * H * 3);
    Pic dst(src.size(), 0);
    // This pass has to come first: the checks below read the gain and range tables as it leaves
    // them. It takes lum with one value per pixel and colmap with three per pixel as its maps.
    ASSERT_EQ(MP_ITER_calcPixelTMfattal(W, H, const_cast<uint16_t *>(src.data()), dst.data(), 6, 6, p.get(), lum.data(),
                                        colmap.data()),
              0);
    const struct {
        int level;
        float gain;
    } gains[] = {{0, 0.4985f}, {16384, 1.4617f}, {32768, 1.0014f}, {65535, 0.7611f}};
    for (const auto &g : gains)
        EXPECT_NEAR(MP_temp5_table[g.level], g.gain, 2e-4f) << g.level;
    // The mirrored range weights equal the reciprocal table.
    for (int d : {0, 1, 77, 4000, 65535}) {
        // The table is centred on 65536 so that a signed difference can serve as the index: -77 is
        // read at 65459 and 77 at 65613, with equal weights.
        EXPECT_EQ(MP_temp4_table[65536 + d], MP_temp_table[d]) << d;
        EXPECT_EQ(MP_temp4_table[65536 - d], MP_temp_table[d]) << d;
    }
    // In place equals separate buffers; edge protection on or off gives the
    // same range weights.
    Pic io = src;
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(W, H, io.data(), io.data(), 6, 6, p.get(), lum.data(), colmap.data()), MP_OK);
    EXPECT_EQ(io, dst);
    p->tmedgeprotectmul = 0.001f;
    p->tmedgeprotectexp = 1000.0f; // weight practically 1: protection without effect
    Pic ep(src.size(), 0);
    EXPECT_EQ(MP_ITER_calcPixelTMfattal(W, H, const_cast<uint16_t *>(src.data()), ep.data(), 6, 6, p.get(), lum.data(),
                                        colmap.data()),
              MP_OK);
    EXPECT_LE(maxDiff(ep, dst), 1);
}

} // namespace
