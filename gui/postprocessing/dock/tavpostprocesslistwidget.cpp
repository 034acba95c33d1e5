/*
 * Builds the context menu of the catalogue list from actions that the constructor creates once,
 * and turns a chosen entry into a signal. A context menu request stores the item under the cursor,
 * fills a temporary menu and runs it; choosing an entry leads to contextClick(), which finds the
 * signal by comparing the sender with the stored action pointers. The add action comes from the
 * base class and arrives in the same slot. Filter states are not kept here but read from the
 * parent dock whenever the menu is filled.
 */
#include "tavpostprocesslistwidget.h"

#include "services/tavicons.h"
#include "tavpostprocessingdockwidget.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QPushButton>

TavPostProcessListWidget::TavPostProcessListWidget(TavPostProcessingDockWidget *parent)
    : TavTonemappingListWidget(parent), m_pParentDock(parent)
{
    // The actions are children of the list, so they outlive the temporary menus that show them.
    // With a null icon the action starts without a picture; FillContextMenu() sets those that
    // depend on the filter state.
    auto make = [this](const char *key, const char *icon) {
        auto *act = new QAction(tr(key), this);
        if (icon)
            act->setIcon(TavIcons::Icon(icon));
        connect(act, &QAction::triggered, this, &TavPostProcessListWidget::contextClick);
        return act;
    };
    m_pFilterAllAct = make(QT_TR_NOOP("m_pFilterAllAct"), "FilterListAllActive");
    m_pFilterEnhanceAct = make(QT_TR_NOOP("m_pFilterEnhanceAct"), nullptr);
    m_pFilterGeometryAct = make(QT_TR_NOOP("m_pFilterGeometryAct"), nullptr);
    m_pFilterExposureAct = make(QT_TR_NOOP("m_pFilterExposureAct"), nullptr);
    m_pFilterColorizeAct = make(QT_TR_NOOP("m_pFilterColorizeAct"), nullptr);
    m_pFilterSmoothAct = make(QT_TR_NOOP("m_pFilterSmoothAct"), nullptr);
    m_pFilterArtisticAct = make(QT_TR_NOOP("m_pFilterArtisticAct"), nullptr);
    m_pFilterMaskAct = make(QT_TR_NOOP("m_pFilterMaskAct"), nullptr);
    m_pFilterPanoramaAct = make(QT_TR_NOOP("m_pFilterPanoramaAct"), nullptr);
    m_pFilterNoneAct = make(QT_TR_NOOP("m_pFilterNoneAct"), "FilterListAllInActive");
}

void TavPostProcessListWidget::FillContextMenu(QMenu *menu, bool onRow)
{
    if (onRow) {
        menu->addAction(m_pAddAct);
        menu->addSeparator();
    }
    menu->addAction(m_pFilterAllAct);
    menu->addAction(m_pFilterNoneAct);
    menu->addSeparator();
    struct SEntry {
        QAction *act;
        bool on;
        const char *icon;
    };
    using Dock = TavPostProcessingDockWidget;
    // Without a dock every filter entry shows as inactive.
    const Dock *d = m_pParentDock;
    const SEntry entries[] = {
        {m_pFilterMaskAct, d && d->IsFilterTypeChecked(Dock::eTYPE_MASK), "FilterListMask"},
        {m_pFilterEnhanceAct, d && d->IsFilterTypeChecked(Dock::eTYPE_ENHANCE), "FilterListEnhance"},
        {m_pFilterGeometryAct, d && d->IsFilterTypeChecked(Dock::eTYPE_GEOMETRY), "FilterListGeometry"},
        {m_pFilterExposureAct, d && d->IsFilterTypeChecked(Dock::eTYPE_EXPOSURE), "FilterListLuminance"},
        {m_pFilterColorizeAct, d && d->IsFilterTypeChecked(Dock::eTYPE_COLOR), "FilterListColor"},
        {m_pFilterSmoothAct, d && d->IsFilterTypeChecked(Dock::eTYPE_SMOOTH), "FilterListSmooth"},
        {m_pFilterArtisticAct, d && d->IsFilterTypeChecked(Dock::eTYPE_ARTWORK), "FilterListArtistic"},
    };
    for (const SEntry &e : entries) {
        // The icon is chosen anew on each fill because the filters may have changed since the last
        // menu: a checked exposure filter gives "FilterListLuminanceActive", an unchecked one
        // "FilterListLuminanceInActive".
        e.act->setIcon(TavIcons::Icon(QString(e.icon) + (e.on ? "Active" : "InActive")));
        menu->addAction(e.act);
    }
}

void TavPostProcessListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Must be set before the menu runs, because contextClick() passes it on while exec() is still
    // blocking. It is null when the request hits no row, and then the add entry is left out.
    m_pContextItem = itemAt(event->pos());
    QMenu menu(this);
    FillContextMenu(&menu, m_pContextItem != nullptr);
    menu.exec(event->globalPos());
    // Calls QListWidget directly, since the base class's handler would open its own menu a second
    // time.
    QListWidget::contextMenuEvent(event);
}

void TavPostProcessListWidget::contextClick()
{
    QObject *s = sender();
    if (s == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
    else if (s == m_pFilterAllAct)
        emit contextFilterAll();
    else if (s == m_pFilterEnhanceAct)
        emit contextFilterEnhance();
    else if (s == m_pFilterGeometryAct)
        emit contextFilterGeometry();
    else if (s == m_pFilterExposureAct)
        emit contextFilterExposure();
    else if (s == m_pFilterColorizeAct)
        emit contextFilterColorize();
    else if (s == m_pFilterSmoothAct)
        emit contextFilterSmooth();
    else if (s == m_pFilterArtisticAct)
        emit contextFilterArtistic();
    else if (s == m_pFilterMaskAct)
        emit contextFilterMask();
    else if (s == m_pFilterPanoramaAct)
        emit contextFilterPanorama();
    else if (s == m_pFilterNoneAct)
        emit contextFilterNone();
}
