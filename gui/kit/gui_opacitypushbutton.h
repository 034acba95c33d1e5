// A push button painted with an adjustable opacity.
#ifndef GUI_OPACITYPUSHBUTTON_H
#define GUI_OPACITYPUSHBUTTON_H

#include <QPushButton>

#include "gui_opacitybase.h"

namespace GUI {

class COpacityPushButton : public COpacityBase<QPushButton> {
    Q_OBJECT
public:
    explicit COpacityPushButton(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace GUI

#endif
