// The loading road reads the RAW development window: its rotation and
// scaling options shape the loaded picture, and with "Fenster immer
// anzeigen" the window comes first and a cancel stops the load.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "raw/crawmodule.h"
#include "raw/crawmodulecontrols.h"
#include "raw/crawmoduleprofile.h"
#include "raw/crawmoduleprofilecontrols.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <exiv2/exiv2.hpp>

#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QListWidget>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>
#include "tavrawdevelopmentwindow_testaccess.h"

namespace {

// A 16-bit TIFF tagged "turn 90 degrees clockwise for display", named like
// a camera's DNG (which is a TIFF as well).
QString WriteTaggedPicture(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 37 + y * 23 + c * 9000) & 0xffff);
    const QString tif = dir.path() + "/picture.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(tif, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    auto image = Exiv2::ImageFactory::open(QFile::encodeName(tif).toStdString());
    image->readMetadata();
    image->exifData()["Exif.Image.Orientation"] = uint16_t(6);
    image->writeMetadata();
    const QString path = dir.path() + "/" + name;
    QFile::remove(path);
    EXPECT_TRUE(QFile::rename(tif, path));
    return path;
}

} // namespace

TEST(RawLoading, RotationAndScaleComeFromTheWindow)
{
    QTemporaryDir dir;
    const QString dng = WriteTaggedPicture(dir, "shot.dng", 1200, 1040);
    const struct {
        const char *what;
        bool rotate;
        double scale;
        unsigned width, height;
    } cases[] = {
        {"as stored", false, 100.0, 1200, 1040},
        {"turned upright", true, 100.0, 1040, 1200},
        {"a quarter of the pixels", false, 25.0, 600, 520},
    };
    TavMainWindow window(-1, QString(), "Linux");
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    ASSERT_NE(raw, nullptr);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(raw)->setChecked(c.rotate);
        TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(raw)->setValue(c.scale);
        TavMainWindowTestAccess::loadImage(window, dng, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        EXPECT_EQ(window.Document().ExposureSeries()->m_uiWidth, c.width);
        EXPECT_EQ(window.Document().ExposureSeries()->m_uiHeight, c.height);
    }
    TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(raw)->setChecked(false);
    TavRAWDevelopmentWindowTestAccess::m_pScaleSpinBox(raw)->setValue(100.0);
}

TEST(RawLoading, TheWindowComesFirstWhenAskedAndACancelStopsTheLoad)
{
    QTemporaryDir dir;
    const QString dng = WriteTaggedPicture(dir, "shot.dng", 700, 600);
    TavMainWindow window(-1, QString(), "Linux");
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    int shown = 0;
    bool confirm = false;
    TavMainWindow::s_RunToolWindow = [&](QDialog *w) {
        if (w == raw) {
            ++shown;
            TavRAWDevelopmentWindowTestAccess::m_bConfirmed(raw) = confirm;
        }
        return 0;
    };
    MP_UI_SetRawDevOnLoadMode(1);
    TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(false);
    TavMainWindowTestAccess::loadImage(window, dng, true);
    EXPECT_EQ(shown, 0);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);

    TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(true);
    const CExposureSeries *open = window.Document().ExposureSeries();
    TavMainWindowTestAccess::loadImage(window, dng, true);
    EXPECT_EQ(shown, 1);
    // Cancelled: nothing new is loaded, and the open photo stays.
    EXPECT_EQ(window.Document().ExposureSeries(), open);

    confirm = true;
    TavMainWindowTestAccess::loadImage(window, dng, true);
    EXPECT_EQ(shown, 2);
    EXPECT_NE(window.Document().ExposureSeries(), nullptr);

    // Loads without the RAW development step do not show it.
    MP_UI_SetRawDevOnLoadMode(0);
    TavMainWindowTestAccess::loadImage(window, dng, true);
    EXPECT_EQ(shown, 2);
    MP_UI_SetRawDevOnLoadMode(1);
    TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(false);
    TavMainWindow::s_RunToolWindow = nullptr;
}

// Other RAW types are known by their extension only; one that holds no
// picture is refused with a message, and nothing is loaded.
TEST(RawLoading, AnUnreadableRawFileLoadsNothing)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    // The refusal goes to the progress window, which would wait for the user.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
    for (const char *name : {"broken.cr2", "broken.nef", "broken.arw"}) {
        SCOPED_TRACE(name);
        QFile f(dir.path() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(4096, 'x'));
        f.close();
        TavMainWindowTestAccess::loadImage(window, f.fileName(), true);
        EXPECT_EQ(window.Document().ExposureSeries(), nullptr);
    }
}

