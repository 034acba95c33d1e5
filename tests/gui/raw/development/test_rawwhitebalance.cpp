// The RAW development window's white balance on the loading road.
//
// The window's settings are those of every picture that is loaded while
// they are on, a JPEG as much as a camera file: with "Fenster immer
// anzeigen" the window comes before each load, and its white balance
// scales each channel of the loaded picture by (o - w), where w is the
// channel's white value and o one plus the mean of the three. The white
// values come from the colour of the chosen temperature mirrored about the
// middle of the scale (1000 + 15500 k, k = 0.35385185), so a preset tints
// the picture towards its own colour, the tint its row shows in the list;
// "automatisch" measures them from the picture instead: the means of
// every 4th pixel of every 4th row, squared.
//
// The expectations are computed here from those formulas and the picture
// loaded with the white balance off.
#include "dng_fixture.h"

#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "raw/crawmodule.h"
#include "raw/crawmodulecontrols.h"
#include "raw/crawmodulelowercontrols.h"
#include "raw/crawmoduleprofile.h"
#include "raw/crawmoduleprofilecontrols.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "raw/tavwhitebalancespinbox.h"
#include "gui_pushbutton.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSpinBox>
#include <QDialog>
#include <QGroupBox>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>
#include "tavrawdevelopmentwindow_testaccess.h"

namespace {

using W3 = std::array<double, 3>;

// The colour of a temperature, each channel 0..1 and squared.
W3 TemperatureColour(double t)
{
    const double p = std::pow(t, -1.5), l = std::log(t);
    const double c[3] = {5.61e7 * p + 148.0, t > 6500.0 ? 3.52e7 * p + 184.0 : 100.04 * l - 623.6, 194.18 * l - 1448.6};
    W3 w{};
    for (int i = 0; i < 3; ++i) {
        const double v = std::min(255.0, std::max(0.0, c[i])) / 255.0;
        w[i] = v * v;
    }
    return w;
}

double Mirrored(double t)
{
    const double k = 0.353851854801178, u = (t - 1000.0) / 15500.0;
    const double v = u < k ? k + (k - u) / k * (1.0 - k) : k - (u - k) / (1.0 - k) * k;
    return 1000.0 + 15500.0 * v;
}

W3 Factors(const W3 &w)
{
    const double o = (w[0] + w[1] + w[2]) * 0.33333 + 1.0;
    return {o - w[0], o - w[1], o - w[2]};
}

// A JPEG with a warm cast, mid-toned so that no factor clips it.
QString WriteJpeg(const QTemporaryDir &dir)
{
    QImage img(560, 520, QImage::Format_RGB888);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            img.setPixel(x, y, qRgb(90 + (x * 50) / 560, 70 + (y * 40) / 520, 40 + ((x + y) * 30) / 1080));
    const QString path = dir.path() + "/street.jpg";
    EXPECT_TRUE(img.save(path, "JPG", 95));
    return path;
}

class RawWhiteBalance : public ::testing::Test {
protected:
    void SetUp() override
    {
        raw = g_pRAWDevelopment;
        ASSERT_NE(raw, nullptr);
        jpeg = WriteJpeg(dir);
        dngtest::MakePicture(dng);
        dngPath = dir.path() + "/shot.dng";
        ASSERT_TRUE(dngtest::WriteDng(dngPath, dng));
        optimize = TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->isChecked();
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->setChecked(
            false); // stretches each channel by itself
        TavMainWindow::s_RunToolWindow = [this](QDialog *w) {
            if (w == raw) {
                ++shown;
                TavRAWDevelopmentWindowTestAccess::m_bConfirmed(raw) = true;
            }
            return 0;
        };
        MP_UI_SetRawDevOnLoadMode(1);
        TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(true);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(false);
        baseline = Load(jpeg);
        ASSERT_FALSE(baseline.empty());
    }
    void TearDown() override
    {
        TavMainWindow::s_RunToolWindow = nullptr;
        TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(0);
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->setChecked(optimize);
    }

