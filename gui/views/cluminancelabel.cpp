/*
 * Renders a luminance gradient through the library and lets two handles set its lower and upper
 * limit. Handle positions are stored as fractions and converted to pixels through the gradient
 * rectangle, which painting, hit-testing and dragging share. A drag goes from the pointer through
 * GetXPosRel to SetHandlePos, which keeps the two handles apart. Update reads both positions and
 * builds the pixmap; until one exists, paintEvent draws nothing.
 */
#include "cluminancelabel.h"

#include "cluminancehandle.h"
#include "gui_kit.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

// About 0.045 and 0.955, close to either end of the bar; a double click on a handle returns to
// these.
const float CLuminanceLabel::pfHANDLE_DEFAULT_POS[2] = {1.0f / 22.0f, 21.0f / 22.0f};

CLuminanceLabel::CLuminanceLabel(QWidget *parent) : GUI::CHandleLabel(parent)
{
    m_apHandles[0] = new CLuminanceHandle(this);
    m_apHandles[1] = new CLuminanceHandle(this);
    // The base class gets the same two pointers for its event handling; the destructor here is
    // what deletes them.
    SetHandles({m_apHandles[0], m_apHandles[1]});
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
    setMouseTracking(true);
    Reset();
}

CLuminanceLabel::~CLuminanceLabel()
{
    delete m_apHandles[0];
    delete m_apHandles[1];
}

void CLuminanceLabel::Reset()
{
    m_apHandles[0]->Reset();
    m_apHandles[0]->SetPosRel(pfHANDLE_DEFAULT_POS[0]);
    m_apHandles[1]->Reset();
    m_apHandles[1]->SetPosRel(pfHANDLE_DEFAULT_POS[1]);
}

Helper::SRangedValueRel CLuminanceLabel::GetPosRel(unsigned int index) const
{
    // An index other than 0 or 1, which includes NO_HANDLE, yields 0 instead of reading past the
    // array.
    if (index > 1 || m_apHandles[index] == nullptr)
        return Helper::SRangedValueRel(0.0f);
    return m_apHandles[index]->GetPosRel();
}

void CLuminanceLabel::SetHandlePos(unsigned int index, float pos)
{
    if (m_apHandles[0] == nullptr || m_apHandles[1] == nullptr || index > 1)
        return;
    const float v = std::clamp(pos, 0.0f, 1.0f);
    // The handles stay at least the minimum distance apart: the moved one
    // pushes the other ahead of it.
    if (index == 0) {
        m_apHandles[0]->SetPosRel(v);
        const float other = m_apHandles[1]->GetPosRel();
        // With the lower handle moved to 0.60 and the upper at 0.62, the upper is pushed to 0.65;
        // an upper handle at 0.80 stays. The cap at 1.0 takes precedence over the distance.
        m_apHandles[1]->SetPosRel(std::min(std::max(other, v + fHANDLE_MIN_DIST_REL), 1.0f));
    } else {
        m_apHandles[1]->SetPosRel(v);
        const float other = m_apHandles[0]->GetPosRel();
        m_apHandles[0]->SetPosRel(std::max(std::min(other, v - fHANDLE_MIN_DIST_REL), 0.0f));
    }
}

// Both corners are inclusive, so a label 208 pixels wide has a gradient of 200 columns, 4 to 203.
// The side margins fit half a grip, and the 11 rows below leave room for its height of 8.
QRect CLuminanceLabel::GetGradientRect() const { return QRect(QPoint(4, 1), QPoint(width() - 5, height() - 12)); }

int CLuminanceLabel::GetPos(Helper::SRangedValueRel pos) const
{
    const QRect g = GetGradientRect();
    const int x1 = g.left(), x2 = g.right();
    if (x2 < x1)
        return x1;
    // Scaling uses the full column count, so 1.0 lands one past the end and is clamped: with
    // columns 4 to 203, 0.5 gives 104 and 1.0 gives 203.
    return std::clamp(Helper::MathRound(float(x1) + float(x2 - x1 + 1) * float(pos)), x1, x2);
}

Helper::SRangedValueRel CLuminanceLabel::GetXPosRel(int x) const
{
    const QRect g = GetGradientRect();
    const int x1 = g.left(), x2 = g.right();
    const int w = x2 - x1 + 1;
    if (w <= 0)
        return Helper::SRangedValueRel(0.0f);
    // Dividing by the column count matches GetPos: in a gradient of 200 columns the last one gives
    // 199 / 200 = 0.995.
    return Helper::SRangedValueRel(float(std::clamp(x, x1, x2) - x1) / float(w));
}

