/*
 * Shows the compared pictures with a radar thumbnail and a magnifier, and turns mouse input into a
 * new position. The mouse handlers change the state and call Update() with flag bits; Update()
 * recomputes the geometry, renders the bitmaps asked for and repaints, and paintEvent() merely
 * composes what is stored. Positions live in three systems: fractions of a picture, pixels of the
 * view, and widget pixels, which ImageDrawTranslation() reaches from the view. Init() is called
 * before the window opens and Exit() after it closes.
 */
#include "csure_image.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "csrcomparewindow.h"
#include "csure_topcontrols.h"
#include "gui_kit.h"
#include "helper/helper_types.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

QColor LineColour(int index) { return QColor(QRgb(static_cast<unsigned int>(MP_UI_GetLineColor(index)) & 0xffffffu)); }

QColor DarkColour()
{
    return QColor(QRgb(static_cast<unsigned int>(MP_UI_GetBackgroundColor()) & 0xffffffu)).darker(300);
}

int Round(float v) { return Helper::MathRound(v); }

} // namespace

CSuRe_Image::CSuRe_Image(CSRCompareWindow *window) : GUI::CBaseLabel(window), m_pWindow(window)
{
    // The magnifier follows the mouse with no button held, which needs move events without a
    // press.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
}

// Type 0 lays both pictures over each other, split at the separator; type 1 puts them side by
// side, treated as one picture of double width.
int CSuRe_Image::ModeType() const
{
    return m_pWindow && m_pWindow->TopControls() ? m_pWindow->TopControls()->GetDisplayModeType() : 0;
}

int CSuRe_Image::DisplayMode() const
{
    return m_pWindow && m_pWindow->TopControls() ? int(m_pWindow->TopControls()->m_eDisplayMode) : 1;
}

int CSuRe_Image::ZoomedWidth() const { return m_pWindow ? m_pWindow->Data().widthB : 0; }
int CSuRe_Image::ZoomedHeight() const { return m_pWindow ? m_pWindow->Data().heightB : 0; }

bool CSuRe_Image::ShowRadar() const
{
    return m_bRadarAvailable && m_pWindow && m_pWindow->TopControls() && m_pWindow->TopControls()->m_bRadarEnabled;
}

bool CSuRe_Image::ShowZoom() const
{
    return m_pWindow && m_pWindow->TopControls() && m_pWindow->TopControls()->m_bZoomEnabled;
}

void CSuRe_Image::Init() { Reset(); }

void CSuRe_Image::Reset()
{
    m_rectWidget = m_rectMainFrame = QRect();
    m_rectRadarFrame = m_rectRadarImage = m_rectRadarWindow = QRect();
    m_rectZoomArea = m_rectZoomImage = QRect();
    m_rfZoomRange = QRectF();
    // A point outside the widget, so the magnifier finds no picture under it until the mouse has
    // moved.
    m_ptMouse = QPoint(-1, -1);
    m_ptfPicCenterPos = QPointF(fINITIAL_PIC_CENTER_X, fINITIAL_PIC_CENTER_Y);
    ResetPicTranslation();
    ResetZoom();
}

// Keeps m_ptfPicCenterPos, so a new layout can return to the same spot of the picture. Ends a
// running drag, as its last point belongs to the old layout.
void CSuRe_Image::ResetPicTranslation()
{
    m_rectPicture = m_rectPictureMoved = m_rectView = m_rectVisible = m_rectRadarWindow = QRect();
    m_rfViewRange = QRectF();
    m_ptDragLast = m_ptTranslation = QPoint();
    m_iDragMode = 0;
    m_bRadarAvailable = false;
}

void CSuRe_Image::ResetZoom()
{
    HideZoomFrame();
    m_rectZoomFrame = QRect();
    m_ptZoomSide = QPoint(1, 1);
    m_iZoomSeparator = 0;
}

