// The preset combine window: A's filters then B's, and only its own files go.
#include "presets_fixture.h"
#include "open_window_document.h"

#include "gui_combobox.h"
#include "mainwindow/tavinputdialog.h"
#include "presets/tavpresetcombinewindow.h"
#include "presets/tavpresetgroupbox.h"

#include <QFile>
#include <QPushButton>
#include <QSettings>

#include <memory>

namespace {

using Dock = TavPresetsDockWidget;

// Loads the file into a fresh CPostProcessing, so the list shows what was written to disk and in
// which order, not what a tile or the window holds in memory.
QStringList Kernels(const QString &path)
{
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.FromSettings();
    QStringList k;
    for (const SOperator &op : pp.m_veOperators)
        k << op.strKernel;
    return k;
}

QStringList Files(const QString &folder) { return QDir(folder).entryList(QDir::Files, QDir::Name); }

class CombineFixture : public PresetsFixture {
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        SPresetSpec a{"Alpha", "natural", ""};
        a.kernel = "MP_calcPixelAlpha";
        SPresetSpec b{"Beta", "natural", ""};
        b.kernel = "MP_calcPixelBeta";
        SPresetSpec bad{"Kaputt", "natural", ""};
        // The unknown kernel makes this preset faulty. Its file sorts between a and c, so tile
        // numbers and combo entries drift apart: "Beta" is tile 2 but entry 1, "Meins" is tile 3
        // but entry 2.
        bad.kernel = "MP_calcPixelUnknownThing";
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), a));
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_b.ini"), bad));
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_c.ini"), b));
        ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"Meins", "user", "", 5}));
        // The dock looks for presets while it is built, so the files above have to exist first.
        m_pDock = std::make_unique<Dock>("Voreinstellungen", nullptr, OpenWindowDocument());
        m_pWindow = std::make_unique<TavPresetCombineWindow>(nullptr, m_pDock.get());
    }
    void TearDown() override
    {
        // The window was given a raw pointer to the dock and so goes before it.
        m_pWindow.reset();
        m_pDock.reset();
        // A hook set by a test may refer to that test's local variables; clearing it keeps it from
        // being called after they are gone.
        TavInputDialog::SetAnswerHook({});
        PresetsFixture::TearDown();
    }
    std::unique_ptr<Dock> m_pDock;
    std::unique_ptr<TavPresetCombineWindow> m_pWindow;
};

} // namespace

TEST_F(CombineFixture, OpensWithTheSelectedPresetAsAAndTheFirstAsBAndSkipsFaultyOnes)
{
    m_pDock->LabelClicked(m_pDock->GetPresetGroupBox(2)); // "Beta"
    m_pWindow->Prepare();
    EXPECT_EQ(m_pWindow->m_pComboBoxA->count(), 3);
    EXPECT_EQ(m_pWindow->m_pComboBoxA->findText("Kaputt"), -1);
    EXPECT_EQ(m_pWindow->m_pComboBoxA->currentText(), m_pDock->GetPresetGroupBox(2)->title());
    EXPECT_EQ(m_pWindow->m_pComboBoxB->currentIndex(), 0);
    EXPECT_EQ(m_pWindow->m_sResultPath, UserFile("torvalepp_vu_000001.ini"));
    ASSERT_TRUE(QFileInfo::exists(m_pWindow->m_sResultPath));
    // A is "Beta", the selected tile, and B is entry 0, "Alpha": the kernels follow that order,
    // not the order of the files.
    EXPECT_EQ(Kernels(m_pWindow->m_sResultPath), (QStringList{"MP_calcPixelBeta", "MP_calcPixelAlpha"}));
    const QSettings result(m_pWindow->m_sResultPath, QSettings::IniFormat);
    EXPECT_EQ(result.value("Category").toString(), "user");
    EXPECT_TRUE(result.value("DisplayName").toString().contains(" + "));
    EXPECT_TRUE(QFileInfo::exists(TavPresetCombineWindow::TempPathA()));
}

TEST_F(CombineFixture, SamePresetTwiceDoublesTheStack)
{
    // Tile 0 is also combo entry 0, where B starts, so A and B name the same preset.
    m_pDock->LabelClicked(m_pDock->GetPresetGroupBox(0));
    m_pWindow->Prepare();
    EXPECT_EQ(Kernels(m_pWindow->m_sResultPath), (QStringList{"MP_calcPixelAlpha", "MP_calcPixelAlpha"}));
    // A new choice rewrites the result file at once, without a confirm.
    m_pWindow->m_pComboBoxB->setCurrentIndex(1);
    EXPECT_EQ(Kernels(m_pWindow->m_sResultPath), (QStringList{"MP_calcPixelAlpha", "MP_calcPixelBeta"}));
}

