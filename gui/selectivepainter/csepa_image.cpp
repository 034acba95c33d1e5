/*
 * Converts the painter's 48-bit picture into a 32-bit display buffer and draws it, then the mask
 * and brush, at a rectangle derived from zoom factor, centre and label size. CalcParam() computes
 * that rectangle, and coordinate conversion, hit tests and drawing all read it, so it has to run
 * after a change of zoom, picture or size. The mouse handlers record positions, call the painter
 * and emit SigUpdate with the bits Update() reads: 1 rebuilds the picture, 4 regenerates and
 * commits the brush, 8 picks under the mouse, 0x20 permits a partial repaint.
 */
#include "csepa_image.h"
#include "mp_log.h"

#include "cselectivepainter.h"
#include "cshortcuthelper.h"
#include "csepa_maskcontainer.h"
#include "csepa_maskdisplaycontrols.h"
#include "csepa_painter.h"
#include "gui_kit.h"
#include "mainwindow/tavcursor.h"

#include "MP_calc.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

int RoundAway(double v) { return Helper::MathRound(float(v)); }

// Accepts the bounds in either order, which std::clamp does not: both (12, 0, 10) and (12, 10, 0)
// give 10.
int ClampInt(int v, int a, int b) { return std::min(std::max(v, std::min(a, b)), std::max(a, b)); }

// Logarithm to the base fZOOM_DELTA, so equal steps of the result are equal zoom ratios. v must be
// above zero, which the callers check first; v = 1 gives 0.
double LogBase(double v) { return std::log(v) / std::log(double(CSePa_Image::fZOOM_DELTA)); }

} // namespace

CSePa_Image::CSePa_Image(CSelectivePainter *window) : GUI::iCBaseLabel(window), m_pWindow(window)
{
    // Without tracking, Qt sends move events only while a button is held, and the brush could not
    // follow a hovering mouse.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    iSetBorderSize(0);
    Reset();
}

CSePa_Image::~CSePa_Image() = default;

// Clears gesture, view and repaint state but leaves the picture and its buffer to Exit(). The
// painting rectangle is empty afterwards, so nothing is drawn or hit until CalcParam() has run
// again.
void CSePa_Image::Reset()
{
    m_bDragging = false;
    m_bDragMoved = false;
    m_bShowSource = false;
    ResetCanvasZoom();
    m_fProjectionScale = 1.0f;
    m_fProjectionScaleFit = 1.0f;
    m_ptBrush = Helper::CPoint(-1, -1);
    m_ptPress = Helper::CPoint(0, 0);
    m_ptPrevRel = QPointF(0.0, 0.0);
    m_ptOffset = QPoint(0, 0);
    m_ptLastPress = Helper::CPoint(-1, -1);
    m_rectPainting = QRect();
    m_rectVisible = Helper::CRectF();
    m_rectRepaintOld = QRect();
    m_rectRepaintNew = QRect();
    m_rectStampDirty = QRect();
}

void CSePa_Image::Init()
{
    Exit();
    Reset();
}

void CSePa_Image::Exit()
{
    // The image goes first because it only wraps the memory of m_Display; destroying the buffer
    // before it would leave m_image pointing at freed pixels.
    m_image = QImage();
    m_Display.Destroy();
    m_bDisplayIsResult = false;
}

// ---------------------------------------------------------------- geometry

QRect CSePa_Image::iPaintingRect() const
{
    const QRect safe = iSafeContentsRect();
    if (m_rectPainting.isEmpty() || safe.isEmpty())
        return QRect();
    // When zoomed in, the painting rectangle reaches beyond the label; this is the part of it that
    // can be seen.
    const QRect r = m_rectPainting.intersected(safe);
    return r.isEmpty() ? QRect() : r;
}

// The range is half open, so 1.0 is already outside. The (-1, -1) that GetImagePosRel() returns on
// failure is rejected too.
bool CSePa_Image::IsOnImage(const QPointF &rel) { return rel.x() >= 0 && rel.x() < 1 && rel.y() >= 0 && rel.y() < 1; }

