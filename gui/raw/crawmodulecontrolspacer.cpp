/*
 * Finds out whether a gap is needed by looking up the ids gathered through AddControl in the
 * panel. SetActive reads the controls' active flags as they stand, so those must be settled before
 * it runs.
 */
#include "crawmodulecontrolspacer.h"
#include "mp_log.h"

#include "crawmodulecontrols.h"

#include <cstdio>

CRawModuleControlSpacer::CRawModuleControlSpacer(CRawModuleControls *controls, int iGroup,
                                                 const SRawModuleSpacerDesc &desc)
    : CRawModuleControl(iGroup, desc, controls), m_pControls(controls)
{
}

void CRawModuleControlSpacer::AddControl(int iId) { m_vControlIds.append(iId); }

void CRawModuleControlSpacer::SetActive()
{
    for (int id : m_vControlIds) {
        const CRawModuleControlBase *control = m_pControls ? m_pControls->FindControlPrivate(id) : nullptr;
        // Ids the panel cannot find are skipped, so an empty run leaves the spacer active.
        if (control == nullptr)
            continue;
        if (!control->m_bActive) {
            qCDebug(lcTrace, "CRawModuleControlSpacer::SetActive -> Spacer %d is not needed.", m_iId);
            m_bActive = false;
            return;
        }
    }
    m_bActive = true;
}
