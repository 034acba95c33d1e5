// What an open costs beyond reading the file: whatever is opened (a photo,
// a photo too large for the view, a photo over an open one, the command
// line's photo, a series of files, a project), the series is merged once and
// the first result processed once, also when the event loop runs on after
// the open (the preset tiles, queued signals of the docks).
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"
#include "document/tavdocument.h"

#include "document/cimagewriter.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavimagepreview.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include "tavmainwindow_testaccess.h"

namespace {

// A photo as a camera writes it: an 8-bit JPEG with some texture.
QString WriteJpeg(const QTemporaryDir &dir, const QString &name, int w, int h)
{
    const QString path = dir.path() + "/" + name;
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *p = &rgb[(std::size_t(y) * w + x) * 3];
            p[0] = (unsigned short)(((x * 200 / w + (x * 7 + y * 3) % 23) & 0xff) << 8);
            p[1] = (unsigned short)(((y * 200 / h + (x * 5 + y * 11) % 19) & 0xff) << 8);
            p[2] = (unsigned short)((((x + y) * 100 / (w + h) + 60) & 0xff) << 8);
        }
    CImageWriter::SaveJpgImageFileSimple(path, rgb.data(), 90, w, h);
    return path;
}

// The window as after start-up, on a screen: full-size mode, real-time
// mode, a view of a laptop's size; every question answered "No".
struct SWindow {
    SWindow() : window(-1, QString(), "Linux")
    {
        COptions::getInstance()->m_bPreviewMode = false;
        COptions::getInstance()->m_bRealTimeMode = true;
        window.SyncEngineOptions();
        previous = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return false; });
        window.resize(1000, 700);
        window.show();
        QCoreApplication::processEvents();
    }
    ~SWindow()
    {
        window.ReleaseDocument();
        TavMessageBox::SetAnswerHook(previous);
        COptions::getInstance()->m_bPreviewMode = false;
        window.SyncEngineOptions();
    }
    // The event loop as the program runs it after an open, until the preset
    // tiles are drawn (bounded: a tile that never comes fails elsewhere).
    void RunEventLoop()
    {
        TavPresetsDockWidget *dock = window.Parts().pPresetsDock;
        auto drawn = [dock] {
            if (dock == nullptr)
                return true;
            if (dock->IsPreviewTimerActive())
                return false;
            for (int i = 0; i < dock->TileCount(); ++i)
                if (!dock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone)
                    return false;
            return true;
        };
        QElapsedTimer bound;
        bound.start();
        while (!drawn() && bound.elapsed() < 20000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        for (int i = 0; i < 20; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    TavMessageBox::AnswerHook previous;
    TavMainWindow window;
};

} // namespace

TEST(TavMainWindowOpenSteps, EveryOpenMergesOnceAndProcessesOnce)
{
    QTemporaryDir dir;
    const QString photo = WriteJpeg(dir, "photo.jpg", 1224, 816);
    const QString other = WriteJpeg(dir, "other.jpg", 1224, 816);
    // Twice the preview's megapixels of a 1000 x 700 view and more: edited
    // at the live preview's scale.
    const QString large = WriteJpeg(dir, "large.jpg", 3000, 2000);
    const QString project = dir.path() + "/Haus.torvaleProject";

    SWindow s;
    TavMainWindow &w = s.window;
    // The project to open: the photo, saved.
    TavMainWindowTestAccess::loadImage(w, photo, true);
    ASSERT_NE(w.Document().ExposureSeries(), nullptr);
    TavMainWindowTestAccess::m_sProjectPath(w) = project;
    ASSERT_TRUE(w.Document().saveProjectFile());
    w.ReleaseDocument();

    const struct {
        const char *what;
        bool documentOpen; // a document is open before
        std::function<void(TavMainWindow &)> open;
        QString shown; // the file the document holds afterwards
    } cases[] = {
        {"a photo", false, [&](TavMainWindow &m) { TavMainWindowTestAccess::loadImage(m, photo, true); }, photo},
        {"a photo over an open one", true,
         [&](TavMainWindow &m) { TavMainWindowTestAccess::loadImage(m, other, true); }, other},
        {"a large photo", false, [&](TavMainWindow &m) { TavMainWindowTestAccess::loadImage(m, large, true); }, large},
        {"the command line's photo", false, [&](TavMainWindow &m) { m.InterpretReceivedMessage(photo, true); }, photo},
        // The document takes the first picture; the progress window waits
        // for "Fortfahren" under its line about the one left out.
        {"a series of two files", false,
         [&](TavMainWindow &m) {
             const auto previous =
                 TavProgressThread::SetContinueHook([](const QString &, const QString &) { return true; });
             TavMainWindowTestAccess::loadExposureLatitude(m, QStringList{photo, other}, true);
             TavProgressThread::SetContinueHook(previous);
         },
         photo},
        {"a project", false, [&](TavMainWindow &m) { m.Document().openProject(project); }, photo},
        {"a project over an open photo", true, [&](TavMainWindow &m) { m.Document().openProject(project); }, photo},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        w.ReleaseDocument();
        if (c.documentOpen) {
            TavMainWindowTestAccess::loadImage(w, photo, true);
            ASSERT_NE(w.Document().ExposureSeries(), nullptr);
            s.RunEventLoop();
        }
        const int merges = CExposureSeries::MergeRunCount();
        const int passes = w.Document().MainPassCount();
        c.open(w);
        ASSERT_NE(w.Document().ExposureSeries(), nullptr);
        ASSERT_NE(w.Document().ExposureSeries()->GetMaster(), nullptr);
        EXPECT_EQ(QFileInfo(w.Document().ExposureSeries()->GetMaster()->m_sFilePath).fileName(),
                  QFileInfo(c.shown).fileName());
        EXPECT_EQ(CExposureSeries::MergeRunCount() - merges, 1);
        EXPECT_EQ(w.Document().MainPassCount() - passes, 1);
        // The first result is in the window, fitted.
        EXPECT_FALSE(w.Parts().pImagePreview->GetPixmap().isNull());
        EXPECT_TRUE(TavImagePreviewTestAccess::m_pFitToScreenButton(w.Parts().pImagePreview)->isChecked());
        s.RunEventLoop();
        EXPECT_EQ(CExposureSeries::MergeRunCount() - merges, 1) << "after the event loop";
        EXPECT_EQ(w.Document().MainPassCount() - passes, 1) << "after the event loop";
    }
}
