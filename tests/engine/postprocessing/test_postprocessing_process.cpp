// Processing a filter stack: the work buffers, the operator loop's call
// sequences and progress shares, the special multi-pass kernels, the thread
// rules and the checks on outside input.
#include "process_fixture.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "openclmanager.h"

#include <QThread>

#include <algorithm>

#include <cmath>
#include <limits>
#include <thread>

using namespace process_test;

namespace {

// The two kernels the fixed stages always hand over with a neutral dock.
const std::vector<std::string> kFixed = {"MP_calcPixelGradationLagrange", "MP_calcPixelLocalContrast"};

// Records a library setting as each kernel call finds it.
template <int (*Read)()>
struct SSettingProbe : CRecordingExecutor {
    // Reads the setting before handing the call on to the recorder. Entry i of seen therefore
    // tells what the setting was when calls[i] arrived, and every call adds one entry to both
    // lists.
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float s, float d, bool up, bool down) override
    {
        seen.push_back(Read());
        return CRecordingExecutor::Execute(name, w, h, src, dst, params, category, s, d, up, down);
    }
    // Runs parallel to calls by index, so a test that clears one between two runs has to clear the
    // other as well.
    std::vector<int> seen;
};

} // namespace

// ------------------------------------------------------------ work buffers

TEST_F(ProcessTest, InitBufferFitsAndReusesTheBuffer)
{
    // Three shorts per pixel. Every sample is 1000, so a later buffer filled with 2000 can be told
    // apart by any single sample.
    std::vector<unsigned short> src(40 * 20 * 3, 1000);
    // The source has the ratio 2:1. A request of 20x20 keeps its width and gets the height 20 / 2
    // = 10. A request that is larger than the source, or has a zero side, yields the full 40x20
    // instead.
    struct Case {
        QSize requested, expected;
    } cases[] = {
        {QSize(80, 40), QSize(40, 20)}, // larger than the source
        {QSize(0, 10), QSize(40, 20)},  // a zero side
        {QSize(20, 20), QSize(20, 10)}, // fitted to the aspect ratio
        {QSize(10, 10), QSize(10, 5)},
    };
    for (const Case &c : cases) {
        // The last argument picks the buffer: true fills the preview buffer that is read back
        // below, false the main work buffer used in the second half of the test.
        CPostProcessing::InitBuffer(src.data(), QSize(40, 20), c.requested, true);
        EXPECT_EQ(CPostProcessing::GetPreviewBufferSize(), c.expected)
            << c.requested.width() << "x" << c.requested.height();
        ASSERT_NE(CPostProcessing::GetPreviewBuffer(), nullptr);
    }

    // Same fitted size: the same buffer, new content.
    CPostProcessing::InitBuffer(src.data(), QSize(40, 20), QSize(40, 20), false);
    // Kept as a bare pointer just to compare addresses. If the next call allocated anew, callers
    // that hold the buffer across an equal-sized refill would be left with the old address.
    unsigned short *first = CPostProcessing::GetBuffer();
    std::vector<unsigned short> other(40 * 20 * 3, 2000);
    CPostProcessing::InitBuffer(other.data(), QSize(40, 20), QSize(40, 20), false);
    EXPECT_EQ(CPostProcessing::GetBuffer(), first);
    EXPECT_EQ(CPostProcessing::GetBuffer()[0], 2000);

    // Released buffers come back although the recorded size still matches.
    CPostProcessing::DeleteBuffer();
    // After the release the pointer is null while the size still says 40x20. A reuse check that
    // looked at the size alone would take the buffer for present and copy into nothing.
    EXPECT_EQ(CPostProcessing::GetBuffer(), nullptr);
    EXPECT_EQ(CPostProcessing::GetBufferSize(), QSize(40, 20));
    CPostProcessing::InitBuffer(src.data(), QSize(40, 20), QSize(40, 20), false);
    ASSERT_NE(CPostProcessing::GetBuffer(), nullptr);
    // Index 3 * 40 * 20 - 1 = 2399 is the last sample of the picture, so this shows that the copy
    // reaches the end and not just the first row.
    EXPECT_EQ(CPostProcessing::GetBuffer()[3 * 40 * 20 - 1], 1000);
}

// The background colour is a static of IExposure, shared by all exposures, and CreatePixmap writes
// it as a side effect.
TEST_F(ProcessTest, PixmapWithoutBorderFlagSetsTheDarkBackground)
{
    MakeBuffer(30, 30, true);
    // A start value other than 46 makes sure that the 46 found afterwards was written by
    // CreatePixmap and was not there before.
    IExposure::sm_pbBackgroundColor[0] = IExposure::sm_pbBackgroundColor[1] = IExposure::sm_pbBackgroundColor[2] = 7;
    CPostProcessing::CreatePixmap(false, true);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[0], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[1], 46);
    EXPECT_EQ(IExposure::sm_pbBackgroundColor[2], 46);
}

// ------------------------------------------------------------------ Process

TEST_F(ProcessTest, NullWorkBufferDoesNothing)
{
    // The stack below has an active operator and a pending recalculation, so the missing buffer is
    // the one reason for the run to do nothing.
    CPostProcessing::DeleteBuffer();
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.m_bRecalcNeeded = true;
    stack.Process(100, 100, false);
    // Steps for the main window may be queued rather than called at once. Running the event loop
    // lets them arrive, otherwise the empty call list below would prove little.
    QCoreApplication::processEvents();
    EXPECT_TRUE(exec.calls.empty());
    EXPECT_TRUE(host.calls.isEmpty());
    // The flag has to survive a run that computed nothing, or the pending recalculation would be
    // forgotten once a buffer exists.
    EXPECT_TRUE(stack.m_bRecalcNeeded);
}

