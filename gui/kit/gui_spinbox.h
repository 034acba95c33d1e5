// The kit's integer spin box.
#ifndef GUI_SPINBOX_H
#define GUI_SPINBOX_H

#include <QSpinBox>

#include "gui_spinboxbase.h"

namespace GUI {

class CSpinBox : public CSpinBoxBase<QSpinBox> {
    Q_OBJECT
public:
    explicit CSpinBox(QWidget *parent) : CSpinBoxBase<QSpinBox>(parent) {}
};

} // namespace GUI

#endif
