// The RAW module's "Anwenden" and "Schließen" buttons.
#ifndef CRAWMODULELOWERCONTROLS_H
#define CRAWMODULELOWERCONTROLS_H

#include "gui_globalsectionframe.h"

class CRawModule;
namespace GUI {
class CPushButton;
}

class CRawModuleLowerControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleLowerControls(CRawModule *window);

    // "Anwenden" only when the values differ from the defaults.
    void UpdateControls();

    GUI::CPushButton *m_pApplyButton = nullptr;
    GUI::CPushButton *m_pCloseButton = nullptr;

private:
    CRawModule *m_pWindow;
};

#endif
