// The main window's side of the undo timeline dock: its preview size and its
// visibility by the number of entries.
#include "tavmainwindow.h"

#include "views/tavtimelinedockwidget.h"

#include <QAction>
#include <QGuiApplication>
#include <QScreen>

void TavMainWindow::GetTimeLineImageSize(int *width, int *height) const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const int w = screen ? screen->geometry().width() / 3 : 0;
    if (width)
        *width = w;
    if (height)
        *height = w * 3 / 4;
}

void TavMainWindow::SetTimelineVisibleByEntryAmount()
{
    if (!m_pTimelineDock || !timelineWindowAct)
        return;
    const bool entries = m_pTimelineDock->GetEntryAmount() > 0;
    if (entries != timelineWindowAct->isChecked())
        timelineWindowAct->trigger();
}

void TavMainWindow::CountRecalculation()
{
    ++m_iRecalcCounter;
    if (m_iRecalcCounter > 2 && m_pTimelineDock)
        m_pTimelineDock->SetAllUnselected();
}
