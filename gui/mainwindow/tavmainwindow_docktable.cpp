// The window's table of docks and the walks over it: building and deleting
// them, their toggle actions, the default arrangement, the keys of
// "window.ini", hiding without a picture, the start page and full screen.
// A new dock is its own files; one row here (how it is built and placed, its
// show rule, its action's icon, text and menu, its close signal and its keys),
// kept by the table, with the include of its header; and the translations of
// its texts. The walks build, connect, place, hide, remember and delete it
// from the row. The older rows name the window's members that hold their
// docks and actions, where other code of the window reads them.
#include "tavmainwindow.h"
#include "sdockrow.h"

#include "MP_calc.h"
#include "mp_log.h"
#include "services/tavicons.h"
#include "tavexifdockwidget.h"
#include "tavhistogramdockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "series/tavexposuredockwidget.h"
#include "series/tavoperatordockwidget.h"
#include "services/tavinfodockwidget.h"
#include "views/ccomparedockwidget.h"
#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QSettings>
#include <QToolBar>
#include <QUrl>

#include <algorithm>

namespace {

// A row's reading and emptying of the window's member M that holds its dock.
template <auto M>
QDockWidget *DockOf(const TavMainWindow &window)
{
    return window.*M;
}
// Only empties the pointer and deletes nothing. DeleteDocks() therefore reads the dock through
// RowDock() first and calls this afterwards.
template <auto M>
void ForgetDock(TavMainWindow &window)
{
    window.*M = nullptr;
}

// The class that declares a signal without arguments.
template <class S>
struct SSignalOwner;
// Takes the class out of the type of a member pointer: for &TavExifDockwidget::closeClicked, D is
// TavExifDockwidget. For a signal inherited from a base, D is that base. A signal with arguments
// matches no specialisation, and since the primary template is only declared, such a row does not
// compile.
template <class D>
struct SSignalOwner<void (D::*)()> {
    using Type = D;
};

// A row's connection of its dock's own "closed by the user" signal.
template <auto Signal>
void ClosedSignal(QDockWidget *dock, const std::function<void()> &onClosed)
{
    // A dock of another class gives a null cast and is left unconnected without a message. The
    // dock is also the context of the connection, so the callback ends with it.
    if (auto *owner = qobject_cast<typename SSignalOwner<decltype(Signal)>::Type *>(dock))
        QObject::connect(owner, Signal, dock, onClosed);
}

// The rows of one build step, in the order of their build rank.
std::vector<const SDockRow *> RowsBuiltIn(const std::vector<SDockRow> &table, SDockRow::EBuilt step)
{
    // The pointers lead into the static table and stay valid after this vector is gone.
    std::vector<const SDockRow *> rows;
    for (const SDockRow &row : table)
        if (row.eBuilt == step)
            rows.push_back(&row);
    // The table order differs from the build order. For eBUILT_WITH_DOCKS the rows stand with
    // ranks 0, 1, 5, 4, 2, 3 and come out as exposure, operator, EXIF, histogram, post-processing,
    // presets. Rows of equal rank would keep their table order.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SDockRow *a, const SDockRow *b) { return a->iBuildRank < b->iBuildRank; });
    return rows;
}

} // namespace

