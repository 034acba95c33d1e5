/*
 * Tests a single preset tile first, then the presets that come with the program. The tile tests
 * write a small ini file through the fixture, bind a TavPresetGroupBox to it with SetSettingsPath
 * and read the state that follows from it: title, faulty and user marks, changed mark, buttons.
 * One test builds a whole dock to see shared settings arrive in its tiles. The InstalledPresets
 * tests use no fixture: they read the installation folder, check its files against the library's
 * kernel table and run each of them on a synthetic picture.
 */
#include "presets_fixture.h"
#include "open_window_document.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "installation.h"
#include "tavexposurelabel.h"
#include "presets/tavpresetgroupbox.h"

#include <QKeySequence>
#include <QPushButton>
#include <QSet>
#include <QSettings>
#include <QSignalSpy>

#include <cstdlib>
#include <map>
#include <vector>

TEST_F(PresetsFixture, TileButtonsExistByEditabilityAndAreNeverShown)
{
    for (bool editable : {false, true}) {
        TavPresetGroupBox tile(nullptr, editable);
        // A child of a hidden parent reports itself invisible anyway, so the tile has to be shown
        // for the button check below to mean something.
        tile.show();
        EXPECT_NE(tile.m_pCopyButton, nullptr);
        EXPECT_NE(tile.m_pResetButton, nullptr);
        EXPECT_EQ(tile.m_pSaveButton != nullptr, editable);
        EXPECT_EQ(tile.m_pRenameButton != nullptr, editable);
        EXPECT_EQ(tile.m_pDeleteButton != nullptr, editable);
        for (QPushButton *b : tile.findChildren<QPushButton *>())
            EXPECT_FALSE(b->isVisible());
        EXPECT_TRUE(tile.m_bVisible);
        EXPECT_FALSE(tile.m_bCalculated || tile.m_bPreviewDone || tile.m_bFaulty || tile.m_bUserPreset);
    }
}

TEST_F(PresetsFixture, TileBindsToItsFileAndMarksUserPresetsCaseSensitively)
{
    struct SCase {
        const char *file;
        bool user;
    };
    // Of these three names just the one with a lower-case "vu" makes a user preset; the capital
    // "VU" does not.
    for (const SCase &c :
         {SCase{"torvalepp_vu_1.ini", true}, SCase{"torvalepp_VU_1.ini", false}, SCase{"torvalepp_v1_x.ini", false}}) {
        const QString path = UserFile(c.file);
        ASSERT_TRUE(WritePreset(path, {"Name", "natural", "Tag"}));
        TavPresetGroupBox tile(nullptr, true);
        tile.SetReloadButtonEnabledState(true);
        tile.SetSettingsPath(path);
        EXPECT_EQ(tile.m_bUserPreset, c.user) << c.file;
        EXPECT_EQ(tile.title(), QString("Name"));
        EXPECT_FALSE(tile.IsChanged());
        EXPECT_FALSE(tile.m_bFaulty);
    }
    // A file naming an unknown filter is faulty; a missing file is an empty preset.
    ASSERT_TRUE(WritePreset(UserFile("bad.ini"), {"Bad", "natural", "", 1, "MP_calcPixelUnknownThing"}));
    TavPresetGroupBox bad(nullptr, false);
    bad.SetSettingsPath(UserFile("bad.ini"));
    EXPECT_TRUE(bad.m_bFaulty);
    TavPresetGroupBox missing(nullptr, false);
    missing.SetSettingsPath(UserFile("missing.ini"));
    EXPECT_FALSE(missing.m_bFaulty);
}

