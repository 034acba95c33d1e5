// The kernel frame: band splits, blocks and progress, the loop step, the
// kernel window derivation and the window weights.
#include "MP_calc.h"
#include "core/mp_settings.h"
#include "core/mp_tables.h"
#include "dispatch/mp_frame.h"
#include "progressentry.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Every row of 0..total is visited exactly once, the bands are contiguous and
// non-empty and the last ends at total.
void expect_exact_cover(const std::vector<std::pair<int, int>> &bands, int first, int endExclusive, const char *what)
{
    // A failed ASSERT_ returns from this helper only, so the calling test carries on after it.
    // With no bands at all, `at` stays at `first`, and an empty range passes the final check only
    // because nothing was emitted for it.
    int at = first;
    for (const auto &b : bands) {
        // Equality rather than an ordering test is what rules out gaps and overlaps at once: a gap
        // makes b.first larger than the previous end, an overlap makes it smaller.
        ASSERT_EQ(b.first, at) << what;
        ASSERT_LT(b.first, b.second) << what;
        at = b.second;
    }
    ASSERT_EQ(at, endExclusive) << what;
}

TEST(FrameBands, RowBandsCoverEveryRowOnce)
{
    // 16777217 is 2^24 + 1, the first positive integer a 32-bit float cannot hold, so band edges
    // rounded through float would show up as a last end that differs from H.
    const int heights[] = {0, 1, 2, 3, 5, 7, 31, 63, 64, 100, 1000, 4001, 6000, 16777217, 40000000};
    for (int H : heights) {
        for (int n = 1; n <= 70; ++n) {
            std::vector<std::pair<int, int>> bands;
            MP_ForEachBand(H, n, [&](int s, int e) { bands.emplace_back(s, e); });
            expect_exact_cover(bands, 0, H, "rows");
            ASSERT_LE((int)bands.size(), n);
            // Empty bands may be dropped only when there are too few rows; with at least one row
            // per band, all n have to appear.
            if (H >= n) {
                ASSERT_EQ((int)bands.size(), n) << "H " << H << " n " << n;
            }
        }
    }
    // Fewer rows than bands: empty bands are skipped.
    std::vector<std::pair<int, int>> bands;
    MP_ForEachBand(3, 8, [&](int s, int e) { bands.emplace_back(s, e); });
    EXPECT_EQ(bands, (std::vector<std::pair<int, int>>{{0, 1}, {1, 2}, {2, 3}}));
}

TEST(FrameBands, WindowBandsCoverEveryWindowRowOnce)
{
    for (int R = 0; R <= 70; ++R) {
        for (int n = 1; n <= 40; ++n) {
            std::vector<std::pair<int, int>> bands;
            // The window callback gets an inclusive last row, unlike the row bands, so 1 is added
            // to reuse the half-open cover check. R = 4 must therefore cover -4 up to but
            // excluding 5, and R = 0 is the single row 0.
            MP_ForEachWindowBand(R, n, [&](int first, int last) { bands.emplace_back(first, last + 1); });
            expect_exact_cover(bands, -R, R + 1, "window rows");
        }
    }
    std::vector<std::pair<int, int>> bands;
    MP_ForEachWindowBand(500, 8, [&](int f, int l) { bands.emplace_back(f, l); });
    ASSERT_EQ(bands.size(), 8u);
    // 1001 is 2 * 500 + 1 rows; 1001 / 8 truncates to 125, and 125 - 500 gives -375. As that end
    // is inclusive, the first band holds 126 rows.
    EXPECT_EQ(bands.front(), std::make_pair(-500, -375)); // (int)(1001 / 8) - 500
    EXPECT_EQ(bands.back().second, 500);
}

