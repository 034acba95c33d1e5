#include "cstencilpainter.h"

CStencilPainter::CStencilPainter(QWidget* parent)
    : QDialog(parent)
{
}

SStencilData CStencilPainter::GetStencilData(unsigned i) const
{
    return i < m_uNumStencils ? m_aStencils[i] : SStencilData();
}

void CStencilPainter::SetStencilData(unsigned i, const SStencilData& data)
{
    if (i >= kMaxStencils)
        return;
    for (unsigned k = m_uNumStencils; k < i; ++k)
        m_aStencils[k].Reset();
    m_aStencils[i] = data;
    if (i >= m_uNumStencils)
        m_uNumStencils = i + 1;
}

void CStencilPainter::Clear()
{
    for (SStencilData& s : m_aStencils)
        s.Reset();
    m_uNumStencils = 0;
}
