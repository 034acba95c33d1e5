// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CRAWMODULE_H
#define CRAWMODULE_H

#include <QDialog>

#include <QString>

class CRawModule : public QDialog
{
    Q_OBJECT
public:
    explicit CRawModule(QWidget* parent);

    // Runs the window on the current series; on acceptance it hands its
    // value block to TavMainWindow::UpdateRAWAdjust before returning. Until
    // the window is built nothing is shown and nothing is handed over.
    void Show() {}
};

#endif
