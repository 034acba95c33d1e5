// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CCROPWINDOW_H
#define CCROPWINDOW_H

#include <QDialog>

#include <QString>

#include "scropdata.h"

class CCropWindow : public QDialog
{
    Q_OBJECT
public:
    CCropWindow(QWidget* parent, int mode);
    // 0: the document's crop window, 1: the series' crop window.
    int m_iMode = 0;
    // Runs the window and returns the chosen crop; until the window is
    // built nothing is chosen.
    SCropResult Show()
    {
        SCropResult r;
        r.bNotAccepted = true;
        return r;
    }

};

#endif
