// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVGRADIENTWINDOW_H
#define TAVGRADIENTWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavGradientWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavGradientWindow(QWidget* parent);

};

#endif
