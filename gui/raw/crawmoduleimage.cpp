/*
 * Shows the calculated preview picture and turns mouse, wheel and shortcuts into zooming, panning,
 * colour picking and levelling by a drawn line. m_eMode decides what an input means; a picker is
 * started and stopped through OnPickColor and OnPickRotate, while the mouse code only signals that
 * picking should end. Handlers change state and emit SigUpdate instead of painting. Each paint
 * derives m_TargetRect from zoom factor and centre, and the mouse code uses that rectangle to turn
 * positions into picture coordinates, so hits refer to the layout painted last.
 */
#include "crawmoduleimage.h"
#include "mp_log.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"
#include "crawmoduleoptions.h"
#include "crawmoduleslider.h"
#include "crawmoduletopcontrols.h"
#include "cshortcuthelper.h"
#include "mainwindow/tavcursor.h"

#include "gui_kit.h"
#include "helper/helper_types.h"

#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QShortcut>
#include <QWheelEvent>

#include <cmath>
#include <cstdio>

Helper::CGrowingBuffer<unsigned short> CRawModuleImage::g_usImageBuffer;

namespace {

const QColor kShadow(0x2e, 0x2e, 0x2e);

CRawModuleControls *RawPanel() { return g_pRawModule ? g_pRawModule->GetControls() : nullptr; }

} // namespace

CRawModuleImage::CRawModuleImage(CRawModule *window, TavDocument *document)
    : CRawModuleLabel(window, false, document), m_pWindow(window)
{
    setAttribute(Qt::WA_MouseTracking, true);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    SetBorderSize(fBORDER_SIZE);
    Init();
}

void CRawModuleImage::Init()
{
    Exit();
    CRawModuleLabel::Init();
    m_eMode = eMODE_NONE;
    m_bOnImage = false;
    m_bZoomResetPending = false;
    m_bGridDrawn = false;
    ResetCanvasZoom();
    m_DragPos = QPointF(0.0, 0.0);
    m_TargetRect = QRectF();
    InitRotate();
}

void CRawModuleImage::Exit()
{
    m_FrameCache = QImage();
    setPixmap(QPixmap());
}

