// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef CSELECTIVEPAINTER_H
#define CSELECTIVEPAINTER_H

#include <QDialog>

#include <QString>

#include "helper/helper_types.h"

class CSelectivePainter : public QDialog
{
    Q_OBJECT
public:
    explicit CSelectivePainter(QWidget* parent);
    // The painted masks follow every geometry change of the source picture.
    void Crop(const Helper::CRect&) {}
    void RotateLeft() {}
    void RotateRight() {}
    void Flip() {}
    void Mirror() {}

};

#endif