// The table is built on the first call and lives until the program ends, so other methods may keep
// pointers and references to its rows, as the lambdas in BuildDock() do. The rows belong to no
// particular window: each of their functions is handed the window it works on.
const std::vector<SDockRow> &TavMainWindow::DockTable()
{
    using W = TavMainWindow;
    using R = SDockRow;
    // The rows stand in the order the walks take: the first working dock of a
    // pair that is shown again after full screen chooses the mode, so the
    // exposure dock comes before the operator's and the presets before
    // post-processing. They are built in the order of their build rank.
    static const std::vector<SDockRow> rows = {
        R("m_pExposureSeriesDock")
            .Dock(DockOf<&W::m_pExposureSeriesDock>, ForgetDock<&W::m_pExposureSeriesDock>)
            .Built(R::eBUILT_WITH_DOCKS, 0, " ms - createExposureDock",
                   [](W &w) -> QDockWidget * {
                       // The dock receives the bare pointer of the document and does not own it.
                       // That is why the row is marked HoldsDocument(): DeleteDocks() then takes
                       // the dock away, and it need not outlive the document.
                       auto *dock = w.m_pExposureSeriesDock =
                           new TavExposureDockWidget(tr("Belichtungsreihe"), &w, w.m_pDocument.get());
                       // Hidden before the connection below is made, so that this first hiding
                       // cannot reach dockVisibilityChanged().
                       dock->hide();
                       connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
                       // Its group box reports the user's requests to this window's slots.
                       return dock;
                   })
            .HoldsDocument()
            .Placed(1, Qt::LeftDockWidgetArea)
            .HiddenWithoutPicture(true)
            .HiddenInFullscreen(),
        R("m_pTavOperatorDock")
            .Dock(DockOf<&W::m_pTavOperatorDock>, ForgetDock<&W::m_pTavOperatorDock>)
            .Built(R::eBUILT_WITH_DOCKS, 1, " ms - createTavOperatorDock",
                   [](W &w) -> QDockWidget * {
                       auto *dock = w.m_pTavOperatorDock =
                           new TavOperatorDockWidget(tr("HDR Algorithmen"), &w, w.m_pDocument.get(), &w);
                       dock->hide();
                       connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
                       return dock;
                   })
            .HoldsDocument()
            .Placed(0, Qt::LeftDockWidgetArea)
            .HiddenWithoutPicture()
            .HiddenInFullscreen(),
        R("m_pPresetsDockWidget")
            .Dock(DockOf<&W::m_pPresetsDockWidget>, ForgetDock<&W::m_pPresetsDockWidget>)
            .Built(R::eBUILT_WITH_DOCKS, 5, " ms - createPresetDock",
                   [](W &w) -> QDockWidget * {
                       auto *dock = w.m_pPresetsDockWidget =
                           new TavPresetsDockWidget(tr("Voreinstellungen"), &w, w.m_pDocument.get());
                       dock->hide();
                       connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
                       connect(dock, &TavPresetsDockWidget::combineClicked, &w, &W::presetCombineClicked);
                       return dock;
                   })
            .HoldsDocument()
            .Placed(2, Qt::LeftDockWidgetArea)
            .SizeGroup("presetsdock")
            .HiddenWithoutPicture(true)
            .HiddenInFullscreen(),
        R("m_pPostProcessingDockWidget")
            .Dock(DockOf<&W::m_pPostProcessingDockWidget>, ForgetDock<&W::m_pPostProcessingDockWidget>)
            .Built(R::eBUILT_WITH_DOCKS, 4, " ms - createPostProcessingDock",
                   [](W &w) -> QDockWidget * {
                       auto *dock = w.m_pPostProcessingDockWidget =
                           new TavPostProcessingDockWidget(tr("Expertenmodus"), &w, w.m_pDocument.get());
                       dock->hide();
                       // The path and the stored state of the collapsible parts are set before the
                       // signals are connected. closeEvent() is the counterpart: it calls
                       // CollapsiblesToSettings() on this dock.
                       dock->SetInitialUserPath(w.m_sAppDataPath);
                       dock->CollapsiblesFromSettings();
                       connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
                       // With a direct connection the slot has finished before the dock's emitting
                       // code goes on, whichever thread it emits from.
                       connect(dock, &TavPostProcessingDockWidget::updateCurrentPostProcessing, &w,
                               &W::updateCurrentPostProcessing, Qt::DirectConnection);
                       return dock;
                   })
            .HoldsDocument()
            .Placed(3, Qt::RightDockWidgetArea)
            .HiddenWithoutPicture()
            .HiddenInFullscreen(),
        R("m_pExifDock")
            .Dock(DockOf<&W::m_pExifDock>, ForgetDock<&W::m_pExifDock>)
            .Built(R::eBUILT_WITH_DOCKS, 2, " ms - createExifDock",
                   [](W &w) -> QDockWidget * {
                       // Unlike the docks above, this one does not report its visibility to
                       // dockVisibilityChanged(): its own action decides whether it is shown.
                       auto *dock = w.m_pExifDock =
                           new TavExifDockwidget(tr("Exif-Informationen"), &w, w.m_pDocument.get());
                       dock->hide();
                       return dock;
                   })
            .HoldsDocument()
            .Placed(4, Qt::LeftDockWidgetArea)
            .Floating([](const W &w, QPoint p, int width) {
                // Leaves 40 pixels between the dock and the window's right edge. With the window
                // at (100, 50), 1200 wide, and a dock 300 wide, x is 100 + 1200 - 300 - 40 = 960
                // and y is 50 + 120 = 170.
                return QPoint(p.x() + width - w.m_pExifDock->geometry().width() - 40, p.y() + 120);
            })
            .AfterPlace([](W &w) { w.m_pExifDock->resize(0, 0); })
            .Toggled(R::eSHOW_BY_ACTION, &W::showExifAct, "showExifInfo", QT_TR_NOOP("Exif"), false)
            .CountsShown("m_iExifViewed")
            .ClosedBy(ClosedSignal<&TavExifDockwidget::closeClicked>)
            .CheckedKey("exifact/checked")
            .HiddenWithoutPicture()
            .HiddenInFullscreen()
            .ShownAgainWithPicture(),
        R("m_pHistogramDock")
            .Dock(DockOf<&W::m_pHistogramDock>, ForgetDock<&W::m_pHistogramDock>)
            .Built(R::eBUILT_WITH_DOCKS, 3, " ms - createHistogramDock",
                   [](W &w) -> QDockWidget * {
                       // This dock is not given the document, so its row lacks HoldsDocument() and
                       // DeleteDocks() leaves it standing.
                       auto *dock = w.m_pHistogramDock = new TavHistogramDockWidget(tr("HDR-Histogramm"), &w);
                       dock->hide();
                       connect(dock, &TavHistogramDockWidget::updateHistogram, &w, &W::updateHistogram);
                       connect(dock, &TavHistogramDockWidget::showHistogram, &w, &W::showHistogram);
                       return dock;
                   })
            .Placed(5, Qt::LeftDockWidgetArea)
            .Floating([](const W &w, QPoint p, int width) {
                // Below the EXIF dock, which is placed before it.
                const int above = w.m_pExifDock ? w.m_pExifDock->geometry().height() : 0;
                // With the window at y 50 and an EXIF dock 200 high, y is 50 + 170 + 200 = 420.
                // The EXIF dock starts at 170 and ends at 370, which leaves a gap of 50. Its
                // height counts even while it is hidden.
                return QPoint(p.x() + width - w.m_pHistogramDock->geometry().width() - 40, p.y() + 170 + above);
            })
            .Toggled(R::eSHOW_BY_ACTION, &W::histogramAct, "histogramm", QT_TR_NOOP("Histogramm"), false)
            .Mirrored(&W::showHistogramMenuAct)
            .CountsShown("m_iHistogramViewed")
            .ClosedBy(ClosedSignal<&TavHistogramDockWidget::closeClicked>)
            .CheckedKey("histogramact/checked")
            .HiddenWithoutPicture()
            .HiddenInFullscreen()
            .ShownAgainWithPicture(),
        R("m_pInfoDockWidget")
            .Dock(DockOf<&W::m_pInfoDockWidget>, ForgetDock<&W::m_pInfoDockWidget>)
            .Built(R::eBUILT_AFTER_START_SCREEN, 6, " ms - createInfoDock",
                   [](W &w) -> QDockWidget * {
                       auto *dock = w.m_pInfoDockWidget = new TavInfoDockWidget(tr("Informationen"), &w);
                       dock->hide();
                       // The global pointer follows the member. DeleteDocks() passes over this
                       // row, so that walk does not leave the pointer dangling.
                       g_pInfoDockWidget = dock;
                       connect(dock, &TavInfoDockWidget::linkClicked, &w,
                               [&w](const QUrl &url) { w.OpenUrlInBrowser(url.toString()); });
                       return dock;
                   })
            .Placed(6, Qt::BottomDockWidgetArea)
            .AfterPlace([](W &w) { w.m_pInfoDockWidget->EnableFixedSize(w.m_pDocument->ExposureSeries() != nullptr); })
            .Toggled(R::eSHOW_BY_ENABLED_ACTION, &W::showInfoAct, "help", QT_TR_NOOP("Informationsfenster"), false)
            .ClosedBy(ClosedSignal<&TavInfoDockWidget::closeClicked>)
            .CheckedKey("infoact/checked")
            .SizeGroup("infodock")
            .HiddenInFullscreen(),
        R("m_pInfoDockWidgetStart")
            .Dock(DockOf<&W::m_pInfoDockWidgetStart>, ForgetDock<&W::m_pInfoDockWidgetStart>)
            .Built(R::eBUILT_AFTER_START_SCREEN, 7, " ms - createInfoDockStart",
                   [](W &w) -> QDockWidget * {
                       // The start page: no title bar, and shown from the start.
                       auto *dock = w.m_pInfoDockWidgetStart = new TavInfoDockWidget(QString(), &w);
                       dock->SetIsTitleScreen(true);
                       // An empty widget takes the place of the usual bar, so there is nothing to
                       // drag and no close button. The dock is its parent and deletes it.
                       dock->setTitleBarWidget(new QWidget(dock));
                       dock->EnableFixedSize(false);
                       connect(dock, &TavInfoDockWidget::linkClicked, &w,
                               [&w](const QUrl &url) { w.OpenUrlInBrowser(url.toString()); });
                       return dock;
                   })
            .Placed(7, Qt::TopDockWidgetArea)
            .FollowsAction(R::eSHOW_ON_START_PAGE, &W::showInfoAct),
        R("compare_window")
            .Kept([](const W &w) -> QWidget * { return w.m_pToolBar; })
            .Built(R::eBUILT_WITH_TOOL_WINDOWS, 8, " ms - createCompareDock",
                   [](W &w) -> QDockWidget * {
                       // The window has no member for this dock. BuildDock() puts the returned
                       // pointer into m_KeptDocks under the row's name, and RowDock() finds it
                       // there.
                       auto *dock = new CCompareDockWidget(&w, w.m_pDocument.get());
                       // The docks that change the result: the HDR operator's and post-processing's.
                       dock->SetEditingOpen([&w] {
                           // Evaluated each time the dock asks, not once at building. The null
                           // checks are needed because DeleteDocks() empties both members.
                           return (w.m_pTavOperatorDock && w.m_pTavOperatorDock->isVisible()) ||
                                  (w.m_pPostProcessingDockWidget && w.m_pPostProcessingDockWidget->isVisible());
                       });
                       dock->hide();
                       return dock;
                   })
            .HoldsDocument()
            .Placed(8, Qt::LeftDockWidgetArea)
            .Floating([](const W &, QPoint p, int) { return QPoint(p.x() + 40, p.y() + 120); })
            .PlacedAfterResize()
            .Toggled(R::eSHOW_BY_ACTION, nullptr, "CompareWindow", QT_TR_NOOP("Compare Window"), true)
            .CountsShown("m_iCompareWindowViewed")
            .ClosedBy(ClosedSignal<&CCompareDockWidget::SigClosed>)
            .CheckedKey("comparewindowact/checked")
            .HiddenWithoutPicture()
            .HiddenInFullscreen()
            .ShownAgainWithPicture(),
        R("timeline_window")
            .Dock(DockOf<&W::m_pTimelineDock>, ForgetDock<&W::m_pTimelineDock>)
            .Built(R::eBUILT_WITH_TOOL_WINDOWS, 9, " ms - createTimelineDock",
                   [](W &w) -> QDockWidget * {
                       auto *dock = w.m_pTimelineDock =
                           new TavTimelineDockWidget(tr("Timeline Window"), &w, w.m_pDocument.get());
                       dock->hide();
                       // Shown exactly while it lists an undo point.
                       connect(dock, &TavTimelineDockWidget::SigEntryAmountChanged, &w, [&w](int amount) {
                           // trigger() is used because it emits triggered(), which leads through
                           // DockActionTriggered() to showing or hiding the dock; setChecked()
                           // would change only the tick. Going from 0 to 1 entries triggers the
                           // action, going from 1 to 2 does nothing. If the user has closed the
                           // dock, the next report of a positive amount opens it again.
                           if (w.timelineWindowAct && (amount > 0) != w.timelineWindowAct->isChecked())
                               w.timelineWindowAct->trigger();
                       });
                       return dock;
                   })
            .HoldsDocument()
            .Placed(9, Qt::BottomDockWidgetArea)
            .PlacedAfterResize()
            .TabWith("m_pInfoDockWidget")
            .Toggled(R::eSHOW_BY_ACTION, &W::timelineWindowAct, "Timeline", QT_TR_NOOP("Timeline"), false)
            .ClosedBy(ClosedSignal<&TavTimelineDockWidget::SigClosed>)
            .CheckedKey("timelinewindowact/checked")
            .HiddenWithoutPicture()
            .HiddenInFullscreen()
            .ShownAgainWithPicture(),
    };
    return rows;
}

