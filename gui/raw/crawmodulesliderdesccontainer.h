#ifndef CRAWMODULESLIDERDESCCONTAINER_H
#define CRAWMODULESLIDERDESCCONTAINER_H

// The 75 sliders of the RAW adjustment panel: item, picture size needed,
// displayed range and default, texts and groove gradient of each.

#include "crawmoduledesccontainer.h"

class CRawModuleSliderDescContainer : public CRawModuleDescContainer<SRawModuleSliderDesc> {
    Q_OBJECT
public:
    CRawModuleSliderDescContainer();
};

#endif
