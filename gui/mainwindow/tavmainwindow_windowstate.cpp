// The window's layout: the default arrangement, "window.ini", the coupling
// of the working docks, the view actions' docks and full screen.
#include "tavmainwindow.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "content/tavwelcomewindow.h"
#include "views/ccomparedockwidget.h"
#include "statistic/tavstatistic.h"
#include "tavexifdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "tavhistogramdockwidget.h"
#include "views/tavimagepreview.h"

#include <QPushButton>
#include <cstdio>
#include "services/tavinfodockwidget.h"
#include "services/tavmessagebox.h"
#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "raw/tavrawdevelopmentwindow.h"
#include "views/tavtimelinedockwidget.h"

#include "project/iproject.h"

#include <QAction>
#include <QGuiApplication>
#include <QMetaObject>
#include <QScreen>
#include <QSettings>
#include <QToolBar>

namespace {
const char *const pcCOMPARE_WINDOW_CHECKED_ID = "comparewindowact/checked";

void SetChecked(QAction *action, bool checked)
{
    if (action)
        action->setChecked(checked);
}
} // namespace

void TavMainWindow::persistentWindowState(bool save)
{
    // The bare window of the widget-kit tests has no docks to remember.
    if (!m_pPresetsDockWidget || !m_pInfoDockWidget || !showInfoAct)
        return;
    const QString path = m_sAppDataPath + "window.ini";
    if (save) {
        IniFile::Entries e;
        e.append({"window/geometry", saveGeometry()});
        e.append({"window/state", saveState(0)});
        e.append({"presetsdock/width", m_pPresetsDockWidget->geometry().width()});
        e.append({"presetsdock/height", m_pPresetsDockWidget->geometry().height()});
        e.append({"infoact/checked", showInfoAct->isChecked()});
        e.append({"infodock/width", m_pInfoDockWidget->geometry().width()});
        e.append({"infodock/height", m_pInfoDockWidget->geometry().height()});
        e.append({"exifact/checked", showExifAct->isChecked()});
        e.append({"histogramact/checked", histogramAct->isChecked()});
        e.append({"framecoloract/checked", frameColorAct->isChecked()});
        if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
            e.append({"imagepreview/additional/checked", m_pImagePreview->m_pAdditionalButton->isChecked()});
        e.append({pcCOMPARE_WINDOW_CHECKED_ID, compareWindowAct->isChecked()});
        e.append({"timelinewindowact/checked", timelineWindowAct->isChecked()});
        if (!IniFile::Write(path, e, true))
            qCWarning(lcGui, "Cannot write %s", qPrintable(path));
        return;
    }
    const QSettings settings(path, QSettings::IniFormat);
    if (settings.contains("window/geometry"))
        restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state"))
        restoreState(settings.value("window/state").toByteArray(), 0);
    if (settings.contains("presetsdock/width") && settings.contains("presetsdock/height"))
        m_pPresetsDockWidget->resize(int(settings.value("presetsdock/width").toUInt()),
                                     int(settings.value("presetsdock/height").toUInt()));
    if (settings.contains("infoact/checked"))
        showInfoAct->setChecked(settings.value("infoact/checked").toBool());
    if (settings.contains("infodock/width") && settings.contains("infodock/height"))
        m_pInfoDockWidget->resize(int(settings.value("infodock/width").toUInt()),
                                  int(settings.value("infodock/height").toUInt()));
    if (settings.contains("exifact/checked"))
        showExifAct->setChecked(settings.value("exifact/checked").toBool());
    if (settings.contains("histogramact/checked")) {
        const bool checked = settings.value("histogramact/checked").toBool();
        histogramAct->setChecked(checked);
        showHistogramMenuAct->setChecked(checked);
    }
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    if (settings.contains("imagepreview/additional/checked") && m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(settings.value("imagepreview/additional/checked").toBool());
    m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());
    if (settings.contains(pcCOMPARE_WINDOW_CHECKED_ID))
        compareWindowAct->setChecked(settings.value(pcCOMPARE_WINDOW_CHECKED_ID).toBool());
    if (settings.contains("timelinewindowact/checked"))
        timelineWindowAct->setChecked(settings.value("timelinewindowact/checked").toBool());
}

