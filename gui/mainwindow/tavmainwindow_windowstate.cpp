// The window's layout: the default arrangement, "window.ini", the coupling
// of the working docks, the view actions' docks and full screen.
#include "tavmainwindow.h"
#include "helper/helper_regularfile.h"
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
#include <QEvent>
#include <QSettings>
#include <QTimer>
#include <QToolBar>

namespace {
// Null actions are skipped. QAction emits toggled when the state really changes, so setting the
// state it already has triggers nothing.
void SetChecked(QAction *action, bool checked)
{
    if (action)
        action->setChecked(checked);
}

// The keeper's object name: restoreDefaultWindowState finds the existing keeper among the window's
// direct children by it, so no other direct child may carry this name.
const char *const kToolBarRowsName = "toolBarRows";

// Puts the image functions on a row of their own while the tool bar's row
// cannot hold both bars (a small screen, a long translation, the working
// mode's longer tool bar): squeezed into one row, the zoom controls and the
// functions after them would hide behind the bar's small extension button.
// Only a row this keeper opened is closed again once both bars fit.
class CToolBarRows : public QObject {
public:
    // The window owns the keeper as its QObject parent. It has to be built after both bars, as it
    // installs itself as event filter on them and on the window.
    CToolBarRows(QMainWindow *window, QToolBar *first, QToolBar *second)
        : QObject(window), m_pWindow(window), m_pFirst(first), m_pSecond(second)
    {
        setObjectName(kToolBarRowsName);
        // A single shot of 0 ms gathers a burst of events: each start() re-arms the same timer,
        // and Fit() runs once when control is back in the event loop.
        m_Timer.setSingleShot(true);
        m_Timer.setInterval(0);
        QObject::connect(&m_Timer, &QTimer::timeout, this, [this] { Fit(); });
        window->installEventFilter(this);
        first->installEventFilter(this);
        second->installEventFilter(this);
    }

    // The default layout: both bars in one row where they fit.
    void Reset()
    {
        if (m_pWindow->toolBarBreak(m_pSecond))
            m_pWindow->removeToolBarBreak(m_pSecond);
        // The break is gone, so nothing is left to close. Fit() opens a new row at once if the
        // bars still don't fit.
        m_bOwnRow = false;
        Fit();
    }

