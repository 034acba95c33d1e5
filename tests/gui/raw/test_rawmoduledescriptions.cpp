// The description tables of the RAW adjustment panel: contents, the
// relative/displayed value mapping, the fallback and activation.
#include "raw/crawmodulevaluecontainer.h"
#include "rawmodule_registry_guard.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cmath>
#include <map>
#include <set>

namespace {

using D = SRawModuleData;
using G = CRawModuleGroupData;

// The panel item of a float value, written from the item numbering: items
// 1-4, 56, 60 and 71 are inserted non-sliders, and the trapezoid and stretch
// items swap their value pairs.
int ExpectedItem(int value)
{
    // Values 1 to 3 have no slider and fall through to the last return.
    if (value == 0)
        return 0;
    // Four inserted items against three values without a slider leave a shift of one: value 4 is
    // item 5, value 54 is item 55.
    if (value >= 4 && value <= 54)
        return value + 1;
    // Item 56 is skipped, so the shift grows to two: 55 becomes 57 and 57 becomes 59.
    if (value >= 55 && value <= 57)
        return value + 2;
    // Item 60 is skipped as well: 58 becomes 61 and 60 becomes 63.
    if (value >= 58 && value <= 60)
        return value + 3;
    // Pairs of value and item. A plain shift of three would give 61 to 64 and 62 to 65; here the
    // two values of each pair trade places.
    const std::map<int, int> swapped = {{62, 64}, {61, 65}, {64, 66}, {63, 67}};
    if (swapped.count(value))
        return swapped.at(value);
    if (value >= 65 && value <= 67)
        return value + 3;
    // Item 71 is the last one skipped: 68 becomes 72, and 77 becomes 81, the item of the last row.
    if (value >= 68 && value <= 77)
        return value + 4;
    // No row carries this item, not even the fallback with its -1, so a slider on an unexpected
    // value fails the comparison.
    return -100;
}

} // namespace