// Has to run before BuildDocks(): BuildDock() refuses a row whose needed action is missing, and it
// connects only the actions that exist at that moment.
void TavMainWindow::MakeDockActions()
{
    for (const SDockRow &row : DockTable()) {
        if (!row.MakesAction())
            continue;
        // The first pass makes the row's own action, the second its mirror. The histogram row gets
        // two, histogramAct and showHistogramMenuAct; the EXIF row gets one, because its mirror
        // member is null.
        for (const bool mirror : {false, true}) {
            const SDockRow::Action member = mirror ? row.pMirrorAction : row.pAction;
            // A kept row's one action lives in the table's store.
            if (row.bKept ? mirror : !member)
                continue;
            // The table holds the text untranslated, only marked by QT_TR_NOOP, and tr() looks it
            // up here. A mirror gets the same icon and text as the action it mirrors.
            auto *action =
                new QAction(TavIcons::Icon(QString::fromLatin1(row.pcActionIcon)), tr(row.pcActionText), this);
            action->setEnabled(row.bActionEnabled);
            action->setCheckable(true);
            // The subscript creates the store's entry if it is not there yet. BuildDock() later
            // fills in the dock of the same entry.
            if (row.bKept)
                m_KeptDocks[QByteArray(row.pcName)].pAction = action;
            else
                this->*member = action;
        }
    }
}