float CSePa_Image::CalcProjectionScale(const QSize &s) const
{
    if (s.isEmpty() || m_image.isNull() || m_image.width() < 1 || m_image.height() < 1)
        return 1.0f;
    // Label pixels per picture pixel, averaged over both axes to even out the rounding of s. A
    // 4000x3000 picture shown at 1000x750 gives 0.25.
    return 0.5f * (float(s.width()) / float(m_image.width()) + float(s.height()) / float(m_image.height()));
}

float CSePa_Image::GetZoomFactorMax() const
{
    const QRect c = iSafeContentsRect();
    // Zero stands for "no limit known yet"; the callers test for it or raise it to the minimum
    // factor.
    if (c.isEmpty() || m_image.isNull())
        return 0.0f;
    return FactorMax(QSizeF(m_image.size()), QSizeF(c.size()));
}

float CSePa_Image::SizeToZoomFactor(float s) const
{
    const QRect c = iSafeContentsRect();
    if (c.isEmpty() || m_image.isNull())
        return fZOOM_FACTOR_MIN;
    // A small picture can reach its requested size below the fitted factor; the result is then
    // raised to the minimum, so it stays a factor SetZoomParam() accepts.
    return std::max(SizeToFactor(s, QSizeF(m_image.size()), QSizeF(c.size())), fZOOM_FACTOR_MIN);
}

bool CSePa_Image::Is1To1Zoom() const
{
    // Compares with a tolerance, since the current factor may have come through a chain of float
    // multiplications.
    return std::fabs(m_fZoomFactor - SizeToZoomFactor(fZOOM_SIZE_1TO1)) < 1.1920929e-6f;
}

float CSePa_Image::GetZoomStrengthRel() const
{
    const float max = GetZoomFactorMax();
    // A maximum of 1 or less would make the divisor below zero or negative, so such a picture
    // reports strength 0.
    if (max <= 1.0f || m_fZoomFactor <= 0.0f)
        return 0.0f;
    // Logarithmic position between factor 1 and the maximum: with a maximum of 16, factor 4 gives
    // 0.5, as it is half of the doublings.
    return Helper::MathClamp(float(LogBase(m_fZoomFactor) / LogBase(max)), 0.0f, 1.0f);
}

void CSePa_Image::SetZoomStrengthRel(float r)
{
    const float max = GetZoomFactorMax();
    if (max <= 0.0f)
        return;
    // Inverse of GetZoomStrengthRel(): the power works out to max^r, so r = 0.5 with a maximum of
    // 16 gives factor 4. r is not limited here; SetZoomParam() limits the resulting factor.
    SetZoomParam(m_Centre, float(std::pow(double(fZOOM_DELTA), double(r) * LogBase(max))));
}

