/*
 * Ties a GUI slider to its descriptor: the constructor passes the descriptor to the base class
 * along with the caption, labels, unit and limits read from it.
 */
#ifndef CRAWMODULESLIDER_H
#define CRAWMODULESLIDER_H

#include "crawmodulecontrol.h"
#include "srawmodulevaluedesc.h"

#include "gui_slider.h"

class CRawModuleSlider : public CRawModuleControl<GUI::CSlider, SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSlider(QWidget *parent, int iGroup, const SRawModuleSliderDesc &desc)
        : CRawModuleControl(iGroup, desc, parent, desc.m_strCaption, desc.m_strLowLabel, desc.m_strHighLabel,
                            desc.m_strUnit, desc.m_iMin, desc.m_iMax, 40)
    {
    }
};

#endif