TEST_F(PresetsFixture, ChangedMarkAndReload)
{
    const QString path = UserFile("torvalepp_vu_1.ini");
    ASSERT_TRUE(WritePreset(path, {"Name", "user", ""}));
    TavPresetGroupBox tile(nullptr, true);
    tile.SetSettingsPath(path);
    tile.SetReloadButtonEnabledState(true);
    EXPECT_TRUE(tile.m_pResetButton->isEnabled());
    EXPECT_FALSE(tile.m_pSaveButton->isEnabled());
    tile.m_pPostProcessing->SetDisplayName("Edited");
    // The edit of the name goes straight to the post-processing object, so the changed mark is set
    // by hand; the save button follows that mark.
    tile.SetChanged();
    EXPECT_TRUE(tile.m_pSaveButton->isEnabled());

    QSignalSpy picked(&tile, qOverload<TavPresetGroupBox *>(&TavPresetGroupBox::labelClicked));
    // Reloading reads the file again, which drops "Edited", and it counts as a pick: one signal
    // goes out and the label is highlighted.
    tile.reloadClicked(true, false);
    EXPECT_EQ(picked.count(), 1);
    EXPECT_EQ(tile.m_pPostProcessing->GetStoredDisplayName(), QString("Name"));
    EXPECT_FALSE(tile.IsChanged());
    EXPECT_FALSE(tile.m_pSaveButton->isEnabled());
    EXPECT_TRUE(tile.IsLabelHighlighted());
}

TEST_F(PresetsFixture, ThumbnailWithoutPictureDrawsNothing)
{
    TavPresetGroupBox tile(nullptr, false);
    // The case under test is a program without an open picture, so a series left over from
    // elsewhere must stop the test here.
    ASSERT_EQ(g_pExposureSeries, nullptr);
    tile.UpdatePostProcessingInternal();
    EXPECT_TRUE(tile.m_pLabel->pixmap().isNull());
}

TEST_F(PresetsFixture, SharedSettingsReachEveryPreset)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(WritePreset(SystemFile(QString("torvalepp_v1_%1.ini").arg(i)), {"P", "natural", ""}));
    TavPresetsDockWidget dock("Voreinstellungen", nullptr, OpenWindowDocument());
    dock.SetAllGreyScale(0.25f, 0.75f);
    dock.SetAllFilmTypes(7);
    // Neighbouring arguments differ, so a slip by one index would show: value 4 is the fifth
    // number, 0.5, and colour 3 is the fourth, 4.
    dock.SetAllStructureData(2, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, true, 1, 2, 3, 4);
    for (int i = 0; i < dock.TileCount(); ++i) {
        const CPostProcessing *pp = dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing;
        EXPECT_FLOAT_EQ(pp->GetGreyScaleColor(), 0.25f);
        EXPECT_FLOAT_EQ(pp->GetGreyScaleSaturation(), 0.75f);
        EXPECT_EQ(pp->GetFilmTyp(), 7);
        EXPECT_EQ(pp->GetStructureType(), 2);
        EXPECT_FLOAT_EQ(pp->GetStructureValue(4), 0.5f);
        EXPECT_EQ(pp->GetStructureColor(3), 4);
        // Settings shared by all presets are no edit of a single one, so they must not leave the
        // changed mark.
        EXPECT_FALSE(dock.GetPresetGroupBox(unsigned(i))->IsChanged());
    }
}

// The presets that come with the program: enough of them, in every category
// the dock offers, each named, tagged and built only from kernels the
// library has.
TEST(InstalledPresets, EveryCategoryIsCoveredAndEveryKernelIsBound)
{
    const QString folder = Platform::InstallationFolder() + "/settings/";
    const QStringList files = TavPresetsDockWidget::getPresetsFromFolder(folder, "torvalepp_v1_*.ini");
    EXPECT_GE(files.size(), 30);
    // Holds 1 for a row with a kernel and 0 for a row that has a name but no kernel, so an unknown
    // name and an unbuilt kernel fail with different messages.
    std::map<QString, int> bound;
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        bound[QString::fromLatin1(MP_DispatchRowName(i))] = MP_DispatchRowKernel(i) != nullptr;
    QSet<QString> categories;
    for (const QString &f : files) {
        SCOPED_TRACE(f.toStdString());
        CPostProcessing pp;
        pp.SetSettingsPath(folder + f);
        EXPECT_TRUE(pp.FromSettings());
        EXPECT_FALSE(pp.GetStoredDisplayName().isEmpty());
        EXPECT_FALSE(pp.GetSearchTag().isEmpty());
        EXPECT_FALSE(pp.m_veOperators.isEmpty());
        categories.insert(pp.GetCategory());
        for (const SOperator &op : pp.m_veOperators) {
            const auto it = bound.find(op.strKernel);
            // An ASSERT, because the next check reads through the iterator and must not do so at
            // the end of the map.
            ASSERT_NE(it, bound.end()) << op.strKernel.toStdString() << " is no kernel of the library";
            EXPECT_TRUE(it->second) << op.strKernel.toStdString() << " is not built";
        }
    }
    for (const char *key : {"natural", "surreal", "landscape", "architecture", "portrait", "artistic"})
        EXPECT_TRUE(categories.contains(key)) << key;
    EXPECT_FALSE(categories.contains("user"));
}