// Derives the picture's place in the label from m_fZoomFactor, m_Centre, the picture size and the
// label size. The results are blanked first, so each early return leaves an empty painting
// rectangle, which the other methods take as "nothing shown". It also writes the limited centre
// back to m_Centre.
void CSePa_Image::CalcParam()
{
    m_rectPainting = QRect();
    m_FitRatio = QPointF(1.0, 1.0);
    m_fProjectionScale = 1.0f;
    m_fProjectionScaleFit = 1.0f;
    m_rectVisible = Helper::CRectF();
    const QRect c = iSafeContentsRect();
    // Written as a negated comparison so that a NaN factor is refused along with zero and negative
    // ones.
    if (c.isEmpty() || !(m_fZoomFactor > 0.0f) || m_image.isNull())
        return;
    // f is the picture fitted into the label with its aspect kept; the zoom factor multiplies this
    // fitted size, not the picture's own size.
    const QSize f = Helper::MathAdjustAspect(c.size(), m_image.size());
    if (f.isEmpty())
        return;
    m_FitRatio = FitRatio(QSizeF(c.size()), QSizeF(f));
    const QSize z(RoundAway(double(m_fZoomFactor) * f.width()), RoundAway(double(m_fZoomFactor) * f.height()));
    if (z.isEmpty())
        return;
    // Negative spare room means that the zoomed picture is larger than the label on that axis.
    const int dw = c.width() - z.width(), dh = c.height() - z.height();
    const int hw = RoundAway(c.width() / 2.0), hh = RoundAway(c.height() / 2.0);
    auto centre = [](double v, int spare, int half, int zoomed) {
        // An axis that fits entirely is always centred, so zooming out far enough discards an
        // earlier panned centre.
        if (spare >= 0)
            return 0.5;
        // Keeps the picture's edges from being pulled inside the view. With a label 800 wide and a
        // picture zoomed to 2000, half is 400 and the centre stays within 0.2 to 0.8.
        const double lo = double(half) / zoomed, hi = 1.0 - double(half) / zoomed;
        return std::min(std::max(v, std::min(lo, hi)), std::max(lo, hi));
    };
    m_Centre.setX(centre(m_Centre.x(), dw, hw, z.width()));
    m_Centre.setY(centre(m_Centre.y(), dh, hh, z.height()));
    // Turns the centre into the left or top edge of the picture, relative to the label's contents.
    // For label 800 and picture 2000, a is -1600 and b is 400: centre 0.5 gives -600, 0.2 gives 0
    // (left edges flush) and 0.8 gives -1200 (right edges flush).
    auto offset = [](double v, int spare, int half) {
        const int a = spare - half, b = half;
        return ClampInt(RoundAway(a + double(b - a) * (1.0 - v)), a, b);
    };
    m_ptOffset = QPoint(offset(m_Centre.x(), dw, hw), offset(m_Centre.y(), dh, hh));
    m_rectPainting = QRect(c.topLeft() + m_ptOffset, z);
    if (m_rectPainting.isEmpty())
        return;
    m_rectVisible = VisibleRel(QRectF(c), QRectF(m_rectPainting));
    m_fProjectionScale = CalcProjectionScale(z);
    m_fProjectionScaleFit = CalcProjectionScale(f);
}

void CSePa_Image::SetZoomParam(const QPointF &centre, float zoom)
{
    m_Centre = centre;
    const float max = GetZoomFactorMax();
    // Infinity and NaN fall back to the minimum. The upper bound is raised to at least the
    // minimum, as GetZoomFactorMax() returns 0 while there is no picture.
    m_fZoomFactor = std::isfinite(zoom) ? std::min(std::max(zoom, fZOOM_FACTOR_MIN), std::max(max, fZOOM_FACTOR_MIN))
                                        : fZOOM_FACTOR_MIN;
    // Must come before the signals: it computes the visible rectangle that is sent, and limits the
    // centre.
    CalcParam();
    emit SigSetZoomAera(m_rectVisible);
    const CSePa_Painter *painter = m_pWindow->Painter();
    // The same mouse position now lies over another picture pixel, so the active tool has to be
    // evaluated again: 4 for the brush, 8 for the pick.
    emit SigUpdate(painter->IsDrawMode() ? 4u : painter->IsPickMode() ? 8u : 0u);
}

void CSePa_Image::SetZoom(const QPointF &centre, float size) { SetZoomParam(centre, SizeToZoomFactor(size)); }

void CSePa_Image::OnZoomIn()
{
    if (isVisible())
        SetZoomParam(m_Centre, m_fZoomFactor * WheelStep(1));
}

void CSePa_Image::OnZoomOut()
{
    if (isVisible())
        SetZoomParam(m_Centre, m_fZoomFactor * WheelStep(-1));
}

void CSePa_Image::OnWheel(int delta)
{
    if (isVisible())
        SetZoomParam(m_Centre, m_fZoomFactor * WheelStep(delta));
}

