/*
 * Checks TavOptionsWindow against the three places its values reach: the "options.ini" file at
 * IniPath(), the MP_UI_ settings of the library, and COptionsSnapshot. A test puts values in
 * through the controls or the file and reads them back at one of the other places. Constructing a
 * window loads the file, so stored values have to be in place before the window is made. The file,
 * the library settings and the hooks outlive a window, so the fixture clears the file and the disk
 * size, and tests that install a hook put the old one back. Controls are reached through
 * TavOptionsWindowTestAccess.
 */
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"

#include "MP_calc.h"
#include "appdata.h"
#include "options/coptionssnapshot.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tavslider.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <atomic>
#include <cmath>
#include <cstring>
#include <limits>
#include <thread>

namespace {

// Gives each test an empty start: no stored options and a disk of fixed size, so that defaults and
// limits derived from the disk do not depend on the machine. The library's own settings are not
// reset here; a test that changes the force mode sets it back itself.
class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The ini file can only be created in a folder that exists, and several tests write it
        // before any window is made.
        QDir().mkpath(Platform::AppDataFolder());
        QFile::remove(TavOptionsWindow::IniPath());
        // QFile::remove does not delete a folder, and the failed-write tests put one in the file's
        // place. Both calls are needed to clear the path whatever an aborted test left there.
        QDir(TavOptionsWindow::IniPath()).removeRecursively();
        // Must come before a window is made, as the range and default of the undo memory box
        // follow from it: 200 gives a maximum of 200 and a default of 20.
        TavOptionsWindow::SetDiskSizeForTesting(200.0);
    }
    void TearDown() override
    {
        // Takes the 200 GB away again, so that the pretended size does not reach tests outside
        // this fixture.
        TavOptionsWindow::SetDiskSizeForTesting(0.0);
        QFile::remove(TavOptionsWindow::IniPath());
        QDir(TavOptionsWindow::IniPath()).removeRecursively();
    }
};

using Access = TavOptionsWindowTestAccess;

// Finds a check box by its ini key: walks the CheckKeys() table and applies the member pointer of
// the matching entry to the given window. The same key therefore gives a different box for each
// window. An unknown key gives nullptr, so a caller has to check a key once before it uses the
// result.
QCheckBox *BoxOfKey(TavOptionsWindow &w, const char *key)
{
    for (const TavOptionsWindow::SCheckKey &k : TavOptionsWindow::CheckKeys())
        if (std::strcmp(k.key, key) == 0)
            return w.*k.member;
    return nullptr;
}

} // namespace

// With no file present the constructor has to fill every control from its defaults and also push
// them to the library; no Apply is clicked here.
TEST_F(OptionsWindowTest, FactoryDefaultsWithoutAFile)
{
    TavOptionsWindow w(nullptr);
    // The constructor registers the window globally; other tests rely on the window made last
    // being the open one.
    EXPECT_EQ(g_pOptionsWindow, &w);
    EXPECT_EQ(Access::m_pAutoSafeBoxCheckBox(w)->text(), "Sicherheitsabfragen immer anzeigen");
    EXPECT_TRUE(Access::m_pAutoSafeBoxCheckBox(w)->isChecked());
    EXPECT_TRUE(Access::m_pAutoSaveImageCropWindowCheckBox(w)->isChecked());
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->count(), 6);
    // Index 5 is the last of the six entries, so the default is the unlimited choice and not a
    // number of steps.
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->currentIndex(), 5);
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->itemText(5), "beliebig");
    // A tenth of the disk, whole GiB, range 1 .. the disk.
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->value(), 20.0);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->maximum(), 200.0);
    EXPECT_EQ(Access::m_pUndoSafetyMemSpinBox(w)->decimals(), 0);
    EXPECT_EQ(Access::m_pUndoSafetyMemSpinBox(w)->suffix(), " GB");
    EXPECT_EQ(Access::m_pProgressBarComboBox(w)->currentIndex(), 3);
    EXPECT_EQ(Access::m_pProgressBarComboBox(w)->width(), 250);
    EXPECT_FALSE(Access::m_pGammaViewCheckBox(w)->isChecked());
    EXPECT_TRUE(Access::m_pGammaViewCheckBox(w)->isHidden());
    EXPECT_EQ(Access::m_pFFjpgQualitySlider(w)->minimum(), 10);
    EXPECT_EQ(Access::m_pFFjpgQualitySlider(w)->maximum(), 100);
    // The slider runs in percent from 10 to 100 while GetValueF() gives the fraction, so 90 reads
    // as 0.9.
    EXPECT_NEAR(Access::m_pFFjpgQualitySlider(w)->GetValueF(), 0.9f, 1e-6);
    EXPECT_EQ(Access::m_pFFtifCompressionComboBox(w)->itemText(3), "LZW");
    EXPECT_EQ(Access::m_pFFpngCompressionComboBox(w)->itemText(3), "png compress maximal");
    EXPECT_EQ(w.GetExternalCaption(TavOptionsWindow::eExternalFree), "Bildbearbeiter");
    EXPECT_EQ(w.GetExternalCaption(TavOptionsWindow::eExternalELE11), "Bildbearbeiter ELE11");
    // The library follows the options from the start.
    EXPECT_NEAR(MP_UI_GetLatitudeOptimizeExponent(), 1.7f, 0.01f);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 2.2f, 1e-5);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
}

