// The sequence player's lower panel: the defaults and the close button.
#ifndef CSEPLBOTTOMCONTROLS_H
#define CSEPLBOTTOMCONTROLS_H

#include "gui_globalsectionframe.h"

class CSequencePlayer;
class QPushButton;

class CSePlBottomControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CSePlBottomControls(CSequencePlayer *player, QWidget *parent);

    CSequencePlayer *m_pPlayer = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;
};

#endif
