// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVEXPOSUREDOCKWIDGET_H
#define TAVEXPOSUREDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavExposureDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
