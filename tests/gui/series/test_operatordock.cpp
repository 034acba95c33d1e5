// The HDR operator dock: its start state, the catalogue it is built from,
// presets and parameter values, smoothing, dynamics, the export area, the
// de-ghosting exchange, project keys and profiles.
#include "series/tavoperatordockwidget.h"
#include "tavoperatordock_testaccess.h"
#include "open_window_document.h"

#include "gui_combobox.h"
#include "tavslider.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <QCheckBox>
#include <QFile>
#include <QGroupBox>
#include <QLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QSettings>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <unistd.h>
#include <vector>

// A main window stand-in that counts what reaches its two slots.
class ProbeWindow : public QMainWindow {
    Q_OBJECT
public:
    // Counts ordinary update requests. Tests mostly compare differences, because one action can
    // arrive more than once: a preset that also changes the operator row counts twice.
    int updated = 0;
    // Counts forced merge requests, kept apart so that a test can show which of the two ways a
    // control takes.
    int forced = 0;
public slots:
    void operatorUpdated() { ++updated; }
    void operatorUpdatedForced() { ++forced; }
};

namespace {

// Remembers the static catalogue path when built and puts it back when destroyed, so a path into a
// temporary directory does not outlive its test. It has to be declared before the path is changed.
struct CatalogGuard {
    QString old = TavOperatorDockWidget::s_sCatalogPath;
    ~CatalogGuard() { TavOperatorDockWidget::s_sCatalogPath = old; }
};

// A parameter's place in this list is its slot number: Radius 0, Halo-Anpassung 1, Entrauschung 2,
// Nacht-Tag 3, Glättung 4. The order attribute does not change that. %1 shows Radius, %2 is the
// order of Entrauschung, and %3 shows slots 3 and 4 together. The bare percent signs in the units
// have no digit after them, so arg leaves them alone.
const char *kParameters =
    R"(<parameter visible="%1" order="4" type="slider" style=" " tooltip="tooltip Radius" name="Radius" low="niedrig" high="hoch" unit="px" min="0" max="100" default="0.01" grating="5"/>
<parameter visible="0" order="3" type="slider" style=" " tooltip="t" name="Halo-Anpassung" low="a" high="b" unit=" " min="0" max="100" default="0.50" grating="0.0"/>
<parameter visible="1" order="%2" type="slider" style=" " tooltip="t" name="Entrauschung" low="a" high="b" unit="%" min="0" max="100" default="0.00" grating="0.0"/>
<parameter visible="%3" order="2" type="slider" style=" " tooltip="t" name="Nacht-Tag" low="a" high="b" unit="min" min="-360" max="360" default="0.50" grating="0.0"/>
<parameter visible="%3" order="1" type="slider" style=" " tooltip="t" name="Glättung" low="a" high="b" unit="%" min="0" max="100" default="0.5" grating="0.0"/>)";

// Builds one operator element with all five parameters. By default slots 2, 3 and 4 are visible;
// radius adds slot 0, and three = false leaves slot 2 alone. Slot 1 is hidden in every variant.
// With noiseOrder 0 Entrauschung comes before Glättung, whose order is 1.
QString Operator(const QString &visible, const QString &version, const QString &name, const QString &kernel,
                 bool radius = false, int noiseOrder = 0, bool three = true)
{
    return QString("<operator visible=\"%1\" version=\"%2\" name=\"%3\" kernel=\"%4\">")
               .arg(visible, version, name, kernel) +
           QString(kParameters).arg(radius ? "1" : "0").arg(noiseOrder).arg(three ? "1" : "0") + "</operator>";
}

// Puts the operators into the file unchecked, so a test can also pass broken XML. The name is
// fixed and WriteOnly truncates, so a second call in the same directory replaces the first
// catalogue. The file is closed when f goes out of scope, before the caller builds a dock on it.
QString WriteCatalog(QTemporaryDir &dir, const QString &operators)
{
    const QString path = dir.filePath("HDROperators.xml");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(("<?xml version=\"1.0\" encoding=\"UTF-8\"?><operators>" + operators + "</operators>").toUtf8());
    return path;
}

// Counts the places where the text occurs. The search goes on one character after each hit, so
// overlapping hits count too: "aa" is found twice in "aaa".
int Count(const std::string &text, const std::string &what)
{
    int n = 0;
    for (std::size_t p = text.find(what); p != std::string::npos; p = text.find(what, p + 1))
        ++n;
    return n;
}

// Members are built in the order they are declared, so the window must stay above the dock, which
// receives it in its constructor. A new Dock reads the catalogue path that is set at that moment.
struct Dock {
    std::unique_ptr<ProbeWindow> window = std::make_unique<ProbeWindow>();
    TavOperatorDockWidget *dock = new TavOperatorDockWidget("HDR Algorithmen", window.get(), OpenWindowDocument());
    // Gives the slider of operator row r and parameter slot j, or null where the operator shows no
    // slider for that slot. Callers may only dereference slots they know to be visible.
    TavSlider *slot(int r, int j) const { return TavOperatorDockTestAccess::m_pppOperatorSliders(dock)[r][j]; }
};

} // namespace