void CRawModuleImage::CreateShortcuts(CShortcutHelper *shortcuts)
{
    if (shortcuts == nullptr)
        return;
    if (QShortcut *s = shortcuts->CreateShortcut(this, "zoomIn", CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomIn);
    if (QShortcut *s = shortcuts->CreateShortcut(this, "zoomOut", CShortcutHelper::eNONE))
        connect(s, &QShortcut::activated, this, &CRawModuleImage::OnZoomOut);
}

void CRawModuleImage::Update(bool bRecalculate, unsigned int uiIdx, const SRawModuleData &data)
{
    if (bRecalculate) {
        SetNeedsCalc(true);
        StartCalc(uiIdx, data);
        return;
    }
    if (NeedsCalc()) {
        StartCalc(uiIdx, data);
        return;
    }
    repaint();
    UpdateCursor();
}

// changeOverrideCursor replaces an override cursor that is already set and does nothing without
// one. Off the picture, a picker shows the forbidden cursor.
void CRawModuleImage::UpdateCursor()
{
    if (m_eMode == eMODE_PICK_COLOR)
        QApplication::changeOverrideCursor(m_bOnImage ? TavCursor::Pipette : QCursor(Qt::ForbiddenCursor));
    else if (m_eMode == eMODE_PICK_ROTATE)
        QApplication::changeOverrideCursor(m_bOnImage ? TavCursor::Cross : QCursor(Qt::ForbiddenCursor));
}

void CRawModuleImage::SpecialUpdate(const SRawModuleImageParam &param)
{
    if (m_pWindow && m_pWindow->GetTopControls())
        m_pWindow->GetTopControls()->UpdateHistogramm(param);
    // OnResetZoom merely sets the flag; the zoom goes back to the middle at size 1.0 here, once,
    // when the next picture is handed in.
    if (m_bZoomResetPending) {
        SetZoom(QPointF(0.5, 0.5), 1.0f);
        m_bZoomResetPending = false;
    }
}

// ---------------------------------------------------------------- zoom

QSizeF CRawModuleImage::PixmapSize() const { return fPixmapRect().size(); }

float CRawModuleImage::GetZoomFactorMax() const
{
    const QRectF s = fSafeContentsRect();
    const QSizeF p = PixmapSize();
    if (s.isEmpty() || p.isEmpty())
        return 0.0f;
    return FactorMax(p, s.size());
}

// A factor of 1 gives the size CalcParam gets from MathAdjustAspect. NaN and infinity are refused,
// because a clamp can't be relied on to stop NaN.
void CRawModuleImage::SetZoomFactor(float fFactor)
{
    if (fSafeContentsRect().isEmpty() || PixmapSize().isEmpty() || !std::isfinite(fFactor))
        return;
    m_fZoomFactor = Helper::MathClamp(fFactor, fZOOM_FACTOR_MIN, GetZoomFactorMax());
}

void CRawModuleImage::Zoom(float fFactor) { SetZoomFactor(m_fZoomFactor * fFactor); }

// The centre is taken as given, in picture coordinates from 0 to 1; CalcParam pulls it back at the
// next paint if it would leave a gap at an edge.
void CRawModuleImage::SetZoom(const QPointF &point, float fSize)
{
    const QRectF s = fSafeContentsRect();
    const QSizeF p = PixmapSize();
    if (s.isEmpty() || p.isEmpty())
        return;
    SetZoomFactor(SizeToFactor(fSize, p, s.size()));
    m_Centre = point;
}

// Compares the view with the picture: a 100 x 100 picture in an 800 x 800 view gives 8, so zooming
// is off, while a 1600 x 1200 picture gives 0.5 and 0.67, and the smaller 0.5 leaves it on.
bool CRawModuleImage::IsZoomEnabled() const
{
    const QRectF s = fSafeContentsRect();
    const QSizeF p = PixmapSize();
    if (s.isEmpty() || p.isEmpty())
        return false;
    return qMin(s.width() / p.width(), s.height() / p.height()) < 7.5;
}

// Maps the factor to 0..1 on a logarithmic scale, so equal steps of the result stand for equal
// zoom ratios: with a maximum of 16, a factor of 4 gives 0.5. Factors below 1 have a negative
// logarithm and end at 0.
float CRawModuleImage::GetZoomStrengthRel() const
{
    const float max = GetZoomFactorMax();
    if (max <= 1.0f)
        return 0.0f;
    return Helper::MathClamp(std::log(m_fZoomFactor) / std::log(max), 0.0f, 1.0f);
}

void CRawModuleImage::SetZoomStrengthRel(float fStrength)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, fStrength * Steps(GetZoomFactorMax())));
}

