#include "options/tavoptionswindow.h"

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
#include <limits>
#include <thread>

namespace {

class OptionsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir().mkpath(Platform::AppDataFolder());
        QFile::remove(TavOptionsWindow::IniPath());
        QDir(TavOptionsWindow::IniPath()).removeRecursively();
        TavOptionsWindow::SetDiskSizeForTesting(200.0);
    }
    void TearDown() override
    {
        TavOptionsWindow::SetDiskSizeForTesting(0.0);
        QFile::remove(TavOptionsWindow::IniPath());
        QDir(TavOptionsWindow::IniPath()).removeRecursively();
    }
};

// Every check box with its key; the round trip flips each of them.
struct SCheck {
    QCheckBox *TavOptionsWindow::*member;
    const char *key;
};

const SCheck kChecks[] = {
    {&TavOptionsWindow::m_pAutoSafeBoxCheckBox, "automatics/m_pAutoSafeBoxCheckBox"},
    {&TavOptionsWindow::m_pToolTipCheckBox, "automatics/m_pToolTipCheckBox"},
    {&TavOptionsWindow::m_pAutoSaveImageCropWindowCheckBox, "automatics/m_pAutoSaveImageCropWindowCheckBox"},
    {&TavOptionsWindow::m_pShowImportPreparationCheckBox, "automatics/m_pShowImportPreparationCheckBox"},
    {&TavOptionsWindow::m_pAutoUndoRAWCheckBox, "automatics/m_pAutoUndoRAWCheckBox"},
    {&TavOptionsWindow::m_pAutoUndoStencilCheckBox, "automatics/m_pAutoUndoStencilCheckBox"},
    {&TavOptionsWindow::m_pAutoUndoSelectivePaintCheckBox, "automatics/m_pAutoUndoSelectivePaintCheckBox"},
    {&TavOptionsWindow::m_pResetGrainEngineCheckBox, "automatics/m_pResetGrainEngineCheckBox"},
    {&TavOptionsWindow::m_pAutoResetSharpenSettingsCheckBox, "automatics/m_pAutoResetSharpenSettingsCheckBox"},
    {&TavOptionsWindow::m_pBatchRecsursiveCheckBox, "automatics/m_pBatchRecsursiveCheckBox"},
    {&TavOptionsWindow::m_pBatchAutoLoadCheckBox, "automatics/m_pBatchAutoLoadCheckBox"},
    {&TavOptionsWindow::m_pBatchAutoAddExtensionCheckBox, "automatics/m_pBatchAutoAddExtensionCheckBox"},
    {&TavOptionsWindow::m_pUndoSaveCheckBox, "compression/undosave"},
    {&TavOptionsWindow::m_pGammaViewCheckBox, "gamma/view"},
    {&TavOptionsWindow::m_pFFjpgProgressiveCheckBox, "fileformat/m_pFFjpgProgressiveCheckBox"},
    {&TavOptionsWindow::m_pFFjpgOptimizeCheckBox, "fileformat/m_pFFjpgOptimizeCheckBox"},
    {&TavOptionsWindow::m_pFFpngInterlaceCheckBox, "fileformat/m_pFFpngInterlaceCheckBox"},
};

} // namespace

