/*
 * Checks that a stack of image operators survives being written to an ini preset and read back,
 * and that damaged or partial files are read by fixed rules. The file tests write a preset into a
 * temporary folder, either with ToSettings or as hand-written text, and load it with FromSettings.
 * Several also open the file with a plain QSettings, so that a matching mistake in writer and
 * reader cannot hide. The kernel catalogue is shared by the whole process, so the fixture clears
 * it around its tests. The remaining tests cover group names, default values, copying and the
 * layer icon without touching a file.
 */
#include "pipeline_test_util.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <cmath>
#include <limits>

using pipeline_test::FileSizeLimit;
using pipeline_test::ReadAll;
using pipeline_test::WriteText;

namespace {

// The work-buffer sizes as the program starts, read before any test runs:
// tests earlier in the same process set them, and they stay set (releasing
// the buffers keeps the recorded sizes).
const QSize s_BufferSizeAtStart = CPostProcessing::GetBufferSize();
const QSize s_PreviewSizeAtStart = CPostProcessing::GetPreviewBufferSize();

// Fills the leading slots and leaves the rest as the constructor set them, which is zero:
// Param(eCOMBO, {38, 100}) sets slots 0 and 1 only. The list must not be longer than pfValues,
// since the loop does not check.
SParameter Param(int type, std::initializer_list<float> values)
{
    SParameter p(type);
    int i = 0;
    for (float v : values)
        p.pfValues[i++] = v;
    return p;
}

// A kernel catalogue that knows a fixed list of kernels.
class FakeCatalogue : public IKernelCatalogue {
public:
    explicit FakeCatalogue(QStringList known) : m_Known(std::move(known)) {}
    // An exact, case-sensitive match, so an empty kernel name counts as unknown unless the list
    // holds an empty string.
    bool IsKernelInWidgetList(const QString &kernel) const override { return m_Known.contains(kernel); }

private:
    QStringList m_Known;
};

// GoogleTest builds a new fixture object for each test, so each one starts with its own empty
// folder and file names may repeat between tests.
class PresetFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test writes to a
        // folder that was never created.
        ASSERT_TRUE(m_Dir.isValid());
        CPostProcessing::SetKernelCatalogue(nullptr);
    }
    // A test's catalogue is a local variable of its body and is already destroyed when this runs.
    // The static pointer has to be cleared here, or a later read would go through a dead object.
    void TearDown() override { CPostProcessing::SetKernelCatalogue(nullptr); }

    QString Path(const QString &name) const { return m_Dir.filePath(name); }

    // Reads `text` as a preset file into a fresh stack.
    bool Read(const QString &name, const QByteArray &text, CPostProcessing &pp)
    {
        WriteText(Path(name), text);
        // FromSettings without an argument reads from the stored path, so the path must be set
        // before the call. The result is false when the catalogue made the reader drop an
        // operator; short or odd files still give true.
        pp.SetSettingsPath(Path(name));
        return pp.FromSettings();
    }

    // Two operators that differ in their flags and kinds. The first holds one row of each of the
    // seven parameter kinds, the second has its all-zero rows and its switched-off state. Both end
    // with a geometry row, so the reader has nothing to add and the row counts stay as built.
    static CPostProcessing SampleStack()
    {
        CPostProcessing pp;
        // The quotes, the comma and the umlaut need escaping or encoding in an ini file, so the
        // name also tests that text comes back unharmed.
        pp.SetDisplayName(QStringLiteral("Klare Landschaft \"hell\", grün"));
        pp.SetCategory(QStringLiteral("Landschaft"));
        pp.SetSearchTag(QStringLiteral("Natur"));
        pp.SetTimeStamp(3000000000u); // beyond the signed range
        SOperator a(QStringLiteral("MP_calcPixelVignette"));
        a.eType = 3;
        a.iprecalcSmooth = 2;
        a.bReadBWPoint = true;
        a.vaParameters.append(Param(eSLIDER, {0.45f}));
        a.vaParameters.append(Param(ePOS, {0.5f, 0.25f}));
        a.vaParameters.append(Param(eSPLINE, {0, 0, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1, 1}));
        a.vaParameters.append(Param(eCOLOR, {0.1f, 0.2f, 1.0f, 0.5f, 0.125f}));
        a.vaParameters.append(Param(eLINE, {0.1f, 0.2f, 0.3f, 0.4f}));
        a.vaParameters.append(Param(eCOMBO, {38.0f, 100.0f}));
        SParameter geo(eGEO);
        // Every third slot is set, from 0 up to 255, with values 0.001 to 0.256. The zeros in
        // between are left out of the file, while the filled last slot forces the array to its
        // full length.
        for (int k = 0; k < 256; k += 3)
            geo.pfValues[k] = 0.001f * float(k + 1);
        a.vaParameters.append(geo);
        SOperator b(QStringLiteral("MP_calcPixelSharpen"));
        b.eType = 1;
        b.bActive = false;
        b.bCalcBW = true;
        b.bCalcGradation = true;
        // No value is written for this row, so its kind alone must bring it back. Losing it would
        // shift the rows behind it.
        b.vaParameters.append(SParameter(eSLIDER)); // all zero
        b.vaParameters.append(Param(eSPLINE, {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1}));
        b.vaParameters.append(Param(eCOMBO, {0.0f, 50.0f}));
        b.vaParameters.append(SParameter(eGEO));
        pp.m_veOperators = {a, b};
        return pp;
    }

    // Compares floats exactly and over all 256 slots, so stray values behind the used ones show up
    // too. A failed ASSERT leaves only this helper; the calling test goes on.
    static void ExpectSameStack(const CPostProcessing &x, const CPostProcessing &y)
    {
        EXPECT_EQ(x.GetStoredDisplayName(), y.GetStoredDisplayName());
        EXPECT_EQ(x.GetCategory(), y.GetCategory());
        EXPECT_EQ(x.GetSearchTag(), y.GetSearchTag());
        EXPECT_EQ(x.GetTimeStamp(), y.GetTimeStamp());
        // The loop below indexes both lists with one counter, so unequal lengths must stop here.
        ASSERT_EQ(x.m_veOperators.size(), y.m_veOperators.size());
        for (int i = 0; i < x.m_veOperators.size(); ++i) {
            const SOperator &a = x.m_veOperators[i];
            const SOperator &b = y.m_veOperators[i];
            EXPECT_EQ(a.strKernel, b.strKernel);
            EXPECT_EQ(a.uiKernelHash, b.uiKernelHash);
            EXPECT_EQ(a.eType, b.eType);
            EXPECT_EQ(a.bActive, b.bActive);
            EXPECT_EQ(a.iprecalcSmooth, b.iprecalcSmooth);
            EXPECT_EQ(a.bReadBWPoint, b.bReadBWPoint);
            EXPECT_EQ(a.bCalcBW, b.bCalcBW);
            EXPECT_EQ(a.bCalcGradation, b.bCalcGradation);
            ASSERT_EQ(a.vaParameters.size(), b.vaParameters.size()) << i;
            for (int j = 0; j < a.vaParameters.size(); ++j) {
                EXPECT_EQ(a.vaParameters[j].eType, b.vaParameters[j].eType);
                for (int k = 0; k < 256; ++k)
                    ASSERT_EQ(a.vaParameters[j].pfValues[k], b.vaParameters[j].pfValues[k])
                        << "operator " << i << " parameter " << j << " value " << k;
            }
        }
    }

    // Deletes the folder and the files in it when the fixture is destroyed.
    QTemporaryDir m_Dir;
};

} // namespace

