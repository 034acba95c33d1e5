#include "gui_combobox.h"
#include "gui_kitprivate.h"

#include <QAbstractItemView>
#include <QScreen>
#include <QStandardItemModel>
#include <QStyle>
#include <QWheelEvent>

#include <algorithm>

namespace GUI {

CComboBox::CComboBox(QWidget *parent) : QComboBox(parent), m_bListOpen(false)
{
    // The wheel never gives the box the focus.
    setFocusPolicy(Qt::StrongFocus);
    connect(model(), &QAbstractItemModel::rowsInserted, this, &CComboBox::FitListToEntries);
    connect(model(), &QAbstractItemModel::dataChanged, this, &CComboBox::FitListToEntries);
}

int CComboBox::ListWidthNeeded() const
{
    // The entries' own texts, measured in the list's font, with room for an
    // icon and for the inset the list draws them with on both sides (the
    // item delegate of a style sheet reports too little width), never less
    // than the delegate asks for, and the scroll bar.
    const QFontMetrics metrics = view()->fontMetrics();
    int widest = 0;
    bool icons = false;
    for (int i = 0; i < count(); ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(itemText(i)));
        icons = icons || !itemIcon(i).isNull();
    }
    if (icons)
        widest += iconSize().width() + 4;
    return std::max(view()->sizeHintForColumn(0), widest + 2 * metrics.height()) +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
}

void CComboBox::FitListToEntries()
{
    // A box narrower than its entries opens a list as wide as the longest,
    // so no entry is cut in the list.
    view()->setMinimumWidth(ListWidthNeeded());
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
    // Qt sizes the list by the box's own font metrics, without the room the
    // list's entries take around their text: a long entry came out cut in
    // its middle ("Maximale Verwa...ng korrigieren"). The open list is
    // widened to its widest entry, within the screen.
    QWidget *list = view()->window();
    if (!list || list == window())
        return;
    const int needed = ListWidthNeeded() + (list->width() - view()->width());
    if (needed <= list->width())
        return;
    QRect frame = list->geometry();
    frame.setWidth(needed);
    if (const QScreen *screen = list->screen()) {
        const QRect area = screen->availableGeometry();
        frame.setWidth(std::min(frame.width(), area.width()));
        if (frame.right() > area.right())
            frame.moveRight(area.right());
        if (frame.left() < area.left())
            frame.moveLeft(area.left());
    }
    list->setGeometry(frame);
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
