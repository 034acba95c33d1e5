// The document's signals on the roads that change it: the old content is
// closed while the series is still there for the docks to let go of, a new
// empty document is cleared (an undo point opened over one is not), content
// that came is announced once it is the document, and the undo points and
// the result say when they changed.
#include "document/tavdocument.h"
#include "mainwindow/tavmainwindow.h"
#include "tavmainwindow_testaccess.h"

#include "exposureseries/exposureseries.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "views/ccomparedockwidget.h"
#include "views/ccomparelabel.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QImage Photo(int w, int h, int tint)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y,
                           qRgb((40 + 180 * x / w + tint) % 256, 60 + 150 * y / h, (x / 4 + y / 4) % 2 ? 200 : 90));
    return image;
}

// "Nein" to every question (the save question too), "Fortfahren" in the
// progress window.
struct SHooks {
    TavMessageBox::AnswerHook previousAnswer;
    TavProgressThread::ContinueHook previousContinue;
    SHooks()
    {
        previousAnswer =
            TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return int(TavMessageBox::eAnswerNo); });
        previousContinue = TavProgressThread::SetContinueHook([](const QString &, const QString &) { return true; });
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    }
    ~SHooks()
    {
        TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways);
        TavProgressThread::SetContinueHook(previousContinue);
        TavMessageBox::SetAnswerHook(previousAnswer);
    }
};

// What the document said, in order, with what it held at the time: "+"
// with a series, "-" without one.
struct SRecorder {
    QStringList said;
    explicit SRecorder(TavDocument &document)
    {
        auto note = [this, &document](const char *what) {
            return [this, &document, what] { said << QString(what) + (document.ExposureSeries() ? "+" : "-"); };
        };
        QObject::connect(&document, &TavDocument::documentClosed, note("closed"));
        QObject::connect(&document, &TavDocument::documentCleared, note("cleared"));
        QObject::connect(&document, &TavDocument::documentOpened, note("opened"));
        QObject::connect(&document, &TavDocument::undoPointsChanged, note("undo"));
        QObject::connect(&document, &TavDocument::resultChanged, note("result"));
    }
    // The record without the results, which come as often as the stack runs.
    QStringList Changes() const
    {
        QStringList changes;
        for (const QString &s : said)
            if (!s.startsWith("result"))
                changes << s;
        return changes;
    }
    int Count(const QString &what) const { return int(said.count(what)); }
};

TEST(TavDocumentSignals, EachRoadSaysWhatChangedInOrder)
{
    QTemporaryDir dir;
    const QString first = dir.path() + "/erstes.png", second = dir.path() + "/zweites.png";
    ASSERT_TRUE(Photo(160, 120, 0).save(first));
    ASSERT_TRUE(Photo(120, 90, 70).save(second));

    SHooks hooks;
    TavMainWindow window(-1, first, "Linux");
    TavDocument &document = window.Document();
    ASSERT_NE(document.ExposureSeries(), nullptr);
    SRecorder record(document);

    // A stack processed into the preview is a new result.
    document.ForceCurrentPostProcessing();
    EXPECT_EQ(record.Count("result+"), 1) << record.said.join(' ').toStdString();

    // An undo point set.
    record.said.clear();
    document.SetUndo();
    ASSERT_EQ(document.UndoLevel(), 0);
    EXPECT_EQ(record.Changes(), QStringList({"undo+"})) << record.said.join(' ').toStdString();

    // Another picture: the old content closes while its series is still
    // there, the empty document that follows is cleared (and passed on the
    // way, not announced), then the picture is the document, said once.
    record.said.clear();
    TavMainWindowTestAccess::loadImage(window, second, true);
    QApplication::processEvents();
    ASSERT_NE(document.ExposureSeries(), nullptr);
    EXPECT_EQ(record.Changes(), QStringList({"closed+", "cleared-", "undo-", "opened+"}))
        << record.said.join(' ').toStdString();
    EXPECT_GE(record.Count("result+"), 1) << "the new picture's first result";

    // An undo point opened over the document: closed and opened, never
    // cleared (the timeline and the tiles keep what they hold), then the
    // point is said to be restored.
    document.SetUndo();
    ASSERT_EQ(document.UndoLevel(), 0);
    record.said.clear();
    ASSERT_TRUE(document.RestoreTimeline(0));
    QApplication::processEvents();
    EXPECT_EQ(record.Changes(), QStringList({"closed+", "opened+", "undo+"})) << record.said.join(' ').toStdString();
    EXPECT_EQ(window.Parts().pTimelineDock->GetEntryAmount(), 1) << "the restore lost the timeline";

    // Closing the document: closed, cleared, the timeline emptied, and the
    // empty document opened.
    record.said.clear();
    ASSERT_TRUE(document.newProject());
    EXPECT_EQ(record.Changes(), QStringList({"closed+", "cleared-", "undo-", "opened-"}))
        << record.said.join(' ').toStdString();
    EXPECT_TRUE(document.ProjectPath().isEmpty());

    // Without a document nothing is closed again.
    record.said.clear();
    ASSERT_TRUE(document.newProject());
    EXPECT_TRUE(record.said.isEmpty()) << record.said.join(' ').toStdString();
    window.ReleaseDocument();
}