// The lower bound wins over the disk size. A tenth of 0.5 is 0.05, which is no whole gigabyte, so
// the value is raised to 1; the maximum is raised to 1 as well, since a maximum of 0.5 would lie
// below the minimum.
TEST_F(OptionsWindowTest, SmallDiskStillOffersOneGigabyte)
{
    TavOptionsWindow::SetDiskSizeForTesting(0.5);
    TavOptionsWindow w(nullptr);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->value(), 1.0);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->maximum(), 1.0);
}

// Changes the controls in one window, writes them, and reads them in a second one made after the
// first is gone. Nothing but the file can carry the values across, as WriteSettings() is called
// without Apply.
TEST_F(OptionsWindowTest, EveryKeyRoundTripsThroughTheFile)
{
    {
        TavOptionsWindow w(nullptr);
        // Flipping each box, rather than setting it, makes sure the stored value differs from the
        // default. A key that is not written or not read then shows up as an unchanged box.
        for (const TavOptionsWindow::SCheckKey &c : TavOptionsWindow::CheckKeys())
            (w.*c.member)->setChecked(!(w.*c.member)->isChecked());
        Access::m_pProgressBarComboBox(w)->setCurrentIndex(1);
        Access::m_pUndoAmountComboBox(w)->setCurrentIndex(2);
        Access::m_pUndoSafetyMemSpinBox(w)->setValue(42.0);
        Access::m_pCompressionLevelComboBox(w)->setCurrentIndex(4);
        Access::m_pHDRGammaSpinBox(w)->setValue(1.8);
        Access::m_pCalcForceModeComboBox(w)->setCurrentIndex(1);
        Access::m_pCalcQualitySlider(w)->SetValueInt(80);
        Access::m_pFFjpgQualitySlider(w)->SetValueInt(55);
        Access::m_pFFtifCompressionComboBox(w)->setCurrentIndex(1);
        Access::m_pFFpngCompressionComboBox(w)->setCurrentIndex(0);
        // The umlaut checks that text outside ASCII survives the encoding of the ini file; the
        // index tells the folders apart, so swapped keys are noticed.
        for (int i = 0; i < TavOptionsWindow::kPathCount; ++i)
            Access::m_pPathLineEdit(w)[i]->setText(QString("/folder %1 ä").arg(i));
        for (int i = 0; i < TavOptionsWindow::kExternalCount; ++i)
            Access::m_pExternalLineEdit(w)[i]->setText(QString("/usr/bin/editor%1").arg(i));
        Access::m_pExternalComboBox(w)->setCurrentIndex(2);
        // The three values add up to 1000, so scaling the weights to a sum of one keeps their
        // proportions: 0.3, 0.6 and 0.1.
        Access::m_pLuminanceRSlider(w)->SetValueInt(300);
        Access::m_pLuminanceGSlider(w)->SetValueInt(600);
        Access::m_pLuminanceBSlider(w)->SetValueInt(100);
        Access::m_pLatitudeSlider(w)->SetValueInt(250);
        ASSERT_TRUE(w.WriteSettings());
    }
    {
        // The keys callers and stored files rely on are spelled as given.
        const QSettings s(TavOptionsWindow::IniPath(), QSettings::IniFormat);
        // Looks at the raw file, because a key misspelled in the same way for writing and reading
        // would still pass the round trip below.
        for (const TavOptionsWindow::SCheckKey &c : TavOptionsWindow::CheckKeys())
            EXPECT_TRUE(s.contains(c.key)) << c.key;
        for (const char *key : {"ProgressBar/m_pProgressBarComboBox", "compression/undoamountindex",
                                "compression/undosafetymem", "fileformat/m_pFFjpgQualitySlider",
                                "fileformat/m_pFFtifCompressionComboBox", "fileformat/m_pFFpngCompressionComboBox"})
            EXPECT_TRUE(s.contains(key)) << key;
        EXPECT_EQ(s.value("compression/undoamountindex").toInt(), 2);
        EXPECT_EQ(s.value("ProgressBar/m_pProgressBarComboBox").toInt(), 1);
    }
    TavOptionsWindow w(nullptr);
    TavOptionsWindow defaults(nullptr);
    // The constructor has just loaded the changed file into this window too, so the factory values
    // must be set explicitly before they can serve for comparison.
    defaults.SetDefaults();
    for (const TavOptionsWindow::SCheckKey &c : TavOptionsWindow::CheckKeys())
        EXPECT_NE((w.*c.member)->isChecked(), (defaults.*c.member)->isChecked()) << c.key;
    EXPECT_EQ(Access::m_pProgressBarComboBox(w)->currentIndex(), 1);
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->value(), 42.0);
    EXPECT_EQ(Access::m_pCompressionLevelComboBox(w)->currentIndex(), 4);
    EXPECT_DOUBLE_EQ(Access::m_pHDRGammaSpinBox(w)->value(), 1.8);
    EXPECT_EQ(Access::m_pCalcForceModeComboBox(w)->currentIndex(), 1);
    EXPECT_EQ(Access::m_pCalcQualitySlider(w)->GetValueInt(), 80);
    EXPECT_EQ(Access::m_pFFjpgQualitySlider(w)->GetValueInt(), 55);
    EXPECT_EQ(Access::m_pFFtifCompressionComboBox(w)->currentIndex(), 1);
    EXPECT_EQ(Access::m_pFFpngCompressionComboBox(w)->currentIndex(), 0);
    for (int i = 0; i < TavOptionsWindow::kPathCount; ++i)
        EXPECT_EQ(Access::m_pPathLineEdit(w)[i]->text(), QString("/folder %1 ä").arg(i));
    for (int i = 0; i < TavOptionsWindow::kExternalCount; ++i)
        EXPECT_EQ(w.GetExternal(TavOptionsWindow::EExternals(i)), QString("/usr/bin/editor%1").arg(i));
    // Index 2, chosen in the combo box above, has to come back as this enumerator; the entries and
    // EExternals share one order.
    EXPECT_EQ(w.GetExternalChoice(), TavOptionsWindow::eExternalLR4);
    EXPECT_EQ(Access::m_pLuminanceRSlider(w)->GetValueInt(), 300);
    EXPECT_EQ(Access::m_pLuminanceGSlider(w)->GetValueInt(), 600);
    EXPECT_EQ(Access::m_pLuminanceBSlider(w)->GetValueInt(), 100);
    EXPECT_EQ(Access::m_pLatitudeSlider(w)->GetValueInt(), 250);
    // The force mode belongs to the library and stays when the windows are gone. Choice 1 from the
    // file must not reach the next test.
    MP_UI_SetCalcForceMode(0);
}

