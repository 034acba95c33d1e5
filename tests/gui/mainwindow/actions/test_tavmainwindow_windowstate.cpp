// "window.ini", the default layout, the working dock pairs and full screen.
#include "mainwindow/tavmainwindow.h"
#include "tavimagepreview_testaccess.h"

#include "views/ccomparedockwidget.h"
#include "document/cimagewriter.h"
#include "services/tavprogressthread.h"
#include "mainwindow/tavexifdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "views/tavimagepreview.h"
#include "services/tavinfodockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QToolBar>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

// The tests delete, write and read this file directly, so the path has to match the one the window
// itself uses. Most of them remove it before building a window, because a layout left by an
// earlier test would otherwise be restored.
QString WindowIni() { return QDir::homePath() + "/.local/share/TORVALE Quorvels 2 Wendrils/window.ini"; }

// Switches the progress window off for as long as the object lives. The destructor also runs when
// an ASSERT leaves the test early. It sets fixed values and does not bring back the ones found at
// the start.
struct SQuietProgress {
    SQuietProgress() { TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever); }
    ~SQuietProgress() { TavProgressThread::SetOptionsSnapshot(false, TavProgressThread::kChoiceAlways); }
};

} // namespace

TEST(TavMainWindowState, DefaultLayoutOnFirstStart)
{
    // Without the file the constructor has nothing to restore and lays out the defaults.
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    // The window is never shown here, so isVisible() would be false for every dock. isHidden()
    // still tells which docks were hidden on purpose.
    EXPECT_FALSE(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)->isHidden());
    EXPECT_EQ(window.dockWidgetArea(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)), Qt::TopDockWidgetArea);
    EXPECT_TRUE(window.Parts().pInfoDock->isHidden());
    EXPECT_FALSE(window.Parts().pShowInfoAction->isChecked());
    EXPECT_EQ(window.dockWidgetArea(window.Parts().pPostProcessingDock), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.Parts().pPresetsDock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.Parts().pExifDock->isFloating());
    EXPECT_TRUE(window.Parts().pHistogramDock->isFloating());
    EXPECT_EQ(window.toolBarArea(TavMainWindowTestAccess::m_pToolBar(window)), Qt::TopToolBarArea);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // The size is 80 % of the whole screen with the fraction cut off: 1366x768 gives 1092.8 and
    // 614.4, so 1092x614. Rounding to the nearest number would give 1093 and fail.
    EXPECT_EQ(window.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.8)));
    // Working docks stay hidden until an image is loaded.
    EXPECT_TRUE(window.Parts().pPresetsDock->isHidden());
    EXPECT_TRUE(window.Parts().pExposureDock->isHidden());
    EXPECT_FALSE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
}

// The first window is changed away from its defaults, stores its state and is destroyed; a second
// one must then come up the same way from the file alone.
TEST(TavMainWindowState, WindowIniRoundTrip)
{
    QFile::remove(WindowIni());
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.show();
        // The dock moves from its default right side to the left, so finding it on the left later
        // proves that the stored state was used.
        window.removeDockWidget(window.Parts().pPostProcessingDock);
        window.addDockWidget(Qt::LeftDockWidgetArea, window.Parts().pPostProcessingDock);
        TavMainWindowTestAccess::showExifAct(window)->setChecked(true);
        TavMainWindowTestAccess::histogramAct(window)->setChecked(true);
        TavMainWindowTestAccess::compareWindowAct(window)->setChecked(true);
        TavMainWindowTestAccess::frameColorAct(window)->setChecked(true);
        TavImagePreviewTestAccess::m_pAdditionalButton(window.Parts().pImagePreview)->setChecked(true);
        // The state is written by a direct call, so this test does not depend on the window being
        // closed.
        TavMainWindowTestAccess::persistentWindowState(window, true);
    }
    QSettings ini(WindowIni(), QSettings::IniFormat);
    const QStringList keys = {"window/geometry",
                              "window/state",
                              "presetsdock/width",
                              "presetsdock/height",
                              "infoact/checked",
                              "infodock/width",
                              "infodock/height",
                              "exifact/checked",
                              "histogramact/checked",
                              "framecoloract/checked",
                              "comparewindowact/checked",
                              "timelinewindowact/checked",
                              "imagepreview/additional/checked"};
    // Only the presence of the keys is checked here; what they hold is tested through the second
    // window.
    for (const QString &k : keys)
        EXPECT_TRUE(ini.contains(k)) << k.toStdString();

    // Restoring happens in the constructor: the checks follow without show() or a loaded picture.
    TavMainWindow window(-1, QString(), "Linux");
    EXPECT_EQ(window.dockWidgetArea(window.Parts().pPostProcessingDock), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(TavMainWindowTestAccess::showExifAct(window)->isChecked());
    EXPECT_TRUE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_TRUE(
        TavMainWindowTestAccess::showHistogramMenuAct(window)->isChecked()); // both histogram actions come back alike
    EXPECT_TRUE(TavMainWindowTestAccess::compareWindowAct(window)->isChecked());
    EXPECT_TRUE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
    // This action was never checked in the first window, so it shows that unchecked marks come
    // back as well and not everything is switched on.
    EXPECT_FALSE(TavMainWindowTestAccess::timelineWindowAct(window)->isChecked());
    EXPECT_TRUE(TavImagePreviewTestAccess::m_pAdditionalButton(window.Parts().pImagePreview)->isChecked());

    // "Fenster zurücksetzen" lays the window out afresh.
    TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)->trigger();
    // The reset has to undo what was just restored: the dock goes back to the right, and the frame
    // colour and additional functions are off again.
    EXPECT_EQ(window.dockWidgetArea(window.Parts().pPostProcessingDock), Qt::RightDockWidgetArea);
    EXPECT_FALSE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
    EXPECT_FALSE(TavImagePreviewTestAccess::m_pAdditionalButton(window.Parts().pImagePreview)->isChecked());
    QFile::remove(WindowIni());
}