    std::vector<unsigned short> Load(const QString &path)
    {
        TavMainWindowTestAccess::loadImage(window, path, true);
        if (window.Document().ExposureSeries() == nullptr ||
            window.Document().ExposureSeries()->GetExposures().isEmpty())
            return {};
        const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
        width = int(window.Document().ExposureSeries()->m_uiWidth);
        height = int(window.Document().ExposureSeries()->m_uiHeight);
        return {e->m_pusBuffer, e->m_pusBuffer + std::size_t(width) * height * 3};
    }

    // The picture's white measured as the library does it.
    W3 MeasuredWhite(const std::vector<unsigned short> &pic) const
    {
        W3 sum{};
        double n = 0.0;
        for (int y = 0; y < height; y += 4)
            for (int x = 0; x < width; x += 4, n += 1.0)
                for (int c = 0; c < 3; ++c)
                    sum[c] += pic[(std::size_t(y) * width + x) * 3 + c] / 65535.0;
        W3 w{};
        for (int c = 0; c < 3; ++c)
            w[c] = (sum[c] / n) * (sum[c] / n);
        return w;
    }

    // Every value of the loaded picture is the baseline's times the factor
    // of its channel. Tolerance 2: the truncation of the product and the
    // float round trip through XYZ that the development pass ends with.
    void ExpectScaled(const std::vector<unsigned short> &got, const W3 &f) const
    {
        ASSERT_EQ(got.size(), baseline.size());
        int wrong = 0;
        for (std::size_t i = 0; i < got.size(); ++i) {
            const double want = std::min(65535.0, baseline[i] * f[i % 3]);
            if (std::fabs(got[i] - want) > 2.0 && ++wrong <= 3)
                ADD_FAILURE() << "value " << i << " is " << got[i] << ", expected " << want << " (baseline "
                              << baseline[i] << ")";
        }
        EXPECT_EQ(wrong, 0) << "of " << got.size();
    }

    QTemporaryDir dir;
    QString jpeg, dngPath;
    dngtest::SDng dng;
    TavMainWindow window{-1, QString(), "Linux"};
    TavRAWDevelopmentWindow *raw = nullptr;
    std::vector<unsigned short> baseline;
    int width = 0, height = 0, shown = 0;
    bool optimize = true;
};

} // namespace

// A RAW picture is developed with the window's white balance on, then a
// JPEG is opened: the window comes first again and its settings of that
// moment are the JPEG's. "automatisch" balances the JPEG by its own white;
// a fixed tint (the mirrored -1 K, 18328 K: blue times 0.68) is wrong.
// Switched off, the JPEG is loaded as it is, whatever the RAW picture had.
TEST_F(RawWhiteBalance, AJpegAfterARawPictureGetsTheWindowsWhiteBalanceOfItsOwnLoad)
{
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(true);
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(1); // "Kerzenschein"
    const int before = shown;
    ASSERT_FALSE(Load(dngPath).empty());

    // "automatisch" on the JPEG.
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(0);
    const std::vector<unsigned short> automatic = Load(jpeg);
    EXPECT_EQ(shown, before + 2); // before the RAW picture and before the JPEG
    const W3 fa = Factors(MeasuredWhite(baseline));
    ExpectScaled(automatic, fa);
    // The picture is red-heavy: its red is taken down, its blue brought up.
    EXPECT_LT(fa[0], 1.0);
    EXPECT_GT(fa[2], 1.0);

    // "Kerzenschein" on the JPEG, after a RAW picture developed with it.
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(1);
    ASSERT_FALSE(Load(dngPath).empty());
    ExpectScaled(Load(jpeg), Factors(TemperatureColour(Mirrored(1500.0))));

    // Off: after a RAW picture developed with "Kerzenschein", the JPEG is
    // unchanged.
    ASSERT_FALSE(Load(dngPath).empty());
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(false);
    const std::vector<unsigned short> plain = Load(jpeg);
    EXPECT_EQ(plain, baseline);
}

