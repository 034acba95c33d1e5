// User preset files: numbering, copy, rename, save, delete, import and export.
#include "presets_fixture.h"
#include "open_window_document.h"

#include "bare_main_window.h"
#include "tavexposurelabel.h"
#include "mainwindow/tavinputdialog.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"

#include <QCheckBox>
#include <QFile>
#include <QSettings>

#include <memory>
#include <vector>

namespace {

using Dock = TavPresetsDockWidget;

// The default suits tests that need no particular window; a test that also opens an editor passes
// the document both are to share.
std::unique_ptr<Dock> MakeDock(TavDocument *document = OpenWindowDocument())
{
    return std::make_unique<Dock>("Voreinstellungen", nullptr, document);
}

// Answers every message box and input dialog, recording what was asked.
struct SAnswers {
    // Message boxes and input dialogs are recorded and answered separately: yes serves the boxes,
    // accept and typed the input dialogs. A copy can therefore be confirmed by name while its
    // error box is still counted on its own.
    QStringList boxTitles;
    QStringList boxTexts;
    bool yes = true;
    QString typed;
    bool accept = true;
    QStringList inputTitles;
    // Both hooks capture this, so the object has to outlive every dialog of the test. A local
    // variable does that, and its destructor empties the hooks at the end of the scope.
    SAnswers()
    {
        TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            boxTitles << box.windowTitle();
            boxTexts << box.text();
            return yes;
        });
        TavInputDialog::SetAnswerHook([this](TavInputDialog &d) {
            inputTitles << d.windowTitle();
            // A null string keeps the text the dialog proposes; an empty but non-null one would
            // replace it.
            if (!typed.isNull())
                d.setTextValue(typed);
            return accept;
        });
    }
    ~SAnswers()
    {
        TavMessageBox::SetAnswerHook({});
        TavInputDialog::SetAnswerHook({});
    }
};

QStringList UserFiles(const QString &folder)
{
    // QDir::Files leaves folders out, so a folder called temp.ini does not count as a preset file.
    return QDir(folder).entryList(QStringList("*.ini"), QDir::Files, QDir::Name);
}

// Loads the file into a fresh stack, so the value comes from the disk and not from what a tile
// holds in memory. A file without operators gives -1, which lies outside the values the tests
// write.
float FirstValue(const QString &path)
{
    CPostProcessing pp;
    pp.SetSettingsPath(path);
    pp.FromSettings();
    return pp.m_veOperators.isEmpty() ? -1.0f : pp.m_veOperators[0].vaParameters[0].pfValues[0];
}

QString Key(const QString &path, const char *key)
{
    // A key that is missing reads as an empty string.
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

// Compares the name held in memory, so a tile renamed by SetDisplayName is no longer found under
// its old name. The first match in tile order wins, and nullptr means there is none.
TavPresetGroupBox *TileByName(const Dock &dock, const QString &name)
{
    for (int i = 0; i < dock.TileCount(); ++i)
        if (dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetStoredDisplayName() == name)
            return dock.GetPresetGroupBox(unsigned(i));
    return nullptr;
}

} // namespace

// --- numbering ------------------------------------------------------------------------

