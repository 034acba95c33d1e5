// A camera DNG opened through the main window and developed with the RAW
// adjustment record.
//
// The road: the main window's load hands the file to the loader, which reads
// it with FreeImage's RAW reader (RAW_DEFAULT for the picture, and the
// brightness of its 8-bit preview, which for this file without embedded
// preview is the same development in 8 bits: LibRaw's development with the
// camera's white balance and the DNG colour matrix to linear 16-bit sRGB,
// turned upright by LibRaw after the file's orientation). The series scales
// it up to its working size (at least 500 pixels a side), and the RAW
// development step matches its brightness to the preview's with one power
// curve on all three channels. The RAW adjustment record then develops the
// exposure's picture in place.
#include "dng_fixture.h"

#include "raw/crawmodulevaluecontainer.h"
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>
#include "tavrawdevelopmentwindow_testaccess.h"

namespace {

using namespace dngtest;

// The exposure's picture after a load of the DNG, its size and, for every
// pixel well inside a patch, where it came from in the stored plane.
struct SLoadedPicture {
    int width = 0, height = 0;
    std::vector<unsigned short> pixels;
};

// Orientation 6: the stored plane is shown turned a quarter clockwise.
// (x, y) is a position of the shown picture of size w x h; false near a
// patch edge, where the demosaicing and the scaler mix neighbours.
bool StoredInsidePatch(int x, int y, int w, int h, int &sx, int &sy)
{
    const double fx = (x + 0.5) * kHeight / w, fy = (y + 0.5) * kWidth / h; // shown, in stored pixels
    sx = int(fy);
    sy = kHeight - 1 - int(fx);
    const int px = sx % kPatch, py = sy % kPatch;
    constexpr int kMargin = 8;
    return px >= kMargin && py >= kMargin && px < kPatch - kMargin && py < kPatch - kMargin;
}

class RawDngDevelopment : public ::testing::Test {
protected:
    void SetUp() override
    {
        dng.orientation = 6;
        MakePicture(dng);
        path = dir.path() + "/shot.dng";
        ASSERT_TRUE(WriteDng(path, dng));
        raw = g_pRAWDevelopment;
        ASSERT_NE(raw, nullptr);
        optimize = TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->isChecked();
        rotate = TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(raw)->isChecked();
        // The weighted black and white point stretches each channel by its
        // own histogram; it has tests of its own and would hide here whether
        // the colours are the RAW file's.
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->setChecked(false);
        TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(raw)->setChecked(true);
    }
    void TearDown() override
    {
        TavRAWDevelopmentWindowTestAccess::m_pRAWOptimizeCheckBox(raw)->setChecked(optimize);
        TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(raw)->setChecked(rotate);
    }

    SLoadedPicture Load()
    {
        SLoadedPicture r;
        TavMainWindowTestAccess::loadImage(window, path, true);
        if (window.Document().ExposureSeries() == nullptr ||
            window.Document().ExposureSeries()->GetExposures().isEmpty())
            return r;
        const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
        if (e->m_pusBuffer == nullptr)
            return r;
        r.width = int(window.Document().ExposureSeries()->m_uiWidth);
        r.height = int(window.Document().ExposureSeries()->m_uiHeight);
        r.pixels.assign(e->m_pusBuffer, e->m_pusBuffer + std::size_t(r.width) * r.height * 3);
        return r;
    }

    QTemporaryDir dir;
    SDng dng;
    QString path;
    TavMainWindow window{-1, QString(), "Linux"};
    TavRAWDevelopmentWindow *raw = nullptr;
    bool optimize = true, rotate = false;
};

} // namespace

