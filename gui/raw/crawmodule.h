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

};

#endif