TEST_F(OptionsWindowTest, FactoryDefaultsWithoutAFile)
{
    TavOptionsWindow w(nullptr);
    EXPECT_EQ(g_pOptionsWindow, &w);
    EXPECT_EQ(w.m_pAutoSafeBoxCheckBox->text(), "Sicherheitsabfragen immer anzeigen");
    EXPECT_TRUE(w.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_TRUE(w.m_pAutoSaveImageCropWindowCheckBox->isChecked());
    EXPECT_EQ(w.m_pUndoAmountComboBox->count(), 6);
    EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 5);
    EXPECT_EQ(w.m_pUndoAmountComboBox->itemText(5), "beliebig");
    // A tenth of the disk, whole GiB, range 1 .. the disk.
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 20.0);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->maximum(), 200.0);
    EXPECT_EQ(w.m_pUndoSafetyMemSpinBox->decimals(), 0);
    EXPECT_EQ(w.m_pUndoSafetyMemSpinBox->suffix(), " GB");
    EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_EQ(w.m_pProgressBarComboBox->width(), 250);
    EXPECT_FALSE(w.m_pGammaViewCheckBox->isChecked());
    EXPECT_TRUE(w.m_pGammaViewCheckBox->isHidden());
    EXPECT_EQ(w.m_pFFjpgQualitySlider->minimum(), 10);
    EXPECT_EQ(w.m_pFFjpgQualitySlider->maximum(), 100);
    EXPECT_NEAR(w.m_pFFjpgQualitySlider->GetValueF(), 0.9f, 1e-6);
    EXPECT_EQ(w.m_pFFtifCompressionComboBox->itemText(3), "LZW");
    EXPECT_EQ(w.m_pFFpngCompressionComboBox->itemText(3), "png compress maximal");
    EXPECT_EQ(w.GetExternalCaption(TavOptionsWindow::eExternalFree), "Bildbearbeiter");
    EXPECT_EQ(w.GetExternalCaption(TavOptionsWindow::eExternalELE11), "Bildbearbeiter ELE11");
    // The library follows the options from the start.
    EXPECT_NEAR(MP_UI_GetLatitudeOptimizeExponent(), 1.7f, 0.01f);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 2.2f, 1e-5);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 1);
}

TEST_F(OptionsWindowTest, SmallDiskStillOffersOneGigabyte)
{
    TavOptionsWindow::SetDiskSizeForTesting(0.5);
    TavOptionsWindow w(nullptr);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 1.0);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->maximum(), 1.0);
}

TEST_F(OptionsWindowTest, EveryKeyRoundTripsThroughTheFile)
{
    {
        TavOptionsWindow w(nullptr);
        for (const SCheck &c : kChecks)
            (w.*c.member)->setChecked(!(w.*c.member)->isChecked());
        w.m_pProgressBarComboBox->setCurrentIndex(1);
        w.m_pUndoAmountComboBox->setCurrentIndex(2);
        w.m_pUndoSafetyMemSpinBox->setValue(42.0);
        w.m_pCompressionLevelComboBox->setCurrentIndex(4);
        w.m_pHDRGammaSpinBox->setValue(1.8);
        w.m_pCalcForceModeComboBox->setCurrentIndex(1);
        w.m_pCalcQualitySlider->SetValueInt(80);
        w.m_pFFjpgQualitySlider->SetValueInt(55);
        w.m_pFFtifCompressionComboBox->setCurrentIndex(1);
        w.m_pFFpngCompressionComboBox->setCurrentIndex(0);
        for (int i = 0; i < TavOptionsWindow::kPathCount; ++i)
            w.m_pPathLineEdit[i]->setText(QString("/folder %1 ä").arg(i));
        for (int i = 0; i < TavOptionsWindow::kExternalCount; ++i)
            w.m_pExternalLineEdit[i]->setText(QString("/usr/bin/editor%1").arg(i));
        w.m_pExternalComboBox->setCurrentIndex(2);
        w.m_pLuminanceRSlider->SetValueInt(300);
        w.m_pLuminanceGSlider->SetValueInt(600);
        w.m_pLuminanceBSlider->SetValueInt(100);
        w.m_pLatitudeSlider->SetValueInt(250);
        ASSERT_TRUE(w.WriteSettings());
    }
    {
        // The keys callers and stored files rely on are spelled as given.
        const QSettings s(TavOptionsWindow::IniPath(), QSettings::IniFormat);
        for (const SCheck &c : kChecks)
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
    defaults.SetDefaults();
    for (const SCheck &c : kChecks)
        EXPECT_NE((w.*c.member)->isChecked(), (defaults.*c.member)->isChecked()) << c.key;
    EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 2);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 42.0);
    EXPECT_EQ(w.m_pCompressionLevelComboBox->currentIndex(), 4);
    EXPECT_DOUBLE_EQ(w.m_pHDRGammaSpinBox->value(), 1.8);
    EXPECT_EQ(w.m_pCalcForceModeComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pCalcQualitySlider->GetValueInt(), 80);
    EXPECT_EQ(w.m_pFFjpgQualitySlider->GetValueInt(), 55);
    EXPECT_EQ(w.m_pFFtifCompressionComboBox->currentIndex(), 1);
    EXPECT_EQ(w.m_pFFpngCompressionComboBox->currentIndex(), 0);
    for (int i = 0; i < TavOptionsWindow::kPathCount; ++i)
        EXPECT_EQ(w.m_pPathLineEdit[i]->text(), QString("/folder %1 ä").arg(i));
    for (int i = 0; i < TavOptionsWindow::kExternalCount; ++i)
        EXPECT_EQ(w.GetExternal(TavOptionsWindow::EExternals(i)), QString("/usr/bin/editor%1").arg(i));
    EXPECT_EQ(w.GetExternalChoice(), TavOptionsWindow::eExternalLR4);
    EXPECT_EQ(w.m_pLuminanceRSlider->GetValueInt(), 300);
    EXPECT_EQ(w.m_pLuminanceGSlider->GetValueInt(), 600);
    EXPECT_EQ(w.m_pLuminanceBSlider->GetValueInt(), 100);
    EXPECT_EQ(w.m_pLatitudeSlider->GetValueInt(), 250);
    MP_UI_SetCalcForceMode(0);
}

