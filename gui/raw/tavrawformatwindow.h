// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVRAWFORMATWINDOW_H
#define TAVRAWFORMATWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavRawformatWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavRawformatWindow(QWidget* parent);

};

#endif
