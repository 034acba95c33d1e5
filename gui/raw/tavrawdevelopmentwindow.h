// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVRAWDEVELOPMENTWINDOW_H
#define TAVRAWDEVELOPMENTWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavRAWDevelopmentWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavRAWDevelopmentWindow(QWidget* parent);
    // The development settings back to their defaults (nothing to reset in
    // the stand-in).
    void ResetToDefaultValues() {}

};

#endif
