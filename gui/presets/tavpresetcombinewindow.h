// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVPRESETCOMBINEWINDOW_H
#define TAVPRESETCOMBINEWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavPresetCombineWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavPresetCombineWindow(QWidget* parent);

};

#endif
