// The dispatcher: name matching, the refused names, the null-buffer answer and
// the progress globals.
#include "MP_calc.h"
#include "MP_kernels.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_frame.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The row numbers of the kernel list, in its order; the dispatcher has one
// row for each.
const int kListedRows[] = {
#define MP_KERNEL(ROW, ...) ROW,
#include "dispatch/mp_kernels.def"
#undef MP_KERNEL
};
// Counted at compile time from the list itself, so it can be checked against what the dispatcher
// reports at run time.
constexpr int kRows = int(sizeof(kListedRows) / sizeof(kListedRows[0]));

// Zero-based rows in the order they ran. It is global because recordRow is a plain function with
// no object of its own to keep them in.
std::vector<int> g_calls;

// Records the row and answers with a value of its own, so the dispatcher's
// result tells which row ran last.
int recordRow(int row, int, int, uint16_t *, uint16_t *, int, int, MP_Params *)
{
    g_calls.push_back(row);
    return 1000 + row;
}

// While it lives, rows are recorded instead of running their kernels. The destructor puts the
// previous hook back, also when a failed ASSERT leaves the test early.
struct HookScope {
    HookScope()
    {
        g_calls.clear();
        prev = MP_DispatchSetTestHook(&recordRow);
    }
    ~HookScope() { MP_DispatchSetTestHook(prev); }
    MP_DispatchHook prev;
};

// The defaults serve tests that do not look at the progress values; the progress test passes its
// own.
int run(const char *name, uint16_t *src, uint16_t *dst, MP_Params *p, int cat = 3, float start = 0.25f,
        float delta = 0.5f)
{
    return MP_UI_executeKernel(name, 2, 2, src, dst, 6, 6, p, cat, start, delta);
}

// Finds the zero-based row by its complete name, so tests need not spell out row numbers; -1 means
// not listed.
int rowOf(const char *name)
{
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        if (std::strcmp(MP_DispatchRowName(i), name) == 0)
            return i;
    return -1;
}

// The destination starts as zeros and the parameter record is released together with the struct.
struct Buffers {
    uint16_t src[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    uint16_t dst[12] = {};
    std::unique_ptr<MP_Params> p{new MP_Params()};
};

} // namespace

TEST(Dispatcher, TableHasTheRowsInTheirTestOrder)
{
    ASSERT_GT(kRows, 0);
    ASSERT_EQ(MP_DispatchRowCount(), kRows);
    // Row numbers are 1-based in the order the rows are tried, and the list
    // numbers its rows so.
    for (int i = 0; i < kRows; ++i)
        EXPECT_EQ(kListedRows[i], i + 1) << MP_DispatchRowName(i);
    const struct {
        int row;
        const char *name;
    } cases[] = {{1, "MP_calcPixelCombinedPrePass"},  {7, "MP_calcPixelTMmeandiff"},
                 {10, "MP_calcPixelTMmeanexp"},       {44, "MP_calcPixelSyntheticExposePicture"},
                 {91, "MP_calcPixelSharpen"},         {96, "MP_calcPixelSubSharpen"},
                 {184, "MP_calcPixelDirBlur"},        {185, "MP_calcPixelDirSharpen"},
                 {189, "MP_calcPixelRadialBlur"},     {192, "MP_calcPixelColorSpaceConversion"},
                 {245, "MP_calcPixelpercentbwpoint"}, {286, "MP_calcPixelHDRlinBlurHorVer"}};
    // The table counts rows from 1 while MP_DispatchRowName counts from 0, hence the minus one.
    for (const auto &c : cases)
        EXPECT_STREQ(MP_DispatchRowName(c.row - 1), c.name) << c.row;
    // kRows is the first index past the end. Indexes outside the table on either side must answer
    // null instead of reading beyond it.
    EXPECT_EQ(MP_DispatchRowName(kRows), nullptr);
    EXPECT_EQ(MP_DispatchRowKernel(kRows), nullptr);
    EXPECT_EQ(MP_DispatchRowName(-1), nullptr);
}

TEST(Dispatcher, EveryCompleteNameRunsExactlyItsOwnRow)
{
    Buffers b;
    HookScope hook;
    for (int i = 0; i < MP_DispatchRowCount(); ++i) {
        // HookScope clears the record only when it is created, so each round has to clear it again
        // to count its own calls.
        g_calls.clear();
        const int r = run(MP_DispatchRowName(i), b.src, b.dst, b.p.get());
        ASSERT_EQ(g_calls.size(), 1u) << MP_DispatchRowName(i);
        EXPECT_EQ(g_calls[0], i) << MP_DispatchRowName(i);
        EXPECT_EQ(r, 1000 + i) << MP_DispatchRowName(i);
    }
}

