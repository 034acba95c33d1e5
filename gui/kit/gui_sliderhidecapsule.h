// A hide capsule of kit sliders; a slider is active while it is enabled.
#ifndef GUI_SLIDERHIDECAPSULE_H
#define GUI_SLIDERHIDECAPSULE_H

#include "gui_hidecapsulebase.h"
#include "gui_slider.h"

namespace GUI {

class CSliderHideCapsule : public CHideCapsuleBase<CSlider> {
    Q_OBJECT
public:
    explicit CSliderHideCapsule(QWidget *parent);

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

} // namespace GUI

#endif
