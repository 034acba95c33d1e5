// The processing's selective-painting pass: the masks painted in the
// selective painting window, applied to the processing buffer.
#include "tavmainwindow.h"

#include "selectivepainter/cselectivepainter.h"

#include "MP_calc.h"

int TavMainWindow::CalcSelectivePainting(unsigned short *base, unsigned short *buffer, int w, int h)
{
    if (!m_pSelectivePainter || !base || !buffer || w < 1 || h < 1)
        return 0;
    const SSePa_Data *data = m_pSelectivePainter->GetData();
    if (!data || data->iMaskWidth < 1 || data->iMaskHeight < 1)
        return 0;
    // The window's block stays as it is: the pass works on a copy that
    // points at the processing's pictures and covers the whole picture.
    SSePa_Data copy = *data;
    copy.pHDRImage = base;
    copy.pSourceImage = buffer;
    copy.pDestImage = buffer;
    copy.iImageWidth = w;
    copy.iImageHeight = h;
    copy.iBrushPosX = -1;
    copy.iBrushPosY = -1;
    copy.fBrushSizeRel = 0.0f;
    return MP_UI_CalcSPEffects(&copy);
}
