// The filter stack list of the post-processing dock and the road from a
// parameter control to the stack entry and the main window's update: list
// rows and heights, showing a stack, the change thresholds, changes made
// while the library calculates, resetting an entry, the stack buttons and the
// list's context menu. The main window is stood for by a count of the dock's
// update requests.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "open_window_document.h"

#include "MP_calc.h"
#include "postprocessing/dock/_qlistwidget.h"
#include "pp_catalogue_facts.h"
#include "gui_combobox.h"
#include "tools/tavpositionpicker.h"
#include "tavslider.h"

#include <QAction>
#include <QDomDocument>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidgetItem>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include "tavpostprocessingdock_testaccess.h"

namespace {

// A test page after the compiled-in catalogue: two sliders, a position, a
// colour and a blend-mode row, so its rows are slider, slider, position,
// colour, blend.
const char *const kTestKernel = "MP_calcPixelSharpen";

struct StackFixture {
    std::unique_ptr<TavPostProcessingDockWidget> dock;
    CPostProcessing stack;
    std::unique_ptr<QSignalSpy> updates;
    int testPage = -1; // the test page's catalogue index

    StackFixture()
    {
        dock = std::make_unique<TavPostProcessingDockWidget>("Expertenmodus", nullptr, OpenWindowDocument());
        QDomDocument doc;
        const QString xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>"
            "<operator visible=\"1\" kernel=\"MP_calcPixelSharpen\" name=\"Testseite\" type=\"enhance\">"
            "<slider visible=\"1\" name=\"s1\" min=\"0\" max=\"100\" default=\"0.25\"/>"
            "<slider visible=\"1\" name=\"s2\" min=\"0\" max=\"100\" default=\"0.5\"/>"
            "<position visible=\"1\" name=\"p\" type=\"0\" x=\"0.5\" y=\"0.5\"/>"
            "<color visible=\"1\" name=\"c\" r=\"0.2\" g=\"0.4\" b=\"0.6\"/>"
            "<combo visible=\"1\"/>"
            "</operator></operators>";
        EXPECT_TRUE(doc.setContent(xml));
        testPage = dock->CatalogueSize();
        EXPECT_EQ(testPage, ReadCatalogueFacts().shown);
        dock->AddToStackedWidgetFromDoc(doc);
        EXPECT_EQ(dock->CatalogueSize(), testPage + 1);
        updates = std::make_unique<QSignalSpy>(dock.get(), &TavPostProcessingDockWidget::updateCurrentPostProcessing);
    }

    SOperator Entry(int catalogueIndex, bool active = true) const
    {
        SOperator op = dock->CreateDefaultOperator(catalogueIndex);
        op.bActive = active;
        return op;
    }
    int Index(const char *kernel) const { return dock->FindOperatorIdxByKernel(kernel); }
    const SParameterSet &Set() const { return dock->ParameterSet(testPage); }
    SParameter &Row(int entry, int row) { return stack.m_veOperators[entry].vaParameters[row]; }
    QListWidgetItem *Item(int row) const { return TavPostProcessingDockTestAccess::m_pOperatorList(dock)->item(row); }
    int Updates() const { return updates->count(); }
};

// Shows a stack of `entries` copies of the test page.
void ShowTestStack(StackFixture &f, int entries)
{
    for (int i = 0; i < entries; ++i)
        f.stack.m_veOperators.append(f.Entry(f.testPage));
    f.dock->SetCurrentPostProcessing(&f.stack);
    f.updates->clear();
}

} // namespace

TEST(PPStack, EmptyDockAndListHeights)
{
    StackFixture f;
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->count(), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->height(), 22);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(0/0)"));
    // Without a stack nothing is asked of the main window.
    f.dock->UpdatePostProcessing(true, true);
    EXPECT_EQ(f.Updates(), 0);

    // One free line below the last row, at most 200 lines; the product is
    // taken in single precision (89 rows: 1883, where double gives 1882).
    const struct {
        int rows;
        int height;
    } cases[] = {{0, 22}, {3, 85}, {89, 1883}, {198, 4161}, {199, 4182}, {230, 4182}};
    const int sharpen = f.Index("MP_calcPixelHDLumSharpen");
    ASSERT_GE(sharpen, 0);
    for (const auto &c : cases) {
        CPostProcessing stack;
        for (int i = 0; i < c.rows; ++i)
            stack.m_veOperators.append(f.Entry(sharpen));
        f.dock->SetCurrentPostProcessing(&stack);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->count(), c.rows);
        EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->maximumHeight(), c.height) << c.rows;
        f.dock->SetCurrentPostProcessing(nullptr);
    }
    EXPECT_EQ(f.Updates(), 0);
}

