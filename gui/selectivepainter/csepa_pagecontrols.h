#ifndef CSEPA_PAGECONTROLS_H
#define CSEPA_PAGECONTROLS_H

#include "csepa_controlbase.h"
#include "gui_globalsectionframe.h"

class QPushButton;

// The foot of the right column: the button that closes the window.
class CSePa_PageControls : public CSePa_ControlBase<GUI::CGlobalSectionFrame> {
    Q_OBJECT
public:
    explicit CSePa_PageControls(CSelectivePainter *window);
    QPushButton *CloseButton() const { return m_pClose; }

private:
    QPushButton *m_pClose = nullptr;
};

#endif