// There are sixteen names, one hexadecimal digit each. An index outside 0..15 gives an empty name,
// which callers have to handle: as a settings group it would not separate a row's keys from those
// of its operator.
TEST(PresetGroupNames, IndicesMapToDigitsThenLettersThenNothing)
{
    const struct {
        int index;
        const char *name;
    } cases[] = {{0, "Parameter_0"}, {9, "Parameter_9"}, {10, "Parameter_a"}, {15, "Parameter_f"},
                 {16, ""},           {-1, ""},           {1000, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(CPostProcessing::GetGroupNameByIndex(c.index), QString::fromLatin1(c.name)) << c.index;
}

TEST_F(PresetFile, WriteReadWriteIsStable)
{
    CPostProcessing original = SampleStack();
    // With false as the second argument the category and time stamp go out as they are. A fresh
    // time stamp would make the two files differ.
    ASSERT_TRUE(original.ToSettings(Path("a.ini"), false));

    CPostProcessing first;
    first.SetSettingsPath(Path("a.ini"));
    EXPECT_TRUE(first.FromSettings());
    ASSERT_TRUE(first.ToSettings(Path("b.ini"), false));
    CPostProcessing second;
    second.SetSettingsPath(Path("b.ini"));
    EXPECT_TRUE(second.FromSettings());

    // Every value of the sample is a whole number of thousandths except the
    // geometry's, which come back truncated; after one pass nothing changes.
    ExpectSameStack(first, second);
    // Comparing the bytes also covers key order, number format and keys the reader ignores, which
    // the comparison of the stacks cannot see.
    EXPECT_EQ(ReadAll(Path("a.ini")), ReadAll(Path("b.ini")));

    EXPECT_EQ(first.GetStoredDisplayName(), original.GetStoredDisplayName());
    EXPECT_EQ(first.GetTimeStamp(), 3000000000u);
    const SOperator &a = first.m_veOperators[0];
    // Compared exactly because the blend mode works as a whole number: 38 and 38.9 share a layer
    // icon while 37 has another. A value read back slightly below 38 could therefore select a
    // different mode, whereas a tiny error in the opacity beside it does no harm.
    EXPECT_EQ(a.vaParameters[5].pfValues[0], 38.0f);
    EXPECT_FLOAT_EQ(a.vaParameters[5].pfValues[1], 100.0f);
    EXPECT_FLOAT_EQ(a.vaParameters[3].pfValues[4], 0.125f);
    EXPECT_FALSE(first.m_veOperators[1].bActive);
    EXPECT_EQ(first.m_veOperators[1].vaParameters[0].eType, eSLIDER);
    EXPECT_EQ(first.GetAccordingExposureSeries(), nullptr);
}

// Follows one slider value through the file and back. The fraction below a thousandth is cut off,
// not rounded: 0.1239 becomes 123 and reads as 0.123.
TEST_F(PresetFile, ValuesAreStoredInThousandths)
{
    // 0.7f and 0.35f lie slightly below their decimal values, so cutting off the exact product
    // would give 699 and 349; 700 and 350 are required. For 4294967.0f the product 4294967000 has
    // no exact float, and the nearest one is 4294967040, since floats of that size are 256 apart.
    const struct {
        float value;
        bool present; // a uiValue key is written
        uint32_t stored;
        float readBack;
    } cases[] = {
        {0.7f, true, 700, 0.7f},
        {0.35f, true, 350, 0.35f},
        {0.1239f, true, 123, 0.123f},
        {0.5f, true, 500, 0.5f},
        {0.0005f, true, 0, 0.0f}, // not zero, so a slot; but below one thousandth
        {4294967.0f, true, 4294967040u, 4294967.04f},
        {1.0e12f, true, 0xffffffffu, 4294967.295f}, // beyond the format: saturates
        {-0.5f, true, 0, 0.0f},                     // the format holds no negative value
        {std::numeric_limits<float>::quiet_NaN(), true, 0, 0.0f},
        {std::numeric_limits<float>::infinity(), true, 0, 0.0f},
        {0.0f, false, 0, 0.0f},
    };
    int idx = 0;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("v%1.ini").arg(idx++);
        CPostProcessing pp;
        SOperator op(QStringLiteral("MP_calcPixelX"));
        op.vaParameters.append(Param(eSLIDER, {c.value}));
        // With a geometry present the reader adds no row and prints no note about it.
        op.vaParameters.append(SParameter(eGEO));
        pp.m_veOperators.append(op);
        ASSERT_TRUE(pp.ToSettings(Path(name), false));

        QSettings raw(Path(name), QSettings::IniFormat);
        // QSettings numbers array entries from 1 and keeps the length under "size", so slot 0 of
        // pfValues is found at pfValues/1.
        raw.beginGroup("Operator_000000/Parameter_0");
        // A value of exactly 0 gives an empty array, while 0.0005 is not zero and takes an entry
        // even though the stored number is 0.
        EXPECT_EQ(raw.value("pfValues/size").toInt(), c.present ? 1 : 0) << c.value;
        EXPECT_EQ(raw.contains("pfValues/1/uiValue"), c.present) << c.value;
        if (c.present) {
            // Read as 64 bits because the stored numbers go up to 0xffffffff, which does not fit a
            // signed int.
            EXPECT_EQ(raw.value("pfValues/1/uiValue").toULongLong(), c.stored) << c.value;
        }
        raw.endGroup();

        CPostProcessing back;
        back.SetSettingsPath(Path(name));
        back.FromSettings();
        ASSERT_EQ(back.m_veOperators.size(), 1);
        EXPECT_FLOAT_EQ(back.m_veOperators[0].vaParameters[0].pfValues[0], c.readBack) << c.value;
    }
}

// The size is the last non-zero index plus one, not the number of keys. Here two values are
// written but the size is 201; a size of 2 would end the reading before the value in slot 200.
TEST_F(PresetFile, ArraySizeCountsUpToTheLastNonZeroValue)
{
    CPostProcessing pp;
    SOperator op(QStringLiteral("MP_calcPixelX"));
    SParameter geo(eGEO);
    geo.pfValues[1] = 0.25f;
    geo.pfValues[200] = 2.0f;
    op.vaParameters.append(geo);
    pp.m_veOperators.append(op);
    ASSERT_TRUE(pp.ToSettings(Path("s.ini"), false));

    QSettings raw(Path("s.ini"), QSettings::IniFormat);
    raw.beginGroup("Operator_000000/Parameter_0");
    EXPECT_EQ(raw.value("eType").toInt(), eGEO);
    EXPECT_EQ(raw.value("pfValues/size").toInt(), 201);
    EXPECT_FALSE(raw.contains("pfValues/1/uiValue")); // zeros are left out
    EXPECT_EQ(raw.value("pfValues/2/uiValue").toUInt(), 250u);
    EXPECT_EQ(raw.value("pfValues/201/uiValue").toUInt(), 2000u);
}

// Fixes the key names, the version numbers and the text form of the flags. Existing presets depend
// on these, so a change here is a change of the file format.
TEST_F(PresetFile, HeaderKeysAndFlagsAsWritten)
{
    CPostProcessing pp = SampleStack();
    ASSERT_TRUE(pp.ToSettings(Path("h.ini"), false));
    QSettings raw(Path("h.ini"), QSettings::IniFormat);
    EXPECT_EQ(raw.value("TimeStamp").toULongLong(), 3000000000ull);
    EXPECT_EQ(raw.value("Category").toString(), QStringLiteral("Landschaft"));
    EXPECT_EQ(raw.value("VersionMajor").toInt(), 2);
    EXPECT_EQ(raw.value("VersionMinor").toInt(), 23);
    EXPECT_EQ(raw.value("VersionBuild").toInt(), 2756);
    EXPECT_EQ(raw.value("VersionFamily").toInt(), 11);
    // Compared as text, because the word itself is the format; a 0 would convert to the same bool.
    EXPECT_EQ(raw.value("Operator_000001/bActive").toString(), QStringLiteral("false"));
    EXPECT_EQ(raw.value("Operator_000000/iprecalcSmooth").toInt(), 2);
    // The raw bytes show the exact spelling of the key. The leading line break makes sure the key
    // starts its line and is not the tail of a longer one.
    const QByteArray text = ReadAll(Path("h.ini"));
    EXPECT_TRUE(text.contains("\nSearchTag=Natur"));
    EXPECT_FALSE(text.contains("Searchtag"));
}

// Two spellings are accepted and the all-lower-case one is not. The second half shows that loading
// and saving moves a file to the spelling in use.
TEST_F(PresetFile, SearchTagIsReadInBothSpellings)
{
    // A null key leaves the tag line out of the file altogether.
    const struct {
        const char *key;
        const char *expected;
    } cases[] = {{"SearchTag", "Wasser"}, {"Searchtag", "Wasser"}, {"searchtag", ""}, {nullptr, ""}};
    int idx = 0;
    for (const auto &c : cases) {
        QByteArray text = "[General]\nDisplayName=X\nCategory=Natur\n";
        if (c.key)
            text += QByteArray(c.key) + "=Wasser\n";
        CPostProcessing pp;
        EXPECT_TRUE(Read(QStringLiteral("t%1.ini").arg(idx++), text, pp));
        EXPECT_EQ(pp.GetSearchTag(), QString::fromLatin1(c.expected)) << (c.key ? c.key : "none");
        EXPECT_EQ(pp.GetSearchTagText(), QString::fromLatin1(c.expected));
    }

    // An old spelling is written back in the current one.
    CPostProcessing pp;
    Read("old.ini", "[General]\nSearchtag=Wasser\n", pp);
    ASSERT_TRUE(pp.ToSettings(Path("new.ini"), false));
    const QByteArray written = ReadAll(Path("new.ini"));
    EXPECT_TRUE(written.contains("SearchTag=Wasser"));
    EXPECT_FALSE(written.contains("Searchtag"));
}

// Operators are read in sequence from Operator_000000, with six digits, and reading stops at the
// first group that does not carry the expected name. With groups 0 and 2 the second one should be
// 000001, so one operator is read.
TEST_F(PresetFile, OperatorGroupsEndAtAGapOrAStrayGroup)
{
    const QByteArray op = "Kernel=MP_calcPixelA\nbActive=true\n";
    const struct {
        const char *name;
        QByteArray text;
        int operators;
    } cases[] = {
        {"gap", "[Operator_000000]\n" + op + "[Operator_000002]\n" + op, 1},
        // "Info" sorts before the operators and ends the reading at once.
        {"stray_before", "[Info]\nx=1\n[Operator_000000]\n" + op, 0},
        {"stray_after", "[Operator_000000]\n" + op + "[Operator_000001]\n" + op + "[Zusatz]\nx=1\n", 2},
        {"not_from_zero", "[Operator_000001]\n" + op, 0},
        {"five_digits", "[Operator_00000]\n" + op, 0},
        {"empty", "", 0},
    };
    for (const auto &c : cases) {
        CPostProcessing pp;
        // A list that ends early is not an error: the read succeeds with the operators found so
        // far, possibly none.
        EXPECT_TRUE(Read(QString::fromLatin1(c.name) + ".ini", c.text, pp)) << c.name;
        EXPECT_EQ(pp.m_veOperators.size(), c.operators) << c.name;
    }
}

// Shows what a sparse file turns into. The first operator has nothing but a kernel name, the
// second an unreadable type and one slider; each must end up with a geometry row.
TEST_F(PresetFile, OperatorFieldsDefaultsAndAddedGeometry)
{
    CPostProcessing pp;
    // The reader reports each added geometry on standard output. GoogleTest allows one capture at
    // a time, so it has to be fetched before another one starts.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(Read("def.ini",
                     "[Operator_000000]\nKernel=MP_calcPixelA\n"
                     "[Operator_000001]\nKernel=MP_calcPixelB\neType=abc\nbActive=true\n"
                     "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=300\n",
                     pp));
    const std::string out = testing::internal::GetCapturedStdout();
    ASSERT_EQ(pp.m_veOperators.size(), 2);

    const SOperator &a = pp.m_veOperators[0];
    EXPECT_FALSE(a.bActive); // a missing bActive switches the operator off
    EXPECT_EQ(a.eType, 0);
    // The file holds no hash. The reader derives it from the kernel name, cut to 32 bits, so it
    // must follow the name.
    EXPECT_EQ(a.uiKernelHash, uint32_t(qHash(QStringLiteral("MP_calcPixelA"))));
    EXPECT_TRUE(a.strDisplayName.isEmpty());
    // An operator without parameters still gets one row, the added geometry, with its values at
    // zero.
    ASSERT_EQ(a.vaParameters.size(), 1);
    EXPECT_EQ(a.vaParameters[0].eType, eGEO);
    for (float v : a.vaParameters[0].pfValues)
        ASSERT_EQ(v, 0.0f);

    const SOperator &b = pp.m_veOperators[1];
    EXPECT_TRUE(b.bActive);
    EXPECT_EQ(b.eType, 0); // a number that does not parse reads as 0
    ASSERT_EQ(b.vaParameters.size(), 2);
    EXPECT_FLOAT_EQ(b.vaParameters[0].pfValues[0], 0.3f);
    EXPECT_EQ(b.vaParameters[1].eType, eGEO); // behind the others

    EXPECT_NE(out.find("MP_calcPixelA - added missing eGEO Param\n"), std::string::npos);
    EXPECT_NE(out.find("MP_calcPixelB - added missing eGEO Param\n"), std::string::npos);
}

