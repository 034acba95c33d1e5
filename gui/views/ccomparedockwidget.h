// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CCOMPAREDOCKWIDGET_H
#define CCOMPAREDOCKWIDGET_H

#include <QDockWidget>

#include <QString>

class CCompareDockWidget : public QDockWidget
{
    Q_OBJECT
public:
    explicit CCompareDockWidget(QWidget* parent);

signals:
    void SigClosed();
};

#endif
