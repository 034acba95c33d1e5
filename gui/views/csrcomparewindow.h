// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CSRCOMPAREWINDOW_H
#define CSRCOMPAREWINDOW_H

#include <QDialog>

#include <QString>

class CSRCompareWindow : public QDialog
{
    Q_OBJECT
public:
    explicit CSRCompareWindow(QWidget* parent);

};

#endif
