#include "csepa_maskdisplaycontrols.h"

#include "cselectivepainter.h"
#include "csepa_maskcontainer.h"

CSePa_MaskDisplayControls::CSePa_MaskDisplayControls(CSelectivePainter* window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setFixedWidth(350);
    setFixedHeight(0);
}

void CSePa_MaskDisplayControls::Clear() {}

void CSePa_MaskDisplayControls::Update(quint32) {}

QColor CSePa_MaskDisplayControls::GetMaskColor() const { return m_pWindow->MaskContainer()->GetMaskColor(); }