// Each light source of the list, applied to the JPEG, scales its channels
// by the factors of the formula above; a preset below the middle of the
// scale (about 6485 K) makes the picture warmer, one above it cooler, the
// same way as the row's own tint leans.
TEST_F(RawWhiteBalance, EachLightSourceTintsThePictureTowardsItsOwnColour)
{
    TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(true);
    const struct {
        int row;
        double kelvin;
    } rows[] = {{1, 1500}, {2, 2680}, {3, 2800},  {4, 3000},  {5, 3200},  {6, 4000},  {7, 5000},
                {8, 5500}, {9, 5700}, {10, 7000}, {11, 8000}, {12, 9000}, {13, 15000}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kelvin);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(r.row);
        ASSERT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)
                      ->currentItem()
                      ->data(Qt::UserRole)
                      .toInt(),
                  int(r.kelvin));
        const std::vector<unsigned short> got = Load(jpeg);
        const W3 f = Factors(TemperatureColour(Mirrored(r.kelvin)));
        ExpectScaled(got, f);

        const W3 own = TemperatureColour(r.kelvin); // the row's tint in the list
        const double lean = own[0] - own[2];        // > 0 warm, < 0 cool
        if (std::fabs(lean) < 0.02)
            continue; // next to the middle the row is about white
        EXPECT_EQ(f[0] > f[2], lean > 0.0) << "red factor " << f[0] << ", blue factor " << f[2];
        double red = 0.0, blue = 0.0, red0 = 0.0, blue0 = 0.0;
        for (std::size_t i = 0; i < got.size(); i += 3) {
            red += got[i];
            blue += got[i + 2];
            red0 += baseline[i];
            blue0 += baseline[i + 2];
        }
        EXPECT_EQ(red / blue > red0 / blue0, lean > 0.0);
    }
}

// ---- the light source over the open picture and over a restart
//
// A photographer opens a DNG, opens "RAW-Entwicklung" from the menu, ticks
// the white balance, chooses "Mittagssonne" (5700 K) and confirms. The
// window's settings develop the pictures loaded after it; the open one
// keeps its development, and the window, opened over it, says so. The next
// load of the DNG is its development with the camera's white balance
// followed by the white balance of 5700 K: each channel times (o - w) of the
// mirrored temperature's colour, so R/G changes by f_R / f_G. A restart (a
// second window reading the same settings folder) shows "Mittagssonne"
// again and develops the DNG the same way, not with a white measured from
// the picture.

namespace {

struct SSession {
    TavMainWindow window{-1, QString(), "Linux"};
    TavRAWDevelopmentWindow *raw = g_pRAWDevelopment;

