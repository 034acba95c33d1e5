// The hidden structure assistant: type switching with the per-type slider
// memory, the all-to-0/100 % buttons, the show-detection switch and what a
// project does with the panel.
#include "panel_fixture.h"

#include "tools/cstencilpainter.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>
#include "tavpostprocessingdock_testaccess.h"

namespace {

using D = TavPostProcessingDockWidget;

// Exactly one type button is checked in normal use, the "-" button of type 0 included. A count of
// 0 only follows a type outside the range, so the tests use this count to check that the choice is
// exclusive.
int CheckedCount(const D &d)
{
    int n = 0;
    for (QPushButton *b : TavPostProcessingDockTestAccess::m_pStructureTypButtons(d))
        n += b->isChecked() ? 1 : 0;
    return n;
}

// The index i is the class, 0 to 3, and is not checked here. The percentage is the slider's
// integer scale, while the stack and the recover table hold the same weight as a fraction, so 20
// becomes 0.2.
void MoveClass(D &d, int i, int percent)
{
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[i], percent);
}

TEST(StructurePanel, BuiltHiddenAtTypeNone)
{
    PanelFixture f;
    D &d = *f.dock;
    // An assertion that ends the test, because the following lines dereference the group box.
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pStructureGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureGroupBox(d)->title(), "Struktur-Assistent");
    // isHidden reads the widget's own flag. isVisible would also be false whenever a parent is not
    // on screen and would prove nothing here.
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureGroupBox(d)->isHidden());
    EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(d), 0);
    // Type none counts as a choice of its own, so one button is checked even before anything is
    // selected.
    EXPECT_EQ(CheckedCount(d), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[0]->text(), "-");
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->isEnabled());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureZeroButton(d)->isEnabled());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureFullButton(d)->isEnabled());
    // The class sliders already stand at 100 % while hidden, so the first type chosen starts with
    // full weights.
    for (TavSlider *s : TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)) {
        EXPECT_TRUE(s->isHidden());
        EXPECT_EQ(s->GetValueInt(), 100);
    }
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d)->GetValueInt(), 25);
    // The centre is held as a fraction and matches the start value: 25 on the integer scale is
    // 0.25.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d)->GetCenterValueF(), 0.25f);
    for (const auto &row : TavPostProcessingDockTestAccess::m_fStructureRecoverValues(d))
        for (float v : row)
            EXPECT_EQ(v, 1.0f);
    for (int c : TavPostProcessingDockTestAccess::m_iStructureColors(d))
        EXPECT_EQ(c, 0xffffff);
    // Starts at 1 because type 0 carries the text "-", checked above; the test is that the real
    // types have a picture.
    for (int t = 1; t < CStructurePanel::kStructureTypes; ++t)
        EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[t]->icon().isNull()) << t;
    // Every mode of the dock keeps it hidden.
    TavPostProcessingDockTestAccess::m_pExpertModeButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureGroupBox(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pFinishModeButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureGroupBox(d)->isHidden());
}

