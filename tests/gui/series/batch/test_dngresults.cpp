// Results made from camera DNGs, through the batch and through the main
// window's save, to every result type that carries metadata: each is a
// plain picture file of its own type. It holds none of the DNG's tags that
// describe the raw data (a reader that finds DNGVersion in a TIFF takes it
// for a raw file and refuses it), keeps the tags that describe the shot, and
// opens again in the program with the pixels it holds, also in the next
// batch listing.
#include "dng_fixture.h"
#include "tavrawdevelopmentwindow_testaccess.h"
#include "tavbatchwindow_testaccess.h"

#include "series/tavbatchwindow.h"
#include "series/tavbatchexposurewidget.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "app_test_util.h"
#include "exposure/sharedpixels.h"

#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "mainwindow/tavmainwindow.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "options/tavoptionswindow.h"
#include "tavoptionswindow_testaccess.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "tavmainwindow_testaccess.h"

#include <FreeImage.h>
#include <exiv2/exiv2.hpp>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The DNG standard's tags that describe a raw file's data (and TIFF/EP's
// CFA tags), by number, and their names in Exiv2. (A saved TIFF's SubIFDs
// tag names its own embedded thumbnail.)
const struct {
    uint16_t tag;
    const char *key;
} kRawOnly[] = {
    {33421, "Exif.Image.CFARepeatPatternDim"},
    {33422, "Exif.Image.CFAPattern"},
    {50706, "Exif.Image.DNGVersion"},
    {50707, "Exif.Image.DNGBackwardVersion"},
    {50710, "Exif.Image.CFAPlaneColor"},
    {50711, "Exif.Image.CFALayout"},
    {50714, "Exif.Image.BlackLevel"},
    {50717, "Exif.Image.WhiteLevel"},
    {50721, "Exif.Image.ColorMatrix1"},
    {50728, "Exif.Image.AsShotNeutral"},
    {50778, "Exif.Image.CalibrationIlluminant1"},
};

// The shot's tags the DNGs carry, as Exiv2 shows them.
const std::map<std::string, std::string> kShot = {
    {"Exif.Image.Make", "Testwerk"},
    {"Exif.Image.Model", "Bayer 96"},
    {"Exif.Photo.ExposureTime", "1/125"},
    {"Exif.Photo.FNumber", "56/10"},
    {"Exif.Photo.ISOSpeedRatings", "200"},
    {"Exif.Photo.DateTimeOriginal", dngtest::kShotDateTimeOriginal},
    {"Exif.Photo.LensModel", dngtest::kShotLens},
};

std::map<std::string, std::string> ExifOf(const QString &path, bool *read)
{
    std::map<std::string, std::string> tags;
    *read = false;
    try {
        auto image = Exiv2::ImageFactory::open(QFile::encodeName(path).toStdString());
        image->readMetadata();
        for (const Exiv2::Exifdatum &d : image->exifData()) {
            std::string v = d.toString();
            while (!v.empty() && v.back() == '\0')
                v.pop_back();
            tags[d.key()] = v;
        }
        *read = true;
    } catch (...) {
    }
    return tags;
}