void CSuRe_Image::Exit()
{
    // The images wrap the buffers' memory without a copy, so they are dropped before the buffers
    // are destroyed.
    m_Background = m_ViewImage = m_RadarImage = m_ZoomImage = m_ZoomBackground = QImage();
    m_BackgroundBuffer.Destroy();
    m_ZoomBackgroundBuffer.Destroy();
    m_ViewBuffer.Destroy();
    m_RadarBuffer.Destroy();
    m_ZoomBuffer.Destroy();
}

// Bits: 0x01 repaint, 0x02 new layout, 0x04 with it the centre from the record, 0x08
// checkerboards, 0x10 view, 0x20 radar thumbnail, 0x40 reset of the magnifier, 0x80 magnifier at
// the last mouse point. The steps run in this order because each reads rectangles set by those
// before it.
void CSuRe_Image::Update(unsigned int flags)
{
    const int w = width(), h = height();
    m_rectWidget = QRect(QPoint(0, 0), QPoint(w - 1, h - 1));
    // Leaves a border of 6 pixels: a width of 800 gives columns 6 to 793, 788 in all.
    m_rectMainFrame = QRect(QPoint(6, 6), QPoint(w - 7, h - 7));
    const int fw = m_rectMainFrame.width(), fh = m_rectMainFrame.height();
    m_rectZoomArea =
        QRect(QPoint(0, 0), QPoint(Round(fZOOM_IMAGE_SCALE * float(fw)) - 1, Round(fZOOM_IMAGE_SCALE * float(fh)) - 1));
    if (flags & 0x08) {
        CreateCheckerboard(m_rectMainFrame, 60, m_BackgroundBuffer, m_Background);
        CreateCheckerboard(m_rectZoomArea, 45, m_ZoomBackgroundBuffer, m_ZoomBackground);
    }
    if (flags & 0x02) {
        const QPointF centre = (flags & 0x04) && m_pWindow
                                   ? QPointF(m_pWindow->Data().centreX, m_pWindow->Data().centreY)
                                   : m_ptfPicCenterPos;
        InitPicTranslation(centre);
    }
    if (flags & 0x40)
        ResetZoom();
    bool rendered = false;
    if (m_rectMainFrame.isValid()) {
        // Placed on each update, since the corner depends on the display mode; the thumbnail
        // itself is rendered again on 0x20 alone.
        PlaceRadar();
        if (flags & 0x20)
            rendered = UpdateRadarImage() || rendered;
    }
    if (m_rectPicture.isValid() && m_rectView.isValid()) {
        m_rectPictureMoved = m_rectPicture.translated(m_ptTranslation);
        // ViewRange() takes its extent from m_rectVisible, so this must be current before the view
        // is rendered and the radar test below is made.
        m_rectVisible = m_rectPictureMoved & m_rectView;
        if (flags & 0x10)
            rendered = UpdateImage() || rendered;
        // The radar is offered when, at either end of its travel, the picture
        // shows less than 95 % of its width or height.
        const QPair<QPoint, QPoint> limit = PicTranslationLimit();
        float smallest = 1.0f;
        for (const QPoint &bound : {limit.first, limit.second}) {
            const QRectF r = ViewRange(m_rectPicture.translated(bound), false);
            smallest = std::min({smallest, float(r.width()), float(r.height())});
        }
        m_bRadarAvailable = smallest < 0.95f;
    }
    bool zoomed = false;
    if (flags & 0x80) {
        // UpdateZoom() is also true when it has just taken a shown frame away; that needs a
        // repaint even without a new bitmap.
        if (UpdateZoom(m_ptMouse))
            zoomed = UpdateZoomImage() || !m_bZoomFrameShown;
    }
    if (zoomed || (flags & 0x01) || rendered)
        repaint();
}

void CSuRe_Image::InitPicTranslation(const QPointF &centre)
{
    ResetPicTranslation();
    const int zw = ZoomedWidth(), zh = ZoomedHeight();
    if (!m_rectMainFrame.isValid() || zw < 0 || zh < 0)
        return;
    const int type = ModeType();
    if (type == 0)
        m_rectPicture = QRect(0, 0, zw, zh);
    else if (type == 1)
        m_rectPicture = QRect(0, 0, 2 * zw, zh);
    // Up to two picture widths in both types: in split mode either edge of the picture may be
    // moved to the separator in the middle. A picture 300 wide in a frame of 788 gets a view of
    // 600, where a shift of 0 to 300 does this.
    m_rectView = QRect(0, 0, std::min(2 * zw, m_rectMainFrame.width()), std::min(zh, m_rectMainFrame.height()));
    SetPicCenterPos(centre);
}