void TavMainWindow::BuildDocks(SDockRow::EBuilt step)
{
    for (const SDockRow *row : RowsBuiltIn(DockTable(), step))
        BuildDock(*row);
}

void TavMainWindow::BuildDock(const SDockRow &row)
{
    // A dock shown by an action that is not there could never be seen.
    if (row.NeedsAction() && !RowAction(row)) {
        // The row's dock stays null, and the walks that place, show or hide docks skip such a row.
        qCCritical(lcGui, "The dock %s has no action to show it: it is not built", row.pcName);
        return;
    }
    const double t = MP_UI_GetActualTime();
    // The row must have no living dock at this point: building assigns the window's member anew
    // and does not delete what it pointed to.
    QDockWidget *dock = row.pBuild(*this);
    if (row.bKept)
        m_KeptDocks[QByteArray(row.pcName)].pDock = dock;
    // QMainWindow::saveState() and restoreState() recognise docks by their object name, so the
    // names must be unique and stay the same between runs. The same name is the key for
    // m_KeptDocks, DockNamed() and a row's TabWith().
    dock->setObjectName(QString::fromLatin1(row.pcName));
    if (row.MakesAction()) {
        // The connections go with the dock; the actions stay with the window.
        for (QAction *action : {RowAction(row), RowAction(row, true)})
            if (action)
                connect(action, &QAction::triggered, dock, [this, &row, action] { DockActionTriggered(row, action); });
        // Closing only takes the ticks away. setChecked() does not emit triggered(), so
        // DockActionTriggered() does not run and nothing is counted.
        if (row.pOnClosed)
            row.pOnClosed(dock, [this, &row] {
                for (QAction *action : {RowAction(row), RowAction(row, true)})
                    if (action)
                        action->setChecked(false);
            });
    }
    LogStep(t, row.pcBuildLog);
}

