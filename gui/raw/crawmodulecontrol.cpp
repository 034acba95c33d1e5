/*
 * Numbers the panel's controls in the order of their construction, starting at 0.
 */
#include "crawmodulecontrol.h"

int CRawModuleControlBase::g_iId = 0;

void CRawModuleControlBase::Construct(int iGroup, bool bActive)
{
    m_iId = g_iId++;
    m_iGroup = iGroup;
    m_bActive = bActive;
}