// Moves the given point of the picture, as fractions of its size, to the middle of the view, or
// side by side to the middle of the left half. Points outside 0..1 are clamped, which the drag
// code relies on.
void CSuRe_Image::SetPicCenterPos(const QPointF &centre)
{
    if (!m_rectPicture.isValid() || !m_rectView.isValid())
        return;
    const bool side = ModeType() == 1;
    const int pw = side ? m_rectPicture.width() / 2 : m_rectPicture.width();
    const int ph = m_rectPicture.height();
    const QPoint target(side ? m_rectView.width() / 4 : m_rectView.width() / 2, m_rectView.height() / 2);
    if (pw <= 0 || ph <= 0 || (target.x() == 0 && target.y() == 0))
        return;
    const QPoint lo(0, 0), hi(pw - 1, ph - 1);
    const QPoint p =
        Helper::MathClamp(QPoint(qRound(double(pw) * centre.x()), qRound(double(ph) * centre.y())), lo, hi);
    CommitPicTranslation(target - p);
    // The centre is read back from the clamped shift, so a drag past the edge doesn't build up.
    // With a height of 1000 in a view of 600, centre 0.1 asks for a shift of 300 - 100 = 200; the
    // limit makes it 0 and the stored centre 0.3.
    const QPoint c = Helper::MathClamp(target - m_ptTranslation, lo, hi);
    m_ptfPicCenterPos = QPointF(double(c.x()) / pw, double(c.y()) / ph);
}

// Gives the lowest and highest shift. Side by side, each half must fill its half of the view; in
// split mode the picture may travel until its edge meets the separator. Vertically the view stays
// filled in both. The view is never larger than InitPicTranslation() allows, so the first point
// doesn't exceed the second.
QPair<QPoint, QPoint> CSuRe_Image::PicTranslationLimit() const
{
    if (!m_rectPicture.isValid() || !m_rectView.isValid())
        return {QPoint(0, 0), QPoint(0, 0)};
    const int vw = m_rectView.width(), vh = m_rectView.height();
    const int pw = m_rectPicture.width(), ph = m_rectPicture.height();
    if (ModeType() == 1)
        return {QPoint(vw / 2 - pw / 2, vh - ph), QPoint(0, 0)};
    return {QPoint(vw / 2 - pw, vh - ph), QPoint(vw / 2, 0)};
}

void CSuRe_Image::CommitPicTranslation(const QPoint &translation)
{
    const QPair<QPoint, QPoint> limit = PicTranslationLimit();
    m_ptTranslation = Helper::MathClamp(translation, limit.first, limit.second);
}

void CSuRe_Image::SetDragPicTranslation(const QPoint &point)
{
    // Last minus current, as the centre moves against the mouse: 50 pixels to the right on a
    // picture 1000 wide lower it by 0.05, and the picture follows the mouse by 50.
    const QPoint d = m_ptDragLast - point;
    m_ptDragLast = point;
    if (d == QPoint(0, 0) || !m_rectPicture.isValid())
        return;
    const int pw = ModeType() == 1 ? m_rectPicture.width() / 2 : m_rectPicture.width();
    const int ph = m_rectPicture.height();
    if (pw <= 0 || ph <= 0)
        return;
    SetPicCenterPos(m_ptfPicCenterPos + QPointF(double(d.x()) / pw, double(d.y()) / ph));
}

void CSuRe_Image::SetRadarPicTranslation(const QPoint &point)
{
    const QRect &r = m_rectRadarImage;
    if (r.width() <= 0 || r.height() <= 0)
        return;
    // The clicked spot of the thumbnail becomes the centre. A drag may leave the thumbnail; the
    // fractions beyond 0..1 are clamped by the call.
    SetPicCenterPos(QPointF(double(point.x() - r.left()) / r.width(), double(point.y() - r.top()) / r.height()));
}