// Each installed preset visibly changes a picture: a stack whose operators
// all do nothing (a masking curve at zero, a strength of zero) is caught here.
TEST(InstalledPresets, EveryPresetChangesThePicture)
{
    MP_UI_Init("", 4);
    MP_UI_SetShowExecuteKernelOutput(0);
    // Runs the kernels on the processor, so the result does not hang on a graphics device.
    MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    const int w = 96, h = 64;
    // The pattern runs from 8000 to 47587, clear of both ends of the 16-bit range, so a preset can
    // brighten as well as darken. For x = 1, y = 0, c = 0 the remainder is 7, which gives 8000 +
    // 280000 / 97 = 10886. The factor 29 for the channel keeps the pixels from being grey.
    std::vector<unsigned short> source(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                source[(std::size_t(y) * w + x) * 3 + c] =
                    (unsigned short)(8000 + 40000 * ((x * 7 + y * 13 + c * 29) % 97) / 97);
    const QString folder = Platform::InstallationFolder() + "/settings/";
    for (const QString &f : TavPresetsDockWidget::getPresetsFromFolder(folder, "torvalepp_v1_*.ini")) {
        CPostProcessing pp;
        pp.SetSettingsPath(folder + f);
        pp.FromSettings();
        // Filled anew for each preset, since Process changes the preview buffer in place and the
        // next preset would otherwise start from the last one's result.
        CPostProcessing::InitBuffer(source.data(), QSize(w, h), QSize(w, h), true);
        const QSize size = CPostProcessing::GetPreviewBufferSize();
        // Counts values, three to a pixel, and takes the size from the buffer itself rather than
        // from w and h.
        const std::size_t n = std::size_t(size.width()) * size.height() * 3;
        const std::vector<unsigned short> before(CPostProcessing::GetPreviewBuffer(),
                                                 CPostProcessing::GetPreviewBuffer() + n);
        pp.Process(unsigned(w), unsigned(h), true);
        long long diff = 0;
        for (std::size_t i = 0; i < n; ++i)
            diff += std::abs(int(CPostProcessing::GetPreviewBuffer()[i]) - int(before[i]));
        // The mean change per value has to exceed 64 of 65535, so rounding noise does not pass for
        // an effect. With 18432 values that is a sum above 1179648.
        EXPECT_GT(diff / double(n), 64.0) << f.toStdString() << " leaves the picture as it is";
    }
    CPostProcessing::DeleteBuffer();
}

// A preset name is no command: its "&" is shown, not taken for a mnemonic,
// and the windows that list presets by name show it as written.
TEST_F(PresetsFixture, AmpersandInAPresetNameIsShown)
{
    const QString path = UserFile("torvalepp_vu_amp.ini");
    ASSERT_TRUE(WritePreset(path, {"Classic Black & White", "natural", "Tag"}));
    TavPresetGroupBox tile(nullptr, false);
    tile.SetSettingsPath(path);
    // The title carries the sign doubled, "Black && White", which Qt draws as a single one;
    // PresetName gives the name without the doubling.
    EXPECT_TRUE(QKeySequence::mnemonic(tile.title()).isEmpty()) << tile.title().toStdString();
    EXPECT_EQ(QString(tile.title()).replace("&&", "&"), QString("Classic Black & White"));
    EXPECT_EQ(tile.PresetName(), QString("Classic Black & White"));
}
