// The window's table of docks and the walks over it: building and deleting
// them, the default arrangement, the keys of "window.ini", hiding without a
// picture, the start page and full screen. A new dock is one row here.
#include "tavmainwindow.h"
#include "sdockrow.h"

#include "MP_calc.h"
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
template <auto M>
void ForgetDock(TavMainWindow &window)
{
    window.*M = nullptr;
}

// The rows of one build step, in the order of their build rank.
std::vector<const SDockRow *> RowsBuiltIn(const std::vector<SDockRow> &table, SDockRow::EBuilt step)
{
    std::vector<const SDockRow *> rows;
    for (const SDockRow &row : table)
        if (row.eBuilt == step)
            rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const SDockRow *a, const SDockRow *b) { return a->iBuildRank < b->iBuildRank; });
    return rows;
}

} // namespace

const std::vector<SDockRow> &TavMainWindow::DockTable()
{
    using W = TavMainWindow;
    using R = SDockRow;
    // The rows stand in the order the walks take: the first working dock of a
    // pair that is shown again after full screen chooses the mode, so the
    // exposure dock comes before the operator's and the presets before
    // post-processing. They are built in the order of their build rank.
    // Each row: name, dock, its member emptied, its building, build step,
    // build rank, timing line, held document; place rank, area, floating,
    // placed after the resize, floating position, own step, tab partner,
    // show rule, action, its mirror, check-mark key, size group, hidden
    // without a picture, raised before hiding, hidden in full screen, shown
    // again with a picture.
    static const std::vector<SDockRow> rows = {
        {"m_pExposureSeriesDock",
         DockOf<&W::m_pExposureSeriesDock>,
         ForgetDock<&W::m_pExposureSeriesDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pExposureSeriesDock =
                 new TavExposureDockWidget(tr("Belichtungsreihe"), &w, w.m_pDocument.get());
             dock->hide();
             connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
             // Its group box reports the user's requests to this window's slots.
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         0,
         " ms - createExposureDock",
         true,
         1,
         Qt::LeftDockWidgetArea,
         false,
         false,
         nullptr,
         nullptr,
         nullptr,
         R::eSHOW_BY_MODE,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         true,
         true,
         true,
         false},
        {"m_pTavOperatorDock",
         DockOf<&W::m_pTavOperatorDock>,
         ForgetDock<&W::m_pTavOperatorDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pTavOperatorDock =
                 new TavOperatorDockWidget(tr("HDR Algorithmen"), &w, w.m_pDocument.get(), &w);
             dock->hide();
             connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         1,
         " ms - createTavOperatorDock",
         true,
         0,
         Qt::LeftDockWidgetArea,
         false,
         false,
         nullptr,
         nullptr,
         nullptr,
         R::eSHOW_BY_MODE,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         true,
         false,
         true,
         false},
        {"m_pPresetsDockWidget",
         DockOf<&W::m_pPresetsDockWidget>,
         ForgetDock<&W::m_pPresetsDockWidget>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pPresetsDockWidget =
                 new TavPresetsDockWidget(tr("Voreinstellungen"), &w, w.m_pDocument.get());
             dock->hide();
             connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
             connect(dock, &TavPresetsDockWidget::combineClicked, &w, &W::presetCombineClicked);
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         5,
         " ms - createPresetDock",
         true,
         2,
         Qt::LeftDockWidgetArea,
         false,
         false,
         nullptr,
         nullptr,
         nullptr,
         R::eSHOW_BY_MODE,
         nullptr,
         nullptr,
         nullptr,
         "presetsdock",
         true,
         true,
         true,
         false},
        {"m_pPostProcessingDockWidget",
         DockOf<&W::m_pPostProcessingDockWidget>,
         ForgetDock<&W::m_pPostProcessingDockWidget>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pPostProcessingDockWidget =
                 new TavPostProcessingDockWidget(tr("Expertenmodus"), &w, w.m_pDocument.get());
             dock->hide();
             dock->SetInitialUserPath(w.m_sAppDataPath);
             dock->CollapsiblesFromSettings();
             connect(dock, &QDockWidget::visibilityChanged, &w, &W::dockVisibilityChanged);
             connect(dock, &TavPostProcessingDockWidget::updateCurrentPostProcessing, &w,
                     &W::updateCurrentPostProcessing, Qt::DirectConnection);
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         4,
         " ms - createPostProcessingDock",
         true,
         3,
         Qt::RightDockWidgetArea,
         false,
         false,
         nullptr,
         nullptr,
         nullptr,
         R::eSHOW_BY_MODE,
         nullptr,
         nullptr,
         nullptr,
         nullptr,
         true,
         false,
         true,
         false},
        {"m_pExifDock",
         DockOf<&W::m_pExifDock>,
         ForgetDock<&W::m_pExifDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pExifDock = new TavExifDockwidget(tr("Exif-Informationen"), &w, w.m_pDocument.get());
             dock->hide();
             connect(dock, &TavExifDockwidget::closeClicked, &w, &W::exifDockClosed);
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         2,
         " ms - createExifDock",
         true,
         4,
         Qt::LeftDockWidgetArea,
         true,
         false,
         [](const W &w, QPoint p, int width) {
             return QPoint(p.x() + width - w.m_pExifDock->geometry().width() - 40, p.y() + 120);
         },
         [](W &w) { w.m_pExifDock->resize(0, 0); },
         nullptr,
         R::eSHOW_BY_ACTION,
         &W::showExifAct,
         nullptr,
         "exifact/checked",
         nullptr,
         true,
         false,
         true,
         true},
        {"m_pHistogramDock",
         DockOf<&W::m_pHistogramDock>,
         ForgetDock<&W::m_pHistogramDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pHistogramDock = new TavHistogramDockWidget(tr("HDR-Histogramm"), &w);
             dock->hide();
             connect(dock, &TavHistogramDockWidget::updateHistogram, &w, &W::updateHistogram);
             connect(dock, &TavHistogramDockWidget::showHistogram, &w, &W::showHistogram);
             connect(dock, &TavHistogramDockWidget::closeClicked, &w, &W::histogramDockClosed);
             return dock;
         },
         R::eBUILT_WITH_DOCKS,
         3,
         " ms - createHistogramDock",
         false,
         5,
         Qt::LeftDockWidgetArea,
         true,
         false,
         [](const W &w, QPoint p, int width) {
             return QPoint(p.x() + width - w.m_pHistogramDock->geometry().width() - 40,
                           p.y() + 170 + w.m_pExifDock->geometry().height());
         },
         nullptr,
         nullptr,
         R::eSHOW_BY_ACTION,
         &W::histogramAct,
         &W::showHistogramMenuAct,
         "histogramact/checked",
         nullptr,
         true,
         false,
         true,
         true},
        {"m_pInfoDockWidget",
         DockOf<&W::m_pInfoDockWidget>,
         ForgetDock<&W::m_pInfoDockWidget>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pInfoDockWidget = new TavInfoDockWidget(tr("Informationen"), &w);
             dock->hide();
             connect(dock, &TavInfoDockWidget::closeClicked, &w, &W::infoDockClosed);
             g_pInfoDockWidget = dock;
             connect(dock, &TavInfoDockWidget::linkClicked, &w,
                     [&w](const QUrl &url) { w.OpenUrlInBrowser(url.toString()); });
             return dock;
         },
         R::eBUILT_AFTER_START_SCREEN,
         6,
         " ms - createInfoDock",
         false,
         6,
         Qt::BottomDockWidgetArea,
         false,
         false,
         nullptr,
         [](W &w) { w.m_pInfoDockWidget->EnableFixedSize(w.m_pDocument->ExposureSeries() != nullptr); },
         nullptr,
         R::eSHOW_BY_ENABLED_ACTION,
         &W::showInfoAct,
         nullptr,
         "infoact/checked",
         "infodock",
         false,
         false,
         true,
         false},
        {"m_pInfoDockWidgetStart",
         DockOf<&W::m_pInfoDockWidgetStart>,
         ForgetDock<&W::m_pInfoDockWidgetStart>,
         [](W &w) -> QDockWidget * {
             // The start page: no title bar, and shown from the start.
             auto *dock = w.m_pInfoDockWidgetStart = new TavInfoDockWidget(QString(), &w);
             dock->SetIsTitleScreen(true);
             dock->setTitleBarWidget(new QWidget(dock));
             dock->EnableFixedSize(false);
             connect(dock, &TavInfoDockWidget::linkClicked, &w,
                     [&w](const QUrl &url) { w.OpenUrlInBrowser(url.toString()); });
             return dock;
         },
         R::eBUILT_AFTER_START_SCREEN,
         7,
         " ms - createInfoDockStart",
         false,
         7,
         Qt::TopDockWidgetArea,
         false,
         false,
         nullptr,
         nullptr,
         nullptr,
         R::eSHOW_ON_START_PAGE,
         &W::showInfoAct,
         nullptr,
         nullptr,
         nullptr,
         false,
         false,
         false,
         false},
        {"compare_window",
         DockOf<&W::m_pCompareDock>,
         ForgetDock<&W::m_pCompareDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pCompareDock = new CCompareDockWidget(&w, w.m_pDocument.get());
             // The docks that change the result: the HDR operator's and post-processing's.
             dock->SetEditingOpen([&w] {
                 return (w.m_pTavOperatorDock && w.m_pTavOperatorDock->isVisible()) ||
                        (w.m_pPostProcessingDockWidget && w.m_pPostProcessingDockWidget->isVisible());
             });
             dock->hide();
             connect(dock, &CCompareDockWidget::SigClosed, &w, &W::OnCompareWindowClosed);
             return dock;
         },
         R::eBUILT_WITH_TOOL_WINDOWS,
         8,
         " ms - createCompareDock",
         true,
         8,
         Qt::LeftDockWidgetArea,
         true,
         true,
         [](const W &, QPoint p, int) { return QPoint(p.x() + 40, p.y() + 120); },
         nullptr,
         nullptr,
         R::eSHOW_BY_ACTION,
         &W::compareWindowAct,
         nullptr,
         "comparewindowact/checked",
         nullptr,
         true,
         false,
         true,
         true},
        {"timeline_window",
         DockOf<&W::m_pTimelineDock>,
         ForgetDock<&W::m_pTimelineDock>,
         [](W &w) -> QDockWidget * {
             auto *dock = w.m_pTimelineDock = new TavTimelineDockWidget(tr("Timeline Window"), &w, w.m_pDocument.get());
             dock->hide();
             connect(dock, &TavTimelineDockWidget::SigClosed, &w, &W::OnTimelineWindowClosed);
             // Shown exactly while it lists an undo point.
             connect(dock, &TavTimelineDockWidget::SigEntryAmountChanged, &w, [&w](int amount) {
                 if (w.timelineWindowAct && (amount > 0) != w.timelineWindowAct->isChecked())
                     w.timelineWindowAct->trigger();
             });
             return dock;
         },
         R::eBUILT_WITH_TOOL_WINDOWS,
         9,
         " ms - createTimelineDock",
         true,
         9,
         Qt::BottomDockWidgetArea,
         false,
         true,
         nullptr,
         nullptr,
         "m_pInfoDockWidget",
         R::eSHOW_BY_ACTION,
         &W::timelineWindowAct,
         nullptr,
         "timelinewindowact/checked",
         nullptr,
         true,
         false,
         true,
         true},
    };
    return rows;
}