uint32_t Get32(const QByteArray &b, uint32_t at, bool le)
{
    if (qint64(at) + 4 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return le ? uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24
              : uint32_t(p[3]) | uint32_t(p[2]) << 8 | uint32_t(p[1]) << 16 | uint32_t(p[0]) << 24;
}

uint16_t Get16(const QByteArray &b, uint32_t at, bool le)
{
    if (qint64(at) + 2 > b.size())
        return 0;
    const auto *p = reinterpret_cast<const unsigned char *>(b.constData() + at);
    return le ? uint16_t(p[0] | p[1] << 8) : uint16_t(p[1] | p[0] << 8);
}

// The tag numbers of a TIFF file's directories (the chain from IFD0 and
// the EXIF directory), read from its bytes; empty when it is no TIFF.
std::set<uint16_t> TiffTags(const QString &path, uint32_t *width)
{
    std::set<uint16_t> tags;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return tags;
    const QByteArray b = f.readAll();
    if (b.size() < 8 || (b[0] != 'I' && b[0] != 'M'))
        return tags;
    const bool le = b[0] == 'I';
    std::vector<uint32_t> todo{Get32(b, 4, le)};
    std::set<uint32_t> seen;
    bool first = true;
    while (!todo.empty()) {
        const uint32_t at = todo.back();
        todo.pop_back();
        if (at == 0 || !seen.insert(at).second || seen.size() > 16)
            continue;
        const uint16_t n = Get16(b, at, le);
        for (uint16_t i = 0; i < n; ++i) {
            const uint32_t e = at + 2 + 12u * i;
            const uint16_t tag = Get16(b, e, le), type = Get16(b, e + 2, le);
            tags.insert(tag);
            if (tag == 34665)
                todo.push_back(Get32(b, e + 8, le));
            if (tag == 256 && first && width)
                *width = type == 3 ? Get16(b, e + 8, le) : Get32(b, e + 8, le);
        }
        if (first)
            todo.push_back(Get32(b, at + 2 + 12u * n, le));
        first = false;
    }
    return tags;
}

// The file's pixels as a plain decoder gives them, top row first, 16-bit
// samples (8-bit ones in their high byte); *bits the file's bits a channel.
std::vector<unsigned short> PlainPixels(const QString &path, int *w, int *h, int *bits)
{
    std::vector<unsigned short> out;
    const QByteArray name = QFile::encodeName(path);
    const FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(name.constData(), 0);
    // A JPEG with the accurate transform and smooth chroma upsampling, the
    // standard decode (FreeImage's default is the fast, blocky one).
    FIBITMAP *b =
        fif == FIF_UNKNOWN ? nullptr : FreeImage_Load(fif, name.constData(), fif == FIF_JPEG ? JPEG_ACCURATE : 0);
    if (b == nullptr)
        return out;
    *w = int(FreeImage_GetWidth(b));
    *h = int(FreeImage_GetHeight(b));
    const bool wide = FreeImage_GetImageType(b) == FIT_RGB16;
    *bits = wide ? 16 : 8;
    out.resize(std::size_t(*w) * std::size_t(*h) * 3);
    for (int y = 0; y < *h; ++y) {
        const BYTE *line = FreeImage_GetScanLine(b, *h - 1 - y);
        for (int x = 0; x < *w; ++x) {
            unsigned short *px = &out[(std::size_t(y) * *w + x) * 3];
            if (wide) {
                const FIRGB16 *p = reinterpret_cast<const FIRGB16 *>(line) + x;
                px[0] = p->red;
                px[1] = p->green;
                px[2] = p->blue;
            } else {
                const BYTE *p = line + std::size_t(x) * (FreeImage_GetBPP(b) / 8);
                px[0] = (unsigned short)(p[FI_RGBA_RED] << 8);
                px[1] = (unsigned short)(p[FI_RGBA_GREEN] << 8);
                px[2] = (unsigned short)(p[FI_RGBA_BLUE] << 8);
            }
        }
    }
    SharedPixels::Unload(b);
    return out;
}

class DngResults : public testing::Test {
protected:
    void SetUp() override
    {
        main = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        if (g_pOptionsWindow && TavOptionsWindowTestAccess::m_pBatchAutoAddExtensionCheckBox(g_pOptionsWindow))
            TavOptionsWindowTestAccess::m_pBatchAutoAddExtensionCheckBox(g_pOptionsWindow)->setChecked(false);
        batch = main->Parts().pBatchWindow;
        ASSERT_NE(batch, nullptr);
        ASSERT_NE(g_pRAWDevelopment, nullptr);
        // Results upright, however the DNG says it is shown.
        rotate = TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(g_pRAWDevelopment)->isChecked();
        TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(g_pRAWDevelopment)->setChecked(true);
        // Two DNGs: R G / G B as stored, and B G / G R shown turned a
        // quarter clockwise (orientation 6).
        for (int i = 0; i < 2; ++i) {
            dngtest::SDng d;
            d.shotTags = true;
            d.bggr = i == 1;
            d.orientation = i == 1 ? 6 : 1;
            dngtest::MakePicture(d);
            // The fixture's patches tiled to a picture the batch takes (at
            // least 500 pixels a side); its sides are even, so every tile
            // keeps the colour filter's order.
            const std::vector<uint16_t> tile = d.plane;
            d.width = dngtest::kWidth * 7;
            d.height = dngtest::kHeight * 9;
            d.plane.resize(std::size_t(d.width) * std::size_t(d.height));
            for (int y = 0; y < d.height; ++y)
                for (int x = 0; x < d.width; ++x)
                    d.plane[std::size_t(y) * d.width + x] =
                        tile[std::size_t(y % dngtest::kHeight) * dngtest::kWidth + x % dngtest::kWidth];
            const QString path = src.path() + (i == 0 ? "/rggb.dng" : "/bggr_turned.dng");
            ASSERT_TRUE(dngtest::WriteDng(path, d));
            dngs << path;
        }
    }
    void TearDown() override
    {
        if (batch->isVisible())
            batch->close();
        batch->DoLeaveBatchWindowActions();
        TavRAWDevelopmentWindowTestAccess::m_pOrientationCheckBox(g_pRAWDevelopment)->setChecked(rotate);
        main.reset();
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    }
    // The batch window on a folder, listed, with the first preset emptied;
    // the number of series it lists.
    int List(const QString &folder)
    {
        batch->setWindowMode(0);
        batch->setHDRMode(0);
        batch->show();
        TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(folder);
        if (!WaitFor([this] { return !batch->IsLoading() && batch->ArePreviewsDone(); }, 30000))
            return -1;
        return int(TavBatchWindowTestAccess::m_BatchExposureWidgets(batch).size());
    }
    bool RunBatch(const char *extension, const QString &target)
    {
        if (TavBatchWindowTestAccess::m_pPresetComboBox(batch)->count() < 1)
            return false;
        TavBatchWindowTestAccess::m_pPresetComboBox(batch)->setCurrentIndex(0);
        TavPresetGroupBox *tile = main->Parts().pPresetsDock->GetPresetGroupBox(
            TavBatchWindowTestAccess::m_pPresetComboBox(batch)->currentData().toUInt());
        if (tile == nullptr || tile->m_pPostProcessing == nullptr)
            return false;
        *tile->m_pPostProcessing = CPostProcessing();
        if (!WaitFor([this] { return batch->ArePreviewsDone(); }, 30000))
            return false;
        const int index = TavBatchWindowTestAccess::m_pFormatComboBox(batch)->findData(QString::fromLatin1(extension));
        if (index < 0)
            return false;
        TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(index);
        TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(target);
        TavBatchWindowTestAccess::startClicked(batch);
        return WaitFor([this] { return !batch->IsProcessing(); }, 120000);
    }

    // The result file: a picture of its own type without the raw data's
    // tags, with the shot's tags, upright, that the program opens with the
    // pixels it holds.
    void CheckResult(const QString &path, const char *extension)
    {
        SCOPED_TRACE(path.toStdString());
        ASSERT_TRUE(QFileInfo(path).isFile());
        bool read = false;
        const std::map<std::string, std::string> exif = ExifOf(path, &read);
        ASSERT_TRUE(read);
        for (const auto &t : kRawOnly)
            EXPECT_EQ(exif.count(t.key), 0u) << t.key << " = " << (exif.count(t.key) ? exif.at(t.key) : "");
        for (const auto &[key, value] : kShot) {
            const auto it = exif.find(key);
            EXPECT_TRUE(it != exif.end() && it->second == value)
                << key << " is " << (it == exif.end() ? "(none)" : it->second) << ", not " << value;
        }
        if (exif.count("Exif.Image.Orientation")) {
            EXPECT_EQ(exif.at("Exif.Image.Orientation"), "1");
        }

        int w = 0, h = 0, bits = 0;
        const std::vector<unsigned short> plain = PlainPixels(path, &w, &h, &bits);
        ASSERT_FALSE(plain.empty()) << "a plain decoder reads the file";
        const std::string ext(extension);
        EXPECT_EQ(bits, ext == ".tiff" || ext == ".png" ? 16 : 8);
        if (ext == ".tif" || ext == ".tiff") {
            uint32_t width = 0;
            const std::set<uint16_t> tags = TiffTags(path, &width);
            ASSERT_FALSE(tags.empty());
            for (const auto &t : kRawOnly)
                EXPECT_EQ(tags.count(t.tag), 0u) << "TIFF tag " << t.tag << " (" << t.key << ")";
            EXPECT_EQ(int(width), w) << "the result's own size";
        }

        // The program's own loading road, as a photographer opens the file.
        TavMainWindowTestAccess::loadImage(main, path, true);
        CExposureSeries *series = main->Document().ExposureSeries();
        ASSERT_NE(series, nullptr) << "the program opens the result";
        ASSERT_FALSE(series->GetExposures().isEmpty());
        const CExposure *e = series->GetExposures()[0];
        ASSERT_NE(e->m_pusBuffer, nullptr);
        ASSERT_EQ(int(series->m_uiWidth), w);
        ASSERT_EQ(int(series->m_uiHeight), h);
        std::size_t differ = 0;
        int most = 0;
        for (std::size_t i = 0; i < plain.size(); ++i) {
            const unsigned short got = bits == 16 ? e->m_pusBuffer[i] : (unsigned short)(e->m_pusBuffer[i] & 0xff00);
            differ += got != plain[i] ? 1 : 0;
            most = std::max(most, std::abs(int(got) - int(plain[i])));
        }
        EXPECT_EQ(differ, 0u) << "of " << plain.size() << " samples, by up to " << most;
        main->ReleaseDocument();
    }

    QTemporaryDir src;
    QStringList dngs;
    std::unique_ptr<TavMainWindow> main;
    TavBatchWindow *batch = nullptr;
    bool rotate = false;
};

const char *const kResultTypes[] = {".jpg", ".tif", ".tiff", ".png"};

} // namespace

