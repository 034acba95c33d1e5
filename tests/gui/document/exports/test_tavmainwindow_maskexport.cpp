/*
 * Saves 16-bit masks and depth maps through the document while two scoped helpers stand in for the
 * user interface: one answers the file dialog, the other collects progress titles and messages.
 * The tests compare the proposed names, captions and filters, then decode the written files and
 * check their pixels. Both helpers replace global hooks and put the earlier ones back on
 * destruction, so they must be destroyed in reverse order of creation. Depth buffers are lent to
 * the exposure series by the test and taken back before the document is released.
 */
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "document/clastsaveformat.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <FreeImage.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

struct SRecordingSink : Helper::IProgressSink {
    // The current sink is fetched before this one is installed; the destructor needs it to restore
    // the outer state.
    SRecordingSink() : previous(Helper::ProgressSink()) { Helper::SetProgressSink(this); }
    ~SRecordingSink() override { Helper::SetProgressSink(previous); }
    void OpenCategory(unsigned int, bool) override {}
    void SetTitle(const QString &t) override { titles << t; }
    void AddMessage(int, const QString &text, int type) override { lines << qMakePair(text, type); }
    // The overload with a progress value feeds the same list, so a test sees a message whichever
    // form the code uses.
    void AddMessage(int c, const QString &text, int type, float) override { AddMessage(c, text, type); }
    void AddProgress(int, float) override {}
    QStringList titles;
    QVector<QPair<QString, int>> lines;
    Helper::IProgressSink *previous;
};

// Answers the save dialog with a fixed name and keeps what it proposed.
struct SSaveDialog {
    explicit SSaveDialog(const QString &answer) : previous(TavMainWindow::s_SaveFileName)
    {
        // The lambda captures this, so the helper has to stay at its address while the hook is
        // installed. An empty answer acts as a cancelled dialog.
        TavMainWindow::s_SaveFileName = [this, answer](QWidget *, const QString &caption, const QString &start,
                                                       const QString &filter) {
            captions << caption;
            starts << start;
            filters << filter;
            return answer;
        };
    }
    ~SSaveDialog() { TavMainWindow::s_SaveFileName = previous; }
    QStringList captions, starts, filters;
    decltype(TavMainWindow::s_SaveFileName) previous;
};

QString WritePicture(const QString &path, int w, int h)
{
    // A uniform picture is enough here, since loading it only has to provide an exposure series
    // and a file name.
    std::vector<unsigned short> pic(std::size_t(w) * h * 3, 20000);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// Every pixel of a 16-bit RGB file, top row first.
std::vector<unsigned short> ReadRgb16(const QString &path, int *w, int *h)
{
    std::vector<unsigned short> out;
    FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(QFile::encodeName(path).constData(), 0),
                                 QFile::encodeName(path).constData(), 0);
    // Another pixel type, such as 8-bit, gives an empty result and leaves w and h unchanged.
    // Callers therefore check the size of the vector before reading pixels.
    if (b == nullptr || FreeImage_GetImageType(b) != FIT_RGB16) {
        if (b)
            FreeImage_Unload(b);
        return out;
    }
    *w = int(FreeImage_GetWidth(b));
    *h = int(FreeImage_GetHeight(b));
    // FreeImage stores scan lines bottom-up, so counting down from the last one yields the top row
    // first.
    for (int y = *h - 1; y >= 0; --y) {
        const FIRGB16 *line = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, y));
        for (int x = 0; x < *w; ++x)
            out.insert(out.end(), {line[x].red, line[x].green, line[x].blue});
    }
    FreeImage_Unload(b);
    return out;
}

} // namespace

TEST(TavMainWindowMaskExport, ProposedNamesAndStartFolders)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    // Seeds the remembered folder: of this path, only /pics appears in the proposals below, not
    // old.jpg.
    CLastSaveFormat(dir.path()).WriteDialogPathOfFile("/pics/old.jpg");
    unsigned short mask[4] = {1, 2, 3, 4};
    {
        SSaveDialog dialog{QString()}; // cancelled: no progress, nothing written
        SRecordingSink sink;
        window.Document().SaveGrey16BufferToImage(2, 2, mask);
        ASSERT_EQ(dialog.starts.size(), 1);
        EXPECT_EQ(dialog.starts[0], "/pics/MyImage_mask");
        EXPECT_EQ(dialog.captions[0], "Maske speichern");
        EXPECT_EQ(dialog.filters[0], "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
        EXPECT_TRUE(sink.lines.isEmpty());
        EXPECT_TRUE(sink.titles.isEmpty());
    }
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path() + "/IMG_0042.tiff", 8, 6), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    // The expected name comes from the series itself, so the test depends on the suffix and folder
    // rules and not on how merged names are built.
    const QString merged = window.Document().ExposureSeries()->GetMergedFilename(30, true);
    ASSERT_FALSE(merged.isEmpty());
    {
        SSaveDialog dialog{QString()};
        window.Document().SaveGrey16BufferToImage(2, 2, mask);
        TavMainWindowTestAccess::m_sPluginSourcePath(window) = "/handover";
        window.Document().SaveGrey16BufferToImage(2, 2, mask); // a hand-over source folder wins for masks
        ASSERT_EQ(dialog.starts.size(), 2);
        EXPECT_EQ(dialog.starts[0], "/pics/" + merged + "_mask");
        EXPECT_EQ(dialog.starts[1], "/handover/" + merged + "_mask");
    }
    // The depth buffer has three values per pixel, hence 2 * 2 * 3 = 12 entries.
    std::vector<unsigned short> depth(2 * 2 * 3, 7);
    window.Document().ExposureSeries()->m_iDepthWidth = 2;
    window.Document().ExposureSeries()->m_iDepthHeight = 2;
    window.Document().ExposureSeries()->m_pusDepthBuffer = depth.data();
    {
        SSaveDialog dialog{QString()};
        window.Document().SaveDepthMap(); // ... but not for the depth map
        ASSERT_EQ(dialog.starts.size(), 1);
        EXPECT_EQ(dialog.starts[0], "/pics/" + merged + "_depthmap");
        EXPECT_EQ(dialog.captions[0], "Tiefenkarte speichern");
    }
    // The memory belongs to the local vector, so the series must not keep the pointer when the
    // document is released.
    window.Document().ExposureSeries()->m_pusDepthBuffer = nullptr;
    window.ReleaseDocument();
}

