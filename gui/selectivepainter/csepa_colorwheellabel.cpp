/*
 * Draws both versions of the chart into pixel buffers, shows the one for the current mode and
 * marks the spot closest to the wheel's colour. CreateImages does the drawing on each resize, show
 * and mode change, and ends by searching the chart for the marker position. Mouse moves set
 * m_bHit, which selects the cursor and decides whether a press reports a colour. Chart pixels and
 * widget coordinates are the same, and a transparent pixel means "not on the chart" for hit test
 * and search alike.
 */
#include "csepa_colorwheellabel.h"
#include "mp_log.h"

#include "csepa_colorwheel.h"
#include "gui_kit.h"
#include "helper/helper_types.h"
#include "mainwindow/tavcursor.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Expects an angle from 0 to 360 and blends within one of three 120 degree sectors: red to blue,
// blue to green, green to red. For a = 180, t is 1.5, so the colour lies halfway between blue and
// green. 360 falls into the last branch with weight 1 and gives red again, which the rounded
// angles of the grating rely on.
QColor HueAt(float a)
{
    static const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
    const float t = a / 120.0f;
    QColor h;
    if (t < 1.0f)
        h = Helper::MathLerp<QColor>(red, blue, t);
    else if (t < 2.0f)
        h = Helper::MathLerp<QColor>(blue, green, t - 1.0f);
    else
        h = Helper::MathLerp<QColor>(green, red, t - 2.0f);
    return Helper::MathNormalizeColorMax(h);
}

} // namespace

CSePa_ColorWheelLabel::CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel) : GUI::iCBaseLabel(wheel), m_pWheel(wheel)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Moves must arrive with no button held, because m_bHit is updated by them and a press depends
    // on it.
    setAttribute(Qt::WA_MouseTracking);
    setMouseTracking(true);
}

CSePa_ColorWheelLabel::~CSePa_ColorWheelLabel()
{
    // Each QImage only refers to the memory of its buffer, so the image is dropped before the
    // buffer is destroyed.
    for (int k = 0; k < 2; ++k) {
        m_Image[k] = QImage();
        m_Buffer[k].Destroy();
    }
}

const QImage *CSePa_ColorWheelLabel::Current() const
{
    return (m_iMode == WheelContinuous || m_iMode == WheelGrating) ? &m_Image[m_iMode] : nullptr;
}

// Rebuilds both charts whatever the mode, with the side S taken from the shorter edge. Must run
// again after a change of size or of the wheel's colour, since the marker is found at the end.
void CSePa_ColorWheelLabel::CreateImages()
{
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::CreateImage()");
    ++m_iRebuilds;
    const int S = std::min(width(), height());
    m_iCentreX = width() / 2;
    m_iCentreY = height() / 2;
    // A label without area (laid out but not yet sized) has no chart; the
    // next resize builds it.
    if (S < 1) {
        m_Image[0] = m_Image[1] = QImage();
        m_iRadius = 0;
        m_ptCurrent = QPoint(0, 0);
        return;
    }
    // Leaves a 16 pixel margin: S = 450 gives a radius of 209. Below S = 32 the radius is negative
    // and nothing is drawn, so the chart stays without a pixel to hit.
    const int R = S / 2 - 16;
    m_iRadius = R;
    for (int k = 0; k < 2; ++k) {
        Helper::CARGB32Buffer &buffer = m_Buffer[k];
        // Detach the image first; the buffer it refers to may be destroyed or overwritten next.
        m_Image[k] = QImage();
        if (buffer.GetWidth() != S || buffer.GetHeight() != S || buffer.GetData() == nullptr) {
            buffer.Destroy();
            buffer.tCreate(Helper::CSize(S, S));
        } else {
            // The loop below skips pixels outside the circle, so a reused buffer has to be zeroed
            // to keep them transparent.
            std::fill(buffer.GetData(), buffer.GetData() + std::size_t(S) * std::size_t(S), 0u);
        }
        uint32_t *px = buffer.GetData();
        if (R >= 0) {
            for (int y = 0; y < S; ++y)
                for (int x = 0; x < S; ++x) {
                    const double dx = x - m_iCentreX, dy = y - m_iCentreY;
                    const float d = float(std::sqrt(dx * dx + dy * dy));
                    // s is the share of white, 1 at the centre and 0 at the rim; a negative value
                    // lies outside the circle. With radius 0 a division is impossible, so only the
                    // centre pixel counts.
                    float s = R > 0 ? 1.0f - d / float(R) : (d == 0.0f ? 1.0f : -1.0f);
                    if (s < 0.0f)
                        continue;
                    // Cuts s into the six values 0, 0.2 to 1: s = 0.5 gives trunc(2.75) / 5 = 0.4.
                    // The factor 5.5 lets the white centre cover s from 10/11 up instead of a
                    // single point.
                    if (k == 1)
                        s = std::trunc(5.5f * s) / 5.0f;
                    // Image y grows downwards, hence -dy; taking off 90 moves zero to the top. A
                    // pixel straight to the right yields -90, which the loop below turns into 270.
                    float a = float(std::atan2(-dy, dx) * 180.0 / M_PI) - 90.0f;
                    while (a < 0.0f)
                        a += 360.0f;
                    while (a >= 360.0f)
                        a -= 360.0f;
                    if (k == 1)
                        a = float(Helper::MathRound(std::trunc(a) / 12.0f) * 12);
                    // Snaps to multiples of 12 degrees: 100.7 becomes 100, then 8.33, then 8, so
                    // 96.
                    const QColor c = Helper::MathLerp<QColor>(HueAt(a), QColor(255, 255, 255), s);
                    px[std::size_t(y) * std::size_t(S) + std::size_t(x)] = c.rgba();
                }
        }
        // This constructor copies no pixels, so the buffer must stay alive and unmoved as long as
        // the image is used.
        m_Image[k] = QImage(reinterpret_cast<const uchar *>(px), S, S, S * 4, QImage::Format_ARGB32);
    }
    SetCurrentColorPos();
}