// The part of the picture on show, as fractions of m_rectPicture, which is the double width when
// side by side. The end is the last pixel shown, or one past it if exclusive: 600 columns from 200
// on, out of 1000, give 0.2 to 0.799 or 0.2 to 0.8. The first form goes to the renderer, the
// second yields true sizes.
QRectF CSuRe_Image::ViewRange(const QRect &moved, bool exclusive) const
{
    const int pw = m_rectPicture.width(), ph = m_rectPicture.height();
    if (pw <= 0 || ph <= 0)
        return QRectF();
    const int k = exclusive ? 0 : -1;
    const int row0 = Helper::MathClamp(-std::min(moved.top(), 0), 0, ph + k);
    const int col0 = Helper::MathClamp(-std::min(moved.left(), 0), 0, pw + k);
    const int row1 = Helper::MathClamp(row0 + m_rectVisible.height() + k, 0, ph + k);
    const int col1 = Helper::MathClamp(col0 + m_rectVisible.width() + k, 0, pw + k);
    auto rel = [](int v, int n) { return Helper::MathClamp(double(v) / n, 0.0, 1.0); };
    return QRectF(QPointF(rel(col0, pw), rel(row0, ph)), QPointF(rel(col1, pw), rel(row1, ph)));
}

// Centres the view in the main frame and adds the 6-pixel border: a view of 600 in a frame of 788
// starts at 94 + 6 = 100. Hit tests, magnifier and painting share it, so they agree on where the
// picture is.
QPoint CSuRe_Image::ImageDrawTranslation() const
{
    const QRect &F = m_rectMainFrame;
    const QRect &V = m_rectView;
    return QPoint(std::max(0, (F.right() - F.left() - V.right() + V.left()) / 2 + 6),
                  std::max(0, (F.bottom() - F.top() - V.bottom() + V.top()) / 2 + 6));
}

bool CSuRe_Image::IsHittingImage(const QPoint &p) const
{
    return m_rectVisible.translated(ImageDrawTranslation()).contains(p);
}

// Renders one bitmap for the view or the magnifier. Both use the same record, so each call sets
// all the output fields anew. The split is a column of the bitmap, and scale converts horizontal
// fractions of m_rectPicture to fractions of one picture.
bool CSuRe_Image::Render(const QSize &size, int split, const QRectF &range, float scale,
                         Helper::CGrowingBuffer<unsigned int> &buffer, QImage &image)
{
    // An empty area has nothing to render: the previous bitmap stays.
    if (!m_pWindow || size.width() <= 0 || size.height() <= 0)
        return false;
    buffer.tCreate(uint32_t(size.width()) * uint32_t(size.height()));
    MP_SRCOMPARE_DATA &d = m_pWindow->Data();
    d.bitmap = buffer.GetData();
    d.bitmapWidth = size.width();
    d.bitmapHeight = size.height();
    d.split = split;
    d.y0 = float(range.y());
    d.x0 = scale * float(range.x());
    d.y1 = float(range.y() + range.height());
    d.x1 = scale * float(range.x() + range.width());
    const int mode = DisplayMode();
    d.mode = unsigned(mode >= 0 && mode <= 3 ? mode : 0);
    d.interpolation = m_pWindow->TopControls() && m_pWindow->TopControls()->m_iInterpolation == 1 ? 1u : 0u;
    if (MP_UI_CalcSRCompareViewBitmap(&d) != 0)
        return false;
    // The image refers to the buffer's memory, so the buffer must live as long as the image is
    // drawn.
    image =
        QImage(reinterpret_cast<const uchar *>(buffer.GetData()), size.width(), size.height(), QImage::Format_ARGB32);
    return true;
}