TEST_F(PresetsFixture, NextUserPresetNumberTable)
{
    // Files are given by the part between "torvalepp_vu_" and ".ini", folders and the expected
    // result by their full names.
    struct SCase {
        const char *what;
        QStringList files;
        QStringList folders;
        const char *expected;
    };
    // The next number is the highest one in use plus one, and gaps are not filled: with 2 deleted
    // from 0..4 the answer is 5. Names that are not wholly numeric, such as 12a, and numbers too
    // long to count are passed over. Six digits are a minimum width, so 1234567 leads to 1234568.
    // A name already taken by a folder is skipped as well.
    const std::vector<SCase> cases = {
        {"none", {}, {}, "torvalepp_vu_000000.ini"},
        {"0..4", {"000000", "000001", "000002", "000003", "000004"}, {}, "torvalepp_vu_000005.ini"},
        {"4 deleted", {"000000", "000001", "000002", "000003"}, {}, "torvalepp_vu_000004.ini"},
        {"2 deleted", {"000000", "000001", "000003", "000004"}, {}, "torvalepp_vu_000005.ini"},
        {"non-numeric last in name order", {"000000", "000001", "zz"}, {}, "torvalepp_vu_000002.ini"},
        {"seven digits", {"000000", "1234567", "abc"}, {}, "torvalepp_vu_1234568.ini"},
        {"only non-numeric", {"copy", "12a"}, {}, "torvalepp_vu_000000.ini"},
        {"too many digits to count", {"000003", "9999999999999999999999"}, {}, "torvalepp_vu_000004.ini"},
        {"taken by a folder", {"000000"}, {"torvalepp_vu_000001.ini"}, "torvalepp_vu_000002.ini"},
        {"taken by an unnumbered twin", {"000000", "1"}, {}, "torvalepp_vu_000002.ini"},
    };
    for (const SCase &c : cases) {
        // Each case gets its own folder, so no file of one case can raise the number of the next.
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        for (const QString &f : c.files) {
            QFile file(dir.path() + "/torvalepp_vu_" + f + ".ini");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write("TimeStamp=1\n");
        }
        for (const QString &f : c.folders)
            ASSERT_TRUE(QDir(dir.path()).mkdir(f));
        // Asking for a path must not create the file; the listing is compared before and after.
        const QString before = UserFiles(dir.path()).join(',');
        EXPECT_EQ(Dock::NextUserPresetPath(dir.path()), dir.path() + "/" + c.expected) << c.what;
        EXPECT_EQ(UserFiles(dir.path()).join(','), before) << c.what;
    }
}

// --- copy, rename, save, delete ------------------------------------------------------------

class PresetFiles : public PresetsFixture {
protected:
    // Two system presets are always there, so tile counts start at 2 and the first user preset is
    // tile 2. The tag "Hell" and the stamp 777 serve the copy, duplicate and export tests.
    void SetUp() override
    {
        PresetsFixture::SetUp();
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), {"Porzellan", "natural", "Hell", 777}));
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_b.ini"), {"Berge", "landscape", "", 778}));
    }
};

TEST_F(PresetFiles, CopyOfAChangedSystemPresetBecomesAUserPresetWithTheChange)
{
    auto dock = MakeDock();
    SAnswers answers;
    answers.typed = "Mein Porzellan";
    TavPresetGroupBox *source = TileByName(*dock, "Porzellan");
    ASSERT_NE(source, nullptr);
    // Changed in memory only; the file still holds 0.5. The copy has to take the value from the
    // tile, not from the source file.
    source->m_pPostProcessing->m_veOperators[0].vaParameters[0].pfValues[0] = 0.75f;
    source->copyClicked();

    const QString copy = UserFile("torvalepp_vu_000000.ini");
    ASSERT_TRUE(QFileInfo::exists(copy));
    EXPECT_EQ(Key(copy, "DisplayName"), "Mein Porzellan");
    // The source is in category natural. A copy always lands in user, while its search tag is
    // carried over.
    EXPECT_EQ(Key(copy, "Category"), "user");
    EXPECT_EQ(Key(copy, "SearchTag"), "Hell");
    EXPECT_NEAR(FirstValue(copy), 0.75f, 1e-3);
    // The system preset's own file must not pick up the unsaved change.
    EXPECT_NEAR(FirstValue(SystemFile("torvalepp_v1_a.ini")), 0.5f, 1e-3);
    // The copy is written by way of a temporary file, which must be gone afterwards.
    EXPECT_FALSE(QFileInfo::exists(UserFile("temp.ini")));
    EXPECT_EQ(answers.inputTitles, QStringList{"Voreinstellung kopieren"});

    ASSERT_EQ(dock->TileCount(), 3);
    // The new tile is added behind the two system presets and takes over the highlight.
    TavPresetGroupBox *tile = dock->GetPresetGroupBox(2);
    EXPECT_TRUE(tile->m_bUserPreset);
    EXPECT_TRUE(tile->m_bEditable);
    EXPECT_EQ(tile->m_pPostProcessing->GetStoredDisplayName(), "Mein Porzellan");
    EXPECT_TRUE(tile->IsLabelHighlighted());

    // A second copy takes the next number and leaves the first alone.
    answers.typed = "Noch eins";
    // The source pointer is used again here, so adding a tile must leave the existing tiles in
    // place.
    source->copyClicked();
    EXPECT_EQ(Key(UserFile("torvalepp_vu_000001.ini"), "DisplayName"), "Noch eins");
    EXPECT_EQ(Key(copy, "DisplayName"), "Mein Porzellan");
}