// One operator whose rows break the rules in different ways. Bad content costs the value or the
// row concerned, never the operator, and the read still returns true.
TEST_F(PresetFile, ParametersAreValidatedAgainstTheirKind)
{
    CPostProcessing pp;
    // Inside a section, QSettings writes nested groups with a backslash, so
    // Parameter_0\\pfValues\\size in this C++ text is the key Parameter_0/pfValues/size.
    ASSERT_TRUE(Read("kinds.ini",
                     "[Operator_000000]\nKernel=MP_calcPixelA\nbActive=true\n"
                     // a slider listing three values keeps only the first
                     "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=3\n"
                     "Parameter_0\\pfValues\\1\\uiValue=100\nParameter_0\\pfValues\\2\\uiValue=200\n"
                     "Parameter_0\\pfValues\\3\\uiValue=300\n"
                     // a kind outside 0..6 is dropped
                     "Parameter_1\\eType=9\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=5\n"
                     // values that are not unsigned thousandths read as 0
                     "Parameter_2\\eType=4\nParameter_2\\pfValues\\size=4\n"
                     "Parameter_2\\pfValues\\1\\uiValue=-5\nParameter_2\\pfValues\\2\\uiValue=abc\n"
                     "Parameter_2\\pfValues\\3\\uiValue=99999999999\nParameter_2\\pfValues\\4\\uiValue=4000\n"
                     // a negative size reads nothing
                     "Parameter_3\\eType=1\nParameter_3\\pfValues\\size=-7\nParameter_3\\pfValues\\1\\uiValue=9\n"
                     // a geometry claiming a million slots keeps its 256
                     "Parameter_4\\eType=6\nParameter_4\\pfValues\\size=1000000\n"
                     "Parameter_4\\pfValues\\256\\uiValue=256000\nParameter_4\\pfValues\\257\\uiValue=1\n"
                     // a gap: Parameter_6 is not read
                     "Parameter_6\\eType=0\nParameter_6\\pfValues\\size=1\nParameter_6\\pfValues\\1\\uiValue=1\n",
                     pp));
    ASSERT_EQ(pp.m_veOperators.size(), 1);
    const auto &params = pp.m_veOperators[0].vaParameters;
    // Five groups are reached and the one with kind 9 is dropped. The rows behind it move up, so
    // Parameter_2, 3 and 4 are found at indexes 1, 2 and 3.
    ASSERT_EQ(params.size(), 4);
    EXPECT_EQ(params[0].eType, eSLIDER);
    EXPECT_FLOAT_EQ(params[0].pfValues[0], 0.1f);
    EXPECT_EQ(params[0].pfValues[1], 0.0f);
    EXPECT_EQ(params[0].pfValues[2], 0.0f);
    EXPECT_EQ(params[1].eType, eLINE);
    // The three bad texts are -5, abc and 99999999999. A number too large for 32 bits reads as 0
    // here, unlike a value too large when writing, which is held at the maximum.
    EXPECT_EQ(params[1].pfValues[0], 0.0f);
    EXPECT_EQ(params[1].pfValues[1], 0.0f);
    EXPECT_EQ(params[1].pfValues[2], 0.0f);
    // The bad entries before it do not end the array: entry 4 holds 4000 and still arrives in slot
    // 3 as 4.0.
    EXPECT_FLOAT_EQ(params[1].pfValues[3], 4.0f);
    EXPECT_EQ(params[2].eType, ePOS);
    EXPECT_EQ(params[2].pfValues[0], 0.0f);
    EXPECT_EQ(params[3].eType, eGEO);
    // Entry 256 is slot 255, the last one, so 256000 arrives as 256.0. Entry 257 lies past the
    // array and must not be stored, whatever size the file claims.
    EXPECT_FLOAT_EQ(params[3].pfValues[255], 256.0f);
}

