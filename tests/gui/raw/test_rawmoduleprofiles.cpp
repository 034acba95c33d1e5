// Camera profiles: the profile made for a new camera, validation by the
// digest of the file name, profiles of the same name, saving and its
// question, and a failed write told to the user.
#include "raw/crawmoduleprofilecontrols.h"
#include "rawmodule_panel_fixture.h"
#include "mainwindow/tavmainwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "gui_combobox.h"
#include "gui_pushbutton.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSettings>
#include "tavmainwindow_testaccess.h"

namespace {

using D = SRawModuleData;

// Runs each test on an empty profile folder with a freshly built window. Init() of the profile
// controls is left to the tests, because it reads the folder and creates the camera's profile:
// files that a test wants found must be written before it.
struct RawProfileTest : RawPanelTest {
    void SetUp() override
    {
        RawPanelTest::SetUp();
        QDir(CRawModuleProfile::GetDirName()).removeRecursively();
        Build();
        // Inactive values are left out of a stored profile, so without this the values the tests
        // read back could be missing from the files.
        ActivateAllRawModuleValues();
    }
    void TearDown() override
    {
        QDir(CRawModuleProfile::GetDirName()).removeRecursively();
        RawPanelTest::TearDown();
    }
    CRawModuleProfileControls *Profiles() const { return window->GetProfileControls(); }
    GUI::CComboBox *Combo() const { return Profiles()->m_pProfileComboBox; }
    QString Dir() const { return CRawModuleProfile::GetDirName(); }
    // A valid profile file of the given name for the given camera.
    void WriteProfile(const QString &file, const QString &camera, float sepia)
    {
        CRawModuleProfile p;
        p.m_strFileName = file;
        // Starting from the defaults gives the profile a full set of values; sepia is then the one
        // that tells it apart.
        p.m_Data = Panel()->m_DefaultData;
        p.m_Data.strName = camera;
        // The digest is taken from the file name, not from the camera name; with any other digest
        // Init() would reject the file.
        p.m_Data.strHash = Profiles()->HashFilename(file);
        p.m_Data.SetValue(D::eFX_SEPIA, sepia);
        // A failed assertion leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(p.Store());
    }
    QStringList ComboTexts() const
    {
        QStringList t;
        for (int i = 0; i < Combo()->count(); ++i)
            t << Combo()->itemText(i);
        return t;
    }
};

} // namespace

TEST_F(RawProfileTest, FirstOpeningCreatesTheCamerasProfile)
{
    ASSERT_FALSE(QDir(Dir()).exists());
    Profiles()->Init();
    EXPECT_TRUE(host.asked.isEmpty());
    ASSERT_TRUE(QFile::exists(Dir() + "Unknown.prf"));
    EXPECT_EQ(Profiles()->m_pLabel->text(), "Profile (1):");
    EXPECT_EQ(ComboTexts(), QStringList({"Unknown"}));
    // Init() fills the list but selects nothing; OnSetAutoProfile() makes the selection below.
    EXPECT_EQ(Combo()->currentIndex(), -1);
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(Dir()).entryList(QDir::Files | QDir::Hidden), QStringList({"Unknown.prf"}));
    QSettings settings(Dir() + "Unknown.prf", QSettings::IniFormat);
    EXPECT_EQ(settings.value("Header/strName").toString(), "Unknown");
    EXPECT_EQ(settings.value("Header/strHash").toString(), Profiles()->HashFilename("Unknown.prf"));
    EXPECT_EQ(Profiles()->HashFilename("Unknown.prf").size(), 32);

    // Moves the data away from the defaults, so that the equality below proves the profile was
    // really loaded.
    window->GetData().SetValue(D::eFX_GRAIN, 0.9f);
    Profiles()->OnSetAutoProfile();
    EXPECT_EQ(Combo()->currentIndex(), 0);
    EXPECT_TRUE(window->GetData().AreSettingsEqual(Panel()->m_DefaultData));
    EXPECT_EQ(window->GetData().strName, "Unknown");
}