    std::vector<unsigned short> Picture()
    {
        const CExposureSeries *series = window.Document().ExposureSeries();
        if (series == nullptr || series->GetExposures().isEmpty() || series->GetExposures()[0]->m_pusBuffer == nullptr)
            return {};
        const CExposure *e = series->GetExposures()[0];
        return {e->m_pusBuffer, e->m_pusBuffer + std::size_t(series->m_uiWidth) * series->m_uiHeight * 3};
    }
    std::vector<unsigned short> Load(const QString &path)
    {
        TavMainWindowTestAccess::loadImage(window, path, true);
        return Picture();
    }
};

// R over G of the whole picture's means.
double RedOverGreen(const std::vector<unsigned short> &pic)
{
    double r = 0.0, g = 0.0;
    for (std::size_t i = 0; i + 2 < pic.size(); i += 3) {
        r += pic[i];
        g += pic[i + 1];
    }
    return r / g;
}

// Every value is the camera's times its channel's factor (tolerance 2, as
// above).
int CountOffScaled(const std::vector<unsigned short> &got, const std::vector<unsigned short> &camera, const W3 &f)
{
    if (got.size() != camera.size())
        return -1;
    int wrong = 0;
    for (std::size_t i = 0; i < got.size(); ++i)
        if (std::fabs(got[i] - std::min(65535.0, camera[i] * f[i % 3])) > 2.0)
            ++wrong;
    return wrong;
}

struct SLightSource : ::testing::Test {
    void SetUp() override
    {
        dngtest::MakePicture(dng);
        path = dir.path() + "/shot.dng";
        ASSERT_TRUE(dngtest::WriteDng(path, dng));
        MP_UI_SetRawDevOnLoadMode(1);
    }
    void TearDown() override
    {
        TavMainWindow::s_RunToolWindow = nullptr;
        // The next test's first start finds the defaults.
        QFile::remove(TavRAWDevelopmentWindow::SettingsPath("rawdev"));
    }
    // A first session's window as the photographer leaves it before he
    // opens the DNG: no white balance, no automatic optimisation (which
    // stretches each channel by itself and would hide the factors).
    static void Plain(TavRAWDevelopmentWindow *raw)
    {
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(raw)->setCurrentRow(0);
    }
    // "RAW-Entwicklung" from the menu: white balance on, "Mittagssonne",
    // confirmed. Returns whether the window said that the open picture
    // keeps its development.
    static bool ChooseMiddaySun(SSession &s)
    {
        bool note = false;
        TavMainWindow::s_RunToolWindow = [&s, &note](QDialog *w) {
            if (w != s.raw)
                return 0;
            s.raw->show();
            note = s.raw->IsOpenPictureNoteShown();
            TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(s.raw)->setChecked(true);
            TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(s.raw)->setCurrentRow(9);
            EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(s.raw)->currentItem()->text(),
                      QString("Mittagssonne"));
            TavRAWDevelopmentWindowTestAccess::confirmClicked(s.raw);
            return 0;
        };
        (s.window.*TavMainWindowTestAccess::rawDevelopmentActionClicked())();
        TavMainWindow::s_RunToolWindow = nullptr;
        EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_bConfirmed(s.raw));
        EXPECT_FALSE(s.raw->isVisible());
        return note;
    }

    QTemporaryDir dir;
    dngtest::SDng dng;
    QString path;
};

} // namespace

TEST_F(SLightSource, AChosenLightSourceDevelopsTheNextLoadAndSurvivesARestart)
{
    const W3 f = Factors(TemperatureColour(Mirrored(5700.0)));
    std::vector<unsigned short> camera, developed;
    {
        SSession s;
        ASSERT_NE(s.raw, nullptr);
        Plain(s.raw);
        camera = s.Load(path);
        ASSERT_FALSE(camera.empty());

        EXPECT_TRUE(ChooseMiddaySun(s)) << "the window does not say that the open picture keeps its development";
        EXPECT_FALSE(s.raw->IsOpenPictureNoteShown());
        EXPECT_TRUE(s.Picture() == camera);

        developed = s.Load(path);
        EXPECT_EQ(CountOffScaled(developed, camera, f), 0);
        EXPECT_NEAR(RedOverGreen(developed) / RedOverGreen(camera), f[0] / f[1], 0.002);

        // Shown before a load, the window's settings are that load's: no note.
        bool note = true;
        TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(s.raw)->setChecked(true);
        TavMainWindow::s_RunToolWindow = [&s, &note](QDialog *w) {
            if (w == s.raw) {
                note = s.raw->IsOpenPictureNoteShown();
                TavRAWDevelopmentWindowTestAccess::m_bConfirmed(s.raw) = true;
            }
            return 0;
        };
        EXPECT_TRUE(s.Load(path) == developed);
        EXPECT_FALSE(note);
        TavMainWindow::s_RunToolWindow = nullptr;
        TavRAWDevelopmentWindowTestAccess::m_pShowAgainCheckBox(s.raw)->setChecked(false);
        s.raw->done(QDialog::Accepted);
    }

    QSettings ini(TavRAWDevelopmentWindow::SettingsPath("rawdev"), QSettings::IniFormat);
    EXPECT_TRUE(ini.value("m_pWhiteBalanceGroupBox").toBool());
    EXPECT_EQ(ini.value("m_pWhiteBalanceListWidget").toInt(), 9);
    EXPECT_NEAR(ini.value("m_fWhiteBalanceTemperature").toFloat(), 5700.0f, 1.0f);

    SSession restarted;
    ASSERT_NE(restarted.raw, nullptr);
    EXPECT_TRUE(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceGroupBox(restarted.raw)->isChecked());
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(restarted.raw)->currentRow(), 9);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceSpinBox(restarted.raw)->value(), 5700);
    const std::vector<unsigned short> again = restarted.Load(path);
    EXPECT_EQ(CountOffScaled(again, camera, f), 0) << "the restart lost the light source";
    EXPECT_TRUE(again == developed);
    Plain(restarted.raw);
    restarted.raw->done(QDialog::Accepted);
}