TEST(Dispatcher, ShortenedNamesRunEveryRowTheyBeginInOrder)
{
    Buffers b;
    HookScope hook;
    // The result is that of the last row run. TMmeandiff is row 7 and TMmeanexp row 10 in the
    // list, so the zero-based calls are 6 to 9 and the answer is 1009.
    EXPECT_EQ(run("MP_calcPixelTMmean", b.src, b.dst, b.p.get()), 1000 + 9);
    EXPECT_EQ(g_calls, (std::vector<int>{6, 7, 8, 9}));

    g_calls.clear();
    EXPECT_EQ(run("MP_calcPixelTMiter", b.src, b.dst, b.p.get()), 1000 + 17);
    EXPECT_EQ(g_calls, (std::vector<int>{16, 17}));

    // Sharpen does not run SubSharpen or HDSharpen, DeNoiseLumHD not DeNoiseLumIterHD.
    g_calls.clear();
    run("MP_calcPixelSharpen", b.src, b.dst, b.p.get());
    run("MP_calcPixelDeNoiseLumHD", b.src, b.dst, b.p.get());
    // Both runs are recorded one after the other without clearing, so the vector shows one row for
    // each. A name has to match from its beginning; ending in the same word is not enough.
    EXPECT_EQ(g_calls, (std::vector<int>{rowOf("MP_calcPixelSharpen"), rowOf("MP_calcPixelDeNoiseLumHD")}));
}

TEST(Dispatcher, NamesWithoutRowRunNothing)
{
    Buffers b;
    HookScope hook;
    // The first six differ from listed names by an unknown kernel, extra characters at the end, a
    // missing prefix or letter case.
    const char *names[] = {"MP_calcPixel3dstereo", "MP_calcPixelDetailMedian", "MP_calcPixelSharpenX",
                           "MP_calcPixelSharpen ", "calcPixelSharpen", "mp_calcpixelsharpen",
                           // refused: they would match every row
                           "", "MP_calcPixel", "MP_calc", "M"};
    for (const char *n : names) {
        // The hook answers with 1000 or more, so 0 can only come from the dispatcher itself.
        EXPECT_EQ(run(n, b.src, b.dst, b.p.get()), 0) << n;
    }
    EXPECT_EQ(run(nullptr, b.src, b.dst, b.p.get()), 0);
    EXPECT_TRUE(g_calls.empty());
}

TEST(Dispatcher, UnknownNameLeavesTheDestinationUntouched)
{
    Buffers b;
    // A fresh destination is all zeros, which would hide a kernel that writes zeros; 777 makes any
    // write visible. No hook is set here, so a kernel matched by mistake would really run.
    for (uint16_t &v : b.dst)
        v = 777;
    EXPECT_EQ(run("MP_calcPixel3dstereo", b.src, b.dst, b.p.get()), 0);
    for (uint16_t v : b.dst)
        EXPECT_EQ(v, 777);
}

TEST(Dispatcher, MissingBufferGivesMinusTwoAfterStoringProgress)
{
    Buffers b;
    HookScope hook;
    struct {
        uint16_t *src, *dst;
        bool params;
    } cases[] = {{b.src, nullptr, true}, {nullptr, b.dst, true}, {nullptr, nullptr, true}, {b.src, b.dst, false}};
    int cat = 10;
    for (const auto &c : cases) {
        ++cat;
        // Each case gets values of its own, so one left over from the case before is noticed. The
        // first has cat 11, start 0.125 and delta 0.34375. All are exact in binary, which allows
        // comparing floats for equality.
        const float start = 0.125f * (float)(cat - 10), delta = 0.03125f * (float)cat;
        EXPECT_EQ(MP_UI_executeKernel("MP_calcPixelSharpen", 4, 4, c.src, c.dst, 6, 6, c.params ? b.p.get() : nullptr,
                                      cat, start, delta),
                  -2);
        EXPECT_EQ(category, cat);
        EXPECT_EQ(progressstart, start);
        EXPECT_EQ(progressdelta, delta);
    }
    // No row may have run: the missing buffer has to be noticed before any kernel is called.
    EXPECT_TRUE(g_calls.empty());

    // A regular call stores them as well.
    run("MP_calcPixel3ddof", b.src, b.dst, b.p.get(), 42, 0.75f, 0.0625f);
    EXPECT_EQ(category, 42);
    EXPECT_EQ(progressstart, 0.75f);
    EXPECT_EQ(progressdelta, 0.0625f);
}

TEST(Dispatcher, BuiltKernelsAreBound)
{
    // The kernels of this family are part of the library: their rows bind.
    for (const char *n : {"MP_calcPixelSharpen", "MP_calcPixelSubSharpen", "MP_calcPixelDirSharpen",
                          "MP_calcPixelDirBlur", "MP_calcPixelRadialBlur"})
        EXPECT_NE(MP_DispatchRowKernel(rowOf(n)), nullptr) << n;
    // Beyond being bound at all, the row must point to the function of the same name.
    EXPECT_EQ(MP_DispatchRowKernel(rowOf("MP_calcPixelSharpen")), &MP_calcPixelSharpen);
}
