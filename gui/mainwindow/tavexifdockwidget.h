// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVEXIFDOCKWIDGET_H
#define TAVEXIFDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class TavExifDockwidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void closeClicked();
public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
