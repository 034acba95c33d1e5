// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVSTYLESELECTWINDOW_H
#define TAVSTYLESELECTWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavStyleSelectWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavStyleSelectWindow(QWidget* parent);

};

#endif