void TavMainWindow::restoreDefaultWindowState()
{
    if (m_bCountWindowResets)
        HandleStatisticValue("m_iWindowsResetted", 1);
    m_pToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);
    for (QDockWidget *dock :
         {static_cast<QDockWidget *>(m_pTavOperatorDock), static_cast<QDockWidget *>(m_pExposureSeriesDock),
          static_cast<QDockWidget *>(m_pPresetsDockWidget)}) {
        dock->setFloating(false);
        addDockWidget(Qt::LeftDockWidgetArea, dock);
    }
    m_pPostProcessingDockWidget->setFloating(false);
    addDockWidget(Qt::RightDockWidgetArea, m_pPostProcessingDockWidget);

    addDockWidget(Qt::LeftDockWidgetArea, m_pExifDock);
    m_pExifDock->setFloating(true);
    m_pExifDock->setVisible(showExifAct->isChecked());
    m_pExifDock->resize(0, 0);
    addDockWidget(Qt::LeftDockWidgetArea, m_pHistogramDock);
    m_pHistogramDock->setFloating(true);
    m_pHistogramDock->setVisible(histogramAct->isChecked());

    m_pInfoDockWidget->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pInfoDockWidget);
    showInfoAct->setChecked(false);
    m_pInfoDockWidget->hide();
    m_pInfoDockWidget->EnableFixedSize(m_pDocument->ExposureSeries() != nullptr);
    m_pInfoDockWidgetStart->setFloating(false);
    addDockWidget(Qt::TopDockWidgetArea, m_pInfoDockWidgetStart);
    m_pInfoDockWidgetStart->setVisible(!showInfoAct->isEnabled());

    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(false);

    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        resize(int(screen->geometry().width() * 0.8), int(screen->geometry().height() * 0.8));
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
        move(frame.topLeft());
    }
    const QPoint p = pos();
    const int w = geometry().width();
    m_pExifDock->move(p.x() + w - m_pExifDock->geometry().width() - 40, p.y() + 120);
    m_pHistogramDock->move(p.x() + w - m_pHistogramDock->geometry().width() - 40,
                           p.y() + 170 + m_pExifDock->geometry().height());

    addDockWidget(Qt::LeftDockWidgetArea, m_pCompareDock);
    m_pCompareDock->setFloating(true);
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    m_pCompareDock->move(p.x() + 40, p.y() + 120);

    m_pTimelineDock->setFloating(false);
    addDockWidget(Qt::BottomDockWidgetArea, m_pTimelineDock);
    m_pTimelineDock->setVisible(timelineWindowAct->isChecked());
    tabifyDockWidget(m_pInfoDockWidget, m_pTimelineDock);
}

void TavMainWindow::resetWindowState()
{
    restoreDefaultWindowState();
    if (m_pWelcomeWindow)
        m_pWelcomeWindow->Reset();
}

void TavMainWindow::resetInterfaceSettings()
{
    if (AlwaysAskSafetyQuestions()) {
        if (!TavMessageBox::Ask(this, tr("Interface zurücksetzen"),
                                tr("Sollen alle Interfaceeinstellungen auf Standardwerte zurückgesetzt werden?"),
                                tr("Ja"), tr("Nein")))
            return;
    }
    styleSheetActs[2]->trigger();
    fontSizeActs[1]->trigger();
    restoreDefaultWindowStateAct->trigger();
}

