/*
 * Answers an icon request by name, trying four sources in order: a process-wide cache, the desktop
 * theme, a picture painted here, and last the panel pictures. Draw compares the name against a
 * chain of prefixes and whole names and paints on a fresh canvas; a null QIcon from it means the
 * name is not known here, and that null is what sends Icon on to the fallback. Whatever comes out,
 * null included, is cached. Nothing is locked, and QPixmap-based icons belong to the GUI thread,
 * so calls should come from there.
 */
#include "tavdockicons.h"
#include "gui_drawnpicture.h"

#include "tavpanelicons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace {

// The shape coordinates below are literals laid out for a side of 32; they do not follow from this
// constant.
constexpr int kSize = 32;
const QColor kInk(225, 225, 225);
const QColor kDark(40, 40, 40);

// A framed bar running from one colour to the other.
void DrawRamp(QPainter& p, const QColor& from, const QColor& to)
{
    // The gradient runs over x 2 to 30, the same span as the bar, so both ends show the pure
    // colours.
    QLinearGradient g(2, 0, 30, 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.setBrush(g);
    p.setPen(QPen(kDark, 1));
    p.drawRect(QRectF(2, 8, 28, 16));
}

// Scene pictures of the structure types 1..10.
void DrawScene(QPainter& p, int type)
{
    const QColor sky(90, 120, 220), green(60, 180, 70), sand(220, 190, 110), stone(190, 150, 100);
    // Without a pen the polygons and ellipses get no outline; the ramp cases set their own pen and
    // so do have a frame.
    p.setPen(Qt::NoPen);
    switch (type) {
    case 1: // meadow under a sky
        p.fillRect(QRectF(2, 4, 28, 14), sky);
        p.fillRect(QRectF(2, 18, 28, 10), green);
        break;
    case 2: // old town: roofs
        p.fillRect(QRectF(2, 4, 28, 24), sky);
        p.setBrush(stone);
        p.drawPolygon(QPolygonF({QPointF(3, 28), QPointF(3, 16), QPointF(9, 10), QPointF(15, 16), QPointF(15, 28)}));
        p.drawPolygon(QPolygonF({QPointF(16, 28), QPointF(16, 13), QPointF(23, 6), QPointF(29, 13), QPointF(29, 28)}));
        break;
    case 3: // beach: sand, sea, sky
        p.fillRect(QRectF(2, 4, 28, 10), sky.lighter(130));
        p.fillRect(QRectF(2, 14, 28, 6), sky);
        p.fillRect(QRectF(2, 20, 28, 8), sand);
        break;
    case 4: // flower
        p.setBrush(QColor(220, 60, 80));
        // Five petals 72 degrees apart on a circle of radius 7, the first at (23, 14).
        // Neighbouring centres are about 8.2 apart, less than the 10 of a petal's diameter, so the
        // petals join.
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * 3.14159265 / 5;
            p.drawEllipse(QPointF(16 + 7 * std::cos(a), 14 + 7 * std::sin(a)), 5, 5);
        }
        p.setBrush(QColor(240, 210, 60));
        p.drawEllipse(QPointF(16, 14), 4, 4);
        p.fillRect(QRectF(15, 22, 2, 8), green);
        break;
    case 5: // forest: trees
        p.setBrush(green.darker(120));
        p.drawPolygon(QPolygonF({QPointF(9, 3), QPointF(16, 24), QPointF(2, 24)}));
        p.setBrush(QColor(210, 110, 40));
        p.drawPolygon(QPolygonF({QPointF(23, 6), QPointF(30, 24), QPointF(16, 24)}));
        p.fillRect(QRectF(8, 24, 2, 5), stone.darker(150));
        p.fillRect(QRectF(22, 24, 2, 5), stone.darker(150));
        break;
    case 6: // desert: dunes and a cactus
        p.fillRect(QRectF(2, 4, 28, 24), sky.lighter(120));
        p.setBrush(sand.darker(110));
        p.drawEllipse(QRectF(-4, 18, 24, 20));
        p.drawEllipse(QRectF(12, 20, 26, 18));
        p.fillRect(QRectF(22, 10, 3, 12), green);
        break;
    case 7: // snowy mountain
        p.fillRect(QRectF(2, 4, 28, 24), sky);
        p.setBrush(QColor(120, 120, 130));
        p.drawPolygon(QPolygonF({QPointF(2, 28), QPointF(16, 6), QPointF(30, 28)}));
        p.setBrush(Qt::white);
        // The cap's lower corners lie on the mountain's flanks: at y = 14 the left flank is at x =
        // 10.9. The point (16, 12) notches the snow line.
        p.drawPolygon(QPolygonF({QPointF(11, 14), QPointF(16, 6), QPointF(21, 14), QPointF(16, 12)}));
        break;
    // The braces limit the gradient's scope; without them the later case labels would jump over
    // its initialisation, which C++ rejects.
    case 8: { // sharpness: a sharp and a soft edge
        p.setBrush(kInk);
        p.drawRect(QRectF(4, 6, 10, 20));
        QLinearGradient g(18, 0, 30, 0);
        g.setColorAt(0, kInk);
        g.setColorAt(1, QColor(225, 225, 225, 0));
        p.setBrush(g);
        p.drawRect(QRectF(18, 6, 12, 20));
        break;
    }
    case 9: // luminance: dark to light
        DrawRamp(p, QColor(20, 20, 20), QColor(245, 245, 245));
        break;
    // Draw admits 1 to 10, so this label stands for type 10.
    default: // saturation: grey to colour
        DrawRamp(p, QColor(128, 128, 128), QColor(230, 40, 40));
        break;
    }
}

