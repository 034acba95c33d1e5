// The RAW development window: its defaults on a first start, its settings
// file, the rules between its controls, the colour-temperature bar and the
// de-ghosting exchange with the operator dock.
#include "raw/tavrawdevelopmentwindow.h"

#include "gui_combobox.h"
#include "series/ideghostpeer.h"
#include "services/tavmessagebox.h"
#include "tavslider.h"
#include "raw/tavwhitebalancelabel.h"
#include "raw/tavwhitebalancespinbox.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include "tavrawdevelopmentwindow_testaccess.h"

namespace {

// SettingsPath() is static, so the tests can find, delete or craft the settings file before a
// window exists. The file name it yields for "rawdev" is rawdev.ini.
QString IniPath() { return TavRAWDevelopmentWindow::SettingsPath("rawdev"); }

// Every test starts as a first start: no settings file.
class RawDevTest : public ::testing::Test {
protected:
    // Has to run before the test body builds its window, because the constructor already reads the
    // settings file.
    void SetUp() override
    {
        // The path can be a file from an earlier test or the folder that FailedWriteIsReported
        // puts there, so both kinds are removed. Whichever call finds nothing of its kind does
        // nothing.
        QFile::remove(IniPath());
        QDir(IniPath()).removeRecursively();
    }
    // The fake dock is a local of the test body and is gone by the time this runs. Clearing the
    // pointer keeps the next test's window from calling into a dead object.
    void TearDown() override { IDeGhostDock::Install(nullptr); }

    // Puts a crafted settings file in place; call it before constructing the window that is to
    // read it. The QSettings object is local, so its destructor has written the file by the time
    // this returns. Keys already in an existing file stay, which is why callers remove the old
    // file first when they need a clean one.
    static void WriteIni(const std::function<void(QSettings &)> &fill)
    {
        QDir().mkpath(QFileInfo(IniPath()).absolutePath());
        QSettings s(IniPath(), QSettings::IniFormat);
        fill(s);
    }
};

// Answers every message box and remembers its text.
struct SBoxRecorder {
    QStringList texts;
    // The hook that was installed before this recorder. The destructor puts it back, so the
    // recorder's effect ends with its scope.
    TavMessageBox::AnswerHook previous;
    SBoxRecorder()
    {
        // The hook holds the address of this object, so the recorder must stay where it was built
        // until its destructor has run. Returning from the hook answers the box, and the test does
        // not wait for a user.
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            texts << box.text();
            return true;
        });
    }
    ~SBoxRecorder() { TavMessageBox::SetAnswerHook(previous); }
};

} // namespace