// Qt has already flipped the clicked action when triggered() arrives, so its state is the wanted
// one.
void TavMainWindow::DockActionTriggered(const SDockRow &row, QAction *from)
{
    const bool checked = from->isChecked();
    // Both actions are set before the dock is shown, because ShowDockAsItsAction() reads only the
    // main one. If the user ticks showHistogramMenuAct, histogramAct is ticked here and the dock
    // then appears. The calls cannot loop back, since setChecked() does not emit triggered().
    for (QAction *action : {RowAction(row), RowAction(row, true)})
        if (action)
            action->setChecked(checked);
    ShowDockAsItsAction(row);
    // Only showing is counted, not hiding. A row without a statistic key, such as the timeline's,
    // is not counted.
    if (checked && row.pcShownStatistic)
        HandleStatisticValue(QString::fromLatin1(row.pcShownStatistic), 1);
}

void TavMainWindow::ShowDockAsItsAction(const SDockRow &row)
{
    QDockWidget *dock = RowDock(row);
    const QAction *action = RowAction(row);
    if (!dock || !action)
        return;
    // Rows shown by mode or on the start page are left as they are. Under the enabled rule, an
    // action that is ticked but disabled keeps its dock hidden.
    if (row.eShow == SDockRow::eSHOW_BY_ACTION)
        dock->setVisible(action->isChecked());
    else if (row.eShow == SDockRow::eSHOW_BY_ENABLED_ACTION)
        dock->setVisible(action->isEnabled() && action->isChecked());
}