TEST(OperatorDock, StartsOnTheAveragePresetWithoutAWordToTheMainWindow)
{
    Dock d;
    // Checked before anything else is touched, so the counts cover construction alone. Filling
    // boxes and applying the first preset must not start a merge.
    EXPECT_EQ(d.window->updated, 0);
    EXPECT_EQ(d.window->forced, 0);
    TavOperatorDockWidget *dock = d.dock;
    EXPECT_EQ(g_pTavOperatorDockWidget, dock);
    ASSERT_EQ(TavOperatorDockTestAccess::m_iOperatorCount(dock), 2);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->item(0)->text(), "Durchschnitt");
    // The list shows the operator's name and carries its kernel name as user data, so the two
    // cannot drift apart when rows are skipped.
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->item(1)->data(Qt::UserRole).toString(),
              "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->count(), 5);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->itemText(0), "HDR Preset Durchschintt");
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->itemText(4), "HDR Preset Entropie sehr weich");
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->currentIndex(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->currentRow(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorStackedWidget(dock)->currentIndex(), 0);
    EXPECT_EQ(dock->GetKernelName(), "MP_calcPixelHDRaverage");
    // This 0.2 is the value of preset entry 0, which shows that the preset was applied and not
    // just selected.
    EXPECT_FLOAT_EQ(d.slot(0, 2)->GetValueF(), 0.2f);
    // The Entropie sliders keep their catalogue defaults.
    EXPECT_FLOAT_EQ(d.slot(1, 3)->GetValueF(), 0.5f);
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.5f);
    // Slots without a slider.
    for (int j : {0, 1, 3, 4})
        EXPECT_EQ(d.slot(0, j), nullptr) << j;
    for (int j : {0, 1})
        EXPECT_EQ(d.slot(1, j), nullptr) << j;
    // Three rows high for two operators.
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->height() % 3, 0);
    EXPECT_GE(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->height(), 24);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(dock)->value(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(dock)->minimum(), -100);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pDepthmapSmoothSlider(dock)->value(), 50);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRMode2Button(dock)->isChecked());
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pGroupBox->isChecked());
    // The method box needs both the group and the local check. The group alone is on here, so it
    // stays disabled although it already has a selection.
    EXPECT_FALSE(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->isEnabled());
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->currentIndex(), 2);
    // Only the preset group is meant to be seen.
    EXPECT_FALSE(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->isVisibleTo(dock));
    EXPECT_FALSE(TavOperatorDockTestAccess::m_DeGhost(dock).pGroupBox->isVisibleTo(dock));
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRPresetGroupBox(dock)->isVisibleTo(dock));
    QString info;
    dock->GetInfoText(info);
    EXPECT_EQ(info, "TavOperatorDockWidget torvale");
}

TEST(OperatorDock, CatalogueVariants)
{
    CatalogGuard guard;
    QTemporaryDir dir;
    // A has a slider in slot 2 only, B in slots 2, 3 and 4. This difference lets the checks below
    // notice when two rows are mixed up.
    const QString a = Operator("1", "0", "A", "kA", false, 0, false);
    const QString b = Operator("1", "0", "B", "kB");
    struct Case {
        const char *what;
        QString operators;
        QStringList names;
        int presets;
    } cases[] = {
        {"valid", a + b, {"A", "B"}, 5},
        {"invisible first", Operator("0", "0", "X", "kX") + a + b, {"A", "B"}, 5},
        {"version 101 first", Operator("1", "101", "X", "kX") + a + b, {"A", "B"}, 5},
        {"version 100 kept", Operator("1", "100", "A", "kA", false, 0, false) + b, {"A", "B"}, 5},
        {"one operator", a, {"A"}, 1},
    };
    for (const Case &c : cases) {
        // The path must be set before the dock is built, because the catalogue is read during
        // construction. Skipped operators stand first in their cases: if X still used up a row, A
        // and B would sit one row too low.
        TavOperatorDockWidget::s_sCatalogPath = WriteCatalog(dir, c.operators);
        Dock d;
        // Stops the test on a wrong count, since the loop below dereferences one list item for
        // each expected name.
        ASSERT_EQ(TavOperatorDockTestAccess::m_iOperatorCount(d.dock), c.names.size()) << c.what;
        for (int r = 0; r < c.names.size(); ++r)
            EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->item(r)->text(), c.names[r]) << c.what;
        EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorStackedWidget(d.dock)->count(), c.names.size()) << c.what;
        // Presets are offered only for operators that exist. Entry 0 belongs to row 0 and entries
        // 1 to 4 to row 1, so two operators give five entries and one operator gives one.
        EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->count(), c.presets) << c.what;
        // Row, page and slider-table row describe the same operator.
        if (c.names.size() == 2) {
            EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->item(1)->data(Qt::UserRole).toString(),
                      "kB")
                << c.what;
            EXPECT_NE(d.slot(1, 4), nullptr) << c.what;
            // The slider must sit on page 1 of the stack; otherwise selecting B would show the
            // controls of another operator.
            EXPECT_EQ(d.slot(1, 4)->parentWidget(),
                      TavOperatorDockTestAccess::m_pOperatorStackedWidget(d.dock)->widget(1))
                << c.what;
            EXPECT_EQ(d.slot(0, 4), nullptr) << c.what;
        }
        EXPECT_EQ(d.window->updated + d.window->forced, 0) << c.what;
    }
}