QIcon Draw(const QString& name)
{
    GUI::CDrawnPicture canvas(kSize);
    QPainter& p = canvas.Painter();
    if (name.startsWith(QLatin1String("StrukturTyp_")) && name.size() > 14) {
        // The prefix is 12 characters long and two digits follow, so "StrukturTyp_03" plus at
        // least one more character gives 3. Text that is no number converts to 0 and is refused by
        // the range test.
        const int type = name.mid(12, 2).toInt();
        if (type < 1 || type > 10)
            return QIcon();
        DrawScene(p, type);
    } else if (name == QLatin1String("StructureShowDetection") || name == QLatin1String("StencilView")) {
        // an eye
        QPainterPath eye(QPointF(1, 16));
        // The control points lie outside the eye: a curve from y = 16 with its control at -4 peaks
        // halfway, at y = 6.
        eye.quadTo(16, -4, 31, 16);
        eye.quadTo(16, 36, 1, 16);
        p.setPen(QPen(kDark, 1.5));
        p.setBrush(kInk);
        p.drawPath(eye);
        p.setBrush(QColor(70, 130, 190));
        p.drawEllipse(QPointF(16, 16), 8, 8);
        p.setBrush(kDark);
        p.drawEllipse(QPointF(16, 16), 3.5, 3.5);
    } else if (name == QLatin1String("StrukturSetValue")) { // a slider knob on a bar
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
        p.setPen(QPen(kDark, 1.5));
        p.setBrush(kInk);
        p.drawRect(QRectF(12, 8, 8, 16));
    } else if (name == QLatin1String("RadarCompareWindow")) { // a magnifier over a split picture
        p.setPen(QPen(kDark, 1));
        p.setBrush(QColor(110, 110, 110));
        p.drawRect(QRectF(2, 4, 14, 18));
        p.setBrush(QColor(200, 170, 110));
        p.drawRect(QRectF(16, 4, 14, 18));
        p.setPen(QPen(kInk, 3));
        p.setBrush(Qt::NoBrush);
        // The lens goes over both halves; its rim passes (18.95, 17.95) at the lower right, where
        // the handle starts.
        p.drawEllipse(QPointF(14, 13), 7, 7);
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(19, 18), QPointF(28, 28));
    } else if (name == QLatin1String("SP_open")) { // a brush
        p.setPen(QPen(QColor(190, 140, 80), 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(27, 4), QPointF(14, 17));
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        p.drawEllipse(QPointF(10, 22), 6, 6);
        p.drawPolygon(QPolygonF({QPointF(4, 28), QPointF(6, 20), QPointF(12, 26)}));
    } else if (name == QLatin1String("PluginSendTo")) { // an arrow out of a box
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(14, 6), QPointF(4, 6), QPointF(4, 28), QPointF(26, 28), QPointF(26, 18)}));
        p.drawLine(QPointF(12, 20), QPointF(28, 4));
        p.drawPolyline(QPolygonF({QPointF(18, 4), QPointF(28, 4), QPointF(28, 14)}));
    } else if (name == QLatin1String("PluginCancel")) { // a cross
        p.setPen(QPen(kInk, 4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(7, 7), QPointF(25, 25));
        p.drawLine(QPointF(25, 7), QPointF(7, 25));
    } else if (name == QLatin1String("TavBrowser")) { // a grid of variants
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // Column is i % 3 and row is i / 3 in integer division: i = 5 gives column 2, row 1, a
        // tile at (22, 12.5).
        for (int i = 0; i < 9; ++i)
            p.drawRect(QRectF(3 + (i % 3) * 9.5, 3 + (i / 3) * 9.5, 7, 7));
    } else if (name.startsWith(QLatin1String("Optimizer"))) { // a spark
        p.setPen(QPen(QColor(250, 220, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
        // Eight rays, 45 degrees apart, from radius 4 to 12, leave the centre open.
        for (int a = 0; a < 8; ++a) {
            const double r = a * 3.14159265 / 4;
            p.drawLine(QPointF(16 + 4 * std::cos(r), 16 + 4 * std::sin(r)),
                       QPointF(16 + 12 * std::cos(r), 16 + 12 * std::sin(r)));
        }
    } else {
        return QIcon();
    }
    return QIcon(canvas.Take());
}

} // namespace

// Paints the whole picture and drops it, without asking cache, theme or fallback. "GrainRandom" is
// therefore false here although Icon finds a picture for it.
bool TavDockIcons::IsDrawn(const QString& name) { return !Draw(name).isNull(); }

QIcon TavDockIcons::Icon(const QString& name)
{
    // Lives until the program ends and is never emptied, so a name keeps its first picture even if
    // the desktop theme changes later.
    static QHash<QString, QIcon> cache;
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    QIcon icon = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : Draw(name);
    // The fallback keeps a cache of its own, so such an icon is held in both.
    if (icon.isNull())
        icon = TavPanelIcons::Icon(name);
    // A null icon is stored as well, so an unknown name runs the whole search once.
    cache.insert(name, icon);
    return icon;
}