void TavMainWindow::resetGfxCalcSettings()
{
    if (AlwaysAskSafetyQuestions()) {
        if (!TavMessageBox::Ask(this, tr("Berechnungseinstellungen zurücksetzen"),
                                tr("Sollen alle Berechnungseinstellungen auf Standardwerte zurückgesetzt werden?"),
                                tr("Ja"), tr("Nein")))
            return;
    }
    const bool previews = postProcessingAct && postProcessingAct->isChecked() && m_pPresetsDockWidget;
    if (previews)
        m_pPresetsDockWidget->StopAllPreviews();
    if (m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->ResetToDefaultValues();
    if (previews)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

// ---------------------------------------------------------------- working docks

void TavMainWindow::updateDockWidgets(int mode)
{
    if (!m_pExposureSeriesDock || !m_pTavOperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;
    QDockWidget *docks[] = {m_pExposureSeriesDock, m_pTavOperatorDock, m_pPresetsDockWidget,
                            m_pPostProcessingDockWidget};
    for (QDockWidget *d : docks)
        d->blockSignals(true);
    const bool series = mode == 1 || mode == 2;
    const bool post = mode == 3 || mode == 4;
    m_pExposureSeriesDock->setVisible(series);
    m_pTavOperatorDock->setVisible(series);
    m_pPresetsDockWidget->setVisible(post);
    m_pPostProcessingDockWidget->setVisible(post);
    if (mode == 2)
        m_pTavOperatorDock->raise();
    m_pPresetsDockWidget->SetHighlighted(mode == 3);
    if (mode == 3)
        m_pPresetsDockWidget->raise();
    m_pPostProcessingDockWidget->SetHighlighted(mode == 4);
    // A dock shown in front already is not raised again: every slider move
    // comes here, and raising repaints the whole dock.
    if (mode == 4 && (m_pPostProcessingDockWidget->isWindow() || !m_pPostProcessingDockWidget->isVisible() ||
                      m_pPostProcessingDockWidget->visibleRegion().isEmpty()))
        m_pPostProcessingDockWidget->raise();
    SetChecked(postProcessingAct, post);
    for (QDockWidget *d : docks)
        d->blockSignals(false);
}

void TavMainWindow::dockVisibilityChanged(bool visible)
{
    if (!visible)
        return;
    const QObject *s = sender();
    if (s == m_pExposureSeriesDock)
        updateDockWidgets(1);
    else if (s == m_pTavOperatorDock)
        updateDockWidgets(2);
    else if (s == m_pPresetsDockWidget)
        updateDockWidgets(3);
    else if (s == m_pPostProcessingDockWidget)
        updateDockWidgets(4);
}

void TavMainWindow::hideAllSubWindows()
{
    m_pExposureSeriesDock->raise();
    m_pExposureSeriesDock->hide();
    m_pTavOperatorDock->hide();
    m_pPresetsDockWidget->raise();
    m_pPresetsDockWidget->hide();
    m_pPostProcessingDockWidget->hide();
    m_pDocument->SetCurrentPostProcessing(nullptr);
    m_pExifDock->hide();
    m_pHistogramDock->hide();
    if (m_pImagePreview)
        m_pImagePreview->hide();
    m_pToolBarImage->hide();
    m_pCompareDock->hide();
    m_pTimelineDock->hide();
}

// ---------------------------------------------------------------- full screen

bool TavMainWindow::IsFullscreen() const { return showFullscreenAct && showFullscreenAct->isChecked(); }

void TavMainWindow::SetFullscreenTo(bool fullscreen)
{
    if (!showFullscreenAct)
        return;
    showFullscreenAct->setChecked(fullscreen);
    showFullscreenClicked();
}

void TavMainWindow::showFullscreenClicked()
{
    QWidget *widgets[10] = {
        m_pExposureSeriesDock, m_pTavOperatorDock, m_pPresetsDockWidget, m_pPostProcessingDockWidget,
        m_pHistogramDock,      m_pExifDock,        m_pInfoDockWidget,    m_pToolBar,
        m_pCompareDock,        m_pTimelineDock};
    QAction *actions[] = {postProcessingAct, showInfoAct,          showExifAct,
                          histogramAct,      showHistogramMenuAct, restoreDefaultWindowStateAct};
    if (IsFullscreen()) {
        if (isFullScreen())
            return;
        m_NormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview)
            QMetaObject::invokeMethod(m_pImagePreview, "fitToScreenClicked");
        for (int i = 0; i < 10; ++i)
            m_FullscreenVisibility[i] = widgets[i] && widgets[i]->isVisible();
        for (QWidget *w : widgets)
            if (w)
                w->hide();
        for (QAction *a : actions)
            if (a)
                a->setEnabled(false);
        return;
    }
    if (!isFullScreen())
        return;
    setGeometry(m_NormalGeometry);
    if (m_bWasMaximized)
        showMaximized();
    else
        showNormal();
    if (m_pImagePreview)
        QMetaObject::invokeMethod(m_pImagePreview, "actualSizeClicked");
    for (int i = 0; i < 10; ++i)
        if (widgets[i])
            widgets[i]->setVisible(m_FullscreenVisibility[i]);
    for (QAction *a : actions)
        if (a)
            a->setEnabled(true);
}

// ---------------------------------------------------------------- view actions and their docks

void TavMainWindow::SetShowInfoActChecked(bool checked)
{
    if (showInfoAct) {
        const bool blocked = showInfoAct->blockSignals(true);
        showInfoAct->setChecked(checked);
        showInfoAct->blockSignals(blocked);
    }
    showInfoClicked();
}

void TavMainWindow::showInfoClicked()
{
    if (m_pInfoDockWidget && showInfoAct)
        m_pInfoDockWidget->setVisible(showInfoAct->isEnabled() && showInfoAct->isChecked());
}

void TavMainWindow::showInfoClickedExternal(bool show) { SetChecked(showInfoAct, show); }

void TavMainWindow::infoDockClosed() { SetChecked(showInfoAct, false); }

void TavMainWindow::exifDockClosed() { SetChecked(showExifAct, false); }

void TavMainWindow::histogramDockClosed()
{
    SetChecked(histogramAct, false);
    SetChecked(showHistogramMenuAct, false);
}

void TavMainWindow::showExifClicked()
{
    if (showExifAct->isChecked())
        HandleStatisticValue("m_iExifViewed", 1);
    m_pExifDock->setVisible(showExifAct->isChecked());
}

void TavMainWindow::showHistogramClicked()
{
    QAction *from = qobject_cast<QAction *>(sender());
    if (from != histogramAct && from != showHistogramMenuAct)
        from = histogramAct;
    const bool checked = from->isChecked();
    histogramAct->setChecked(checked);
    showHistogramMenuAct->setChecked(checked);
    m_pHistogramDock->setVisible(checked);
    if (checked)
        HandleStatisticValue("m_iHistogramViewed", 1);
}

void TavMainWindow::OnCompareWindowAct()
{
    m_pCompareDock->setVisible(compareWindowAct->isChecked());
    if (compareWindowAct->isChecked())
        HandleStatisticValue("m_iCompareWindowViewed", 1);
}

void TavMainWindow::OnTimelineWindowAct() { m_pTimelineDock->setVisible(timelineWindowAct->isChecked()); }

void TavMainWindow::OnCompareWindowClosed() { SetChecked(compareWindowAct, false); }

void TavMainWindow::OnTimelineWindowClosed() { SetChecked(timelineWindowAct, false); }