TEST(OperatorDock, OrderArrangesThePageButNotTheParameterRow)
{
    CatalogGuard guard;
    QTemporaryDir dir;
    // Radius shown (order 4), Entrauschung moved behind everything (order 3).
    TavOperatorDockWidget::s_sCatalogPath =
        WriteCatalog(dir, Operator("1", "0", "A", "kA") + Operator("1", "0", "B", "kB", true, 3));
    Dock d;
    QWidget *page = TavOperatorDockTestAccess::m_pOperatorStackedWidget(d.dock)->widget(1);
    QList<TavSlider *> order;
    // Reads the widgets in the order the page shows them. Anything that is not a TavSlider turns
    // into a null pointer and fails the comparisons below.
    for (int i = 0; i < page->layout()->count(); ++i)
        order << qobject_cast<TavSlider *>(page->layout()->itemAt(i)->widget());
    // Glättung (1), Nacht-Tag (2), Entrauschung (3), Radius (4).
    ASSERT_EQ(order.size(), 4);
    // Page position and slot number run against each other here: item 0 on the page is slot 4 and
    // item 3 is slot 0.
    EXPECT_EQ(order[0], d.slot(1, 4));
    EXPECT_EQ(order[1], d.slot(1, 3));
    EXPECT_EQ(order[2], d.slot(1, 2));
    EXPECT_EQ(order[3], d.slot(1, 0));
    // Grating 5 snaps the Radius slider to multiples of 5.
    d.slot(1, 0)->SetValueInt(13);
    // 13 lies between 10 and 15 and goes to the nearer one, 15.
    EXPECT_EQ(d.slot(1, 0)->value(), 15);
    // The values still reach the rows of their positions.
    TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->setCurrentRow(1);
    // Slot 2 is third on the page but must still be written to table row 2. That puts 0.3 at index
    // 2 * 256 = 512, while Radius in slot 0 lands at index 0.
    d.slot(1, 2)->SetValueF(0.3f);
    // The table has 11 rows of 256 floats. Filling it with -1 makes every cell that the call
    // leaves untouched stand out.
    std::vector<float> table(11 * 256, -1.0f);
    d.dock->GetParameterValues(table.data());
    EXPECT_FLOAT_EQ(table[2 * 256], 0.3f);
    // The Radius slider stands at 15 in a range of 0 to 100, and the table takes the fraction
    // 0.15.
    EXPECT_FLOAT_EQ(table[0], 0.15f);
}

TEST(OperatorDock, ASyntaxErrorGivesOneLineAndAWorkingDock)
{
    CatalogGuard guard;
    QTemporaryDir dir;
    // The operator tag is never closed, so the parser fails when it meets the closing tag of the
    // list.
    TavOperatorDockWidget::s_sCatalogPath = WriteCatalog(dir, "<operator visible=\"1\" version=\"0\" name=\"A\"");
    // The error is told on standard error.
    testing::internal::CaptureStderr();
    // Held by pointer so that it can be built while standard error is captured and still be used
    // after the capture has ended.
    std::unique_ptr<Dock> d = std::make_unique<Dock>();
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(Count(err, "ERROR in HDROperators.xml: "), 1) << err;
    EXPECT_NE(err.find(" at line "), std::string::npos);
    EXPECT_NE(err.find(" column "), std::string::npos);
    EXPECT_EQ(TavOperatorDockTestAccess::m_iOperatorCount(d->dock), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d->dock)->count(), 0);
    EXPECT_EQ(d->dock->GetKernelName(), QString());
    // Still usable: nothing to reset, no values, no crash.
    std::vector<float> table(11 * 256, -1.0f);
    d->dock->GetParameterValues(table.data());
    // The table was filled with -1, so a 0 here shows that the call clears the table even when no
    // operator exists. With an operator, this cell would hold slot 2.
    EXPECT_EQ(table[512], 0.0f);
    d->dock->ResetPreset();
    d->dock->ResetAllValues();
    // The slot is called directly because an empty box cannot select entry 2 itself. It must leave
    // the box at -1, which is Qt's index for no selection.
    TavOperatorDockTestAccess::comboBoxIndexChanged(d->dock, 2);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d->dock)->currentIndex(), -1);
}

