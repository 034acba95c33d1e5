/*
 * Builds one set of menu actions up front and offers a choice of them at each right click.
 * FillContextMenu stores the clicked row and picks the actions that fit it. contextClick, the one
 * slot behind all of them, tells from sender() which was chosen, then either sets the stored row's
 * check state or emits a signal for others to handle.
 */
#include "_qlistwidget.h"

#include "services/tavicons.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

_QListWidget::_QListWidget(QWidget *parent) : QListWidget(parent)
{
    // The actions are children of the list, not of a menu: each menu only borrows them, so they
    // survive when it is destroyed.
    auto make = [this](const QString &text, const char *icon) {
        auto *act = new QAction(text, this);
        act->setIcon(TavIcons::Icon(icon));
        connect(act, &QAction::triggered, this, &_QListWidget::contextClick);
        return act;
    };
    m_pActivateAct = make(tr("aktivieren"), "KontextMenuInactive");
    m_pDeactivateAct = make(tr("deaktivieren"), "KontextMenuActive");
    m_pFilterAllActivateAct = make(tr("m_pFilterAllActivateAct"), "StacklistAllActive");
    m_pFilterAllToggleAct = make(tr("m_pFilterAllToggleAct"), "StacklistUptothis");
    m_pFilterAllSingleAct = make(tr("m_pFilterAllSingleAct"), "StacklistOnlythis");
    m_pFilterAllDeactivateAct = make(tr("m_pFilterAllDeactivateAct"), "StacklistAllInActive");
    m_pResetAct = make(tr("zurücksetzen"), "KontextMenuToDefault");
}

void _QListWidget::FillContextMenu(QMenu *menu, QListWidgetItem *row)
{
    // Stored even when null, so a click over empty space cannot leave the row of an earlier menu
    // as the target.
    m_pContextItem = row;
    if (row) {
        menu->addAction(row->checkState() == Qt::Checked ? m_pDeactivateAct : m_pActivateAct);
        menu->addSeparator();
    }
    menu->addAction(m_pFilterAllActivateAct);
    if (row) {
        menu->addAction(m_pFilterAllToggleAct);
        menu->addAction(m_pFilterAllSingleAct);
    }
    menu->addAction(m_pFilterAllDeactivateAct);
    menu->addSeparator();
    if (row)
        menu->addAction(m_pResetAct);
}

void _QListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // A local menu is enough, because exec runs its own event loop and returns only when the menu
    // has closed.
    QMenu menu(this);
    FillContextMenu(&menu, itemAt(event->pos()));
    menu.exec(event->globalPos());
    QListWidget::contextMenuEvent(event);
}

void _QListWidget::contextClick()
{
    QObject *s = sender();
    // The first two actions emit nothing here; setCheckState makes the list send itemChanged,
    // through which listeners learn of the switch.
    if (s == m_pActivateAct) {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Checked);
    } else if (s == m_pDeactivateAct) {
        if (m_pContextItem)
            m_pContextItem->setCheckState(Qt::Unchecked);
    } else if (s == m_pFilterAllActivateAct) {
        emit contextFilterAllActivate();
    } else if (s == m_pFilterAllToggleAct) {
        emit contextFilterAllToggle();
    } else if (s == m_pFilterAllSingleAct) {
        emit contextFilterAllSingle();
    } else if (s == m_pFilterAllDeactivateAct) {
        emit contextFilterAllDeactivate();
    } else if (s == m_pResetAct) {
        if (m_pContextItem)
            emit itemContextResetClicked(m_pContextItem);
    }
}
