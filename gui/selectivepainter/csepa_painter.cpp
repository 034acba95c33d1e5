/*
 * Edits mask pixels with stamps, fills and picks, and recalculates the result picture through the
 * MP library. tInit must run first: it takes the base and source pictures from the window and
 * creates the result buffer that Exit later frees. An edit then runs inside a block: a Begin
 * method opens it, the edits check both mode and block, and the matching End method closes it. For
 * a stroke, GenerateBrush computes a stamp and CommitBrush puts it on the mask. Each recalculation
 * refills the shared data block from the mask and image containers, then hands it to the library.
 */
#include "csepa_painter.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "csepa_exceptions.h"
#include "csepa_imagecontainer.h"
#include "csepa_maskcontainer.h"
#include "csepa_maskdisplaycontrols.h"
#include "csepa_paintcontrols.h"
#include "helper/helper_exceptions.h"

#include "MP_calc.h"

#include <cstdio>
#include <cstring>

namespace {

constexpr int kPreviewSide = 1024;

const char *ResultName(int result)
{
    switch (result) {
    case 0: return "MP_SUCCESS";
    case -1: return "MP_OUTOFMEMORY";
    case -2: return "MP_ZEROPOINTER";
    default: return "___UNKNOWN___";
    }
}

// The last pixel counts as inside: for 100 x 50, (99, 49) passes and (100, 49) does not. For an
// empty size no position passes.
bool Inside(const Helper::CPoint &p, const Helper::CSize &size)
{
    return p.x() >= 0 && p.y() >= 0 && p.x() <= size.width() - 1 && p.y() <= size.height() - 1;
}

} // namespace

CSePa_Painter::CSePa_Painter(CSelectivePainter *window) : QObject(nullptr), m_pWindow(window) { Reset(); }

CSePa_Painter::~CSePa_Painter() = default;

// Clears mode, block, stamps and the data block but leaves the pictures and buffers alone; those
// are released in Exit.
void CSePa_Painter::Reset()
{
    m_eMode = eModeNone;
    m_iBlock = eBlockNone;
    m_bMaskWasDisabled = false;
    m_iBrushCount = 0;
    m_iDataId = -1;
    // A negative position means that no stamp has been set yet, so IsPositionAvailable accepts the
    // next one anywhere.
    m_ptLast = Helper::CPoint(-1, -1);
    m_brushDraw.Reset();
    m_brushOther.Reset();
    m_brushCommitted.Reset();
    m_rectLastStamp = QRect();
    ResetData();
}

void CSePa_Painter::ResetData() { m_data.Reset(); }

// Old buffers are released before anything is checked, so a throw leaves the painter reset and
// without pictures. The masks must have been created before this call.
void CSePa_Painter::tInit()
{
    Exit();
    Reset();
    if (!m_pWindow->MaskContainer()->IsCreated())
        throw CSePa_ExceptionMasksNotAvailable();
    const Helper::SImageMetric base = m_pWindow->GetHDRImage();
    const Helper::SImageMetric source = m_pWindow->GetSourceImage();
    // Both pictures must have the same size, because the data block carries a single image
    // resolution for base, source and result.
    if (!base.IsValid() || !source.IsValid() || base.m_Size != source.m_Size)
        throw Helper::CExceptionInvalidParameter();
    m_Base = base;
    m_Source = source;
    m_Result.tCreate(source.m_Size);
    // The result starts as a copy of the source, so it can be shown before the first
    // recalculation. Three 16-bit channels per pixel make 30000 bytes for 100 x 50; widening
    // before the product keeps large pictures from overflowing int.
    std::memcpy(m_Result.GetData(), source.m_pData,
                std::size_t(source.m_Size.width()) * std::size_t(source.m_Size.height()) * 3 * sizeof(unsigned short));
}

// Needs the window's mask and image containers to be there still, since PrepareData reads them.
// Mode and block are not changed here.
void CSePa_Painter::Exit()
{
    // The external form sets no picture pointers, so the block is refilled without them before the
    // buffers they would point to are destroyed.
    PrepareData(false);
    MP_UI_ReleaseCreateMaskBuffer();
    // The stamps show the preview buffer without a copy: they go with it.
    m_brushDraw.Reset();
    m_brushCommitted.Reset();
    m_rectLastStamp = QRect();
    m_Result.Destroy();
    m_BrushPreview.Destroy();
    m_Base.Reset();
    m_Source.Reset();
}