void CSePa_ColorWheelLabel::EnableMode(EMode mode)
{
    const int index = mode == WheelGrating ? 1 : 0;
    if (index == m_iMode)
        return;
    m_iMode = index;
    CreateImages();
    update();
}

QColor CSePa_ColorWheelLabel::GetColor(const QPoint &p) const
{
    const QImage *image = Current();
    if (!image || image->isNull() || !image->rect().contains(p))
        return QColor(0, 0, 0, 0);
    // fromRgba keeps the alpha channel, which IsHittingImage tests; outside the image the result
    // is fully transparent.
    return QColor::fromRgba(image->pixel(p));
}

bool CSePa_ColorWheelLabel::IsHittingImage(const QPoint &p) const { return GetColor(p).alpha() > 0; }

// Scans the current chart for the pixels with the smallest sum of red, green and blue differences
// and puts the marker at their mean position. (0, 0) stands for "no marker" and is kept for black,
// for a missing chart and for one with no visible pixel.
void CSePa_ColorWheelLabel::SetCurrentColorPos()
{
    m_ptCurrent = QPoint(0, 0);
    QColor c = m_pWheel->Color();
    if ((c.red() == 0 && c.green() == 0 && c.blue() == 0) || !Current() || Current()->isNull())
        return;
    if (m_iMode == WheelGrating)
        c = Helper::MathNormalizeColorMax(c);
    const QImage &image = *Current();
    int best = INT_MAX;
    long long sx = 0, sy = 0, n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (qAlpha(p) == 0)
                continue;
            const int d = std::abs(qRed(p) - c.red()) + std::abs(qGreen(p) - c.green()) + std::abs(qBlue(p) - c.blue());
            if (d < best) {
                best = d;
                sx = sy = n = 0;
            }
            // Also counts the pixel that has just set a new best. In the grating a whole field
            // shares one colour, so the mean lands inside the field rather than at its first
            // pixel.
            if (d == best) {
                sx += x;
                sy += y;
                ++n;
            }
        }
    if (n == 0)
        return;
    m_ptCurrent = QPoint(int(std::floor(double(sx) / n + 0.5)), int(std::floor(double(sy) / n + 0.5)));
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::SetCurrentColorPos() -> Found color with distance of: %d", best);
}

void CSePa_ColorWheelLabel::SetCursor(const QCursor &cursor)
{
    const QCursor *current = QGuiApplication::overrideCursor();
    if (!current) {
        QGuiApplication::setOverrideCursor(cursor);
        qCDebug(lcTrace, "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor set.");
    } else if (current->shape() != cursor.shape() || current->pixmap().cacheKey() != cursor.pixmap().cacheKey()) {
        QGuiApplication::changeOverrideCursor(cursor);
        qCDebug(lcTrace, "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor changed.");
    }
}

void CSePa_ColorWheelLabel::UpdateCursor()
{
    // The override cursor belongs to the whole application and is stacked. SetCursor pushes only
    // when there is none and otherwise replaces the top, so repeated moves over the chart need
    // just one restore.
    if (m_bHit) {
        SetCursor(TavCursor::Pipette);
    } else if (QGuiApplication::overrideCursor()) {
        QGuiApplication::restoreOverrideCursor();
        qCDebug(lcTrace, "CSePa_ColorWheelLabel::UpdateCursor() -> Cursor restored.");
    }
}

void CSePa_ColorWheelLabel::mouseMoveEvent(QMouseEvent *event)
{
    m_bHit = IsHittingImage(event->position().toPoint());
    UpdateCursor();
    GUI::iCBaseLabel::mouseMoveEvent(event);
}

void CSePa_ColorWheelLabel::leaveEvent(QEvent *event)
{
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::leaveEvent()");
    m_bHit = false;
    UpdateCursor();
    GUI::iCBaseLabel::leaveEvent(event);
}

void CSePa_ColorWheelLabel::mousePressEvent(QMouseEvent *event)
{
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::mousePressEvent()");
    // The hit state is that of the last move, while the colour is read at the press position
    // itself.
    if (m_bHit && Current())
        emit SigColorSelect(GetColor(event->position().toPoint()));
    GUI::iCBaseLabel::mousePressEvent(event);
}

void CSePa_ColorWheelLabel::paintEvent(QPaintEvent *)
{
    const QImage *image = Current();
    QPainter painter(this);
    if (image && !image->isNull()) {
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        // Drawn unscaled at the origin, so mouse positions can index the image directly.
        painter.drawImage(QPoint(0, 0), *image);
    }
    if (m_ptCurrent != QPoint(0, 0)) {
        painter.setPen(QColor(255, 255, 255));
        GUI::DrawShadowedCross2(painter, QPointF(m_ptCurrent), 16.0f, 1);
    }
}

void CSePa_ColorWheelLabel::resizeEvent(QResizeEvent *event)
{
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::resizeEvent()");
    CreateImages();
    GUI::iCBaseLabel::resizeEvent(event);
}

void CSePa_ColorWheelLabel::showEvent(QShowEvent *event)
{
    qCDebug(lcTrace, "CSePa_ColorWheelLabel::showEvent()");
    // The wheel may have been given a new colour without a change of size; rebuilding here moves
    // the marker to it.
    CreateImages();
    GUI::iCBaseLabel::showEvent(event);
}
