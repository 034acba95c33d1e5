/*
 * Carries a panel's vertical scroll position across a switch of its enabled state. The position is
 * stored before switching off and put back after the switch, and a change of the scroll range in
 * between discards it; -1 stands for no stored position.
 */
#include "csepa_scrollarea.h"
#include "mp_log.h"

#include <QScrollBar>

#include <cstdio>

CSePa_ScrollArea::CSePa_ScrollArea(QWidget *parent) : GUI::CScrollArea(parent, true)
{
    connect(verticalScrollBar(), &QScrollBar::rangeChanged, this, &CSePa_ScrollArea::VerticalRangeChanged);
}

void CSePa_ScrollArea::ClearVisibleRegion() { m_iVerticalPosition = -1; }

bool CSePa_ScrollArea::IsVisibleRegionAvailable() const { return m_iVerticalPosition >= 0; }

void CSePa_ScrollArea::StoreVisibleRegion() { m_iVerticalPosition = verticalScrollBar()->value(); }

void CSePa_ScrollArea::RestoreVisibleRegion()
{
    qCDebug(lcTrace, "CSePa_ScrollArea::RestoreVisibleRegion()");
    QScrollBar *bar = verticalScrollBar();
    if (IsVisibleRegionAvailable() && m_iVerticalPosition >= bar->minimum() && m_iVerticalPosition <= bar->maximum() &&
        m_iVerticalPosition != bar->value()) {
        bar->setValue(m_iVerticalPosition);
        qCDebug(lcTrace, "CSePa_ScrollArea::RestoreVisibleRegion() -> Vertical scroll position restored.");
    }
}

void CSePa_ScrollArea::VerticalRangeChanged(int, int)
{
    qCDebug(lcTrace, "CSePa_ScrollArea::VerticalRangeChanged()");
    ClearVisibleRegion();
}

void CSePa_ScrollArea::setEnabled(bool on)
{
    if (isEnabled() == on)
        return;
    qCDebug(lcTrace, "CSePa_ScrollArea::setEnabled(): %d", on ? 1 : 0);
    // Storing comes before the base call, so that scrolling caused by the switch is undone. If the
    // range changes on the way, VerticalRangeChanged clears the value and the restore does
    // nothing.
    if (!on)
        StoreVisibleRegion();
    GUI::CScrollArea::setEnabled(on);
    RestoreVisibleRegion();
}