TEST_F(PresetFiles, CancelledCopyChangesNothing)
{
    auto dock = MakeDock();
    SAnswers answers;
    // Refusing the name dialog ends the copy before anything is written.
    answers.accept = false;
    TileByName(*dock, "Porzellan")->copyClicked();
    EXPECT_TRUE(UserFiles(UserFolder()).isEmpty());
    EXPECT_EQ(dock->TileCount(), 2);
}

TEST_F(PresetFiles, FailedCopyIsReportedAndLeavesNoFileAndNoTile)
{
    auto dock = MakeDock();
    SAnswers answers;
    answers.typed = "Kopie";
    // The temporary file cannot be written where a folder stands.
    ASSERT_TRUE(QDir(UserFolder()).mkdir("temp.ini"));
    TileByName(*dock, "Porzellan")->copyClicked();
    // The name dialog has the same title but is recorded in inputTitles, so the single entry here
    // is the error message.
    EXPECT_EQ(answers.boxTitles, QStringList{"Voreinstellung kopieren"});
    EXPECT_TRUE(UserFiles(UserFolder()).isEmpty());
    EXPECT_EQ(dock->TileCount(), 2);
    // Tidying up after the failure must not remove the folder that was in the way.
    EXPECT_TRUE(QFileInfo(UserFile("temp.ini")).isDir());

    // No data folder at all (a file stands in its place).
    ASSERT_TRUE(QDir(UserFolder()).removeRecursively());
    QFile blocker(UserFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Cleared so that the next comparison sees only the message of the second failure.
    answers.boxTitles.clear();
    TileByName(*dock, "Porzellan")->copyClicked();
    EXPECT_EQ(answers.boxTitles, QStringList{"Voreinstellung kopieren"});
    EXPECT_EQ(dock->TileCount(), 2);
}

TEST_F(PresetFiles, RenameKeepsTheCategoryAndWritesUnsavedChanges)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"Alt", "user", "Tag", 55}));
    auto dock = MakeDock();
    SAnswers answers;
    answers.typed = "Neu";
    TavPresetGroupBox *tile = TileByName(*dock, "Alt");
    ASSERT_NE(tile, nullptr);
    // The slider is changed but not saved. Renaming writes the whole preset, so this value must
    // reach the file together with the new name.
    tile->m_pPostProcessing->m_veOperators[0].vaParameters[0].pfValues[0] = 0.25f;
    tile->SetChanged();
    tile->renameClicked();
    const QString path = UserFile("torvalepp_vu_000000.ini");
    EXPECT_EQ(Key(path, "DisplayName"), "Neu");
    EXPECT_EQ(Key(path, "Category"), "user");
    // Renaming keeps the time stamp; only a preset that becomes a new one gets another.
    EXPECT_EQ(Key(path, "TimeStamp"), "55");
    EXPECT_NEAR(FirstValue(path), 0.25f, 1e-3);
    // Everything was written, so the tile no longer counts as changed.
    EXPECT_FALSE(tile->IsChanged());
    EXPECT_EQ(tile->title(), tile->m_pPostProcessing->GetDisplayNameWithCategory());
}

TEST_F(PresetFiles, SaveWritesTheChangedSliderAndAFailureKeepsTheMark)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"Meins", "user", "", 55}));
    auto dock = MakeDock();
    SAnswers answers;
    TavPresetGroupBox *tile = TileByName(*dock, "Meins");
    tile->m_pPostProcessing->m_veOperators[0].vaParameters[0].pfValues[0] = 0.9f;
    tile->SetChanged();
    // The return value tells a caller whether the preset is on disk. Success clears the change
    // mark and shows no message.
    EXPECT_TRUE(tile->saveClicked());
    EXPECT_NEAR(FirstValue(UserFile("torvalepp_vu_000000.ini")), 0.9f, 1e-3);
    EXPECT_FALSE(tile->IsChanged());
    EXPECT_TRUE(answers.boxTitles.isEmpty());

    // The mark is set again because the successful save cleared it.
    tile->SetChanged();
    // A folder stands where the file should be written.
    tile->m_pPostProcessing->SetSettingsPath(UserFolder());
    EXPECT_FALSE(tile->saveClicked());
    // After a failure the change exists only in memory, so the mark has to stay.
    EXPECT_TRUE(tile->IsChanged());
    EXPECT_EQ(answers.boxTitles, QStringList{"Einstellungen speichern"});
}