TEST_F(RawProfileTest, AProfileCopiedToAnotherNameIsRejected)
{
    WriteProfile("Canon EOS 5D.prf", "Canon EOS 5D", 0.4f);
    ASSERT_TRUE(QFile::copy(Dir() + "Canon EOS 5D.prf", Dir() + "Copy.prf"));
    // With the original gone, the copy is the only candidate. It still carries the digest of
    // "Canon EOS 5D.prf", which does not fit "Copy.prf".
    ASSERT_TRUE(QFile::remove(Dir() + "Canon EOS 5D.prf"));
    Profiles()->Init();
    EXPECT_EQ(ComboTexts(), QStringList({"Unknown"}));
    EXPECT_TRUE(QFile::exists(Dir() + "Copy.prf")); // left on disk untouched
    // Under its first name the unchanged content is valid again, and a repeated Init() reads the
    // folder anew.
    ASSERT_TRUE(QFile::rename(Dir() + "Copy.prf", Dir() + "Canon EOS 5D.prf"));
    Profiles()->Init();
    EXPECT_EQ(ComboTexts(), QStringList({"Canon EOS 5D", "Unknown"}));
    // The other camera's profile can be chosen; the auto button leads back.
    Combo()->setCurrentIndex(0);
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eFX_SEPIA), 0.4f);
    // Refreshes the enabled states first, since click() does nothing on a disabled button.
    Profiles()->UpdateControls();
    EXPECT_TRUE(Profiles()->m_pAutoProfileButton->isEnabled());
    Profiles()->m_pAutoProfileButton->click();
    EXPECT_EQ(Combo()->currentText(), "Unknown");
}

TEST_F(RawProfileTest, TwoProfilesOfOneNameAreBothReachable)
{
    WriteProfile("a.prf", "Nikon Z6", 0.2f);
    WriteProfile("b.prf", "Nikon Z6", 0.7f);
    Profiles()->Init();
    ASSERT_EQ(ComboTexts(), QStringList({"Nikon Z6", "Nikon Z6", "Unknown"}));
    // Which of the two equal names comes first is left open: the values are collected in list
    // order and sorted before they are compared.
    QList<float> seen;
    for (int i = 0; i < 2; ++i) {
        Combo()->setCurrentIndex(i);
        seen << window->GetData().GetValue(D::eFX_SEPIA);
    }
    std::sort(seen.begin(), seen.end());
    EXPECT_FLOAT_EQ(seen[0], 0.2f);
    EXPECT_FLOAT_EQ(seen[1], 0.7f);
    // Saving the one selected writes its own file and its own list entry.
    window->GetData().SetValue(D::eFX_AURA, 0.6f);
    // The loop leaves entry 1 selected, which may be either file, so the name is taken from the
    // current profile.
    const QString file = Profiles()->m_CurrentProfile.m_strFileName;
    const float sepia = window->GetData().GetValue(D::eFX_SEPIA);
    Profiles()->SaveProfile();
    QSettings settings(Dir() + file, QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("Param/eFX_AURA").toFloat(), 0.6f);
    for (const CRawModuleProfile &p : Profiles()->m_vProfiles)
        if (p.m_Data.strName == "Nikon Z6") {
            // Compares two truth values, so it checks both directions: if b.prf was saved, its
            // list entry must hold 0.6 and that of a.prf must not.
            EXPECT_EQ(p.m_Data.GetValue(D::eFX_AURA) == 0.6f, p.m_strFileName == file) << p.m_strFileName.toStdString();
        }
    // Saving must not switch the data to the other profile of the same name.
    EXPECT_FLOAT_EQ(window->GetData().GetValue(D::eFX_SEPIA), sepia);
}

