/*
 * Paints the panel and dock pictures by name and hands them out through one shared lookup: cache,
 * desktop theme, painter function, fallback. There are two sets of names, Draw behind Icon and
 * DrawDock behind DockIcon; a name the dock set does not know goes on to Icon, and one that Icon
 * does not know ends as a null QIcon. Each entry point has its own cache, since the same name can
 * have a different picture in each set. The painter functions share one contract: a null icon
 * means "not mine". The caches are unlocked, so calls belong on the GUI thread.
 */
#include "tavpanelicons.h"
#include "gui_drawnpicture.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPolygonF>

#include <cmath>

namespace {

// Side of the square field for which the literal coordinates below are laid out; changing it does
// not move the shapes, apart from the grain mask's gradient.
constexpr int kSize = 32;
// The colours are set up during static initialisation, so icons should not be requested from
// another file's static initialisers, which may run earlier.
const QColor kInk(225, 225, 225);
const QColor kDark(40, 40, 40);

// Draws with whatever pen is current, so the caller decides whether the disc gets a rim. The brush
// stays changed afterwards.
void Circle(QPainter &p, QPointF c, double r, const QColor &fill)
{
    p.setBrush(fill);
    p.drawEllipse(c, r, r);
}

// A circular arrow: the reset pictures.
void DrawReset(QPainter &p)
{
    // The three points form the arrow head, placed around (16, 6), the middle of the box's top
    // edge.
    GUI::CDrawnPicture::DrawCircularArrow(p, QRectF(6, 6, 20, 20), 3, kInk,
                                          QPolygonF({QPointF(17, 2), QPointF(24, 7), QPointF(16, 11)}));
}

// The number is the last character of a control name, also reached through the method table in
// Draw. Anything but 1 to 6, including the 0 that a non-digit converts to, shows the palette.
void DrawCategory(QPainter &p, int n)
{
    // Starting state for all cases: an ink outline with no filling. Cases that want a solid shape
    // set the brush themselves.
    p.setPen(QPen(kInk, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    switch (n) {
    case 1: // all: four tiles
        p.setBrush(kInk);
        // i % 2 picks the column and i / 2 the row: i = 3 puts the last tile at (17, 17).
        for (int i = 0; i < 4; ++i)
            p.drawRect(QRectF(6 + (i % 2) * 11, 6 + (i / 2) * 11, 8, 8));
        break;
    case 2: // general sharpness: a crisp diamond
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(16, 3), QPointF(29, 16), QPointF(16, 29), QPointF(3, 16)}));
        break;
    case 3: // haze: wavy lines
        // Three lines around y = 9, 16 and 23, each swinging by 2.5. The sine's period is about
        // 12.6 units, so roughly two waves fit. The brush must stay empty here, or drawPath would
        // fill the area between curve and chord.
        for (int k = 0; k < 3; ++k) {
            QPainterPath path(QPointF(3, 9 + k * 7));
            for (int x = 3; x <= 29; x += 2)
                path.lineTo(x, 9 + k * 7 + 2.5 * std::sin(x * 0.5));
            p.drawPath(path);
        }
        break;
    case 4: // camera shake: a shape and its shaken copy
        // The grey copy is painted first so that the ink one lies on top, shifted by 4 units each
        // way. Both are unfilled, which keeps the rear one visible.
        p.setPen(QPen(QColor(150, 150, 150), 2));
        p.drawRect(QRectF(10, 6, 16, 16));
        p.setPen(QPen(kInk, 2.2));
        p.drawRect(QRectF(6, 10, 16, 16));
        break;
    case 5: // portrait: head and shoulders
        p.setBrush(kInk);
        p.drawEllipse(QPointF(16, 11), 6, 6);
        // Qt counts these angles in sixteenths of a degree, hence the factor 16. Half a turn from
        // 0 gives the upper half of the ellipse: shoulders rising to y = 19 with a flat base at y
        // = 28.
        p.drawChord(QRectF(5, 19, 22, 18), 0, 180 * 16);
        break;
    case 6: // landscape: mountains
        p.setBrush(kInk);
        p.drawPolygon(QPolygonF({QPointF(2, 27), QPointF(12, 10), QPointF(18, 19), QPointF(22, 14), QPointF(30, 27)}));
        break;
    default: // artwork: a palette
        p.setBrush(kInk);
        p.drawEllipse(QRectF(4, 6, 24, 20));
        // The paint blobs get no rim; the palette itself was drawn with the ink pen.
        p.setPen(Qt::NoPen);
        Circle(p, QPointF(11, 12), 2.5, QColor(200, 60, 60));
        Circle(p, QPointF(18, 10), 2.5, QColor(60, 160, 60));
        Circle(p, QPointF(23, 16), 2.5, QColor(60, 90, 200));
        break;
    }
}