TEST(PPStack, ShowingAStackWithAnInactiveEntry)
{
    StackFixture f;
    const int sharpen = f.Index("MP_calcPixelHDLumSharpen");
    const int vignette = f.Index("MP_calcPixelVignette");
    ASSERT_GE(sharpen, 0);
    ASSERT_GE(vignette, 0);
    f.stack.m_veOperators = {f.Entry(sharpen), f.Entry(vignette, false), f.Entry(f.testPage)};
    f.stack.m_veOperators[0].strDisplayName = "aus einer Datei";
    f.stack.m_veOperators[0].vaParameters[0].pfValues[0] = 0.8f;
    f.stack.SetDisplayName("Meine Einstellung");
    f.dock->modeButtonClicked(); // no sender: the mode stays
    TavPostProcessingDockTestAccess::m_pExpertModeButton(f.dock)->click();
    f.dock->SetCurrentPostProcessing(&f.stack);

    // Loading does not reprocess because of the inactive entry.
    EXPECT_EQ(f.Updates(), 0);
    ASSERT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->count(), 3);
    EXPECT_EQ(f.Item(0)->checkState(), Qt::Checked);
    EXPECT_EQ(f.Item(1)->checkState(), Qt::Unchecked);
    EXPECT_EQ(f.Item(2)->checkState(), Qt::Checked);
    ASSERT_EQ(TavPostProcessingDockTestAccess::m_abOperatorActive(f.dock).size(), 3);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_abOperatorActive(f.dock)[1]);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(2/3)"));
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->maximumHeight(), 85);
    EXPECT_EQ(f.dock->windowTitle(), "Expertenmodus: " + f.stack.GetDisplayName());
    // Rows carry the kernel hash; names come from the catalogue.
    EXPECT_EQ(f.Item(1)->data(Qt::UserRole).toUInt(), f.stack.m_veOperators[1].uiKernelHash);
    EXPECT_EQ(f.stack.m_veOperators[0].strDisplayName, f.Item(0)->text());
    EXPECT_EQ(f.dock->FindOperatorListItemIdxByRow(1), vignette);
    EXPECT_EQ(f.dock->FindOperatorListItemIdxByRow(3), -1);
    // The first entry is selected and its page shows its values.
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->currentRow(), 0);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(f.dock)->currentIndex(), sharpen);
    EXPECT_NEAR(f.dock->ParameterSet(sharpen).apSliders[0]->GetValueF(), 0.8f, 0.01f);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(f.dock)->isHidden());

    // Selecting another row loads that entry's page.
    f.Row(2, 1).pfValues[0] = 0.1f;
    f.Row(2, 4).pfValues[0] = 3.0f;
    f.Row(2, 4).pfValues[1] = 40.0f;
    TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->setCurrentRow(2);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(f.dock)->currentIndex(), f.testPage);
    EXPECT_NEAR(f.Set().apSliders[1]->GetValueF(), 0.1f, 0.01f);
    EXPECT_EQ(f.Set().apBlendCombos[0]->currentData().toInt(), 3);
    EXPECT_DOUBLE_EQ(f.Set().apOpacitySpinBoxes[0]->value(), 40.0);
    EXPECT_EQ(f.Updates(), 0);

    // An empty stack in expert mode hides the page stack.
    CPostProcessing empty;
    f.dock->SetCurrentPostProcessing(&empty);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pOperatorStackedWidget(f.dock)->isHidden());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(0/0)"));
}