// Here nothing asks for the state to be stored; close() alone must create the file, which was
// removed beforehand.
TEST(TavMainWindowState, ClosingWritesTheFile)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(WindowIni()));
    QFile::remove(WindowIni());
}

// The view docks a photographer left open come back with the next photo, as
// their commands' check marks (kept in "window.ini") say, and those left
// closed stay closed: a checked command never stands beside a hidden dock.
TEST(TavMainWindowState, ViewDocksComeBackWithAPhotoAsTheirCommandsSay)
{
    // Declared before the windows, so it is destroyed after them and the progress window stays off
    // during their whole life.
    SQuietProgress quiet;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const int w = 48, h = 32;
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    // A repeating ramp that stays within 16 bits: the remainder runs from 0 to 88, so values go
    // from 2000 to 7280, and entry 90 gets 2000 + 1 * 60 = 2060.
    for (std::size_t i = 0; i < pic.size(); ++i)
        pic[i] = (unsigned short)(2000 + int(i % 89) * 60);
    const QString photo = dir.path() + "/photo.tiff";
    ASSERT_TRUE(CImageWriter::SaveImageFile(photo, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    // Both states are tried, since a window that showed or hid the docks regardless of the marks
    // would pass one of them.
    for (const bool checked : {true, false}) {
        SCOPED_TRACE(checked ? "commands checked" : "commands unchecked");
        QFile::remove(WindowIni());
        {
            // The inner block matters: QSettings writes pending changes when it is destroyed, so
            // the marks are on disk before the window reads them.
            QSettings ini(WindowIni(), QSettings::IniFormat);
            // Only the check marks are stored, no "window/state", so the docks' visibility cannot
            // come from a saved layout.
            for (const char *key : {"exifact/checked", "histogramact/checked", "comparewindowact/checked"})
                ini.setValue(key, checked);
        }
        TavMainWindow window(-1, QString(), "Linux");
        window.show();
        TavMainWindowTestAccess::loadImage(window, photo, true);
        QApplication::processEvents();
        // The docks are compared only once the photo is really there, as they are meant to appear
        // with it.
        ASSERT_NE(TavMainWindowTestAccess::m_pExposureSeries(window), nullptr);
        EXPECT_EQ(TavMainWindowTestAccess::showExifAct(window)->isChecked(), checked);
        EXPECT_EQ(window.Parts().pExifDock->isVisible(), checked);
        EXPECT_EQ(TavMainWindowTestAccess::histogramAct(window)->isChecked(), checked);
        EXPECT_EQ(window.Parts().pHistogramDock->isVisible(), checked);
        EXPECT_EQ(TavMainWindowTestAccess::compareWindowAct(window)->isChecked(), checked);
        EXPECT_EQ(TavMainWindowTestAccess::m_pCompareDock(window)->isVisible(), checked);
        // Closing writes the file anew with this window's state, which is why each pass, and the
        // end of the test, removes it.
        window.close();
    }
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, WorkingDocksComeInPairs)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    // The value 1 asks for the series pair, exposure and operator dock; the post-processing action
    // must be unchecked with it.
    window.updateDockWidgets(1);
    EXPECT_TRUE(window.Parts().pExposureDock->isVisible());
    EXPECT_TRUE(window.Parts().pOperatorDock->isVisible());
    EXPECT_FALSE(window.Parts().pPresetsDock->isVisible());
    EXPECT_FALSE(window.Parts().pPostProcessingAction->isChecked());
    // Showing the presets dock by hand brings its partner and hides the other pair.
    window.Parts().pPresetsDock->show();
    QApplication::processEvents();
    EXPECT_TRUE(window.Parts().pPostProcessingDock->isVisible());
    EXPECT_FALSE(window.Parts().pExposureDock->isVisible());
    EXPECT_FALSE(window.Parts().pOperatorDock->isVisible());
    EXPECT_TRUE(window.Parts().pPostProcessingAction->isChecked());
    // The value 0 asks for neither pair, so the presets dock shown a moment ago goes away and the
    // exposure dock does not return in its place.
    window.updateDockWidgets(0);
    EXPECT_FALSE(window.Parts().pPresetsDock->isVisible());
    EXPECT_FALSE(window.Parts().pExposureDock->isVisible());
}

namespace {
// Counts the paint events of one widget.
struct CPaintCounter : QObject {
    int paints = 0;
    // Returning false lets the event go on to the widget. With true the paint would be swallowed
    // and the widget would never draw itself.
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};
} // namespace

// Every slider move asks for the post-processing pair: the dock behind its
// partner's tab comes to the front, one in front already is left alone (raising it
// would repaint the whole dock each time), and the info text it shows is
// not set anew.
TEST(TavMainWindowState, PostProcessingDockComesToTheFrontOnlyWhenBehind)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.updateDockWidgets(4);
    // Both docks must be docked before they can share a tab group, so floating is switched off
    // first.
    window.Parts().pPresetsDock->setFloating(false);
    window.Parts().pPostProcessingDock->setFloating(false);
    window.tabifyDockWidget(window.Parts().pPresetsDock, window.Parts().pPostProcessingDock);
    // tabifyDockWidget() places the post-processing dock over the presets dock; raising the
    // presets dock puts the other one behind, which is the starting point this test needs.
    window.Parts().pPresetsDock->raise();
    QApplication::processEvents();
    // A dock behind a tab can still count as visible in Qt, so the test looks at the visible
    // region, which is empty when nothing of the dock can be seen.
    ASSERT_TRUE(window.Parts().pPostProcessingDock->visibleRegion().isEmpty());
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_FALSE(window.Parts().pPostProcessingDock->visibleRegion().isEmpty());
    EXPECT_TRUE(window.Parts().pPresetsDock->visibleRegion().isEmpty());

    QWidget *inside = window.Parts().pPostProcessingDock->widget();
    ASSERT_NE(inside, nullptr);
    CPaintCounter counter;
    // The filter sits on the dock's content widget, so paints of the title bar or of nested child
    // widgets are not counted.
    inside->installEventFilter(&counter);
    QApplication::processEvents();
    // Paints still pending from the tab switch are handled first and then forgotten, so only those
    // caused by the next call count.
    counter.paints = 0;
    const QString info = window.Parts().pInfoDock->findChild<QTextBrowser *>()->toHtml();
    // The same request again, now with the dock in front: it must cause no paint at all and leave
    // the info text as it was.
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(window.Parts().pInfoDock->findChild<QTextBrowser *>()->toHtml(), info);
    EXPECT_FALSE(window.Parts().pPostProcessingDock->visibleRegion().isEmpty());
    // The counter is a local declared after the window, so it goes first; the filter is taken off
    // while both still exist.
    inside->removeEventFilter(&counter);
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, FullScreenEnterAndLeaveRestoresVisibilities)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    // No photo is loaded in this test, so the actions are enabled by hand. The last check expects
    // the Exif action to be enabled again after full screen.
    TavMainWindowTestAccess::showFullscreenAct(window)->setEnabled(true);
    TavMainWindowTestAccess::showExifAct(window)->setEnabled(true);
    window.updateDockWidgets(3);
    // With the Exif dock open there is a view dock that full screen has to hide and bring back.
    window.Parts().pExifDock->show();
    QApplication::processEvents();
    QWidget *tracked[] = {window.Parts().pExposureDock,
                          window.Parts().pOperatorDock,
                          window.Parts().pPresetsDock,
                          window.Parts().pPostProcessingDock,
                          window.Parts().pHistogramDock,
                          window.Parts().pExifDock,
                          window.Parts().pInfoDock,
                          TavMainWindowTestAccess::m_pToolBar(window),
                          TavMainWindowTestAccess::m_pCompareDock(window),
                          window.Parts().pTimelineDock};
    bool before[10];
    // The visibilities are noted and not assumed. A dock that was closed before must stay closed
    // afterwards, just as an open one must return, so simply showing everything on leaving would
    // fail. The size 10 has to follow the number of entries in the list above.
    for (int i = 0; i < 10; ++i)
        before[i] = tracked[i]->isVisible();

    TavMainWindowTestAccess::SetFullscreenTo(window, true);
    EXPECT_TRUE(TavMainWindowTestAccess::IsFullscreen(window));
    EXPECT_TRUE(window.isFullScreen());
    for (QWidget *w : tracked)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    // These commands would show docks or change the layout, so they must not be available in full
    // screen.
    for (QAction *a : {window.Parts().pPostProcessingAction, window.Parts().pShowInfoAction,
                       TavMainWindowTestAccess::showExifAct(window), TavMainWindowTestAccess::histogramAct(window),
                       TavMainWindowTestAccess::showHistogramMenuAct(window),
                       TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)})
        EXPECT_FALSE(a->isEnabled());

    TavMainWindowTestAccess::SetFullscreenTo(window, false);
    EXPECT_FALSE(TavMainWindowTestAccess::IsFullscreen(window));
    EXPECT_FALSE(window.isFullScreen());
    // The Exif dock, entry 5, was shown by hand: it is hidden in full screen and has to be visible
    // again here.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tracked[i]->isVisible(), before[i]) << tracked[i]->objectName().toStdString();
    EXPECT_TRUE(TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)->isEnabled());
    EXPECT_TRUE(TavMainWindowTestAccess::showExifAct(window)->isEnabled());
}