TEST(FrameBands, BlocksCoverEveryRowOnceAndEndAtTheHeight)
{
    const int heights[] = {1, 5, 63, 64, 200, 511, 512, 2049, 7000, 24001};
    for (int H : heights) {
        for (int threads : {1, 2, 3, 8, 12, 33}) {
            for (int mult : {1, 2}) {
                std::vector<std::pair<int, int>> bands;
                std::vector<int> blockEnds;
                // The first callback receives half-open bands, the second the block's index and
                // the end row of its last band. An ASSERT_ inside the lambda leaves only the
                // lambda.
                MP_ForEachBlockBand(
                    H, threads, threads * mult, [&](int s, int e) { bands.emplace_back(s, e); },
                    [&](int k, int lastEnd) {
                        ASSERT_EQ(k, (int)blockEnds.size());
                        blockEnds.push_back(lastEnd);
                    });
                expect_exact_cover(bands, 0, H, "blocks");
                // The block count depends on the thread count, not on the bands per block, so mult
                // must not change it. 200 rows on 1 thread give 200 / 64 = 3 blocks; 5 rows give
                // 0, raised to 1.
                const int nb = std::max(1, (int)((float)H / (float)(threads * 64)));
                ASSERT_EQ((int)blockEnds.size(), nb) << H << "/" << threads;
                // Rows left over by the truncated block count still have to land in some block, so
                // the last one ends exactly at H.
                ASSERT_EQ(blockEnds.back(), H);
                for (size_t k = 1; k < blockEnds.size(); ++k)
                    ASSERT_GE(blockEnds[k], blockEnds[k - 1]);
            }
        }
    }
    EXPECT_EQ(MP_BlockCount(6000, 8), 11);
    EXPECT_EQ(MP_BlockCount(511, 8), 1);
    EXPECT_EQ(MP_BlockCount(0, 8), 1);
}

// ---- passes on the task layer ------------------------------------------------

struct RowMarks {
    // One counter per row. They are atomic because bands may run on several threads, and a row
    // visited twice by different threads must read 2 instead of losing an increment.
    std::unique_ptr<std::atomic<int>[]> hits;
    int n;
    explicit RowMarks(int count) : hits(new std::atomic<int>[count]), n(count)
    {
        // new[] without an initializer need not zero the atomics, so each one is set before any
        // pass runs.
        for (int i = 0; i < n; ++i)
            hits[i] = 0;
    }
    bool each_once() const
    {
        for (int i = 0; i < n; ++i)
            if (hits[i].load() != 1)
                return false;
        return true;
    }
};

void mark_rows(TaskFuncParams tp)
{
    // The task receives its RowMarks through the untyped auxbuf1, so the caller has to keep that
    // object alive until the pass has returned. y_end is exclusive here.
    auto *m = static_cast<RowMarks *>(tp.auxbuf1);
    for (int y = tp.y_start; y < tp.y_end; ++y)
        m->hits[y]++;
}

void mark_window_rows(TaskFuncParams tp)
{
    // aux1 carries R and shifts the signed window row to an array index: with R = 17, dy = -17
    // hits index 0 and dy = 17 hits index 34, the last of 2 * R + 1.
    auto *m = static_cast<RowMarks *>(tp.auxbuf1);
    for (int dy = tp.y_start; dy <= tp.y_end; ++dy) // inclusive
        m->hits[dy + tp.aux1]++;
}

struct Progress {
    // The sink is a plain function pointer without captured state, so the log lives in a
    // function-local static. It outlasts each test and has to be cleared before a measurement. It
    // takes no lock, so messages must not arrive concurrently.
    static std::vector<std::pair<int, float>> &log()
    {
        static std::vector<std::pair<int, float>> l;
        return l;
    }
    static void sink(int c, float p) { log().emplace_back(c, p); }
};

