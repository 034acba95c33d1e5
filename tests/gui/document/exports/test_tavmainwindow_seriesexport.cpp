/*
 * Drives the export of exposure series to numbered TIFF files and checks the names, the pixels and
 * what is handed to the outside editor. A picture is written to a temporary directory, loaded into
 * a window and exported through a call by slot name; the files are then read back with FreeImage
 * and compared with the buffers in memory. SOutside replaces the static hooks for the save dialog,
 * the message box and the program start, and records what they are asked. Those hooks are shared
 * by the whole process, so each replacement has to be put back before another test runs.
 */
#include "mainwindow/tavmainwindow.h"

#include "document/cexposurefileexport.h"
#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "../../mainwindow/messagebox_test_util.h"
#include "services/tavprogressthread.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// Returns the path it was given, so the call can stand directly inside loadImage(). A failed save
// is reported with EXPECT_TRUE, because the ASSERT macros need a function that returns void.
QString WriteExposure(const QString &path, int w, int h, int level)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    // The ramp restarts after 97 values, which is no multiple of 3, so neighbouring pixels and
    // channels differ. Level 3000 gives 3000, 3050, 3100 and so on up to 7800; the clamp takes
    // effect from level 60736 upward.
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = (unsigned short)std::min<int>(65535, level + int(i % 97) * 50);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// Answers the save dialog, the warning box and the outside editor.
struct SOutside {
    // The present hooks are kept in the initialiser list, before the body overwrites them. The new
    // hooks hold this, so the object must stay in place until its destructor has run. A null
    // answer stands for a cancelled dialog.
    explicit SOutside(const QString &answer)
        : save(TavMainWindow::s_SaveFileName), start(TavMainWindow::s_StartDetached)
    {
        TavMainWindow::s_SaveFileName = [this, answer](QWidget *, const QString &caption, const QString &from,
                                                       const QString &filter) {
            dialogs << caption + "|" + from + "|" + filter;
            return answer;
        };
        // Returning true reports a successful start. Each start appends one whole list, so
        // started.size() counts launches, not files.
        TavMainWindow::s_StartDetached = [this](const QString &, const QStringList &files) {
            started << files;
            return true;
        };
        // SetAnswerHook() hands back the hook it replaces, which the destructor needs. The answer
        // false declines whatever a box asks.
        box = TavMessageBox::SetAnswerHook([this](const TavMessageBox &b) {
            boxes << b.text();
            unlabelled += messageboxtest::UnlabelledButtons(b);
            return false;
        });
    }
    ~SOutside()
    {
        TavMainWindow::s_SaveFileName = save;
        TavMainWindow::s_StartDetached = start;
        TavMessageBox::SetAnswerHook(box);
        // Checked on destruction, so it covers the boxes of the whole scope without a test having
        // to ask for it.
        EXPECT_EQ(unlabelled, 0) << "a box shows a button without text: " << boxes.join(", ").toStdString();
    }
    QStringList dialogs, boxes;
    int unlabelled = 0;
    QList<QStringList> started;
    decltype(TavMainWindow::s_SaveFileName) save;
    decltype(TavMainWindow::s_StartDetached) start;
    TavMessageBox::AnswerHook box;
};

// Loading three unrelated frames reports a line that would wait for
// "Fortfahren"; the progress display stays off while these tests run.
struct SQuietProgress {
    SQuietProgress() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    // Sets a fixed pair of values, not the ones found at construction, so two of these objects
    // must not overlap.
    ~SQuietProgress() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways); }
};

// The result tells whether the slot was found and invoked, not whether anything was exported:
// refused paths return true as well. A null path selects the form without an argument, which asks
// for the file name.
bool Export(TavMainWindow &w, const QString &path)
{
    return path.isNull() ? QMetaObject::invokeMethod(&w, "exportExposureSeries")
                         : QMetaObject::invokeMethod(&w, "exportExposureSeries", Q_ARG(QString, path));
}

} // namespace

TEST(TavMainWindowSeriesExport, FileNamePattern)
{
    // The number goes before the last dot and is padded to two digits, so 3 becomes 03 while 100
    // keeps its three. The ending keeps its case, and an earlier dot as in x.y.TIFF stays part of
    // the name.
    const struct {
        const char *path;
        int number;
        const char *name;
    } rows[] = {{"/p/photo.tif", 1, "/p/photo_01.tif"},
                {"/p/photo.tif", 3, "/p/photo_03.tif"},
                {"/p/x.y.TIFF", 12, "/p/x.y_12.TIFF"},
                {"/p/x.tiff", 100, "/p/x_100.tiff"}};
    for (const auto &r : rows)
        EXPECT_EQ(CExposureFileExport::SeriesFileName(r.path, r.number), QString(r.name));
}

