/*
 * Shows the whole source picture scaled down inside a label and marks the visible zoom area on it.
 * Update() rebuilds the pixmap when asked and schedules a repaint; each paint then recomputes
 * where the picture lies in the widget. The mapping between relative positions and pixels relies
 * on that rectangle, so it follows the last paint.
 */
#include "csepa_radar.h"

#include "cselectivepainter.h"
#include "gui_kit.h"
#include "helper/helper_exceptions.h"
#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <vector>

// Mouse tracking makes Qt deliver move events even while no button is pressed.
CSePa_Radar::CSePa_Radar(CSelectivePainter *window)
    : GUI::CDragPositionBase<GUI::iCBaseLabel>(window), m_pWindow(window)
{
    setMouseTracking(true);
    iSetBorderSize(Helper::MathRound(3.0f));
    Reset();
}

// The zoom area goes back to the full picture, 0 to 1 in both directions. The empty image
// rectangle makes GetImagePosRel() report no position until the next paint.
void CSePa_Radar::Reset()
{
    EndDrag();
    m_rectImage = QRect();
    m_rectZoomAera = Helper::CRectF(0.0, 0.0, 1.0, 1.0);
}

void CSePa_Radar::Init()
{
    Exit();
    Reset();
}

void CSePa_Radar::Exit() { setPixmap(QPixmap()); }

void CSePa_Radar::UpdateImage()
{
    const Helper::SImageMetric source = m_pWindow->GetSourceImage();
    const QRect c = iContentsRect();
    // Returning here keeps the pixmap that was set before.
    if (!source.IsValid() || c.isEmpty())
        return;
    const QSize t = Helper::MathAdjustAspect(c.size(), QSize(source.m_Size));
    // A very long, narrow picture can shrink to a side of zero pixels, which would leave the
    // buffers below empty.
    if (t.width() < 1 || t.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    const int w = source.m_Size.width(), h = source.m_Size.height();
    // Three 16-bit channels per pixel here, and one packed 32-bit value per pixel in the next
    // buffer.
    std::vector<unsigned short> small(std::size_t(t.width()) * std::size_t(t.height()) * 3);
    std::vector<uint32_t> argb(std::size_t(t.width()) * std::size_t(t.height()));
    MP_MT_zoomPreviewPicture(source.m_pData, small.data(), float(t.width()), float(t.height()), float(t.width()),
                             float(w), float(h), 0.0f, 0.0f, float(w), float(h));
    MP_UI_ConvertRGB48toARGB8888(t.width(), t.height(), small.data(), argb.data());
    // QImage uses the memory of argb without copying it, so the vector must outlive the image. The
    // row length is four bytes per pixel, without padding.
    QImage image(reinterpret_cast<const uchar *>(argb.data()), t.width(), t.height(), t.width() * 4,
                 QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CSePa_Radar::Update(quint32 flags)
{
    // Tests a single bit: flags of 3 rebuild the picture, flags of 4 only repaint.
    if (flags & 2u)
        UpdateImage();
    QWidget::update();
}

void CSePa_Radar::CalcParam()
{
    // Cleared first, so that an early return leaves an empty rectangle, which paintEvent() and
    // GetImagePosRel() take as no picture.
    m_rectImage = QRect();
    const QRect c = iSafeContentsRect();
    const QRect p = iPixmapRect();
    if (c.isEmpty() || p.isEmpty())
        return;
    const QSize s = Helper::MathAdjustAspect(c.size(), p.size());
    QRect r(c.topLeft(), s);
    // Centres the picture in the spare space: a size of 200 x 100 in an area of 200 x 200 moves
    // down by 50.
    r.translate(Helper::MathRound(std::max(0, c.width() - s.width()) / 2.0f),
                Helper::MathRound(std::max(0, c.height() - s.height()) / 2.0f));
    m_rectImage = r;
}

QPoint CSePa_Radar::iMapToImageAera(const QPointF &rel) const
{
    if (!Helper::CRect(m_rectImage).IsGreater(Helper::CSize(1, 1)))
        return QPoint(0, 0);
    // QRect::right() and bottom() are the last pixels inside, so a relative 1.0 stays on the
    // picture. With left 10 and width 101, right is 110 and 0.5 maps to 60.
    const int x1 = m_rectImage.left(), x2 = m_rectImage.right();
    const int y1 = m_rectImage.top(), y2 = m_rectImage.bottom();
    return QPoint(x1 + Helper::MathRound(float((x2 - x1) * rel.x())),
                  y1 + Helper::MathRound(float((y2 - y1) * rel.y())));
}

QRect CSePa_Radar::iMapToImageAera(const Helper::CRectF &r) const
{
    // This QRect constructor includes both corners, so the full area from 0 to 1 gives m_rectImage
    // exactly.
    return QRect(iMapToImageAera(QPointF(r.x(), r.y())),
                 iMapToImageAera(QPointF(r.x() + r.width(), r.y() + r.height())));
}

// Returns a share of the picture, not of the widget. A point beside the picture gives values below
// 0 or above 1, which callers must expect; (-1, -1) also stands for no picture.
QPointF CSePa_Radar::GetImagePosRel(const Helper::CPoint &p) const
{
    const QRect c = iContentsRect();
    if (m_rectImage.isEmpty() || c.isEmpty())
        return QPointF(-1.0, -1.0);
    const QPointF rel = iMousePosToRel(p);
    const double x = rel.x() * (c.width() - 1) - m_rectImage.left();
    const double y = rel.y() * (c.height() - 1) - m_rectImage.top();
    return QPointF(x / m_rectImage.width(), y / m_rectImage.height());
}


void CSePa_Radar::wheelEvent(QWheelEvent *event)
{
    emit SigWheel(event->angleDelta().y());
    GUI::iCBaseLabel::wheelEvent(event);
}

void CSePa_Radar::paintEvent(QPaintEvent *)
{
    // Computed on every paint, so the picture follows a resize without a call to Update().
    CalcParam();
    if (m_rectImage.isEmpty() || iContentsRect().isEmpty())
        return;
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter.fillRect(iContentsRect(), iBackgroundColor());
    const QPixmap pm = pixmap();
    if (!pm.isNull())
        painter.drawPixmap(m_rectImage, pm);
    painter.setPen(QPen(QColor(255, 255, 255), 1, Qt::SolidLine));
    const QRect a = iMapToImageAera(m_rectZoomAera);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the -1 to
    // stay inside the area. Areas under 5 pixels in either direction get a cross at their centre,
    // as a frame would be hard to see.
    if (a.width() >= 5 && a.height() >= 5)
        painter.drawRect(a.adjusted(0, 0, -1, -1));
    else
        GUI::DrawCross(painter, QPointF((a.left() + a.right()) / 2, (a.top() + a.bottom()) / 2), 6.0f);
}
