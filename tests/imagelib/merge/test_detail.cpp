// Detail-recovery operators: one exposure, refusals of counts past the slot
// arrays, the Reveal weight at its top end, the compression table, and the
// members over several exposures against a plain per-pixel reference.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "merge/mp_detail.h"

#include "../../common/mp_test_pictures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

using mptest::Pic48;

// The name appears only in failure messages. The enumerator m picks the operator, either through
// callEntry or directly in MP_DetailRun.
struct Member {
    const char *name;
    MP_DetailMember m;
    bool formA;
};
const Member kMembers[] = {
    {"CreateBright", MP_DETAIL_BRIGHT, true},
    {"CreateDark", MP_DETAIL_DARK, true},
    {"CreateSaturationMaximum", MP_DETAIL_SATMAX, true},
    {"SimpleMedian", MP_DETAIL_SIMPLEMEDIAN, true},
    {"Sigma", MP_DETAIL_SIGMA, true},
    {"LumBubble", MP_DETAIL_LUMBUBBLE, false},
    {"Median", MP_DETAIL_MEDIAN, false},
    {"RGBMedian", MP_DETAIL_RGBMEDIAN, false},
    {"MultiMedian", MP_DETAIL_MULTIMEDIAN, false},
    {"RevealLum", MP_DETAIL_REVEALLUM, false},
};

