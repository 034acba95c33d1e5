// The window's table of docks and the walks over it: the default
// arrangement, the keys of "window.ini", hiding without a picture, the start
// page and full screen. A new dock is one row here.
#include "tavmainwindow.h"
#include "sdockrow.h"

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

#include <algorithm>

const std::vector<SDockRow> &TavMainWindow::DockTable()
{
    using W = TavMainWindow;
    using R = SDockRow;
    // The rows stand in the order the walks take: the first working dock of a
    // pair that is shown again after full screen chooses the mode, so the
    // exposure dock comes before the operator's and the presets before
    // post-processing.
    // Each row: name, dock, rank, area, floating, placed after the resize,
    // floating position, own step, tab partner, show rule, action, its mirror,
    // check-mark key, size group, hidden without a picture, raised before
    // hiding, hidden in full screen, shown again with a picture.
    static const std::vector<SDockRow> rows = {
        {"m_pExposureSeriesDock", [](const W &w) -> QDockWidget * { return w.m_pExposureSeriesDock; }, 1,
         Qt::LeftDockWidgetArea, false, false, nullptr, nullptr, nullptr, R::eSHOW_BY_MODE, nullptr, nullptr, nullptr,
         nullptr, true, true, true, false},
        {"m_pTavOperatorDock", [](const W &w) -> QDockWidget * { return w.m_pTavOperatorDock; }, 0,
         Qt::LeftDockWidgetArea, false, false, nullptr, nullptr, nullptr, R::eSHOW_BY_MODE, nullptr, nullptr, nullptr,
         nullptr, true, false, true, false},
        {"m_pPresetsDockWidget", [](const W &w) -> QDockWidget * { return w.m_pPresetsDockWidget; }, 2,
         Qt::LeftDockWidgetArea, false, false, nullptr, nullptr, nullptr, R::eSHOW_BY_MODE, nullptr, nullptr, nullptr,
         "presetsdock", true, true, true, false},
        {"m_pPostProcessingDockWidget", [](const W &w) -> QDockWidget * { return w.m_pPostProcessingDockWidget; }, 3,
         Qt::RightDockWidgetArea, false, false, nullptr, nullptr, nullptr, R::eSHOW_BY_MODE, nullptr, nullptr, nullptr,
         nullptr, true, false, true, false},
        {"m_pExifDock", [](const W &w) -> QDockWidget * { return w.m_pExifDock; }, 4, Qt::LeftDockWidgetArea, true,
         false,
         [](const W &w, QPoint p, int width) {
             return QPoint(p.x() + width - w.m_pExifDock->geometry().width() - 40, p.y() + 120);
         },
         [](W &w) { w.m_pExifDock->resize(0, 0); }, nullptr, R::eSHOW_BY_ACTION, &W::showExifAct, nullptr,
         "exifact/checked", nullptr, true, false, true, false},
        {"m_pHistogramDock", [](const W &w) -> QDockWidget * { return w.m_pHistogramDock; }, 5, Qt::LeftDockWidgetArea,
         true, false,
         [](const W &w, QPoint p, int width) {
             return QPoint(p.x() + width - w.m_pHistogramDock->geometry().width() - 40,
                           p.y() + 170 + w.m_pExifDock->geometry().height());
         },
         nullptr, nullptr, R::eSHOW_BY_ACTION, &W::histogramAct, &W::showHistogramMenuAct, "histogramact/checked",
         nullptr, true, false, true, false},
        {"m_pInfoDockWidget", [](const W &w) -> QDockWidget * { return w.m_pInfoDockWidget; }, 6,
         Qt::BottomDockWidgetArea, false, false, nullptr,
         [](W &w) { w.m_pInfoDockWidget->EnableFixedSize(w.m_pDocument->ExposureSeries() != nullptr); }, nullptr,
         R::eSHOW_BY_ENABLED_ACTION, &W::showInfoAct, nullptr, "infoact/checked", "infodock", false, false, true,
         false},
        {"m_pInfoDockWidgetStart", [](const W &w) -> QDockWidget * { return w.m_pInfoDockWidgetStart; }, 7,
         Qt::TopDockWidgetArea, false, false, nullptr, nullptr, nullptr, R::eSHOW_ON_START_PAGE, &W::showInfoAct,
         nullptr, nullptr, nullptr, false, false, false, false},
        {"compare_window", [](const W &w) -> QDockWidget * { return w.m_pCompareDock; }, 8, Qt::LeftDockWidgetArea,
         true, true, [](const W &, QPoint p, int) { return QPoint(p.x() + 40, p.y() + 120); }, nullptr, nullptr,
         R::eSHOW_BY_ACTION, &W::compareWindowAct, nullptr, "comparewindowact/checked", nullptr, true, false, true,
         false},
        {"timeline_window", [](const W &w) -> QDockWidget * { return w.m_pTimelineDock; }, 9, Qt::BottomDockWidgetArea,
         false, true, nullptr, nullptr, "m_pInfoDockWidget", R::eSHOW_BY_ACTION, &W::timelineWindowAct, nullptr,
         "timelinewindowact/checked", nullptr, true, false, true, true},
    };
    return rows;
}

QDockWidget *TavMainWindow::DockNamed(const char *name) const
{
    for (const SDockRow &row : DockTable())
        if (qstrcmp(row.pcName, name) == 0)
            return row.pDock(*this);
    return nullptr;
}

void TavMainWindow::NameDocks()
{
    for (const SDockRow &row : DockTable())
        if (QDockWidget *dock = row.pDock(*this))
            dock->setObjectName(QString::fromLatin1(row.pcName));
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