class FramePasses : public ::testing::Test {
protected:
    // Thread count and message sink are process-wide, so both are saved here and put back in
    // TearDown. The progress globals chosen below map a finished share s to 0.25 + 0.5 * s, which
    // is why the tests expect values up to 0.75.
    void SetUp() override
    {
        m_threads = MP_idealThreadCount;
        m_prevSink = C_SetMessageSink(&Progress::sink);
        Progress::log().clear();
        category = 7;
        progressstart = 0.25f;
        progressdelta = 0.5f;
    }
    void TearDown() override
    {
        C_SetMessageSink(m_prevSink);
        MP_UI_SetIdealThreadCount(m_threads);
    }
    int m_threads = 1;
    MP_ProgressSink m_prevSink = nullptr;
};

TEST_F(FramePasses, RowTableAndWindowPassesTouchEachEntryOnce)
{
    for (int threads : {1, 3, 8, 40}) {
        MP_UI_SetIdealThreadCount(threads);
        // 39 rows on 40 threads, and the smaller heights, cover the case of fewer rows than
        // threads.
        for (int H : {1, 2, 5, 39, 1000}) {
            RowMarks m(H);
            TaskFuncParams tp = {};
            tp.auxbuf1 = &m;
            MP_RunRowBands(mark_rows, tp, H);
            EXPECT_TRUE(m.each_once()) << "H " << H << " threads " << threads;
        }
        for (int entries : {65536, 16384}) {
            RowMarks m(entries);
            TaskFuncParams tp = {};
            tp.auxbuf1 = &m;
            MP_RunTableBands(mark_rows, tp, entries);
            EXPECT_TRUE(m.each_once()) << entries;
        }
        for (int R : {1, 2, 17, 500}) {
            RowMarks m(2 * R + 1);
            TaskFuncParams tp = {};
            tp.auxbuf1 = &m;
            tp.aux1 = R;
            MP_RunWindowBands(mark_window_rows, tp, R);
            EXPECT_TRUE(m.each_once()) << "R " << R;
        }
    }
}

TEST_F(FramePasses, BlocksReportProgressAtTheirCadence)
{
    MP_UI_SetIdealThreadCount(2); // 128 rows per block
    // 1202 / 128 is 9.39, truncated to 9 blocks, so the 50 extra rows do not form a tenth.
    const int H = 128 * 9 + 50;   // 9 blocks
    RowMarks m(H);
    TaskFuncParams tp = {};
    tp.auxbuf1 = &m;
    MP_RunBlocks(mark_rows, tp, H, 4);
    EXPECT_TRUE(m.each_once());
    const auto &log = Progress::log();
    ASSERT_EQ(log.size(), 3u); // blocks 0, 4 and 8
    EXPECT_EQ(log[0].first, 7);
    for (const auto &e : log) {
        EXPECT_GT(e.second, 0.25f);
        EXPECT_LE(e.second, 0.75f);
    }
    EXPECT_FLOAT_EQ(log.back().second, 0.75f); // the last block ends at H
    // Block 0 need not end at exactly one ninth of the rows, hence the tolerance: an end at row
    // 128 gives 0.25 + 0.5 * 128 / 1202 = 0.303 against the expected 0.306.
    EXPECT_NEAR(log[0].second, 0.25f + 0.5f / 9.0f, 0.01f);

    // Fewer rows than 64 per thread: one block, reported even at cadence 8.
    Progress::log().clear();
    MP_UI_SetIdealThreadCount(8);
    RowMarks small(100);
    tp.auxbuf1 = &small;
    MP_RunBlocks(mark_rows, tp, 100, 8);
    EXPECT_TRUE(small.each_once());
    ASSERT_EQ(Progress::log().size(), 1u);
    EXPECT_FLOAT_EQ(Progress::log()[0].second, 0.75f);

    // No rows at all: nothing runs and the progress is still finite.
    Progress::log().clear();
    // Zero rows still count as one block, whose share would be 0 / 0; the message must report
    // completion instead.
    MP_RunBlocks(mark_rows, tp, 0, 1);
    ASSERT_EQ(Progress::log().size(), 1u);
    EXPECT_FLOAT_EQ(Progress::log()[0].second, 0.75f);
    Progress::log().clear();
    // This run marks the rows of `small` a second time, so each_once no longer holds for it and
    // only the log is checked.
    MP_RunBlocks(mark_rows, tp, 100, 0); // a kernel that reports nothing
    EXPECT_TRUE(Progress::log().empty());
}

