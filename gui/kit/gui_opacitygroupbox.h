// A group box painted with an adjustable opacity.
#ifndef GUI_OPACITYGROUPBOX_H
#define GUI_OPACITYGROUPBOX_H

#include <QGroupBox>

#include "gui_opacitybase.h"

namespace GUI {

class COpacityGroupBox : public COpacityBase<QGroupBox> {
    Q_OBJECT
public:
    explicit COpacityGroupBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace GUI

#endif