bool CSuRe_Image::UpdateImage()
{
    if (!m_rectPicture.isValid() || !m_rectView.isValid() || !m_rectVisible.isValid())
        return false;
    // The middle of the view, counted from the first visible column: a view of 600 has its middle
    // at 299, and with the picture starting at 100 the split is 199. It is clamped when the
    // picture lies wholly to one side.
    const int split = Helper::MathClamp((m_rectView.left() + m_rectView.right()) / 2 - m_rectVisible.left(), 0,
                                        m_rectPicture.right() - m_rectPicture.left());
    m_rfViewRange = ViewRange(m_rectPictureMoved, false);
    // Comes after m_rfViewRange is set, as it takes the window's position from there.
    UpdateRadarWindow();
    return Render(m_rectVisible.size(), split, m_rfViewRange, ModeType() == 1 ? 2.0f : 1.0f, m_ViewBuffer, m_ViewImage);
}

void CSuRe_Image::PlaceRadar()
{
    const QRect &F = m_rectMainFrame;
    // The thumbnail fits a quarter of the frame in the shape of the second picture. It goes to the
    // bottom right in modes 0 and 2 and to the bottom left in 1 and 3, its 6-pixel border set 30
    // pixels in from the main frame.
    const QSize box(Round(float(F.width()) / 4.0f), Round(float(F.height()) / 4.0f));
    const QSize t = Helper::MathAdjustAspect(box, QSize(ZoomedWidth(), ZoomedHeight()));
    QPoint corner(0, 0);
    switch (DisplayMode()) {
    case 0:
    case 2: corner = QPoint(F.right() - F.left() - 29 - t.width(), F.bottom() - F.top() - 29 - t.height()); break;
    case 1:
    case 3: corner = QPoint(42, F.bottom() - F.top() - 29 - t.height()); break;
    default: break;
    }
    m_rectRadarImage = QRect(corner, t);
    m_rectRadarFrame = m_rectRadarImage.adjusted(-6, -6, 6, 6);
}

bool CSuRe_Image::UpdateRadarImage()
{
    const int tw = m_rectRadarImage.width(), th = m_rectRadarImage.height();
    const int zw = ZoomedWidth(), zh = ZoomedHeight();
    if (!m_pWindow || !m_pWindow->Data().pictureB || tw <= 0 || th <= 0 || zw <= 0 || zh <= 0)
        return false;
    // Scales the whole second picture, three 16-bit channels per pixel. The result doesn't depend
    // on the shift, so dragging needs no new thumbnail.
    std::vector<unsigned short> scaled(size_t(tw) * size_t(th) * 3);
    MP_MT_zoomPreviewPicture(m_pWindow->Data().pictureB, scaled.data(), float(tw), float(th), float(tw), float(zw),
                             float(zh), 0.0f, 0.0f, float(zw), float(zh));
    m_RadarBuffer.tCreate(uint32_t(tw) * uint32_t(th));
    MP_UI_ConvertRGB48toARGB8888(tw, th, scaled.data(), m_RadarBuffer.GetData());
    m_RadarImage = QImage(reinterpret_cast<const uchar *>(m_RadarBuffer.GetData()), tw, th, QImage::Format_ARGB32);
    return true;
}

void CSuRe_Image::UpdateRadarWindow()
{
    const QRect &R = m_rectRadarImage;
    const QRectF ex = ViewRange(m_rectPictureMoved, true);
    // Side by side, the offset is a fraction of the double width and must be doubled, but the
    // width needs no factor because each half shows half of the columns. For two pictures of 1000
    // with 788 columns visible from 300 on, a thumbnail of 200 gets a window 79 wide at 60.
    const float s = ModeType() == 1 ? 2.0f : 1.0f;
    const int ww = Round(float(R.width()) * float(ex.width()));
    const int wh = Round(float(R.height()) * float(ex.height()));
    const int dx = Helper::MathClamp(Round(float(R.width()) * float(m_rfViewRange.x()) * s), 0, R.width() - ww);
    const int dy = Helper::MathClamp(Round(float(R.height()) * float(m_rfViewRange.y())), 0, R.height() - wh);
    m_rectRadarWindow = QRect(R.left() + dx, R.top() + dy, ww, wh);
}