TEST_F(PresetFiles, DeleteAsksRemovesTheFileAndFallsBackToAllWhenNoUserPresetIsLeft)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"Einzig", "user", "", 55}));
    auto dock = MakeDock();
    // The filter for user presets is active when the last of them is deleted, which would leave an
    // empty list.
    dock->SelectFilterButton(1);
    SAnswers answers;
    TavPresetGroupBox *tile = TileByName(*dock, "Einzig");
    ASSERT_NE(tile, nullptr);

    answers.yes = false;
    tile->deleteClicked();
    EXPECT_EQ(answers.boxTitles, QStringList{"Voreinstellung löschen"});
    EXPECT_EQ(answers.boxTexts, QStringList{"Soll die Voreinstellung \"Einzig\" wirklich gelöscht werden?"});
    // Answered no: the two system presets and the user preset are all still there.
    EXPECT_EQ(dock->TileCount(), 3);

    answers.yes = true;
    // The tile is removed by this call, so its pointer must not be used afterwards.
    tile->deleteClicked();
    EXPECT_FALSE(QFileInfo::exists(UserFile("torvalepp_vu_000000.ini")));
    EXPECT_EQ(dock->TileCount(), 2);
    // Button 0 shows all presets. It takes over because button 1 has nothing left to show and is
    // disabled.
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_FALSE(dock->IsFilterButtonEnabled(1));
    // The freed highest number is given out again.
    EXPECT_EQ(dock->createNewPresetFilePath(), UserFile("torvalepp_vu_000000.ini"));
}

TEST_F(PresetFiles, WithoutSafetyQuestionsDeleteAndResetAskNothing)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"A", "user", "", 55}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000001.ini"), {"B", "user", "", 56}));
    TavOptionsWindow options;
    TavOptionsWindow *old = g_pOptionsWindow;
    // The dock reads the setting through the global pointer. It is put back at the end, before the
    // local window is destroyed.
    g_pOptionsWindow = &options;
    TavOptionsWindowTestAccess::m_pAutoSafeBoxCheckBox(options)->setChecked(false);
    auto dock = MakeDock();
    SAnswers answers;
    TavPresetGroupBox *a = TileByName(*dock, "A");
    a->m_pPostProcessing->SetDisplayName("changed");
    // Resetting reads the stored state again, so the name goes from "changed" back to "A" without
    // a question.
    a->reloadButtonClicked();
    EXPECT_EQ(a->m_pPostProcessing->GetStoredDisplayName(), "A");
    TileByName(*dock, "B")->deleteClicked();
    EXPECT_TRUE(answers.boxTitles.isEmpty());
    // Two system and two user presets, less the deleted one.
    EXPECT_EQ(dock->TileCount(), 3);
    g_pOptionsWindow = old;
}

TEST_F(PresetFiles, ResetAnsweredNoKeepsTheChange)
{
    auto dock = MakeDock();
    SAnswers answers;
    // The no applies to the reset question, so the name in memory must survive.
    answers.yes = false;
    TavPresetGroupBox *tile = TileByName(*dock, "Porzellan");
    tile->m_pPostProcessing->SetDisplayName("changed");
    tile->reloadButtonClicked();
    EXPECT_EQ(answers.boxTitles, QStringList{"Voreinstellung zurücksetzen"});
    EXPECT_EQ(tile->m_pPostProcessing->GetStoredDisplayName(), "changed");
}