TEST(PPStack, ThresholdsOfParameterChanges)
{
    // control, new value, whether the entry is active, whether the changed
    // flag follows and whether the main window is asked to update.
    enum EControl {
        eSLIDER_SMALL,
        eSLIDER_STEP,
        eBLEND_STEP,
        eOPACITY_100_TO_90,
        ePOS_THIRD_VALUE,
        ePOS_POINT,
        eCOLOUR
    };
    const struct {
        EControl control;
        bool active;
        bool changed;
        int updates;
    } cases[] = {
        {eSLIDER_SMALL, true, false, 1},    {eSLIDER_STEP, true, true, 1},  {eSLIDER_STEP, false, false, 0},
        {eBLEND_STEP, true, true, 1},       {eBLEND_STEP, false, false, 0}, {eOPACITY_100_TO_90, true, true, 1},
        {ePOS_THIRD_VALUE, true, false, 1}, {ePOS_POINT, true, true, 1},    {eCOLOUR, true, true, 1},
        {eCOLOUR, false, false, 0},
    };
    for (const auto &c : cases) {
        StackFixture f;
        ShowTestStack(f, 1);
        if (!c.active) {
            f.Item(0)->setCheckState(Qt::Unchecked);
            f.updates->clear();
        }
        f.stack.m_bRecalcNeeded = false;
        const SParameterSet &s = f.Set();
        switch (c.control) {
        case eSLIDER_SMALL:
            // Far below one slider step: the row is written as it is.
            f.Row(0, 1).pfValues[0] = s.apSliders[1]->GetValueF() + 0.0001f;
            emit s.apSliders[1]->valueUpdated();
            EXPECT_FLOAT_EQ(f.Row(0, 1).pfValues[0], s.apSliders[1]->GetValueF());
            break;
        case eSLIDER_STEP:
            s.apSliders[1]->SetValueF(0.75f);
            emit s.apSliders[1]->valueUpdated();
            EXPECT_NEAR(f.Row(0, 1).pfValues[0], 0.75f, 0.01f);
            break;
        case eBLEND_STEP: {
            GUI::CComboBox *combo = s.apBlendCombos[0];
            int next = combo->currentIndex() + 1;
            while (!combo->itemData(next).isValid())
                ++next;
            combo->setCurrentIndex(next);
            EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[0], static_cast<float>(combo->itemData(next).toInt()));
            break;
        }
        case eOPACITY_100_TO_90:
            ASSERT_DOUBLE_EQ(s.apOpacitySpinBoxes[0]->value(), 100.0);
            s.apOpacitySpinBoxes[0]->setValue(90.0);
            EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[1], 90.0f);
            break;
        case ePOS_THIRD_VALUE:
            // Point 1 lies beyond the compared values; all 256 are copied.
            s.apPositionPickers[0]->SetPos(0.125f, 0.875f, 1);
            s.apPositionPickers[0]->ForceValueUpdate();
            EXPECT_FLOAT_EQ(f.Row(0, 2).pfValues[2], 0.125f);
            EXPECT_FLOAT_EQ(f.Row(0, 2).pfValues[3], 0.875f);
            break;
        case ePOS_POINT:
            s.apPositionPickers[0]->SetPos(0.25f, 0.5f, 0);
            s.apPositionPickers[0]->ForceValueUpdate();
            EXPECT_FLOAT_EQ(f.Row(0, 2).pfValues[0], 0.25f);
            break;
        case eCOLOUR:
            // Two sliders and one position come before it: row 3.
            s.apColorPickers[0]->SetColor(0.9f, 0.1f, 0.3f);
            s.apColorPickers[0]->ForceValueUpdate();
            // The picker keeps whole 1/255 steps, truncated.
            EXPECT_FLOAT_EQ(f.Row(0, 3).pfValues[2], 229.0f / 255.0f);
            EXPECT_FLOAT_EQ(f.Row(0, 3).pfValues[4], 76.0f / 255.0f);
            break;
        }
        EXPECT_EQ(f.stack.m_bRecalcNeeded, c.changed) << c.control << " active " << c.active;
        EXPECT_EQ(f.Updates(), c.updates) << c.control << " active " << c.active;
        EXPECT_FALSE(f.stack.m_bRecalcAfterPreview);
    }
}

TEST(PPStack, ChangesThatFindNoRowChangeNothing)
{
    StackFixture f;
    ShowTestStack(f, 1);
    // An entry with fewer rows than its page has controls: the colour row is missing.
    f.stack.m_veOperators[0].vaParameters.resize(3);
    f.Set().apColorPickers[0]->SetColor(0.9f, 0.1f, 0.3f);
    f.Set().apColorPickers[0]->ForceValueUpdate();
    EXPECT_FALSE(f.stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 0);
    // A control of another page is not the current entry's.
    const int sharpen = f.Index("MP_calcPixelHDLumSharpen");
    f.dock->ParameterSet(sharpen).apSliders[0]->SetValueF(0.9f);
    emit f.dock->ParameterSet(sharpen).apSliders[0]->valueUpdated();
    EXPECT_EQ(f.Updates(), 0);
    // No current stack: the update request goes nowhere.
    f.dock->SetCurrentPostProcessing(nullptr);
    emit f.Set().apSliders[0]->valueUpdated();
    EXPECT_EQ(f.Updates(), 0);
}