// The wheel and both zoom shortcuts end here, so none of them zooms during a drag or a pick. A
// levelling line is kept in widget coordinates and would no longer match a picture that changed
// its size.
void CRawModuleImage::OnWheel(int iDelta)
{
    if (m_eMode != eMODE_NONE)
        return;
    Zoom(WheelStep(iDelta));
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleImage::OnZoomIn() { OnWheel(1); }
void CRawModuleImage::OnZoomOut() { OnWheel(-1); }
void CRawModuleImage::OnResetZoom() { m_bZoomResetPending = true; }

// ---------------------------------------------------------------- layout

void CRawModuleImage::CalcParam()
{
    // Emptied first, so that an early return leaves a rectangle that GetImagePosRel treats as no
    // picture.
    m_TargetRect = QRectF();
    const QRectF s = fSafeContentsRect();
    const QSizeF p = PixmapSize();
    if (s.isEmpty() || p.isEmpty() || !(m_fZoomFactor > 0.0f))
        return;
    const QSizeF f = Helper::MathAdjustAspect(s.size(), p);
    if (f.isEmpty())
        return;
    m_FitRatio = FitRatio(s.size(), f);
    const double w = m_fZoomFactor * f.width(), h = m_fZoomFactor * f.height();
    auto axis = [](double view, double length, double c) {
        // In a picture larger than the view, the centre may come no closer to an edge than half a
        // view. For a view of 800 and a length of 1600, lo is 0.25, so a centre of 0.9 becomes
        // 0.75 and the picture runs from 400 - 1600 * 0.75 = -800 to 800, flush with the right
        // edge. A length that fits is centred with 0.5.
        if (length > view) {
            const float lo = float(0.5 * view / length);
            return double(Helper::MathClamp(float(c), lo, 1.0f - lo));
        }
        return 0.5;
    };
    // The limited centre is stored back, so panning past an edge doesn't build up a surplus that
    // has to be undone first.
    m_Centre = QPointF(axis(s.width(), w, m_Centre.x()), axis(s.height(), h, m_Centre.y()));
    m_TargetRect =
        QRectF(s.x() + 0.5 * s.width() - w * m_Centre.x(), s.y() + 0.5 * s.height() - h * m_Centre.y(), w, h);
}

QPointF CRawModuleImage::GetImagePosRel(const QPoint &pos) const
{
    const QRectF s = fSafeContentsRect();
    const QRectF &t = m_TargetRect;
    if (s.isEmpty() || t.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF m = MousePosToRel(pos);
    const double b = 2.0 * fBORDER_SIZE;
    // Scales the relative mouse position to the visible area plus its border on both sides and
    // measures it from the picture's left edge. With the picture starting at 100 and 400 wide, a
    // mouse at 300 gives 200 / 400 = 0.5; results below 0 or above 1 lie beside the picture.
    const double x = -t.x() + m.x() * (s.width() + b);
    const double y = -t.y() + m.y() * (s.height() + b);
    return QPointF(x / t.width(), y / t.height());
}

bool CRawModuleImage::IsOnImage(const QPoint &pos) const
{
    if (!contentsRect().contains(pos, true))
        return false;
    const QPointF p = GetImagePosRel(pos);
    return p.x() >= 0.0 && p.x() < 1.0 && p.y() >= 0.0 && p.y() < 1.0;
}

// ---------------------------------------------------------------- mouse

void CRawModuleImage::StartDragging(const QPoint &pos)
{
    m_eMode = eMODE_DRAG;
    m_DragPos = MousePosToRel(pos);
}

void CRawModuleImage::StopDragging() { m_eMode = eMODE_NONE; }

void CRawModuleImage::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (GUI::IsActionButton(event->button()) && IsOnImage(pos)) {
        if (m_eMode == eMODE_NONE)
            StartDragging(pos);
        else if (m_eMode == eMODE_PICK_COLOR)
            PickColor(GetImagePosRel(pos));
        else if (m_eMode == eMODE_PICK_ROTATE)
            PickRotate(pos);
    } else if (GUI::IsContextButton(event->button())) {
        if (m_eMode == eMODE_NONE)
            ShowSourceImage();
        else if (m_eMode == eMODE_PICK_ROTATE)
            emit SigPickRotate(false);
    }
    emit SigUpdate(CRawModule::UpdateControlPanel);
    CRawModuleLabel::mousePressEvent(event);
}

void CRawModuleImage::mouseReleaseEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (GUI::IsActionButton(event->button())) {
        if (m_eMode == eMODE_DRAG)
            StopDragging();
        else if (m_eMode == eMODE_PICK_ROTATE) {
            // The press has set the line's start, so this release sets its end. Press, draw and
            // release thus make one measurement; letting go off the picture gives up.
            if (IsOnImage(pos))
                PickRotate(pos);
            else
                emit SigPickRotate(false);
        }
    } else if (GUI::IsContextButton(event->button()) && m_eMode == eMODE_NONE) {
        ShowCalcImage();
    }
    emit SigUpdate(CRawModule::UpdateControlPanel);
    CRawModuleLabel::mouseReleaseEvent(event);
}

void CRawModuleImage::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (GUI::IsActionButton(event->button())) {
        const QPoint pos = event->position().toPoint();
        // Compares with a small tolerance, as the factor comes from float arithmetic. At another
        // zoom the double click returns to 1; at 1 it zooms in on the point under the mouse.
        if (std::fabs(m_fZoomFactor - 1.0f) >= 1.1920929e-6f)
            SetZoomFactor(1.0f);
        else if (IsOnImage(pos))
            SetZoom(GetImagePosRel(pos), fDOUBLE_CLICK_ZOOM_SIZE);
        emit SigUpdate(CRawModule::UpdateControlPanel);
    }
    CRawModuleLabel::mouseDoubleClickEvent(event);
}

