// The film-type chain and the selective-painting pass.
#include "process_fixture.h"

#include <cmath>

using namespace process_test;

namespace {

// A film type with every value neutral.
SFilmTypeRecord NeutralFilm()
{
    SFilmTypeRecord r{};
    // Neutral is not the same number everywhere: 0.5 for entries 1, 2, 4 and 8 to 15, 0.36 for
    // entry 5, 1 for entry 24 and the zero from the initialiser for the rest. The tests below
    // change single entries and count on the others starting no kernel.
    r[1] = r[2] = r[4] = 0.5f;
    r[5] = 0.36f;
    for (int j = 8; j < 16; ++j)
        r[j] = 0.5f;
    r[24] = 1.0f;
    return r;
}

// Calls ProcessFilmType directly, so the recorded names come from the film pass without the
// stack's other passes.
class FilmTypeTest : public ProcessTest {
protected:
    // Runs the film type number 1 = `film` on a 16 x 16 main buffer.
    std::vector<std::string> Run(const SFilmTypeRecord &film, float intensity, float graining, int number = 1)
    {
        // Slot 0 holds a neutral record and slot 1 the film under test, so the table has two
        // entries and the default number 1 picks the film.
        dock.state.veFilmTypes = {NeutralFilm(), film};
        dock.state.iFilmTyp = number;
        dock.state.fFilmIntensity = intensity;
        dock.state.fFilmGraining = graining;
        MakeBuffer(16, 16, false);
        // The executor lives as long as the test, so without this a second Run would also return
        // the names of the first.
        exec.calls.clear();
        stack.SetProcessData();
        stack.ProcessFilmType(16, 16, false, CPostProcessing::GetBuffer(), QSize(16, 16));
        return exec.Names();
    }
    // Gives the first match or null. The pointer leads into exec.calls and is good only until the
    // next Run clears it.
    const SCall *Find(const char *name) const
    {
        for (const SCall &c : exec.calls)
            if (c.name == name)
                return &c;
        return nullptr;
    }
    CPostProcessing stack;
};

} // namespace

TEST_F(FilmTypeTest, NothingWithoutFilmTypeOrOutsideTheTable)
{
    // This record has values off neutral, so an empty result comes from the number alone: 0 means
    // no film type, 7 lies past the two entries and -3 before them.
    SFilmTypeRecord strong = NeutralFilm();
    strong[0] = 0.8f;
    strong[23] = 0.2f;
    EXPECT_TRUE(Run(strong, 1.0f, 0.5f, 0).empty());
    EXPECT_TRUE(Run(strong, 1.0f, 0.5f, 7).empty());
    EXPECT_TRUE(Run(strong, 1.0f, 0.5f, -3).empty());
}