TEST(TavMainWindowState, HistogramActionsStayAlike)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    // trigger() does nothing on a disabled action, so it is enabled first.
    TavMainWindowTestAccess::showHistogramMenuAct(window)->setEnabled(true);
    // One direction of the link: the menu action must check its twin and open the dock.
    TavMainWindowTestAccess::showHistogramMenuAct(window)->trigger();
    EXPECT_TRUE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_TRUE(window.Parts().pHistogramDock->isVisible());
    // The other direction: closing the dock itself must take the check mark off both actions.
    window.Parts().pHistogramDock->close();
    EXPECT_FALSE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_FALSE(TavMainWindowTestAccess::showHistogramMenuAct(window)->isChecked());
}

// The stored window state finds each dock by its object name: every dock of
// the window has one, no two share it, and the names are those earlier
// versions wrote, so a stored layout still restores.
TEST(TavMainWindowState, EveryDockKeepsItsStoredName)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    QStringList names;
    // Only direct children are wanted, so a dock nested inside another widget would not be listed.
    // Floating docks still belong to the window and are found.
    for (const QDockWidget *dock : window.findChildren<QDockWidget *>(QString(), Qt::FindDirectChildrenOnly))
        names.append(dock->objectName());
    // The order of the children follows their creation, so the names are sorted to make the
    // comparison independent of it.
    names.sort();
    const QStringList stored = {"compare_window",
                                "m_pExifDock",
                                "m_pExposureSeriesDock",
                                "m_pHistogramDock",
                                "m_pInfoDockWidget",
                                "m_pInfoDockWidgetStart",
                                "m_pPostProcessingDockWidget",
                                "m_pPresetsDockWidget",
                                "m_pTavOperatorDock",
                                "timeline_window"};
    // Comparing the whole list covers several cases at once: a dock without a name adds an empty
    // entry, a shared name appears twice, and a new, missing or renamed dock changes the list.
    EXPECT_EQ(names, stored);
    // Two names swapped between docks would leave the sorted list unchanged, so for these two
    // docks the name is also tied to the object.
    EXPECT_EQ(window.findChild<QDockWidget *>("m_pExifDock"), window.Parts().pExifDock);
    EXPECT_EQ(window.findChild<QDockWidget *>("timeline_window"), window.Parts().pTimelineDock);
}