void TavMainWindow::BuildDocks(SDockRow::EBuilt step)
{
    for (const SDockRow *row : RowsBuiltIn(DockTable(), step)) {
        const double t = MP_UI_GetActualTime();
        row->pBuild(*this)->setObjectName(QString::fromLatin1(row->pcName));
        LogStep(t, row->pcBuildLog);
    }
}

void TavMainWindow::DeleteDocks(SDockRow::EBuilt step)
{
    for (const SDockRow *row : RowsBuiltIn(DockTable(), step)) {
        if (!row->bHoldsDocument)
            continue;
        // The member is empty before its dock goes, so that nothing reaches a
        // half-deleted one; a dock that is not the window's child (a test's
        // own) is left to its owner.
        QDockWidget *dock = row->pDock(*this);
        row->pForget(*this);
        if (dock && dock->parent() == this)
            delete dock;
    }
}

QDockWidget *TavMainWindow::DockNamed(const char *name) const
{
    for (const SDockRow &row : DockTable())
        if (qstrcmp(row.pcName, name) == 0)
            return row.pDock(*this);
    return nullptr;
}

void TavMainWindow::PlaceDocks(bool afterResize, QPoint windowPos, int windowWidth)
{
    std::vector<const SDockRow *> order;
    for (const SDockRow &row : DockTable())
        if (row.bPlacedAfterResize == afterResize)
            order.push_back(&row);
    std::stable_sort(order.begin(), order.end(),
                     [](const SDockRow *a, const SDockRow *b) { return a->iPlaceRank < b->iPlaceRank; });
    for (const SDockRow *row : order) {
        QDockWidget *dock = row->pDock(*this);
        QAction *action = row->pAction ? this->*(row->pAction) : nullptr;
        if (!row->bFloating)
            dock->setFloating(false);
        addDockWidget(row->eArea, dock);
        if (row->bFloating)
            dock->setFloating(true);
        switch (row->eShow) {
        case SDockRow::eSHOW_BY_MODE: break;
        case SDockRow::eSHOW_BY_ACTION: dock->setVisible(action->isChecked()); break;
        case SDockRow::eSHOW_BY_ENABLED_ACTION:
            action->setChecked(false);
            dock->hide();
            break;
        case SDockRow::eSHOW_ON_START_PAGE: dock->setVisible(!action->isEnabled()); break;
        }
        if (row->pAfterPlace)
            row->pAfterPlace(*this);
        if (afterResize && row->pFloatAt)
            dock->move(row->pFloatAt(*this, windowPos, windowWidth));
        if (row->pcTabWith)
            tabifyDockWidget(DockNamed(row->pcTabWith), dock);
    }
}