TEST_F(FilmTypeTest, UnscaledPassesAtZeroIntensity)
{
    // At intensity 0 the scaled entries fall back to neutral and start nothing, so whatever still
    // runs does not depend on the intensity.
    SFilmTypeRecord film = NeutralFilm();
    film[0] = 0.8f;  // gradation: scaled away
    film[23] = 0.1f; // black point: not scaled
    EXPECT_EQ(Run(film, 0.0f, 0.0f), (std::vector<std::string>{"MP_calcPixelmanualbwpoint"}));
    film[7] = 0.3f; // grain size
    EXPECT_EQ(Run(film, 0.0f, 0.4f), (std::vector<std::string>{"MP_calcPixelAddGrain", "MP_calcPixelmanualbwpoint"}));
    const SCall *grain = Find("MP_calcPixelAddGrain");
    ASSERT_NE(grain, nullptr);
    // The first row carries the dock's graining and the second the film's entry 7, both in full
    // despite the zero intensity.
    EXPECT_FLOAT_EQ(grain->p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(grain->p[1][0], 0.3f);
    EXPECT_FLOAT_EQ(grain->p[2][11], 0.31f);
    EXPECT_EQ(grain->category, -1);
    EXPECT_TRUE(grain->upload && grain->download);
    EXPECT_TRUE(Run(NeutralFilm(), 0.0f, 0.0f).empty());
}

TEST_F(FilmTypeTest, Thresholds)
{
    // Entries are tried on both sides of their limits. What counts is the distance from neutral:
    // entry 5 at 0.3605 is 0.0005 away from 0.36 and does nothing, while 0.37 is 0.01 away and
    // runs. The sign does not matter for entry 17, where -0.002 runs.
    struct Case {
        int index;
        float value;
        const char *kernel; // null: nothing runs
    } cases[] = {
        {16, 0.005f, nullptr},
        {16, 0.006f, "MP_calcPixelHueExpose"},
        {17, 0.0009f, nullptr},
        {17, -0.002f, "MP_calcPixelColorMix"},
        {22, 0.001f, "MP_calcPixelVignette"},
        {5, 0.3605f, nullptr},
        {5, 0.37f, "MP_calcPixelColorTemperature"},
        {3, 0.2f, "MP_calcPixelSharpen"},
        {21, 0.5f, "MP_calcPixelGaussAura"},
    };
    // Each case starts again from a neutral record, so exactly one entry can be the cause of a
    // kernel.
    for (const Case &c : cases) {
        SFilmTypeRecord film = NeutralFilm();
        film[c.index] = c.value;
        const std::vector<std::string> names = Run(film, 1.0f, 0.0f);
        if (c.kernel)
            EXPECT_EQ(names, std::vector<std::string>{c.kernel}) << c.index << " = " << c.value;
        else
            EXPECT_TRUE(names.empty()) << c.index << " = " << c.value;
    }
}

TEST_F(FilmTypeTest, DenoiseAndPaletteValues)
{
    SFilmTypeRecord film = NeutralFilm();
    // The sign of entry 3 chooses the kernel: a negative value denoises with its magnitude, here
    // 0.4, while the positive 0.2 in Thresholds sharpens.
    film[3] = -0.4f;
    EXPECT_EQ(Run(film, 1.0f, 0.0f), std::vector<std::string>{"MP_calcPixelDeNoiseAverage"});
    EXPECT_FLOAT_EQ(exec.calls[0].p[0][0], 0.4f);
    EXPECT_FLOAT_EQ(exec.calls[0].p[1][1], 1.0f);
    EXPECT_FLOAT_EQ(exec.calls[0].p[2][1], 100.0f);

    film = NeutralFilm();
    film[8 + 2] = 0.6f; // yellow
    EXPECT_EQ(Run(film, 1.0f, 0.0f), std::vector<std::string>{"MP_calcPixelColorPalette"});
    // The distance from 0.5 is raised to the power 0.75: 0.6 is 0.1 away, 0.1 becomes about 0.178,
    // and the row gets about 0.678. Entry 8 + 2 lands in row 2, and row 0 keeps its neutral 0.5.
    EXPECT_NEAR(exec.calls[0].p[2][0], 0.5f + std::pow(0.1f, 0.75f), 1e-5f);
    EXPECT_FLOAT_EQ(exec.calls[0].p[0][0], 0.5f);
    EXPECT_FLOAT_EQ(exec.calls[0].p[8][1], 100.0f);
}

TEST_F(FilmTypeTest, FullChainOrderAndClearedRows)
{
    // 0.2 is off neutral for every entry it fills, and 0.9 is off the neutral 1 of entry 24, so
    // the whole chain runs. Denoise is missing from the list because a positive entry 3 selects
    // sharpening instead.
    SFilmTypeRecord film{};
    for (float &v : film)
        v = 0.2f;
    film[24] = 0.9f;
    const std::vector<std::string> expected = {
        "MP_calcPixelHueExpose", "MP_calcPixelColorPalette",      "MP_calcPixelColorMix",
        "MP_calcPixelVignette",  "MP_calcPixelGradationLagrange", "MP_calcPixelBasicTools",
        "MP_calcPixelSharpen",   "MP_calcPixelColorIntensity",    "MP_calcPixelColorTemperature",
        "MP_calcPixelAddGrain",  "MP_calcPixelGaussAura",         "MP_calcPixelmanualbwpoint"};
    EXPECT_EQ(Run(film, 0.5f, 0.3f), expected);
    // Each kernel sees only its own rows.
    const SCall *bw = Find("MP_calcPixelmanualbwpoint");
    ASSERT_NE(bw, nullptr);
    // Earlier kernels use rows well beyond the first, the palette as far as row 8, so zeros here
    // show that their values were cleared before this call.
    EXPECT_FLOAT_EQ(bw->p[3][0], 0.0f);
    EXPECT_FLOAT_EQ(bw->p[6][1], 0.0f);
    const SCall *grad = Find("MP_calcPixelGradationLagrange");
    ASSERT_NE(grad, nullptr);
    // Half intensity turns 0.2 into 0.1, which moves the lower point from 0.2 to 0.1 and the upper
    // one from 0.8 to 0.9.
    EXPECT_FLOAT_EQ(grad->p[0][3], 0.2f - 0.1f);
    EXPECT_FLOAT_EQ(grad->p[0][9], 0.8f + 0.1f);
}

TEST_F(FilmTypeTest, RunsBeforeOrAfterTheStack)
{
    SFilmTypeRecord film = NeutralFilm();
    film[22] = 0.5f;
    dock.state.veFilmTypes = {NeutralFilm(), film};
    dock.state.iFilmTyp = 1;
    dock.state.fFilmIntensity = 1.0f;
    // One operator of its own gives the stack a kernel that the film pass can come before or
    // after.
    stack.m_veOperators.append(Operator("MP_calcPixelSharpen"));
    for (int after : {0, 1}) {
        MP_UI_SetFilmTypeAfterPPMode(after);
        MakeBuffer(16, 16, true);
        exec.calls.clear();
        stack.Process(16, 16, true);
        const std::vector<std::string> names = exec.Names();
        // Must stop the test when nothing ran, since front and back of an empty vector are
        // undefined.
        ASSERT_FALSE(names.empty());
        if (after)
            EXPECT_EQ(names.back(), "MP_calcPixelVignette");
        else
            EXPECT_EQ(names.front(), "MP_calcPixelVignette");
    }
}

// ------------------------------------------------------- selective painting

TEST_F(ProcessTest, SelectivePaintingOnTheMainBufferOnly)
{
    // SetUp turns this switch off, so the test has to turn it on before Process can reach the
    // painter.
    MP_UI_SetPPSelectiveCalcMode(1);
    std::vector<unsigned short> base(24 * 20 * 3, 100);
    host.base = base.data();
    // The 20 x 24 base has the same 480 pixels as the 24 x 20 buffer, so this case passes only if
    // width and height are compared and not just the area.
    struct Case {
        int baseW, baseH;
        bool preview;
        int batch;
        bool painted;
    } cases[] = {
        {24, 20, false, 0, true},  {24, 20, true, 0, false}, // preview buffer
        {24, 20, false, 1, false},                           // batch mode
        {48, 40, false, 0, false},                           // base of another size: skipped
        {20, 24, false, 0, false},
    };
    for (const Case &c : cases) {
        // The first case does paint; its entry would otherwise still be in the list and make the
        // later cases look painted.
        host.calls.clear();
        host.baseW = c.baseW;
        host.baseH = c.baseH;
        MP_UI_SetIsBatchMode(c.batch);
        MakeBuffer(24, 20, c.preview);
        CPostProcessing stack;
        stack.Process(24, 20, c.preview);
        EXPECT_EQ(host.calls.contains("CalcSelectivePainting"), c.painted)
            << c.baseW << "x" << c.baseH << " preview " << c.preview << " batch " << c.batch;
        // The painted fields keep the values of the last painting, so they say something only
        // about a case that painted.
        if (c.painted) {
            EXPECT_EQ(host.paintedBase, base.data());
            EXPECT_EQ(host.paintedBuffer, CPostProcessing::GetBuffer());
            EXPECT_EQ(host.paintedW, 24);
            EXPECT_EQ(host.paintedH, 20);
        }
    }
    MP_UI_SetIsBatchMode(0);
}

TEST_F(ProcessTest, SelectivePaintingFailureIsReported)
{
    std::vector<unsigned short> base(8 * 8 * 3, 100);
    host.base = base.data();
    host.baseW = host.baseH = 8;
    host.paintResult = -1;
    MakeBuffer(8, 8, false);
    CPostProcessing stack;
    // Called directly, with the selective switch still at 0 from SetUp, so this covers the
    // painter's own handling of a failed result and not the conditions in Process.
    stack.ProcessSelectivePainter(CPostProcessing::GetBuffer(), QSize(8, 8));
    bool reported = false;
    // One message of type 2 anywhere is enough; its text and category are left open.
    for (const auto &m : sink.messages)
        reported |= m.type == 2;
    EXPECT_TRUE(reported);
}