// The camera-profile case: in the first session the DNG is developed with
// "Mittagssonne", then in "RAW-Anpassung" with Brightness 40, saved as the
// camera's profile and applied. After a restart the DNG opened alone is
// what the controls show: the development with "Mittagssonne" that
// "RAW-Entwicklung" shows, and "RAW-Anpassung" offers the profile's
// Brightness 40 with "Anwenden" lit, not yet on the picture; applied, the
// picture is the first session's developed picture exactly.
TEST_F(SLightSource, TheCameraProfileCaseShowsOnThePictureWhatTheControlsShow)
{
    QDir(CRawModuleProfile::GetDirName()).removeRecursively();
    const float brightness40 = (40.0f + 100.0f) / 200.0f; // the slider's -100..100 as a fraction
    std::vector<unsigned short> loaded, adjusted;
    float shown = -1.0f;
    bool applyLit = false;
    GUI::CDialog::EResult answer = GUI::CDialog::eACCEPTED;
    CRawModule::s_RunDialog = [&](CRawModule *w) {
        w->show(); // the show event selects the camera's profile
        shown = w->GetData().GetValue(SRawModuleData::eEXPOSE_GAMMA);
        w->Update(0);
        applyLit = w->GetLowerControls()->m_pApplyButton->isEnabled();
        w->hide();
        return answer;
    };
    {
        SSession s;
        ASSERT_NE(s.raw, nullptr);
        Plain(s.raw);
        ASSERT_FALSE(s.Load(path).empty());
        ChooseMiddaySun(s);
        loaded = s.Load(path);
        ASSERT_FALSE(loaded.empty());

        // The camera's profile with Brightness 40.
        const QString camera = s.window.Document().ExposureSeries()->GetProfileName(true);
        CRawModuleProfile profile;
        profile.m_strFileName = camera + ".prf";
        profile.m_Data = g_pRawModule->GetControls()->m_DefaultData;
        profile.m_Data.strName = camera;
        profile.m_Data.strHash = g_pRawModule->GetProfileControls()->HashFilename(profile.m_strFileName);
        profile.m_Data.SetValue(SRawModuleData::eEXPOSE_GAMMA, brightness40);
        ASSERT_TRUE(profile.Store());
        TavMainWindowTestAccess::rawModule(s.window);
        EXPECT_NEAR(shown, brightness40, 1e-4f);
        adjusted = s.Picture();
        ASSERT_FALSE(adjusted == loaded) << "Brightness 40 did not develop the picture";
        s.window.ReleaseDocument();
    }

    SSession restarted;
    ASSERT_NE(restarted.raw, nullptr);
    EXPECT_EQ(TavRAWDevelopmentWindowTestAccess::m_pWhiteBalanceListWidget(restarted.raw)->currentRow(), 9);
    EXPECT_TRUE(restarted.Load(path) == loaded) << "the DNG opened alone is not what the controls show";
    answer = GUI::CDialog::eREJECTED;
    TavMainWindowTestAccess::rawModule(restarted.window);
    EXPECT_NEAR(shown, brightness40, 1e-4f);
    EXPECT_TRUE(applyLit);
    EXPECT_TRUE(restarted.Picture() == loaded);
    answer = GUI::CDialog::eACCEPTED;
    TavMainWindowTestAccess::rawModule(restarted.window);
    EXPECT_TRUE(restarted.Picture() == adjusted);
    CRawModule::s_RunDialog = nullptr;
    restarted.window.ReleaseDocument();
    Plain(restarted.raw);
    restarted.raw->done(QDialog::Accepted);
    QDir(CRawModuleProfile::GetDirName()).removeRecursively();
}
