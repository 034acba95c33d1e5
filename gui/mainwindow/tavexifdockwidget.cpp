#include "tavexifdockwidget.h"

TavExifDockwidget::TavExifDockwidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}