// Checks the defaults three times over: in the controls, in the settings the engine reads, and in
// the file the first close writes. A new default or a new control usually has to be followed in
// all three places.
TEST_F(RawDevTest, FirstStartHasTheDefaultsAndACloseWritesAll48Keys)
{
    TavRAWDevelopmentWindow w(nullptr);
    // The constructor publishes the window through the global pointer; the fake dock further down
    // reaches the window by that way alone.
    EXPECT_EQ(g_pRAWDevelopment, &w);
    EXPECT_EQ(w.getImageTypeIndex(), 0);
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
    EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), 0);
    EXPECT_DOUBLE_EQ(TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(w)->value(), 100.0);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pScaleComboBox(w)->currentText(), QString("O-Spline"));
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeGroupBox(w)->isChecked());
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeUseSensorDataCheckBox(w)->isChecked());
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeExposureCheckBox(w)->isChecked());
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeDarkGreyCheckBox(w)->isChecked());
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeLightsCheckBox(w)->isChecked());
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(w)->isChecked());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->currentIndex(), 2);
    // The disabled combo box still holds its index 2, so that method is the one in force once the
    // box becomes usable.
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), 0);
    // "automatisch" is stored as -1, which lies below the scale that starts at 1000. The spin box
    // stands at 1000 meanwhile, and its text is transparent so that this number is not seen as a
    // chosen temperature.
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), 1000);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->styleSheet().startsWith(
        "QSpinBox { color: transparent; }"));
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(w), -1.0f,
                0.01f); // -1 up to float rounding
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pDenoiseSlider(w)->GetValueInt(), 25);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pBlendSlider->GetValueInt(), 100);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pSlider->GetValueInt(), 50);

    // Only the colour-space, white-balance and RAW-option groups show.
    QStringList shown;
    // isVisibleTo() asks whether a group would show if the window did. The window has not been
    // shown yet, so isVisible() would be false for every group and the list would come out empty.
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        if (g->isVisibleTo(&w))
            shown << g->title();
    // findChildren() follows the object tree and not the layout, so the titles are sorted to make
    // the comparison independent of the order of creation.
    shown.sort();
    EXPECT_EQ(shown, (QStringList{"Farbraum", "RAW-Optionen", "Weißabgleich"}));
    // Row 0 is "automatisch", rows 1 to 13 are the presets, and row 14 is the hidden one that
    // stands for a temperature set by hand. Row numbers are what the settings file stores, so
    // inserting a row changes the meaning of saved files.
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->count(), 15);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->item(14)->isHidden());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceColorLabel(w)->size(), QSize(270, 30));

    // The engine reads the same values.
    EXPECT_FLOAT_EQ(Helper::RawSettings().fScalingValue, 100.0f);
    // The engine's method number is the index of "O-Spline" in the combo box, the same 4 that is
    // expected in the file below. Reordering the entries would change both.
    EXPECT_EQ(Helper::RawSettings().iScalingMethod, 4);
    EXPECT_TRUE(Helper::RawSettings().bRAWOptimize);
    EXPECT_FALSE(Helper::RawSettings().bAutoRotate);
    EXPECT_EQ(CExposureSeries::AlignSettings().iAlignQuality, 1);

    // Building the window reads settings but writes none; the file appears with the close.
    ASSERT_FALSE(QFile::exists(IniPath()));
    w.show();
    w.close();
    ASSERT_TRUE(QFile::exists(IniPath()));
    QSettings s(IniPath(), QSettings::IniFormat);
    const QStringList keys = s.allKeys();
    EXPECT_EQ(keys.size(), 50); // the 48 of the controls and the light source's row and temperature
    EXPECT_EQ(s.value("m_pWhiteBalanceListWidget").toInt(), 0);
    EXPECT_LT(s.value("m_fWhiteBalanceTemperature").toFloat(), 0.0f);
    for (const char *k : {"Typ1Button", "Typ9Button", "m_pColorspaceGroupBox", "m_pScaleSpinBox",
                          "m_pDeGhostPanoramaCheckBox", "m_pShowAgainCheckBox", "m_pDeGhostSlider"})
        EXPECT_TRUE(keys.contains(k)) << k;
    EXPECT_EQ(s.value("m_pScaleComboBox").toInt(), 4);
    // The slider's float position is what gets stored, not the integer 25 checked above.
    EXPECT_NEAR(s.value("m_pDenoiseSlider").toFloat(),
                TavRAWDevelopmentWindowTestAccess::m_pDenoiseSlider(w)->GetValueF(), 1e-6);
    // No scratch file is left beside the settings.
    EXPECT_EQ(QDir(QFileInfo(IniPath()).absolutePath()).entryList({"*rawdev*"}, QDir::Files | QDir::Hidden),
              QStringList{"rawdev.ini"});
}

// The remembered group states start unchecked, so a recovery before any
// remembering switches the groups off rather than to an arbitrary state.
TEST_F(RawDevTest, GroupMemoryStartsUncheckedAndRestoresWhatItRemembered)
{
    TavRAWDevelopmentWindow w(nullptr);
    // Makes sure a group is on beforehand, or the loop after the recovery would pass without
    // anything having been switched off.
    ASSERT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pOptimizeGroupBox(w)->isChecked());
    w.recoverGroupboxStates();
    for (QGroupBox *g : w.findChildren<QGroupBox *>())
        EXPECT_FALSE(g->isChecked()) << g->title().toStdString();

    TavRAWDevelopmentWindowTestAccess::m_pColorspaceGroupBox(w)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->setChecked(true);
    // Remembering has to come before the groups are disabled; the other way round the memory would
    // hold them all as off.
    w.rememberGroupboxStates();
    w.disableAllGroupboxStates();
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pColorspaceGroupBox(w)->isChecked());
    // Disabling the groups reaches the engine's settings at once, without a confirm or a close.
    // The recovery does the same, as the bDeGhost check at the end shows.
    EXPECT_FALSE(Helper::RawSettings().bColorspace);
    w.recoverGroupboxStates();
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pColorspaceGroupBox(w)->isChecked());
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->isChecked());
    // The first recovery switched this group off and nothing turned it on again, so unchecked is
    // what was remembered for it.
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(w)->isChecked());
    EXPECT_FALSE(
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptionsGroupBox(w)->isChecked()); // not checkable: always unchecked
    EXPECT_TRUE(Helper::RawSettings().bDeGhost);
}

