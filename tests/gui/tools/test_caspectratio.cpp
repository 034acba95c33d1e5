// Aspect ratios: the 72-row table, the working-value clamp, the names and
// the description pieces, and the record's save/load (with stored values
// from outside that are refused).
#include "tools/caspectratio.h"
#include "tools/ccroptopcontrols.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// One expected table row. iIndex is both the enumerator's value and the row's position, so an
// entry inserted or reordered in the enum shows up here as a mismatch. The pair is compared with
// the working values right after Set.
struct SRow {
    int iIndex;
    const char *pszName;
    float fA, fB;
};

// Every family's first and last member, the free ratios and the odd ones
// (squares, three-piece descriptions).
const SRow kRows[] = {
    {2, "eRATIO_FREE_AB", 1, 1},
    {3, "eRATIO_FOTO_00", 10, 7},
    {18, "eRATIO_FOTO_15", 20, 30},
    {19, "eRATIO_MITTELFORMAT_00", 4, 3},
    {25, "eRATIO_MITTELFORMAT_06", 6, 9},
    {26, "eRATIO_MISC_00", 17, 13},
    {28, "eRATIO_MISC_02", 28, 28},
    {29, "eRATIO_MISC_03", 24, 24},
    {32, "eRATIO_PORTRAIT_00", 2, 1},
    {34, "eRATIO_PORTRAIT_02", 3, 2},
    {37, "eRATIO_PORTRAIT_05", 3, 4},
    {38, "eRATIO_DIN_00", 29.7f, 21},
    {39, "eRATIO_DIN_01", 21, 29.7f},
    {45, "eRATIO_DIN_07", 19.2f, 27.2f},
    {46, "eRATIO_GOLDEN_RATIO_00", 16.18f, 10},
    {48, "eRATIO_POSTCARD_00", 14.8f, 10},
    {55, "eRATIO_POSTCARD_07", 12.7f, 17.78f},
    {56, "eRATIO_MONITOR_00", 3, 2},
    {64, "eRATIO_MONITOR_08", 16, 9},
    {71, "eRATIO_MONITOR_15", 16, 25},
};

} // namespace

TEST(AspectRatio, TableRowsNamesAndRatios)
{
    // A fresh record keeps no ratio: the values read 1, yet Ratio() gives -1 instead of their
    // quotient.
    CAspectRatio r;
    EXPECT_EQ(r.m_eRatio, CAspectRatio::eRATIO_FREE);
    EXPECT_FLOAT_EQ(r.GetValue(0), 1.0f);
    EXPECT_FLOAT_EQ(r.Ratio(), -1.0f);
    EXPECT_FALSE(r.InputAvailable());
    for (const SRow &row : kRows) {
        r.Set(CAspectRatio::ERatios(row.iIndex));
        EXPECT_EQ(int(r.m_eRatio), row.iIndex) << row.pszName;
        EXPECT_FLOAT_EQ(r.GetValue(0), row.fA) << row.pszName;
        EXPECT_FLOAT_EQ(r.GetValue(1), row.fB) << row.pszName;
        EXPECT_FLOAT_EQ(r.Ratio(), row.fA / row.fB) << row.pszName;
        EXPECT_TRUE(r.InputAvailable()) << row.pszName;
        EXPECT_EQ(r.ToString(CAspectRatio::ERatios(row.iIndex)), QString(row.pszName));
        EXPECT_EQ(int(r.FromString(row.pszName)), row.iIndex);
    }
    // Every non-square format but the two squares is followed by its upright twin.
    for (int i = 3; i < CAspectRatio::iRATIO_COUNT; ++i) {
        // Starts at 3 because the entries below it are free ratios without a twin.
        r.Set(CAspectRatio::ERatios(i));
        const float a = r.GetValue(0), b = r.GetValue(1);
        if (a == b)
            continue;
        // Only the wide row looks ahead: row 3 is 10 x 7, so row 4 must read 7 x 10. An upright
        // row is checked from the row before it.
        if (a > b) {
            // A wide format in the last row would have no twin, and i + 1 would leave the table.
            ASSERT_LT(i + 1, CAspectRatio::iRATIO_COUNT) << i;
            CAspectRatio t;
            t.Set(CAspectRatio::ERatios(i + 1));
            EXPECT_FLOAT_EQ(t.GetValue(0), b) << i;
            EXPECT_FLOAT_EQ(t.GetValue(1), a) << i;
        }
    }
    // Names: exact and case-sensitive; unknown values fall back to the free ratio.
    EXPECT_EQ(r.FromString("eratio_monitor_15"), CAspectRatio::eRATIO_FREE);
    EXPECT_EQ(r.FromString(""), CAspectRatio::eRATIO_FREE);
    // 72 is one past the last row, 71.
    EXPECT_EQ(r.ToString(CAspectRatio::ERatios(72)), QString("eRATIO_FREE"));
}

