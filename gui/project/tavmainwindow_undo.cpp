// Stand-ins for the undo services of the main window until the project and
// undo road exists: they keep the levels, the folders and the timeline in
// step the way the real services do, without a document to write.
#include "tavmainwindow.h"

#include "tavtimelinedockwidget.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTime>

#include <vector>

void TavMainWindow::SaveUndo()
{
    ++m_iUndoLevel;
    if (m_iUndoLevel > m_iUndoLevelHighest)
        m_iUndoLevelHighest = m_iUndoLevel;
    const QString folder = TavTimelineDockWidget::UndoFolder(m_iUndoLevel);
    QDir().mkpath(folder);
    // The 160 x 120 16-bit RGB thumbnail as the real writer stores it.
    std::vector<unsigned short> thumbnail(std::size_t(160) * 120 * 3, 0x8000);
    QFile data(folder + "/undo.dat");
    if (data.open(QIODevice::WriteOnly))
        data.write(reinterpret_cast<const char*>(thumbnail.data()), qint64(thumbnail.size() * 2));
    const QString date = QDate::currentDate().toString() + " - " + QTime::currentTime().toString();
    if (m_pTimelineDock)
        m_pTimelineDock->AddItem(thumbnail.data(), 160, 120, m_iUndoLevel, date, true);
    m_iRecalcCounter = 2;
    ++m_iUndoCounter;
    setUndoLevel(m_iUndoLevel);
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

void TavMainWindow::RestoreTimeline(int level)
{
    const int undoLevel = m_iUndoLevel;
    const int dockLevel = m_pTimelineDock ? m_pTimelineDock->m_iUndoLevel : -1;
    if (m_pTimelineDock)
        m_pTimelineDock->Reset();
    ++m_iRestoredUndoPoints;
    m_iLastRestoredUndoPoint = level;
    m_iRecalcCounter = 0;
    m_iUndoLevel = undoLevel;
    if (m_pTimelineDock) {
        m_pTimelineDock->m_iUndoLevel = dockLevel;
        m_pTimelineDock->SetTitle();
    }
}

void TavMainWindow::setUndoLevel(int level)
{
    m_iUndoLevel = level;
    if (getUndoAct)
        getUndoAct->setEnabled(level >= 0);
}