// While the library calculates only the opacity is shielded: its change is
// dropped (the row keeps the old opacity until the spin box changes again,
// nothing catches up later), while a slider goes through at once.
TEST(PPStack, OpacityChangesWhileTheLibraryCalculatesAreDropped)
{
    StackFixture f;
    ShowTestStack(f, 1);
    const SParameterSet &s = f.Set();
    MP_UI_SetIsCalculatingMode(1);
    s.apOpacitySpinBoxes[0]->setValue(70.0);
    EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[1], 100.0f);
    EXPECT_FALSE(f.stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 0);

    s.apSliders[0]->SetValueF(0.9f);
    emit s.apSliders[0]->valueUpdated();
    EXPECT_NEAR(f.Row(0, 0).pfValues[0], 0.9f, 0.01f);
    EXPECT_TRUE(f.stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 1);

    MP_UI_SetIsCalculatingMode(0);
    f.stack.m_bRecalcNeeded = false;
    QTest::qWait(60);
    EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[1], 100.0f);
    EXPECT_FALSE(f.stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 1);

    // The next change of the spin box is written as usual.
    s.apOpacitySpinBoxes[0]->setValue(60.0);
    EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[1], 60.0f);
    EXPECT_TRUE(f.stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 2);
}

TEST(PPStack, ResetOperator)
{
    for (const bool active : {true, false}) {
        StackFixture f;
        ShowTestStack(f, 1);
        const SParameterSet &s = f.Set();
        s.apSliders[0]->SetValueF(0.9f);
        emit s.apSliders[0]->valueUpdated();
        s.apOpacitySpinBoxes[0]->setValue(30.0);
        s.apColorPickers[0]->SetColor(0.9f, 0.9f, 0.9f);
        s.apColorPickers[0]->ForceValueUpdate();
        if (!active)
            f.Item(0)->setCheckState(Qt::Unchecked);
        f.stack.m_bRecalcNeeded = false;
        f.updates->clear();

        f.dock->resetOperator(f.Item(0));
        EXPECT_NEAR(f.Row(0, 0).pfValues[0], 0.25f, 0.01f);
        EXPECT_NEAR(s.apSliders[0]->GetValueF(), 0.25f, 0.01f);
        EXPECT_FLOAT_EQ(f.Row(0, 3).pfValues[2], 0.2f);
        EXPECT_FLOAT_EQ(f.Row(0, 3).pfValues[4], 0.6f);
        EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[0], static_cast<float>(s.apBlendCombos[0]->itemData(0).toInt()));
        EXPECT_FLOAT_EQ(f.Row(0, 4).pfValues[1], 100.0f);
        EXPECT_DOUBLE_EQ(s.apOpacitySpinBoxes[0]->value(), 100.0);
        // Only a checked entry is processed again.
        EXPECT_EQ(f.stack.m_bRecalcNeeded, active);
        EXPECT_EQ(f.Updates(), active ? 1 : 0);
    }
}

TEST(PPStack, TheFourStackButtons)
{
    // initial check states, selected row (-1: none), button, resulting states
    enum EButton { eALL_ON, eUP_TO_HERE, eONLY_THIS, eALL_OFF };
    const struct {
        const char *initial;
        int selected;
        EButton button;
        const char *result;
    } cases[] = {
        {"0101", 2, eALL_ON, "1111"},    {"1101", 2, eUP_TO_HERE, "1110"}, {"1111", -1, eUP_TO_HERE, "1000"},
        {"0000", 1, eONLY_THIS, "0100"}, {"1111", -1, eONLY_THIS, "0000"}, {"1011", 0, eALL_OFF, "0000"},
        {"1111", 3, eALL_ON, "1111"}, // nothing changes, the stack is still processed
    };
    for (const auto &c : cases) {
        StackFixture f;
        ShowTestStack(f, 4);
        for (int r = 0; r < 4; ++r)
            f.Item(r)->setCheckState(c.initial[r] == '1' ? Qt::Checked : Qt::Unchecked);
        TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->clearSelection();
        if (c.selected >= 0)
            f.Item(c.selected)->setSelected(true);
        f.updates->clear();
        f.stack.m_bRecalcNeeded = false;
        QPushButton *const buttons[] = {TavPostProcessingDockTestAccess::m_pStackAllActiveButton(f.dock),
                                        TavPostProcessingDockTestAccess::m_pStackUpToThisButton(f.dock),
                                        TavPostProcessingDockTestAccess::m_pStackOnlyThisButton(f.dock),
                                        TavPostProcessingDockTestAccess::m_pStackAllInactiveButton(f.dock)};
        buttons[c.button]->click();
        int on = 0;
        for (int r = 0; r < 4; ++r) {
            const bool expected = c.result[r] == '1';
            on += expected ? 1 : 0;
            EXPECT_EQ(f.Item(r)->checkState() == Qt::Checked, expected) << c.initial << " " << c.button << " " << r;
            EXPECT_EQ(f.stack.m_veOperators[r].bActive, expected);
            EXPECT_EQ(TavPostProcessingDockTestAccess::m_abOperatorActive(f.dock)[r], expected);
        }
        EXPECT_EQ(f.Updates(), 1);
        EXPECT_TRUE(f.stack.m_bRecalcNeeded);
        EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith(
            QString("(%1/4)").arg(on)));
    }
}

