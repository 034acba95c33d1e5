// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVTIMELINEDOCKWIDGET_H
#define TAVTIMELINEDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavTimelineDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavTimelineDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    // Clears the selected undo point; the stand-in only counts the calls.
    void SetAllUnselected() { ++m_iAllUnselectedCalls; }
    int m_iAllUnselectedCalls = 0;

signals:
    void SigClosed();
public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