TEST_F(OptionsWindowTest, UnusableValuesInTheFileFallBackToDefaults)
{
    {
        QSettings s(TavOptionsWindow::IniPath(), QSettings::IniFormat);
        s.setValue("compression/undoamountindex", 99);
        s.setValue("ProgressBar/m_pProgressBarComboBox", -4);
        s.setValue("compression/undosafetymem", 1e12);
        s.setValue("gamma/hdrgamma", "nan");
        s.setValue("fileformat/m_pFFjpgQualitySlider", "high");
        s.setValue("automatics/m_pAutoSafeBoxCheckBox", "perhaps");
        s.setValue("luminance/red", "inf");
        s.setValue("externals/choice", 7);
    }
    TavOptionsWindow w(nullptr);
    EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 5);
    EXPECT_EQ(w.m_pProgressBarComboBox->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 200.0); // clamped to the disk
    EXPECT_DOUBLE_EQ(w.m_pHDRGammaSpinBox->value(), 2.2);
    EXPECT_NEAR(w.m_pFFjpgQualitySlider->GetValueF(), 0.9f, 1e-6);
    EXPECT_TRUE(w.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_NEAR(w.m_pLuminanceRSlider->GetValueFloat(), 0.2125f, 0.001f);
    EXPECT_EQ(w.GetExternalChoice(), TavOptionsWindow::eExternalFree);
}

TEST_F(OptionsWindowTest, OldIniValuesWrittenAsTextAreRead)
{
    {
        QFile f(TavOptionsWindow::IniPath());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[automatics]\nm_pAutoSafeBoxCheckBox=false\n[compression]\nundoamountindex=3\n"
                "undosafetymem=@Variant(\\0\\0\\0\\x87\\x41\\xf0\\0\\0)\nundosave=true\n[gamma]\nview=true\n");
    }
    TavOptionsWindow w(nullptr);
    EXPECT_FALSE(w.m_pAutoSafeBoxCheckBox->isChecked());
    EXPECT_EQ(w.m_pUndoAmountComboBox->currentIndex(), 3);
    EXPECT_DOUBLE_EQ(w.m_pUndoSafetyMemSpinBox->value(), 30.0); // Qt 4 float 30.0
    EXPECT_TRUE(w.m_pGammaViewCheckBox->isChecked());
}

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
    QFile file(dir.path() + "/file.txt");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    for (const auto &c : cases) {
        for (int kind = 0; kind < TavOptionsWindow::kPathCount; ++kind) {
            w.m_pPathLineEdit[kind]->setText(c.typed);
            EXPECT_EQ(w.GetPath(TavOptionsWindow::EPaths(kind)), c.expected) << c.typed.toStdString();
        }
    }
    EXPECT_EQ(w.GetPath(TavOptionsWindow::EPaths(7)), QString());
    EXPECT_EQ(w.GetExternal(TavOptionsWindow::EExternals(-1)), QString());
}