TEST(TavMainWindowSeriesExport, ExposuresWithWeightAlphaAndTheEditorGetsTheList)
{
    QTemporaryDir dir;
    const int w = 40, h = 30;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    {
        // The answer is a usable path on purpose: if a dialog did appear, the export would go on
        // and the checks below would notice it.
        SOutside outside(dir.path() + "/out.tif");
        ASSERT_TRUE(Export(window, QString())); // no document: nothing asked, nothing started
        EXPECT_TRUE(outside.dialogs.isEmpty());
        EXPECT_TRUE(outside.started.isEmpty());
    }
    // The document model holds one exposure per document.
    SQuietProgress quiet;
    TavMainWindowTestAccess::loadImage(window, WriteExposure(dir.path() + "/a.tiff", w, h, 3000), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    const QVector<CExposure *> &exposures = window.Document().ExposureSeries()->GetExposures();
    ASSERT_EQ(exposures.size(), 1);
    // The size comes from the loaded series, not from the 40 x 30 that was written, because the
    // exported file has to match the series.
    const int fw = int(window.Document().ExposureSeries()->m_uiWidth),
              fh = int(window.Document().ExposureSeries()->m_uiHeight);
    // The target directory must exist before the export; a missing one makes the export start
    // nothing, as the next test shows.
    QDir().mkpath(dir.path() + "/p");

    SOutside outside(dir.path() + "/p/photo.tif");
    ASSERT_TRUE(Export(window, QString()));
    ASSERT_EQ(outside.dialogs.size(), 1);
    EXPECT_TRUE(outside.dialogs[0].startsWith("Belichtungsreihe exportieren|"));
    EXPECT_TRUE(outside.dialogs[0].endsWith("|TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)"));
    EXPECT_FALSE(QFile::exists(dir.path() + "/p/photo.tif")); // the chosen path itself is never written
    ASSERT_EQ(outside.started.size(), 1);
    QStringList expected;
    for (int i = 1; i <= exposures.size(); ++i)
        expected << QDir::toNativeSeparators(dir.path() + QString("/p/photo_%1.tif").arg(i, 2, 10, QChar('0')));
    EXPECT_EQ(outside.started[0], expected);

    for (int i = 0; i < exposures.size(); ++i) {
        const CExposure *e = exposures[i];
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(expected[i]).constData(), 0);
        ASSERT_NE(b, nullptr) << i;
        // Four channels of 8 bits: the ending .tif selects the 8-bit form, .tiff the 16-bit form.
        ASSERT_EQ(FreeImage_GetBPP(b), 32u);
        ASSERT_EQ(int(FreeImage_GetWidth(b)), fw);
        ASSERT_EQ(int(FreeImage_GetHeight(b)), fh);
        int opaque = 0;
        for (int y = 0; y < fh; ++y) {
            const BYTE *line = FreeImage_GetScanLine(b, fh - 1 - y);
            for (int x = 0; x < fw; ++x) {
                const std::size_t p = std::size_t(y) * fw + x;
                // The 16-bit value is cut, not rounded: 3050 >> 8 is 11.
                EXPECT_EQ(line[x * 4 + FI_RGBA_RED], e->m_pusBuffer[p * 3] >> 8);
                // The second weight is read as signed and can lower the first: 1000 with a stored
                // 0xFC00 (-1024) sums to -24, which is clamped to 0. A map that is null counts as
                // 0.
                const int sum =
                    (e->m_pusAWeight ? e->m_pusAWeight[p] : 0) + (e->m_pusMWeight ? short(e->m_pusMWeight[p]) : 0);
                // The first exposure is expected to be fully opaque whatever its weights are; the
                // others carry the clamped sum cut to 8 bits.
                const unsigned alpha = i == 0 ? 255u : unsigned(std::clamp(sum, 0, 65535)) >> 8;
                EXPECT_EQ(line[x * 4 + FI_RGBA_ALPHA], alpha);
                opaque += line[x * 4 + FI_RGBA_ALPHA] == 255;
            }
        }
        if (i == 0) {
            EXPECT_EQ(opaque, fw * fh);
        }
        FreeImage_Unload(b);
    }
    window.ReleaseDocument();
}

TEST(TavMainWindowSeriesExport, RefusedPathsWriteNothingAndStartNothing)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    SQuietProgress quiet;
    TavMainWindowTestAccess::loadImage(window, WriteExposure(dir.path() + "/a.tiff", 16, 12, 10000), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    {
        // The braces are needed: with round brackets, SOutside outside(QString()) would declare a
        // function and install no hooks.
        SOutside outside{QString()}; // the dialog was cancelled
        ASSERT_TRUE(Export(window, QString()));
        EXPECT_EQ(outside.dialogs.size(), 1);
        EXPECT_TRUE(outside.boxes.isEmpty());
        EXPECT_TRUE(outside.started.isEmpty());
    }
    // Each ending gets a fresh recorder, so exactly one box per refused path is counted, and no
    // numbered file may appear under another ending either.
    for (const char *path : {"/x.png", "/x.jpg", "/x"}) {
        SOutside outside{QString()};
        ASSERT_TRUE(Export(window, dir.path() + path)); // a given path asks nothing
        EXPECT_TRUE(outside.dialogs.isEmpty());
        ASSERT_EQ(outside.boxes.size(), 1) << path;
        EXPECT_TRUE(outside.boxes[0].contains("(*.tiff)"));
        EXPECT_TRUE(outside.started.isEmpty());
        EXPECT_TRUE(QDir(dir.path()).entryList({"x_01*"}, QDir::Files).isEmpty()) << path;
    }
    {
        // A file that could not be written is not handed on.
        SOutside outside{QString()};
        ASSERT_TRUE(Export(window, dir.path() + "/missing/x.tiff"));
        EXPECT_TRUE(outside.started.isEmpty());
    }
    {
        SOutside outside{QString()};
        ASSERT_TRUE(Export(window, dir.path() + "/y.TIFF"));
        ASSERT_EQ(outside.started.size(), 1);
        EXPECT_EQ(outside.started[0], QStringList{dir.path() + "/y_01.TIFF"});
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(dir.path() + "/y_01.TIFF").constData(), 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(FreeImage_GetImageType(b), FIT_RGBA16);
        FreeImage_Unload(b);
    }
    window.ReleaseDocument();
}