void CRawModuleImage::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    m_bOnImage = IsOnImage(pos);
    if (m_eMode == eMODE_DRAG && m_fZoomFactor > 0.0f) {
        const QPointF m = MousePosToRel(pos);
        const QPointF d = m_DragPos;
        // Updated off the picture as well, so that the picture doesn't jump by the whole detour
        // when the mouse comes back onto it.
        m_DragPos = m;
        if (m_bOnImage)
            PanCentre(d, m);
    } else if (m_eMode == eMODE_PICK_ROTATE && m_iRotateState == 2) {
        m_RotateLine.setP2(QPointF(pos));
        m_iRotateValue = CalcRotate();
        m_bRotateInRange = IsRotateInRange(m_iRotateValue);
    }
    emit SigUpdate(0);
    CRawModuleLabel::mouseMoveEvent(event);
}

void CRawModuleImage::wheelEvent(QWheelEvent *event)
{
    OnWheel(event->angleDelta().y());
    CRawModuleLabel::wheelEvent(event);
}

void CRawModuleImage::leaveEvent(QEvent *event)
{
    m_bOnImage = false;
    emit SigUpdate(0);
    CRawModuleLabel::leaveEvent(event);
}

// ---------------------------------------------------------------- colour

void CRawModuleImage::OnPickColor(bool bState)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CRawModuleImage::OnPickColor: %1").arg(bState ? 1 : 0)));
    SwitchPicker(bState, eMODE_PICK_COLOR, &CRawModuleImage::StartPickingColor, &CRawModuleImage::StopPickingColor);
}

void CRawModuleImage::SwitchPicker(bool bState, int eMode, void (CRawModuleImage::*start)(),
                                   void (CRawModuleImage::*stop)())
{
    // A picker starts only from the idle mode, so it can't cut into a drag or the other picker,
    // and a stop is ignored unless this very picker is running.
    if (bState) {
        if (m_eMode == eMODE_NONE)
            (this->*start)();
    } else if (m_eMode == eMode) {
        (this->*stop)();
        // The widget under the mouse shows its own cursor again.
        if (QWidget *w = QApplication::widgetAt(QCursor::pos()))
            w->update();
    }
}

void CRawModuleImage::StartPickingColor()
{
    m_eMode = eMODE_PICK_COLOR;
    if (m_pWindow)
        m_pWindow->DisableControls(this);
}

void CRawModuleImage::StopPickingColor()
{
    m_eMode = eMODE_NONE;
    if (m_pWindow)
        m_pWindow->EnableControls();
}

bool CRawModuleImage::PickColor(QColor &colour, const QPointF &position) const
{
    colour = QColor(0, 0, 0);
    const QPixmap pm = pixmap();
    if (!GUI::IsPixmapValid(&pm) || pm.width() <= 0 || pm.height() <= 0)
        return false;
    // Rounding can hit the column after the last one: width 100 and position 0.999 give 100, which
    // the clamp turns into 99.
    const int x = Helper::MathClamp(int(std::round(pm.width() * position.x())), 0, pm.width() - 1);
    const int y = Helper::MathClamp(int(std::round(pm.height() * position.y())), 0, pm.height() - 1);
    const QImage pixel = pm.copy(x, y, 1, 1).toImage();
    if (pixel.width() != 1 || pixel.height() != 1)
        return false;
    colour = QColor(pixel.pixel(0, 0));
    return true;
}

void CRawModuleImage::PickColor(const QPointF &position)
{
    QColor colour;
    if (!PickColor(colour, position))
        return;
    // The end of picking is announced before the colour is sent. If no pixel could be read,
    // neither signal goes out and the picker stays on.
    emit SigPickColor(false);
    emit SigSetColor(colour);
}

// ---------------------------------------------------------------- rotation

void CRawModuleImage::InitRotate()
{
    // State 1 waits for the start point, 2 lets the line follow the mouse, and 0 means done.
    m_iRotateState = 1;
    m_iRotateStartValue = 0;
    m_iRotateValue = 0;
    m_iRotateLimit = 0;
    m_iRotateAxisSector = 0;
    m_bRotateInRange = false;
    m_RotateLine = QLineF();
}

