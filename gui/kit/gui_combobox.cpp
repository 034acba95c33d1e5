#include "gui_combobox.h"
#include "gui_kitprivate.h"

#include <QAbstractItemView>
#include <QStandardItemModel>
#include <QStyle>
#include <QWheelEvent>

namespace GUI {

CComboBox::CComboBox(QWidget *parent) : QComboBox(parent), m_bListOpen(false)
{
    // The wheel never gives the box the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CComboBox::FitListToEntries);
    connect(model(), &QAbstractItemModel::dataChanged, this, &CComboBox::FitListToEntries);
}

void CComboBox::FitListToEntries()
{
    // A box narrower than its entries opens a list as wide as the longest,
    // so no entry is cut in the list.
    view()->setMinimumWidth(view()->sizeHintForColumn(0) +
                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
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
    FitListToEntries();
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
