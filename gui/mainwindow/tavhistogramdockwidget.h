// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVHISTOGRAMDOCKWIDGET_H
#define TAVHISTOGRAMDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavHistogramDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();
public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
