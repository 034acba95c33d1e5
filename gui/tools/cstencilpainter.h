// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CSTENCILPAINTER_H
#define CSTENCILPAINTER_H

#include <QDialog>

#include <QString>

class CStencilPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CStencilPainter(QWidget* parent);

};

#endif