// Returns whether a frame was on show, which tells the caller that a repaint is due.
bool CSuRe_Image::HideZoomFrame()
{
    const bool was = m_bZoomFrameShown;
    m_bZoomFrameShown = false;
    return was;
}

// Works out the magnifier's source range, separator and frame for a mouse point in widget pixels.
// True means that the frame is shown now or was shown before, so the screen has to change.
bool CSuRe_Image::UpdateZoom(const QPoint &q)
{
    const bool shownBefore = HideZoomFrame();
    const int zw = ZoomedWidth(), zh = ZoomedHeight();
    if (!m_rectWidget.isValid() || !m_rectZoomArea.isValid() || zw <= 0 || zh <= 0)
        return shownBefore;
    const QRect visible = m_rectVisible.translated(ImageDrawTranslation());
    if (!visible.contains(q) || (ShowRadar() && m_rectRadarImage.contains(q)))
        return shownBefore;
    const bool side = ModeType() == 1;
    const int a = side ? 2 : 1;
    // The mouse point in picture pixels: the first visible column or row plus the distance from
    // the drawn edge.
    const int px = Round(float(a) * float(zw) * float(m_rfViewRange.x())) + q.x() - visible.left();
    const int py = Round(float(zh) * float(m_rfViewRange.y())) + q.y() - visible.top();
    const int aw = m_rectZoomArea.width(), ah = m_rectZoomArea.height();
    // Magnification is threefold, so a third of the area's width and height is taken from the
    // picture.
    const int sw = Round(float(aw) / 3.0f), sh = Round(float(ah) / 3.0f);
    int left = px - Round(float(sw) / 2.0f);
    int top = py - Round(float(sh) / 2.0f);
    int limit = zw;
    if (side) {
        const int middle = (m_rectWidget.left() + m_rectWidget.right()) / 2;
        // Over the right half the width of the left one is taken off, so both halves lead to the
        // same spot of a single picture.
        if (q.x() >= middle)
            left -= middle - visible.left();
        left += aw / 12;
        limit = zw + 2 * (aw / 12);
    }
    int width = std::min(sw, limit), height = std::min(sh, zh);
    int shiftX = 0, shiftY = 0;
    if (left < 0) {
        // In split mode the range is cut at the picture's edge and the image moved by three pixels
        // per lost column, so the magnified spot stays in place. With left = -20 and 100 columns,
        // 80 remain, drawn 240 wide from 60 on. Side by side, the range slides back inside at full
        // width instead.
        if (!side) {
            width += left;
            shiftX = -3 * left;
        }
        left = 0;
    }
    if (left + width > limit) {
        if (!side)
            width -= left + width - limit;
        left = limit - width;
    }
    if (top < 0) {
        height += top;
        shiftY = -3 * top;
        top = 0;
    }
    if (top + height > zh) {
        height -= top + height - zh;
        top = zh - height;
    }
    if (width <= 0 || height <= 0)
        return shownBefore;
    QRect image(QPoint(0, 0), QPoint(Round(3.0f * float(width)) - 1, Round(3.0f * float(height)) - 1));
    // Ends at the last pixel, hence the - 1, as the view's range does.
    m_rfZoomRange = QRectF(double(left) / zw, double(top) / zh, double(width - 1) / zw, double(height - 1) / zh);
    if (!side) {
        // Counted from the image's own left edge, so the shift is taken off to keep the split in
        // the middle of the area: 300 wide and shifted by 60 gives 90, and 60 + 90 = 150.
        m_iZoomSeparator = aw / 2 - shiftX;
    } else {
        m_iZoomSeparator = image.width() / 2;
        if (image.width() < aw)
            shiftX = (aw - image.width()) / 2;
    }
    const QSize frame(aw + 12, ah + 12);
    QPoint corner = q;
    const int mode = m_pWindow && m_pWindow->TopControls() ? m_pWindow->TopControls()->m_iZoomMode : 0;
    if (mode == 0) {
        corner = q - QPoint(frame.width() / 2, frame.height() / 2);
    } else if (mode == 1) {
        // Beside the mouse; a side is kept while there is room for the frame
        // and 50 pixels more, otherwise it flips.
        if (m_ptZoomSide.x() > 0 && m_rectWidget.right() - q.x() < frame.width() + 50)
            m_ptZoomSide.setX(-1);
        else if (m_ptZoomSide.x() < 0 && q.x() - m_rectWidget.left() < frame.width() + 50)
            m_ptZoomSide.setX(1);
        if (m_ptZoomSide.y() > 0 && m_rectWidget.bottom() - q.y() < frame.height() + 50)
            m_ptZoomSide.setY(-1);
        else if (m_ptZoomSide.y() < 0 && q.y() - m_rectWidget.top() < frame.height() + 50)
            m_ptZoomSide.setY(1);
        corner = QPoint(m_ptZoomSide.x() > 0 ? q.x() + 20 : q.x() - 20 - frame.width(),
                        m_ptZoomSide.y() > 0 ? q.y() + 20 : q.y() - 20 - frame.height());
    }
    m_rectZoomFrame = QRect(corner, frame);
    // Leaves out the frame's 6-pixel border, which paintEvent() adds when drawing.
    m_rectZoomImage = image.translated(corner + QPoint(shiftX, shiftY));
    m_bZoomFrameShown = true;
    return true;
}