TEST_F(PresetFiles, DeletingAnUnselectedPresetKeepsTheSelectionAndAFailedRemovalKeepsTheTile)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"A", "user", "", 55}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000001.ini"), {"B", "user", "", 56}));
    auto dock = MakeDock();
    SAnswers answers;
    dock->LabelClicked(TileByName(*dock, "Berge"));
    // Called on the dock directly, which asks nothing; the question belongs to the tile's
    // deleteClicked.
    dock->deletePresetClicked(TileByName(*dock, "A"));
    EXPECT_EQ(dock->TileCount(), 3);
    // Removing a tile shifts those behind it, so the selection is checked by tile and not by
    // position.
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), TileByName(*dock, "Berge"));

    // A file that cannot be removed is reported; its tile stays.
    const QString b = UserFile("torvalepp_vu_000001.ini");
    ASSERT_TRUE(QFile::remove(b));
    // Creates the file's own path as a folder with something in it, which cannot be removed as a
    // file.
    ASSERT_TRUE(QDir().mkpath(b + "/inner"));
    dock->deletePresetClicked(TileByName(*dock, "B"));
    // Both deletions went past the question, so the only box is the report of the failed removal.
    EXPECT_EQ(answers.boxTitles, QStringList{"Voreinstellung löschen"});
    // The count is still that of the first deletion: the tile stays as long as its entry could not
    // be removed.
    EXPECT_EQ(dock->TileCount(), 3);
}

// The post-processing dock that edits a deleted tile's stack lets go of it;
// one that edits another stack keeps that.
TEST_F(PresetFiles, DeletingAPresetTheEditorEditsLeavesTheEditorWithoutAStack)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"A", "user", "", 55}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000001.ini"), {"B", "user", "", 56}));
    CBareMainWindow window;
    // Dock and editor get the document of the same window, so that deleting a preset in one can
    // reach the other.
    auto dock = MakeDock(window.Document());
    SAnswers answers;
    TavPostProcessingDockWidget editor("Expertenmodus", nullptr, window.Document());
    CPostProcessing *b = TileByName(*dock, "B")->m_pPostProcessing;
    editor.SetCurrentPostProcessing(b);
    // The editor holds the stack of B, so removing A must not touch it.
    dock->deletePresetClicked(TileByName(*dock, "A"));
    EXPECT_EQ(editor.CurrentPostProcessing(), b);
    dock->deletePresetClicked(TileByName(*dock, "B"));
    // The stack of B is gone with its tile. An editor that kept the pointer would work on freed
    // memory, so it has to hold nullptr; b itself is no longer used.
    EXPECT_EQ(editor.CurrentPostProcessing(), nullptr);
}

// --- import --------------------------------------------------------------------------------

namespace {

// Field order matters: the tables fill these from the front, and whatever is not given keeps a
// default that makes an importable preset. {"1", nullptr} thus sets the stamp, leaves out the name
// and keeps the rest.
struct SKeys {
    const char *stamp = "100";
    const char *name = "Importiert";
    const char *category = "user";
    const char *family = "11";
    const char *major = "2";
    const char *minor = "23";
    const char *build = "2756";
};

// Writes the seven header keys; a null value leaves its key out.
void WriteKeys(const QString &path, const SKeys &k)
{
    // The path may lie in a subfolder that does not exist yet, such as the add-on folders.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSettings s(path, QSettings::IniFormat);
    auto put = [&s](const char *key, const char *v) {
        if (v)
            s.setValue(key, QString::fromLatin1(v));
    };
    put("TimeStamp", k.stamp);
    put("DisplayName", k.name);
    put("Category", k.category);
    put("VersionFamily", k.family);
    put("VersionMajor", k.major);
    put("VersionMinor", k.minor);
    put("VersionBuild", k.build);
    // Writes the keys to disk now, so the dock can read the file as soon as this returns.
    s.sync();
}

} // namespace

