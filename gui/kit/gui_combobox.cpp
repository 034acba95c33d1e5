#include "gui_combobox.h"
#include "gui_kitprivate.h"

#include <QStandardItemModel>
#include <QWheelEvent>

namespace GUI {

CComboBox::CComboBox(QWidget *parent) : QComboBox(parent), m_bListOpen(false)
{
    // The wheel never gives the box the focus.
    setFocusPolicy(Qt::StrongFocus);
}

void CComboBox::SetCurrentIndex(int index, bool silent)
{
    if (silent)
        blockSignals(true);
    setCurrentIndex(index);
    if (silent)
        blockSignals(false);
}

void CComboBox::SetCurrentIndexByData(const QVariant &value, bool silent)
{
    const int index = findData(value, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (index >= 0 && index < count())
        SetCurrentIndex(index, silent);
}

int CComboBox::NumSelectableItems() const
{
    int n = 0;
    for (int i = 0; i < count(); ++i)
        if (itemData(i, Qt::UserRole).isValid())
            ++n;
    return n;
}

void CComboBox::EnableEntry(int index, bool enable)
{
    if (index < 0 || index >= count())
        return;
    QStandardItemModel *m = qobject_cast<QStandardItemModel *>(model());
    if (!m)
        return;
    QStandardItem *item = m->itemFromIndex(m->index(index, modelColumn(), rootModelIndex()));
    if (!item)
        return;
    if (item->isSelectable() != enable) {
        item->setSelectable(enable);
        repaint();
    }
}

void CComboBox::showPopup()
{
    m_bListOpen = true;
    const int index = currentIndex();
    if (index >= 0 && index < count())
        emit highlighted(index);
    QComboBox::showPopup();
}

void CComboBox::hidePopup()
{
    if (m_bListOpen)
        emit SigListClosed();
    m_bListOpen = false;
    QComboBox::hidePopup();
}

void CComboBox::wheelEvent(QWheelEvent *event)
{
    if (hasFocus()) {
        Kit::Log("GUI::CComboBox::wheelEvent -> Proceed.");
        QComboBox::wheelEvent(event);
    } else {
        Kit::Log("GUI::CComboBox::wheelEvent -> Ignored.");
        event->ignore();
    }
}

} // namespace GUI
