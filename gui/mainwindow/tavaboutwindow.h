// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVABOUTWINDOW_H
#define TAVABOUTWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavAboutWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavAboutWindow(QWidget* parent);

};

#endif