// Compares the text of the names, case included, and returns null for an unknown one. The row
// found stays valid until the program ends.
const SDockRow *TavMainWindow::DockRowNamed(const char *name)
{
    for (const SDockRow &row : DockTable())
        if (qstrcmp(row.pcName, name) == 0)
            return &row;
    return nullptr;
}

// Removes the docks of one step that hold the document; for eBUILT_WITH_DOCKS the histogram
// therefore stays. The docks are deleted at once, not through the event loop, so this must not be
// called from a slot that one of them is just signalling. The actions stay, and BuildDock()
// connects them to the next dock.
void TavMainWindow::DeleteDocks(SDockRow::EBuilt step)
{
    for (const SDockRow *row : RowsBuiltIn(DockTable(), step)) {
        if (!row->bHoldsDocument)
            continue;
        // The member is empty before its dock goes, so that nothing reaches a
        // half-deleted one; a dock that is not the window's child (a test's
        // own) is left to its owner.
        QDockWidget *dock = RowDock(*row);
        if (row->bKept)
            m_KeptDocks[QByteArray(row->pcName)].pDock = nullptr;
        else
            row->pForget(*this);
        if (dock && dock->parent() == this)
            delete dock;
    }
}

// Hides from the walks where a dock is kept: in a member of the window or in m_KeptDocks. Null
// means that the dock is not built or has been deleted.
QDockWidget *TavMainWindow::RowDock(const SDockRow &row) const
{
    if (!row.bKept)
        return row.pDock ? row.pDock(*this) : nullptr;
    // find() is used because, unlike the subscript, it works in a const method and adds no empty
    // entry.
    const auto kept = m_KeptDocks.find(QByteArray(row.pcName));
    return kept == m_KeptDocks.end() ? nullptr : kept->second.pDock.data();
}

// Null is a normal answer, for a row without an action or without a mirror. The callers that loop
// over both actions therefore check each one.
QAction *TavMainWindow::RowAction(const SDockRow &row, bool mirror) const
{
    if (!row.bKept) {
        const SDockRow::Action member = mirror ? row.pMirrorAction : row.pAction;
        return member ? this->*member : nullptr;
    }
    // A kept row has one action.
    const auto kept = m_KeptDocks.find(QByteArray(row.pcName));
    return mirror || kept == m_KeptDocks.end() ? nullptr : kept->second.pAction.data();
}

// Adds the actions of kept rows only; actions held by members of the window are not added here.
// The compare row names the tool bar, so its action is added when the tool bar is passed and for
// no other widget. MakeDockActions() must have run, otherwise there is nothing to add.
void TavMainWindow::AddDockActionsTo(QWidget *menu)
{
    for (const SDockRow &row : DockTable())
        if (row.bKept && row.pActionIn && row.pActionIn(*this) == menu)
            if (QAction *action = RowAction(row))
                menu->addAction(action);
}

