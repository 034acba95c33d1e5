// The result handed back to the host application that handed the pictures
// over: written at full size under the name and into the folder of the
// hand-over file; another host gets nothing, and a name that is not a plain
// file name is refused aloud, nothing written outside the folder.
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"
#include "document/tavdocument.h"
#include "services/tavmessagebox.h"

#include "exposureseries/exposureseries.h"

#include "tiff16_fixture.h"

#include <FreeImage.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct SBoxes {
    SBoxes()
    {
        previous = TavMessageBox::SetAnswerHook([this](const TavMessageBox &box) {
            titles << box.windowTitle();
            return 1;
        });
    }
    ~SBoxes() { TavMessageBox::SetAnswerHook(previous); }
    QStringList titles;
    TavMessageBox::AnswerHook previous;
};

bool SizeIs(const QString &path, int w, int h)
{
    FIBITMAP *b = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData(), 0);
    if (!b)
        return false;
    const bool same = int(FreeImage_GetWidth(b)) == w && int(FreeImage_GetHeight(b)) == h;
    FreeImage_Unload(b);
    return same;
}

} // namespace

TEST(TavMainWindowImportApplication, TheResultGoesWhereTheHandOverFileSaid)
{
    QTemporaryDir dir;
    const QString picture = mptest::WriteTiff16(dir.path() + "/photo.tiff", 1200, 800, [](int x, int y, int c) {
        return (unsigned short)(9000 + ((x * 7 + y * 3 + 500 * c) % 300) * 90);
    });
    const QString folder = dir.path() + "/export";
    ASSERT_TRUE(QDir().mkpath(folder));
    TavMainWindow main(-1, QString(), "Linux");
    TavMainWindowTestAccess::loadImage(main, picture, true);
    ASSERT_NE(main.Document().ExposureSeries(), nullptr);
    TavMainWindowTestAccess::m_sPluginExportPath(main) = folder;
    TavMainWindowTestAccess::m_sPluginExportImage(main) = "result.tif";
    const QString target = folder + "/result.tif";

    for (const char *host : {"Lightroom", "Photoshop", "Photoshop Elements"}) {
        SCOPED_TRACE(host);
        SBoxes boxes;
        QFile::remove(target);
        TavMainWindowTestAccess::m_sImportApplication(main) = host;
        main.SendToImportApplication();
        EXPECT_TRUE(SizeIs(target, 1200, 800)); // every pixel of the picture
        EXPECT_FALSE(boxes.titles.contains("Warnung")) << boxes.titles.join('|').toStdString();
    }
    {
        // Another host, or none: nothing is sent, nothing asked.
        SBoxes boxes;
        QFile::remove(target);
        for (const char *host : {"none", "", "photoshop"}) {
            TavMainWindowTestAccess::m_sImportApplication(main) = host;
            main.SendToImportApplication();
        }
        EXPECT_FALSE(QFile::exists(target));
        EXPECT_TRUE(boxes.titles.isEmpty());
    }
    // A name with a path in it, or no name or folder: refused aloud.
    TavMainWindowTestAccess::m_sImportApplication(main) = "Photoshop";
    const std::pair<QString, QString> places[] = {
        {folder, "../escaped.tif"}, {folder, "sub/result.tif"}, {folder, ".."}, {folder, ""}, {"", "result.tif"}};
    for (const auto &place : places) {
        SCOPED_TRACE((place.first + " | " + place.second).toStdString());
        SBoxes boxes;
        TavMainWindowTestAccess::m_sPluginExportPath(main) = place.first;
        TavMainWindowTestAccess::m_sPluginExportImage(main) = place.second;
        main.SendToImportApplication();
        EXPECT_EQ(boxes.titles, QStringList{"Warnung"});
    }
    EXPECT_FALSE(QFile::exists(dir.path() + "/escaped.tif"));
    EXPECT_FALSE(QFile::exists(target));
    main.ReleaseDocument();
}
