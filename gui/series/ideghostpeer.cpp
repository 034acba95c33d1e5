/*
 * Snapshots one set of de-ghosting controls into a plain record; all six pointers must be set
 * first, since each is dereferenced.
 */
#include "ideghostpeer.h"

#include "gui_combobox.h"
#include "tavslider.h"

#include <QCheckBox>
#include <QGroupBox>

SDeGhostValues SDeGhostControls::Values() const
{
    SDeGhostValues v;
    v.bGroup = pGroupBox->isChecked();
    v.bLocal = pLocalCheckBox->isChecked();
    v.iMethod = pLocalComboBox->currentIndex();
    v.fStrength = pBlendSlider->GetValueF();
    v.fSharpness = pSlider->GetValueF();
    v.bPanorama = pPanoramaCheckBox->isChecked();
    return v;
}