TEST_F(PresetFiles, ImportCodeTable)
{
    auto dock = MakeDock();
    QTemporaryDir outside;
    struct SCase {
        const char *what;
        SKeys keys;
        // 0 is importable, 1 to 3 mean a missing stamp, name or category, 4 a newer version, 5
        // already present and 6 part of an add-on.
        int code;
        // Put between the temporary folder and the file name; an empty one places the file
        // directly in the temporary folder.
        const char *folder;
    };
    // Later tests override earlier ones: a file without a time stamp but with family 12 gives 4,
    // not 1. The version is only compared when all four version keys exist. The large values guard
    // against overflow: 429 * 10^7 is 4290000000, which is -4967296 in 32 bits and would look
    // older, and build 4294967297 would shrink to 1.
    const std::vector<SCase> cases = {
        {"complete", {}, 0, ""},
        {"no time stamp", {nullptr}, 1, ""},
        {"no name", {"1", nullptr}, 2, ""},
        {"no category", {"1", "n", nullptr}, 3, ""},
        {"no time stamp, family 12", {nullptr, "n", "user", "12"}, 4, ""},
        {"family 12", {"1", "n", "user", "12"}, 4, ""},
        {"2.23.2756 is this program", {}, 0, ""},
        {"2.23.2757 is newer", {"1", "n", "user", "11", "2", "23", "2757"}, 4, ""},
        {"2.24.0", {"1", "n", "user", "11", "2", "24", "0"}, 4, ""},
        {"3.0.0", {"1", "n", "user", "11", "3", "0", "0"}, 4, ""},
        {"1.99.99999 is older", {"1", "n", "user", "11", "1", "99", "99999"}, 0, ""},
        {"three version keys: no test", {"1", "n", "user", nullptr, "99", "0", "0"}, 0, ""},
        // 429 * 10^7 wraps to a negative number in 32 bits.
        {"major 429 does not wrap", {"1", "n", "user", "11", "429", "0", "0"}, 4, ""},
        {"largest int major", {"1", "n", "user", "11", "2147483647", "0", "0"}, 4, ""},
        {"64-bit major", {"1", "n", "user", "11", "9223372036854775807", "99", "99"}, 4, ""},
        {"build beyond 32 bits", {"1", "n", "user", "11", "0", "0", "4294967297"}, 4, ""},
        {"major not a number", {"1", "n", "user", "11", "zwei", "0", "0"}, 0, ""},
        {"add-on folder", {}, 6, "/pp_va_pack"},
        {"duplicate of a system preset", {"777", "Porzellan", "natural"}, 5, ""},
    };
    int n = 0;
    for (const SCase &c : cases) {
        // The running number gives every case its own file, so no keys are left over from the case
        // before.
        const QString path = outside.path() + c.folder + QString("/candidate_%1.ini").arg(n++);
        WriteKeys(path, c.keys);
        EXPECT_EQ(dock->CheckSettingsImportable(path), c.code) << c.what;
    }
    // A missing file has none of the keys: the last missing one counts.
    EXPECT_EQ(dock->CheckSettingsImportable(outside.path() + "/missing.ini"), 3);
    // Checking is read-only; even the candidates with code 0 were not copied.
    EXPECT_TRUE(UserFiles(UserFolder()).isEmpty());
}

TEST_F(PresetFiles, ImportListsEveryOutcomeAndAddsTilesOnlyForCopies)
{
    auto dock = MakeDock();
    SAnswers answers;
    QTemporaryDir outside;
    const QString ok = outside.path() + "/ok.ini";
    const QString twin = outside.path() + "/twin.ini";
    const QString faulty = outside.path() + "/faulty.ini";
    const QString newer = outside.path() + "/newer.ini";
    const QString addon = outside.path() + "/pp_va_x/addon.ini";
    // Both files get the same keys. The first is imported, and the second must then be found among
    // the presets added in this same run.
    WriteKeys(ok, {});
    WriteKeys(twin, {});
    WriteKeys(faulty, {nullptr});
    WriteKeys(newer, {"1", "n", "user", "11", "3", "0", "0"});
    // The keys alone would make this one importable; its folder pp_va_x is what marks it as part
    // of an add-on.
    WriteKeys(addon, {"2", "n2"});
    QStringList picked = {ok, twin, faulty, newer, addon};
    // With backslashes the file must still be found and listed by its bare name; otherwise it
    // would appear as faulty instead of already present.
    picked[1].replace('/', '\\');
    // The hook captures local variables by reference, so it is emptied right after the call.
    TavMainWindowAccess::OpenFileNamesHook() = [&](QWidget *, const QString &caption, const QString &,
                                                   const QString &filter) {
        EXPECT_EQ(caption, "Presets importieren");
        EXPECT_EQ(filter, "ini (*.ini)");
        return picked;
    };
    dock->importButtonClicked();
    TavMainWindowAccess::OpenFileNamesHook() = {};

    // Five files were picked, but only ok.ini adds a tile to the two system presets.
    EXPECT_EQ(dock->TileCount(), 3);
    EXPECT_EQ(UserFiles(UserFolder()), QStringList{"torvalepp_vu_000000.ini"});
    QFile copy(UserFile("torvalepp_vu_000000.ini")), original(ok);
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly) && original.open(QIODevice::ReadOnly));
    // An import copies the file byte for byte, without rewriting keys or stamp.
    EXPECT_EQ(copy.readAll(), original.readAll());
    // The groups come in a fixed order, not in the order of picking: newer.ini is listed before
    // faulty.ini although it was picked after it. Two line breaks separate the groups.
    const QString expected = "<font color=\"#5fbf5f\">Importierte Presets:<br/> - ok.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Bereits vorhandene Presets:<br/> - twin.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Inkompatible Presets:<br/> - newer.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - faulty.ini</font><br/><br/>"
                             "<font color=\"#bf5f5f\">Zu Addons gehörende Presets:<br/> - addon.ini</font>";
    EXPECT_EQ(dock->LastImportReport(), expected);
    EXPECT_EQ(answers.boxTitles, QStringList{"Preset Import Messagetitle"});
}