// The loaded picture is the plain development of the DNG's Bayer data (see
// dng_fixture.h) under one brightness curve v^g for all channels, turned
// upright once and scaled to the working size.
//
// The exponent g is taken from the grey patch's green; every other patch
// and channel must then follow it. Tolerance 16 of 65535 (2 at most here):
// the reader's own rounding (a few units) grows by the curve's slope in the
// dark patch (about 1.7 times) and the curve's 16-bit table adds one. A grey picture, the
// plain samples, a missing white balance or colour matrix, or a channel
// curve of its own all miss by thousands; a picture turned twice has the
// wrong shape.
TEST_F(RawDngDevelopment, TheLoadedPictureIsTheRawDevelopmentUnderOneBrightnessCurve)
{
    const SLoadedPicture pic = Load();
    ASSERT_FALSE(pic.pixels.empty());
    // Upright (portrait, as the camera was held) and scaled up evenly.
    ASSERT_LT(pic.width, pic.height);
    EXPECT_EQ(pic.width * kWidth, pic.height * kHeight);
    EXPECT_GE(pic.width, 500);

    int sx = 0, sy = 0;
    const int gx = pic.width - 1 - (kPatch / 2) * pic.width / kHeight, gy = (kPatch / 2) * pic.height / kWidth;
    ASSERT_TRUE(StoredInsidePatch(gx, gy, pic.width, pic.height, sx, sy));
    ASSERT_EQ(sx / kPatch + (sy / kPatch) * kCols, 0); // the grey patch
    const double g = std::log(pic.pixels[(std::size_t(gy) * pic.width + gx) * 3 + 1] / 65535.0) /
                     std::log(Develop(dng, sx, sy)[1] / 65535.0);
    // The brightness match of a RAW picture lies between these.
    ASSERT_GT(g, 0.4);
    ASSERT_LT(g, 1.7);

    constexpr double kTolerance = 16.0;
    int checked = 0, wrong = 0;
    double worst = 0.0;
    for (int y = 0; y < pic.height; ++y)
        for (int x = 0; x < pic.width; ++x) {
            if (!StoredInsidePatch(x, y, pic.width, pic.height, sx, sy))
                continue;
            const Vec3 ref = Develop(dng, sx, sy);
            const unsigned short *got = &pic.pixels[(std::size_t(y) * pic.width + x) * 3];
            double d = 0.0;
            Vec3 want{};
            for (int c = 0; c < 3; ++c) {
                want[c] = 65535.0 * std::pow(ref[c] / 65535.0, g);
                d = std::max(d, std::fabs(got[c] - want[c]));
            }
            ++checked;
            worst = std::max(worst, d);
            if (d > kTolerance && ++wrong <= 3)
                ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << got[0] << " " << got[1] << " " << got[2]
                              << ", expected " << want[0] << " " << want[1] << " " << want[2];
        }
    EXPECT_EQ(wrong, 0) << "of " << checked << " pixels; worst difference " << worst;
    EXPECT_GT(checked, pic.width * pic.height / 5);
}

// The RAW adjustment record develops the loaded picture: its defaults leave
// every pixel as loaded, and a white balance moved off white scales each
// channel by (m - w)^2, where w is the channel's white balance value and m
// one plus their mean, clipped to the 16-bit range. Tolerance 2: one
// rounding of the product.
TEST_F(RawDngDevelopment, TheRawModuleDevelopsTheLoadedPicture)
{
    const SLoadedPicture loaded = Load();
    ASSERT_FALSE(loaded.pixels.empty());
    const CExposure *e = window.Document().ExposureSeries()->GetExposures()[0];
    const std::size_t n = loaded.pixels.size();

    using D = SRawModuleData;
    const CRawModuleValueContainer values;
    window.Document().UpdateRAWAdjust(values.GetDefaultData().GetBlock());
    EXPECT_TRUE(std::equal(loaded.pixels.begin(), loaded.pixels.end(), e->m_pusBuffer));

    D record = values.GetDefaultData();
    // A white with less blue in it: the picture is made cooler to match.
    record.SetValue(D::eWHITEBALANCE_BLUE, 200.0f / 255.0f);
    const double w[3] = {record.GetValue(D::eWHITEBALANCE_RED), record.GetValue(D::eWHITEBALANCE_GREEN),
                         record.GetValue(D::eWHITEBALANCE_BLUE)};
    ASSERT_FLOAT_EQ(float(w[0]), 1.0f); // white by default
    const double m = (w[0] + w[1] + w[2]) / 3.0 + 1.0;
    window.Document().UpdateRAWAdjust(record.GetBlock());
    int wrong = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double k = (m - w[i % 3]) * (m - w[i % 3]);
        const double want = std::min(65535.0, loaded.pixels[i] * k);
        if (std::fabs(e->m_pusBuffer[i] - want) > 2.0 && ++wrong <= 3)
            ADD_FAILURE() << "value " << i << " is " << e->m_pusBuffer[i] << ", expected " << want;
    }
    EXPECT_EQ(wrong, 0) << "of " << n;
    // The grey patch (top right when shown) has turned cool: blue over red.
    const unsigned short *grey =
        &e->m_pusBuffer[(std::size_t(loaded.height / 6) * loaded.width + loaded.width - 1 - loaded.width / 4) * 3];
    EXPECT_GT(grey[2], grey[0] + 10000);
}
