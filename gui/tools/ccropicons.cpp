#include "ccropicons.h"
#include "gui_drawnpicture.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// Light strokes that read on the dark styles and on the light one alike.
const QColor kFrame(150, 150, 150);
const QColor kInk(70, 160, 220);

QPixmap Drawn(const QString &name)
{
    GUI::CDrawnPicture canvas(24);
    QPainter &p = canvas.Painter();
    const QRectF frame(3.5, 5.5, 17, 13);
    auto drawFrame = [&] {
        p.setPen(QPen(kFrame, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(frame);
    };
    p.setPen(QPen(kInk, 1.5));
    if (name == QLatin1String("CropFormatReset")) {
        drawFrame();
        p.setPen(QPen(kInk, 2.0));
        p.drawArc(QRectF(7, 7, 10, 10), 60 * 16, 270 * 16);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(15, 4.5), QPointF(18.5, 8.5), QPointF(13.5, 9.5)}));
    } else if (name == QLatin1String("CropHelplines_None")) {
        drawFrame();
    } else if (name == QLatin1String("CropHelplines_GoldenerSchnitt") ||
               name == QLatin1String("CropHelplines_Drittel")) {
        drawFrame();
        const double f = name.endsWith(QLatin1String("Drittel")) ? 1.0 / 3.0 : 0.381966;
        const double x1 = frame.left() + frame.width() * f, x2 = frame.right() - frame.width() * f;
        const double y1 = frame.top() + frame.height() * f, y2 = frame.bottom() - frame.height() * f;
        p.setPen(QPen(kInk, 1.2));
        p.drawLine(QPointF(x1, frame.top()), QPointF(x1, frame.bottom()));
        p.drawLine(QPointF(x2, frame.top()), QPointF(x2, frame.bottom()));
        p.drawLine(QPointF(frame.left(), y1), QPointF(frame.right(), y1));
        p.drawLine(QPointF(frame.left(), y2), QPointF(frame.right(), y2));
    } else if (name == QLatin1String("CropHelplines_GoldenSpiral")) {
        drawFrame();
        QPainterPath path;
        path.moveTo(frame.left(), frame.bottom());
        path.arcTo(QRectF(frame.left(), frame.top(), 2 * 10.5, 2 * 13), 180, -90);
        path.arcTo(QRectF(frame.left() + 10.5 - 6.5, frame.top(), 13, 13), 90, -90);
        path.arcTo(QRectF(frame.left() + 10.5, frame.top() + 2.5, 8, 8), 0, -90);
        p.setPen(QPen(kInk, 1.3));
        p.drawPath(path);
    } else if (name == QLatin1String("CropHelpLines_Center")) {
        drawFrame();
        p.drawEllipse(QPointF(12, 12), 3.5, 3.5);
        p.drawLine(QPointF(12, 7), QPointF(12, 17));
        p.drawLine(QPointF(7, 12), QPointF(17, 12));
    } else if (name == QLatin1String("CropHelplines_flipX") || name == QLatin1String("CropHelplines_flipY")) {
        if (name.endsWith('Y')) {
            p.translate(12, 12);
            p.rotate(90);
            p.translate(-12, -12);
        }
        p.setPen(QPen(kFrame, 1.2, Qt::DashLine));
        p.drawLine(QPointF(12, 3), QPointF(12, 21));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(10, 6), QPointF(10, 18), QPointF(3, 18)}));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(kInk, 1.3));
        p.drawPolygon(QPolygonF({QPointF(14, 6), QPointF(14, 18), QPointF(21, 18)}));
    } else if (name == QLatin1String("CropTextBackground")) {
        drawFrame();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kFrame.red(), kFrame.green(), kFrame.blue(), 160));
        p.drawRect(QRectF(5, 12, 14, 5));
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(QPointF(7, 14.5), QPointF(17, 14.5));
    } else if (name == QLatin1String("CropTextSmall") || name == QLatin1String("CropTextMedium") ||
               name == QLatin1String("CropTextLarge")) {
        // A capital's outline at three heights: the size the caption takes.
        const double h = name.endsWith(QLatin1String("Small")) ? 8 : name.endsWith(QLatin1String("Medium")) ? 12 : 17;
        const double base = 20.5, w = h * 0.7;
        p.setPen(QPen(kInk, 1.6));
        p.drawLine(QPointF(12 - w / 2, base), QPointF(12, base - h));
        p.drawLine(QPointF(12, base - h), QPointF(12 + w / 2, base));
        p.drawLine(QPointF(12 - w / 4, base - h / 2.5), QPointF(12 + w / 4, base - h / 2.5));
    } else if (name == QLatin1String("CropTextBottom") || name == QLatin1String("CropTextTop")) {
        drawFrame();
        const double y = name.endsWith(QLatin1String("Top")) ? 9 : 15;
        p.setPen(QPen(kInk, 2.0));
        p.drawLine(QPointF(7, y), QPointF(17, y));
    } else {
        drawFrame();
    }
    return canvas.Take();
}

} // namespace

QIcon CCropIcons::Icon(const QString &name) { return QIcon::fromTheme(name, QIcon(Drawn(name))); }