// Two rules are checked: a value that is no usable choice or number gives the default, while a
// finite number outside a spin box's range is clamped to that range.
TEST_F(OptionsWindowTest, UnusableValuesInTheFileFallBackToDefaults)
{
    {
        QSettings s(TavOptionsWindow::IniPath(), QSettings::IniFormat);
        s.setValue("compression/undoamountindex", 99);
        // Clamping -4 would give index 0; the expected 3 shows that a bad index is replaced by the
        // default instead.
        s.setValue("ProgressBar/m_pProgressBarComboBox", -4);
        s.setValue("compression/undosafetymem", 1e12);
        // The text "nan", like "inf" below, converts to a double without an error, so a check of
        // the conversion alone would let it through. The value itself has to be tested for being
        // finite.
        s.setValue("gamma/hdrgamma", "nan");
        s.setValue("fileformat/m_pFFjpgQualitySlider", "high");
        s.setValue("automatics/m_pAutoSafeBoxCheckBox", "perhaps");
        s.setValue("luminance/red", "inf");
        s.setValue("externals/choice", 7);
    }
    TavOptionsWindow w(nullptr);
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->currentIndex(), 5);
    EXPECT_EQ(Access::m_pProgressBarComboBox(w)->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->value(), 200.0); // clamped to the disk
    EXPECT_DOUBLE_EQ(Access::m_pHDRGammaSpinBox(w)->value(), 2.2);
    EXPECT_NEAR(Access::m_pFFjpgQualitySlider(w)->GetValueF(), 0.9f, 1e-6);
    EXPECT_TRUE(Access::m_pAutoSafeBoxCheckBox(w)->isChecked());
    EXPECT_NEAR(Access::m_pLuminanceRSlider(w)->GetValueFloat(), 0.2125f, 0.001f);
    EXPECT_EQ(w.GetExternalChoice(), TavOptionsWindow::eExternalFree);
}