TEST_F(OptionsWindowTest, FolderButtonsUseTheChooser)
{
    TavOptionsWindow w(nullptr);
    QString askedTitle;
    bool askedFolder = false;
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
    EXPECT_EQ(clicked, TavOptionsWindow::kPathCount + TavOptionsWindow::kExternalCount);
    EXPECT_EQ(w.m_pPathLineEdit[0]->text(), "/chosen/place");
    EXPECT_EQ(w.GetExternal(TavOptionsWindow::eExternalELE11), "/chosen/place");
    EXPECT_FALSE(askedFolder); // the last button chooses a program
    EXPECT_EQ(askedTitle, "Programm wählen");
}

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
    w.SetLuminanceRGBBySliderValues();
    MP_UI_GetLuminanzConvRGB(&r, &g, &b);
    EXPECT_NEAR(r, 1.0f, 0.002f);
}

TEST_F(OptionsWindowTest, ApplyWritesPushesAndPublishes)
{
    TavOptionsWindow w(nullptr);
    w.show();
    EXPECT_FALSE(w.IsApplied());
    w.m_pCompressionLevelComboBox->setCurrentIndex(3);
    w.m_pHDRGammaSpinBox->setValue(1.5);
    w.m_pCalcQualitySlider->SetValueInt(25);
    w.m_pUndoSaveCheckBox->setChecked(false);
    w.m_pFFjpgOptimizeCheckBox->setChecked(true);
    w.m_pFFpngCompressionComboBox->setCurrentIndex(3);
    w.m_pLatitudeSlider->SetValueInt(0);
    const unsigned long before = COptionsSnapshot::Generation();
    w.m_pApplyButton->click();
    EXPECT_TRUE(w.IsApplied());
    EXPECT_GT(COptionsSnapshot::Generation(), before);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_NEAR(MP_UI_GetHDRGammaValue(), 1.5f, 1e-5);
    EXPECT_NEAR(MP_UI_GetCalculationQuality(), 0.25f, 1e-5);
    EXPECT_EQ(MP_UI_GetSaveTimeLineMode(), 0);
    EXPECT_NEAR(MP_UI_GetLatitudeOptimizeExponent(), 4.0f, 1e-5);
    const SOptionsSnapshot o = COptionsSnapshot::Current();
    EXPECT_TRUE(o.bJpgOptimize);
    EXPECT_EQ(o.iPngCompression, 3);
    EXPECT_FALSE(o.bUndoSave);
    EXPECT_EQ(QSettings(TavOptionsWindow::IniPath(), QSettings::IniFormat).value("compression/level").toInt(), 3);

    // Shown again: not applied yet; a change without apply is dropped on close.
    w.hide();
    w.show();
    EXPECT_FALSE(w.IsApplied());
    w.m_pCompressionLevelComboBox->setCurrentIndex(0);
    w.m_pCloseButton->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(w.m_pCompressionLevelComboBox->currentIndex(), 3);
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
}