TEST_F(PresetFiles, ImportBesideAnUnnumberedNameAddsOneTileAndAltersNoFile)
{
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"Null", "user", "", 5}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000001.ini"), {"Eins", "user", "", 6}));
    // This name sorts behind the numbered ones, so the last file by name is not the one with the
    // highest number.
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_zz.ini"), {"Ohne Nummer", "user", "", 7}));
    auto dock = MakeDock();
    ASSERT_EQ(dock->TileCount(), 5);
    SAnswers answers;
    QTemporaryDir outside;
    const QString ok = outside.path() + "/ok.ini";
    WriteKeys(ok, {});
    TavMainWindowAccess::OpenFileNamesHook() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{ok};
    };
    dock->importButtonClicked();
    TavMainWindowAccess::OpenFileNamesHook() = {};
    EXPECT_EQ(dock->TileCount(), 6);
    // The existing number 1 must not be overwritten; the import goes to number 2.
    EXPECT_EQ(Key(UserFile("torvalepp_vu_000001.ini"), "DisplayName"), "Eins");
    EXPECT_EQ(Key(UserFile("torvalepp_vu_000002.ini"), "DisplayName"), "Importiert");
}

TEST_F(PresetFiles, ImportWithNothingChosenShowsNothing)
{
    auto dock = MakeDock();
    SAnswers answers;
    TavMainWindowAccess::OpenFileNamesHook() = [](QWidget *, const QString &, const QString &, const QString &) {
        // An empty list is what a cancelled file dialog gives; the import then ends without a
        // report box.
        return QStringList();
    };
    dock->importButtonClicked();
    TavMainWindowAccess::OpenFileNamesHook() = {};
    EXPECT_TRUE(answers.boxTitles.isEmpty());
}

TEST_F(PresetFiles, ImportWhoseCopyFailsIsListedAsFailedAndAddsNoTile)
{
    auto dock = MakeDock();
    SAnswers answers;
    QTemporaryDir outside;
    const QString ok = outside.path() + "/ok.ini";
    WriteKeys(ok, {});
    // A file where the data folder should be: nothing can be copied into it.
    ASSERT_TRUE(QDir(UserFolder()).removeRecursively());
    QFile blocker(UserFolder());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TavMainWindowAccess::OpenFileNamesHook() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{ok};
    };
    dock->importButtonClicked();
    TavMainWindowAccess::OpenFileNamesHook() = {};
    EXPECT_EQ(dock->TileCount(), 2);
    // The file itself passes the check, so it is the failed copy that puts it among the faulty
    // ones. Groups without files leave no heading in the report.
    EXPECT_EQ(dock->LastImportReport(), "<font color=\"#bf5f5f\">Fehlerhafte Presets:<br/> - ok.ini</font>");
}

TEST_F(PresetFiles, ImportedNamesAreEscapedInTheReport)
{
    auto dock = MakeDock();
    SAnswers answers;
    QTemporaryDir outside;
    const QString odd = outside.path() + "/<b>x&y.ini";
    // Without a time stamp the file is refused, which shows that names in the lists of refused
    // files are escaped too.
    WriteKeys(odd, {nullptr});
    TavMainWindowAccess::OpenFileNamesHook() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{odd};
    };
    dock->importButtonClicked();
    TavMainWindowAccess::OpenFileNamesHook() = {};
    // The report is rich text; an unescaped <b> would act as a tag and vanish from the name shown.
    EXPECT_TRUE(dock->LastImportReport().contains(" - &lt;b&gt;x&amp;y.ini"));
}