// Null stands both for an unknown name and for a known row whose dock is not there.
QDockWidget *TavMainWindow::DockNamed(const char *name) const
{
    const SDockRow *row = DockRowNamed(name);
    return row ? RowDock(*row) : nullptr;
}

// Meant for two passes, first with afterResize false and then true. The first places the docks of
// ranks 0 to 7, the second the compare and timeline docks. The second relies on the first, because
// the timeline is tabbed with the information dock.
void TavMainWindow::PlaceDocks(bool afterResize, QPoint windowPos, int windowWidth)
{
    std::vector<const SDockRow *> order;
    for (const SDockRow &row : DockTable())
        if (row.bPlacedAfterResize == afterResize)
            order.push_back(&row);
    // The place order differs from the table order: the operator's dock has rank 0 and goes in
    // before the exposure dock with rank 1, though its row comes second.
    std::stable_sort(order.begin(), order.end(),
                     [](const SDockRow *a, const SDockRow *b) { return a->iPlaceRank < b->iPlaceRank; });
    for (const SDockRow *row : order) {
        QDockWidget *dock = RowDock(*row);
        QAction *action = RowAction(*row);
        // A row that was not built has nothing to place.
        if (!dock)
            continue;
        if (!row->bFloating)
            dock->setFloating(false);
        // A floating dock is given an area as well, and is lifted out only afterwards, so that it
        // has a place to go when the user docks it.
        addDockWidget(row->eArea, dock);
        if (row->bFloating)
            dock->setFloating(true);
        // The action is used without a null check because BuildDock() builds no dock whose show
        // rule needs a missing action. Docks shown by mode keep the visibility they have.
        switch (row->eShow) {
        case SDockRow::eSHOW_BY_MODE: break;
        case SDockRow::eSHOW_BY_ACTION: dock->setVisible(action->isChecked()); break;
        case SDockRow::eSHOW_BY_ENABLED_ACTION:
            // Placing clears the tick whatever it was. A stored "infoact/checked" lasts only if
            // RestoreDockKeys() runs after this pass.
            action->setChecked(false);
            dock->hide();
            break;
        case SDockRow::eSHOW_ON_START_PAGE: dock->setVisible(!action->isEnabled()); break;
        }
        // Comes before the move below, so that a size changed here is already in the geometry that
        // pFloatAt reads.
        if (row->pAfterPlace)
            row->pAfterPlace(*this);
        // In the first pass the window does not have its final size yet, so the floating docks of
        // that pass get their position from MoveFloatingDocks().
        if (afterResize && row->pFloatAt)
            dock->move(row->pFloatAt(*this, windowPos, windowWidth));
        // If the partner is not built, the dock simply stays on its own in its area.
        if (QDockWidget *partner = row->pcTabWith ? DockNamed(row->pcTabWith) : nullptr)
            tabifyDockWidget(partner, dock);
    }
}

// Moves exactly the docks that PlaceDocks() leaves unmoved in its first pass, the EXIF and the
// histogram dock. The compare dock also has a floating position but is moved by PlaceDocks()
// itself.
void TavMainWindow::MoveFloatingDocks(QPoint windowPos, int windowWidth)
{
    for (const SDockRow &row : DockTable())
        if (QDockWidget *dock = RowDock(row); dock && !row.bPlacedAfterResize && row.pFloatAt)
            dock->move(row.pFloatAt(*this, windowPos, windowWidth));
}

// Appends to the list and leaves its earlier entries alone. The presets row adds
// "presetsdock/width" and "presetsdock/height"; the EXIF row adds only "exifact/checked".
void TavMainWindow::SaveDockKeys(QVector<QPair<QString, QVariant>> &entries) const
{
    for (const SDockRow &row : DockTable()) {
        const QDockWidget *dock = RowDock(row);
        if (row.pcSizeGroup && dock) {
            const QString group = QString::fromLatin1(row.pcSizeGroup);
            entries.append({group + "/width", dock->geometry().width()});
            entries.append({group + "/height", dock->geometry().height()});
        }
        // Checked apart from the dock, because actions outlive docks: the tick is stored even when
        // the dock is not built.
        const QAction *action = RowAction(row);
        if (row.pcCheckedKey && action)
            entries.append({QString::fromLatin1(row.pcCheckedKey), action->isChecked()});
    }
}