// Crafted settings files: the queries resolve several checked buttons, a
// missing key keeps its default, and values no control can hold are ignored.
TEST_F(RawDevTest, QueriesOverCraftedSettingsFiles)
{
    // Each case names a file's content and the three answers expected from it. The type is the
    // number of its button, with 0 for none, while align and denoise are one less than the
    // button's number: button 3 gives 2.
    const struct {
        const char *what;
        std::function<void(QSettings &)> fill;
        int type, align, denoise;
    } cases[] = {
        {"empty file", [](QSettings &s) { s.setValue("unknown", 1); }, 0, 1, 0},
        {"all align buttons off",
         [](QSettings &s) {
             // With every align button switched off in the file the query still answers 1, the
             // same as on a first start, so the engine gets a usable quality.
             for (int i = 1; i <= 4; ++i)
                 s.setValue(QString("m_pAlignmentQualityButton%1").arg(i), false);
         },
         0, 1, 0},
        {"align 1 and 3",
         [](QSettings &s) {
             // Button 2 is on by default and has to be switched off explicitly, or three buttons
             // would be checked. Of buttons 1 and 3 the higher one counts, which gives 2.
             s.setValue("m_pAlignmentQualityButton1", true);
             s.setValue("m_pAlignmentQualityButton2", false);
             s.setValue("m_pAlignmentQualityButton3", true);
         },
         0, 2, 0},
        {"types 4 and 2",
         [](QSettings &s) {
             // Here the lower of the two checked buttons decides: types 4 and 2 give 2, the
             // opposite of the align case above.
             s.setValue("Typ4Button", true);
             s.setValue("Typ2Button", true);
         },
         2, 1, 0},
        {"no denoise button",
         [](QSettings &s) {
             // An explicit false differs from a missing key. With no keys button 1 stays on and
             // the answer is 0; with all three switched off the query falls back to 1.
             for (int i = 1; i <= 3; ++i)
                 s.setValue(QString("m_pDenoiseQualityButton%1").arg(i), false);
         },
         0, 1, 1},
        {"denoise 1 and 3",
         [](QSettings &s) {
             // The key of button 1 is missing, so it keeps its default and stays on beside button
             // 3; the higher one gives 2. The values are texts on purpose: "true" and "1" must
             // both read as checked.
             s.setValue("m_pDenoiseQualityButton3", "true");
             s.setValue("Typ9Button", "1");
         },
         9, 1, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        // The previous case's keys would otherwise remain in the file and mix with the new ones.
        QFile::remove(IniPath());
        WriteIni(c.fill);
        TavRAWDevelopmentWindow w(nullptr);
        EXPECT_EQ(w.getImageTypeIndex(), c.type);
        EXPECT_EQ(w.GetAlignQualityByCheckdState(), c.align);
        EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), c.denoise);
        // The engine must receive the resolved number, not the raw button states, so both settings
        // are compared with the same expected values as the queries.
        EXPECT_EQ(CExposureSeries::AlignSettings().iAlignQuality, c.align);
        EXPECT_EQ(Helper::RawSettings().iDenoiseQuality, c.denoise);
    }

    // Values from the file that no control can hold.
    QFile::remove(IniPath());
    // Two kinds of bad value are treated differently. An index outside its combo box is dropped:
    // 99, -3 and 7 leave 0, 4 and 2. A number outside its range is pulled to the limit: 5.0
    // becomes 1.0 and 1e9 becomes 400. NaN has no nearest limit, so the slider stays at 50.
    WriteIni([](QSettings &s) {
        s.setValue("m_pColorspaceComboBox", 99);
        s.setValue("m_pScaleComboBox", -3);
        s.setValue("m_pDeGhostLocalComboBox", 7);
        s.setValue("m_pDeGhostSlider", std::numeric_limits<float>::quiet_NaN());
        s.setValue("m_pDeGhostBlendSlider", 5.0f);
        s.setValue("m_pScaleSpinBox", 1e9);
        // Both switches are needed for the local method's combo box to become enabled, which is
        // checked below.
        s.setValue("m_pDeGhostGroupBox", true);
        s.setValue("m_pDeGhostLocalCheckBox", true);
    });
    TavRAWDevelopmentWindow w(nullptr);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pColorspaceComboBox(w)->currentIndex(), 0);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pScaleComboBox(w)->currentIndex(), 4);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->currentIndex(), 2);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pSlider->GetValueInt(), 50);
    EXPECT_FLOAT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pBlendSlider->GetValueF(), 1.0f);
    EXPECT_DOUBLE_EQ(TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(w)->value(), 400.0);
    EXPECT_TRUE(
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled()); // the rule runs after reading
    // A saved value overrides the default and stays hidden.
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->isChecked());
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->isVisibleTo(&w));
}