// The pass that joins only where progress goes out: the same messages as the
// joined blocks, every row once, and when a message goes out every row it
// counts as done is done.
struct RowsAtMessage {
    // Returns a reference to the pointer so a test can choose which marks the sink counts. It
    // starts as null and must be set before the first message, since the sink dereferences it.
    static RowMarks *&marks()
    {
        static RowMarks *m = nullptr;
        return m;
    }
    static std::vector<int> &done()
    {
        static std::vector<int> d;
        return d;
    }
    static void sink(int c, float p)
    {
        // Forwarding to the common log keeps both lists in step: done()[i] is the number of row
        // visits at the moment log()[i] was sent.
        Progress::sink(c, p);
        int n = 0;
        for (int i = 0; i < marks()->n; ++i)
            n += marks()->hits[i].load();
        done().push_back(n);
    }
};

TEST_F(FramePasses, BlocksJoinedAtProgressReportLikeJoinedBlocks)
{
    C_SetMessageSink(&RowsAtMessage::sink);
    for (int threads : {1, 2, 8}) {
        MP_UI_SetIdealThreadCount(threads);
        for (int H : {0, 1, 100, 128 * 9 + 50, 4000}) {
            for (int cadence : {0, 1, 4, 8}) {
                // H = 0 still gets one counter, which no pass touches; that is why each_once is
                // checked only for H > 0.
                const int rows = H > 0 ? H : 1;
                RowMarks joined(rows), atProgress(rows);
                TaskFuncParams tp = {};
                Progress::log().clear();
                RowsAtMessage::marks() = &joined;
                tp.auxbuf1 = &joined;
                MP_RunBlocks(mark_rows, tp, H, cadence);
                // `const auto` makes a copy here although log() returns a reference; a reference
                // would be emptied by the clear on the next line.
                const auto expected = Progress::log();
                Progress::log().clear();
                // The joined run went through the same sink and filled done() too, so it is
                // emptied to leave only the counts of the second run.
                RowsAtMessage::done().clear();
                RowsAtMessage::marks() = &atProgress;
                tp.auxbuf1 = &atProgress;
                MP_RunBlocksJoinAtProgress(mark_rows, tp, H, cadence);
                const std::string at = "H " + std::to_string(H) + " threads " + std::to_string(threads) + " cadence " +
                                       std::to_string(cadence);
                EXPECT_EQ(Progress::log(), expected) << at;
                if (H > 0) {
                    EXPECT_TRUE(atProgress.each_once()) << at;
                }
                for (size_t i = 0; i < Progress::log().size(); ++i) {
                    // Inverts the progress mapping: 0.75 becomes a share of 1, meaning all H rows.
                    // The tolerance below absorbs float rounding yet stays under one row, 0.9 at H
                    // = 4000.
                    const float share = (Progress::log()[i].second - 0.25f) / 0.5f;
                    EXPECT_NEAR(RowsAtMessage::done()[i], share * H, 0.5 + 1e-4 * H) << at << " message " << i;
                }
            }
        }
    }
}

// ---- loop step, kernel window, task choice -------------------------------------