// The whole control name is the key, prefix included. A name outside the table gives an invalid
// QColor instead of an error.
QColor SpaceColour(const QString &name)
{
    static const QHash<QString, QColor> colours = {
        {"DeNoiseRGB_weiss", QColor(240, 240, 240)}, {"DeNoiseRGB_rot", QColor(220, 40, 40)},
        {"DeNoiseRGB_orange", QColor(240, 140, 30)}, {"DeNoiseRGB_gelb", QColor(235, 220, 40)},
        {"DeNoiseRGB_grun", QColor(50, 190, 60)},    {"DeNoiseRGB_cyan", QColor(40, 200, 210)},
        {"DeNoiseRGB_blau", QColor(50, 80, 230)},    {"DeNoiseRGB_violett", QColor(160, 60, 200)}};
    return colours.value(name);
}

void DrawColourSpace(QPainter &p, const QString &name)
{
    // The dark rim holds for the wedges, the eye, its iris and the plain disc; it is switched off
    // just before the pupil.
    p.setPen(QPen(kDark, 1.5));
    if (name == "DeNoiseRGB_Auto") { // the mean of the three channels
        p.setBrush(QColor(220, 60, 60));
        // Three wedges of 120 degrees, counter-clockwise from the top. They start at 90, 210 and
        // 330, and the last ends at 450, which is 90 again, so the disc closes without a gap.
        p.drawPie(QRectF(3, 3, 26, 26), 90 * 16, 120 * 16);
        p.setBrush(QColor(60, 180, 60));
        p.drawPie(QRectF(3, 3, 26, 26), 210 * 16, 120 * 16);
        p.setBrush(QColor(60, 90, 220));
        p.drawPie(QRectF(3, 3, 26, 26), 330 * 16, 120 * 16);
        return;
    }
    if (name == "DeNoiseRGB_Eye") {
        QPainterPath eye(QPointF(2, 16));
        // With control points at y = 2 and y = 30 the lids reach y = 9 and y = 23, which leaves
        // room for the iris of radius 6, from 10 to 22.
        eye.quadTo(16, 2, 30, 16);
        eye.quadTo(16, 30, 2, 16);
        p.setBrush(QColor(240, 240, 240));
        p.drawPath(eye);
        Circle(p, QPointF(16, 16), 6, QColor(70, 130, 190));
        p.setPen(Qt::NoPen);
        Circle(p, QPointF(16, 16), 2.5, kDark);
        return;
    }
    Circle(p, QPointF(16, 16), 13, SpaceColour(name));
}

// Repeats one grain shape at five places, the corners and centre of a square, so the form reads as
// a texture. Numbers outside 1 to 5, also the 0 of a name without a number, get the clumped double
// dot.
void DrawGrainShape(QPainter &p, int n)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    const QPointF centres[5] = {{9, 9}, {23, 9}, {16, 16}, {9, 23}, {23, 23}};
    for (const QPointF &c : centres) {
        switch (n) {
        case 1: p.drawEllipse(c, 3.5, 3.5); break;
        case 2: p.drawRect(QRectF(c.x() - 3, c.y() - 3, 6, 6)); break;
        // The corners are offsets from the grain's centre, with the tip upwards because y grows
        // downwards.
        case 3: p.drawPolygon(QPolygonF({c + QPointF(0, -4), c + QPointF(4, 3), c + QPointF(-4, 3)})); break;
        case 4: p.drawEllipse(c, 5, 1.8); break;
        case 5: p.drawEllipse(c, 1.8, 5); break;
        default:
            p.drawEllipse(c, 2, 2);
            p.drawEllipse(c + QPointF(3, 2), 1.5, 1.5);
            break;
        }
    }
}