TEST(TavMainWindowSeriesExport, ExposureCurveValues)
{
    std::vector<unsigned short> t(65536);
    // The rows fit 65535 * (in / 65535) ^ e, cut to an integer: 32768 with exponent 4 gives about
    // 4096.2, with 0.25 about 55108.4. Both ends of the range stay where they are for the
    // exponents tried.
    const struct {
        float e;
        int in, out;
    } rows[] = {
        {4.0f, 32768, 4096}, {0.25f, 32768, 55108}, {16.0f, 65535, 65535}, {0.0625f, 0, 0}, {1.0f, 65535, 65535}};
    for (const auto &r : rows) {
        TavDocument::ExposureCurve(r.e, t.data());
        EXPECT_EQ(t[std::size_t(r.in)], r.out) << r.e << " " << r.in;
    }
}

// "Fünf" writes five 16-bit TIFFs from the darkest (exponent 4) to the
// brightest (0.25); the middle one is the result image up to truncation.
TEST(TavMainWindowSeriesExport, SyntheticSeriesOfFive)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    auto count = TavMainWindow::s_ChooseSeriesCount;
    int asked = 0;
    TavMainWindow::s_ChooseSeriesCount = [&](TavMainWindow *) {
        ++asked;
        return 5;
    };
    {
        SOutside outside(dir.path() + "/x.tiff");
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "createExposureSeries")); // no document: nothing asked
        EXPECT_EQ(asked, 0);
        EXPECT_TRUE(outside.dialogs.isEmpty());
    }
    SQuietProgress quiet;
    TavMainWindowTestAccess::loadImage(window, WriteExposure(dir.path() + "/a.tiff", 24, 16, 9000), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    int w = 0, h = 0;
    const unsigned short *result = window.Document().GetActualResultBuffer(&w, &h);
    ASSERT_NE(result, nullptr);
    // A copy is taken before the export, so the comparison does not depend on what happens to the
    // document's buffer afterwards.
    const std::vector<unsigned short> before(result, result + std::size_t(w) * h * 3);
    {
        SOutside outside(dir.path() + "/x.tiff");
        ASSERT_TRUE(QMetaObject::invokeMethod(&window, "createExposureSeries"));
        EXPECT_EQ(asked, 1);
        ASSERT_EQ(outside.dialogs.size(), 1);
        ASSERT_EQ(outside.boxes.size(), 1); // open in the editor? "Nein"
        EXPECT_TRUE(outside.started.isEmpty());
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/x.tiff"));
    std::vector<unsigned short> table(65536);
    // Halving gives 4, 2, 1, 0.5 and 0.25 for files 01 to 05, all exact in float, so file 03 gets
    // the exponent 1.
    float e = 4.0f;
    for (int k = 1; k <= 5; ++k, e *= 0.5f) {
        const QString name = dir.path() + QString("/x_%1.tiff").arg(k, 2, 10, QChar('0'));
        FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(name).constData(), 0);
        ASSERT_NE(b, nullptr) << k;
        ASSERT_EQ(FreeImage_GetImageType(b), FIT_RGB16);
        ASSERT_EQ(int(FreeImage_GetWidth(b)), w);
        TavDocument::ExposureCurve(e, table.data());
        int wrong = 0, lowered = 0;
        for (int y = 0; y < h; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, h - 1 - y));
            for (int x = 0; x < w; ++x) {
                const std::size_t i = (std::size_t(y) * w + x) * 3;
                wrong += row[x].red != table[before[i]];
                wrong += row[x].blue != table[before[i + 2]];
                // Sums how far red fell below the result image. For the exponent 1 a loss of at
                // most one step per pixel on average is accepted, so a picture of 24 x 16 may lose
                // up to 384 in total.
                lowered += before[i] - row[x].red;
            }
        }
        EXPECT_EQ(wrong, 0) << k;
        if (k == 3) {
            EXPECT_GE(lowered, 0);
            EXPECT_LE(lowered, w * h);
        }
        FreeImage_Unload(b);
    }
    // The replaced hook refers to the local counter, so it must be gone before this function
    // returns.
    TavMainWindow::s_ChooseSeriesCount = count;
    window.ReleaseDocument();
}