// --- export ------------------------------------------------------------------------------------

TEST_F(PresetFiles, ExportImportRoundTrip)
{
    auto dock = MakeDock();
    SAnswers answers;
    QTemporaryDir outside;
    // Stays null until the save dialog is asked for, which is how the next check sees that no
    // dialog came up.
    QString proposal;
    QString target = outside.path() + "/export.ini";
    TavMainWindowAccess::SaveFileNameHook() = [&](QWidget *, const QString &caption, const QString &proposed,
                                                  const QString &filter) {
        EXPECT_EQ(caption, "Preset exportieren");
        EXPECT_EQ(filter, "ini (*.ini)");
        proposal = proposed;
        return target;
    };
    // Both hooks refer to the same target, so an import picks the file exported just before, also
    // after target is changed.
    TavMainWindowAccess::OpenFileNamesHook() = [&](QWidget *, const QString &, const QString &, const QString &) {
        return QStringList{target};
    };

    // Without a selection nothing is asked.
    dock->resetLabelHighlights();
    dock->exportButtonClicked();
    EXPECT_TRUE(proposal.isNull());

    // A system preset goes out as a user preset and comes back as a new one.
    dock->LabelClicked(TileByName(*dock, "Porzellan"));
    dock->exportButtonClicked();
    // The proposal is the preset's display name, without an extension.
    EXPECT_TRUE(proposal.endsWith("/Porzellan"));
    EXPECT_EQ(Key(target, "Category"), "user");
    // The exported system preset gets a new stamp. With the old one it would stand for the preset
    // already here, and the import below is expected to add a tile.
    EXPECT_NE(Key(target, "TimeStamp"), "777");
    // The change of category concerns the exported file only.
    EXPECT_EQ(Key(SystemFile("torvalepp_v1_a.ini"), "Category"), "natural");
    dock->importButtonClicked();
    EXPECT_EQ(dock->TileCount(), 3);
    EXPECT_EQ(UserFiles(UserFolder()), QStringList{"torvalepp_vu_000000.ini"});

    // The user preset exported again is already present.
    dock->LabelClicked(dock->GetPresetGroupBox(2));
    target = outside.path() + "/again.ini";
    dock->exportButtonClicked();
    // A user preset keeps its stamp on export, so the import recognises it as already present and
    // adds no tile.
    EXPECT_EQ(Key(target, "TimeStamp"), Key(UserFile("torvalepp_vu_000000.ini"), "TimeStamp"));
    dock->importButtonClicked();
    EXPECT_EQ(dock->TileCount(), 3);
    EXPECT_TRUE(dock->LastImportReport().contains("Bereits vorhandene Presets:<br/> - again.ini"));

    // A file that cannot be written is reported.
    answers.boxTitles.clear();
    // The target is now the folder itself, which cannot be opened as a file. The titles were
    // cleared first because the imports left their report boxes in the list.
    target = outside.path();
    dock->exportButtonClicked();
    EXPECT_EQ(answers.boxTitles, QStringList{"Preset exportieren"});

    // The hooks refer to locals of this test and must not outlive it.
    TavMainWindowAccess::SaveFileNameHook() = {};
    TavMainWindowAccess::OpenFileNamesHook() = {};
}

TEST_F(PresetFiles, ExportOfAnUnnamedPresetProposesMyPreset)
{
    // With an empty display name there is nothing to build a file name from, so a fixed one is
    // proposed.
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_000000.ini"), {"", "user", "", 55}));
    auto dock = MakeDock();
    QString proposal;
    TavMainWindowAccess::SaveFileNameHook() = [&](QWidget *, const QString &, const QString &proposed,
                                                  const QString &) {
        proposal = proposed;
        // A null name stands for a cancelled dialog: the proposal has been recorded, and no export
        // is needed.
        return QString();
    };
    dock->LabelClicked(dock->GetPresetGroupBox(2));
    dock->exportButtonClicked();
    TavMainWindowAccess::SaveFileNameHook() = {};
    EXPECT_TRUE(proposal.endsWith("/MyPreset"));
}