// Shows a dark-to-light bar and marks the tones concerned with dots: 1 marks the full range, 2 the
// light end, 3 the dark end, 4 both ends without the middle. Other numbers leave the bar bare.
void DrawGrainMask(QPainter &p, int n)
{
    // The gradient spans the full field, 0 to 32, while the bar covers 2 to 30, so its edges are
    // slightly inside the two end colours.
    QLinearGradient g(0, 0, kSize, 0);
    g.setColorAt(0, QColor(20, 20, 20));
    g.setColorAt(1, QColor(240, 240, 240));
    p.setPen(QPen(kDark, 1));
    p.setBrush(g);
    p.drawRect(QRectF(2, 8, 28, 16));
    // Dots where the grain acts.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 150, 40));
    // x takes the values 4, 8, 12, 16, 20, 24 and 28.
    for (int x = 4; x < 30; x += 4) {
        // 20, 24 and 28 count as light, 4, 8 and 12 as dark. 16 is neither, which is the one
        // column that tells mask 4 from mask 1.
        const bool light = x >= 18, dark = x <= 13;
        const bool on = n == 1 || (n == 2 && light) || (n == 3 && dark) || (n == 4 && (light || dark));
        if (on) {
            // Each column has two dots, the lower one 2 units to the right, so they look scattered
            // and not ruled.
            p.drawEllipse(QPointF(x, 13), 1.3, 1.3);
            p.drawEllipse(QPointF(x + 2, 19), 1.3, 1.3);
        }
    }
}