// The three rows of buttons follow different rules: the image types may all be off, whereas a
// second click on an alignment or denoise button leaves it on. The rest covers which controls are
// enabled by others, and the reset.
TEST_F(RawDevTest, ButtonRulesAndEnabledStates)
{
    TavRAWDevelopmentWindow w(nullptr);
    // The array counts from 0 and the type from 1, so element 3 is type 4.
    TavRAWDevelopmentWindowTestAccess::m_apImageTypeButtons(w)[3]->click();
    EXPECT_EQ(w.getImageTypeIndex(), 4);
    TavRAWDevelopmentWindowTestAccess::m_apImageTypeButtons(w)[1]->click();
    EXPECT_EQ(w.getImageTypeIndex(), 2);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_apImageTypeButtons(w)[3]->isChecked());
    TavRAWDevelopmentWindowTestAccess::m_apImageTypeButtons(w)[1]->click(); // the one that is on: none is on
    EXPECT_EQ(w.getImageTypeIndex(), 0);

    // The buttons of an unchecked group take no clicks.
    TavRAWDevelopmentWindowTestAccess::m_apAlignmentQualityButtons(w)[3]->click();
    // click() on a disabled button does nothing, and an unchecked group box disables its children;
    // the default 1 is therefore still there.
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
    TavRAWDevelopmentWindowTestAccess::m_pAlignmentGroupBox(w)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_pDenoiseGroupBox(w)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_apAlignmentQualityButtons(w)[3]->click();
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 3);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_apAlignmentQualityButtons(w)[1]->isChecked());
    TavRAWDevelopmentWindowTestAccess::m_apAlignmentQualityButtons(w)[3]->click(); // stays on
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_apAlignmentQualityButtons(w)[3]->isChecked());
    TavRAWDevelopmentWindowTestAccess::m_apDenoiseQualityButtons(w)[2]->click();
    TavRAWDevelopmentWindowTestAccess::m_apDenoiseQualityButtons(w)[2]->click();
    EXPECT_EQ(w.GetDenoiseQualityByCheckdState(), 2);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_apDenoiseQualityButtons(w)[0]->isChecked());

    // The genetic algorithm needs at least one alignment method.
    TavRAWDevelopmentWindowTestAccess::m_pAlignmentAlignGeneticCheckBox(w)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_pAlignmentZoomCheckBox(w)->setChecked(true);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pAlignmentAlignGeneticCheckBox(w)->isEnabled());
    TavRAWDevelopmentWindowTestAccess::m_pAlignmentZoomCheckBox(w)->setChecked(false);
    // Only the enabled state follows the rule. The tick itself is kept, so the user's choice is
    // still there when a method is switched on again.
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pAlignmentAlignGeneticCheckBox(w)->isEnabled());
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pAlignmentAlignGeneticCheckBox(w)->isChecked());

    // The local-MTB method only with the group and local MTB both on.
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->setChecked(true);
    // setChecked() does not emit clicked(), so the slot is called by hand after each change to
    // make the rule run.
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalCheckBox->setChecked(false);
    TavRAWDevelopmentWindowTestAccess::deGhostLocalClicked(w);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalCheckBox->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::deGhostLocalClicked(w);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->setChecked(false);
    TavRAWDevelopmentWindowTestAccess::deGhostLocalClicked(w);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());

    // The reset button brings the defaults back and writes nothing.
    TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(w)->setValue(250.0);
    // The button changes the controls but leaves the file alone. ResetToDefaultValues(), used in
    // the dock test below, also writes the file.
    TavRAWDevelopmentWindowTestAccess::m_pDefaultButton(w)->click();
    EXPECT_DOUBLE_EQ(TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(w)->value(), 100.0);
    EXPECT_EQ(w.GetAlignQualityByCheckdState(), 1);
    EXPECT_FALSE(QFile::exists(IniPath()));
}

