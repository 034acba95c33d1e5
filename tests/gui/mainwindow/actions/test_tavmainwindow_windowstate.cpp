// "window.ini", the default layout, the working dock pairs and full screen.
#include "mainwindow/tavmainwindow.h"

#include "views/ccomparedockwidget.h"
#include "mainwindow/tavexifdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "mainwindow/tavhistogramdockwidget.h"
#include "views/tavimagepreview.h"
#include "mainwindow/tavinfodockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QPushButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScreen>
#include <QSettings>
#include <QTextBrowser>
#include <QToolBar>

#include <gtest/gtest.h>
#include "tavmainwindow_testaccess.h"

namespace {

QString WindowIni() { return QDir::homePath() + "/.local/share/TORVALE Quorvels 2 Wendrils/window.ini"; }

} // namespace

TEST(TavMainWindowState, DefaultLayoutOnFirstStart)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    EXPECT_FALSE(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)->isHidden());
    EXPECT_EQ(window.dockWidgetArea(TavMainWindowTestAccess::m_pInfoDockWidgetStart(window)), Qt::TopDockWidgetArea);
    EXPECT_TRUE(window.InfoDock()->isHidden());
    EXPECT_FALSE(window.ShowInfoAction()->isChecked());
    EXPECT_EQ(window.dockWidgetArea(window.PostProcessingDock()), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.PresetsDock()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.ExifDock()->isFloating());
    EXPECT_TRUE(window.HistogramDock()->isFloating());
    EXPECT_EQ(window.toolBarArea(TavMainWindowTestAccess::m_pToolBar(window)), Qt::TopToolBarArea);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.8)));
    // Working docks stay hidden until an image is loaded.
    EXPECT_TRUE(window.PresetsDock()->isHidden());
    EXPECT_TRUE(window.ExposureDock()->isHidden());
    EXPECT_FALSE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
}

TEST(TavMainWindowState, WindowIniRoundTrip)
{
    QFile::remove(WindowIni());
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.show();
        window.removeDockWidget(window.PostProcessingDock());
        window.addDockWidget(Qt::LeftDockWidgetArea, window.PostProcessingDock());
        TavMainWindowTestAccess::showExifAct(window)->setChecked(true);
        TavMainWindowTestAccess::histogramAct(window)->setChecked(true);
        TavMainWindowTestAccess::compareWindowAct(window)->setChecked(true);
        TavMainWindowTestAccess::frameColorAct(window)->setChecked(true);
        window.ImagePreview()->m_pAdditionalButton->setChecked(true);
        window.persistentWindowState(true);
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
    for (const QString &k : keys)
        EXPECT_TRUE(ini.contains(k)) << k.toStdString();

    TavMainWindow window(-1, QString(), "Linux");
    EXPECT_EQ(window.dockWidgetArea(window.PostProcessingDock()), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(TavMainWindowTestAccess::showExifAct(window)->isChecked());
    EXPECT_TRUE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_TRUE(
        TavMainWindowTestAccess::showHistogramMenuAct(window)->isChecked()); // both histogram actions come back alike
    EXPECT_TRUE(TavMainWindowTestAccess::compareWindowAct(window)->isChecked());
    EXPECT_TRUE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
    EXPECT_FALSE(TavMainWindowTestAccess::timelineWindowAct(window)->isChecked());
    EXPECT_TRUE(window.ImagePreview()->m_pAdditionalButton->isChecked());

    // "Fenster zurücksetzen" lays the window out afresh.
    TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)->trigger();
    EXPECT_EQ(window.dockWidgetArea(window.PostProcessingDock()), Qt::RightDockWidgetArea);
    EXPECT_FALSE(TavMainWindowTestAccess::frameColorAct(window)->isChecked());
    EXPECT_FALSE(window.ImagePreview()->m_pAdditionalButton->isChecked());
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, ClosingWritesTheFile)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    EXPECT_TRUE(window.close());
    EXPECT_TRUE(QFile::exists(WindowIni()));
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, WorkingDocksComeInPairs)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.updateDockWidgets(1);
    EXPECT_TRUE(window.ExposureDock()->isVisible());
    EXPECT_TRUE(window.OperatorDock()->isVisible());
    EXPECT_FALSE(window.PresetsDock()->isVisible());
    EXPECT_FALSE(window.PostProcessingAction()->isChecked());
    // Showing the presets dock by hand brings its partner and hides the other pair.
    window.PresetsDock()->show();
    QApplication::processEvents();
    EXPECT_TRUE(window.PostProcessingDock()->isVisible());
    EXPECT_FALSE(window.ExposureDock()->isVisible());
    EXPECT_FALSE(window.OperatorDock()->isVisible());
    EXPECT_TRUE(window.PostProcessingAction()->isChecked());
    window.updateDockWidgets(0);
    EXPECT_FALSE(window.PresetsDock()->isVisible());
    EXPECT_FALSE(window.ExposureDock()->isVisible());
}