bool CSePa_Painter::IsPictureValid() const { return m_Source.IsValid() && m_Result.GetData() != nullptr; }

// Ending the painter ignores dataId and stores -1. An open block is not closed here, and the End
// methods refuse once their mode is gone, so end the block before switching modes.
void CSePa_Painter::SetActive(EMode mode, int dataId)
{
    qCDebug(lcTrace, "CSePa_Painter::SetActive() -> Mode: %d - DataId: %d", int(mode), dataId);
    if (mode != eModeNone) {
        m_eMode = mode;
        m_iDataId = dataId;
    } else {
        m_eMode = eModeNone;
        m_iDataId = -1;
    }
}

const SSePa_Brush &CSePa_Painter::GetBrush() const { return IsDrawMode() ? m_brushDraw : m_brushOther; }

// Without a result buffer, before tInit or after Exit, the size is given as 0 x 0 and not taken
// from the buffer.
Helper::SImageMetric CSePa_Painter::GetDestImage() const
{
    return Helper::SImageMetric(m_Result.GetData(), m_Result.GetData() ? m_Result.GetSize() : Helper::CSize(0, 0));
}

// A quarter of the brush size, held between 1 and 5 pixels: size 2 gives 1, size 12 gives 3, size
// 40 gives 5. Large brushes thus still leave stamps close enough for an even stroke.
int CSePa_Painter::MinAddDistance() const
{
    const CSePa_PaintParam &param =
        m_pWindow->PaintControls()->GetPaintParam(m_pWindow->MaskContainer()->GetSelectedMask());
    return Helper::MathClamp(param.GetBrushSize() / 4, 1, 5);
}

bool CSePa_Painter::IsPositionAvailable(const Helper::CPoint &p) const
{
    if (m_ptLast.x() < 0 || m_ptLast.y() < 0)
        return true;
    // Squared distances avoid a root. With a minimum of 3, a move of (2, 2) gives 8 < 9 and is
    // refused, while (3, 0) gives 9 and is accepted.
    const long long dx = p.x() - m_ptLast.x(), dy = p.y() - m_ptLast.y();
    const long long d = MinAddDistance();
    return dx * dx + dy * dy >= d * d;
}

