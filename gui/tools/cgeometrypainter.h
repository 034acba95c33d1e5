// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CGEOMETRYPAINTER_H
#define CGEOMETRYPAINTER_H

#include <QDialog>

#include <QString>

class CGeometryPainter : public QDialog
{
    Q_OBJECT
public:
    explicit CGeometryPainter(QWidget* parent);

};

#endif