// Hides the two argument orders of the job entries. Bright, Dark, SaturationMaximum, SimpleMedian
// and Sigma take the radius right after the job and a 0.5 before the last three floats; the others
// take a 3 ahead of the radius and no 0.5. Radius, count and that 3 are integers here, so a
// swapped pair would still compile.
int callEntry(MP_DetailMember m, MP_HDR_DATA *job, int radius, int n)
{
    switch (m) {
    case MP_DETAIL_BRIGHT: return MP_calcPixelHDRDetailCreateBright(job, radius, n, 0, 0.5f, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_DARK: return MP_calcPixelHDRDetailCreateDark(job, radius, n, 0, 0.5f, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_SATMAX:
        return MP_calcPixelHDRDetailCreateSaturationMaximum(job, radius, n, 0, 0.5f, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_SIMPLEMEDIAN: return MP_calcPixelHDRDetailSimpleMedian(job, radius, n, 0, 0.5f, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_SIGMA: return MP_calcPixelHDRDetailSigma(job, radius, n, 0, 0.5f, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_LUMBUBBLE: return MP_calcPixelHDRDetailLumBubble(job, 3, radius, n, 0, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_MEDIAN: return MP_calcPixelHDRDetailMedian(job, 3, radius, n, 0, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_RGBMEDIAN: return MP_calcPixelHDRDetailRGBMedian(job, 3, radius, n, 0, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_MULTIMEDIAN: return MP_calcPixelHDRDetailMultiMedian(job, 3, radius, n, 0, 0.0f, 0.0f, 1.0f);
    case MP_DETAIL_REVEALLUM: return MP_calcPixelHDRDetailRevealLum(job, 3, radius, n, 0, 0.0f, 0.0f, 1.0f);
    // -100 is not 0, so an operator added to kMembers without a case here fails the tests that
    // expect success.
    default: return -100;
    }
}

} // namespace

TEST(Detail, OneExposureMarksItselfExceptSigmaAndReveal)
{
    const int W = 23, H = 19;
    Pic48 pic = mptest::randomPic(W, H, 8);
    std::vector<uint16_t> map((size_t)W * H);
    for (int radius : {0, 2})
        for (const Member &m : kMembers) {
            // The job is cleared for each call because a local struct starts with indeterminate
            // contents. Only slot 0 is then filled, which matches the count of 1 passed below.
            MP_HDR_DATA job;
            std::memset(&job, 0, sizeof job);
            job.width = W;
            job.height = H;
            job.picture[0] = pic.data();
            job.weightmap[0] = map.data();
            // 4242 is neither of the two expected results, so a pixel the operator leaves
            // unwritten fails the comparison. The map is shared by the calls and has to be
            // refilled before each one.
            std::fill(map.begin(), map.end(), 4242);
            ASSERT_EQ(callEntry(m.m, &job, radius, 1), 0) << m.name;
            // Reveal measures the distance to a group of similar exposures. A lone exposure is its
            // own group, so the distance and the weight are 0, where a marking operator writes
            // 65535.
            const uint16_t want = m.m == MP_DETAIL_SIGMA || m.m == MP_DETAIL_REVEALLUM ? 0 : 65535;
            for (uint16_t v : map)
                ASSERT_EQ(v, want) << m.name << " radius " << radius;
        }
}

TEST(Detail, CountsPastTheSlotsOrTheArraysAreRefused)
{
    const int W = 8, H = 6;
    Pic48 pic = mptest::randomPic(W, H, 1);
    std::vector<uint16_t> map((size_t)W * H, 77);
    MP_HDR_DATA job;
    std::memset(&job, 0, sizeof job);
    job.width = W;
    job.height = H;
    job.picture[0] = pic.data();
    job.weightmap[0] = map.data();
    // The job's record has one slot: a second exposure would be read from
    // past its arrays.
    for (const Member &m : kMembers)
        for (int n : {2, 5, 1000, 0, -3}) {
            EXPECT_EQ(callEntry(m.m, &job, 1, n), MP_ERR_ARGUMENT) << m.name << " n " << n;
            // A refusal must come before any output: 77 is the initial fill, and both 0 and 65535
            // would show that the operator had started writing.
            ASSERT_EQ(map[0], 77) << m.name;
        }
    // Radius and count are valid here, so the null job is the only ground for the refusal.
    EXPECT_EQ(callEntry(MP_DETAIL_MEDIAN, nullptr, 1, 1), MP_ERR_ARGUMENT);

    // Over plain arrays: four exposures at most for the members that compare
    // them in per-pixel arrays; Bright and Dark take any count.
    std::vector<Pic48> pics(6, pic);
    // The six pictures are equal copies, since this part looks at return codes and not at which
    // exposure wins. Each exposure still gets a map of its own to write to.
    std::vector<std::vector<uint16_t>> maps(6, std::vector<uint16_t>((size_t)W * H, 77));
    uint16_t *pp[6], *mp[6];
    for (int e = 0; e < 6; ++e)
        pp[e] = pics[e].data(), mp[e] = maps[e].data();
    for (const Member &m : kMembers) {
        const bool any = m.m == MP_DETAIL_BRIGHT || m.m == MP_DETAIL_DARK;
        // Five exposures fit the list of six, so a refusal can only come from the limit of four.
        EXPECT_EQ(MP_DetailRun(m.m, pp, mp, 6, 5, W, H, 1, 3, 0.5f, 0.0f, 0, 0.0f, 1.0f), any ? 0 : MP_ERR_ARGUMENT)
            << m.name;
        EXPECT_EQ(MP_DetailRun(m.m, pp, mp, 6, 4, W, H, 1, 3, 0.5f, 0.0f, 0, 0.0f, 1.0f), 0) << m.name;
        // Here four is within the per-pixel limit but past the list of three, so Bright and Dark
        // must refuse as well.
        EXPECT_EQ(MP_DetailRun(m.m, pp, mp, 3, 4, W, H, 1, 3, 0.5f, 0.0f, 0, 0.0f, 1.0f), MP_ERR_ARGUMENT) << m.name;
    }
    // A missing picture in the list is refused, not read.
    pp[2] = nullptr;
    // The accepted runs above wrote to this map, so the sentinel is restored first. A count of 3
    // reaches the null entry at index 2 while entries 0 and 1 are valid; a surviving 77 shows that
    // the list is checked before exposure 0 gets output.
    std::fill(maps[0].begin(), maps[0].end(), 77);
    EXPECT_EQ(MP_DetailRun(MP_DETAIL_MEDIAN, pp, mp, 6, 3, W, H, 1, 3, 0.5f, 0.0f, 0, 0.0f, 1.0f), MP_ERR_ARGUMENT);
    EXPECT_EQ(maps[0][0], 77);
}

TEST(Detail, RevealWeightStaysInSixteenBits)
{
    // The arguments are a value and the lower and upper bound of its group. Inside the bounds the
    // weight is 0; outside, the distance to the nearer bound is divided by 16, floored, squared
    // and shifted right by 8.
    EXPECT_EQ(MP_DetailRevealWeight(100, 50, 200), 0);
    EXPECT_EQ(MP_DetailRevealWeight(0, 1600, 2000), 39); // floor(-100)^2 >> 8
    EXPECT_EQ(MP_DetailRevealWeight(2017, 0, 1), 62);    // floor(126)^2 >> 8
    EXPECT_EQ(MP_DetailRevealWeight(0, 17, 40), 0);      // floor(-1.06) = -2
    // 65521 or more below the group: 65536 would wrap to 0 in a 16-bit map.
    EXPECT_EQ(MP_DetailRevealWeight(0, 65521, 65535), 65535);
    EXPECT_EQ(MP_DetailRevealWeight(0, 65535, 65535), 65535);
    // The last distance that needs no cap: 65520 / 16 is exactly 4095. One more gives
    // floor(-4095.06) = -4096, whose square shifted by 8 is 65536, so the cap at 65535 takes over.
    EXPECT_EQ(MP_DetailRevealWeight(0, 65520, 65535), 65504); // 4095^2 >> 8
}

TEST(Detail, CompressionZeroKeepsTheValues)
{
    MP_calcDetailCompressionTable(0.0f);
    int lower = 0;
    for (int i = 0; i < 65536; ++i) {
        ASSERT_TRUE(MP_itemp_table[i] == i || MP_itemp_table[i] == i - 1) << i;
        lower += MP_itemp_table[i] == i - 1;
    }
    // The exact count pins the rounding of the table: of the 65536 entries, 512 come out one too
    // low and the rest are unchanged. A different order of float operations in the table code
    // could move this number.
    EXPECT_EQ(lower, 512);
    // A positive compression lifts the values below the middle and lowers those above it.
    MP_calcDetailCompressionTable(0.3f);
    EXPECT_GT(MP_itemp_table[10000], 10000);
    EXPECT_LT(MP_itemp_table[55000], 55000);
    EXPECT_EQ(MP_itemp_table[0], 0);
    MP_calcDetailCompressionTable(NAN); // a broken value acts as 0
    EXPECT_TRUE(MP_itemp_table[30000] == 30000 || MP_itemp_table[30000] == 29999);
}

namespace {

// Radius 0: the window is the pixel; the value is the compression table
// (as the last run left it) at its (R + G + B) / 3.
std::vector<std::vector<uint16_t>> referenceRadius0(MP_DetailMember m, const std::vector<Pic48> &pics, int W, int H,
                                                    int tol)
{
    // Call this after the MP_DetailRun it is compared with, and before anything else rebuilds
    // MP_itemp_table: the table is global, and the reference reads it instead of computing its
    // own.
    const int N = (int)pics.size();
    std::vector<std::vector<uint16_t>> out(N, std::vector<uint16_t>((size_t)W * H, 0));
    for (size_t i = 0; i < (size_t)W * H; ++i) {
        std::vector<int> v(N);
        // Three channels of 65535 add up to 196605, which fits an int, and a third of that is
        // 65535, the last index of the table.
        for (int e = 0; e < N; ++e)
            v[e] = MP_itemp_table[((int)pics[e][i * 3] + pics[e][i * 3 + 1] + pics[e][i * 3 + 2]) / 3];
        std::vector<int> ord(N);
        for (int e = 0; e < N; ++e)
            ord[e] = e;
        // ascending, equal values in descending exposure number
        std::sort(ord.begin(), ord.end(), [&](int a, int b) { return v[a] != v[b] ? v[a] < v[b] : a > b; });
        if (m == MP_DETAIL_BRIGHT || m == MP_DETAIL_DARK) {
            // The strict comparison keeps the lowest exposure number on a tie, for Bright and Dark
            // alike.
            int best = 0;
            for (int e = 1; e < N; ++e)
                if (m == MP_DETAIL_BRIGHT ? v[e] > v[best] : v[e] < v[best])
                    best = e;
            out[best][i] = 65535;
        } else if (m == MP_DETAIL_SIMPLEMEDIAN) {
            // For an even count this is the upper of the two middle values: index 1 of 2, index 2
            // of 4. With two equal values the order is exposure 1, then 0, so exposure 0 is
            // marked.
            out[ord[N / 2]][i] = 65535;
        } else {
            // runs over the sorted values: a value joins the current run while
            // the run's spread stays below d, else it starts a new run; the
            // best is the longest (then the smallest spread); d widens
            int bs = 0, be = 0;
            // Each pass starts over with a wider d. With tol 1 there is one pass at 208; with tol
            // 4 the limits are 832, 1664, 2496 and 3328, and the search stops early once two
            // exposures agree.
            for (int q = 1;; ++q) {
                const int d = q * tol * 208;
                int cs = 0;
                bs = be = 0;
                for (int k = 1; k < N; ++k) {
                    if (v[ord[k]] - v[ord[cs]] >= d) {
                        cs = k;
                        continue;
                    }
                    const int len = k - cs, blen = be - bs;
                    // Example with d = 208 and sorted values 100, 200, 900, 950: the run 100..200
                    // is taken first, 900 starts a new run, and 900..950 replaces the first
                    // because it is equally long with a spread of 50 against 100. On a full tie
                    // the darker run stays.
                    if (len > blen || (len == blen && v[ord[k]] - v[ord[cs]] < v[ord[be]] - v[ord[bs]]))
                        bs = cs, be = k;
                }
                // If no pair agrees by the last pass, bs and be are both 0 and the darkest
                // exposure alone is the group. For values 100 and 1000 with tol 1, Median marks
                // the 100, and Reveal gives the other floor(900 / 16) = 56, then 3136 >> 8 = 12.
                if (be - bs + 1 >= 2 || q >= tol)
                    break;
            }
            for (int k = 0; k < N; ++k) {
                const int e = ord[k];
                if (m == MP_DETAIL_MEDIAN) {
                    if (k >= bs && k <= be)
                        out[e][i] = 65535;
                } else {
                    const int a = v[ord[bs]], b = v[ord[be]], x = v[e];
                    // floor and not integer division, because C++ truncates toward zero: -17 / 16
                    // would give -1 where the operator's rule gives -2.
                    const int d =
                        x < a ? (int)std::floor((x - a) / 16.0) : (x > b ? (int)std::floor((x - b) / 16.0) : 0);
                    out[e][i] = (uint16_t)std::min(65535, (d * d) >> 8);
                }
            }
        }
    }
    return out;
}

} // namespace

TEST(Detail, MembersOverSeveralExposuresMatchAPlainReference)
{
    const int W = 31, H = 21;
    for (int N : {2, 3, 4}) {
        std::vector<Pic48> pics;
        for (int e = 0; e < N; ++e) {
            Pic48 p = mptest::randomPic(W, H, 30 + e);
            for (size_t i = 0; i < p.size(); ++i)
                p[i] = (uint16_t)(p[i] / (e + 1)); // darker exposures, overlapping ranges
            pics.push_back(p);
        }
        // The maps are not reset between operators or tolerances, so a run must also write its
        // zeros; a mark left over from the previous run would fail the comparison.
        std::vector<std::vector<uint16_t>> maps(N, std::vector<uint16_t>((size_t)W * H, 9));
        std::vector<uint16_t *> pp, mp;
        for (int e = 0; e < N; ++e)
            pp.push_back(pics[e].data()), mp.push_back(maps[e].data());
        for (MP_DetailMember m :
             {MP_DETAIL_BRIGHT, MP_DETAIL_DARK, MP_DETAIL_SIMPLEMEDIAN, MP_DETAIL_MEDIAN, MP_DETAIL_REVEALLUM})
            for (int tol : {1, 4, 40}) {
                // Radius 0 is what the reference models. The run comes first because it leaves
                // behind the compression table that referenceRadius0 reads.
                ASSERT_EQ(MP_DetailRun(m, pp.data(), mp.data(), N, N, W, H, 0, tol, 0.5f, 0.0f, 0, 0.0f, 1.0f), 0);
                const auto ref = referenceRadius0(m, pics, W, H, tol);
                for (int e = 0; e < N; ++e)
                    for (size_t i = 0; i < (size_t)W * H; ++i)
                        ASSERT_EQ(maps[e][i], ref[e][i])
                            << "member " << m << " N " << N << " tol " << tol << " exposure " << e << " at " << i;
            }
    }
}

TEST(Detail, BandSplitAndThreadsDoNotChangeTheMaps)
{
    // With radius 3 a window reaches three rows up and down, so rows at the edge of a thread's
    // share depend on rows in its neighbour's. The results must be equal bit for bit, without a
    // tolerance.
    const int W = 37, H = 300;
    const int N = 3;
    std::vector<Pic48> pics;
    for (int e = 0; e < N; ++e)
        pics.push_back(mptest::randomPic(W, H, 50 + e));
    for (const Member &m : kMembers) {
        std::vector<std::vector<uint16_t>> a(N, std::vector<uint16_t>((size_t)W * H)), b = a;
        std::vector<uint16_t *> pp, ma, mb;
        for (int e = 0; e < N; ++e)
            pp.push_back(pics[e].data()), ma.push_back(a[e].data()), mb.push_back(b[e].data());
        {
            // The separate blocks end the life of the first ThreadCount before the second is
            // created.
            mptest::ThreadCount t(1);
            ASSERT_EQ(MP_DetailRun(m.m, pp.data(), ma.data(), N, N, W, H, 3, 5, 0.4f, 0.2f, 0, 0.0f, 1.0f), 0);
        }
        {
            mptest::ThreadCount t(7);
            ASSERT_EQ(MP_DetailRun(m.m, pp.data(), mb.data(), N, N, W, H, 3, 5, 0.4f, 0.2f, 0, 0.0f, 1.0f), 0);
        }
        EXPECT_EQ(a, b) << m.name;
    }
}

TEST(Detail, BrightestExposureWinsAndMajorityKeepsIt)
{
    // Three exposures of one scene at 1/1, 1/2 and 1/4: Bright marks the first
    // everywhere, Dark the last, the median the middle one.
    const int W = 20, H = 16;
    const Pic48 base = mptest::randomPic(W, H, 77);
    std::vector<Pic48> pics(3, base);
    // Shifting keeps the order at each sample, for example 1000, 500, 250, so exposure 0 is never
    // darker than 1, nor 1 darker than 2, whatever the window averages.
    for (int e = 1; e < 3; ++e)
        for (auto &v : pics[e])
            v = (uint16_t)(v >> e);
    std::vector<std::vector<uint16_t>> maps(3, std::vector<uint16_t>((size_t)W * H));
    uint16_t *pp[3] = {pics[0].data(), pics[1].data(), pics[2].data()};
    uint16_t *mp[3] = {maps[0].data(), maps[1].data(), maps[2].data()};
    struct {
        MP_DetailMember m;
        // Index of the exposure expected to hold 65535 at each pixel, borders included; the other
        // two maps must be 0 there.
        int want;
    } cases[] = {{MP_DETAIL_BRIGHT, 0}, {MP_DETAIL_DARK, 2}, {MP_DETAIL_SIMPLEMEDIAN, 1}};
    for (auto c : cases) {
        ASSERT_EQ(MP_DetailRun(c.m, pp, mp, 3, 3, W, H, 2, 0, 0.0f, 0.0f, 0, 0.0f, 1.0f), 0);
        for (int e = 0; e < 3; ++e)
            for (uint16_t v : maps[e])
                ASSERT_EQ(v, e == c.want ? 65535 : 0) << c.m << " exposure " << e;
    }
}
