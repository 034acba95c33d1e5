// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVHISTORYVIEW_H
#define TAVHISTORYVIEW_H

#include "tavinfodialog.h"

#include <QString>

class TavHistoryView : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavHistoryView(QWidget* parent);

};

#endif
