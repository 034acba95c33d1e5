// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVSTATISTICWINDOW_H
#define TAVSTATISTICWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavStatisticWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavStatisticWindow(QWidget* parent);

};

#endif