TEST_F(PresetFile, ParametersAreCappedAtTheKernelRows)
{
    // All sixteen nameable groups, none of them a geometry: the operator
    // keeps ten of them plus the added geometry, eleven in all.
    QByteArray sixteen = "[Operator_000000]\nKernel=MP_calcPixelA\nbActive=true\n";
    // Each group stores (j + 1) * 10, so the value tells which group a row came from: 10 reads as
    // 0.01 and belongs to Parameter_0.
    for (int j = 0; j < 16; ++j) {
        const QByteArray g = CPostProcessing::GetGroupNameByIndex(j).toLatin1();
        sixteen += g + "\\eType=0\n" + g + "\\pfValues\\size=1\n" + g +
                   "\\pfValues\\1\\uiValue=" + QByteArray::number((j + 1) * 10) + "\n";
    }
    // Twelve groups with the geometry at index 3: the first eleven stay.
    QByteArray twelve = "[Operator_000000]\nKernel=MP_calcPixelB\nbActive=true\n";
    // The geometry already lies within the first eleven groups, so no place has to be kept for an
    // added one.
    for (int j = 0; j < 12; ++j) {
        const QByteArray g = CPostProcessing::GetGroupNameByIndex(j).toLatin1();
        twelve += g + "\\eType=" + (j == 3 ? "6" : "0") + "\n" + g + "\\pfValues\\size=1\n" + g +
                  "\\pfValues\\1\\uiValue=" + QByteArray::number((j + 1) * 10) + "\n";
    }

    CPostProcessing a;
    testing::internal::CaptureStdout();
    Read("p16.ini", sixteen, a);
    testing::internal::GetCapturedStdout();
    ASSERT_EQ(a.m_veOperators.size(), 1);
    const auto &pa = a.m_veOperators[0].vaParameters;
    // The limit counts the added geometry too. The reader has to keep the last place free when
    // none of the rows it takes is a geometry.
    ASSERT_EQ(pa.size(), MP_MAX_PARAMETER);
    for (int j = 0; j < 10; ++j)
        EXPECT_FLOAT_EQ(pa[j].pfValues[0], 0.01f * float(j + 1)) << j;
    EXPECT_EQ(pa[10].eType, eGEO);
    // Group 10 would have brought 0.11, so the zero confirms that this row was added and not
    // converted.
    EXPECT_EQ(pa[10].pfValues[0], 0.0f);

    CPostProcessing b;
    testing::internal::CaptureStdout();
    Read("p12.ini", twelve, b);
    testing::internal::GetCapturedStdout();
    const auto &pb = b.m_veOperators[0].vaParameters;
    ASSERT_EQ(pb.size(), MP_MAX_PARAMETER);
    EXPECT_EQ(pb[3].eType, eGEO);
    // Row 10 comes from Parameter_a with 110 stored, so the full eleven groups were kept; the
    // twelfth was dropped.
    EXPECT_FLOAT_EQ(pb[10].pfValues[0], 0.11f);
}

// The seventeenth row has no group name left. Written under an empty name, its eType and pfValues
// would land directly in the operator's group and replace the operator's own type.
TEST_F(PresetFile, MoreThanSixteenParametersKeepTheOperatorKeysIntact)
{
    CPostProcessing pp;
    SOperator op(QStringLiteral("MP_calcPixelA"));
    op.eType = 4;
    for (int j = 0; j < 17; ++j)
        op.vaParameters.append(Param(eSLIDER, {0.5f}));
    // Gives the extra row a kind other than the operator's type 4, so an overwritten eType shows
    // in the check below.
    op.vaParameters[16].eType = eGEO;
    pp.m_veOperators.append(op);
    ASSERT_TRUE(pp.ToSettings(Path("p17.ini"), false));

    QSettings raw(Path("p17.ini"), QSettings::IniFormat);
    raw.beginGroup("Operator_000000");
    EXPECT_EQ(raw.value("eType").toInt(), 4);
    EXPECT_FALSE(raw.contains("pfValues/size"));
    // Sixteen rows are written and the nameless one is left out.
    EXPECT_EQ(raw.childGroups().size(), 16);
}

