// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVTMSTYLEWINDOW_H
#define TAVTMSTYLEWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavTMStyleWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavTMStyleWindow(QWidget* parent);

};

#endif