// The rows stand in item order, and code that picks a row by number depends on it. A new slider
// shifts the rows after it and needs a new branch or range in ExpectedItem().
TEST(RawModuleSliderTable, HoldsEverySliderValueOnceWithItsItem)
{
    const CRawModuleSliderDescContainer table;
    ASSERT_EQ(table.GetCount(), 75);
    EXPECT_EQ(table.GetDesc(0).m_eValue, D::eWHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(table.GetDesc(0).m_eItem, G::eITEM_WHITEBALANCE_TEMPERATURE);
    EXPECT_EQ(table.GetDesc(74).m_eValue, D::eFX_ND_RIGHT);
    EXPECT_EQ(int(table.GetDesc(74).m_eItem), 81);
    std::set<int> values;
    // Starts below item 0 so that the first row passes the strict comparison.
    int previousItem = -1;
    for (int i = 0; i < table.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = table.GetDesc(i);
        SCOPED_TRACE(i);
        EXPECT_TRUE(values.insert(d.m_eValue).second);
        EXPECT_GT(int(d.m_eItem), previousItem); // items rise strictly
        previousItem = d.m_eItem;
        EXPECT_EQ(int(d.m_eItem), ExpectedItem(d.m_eValue));
        // An empty range would map every position to 0.0, so a slider needs a minimum below its
        // maximum.
        EXPECT_LT(d.m_iMin, d.m_iMax);
        EXPECT_GE(d.m_iDefault, d.m_iMin);
        EXPECT_LE(d.m_iDefault, d.m_iMax);
    }
    for (int v : {1, 2, 3})
        EXPECT_EQ(values.count(v), 0u);
    EXPECT_EQ(values.size(), 75u);
    // Table order is not value order for the trapezoid and stretch rows.
    EXPECT_EQ(table.GetDesc(58).m_eValue, D::eDISTORTION_TRAPEZV);
    EXPECT_EQ(table.GetDesc(58).m_strCaption, "Trapez L-R");
    EXPECT_EQ(table.GetDesc(59).m_eValue, D::eDISTORTION_TRAPEZH);
    EXPECT_EQ(table.GetDesc(60).m_eValue, D::eDISTORTION_STRETCHH);
    EXPECT_EQ(table.GetDesc(60).m_strCaption, "Strecken L-R");
    EXPECT_EQ(table.GetDesc(61).m_eValue, D::eDISTORTION_STRETCHV);
}

// Most sliders start at the low end (0.0) or in the middle (0.5). The map holds the rest, for
// example the temperature: 5700 in 1000 to 14500 is 4700 / 13500.
TEST(RawModuleSliderTable, RelativeDefaultsFollowTheRanges)
{
    const CRawModuleSliderDescContainer table;
    const std::map<int, float> special = {{D::eWHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f},
                                          {D::eDENOISE_QUALITY, 2.0f / 9.0f},
                                          {D::eEXPOSE_WHITEPOINT, 1.0f},
                                          {D::eDETAIL_CLARITY, 0.25f},
                                          {D::eDETAIL_MICRODETAIL, 0.25f}};
    for (int i = 0; i < table.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = table.GetDesc(i);
        float expected = d.m_iDefault == d.m_iMin ? 0.0f : 0.5f;
        // The map wins over the rule, so the white point is expected at 1.0, the top of its range.
        if (special.count(d.m_eValue))
            expected = special.at(d.m_eValue);
        EXPECT_NEAR(d.GetDefaultRel(), expected, 1e-6f) << d.m_strCaption.toStdString();
        // ... and the default relative value shows the default.
        EXPECT_EQ(d.GetDisplayValue(d.GetDefaultRel()), d.GetDefault()) << i;
    }
}

// The record keeps the relative float while the control shows an integer. If a step did not
// survive the way there and back, a mere refresh would move the slider.
TEST(RawModuleSliderTable, EveryDisplayedIntegerRoundTrips)
{
    const CRawModuleSliderDescContainer table;
    for (int i = 0; i < table.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = table.GetDesc(i);
        for (int v = d.m_iMin; v <= d.m_iMax; ++v) {
            const float r = d.GetRelativeValue(v);
            // ASSERT ends the test at the first bad step; the temperature alone has 13501 of them.
            ASSERT_TRUE(r >= 0.0f && r <= 1.0f);
            ASSERT_EQ(d.GetDisplayValue(r), v) << d.m_strCaption.toStdString() << " " << v;
        }
    }
}

TEST(RawModuleSliderTable, DisplayedValuesRoundHalfAwayFromZeroAndClamp)
{
    const CRawModuleSliderDescContainer table;
    // The return type is spelled out because a lambda would otherwise return a copy of the row. A
    // value without a row gives the fallback, whose empty range makes the comparison fail for most
    // cases.
    const auto Find = [&](D::EValueFloat e) -> const SRawModuleSliderDesc & {
        for (int i = 0; i < table.GetCount(); ++i)
            if (table.GetDesc(i).m_eValue == e)
                return table.GetDesc(i);
        return table.GetDesc(-1);
    };
    // The quality runs from 1 to 10, so 0.5 lies at 1 + 4.5 = 5.5 and shows 6. Gamma runs from
    // -100 to 100, so 0.4975 lies at -0.5 and shows -1. Relative values outside 0 to 1 stop at the
    // ends, and NaN shows the minimum.
    const struct {
        D::EValueFloat value;
        float relative;
        int shown;
    } cases[] = {
        {D::eWHITEBALANCE_TEMPERATURE, 0.0f, 1000},
        {D::eWHITEBALANCE_TEMPERATURE, 1.0f, 14500},
        {D::eWHITEBALANCE_TEMPERATURE, 4700.0f / 13500.0f, 5700},
        {D::eDENOISE_QUALITY, 0.5f, 6}, // 5.5 goes up
        {D::eEXPOSE_GAMMA, 0.5f, 0},
        {D::eEXPOSE_GAMMA, 0.4975f, -1}, // -0.5 goes away from zero
        {D::eEXPOSE_WHITEPOINT, 1.0f, 100},
        {D::eEXPOSE_GAMMA, -0.5f, -100},
        {D::eEXPOSE_GAMMA, 1.5f, 100},
        {D::eEXPOSE_GAMMA, std::nanf(""), -100},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Find(c.value).GetDisplayValue(c.relative), c.shown) << c.value << " " << c.relative;
    // (3 - 1) / (10 - 1), the way back from a displayed value.
    EXPECT_FLOAT_EQ(Find(D::eDENOISE_QUALITY).GetRelativeValue(3), 2.0f / 9.0f);
    // This direction clamps too, so a displayed value outside the range cannot put a number
    // outside 0 to 1 into the record.
    EXPECT_EQ(Find(D::eEXPOSE_GAMMA).GetRelativeValue(-500), 0.0f);
    EXPECT_EQ(Find(D::eEXPOSE_GAMMA).GetRelativeValue(500), 1.0f);
}

TEST(RawModuleSliderTable, TextsUnitsAndGradients)
{
    const CRawModuleSliderDescContainer table;
    // At least two stops, each a position and a lower-case six-digit colour, parted by a comma and
    // one space. The anchors allow nothing before or after them.
    const QRegularExpression gradient("^stop:[01](\\.\\d+)? #[0-9a-f]{6}(, stop:[01](\\.\\d+)? #[0-9a-f]{6})+$");
    // A set, so that a tooltip key used by two sliders shows up as a count below 75.
    std::set<QString> tooltips;
    for (int i = 0; i < table.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = table.GetDesc(i);
        SCOPED_TRACE(d.m_strCaption.toStdString());
        EXPECT_TRUE(gradient.match(d.m_strGradient).hasMatch()) << d.m_strGradient.toStdString();
        EXPECT_FALSE(d.m_strCaption.isEmpty());
        EXPECT_FALSE(d.m_strLowLabel.isEmpty());
        EXPECT_FALSE(d.m_strHighLabel.isEmpty());
        EXPECT_TRUE(d.m_strTooltip.startsWith("tooltip Raw Adjust Window "));
        tooltips.insert(d.m_strTooltip);
    }
    EXPECT_EQ(tooltips.size(), 75u);
    const SRawModuleSliderDesc &quality = table.GetDesc(1);
    EXPECT_EQ(quality.m_strHighLabel, "hoch "); // its own key, beside "hoch"
    EXPECT_TRUE(quality.m_strUnit.isEmpty());
    // QString tells an empty text from a null one; a slider without a unit has the empty text.
    EXPECT_FALSE(quality.m_strUnit.isNull());
    // The per mille sign, built from its code point so that the check does not depend on the
    // encoding of the source.
    EXPECT_EQ(table.GetDesc(2).m_strUnit, QString(QChar(0x2030)));
    EXPECT_EQ(table.GetDesc(54).m_strCaption, "Drehung");
    EXPECT_EQ(table.GetDesc(54).m_strUnit, "'");
    // The trailing space belongs to the text; trimming it would break the match.
    EXPECT_EQ(table.GetDesc(63).m_strHighLabel, "rechts ");
    EXPECT_EQ(table.GetDesc(0).m_strUnit, "K");
    EXPECT_EQ(table.GetDesc(0).m_strTooltip, "tooltip Raw Adjust Window Weißabgleich Temperatur");
    EXPECT_EQ(table.GetDesc(5).m_iMinImageSize, 500); // banding
    EXPECT_EQ(table.GetDesc(5).m_strCaption, "Banding");
}

TEST(RawModuleDescTables, IndexOutsideATableGivesTheFallback)
{
    const CRawModuleValueContainer values;
    // One below the first row, the first index past the last, and one far outside.
    for (int i : {-1, 75, 1000}) {
        // GetDesc() returns a reference for any of these indices, so a caller recognises a miss by
        // the item -1 and not by a null pointer.
        const SRawModuleSliderDesc &d = values.GetSliderDescs().GetDesc(i);
        EXPECT_EQ(int(d.m_eItem), -1);
        EXPECT_EQ(int(d.m_eValue), -1);
        EXPECT_EQ(d.m_iMinImageSize, -1);
        EXPECT_EQ(d.m_iMin, 0);
        EXPECT_EQ(d.m_iMax, 0);
        EXPECT_EQ(d.m_iDefault, 0);
        EXPECT_EQ(d.GetDefaultRel(), 0.0f);
        for (const QString *s :
             {&d.m_strCaption, &d.m_strLowLabel, &d.m_strHighLabel, &d.m_strUnit, &d.m_strGradient, &d.m_strTooltip}) {
            EXPECT_TRUE(s->isEmpty());
            EXPECT_FALSE(s->isNull());
        }
    }
    // The spin box table has three rows, so 3 is its first index outside.
    EXPECT_EQ(int(values.GetSpinBoxDescs().GetDesc(3).m_eItem), -1);
    EXPECT_EQ(int(values.GetCheckBoxDescs().GetDesc(-1).m_eValue), -1);
    // FindDesc() reports a miss with nullptr, unlike GetDesc(). Searching for the fallback's own
    // item -1 must not find the fallback.
    EXPECT_EQ(values.GetSliderDescs().FindDesc(static_cast<G::EItem>(-1)), nullptr);
    // The colour picker is an item of the panel but a custom control, so it has no slider row.
    EXPECT_EQ(values.GetSliderDescs().FindDesc(G::eITEM_COLOR_PICKER), nullptr);
    ASSERT_NE(values.GetSliderDescs().FindDesc(G::eITEM_DISTORTION_TRAPEZH), nullptr);
    EXPECT_EQ(values.GetSliderDescs().FindDesc(G::eITEM_DISTORTION_TRAPEZH)->m_eValue, D::eDISTORTION_TRAPEZH);
}

TEST(RawModuleDescTables, SpinBoxesAndCheckBoxes)
{
    const CRawModuleValueContainer values;
    const auto &spins = values.GetSpinBoxDescs();
    ASSERT_EQ(spins.GetCount(), 3);
    const struct {
        G::EItem item;
        D::EValueFloat value;
        const char *colour;
    } rows[] = {{G::eITEM_WHITEBALANCE_RED, D::eWHITEBALANCE_RED, "red"},
                {G::eITEM_WHITEBALANCE_GREEN, D::eWHITEBALANCE_GREEN, "green"},
                {G::eITEM_WHITEBALANCE_BLUE, D::eWHITEBALANCE_BLUE, "blue"}};
    for (int i = 0; i < 3; ++i) {
        const SRawModuleSpinBoxDesc &d = spins.GetDesc(i);
        EXPECT_EQ(d.m_eItem, rows[i].item);
        EXPECT_EQ(d.m_eValue, rows[i].value);
        // The factors start at the top of the relative range, where the default record has them
        // too.
        EXPECT_EQ(d.GetDefaultRel(), 1.0f);
        EXPECT_EQ(
            d.m_strStyleSheet,
            QString("QSpinBox { border-style: solid; border-width: 2px; border-color: %1; }").arg(rows[i].colour));
        EXPECT_EQ(d.m_strTooltip, "tooltip Raw Adjust Window Weißabgleich Farbe");
    }
    const auto &checks = values.GetCheckBoxDescs();
    ASSERT_EQ(checks.GetCount(), 2);
    EXPECT_EQ(checks.GetDesc(0).m_eItem, G::eITEM_DISTORTION_AUTOFIT);
    EXPECT_EQ(checks.GetDesc(0).m_eValue, D::eDISTORTION_AUTOFIT);
    EXPECT_TRUE(checks.GetDesc(0).GetDefault());
    EXPECT_EQ(checks.GetDesc(0).m_strCaption, "Automatisch einpassen");
    EXPECT_EQ(checks.GetDesc(1).m_eItem, G::eITEM_PANORAMA_MODE);
    EXPECT_EQ(checks.GetDesc(1).m_eValue, D::ePANORAMA_MODE);
    EXPECT_FALSE(checks.GetDesc(1).GetDefault());
    EXPECT_EQ(checks.GetDesc(1).m_strCaption, "360-Grad Panorama-Modus");
    // No item occurs twice across the three tables.
    std::set<int> items;
    // An item in two tables would make the lookup of a control by its item ambiguous.
    for (int i = 0; i < values.GetSliderDescs().GetCount(); ++i)
        EXPECT_TRUE(items.insert(values.GetSliderDescs().GetDesc(i).m_eItem).second);
    for (int i = 0; i < spins.GetCount(); ++i)
        EXPECT_TRUE(items.insert(spins.GetDesc(i).m_eItem).second);
    for (int i = 0; i < checks.GetCount(); ++i)
        EXPECT_TRUE(items.insert(checks.GetDesc(i).m_eItem).second);
    // 75 sliders, 3 spin boxes and 2 check boxes. The custom controls and the spacer have no row
    // in these tables.
    EXPECT_EQ(items.size(), 80u);
}

TEST(RawModuleDescTables, DefaultRecordTakesEveryDescribedDefault)
{
    const CRawModuleValueContainer values;
    const D defaults = values.GetDefaultData();
    const auto &sliders = values.GetSliderDescs();
    // Compared exactly: the record has to hold the very float the description computes, or an
    // untouched control could count as modified.
    for (int i = 0; i < sliders.GetCount(); ++i)
        EXPECT_EQ(defaults.GetValue(sliders.GetDesc(i).m_eValue), sliders.GetDesc(i).GetDefaultRel()) << i;
    EXPECT_EQ(defaults.GetValue(D::eWHITEBALANCE_RED), 1.0f);
    EXPECT_EQ(defaults.GetValue(D::eWHITEBALANCE_BLUE), 1.0f);
    EXPECT_TRUE(defaults.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_FALSE(defaults.GetValue(D::ePANORAMA_MODE));
    EXPECT_EQ(defaults.strName, "___EMPTY___");
    EXPECT_EQ(defaults.iVersionMajor, 1);
    // A plainly constructed record differs from the described defaults, so D() is no substitute
    // for GetDefaultData().
    EXPECT_FALSE(defaults.AreSettingsEqual(D()));
}

TEST(RawModuleDescTypes, DefaultsEmptyRangesAndPictureSize)
{
    const SRawModuleSpacerDesc spacer;
    EXPECT_EQ(spacer.m_eItem, G::eITEM_SPACER);
    const SRawModuleValueBoolDesc boolDesc;
    EXPECT_FALSE(boolDesc.GetDefault());
    EXPECT_EQ(int(boolDesc.m_eValue), -1);
    using V = SRawModuleValueDesc<D::EValueFloat>;
    // With the minimum at 10, a maximum of 10 gives a range of no width and 9 a reversed one. Both
    // must give 0.0, where a plain division would divide by zero or by a negative span.
    for (int max : {10, 9}) {
        const SRawModuleValueFloatDesc empty(V(G::eITEM_FX_AURA, -1, D::eFX_AURA), 10, max, 10);
        EXPECT_EQ(empty.GetDefaultRel(), 0.0f);
        EXPECT_EQ(empty.GetRelativeValue(12), 0.0f);
    }
    // A minimum of 0 or less asks for no picture at all. Otherwise a picture must be there and
    // both sides must reach the minimum: 499 x 4000 fails at 500, while 500 x 500 passes because
    // the limit itself counts.
    const struct {
        int minSize;
        bool hasImage;
        int w, h;
        bool offered;
    } sizes[] = {{-1, false, 0, 0, true},       {0, false, 0, 0, true},        {500, false, 0, 0, false},
                 {500, true, 499, 4000, false}, {500, true, 4000, 499, false}, {500, true, 500, 500, true},
                 {10, true, 10, 12, true}};
    for (const auto &c : sizes) {
        const SRawModuleValueFloatDesc d(V(G::eITEM_DENOISE_BANDING, c.minSize, D::eDENOISE_BANDING), 0, 100, 0);
        EXPECT_EQ(d.IsImageSizeSufficient(c.hasImage, c.w, c.h), c.offered) << c.minSize << " " << c.w << "x" << c.h;
    }
}

TEST(RawModuleDescTypes, TableGrowsPastItsInlineRoom)
{
    CRawModuleDescContainer<SRawModuleSpinBoxDesc> table;
    using V = SRawModuleValueDesc<D::EValueFloat>;
    // Each row carries its index as item and as default, so a row lost, doubled or moved while the
    // table grows is noticed. The items beyond the real enumerators serve only as numbers here.
    for (int i = 0; i < 257; ++i)
        table.Append(SRawModuleSpinBoxDesc(V(static_cast<G::EItem>(i), i, D::eFX_AURA), 0, i + 1, i, "", ""));
    ASSERT_EQ(table.GetCount(), 257);
    for (int i = 0; i < 257; ++i) {
        EXPECT_EQ(int(table.GetDesc(i).m_eItem), i);
        EXPECT_EQ(table.GetDesc(i).m_iDefault, i);
    }
}

using RawModuleDescActivation = RawRegistryTest;

// The active lists are static and shared by every test in the process. The counts at the end hold
// only if the lists are empty at the start, so this test needs its fixture.
TEST_F(RawModuleDescActivation, ValueDescriptionsMarkTheirValueActive)
{
    const CRawModuleValueContainer values;
    // Called through the base class: the type of the row decides whether the float or the bool
    // list receives the value.
    const SRawModuleValueDescBase &slider = values.GetSliderDescs().GetDesc(3);
    slider.SetValueActive();
    EXPECT_TRUE(CRawModuleContentManagement::sIsValueActive(D::eDENOISE_COLOR));
    const SRawModuleValueDescBase &check = values.GetCheckBoxDescs().GetDesc(1);
    check.SetValueActive();
    EXPECT_TRUE(CRawModuleContentManagement::sIsValueActive(D::ePANORAMA_MODE));
    // The other check box stays inactive, so a row marks its own value and not its whole table.
    EXPECT_FALSE(CRawModuleContentManagement::sIsValueActive(D::eDISTORTION_AUTOFIT));
    // Spacers and custom controls have no value of their own; the call must be harmless for them
    // and leave both counts at one.
    SRawModuleSpacerDesc().SetValueActive();
    SRawModuleCustomControlDesc(G::eITEM_COLOR_PICKER).SetValueActive();
    EXPECT_EQ(CRawModuleContentManagement::vACTIVE_FLOAT_VALUES.size(), 1);
    EXPECT_EQ(CRawModuleContentManagement::vACTIVE_BOOL_VALUES.size(), 1);
    // Marking a value does not mark its item; the two lists are filled separately.
    EXPECT_TRUE(CRawModuleContentManagement::vACTIVE_ITEMS.isEmpty());
}
