#include "ideghostpeer.h"

#include "tavslider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>

SDeGhostValues DeGhostValuesOf(const QGroupBox* group, const QCheckBox* local, const QComboBox* method,
                               const TavSlider* strength, const TavSlider* sharpness, const QCheckBox* panorama)
{
    SDeGhostValues v;
    v.bGroup = group->isChecked();
    v.bLocal = local->isChecked();
    v.iMethod = method->currentIndex();
    v.fStrength = strength->GetValueF();
    v.fSharpness = sharpness->GetValueF();
    v.bPanorama = panorama->isChecked();
    return v;
}