TEST_F(RawProfileTest, TheClosingQuestionComesOnlyForChangedValues)
{
    Profiles()->Init();
    Profiles()->OnSetAutoProfile();
    Profiles()->UpdateControls();
    EXPECT_FALSE(Profiles()->m_pSaveProfileButton->isEnabled());
    EXPECT_FALSE(Profiles()->m_pResetToDefaultsButton->isEnabled());
    Profiles()->SaveProfileQuestion();
    EXPECT_TRUE(host.asked.isEmpty());

    window->GetData().SetValue(D::eEXPOSE_CONTRAST, 0.8f);
    Profiles()->UpdateControls();
    EXPECT_TRUE(Profiles()->m_pSaveProfileButton->isEnabled());
    EXPECT_TRUE(Profiles()->m_pResetToDefaultsButton->isEnabled());
    // Reads the bytes in a lambda so that the file is closed again before anything may write to
    // it.
    const QByteArray before = [&] {
        QFile f(Dir() + "Unknown.prf");
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    // The host gives this answer to each question and records the text in asked as "title|text".
    host.answer = false;
    Profiles()->SaveProfileQuestion();
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_TRUE(host.asked[0].startsWith("Profil speichern|Soll das Profil gespeichert werden?"));
    QFile f(Dir() + "Unknown.prf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    host.answer = true;
    // Declining left the changed value in the window, so the question comes up again and this time
    // writes the file.
    Profiles()->SaveProfileQuestion();
    QSettings settings(Dir() + "Unknown.prf", QSettings::IniFormat);
    EXPECT_FLOAT_EQ(settings.value("Param/eEXPOSE_CONTRAST").toFloat(), 0.8f);

    // With nothing selected every button is off.
    Combo()->setCurrentIndex(-1);
    Profiles()->UpdateControls();
    EXPECT_FALSE(Profiles()->m_pAutoProfileButton->isEnabled());
    EXPECT_FALSE(Profiles()->m_pResetToProfileButton->isEnabled());
}

TEST_F(RawProfileTest, AnInvalidFileOfTheCamerasNameIsReplacedOnlyWhenTheUserAgrees)
{
    ASSERT_TRUE(QDir().mkpath(Dir()));
    {
        QFile f(Dir() + "Unknown.prf");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // There is no digest in it, so the file is not a valid profile, yet it occupies the name
        // the camera's new profile needs.
        f.write("[Header]\nstrName=My own notes\n");
    }
    host.answer = false;
    Profiles()->Init();
    ASSERT_EQ(host.asked.size(), 1);
    EXPECT_TRUE(host.asked[0].contains("Unknown.prf"));
    QFile f(Dir() + "Unknown.prf");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("[Header]\nstrName=My own notes\n"));
    // The camera's profile is there for this session, and is never written.
    EXPECT_EQ(ComboTexts(), QStringList({"Unknown"}));
    Profiles()->OnSetAutoProfile();
    window->GetData().SetValue(D::eFX_FOG, 0.5f);
    // The data has changed, but no question appears: the count stays at the one from Init().
    Profiles()->SaveProfileQuestion();
    EXPECT_EQ(host.asked.size(), 1);

    host.answer = true;
    // Init() finds the same invalid file and asks again; the yes now lets it be replaced.
    Profiles()->Init();
    QSettings settings(Dir() + "Unknown.prf", QSettings::IniFormat);
    EXPECT_EQ(settings.value("Header/strName").toString(), "Unknown");
}

TEST_F(RawProfileTest, AFailedWriteIsReported)
{
    // A folder where the profile file should be: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(Dir() + "Unknown.prf"));
    host.answer = true;
    Profiles()->Init();
    // The first entry is the question about replacing what stands there, the second the failure
    // message. Answering no would end before the write is tried.
    ASSERT_EQ(host.asked.size(), 2) << host.asked.join("\n").toStdString();
    EXPECT_TRUE(host.asked[1].startsWith("Profil speichern|Das Profil konnte nicht gespeichert werden:"));
    EXPECT_TRUE(host.asked[1].contains(Dir() + "Unknown.prf"));
    EXPECT_TRUE(QFileInfo(Dir() + "Unknown.prf").isDir());
}

TEST_F(RawProfileTest, TheCameraNameBecomesASafeFileName)
{
    TavMainWindow main(-1, QString(), "Linux");
    // Kept so that the window's own series can be put back before the local one is destroyed.
    CExposureSeries *saved = main.Document().ExposureSeries();
    CExposureSeries series(CExposureSeries::eBatchSeries);
    auto *e = new CExposure;
    e->m_sCameraMaker = "../../etc";
    e->m_sCameraModel = "cam/../x.y";
    e->m_bMaster = true;
    series.AddExposure(e);
    TavMainWindowTestAccess::m_pExposureSeries(main) = &series;
    // The window from SetUp() was built before this camera existed; a new one is built while the
    // replaced series is in place.
    window.reset();
    Build();
    Profiles()->Init();
    TavMainWindowTestAccess::m_pExposureSeries(main) = saved;
    const QStringList files = QDir(Dir()).entryList(QDir::Files);
    // One plain file directly in the folder means that the slashes of the camera name opened no
    // subfolders.
    ASSERT_EQ(files.size(), 1) << files.join(",").toStdString();
    EXPECT_FALSE(files[0].contains('/'));
    // Cuts off the four characters of ".prf" first, so that only dots from the camera name can be
    // found.
    EXPECT_FALSE(files[0].chopped(4).contains('.')) << files[0].toStdString();
    EXPECT_TRUE(files[0].endsWith(".prf"));
    // Nothing was written outside the profile folder.
    EXPECT_FALSE(QFile::exists(Dir() + "../../etc"));
    // The window is a member of the fixture and would otherwise outlive the local main window.
    window.reset();
}

TEST_F(RawProfileTest, AProfileStoredForASmallPictureOmitsTheValuesItCannotUse)
{
    // Must come after SetUp(), which activated every value, and before the next line, which writes
    // the file from the values active then.
    Panel()->Init(); // no picture: every control with a minimum size is inactive
    Profiles()->Init();
    QSettings settings(Dir() + "Unknown.prf", QSettings::IniFormat);
    EXPECT_TRUE(settings.contains("Param/eFX_SEPIA"));
    EXPECT_TRUE(settings.contains("Param/eDISTORTION_AUTOFIT"));
    EXPECT_TRUE(settings.contains("Param/eWHITEBALANCE_RED"));
    EXPECT_FALSE(settings.contains("Param/eDETAIL_CLARITY"));
    EXPECT_FALSE(settings.contains("Param/eDENOISE_BANDING"));
}