// The same file is read twice, first without a catalogue and then with one. Unknown kernels are
// kept in the first case; in the second they are dropped and the read returns false.
TEST_F(PresetFile, UnknownKernelsAreDroppedOnceTheCatalogueExists)
{
    const QByteArray text = "[Operator_000000]\nKernel=MP_calcPixelKnown\nbActive=true\n"
                            "[Operator_000001]\nKernel=MP_calcPixelGone\nbActive=true\n"
                            "[Operator_000002]\nKernel=\nbActive=true\n";
    {
        // Before the dock exists every kernel is taken, an empty one too.
        CPostProcessing pp;
        testing::internal::CaptureStdout();
        EXPECT_TRUE(Read("k.ini", text, pp));
        testing::internal::GetCapturedStdout();
        EXPECT_EQ(pp.m_veOperators.size(), 3);
    }
    // The static pointer refers to this local object, so it must live until the read is done.
    // TearDown clears the pointer afterwards.
    FakeCatalogue catalogue({QStringLiteral("MP_calcPixelKnown")});
    CPostProcessing::SetKernelCatalogue(&catalogue);
    CPostProcessing pp;
    testing::internal::CaptureStdout();
    pp.SetSettingsPath(Path("k.ini"));
    const bool ok = pp.FromSettings();
    const std::string out = testing::internal::GetCapturedStdout();
    // False does not mean that nothing was loaded: the known operator is in the stack and can be
    // used.
    EXPECT_FALSE(ok);
    ASSERT_EQ(pp.m_veOperators.size(), 1);
    EXPECT_EQ(pp.m_veOperators[0].strKernel, QStringLiteral("MP_calcPixelKnown"));
    // The line names both the file and the kernel, so a user with many presets can tell which one
    // is incomplete.
    const std::string expected = Path("k.ini").toStdString() + " - Missing Effect: MP_calcPixelGone\n";
    EXPECT_NE(out.find(expected), std::string::npos) << out;
}

// Reading replaces the whole stack, header included. Starting from a filled stack shows that
// nothing of the old content stays behind when the file is missing.
TEST_F(PresetFile, MissingFileReadsAsEmpty)
{
    CPostProcessing pp = SampleStack();
    pp.SetSettingsPath(Path("does-not-exist.ini"));
    EXPECT_TRUE(pp.FromSettings());
    EXPECT_TRUE(pp.m_veOperators.isEmpty());
    EXPECT_EQ(pp.GetTimeStamp(), 0u);
    EXPECT_TRUE(pp.GetStoredDisplayName().isEmpty());
    EXPECT_TRUE(pp.GetCategory().isEmpty());
    EXPECT_TRUE(pp.GetSearchTag().isEmpty());
    EXPECT_TRUE(pp.GetSearchTagText().isEmpty());
    // Reading must not leave a file behind, or a mistyped path would turn into an empty preset.
    EXPECT_FALSE(QFile::exists(Path("does-not-exist.ini")));

    // An empty stack writes the header alone and reads back empty.
    CPostProcessing empty;
    empty.SetDisplayName(QStringLiteral("Leer"));
    ASSERT_TRUE(empty.ToSettings(Path("empty.ini"), false));
    // The header keys belong to no group of their own, so the list of child groups is empty
    // although the file has content.
    EXPECT_TRUE(QSettings(Path("empty.ini"), QSettings::IniFormat).childGroups().isEmpty());
    CPostProcessing back;
    back.SetSettingsPath(Path("empty.ini"));
    EXPECT_TRUE(back.FromSettings());
    EXPECT_TRUE(back.m_veOperators.isEmpty());
    EXPECT_EQ(back.GetStoredDisplayName(), QStringLiteral("Leer"));
}

// FromSettings with a path adds the operators of that file behind those present, where the call
// without an argument replaces them. Name, category, tag and time stamp of the target are not
// taken from the source.
TEST_F(PresetFile, AppendingKeepsHeaderAndExistingOperators)
{
    CPostProcessing source = SampleStack();
    ASSERT_TRUE(source.ToSettings(Path("src.ini"), false));

    CPostProcessing pp;
    pp.SetDisplayName(QStringLiteral("Kombi"));
    pp.SetCategory(QStringLiteral("user"));
    pp.SetSearchTag(QStringLiteral("Mix"));
    pp.SetTimeStamp(42);
    pp.SetSettingsPath(Path("own.ini"));
    pp.m_veOperators = {SOperator(QStringLiteral("MP_calcPixelOne")), SOperator(QStringLiteral("MP_calcPixelTwo"))};

    pp.FromSettings(Path("src.ini"));
    ASSERT_EQ(pp.m_veOperators.size(), 4);
    EXPECT_EQ(pp.m_veOperators[0].strKernel, QStringLiteral("MP_calcPixelOne"));
    EXPECT_EQ(pp.m_veOperators[1].strKernel, QStringLiteral("MP_calcPixelTwo"));
    EXPECT_EQ(pp.m_veOperators[2].strKernel, QStringLiteral("MP_calcPixelVignette"));
    EXPECT_EQ(pp.m_veOperators[3].strKernel, QStringLiteral("MP_calcPixelSharpen"));
    EXPECT_EQ(pp.GetStoredDisplayName(), QStringLiteral("Kombi"));
    EXPECT_EQ(pp.GetCategory(), QStringLiteral("user"));
    EXPECT_EQ(pp.GetSearchTag(), QStringLiteral("Mix"));
    EXPECT_EQ(pp.GetTimeStamp(), 42u);
    // The stack keeps its own path, so a later read or save without a path goes to own.ini and not
    // to the preset that was added.
    EXPECT_EQ(pp.GetSettingsPath(), Path("own.ini"));
    EXPECT_FALSE(pp.m_bAppendOperators);
}

// With true as the second argument, a preset of another category is written as "user" with the
// current time. The object in memory must not change, since it still stands for the preset it was
// loaded from.
TEST_F(PresetFile, SavingAsUserPresetChangesOnlyTheFile)
{
    CPostProcessing system = SampleStack();
    // The clock is read before and after the write, so the stamp is checked against a range. An
    // exact comparison would fail whenever a second boundary falls in between.
    const qint64 before = QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    ASSERT_TRUE(system.ToSettings(Path("exp.ini"), true));
    const qint64 after = QDateTime::currentDateTimeUtc().toSecsSinceEpoch();
    {
        QSettings raw(Path("exp.ini"), QSettings::IniFormat);
        EXPECT_EQ(raw.value("Category").toString(), QStringLiteral("user"));
        const qint64 stamp = raw.value("TimeStamp").toLongLong();
        EXPECT_GE(stamp, before);
        EXPECT_LE(stamp, after);
    }
    EXPECT_EQ(system.GetCategory(), QStringLiteral("Landschaft"));
    EXPECT_EQ(system.GetTimeStamp(), 3000000000u);
    // A path passed to ToSettings serves that one write and is not remembered by the stack.
    EXPECT_TRUE(system.GetSettingsPath().isEmpty());

    CPostProcessing user = SampleStack();
    user.SetCategory(QStringLiteral("user"));
    // A stack already in the "user" category keeps its time stamp: 1234 goes to the file
    // unchanged.
    user.SetTimeStamp(1234);
    ASSERT_TRUE(user.ToSettings(Path("exp2.ini"), true));
    EXPECT_EQ(QSettings(Path("exp2.ini"), QSettings::IniFormat).value("TimeStamp").toLongLong(), 1234);
}

