// The kit's floating-point spin box.
#ifndef GUI_DOUBLESPINBOX_H
#define GUI_DOUBLESPINBOX_H

#include <QDoubleSpinBox>

#include "gui_spinboxbase.h"

namespace GUI {

class CDoubleSpinBox : public CSpinBoxBase<QDoubleSpinBox> {
    Q_OBJECT
public:
    explicit CDoubleSpinBox(QWidget *parent) : CSpinBoxBase<QDoubleSpinBox>(parent) {}
};

} // namespace GUI

#endif