bool CSuRe_Image::UpdateZoomImage()
{
    if (!m_rectZoomImage.isValid())
        return false;
    // The range is already in fractions of one picture, so the scale is 1 in both types.
    return Render(m_rectZoomImage.size(), m_iZoomSeparator, m_rfZoomRange, 1.0f, m_ZoomBuffer, m_ZoomImage);
}

bool CSuRe_Image::CreateCheckerboard(const QRect &rect, int level, Helper::CARGB32Buffer &buffer, QImage &image)
{
    const int w = rect.width(), h = rect.height();
    if (w <= 0 || h <= 0)
        return false;
    buffer.tCreate(Helper::CSize(w, h));
    std::fill(buffer.GetData(), buffer.GetData() + size_t(w) * size_t(h), 0u);
    image = QImage(reinterpret_cast<uchar *>(buffer.GetData()), w, h, QImage::Format_ARGB32);
    image.fill(QColor(QRgb(static_cast<unsigned int>(MP_UI_GetCheckerBoardColor(level - 10)))));
    const QColor square(QRgb(static_cast<unsigned int>(MP_UI_GetCheckerBoardColor(level))));
    QPainter p(&image);
    for (int y = 0; y < h; y += 10)
        for (int x = (y / 10) % 2 ? 0 : 10; x < w; x += 20)
            p.fillRect(x, y, 10, 10, square);
    return true;
}

void CSuRe_Image::DrawSeparator(QPainter &painter, const QRect &r)
{
    if (!r.isValid())
        return;
    const int x = r.left() + r.width() / 2;
    QPen pen(LineColour(1), 3, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
    painter.setPen(QPen(LineColour(2), 1, Qt::SolidLine));
    painter.drawLine(x, r.top(), x, r.bottom() + 1);
}

void CSuRe_Image::mousePressEvent(QMouseEvent *event)
{
    const QPoint q = event->position().toPoint();
    m_ptMouse = q;
    if (m_rectMainFrame.contains(q)) {
        // The radar lies over the picture and takes the press first; its border starts no drag of
        // either kind. Drag mode 1 moves the picture, 2 the radar window, 0 means none.
        if (ShowRadar() && m_rectRadarFrame.contains(q)) {
            if (m_rectRadarImage.contains(q)) {
                SetRadarPicTranslation(q);
                Update(0x10);
                m_iDragMode = 2;
            }
        } else if (IsHittingImage(q)) {
            m_ptDragLast = q;
            m_iDragMode = 1;
        }
    }
    GUI::CBaseLabel::mousePressEvent(event);
}

void CSuRe_Image::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint q = event->position().toPoint();
    m_ptMouse = q;
    unsigned int flags = 0;
    if (m_iDragMode == 1) {
        SetDragPicTranslation(q);
        flags |= 0x10;
    } else if (m_iDragMode == 2) {
        SetRadarPicTranslation(q);
        flags |= 0x10;
    } else if (ShowZoom()) {
        flags |= 0x80;
    }
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseMoveEvent(event);
}