namespace {
// Counts the paint events of one widget.
struct CPaintCounter : QObject {
    int paints = 0;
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
    window.PresetsDock()->setFloating(false);
    window.PostProcessingDock()->setFloating(false);
    window.tabifyDockWidget(window.PresetsDock(), window.PostProcessingDock());
    window.PresetsDock()->raise();
    QApplication::processEvents();
    ASSERT_TRUE(window.PostProcessingDock()->visibleRegion().isEmpty());
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_FALSE(window.PostProcessingDock()->visibleRegion().isEmpty());
    EXPECT_TRUE(window.PresetsDock()->visibleRegion().isEmpty());

    QWidget *inside = window.PostProcessingDock()->widget();
    ASSERT_NE(inside, nullptr);
    CPaintCounter counter;
    inside->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;
    const QString info = window.InfoDock()->findChild<QTextBrowser *>()->toHtml();
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(window.InfoDock()->findChild<QTextBrowser *>()->toHtml(), info);
    EXPECT_FALSE(window.PostProcessingDock()->visibleRegion().isEmpty());
    inside->removeEventFilter(&counter);
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, FullScreenEnterAndLeaveRestoresVisibilities)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    TavMainWindowTestAccess::showFullscreenAct(window)->setEnabled(true);
    TavMainWindowTestAccess::showExifAct(window)->setEnabled(true);
    window.updateDockWidgets(3);
    window.ExifDock()->show();
    QApplication::processEvents();
    QWidget *tracked[] = {window.ExposureDock(),
                          window.OperatorDock(),
                          window.PresetsDock(),
                          window.PostProcessingDock(),
                          window.HistogramDock(),
                          window.ExifDock(),
                          window.InfoDock(),
                          TavMainWindowTestAccess::m_pToolBar(window),
                          TavMainWindowTestAccess::m_pCompareDock(window),
                          window.TimelineDock()};
    bool before[10];
    for (int i = 0; i < 10; ++i)
        before[i] = tracked[i]->isVisible();

    window.SetFullscreenTo(true);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_TRUE(window.isFullScreen());
    for (QWidget *w : tracked)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QAction *a :
         {window.PostProcessingAction(), window.ShowInfoAction(), TavMainWindowTestAccess::showExifAct(window),
          TavMainWindowTestAccess::histogramAct(window), TavMainWindowTestAccess::showHistogramMenuAct(window),
          TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)})
        EXPECT_FALSE(a->isEnabled());

    window.SetFullscreenTo(false);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_FALSE(window.isFullScreen());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tracked[i]->isVisible(), before[i]) << tracked[i]->objectName().toStdString();
    EXPECT_TRUE(TavMainWindowTestAccess::restoreDefaultWindowStateAct(window)->isEnabled());
    EXPECT_TRUE(TavMainWindowTestAccess::showExifAct(window)->isEnabled());
}

TEST(TavMainWindowState, HistogramActionsStayAlike)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    TavMainWindowTestAccess::showHistogramMenuAct(window)->setEnabled(true);
    TavMainWindowTestAccess::showHistogramMenuAct(window)->trigger();
    EXPECT_TRUE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_TRUE(window.HistogramDock()->isVisible());
    window.histogramDockClosed();
    EXPECT_FALSE(TavMainWindowTestAccess::histogramAct(window)->isChecked());
    EXPECT_FALSE(TavMainWindowTestAccess::showHistogramMenuAct(window)->isChecked());
}