void CRawModuleImage::OnPickRotate(bool bState)
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CRawModuleImage::OnPickRotate: %1").arg(bState ? 1 : 0)));
    SwitchPicker(bState, eMODE_PICK_ROTATE, &CRawModuleImage::StartPickingRotate, &CRawModuleImage::StopPickingRotate);
}

void CRawModuleImage::StartPickingRotate()
{
    InitRotate();
    m_eMode = eMODE_PICK_ROTATE;
    if (m_pWindow)
        m_pWindow->DisableControls(this);
    CRawModuleControls *panel = RawPanel();
    const CRawModuleControlBase *found =
        panel ? panel->FindControlPrivate(CRawModuleGroupData::eITEM_DISTORTION_ROTATE) : nullptr;
    const CRawModuleSlider *slider = nullptr;
    if (found)
        for (const CRawModuleSlider *s : panel->m_vpSliders)
            if (static_cast<const CRawModuleControlBase *>(s) == found)
                slider = s;
    // Without the slider the limit stays 0, so a line that asks for a rotation other than 0 is
    // rejected.
    if (slider == nullptr)
        return;
    const SRawModuleSliderDesc &desc = slider->GetDesc();
    // Turns the slider's relative value into its own units, sixtieths of a degree as CalcRotate
    // uses them: a range of -600 to 600 at 0.75 gives 300, or 5 degrees. The limit is the smaller
    // end, so -600 to 900 would allow 600 each way.
    m_iRotateStartValue = Helper::MathLerp<int>(desc.m_iMin, desc.m_iMax, slider->GetValueFloat());
    m_iRotateLimit = qMin(std::abs(desc.m_iMin), std::abs(desc.m_iMax));
    qCDebug(lcTrace, "%s",
            qPrintable(QString("CRawModuleImage::StartPickingRotate() -> Max rotate: +-%1").arg(m_iRotateLimit)));
}

void CRawModuleImage::StopPickingRotate()
{
    m_iRotateState = 0;
    m_eMode = eMODE_NONE;
    if (m_pWindow)
        m_pWindow->EnableControls();
}

void CRawModuleImage::PickRotate(const QPoint &position)
{
    const QPixmap pm = pixmap();
    if (!GUI::IsPixmapValid(&pm) || pm.width() <= 0 || pm.height() <= 0) {
        emit SigPickRotate(false);
        return;
    }
    // The first call fixes the start; the end point sits on it until the mouse moves. A release
    // without a move then finds m_bRotateInRange still false and sets no rotation.
    if (m_iRotateState == 1) {
        m_iRotateState = 2;
        m_RotateLine = QLineF(QPointF(position), QPointF(position));
        return;
    }
    if (m_iRotateState == 2) {
        m_iRotateState = 0;
        if (m_bRotateInRange)
            emit SigSetRotate(m_iRotateValue);
        else
            qCDebug(lcTrace, "CRawModuleImage::PickRotate -> Skipping rotate since angle is out of bounds.");
    }
    emit SigPickRotate(false);
}

