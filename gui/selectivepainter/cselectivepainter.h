// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CSELECTIVEPAINTER_H
#define CSELECTIVEPAINTER_H

#include <QDialog>

#include <QString>

class CSelectivePainter : public QDialog
{
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent);

};

#endif