TEST(AspectRatio, ClampFixedPairAndOutOfTableIndex)
{
    CAspectRatio r;
    r.SetValue(0, 0.5f);
    EXPECT_FLOAT_EQ(r.GetValue(0), 1.0f);
    r.SetValue(1, 5000.0f);
    EXPECT_FLOAT_EQ(r.GetValue(1), CAspectRatio::fASPECT_VALUE_MAX);
    // NaN compares false with both limits, so a clamp made of plain comparisons could let it
    // through.
    r.SetValue(0, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE(std::isfinite(r.GetValue(0)));
    // Only 0 and 1 are value indices; any write to 2 is dropped and reading it gives -1.
    r.SetValue(2, 3.0f);
    EXPECT_FLOAT_EQ(r.GetValue(2), -1.0f);

    r.SetFixedAB(1.5f, 1.0f);
    // Set copies the fixed pair into the working values, which is why SetFixedAB has to come
    // first.
    r.Set(CAspectRatio::eRATIO_FREE_AB_FIXED);
    EXPECT_FLOAT_EQ(r.Ratio(), 1.5f);
    EXPECT_FALSE(r.InputAvailable());
    r.SetFixedAB(2.0f, 1.0f); // picked up only at the next Set
    EXPECT_FLOAT_EQ(r.Ratio(), 1.5f);

    // Gives the refused Set below a ratio to keep: m_eRatio stays at DIN_00 while the working
    // values turn to -1. Ratio() must then report -1 itself, since dividing -1 by -1 would give 1.
    r.Set(CAspectRatio::eRATIO_DIN_00);
    r.Set(CAspectRatio::ERatios(72));
    EXPECT_EQ(r.m_eRatio, CAspectRatio::eRATIO_DIN_00);
    EXPECT_FLOAT_EQ(r.GetValue(0), -1.0f);
    EXPECT_FLOAT_EQ(r.Ratio(), -1.0f);
}

TEST(AspectRatio, DescriptionPieces)
{
    const QString sep = CCropTopControls::strDESC_SEPARATOR;
    EXPECT_EQ(sep, QString("___SPACE___"));
    EXPECT_EQ(CCropTopControls::pstrASPECT_ITEM_DESC[0], QString("ItemDesc_Aspect_Free"));
    EXPECT_EQ(CCropTopControls::pstrASPECT_ITEM_DESC[3], "ItemDesc_Aspect_Foto" + sep + "(10 x 7)");
    EXPECT_EQ(CCropTopControls::pstrASPECT_ITEM_DESC[20], "ItemDesc_Aspect_Mittelformat_Kleinst" + sep + "(hoch)");
    EXPECT_EQ(CCropTopControls::pstrASPECT_ITEM_DESC[57], "ItemDesc_Aspect_Monitor" + sep + "2:3" + sep + "(hoch)");
    // Upright monitor formats have three pieces: family, ratio and "(hoch)".
    EXPECT_EQ(CCropTopControls::pstrASPECT_ITEM_DESC[71].split(sep).size(), 3);
    // The item list runs parallel to the enum, so a list position can be used directly as a ratio.
    for (int i = 0; i < CAspectRatio::iRATIO_COUNT; ++i)
        EXPECT_EQ(int(CCropTopControls::peASPECT_ITEM_RATIO[i]), i);
}

TEST(AspectRatio, SaveLoadKeepsRatioAndRefusesOutsidePairs)
{
    // Declared before the settings so that it is destroyed after them: QSettings writes pending
    // changes in its destructor and still needs the directory.
    QTemporaryDir dir;
    QSettings s(dir.path() + "/a.ini", QSettings::IniFormat);
    CAspectRatio r;
    r.SetFixedAB(1.25f, 1.0f);
    r.Set(CAspectRatio::eRATIO_FREE_AB);
    r.SetValue(0, 7.0f); // a typed pair is not restored
    r.Save(s);
    EXPECT_EQ(s.value("CAspectRatio/m_eRatio").toString(), QString("eRATIO_FREE_AB"));
    // The stored type matters too; a pair saved as double or text would fail here.
    EXPECT_EQ(s.value("CAspectRatio/m_fFixedA").metaType().id(), QMetaType::Float);

    CAspectRatio back;
    back.Load(s);
    EXPECT_EQ(back.m_eRatio, CAspectRatio::eRATIO_FREE_AB);
    EXPECT_FLOAT_EQ(back.m_fFixedA, 1.25f);
    // The 1 comes from the table row of eRATIO_FREE_AB, which Load applies again in place of the
    // typed 7.
    EXPECT_FLOAT_EQ(back.GetValue(0), 1.0f);

    // A fixed pair from a file that is no number, not positive or beyond
    // 1/999.99 .. 999.99 gives the square default.
    const QVariant bad[][2] = {{QVariant::fromValue(std::numeric_limits<float>::quiet_NaN()), 1.0f},
                               {QVariant::fromValue(std::numeric_limits<float>::infinity()), 1.0f},
                               {QString("abc"), 1.0f},
                               {5000.0f, 1.0f},
                               {1.0f, 2000.0f},
                               {-3.0f, -2.0f}};
    for (const auto &pair : bad) {
        // With the fixed ratio selected, Load also carries the pair into the working values, so
        // Ratio() shows the outcome.
        s.setValue("CAspectRatio/m_eRatio", "eRATIO_FREE_AB_FIXED");
        s.setValue("CAspectRatio/m_fFixedA", pair[0]);
        s.setValue("CAspectRatio/m_fFixedB", pair[1]);
        CAspectRatio in;
        // Starts from 3:2 so that a Load which merely skipped the bad pair would be noticed.
        in.SetFixedAB(3.0f, 2.0f);
        in.Load(s);
        // Both members are reset even if one alone is bad. 1 / 2000 is 0.0005 and lies below 1 /
        // 999.99, while -3 / -2 gives an acceptable 1.5, so the sign has to be tested on the
        // members and not on the quotient.
        EXPECT_FLOAT_EQ(in.m_fFixedA, 1.0f) << pair[0].toString().toStdString();
        EXPECT_FLOAT_EQ(in.m_fFixedB, 1.0f);
        EXPECT_FLOAT_EQ(in.Ratio(), 1.0f);
    }
    // An unknown name loads as the free ratio.
    s.setValue("CAspectRatio/m_eRatio", "eRATIO_NONSENSE");
    // The settings still hold the last refused pair, so this Load meets a bad name and a bad pair
    // together.
    CAspectRatio in;
    in.Load(s);
    EXPECT_EQ(in.m_eRatio, CAspectRatio::eRATIO_FREE);
}