void TavMainWindow::MoveFloatingDocks(QPoint windowPos, int windowWidth)
{
    for (const SDockRow &row : DockTable())
        if (!row.bPlacedAfterResize && row.pFloatAt)
            row.pDock(*this)->move(row.pFloatAt(*this, windowPos, windowWidth));
}

void TavMainWindow::SaveDockKeys(QVector<QPair<QString, QVariant>> &entries) const
{
    for (const SDockRow &row : DockTable()) {
        const QDockWidget *dock = row.pDock(*this);
        if (row.pcSizeGroup && dock) {
            const QString group = QString::fromLatin1(row.pcSizeGroup);
            entries.append({group + "/width", dock->geometry().width()});
            entries.append({group + "/height", dock->geometry().height()});
        }
        const QAction *action = row.pAction ? this->*(row.pAction) : nullptr;
        if (row.pcCheckedKey && action)
            entries.append({QString::fromLatin1(row.pcCheckedKey), action->isChecked()});
    }
}

void TavMainWindow::RestoreDockKeys(const QSettings &settings)
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = row.pDock(*this);
        if (row.pcSizeGroup && dock) {
            const QString group = QString::fromLatin1(row.pcSizeGroup);
            if (settings.contains(group + "/width") && settings.contains(group + "/height"))
                dock->resize(int(settings.value(group + "/width").toUInt()),
                             int(settings.value(group + "/height").toUInt()));
        }
        QAction *action = row.pAction ? this->*(row.pAction) : nullptr;
        const QString key = QString::fromLatin1(row.pcCheckedKey);
        if (row.pcCheckedKey && action && settings.contains(key)) {
            const bool checked = settings.value(key).toBool();
            action->setChecked(checked);
            if (QAction *mirror = row.pMirrorAction ? this->*(row.pMirrorAction) : nullptr)
                mirror->setChecked(checked);
        }
    }
}

