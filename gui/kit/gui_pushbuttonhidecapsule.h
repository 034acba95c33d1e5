// A hide capsule of push buttons; a button is active while it is enabled.
#ifndef GUI_PUSHBUTTONHIDECAPSULE_H
#define GUI_PUSHBUTTONHIDECAPSULE_H

#include <QPushButton>

#include "gui_hidecapsulebase.h"

namespace GUI {

class CPushButtonHideCapsule : public CHideCapsuleBase<QPushButton> {
    Q_OBJECT
public:
    explicit CPushButtonHideCapsule(QWidget *parent);

    void ActivateObject(int index, bool active) override;
    bool IsObjectActive(int index) const override;
};

} // namespace GUI

#endif