// The file is written as plain text, not through QSettings, to fix the exact spelling found in old
// files: booleans as words and a number inside @Variant.
TEST_F(OptionsWindowTest, OldIniValuesWrittenAsTextAreRead)
{
    {
        QFile f(TavOptionsWindow::IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The doubled backslashes put the escape sequences themselves into the file; QSettings
        // turns them back into bytes on reading. The values differ from the defaults where those
        // are known: safety box on, undo index 5, memory 20, gamma view off.
        f.write("[automatics]\nm_pAutoSafeBoxCheckBox=false\n[compression]\nundoamountindex=3\n"
                "undosafetymem=@Variant(\\0\\0\\0\\x87\\x41\\xf0\\0\\0)\nundosave=true\n[gamma]\nview=true\n");
    }
    TavOptionsWindow w(nullptr);
    EXPECT_FALSE(Access::m_pAutoSafeBoxCheckBox(w)->isChecked());
    EXPECT_EQ(Access::m_pUndoAmountComboBox(w)->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(Access::m_pUndoSafetyMemSpinBox(w)->value(), 30.0); // Qt 4 float 30.0
    EXPECT_TRUE(Access::m_pGammaViewCheckBox(w)->isChecked());
}

// Three outcomes are told apart: an empty field stays empty, an existing folder is returned as
// typed, and anything else gives the current working folder.
TEST_F(OptionsWindowTest, GetPathGivesTheFolderEmptyOrTheWorkingFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    TavOptionsWindow w(nullptr);
    struct {
        QString typed;
        QString expected;
    } cases[] = {
        {QString(), QString()},
        {dir.path(), dir.path()},
        {dir.path() + "/missing", QDir::currentPath()},
        {dir.path() + "/file.txt", QDir::currentPath()}, // a file is no folder
    };
    // The table above holds only the path as text. The file has to exist before the loop, or its
    // case would merely repeat the missing folder.
    QFile file(dir.path() + "/file.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto &c : cases) {
        for (int kind = 0; kind < TavOptionsWindow::kPathCount; ++kind) {
            Access::m_pPathLineEdit(w)[kind]->setText(c.typed);
            EXPECT_EQ(w.GetPath(TavOptionsWindow::EPaths(kind)), c.expected) << c.typed.toStdString();
        }
    }
    // The last text typed into the fields names a file and would give the working folder. An empty
    // result therefore shows that a kind out of range is answered without looking at a field; -1
    // checks the lower end.
    EXPECT_EQ(w.GetPath(TavOptionsWindow::EPaths(7)), QString());
    EXPECT_EQ(w.GetExternal(TavOptionsWindow::EExternals(-1)), QString());
}

// Replaces the file dialog by a hook that answers at once, then clicks each "..." button, so no
// click waits for a user.
TEST_F(OptionsWindowTest, FolderButtonsUseTheChooser)
{
    TavOptionsWindow w(nullptr);
    QString askedTitle;
    bool askedFolder = false;
    // The lambda holds references to the locals above, so the old hook must be put back before
    // this test ends. Each call overwrites both locals; after the loop they describe the last
    // button only.
    auto old = TavOptionsWindow::SetChooseHook([&](const QString &title, const QString &, bool folder) {
        askedTitle = title;
        askedFolder = folder;
        return QString("/chosen/place");
    });
    const QList<QPushButton *> buttons = w.findChildren<QPushButton *>();
    int clicked = 0;
    for (QPushButton *b : buttons) {
        if (b->text() == "...") {
            b->click();
            ++clicked;
        }
    }
    TavOptionsWindow::SetChooseHook(old);
    // One button is expected for each folder and each program, so a field without a chooser makes
    // the count fall short.
    EXPECT_EQ(clicked, TavOptionsWindow::kPathCount + TavOptionsWindow::kExternalCount);
    EXPECT_EQ(Access::m_pPathLineEdit(w)[0]->text(), "/chosen/place");
    EXPECT_EQ(w.GetExternal(TavOptionsWindow::eExternalELE11), "/chosen/place");
    EXPECT_FALSE(askedFolder); // the last button chooses a program
    EXPECT_EQ(askedTitle, "Programm wählen");
}

// Whatever is passed in, the library must get weights from 0 to 1 that add up to one. For 1, 1, 0
// the sum is 2, which gives 0.5, 0.5, 0. In the last case -1 and NaN count as 0, so red alone is
// left and takes the full weight.
TEST_F(OptionsWindowTest, LuminanceSlidersSetTheLibraryWeights)
{
    TavOptionsWindow w(nullptr);
    float r = 0, g = 0, b = 0;
    struct {
        float in[3];
        float out[3];
    } cases[] = {
        {{0.5f, 0.25f, 0.25f}, {0.5f, 0.25f, 0.25f}},
        {{1.0f, 1.0f, 0.0f}, {0.5f, 0.5f, 0.0f}},
        {{2.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}, {1.0f, 0.0f, 0.0f}},
    };
    for (const auto &c : cases) {
        w.SetLuminanceRGBSliderValues(c.in[0], c.in[1], c.in[2]);
        MP_UI_GetLuminanzConvRGB(&r, &g, &b);
        EXPECT_NEAR(r, c.out[0], 0.002f);
        EXPECT_NEAR(g, c.out[1], 0.002f);
        EXPECT_NEAR(b, c.out[2], 0.002f);
    }
    // Something else changed the weights; the sliders set them again.
    MP_UI_SetLuminanzConvRGB(0.1f, 0.1f, 0.8f);
    // The sliders still stand at the last case of the loop, full red, so 1.0 can only come from
    // them and not from the 0.1 set directly in the library.
    w.SetLuminanceRGBBySliderValues();
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 1.0f, 0.002f);
}

// Follows one Apply to its three targets, file, library and snapshot, and then checks that Close
// without Apply brings back the applied values.
TEST_F(OptionsWindowTest, ApplyWritesPushesAndPublishes)
{
    TavOptionsWindow w(nullptr);
    w.show();
    EXPECT_FALSE(w.IsApplied());
    Access::m_pCompressionLevelComboBox(w)->setCurrentIndex(3);
    Access::m_pHDRGammaSpinBox(w)->setValue(1.5);
    Access::m_pCalcQualitySlider(w)->SetValueInt(25);
    Access::m_pUndoSaveCheckBox(w)->setChecked(false);
    Access::m_pFFjpgOptimizeCheckBox(w)->setChecked(true);
    Access::m_pFFpngCompressionComboBox(w)->setCurrentIndex(3);
    Access::m_pLatitudeSlider(w)->SetValueInt(0);
    // Read directly before the click, so that only a snapshot published by Apply itself can raise
    // the number.
    const unsigned long before = COptionsSnapshot::Generation();
    Access::m_pApplyButton(w)->click();
    EXPECT_TRUE(w.IsApplied());
    EXPECT_GT(COptionsSnapshot::Generation(), before);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 1.5f, 1e-5);
    EXPECT_NEAR(MP_UI_GetCalculationQuality(), 0.25f, 1e-5);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    // The latitude scale runs against the slider: position 0 gives the exponent 4.0, while the
    // default position gives about 1.7.
    EXPECT_NEAR(MP_UI_GetLatitudeOptimizeExponent(), 4.0f, 1e-5);
    const SOptionsSnapshot o = COptionsSnapshot::Current();
    EXPECT_TRUE(o.bJpgOptimize);
    EXPECT_EQ(o.iPngCompression, 3);
    EXPECT_FALSE(o.bUndoSave);
    // A new QSettings object reads the stored value independently of the window's controls.
    EXPECT_EQ(QSettings(TavOptionsWindow::IniPath(), QSettings::IniFormat).value("compression/level").toInt(), 3);

    // Shown again: not applied yet; a change without apply is dropped on close.
    w.hide();
    // Showing the window starts a new round of editing and clears the applied state, so
    // IsApplied() tells whether Apply worked since the last show.
    w.show();
    EXPECT_FALSE(w.IsApplied());
    Access::m_pCompressionLevelComboBox(w)->setCurrentIndex(0);
    Access::m_pCloseButton(w)->click();
    EXPECT_FALSE(w.isVisible());
    // The control goes back from 0 to the applied 3, and the library has never seen the 0.
    EXPECT_EQ(Access::m_pCompressionLevelComboBox(w)->currentIndex(), 3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
}

// Going back to automatic lifts the CPU mode only when the options set it and an OpenCL device can
// be used. A memory limit of 0 for both OpenCL modes plays the part of a machine without a device.
TEST_F(OptionsWindowTest, ForcedCpuModeIsSetAndLiftedOnlyByTheOptions)
{
    MP_UI_SetCalcForceMode(0);
    TavOptionsWindow w(nullptr);
    Access::m_pCalcForceModeComboBox(w)->setCurrentIndex(1);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    // The limits are global to the library; they are kept here and written back at the end, since
    // the test overwrites them.
    const double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    // No OpenCL device: the CPU mode stays when the user goes back to automatic.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    Access::m_pCalcForceModeComboBox(w)->setCurrentIndex(0);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    // With a device the options' own choice is lifted.
    Access::m_pCalcForceModeComboBox(w)->setCurrentIndex(1);
    // Applies the CPU choice once more, so that the options are again the ones that set the mode
    // before the device appears.
    w.applyClicked();
    // One device is enough: the GPU limit stays 0, and the mode is still lifted.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    Access::m_pCalcForceModeComboBox(w)->setCurrentIndex(0);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
    MP_UI_SetCalcForceMode(0);
}

// A folder at the file's path makes the write fail on every platform, and even for a user whom
// file permissions would not stop. WriteSettings() must report this by its result; TearDown
// removes the folder.
TEST_F(OptionsWindowTest, AFailedWriteIsReported)
{
    TavOptionsWindow w(nullptr);
    ASSERT_TRUE(QDir().mkpath(TavOptionsWindow::IniPath())); // a folder in the file's place
    EXPECT_FALSE(w.WriteSettings());
}

// Apply with an "options.ini" that cannot be written: the user is told in a
// message box, and nothing is taken (library, snapshot, applied state), as
// the options would be gone at the next start. The controls keep the
// change, and Apply works once the file can be written.
TEST_F(OptionsWindowTest, AFailedApplyIsToldAndNothingIsTaken)
{
    TavOptionsWindow w(nullptr);
    w.show();
    Access::m_pCompressionLevelComboBox(w)->setCurrentIndex(3);
    w.applyClicked();
    ASSERT_EQ(MP_UI_GetCompressionLevel(), 3);
    // The first Apply set the applied state. Hiding and showing clears it, so the later check for
    // false really concerns the failed Apply.
    w.hide();
    w.show();
    // mkpath cannot create a folder while a file of that name exists, and the first Apply has
    // written one.
    QFile::remove(TavOptionsWindow::IniPath());
    ASSERT_TRUE(QDir().mkpath(TavOptionsWindow::IniPath())); // a folder in the file's place
    QStringList boxes;
    // The hook answers the box in place of a user and collects its text, which also counts the
    // messages.
    auto hook = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        boxes << box.text();
        return int(TavMessageBox::eAnswerNo);
    });
    const unsigned long before = COptionsSnapshot::Generation();
    Access::m_pCompressionLevelComboBox(w)->setCurrentIndex(1);
    Access::m_pApplyButton(w)->click();
    ASSERT_EQ(boxes.size(), 1);
    // The message shows the path in the platform's spelling, so the expected text needs the same
    // separators.
    EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(TavOptionsWindow::IniPath()))) << boxes[0].toStdString();
    EXPECT_FALSE(w.IsApplied());
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_EQ(COptionsSnapshot::Generation(), before);
    EXPECT_EQ(Access::m_pCompressionLevelComboBox(w)->currentIndex(), 1);

    // rmdir removes only an empty folder, so this also shows that the failed write left nothing
    // inside.
    ASSERT_TRUE(QDir().rmdir(TavOptionsWindow::IniPath()));
    Access::m_pApplyButton(w)->click();
    // Put back only after the second Apply, so that an unwanted second message would still be
    // counted.
    TavMessageBox::SetAnswerHook(hook);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(w.IsApplied());
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(QSettings(TavOptionsWindow::IniPath(), QSettings::IniFormat).value("compression/level").toInt(), 1);
}

