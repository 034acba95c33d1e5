// Pictures with an alpha channel, opened in the main window and saved
// through the real writer: a transparent area shows, and is saved, as the
// background it lies over, never as the colour its pixels happen to carry
// and the picture never showed.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "services/tavmessagebox.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "rgb16_file.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr int kW = 600, kH = 520;

// Three bands: opaque colours, fully transparent pixels that hide a bright
// magenta, and half-transparent dark blue. 8-bit samples, top row first.
struct SPixel {
    int r, g, b, a;
};

SPixel Source(int x, int y)
{
    if (x < 200)
        return {40 + x, 120, 200 - y / 4, 255};
    if (x < 400)
        return {255, 0, 255, 0};
    return {20, 60, 100, 128};
}

bool WriteRgba(const QString &path, FREE_IMAGE_FORMAT format, bool sixteen)
{
    FIBITMAP *bitmap = sixteen
                           ? FreeImage_AllocateT(FIT_RGBA16, kW, kH, 64)
                           : FreeImage_Allocate(kW, kH, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (bitmap == nullptr)
        return false;
    for (int y = 0; y < kH; ++y) {
        BYTE *row = FreeImage_GetScanLine(bitmap, kH - 1 - y);
        for (int x = 0; x < kW; ++x) {
            const SPixel p = Source(x, y);
            if (sixteen) {
                FIRGBA16 *q = reinterpret_cast<FIRGBA16 *>(row) + x;
                q->red = WORD(p.r * 257);
                q->green = WORD(p.g * 257);
                q->blue = WORD(p.b * 257);
                q->alpha = WORD(p.a * 257);
            } else {
                BYTE *q = row + 4 * x;
                q[FI_RGBA_RED] = BYTE(p.r);
                q[FI_RGBA_GREEN] = BYTE(p.g);
                q[FI_RGBA_BLUE] = BYTE(p.b);
                q[FI_RGBA_ALPHA] = BYTE(p.a);
            }
        }
    }
    const bool ok =
        FreeImage_Save(format, bitmap, path.toLocal8Bit().constData(), format == FIF_TIFF ? TIFF_NONE : 0) != 0;
    FreeImage_Unload(bitmap);
    return ok;
}

// A saved 16-bit RGB file, top row first, three samples per pixel.
std::vector<int> Read16(const QString &path, int *w, int *h)
{
    const std::vector<unsigned short> v = mptest::ReadRgb16File(path, w, h);
    return std::vector<int>(v.begin(), v.end());
}

// Opens the picture in a main window and saves it without an operator (the
// saved file is the opened picture); the saved samples, top row first.
std::vector<int> OpenedAndSavedUnchanged(const QString &path, int *w, int *h)
{
    *w = *h = 0;
    COptions::getInstance()->m_bPreviewMode = false;
    auto previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    struct SRestore {
        TavMessageBox::AnswerHook hook;
        ~SRestore() { TavMessageBox::SetAnswerHook(hook); }
    } restore{previous};
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(window, path, true);
    if (window.Document().ExposureSeries() == nullptr || window.Document().CurrentPostProcessing() == nullptr) {
        ADD_FAILURE() << "not opened: " << path.toStdString();
        return {};
    }
    window.Document().CurrentPostProcessing()->m_veOperators.clear();
    window.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    const QString saved = QFileInfo(path).absolutePath() + "/saved.tiff";
    window.saveResultImage(saved, false);
    window.ReleaseDocument();
    return Read16(saved, w, h);
}

} // namespace

TEST(TavMainWindowTransparency, TransparentPixelsAreSavedAsTheBackgroundTheyLieOver)
{
    const struct {
        const char *name;
        FREE_IMAGE_FORMAT format;
        bool sixteen;
    } cases[] = {
        {"rgba8.png", FIF_PNG, false},
        {"rgba8.tif", FIF_TIFF, false},
        {"rgba16.tiff", FIF_TIFF, true},
        {"rgba16.png", FIF_PNG, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" + c.name;
        ASSERT_TRUE(WriteRgba(path, c.format, c.sixteen));
        int w = 0, h = 0;
        const std::vector<int> file = OpenedAndSavedUnchanged(path, &w, &h);
        ASSERT_EQ(w, kW);
        ASSERT_EQ(h, kH);
        // 8-bit samples are widened by a shift (v << 8); 16-bit ones are kept.
        const double scale = c.sixteen ? 257.0 : 256.0;
        const double tolerance = 1.0;
        int hidden = 0;
        double worst = 0.0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const SPixel p = Source(x, y);
                const int rgb[3] = {p.r, p.g, p.b};
                const double a = p.a / 255.0;
                for (int ch = 0; ch < 3; ++ch) {
                    const double bg = CExposure::kTransparentBackground[ch];
                    const double expected = (rgb[ch] * a + bg * (1.0 - a)) * scale;
                    const int got = file[(std::size_t(y) * kW + x) * 3 + ch];
                    worst = std::max(worst, std::abs(got - expected));
                }
                // The magenta under the transparent band would be R high, G zero.
                if (p.a == 0 && file[(std::size_t(y) * kW + x) * 3 + 1] < 30000 &&
                    file[(std::size_t(y) * kW + x) * 3] > 60000)
                    ++hidden;
            }
        EXPECT_EQ(hidden, 0) << "pixels showing the hidden colour";
        EXPECT_LE(worst, tolerance);
    }
}