// A save that fails must return false and leave the earlier preset as it was, byte for byte. The
// later cases fail before there is any file to write.
TEST_F(PresetFile, FailedWriteKeepsTheOldFileAndIsReported)
{
    CPostProcessing small;
    small.SetDisplayName(QStringLiteral("alt"));
    ASSERT_TRUE(small.ToSettings(Path("keep.ini"), false));
    const QByteArray old = ReadAll(Path("keep.ini"));
    ASSERT_FALSE(old.isEmpty());

    CPostProcessing big = SampleStack(); // several kilobytes
    {
        // Room for the old file plus 16 bytes, far less than the big stack needs, so the write has
        // to fail. The inner block ends the limit before the files are looked at again.
        FileSizeLimit limit(old.size() + 16);
        EXPECT_FALSE(big.ToSettings(Path("keep.ini"), false));
    }
    EXPECT_EQ(ReadAll(Path("keep.ini")), old);
    // No half-written or temporary file is left behind.
    EXPECT_EQ(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("keep.ini")});

    // A folder that cannot exist (its parent is a file).
    WriteText(Path("plainfile"), "x");
    EXPECT_FALSE(big.ToSettings(Path("plainfile/sub/p.ini"), false));
    // No file name at all.
    CPostProcessing unnamed;
    EXPECT_FALSE(unnamed.ToSettings(false));
}

// Fixes the starting values that other code may rely on, then checks that a copy and its source no
// longer affect each other.
TEST(PostProcessingStack, NewStackAndCopies)
{
    CPostProcessing pp;
    EXPECT_TRUE(pp.m_veOperators.isEmpty());
    EXPECT_TRUE(pp.GetStoredDisplayName().isNull());
    EXPECT_TRUE(pp.GetCategory().isNull());
    EXPECT_TRUE(pp.GetSearchTag().isNull());
    // The plain getter gives a null string for a tag that was never set, while the text getter
    // gives an empty but non-null one. QString treats both as equal, so only isNull can tell them
    // apart.
    EXPECT_FALSE(pp.GetSearchTagText().isNull());
    EXPECT_TRUE(pp.GetSearchTagText().isEmpty());
    EXPECT_FALSE(pp.m_bAppendOperators || pp.m_bForceRecalc || pp.m_bRecalcNeeded || pp.m_bRecalcAfterPreview);
    EXPECT_EQ(pp.GetTimeStamp(), 0u);
    EXPECT_EQ(pp.GetFilmTyp(), 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pp.GetStructureColor(i), 0xffffff);
    for (int i = 1; i < 5; ++i)
        EXPECT_EQ(pp.GetStructureValue(i), 1.0f);
    // Until a buffer size is set, both report (-1, -1), which is also what a default QSize holds
    // and what isValid rejects.
    EXPECT_EQ(s_BufferSizeAtStart, QSize(-1, -1));
    EXPECT_EQ(s_PreviewSizeAtStart, QSize(-1, -1));

    SOperator fresh;
    EXPECT_TRUE(fresh.bActive);
    // An operator built without a kernel name has the hash 0.
    EXPECT_EQ(fresh.uiKernelHash, 0u);
    SParameter p;
    EXPECT_EQ(p.eType, eSLIDER);
    for (float v : p.pfValues)
        ASSERT_EQ(v, 0.0f);

    // After the type come five values, the switch and four colours. The indexes start at 0, so
    // value 4 is the fifth float, 0.5, and colour 3 is the last argument, 4.
    pp.SetStructureData(3, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, true, 1, 2, 3, 4);
    pp.m_veOperators.append(SOperator(QStringLiteral("MP_calcPixelA")));
    CPostProcessing copy = pp;
    // Changes the copy and then empties the source, so sharing in either direction would show: the
    // copy must keep its one operator and its own flag.
    copy.m_veOperators[0].bActive = false;
    pp.ClearOperators();
    EXPECT_TRUE(pp.m_veOperators.isEmpty());
    ASSERT_EQ(copy.m_veOperators.size(), 1);
    EXPECT_FALSE(copy.m_veOperators[0].bActive);
    EXPECT_EQ(copy.GetStructureType(), 3);
    EXPECT_EQ(copy.GetStructureValue(4), 0.5f);
    EXPECT_EQ(copy.GetStructureColor(3), 4);
    EXPECT_TRUE(copy.GetStructureSwitch());
}

// An operator holds only the rows it has: a stack of twenty operators is
// copied for every undo snapshot, and rows reserved inline would make that
// copy megabytes large whatever the operators hold. A copy keeps every row's
// kind and values and owns them: writing one side leaves the other as it was.
TEST(PostProcessingStack, OperatorsHoldOnlyTheirRowsAndCopyThemByValue)
{
    // One row has 256 floats, so at least 1024 bytes with the usual 4-byte float. An operator with
    // its rows stored inline, eleven of them say, would be far above the four-row limit checked
    // here.
    EXPECT_LT(sizeof(SOperator), 4 * sizeof(SParameter));

    SOperator op(QStringLiteral("MP_calcPixelA"));
    EXPECT_TRUE(op.vaParameters.isEmpty());
    for (int r = 0; r < 256; ++r) {
        SParameter p(r % 7);
        // Gives every slot its own value, so a mixed-up row or slot is noticed: row 7, slot 3
        // holds 7003. The largest numbers stay near 255000, which a float holds exactly, so the
        // exact comparisons below are sound.
        for (int v = 0; v < SParameter::VALUE_COUNT; ++v)
            p.pfValues[v] = float(r * 1000 + v);
        op.vaParameters << p;
    }
    ASSERT_EQ(op.vaParameters.size(), 256);

    SOperator copy = op;
    CPostProcessing stack;
    stack.m_veOperators.append(op);
    CPostProcessing snapshot = stack;
    // One change goes to the copied operator and two to the copied-from stack. The original
    // operator and the snapshot are then checked in full, as neither may see them.
    copy.vaParameters[7].pfValues[3] = -1.0f;
    stack.m_veOperators[0].vaParameters[9].eType = eGEO;
    stack.m_veOperators[0].vaParameters[9].pfValues[255] = -2.0f;
    for (int r = 0; r < 256; ++r) {
        const SParameter &a = op.vaParameters[r];
        const SParameter &b = snapshot.m_veOperators[0].vaParameters[r];
        ASSERT_EQ(a.eType, r % 7);
        ASSERT_EQ(b.eType, r % 7);
        for (int v = 0; v < SParameter::VALUE_COUNT; ++v) {
            ASSERT_EQ(a.pfValues[v], float(r * 1000 + v)) << r << " " << v;
            ASSERT_EQ(b.pfValues[v], float(r * 1000 + v)) << r << " " << v;
        }
    }
    EXPECT_EQ(copy.vaParameters[7].pfValues[3], -1.0f);
    EXPECT_EQ(stack.m_veOperators[0].vaParameters[9].pfValues[255], -2.0f);

    // Grown rows read as new ones: a slider of all zeros.
    copy.vaParameters.resize(2);
    // Rows 2 and 3 held 2000 and up and 3000 and up before the list was cut to two. Growing it
    // again must not bring these old values back.
    copy.vaParameters.resize(4);
    ASSERT_EQ(copy.vaParameters.size(), 4);
    EXPECT_EQ(copy.vaParameters[1].pfValues[5], 1005.0f);
    for (int r = 2; r < 4; ++r) {
        EXPECT_EQ(copy.vaParameters[r].eType, eSLIDER);
        for (float v : copy.vaParameters[r].pfValues)
            ASSERT_EQ(v, 0.0f);
    }
}