// The progress choice acts as soon as the combo box changes, without Apply: index 0 turns the
// display off, index 2 turns it on again.
TEST_F(OptionsWindowTest, ProgressChoiceReachesTheProgressReporting)
{
    {
        TavOptionsWindow w(nullptr);
        EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
        Access::m_pProgressBarComboBox(w)->setCurrentIndex(0);
        EXPECT_TRUE(TavProgressThread::IsProgressDisplayOff());
        Access::m_pProgressBarComboBox(w)->setCurrentIndex(2);
        EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
        // Leaves the display off on purpose when the window goes, so that the check below proves
        // the destructor turns it on again.
        Access::m_pProgressBarComboBox(w)->setCurrentIndex(0);
    }
    // Gone: reporting is on again, and the snapshot is back at its defaults.
    EXPECT_EQ(g_pOptionsWindow, nullptr);
    EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
    EXPECT_EQ(COptionsSnapshot::Current().iProgressChoice, 3);
}

// Other windows act on what these boxes show, applied or not: the snapshot
// takes every tick of the open window's box, and gives it up with the window.
TEST_F(OptionsWindowTest, FollowedSwitchesArePublishedAtEveryTick)
{
    // Pairs each ini key with the snapshot field that must follow its box. The member pointers let
    // one loop check them all, so a newly followed switch only needs a row here.
    const struct {
        const char *key;
        bool SOptionsSnapshot::*field;
    } cases[] = {
        {"automatics/m_pAutoSafeBoxCheckBox", &SOptionsSnapshot::bAutoSafeBox},
        {"automatics/m_pAutoSaveImageCropWindowCheckBox", &SOptionsSnapshot::bAutoSaveImageCropWindow},
        {"automatics/m_pShowImportPreparationCheckBox", &SOptionsSnapshot::bShowImportPreparation},
        {"automatics/m_pAutoUndoRAWCheckBox", &SOptionsSnapshot::bAutoUndoRAW},
        {"automatics/m_pAutoUndoStencilCheckBox", &SOptionsSnapshot::bAutoUndoStencil},
        {"automatics/m_pAutoUndoSelectivePaintCheckBox", &SOptionsSnapshot::bAutoUndoSelectivePaint},
        {"automatics/m_pResetGrainEngineCheckBox", &SOptionsSnapshot::bResetGrainEngine},
        {"automatics/m_pAutoResetSharpenSettingsCheckBox", &SOptionsSnapshot::bAutoResetSharpenSettings},
        {"automatics/m_pBatchRecsursiveCheckBox", &SOptionsSnapshot::bBatchRecursive},
        {"automatics/m_pBatchAutoLoadCheckBox", &SOptionsSnapshot::bBatchAutoLoad},
        {"automatics/m_pBatchAutoAddExtensionCheckBox", &SOptionsSnapshot::bBatchAutoAddExtension},
        {"gamma/view", &SOptionsSnapshot::bGammaView},
    };
    {
        TavOptionsWindow w(nullptr);
        w.show();
        EXPECT_TRUE(COptionsSnapshot::Current().bOptionsWindow);
        for (const auto &c : cases) {
            QCheckBox *box = BoxOfKey(w, c.key);
            ASSERT_NE(box, nullptr) << c.key;
            const bool stored = box->isChecked();
            EXPECT_EQ(COptionsSnapshot::Current().*c.field, stored) << c.key;
            // Flipping the box makes the old and new values differ whatever the default is. The
            // change must be in the snapshot at once, before any Apply.
            box->setChecked(!stored);
            EXPECT_EQ(COptionsSnapshot::Current().*c.field, !stored) << c.key;
        }
        // An applied option is not taken by a tick.
        Access::m_pFFjpgOptimizeCheckBox(w)->setChecked(true);
        // The JPG option starts unticked, so a true here would mean that the tick went out without
        // Apply.
        EXPECT_FALSE(COptionsSnapshot::Current().bJpgOptimize);
        // Closed without applying: the boxes, and so the snapshot, are back.
        Access::m_pCloseButton(w)->click();
        for (const auto &c : cases)
            EXPECT_EQ(COptionsSnapshot::Current().*c.field, BoxOfKey(w, c.key)->isChecked()) << c.key;
        // The loop only compares box and snapshot, which would also agree if neither had been
        // reset. The known default, true, shows that the ticks were really undone.
        EXPECT_TRUE(COptionsSnapshot::Current().bAutoSafeBox);

        // A window that is not the open one publishes no tick.
        TavOptionsWindow open(nullptr);
        // The second window took over as the open one when it was made. A tick in the first is
        // ignored from then on, although that window still exists, while the same tick in the
        // second is published.
        BoxOfKey(w, "automatics/m_pAutoSafeBoxCheckBox")->setChecked(false);
        EXPECT_TRUE(COptionsSnapshot::Current().bAutoSafeBox);
        BoxOfKey(open, "automatics/m_pAutoSafeBoxCheckBox")->setChecked(false);
        EXPECT_FALSE(COptionsSnapshot::Current().bAutoSafeBox);
    }
    EXPECT_FALSE(COptionsSnapshot::Current().bOptionsWindow);
}