TEST(OperatorDock, PresetsSetTheirOperatorAndSlots)
{
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    // entry is the index in the preset box, row the operator it must select, and s2 to s4 the
    // values expected in slots 2 to 4. The last case returns to entry 0, which the check after the
    // loop relies on.
    struct Case {
        int entry, row;
        float s2, s3, s4;
    } cases[] = {
        {1, 1, 0.0f, 0.5f, 0.0f}, {2, 1, 0.0f, 0.5f, 0.1f}, {3, 1, 0.0f, 0.5f, 0.2f},
        {4, 1, 0.1f, 0.5f, 0.5f}, {0, 0, 0.2f, 0.0f, 0.0f},
    };
    for (const Case &c : cases) {
        const int before = d.window->updated;
        // Must be read before the preset is chosen, because choosing it may move the row.
        const int rowBefore = TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->currentRow();
        TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->setCurrentIndex(c.entry);
        EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(dock)->currentRow(), c.row) << c.entry;
        EXPECT_FLOAT_EQ(d.slot(c.row, 2)->GetValueF(), c.s2) << c.entry;
        // Row 0 has no sliders in slots 3 and 4; its s3 and s4 are only fillers and reading them
        // would go through a null pointer.
        if (c.row == 1) {
            EXPECT_FLOAT_EQ(d.slot(1, 3)->GetValueF(), c.s3) << c.entry;
            EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), c.s4) << c.entry;
        }
        EXPECT_FALSE(dock->IsChangedToPreset()) << c.entry;
        EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->currentIndex(), c.entry) << c.entry;
        // Applying a preset reports once, and a change of the operator row adds a second report.
        // Entry 0 to 1 moves from row 0 to row 1 and gives 2; entry 1 to 2 stays in row 1 and
        // gives 1.
        EXPECT_EQ(d.window->updated - before, rowBefore == c.row ? 1 : 2) << c.entry;
    }
    // The entry already shown applies nothing.
    const int before = d.window->updated;
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->setCurrentIndex(0);
    EXPECT_EQ(d.window->updated, before);

    // ResetPreset applies entry 3: Entropie, and "individuell" smoothing.
    dock->ResetPreset();
    EXPECT_EQ(dock->GetKernelName(), "MP_calcPixelFastHDRentropy");
    // Entry 3 sets slot 4 to 0.2, which is none of the smoothing levels 0, 0.25, 0.5 and 0.75, so
    // the smoothing box shows its entry for free values.
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->currentIndex(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->currentText(), "individuell");
    // A slider leaving row 4 moves the box to entry 0, which applies row 1.
    d.slot(1, 3)->SetValueF(0.8f);
    // The signal is emitted by hand to stand for a user who has finished moving the slider.
    emit d.slot(1, 3)->valueUpdated();
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->currentIndex(), 0);
    // Moving the box to entry 0 selects that entry's operator as well, so the kernel changes
    // although only an Entropie slider was touched.
    EXPECT_EQ(dock->GetKernelName(), "MP_calcPixelHDRaverage");
    // With entry 0 shown the box stays although the values differ.
    d.slot(0, 2)->SetValueF(0.7f);
    emit d.slot(0, 2)->valueUpdated();
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->currentIndex(), 0);
    // The box already shows entry 0, so selecting it again signals no change and the preset is not
    // applied. Otherwise 0.7 would fall back to 0.2.
    EXPECT_FLOAT_EQ(d.slot(0, 2)->GetValueF(), 0.7f);
}

TEST(OperatorDock, PresetTableRows)
{
    // Ordered by operator row; row 0 is the row of no preset.
    EXPECT_EQ(HDRpresets[0].fOperator, -1.0f);
    EXPECT_EQ(HDRpresetNames[0], nullptr);
    // Equal neighbours are allowed because one operator can have several presets, such as the four
    // for operator row 1.
    for (int r = 2; r < kHDRPresetRows; ++r)
        EXPECT_LE(HDRpresets[r - 1].fOperator, HDRpresets[r].fOperator) << r;
    // These rows pin entries deep in the table, so a row inserted or lost further up shows at
    // once.
    EXPECT_EQ(int(HDRpresets[78].fOperator), 24);
    EXPECT_STREQ(HDRpresetNames[78], "HDR Preset DetailRevealLUM weich");
    EXPECT_EQ(HDRpresets[1].fSlot[0], 0.01f);
    EXPECT_EQ(HDRpresets[44].fSlot[4], 0.75f);
}

TEST(OperatorDock, ParameterValuesFillOnlyTheFirstValueOfTheSliderRows)
{
    Dock d;
    std::vector<float> table(11 * 256, -1.0f);
    d.dock->GetParameterValues(table.data());
    // Slot j writes its value at j * 256 and leaves the other 255 cells of its row at 0. Row 0 of
    // the operators has only slot 2, so 512 is the single exception among 2816 cells.
    for (int i = 0; i < 11 * 256; ++i)
        if (i != 512) {
            ASSERT_EQ(table[i], 0.0f) << i;
        }
    EXPECT_FLOAT_EQ(table[512], 0.2f);

    TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(4);
    // Filled with -1 again, because the zeros left by the first call would otherwise pass for the
    // work of the second.
    std::fill(table.begin(), table.end(), -1.0f);
    d.dock->GetParameterValues(table.data());
    // The Entropie operator has sliders in slots 2, 3 and 4, which gives the indices 512, 768 and
    // 1024.
    for (int i = 0; i < 11 * 256; ++i)
        if (i != 512 && i != 768 && i != 1024) {
            ASSERT_EQ(table[i], 0.0f) << i;
        }
    EXPECT_FLOAT_EQ(table[512], 0.1f);
    EXPECT_FLOAT_EQ(table[768], 0.5f);
    EXPECT_FLOAT_EQ(table[1024], 0.5f);
}

TEST(OperatorDock, ResetsAndTheListMenu)
{
    Dock d;
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(1);
    d.slot(1, 4)->SetValueF(0.9f);
    // The table has rows 0 and 1, so 2 is the first row outside it and 99 one far outside. Neither
    // may change the selected operator.
    d.dock->ResetValues(2); // beyond the table: nothing
    d.dock->ResetValues(99);
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.9f);
    // The context menu's reset does what a double click does.
    QListWidgetItem *item = TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->item(1);
    // The menu's action works on a remembered item. It is set by hand here, and must be set before
    // the action is triggered, because no menu is opened.
    TavOperatorDockTestAccess::m_pContextItem(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)) = item;
    emit TavOperatorDockTestAccess::m_pResetAction(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock))
        ->triggered();
    // The reset goes back to the catalogue default 0.5, not to the 0.0 that preset entry 1 had
    // set. The values then no longer match that preset, so the preset box leaves it.
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.5f);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->currentIndex(), 0);
}