QRect CSePa_Painter::StampRect(const SSePa_Brush &brush, const QSize &picture)
{
    if (!brush.IsValid() || picture.isEmpty())
        return QRect();
    // A relative size of 1 means a radius of 512, half the side of the preview. Example: size 0.25
    // at (50, 400) on a 1000 x 800 picture gives radius 128, x from 0 (clamped from -78) to 178
    // and y from 272 to 528, so the rectangle is 178 x 256.
    const int r = int(Helper::MathClamp(brush.fSizeRel, 0.0f, 1.0f) * 512.0f);
    const int x0 = Helper::MathClamp(brush.ptImage.x() - r, 0, picture.width());
    const int x1 = Helper::MathClamp(brush.ptImage.x() + r, 0, picture.width());
    const int y0 = Helper::MathClamp(brush.ptImage.y() - r, 0, picture.height());
    const int y1 = Helper::MathClamp(brush.ptImage.y() + r, 0, picture.height());
    // The upper edges are exclusive, so equal edges mean that nothing is covered, as with radius 0
    // or a stamp wholly off the picture.
    if (x1 <= x0 || y1 <= y0)
        return QRect();
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

// Refills the whole block from the containers. The mask and image pointers are borrowed, so the
// block must be prepared anew before a run if buffers may have changed; CalcResult does so each
// time.
void CSePa_Painter::PrepareData(bool bInternal)
{
    ResetData();
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    CSePa_ImageContainer *images = m_pWindow->ImageContainer();
    if (masks->IsCreated())
        m_data.SetMaskResolution(masks->GetResolution());
    using D = CSePa_MaskDescription;
    // Returns the mask's pixels, or null when it has none. The parameter pointers are set even for
    // a mask without pixels; they stay null only when the description is invalid or no masks are
    // created, which is why the loops test them.
    auto maskOf = [&](D::EType type, int i, SSePa_MaskBufferParam **bp, SSePa_MaskParam **mp) -> unsigned short * {
        const D desc(type, unsigned(i));
        if (!desc.IsValid() || !masks->IsCreated())
            return nullptr;
        *bp = masks->GetBufferParam(desc);
        *mp = &masks->GetParam(desc);
        CSePa_MaskBuffer *b = masks->AccessMaskBuffer(desc);
        return b && b->HasPixels() ? b->GetData() : nullptr;
    };
    for (int i = 0; i < MP_SEPA_STANDARD_MASKS; ++i) {
        SSePa_MaskBufferParam *bp = nullptr;
        SSePa_MaskParam *mp = nullptr;
        m_data.pStandardMask[i] = maskOf(D::eTypeStandard, i, &bp, &mp);
        if (bp) {
            m_data.bStandardActive[i] = bp->bActive ? 1 : 0;
            m_data.fStandardIntensity[i] = bp->Intensity();
        }
    }
    for (int i = 0; i < MP_SEPA_COMPOSITE_MASKS; ++i) {
        SSePa_MaskBufferParam *bp = nullptr;
        SSePa_MaskParam *mp = nullptr;
        m_data.pCompositeMask[i] = maskOf(D::eTypeComposite, i, &bp, &mp);
        // The layer image comes from the other container, so it is entered whether or not the mask
        // has parameters or pixels.
        CSePa_ImageBuffer *img = images->AccessCompositeImageBuffer(unsigned(i));
        m_data.pCompositeImage[i] = img && img->HasPixels() ? img->GetData() : nullptr;
        if (bp && mp) {
            m_data.bCompositeActive[i] = bp->bActive ? 1 : 0;
            m_data.fCompositeIntensity[i] = bp->Intensity();
            m_data.iCompositeLayerFX[i] = bp->iLayerFX;
            m_data.fCOM_Zoom[i] = mp->COM_Zoom();
            m_data.fCOM_ScrollH[i] = mp->COM_ScrollH();
            m_data.fCOM_ScrollV[i] = mp->COM_ScrollV();
            m_data.bCOM_Tiling[i] = mp->bCOM_Tiling ? 1 : 0;
            m_data.fCOM_Luminance[i] = mp->COM_Luminance();
            m_data.bCOM_AutoAspect[i] = mp->bCOM_AutoAspect ? 1 : 0;
            m_data.fCOM_Aspect[i] = mp->COM_Aspect();
            m_data.iCOM_OriginalWidth[i] = mp->iCOM_OriginalWidth;
            m_data.iCOM_OriginalHeight[i] = mp->iCOM_OriginalHeight;
        }
    }
    // Unlike a composite layer, a texture is passed as an index and not as a pixel pointer.
    for (int i = 0; i < MP_SEPA_TEXTURE_MASKS; ++i) {
        SSePa_MaskBufferParam *bp = nullptr;
        SSePa_MaskParam *mp = nullptr;
        m_data.pTextureMask[i] = maskOf(D::eTypeTexture, i, &bp, &mp);
        if (bp && mp) {
            m_data.bTextureActive[i] = bp->bActive ? 1 : 0;
            m_data.fTextureIntensity[i] = bp->Intensity();
            m_data.iTextureLayerFX[i] = bp->iLayerFX;
            m_data.iTXT_TextureIdx[i] = mp->iTXT_TextureIdx;
            m_data.fTXT_Scale[i] = mp->TXT_Scale();
            m_data.fTXT_Specularity[i] = mp->TXT_Specularity();
            m_data.fTXT_Luminance[i] = mp->TXT_Luminance();
            m_data.fTXT_Contrast[i] = mp->TXT_Contrast();
            m_data.fTXT_GammaR[i] = mp->TXT_GammaR();
            m_data.fTXT_GammaG[i] = mp->TXT_GammaG();
            m_data.fTXT_GammaB[i] = mp->TXT_GammaB();
            m_data.fTXT_ImageStructure[i] = mp->TXT_ImageStructure();
            m_data.fTXT_DistortH[i] = mp->TXT_DistortH();
            m_data.fTXT_DistortV[i] = mp->TXT_DistortV();
            m_data.fTXT_ColorSource[i] = mp->TXT_ColorSource();
        }
    }
    if (!bInternal) {
        qCDebug(lcTrace, "CSePa_Painter::PrepareData() -> Prepared for external use.");
        return;
    }
    qCDebug(lcTrace, "CSePa_Painter::PrepareData() -> Prepared for internal use.");
    // The picture pointers are entered together or not at all, so the single resolution set below
    // holds for each of them.
    if (m_Base.IsValid() && m_Source.IsValid() && m_Base.m_Size == m_Source.m_Size && m_Result.GetData() &&
        m_Result.GetSize() == m_Source.m_Size) {
        m_data.pHDRImage = m_Base.m_pData;
        m_data.pSourceImage = m_Source.m_pData;
        m_data.pDestImage = m_Result.GetData();
        m_data.SetImageResolution(m_Result.GetSize());
    }
}

// A valid brush limits the run to the stamp's square; an invalid one asks for the whole picture.
// Returns the library's code, 0 for success.
int CSePa_Painter::CalcResult(const SSePa_Brush &brush)
{
    if (IsDrawMode())
        qCDebug(lcTrace, "CSePa_Painter::CalcResult() -> Brush area only: %s", brush.IsValid() ? "Yes" : "No");
    PrepareData(true);
    if (brush.IsValid())
        m_data.SetBrush(brush);
    else
        m_data.SetBrush(SSePa_Brush());
    const int result = MP_UI_CalcSPEffects(&m_data);
    qCDebug(lcTrace, "CSePa_Painter::CalcResult() -> Calculation: %s", ResultName(result));
    return result;
}

// Must run before CommitBrush, for each new position. The old stamp is dropped first, so after a
// refusal here CommitBrush finds no valid brush and changes nothing.
void CSePa_Painter::GenerateBrush(const Helper::CPoint &canvasPos, const Helper::CPoint &picturePos)
{
    m_brushDraw.Reset();
    if (!IsDrawMode() || !IsPictureValid() || !Inside(picturePos, m_Source.m_Size))
        return;
    const CSePa_PaintParam::SParam p =
        m_pWindow->PaintControls()->GetPaintParam(m_pWindow->MaskContainer()->GetSelectedMask()).GetParam();
    // The library keeps the computed stamp in its own buffer; the preview below reads it from
    // there, and the mask calls in CommitBrush use it without being passed it. It depends on the
    // picture around this position, so it can't be reused elsewhere.
    MP_UI_CalcSPBrush(p.iBrushMethod, picturePos.x(), picturePos.y(), m_Source.m_Size.width(), m_Source.m_Size.height(),
                      m_Source.m_pData, p.fBrushSizeRel, p.fOpacity, p.fEdgeDetect, p.fSoftness);
    // The preview buffer is created once and then reused until Exit, so each new stamp overwrites
    // the pixels of the one before.
    if (m_BrushPreview.GetCount() < uint32_t(kPreviewSide * kPreviewSide))
        m_BrushPreview.tCreate(Helper::CSize(kPreviewSide, kPreviewSide));
    const QColor colour = m_pWindow->MaskDisplayControls()->GetMaskColor();
    MP_MT_ConvertGrey16toARGB8888(kPreviewSide, kPreviewSide, 0, 0, kPreviewSide, kPreviewSide, 0.25f, kPreviewSide,
                                  kPreviewSide, MP_UI_GetSPBrushPointer(), m_BrushPreview.GetData(), 1, colour.red(),
                                  colour.green(), colour.blue());
    // QImage only wraps the buffer here, with 4096 bytes per line, so the buffer has to outlive
    // every image made from it.
    const QImage image(reinterpret_cast<const uchar *>(m_BrushPreview.GetData()), kPreviewSide, kPreviewSide,
                       kPreviewSide * 4, QImage::Format_ARGB32);
    m_brushDraw.Set(canvasPos, picturePos, p.iBrushSize, p.fBrushSizeRel, image);
}

// On false, neither the mask nor the stroke's count and last position has changed.
bool CSePa_Painter::CommitBrush()
{
    if (!IsDrawMode() || m_iBlock != eBlockDraw || !m_brushDraw.IsValid())
        return false;
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    if (!masks->IsMaskSelected())
        return false;
    CSePa_MaskBuffer *mask = masks->AccessSelectedMaskBuffer();
    if (!mask || !mask->HasPixels() || !IsPositionAvailable(m_brushDraw.ptImage))
        return false;
    const CSePa_PaintParam::SParam p = m_pWindow->PaintControls()->GetPaintParam(masks->GetSelectedMask()).GetParam();
    // Opacity 0 to 1 becomes 0 to 65535. Only the clip modes take this level; for the others the
    // opacity is already in the stamp, from GenerateBrush.
    const int level = Helper::MathLerp<unsigned short>(0, 65535, p.fOpacity);
    const int x = m_brushDraw.ptImage.x(), y = m_brushDraw.ptImage.y();
    const int w = mask->GetWidth(), h = mask->GetHeight();
    unsigned short *data = mask->GetData();
    switch (m_eMode) {
    case eModeAdd: MP_UI_AddSPBrushToMask(x, y, w, h, data); break;
    case eModeAddClip: MP_UI_AddSPBrushToMaskClip(x, y, w, h, data, level); break;
    case eModeSubtract: MP_UI_SubSPBrushToMask(x, y, w, h, data); break;
    case eModeSubtractClip: MP_UI_SubSPBrushToMaskClip(x, y, w, h, data, level); break;
    case eModeSmooth: MP_UI_BlurSPBrushToMask(x, y, w, h, data); break;
    default: return false;
    }
    masks->UtilizeSelectedMask(m_brushDraw);
    // Only committed stamps move the last position, so short moves add up. With a minimum of 5 and
    // steps of 2 pixels, the moves to 2 and 4 are refused and the one to 6 sets a stamp.
    m_ptLast = m_brushDraw.ptImage;
    ++m_iBrushCount;
    m_brushCommitted = m_brushDraw;
    // The stamp's square is recalculated at once, so the stroke shows while
    // it is painted; the whole picture follows once, when the stroke ends.
    m_rectLastStamp = StampRect(m_brushDraw, m_Result.GetSize());
    CalcResult(m_brushDraw);
    return true;
}

// Common start of draw, fill and pick blocks. The undo copy is taken here, before the first edit,
// so one gesture makes one undo step however many stamps it sets.
bool CSePa_Painter::BeginBlock(int block, const char *name)
{
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    qCDebug(lcTrace, "CSePa_Painter::%s()", name);
    m_iBlock = block;
    m_bMaskWasDisabled = false;
    // Whether the mask was off is noted before the edits start, because EndDrawBlock needs the
    // state from the beginning of the stroke.
    const SSePa_MaskBufferParam *bp = masks->IsMaskSelected() ? masks->GetSelectedMaskBufferParam() : nullptr;
    if (bp && !bp->bActive) {
        qCDebug(lcTrace, "CSePa_Painter::%s() -> Mask needs to be %s.", name,
                block == eBlockDraw ? "enabled" : "anabled");
        m_bMaskWasDisabled = true;
    }
    masks->CopySelectedMaskToUndo();
    return true;
}

// Forgets the last stroke's position, so the first stamp of a new stroke is accepted even right
// beside the old one.
void CSePa_Painter::BeginDrawBlock()
{
    if (!IsDrawMode())
        return;
    m_iBrushCount = 0;
    m_ptLast = Helper::CPoint(-1, -1);
    m_brushCommitted.Reset();
    m_rectLastStamp = QRect();
    BeginBlock(eBlockDraw, "BeginDrawBlock");
}

bool CSePa_Painter::EndDrawBlock()
{
    if (!IsDrawMode() || m_iBlock != eBlockDraw)
        return false;
    qCDebug(lcTrace, "CSePa_Painter::EndDrawBlock() -> %u Brush(es) has/have been committed.", m_iBrushCount);
    // Nothing was painted, so the block is closed without refreshing the mask image or
    // recalculating.
    if (m_iBrushCount == 0) {
        m_iBlock = eBlockNone;
        return false;
    }
    m_pWindow->MaskContainer()->RefreshSelectedMaskImage();
    // One stamp on a mask that was already on: its own square (where the
    // stamp was committed, wherever the mouse went since) is all that changed.
    if (m_bMaskWasDisabled || m_iBrushCount > 1)
        CalcResult(SSePa_Brush());
    else
        CalcResult(m_brushCommitted);
    m_iBlock = eBlockNone;
    return true;
}

void CSePa_Painter::BeginFillBlock()
{
    if (IsFillMode())
        BeginBlock(eBlockFill, "BeginFillBlock");
}

// Returns true when the block was open in its own mode, even if no pixel was changed. A fill or
// pick has no stamp to bound its area, hence the empty brush.
bool CSePa_Painter::EndWholeBlock(bool inMode, int block, const char *line)
{
    if (!inMode || m_iBlock != block)
        return false;
    qCDebug(lcTrace, "%s", line);
    CalcResult(SSePa_Brush());
    m_iBlock = eBlockNone;
    return true;
}

bool CSePa_Painter::EndFillBlock() { return EndWholeBlock(IsFillMode(), eBlockFill, "CSePa_Painter::EndFillBlock()"); }

void CSePa_Painter::BeginPickBlock()
{
    if (IsPickMode())
        BeginBlock(eBlockPick, "BeginPickBlock");
}

bool CSePa_Painter::EndPickBlock() { return EndWholeBlock(IsPickMode(), eBlockPick, "CSePa_Painter::EndPickBlock()"); }

// Choosing a mask edits no pixels, so this skips BeginBlock and its undo copy.
void CSePa_Painter::BeginPickMaskBlock()
{
    if (!IsPickMaskMode())
        return;
    qCDebug(lcTrace, "CSePa_Painter::BeginPickMaskBlock()");
    m_iBlock = eBlockPickMask;
}

bool CSePa_Painter::EndPickMaskBlock()
{
    if (!IsPickMaskMode() || m_iBlock != eBlockPickMask)
        return false;
    qCDebug(lcTrace, "CSePa_Painter::EndPickMaskBlock()");
    // The block is closed before the signal, because directly connected slots run inside the emit
    // and may already query or switch the painter.
    m_iBlock = eBlockNone;
    emit SigStopPainting();
    return true;
}

// Changes only the mask; the result picture follows in EndFillBlock. Needs an open fill block.
void CSePa_Painter::Fill(const Helper::CPoint &picturePos)
{
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    if (!IsFillMode() || m_iBlock != eBlockFill || !masks->IsMaskSelected() || !IsPictureValid())
        return;
    CSePa_MaskBuffer *mask = masks->AccessSelectedMaskBuffer();
    if (!mask || !mask->HasPixels())
        return;
    const CSePa_PaintParam::SParam p = m_pWindow->PaintControls()->GetPaintParam(masks->GetSelectedMask()).GetParam();
    const unsigned short level = Helper::MathLerp<unsigned short>(0, 65535, p.fOpacity);
    // The mask has the picture's size; a position on the picture but off a
    // mask of another size (not yet followed) is refused as well.
    if (!Inside(picturePos, m_Source.m_Size) || !Inside(picturePos, mask->GetSize())) {
        qCDebug(lcTrace, "CSePa_Painter::Fill() -> Position isn't within image.");
        return;
    }
    MP_UI_FillMaskAtPos(picturePos.x(), picturePos.y(), mask->GetWidth(), mask->GetHeight(), mask->GetData(), level);
    masks->UtilizeSelectedMask(SSePa_Brush());
}

// Works on one of two targets: the overlay mask, which needs no open block and leaves the selected
// mask alone, or the selected mask, which needs an open pick block.
void CSePa_Painter::Pick(const Helper::CPoint &picturePos, bool bOverlay)
{
    if (!IsPickMode())
        return;
    CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    CSePa_MaskBuffer *target = nullptr;
    if (bOverlay)
        target = masks->AccessOverlayMaskBuffer();
    else if (m_iBlock == eBlockPick && masks->IsMaskSelected())
        target = masks->AccessSelectedMaskBuffer();
    if (!target || !target->HasPixels() || !IsPictureValid())
        return;
    // The library reads the picture at the mask's size.
    if (target->GetSize() != m_Source.m_Size)
        return;
    if (Inside(picturePos, m_Source.m_Size)) {
        const CSePa_PaintParam::SParam p =
            m_pWindow->PaintControls()->GetPaintParam(masks->GetSelectedMask()).GetParam();
        // Any pick method other than 1 is passed as 0.
        const int rc = MP_UI_CreateMaskAtPos(p.iPickMethod == 1 ? 1 : 0, bOverlay ? 0 : 1, picturePos.x(),
                                             picturePos.y(), target->GetWidth(), target->GetHeight(), p.fTolerance,
                                             target->GetData(), m_Source.m_pData);
        // A pick that could not be computed (no memory for the pick picture)
        // leaves the mask as it was instead of taking it as the new mask.
        if (rc != MP_OK) {
            qCWarning(lcGui, "The mask at the picked point could not be computed (%d)", rc);
            return;
        }
        if (bOverlay)
            masks->UtilizeOverlayMask();
        else
            masks->UtilizeSelectedMask(SSePa_Brush());
    } else if (bOverlay) {
        // Off the picture, the overlay is cleared so that no earlier preview stays visible; a pick
        // into the selected mask is simply ignored there.
        masks->ClearOverlayMask();
    }
}
