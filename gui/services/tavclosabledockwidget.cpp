/*
 * Lets the user close the dock, and emits closeClicked for each close event before QDockWidget
 * handles it.
 */
#include "tavclosabledockwidget.h"

#include <QCloseEvent>

TavClosableDockWidget::TavClosableDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
}

void TavClosableDockWidget::closeEvent(QCloseEvent *event)
{
    emit closeClicked();
    QDockWidget::closeEvent(event);
}