// Finds the painter by comparing the name with prefixes and whole names in turn; the first match
// wins. A null icon tells Lookup that this set has no picture.
QIcon Draw(const QString &name)
{
    GUI::CDrawnPicture canvas(kSize);
    QPainter &p = canvas.Painter();
    // Ten letters of prefix plus one digit: the length test keeps longer names with the same
    // beginning out of this branch.
    if (name.startsWith("SharpenCat") && name.size() == 11) {
        DrawCategory(p, name.right(1).toInt());
    } else if (name.startsWith("SharpenTyp") && name.size() == 11) {
        // The methods look like the categories they serve.
        static const int categories[4] = {2, 2, 4, 5};
        // The digit indexes the table, so "SharpenTyp2" shows category 4. The clamp keeps digits
        // above 3 inside the four entries; 9 is treated like 3.
        DrawCategory(p, categories[qBound(0, name.right(1).toInt(), 3)]);
    } else if (name.startsWith("DeNoiseRGB_")) {
        DrawColourSpace(p, name);
    } else if (name == "ResetOptimizer" || name == "FarbfilterToDefault" || name == "SharpenAutoReset") {
        DrawReset(p);
    } else if (name == "SharpenAutoDeBlur") { // a wand with a spark
        p.setPen(QPen(kInk, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(5, 27), QPointF(19, 13));
        p.setPen(QPen(QColor(250, 220, 90), 2, Qt::SolidLine, Qt::RoundCap));
        // Eight rays around (24, 8), from radius 2 to 6. The wand's tip at (19, 13) is about 7
        // away, so the spark stays clear of its centre line.
        for (int a = 0; a < 8; ++a) {
            const double r = a * 3.14159265 / 4;
            p.drawLine(QPointF(24 + 2 * std::cos(r), 8 + 2 * std::sin(r)),
                       QPointF(24 + 6 * std::cos(r), 8 + 6 * std::sin(r)));
        }
    } else if (name == "SharpenRGBMode" || name == "SharpenRGBModeOff") {
        // One drawing serves both states: coloured discs when on, equal greys when off.
        const bool on = name == "SharpenRGBMode";
        p.setPen(Qt::NoPen);
        // Plus adds the channels where discs overlap, as light does: red and green give (200, 200,
        // 0), all three (200, 200, 200). In the grey version three overlapping discs would sum to
        // 270 and stop at 255. The mode stays set on this painter, so anything drawn later in this
        // branch would be added too.
        p.setCompositionMode(QPainter::CompositionMode_Plus);
        Circle(p, QPointF(12, 12), 8, on ? QColor(200, 0, 0) : QColor(90, 90, 90));
        Circle(p, QPointF(20, 12), 8, on ? QColor(0, 200, 0) : QColor(90, 90, 90));
        Circle(p, QPointF(16, 20), 8, on ? QColor(0, 0, 200) : QColor(90, 90, 90));
    } else if (name == "InfoArea_Grain" || name == "InfoArea_GrainFraktal") {
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        for (int i = 0; i < 40; ++i) {
            // A fixed scatter without a random generator, so the picture is the same on each run.
            // Both coordinates stay between 4 and 28: i = 4 gives x = 4 + 5.24 = 9.24 and y = 4 +
            // 22.8 = 26.8.
            const double x = 4 + std::fmod(i * 7.31, 24.0), y = 4 + std::fmod(i * 11.7, 24.0);
            // The first kind has equal grains; the other varies the radius from 0.6 to just under
            // 2.2. For i = 5 it is 0.6 + 0.25 = 0.85.
            const double r = name == "InfoArea_Grain" ? 1.4 : 0.6 + std::fmod(i * 0.37, 1.6);
            p.drawEllipse(QPointF(x, y), r, r);
        }
    } else if (name == "GrainRandom") { // a die
        p.setPen(QPen(kDark, 1.5));
        p.setBrush(kInk);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 5, 5);
        // The outline pen is for the die's body; the pips are bare discs.
        p.setPen(Qt::NoPen);
        for (QPointF c : {QPointF(10, 10), QPointF(16, 16), QPointF(22, 22), QPointF(22, 10), QPointF(10, 22)})
            Circle(p, c, 2.3, kDark);
    } else if (name.startsWith("Farbfilter_")) { // a glass filter of the colour
        static const QHash<QString, QColor> colours = {
            {"weiss", QColor(245, 245, 245)}, {"rot", QColor(220, 30, 30)},     {"orange", QColor(240, 140, 20)},
            {"gelb", QColor(240, 220, 30)},   {"grun", QColor(40, 180, 60)},    {"cyan", QColor(30, 200, 220)},
            {"blau", QColor(40, 70, 220)},    {"violett", QColor(150, 50, 200)}};
        // Skips the 11 characters of the prefix, so the table is keyed by the colour word alone.
        // Unlike the DeNoiseRGB_ names, an unknown word here yields a null icon.
        const auto it = colours.find(name.mid(11));
        if (it == colours.end())
            return QIcon();
        p.setPen(QPen(kDark, 2));
        Circle(p, QPointF(16, 16), 13, *it);
    } else if (name == "FilmTypeToDefault") {
        DrawReset(p);
    } else if (name == "FilmTypPre" || name == "FilmTypPost") {
        // A film strip and an arrow: the film type before or after the stack.
        const bool pre = name == "FilmTypPre";
        p.setPen(Qt::NoPen);
        p.setBrush(kInk);
        // The strip stands left (3 to 15) for the first name and right (17 to 29) for the other.
        // The arrow takes the remaining side and points right in both, so reading from left to
        // right gives the order.
        const double x = pre ? 3 : 17;
        p.drawRect(QRectF(x, 4, 12, 24));
        p.setBrush(kDark);
        // Four rows of perforations, 6 units apart, along both edges of the strip.
        for (int k = 0; k < 4; ++k) {
            p.drawRect(QRectF(x + 1.5, 6 + k * 6, 2, 3));
            p.drawRect(QRectF(x + 8.5, 6 + k * 6, 2, 3));
        }
        p.setPen(QPen(kInk, 2.5, Qt::SolidLine, Qt::RoundCap));
        const double ax = pre ? 18 : 3;
        p.drawLine(QPointF(ax, 16), QPointF(ax + 10, 16));
        // Both strokes start at the arrow's right end and run back 4 units, up and down.
        p.drawLine(QPointF(ax + 10, 16), QPointF(ax + 6, 12));
        p.drawLine(QPointF(ax + 10, 16), QPointF(ax + 6, 20));
    } else if (name == "TavBrowser") { // a grid of variants
        p.setPen(QPen(kDark, 1));
        p.setBrush(kInk);
        // Tiles of 7 at a pitch of 8.5, so the last one ends at 28.
        for (int i = 0; i < 9; ++i)
            p.drawRect(QRectF(4 + (i % 3) * 8.5, 4 + (i / 3) * 8.5, 7, 7));
    } else if (name.startsWith("Farbtonung") && name.size() == 11) {
        // The toning's two colours as two halves of a disc.
        static const QColor tones[8][2] = {
            {QColor(200, 120, 60), QColor(60, 140, 200)}, {QColor(70, 90, 210), QColor(220, 180, 60)},
            {QColor(80, 200, 60), QColor(190, 60, 190)},  {QColor(50, 200, 210), QColor(220, 60, 50)},
            {QColor(150, 210, 60), QColor(110, 60, 210)}, {QColor(170, 60, 210), QColor(110, 210, 60)},
            {QColor(220, 200, 60), QColor(60, 80, 220)},  {QColor(220, 50, 50), QColor(50, 210, 210)}};
        // Digits 1 to 8 become rows 0 to 7. The clamp sends 0 or a non-digit to the first row and
        // 9 to the last, so the table is never read outside its bounds.
        const int n = qBound(1, name.right(1).toInt(), 8) - 1;
        p.setPen(QPen(kDark, 1.5));
        p.setBrush(tones[n][0]);
        // Half a turn from 45 degrees covers the upper left; the second pie covers the lower
        // right. The two meet on the diagonal.
        p.drawPie(QRectF(3, 3, 26, 26), 45 * 16, 180 * 16);
        p.setBrush(tones[n][1]);
        p.drawPie(QRectF(3, 3, 26, 26), 225 * 16, 180 * 16);
    } else if (name == "AnimWeb") { // a globe
        p.setPen(QPen(kInk, 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(16, 16), 12, 12);
        // The narrow ellipse is the meridian; it has the globe's height, so both touch at the
        // poles.
        p.drawEllipse(QPointF(16, 16), 5, 12);
        p.drawLine(QPointF(4, 16), QPointF(28, 16));
    } else if (name.startsWith("GrainForm")) {
        // Nine characters of prefix are skipped and the rest is read as a number; text that is
        // none becomes 0, which both grain painters accept.
        DrawGrainShape(p, name.mid(9).toInt());
    } else if (name.startsWith("GrainMask")) {
        DrawGrainMask(p, name.mid(9).toInt());
    } else {
        return QIcon();
    }
    return QIcon(canvas.Take());
}

// A framed bar running from one colour to the other.
void DrawRamp(QPainter &p, const QColor &from, const QColor &to)
{
    // Gradient and bar share the span from 2 to 30, so no part of either end colour is cut off.
    QLinearGradient g(2, 0, 30, 0);
    g.setColorAt(0, from);
    g.setColorAt(1, to);
    p.setBrush(g);
    p.setPen(QPen(kDark, 1));
    p.drawRect(QRectF(2, 8, 28, 16));
}

// Scene pictures of the structure types 1..10.
void DrawScene(QPainter &p, int type)
{
    const QColor sky(90, 120, 220), green(60, 180, 70), sand(220, 190, 110), stone(190, 150, 100);
    // Only the brush matters for the shapes that follow, and fillRect ignores even that, taking
    // its colour as an argument.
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
        for (int i = 0; i < 5; ++i) {
            const double a = i * 2 * 3.14159265 / 5;
            p.drawEllipse(QPointF(16 + 7 * std::cos(a), 14 + 7 * std::sin(a)), 5, 5);
        }
        // Painted after the petals, since it has to cover the place where they meet.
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
        // The dunes are ellipses reaching down to y = 38, past the field, so it is their upper
        // arcs that show.
        p.drawEllipse(QRectF(-4, 18, 24, 20));
        p.drawEllipse(QRectF(12, 20, 26, 18));
        p.fillRect(QRectF(22, 10, 3, 12), green);
        break;
    case 7: // snowy mountain
        p.fillRect(QRectF(2, 4, 28, 24), sky);
        p.setBrush(QColor(120, 120, 130));
        p.drawPolygon(QPolygonF({QPointF(2, 28), QPointF(16, 6), QPointF(30, 28)}));
        p.setBrush(Qt::white);
        p.drawPolygon(QPolygonF({QPointF(11, 14), QPointF(16, 6), QPointF(21, 14), QPointF(16, 12)}));
        break;
    case 8: { // sharpness: a sharp and a soft edge
        p.setBrush(kInk);
        p.drawRect(QRectF(4, 6, 10, 20));
        QLinearGradient g(18, 0, 30, 0);
        g.setColorAt(0, kInk);
        // The same ink with alpha 0, so the edge fades in opacity and keeps its hue.
        g.setColorAt(1, QColor(225, 225, 225, 0));
        p.setBrush(g);
        p.drawRect(QRectF(18, 6, 12, 20));
        break;
    }
    case 9: // luminance: dark to light
        DrawRamp(p, QColor(20, 20, 20), QColor(245, 245, 245));
        break;
    default: // saturation: grey to colour
        DrawRamp(p, QColor(128, 128, 128), QColor(230, 40, 40));
        break;
    }
}