TEST(PPStack, ContextMenuAndCheckBoxes)
{
    StackFixture f;
    ShowTestStack(f, 2);
    _QListWidget *list = TavPostProcessingDockTestAccess::m_pOperatorList(f.dock);
    QMenu onRow;
    list->FillContextMenu(&onRow, f.Item(1));
    QList<QAction *> expected = {list->m_pDeactivateAct,
                                 nullptr,
                                 list->m_pFilterAllActivateAct,
                                 list->m_pFilterAllToggleAct,
                                 list->m_pFilterAllSingleAct,
                                 list->m_pFilterAllDeactivateAct,
                                 nullptr,
                                 list->m_pResetAct};
    ASSERT_EQ(onRow.actions().size(), expected.size());
    for (int i = 0; i < expected.size(); ++i)
        if (expected[i])
            EXPECT_EQ(onRow.actions()[i], expected[i]) << i;
        else
            EXPECT_TRUE(onRow.actions()[i]->isSeparator()) << i;
    QMenu empty;
    list->FillContextMenu(&empty, nullptr);
    ASSERT_EQ(empty.actions().size(), 3);
    EXPECT_EQ(empty.actions()[0], list->m_pFilterAllActivateAct);
    EXPECT_EQ(empty.actions()[1], list->m_pFilterAllDeactivateAct);

    // "deaktivieren" and then "aktivieren" each reprocess once.
    list->FillContextMenu(&onRow, f.Item(1));
    list->m_pDeactivateAct->trigger();
    EXPECT_EQ(f.Item(1)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(f.stack.m_veOperators[1].bActive);
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(1/2)"));
    list->m_pActivateAct->trigger();
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(2/2)"));
    // A change of a row that is not its check state does not reprocess.
    f.Item(1)->setText("anders");
    EXPECT_EQ(f.Updates(), 2);
    // The "all" entries go through the stack buttons; reset to the entry.
    list->m_pFilterAllDeactivateAct->trigger();
    EXPECT_EQ(f.Updates(), 3);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pFilterStackGroupBox(f.dock)->title().endsWith("(0/2)"));
    list->FillContextMenu(&onRow, f.Item(0));
    list->m_pFilterAllToggleAct->trigger();
    EXPECT_EQ(f.Updates(), 4);
    f.Row(0, 0).pfValues[0] = 0.9f;
    list->m_pResetAct->trigger();
    EXPECT_NEAR(f.Row(0, 0).pfValues[0], 0.25f, 0.01f);
    // Double-clicking a row removes nothing.
    emit list->itemDoubleClicked(f.Item(0));
    EXPECT_EQ(list->count(), 2);
}

TEST(PPStack, AddingFromTheCatalogue)
{
    StackFixture f;
    CPostProcessing stack;
    f.dock->SetCurrentPostProcessing(&stack);
    const int sharpen = f.Index("MP_calcPixelHDLumSharpen");
    f.dock->addOperatorFromCatalogue(TavPostProcessingDockTestAccess::m_apOperatorListItems(f.dock)[sharpen]);
    ASSERT_EQ(stack.m_veOperators.size(), 1);
    EXPECT_EQ(stack.m_veOperators[0].strKernel, "MP_calcPixelHDLumSharpen");
    EXPECT_EQ(stack.m_veOperators[0].vaParameters.size(), f.dock->CreateDefaultOperator(sharpen).vaParameters.size());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->count(), 1);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pOperatorList(f.dock)->currentRow(), 0);
    EXPECT_EQ(f.Item(0)->checkState(), Qt::Checked);
    EXPECT_TRUE(stack.m_bRecalcNeeded);
    EXPECT_EQ(f.Updates(), 1);
    // Without a stack there is nothing to add to.
    f.dock->SetCurrentPostProcessing(nullptr);
    f.dock->addOperatorFromCatalogue(TavPostProcessingDockTestAccess::m_apOperatorListItems(f.dock)[sharpen]);
    EXPECT_EQ(f.Updates(), 1);
}