TEST(OperatorDock, SmoothingBoxFollowsSlotFour)
{
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    // Row 0 has no smoothing.
    EXPECT_FALSE(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->isEnabled());
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->count(), 1);
    // Selects the Entropie operator, whose slot 4 feeds the smoothing box; with row 0 there would
    // be no slider to set in the loop.
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->setCurrentIndex(1);
    struct Case {
        float value;
        int entry;
    } cases[] = {{0.0f, 1}, {0.25f, 2}, {0.5f, 3}, {0.75f, 4}, {0.3f, 0}, {0.995f, 0}, {0.255f, 2}};
    // Entries 1 to 4 stand for 0, 0.25, 0.5 and 0.75, and entry 0 for everything else. A value
    // very close to a level still counts as that level: 0.255 gives entry 2, while 0.3 and 0.995
    // give entry 0.
    for (const Case &c : cases) {
        d.slot(1, 4)->SetValueF(c.value);
        dock->updateSmoothingComboBox();
        EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->isEnabled());
        EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->currentIndex(), c.entry) << c.value;
    }
    // "individuell" does nothing; a level moves the preset box to entry 0
    // without applying it.
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->setCurrentIndex(2);
    const int before = d.window->updated;
    TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->setCurrentIndex(0);
    TavOperatorDockTestAccess::m_pHDRSmoothingComboBox(dock)->setCurrentIndex(4);
    // Two selections are made but one update arrives, and it belongs to the level 0.75.
    EXPECT_EQ(d.window->updated - before, 1);
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.75f);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(dock)->currentIndex(), 0);
    // Entry 0 belongs to the average operator, so the unchanged Entropie kernel shows that the box
    // moved without applying its preset. A slider that leaves its preset behaves differently and
    // does switch the operator.
    EXPECT_EQ(dock->GetKernelName(), "MP_calcPixelFastHDRentropy");
}

TEST(OperatorDock, AutomaticDynamics)
{
    Dock d;
    // The luminance hook is static and one of the lambdas below refers to the local n, so the hook
    // is cleared whichever way the test ends.
    struct Guard {
        ~Guard() { TavOperatorDockWidget::s_MeanLuminance = nullptr; }
    } guard;
    // A steady picture: two passes, "Optimal" at L = 0.5 sets 0.5^2.2.
    TavOperatorDockWidget::s_MeanLuminance = [] { return 0.5f; };
    // The hook replaces the measurement of the merged picture, so the result depends on the given
    // mean alone. With a constant mean the second pass finds nothing new and ends the loop.
    emit TavOperatorDockTestAccess::m_pSigmoidOptimalButton(d.dock)->clicked();
    EXPECT_EQ(TavOperatorDockTestAccess::m_iLastSigmoidPasses(d.dock), 2);
    // 0.5 to the power of 2.2 is about 0.2176. The tolerance of 0.005 leaves room for a slider
    // that holds hundredths.
    EXPECT_NEAR(TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->GetValueF(), std::pow(0.5f, 2.2f), 1.0f / 200.0f);
    EXPECT_NEAR(std::pow(0.5f, 2.2f), 0.218f, 0.001f);
    // Each pass asks the window for one forced merge, because the next measurement needs a picture
    // made with the new slider value.
    EXPECT_EQ(d.window->forced, 2);
    // A picture that never settles stops after 10 passes.
    int n = 0;
    // The mean alternates between 0.8 and 0.2, starting with 0.8 because n is 0 at the first call.
    // Two passes in a row therefore never see the same value.
    TavOperatorDockWidget::s_MeanLuminance = [&n] { return (n++ % 2) ? 0.2f : 0.8f; };
    d.dock->optimizeSigmoidByValue(6.0f);
    EXPECT_EQ(TavOperatorDockTestAccess::m_iLastSigmoidPasses(d.dock), 10);
    TavOperatorDockWidget::s_MeanLuminance = [] { return std::nanf(""); };
    // NaN is not equal to anything, itself included, so no pass can find the mean settled and the
    // limit of 10 has to end the loop.
    d.dock->optimizeSigmoidByValue(0.5f);
    EXPECT_EQ(TavOperatorDockTestAccess::m_iLastSigmoidPasses(d.dock), 10);
    // Without a main window the merged buffer is null: L = 0, slider at 1.
    TavOperatorDockWidget::s_MeanLuminance = nullptr;
    emit TavOperatorDockTestAccess::m_pSigmoidBrightButton(d.dock)->clicked();
    EXPECT_FLOAT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->GetValueF(), 1.0f);
}

