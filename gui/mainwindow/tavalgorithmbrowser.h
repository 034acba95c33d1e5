// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVALGORITHMBROWSER_H
#define TAVALGORITHMBROWSER_H

#include "tavinfodialog.h"

#include <QString>

class TavAlgorithmBrowser : public TavInfoDialog
{
    Q_OBJECT
public:
    explicit TavAlgorithmBrowser(QWidget* parent);

};

#endif