TEST_F(DngResults, BatchResultsArePlainPicturesWithTheShotsTags)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    // The DNGs themselves carry every tag the check looks for.
    for (const QString &dng : dngs) {
        bool read = false;
        const std::map<std::string, std::string> exif = ExifOf(dng, &read);
        ASSERT_TRUE(read);
        for (const auto &t : kRawOnly)
            ASSERT_EQ(exif.count(t.key), 1u) << t.key;
        for (const auto &shot : kShot)
            ASSERT_EQ(exif.count(shot.first), 1u) << shot.first;
    }
    for (const char *ext : kResultTypes) {
        SCOPED_TRACE(ext);
        QTemporaryDir dst;
        ASSERT_EQ(List(src.path()), 2);
        ASSERT_TRUE(RunBatch(ext, dst.path()));
        EXPECT_EQ(TavBatchWindowTestAccess::m_iLastRunSucceeded(batch), 2);
        // The next listing takes every result as a picture.
        EXPECT_EQ(List(dst.path()), 2) << "the results are listed";
        batch->close();
        batch->DoLeaveBatchWindowActions();
        for (const QString &dng : dngs)
            CheckResult(dst.path() + "/" + QFileInfo(dng).completeBaseName() + ext, ext);
    }
}

TEST_F(DngResults, TheWindowsSaveOfADngIsAPlainPictureWithTheShotsTags)
{
    if (!FreeImage_FIFSupportsReading(FIF_RAW))
        GTEST_SKIP() << "this FreeImage reads no RAW files";
    const TavMessageBox::AnswerHook answer = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
    QTemporaryDir dst;
    QString target, filter;
    TavMainWindow::s_SaveResultFileName = [&](QWidget *, const QString &, const QString &, const QString &,
                                              QString *selected) {
        *selected = filter;
        return target;
    };
    const std::map<std::string, QString> filters = {{".jpg", "Jpeg 8-Bit (*.jpg)"},
                                                    {".tif", "TIF 8-Bit (*.tif)"},
                                                    {".tiff", "TIFF 16-Bit (*.tiff)"},
                                                    {".png", "PNG 16-Bit (*.png)"}};
    for (const QString &dng : dngs) {
        for (const char *ext : kResultTypes) {
            SCOPED_TRACE(dng.toStdString() + " -> " + ext);
            TavMainWindowTestAccess::loadImage(main, dng, true);
            ASSERT_NE(main->Document().ExposureSeries(), nullptr);
            target = dst.path() + "/" + QFileInfo(dng).completeBaseName() + ext;
            filter = filters.at(ext);
            main->saveResultImage();
            CheckResult(target, ext);
        }
    }
    TavMainWindow::s_SaveResultFileName = nullptr;
    TavMessageBox::SetAnswerHook(answer);
}
