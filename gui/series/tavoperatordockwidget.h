// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVOPERATORDOCKWIDGET_H
#define TAVOPERATORDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavOperatorDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavOperatorDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