void TavMainWindow::ShowStartPageDocks()
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = row.pDock(*this);
        const QAction *action = row.pAction ? this->*(row.pAction) : nullptr;
        const bool enabled = action && action->isEnabled();
        if (!dock)
            continue;
        if (row.eShow == SDockRow::eSHOW_BY_ENABLED_ACTION)
            dock->setVisible(enabled && action->isChecked());
        else if (row.eShow == SDockRow::eSHOW_ON_START_PAGE)
            dock->setVisible(!enabled);
    }
}

void TavMainWindow::ShowDocksAgainWithPicture()
{
    for (const SDockRow &row : DockTable()) {
        QDockWidget *dock = row.pDock(*this);
        const QAction *action = row.pAction ? this->*(row.pAction) : nullptr;
        if (row.bShownAgainWithPicture && dock && action)
            dock->setVisible(action->isChecked());
    }
}

void TavMainWindow::HideStartPageDocks()
{
    for (const SDockRow &row : DockTable())
        if (row.eShow == SDockRow::eSHOW_ON_START_PAGE)
            if (QDockWidget *dock = row.pDock(*this))
                dock->hide();
}

void TavMainWindow::HideDocksWithoutPicture()
{
    for (const SDockRow &row : DockTable()) {
        if (!row.bHiddenWithoutPicture)
            continue;
        QDockWidget *dock = row.pDock(*this);
        if (row.bRaisedBeforeHiding)
            dock->raise();
        dock->hide();
    }
}

QList<QWidget *> TavMainWindow::FullscreenHidden() const
{
    QList<QWidget *> widgets;
    for (const SDockRow &row : DockTable())
        if (row.bHiddenInFullscreen)
            widgets.append(row.pDock(*this));
    widgets.append(m_pToolBar);
    return widgets;
}
