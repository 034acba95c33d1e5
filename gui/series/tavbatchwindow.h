// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVBATCHWINDOW_H
#define TAVBATCHWINDOW_H

#include "tavinfodialog.h"

#include <QString>

class TavBatchWindow : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavBatchWindow(QWidget* parent);

};

#endif