// A stack whose sole entry is switched off counts as empty: no operator kernel runs, yet the fixed
// stages, the main window steps and the closing progress still take place.
TEST_F(ProcessTest, EmptyStackRunsTheFixedStagesAndTheMainWindowSteps)
{
    MakeBuffer(64, 48, false);
    CPostProcessing stack;
    SOperator off = Operator("MP_calcPixelSharpen");
    off.bActive = false;
    stack.m_veOperators.append(off);
    stack.m_bRecalcNeeded = true;
    stack.Process(640, 480, false);

    EXPECT_EQ(exec.Names(), kFixed);
    EXPECT_TRUE(host.calls.contains("FitToScreenOnFirstCalculation"));
    EXPECT_TRUE(host.calls.contains("OnResultChanged"));
    EXPECT_TRUE(host.calls.contains("SetLuminanceRGBBySliderValues"));
    EXPECT_FALSE(stack.m_bRecalcNeeded);
    // The scaling is the buffer width divided by the width handed to Process: 64 / 640 = 0.1.
    EXPECT_FLOAT_EQ(exec.calls[0].scaling, 0.1f);
    // T counts as 1: the stack's end is reported as complete.
    bool stackDone = false, sharpenDone = false;
    // Messages without text carry bare progress fractions. Category 5 is the operator stack,
    // category 34 the sharpening, and both have to reach exactly 1.0 although neither had any work
    // to do.
    for (const auto &m : sink.messages) {
        stackDone |= !m.hasText && m.category == 5 && m.progress == 1.0f;
        sharpenDone |= !m.hasText && m.category == 34 && m.progress == 1.0f;
    }
    EXPECT_TRUE(stackDone);
    EXPECT_TRUE(sharpenDone);
}

// Follows one run with two active entries and an inactive one between them, and checks the
// parameter rows, the split of the progress range and the order of the messages.
TEST_F(ProcessTest, OperatorsGetTheirRowsAndProgressShares)
{
    MakeBuffer(64, 64, false);
    CPostProcessing stack;
    // The fixture's operator has the given number of rows. Value 0 of the first row is the
    // strength, and value 1 of row r holds r + 1, which lets the checks below recognise each row
    // in the kernel block.
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen", 3, 0.7f));
    SOperator skipped = Operator("MP_calcPixelColorIntensity");
    skipped.bActive = false;
    stack.m_veOperators.append(skipped);
    SOperator smooth = Operator("MP_calcPixelColorIntensity", 4, 0.9f); // geometry row 3
    // Asks for a smoothing pre-pass, so this one entry leads to two kernel calls: a local contrast
    // call first, then its own kernel.
    smooth.iprecalcSmooth = 1;
    stack.m_veOperators.append(smooth);
    stack.Process(64, 64, false);

    ASSERT_GE(exec.calls.size(), 4u);
    const SCall &a = exec.calls[0];
    EXPECT_EQ(a.name, "MP_calcPixelSharpen");
    EXPECT_EQ(a.category, 5);
    EXPECT_FLOAT_EQ(a.start, 0.0f);
    // The range is divided among the active entries: two of the three are active, so each gets 1 /
    // 2. Counting the inactive one would give 1 / 3 and leave the bar short of its end.
    EXPECT_FLOAT_EQ(a.span, 0.5f);
    EXPECT_FLOAT_EQ(a.p[0][0], 0.7f);
    EXPECT_FLOAT_EQ(a.p[2][1], 3.0f);
    // The entry has three rows, so the fourth row of the block has to be empty.
    EXPECT_FLOAT_EQ(a.p[3][1], 0.0f);
    EXPECT_EQ(a.depthW, 1);

    // The pre-pass takes the first half of the entry's share.
    const SCall &pre = exec.calls[1];
    EXPECT_EQ(pre.name, "MP_calcPixelLocalContrast");
    // The second entry owns 0.5 to 1.0. Its pre-pass covers 0.5 to 0.75 and its own kernel 0.75 to
    // 1.0.
    EXPECT_FLOAT_EQ(pre.start, 0.5f);
    EXPECT_FLOAT_EQ(pre.span, 0.25f);
    EXPECT_FLOAT_EQ(pre.p[0][0], 0.05f);
    EXPECT_FLOAT_EQ(pre.p[2][9], 0.8f);
    // The layer opacity of the row before the geometry row, and the geometry.
    EXPECT_FLOAT_EQ(pre.p[3][1], 3.0f);
    EXPECT_FLOAT_EQ(pre.p[4][1], 4.0f);
    const SCall &b = exec.calls[2];
    EXPECT_EQ(b.name, "MP_calcPixelColorIntensity");
    EXPECT_FLOAT_EQ(b.start, 0.75f);
    EXPECT_FLOAT_EQ(b.span, 0.25f);
    // The entry's own rows are written again after the pre-pass. Value 9 of the third row was 0.8
    // there and is 0 here, so none of the pre-pass settings leak into rows the entry fills itself.
    EXPECT_FLOAT_EQ(b.p[1][1], 2.0f);
    EXPECT_FLOAT_EQ(b.p[2][9], 0.0f);
    // Rows beyond the entry's parameters keep what the pre-pass left.
    EXPECT_FLOAT_EQ(b.p[4][1], 4.0f);

    // One text line per entry with its start, one fraction after it.
    std::vector<float> texts, fractions;
    // Sorts the stack's messages by kind while keeping their order, because the text lines and the
    // fractions follow different rules.
    for (const auto &m : sink.messages)
        if (m.category == 5)
            (m.hasText ? texts : fractions).push_back(m.progress);
    // The second text comes with 0.75 and not 0.5, as the entry is announced when its own kernel
    // starts, after the pre-pass. All these values are exact in binary, so comparing the vectors
    // for equality works.
    EXPECT_EQ(texts, (std::vector<float>{0.0f, 0.75f}));
    ASSERT_GE(fractions.size(), 2u);
    EXPECT_FLOAT_EQ(fractions[0], 0.5f);
    EXPECT_FLOAT_EQ(fractions[1], 1.0f);
}