void CSePa_Image::OnZoom1To1()
{
    if (!isVisible())
        return;
    // A centre outside the picture is replaced by the middle.
    SetZoomParam(IsOnImage(m_Centre) ? m_Centre : QPointF(0.5, 0.5), SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

void CSePa_Image::OnSetZoomCenter(const QPointF &centre)
{
    if (isVisible())
        SetZoomParam(centre, m_fZoomFactor);
}

void CSePa_Image::OnDoubleClick(const QPointF &rel)
{
    if (!isVisible())
        return;
    // Toggles between fitted and 1:1. The exact comparison works because SetZoomParam() limits to
    // this very constant. Only the way in needs a point on the picture; the way out works from
    // anywhere.
    if (m_fZoomFactor != fZOOM_FACTOR_MIN)
        SetZoomParam(m_Centre, fZOOM_FACTOR_MIN);
    else if (IsOnImage(rel))
        SetZoomParam(rel, SizeToZoomFactor(fZOOM_SIZE_1TO1));
}

// Maps a label position to picture units, where 0 to 1 spans the painting rectangle. Positions
// beside the picture yield values outside that range; (-1, -1) is returned for negative
// coordinates or when nothing is shown.
QPointF CSePa_Image::GetImagePosRel(const Helper::CPoint &p) const
{
    const QRect c = iContentsRect();
    if (p.x() < 0 || p.y() < 0 || m_rectPainting.isEmpty() || c.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = iMousePosToRel(p);
    const double x = rel.x() * (c.width() - 1) - m_rectPainting.left();
    const double y = rel.y() * (c.height() - 1) - m_rectPainting.top();
    return QPointF(x / m_rectPainting.width(), y / m_rectPainting.height());
}

Helper::CPoint CSePa_Image::GetImagePos(const Helper::CPoint &p) const
{
    if (p.x() < 0 || p.y() < 0 || m_image.isNull())
        return Helper::CPoint(-1, -1);
    const QPointF rel = GetImagePosRel(p);
    if (rel.x() == -1.0 && rel.y() == -1.0)
        return Helper::CPoint(-1, -1);
    const int w = m_image.width(), h = m_image.height();
    // Rounding can reach one past the last pixel, so the result is limited: in a picture 4000
    // wide, 0.9999 rounds to 4000 and becomes 3999. Positions beside the picture snap to its
    // nearest edge pixel.
    return Helper::CPoint(ClampInt(RoundAway(rel.x() * w), 0, w - 1), ClampInt(RoundAway(rel.y() * h), 0, h - 1));
}

void CSePa_Image::SetBrushPosition(const Helper::CPoint &p)
{
    m_ptBrush = p;
    // Once the mouse has moved, a press on the former spot counts as a new one; see the comparison
    // in mousePressEvent().
    m_ptLastPress = Helper::CPoint(-1, -1);
    const QRect r = iPaintingRect();
    // Outside a stroke the brush may leave the picture and keeps the raw position. During a stroke
    // it is held at the edge of the visible part.
    if (!m_pWindow->Painter()->IsDrawBlock() && !r.contains(p))
        return;
    if (r.isEmpty())
        return;
    m_ptBrush = Helper::CPoint(ClampInt(p.x(), r.left(), r.right()), ClampInt(p.y(), r.top(), r.bottom()));
}

// ---------------------------------------------------------------- cursor

void CSePa_Image::SetCursor(const QCursor &cursor)
{
    // Qt keeps override cursors on a stack. Pushing only when there is none, and changing the top
    // entry otherwise, lets a single RestoreCursor() undo any number of calls. Pixmap cursors
    // share one shape value, hence the comparison of the pixmap keys.
    const QCursor *current = QGuiApplication::overrideCursor();
    if (!current)
        QGuiApplication::setOverrideCursor(cursor);
    else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey())
        QGuiApplication::changeOverrideCursor(cursor);
}

void CSePa_Image::RestoreCursor()
{
    if (QGuiApplication::overrideCursor())
        QGuiApplication::restoreOverrideCursor();
}

void CSePa_Image::UpdateCursor()
{
    const CSePa_Painter *painter = m_pWindow->Painter();
    const QPoint mouse = mapFromGlobal(QCursor::pos());
    const bool over = underMouse() && iPaintingRect().contains(mouse);
    if (over && (painter->IsPickMode() || painter->IsPickMaskMode()))
        SetCursor(TavCursor::Pipette);
    else if (over && painter->IsFillMode())
        SetCursor(TavCursor::Fill);
    else
        RestoreCursor();
}

void CSePa_Image::SetOnMaskControlsVisible(bool visible)
{
    qCDebug(lcTrace, "CSePa_Image::SetOnMaskControlsVisible(): %d", visible ? 1 : 0);
}

// ---------------------------------------------------------------- partial repaint

void CSePa_Image::UpdatePartialRepaint()
{
    const SSePa_Brush &brush = m_pWindow->Painter()->GetBrush();
    if (!m_pWindow->Painter()->IsDrawMode() || !brush.IsValid()) {
        ClearPartialRepaint();
        return;
    }
    // The square is sized in picture pixels and scaled to the label: brush size 100 at scale 0.5
    // gives (100 + 40) * 0.5 = 70 pixels, reaching 35 to each side.
    const float side = float(brush.iSize + 40) * m_fProjectionScale;
    const int w = RoundAway(side), h2 = RoundAway(side / 2.0f);
    // The previous square is kept because the brush has to be erased there as well as drawn at its
    // new place.
    m_rectRepaintOld = m_rectRepaintNew;
    m_rectRepaintNew = QRect(brush.ptCanvas.x() - h2, brush.ptCanvas.y() - h2, w, w);
}

QRegion CSePa_Image::GetPartialRepaintRegion() const
{
    QRegion region;
    for (const QRect &r : {m_rectRepaintOld, m_rectRepaintNew, m_rectStampDirty})
        if (r.isValid())
            region += r.adjusted(-2, -2, 2, 2);
    return region;
}

void CSePa_Image::ClearPartialRepaint()
{
    m_rectRepaintOld = QRect();
    m_rectRepaintNew = QRect();
}

// ---------------------------------------------------------------- pictures

void CSePa_Image::UpdateImage()
{
    const Helper::SImageMetric picture =
        m_bShowSource ? m_pWindow->GetSourceImage() : m_pWindow->Painter()->GetDestImage();
    // An invalid picture leaves the one shown so far in place.
    if (!picture.IsValid())
        return;
    const int w = picture.m_Size.width(), h = picture.m_Size.height();
    const bool sameSize = m_Display.GetWidth() == w && m_Display.GetHeight() == h;
    if (!sameSize || m_Display.GetData() == nullptr) {
        m_Display.tCreate(Helper::CSize(w, h));
    }
    MP_UI_ConvertRGB48toARGB8888(w, h, picture.m_pData, m_Display.GetData());
    // QImage uses the buffer without copying it, so m_Display must stay alive and unmoved as long
    // as m_image is in use. This is also why UpdateImageRect() can write into the buffer without
    // building a new image.
    m_image = QImage(reinterpret_cast<const uchar *>(m_Display.GetData()), w, h, w * 4, QImage::Format_RGB32);
    m_bDisplayIsResult = !m_bShowSource;
    CalcParam();
    emit SigSetZoomAera(m_rectVisible);
}

void CSePa_Image::UpdateImageRect(const QRect &pictureRect)
{
    const Helper::SImageMetric picture = m_pWindow->Painter()->GetDestImage();
    // Patching is right only while the buffer holds the painted result at its present size. While
    // the source is shown, result pixels must not be mixed into it.
    if (!m_bDisplayIsResult || !picture.IsValid() || m_image.isNull() || m_image.size() != QSize(picture.m_Size))
        return;
    const QRect r = pictureRect.intersected(QRect(QPoint(0, 0), m_image.size()));
    if (r.isEmpty())
        return;
    const int w = m_image.width();
    for (int y = r.top(); y <= r.bottom(); ++y) {
        const std::size_t at = std::size_t(y) * std::size_t(w) + std::size_t(r.left());
        // The source has three 16-bit values per pixel, the target one 32-bit value. At width
        // 4000, row 2, column 10, the pixel index is 8010 and the source index 24030.
        MP_UI_ConvertRGB48toARGB8888(r.width(), 1, picture.m_pData + at * 3, m_Display.GetData() + at);
    }
}

QRect CSePa_Image::PictureToCanvas(const QRect &pictureRect) const
{
    if (pictureRect.isEmpty() || m_rectPainting.isEmpty() || m_image.isNull())
        return QRect();
    const double sx = double(m_rectPainting.width()) / m_image.width();
    const double sy = double(m_rectPainting.height()) / m_image.height();
    // Edges are rounded outwards so that partly covered label pixels are repainted too. At scale
    // 0.25 with the picture at 0, columns 10 to 14 run from 2.5 to 3.75 and become 2 to 4. The +1
    // is needed because QRect::right() is the last column inside.
    const int x0 = int(std::floor(m_rectPainting.left() + pictureRect.left() * sx));
    const int y0 = int(std::floor(m_rectPainting.top() + pictureRect.top() * sy));
    const int x1 = int(std::ceil(m_rectPainting.left() + (pictureRect.right() + 1) * sx));
    const int y1 = int(std::ceil(m_rectPainting.top() + (pictureRect.bottom() + 1) * sy));
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

void CSePa_Image::CommitBrush()
{
    CSePa_Painter *painter = m_pWindow->Painter();
    if (!painter->CommitBrush())
        return;
    UpdateImageRect(painter->LastStampRect());
    // United rather than assigned, as several stamps may be committed before the next repaint;
    // Update() empties the rectangle afterwards.
    m_rectStampDirty = m_rectStampDirty.united(PictureToCanvas(painter->LastStampRect()));
}

// The order matters: the brush is generated and committed first, because the repaint squares and
// the drawing below read the brush and stamp it leaves behind.
void CSePa_Image::Update(quint32 flags)
{
    CSePa_Painter *painter = m_pWindow->Painter();
    if (painter->IsDrawMode() && (flags & 4u)) {
        painter->GenerateBrush(m_ptBrush, GetImagePos(m_ptBrush));
        CommitBrush();
    }
    if (painter->IsPickMode() && (flags & 8u))
        painter->Pick(GetImagePos(m_ptBrush), true);
    if (flags & 1u)
        UpdateImage();
    UpdateCursor();
    UpdatePartialRepaint();
    const QRegion region = GetPartialRepaintRegion();
    // A rebuilt picture needs the whole label drawn, so bit 1 overrides 0x20; an empty region also
    // falls back to a full repaint.
    if ((flags & 0x20u) && !(flags & 1u) && !region.isEmpty())
        repaint(region);
    else
        repaint();
    // repaint() draws at once, unlike update(), so the stamp area can be dropped here.
    m_rectStampDirty = QRect();
}

// ---------------------------------------------------------------- mouse

void CSePa_Image::StartDrag(const QPoint &pos)
{
    m_ptPress = pos;
    m_ptPrevRel = iMousePosToRel(pos);
    m_bDragging = true;
}

void CSePa_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    // A second button pressed during a drag must not start a tool or restart the drag.
    if (m_bDragging) {
        GUI::iCBaseLabel::mousePressEvent(event);
        return;
    }
    CSePa_Painter *painter = m_pWindow->Painter();
    quint32 flags = 0;
    if (!m_rectPainting.contains(pos)) {
        // outside the picture: only remembered
    } else if (event->button() == Qt::LeftButton) {
        if (painter->IsDrawMode()) {
            painter->BeginDrawBlock();
            // Stamps the brush already lying under the mouse, so that a click without movement
            // paints as well. Bit 4 is left out of the flags, because Update() would then generate
            // and commit the brush again.
            CommitBrush();
            flags = m_rectStampDirty.isValid() ? 0x20u : 0u;
        } else if (painter->IsPickMode() || painter->IsFillMode()) {
            // A repeated press on the same pixel, with no movement in between, opens no further
            // block.
            if (pos != m_ptLastPress) {
                if (painter->IsPickMode())
                    painter->BeginPickBlock();
                else
                    painter->BeginFillBlock();
            }
        } else if (painter->IsPickMaskMode()) {
            painter->BeginPickMaskBlock();
        } else {
            StartDrag(pos);
        }
    } else if (event->button() == Qt::RightButton) {
        // Set before the signal goes out, since UpdateImage() chooses between source and result by
        // this flag. The same button also pans.
        m_bShowSource = true;
        StartDrag(pos);
        flags = 1u;
    }
    m_ptLastPress = pos;
    emit SigUpdate(flags);
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_Image::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    CSePa_Painter *painter = m_pWindow->Painter();
    if (m_bDragging) {
        m_bDragging = false;
        m_bDragMoved = false;
        quint32 flags = 4u;
        if (m_bShowSource) {
            m_bShowSource = false;
            flags |= 1u;
        }
        emit SigUpdate(flags);
    } else {
        quint32 f = 0;
        const bool onPicture = m_rectPainting.contains(pos);
        // The block is checked as well as the mode, so a release whose press began beside the
        // picture ends nothing.
        if (painter->IsDrawMode() && painter->GetBlock() == CSePa_Painter::eBlockDraw) {
            if (painter->EndDrawBlock())
                f = 1u;
        } else if (painter->IsPickMode() && painter->GetBlock() == CSePa_Painter::eBlockPick) {
            // Releasing beside the picture still closes the block below, but without a pick.
            if (onPicture)
                painter->Pick(GetImagePos(pos), false);
            if (painter->EndPickBlock())
                f = 1u;
        } else if (painter->IsFillMode() && painter->GetBlock() == CSePa_Painter::eBlockFill) {
            if (onPicture)
                painter->Fill(GetImagePos(pos));
            if (painter->EndFillBlock())
                f = 1u;
        } else if (painter->IsPickMaskMode()) {
            if (onPicture)
                painter->Pick(GetImagePos(pos), true);
            painter->EndPickMaskBlock();
        }
        if (m_bShowSource) {
            m_bShowSource = false;
            f |= 1u;
        }
        emit SigUpdate(f);
    }
    GUI::iCBaseLabel::mouseReleaseEvent(event);
}

void CSePa_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    SetBrushPosition(pos);
    CSePa_Painter *painter = m_pWindow->Painter();
    if (!m_bDragging) {
        // 36 is 0x20 + 4: generate and commit the brush, then repaint only the squares it touched.
        if (painter->IsDrawMode())
            emit SigUpdate(36u);
        else if (painter->IsPickMode())
            emit SigUpdate(8u);
        else if (painter->IsPickMaskMode() || painter->IsFillMode())
            emit SigUpdate(0u);
    } else if (m_fZoomFactor > 0.0f) {
        if (painter->IsDrawMode()) {
            const QPoint d = pos - m_ptPress;
            // Squared distance, so no root is needed: a move of 2 by 2 pixels gives 8 and is still
            // a click, 3 pixels sideways give 9 and count as a drag. From then on paintEvent()
            // hides the brush.
            if (d.x() * d.x() + d.y() * d.y() > 8)
                m_bDragMoved = true;
        }
        const QPointF r = iMousePosToRel(pos);
        PanCentre(m_ptPrevRel, r);
        // Panning goes step by step from the last event, so the previous position has to advance
        // with each one.
        m_ptPrevRel = r;
        SetZoomParam(m_Centre, m_fZoomFactor);
    }
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const CSePa_Painter *painter = m_pWindow->Painter();
    // With these tools the action button belongs to the tool, which leaves only the context button
    // for zooming.
    const bool tool = painter->IsDrawMode() || painter->IsPickMode() || painter->IsPickMaskMode();
    const bool zooms = tool ? GUI::IsContextButton(event->button())
                            : (GUI::IsActionButton(event->button()) || GUI::IsContextButton(event->button()));
    if (zooms)
        OnDoubleClick(GetImagePosRel(event->position().toPoint()));
    GUI::iCBaseLabel::mouseDoubleClickEvent(event);
}

void CSePa_Image::wheelEvent(QWheelEvent *event)
{
    // Recorded before zooming, as the update that SetZoomParam() requests works from the brush
    // position. The zoom itself keeps m_Centre and does not aim at the mouse.
    SetBrushPosition(event->position().toPoint());
    OnWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Image::enterEvent(QEnterEvent *event)
{
    SetOnMaskControlsVisible(false);
    emit SigImageEntered();
    GUI::iCBaseLabel::enterEvent(event);
}

void CSePa_Image::leaveEvent(QEvent *event)
{
    SetOnMaskControlsVisible(false);
    CSePa_Painter *painter = m_pWindow->Painter();
    if (painter->IsPickMode())
        m_pWindow->MaskContainer()->ClearOverlayMask();
    // A stroke continues while the button is held outside the label, so its brush position is
    // kept. Otherwise (-1, -1) makes GetImagePos() report no pixel.
    if (!painter->IsDrawBlock()) {
        m_ptBrush = Helper::CPoint(-1, -1);
        emit SigUpdate(4u);
    }
    RestoreCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_Image::hideEvent(QHideEvent *event)
{
    // The override cursor applies to the whole application and would otherwise remain after this
    // label is hidden.
    RestoreCursor();
    GUI::iCBaseLabel::hideEvent(event);
}

void CSePa_Image::resizeEvent(QResizeEvent *event)
{
    GUI::iCBaseLabel::resizeEvent(event);
    // The zoom factor is relative to the fitted size, so it stays valid; only the place and the
    // visible part are worked out anew.
    CalcParam();
    emit SigSetZoomAera(m_rectVisible);
}

// ---------------------------------------------------------------- drawing

void CSePa_Image::paintEvent(QPaintEvent *)
{
    if (iContentsRect().isEmpty())
        return;
    QPainter painter(this);
    DrawImage(painter);
    if (m_pWindow->Painter()->IsDrawMode() && !m_bDragMoved)
        DrawBrush(painter);
}

void CSePa_Image::DrawImage(QPainter &painter)
{
    const QRect safe = iSafeContentsRect();
    if (m_rectPainting.isEmpty() || safe.isEmpty())
        return;
    painter.save();
    painter.setClipRect(safe);
    if (!m_image.isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.setOpacity(1.0);
        painter.drawImage(m_rectPainting, m_image);
    }
    const CSePa_MaskContainer *masks = m_pWindow->MaskContainer();
    const QImage &mask = masks->GetSelectedMaskImage();
    // A mask whose size differs from the picture's would be stretched over the wrong places, so it
    // is not drawn.
    if (!mask.isNull() && mask.size() == m_image.size()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.setOpacity(m_pWindow->MaskDisplayControls()->GetMaskOpacity());
        painter.drawImage(m_rectPainting, mask);
    }
    if (m_pWindow->Painter()->IsPickMode()) {
        const QImage &overlay = masks->GetOverlayMaskImage();
        if (!overlay.isNull() && overlay.size() == m_image.size()) {
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.setOpacity(1.0);
            painter.drawImage(m_rectPainting, overlay);
        }
    }
    painter.restore();
}

void CSePa_Image::DrawBrush(QPainter &painter)
{
    const SSePa_Brush &brush = m_pWindow->Painter()->GetBrush();
    const QRect clip = iPaintingRect();
    if (m_rectPainting.isEmpty() || clip.isEmpty() || m_image.isNull() || !brush.IsValid())
        return;
    // iSize is a diameter in picture pixels: 80 at scale 0.25 gives a radius of 10 in the label.
    const int r = RoundAway(brush.iSize * 0.5 * m_fProjectionScale);
    // The preview covers 1024 picture pixels a side, whatever the brush size, centred on the
    // brush: at scale 0.25 it is drawn 256 wide, starting 128 to the left.
    const int s = RoundAway(1024.0 * m_fProjectionScale), s2 = RoundAway(512.0 * m_fProjectionScale);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setClipRect(clip);
    painter.setPen(QColor(210, 210, 210));
    painter.setBrush(QColor(0x2E, 0x2E, 0x2E));
    painter.setOpacity(0.25);
    painter.drawEllipse(QPoint(brush.ptCanvas), r, r);
    painter.setOpacity(1.0);
    painter.drawImage(QRect(brush.ptCanvas.x() - s2, brush.ptCanvas.y() - s2, s, s), brush.imgPreview);
    painter.setClipping(false);
    painter.restore();
}

void CSePa_Image::CreateShortcuts(CShortcutHelper *helper)
{
    if (!helper)
        return;
    const struct {
        const char *name;
        void (CSePa_Image::*slot)();
    } entries[] = {{"zoomIn", &CSePa_Image::OnZoomIn},
                   {"zoomOut", &CSePa_Image::OnZoomOut},
                   {"zoom1To1", &CSePa_Image::OnZoom1To1}};
    // An entry for which the helper returns no shortcut is skipped, and the others are still
    // connected.
    for (const auto &e : entries)
        if (QShortcut *s = helper->CreateShortcut(this, QString::fromLatin1(e.name), CShortcutHelper::eNONE))
            connect(s, &QShortcut::activated, this, e.slot);
}