// The docks follow the document's signals themselves, not pushes of the
// window: a result the document processed on its own reaches the compare
// dock, new content resets the dock's settings, and the timeline's title
// follows a restored undo point.
TEST(TavDocumentSignals, TheDocksFollowTheDocumentThemselves)
{
    QTemporaryDir dir;
    const QString first = dir.path() + "/erstes.png", second = dir.path() + "/zweites.png";
    ASSERT_TRUE(Photo(160, 120, 0).save(first));
    ASSERT_TRUE(Photo(120, 90, 70).save(second));
    // A disk of fixed size, so that two titles of the same points agree.
    TavTimelineDockWidget::SetDiskSpaceQuery([](const QByteArray &, double *total, double *free) {
        *total = 100.0;
        *free = 40.0;
    });

    SHooks hooks;
    TavMainWindow window(-1, first, "Linux");
    window.show();
    QApplication::processEvents();
    TavDocument &document = window.Document();
    ASSERT_NE(document.CurrentPostProcessing(), nullptr);
    ASSERT_TRUE(window.Parts().pPostProcessingDock->isVisible());
    CCompareDockWidget *compare = TavMainWindowTestAccess::m_pCompareDock(window);
    compare->show();
    QApplication::processEvents();

    compare->m_pCompareLabel->setPixmap(QPixmap());
    ASSERT_TRUE(document.ProcessStackIntoPreview(document.CurrentPostProcessing(), false));
    EXPECT_FALSE(compare->m_pCompareLabel->pixmap().isNull()) << "the compare dock missed the new result";

    compare->m_pFlipButton->setChecked(true);
    ASSERT_TRUE(compare->m_bFlipSide);
    TavMainWindowTestAccess::loadImage(window, second, true);
    QApplication::processEvents();
    ASSERT_NE(document.ExposureSeries(), nullptr);
    EXPECT_FALSE(compare->m_bFlipSide) << "the new picture kept the old compare settings";
    EXPECT_FALSE(compare->m_pFlipButton->isChecked());

    document.SetUndo();
    ASSERT_EQ(document.UndoLevel(), 0);
    TavTimelineDockWidget *timeline = window.Parts().pTimelineDock;
    const QString title = timeline->windowTitle();
    ASSERT_TRUE(title.contains(" - 1 ")) << title.toStdString();
    timeline->setWindowTitle("stale");
    ASSERT_TRUE(document.RestoreTimeline(0));
    QApplication::processEvents();
    EXPECT_EQ(timeline->windowTitle(), title);

    TavTimelineDockWidget::SetDiskSpaceQuery({});
    window.ReleaseDocument();
}

} // namespace
