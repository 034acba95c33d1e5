/*
 * Fills the list of switch descriptions that the panel searches by item when it creates a check
 * box.
 */
#include "crawmodulecheckboxdesccontainer.h"

CRawModuleCheckBoxDescContainer::CRawModuleCheckBoxDescContainer()
{
    using D = SRawModuleData;
    using G = CRawModuleGroupData;
    using V = SRawModuleValueDesc<D::EValueBool>;
    // Each entry ties a panel item to the boolean of the record that its check box shows and
    // writes.
    Append(SRawModuleCheckBoxDesc(V(G::eITEM_DISTORTION_AUTOFIT, -1, D::eDISTORTION_AUTOFIT), true,
                                  tr("Automatisch einpassen"), tr("tooltip Raw Adjust Window DistortionAutofit")));
    Append(SRawModuleCheckBoxDesc(V(G::eITEM_PANORAMA_MODE, -1, D::ePANORAMA_MODE), false,
                                  tr("360-Grad Panorama-Modus"), tr("tooltip Raw Adjust Window PanoramaMode")));
}