// The icon follows the blend mode in slot 0 of the last kind-5 row. An operator without such a
// row, or an index outside the stack, gives 0xffff.
TEST(PostProcessingStack, LayerIconIndexFollowsTheLastBlendParameter)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The fraction of a mode is ignored, so 38.9 gives the icon of 38, and in {38, 0} the later 0
    // wins. The cases 40, NaN and 1e30 give icon 1; the last two have no int value, and C++ leaves
    // that conversion undefined, so they need a check before any cast.
    const struct {
        std::vector<float> blendModes; // one kind-5 parameter each
        unsigned int icon;
    } cases[] = {
        {{}, 0xffff}, {{0.0f}, 0},  {{37.0f}, 2},       {{38.0f}, 3}, {{38.9f}, 3},
        {{39.0f}, 4}, {{40.0f}, 1}, {{38.0f, 0.0f}, 0}, {{nan}, 1},   {{1e30f}, 1},
    };
    for (const auto &c : cases) {
        CPostProcessing pp;
        SOperator op(QStringLiteral("MP_calcPixelA"));
        // A slider holding 38 must not be mistaken for a blend mode: the case without a combo row
        // still expects 0xffff.
        op.vaParameters.append(Param(eSLIDER, {38.0f}));
        for (float mode : c.blendModes)
            op.vaParameters.append(Param(eCOMBO, {mode, 100.0f}));
        pp.m_veOperators.append(op);
        EXPECT_EQ(pp.GetLayerIconIndex(0), c.icon);
        EXPECT_EQ(pp.GetLayerIconIndex(1), 0xffffu);
        EXPECT_EQ(pp.GetLayerIconIndex(-1), 0xffffu);
    }
    CPostProcessing noParams;
    noParams.m_veOperators.append(SOperator(QStringLiteral("MP_calcPixelA")));
    EXPECT_EQ(noParams.GetLayerIconIndex(0), 0xffffu);
}