TEST_F(OptionsWindowTest, ForcedCpuModeIsSetAndLiftedOnlyByTheOptions)
{
    MP_UI_SetCalcForceMode(0);
    TavOptionsWindow w(nullptr);
    w.m_pCalcForceModeComboBox->setCurrentIndex(1);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    const double cpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU);
    const double gpuLimit = MP_UI_GetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU);
    // No OpenCL device: the CPU mode stays when the user goes back to automatic.
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
    w.m_pCalcForceModeComboBox->setCurrentIndex(0);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), MP_CALCMODE_CPU);
    // With a device the options' own choice is lifted.
    w.m_pCalcForceModeComboBox->setCurrentIndex(1);
    w.applyClicked();
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 1e9);
    w.m_pCalcForceModeComboBox->setCurrentIndex(0);
    w.applyClicked();
    EXPECT_EQ(MP_UI_GetCalcForceMode(), 0);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, cpuLimit);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, gpuLimit);
    MP_UI_SetCalcForceMode(0);
}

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
    w.m_pCompressionLevelComboBox->setCurrentIndex(3);
    w.applyClicked();
    ASSERT_EQ(MP_UI_GetCompressionLevel(), 3);
    w.hide();
    w.show();
    QFile::remove(TavOptionsWindow::IniPath());
    ASSERT_TRUE(QDir().mkpath(TavOptionsWindow::IniPath())); // a folder in the file's place
    QStringList boxes;
    auto hook = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        boxes << box.text();
        return int(TavMessageBox::eAnswerNo);
    });
    const unsigned long before = COptionsSnapshot::Generation();
    w.m_pCompressionLevelComboBox->setCurrentIndex(1);
    w.m_pApplyButton->click();
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_TRUE(boxes[0].contains(QDir::toNativeSeparators(TavOptionsWindow::IniPath()))) << boxes[0].toStdString();
    EXPECT_FALSE(w.IsApplied());
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 3);
    EXPECT_EQ(COptionsSnapshot::Generation(), before);
    EXPECT_EQ(w.m_pCompressionLevelComboBox->currentIndex(), 1);

    ASSERT_TRUE(QDir().rmdir(TavOptionsWindow::IniPath()));
    w.m_pApplyButton->click();
    TavMessageBox::SetAnswerHook(hook);
    EXPECT_EQ(boxes.size(), 1);
    EXPECT_TRUE(w.IsApplied());
    EXPECT_EQ(MP_UI_GetCompressionLevel(), 1);
    EXPECT_EQ(QSettings(TavOptionsWindow::IniPath(), QSettings::IniFormat).value("compression/level").toInt(), 1);
}

TEST_F(OptionsWindowTest, ProgressChoiceReachesTheProgressReporting)
{
    {
        TavOptionsWindow w(nullptr);
        EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
        w.m_pProgressBarComboBox->setCurrentIndex(0);
        EXPECT_TRUE(TavProgressThread::IsProgressDisplayOff());
        w.m_pProgressBarComboBox->setCurrentIndex(2);
        EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
        w.m_pProgressBarComboBox->setCurrentIndex(0);
    }
    // Gone: reporting is on again, and the snapshot is back at its defaults.
    EXPECT_EQ(g_pOptionsWindow, nullptr);
    EXPECT_FALSE(TavProgressThread::IsProgressDisplayOff());
    EXPECT_EQ(COptionsSnapshot::Current().iProgressChoice, 3);
}

TEST_F(OptionsWindowTest, WorkerReadsTheSnapshotWhileTheGuiApplies)
{
    TavOptionsWindow w(nullptr);
    w.m_pFFtifCompressionComboBox->setCurrentIndex(0);
    w.m_pFFpngCompressionComboBox->setCurrentIndex(0);
    w.applyClicked();
    std::atomic<bool> stop{false};
    std::atomic<int> torn{0};
    std::atomic<long> reads{0};
    std::thread worker([&] {
        while (!stop.load()) {
            const SOptionsSnapshot o = COptionsSnapshot::Current();
            // The GUI below always sets TIFF and PNG compression together.
            if (o.iTifCompression != o.iPngCompression)
                ++torn;
            ++reads;
        }
    });
    for (int i = 0; i < 40; ++i) {
        w.m_pFFtifCompressionComboBox->setCurrentIndex(i % 4);
        w.m_pFFpngCompressionComboBox->setCurrentIndex(i % 4);
        w.applyClicked();
    }
    while (reads.load() == 0)
        std::this_thread::yield();
    stop = true;
    worker.join();
    EXPECT_EQ(torn.load(), 0);
}