// A camera profile saved for the camera applies when the user accepts the
// RAW adjustment window: loading the RAW file again gives the picture as
// developed without it, every opening of the window starts from the saved
// profile, a cancelled window leaves the picture as it was, and an accepted
// one develops it with the profile's values.
TEST(RawLoading, ASavedProfileReachesThePictureWhenTheWindowIsAccepted)
{
    QDir(CRawModuleProfile::GetDirName()).removeRecursively();
    QTemporaryDir dir;
    const QString dng = WriteTaggedPicture(dir, "profiled.dng", 1200, 1040);
    TavMainWindow window(-1, QString(), "Linux");
    ASSERT_NE(g_pRAWDevelopment, nullptr);
    TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(g_pRAWDevelopment)->setChecked(false);
    ASSERT_NE(g_pRawModule, nullptr);
    auto picture = [&window] {
        const CExposure *e = window.Document().ExposureSeries()->GetExposures().first();
        return std::vector<unsigned short>(e->m_pusBuffer,
                                           e->m_pusBuffer + std::size_t(e->m_uiWidth) * e->m_uiHeight * 3);
    };
    TavMainWindowTestAccess::loadImage(window, dng, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const std::vector<unsigned short> plain = picture();
    const QString camera = window.Document().ExposureSeries()->GetProfileName(true);

    // The camera's profile, saved with a warm white balance.
    CRawModuleProfile profile;
    profile.m_strFileName = camera + ".prf";
    profile.m_Data = g_pRawModule->GetControls()->m_DefaultData;
    profile.m_Data.strName = camera;
    profile.m_Data.strHash = g_pRawModule->GetProfileControls()->HashFilename(profile.m_strFileName);
    profile.m_Data.SetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE, 0.9f);
    ASSERT_TRUE(profile.Store());

    TavMainWindowTestAccess::loadImage(window, dng, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    EXPECT_TRUE(picture() == plain) << "a load develops without the RAW adjustment";

    float shown = -1.0f;
    GUI::CDialog::EResult answer = GUI::CDialog::eREJECTED;
    const auto previous = CRawModule::s_RunDialog;
    CRawModule::s_RunDialog = [&](CRawModule *raw) {
        raw->show(); // the show event selects the camera's profile
        shown = raw->GetData().GetValue(SRawModuleData::eWHITEBALANCE_TEMPERATURE);
        raw->hide();
        return answer;
    };
    TavMainWindowTestAccess::rawModule(window);
    EXPECT_NEAR(shown, 0.9f, 1e-4f) << "the window opens with the saved profile";
    EXPECT_TRUE(picture() == plain) << "a cancelled window changes nothing";
    answer = GUI::CDialog::eACCEPTED;
    TavMainWindowTestAccess::rawModule(window);
    EXPECT_NEAR(shown, 0.9f, 1e-4f);
    EXPECT_FALSE(picture() == plain) << "the accepted profile develops the picture";
    CRawModule::s_RunDialog = previous;
    window.ReleaseDocument();
    QDir(CRawModuleProfile::GetDirName()).removeRecursively();
}

// What the RAW development window keeps over a restart: its groups and
// options, white balance on included, with the light source as it was
// chosen. Chosen back to "automatisch", the next start measures the white
// of each picture again rather than applying the temperature chosen before.
TEST(RawLoading, ARestartKeepsTheWhiteBalanceGroupAndStartsFromAutomatic)
{
    {
        TavMainWindow window(-1, QString(), "Linux");
        TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
        ASSERT_NE(raw, nullptr);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(true);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(11); // "Nebel", 8000 K
        EXPECT_NEAR(TavRAWDevelopmentWindowTestAccess::m_fWhiteBalanceTemperature(raw), 8000.0f, 1.0f);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(0); // "automatisch" again
        raw->done(QDialog::Accepted);
        EXPECT_LT(Helper::RawSettings().fWhiteBalanceTemperature, 0.0f);
    }
    TavMainWindow window(-1, QString(), "Linux");
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;
    ASSERT_NE(raw, nullptr);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->isChecked());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->currentRow(), 0);
    EXPECT_TRUE(Helper::RawSettings().bWhiteBalance);
    EXPECT_LT(Helper::RawSettings().fWhiteBalanceTemperature, 0.0f) << "a stale temperature reaches the loader";
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(false);
    raw->done(QDialog::Accepted);
}