TEST(StructurePanel, EachTypeNamesItsClassesAndHandsItsColoursOn)
{
    // One row per type. Type 0 comes last so that its row proves the way back to none after a type
    // was active, with controls hidden and disabled again and all colours white. Types 8 to 10
    // have only three visible classes, yet their fourth colour is still set and handed on.
    const struct {
        int type;
        const char *first;
        bool fourthShown;
        int colours[4];
    } cases[] = {
        {1, "organisch", true, {0x1FDF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
        {2, "Himmel", true, {0x1F1FDF, 0xDFAF1F, 0xDFDFDF, 0xDF1FDF}},
        {3, "Sand", true, {0xDFBF1F, 0x1F1FDF, 0xDFDFDF, 0xDF1FDF}},
        {4, "Himmel", true, {0x1F1FDF, 0xDF1F1F, 0x1FDF1F, 0xDF1FDF}},
        {5, "grünes Laub", true, {0x1FDF1F, 0xDF5F1F, 0x1F1FDF, 0xDF1FDF}},
        {6, "Sand/Steine", true, {0xDF8F1F, 0x1FDF1F, 0x1F1FDF, 0xDF1FDF}},
        {7, "Schnee/Wolken", true, {0xDFDFDF, 0x1F1FDF, 0x1FDF1F, 0xDF1FDF}},
        {8, "hohe Schärfe", false, {0xDF1F1F, 0x1FDF1F, 0x1F1FDF, 0x0F0F0F}},
        {9, "Lichter", false, {0xDFDF7F, 0xBFBFBF, 0x1F1F7F, 0x0F0F0F}},
        {10, "kräftige Farbe", false, {0xDF1F1F, 0xDFDF7F, 0xAFAFAF, 0x0F0F0F}},
        {0, "leer", false, {0xFFFFFF, 0xFFFFFF, 0xFFFFFF, 0xFFFFFF}},
    };
    PanelFixture f;
    D &d = *f.dock;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.type);
        // Cleared for each row, so the count at the end of the loop belongs to a single click.
        f.ClearUpdates();
        TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[c.type]->click();
        EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(d), c.type);
        EXPECT_EQ(CheckedCount(d), 1);
        // Any type but none enables the three buttons and shows the line, the smoothing and the
        // first three class sliders.
        const bool some = c.type != 0;
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->isEnabled(), some);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureZeroButton(d)->isEnabled(), some);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureFullButton(d)->isEnabled(), some);
        EXPECT_EQ(!TavPostProcessingDockTestAccess::m_pStructureLine1(d)->isHidden(), some);
        EXPECT_EQ(!TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d)->isHidden(), some);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(!TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[i]->isHidden(), some);
        // The fourth slider has its own column, as it stays hidden for types 8 to 10 as well as
        // for none.
        EXPECT_EQ(!TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[3]->isHidden(), c.fourthShown);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[0]->findChild<QLabel *>() != nullptr,
                  true);
        // The name may sit in any label inside the slider, so all of them are searched and the
        // test does not depend on their order.
        bool named = false;
        for (QLabel *l : TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[0]->findChildren<QLabel *>())
            named = named || l->text() == QString::fromUtf8(c.first);
        EXPECT_TRUE(named);
        for (int i = 0; i < 4; ++i) {
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_iStructureColors(d)[i], c.colours[i]) << i;
            // The colour must arrive in the stack as well as in the panel's own array, since a
            // switch that updated only one would leave them out of step.
            EXPECT_EQ(f.stack.GetStructureColor(i), c.colours[i]) << i;
        }
        EXPECT_EQ(f.stack.GetStructureType(), c.type);
        // A click changes type, colours and sliders together but asks for one recalculation, not
        // one per control.
        EXPECT_EQ(f.Updates(), 1);
    }
}

// Switches between types 3 and 5 with different weights in each. Leaving a type must keep its four
// weights, and coming back must put them on the sliders again.
TEST(StructurePanel, EveryTypeRemembersItsOwnClassWeights)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[3]->click();
    MoveClass(d, 0, 20);
    MoveClass(d, 3, 70);
    // Type 3 is left with 20, 100, 100 and 70 %. None of these may leak into type 5.
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[5]->click();
    // A fresh type starts at its remembered 100 %.
    for (TavSlider *s : TavPostProcessingDockTestAccess::m_pStructureValueSliders(d))
        EXPECT_EQ(s->GetValueInt(), 100);
    MoveClass(d, 1, 40);
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[3]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[0]->GetValueInt(), 20);
    // Class 1 was set to 40 % under type 5 only, so type 3 still shows its own 100 %.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[1]->GetValueInt(), 100);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[3]->GetValueInt(), 70);
    // The stack's value index is therefore the class index plus one: class 0 at 20 % is read as
    // value 1 and gives 0.2.
    EXPECT_FLOAT_EQ(f.stack.GetStructureValue(1), 0.2f); // value 0 of the block is the smoothing
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[5]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[1]->GetValueInt(), 40);
    // The smoothing is not remembered per type.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d), 60);
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[3]->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d)->GetValueInt(), 60);
}

// The type buttons are checkable, so a second click on the active one first clears it. At that
// moment no button is checked and the current type reads as 0, which decides where the weights are
// stored.
TEST(StructurePanel, ClickingTheCheckedTypeAgainStoresUnderNoneAndKeepsTheType)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[4]->click();
    MoveClass(d, 2, 30);
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[4]->click(); // unchecks it; the slot checks it again
    EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(d), 4);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[4]->isChecked());
    // The first index is the type and the second the class, so the 30 % of class 2 appears as 0.3
    // in row 0.
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_fStructureRecoverValues(d)[0][2], 0.3f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[2]->GetValueInt(), 30);
    // The repeated click still recalculates once, although type and weights end as they were.
    EXPECT_EQ(f.Updates(), 1);
}

TEST(StructurePanel, OutOfRangeTypeUnchecksEverythingAndChangesNothingElse)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[2]->click();
    // The values just outside both ends of the valid range 0 to 10. The second pass starts from
    // the state the first one left.
    for (int t : {11, -1}) {
        TavPostProcessingDockTestAccess::setStructureType(d, t);
        EXPECT_EQ(CheckedCount(d), 0);
        // With no button checked the type reads as 0, the same answer as for type none, so the
        // getter alone cannot tell the two states apart.
        EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(d), 0);
        // Unlike a real change to none, the controls keep the state of type 2: the button stays
        // enabled, the smoothing visible and the second colour 0xDFAF1F.
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->isEnabled());
        EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d)->isHidden());
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_iStructureColors(d)[1], 0xDFAF1F);
    }
}