unsigned int CLuminanceLabel::GetMouseOverHandle() const
{
    // Where both handles are hovered, the lower index wins.
    for (unsigned int i = 0; i < 2; ++i)
        if (m_apHandles[i] && m_apHandles[i]->m_bMouseOver)
            return i;
    return NO_HANDLE;
}

unsigned int CLuminanceLabel::GetActiveHandle() const
{
    for (unsigned int i = 0; i < 2; ++i)
        if (m_apHandles[i] && m_apHandles[i]->m_bActive)
            return i;
    return NO_HANDLE;
}

QColor CLuminanceLabel::AdjustColor(QColor colour) const { return isEnabled() ? colour : colour.darker(255); }

void CLuminanceLabel::Update(unsigned int uiMode)
{
    const QRect g = GetGradientRect();
    const int gw = g.width(), gh = g.height();
    if (gw <= 0 || gh <= 0)
        return;
    m_Buffer.tCreate(uint32_t(gw) * uint32_t(gh));
    if (m_Buffer.GetData() == nullptr)
        return;
    const int drawn =
        MP_UI_previewCompareViewBarLumMode(gw, gh, m_Buffer.GetData(), int(uiMode), 2, GetPosRel(0), GetPosRel(1));
    // Zero means nothing was drawn; the previous pixmap then stays in place.
    if (drawn == 0)
        return;
    // The image uses the buffer's memory without copying it, at four bytes per pixel, so the
    // buffer must stay untouched until the pixmap has been made.
    QImage image(reinterpret_cast<uchar *>(m_Buffer.GetData()), gw, gh, gw * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}


// A grabbed handle follows the pointer, kept apart from the other one.
void CLuminanceLabel::MoveHandles(const QMouseEvent *event)
{
    const unsigned int active = GetActiveHandle();
    if (active == NO_HANDLE) {
        GUI::CHandleLabel::MoveHandles(event);
        return;
    }
    const float r = GetXPosRel(event->position().toPoint().x() + m_apHandles[active]->m_iGrabOffset);
    // The limits leave room for the other handle: the lower one stops at 0.95 and the upper one at
    // 0.05, so pushing can always keep the full distance.
    if (active == 0)
        SetHandlePos(0, std::clamp(r, 0.0f, 1.0f - fHANDLE_MIN_DIST_REL));
    else
        SetHandlePos(1, std::clamp(r, fHANDLE_MIN_DIST_REL, 1.0f));
}

void CLuminanceLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (HasPixmap()) {
        const unsigned int over = GetMouseOverHandle();
        if (over != NO_HANDLE) {
            SetHandlePos(over, pfHANDLE_DEFAULT_POS[over]);
            // SetHandlePos does not signal by itself, so listeners are told here.
            emit SigUpdate();
        }
    }
    GUI::CHandleLabel::mouseDoubleClickEvent(event);
}


void CLuminanceLabel::paintEvent(QPaintEvent *)
{
    if (!HasPixmap())
        return;
    QPainter painter(this);
    // Source mode replaces what is below, including alpha; the lines that follow need SourceOver
    // again.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const QRect g = GetGradientRect();
    painter.drawPixmap(g, pixmap());
    painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    if (isEnabled()) {
        // These two fixed lines mark the default positions and are drawn before the handles, which
        // therefore cover them.
        const int lo = GetPos(pfHANDLE_DEFAULT_POS[0]);
        const int hi = GetPos(pfHANDLE_DEFAULT_POS[1]);
        painter.setPen(QPen(QColor(192, 0, 255), 1));
        painter.drawLine(QPoint(lo, g.top()), QPoint(lo, g.bottom()));
        painter.setPen(QPen(QColor(255, 192, 0), 1));
        painter.drawLine(QPoint(hi, g.top()), QPoint(hi, g.bottom()));
    }
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(AdjustColor(QColor(QRgb(unsigned(MP_UI_GetLineColor(1)) & 0xffffffu))), 1));
    // A one-pixel outline extends one pixel past the right and bottom of the given rectangle, so
    // the corner is pulled in to keep the frame on the gradient.
    painter.drawRect(QRect(g.topLeft(), g.bottomRight() - QPoint(1, 1)));
    if (isEnabled()) {
        m_apHandles[0]->OnPaint(painter);
        m_apHandles[1]->OnPaint(painter);
    }
}