// An operator built in code with an empty curve and without its layer and
// geometry rows runs with the neutral curve, full opacity and no geometry.
TEST_F(ProcessTest, EmptyCurveAndMissingRowsRunNeutral)
{
    MakeBuffer(64, 64, false);
    CPostProcessing stack;
    // Two plain rows, and the next line adds a curve row without points as the third. The layer
    // and geometry rows that would follow are left out on purpose.
    SOperator op = Operator("MP_calcPixelLocalContrast", 2, 0.5f);
    op.vaParameters.append(SParameter(eSPLINE));
    stack.m_veOperators.append(op);
    stack.Process(64, 64, false);

    ASSERT_FALSE(exec.calls.empty());
    const SCall &c = exec.calls[0];
    ASSERT_EQ(c.name, "MP_calcPixelLocalContrast");
    EXPECT_FLOAT_EQ(c.p[0][0], 0.5f);
    // Six points as x, y pairs: x runs from 0 to 1 in steps of 0.2 and y stays at 1, a flat curve
    // that changes nothing.
    const float ones[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(c.p[2][k], ones[k]) << k;
    EXPECT_FLOAT_EQ(c.p[3][0], 0.0f);
    // A missing layer row has to become 100 percent opacity. A plain zero would blend the
    // operator's result away completely.
    EXPECT_FLOAT_EQ(c.p[3][1], 100.0f);
    for (int k = 0; k < 16; ++k)
        EXPECT_EQ(c.p[4][k], 0.0f) << k;
    // The stack itself is left as it was.
    EXPECT_EQ(stack.m_veOperators[0].vaParameters.size(), 3);
}

// A preview run must stay silent: its kernels get no share of the progress range, and the main
// window is neither refreshed nor fitted.
TEST_F(ProcessTest, PreviewBufferReportsNoProgressAndTouchesNoMainWindow)
{
    MakeBuffer(64, 64, true);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.m_veOperators.append(Operator("MP_calcPixelDeNoiseLumHD"));
    stack.Process(640, 640, true);
    // Delivers whatever the run may have queued, so that the absent host calls below are truly
    // absent and not just late.
    QCoreApplication::processEvents();

    ASSERT_GE(exec.calls.size(), 2u);
    for (int i = 0; i < 2; ++i) {
        // Category -1 together with a zero start and span is how a kernel call is told to report
        // no progress.
        EXPECT_EQ(exec.calls[i].category, -1);
        EXPECT_EQ(exec.calls[i].start, 0.0f);
        EXPECT_EQ(exec.calls[i].span, 0.0f);
    }
    // The denoise runs once on a preview.
    EXPECT_EQ(exec.calls[1].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_NE(exec.calls[2].name, "MP_calcPixelDeNoiseLumHD");
    for (const auto &m : sink.messages)
        EXPECT_NE(m.category, 5);
    EXPECT_FALSE(host.calls.contains("OnResultChanged"));
    EXPECT_FALSE(host.calls.contains("FitToScreenOnFirstCalculation"));
}

// A preset may carry more parameters than the kernel block has rows.
TEST_F(ProcessTest, TwelveParameterOperatorCopiesElevenRows)
{
    MakeBuffer(32, 32, false);
    CPostProcessing stack;
    SOperator op = Operator("MP_calcPixelSharpen", 12, 0.4f);
    // Marks all values of the twelfth row with a number found in no other row, so a copy that went
    // one row too far would leave a visible trace.
    for (int v = 0; v < SParameter::VALUE_COUNT; ++v)
        op.vaParameters[11].pfValues[v] = 123.0f;
    stack.m_veOperators.append(op);
    // The result is not used. The call is here because this function is also handed the oversized
    // operator and has to cope with it.
    stack.IsMainKernelNeeded(op);
    stack.Process(32, 32, false);

    ASSERT_FALSE(exec.calls.empty());
    const SCall &c = exec.calls[0];
    // Every row that fits must arrive unchanged, so the limit cuts off the surplus row and does
    // not shift or drop the earlier ones.
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        EXPECT_FLOAT_EQ(c.p[r][1], float(r + 1)) << "row " << r;
    EXPECT_FALSE(c.lxTouched);
}

// The depth map comes from the series attached to the stack, and it is looked up anew in each run:
// the same stack gets the placeholder first and the real map afterwards.
TEST_F(ProcessTest, DepthMapOfTheSeriesOnlyWhenItHasOne)
{
    MakeBuffer(16, 16, true);
    // Declared before the stack, which keeps a pointer to it, so that the series is destroyed
    // after the stack.
    CExposureSeries series(CExposureSeries::eBatchSeries);
    CPostProcessing stack;
    stack.SetAccordingExposureSeries(&series);
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.Process(16, 16, true);
    ASSERT_FALSE(exec.calls.empty());
    // Without a depth map the kernel still gets one readable black pixel.
    EXPECT_EQ(exec.calls[0].depthW, 1);
    EXPECT_EQ(exec.calls[0].depthH, 1);
    EXPECT_NE(exec.calls[0].depth, nullptr);

    std::vector<unsigned short> depth(4 * 3, 7);
    series.m_iDepthWidth = 4;
    series.m_iDepthHeight = 3;
    series.m_pusDepthBuffer = depth.data();
    exec.calls.clear();
    stack.Process(16, 16, true);
    EXPECT_EQ(exec.calls[0].depthW, 4);
    EXPECT_EQ(exec.calls[0].depthH, 3);
    // Compares addresses and not contents: the kernel reads the series' own map, with no copy made
    // on the way.
    EXPECT_EQ(exec.calls[0].depth, depth.data());
    // The memory belongs to the vector, which was declared last and is destroyed first. The series
    // has to let go of it here, or it would hold a dangling pointer during its own destruction.
    series.m_pusDepthBuffer = nullptr;
    series.m_iDepthWidth = series.m_iDepthHeight = 0;
}

// On the main buffer this denoise runs twice. The first pass works at full strength with a neutral
// layer, the second is weaker and applies the layer settings, so the opacity is not applied twice.
TEST_F(ProcessTest, DenoisePassesOnTheMainBuffer)
{
    MakeBuffer(32, 32, false);
    CPostProcessing stack;
    SOperator hd = Operator("MP_calcPixelDeNoiseLumHD", 4, 0.6f);
    hd.vaParameters[1].pfValues[0] = 0.8f;
    stack.m_veOperators.append(hd);
    stack.Process(32, 32, false);
    ASSERT_GE(exec.calls.size(), 2u);
    EXPECT_EQ(exec.calls[0].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_EQ(exec.calls[1].name, "MP_calcPixelDeNoiseLumHD");
    EXPECT_FLOAT_EQ(exec.calls[0].p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(exec.calls[0].p[3][1], 100.0f);
    // The passes share the entry's range unevenly: the first takes 0 to 0.75, the second starts at
    // 0.75.
    EXPECT_FLOAT_EQ(exec.calls[0].span, 0.75f);
    // The first pass does not read the picture back and the second does not upload it, so the two
    // flags belong together. If just one of them changed, the second pass would work on a stale
    // picture.
    EXPECT_FALSE(exec.calls[0].download);
    // The second pass: the restored rows, weaker.
    EXPECT_FLOAT_EQ(exec.calls[1].p[0][0], 0.33333f * 0.6f);
    // With the inputs 0.6 and 0.8, the second pass gets about 0.2 as strength, a third of the
    // first, and 0.4 as its second value, half of the original.
    EXPECT_FLOAT_EQ(exec.calls[1].p[1][0], 0.4f);
    EXPECT_FLOAT_EQ(exec.calls[1].p[3][1], 4.0f);
    EXPECT_FLOAT_EQ(exec.calls[1].start, 0.75f);
    EXPECT_FALSE(exec.calls[1].upload);
}

TEST_F(ProcessTest, IterativeDenoisePassCount)
{
    // The strength shrinks with each pass, and passes go on while it stays above 0.001. With a
    // factor of 0.9659 the third case runs at 0.0011, 0.00106 and 0.00103. A fourth pass would
    // have 0.00099, so it stops at three.
    struct Case {
        float strength, quality;
        size_t passes;
    } cases[] = {
        {0.001f, 1.0f, 1},                                    // too weak for a second pass
        {0.5f, 0.0f, 1},                                      // c = 1
        {0.0011f, 1.0f, 3},                                   // 0.0011 * 0.9659^2 > 0.001
        {std::numeric_limits<float>::infinity(), 1.0e30f, 1}, // outside input stays bounded
        {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::quiet_NaN(), 1},
    };
    for (const Case &c : cases) {
        exec.calls.clear();
        MakeBuffer(32, 32, false);
        CPostProcessing stack;
        SOperator op = Operator("MP_calcPixelDeNoiseLumIterHD", 5, c.strength);
        // The quality sits in value 0 of the third row. It sets how fast the strength falls from
        // pass to pass.
        op.vaParameters[2].pfValues[0] = c.quality;
        stack.m_veOperators.append(op);
        stack.Process(32, 32, false);
        // Counts by name, since the fixed stages add their own calls after the denoise.
        size_t n = 0;
        for (const SCall &call : exec.calls)
            n += call.name == "MP_calcPixelDeNoiseLumIterHD";
        EXPECT_EQ(n, c.passes) << c.strength << " / " << c.quality;
    }
}

// Runs the same stack with the repetitions off and then on. The probe notes the per-pixel mode at
// each call, because the repetitions must run with it switched off.
TEST_F(ProcessTest, ToneMappingRepetitions)
{
    SSettingProbe<MP_UI_GetAdaptiveLumPerPixelMode> probe;
    CPostProcessing::SetKernelExecutor(&probe);
    MakeBuffer(32, 32, false);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelRetinex", 8, 0.5f));

    stack.Process(32, 32, false);
    ASSERT_GE(probe.calls.size(), 1u);
    EXPECT_EQ(probe.calls[0].name, "MP_calcPixelRetinex");
    // Without the multiple mode the tone mapping runs once, and the next call already belongs to a
    // fixed stage.
    EXPECT_NE(probe.calls[1].name, "MP_calcPixelRetinex");
    EXPECT_TRUE(probe.calls[0].download); // nothing follows: the entry's own read-back

    probe.calls.clear();
    probe.seen.clear();
    // Mode 2 adds two repetitions to the first call, which makes three. It is a setting of the
    // library and not of the stack, so it applies to every run until it is changed.
    MP_UI_SetTonemappingMultipleMode(2);
    MP_UI_SetAdaptiveLumPerPixelMode(1);
    stack.Process(32, 32, false);
    ASSERT_GE(probe.calls.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(probe.calls[i].name, "MP_calcPixelRetinex");
    // The first pass sees the user's setting and both repetitions see 0. Afterwards the setting
    // must be 1 again, since the switch is meant for the duration of the run.
    EXPECT_EQ(probe.seen[0], 1);
    EXPECT_EQ(probe.seen[1], 0);
    EXPECT_EQ(probe.seen[2], 0);
    EXPECT_EQ(MP_UI_GetAdaptiveLumPerPixelMode(), 1);
    // b = 0.5 becomes 0.25 + 0.5^3.71, then each repetition halves towards 0.5.
    const float b0 = 0.25f + std::pow(0.5f, 3.71f);
    // In numbers: 0.5^3.71 is about 0.076, so the first pass gets about 0.326. The repetition gets
    // 0.5 * 0.326 + 0.25, about 0.413, which is half the distance to 0.5.
    EXPECT_NEAR(probe.calls[0].p[1][0], b0, 1e-5f);
    EXPECT_NEAR(probe.calls[1].p[1][0], 0.5f * b0 + 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(probe.calls[1].p[0][0], 0.0f);
    MP_UI_SetAdaptiveLumPerPixelMode(0);
}

// The panorama mode is a library setting that the run switches off for a small buffer and puts
// back at its end.
TEST_F(ProcessTest, SmallBufferRunsWithoutPanorama)
{
    SSettingProbe<MP_UI_GetPanoramaMode> probe;
    CPostProcessing::SetKernelExecutor(&probe);
    // The width of 499 is enough to count as small, although the height is 800.
    MakeBuffer(499, 800, true);
    MP_UI_SetPanoramaMode(1);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.Process(499, 800, true);
    ASSERT_FALSE(probe.seen.empty());
    // Goes over all calls and not just the operator's, because the fixed stages have to see the
    // mode switched off too.
    for (int p : probe.seen)
        EXPECT_EQ(p, 0);
    EXPECT_EQ(MP_UI_GetPanoramaMode(), 1);
}

// An ordinary operator works in place, with source and target the same buffer. The blend needs the
// picture from before the stack, so its source has to be a different buffer from its target.
TEST_F(ProcessTest, OriginalBlendReadsTheUnprocessedCopy)
{
    MakeBuffer(16, 16, false);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.m_veOperators.append(Operator("MP_calcPixelOriginalBlend", 2, 0.5f));
    stack.Process(16, 16, false);
    ASSERT_GE(exec.calls.size(), 2u);
    EXPECT_TRUE(exec.calls[0].srcIsDst);
    EXPECT_EQ(exec.calls[1].name, "MP_calcPixelOriginalBlend");
    EXPECT_FALSE(exec.calls[1].srcIsDst);
}

TEST_F(ProcessTest, KernelFailureIsReported)
{
    MakeBuffer(16, 16, false);
    exec.result = -1;
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.Process(16, 16, false);
    bool reported = false;
    // Type 2 marks a failure message. It has to name both the kernel and its answer, so the text
    // alone tells which step went wrong.
    for (const auto &m : sink.messages)
        reported |= m.type == 2 && m.text.contains("MP_calcPixelSharpen") && m.text.contains("-1");
    EXPECT_TRUE(reported);
}

// A kernel that cannot get its memory ends the run: nothing after it runs
// on the unfinished picture, the failure is told once, and the run reports
// that it made no result. The next run that works is a result again.
TEST_F(ProcessTest, FailedStepEndsTheRunAndIsNoResult)
{
    struct SFailOne : CRecordingExecutor {
        int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float s, float d, bool up, bool down) override
        {
            // Records before deciding on the answer, so that the failing call appears in the list
            // too, as its last name.
            CRecordingExecutor::Execute(name, w, h, src, dst, params, category, s, d, up, down);
            // The counter moves just for the chosen kernel, because the name is compared first.
            // With skip = 1 its first call leaves 0 and works, its second leaves -1 and fails. An
            // empty name matches no kernel, which is how the tests switch the failure off.
            return failing == name && --skip < 0 ? MP_ERR_MEMORY : 0;
        }
        std::string failing;
        int skip = 0; // calls of that kernel that work before it fails
    } exec1;
    CPostProcessing::SetKernelExecutor(&exec1);
    // Each case names the failing kernel, how many of its calls work first, the buffer used and
    // the exact call list. The tone mapping with skip = 1 appears twice, while the fixed stage
    // comes after all three of its passes.
    const struct {
        const char *what, *failing;
        int skip;
        bool preview;
        std::vector<std::string> calls; // every kernel called, the failed one last
    } cases[] = {
        {"first operator", "MP_calcPixelSharpen", 0, false, {"MP_calcPixelSharpen"}},
        {"second operator", "MP_calcPixelBasicTools", 0, false, {"MP_calcPixelSharpen", "MP_calcPixelBasicTools"}},
        {"a pass of a multi-pass operator",
         "MP_calcPixelRetinex",
         1,
         false,
         {"MP_calcPixelSharpen", "MP_calcPixelBasicTools", "MP_calcPixelRetinex", "MP_calcPixelRetinex"}},
        {"a fixed stage",
         kFixed[0].c_str(),
         0,
         false,
         {"MP_calcPixelSharpen", "MP_calcPixelBasicTools", "MP_calcPixelRetinex", "MP_calcPixelRetinex",
          "MP_calcPixelRetinex", kFixed[0]}},
        {"preview buffer", "MP_calcPixelBasicTools", 0, true, {"MP_calcPixelSharpen", "MP_calcPixelBasicTools"}},
    };
    MP_UI_SetTonemappingMultipleMode(2); // the tone mapping runs three times
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        MakeBuffer(16, 16, c.preview);
        CPostProcessing stack;
        stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
        stack.m_veOperators.append(Operator("MP_calcPixelBasicTools", 2, 0.6f));
        stack.m_veOperators.append(Operator("MP_calcPixelRetinex", 8, 0.5f));
        // A good main run first: its result stands until a main run fails.
        exec1.failing.clear();
        // The failure flag is static and shared by all stacks. A good main run brings it to a
        // known state, so that a later true can only come from the failing run.
        MakeBuffer(16, 16, false);
        EXPECT_TRUE(stack.Process(16, 16, false));
        EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
        // The good run has already worked on the buffer, so the failing run gets a fresh one, of
        // the kind the case asks for.
        MakeBuffer(16, 16, c.preview);

        exec1.calls.clear();
        exec1.failing = c.failing;
        exec1.skip = c.skip;
        sink.messages.clear();
        EXPECT_FALSE(stack.Process(16, 16, c.preview));
        EXPECT_EQ(exec1.Names(), c.calls);
        // Only a failed main run spoils the main result. After a failed preview the result of the
        // earlier main run is still valid, so the flag stays false.
        EXPECT_EQ(CPostProcessing::IsBufferResultFailed(), !c.preview);
        int told = 0;
        for (const auto &m : sink.messages)
            told += m.type == 2 && m.text.contains(QString::fromLatin1(c.failing)) && m.text.contains("-1");
        EXPECT_EQ(told, 1);

        // The same stack without the failure is a result again.
        exec1.failing.clear();
        MakeBuffer(16, 16, false);
        EXPECT_TRUE(stack.Process(16, 16, false));
        EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
    }
    MP_UI_SetTonemappingMultipleMode(0);
    // The executor is local to this test, and the static pointer to it would outlive it. The
    // fixture's own executor is put back before that happens.
    CPostProcessing::SetKernelExecutor(&exec);
}

// Every other answer of a kernel leaves its step's picture as the kernel
// left it and the run goes on: the later operators and stages run, nothing
// is told as a failure, and the run is a result.
TEST_F(ProcessTest, AnswersOtherThanMemoryAndCancelLetTheRunGoOn)
{
    struct SAnswer : CRecordingExecutor {
        int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float s, float d, bool up, bool down) override
        {
            CRecordingExecutor::Execute(name, w, h, src, dst, params, category, s, d, up, down);
            // Only the chosen kernel gives the special answer and all others answer 0, so any
            // change in the course of the run can be traced to this one step.
            return answering == name ? answer : 0;
        }
        std::string answering;
        int answer = 0;
    } exec1;
    CPostProcessing::SetKernelExecutor(&exec1);
    const struct {
        const char *what;
        int answer;
    } cases[] = {
        {"missing buffer", MP_ERR_BUFFER},           {"refused argument", MP_ERR_ARGUMENT},
        {"empty texture slot", MP_ERR_TEXTURE},      {"damaged data", MP_ERR_DAMAGED},
        {"a call refused inside a running one", -7}, {"another answer", -3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const char *kernel = "MP_calcPixelBasicTools";
        MakeBuffer(16, 16, false);
        // A copy of the picture before the run. The recorder computes nothing, so any difference
        // afterwards would come from Process itself, for example from restoring or clearing the
        // buffer after the unusual answer.
        const std::vector<unsigned short> before(CPostProcessing::GetBuffer(),
                                                 CPostProcessing::GetBuffer() + 16 * 16 * 3);
        CPostProcessing stack;
        stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
        stack.m_veOperators.append(Operator(kernel, 2, 0.6f));
        stack.m_veOperators.append(Operator("MP_calcPixelRetinex", 8, 0.5f));
        exec1.answering = kernel;
        exec1.answer = c.answer;
        exec1.calls.clear();
        sink.messages.clear();
        EXPECT_TRUE(stack.Process(16, 16, false));
        EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
        const std::vector<std::string> names = exec1.Names();
        // Two operators before and one after would not be enough to show the run went on: the
        // three operators and at least one fixed stage make four. The check also guards the
        // indexing below.
        ASSERT_GE(names.size(), 4u);
        EXPECT_EQ(names[1], kernel);
        EXPECT_EQ(names[2], "MP_calcPixelRetinex");
        EXPECT_EQ(names.back(), kFixed.back()) << "the fixed stages ran";
        for (const auto &m : sink.messages)
            EXPECT_NE(m.type, 2) << m.text.toStdString();
        EXPECT_EQ(std::vector<unsigned short>(CPostProcessing::GetBuffer(), CPostProcessing::GetBuffer() + 16 * 16 * 3),
                  before);
    }
    // Memory, also memory a step inside the kernel could not have, ends the
    // run: nothing after it runs and the run is no result.
    for (int answer : {MP_ERR_MEMORY, MP_ERR_STEP}) {
        SCOPED_TRACE(answer);
        exec1.answering = "MP_calcPixelBasicTools";
        exec1.answer = answer;
        MakeBuffer(16, 16, false);
        CPostProcessing stack;
        stack.m_veOperators.append(Operator("MP_calcPixelBasicTools", 2, 0.6f));
        stack.m_veOperators.append(Operator("MP_calcPixelRetinex", 8, 0.5f));
        exec1.calls.clear();
        EXPECT_FALSE(stack.Process(16, 16, false));
        EXPECT_EQ(exec1.Names(), std::vector<std::string>{"MP_calcPixelBasicTools"});
        EXPECT_TRUE(CPostProcessing::IsBufferResultFailed());
        // A fresh buffer and no special answer: the same stack must work again, so the failure
        // leaves nothing behind that blocks later runs.
        MakeBuffer(16, 16, false);
        exec1.answering.clear();
        EXPECT_TRUE(stack.Process(16, 16, false));
    }
    CPostProcessing::SetKernelExecutor(&exec);
}

// Every kernel that reads a texture slot, run by the library as one operator
// of a stack whose slots are all empty: it answers that its texture is
// missing (the drawn-sprite kernels draw nothing and answer 0), leaves the
// picture as it was, and the run goes on to a result that can be saved.
TEST_F(ProcessTest, EveryTextureKernelWithItsSlotEmptyLetsTheRunGoOn)
{
    struct SReal : CRecordingExecutor {
        int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float s, float d, bool up, bool down) override
        {
            CRecordingExecutor::Execute(name, w, h, src, dst, params, category, s, d, up, down);
            // Kernels other than the chosen one are recorded and answer 0 without computing, so
            // the run stays quick and the picture is changed by the kernel under test alone.
            if (real != name)
                return 0;
            // The target is copied right around the library call, so the comparison covers this
            // kernel only and no later stage. The cast makes the product w * h * 3 be computed as
            // size_t.
            before.assign(dst, dst + size_t(w) * h * 3);
            answer = MP_UI_executeKernel(name, w, h, src, dst, 6, 6, params, -1, 0.0f, 0.0f);
            after.assign(dst, dst + size_t(w) * h * 3);
            return answer;
        }
        std::string real;
        // Starts at 1, which means not run yet. With 0 as the start value, the cases that expect
        // the answer 0 would pass even if their kernel was never called.
        int answer = 1;
        std::vector<unsigned short> before, after;
    } exec1;
    CPostProcessing::SetKernelExecutor(&exec1);
    // Texture slots belong to the library and outlast a single test, so whatever was loaded
    // earlier is released first. Otherwise a kernel could find a texture and answer 0.
    for (int slot = 0; slot < 1024; ++slot)
        MP_UI_FreeTextureData(slot);
    const struct {
        const char *kernel;
        int answer;
    } cases[] = {
        {"MP_calcPixelChalkPaint", MP_ERR_TEXTURE},
        {"MP_calcPixelThemeMosaik", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureFilmframe", MP_ERR_TEXTURE},
        {"MP_calcPixelCubify", MP_ERR_TEXTURE},
        {"MP_calcPixelTiltFog", MP_ERR_TEXTURE},
        {"MP_calcPixelLightBorder", MP_ERR_TEXTURE},
        {"MP_calcPixelFaultExposure", MP_ERR_TEXTURE},
        {"MP_calcPixelMoon", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureVignette", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureLight", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureTone", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureDouble", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureDust", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureGlow", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureFirework", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureSpot", MP_ERR_TEXTURE},
        {"MP_calcPixelAnalogGrain", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureCloth", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureCrack", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureLinen", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureStone", MP_ERR_TEXTURE},
        {"MP_calcPixelStructurePaper", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureMetal", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureWave", MP_ERR_TEXTURE},
        {"MP_calcPixelStructurePuzzle", MP_ERR_TEXTURE},
        {"MP_calcPixelStructureProjection", MP_ERR_TEXTURE},
        {"MP_calcPixelGlasStruct", MP_ERR_TEXTURE},
        {"MP_calcPixelPaintbrush", MP_ERR_TEXTURE},
        {"MP_calcPixelFlags", MP_ERR_TEXTURE},
        {"MP_calcPixelMotiv", MP_ERR_TEXTURE},
        {"MP_calcPixelHWMotiv", MP_ERR_TEXTURE},
        {"MP_calcPixelBokehBlur", MP_ERR_TEXTURE},
        {"MP_calcPixelBokehLight", MP_ERR_TEXTURE},
        {"MP_calcPixelSnow", 0},
        {"MP_calcPixelSoapBubbles", 0},
        {"MP_calcPixelAirBubbles", 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kernel);
        MakeBuffer(16, 16, false);
        CPostProcessing stack;
        stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
        stack.m_veOperators.append(Operator(c.kernel, 2, 0.6f));
        stack.m_veOperators.append(Operator("MP_calcPixelRetinex", 8, 0.5f));
        exec1.real = c.kernel;
        exec1.answer = 1;
        exec1.calls.clear();
        sink.messages.clear();
        EXPECT_TRUE(stack.Process(16, 16, false));
        EXPECT_FALSE(CPostProcessing::IsBufferResultFailed()) << "the result can be saved";
        EXPECT_EQ(exec1.answer, c.answer);
        // The picture is compared only where the kernel refused to work. For the kernels that
        // answer 0 this test checks the answer and the course of the run.
        if (c.answer != 0) {
            EXPECT_EQ(exec1.after, exec1.before) << "the kernel left the picture alone";
        }
        const std::vector<std::string> names = exec1.Names();
        // Adds a failure and moves on to the next kernel, where an ASSERT would leave the whole
        // test and hide the results of the remaining ones. It also keeps names[1] and names[2] in
        // range.
        if (names.size() < 4u) {
            ADD_FAILURE() << "the run ended after " << names.size() << " kernels";
            continue;
        }
        EXPECT_EQ(names[1], c.kernel);
        EXPECT_EQ(names[2], "MP_calcPixelRetinex");
        EXPECT_EQ(names.back(), kFixed.back()) << "the fixed stages ran";
        for (const auto &m : sink.messages)
            EXPECT_NE(m.type, 2) << m.text.toStdString();
    }

    // The grain stage of the dock with its texture missing: the picture
    // still is a result.
    dock.state.bAnalogGrain = true;
    // The grain kernel is now reached through the dock's setting and not as an operator, so the
    // same missing texture is met in a stage after the stack.
    exec1.real = "MP_calcPixelAnalogGrain";
    exec1.answer = 1;
    MakeBuffer(16, 16, false);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    EXPECT_TRUE(stack.Process(16, 16, false));
    EXPECT_FALSE(CPostProcessing::IsBufferResultFailed());
    EXPECT_EQ(exec1.answer, MP_ERR_TEXTURE);
    dock.state.bAnalogGrain = false;
    CPostProcessing::SetKernelExecutor(&exec);
}

TEST_F(ProcessTest, CancelledRunReenablesTheRefreshAndClearsTheRequest)
{
    struct Cancel : CRecordingExecutor {
        int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst,
                    MP_Params *params, int category, float s, float d, bool up, bool down) override
        {
            // Raises the request from inside a kernel call, which puts the cancel in the middle of
            // a running calculation, where the run has to notice it between steps.
            MP_UI_SetIsCalculatingCancelRequest(1);
            return CRecordingExecutor::Execute(name, w, h, src, dst, params, category, s, d, up, down);
        }
    } cancel;
    CPostProcessing::SetKernelExecutor(&cancel);
    MakeBuffer(16, 16, false);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    stack.Process(16, 16, false);
    EXPECT_TRUE(host.calls.contains("OnCalculationCancelled"));
    // The request is a flag in the library. If it were left standing, it would carry over to the
    // next run.
    EXPECT_EQ(MP_UI_GetIsCalculatingCancelRequest(), 0);
}

// Whether the picture has to be on the host between two operators depends on where their
// neighbours run, so both lookups must find the nearest active entry in their direction.
TEST_F(ProcessTest, DeviceOrderOfNeighbours)
{
    CPostProcessing stack;
    SOperator a = Operator("MP_calcPixelHDLumSharpen", 3, 0.5f);
    SOperator off = Operator("MP_calcPixelSharpen");
    off.bActive = false;
    SOperator b = Operator("MP_calcPixelHDLumSharpen", 3, 0.5f);
    stack.m_veOperators << a << off << b;
    ASSERT_TRUE(stack.IsMainKernelNeeded(a));
    // The switch is a global that other code reads as well, so its value is saved here and put
    // back after the loop.
    const int saved = forceCPU_MP_calcPixelHDLumSharpen;
    for (int flag : {0, 1}) {
        forceCPU_MP_calcPixelHDLumSharpen = flag;
        // Over the inactive entry to the neighbour's own kernel.
        EXPECT_EQ(stack.IsNextKernelCPU(0), flag == 1);
        // The same search backwards: from entry 2 over the inactive entry 1 to entry 0.
        EXPECT_EQ(stack.IsLastKernelCPU(2), flag == 1);
    }
    forceCPU_MP_calcPixelHDLumSharpen = saved;
    // Past either end of the stack the picture is on the host.
    EXPECT_TRUE(stack.IsNextKernelCPU(2));
    EXPECT_TRUE(stack.IsLastKernelCPU(0));
}

// ------------------------------------------------------------------ threads

TEST_F(ProcessTest, WorkerThreadRunTouchesNoWindow)
{
    MakeBuffer(32, 32, false);
    dock.state.iSharpenCategory = 0;
    dock.state.fCat1Intensity = 0.5f;
    dock.state.iSharpenCat1Typ = 0;
    CPostProcessing::PublishDockState(); // as the batch window does before it starts
    // Makes the selective painting step due, so its absence below shows that the worker skipped it
    // and not that there was nothing to paint.
    MP_UI_SetPPSelectiveCalcMode(1);
    host.base = source.data();
    host.baseW = host.baseH = 32;

    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    // The thread is joined before anything is checked, and no events are processed in between.
    // What the host and the dock have seen up to then was therefore done by the worker directly.
    std::thread worker([&] { stack.Process(32, 32, false); });
    worker.join();

    EXPECT_TRUE(host.offThread.isEmpty()) << host.offThread.join(", ").toStdString();
    EXPECT_FALSE(host.calls.contains("CalcSelectivePainting"));
    // The dock has not been written to yet. The write has to wait for the event loop below, where
    // it is expected exactly once.
    EXPECT_EQ(dock.blurWrites, 0);
    // The published snapshot drove the sharpening.
    const std::vector<std::string> names = exec.Names();
    EXPECT_NE(std::find(names.begin(), names.end(), "MP_calcPixelHDLumSharpen"), names.end());

    // The main window's steps arrive later, on the GUI thread.
    QCoreApplication::processEvents();
    EXPECT_TRUE(host.offThread.isEmpty());
    EXPECT_TRUE(host.calls.contains("OnResultChanged"));
    EXPECT_EQ(dock.blurWrites, 1);
    EXPECT_EQ(dock.percentileWrites, 1);
}

// ------------------------------------------------- through the compute runtime

TEST_F(ProcessTest, KernelsReachTheRuntimeAndItsFailuresAreReported)
{
    // Stands in for the device at the lowest level: it notes what reaches the runtime and gives
    // back an answer the test can set.
    struct Runner : IKernelRunner {
        int run(Where where, const KernelCall &call) override
        {
            names.push_back(call.name);
            where_.push_back(where);
            // Takes the value out during the call instead of keeping the pointer, so the checks do
            // not depend on how long the parameter block lives.
            firstValue.push_back(call.params->p[0][0]);
            return result;
        }
        std::vector<std::string> names;
        std::vector<Where> where_;
        std::vector<float> firstValue;
        int result = 0;
    } runner;
    // Without an executor the kernels take the normal way through the compute runtime, which is
    // the path this test is about.
    CPostProcessing::SetKernelExecutor(nullptr);
    // The manager is a singleton and outlives the local runner, so the previous runner is kept and
    // put back at the end.
    IKernelRunner *previous = OpenCLManager::getInstance()->setKernelRunner(&runner);

    MakeBuffer(24, 24, true);
    CPostProcessing stack;
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen", 3, 0.6f));
    stack.Process(24, 24, true);
    ASSERT_FALSE(runner.names.empty());
    EXPECT_EQ(runner.names[0], "MP_calcPixelSharpen");
    EXPECT_EQ(runner.where_[0], IKernelRunner::CPU);
    EXPECT_FLOAT_EQ(runner.firstValue[0], 0.6f);

    // The same stack runs again with a failing runner: an answer from the bottom layer has to come
    // all the way up as a failure message naming the kernel.
    runner.result = -1;
    sink.messages.clear();
    stack.Process(24, 24, true);
    bool reported = false;
    for (const auto &m : sink.messages)
        reported |= m.type == 2 && m.text.contains("MP_calcPixelSharpen");
    EXPECT_TRUE(reported);

    OpenCLManager::getInstance()->setKernelRunner(previous);
}