// Gives the new rotation in sixtieths of a degree: the starting value plus the line's deviation
// from the nearest horizontal or vertical. With a start of 120, a line at 87 degrees lacks 3 to
// the vertical, so e is 180 and the result -60; at 93 degrees e is -180 and the result 300.
int CRawModuleImage::CalcRotate()
{
    // QLineF counts counter-clockwise from the right, from 0 to below 360. An angle just under 360
    // can round to 360 as a float; it then matches no quadrant and leaves e at 0.
    const float a = float(m_RotateLine.angle());
    int quadrant = 0;
    if (a >= 0.0f && a < 90.0f)
        quadrant = 1;
    else if (a >= 90.0f && a < 180.0f)
        quadrant = 2;
    else if (a >= 180.0f && a < 270.0f)
        quadrant = 3;
    else if (a >= 270.0f && a < 360.0f)
        quadrant = 4;
    // The sector serves DrawRotateValidSpan and has no part in the result. It numbers the nearest
    // axis, 0 right, 1 up, 2 left and 3 down, after the starting rotation in degrees is added.
    const float b = a + float(m_iRotateStartValue) / 60.0f;
    if (b < 45.0f || b >= 315.0f)
        m_iRotateAxisSector = 0;
    else if (b < 135.0f)
        m_iRotateAxisSector = 1;
    else if (b < 225.0f)
        m_iRotateAxisSector = 2;
    else
        m_iRotateAxisSector = 3;
    float e = 0.0f;
    switch (quadrant) {
    case 1: e = a < 45.0f ? -60.0f * a : 60.0f * (90.0f - a); break;
    case 2: e = a < 135.0f ? 60.0f * (90.0f - a) : 60.0f * (180.0f - a); break;
    case 3: e = a < 225.0f ? 60.0f * (180.0f - a) : 60.0f * (270.0f - a); break;
    case 4: e = a < 315.0f ? 60.0f * (270.0f - a) : 60.0f * (360.0f - a); break;
    default: break;
    }
    return m_iRotateStartValue - int(std::round(e));
}

bool CRawModuleImage::IsRotateInRange(int iValue) const { return std::abs(iValue) <= m_iRotateLimit; }

void CRawModuleImage::OnAbort()
{
    qCDebug(lcTrace, "%s", qPrintable(QString("CRawModuleImage::OnAbort - m_eMode: %1").arg(m_eMode)));
    if (m_eMode == eMODE_PICK_COLOR)
        emit SigPickColor(false);
    else if (m_eMode == eMODE_PICK_ROTATE)
        emit SigPickRotate(false);
}

// ---------------------------------------------------------------- painting

void CRawModuleImage::paintEvent(QPaintEvent *event)
{
    CalcParam();
    const QRect c = contentsRect();
    {
        // A changed size needs a new cache. Otherwise the last frame is kept and stays visible
        // while a calculation is pending, as the picture below is not redrawn then.
        if (m_FrameCache.isNull() || m_FrameCache.size() != c.size()) {
            m_FrameCache = QImage(c.size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
            m_FrameCache.fill(BackgroundColor());
        }
        QPainter p(&m_FrameCache);
        p.translate(-c.topLeft());
        p.setCompositionMode(QPainter::CompositionMode_Source);
        DrawBorder(p);
        m_bGridDrawn = false;
        const QRectF s = fSafeContentsRect();
        const QPixmap pm = pixmap();
        if (!NeedsCalc() && !s.isEmpty() && !PixmapSize().isEmpty()) {
            p.fillRect(s, BackgroundColor());
            if (GUI::IsPixmapValid(&pm)) {
                const CRawModuleOptions *options = m_pWindow ? m_pWindow->GetOptions() : nullptr;
                p.setRenderHint(QPainter::SmoothPixmapTransform, options ? options->IsSmoothTransform() : true);
                p.save();
                p.setClipRect(s);
                p.drawPixmap(m_TargetRect, pm, QRectF(pm.rect()));
                p.restore();
            }
            DrawGrid(p);
        }
        if (m_eMode == eMODE_PICK_ROTATE) {
            p.setClipRect(m_TargetRect);
            if (m_iRotateState == 2 && m_bOnImage && !m_RotateLine.isNull()) {
                DrawRotateValidSpan(p);
                DrawRotateLine(p);
            }
        }
    }
    {
        QPainter w(this);
        w.drawImage(c, m_FrameCache);
    }
    CRawModuleLabel::paintEvent(event);
}

void CRawModuleImage::DrawRotateLine(QPainter &painter)
{
    CRawModuleControls *panel = RawPanel();
    if (panel == nullptr)
        return;
    const int t = panel->GetRotateLineThickness();
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(kShadow, t + 2, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.setPen(QPen(m_bRotateInRange ? QColor(Qt::white) : QColor(Qt::red), t, Qt::SolidLine));
    painter.drawLine(m_RotateLine);
    painter.restore();
}

void CRawModuleImage::DrawRotateValidSpan(QPainter &painter)
{
    CRawModuleControls *panel = RawPanel();
    if (panel == nullptr || !panel->IsRotateValidSpanEnabled())
        return;
    const double length = m_RotateLine.length();
    if (length < fMIN_ROTATE_VALID_SPAN_RADIUS)
        return;
    const double r = fMIN_ROTATE_VALID_SPAN_RADIUS + 0.2 * (length - fMIN_ROTATE_VALID_SPAN_RADIUS);
    const QPointF o = m_RotateLine.p1();
    const QRectF square(o.x() - r, o.y() - r, 2 * r, 2 * r);
    // Spans 20 degrees each way around the nearest axis, shifted by the starting rotation: sector
    // 1 with a start of 300 gives 90 - 20 - 5 = 65 up to 105. At these ends CalcRotate gives -1200
    // and 1200, so the fixed span agrees with IsRotateInRange for a limit of 1200.
    const int start = m_iRotateAxisSector * 90 - 20 - int(std::round(m_iRotateStartValue / 60.0));
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kShadow, 3));
    // drawPie takes sixteenths of a degree, counter-clockwise from the right like QLineF::angle.
    painter.drawPie(square, start * 16, 40 * 16);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawPie(square, start * 16, 40 * 16);
    painter.restore();
}

