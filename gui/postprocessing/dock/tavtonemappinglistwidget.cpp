/*
 * Offers the add action on a row of the list and reports the choice, together with the stored row,
 * through a signal.
 */
#include "tavtonemappinglistwidget.h"

#include "services/tavicons.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>

TavTonemappingListWidget::TavTonemappingListWidget(QWidget *parent) : QListWidget(parent)
{
    m_pAddAct = new QAction(tr("hinzufügen"), this);
    m_pAddAct->setIcon(TavIcons::Icon("KontextMenuTMadd"));
    // contextClick() is virtual, so in a derived list this connection runs the override.
    connect(m_pAddAct, &QAction::triggered, this, &TavTonemappingListWidget::contextClick);
}

void TavTonemappingListWidget::contextMenuEvent(QContextMenuEvent *event)
{
    // Null beside the rows; no menu opens then.
    m_pContextItem = itemAt(event->pos());
    if (m_pContextItem) {
        QMenu menu(this);
        menu.addAction(m_pAddAct);
        menu.exec(event->globalPos());
    }
    QListWidget::contextMenuEvent(event);
}

void TavTonemappingListWidget::contextClick()
{
    if (sender() == m_pAddAct)
        emit contextItemAdd(m_pContextItem);
}