TEST(OperatorDock, ExportAreaShowsTheHostsButton)
{
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    // The order here must match the order of expected[] below, since the two are compared by
    // index.
    QPushButton *buttons[] = {dock->m_pExportLRButton, dock->m_pExportPSButton, dock->m_pExportPSEButton,
                              dock->m_pExportCancelButton};
    for (QPushButton *b : buttons)
        EXPECT_FALSE(b->isVisibleTo(dock));
    // The mode matters as well as the name: cancel appears in the FILTER rows only, and a
    // Photoshop filter gets cancel without an export button. "Photoshop Elements" must not bring
    // up the plain Photoshop button although its name starts the same way.
    struct Case {
        const char *application;
        const char *mode;
        bool lr, ps, pse, cancel;
    } cases[] = {
        {"Lightroom", "FILTER", true, false, false, true},  {"Photoshop Elements", "", false, false, true, false},
        {"photoshop", "FILTER", false, false, false, true}, {"Photoshop", "AUTOMATE", false, true, false, false},
        {"none", "", false, false, false, false},
    };
    for (const Case &c : cases) {
        // One dock runs through all the cases, so each call must also hide what the call before it
        // showed. The last case ends with all four buttons hidden.
        dock->SetExportAreaByImportApplication(c.application, c.mode);
        const bool expected[] = {c.lr, c.ps, c.pse, c.cancel};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(buttons[i]->isVisibleTo(dock), expected[i]) << c.application << " " << i;
    }
    EXPECT_EQ(dock->m_pExportLRButton->text(), "  Export -> Lightroom");
    EXPECT_EQ(dock->m_pExportCancelButton->height(), 36);
}

TEST(OperatorDock, FusionMethodAndDepthMapForceAMerge)
{
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    // Emitting clicked does not change a button's state, so the check found on this button below
    // was set by the dock's own handler.
    emit TavOperatorDockTestAccess::m_pHDRMode1Button(dock)->clicked();
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRFusionComboBox(dock)->currentIndex(), 0);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRMode1Button(dock)->isChecked());
    EXPECT_FALSE(TavOperatorDockTestAccess::m_pHDRMode2Button(dock)->isChecked());
    EXPECT_EQ(d.window->forced, 0); // the box had entry 0 already
    // click() acts like a real press, and the fusion box really moves from entry 0 to 1. That
    // change causes the one forced merge.
    TavOperatorDockTestAccess::m_pHDRMode2Button(dock)->click();
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRFusionComboBox(dock)->currentIndex(), 1);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRMode2Button(dock)->isChecked());
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pHDRFusionMetricComboBox(dock)->isVisibleTo(
        TavOperatorDockTestAccess::m_pHDRFusionGroupBox(dock)));
    EXPECT_EQ(d.window->forced, 1);
    TavOperatorDockTestAccess::m_pHDRFusionMetricComboBox(dock)->setCurrentIndex(5);
    TavOperatorDockTestAccess::m_pDepthmapInvertButton(dock)->click();
    emit TavOperatorDockTestAccess::m_pDepthmapSmoothSlider(dock)->valueUpdated();
    // The metric box, the invert button and the smoothing slider add one forced merge each to the
    // one before: 1 + 3 = 4.
    EXPECT_EQ(d.window->forced, 4);
    EXPECT_EQ(d.window->updated, 0);
}

namespace {

class FakeRawWindow : public IDeGhostPeer {
public:
    SDeGhostValues values;
    int pushes = 0;
    SDeGhostValues lastPushed;
    SDeGhostValues GetDeGhostValues() const override { return values; }
    void SetDeGhostValuesFromHDROperator() override
    {
        ++pushes;
        lastPushed = g_pTavOperatorDockWidget->GetDeGhostValues();
    }
};

// The peer is a static pointer, and the test that sets one points it at a local object. Clearing
// it on exit keeps docks built by later tests from calling an object that is gone.
struct PeerGuard {
    ~PeerGuard() { TavOperatorDockWidget::SetDeGhostPeer(nullptr); }
};

} // namespace

TEST(OperatorDock, DeGhostingWithoutARawWindow)
{
    PeerGuard guard;
    TavOperatorDockWidget::SetDeGhostPeer(nullptr);
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    TavOperatorDockTestAccess::m_DeGhost(dock).pSlider->SetValueF(0.8f);
    dock->SetDeGhostValuesFromRAWDevelopment(); // keeps its own values
    // With no peer there is nothing to load, so the slider must keep its 0.8. The tolerance is a
    // little more than 1/99, the margin allowed for this slider in the next test.
    EXPECT_NEAR(TavOperatorDockTestAccess::m_DeGhost(dock).pSlider->GetValueF(), 0.8f, 0.011f);
    TavOperatorDockTestAccess::m_DeGhost(dock).pLocalCheckBox->setChecked(true);
    // setChecked does not emit clicked, so the signal that a user's click would send follows by
    // hand.
    emit TavOperatorDockTestAccess::m_DeGhost(dock).pLocalCheckBox->clicked();
    emit TavOperatorDockTestAccess::m_DeGhost(dock).pBlendSlider->valueUpdated();
    TavOperatorDockTestAccess::deGhostGroupBoxClicked(dock);
    // The merge's snapshot follows the dock.
    EXPECT_TRUE(CExposureSeries::AlignSettings().bDeGhostLocal);
    // The settings are read through a static function and not through the dock, so these checks
    // see what the control handlers passed on to the merge.
    EXPECT_TRUE(CExposureSeries::AlignSettings().bDeGhost);
    EXPECT_NEAR(CExposureSeries::AlignSettings().fDeGhostSharpness, 0.8f, 0.011f);
    // The group is on from the start and the local check is now on too, which together enable the
    // method box.
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->isEnabled());
}