// A small photo is enlarged when it is opened: the transparent pixels are laid
// over the background before that, so the colour they hide (here black) does
// not bleed into the edges of what the picture shows (here light grey).
TEST(TavMainWindowTransparency, EnlargedPhotoKeepsTheHiddenColourOutOfItsEdges)
{
    constexpr int w = 300, h = 200;
    QTemporaryDir dir;
    const QString path = dir.path() + "/small.png";
    FIBITMAP *bitmap = FreeImage_Allocate(w, h, 32, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    ASSERT_NE(bitmap, nullptr);
    for (int y = 0; y < h; ++y) {
        BYTE *row = FreeImage_GetScanLine(bitmap, h - 1 - y);
        for (int x = 0; x < w; ++x) {
            // Stripes of four pixels: opaque grey, transparent black.
            const bool opaque = (x / 4) % 2 == 0;
            BYTE *q = row + 4 * x;
            q[FI_RGBA_RED] = q[FI_RGBA_GREEN] = q[FI_RGBA_BLUE] = opaque ? 200 : 0;
            q[FI_RGBA_ALPHA] = opaque ? 255 : 0;
        }
    }
    ASSERT_TRUE(FreeImage_Save(FIF_PNG, bitmap, path.toLocal8Bit().constData(), 0));
    FreeImage_Unload(bitmap);

    COptions::getInstance()->m_bPreviewMode = false;
    auto previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    TavMainWindow window(-1, QString(), "Linux");
    window.SyncEngineOptions();
    TavMainWindowTestAccess::loadImage(window, path, true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    ASSERT_GT(window.Document().ExposureSeries()->m_uiWidth, unsigned(w)); // enlarged
    window.Document().CurrentPostProcessing()->m_veOperators.clear();
    window.Document().CurrentPostProcessing()->m_bRecalcNeeded = true;
    TavMainWindowTestAccess::updateCurrentPostProcessing(window);
    const QString saved = dir.path() + "/saved.tiff";
    window.saveResultImage(saved, false);
    int sw = 0, sh = 0;
    const std::vector<int> file = Read16(saved, &sw, &sh);
    ASSERT_EQ(sw, int(window.Document().ExposureSeries()->m_uiWidth));
    // Every pixel lies between the grey and the white background; the
    // resize filter may ring a little past either.
    const int lowest = *std::min_element(file.begin(), file.end());
    EXPECT_GE(lowest, 200 * 256 - 1500);
    window.ReleaseDocument();
    TavMessageBox::SetAnswerHook(previous);
}

// Float RGBA (float TIFF, OpenEXR) is laid over white like the integer
// pictures: a float picture has no fixed white, so its brightest shown sample
// is the white it lies over, and the bright magenta under the transparent
// band neither shows nor widens the range the picture is normalised to.
TEST(TavMainWindowTransparency, FloatPicturesAreLaidOverTheirWhite)
{
    constexpr int w = kW, h = kH; // large enough not to be enlarged
    struct SFloatPixel {
        float r, g, b, a;
    };
    auto source = [](int x, int y) -> SFloatPixel {
        if (x < 200)
            return {0.1f + x * 0.01f, 0.8f, 1.5f - y * 0.002f, 1.0f};
        if (x < 400)
            return {50.0f, 0.0f, 50.0f, 0.0f};
        return {0.05f, 0.3f, 0.6f, 0.5f};
    };
    // The reference, written from the rules: lay over the brightest shown
    // sample, then normalise from the minimum to the maximum with the HDR
    // exponent.
    float white = 0.0f;
    std::vector<float> flat(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SFloatPixel p = source(x, y);
            if (p.a > 0.0f)
                white = std::max({white, p.r, p.g, p.b});
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const SFloatPixel p = source(x, y);
            const float rgb[3] = {p.r, p.g, p.b};
            for (int c = 0; c < 3; ++c)
                flat[(std::size_t(y) * w + x) * 3 + c] = p.a > 0.0f ? rgb[c] * p.a + white * (1.0f - p.a) : white;
        }
    const float mn = *std::min_element(flat.begin(), flat.end());
    const float mx = *std::max_element(flat.begin(), flat.end());
    const double range = double(mx) - mn;
    const double add = range <= 1.0 ? 0.0 : std::log(std::log(range) + 1.0);

    const struct {
        const char *name;
        FREE_IMAGE_FORMAT format;
    } cases[] = {{"rgbaf.tif", FIF_TIFF}, {"rgbaf.exr", FIF_EXR}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.path() + "/" + c.name;
        FIBITMAP *bitmap = FreeImage_AllocateT(FIT_RGBAF, w, h);
        ASSERT_NE(bitmap, nullptr);
        for (int y = 0; y < h; ++y) {
            FIRGBAF *row = reinterpret_cast<FIRGBAF *>(FreeImage_GetScanLine(bitmap, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const SFloatPixel p = source(x, y);
                row[x] = {p.r, p.g, p.b, p.a};
            }
        }
        const int flags = c.format == FIF_TIFF ? TIFF_NONE : EXR_FLOAT | EXR_NONE;
        const bool written = FreeImage_Save(c.format, bitmap, path.toLocal8Bit().constData(), flags) != 0;
        FreeImage_Unload(bitmap);
        ASSERT_TRUE(written);
        int sw = 0, sh = 0;
        const std::vector<int> file = OpenedAndSavedUnchanged(path, &sw, &sh);
        ASSERT_EQ(sw, w);
        ASSERT_EQ(sh, h);
        const double e = 1.0 / (MP_UI_GetHDRGammaValue() + add);
        double worst = 0.0;
        int notWhite = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                for (int ch = 0; ch < 3; ++ch) {
                    const std::size_t i = (std::size_t(y) * w + x) * 3 + ch;
                    const double expected = std::pow((flat[i] - mn) / range, e) * 65535.0;
                    worst = std::max(worst, std::abs(file[i] - expected));
                    if (source(x, y).a == 0.0f && file[i] < 65535 - 2)
                        ++notWhite;
                }
        EXPECT_EQ(notWhite, 0) << "transparent samples that are not white";
        EXPECT_LE(worst, 3.0);
    }
}