void CSuRe_Image::mouseReleaseEvent(QMouseEvent *event)
{
    m_ptMouse = event->position().toPoint();
    unsigned int flags = 0;
    if (m_iDragMode != 0) {
        m_iDragMode = 0;
        flags |= 0x10;
    }
    // Brings the magnifier back where the mouse was released, over the picture's new position.
    if (ShowZoom())
        flags |= 0x80;
    if (flags)
        Update(flags);
    GUI::CBaseLabel::mouseReleaseEvent(event);
}

void CSuRe_Image::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QPoint q = event->position().toPoint();
    m_ptMouse = q;
    if (m_rectMainFrame.contains(q) && !(ShowRadar() && m_rectRadarFrame.contains(q))) {
        SetPicCenterPos(QPointF(fINITIAL_PIC_CENTER_X, fINITIAL_PIC_CENTER_Y));
        Update(0x10);
    }
    GUI::CBaseLabel::mouseDoubleClickEvent(event);
}

void CSuRe_Image::leaveEvent(QEvent *event)
{
    qCDebug(lcTrace, "CSuRe_Image::leaveEvent()");
    if (ShowZoom() && HideZoomFrame())
        Update(0x01);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSuRe_Image::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Pixels are copied rather than blended, whatever the alpha byte of the rendered bitmaps
    // holds.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    const QColor dark = DarkColour();
    p.fillRect(m_rectWidget, dark);
    if (!m_Background.isNull() && m_rectMainFrame.isValid())
        p.drawImage(m_rectMainFrame.topLeft(), m_Background);
    if (m_rectVisible.isValid() && !m_ViewImage.isNull()) {
        p.drawImage(m_rectVisible.translated(ImageDrawTranslation()).topLeft(), m_ViewImage);
        DrawSeparator(p, m_rectWidget);
        GUI::DrawRectangle(p, m_rectWidget, Qt::gray, Qt::darkGray);
    }
    if (m_rectRadarFrame.isValid() && m_rectRadarImage.isValid() && !m_RadarImage.isNull() && ShowRadar()) {
        p.fillRect(m_rectRadarFrame, dark);
        p.drawImage(m_rectRadarImage, m_RadarImage);
        p.save();
        p.setCompositionMode(QPainter::CompositionMode_Multiply);
        QRegion clip(m_rectRadarFrame);
        // Cutting the window out of the clip leaves the shown part bright, while multiplying by
        // 128 of 255 halves the rest: white becomes 128. The restore below ends both the clip and
        // the mode.
        clip -= QRegion(m_rectRadarWindow);
        p.setClipRegion(clip);
        p.fillRect(m_rectRadarFrame, QColor(128, 128, 128));
        p.restore();
        GUI::DrawRectangle(p, m_rectRadarWindow, Qt::white);
        GUI::DrawRectangle(p, m_rectRadarFrame, Qt::gray, Qt::darkGray);
    }
    if (m_rectZoomFrame.isValid() && m_rectZoomImage.isValid() && !m_ZoomImage.isNull() && ShowZoom() &&
        m_bZoomFrameShown && m_iDragMode == 0) {
        p.save();
        p.setClipRect(m_rectMainFrame);
        p.fillRect(m_rectZoomFrame, dark);
        if (!m_ZoomBackground.isNull())
            p.drawImage(m_rectZoomFrame.adjusted(6, 6, -6, -6).topLeft(), m_ZoomBackground);
        p.drawImage(m_rectZoomImage.translated(6, 6).topLeft(), m_ZoomImage);
        DrawSeparator(p, m_rectZoomFrame);
        GUI::DrawRectangle(p, m_rectZoomFrame, Qt::gray, Qt::darkGray);
        p.restore();
    }
}