// Reads the snapshot from a second thread while this one applies new options. Both compression
// values must come from the same Apply in every copy read; a mix of old and new counts as torn.
TEST_F(OptionsWindowTest, WorkerReadsTheSnapshotWhileTheGuiApplies)
{
    TavOptionsWindow w(nullptr);
    // Both start at 0 and are applied before the thread begins, so the worker finds an equal pair
    // from its first read on.
    Access::m_pFFtifCompressionComboBox(w)->setCurrentIndex(0);
    Access::m_pFFpngCompressionComboBox(w)->setCurrentIndex(0);
    w.applyClicked();
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::thread worker([&] {
        while (!stop.load()) {
            // One call delivers both values. Asking Current() twice could meet an Apply in between
            // and report a difference that is no tearing.
            const SOptionsSnapshot o = COptionsSnapshot::Current();
            // The GUI below always sets TIFF and PNG compression together.
            if (o.iTifCompression != o.iPngCompression)
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 40; ++i) {
        // Between these two lines the controls differ, but the snapshot takes the pair only with
        // applyClicked(). The index runs 0, 1, 2, 3 and starts over, so i = 5 gives 1, and
        // successive rounds never apply the same value.
        Access::m_pFFtifCompressionComboBox(w)->setCurrentIndex(i % 4);
        Access::m_pFFpngCompressionComboBox(w)->setCurrentIndex(i % 4);
        w.applyClicked();
    }
    // The thread may get its first turn only after all 40 rounds. Without at least one read, a
    // torn count of 0 would prove nothing.
    while (reads.load() == 0)
        std::this_thread::yield();
    // The worker loops until it sees this flag, so it must be set before join(), which would
    // otherwise wait forever. After the join the count is final.
    stop = true;
    worker.join();
    EXPECT_EQ(torn.load(), 0);
}
