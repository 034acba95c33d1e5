// Base of the main window's viewer docks (histogram, EXIF, info): closable,
// movable and floatable, without a help text of their own, and telling the
// main window when the user closes them so it can uncheck their action.
#ifndef TAVCLOSABLEDOCKWIDGET_H
#define TAVCLOSABLEDOCKWIDGET_H

#include "tavdockwidget.h"

class TavClosableDockWidget : public TavDockWidget {
    Q_OBJECT
public:
    TavClosableDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

signals:
    void closeClicked();

public slots:
    void GetInfoText(QString &text) override { text.clear(); }

protected:
    void closeEvent(QCloseEvent *event) override;
};

#endif