TEST(TavMainWindowMaskExport, MapValuesBecomeGreyAndTheFolderIsRemembered)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    QDir().mkpath(dir.path() + "/out");
    const int w = 3, h = 2;
    // Both ends of the range are present, and 1, 2 and 3 would collapse to one level if the values
    // passed through 8 bits.
    const unsigned short mask[w * h] = {1000, 0, 65535, 1, 2, 3};
    // These two endings are the 16-bit choices of the dialog filter; tif and jpg stand for 8-bit
    // files and could not return the exact values.
    for (const char *ending : {"png", "tiff"}) {
        const QString out = dir.path() + "/out/m." + ending;
        SSaveDialog dialog(out);
        SRecordingSink sink;
        window.Document().SaveGrey16BufferToImage(w, h, const_cast<unsigned short *>(mask));
        ASSERT_TRUE(QFile::exists(out)) << ending;
        EXPECT_TRUE(sink.titles.contains("Maske speichern"));
        ASSERT_FALSE(sink.lines.isEmpty());
        EXPECT_EQ(sink.lines[0].first, "Maske wird gespeichert");
        int fw = 0, fh = 0;
        const auto pixels = ReadRgb16(out, &fw, &fh);
        // The size check comes first because a failed read returns an empty vector, which the loop
        // below would index out of bounds.
        ASSERT_EQ(pixels.size(), std::size_t(w * h * 3)) << ending;
        for (int i = 0; i < w * h; ++i)
            for (int c = 0; c < 3; ++c)
                EXPECT_EQ(pixels[i * 3 + c], mask[i]) << ending << " " << i;
    }
    EXPECT_EQ(CLastSaveFormat(dir.path()).ReadDialogPath(), dir.path() + "/out");

    // The depth map writes the middle of each pixel's three values.
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path() + "/d.tiff", 8, 6), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    std::vector<unsigned short> depth(w * h * 3);
    for (int i = 0; i < w * h; ++i) {
        depth[i * 3] = 11;
        // The middle values run 17, 5017, up to 25017, while their neighbours stay at 11 and 99.
        // Taking the wrong one of the three, or averaging them, would fail the comparison.
        depth[i * 3 + 1] = (unsigned short)(5000 * i + 17);
        depth[i * 3 + 2] = 99;
    }
    window.Document().ExposureSeries()->m_iDepthWidth = w;
    window.Document().ExposureSeries()->m_iDepthHeight = h;
    window.Document().ExposureSeries()->m_pusDepthBuffer = depth.data();
    const QString out = dir.path() + "/out/depth.tiff";
    {
        SSaveDialog dialog(out);
        window.Document().SaveDepthMap();
    }
    window.Document().ExposureSeries()->m_pusDepthBuffer = nullptr;
    int fw = 0, fh = 0;
    const auto pixels = ReadRgb16(out, &fw, &fh);
    ASSERT_EQ(pixels.size(), std::size_t(w * h * 3));
    for (int i = 0; i < w * h; ++i)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(pixels[i * 3 + c], depth[i * 3 + 1]);
    window.ReleaseDocument();
}

TEST(TavMainWindowMaskExport, MissingMapsAndMemoryFailures)
{
    QTemporaryDir dir;
    TavMainWindow window(-1, QString(), "Linux");
    TavMainWindowTestAccess::m_sAppDataPath(window) = dir.path();
    const QString out = dir.path() + "/x.tiff";
    // The dialog would answer with a usable path, so any unwanted opening is recorded in starts
    // instead of passing as a cancel.
    SSaveDialog dialog(out);
    SRecordingSink sink;
    // Without a document, a depth map or a mask no dialog opens.
    window.Document().SaveDepthMap();
    TavMainWindowTestAccess::loadImage(window, WritePicture(dir.path() + "/d.tiff", 8, 6), true);
    ASSERT_NE(window.Document().ExposureSeries(), nullptr);
    window.Document().SaveDepthMap();
    window.Document().SaveGrey16BufferToImage(4, 4, nullptr);
    unsigned short one = 5;
    // A zero width is rejected before the dialog, even with a valid pointer.
    window.Document().SaveGrey16BufferToImage(0, 4, &one);
    EXPECT_TRUE(dialog.starts.isEmpty());

    // A size whose picture cannot exist is an error line, and nothing is written.
    window.Document().SaveGrey16BufferToImage(0x7fffffff, 0x7fffffff, &one);
    // The size is judged after the dialog, so it opens once. About 4.6e18 pixels at 6 bytes each
    // exceed even a 64-bit byte count, and the single value behind the pointer could never fill
    // them.
    ASSERT_EQ(dialog.starts.size(), 1);
    EXPECT_FALSE(QFile::exists(out));
    bool reported = false;
    // Other messages may surround the error, so the whole list is searched; the matching line must
    // carry type 2.
    for (const auto &l : sink.lines)
        if (l.first == "Nicht genug RAM zum Speichern verfügbar.") {
            reported = true;
            EXPECT_EQ(l.second, 2);
        }
    EXPECT_TRUE(reported);
    window.ReleaseDocument();
}
