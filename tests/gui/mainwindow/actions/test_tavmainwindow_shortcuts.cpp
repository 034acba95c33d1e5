// Menu shortcuts reach their commands whatever tool-bar button was clicked
// last: a button whose command shows the progress window leaves the main
// window active again afterwards.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"

#include "MP_calc.h"
#include "document/cimagewriter.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "views/tavimagepreview.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include <gtest/gtest.h>

#include <vector>

#include "tavmainwindow_testaccess.h"

namespace {

QString WritePicture(const QString &folder, int w, int h)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = (unsigned short)((x * 300 + y * 170 + c * 9000) & 0xffff);
    const QString path = folder + "/bild.tiff";
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

// Ctrl and the key as the user presses them: to the widget that has the focus, else to
// the window the system has made active.
void Press(TavMainWindow &window, Qt::Key key)
{
    QWidget *target = QApplication::focusWidget();
    if (target == nullptr)
        target = QApplication::activeWindow();
    if (target == nullptr)
        target = &window;
    QTest::keyClick(target, key, Qt::ControlModifier);
    QApplication::processEvents();
}

} // namespace

TEST(TavMainWindowShortcuts, MenuShortcutsWorkAfterEveryGeometryButton)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString picture = WritePicture(dir.path(), 96, 64);
    const auto previousBoxes = TavMessageBox::SetAnswerHook([](const TavMessageBox &) { return true; });
    const auto previousSave = TavMainWindow::s_SaveFileName;
    int saveDialogs = 0;
    TavMainWindow::s_SaveFileName = [&saveDialogs](QWidget *, const QString &, const QString &, const QString &) {
        ++saveDialogs;
        return QString(); // cancelled
    };
    // The progress window comes up at once, as in the program.
    TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceAlways);
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.resize(1800, 1000);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        TavMainWindowTestAccess::loadImage(window, picture, true);
        ASSERT_NE(window.Document().ExposureSeries(), nullptr);
        // The user clicks into the window once after the picture came in.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        TavImagePreview *preview = TavMainWindowTestAccess::m_pImagePreview(window);
        QTest::mouseClick(TavImagePreviewTestAccess::m_pAdditionalButton(preview), Qt::LeftButton);
        QApplication::processEvents(); // the tool bar lays the buttons out
        ASSERT_TRUE(TavImagePreviewTestAccess::m_pRotateLeftButton(preview)->isVisible());

        const struct {
            const char *name;
            QPushButton *button;
        } buttons[] = {
            {"turn left", TavImagePreviewTestAccess::m_pRotateLeftButton(preview)},
            {"turn right", TavImagePreviewTestAccess::m_pRotateRightButton(preview)},
            {"mirror", TavImagePreviewTestAccess::m_pMirrorButton(preview)},
            {"flip", TavImagePreviewTestAccess::m_pFlipButton(preview)},
            {"display quality", TavImagePreviewTestAccess::m_pDisplayQualityButton(preview)},
        };
        for (const auto &b : buttons) {
            SCOPED_TRACE(b.name);
            const int level = window.Document().UndoLevel();
            QTest::mouseClick(b.button, Qt::LeftButton);
            QApplication::processEvents();
            // Ctrl+Z, "Undopunkt setzen", twice in a row: the point's own
            // save shows the progress window too.
            Press(window, Qt::Key_Z);
            EXPECT_EQ(window.Document().UndoLevel(), level + 1);
            Press(window, Qt::Key_Z);
            EXPECT_EQ(window.Document().UndoLevel(), level + 2);
            // Ctrl+S of a photo without a project asks for a name.
            const int asked = saveDialogs;
            QTest::mouseClick(b.button, Qt::LeftButton);
            QApplication::processEvents();
            Press(window, Qt::Key_S);
            EXPECT_EQ(saveDialogs, asked + 1);
        }
        window.Parts().pSaveProjectAction->setEnabled(false);
    }
    TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceUnknown);
    TavMainWindow::s_SaveFileName = previousSave;
    TavMessageBox::SetAnswerHook(previousBoxes);
}