TEST_F(CombineFixture, CancelLeavesOnlyTheFilesThatWereThereBefore)
{
    // An unnumbered name last in name order must not lead the window to a
    // file that exists: it would be overwritten and then deleted.
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000001.ini"), {"Zwei", "user", "", 6}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_zz.ini"), {"Ohne Nummer", "user", "", 7}));
    // Pairs each name with its content, so a file overwritten in place shows up as well as one
    // added or removed.
    auto contents = [this] {
        QStringList all;
        for (const QString &f : Files(UserFolder())) {
            QFile file(UserFile(f));
            file.open(QIODevice::ReadOnly);
            all << f + ":" + QString::fromUtf8(file.readAll());
        }
        return all;
    };
    const QStringList original = contents();
    const QStringList before = Files(UserFolder());
    m_pWindow->Prepare();
    // Makes the window write again with "Meins" as A, so the cancel has to clean up after more
    // than the first write.
    m_pWindow->m_pComboBoxA->setCurrentIndex(2);
    // Without a new file by now, the comparison after the cancel would prove nothing.
    ASSERT_NE(Files(UserFolder()), before);
    EXPECT_EQ(m_pWindow->m_sResultPath, UserFile("torvalepp_vu_000002.ini"));
    m_pWindow->cancelClicked();
    EXPECT_EQ(Files(UserFolder()), before);
    EXPECT_EQ(contents(), original);
    // The dock was built before the two extra files were written: three system tiles, the faulty
    // one included, and one user tile.
    EXPECT_EQ(m_pDock->TileCount(), 4);
}

TEST_F(CombineFixture, ConfirmKeepsOneNamedUserPresetAndTheDockSelectsIt)
{
    m_pDock->LabelClicked(m_pDock->GetPresetGroupBox(0));
    // An unsaved change of A goes into the combination, not into A's file.
    m_pDock->GetPresetGroupBox(0)->m_pPostProcessing->m_veOperators[0].vaParameters[0].pfValues[0] = 0.8f;
    const QByteArray fileA = [&] {
        QFile f(SystemFile("torvalepp_v1_a.ini"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    m_pWindow->Prepare();
    bool accept = false;
    // The flag is captured by reference, so the same hook turns the first confirm down and lets
    // the second through.
    TavInputDialog::SetAnswerHook([&](TavInputDialog &d) {
        d.setTextValue("Kombi");
        return accept;
    });
    m_pWindow->confirmClicked();
    EXPECT_FALSE(m_pWindow->m_bConfirmed);
    accept = true;
    m_pWindow->confirmClicked();
    EXPECT_TRUE(m_pWindow->m_bConfirmed);
    EXPECT_EQ(Files(UserFolder()), (QStringList{"torvalepp_vu_000000.ini", "torvalepp_vu_000001.ini"}));
    const QString path = UserFile("torvalepp_vu_000001.ini");
    EXPECT_EQ(QSettings(path, QSettings::IniFormat).value("DisplayName").toString(), "Kombi");
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.FromSettings();
    ASSERT_EQ(pp.m_veOperators.size(), 2);
    EXPECT_NEAR(pp.m_veOperators[0].vaParameters[0].pfValues[0], 0.8f, 1e-3);
    QFile f(SystemFile("torvalepp_v1_a.ini"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), fileA);
    // Four tiles from the set-up plus the new one, which lands at index 4.
    ASSERT_EQ(m_pDock->TileCount(), 5);
    EXPECT_TRUE(m_pDock->GetPresetGroupBox(4)->IsLabelHighlighted());
    EXPECT_EQ(m_pDock->GetPresetGroupBox(4)->m_pPostProcessing->GetStoredDisplayName(), "Kombi");
}

TEST_F(CombineFixture, WithoutReadablePresetsNothingCanBeConfirmed)
{
    Dock *dock = m_pDock.get();
    // Tile 0 is taken each time, so the loop ends only if deletePresetClicked really takes the
    // tile out of the dock.
    while (dock->TileCount() > 0) {
        TavPresetGroupBox *t = dock->GetPresetGroupBox(0);
        QFile::remove(t->m_pPostProcessing->GetSettingsPath());
        dock->deletePresetClicked(t);
    }
    const QStringList before = Files(UserFolder());
    m_pWindow->Prepare();
    EXPECT_EQ(m_pWindow->m_pComboBoxA->count(), 0);
    EXPECT_FALSE(m_pWindow->m_pConfirmButton->isEnabled());
    // Called directly, since a disabled button would swallow a click: the slot itself has to do
    // nothing when there is nothing to combine.
    m_pWindow->confirmClicked();
    m_pWindow->cancelClicked();
    EXPECT_EQ(Files(UserFolder()), before);
}