TEST(OperatorDock, DeGhostingExchangeWithTheRawWindow)
{
    PeerGuard guard;
    FakeRawWindow raw;
    TavOperatorDockWidget::SetDeGhostPeer(&raw);
    Dock d;
    TavOperatorDockWidget *dock = d.dock;
    // In order: the group, the local check, the method entry, the blend slider, the main slider
    // and the panorama check.
    raw.values = {true, true, 3, 0.25f, 0.75f, true};
    dock->SetDeGhostValuesFromRAWDevelopment();
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pGroupBox->isChecked());
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalCheckBox->isChecked());
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->currentIndex(), 3);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->isEnabled());
    EXPECT_FLOAT_EQ(TavOperatorDockTestAccess::m_DeGhost(dock).pBlendSlider->GetValueF(), 0.25f);
    EXPECT_NEAR(TavOperatorDockTestAccess::m_DeGhost(dock).pSlider->GetValueF(), 0.75f, 1.0f / 99.0f);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(dock).pPanoramaCheckBox->isChecked());
    // Taking over the peer's values must not push them back or start a merge. Otherwise a load
    // would be answered with a push each time.
    EXPECT_EQ(raw.pushes, 0);
    EXPECT_EQ(d.window->updated + d.window->forced, 0);
    // The group off: strength 1.0, and the method box disabled.
    raw.values.bGroup = false;
    dock->SetDeGhostValuesFromRAWDevelopment();
    // The peer still holds 0.25 for the blend slider, so the 1.0 is the dock's own choice for a
    // group that is off.
    EXPECT_FLOAT_EQ(TavOperatorDockTestAccess::m_DeGhost(dock).pBlendSlider->GetValueF(), 1.0f);
    EXPECT_FALSE(TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->isEnabled());
    // Each dock control pushes the dock's values into the window.
    TavOperatorDockTestAccess::m_DeGhost(dock).pPanoramaCheckBox->setChecked(false);
    emit TavOperatorDockTestAccess::m_DeGhost(dock).pPanoramaCheckBox->clicked();
    EXPECT_EQ(raw.pushes, 1);
    EXPECT_FALSE(raw.lastPushed.bPanorama);
    TavOperatorDockTestAccess::m_DeGhost(dock).pLocalComboBox->setCurrentIndex(0);
    // The load left the method box at 3, so selecting 0 is a real change and the box signals it
    // itself; no signal has to be emitted by hand.
    EXPECT_EQ(raw.pushes, 2);
    EXPECT_EQ(raw.lastPushed.iMethod, 0);
}

TEST(OperatorDock, ProjectKeysRoundTrip)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("p.ini");
    {
        Dock d;
        // Entry 3 selects the Entropie operator with 0.2 in slot 4, the value looked for after
        // loading.
        TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(3);
        TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->SetValueF(0.3f);
        TavOperatorDockTestAccess::m_pDepthmapInvertButton(d.dock)->setChecked(true);
        TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalComboBox->setCurrentIndex(3);
        TavOperatorDockTestAccess::m_DeGhost(d.dock).pSlider->SetValueF(0.4f);
        // The settings object ends with this block, and its destructor writes the keys to the file
        // before the next block opens it.
        QSettings s(path, QSettings::IniFormat);
        d.dock->SaveProject(s, dir.path());
    }
    {
        QSettings s(path, QSettings::IniFormat);
        QStringList keys = s.allKeys();
        keys.sort();
        EXPECT_TRUE(keys.contains("OperatorDock/Operator0001/Parameter0004"));
        EXPECT_TRUE(keys.contains("OperatorDock/Operator0000/Parameter0002"));
        // The average operator has no slider in slot 4, so no key is written for it.
        EXPECT_FALSE(keys.contains("OperatorDock/Operator0000/Parameter0004"));
        // The 4 counts slider values: one for the average operator and three for Entropie. The
        // other keys belong to the dock as a whole.
        EXPECT_EQ(keys.size(), 2 + 4 + 9);
        // The value stays a float, so no rounding on the way through the file can make it differ
        // from the preset it is compared with later.
        EXPECT_EQ(s.value("OperatorDock/Operator0001/Parameter0004").typeId(), QMetaType::Float);
    }
    // A new dock starts on entry 0 with the average operator, so everything checked below must
    // come from the file.
    Dock d;
    QSettings s(path, QSettings::IniFormat);
    d.dock->LoadProject(s, dir.path());
    // Loading is silent: neither kind of update reaches the window, even though row, preset and
    // sliders all change.
    EXPECT_EQ(d.window->updated + d.window->forced, 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->currentIndex(), 3);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->currentRow(), 1);
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.2f);
    // The preset is recognised after the round trip.
    EXPECT_FALSE(d.dock->IsChangedToPreset());
    EXPECT_FLOAT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->GetValueF(), 0.3f);
    EXPECT_TRUE(TavOperatorDockTestAccess::m_pDepthmapInvertButton(d.dock)->isChecked());
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalComboBox->currentIndex(), 3);
    // Group on (saved so), local check off: the method box disabled.
    EXPECT_FALSE(TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalComboBox->isEnabled());
    EXPECT_NEAR(TavOperatorDockTestAccess::m_DeGhost(d.dock).pSlider->GetValueF(), 0.4f, 0.011f);
}