TEST(FrameLoopstep, Divisor)
{
    MP_Params p = {};
    // The expected value is loopstep + kernelsize / divisor in integer arithmetic, at least 1. For
    // {2, 23, 11.9} that is 2 + 23 / 11 = 4; for {-5, 3, 1} it is -2, raised to 1. NaN counts as a
    // divisor of 1, while infinity makes the quotient 0.
    const struct {
        int loopstep, kernelsize;
        float mult;
        int want;
    } cases[] = {
        {1, 10, 11.375f, 1},                      // 10 / 11 is 0 in integers
        {1, 100, 11.375f, 10},                    // 100 / 11
        {2, 23, 11.9f, 4},                        // the divisor is truncated to 11
        {1, 10, 1.0f, 11},     {1, 10, 0.5f, 11}, // a divisor below 1 counts as 1
        {1, 10, 0.0f, 11},     {1, 10, -3.0f, 11}, {1, 10, NAN, 11},
        {1, 10, INFINITY, 1},  {0, 0, 11.0f, 1}, // a step never falls below 1
        {-5, 3, 1.0f, 1},
    };
    for (const auto &c : cases) {
        p.cpu_loopstep_mulitplier = c.mult;
        EXPECT_EQ(MP_calcLoopstep(c.loopstep, c.kernelsize, &p), c.want)
            << c.loopstep << " " << c.kernelsize << " " << c.mult;
    }
    // Without parameters the divisor is 1, giving 1 + 10 / 1.
    EXPECT_EQ(MP_calcLoopstep(1, 10, nullptr), 11);
}

TEST(FrameWindow, RadiusStepAndWeightFactor)
{
    MP_Params p = {};
    p.loopstep = 1;
    p.previewscalingfactor = 1.0f;
    p.unit_kernel_multiplier = 1.0f;
    p.cpu_loopstep_mulitplier = 11.375f;

    MP_KernelWindow w = MP_DeriveKernelWindow(500.0f, 0.001f, &p); // 0.5 -> R 0
    EXPECT_EQ(w.R, 1);
    EXPECT_EQ(w.step, 1);
    // 65535 / (2 * R * R) with R = 1. The factor scales a squared distance to a table index, so
    // the window corner at 2 * R * R reaches the last entry, 65535.
    EXPECT_FLOAT_EQ(w.f, 32767.5f);

    w = MP_DeriveKernelWindow(500.0f, 0.2f, &p); // R 100, step 1 + 100/11 = 10
    EXPECT_EQ(w.step, 10);
    EXPECT_EQ(w.R, 100);
    EXPECT_FLOAT_EQ(w.f, 65535.0f / (2.0f * 100.0f * 100.0f));

    // 107 / 11 is 9, so the step is 10 and the radius is rounded down to a multiple of it.
    w = MP_DeriveKernelWindow(500.0f, 0.215f, &p); // R 107, step 10 -> 100
    EXPECT_EQ(w.R, 100);

    // Parameter values from files: no non-finite or oversized radius.
    for (float slider : {NAN, -INFINITY, -2.0f}) {
        w = MP_DeriveKernelWindow(500.0f, slider, &p);
        EXPECT_EQ(w.R, 1) << slider;
    }
    for (float slider : {INFINITY, 40.0f, 1e30f}) {
        w = MP_DeriveKernelWindow(500.0f, slider, &p);
        EXPECT_LE(w.R, MP_MAX_KERNEL_HEIGHT) << slider;
        EXPECT_GE(w.R, 1);
        // The multiple has to survive the size limit as well: only then does stepping from -R land
        // on both 0 and R.
        EXPECT_EQ(w.R % w.step, 0);
    }
}

TEST(FrameWindow, FullOrReducedTask)
{
    MP_Params p = {};
    // The full task is expected when the truncated mode is nonzero, the opacity is below 100 or
    // geometry is needed. A mode of 0.9 truncates to 0 and NaN counts as 0, so neither asks for
    // it; opacities above 100 behave like 100.
    const struct {
        float mode, opacity;
        int geometry;
        bool full;
    } cases[] = {
        {0.0f, 100.0f, 0, false}, {1.0f, 100.0f, 0, true}, {0.9f, 100.0f, 0, false}, {0.0f, 99.0f, 0, true},
        {0.0f, 100.0f, 2, true},  {NAN, 100.0f, 0, false}, {1e30f, 100.0f, 0, true}, {0.0f, 150.0f, 0, false},
        {0.0f, 1e30f, 0, false},  {0.0f, -5.0f, 0, true},  {0.0f, -1e30f, 0, true},
    };
    for (const auto &c : cases) {
        p.p[4][0] = c.mode;
        p.p[4][1] = c.opacity;
        p.geometry_needed = c.geometry;
        EXPECT_EQ(MP_UseFullTask(&p, 4), c.full) << c.mode << " " << c.opacity << " " << c.geometry;
    }
}

