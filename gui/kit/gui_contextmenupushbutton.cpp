/*
 * Emits the button's id and the global pointer position on a context menu event, provided that the
 * button is enabled, has an id other than -1 and, if so configured, is checked.
 */
#include "gui_contextmenupushbutton.h"

#include <QContextMenuEvent>

namespace GUI {

CContextMenuPushButton::CContextMenuPushButton(QWidget *parent)
    : QPushButton(parent), m_iContextMenuId(-1), m_bCheckedOnly(false)
{
}

void CContextMenuPushButton::SetContextMenuId(int id) { m_iContextMenuId = id; }
void CContextMenuPushButton::SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent *event)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    QWidget::contextMenuEvent(event);
}

} // namespace GUI