void CRawModuleImage::DrawGrid(QPainter &painter)
{
    CRawModuleControls *panel = RawPanel();
    const QRect c = contentsRect();
    if (!c.isValid() || panel == nullptr || !panel->IsGridEnabled())
        return;
    const float g = panel->GetGridSizeRel();
    const int m = qMin(c.width(), c.height());
    // Squaring e makes the spacing change slowly at small sizes. For a 1200 x 900 area a is 15 and
    // b is 180; a size of 0.5 gives e = 0.575 and 15 + 165 * 0.33 = 69.6, so 70 pixels.
    const float e = Helper::MathClamp(0.15f + 0.85f * g, 0.15f, 1.0f);
    const int a = qMax(m / 60, 3), b = qMax(m / 5, 3);
    const int spacing = Helper::MathClamp(int(std::round(a + (b - a) * e * e)), a, b);
    painter.save();
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    painter.setOpacity(Helper::MathClamp(panel->GetGridOpacityRel(), 0.0f, 1.0f));
    DrawCenter(painter, Qt::white);
    DrawGrid(painter, kShadow, QPoint(1, 1), spacing);
    DrawGrid(painter, Qt::white, QPoint(0, 0), spacing);
    painter.restore();
    m_bGridDrawn = true;
}

void CRawModuleImage::DrawGrid(QPainter &painter, const QColor &colour, const QPoint &offset, int iSpacing)
{
    // With a spacing of 0 the loops below would never end.
    if (iSpacing <= 0)
        return;
    const QRect c = contentsRect();
    painter.setPen(QPen(colour, 1, Qt::SolidLine));
    const QPoint centre = c.center();
    const int cx = centre.x(), cy = centre.y(), half = iSpacing / 2;
    for (int sign : {-1, 1}) {
        for (int k = 0;; ++k) {
            // The lines start half a spacing from the centre, so the middle lies inside a cell:
            // centre 600 and spacing 70 give 635, 705 and so on to the right, 565 and 495 to the
            // left.
            const int x = cx + sign * (half + k * iSpacing);
            if (!c.contains(QPoint(x, cy)))
                break;
            painter.drawLine(QPoint(x, c.top()) + offset, QPoint(x, c.bottom()) + offset);
        }
        for (int k = 0;; ++k) {
            const int y = cy + sign * (half + k * iSpacing);
            if (!c.contains(QPoint(cx, y)))
                break;
            painter.drawLine(QPoint(c.left(), y) + offset, QPoint(c.right(), y) + offset);
        }
    }
}

void CRawModuleImage::DrawCenter(QPainter &painter, const QColor &colour)
{
    const QRect c = contentsRect();
    const QPoint centre = c.center();
    painter.setPen(QPen(colour, 1, Qt::DotLine));
    GUI::DrawShadowedLine(painter, QLine(c.left(), centre.y(), c.right(), centre.y()), 0);
    GUI::DrawShadowedLine(painter, QLine(centre.x(), c.top(), centre.x(), c.bottom()), 0);
}