// What the installed presets write for an operator whose curve is still the
// catalogue's: the curve row with an empty value array. Such a curve and rows
// left out at the end must not weigh the operator to nothing.
TEST_F(PresetFile, EmptyCurvesAndMissingRowsReadAsNeutral)
{
    // Rows 0 and 1 are sliders of 0.3 and 0.7. The cases add different sets of rows behind them,
    // and the sliders must stay where they are.
    const QByteArray head =
        "[Operator_000000]\nKernel=MP_calcPixelLocalContrast\nbActive=true\n"
        "Parameter_0\\eType=0\nParameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=300\n"
        "Parameter_1\\eType=0\nParameter_1\\pfValues\\size=1\nParameter_1\\pfValues\\1\\uiValue=700\n";
    const QByteArray emptyCurve = "Parameter_2\\eType=2\nParameter_2\\pfValues\\size=0\n";
    // Only entry 2, the opacity of 100, has a key. Blend mode 0 is a zero and therefore not
    // written, though the size still counts its slot.
    const QByteArray fullLayer = "Parameter_3\\eType=5\nParameter_3\\pfValues\\size=2\n"
                                 "Parameter_3\\pfValues\\2\\uiValue=100000\n";
    const QByteArray geometry = "Parameter_4\\eType=6\nParameter_4\\pfValues\\size=0\n";
    // Each curve is six points stored as x, y pairs, with x running from 0 to 1 in steps of 0.2.
    // In the first, every y is 1, in the second y equals x, and in the third every y is 0.
    const float ones[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    const float line[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    const float flatZero[12] = {0, 0, 0.2f, 0, 0.4f, 0, 0.6f, 0, 0.8f, 0, 1, 0};
    // An empty array means different things by kind: for a curve it means neutral, for a layer row
    // that is present it means a real opacity of 0. A missing layer row gets 100. An opacity of -1
    // marks a kernel whose row 3 is not to be checked.
    const struct {
        const char *name;
        QByteArray text;
        int curveRow;
        const float *curve;
        float opacity; // of row 3
    } cases[] = {
        {"installed_form", head + emptyCurve + fullLayer + geometry, 2, ones, 100.0f},
        {"rows_left_out", head, 2, ones, 100.0f},
        // A layer row that is given keeps its opacity, 0 included.
        {"zero_opacity_kept", head + emptyCurve + "Parameter_3\\eType=5\nParameter_3\\pfValues\\size=0\n" + geometry, 2,
         ones, 0.0f},
        // A real curve that weighs everything with 0 is the preset's choice.
        {"zero_curve_kept",
         head +
             "Parameter_2\\eType=2\nParameter_2\\pfValues\\size=11\nParameter_2\\pfValues\\3\\uiValue=200\n"
             "Parameter_2\\pfValues\\5\\uiValue=400\nParameter_2\\pfValues\\7\\uiValue=600\n"
             "Parameter_2\\pfValues\\9\\uiValue=800\nParameter_2\\pfValues\\11\\uiValue=1000\n" +
             fullLayer + geometry,
         2, flatZero, 100.0f},
        // The gradation curve is a tone curve: its neutral form is the line.
        {"tone_curve",
         "[Operator_000000]\nKernel=MP_calcPixelGradationLagrange\nbActive=true\n"
         "Parameter_0\\eType=2\nParameter_0\\pfValues\\size=0\n",
         0, line, -1.0f},
    };
    for (const auto &c : cases) {
        CPostProcessing pp;
        testing::internal::CaptureStdout();
        ASSERT_TRUE(Read(QString::fromLatin1(c.name) + ".ini", c.text, pp)) << c.name;
        const std::string out = testing::internal::GetCapturedStdout();
        // For these kernels the missing rows are filled in silently, even where the file has no
        // geometry. The note belongs to kernels such as the MP_calcPixelA of the other tests.
        EXPECT_EQ(out.find("added missing eGEO"), std::string::npos) << c.name;
        ASSERT_EQ(pp.m_veOperators.size(), 1) << c.name;
        const SOperator &op = pp.m_veOperators[0];
        // The kernel decides which row holds the geometry. As it is the last row, the operator
        // must have exactly one row more than that index.
        const int geoRow = MP_UI_getKernelGeometryIndex(op.strKernel.toLatin1().constData());
        ASSERT_EQ(op.vaParameters.size(), geoRow + 1) << c.name;
        EXPECT_EQ(op.vaParameters[c.curveRow].eType, eSPLINE) << c.name;
        for (int k = 0; k < 12; ++k)
            EXPECT_FLOAT_EQ(op.vaParameters[c.curveRow].pfValues[k], c.curve[k]) << c.name << " value " << k;
        if (c.opacity >= 0.0f) {
            EXPECT_EQ(op.vaParameters[3].eType, eCOMBO) << c.name;
            EXPECT_EQ(op.vaParameters[3].pfValues[0], 0.0f) << c.name;
            EXPECT_NEAR(op.vaParameters[3].pfValues[1], c.opacity, 1e-4) << c.name;
            // Row 0 still reads 0.3, so filling in the rows behind it did not move or reset what
            // the file gave.
            EXPECT_FLOAT_EQ(op.vaParameters[0].pfValues[0], 0.3f) << c.name;
        }
        EXPECT_EQ(op.vaParameters[geoRow].eType, eGEO) << c.name;
        for (float v : op.vaParameters[geoRow].pfValues)
            ASSERT_EQ(v, 0.0f) << c.name;
    }
}

// Positions that a crop or turn moved take any value, outside 0..1 too: they
// come back exactly, while the thousandths beside them stay what a reader of
// the earlier format takes (0 for a value below zero). Other kinds keep the
// thousandths alone.
TEST_F(PresetFile, PositionsComeBackExactlyBesideTheirThousandths)
{
    // The extra fValue key is written just where the thousandths would not give the same float
    // back, so 0.5 does without it while 0.5123456 needs it. It exists for points, lines and
    // geometries; a slider of 0.1239 is still cut to 0.123.
    const struct {
        int kind;
        float value;
        uint32_t thousandths;
        bool exactKey;
        float readBack;
    } cases[] = {
        {ePOS, -0.244f, 0, true, -0.244f},    {ePOS, 0.5123456f, 512, true, 0.5123456f},
        {ePOS, 1.75f, 1750, true, 1.75f}, // 1750 x 0.001f is a bit more than 1.75f
        {ePOS, 0.5f, 500, false, 0.5f},       {eLINE, -3.5f, 0, true, -3.5f},
        {eGEO, 1.0001f, 1000, true, 1.0001f}, {eSLIDER, 0.1239f, 123, false, 0.123f},
        {eSLIDER, -0.244f, 0, false, 0.0f},   {eCOLOR, -0.25f, 0, false, 0.0f},
    };
    int idx = 0;
    for (const auto &c : cases) {
        const QString name = QStringLiteral("p%1.ini").arg(idx++);
        CPostProcessing pp;
        SOperator op(QStringLiteral("MP_calcPixelX"));
        op.vaParameters.append(Param(c.kind, {c.value}));
        // Where the tested row is itself the geometry, a second one is not needed.
        if (c.kind != eGEO)
            op.vaParameters.append(SParameter(eGEO));
        pp.m_veOperators.append(op);
        ASSERT_TRUE(pp.ToSettings(Path(name), false));

        QSettings raw(Path(name), QSettings::IniFormat);
        raw.beginGroup("Operator_000000/Parameter_0/pfValues/1");
        EXPECT_EQ(raw.value("uiValue").toULongLong(), c.thousandths) << c.kind << " " << c.value;
        EXPECT_EQ(raw.contains("fValue"), c.exactKey) << c.kind << " " << c.value;
        raw.endGroup();

        CPostProcessing back;
        back.SetSettingsPath(Path(name));
        back.FromSettings();
        ASSERT_EQ(back.m_veOperators.size(), 1);
        // Compared without tolerance, since the purpose of the extra key is that not a single bit
        // of a position is lost.
        EXPECT_EQ(back.m_veOperators[0].vaParameters[0].pfValues[0], c.readBack) << c.kind << " " << c.value;
        // A position written again gives the same file.
        if (c.kind == ePOS || c.kind == eLINE || c.kind == eGEO) {
            // Limited to the position kinds, because others can change on the first pass: a slider
            // of -0.244 is stored as 0, reads as 0, and a zero then gets no entry in the second
            // file.
            ASSERT_TRUE(back.ToSettings(Path(name + ".again"), false));
            EXPECT_EQ(ReadAll(Path(name + ".again")), ReadAll(Path(name))) << c.kind << " " << c.value;
        }
    }
}

// The exact value is outside input: one that is no finite number in the
// thousandths' range, or no number at all, leaves the thousandths.
TEST_F(PresetFile, AnUnusableExactPositionFallsBackToTheThousandths)
{
    // Numbers beyond 10000 in either direction are refused along with NaN and infinity: -10000.5
    // and 10001 fall back here, while -9999.5 is accepted further down.
    const char *const exact[] = {"nan", "inf", "-inf", "1e30", "-10000.5", "10001", "abc", ""};
    int idx = 0;
    for (const char *text : exact) {
        CPostProcessing pp;
        ASSERT_TRUE(Read(QStringLiteral("x%1.ini").arg(idx++),
                         QByteArray("[Operator_000000]\nKernel=MP_calcPixelX\nParameter_0\\eType=1\n"
                                    "Parameter_0\\pfValues\\size=2\nParameter_0\\pfValues\\1\\uiValue=250\n"
                                    "Parameter_0\\pfValues\\1\\fValue=") +
                             text + "\nParameter_0\\pfValues\\2\\uiValue=750\n",
                         pp));
        ASSERT_EQ(pp.m_veOperators.size(), 1);
        const float *v = pp.m_veOperators[0].vaParameters[0].pfValues;
        // As the thousandths read: the product in single precision.
        EXPECT_EQ(v[0], 250.0f * 0.001f) << text;
        // An unusable exact value affects its own entry alone; the one behind it reads as usual.
        EXPECT_EQ(v[1], 750.0f * 0.001f) << text;
        EXPECT_TRUE(std::isfinite(v[0])) << text;
    }
    // Within the limit, either sign, a point's value is taken; of a
    // geometry shape only the centre goes below zero, its radius does not.
    CPostProcessing pp;
    ASSERT_TRUE(Read(QStringLiteral("ok.ini"),
                     "[Operator_000000]\nKernel=MP_calcPixelX\nParameter_0\\eType=1\n"
                     "Parameter_0\\pfValues\\size=1\nParameter_0\\pfValues\\1\\uiValue=0\n"
                     "Parameter_0\\pfValues\\1\\fValue=-9999.5\n"
                     "Parameter_1\\eType=6\nParameter_1\\pfValues\\size=8\n"
                     "Parameter_1\\pfValues\\1\\uiValue=1000\n"
                     "Parameter_1\\pfValues\\2\\uiValue=0\nParameter_1\\pfValues\\2\\fValue=-0.001001001\n"
                     "Parameter_1\\pfValues\\7\\uiValue=0\nParameter_1\\pfValues\\7\\fValue=-0.25\n"
                     "Parameter_1\\pfValues\\8\\uiValue=1500\nParameter_1\\pfValues\\8\\fValue=1.5000001\n",
                     pp));
    const SOperator &op = pp.m_veOperators[0];
    // The thousandths beside it say 0, so this value can only come from fValue.
    EXPECT_EQ(op.vaParameters[0].pfValues[0], -9999.5f);
    ASSERT_EQ(op.vaParameters[1].eType, eGEO);
    EXPECT_EQ(op.vaParameters[1].pfValues[1], 0.0f); // a radius below zero is refused
    // Entry 7 of the file is slot 6, part of the centre, where a negative value is allowed. The
    // same sign in slot 1 was refused, so the check depends on the slot and not just on the kind.
    EXPECT_EQ(op.vaParameters[1].pfValues[6], -0.25f);
    // The thousandths alone would give 1.5, so the small excess shows that the exact value was
    // taken.
    EXPECT_EQ(op.vaParameters[1].pfValues[7], 1.5000001f);
}
