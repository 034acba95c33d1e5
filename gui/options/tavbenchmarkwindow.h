// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVBENCHMARKWINDOW_H
#define TAVBENCHMARKWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavBenchmarkWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavBenchmarkWindow(QWidget* parent);

};

#endif