TEST_F(RawDevTest, ColourTemperatureBarClampsAndSelectsTheHiddenRow)
{
    // The temperature is 1000 + 15500 * x / width. The middle, 135 of 270, gives 1000 + 7750 =
    // 8750. Positions outside the bar are carried on along the same line: 300 gives about 18222
    // and -27 gives 1000 - 1550 = -550.
    const struct {
        float x, width, kelvin;
    } bar[] = {{0.0f, 270.0f, 1000.0f},
               {135.0f, 270.0f, 8750.0f},
               {269.0f, 270.0f, 16442.594f},
               {300.0f, 270.0f, 18222.223f},
               {-27.0f, 270.0f, -550.0f}};
    for (const auto &b : bar)
        EXPECT_FLOAT_EQ(TavWhiteBalanceLabel::TemperatureAt(b.x, b.width), b.kelvin) << b.x;

    TavRAWDevelopmentWindow w(nullptr);
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(w)->setChecked(true);
    // The label may report values beyond the scale, for instance from a drag past its edge, so the
    // window has to limit them to 1000..16500.
    const struct {
        float reported;
        int shown;
    } clamp[] = {{800.0f, 1000}, {18000.0f, 16500}, {4321.0f, 4321}};
    for (const auto &c : clamp) {
        // Starting from a preset row each time makes the jump to row 14 visible; after the first
        // pass the row would already be 14.
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->setCurrentRow(3);
        emit TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceColorLabel(w)->valueSelected(c.reported);
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), c.shown) << c.reported;
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), 14);
        EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentItem()->isHidden());
        // The engine gets the limited temperature, not the reported one: 18000 arrives as 16500.
        EXPECT_NEAR(Helper::RawSettings().fWhiteBalanceTemperature, float(c.shown), 1.0f);
    }

    // A real press in the middle of the bar.
    w.show();
    // The label is 270 wide, so a press at x = 135 goes through the real mouse handling to the
    // 8750 computed above.
    QTest::mouseClick(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceColorLabel(w), Qt::LeftButton, Qt::NoModifier,
                      QPoint(135, 15));
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), 8750);

    // A preset row: "Nebel" shows 8000 in the text colour; "automatisch"
    // draws no mark and hides the number again.
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->setCurrentRow(11);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), 8000);
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(w), 8000.0f, 1.0f);
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->styleSheet().contains("transparent"));
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->setCurrentRow(0);
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(w), -1.0f,
                0.01f); // -1 up to float rounding
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), 1000);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->styleSheet().contains("transparent"));

    // Typing a temperature shows the number and selects the hidden row.
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->setValue(6000);
    // The number becomes visible as soon as the value changes, before the edit is finished.
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->styleSheet().startsWith(
        "QSpinBox { color: black; }"));
    // setValue() does not emit editingFinished(), and it is this signal that selects the hidden
    // row. Without it the list would stay on "automatisch".
    emit TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->editingFinished();
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), 14);
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(w), 6000.0f, 1.0f);
    w.close();
}