void TavMainWindow::RestoreDockKeys(const QSettings &settings)
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = RowDock(row);
        if (row.pcSizeGroup && dock) {
            const QString group = QString::fromLatin1(row.pcSizeGroup);
            // A size is restored only as a pair; with just one of the two keys stored, the dock
            // keeps its size.
            if (settings.contains(group + "/width") && settings.contains(group + "/height"))
                dock->resize(int(settings.value(group + "/width").toUInt()),
                             int(settings.value(group + "/height").toUInt()));
        }
        QAction *action = RowAction(row);
        // For a row without a key this is an empty string, so the condition below tests the
        // pointer before it asks the settings.
        const QString key = QString::fromLatin1(row.pcCheckedKey);
        if (row.pcCheckedKey && action && settings.contains(key)) {
            const bool checked = settings.value(key).toBool();
            // Sets the tick without emitting triggered(), so no dock is shown or counted here. A
            // later walk, such as ShowDocksAgainWithPicture(), reads the tick and shows the dock.
            action->setChecked(checked);
            if (QAction *mirror = RowAction(row, true))
                mirror->setChecked(checked);
        }
    }
}

// showInfoAct decides about both information docks. Disabled: the start page shows and the
// information dock is hidden. Enabled and ticked: the other way round. Enabled without a tick:
// both are hidden.
void TavMainWindow::ShowStartPageDocks()
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = RowDock(row);
        const QAction *action = RowAction(row);
        // A missing action counts as disabled, which shows the start page. It also keeps the null
        // action from being read below.
        const bool enabled = action && action->isEnabled();
        if (!dock)
            continue;
        if (row.eShow == SDockRow::eSHOW_BY_ENABLED_ACTION)
            dock->setVisible(enabled && action->isChecked());
        else if (row.eShow == SDockRow::eSHOW_ON_START_PAGE)
            dock->setVisible(!enabled);
    }
}

// The counterpart of HideDocksWithoutPicture() for the EXIF, histogram, compare and timeline
// docks. It works because hiding leaves the actions' ticks alone. The docks shown by mode are not
// brought back here.
void TavMainWindow::ShowDocksAgainWithPicture()
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = RowDock(row);
        const QAction *action = RowAction(row);
        if (row.bShownAgainWithPicture && dock && action)
            dock->setVisible(action->isChecked());
    }
}

// Touches neither showInfoAct nor the information dock, so a later ShowStartPageDocks() shows the
// page again while that action is disabled.
void TavMainWindow::HideStartPageDocks()
{
    for (const SDockRow &row : DockTable())
        if (row.eShow == SDockRow::eSHOW_ON_START_PAGE)
            if (QDockWidget *dock = RowDock(row))
                dock->hide();
}

// The information dock and the start page are not marked for this and keep their state.
void TavMainWindow::HideDocksWithoutPicture()
{
    for (const SDockRow &row : DockTable()) {
        if (!row.bHiddenWithoutPicture)
            continue;
        QDockWidget *dock = RowDock(row);
        if (!dock)
            continue;
        // Applies to the exposure and presets docks. Raising brings a tabbed dock to the front of
        // its group, so it has to come before the hiding.
        if (row.bRaisedBeforeHiding)
            dock->raise();
        dock->hide();
    }
}

// The docks come in table order, which the choice of the mode after full screen depends on, and
// the tool bar comes last. The start page is not among them.
QList<QWidget *> TavMainWindow::FullscreenHidden() const
{
    QList<QWidget *> widgets;
    // An entry is null where a marked row has no dock, so whoever walks the list has to check each
    // one.
    for (const SDockRow &row : DockTable())
        if (row.bHiddenInFullscreen)
            widgets.append(RowDock(row));
    widgets.append(m_pToolBar);
    return widgets;
}