TEST(FrameWindow, LayerOpacityFromAFile)
{
    // Non-finite values all mean fully opaque, so -INFINITY gives 1 while the finite -1e30 is
    // clamped to 0.
    const struct {
        float percent, fraction;
    } cases[] = {
        {100.0f, 1.0f},    {50.0f, 0.5f},  {0.0f, 0.0f},  {NAN, 1.0f},   {INFINITY, 1.0f},
        {-INFINITY, 1.0f}, {250.0f, 1.0f}, {1e30f, 1.0f}, {-5.0f, 0.0f}, {-1e30f, 0.0f},
    };
    for (const auto &c : cases)
        EXPECT_EQ(MP_LayerOpacityFraction(c.percent), c.fraction) << c.percent;
}

TEST(FrameWindow, ParamInt)
{
    EXPECT_EQ(MP_ParamInt(3.9f, 0, 10), 3);
    // Truncation goes toward zero, so -0.5 becomes 0 and not -1. NaN yields the lower bound, and
    // values too large for an int yield the bound on their side.
    EXPECT_EQ(MP_ParamInt(-0.5f, -5, 10), 0);
    EXPECT_EQ(MP_ParamInt(NAN, 2, 10), 2);
    EXPECT_EQ(MP_ParamInt(1e20f, 0, 500), 500);
    EXPECT_EQ(MP_ParamInt(-INFINITY, 1, 500), 1);
}

TEST(FrameWindow, WindowWeightsFillTheWholeWindow)
{
    MP_BuildLookupTables();
    const int saved = MP_idealThreadCount;
    MP_UI_SetIdealThreadCount(3);
    const float sentinel = -5.0f;
    // A negative filler makes untouched cells recognisable, so the checks just outside the window
    // can detect a write past its edge.
    std::fill(localexp, localexp + MP_LOCALEXP_SIZE * MP_LOCALEXP_SIZE, sentinel);
    const int R = 4;
    const float f = 65535.0f / (2.0f * R * R);
    MP_FillWindowWeights(R, f);
    // The window centre sits at row 500, column 500 of the table, so offsets from -500 to 500 are
    // addressable whatever R is.
    auto at = [](int dx, int dy) { return localexp[(dy + 500) * MP_LOCALEXP_SIZE + dx + 500]; };
    for (int dy = -R; dy <= R; ++dy)
        for (int dx = -R; dx <= R; ++dx) {
            // With R = 4, f is about 2047.97: offset (1, 0) reads entry 2047, and the corner's
            // squared distance of 32 reaches the top of the table, where min keeps the index in
            // range.
            const int i = std::min(65535, (int)((float)(dx * dx + dy * dy) * f));
            ASSERT_EQ(at(dx, dy), MP_exp_table[i]) << dx << "," << dy;
        }
    EXPECT_EQ(at(0, 0), 1.0f);
    EXPECT_EQ(at(R, R), MP_exp_table[65535]); // the corners saturate the index
    EXPECT_EQ(at(R + 1, 0), sentinel);
    EXPECT_EQ(at(0, -R - 1), sentinel);

    // At the corner the squared distance is 500000, and times 32767.5 that is about 1.6e10, more
    // than a 32-bit int holds. The weight must still come from the last entry.
    MP_FillWindowWeights(500, 32767.5f); // the largest window stays inside
    EXPECT_EQ(at(-500, -500), MP_exp_table[65535]);
    EXPECT_EQ(at(500, 500), MP_exp_table[65535]);
    MP_UI_SetIdealThreadCount(saved);
}

} // namespace