    // Compares the bars' wished widths with the window's. Hints of 700 and 500 need 1200: at a
    // width of 1100 the second bar gets its own row, at 1200 they fit and that row is closed
    // again. A bar the user has docked elsewhere or floated ends the check, as the two then share
    // no row.
    void Fit()
    {
        if (m_pWindow->toolBarArea(m_pFirst) != Qt::TopToolBarArea ||
            m_pWindow->toolBarArea(m_pSecond) != Qt::TopToolBarArea)
            return;
        // isHidden() tells whether a bar was hidden explicitly, so bars of a window not yet shown
        // count as shown. With one bar hidden nothing is too wide, and the keeper's own row
        // closes.
        const bool shown = !m_pFirst->isHidden() && !m_pSecond->isHidden();
        const bool tooWide = shown && m_pFirst->sizeHint().width() + m_pSecond->sizeHint().width() > m_pWindow->width();
        const bool apart = m_pWindow->toolBarBreak(m_pSecond);
        if (tooWide && !apart) {
            m_pWindow->insertToolBarBreak(m_pSecond);
            m_bOwnRow = true;
        } else if (!tooWide && apart && m_bOwnRow) {
            m_pWindow->removeToolBarBreak(m_pSecond);
            m_bOwnRow = false;
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Looked at once the events of the moment are through: the bars'
        // sizes settle in their own layout requests.
        const QEvent::Type type = event->type();
        if ((watched == m_pWindow && type == QEvent::Resize) ||
            (watched != m_pWindow && (type == QEvent::LayoutRequest || type == QEvent::Show || type == QEvent::Hide)))
            m_Timer.start();
        // The filter just watches: returning false lets every event go on to its widget. The
        // layout requests that a new break causes bring Fit() back once more, which then finds the
        // state reached and changes nothing.
        return false;
    }

private:
    QMainWindow *m_pWindow;
    QToolBar *m_pFirst;
    QToolBar *m_pSecond;
    QTimer m_Timer;
    bool m_bOwnRow = false;
};
} // namespace

// Writes the layout to "window.ini" or reads it back. When reading, a missing key leaves the
// current state as it is, so a first start without the file keeps the default arrangement.
void TavMainWindow::persistentWindowState(bool save)
{
    // The bare window of the widget-kit tests has no docks to remember.
    if (!m_pPresetsDockWidget || !m_pInfoDockWidget || !showInfoAct)
        return;
    const QString path = m_sAppDataPath + "window.ini";
    if (save) {
        IniFile::Entries e;
        e.append({"window/geometry", saveGeometry()});
        // The 0 is the layout's version number. restoreState below has to pass the same one, or Qt
        // refuses the stored state.
        e.append({"window/state", saveState(0)});
        SaveDockKeys(e);
        e.append({"framecoloract/checked", frameColorAct->isChecked()});
        if (m_pImagePreview)
            e.append({"imagepreview/additional/checked", m_pImagePreview->IsAdditionalGroupShown()});
        if (!IniFile::Write(path, e, true))
            qCWarning(lcGui, "Cannot write %s", qPrintable(path));
        return;
    }
    const QSettings settings(Helper::SettingsPath(path), QSettings::IniFormat);
    if (settings.contains("window/geometry"))
        restoreGeometry(settings.value("window/geometry").toByteArray());
    if (settings.contains("window/state"))
        restoreState(settings.value("window/state").toByteArray(), 0);
    RestoreDockKeys(settings);
    if (settings.contains("framecoloract/checked") &&
        settings.value("framecoloract/checked").toBool() != frameColorAct->isChecked())
        frameColorAct->toggle();
    // Written under a condition too: without a preview the key is absent from the file, and
    // reading then leaves the group alone.
    if (settings.contains("imagepreview/additional/checked") && m_pImagePreview)
        m_pImagePreview->SetAdditionalGroupShown(settings.value("imagepreview/additional/checked").toBool());
    ShowStartPageDocks();
}

// Bars and docks go to their places first, then the window gets its size and position, and what
// depends on its width or position comes last.
void TavMainWindow::restoreDefaultWindowState()
{
    if (m_bCountWindowResets)
        HandleStatisticValue("m_iWindowsResetted", 1);
    m_pToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    addToolBar(Qt::TopToolBarArea, m_pToolBarImage);
    // CToolBarRows has no Q_OBJECT, so findChild cannot search for its type. It is found as a
    // QObject by name, and the cast relies on that name being the keeper's alone. The first call
    // creates the keeper, later ones use it again.
    auto *rows = static_cast<CToolBarRows *>(findChild<QObject *>(kToolBarRowsName, Qt::FindDirectChildrenOnly));
    if (rows == nullptr)
        rows = new CToolBarRows(this, m_pToolBar, m_pToolBarImage);
    PlaceDocks(false);

    if (frameColorAct->isChecked())
        frameColorAct->toggle();
    if (m_pImagePreview)
        m_pImagePreview->SetAdditionalGroupShown(false);

    // The size is 80 percent of the whole screen, cut to whole pixels: 1920 x 1080 gives 1536 x
    // 864. The centre is that of the available area, which leaves out task bars. The frame is
    // moved, not the client area, because move() places a window including its frame.
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (screen) {
        resize(int(screen->geometry().width() * 0.8), int(screen->geometry().height() * 0.8));
        const QRect area = screen->availableGeometry();
        QRect frame = frameGeometry();
        frame.moveCenter(QPoint((area.left() + area.right()) / 2, (area.top() + area.bottom()) / 2));
        move(frame.topLeft());
    }
    // Has to follow the resize, since Fit() measures the bars against the window's new width.
    rows->Reset();
    // Read after the move and the resize, so that the docks are placed by the window's new
    // position and width.
    const QPoint p = pos();
    const int w = geometry().width();
    MoveFloatingDocks(p, w);
    PlaceDocks(true, p, w);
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
    // Triggered instead of calling styleSheetActClicked directly, because that method recognises
    // the entry by its sender. Entry 2 stores code 2 with colour 0x676767 and the border flag set,
    // entry 1 of the font sizes stores step 1.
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
    // Decided once and kept, so that stopping and making the previews stay a pair even if the
    // reset in between changes the mode.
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
    // Shows one pair of working docks and hides the other. Modes 1 and 2 show the series pair, 3
    // and 4 the post-processing pair, any other value hides all four. Within a pair the mode
    // decides which dock comes to the front or is highlighted.
    if (!m_pExposureSeriesDock || !m_pTavOperatorDock || !m_pPresetsDockWidget || !m_pPostProcessingDockWidget)
        return;
    QDockWidget *docks[] = {m_pExposureSeriesDock, m_pTavOperatorDock, m_pPresetsDockWidget,
                            m_pPostProcessingDockWidget};
    // Showing, hiding and raising emit visibilityChanged, which dockVisibilityChanged answers by
    // calling this method again. Without the block the docks would keep switching each other.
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
    // Set while the docks are still blocked, so whatever the action's slots do to them does not
    // come back through dockVisibilityChanged.
    SetChecked(postProcessingAct, post);
    for (QDockWidget *d : docks)
        d->blockSignals(false);
}

void TavMainWindow::dockVisibilityChanged(bool visible)
{
    // Hiding is ignored: a dock also reports false when another tab covers it, and that must not
    // switch the mode.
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
    HideDocksWithoutPicture();
    m_pDocument->SetCurrentPostProcessing(nullptr);
    if (m_pImagePreview)
        m_pImagePreview->hide();
    // The tool bar keeper sees this Hide event and closes the extra row if it had opened one.
    m_pToolBarImage->hide();
}

// ---------------------------------------------------------------- full screen

bool TavMainWindow::IsFullscreen() const { return showFullscreenAct && showFullscreenAct->isChecked(); }

void TavMainWindow::SetFullscreenTo(bool fullscreen)
{
    if (!showFullscreenAct)
        return;
    // setChecked emits toggled but not triggered, so the handler is called here. Should it run
    // twice, the second run finds the window in the wanted state and returns.
    showFullscreenAct->setChecked(fullscreen);
    showFullscreenClicked();
}

// Brings the window to the state of the action's check mark. IsFullscreen() is that wanted state,
// Qt's isFullScreen() the actual one.
void TavMainWindow::showFullscreenClicked()
{
    const QList<QWidget *> widgets = FullscreenHidden();
    QAction *actions[] = {postProcessingAct, showInfoAct,          showExifAct,
                          histogramAct,      showHistogramMenuAct, restoreDefaultWindowStateAct};
    if (IsFullscreen()) {
        // Entering twice would overwrite the remembered geometry with the full-screen one and
        // record the already hidden widgets as invisible.
        if (isFullScreen())
            return;
        // Both have to be read before showFullScreen() changes them.
        m_NormalGeometry = geometry();
        m_bWasMaximized = isMaximized();
        showFullScreen();
        if (m_pImagePreview)
            QMetaObject::invokeMethod(m_pImagePreview, "fitToScreenClicked");
        // Recorded in a loop of its own before anything is hidden, since hiding a parent makes its
        // children invisible too. A null entry is stored as false, which keeps the indexes in step
        // with the list.
        m_FullscreenVisibility.clear();
        for (const QWidget *w : widgets)
            m_FullscreenVisibility.append(w && w->isVisible());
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
    // The slot is looked up by name at run time, so renaming it would not break the build but the
    // call would stop working.
    if (m_pImagePreview)
        QMetaObject::invokeMethod(m_pImagePreview, "actualSizeClicked");
    // Entries are matched by index, so FullscreenHidden() has to give the same order on entering
    // and leaving. The shorter list sets the limit.
    for (int i = 0; i < widgets.size() && i < m_FullscreenVisibility.size(); ++i)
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
        // The action's slots stay silent and the dock is brought in line directly below. The
        // former block state is put back instead of false, so a caller's own block survives.
        const bool blocked = showInfoAct->blockSignals(true);
        showInfoAct->setChecked(checked);
        showInfoAct->blockSignals(blocked);
    }
    if (const SDockRow *row = DockRowNamed("m_pInfoDockWidget"))
        ShowDockAsItsAction(*row);
}

// Unlike SetShowInfoActChecked, this leaves the signals on: a real change runs whatever is
// connected to the action's toggled signal.
void TavMainWindow::showInfoClickedExternal(bool show) { SetChecked(showInfoAct, show); }
