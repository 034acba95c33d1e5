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
#include "raw/tavrawdevelopmentwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCheckBox>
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
        optimize = raw->m_pRAWOptimizeCheckBox->isChecked();
        raw->m_pRAWOptimizeCheckBox->setChecked(false); // stretches each channel by itself
        TavMainWindow::s_RunToolWindow = [this](QDialog *w) {
            if (w == raw) {
                ++shown;
                raw->m_bConfirmed = true;
            }
            return 0;
        };
        MP_UI_SetRawDevOnLoadMode(1);
        raw->m_pShowAgainCheckBox->setChecked(true);
        raw->m_pWhiteBalanceGroupBox->setChecked(false);
        baseline = Load(jpeg);
        ASSERT_FALSE(baseline.empty());
    }
    void TearDown() override
    {
        TavMainWindow::s_RunToolWindow = nullptr;
        raw->m_pShowAgainCheckBox->setChecked(false);
        raw->m_pWhiteBalanceGroupBox->setChecked(false);
        raw->m_pWhiteBalanceListWidget->setCurrentRow(0);
        raw->m_pRAWOptimizeCheckBox->setChecked(optimize);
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
    raw->m_pWhiteBalanceGroupBox->setChecked(true);
    raw->m_pWhiteBalanceListWidget->setCurrentRow(1); // "Kerzenschein"
    const int before = shown;
    ASSERT_FALSE(Load(dngPath).empty());

    // "automatisch" on the JPEG.
    raw->m_pWhiteBalanceListWidget->setCurrentRow(0);
    const std::vector<unsigned short> automatic = Load(jpeg);
    EXPECT_EQ(shown, before + 2); // before the RAW picture and before the JPEG
    const W3 fa = Factors(MeasuredWhite(baseline));
    ExpectScaled(automatic, fa);
    // The picture is red-heavy: its red is taken down, its blue brought up.
    EXPECT_LT(fa[0], 1.0);
    EXPECT_GT(fa[2], 1.0);

    // "Kerzenschein" on the JPEG, after a RAW picture developed with it.
    raw->m_pWhiteBalanceListWidget->setCurrentRow(1);
    ASSERT_FALSE(Load(dngPath).empty());
    ExpectScaled(Load(jpeg), Factors(TemperatureColour(Mirrored(1500.0))));

    // Off: after a RAW picture developed with "Kerzenschein", the JPEG is
    // unchanged.
    ASSERT_FALSE(Load(dngPath).empty());
    raw->m_pWhiteBalanceGroupBox->setChecked(false);
    const std::vector<unsigned short> plain = Load(jpeg);
    EXPECT_EQ(plain, baseline);
}

// Each light source of the list, applied to the JPEG, scales its channels
// by the factors of the formula above; a preset below the middle of the
// scale (about 6485 K) makes the picture warmer, one above it cooler, the
// same way as the row's own tint leans.
TEST_F(RawWhiteBalance, EachLightSourceTintsThePictureTowardsItsOwnColour)
{
    raw->m_pWhiteBalanceGroupBox->setChecked(true);
    const struct {
        int row;
        double kelvin;
    } rows[] = {{1, 1500}, {2, 2680}, {3, 2800},  {4, 3000},  {5, 3200},  {6, 4000},  {7, 5000},
                {8, 5500}, {9, 5700}, {10, 7000}, {11, 8000}, {12, 9000}, {13, 15000}};
    for (const auto &r : rows) {
        SCOPED_TRACE(r.kelvin);
        raw->m_pWhiteBalanceListWidget->setCurrentRow(r.row);
        ASSERT_EQ(raw->m_pWhiteBalanceListWidget->currentItem()->data(Qt::UserRole).toInt(), int(r.kelvin));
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