// The dock controls' own pictures (structure types, detection, the plug-in
// and browser buttons, the optimizer spark).
QIcon DrawDock(const QString &name)
{
    // "TavBrowser" is known here as well as in Draw; through DockIcon the picture below is used,
    // with wider spacing and no tile outlines.
    GUI::CDrawnPicture canvas(kSize);
    QPainter &p = canvas.Painter();
    if (name.startsWith(QLatin1String("StrukturTyp_")) && name.size() > 14) {
        // Two characters after the 12 of the prefix are read: "10" gives 10, while "1_" is no
        // number, gives 0 and is refused.
        const int type = name.mid(12, 2).toInt();
        if (type < 1 || type > 10)
            return QIcon();
        DrawScene(p, type);
    } else if (name == QLatin1String("StructureShowDetection") || name == QLatin1String("StencilView")) {
        // an eye
        QPainterPath eye(QPointF(1, 16));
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
        // The empty brush set just before lets the split picture show through the lens.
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
        // The outline is left open at the upper right, where the arrow passes out.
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
        for (int i = 0; i < 9; ++i)
            p.drawRect(QRectF(3 + (i % 3) * 9.5, 3 + (i / 3) * 9.5, 7, 7));
    } else if (name.startsWith(QLatin1String("Optimizer"))) { // a spark
        // One spark serves all names that begin this way. "ResetOptimizer" does not, so it reaches
        // the reset arrow through the fallback.
        p.setPen(QPen(QColor(250, 220, 90), 2.5, Qt::SolidLine, Qt::RoundCap));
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

// The theme's picture for the name, else the drawn one, else the fallback's;
// remembered in cache (a name without any picture, too).
template <typename FDraw, typename FFallback>
QIcon Lookup(QHash<QString, QIcon> &cache, const QString &name, FDraw draw, FFallback fallback)
{
    // One lookup serves both test and result; the icon returned is a cheap, implicitly shared
    // copy.
    auto it = cache.find(name);
    if (it != cache.end())
        return *it;
    // The theme has precedence, so draw is not called for a name the theme knows.
    QIcon icon = QIcon::hasThemeIcon(name) ? QIcon::fromTheme(name) : draw(name);
    if (icon.isNull())
        icon = fallback(name);
    // Inserted after draw and fallback have finished. The dock's fallback runs Lookup again, but
    // on the other cache, so this hash is not changed in between.
    cache.insert(name, icon);
    return icon;
}

} // namespace

// Asks the panel set alone: "StrukturSetValue" gives false, though DockIcon draws it. The picture
// is painted anew on each call.
bool TavPanelIcons::IsDrawn(const QString &name) { return !Draw(name).isNull(); }

QIcon TavPanelIcons::DockIcon(const QString &name)
{
    // Separate from Icon's cache; with a shared one, whichever entry point asked first for
    // "TavBrowser" would decide the picture for both.
    static QHash<QString, QIcon> cache;
    return Lookup(cache, name, DrawDock, [](const QString &n) { return Icon(n); });
}

QIcon TavPanelIcons::Icon(const QString &name)
{
    static QHash<QString, QIcon> cache;
    // The end of the chain: the fallback supplies a null icon, which callers get for a name that
    // neither theme nor Draw knows.
    return Lookup(cache, name, Draw, [](const QString &) { return QIcon(); });
}