// The light source is read back as it was shown: a preset row as the row
// (its own temperature, whatever the file says next to it), a temperature
// set by hand as the hidden row with that temperature kept within the
// scale. A row outside the list, or a hand-set row without a usable
// temperature, leaves "automatisch".
TEST_F(RawDevTest, TheLightSourceReadsBackAsItWasShown)
{
    {
        // The first window sets 4200 by hand and saves it on closing; the window in the next block
        // has nothing but the file to get it from.
        TavRAWDevelopmentWindow w(nullptr);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(w)->setChecked(true);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->setValue(4200);
        emit TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->editingFinished();
        ASSERT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), 14);
        w.show();
        w.close();
    }
    {
        TavRAWDevelopmentWindow w(nullptr);
        EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(w)->isChecked());
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), 14);
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->value(), 4200);
        EXPECT_FALSE(
            TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(w)->styleSheet().contains("transparent"));
        // Reading the file has to reach the engine as well as the controls, or the picture would
        // be developed with another light than the one shown.
        EXPECT_NEAR(Helper::RawSettings().fWhiteBalanceTemperature, 4200.0f, 1.0f);
    }

    const float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char *what;
        // These are variants so that a case can store a text, or no temperature at all: an invalid
        // variant means the key is left out.
        QVariant row, kelvin;
        int wantRow;
        float wantKelvin;
    } cases[] = {
        {"a preset", 9, 1234.0f, 9, 5700.0f},
        {"automatisch", 0, 5000.0f, 0, -1.0f},
        {"by hand", 14, 12345.5f, 14, 12345.5f},
        {"by hand, above the scale", 14, 99999.0f, 14, 16500.0f},
        {"by hand, below the scale", 14, -40.0f, 14, 1000.0f},
        {"by hand, not a number", 14, nan, 0, -1.0f},
        {"by hand, a text", 14, QString("warm"), 0, -1.0f},
        {"by hand, no temperature", 14, QVariant(), 0, -1.0f},
        {"a row past the list", 15, 5000.0f, 0, -1.0f},
        {"a negative row", -3, 5000.0f, 0, -1.0f},
        {"a row that is a text", QString("Mittag"), 5000.0f, 0, -1.0f},
    };
    // Row 9 saved beside 1234 must give its own 5700, and row 14 beside 99999 must give 16500.
    // Wherever row or temperature cannot be used, both expectations are those of "automatisch":
    // row 0 and -1.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(IniPath());
        WriteIni([&c](QSettings &s) {
            s.setValue("m_pWhiteBalanceGroupBox", true);
            s.setValue("m_pWhiteBalanceListWidget", c.row);
            if (c.kelvin.isValid())
                s.setValue("m_fWhiteBalanceTemperature", c.kelvin);
        });
        TavRAWDevelopmentWindow w(nullptr);
        EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(w)->currentRow(), c.wantRow);
        // Half a kelvin of tolerance also admits 12345.5 rounded to a whole number.
        EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(w), c.wantKelvin, 0.5f);
        EXPECT_NEAR(Helper::RawSettings().fWhiteBalanceTemperature, c.wantKelvin, 0.5f);
    }
}

namespace {

// The operator dock's side of the exchange: its own six values, and a
// record of what it took from the window.
class CFakeDock : public IDeGhostDock {
public:
    SDeGhostValues m_Values;
    // Counts the handovers from the window. The test compares exact numbers, so one call too many
    // fails as much as a missing one.
    int m_iTaken = 0;
    bool m_bGroupTaken = false;
    // Starts at -1, which is no blend value, so a handover that never happened cannot look like
    // one.
    float m_fBlendTaken = -1.0f;
    SDeGhostValues GetDeGhostValues() const override { return m_Values; }
    // The call carries no values; the dock fetches them from the window through g_pRAWDevelopment,
    // so the controls must already hold their new state when the window calls.
    void SetDeGhostValuesFromRAWDevelopment() override
    {
        ++m_iTaken;
        m_bGroupTaken = TavRAWDevelopmentWindowTestAccess::m_DeGhost(g_pRAWDevelopment).pGroupBox->isChecked();
        // With the group off the blend counts as 1.0, wherever the slider stands.
        m_fBlendTaken = m_bGroupTaken
                            ? TavRAWDevelopmentWindowTestAccess::m_DeGhost(g_pRAWDevelopment).pBlendSlider->GetValueF()
                            : 1.0f;
    }
};

} // namespace

