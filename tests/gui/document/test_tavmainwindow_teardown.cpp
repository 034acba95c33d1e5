// Closing and destroying a window whose docks and tool windows are all built
// and shown, with a photo and an undo point open: every widget that holds the
// document goes while the document is still there, nothing that was freed is
// read (all viewers shown at once share the library's drawing buffer), and
// nothing the window built is left behind. The faults show under
// AddressSanitizer, whose build of ./test.sh runs this program; without it
// the test checks that the window closes and is destroyed at all.
#include "mainwindow/tavmainwindow.h"

#include "document/tavdocument.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"

#include <QApplication>
#include <QDockWidget>
#include <QImage>
#include <QPointer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace {

QImage Photo(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            image.setPixel(x, y, qRgb(30 + 200 * x / w, 50 + 160 * y / h, (x / 8 + y / 8) % 2 ? 210 : 70));
    return image;
}

// "Nein" to every question (the save question on close too), "Fortfahren" in
// the progress window.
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

TEST(TavMainWindowTeardown, WindowWithEveryDockShownClosesAfterAPhoto)
{
    QTemporaryDir dir;
    const QString photo = dir.path() + "/foto.png";
    ASSERT_TRUE(Photo(200, 150).save(photo));

    SHooks hooks;
    auto window = std::make_unique<TavMainWindow>(-1, photo, "Linux");
    ASSERT_NE(window->Document().ExposureSeries(), nullptr) << "the photo did not open";
    // An undo point, so that the timeline holds an entry of the document.
    window->Document().SetUndo();
    window->show();
    // Every dock and every window the main window built, shown at once
    // (show() opens a window-modal tool window without waiting for it).
    const QList<QDockWidget *> docks = window->findChildren<QDockWidget *>();
    ASSERT_GE(docks.size(), 8);
    for (QDockWidget *dock : docks)
        dock->show();
    int toolWindows = 0;
    for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (child->isWindow()) {
            child->show();
            ++toolWindows;
        }
    EXPECT_GE(toolWindows, 10);
    QApplication::processEvents();

    QPointer<TavMainWindow> watched(window.get());
    EXPECT_TRUE(window->close()) << "the window refused to close";
    QApplication::processEvents();
    window.reset();
    QApplication::processEvents();
    EXPECT_TRUE(watched.isNull());
}

} // namespace