TEST(StructurePanel, AllToZeroAndFullActOnlyWhenSomethingChanges)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[1]->click();
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pStructureFullButton(d)->click(); // all at 100 % already
    EXPECT_EQ(f.Updates(), 0);
    TavPostProcessingDockTestAccess::m_pStructureZeroButton(d)->click();
    // Four sliders move, but they are reported as one change.
    EXPECT_EQ(f.Updates(), 1);
    for (TavSlider *s : TavPostProcessingDockTestAccess::m_pStructureValueSliders(d))
        EXPECT_EQ(s->GetValueInt(), 0);
    // Value 4 is the last class, as value 0 is the smoothing.
    EXPECT_EQ(f.stack.GetStructureValue(4), 0.0f);
    // Not remembered until the next slider move or type change.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_fStructureRecoverValues(d)[1][0], 1.0f);
    TavPostProcessingDockTestAccess::m_pStructureZeroButton(d)->click();
    // The count stays at 1 because all sliders were at 0 already.
    EXPECT_EQ(f.Updates(), 1);
    // One slider is now at 50 % and three at 0, so the full button has something to change.
    MoveClass(d, 0, 50);
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pStructureFullButton(d)->click();
    EXPECT_EQ(f.Updates(), 1);
    for (TavSlider *s : TavPostProcessingDockTestAccess::m_pStructureValueSliders(d))
        EXPECT_EQ(s->GetValueInt(), 100);
}

// The switch only selects what is displayed: type 6 and the 10 % of class 1 must survive it, while
// the stack gets the flag and one recalculation is asked for.
TEST(StructurePanel, ShowDetectionRecalculatesWithoutChangingTypeOrValues)
{
    PanelFixture f;
    D &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[6]->click();
    MoveClass(d, 1, 10);
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(d), 6);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureValueSliders(d)[1]->GetValueInt(), 10);
    EXPECT_TRUE(f.stack.GetStructureSwitch());
    EXPECT_EQ(f.Updates(), 1);
    // Type none switches the detection off.
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[0]->click();
    // The button must be unchecked too, or it would show a detection that the stack no longer has.
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pStructureShowButton(d)->isChecked());
    EXPECT_FALSE(f.stack.GetStructureSwitch());
}

TEST(StructurePanel, ProjectWritesTheStateAndLoadingStartsOver)
{
    QTemporaryDir dir;
    const QString file = dir.filePath("p.ini");
    PanelFixture f;
    CStencilPainter painter(nullptr);
    D &d = *f.dock;
    d.SetStencilPainter(&painter);
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(d)[7]->click();
    MoveClass(d, 0, 30);
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(d), 80);
    {
        // The settings object lives in its own block because its destructor writes the pending
        // values to the file, which the next block then reads.
        QSettings s(file, QSettings::IniFormat);
        d.SaveProject(s, dir.path());
    }
    {
        QSettings s(file, QSettings::IniFormat);
        EXPECT_EQ(s.value("PostProcessingDock/StructureDetectionTyp").toInt(), 7);
        // The file holds fractions, so the slider's 80 is stored as 0.8.
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionValueSmooth").toFloat(), 0.8f);
        // Class numbers in the keys start at 1: Value1 is class 0, moved to 30 %, and Value4 is
        // the untouched class 3.
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionValue1").toFloat(), 0.3f);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionValue4").toFloat(), 1.0f);
        // The remembered weights are written per type, next to the current ones. Type 10 is the
        // last to have a group, even though it was never selected.
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionRecoverTyp7/Value1").toFloat(), 0.3f);
        EXPECT_FLOAT_EQ(s.value("PostProcessingDock/StructureDetectionRecoverTyp10/Value4").toFloat(), 1.0f);
        EXPECT_FALSE(s.contains("PostProcessingDock/StructureDetectionRecoverTyp11/Value1"));
    }
    PanelFixture g;
    g.dock->SetStencilPainter(&painter);
    // The second dock gets a type and a weight of its own, so that a load which left the panel
    // alone would be noticed.
    TavPostProcessingDockTestAccess::m_pStructureTypButtons(g.dock)[2]->click();
    MoveClass(*g.dock, 2, 0);
    g.ClearUpdates();
    {
        QSettings s(file, QSettings::IniFormat);
        g.dock->LoadProject(s, dir.path());
    }
    // The file says type 7, but loading returns the panel to none, smoothing 25 and full weights.
    EXPECT_EQ(TavPostProcessingDockTestAccess::getStructureType(g.dock), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pStructureSmoothSlider(g.dock)->GetValueInt(), 25);
    for (TavSlider *s : TavPostProcessingDockTestAccess::m_pStructureValueSliders(g.dock))
        EXPECT_EQ(s->GetValueInt(), 100);
    // The reset during loading must stay silent and ask for no recalculation of its own.
    EXPECT_EQ(g.Updates(), 0);
}

} // namespace