// The handovers add up over the whole test: none while the dock's values are applied, 2 after the
// confirm, 3 after the plain close and 4 after the reset.
TEST_F(RawDevTest, DeGhostSettingsGoBothWaysWithTheDock)
{
    TavRAWDevelopmentWindow w(nullptr);
    CFakeDock dock;
    IDeGhostDock::Install(&dock);

    // Dock to window: all six, nothing echoes back.
    dock.m_Values = {true, true, 0, 0.25f, 0.8f, true};
    // The values stand in the order group, local, method, blend, sharpness, panorama, as the
    // checks below read them.
    w.SetDeGhostValuesFromHDROperator();
    // Setting the controls from the dock must not trigger a handover back, or the two sides would
    // keep answering each other.
    EXPECT_EQ(dock.m_iTaken, 0);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->isChecked());
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalCheckBox->isChecked());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->currentIndex(), 0);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pBlendSlider->GetValueF(), 0.25f, 0.01f);
    EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pSlider->GetValueF(), 0.8f, 0.02f);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pPanoramaCheckBox->isChecked());
    // The processing reads the window's copy.
    EXPECT_TRUE(Helper::RawSettings().bDeGhost);
    // The six values end in two places: the blend in the RAW settings, the sharpness and the local
    // switch in the alignment settings.
    EXPECT_NEAR(Helper::RawSettings().fDeGhostIntensity, 0.25f, 0.01f);
    EXPECT_NEAR(CExposureSeries::AlignSettings().fDeGhostSharpness, 0.8f, 0.02f);
    EXPECT_TRUE(CExposureSeries::AlignSettings().bDeGhostLocal);

    dock.m_Values = {true, false, 3, 0.5f, 0.5f, false};
    w.SetDeGhostValuesFromHDROperator();
    // Local is off in these values, so the combo box is disabled although method 3 was put into
    // it.
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->isEnabled());
    dock.m_Values.iMethod = 9; // no such method: the window keeps its own
    w.SetDeGhostValuesFromHDROperator();
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pLocalComboBox->currentIndex(), 3);

    // Window to dock: on confirm, on every close and on a reset.
    MP_UI_SetPainterPanoramaMode(1);
    // The last values from the dock left panorama off, so the tick can only come from showing the
    // window, which reads the painter's mode. The mode has to be set before that.
    w.show();
    EXPECT_TRUE(
        TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pPanoramaCheckBox->isChecked()); // from the painter mode
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pPanoramaCheckBox->setChecked(false);
    TavRAWDevelopmentWindowTestAccess::m_DeGhost(w).pGroupBox->setChecked(false);
    // Confirming writes the panorama tick back to the painter, so its mode goes from 1 to 0, and
    // closes the window.
    TavRAWDevelopmentWindowTestAccess::m_pConfirmButton(w)->click();
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_bConfirmed(w));
    EXPECT_EQ(MP_UI_GetPainterPanoramaMode(), 0);
    EXPECT_EQ(dock.m_iTaken, 2); // confirm, then the close
    EXPECT_FALSE(dock.m_bGroupTaken);
    // The slider was left at 0.5 by the dock's values, yet 1.0 is taken because the group is off.
    EXPECT_FLOAT_EQ(dock.m_fBlendTaken, 1.0f);

    // A close through the title bar saves and is no confirmation.
    QFile::remove(IniPath());
    // Showing the window clears the confirmation left from the previous round; otherwise the plain
    // close below would pass for a confirmed one.
    w.show();
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_bConfirmed(w));
    int closed = 0;
    QObject::connect(&w, &TavRAWDevelopmentWindow::closed, [&closed] { ++closed; });
    w.close();
    EXPECT_FALSE(TavRAWDevelopmentWindowTestAccess::m_bConfirmed(w));
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(dock.m_iTaken, 3);
    EXPECT_TRUE(QFile::exists(IniPath()));

    TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(w)->setValue(50.0);
    // Unlike the reset button, this call saves at once: the file holds 100 again without a close,
    // and the dock is told.
    w.ResetToDefaultValues();
    EXPECT_EQ(dock.m_iTaken, 4);
    EXPECT_EQ(QSettings(IniPath(), QSettings::IniFormat).value("m_pScaleSpinBox").toDouble(), 100.0);
    // The painter mode is global and outlives the window, so it is put back for the tests that
    // follow.
    MP_UI_SetPainterPanoramaMode(0);
}

// A settings file that cannot be written is told to the user; nothing is
// half written.
TEST_F(RawDevTest, FailedWriteIsReported)
{
    TavRAWDevelopmentWindow w(nullptr);
    // Created after the window, so the constructor still saw a first start and only the write
    // meets the obstacle.
    QDir().mkpath(IniPath()); // a folder where the file should be
    // The recorder must be in place before the write, since the failure is reported in a message
    // box that would otherwise wait for a user.
    SBoxRecorder boxes;
    EXPECT_FALSE(w.ToSettings("rawdev"));
    ASSERT_EQ(boxes.texts.size(), 1);
    EXPECT_TRUE(boxes.texts.first().contains(IniPath()));
    // The failed write must leave what stood at the path as it was.
    EXPECT_TRUE(QFileInfo(IniPath()).isDir());
    QDir(IniPath()).removeRecursively();
    // With the folder gone the same window can save, so a failure does not stick. The count stays
    // at 1 because a successful write shows no box.
    EXPECT_TRUE(w.ToSettings("rawdev"));
    EXPECT_EQ(boxes.texts.size(), 1);
}