TEST(OperatorDock, ProjectWithoutKeysAndOutOfRangeValues)
{
    QTemporaryDir dir;
    Dock d;
    // Moves the dock away from its start state first, so a load that simply skipped missing keys
    // would leave entry 2 and 0.9 behind and be noticed.
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(2);
    TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->SetValueF(0.9f);
    {
        QSettings empty(dir.filePath("empty.ini"), QSettings::IniFormat);
        d.dock->LoadProject(empty, dir.path());
    }
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->currentRow(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->currentIndex(), 0);
    // Entry 0 applied row 1 over the loaded zeros of its operator.
    EXPECT_FLOAT_EQ(d.slot(0, 2)->GetValueF(), 0.2f);
    // A missing slider key is read as 0, not as the catalogue default 0.5. Preset entry 0 only
    // touches the average operator, so these zeros remain.
    EXPECT_FLOAT_EQ(d.slot(1, 4)->GetValueF(), 0.0f);
    EXPECT_FLOAT_EQ(d.slot(1, 3)->GetValueF(), 0.0f);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->value(), 0);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pDepthmapSmoothSlider(d.dock)->value(), 50);
    // Missing keys do not restore the start state everywhere: a new dock has this group switched
    // on, while a project without the key switches it off.
    EXPECT_FALSE(TavOperatorDockTestAccess::m_DeGhost(d.dock).pGroupBox->isChecked());
    EXPECT_TRUE(TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalCheckBox->isChecked());
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalComboBox->currentIndex(), 2);

    QSettings bad(dir.filePath("bad.ini"), QSettings::IniFormat);
    // Each of the three indices lies outside its range and ends at the nearest valid one: operator
    // 7 of two becomes row 1, preset 99 of five becomes entry 4, and method -4 becomes 0.
    bad.setValue("OperatorDock/Operator", 7);
    bad.setValue("OperatorDock/Preset", 99);
    bad.setValue("OperatorDock/m_pDeGhostLocalComboBox", -4);
    // NaN needs care of its own, because comparisons with it are false and a plain range check can
    // let it through. The slider must end on a finite value.
    bad.setValue("OperatorDock/Sigmoid", QVariant(std::nanf("")));
    // No expectation follows for this value or for the text below it; they only have to pass
    // through the load without stopping it.
    bad.setValue("OperatorDock/Operator0001/Parameter0003", QVariant(7.5f));
    bad.setValue("OperatorDock/Operator0001/Parameter0004", "no number");
    d.dock->LoadProject(bad, dir.path());
    EXPECT_EQ(TavOperatorDockTestAccess::m_pOperatorListWidget(d.dock)->currentRow(), 1);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->currentIndex(), 4);
    EXPECT_EQ(d.dock->GetKernelName(), "MP_calcPixelFastHDRentropy");
    EXPECT_EQ(TavOperatorDockTestAccess::m_DeGhost(d.dock).pLocalComboBox->currentIndex(), 0);
    EXPECT_TRUE(std::isfinite(TavOperatorDockTestAccess::m_pSigmoidSlider(d.dock)->GetValueF()));
}

TEST(OperatorDock, ProfilesAndTheirCompatibility)
{
    QTemporaryDir dir;
    Dock d;
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(2);
    const QString profile = dir.filePath("profile.ini");
    d.dock->SaveProfile(profile);
    EXPECT_EQ(d.dock->IsProfileCompatible(profile), 1);
    // Leaves the saved entry, so that the 2 found after loading can only come from the profile.
    TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->setCurrentIndex(0);
    EXPECT_EQ(d.dock->LoadProfile(profile), 1);
    EXPECT_EQ(TavOperatorDockTestAccess::m_pHDRPresetComboBox(d.dock)->currentIndex(), 2);

    // The results are 1 for a profile that can be loaded, -1 for a wrong or missing family, -2 for
    // a wrong or missing format and -3 for a profile from a later program version. Each refused
    // case spoils one field only. In "older version" the build 9999 is higher, yet the profile
    // passes: the minor number 22 already decides, and the build counts only when major and minor
    // are equal.
    struct Case {
        const char *what;
        QVariant major, minor, build, family, version;
        int result;
    } cases[] = {
        {"no family", 2, 23, 2756, QVariant(), 100, -1},
        {"family 12", 2, 23, 2756, 12, 100, -1},
        {"format 99", 2, 23, 2756, 11, 99, -2},
        {"no format", 2, 23, 2756, 11, QVariant(), -2},
        {"later build", 2, 23, 2757, 11, 100, -3},
        {"older version", 2, 22, 9999, 11, 100, 1},
        {"no numbers", QVariant(), QVariant(), QVariant(), 11, 100, 1},
    };
    int i = 0;
    for (const Case &c : cases) {
        // Every case gets a file of its own, because a key left by an earlier case would fill in
        // for one that is meant to be missing.
        const QString path = dir.filePath(QString("c%1.ini").arg(i++));
        {
            QSettings s(path, QSettings::IniFormat);
            // Names and values are matched by index. The family and the format number are stored
            // next to the three program version numbers.
            const char *names[] = {"VersionMajor", "VersionMinor", "VersionBuild", "VersionFamily", "VersionVersion"};
            const QVariant values[] = {c.major, c.minor, c.build, c.family, c.version};
            // An invalid QVariant means that the key is not written at all, which is how the cases
            // with missing fields are made.
            for (int k = 0; k < 5; ++k)
                if (values[k].isValid())
                    s.setValue(names[k], values[k]);
        }
        // Runs after the inner block has closed the settings, so the keys are in the file when the
        // dock opens it.
        EXPECT_EQ(d.dock->IsProfileCompatible(path), c.result) << c.what;
    }
}

#include "test_operatordock.moc"
