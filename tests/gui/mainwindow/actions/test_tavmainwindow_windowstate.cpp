// "window.ini", the default layout, the working dock pairs and full screen.
#include "tavmainwindow.h"

#include "ccomparedockwidget.h"
#include "tavexifdockwidget.h"
#include "tavexposuredockwidget.h"
#include "tavhistogramdockwidget.h"
#include "tavimagepreview.h"
#include "tavinfodockwidget.h"
#include "tavoperatordockwidget.h"
#include "tavpostprocessingdockwidget.h"
#include "tavpresetsdockwidget.h"
#include "tavtimelinedockwidget.h"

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

namespace {

QString WindowIni()
{
    return QDir::homePath() + "/.local/share/TORVALE Quorvels 2 Wendrils/window.ini";
}

} // namespace

TEST(TavMainWindowState, DefaultLayoutOnFirstStart)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    EXPECT_FALSE(window.m_pInfoDockWidgetStart->isHidden());
    EXPECT_EQ(window.dockWidgetArea(window.m_pInfoDockWidgetStart), Qt::TopDockWidgetArea);
    EXPECT_TRUE(window.m_pInfoDockWidget->isHidden());
    EXPECT_FALSE(window.showInfoAct->isChecked());
    EXPECT_EQ(window.dockWidgetArea(window.m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_EQ(window.dockWidgetArea(window.m_pPresetsDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.m_pExifDock->isFloating());
    EXPECT_TRUE(window.m_pHistogramDock->isFloating());
    EXPECT_EQ(window.toolBarArea(window.m_pToolBar), Qt::TopToolBarArea);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(window.size(), QSize(int(screen.width() * 0.8), int(screen.height() * 0.8)));
    // Working docks stay hidden until an image is loaded.
    EXPECT_TRUE(window.m_pPresetsDockWidget->isHidden());
    EXPECT_TRUE(window.m_pExposureSeriesDock->isHidden());
    EXPECT_FALSE(window.frameColorAct->isChecked());
}

TEST(TavMainWindowState, WindowIniRoundTrip)
{
    QFile::remove(WindowIni());
    {
        TavMainWindow window(-1, QString(), "Linux");
        window.show();
        window.removeDockWidget(window.m_pPostProcessingDockWidget);
        window.addDockWidget(Qt::LeftDockWidgetArea, window.m_pPostProcessingDockWidget);
        window.showExifAct->setChecked(true);
        window.histogramAct->setChecked(true);
        window.compareWindowAct->setChecked(true);
        window.frameColorAct->setChecked(true);
        window.m_pImagePreview->m_pAdditionalButton->setChecked(true);
        window.persistentWindowState(true);
    }
    QSettings ini(WindowIni(), QSettings::IniFormat);
    const QStringList keys = {"window/geometry",      "window/state",        "presetsdock/width",
                              "presetsdock/height",   "infoact/checked",     "infodock/width",
                              "infodock/height",      "exifact/checked",     "histogramact/checked",
                              "framecoloract/checked", "comparewindowact/checked", "timelinewindowact/checked",
                              "imagepreview/additional/checked"};
    for (const QString& k : keys)
        EXPECT_TRUE(ini.contains(k)) << k.toStdString();

    TavMainWindow window(-1, QString(), "Linux");
    EXPECT_EQ(window.dockWidgetArea(window.m_pPostProcessingDockWidget), Qt::LeftDockWidgetArea);
    EXPECT_TRUE(window.showExifAct->isChecked());
    EXPECT_TRUE(window.histogramAct->isChecked());
    EXPECT_TRUE(window.showHistogramMenuAct->isChecked()); // both histogram actions come back alike
    EXPECT_TRUE(window.compareWindowAct->isChecked());
    EXPECT_TRUE(window.frameColorAct->isChecked());
    EXPECT_FALSE(window.timelineWindowAct->isChecked());
    EXPECT_TRUE(window.m_pImagePreview->m_pAdditionalButton->isChecked());

    // "Fenster zurücksetzen" lays the window out afresh.
    window.restoreDefaultWindowStateAct->trigger();
    EXPECT_EQ(window.dockWidgetArea(window.m_pPostProcessingDockWidget), Qt::RightDockWidgetArea);
    EXPECT_FALSE(window.frameColorAct->isChecked());
    EXPECT_FALSE(window.m_pImagePreview->m_pAdditionalButton->isChecked());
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
    EXPECT_TRUE(window.m_pExposureSeriesDock->isVisible());
    EXPECT_TRUE(window.m_pTavOperatorDock->isVisible());
    EXPECT_FALSE(window.m_pPresetsDockWidget->isVisible());
    EXPECT_FALSE(window.postProcessingAct->isChecked());
    // Showing the presets dock by hand brings its partner and hides the other pair.
    window.m_pPresetsDockWidget->show();
    QApplication::processEvents();
    EXPECT_TRUE(window.m_pPostProcessingDockWidget->isVisible());
    EXPECT_FALSE(window.m_pExposureSeriesDock->isVisible());
    EXPECT_FALSE(window.m_pTavOperatorDock->isVisible());
    EXPECT_TRUE(window.postProcessingAct->isChecked());
    window.updateDockWidgets(0);
    EXPECT_FALSE(window.m_pPresetsDockWidget->isVisible());
    EXPECT_FALSE(window.m_pExposureSeriesDock->isVisible());
}

namespace {
// Counts the paint events of one widget.
struct CPaintCounter : QObject
{
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override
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
    window.m_pPresetsDockWidget->setFloating(false);
    window.m_pPostProcessingDockWidget->setFloating(false);
    window.tabifyDockWidget(window.m_pPresetsDockWidget, window.m_pPostProcessingDockWidget);
    window.m_pPresetsDockWidget->raise();
    QApplication::processEvents();
    ASSERT_TRUE(window.m_pPostProcessingDockWidget->visibleRegion().isEmpty());
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_FALSE(window.m_pPostProcessingDockWidget->visibleRegion().isEmpty());
    EXPECT_TRUE(window.m_pPresetsDockWidget->visibleRegion().isEmpty());

    QWidget* inside = window.m_pPostProcessingDockWidget->widget();
    ASSERT_NE(inside, nullptr);
    CPaintCounter counter;
    inside->installEventFilter(&counter);
    QApplication::processEvents();
    counter.paints = 0;
    const QString info = window.m_pInfoDockWidget->findChild<QTextBrowser*>()->toHtml();
    window.updateDockWidgets(4);
    QApplication::processEvents();
    EXPECT_EQ(counter.paints, 0);
    EXPECT_EQ(window.m_pInfoDockWidget->findChild<QTextBrowser*>()->toHtml(), info);
    EXPECT_FALSE(window.m_pPostProcessingDockWidget->visibleRegion().isEmpty());
    inside->removeEventFilter(&counter);
    QFile::remove(WindowIni());
}

TEST(TavMainWindowState, FullScreenEnterAndLeaveRestoresVisibilities)
{
    QFile::remove(WindowIni());
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.showFullscreenAct->setEnabled(true);
    window.showExifAct->setEnabled(true);
    window.updateDockWidgets(3);
    window.m_pExifDock->show();
    QApplication::processEvents();
    QWidget* tracked[] = {window.m_pExposureSeriesDock, window.m_pTavOperatorDock, window.m_pPresetsDockWidget,
                          window.m_pPostProcessingDockWidget, window.m_pHistogramDock, window.m_pExifDock,
                          window.m_pInfoDockWidget, window.m_pToolBar, window.m_pCompareDock,
                          window.m_pTimelineDock};
    bool before[10];
    for (int i = 0; i < 10; ++i)
        before[i] = tracked[i]->isVisible();

    window.SetFullscreenTo(true);
    EXPECT_TRUE(window.IsFullscreen());
    EXPECT_TRUE(window.isFullScreen());
    for (QWidget* w : tracked)
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    for (QAction* a : {window.postProcessingAct, window.showInfoAct, window.showExifAct, window.histogramAct,
                       window.showHistogramMenuAct, window.restoreDefaultWindowStateAct})
        EXPECT_FALSE(a->isEnabled());

    window.SetFullscreenTo(false);
    EXPECT_FALSE(window.IsFullscreen());
    EXPECT_FALSE(window.isFullScreen());
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(tracked[i]->isVisible(), before[i]) << tracked[i]->objectName().toStdString();
    EXPECT_TRUE(window.restoreDefaultWindowStateAct->isEnabled());
    EXPECT_TRUE(window.showExifAct->isEnabled());
}

TEST(TavMainWindowState, HistogramActionsStayAlike)
{
    TavMainWindow window(-1, QString(), "Linux");
    window.show();
    window.showHistogramMenuAct->setEnabled(true);
    window.showHistogramMenuAct->trigger();
    EXPECT_TRUE(window.histogramAct->isChecked());
    EXPECT_TRUE(window.m_pHistogramDock->isVisible());
    window.histogramDockClosed();
    EXPECT_FALSE(window.histogramAct->isChecked());
    EXPECT_FALSE(window.showHistogramMenuAct->isChecked());
}
