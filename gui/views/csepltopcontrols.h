// The sequence player's upper panel: the cross-fade switch and the weight slider.
#ifndef CSEPLTOPCONTROLS_H
#define CSEPLTOPCONTROLS_H

#include "gui_globalsectionframe.h"

class CSequencePlayer;
class QPushButton;
namespace GUI {
class CSlider;
}

class CSePlTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    CSePlTopControls(CSequencePlayer *player, QWidget *parent);

    // Not owned; both slots write to its m_PlayParam, so it has to exist whenever they run.
    CSequencePlayer *m_pPlayer = nullptr;
    QPushButton *m_pImageBlendButton = nullptr;
    GUI::CSlider *m_pWeightSlider = nullptr;

signals:
    // With updateControls true, the player also sets its widgets from the parameters, besides
    // redrawing the picture.
    void SigUpdate(bool updateControls);
    void SigUpdateTimeline();

public slots:
    void OnEnableImageBlend(bool enabled);
    void OnWeightBlendUpdated();
};

#endif
