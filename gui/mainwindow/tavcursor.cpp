/*
 * Draws the cursor pictures with vector shapes instead of loading files, then stores them in the
 * static members. Init() walks a table that ties a member to a picture name and a hot spot;
 * Picture() picks the shape by that name and builds it from the helpers for outlines, hands and
 * brushes. Shapes and hot spots share the same pixel coordinates, so moving a shape means adapting
 * its table row too.
 */
#include "tavcursor.h"
#include "gui_drawnpicture.h"

#include <QPainter>
#include <QPainterPath>

#include <initializer_list>

QCursor TavCursor::Arrow;
QCursor TavCursor::Pipette;
QCursor TavCursor::ClosedHand;
QCursor TavCursor::OpenHand;
QCursor TavCursor::Cross;
QCursor TavCursor::Paint;
QCursor TavCursor::PaintStamp;
QCursor TavCursor::Smooth;
QCursor TavCursor::SmoothStamp;
QCursor TavCursor::DeGhost;
QCursor TavCursor::Clear;
QCursor TavCursor::ClearStamp;
QCursor TavCursor::DragDirection;
QCursor TavCursor::Fill;

namespace {

// A closed outline through the points, as one subpath of path.
void AddPolygon(QPainterPath &path, std::initializer_list<QPointF> points)
{
    // The list must hold at least one point, as the first is read unchecked.
    path.moveTo(*points.begin());
    for (auto it = points.begin() + 1; it != points.end(); ++it)
        path.lineTo(*it);
    path.closeSubpath();
}

// Black shapes with a white outline read on light and dark pictures alike.
void Outlined(QPainter &p, const QPainterPath &path)
{
    // White has to go first. It reaches 1.5 pixels out from the path and the black stroke 0.6,
    // which leaves a rim of 0.9.
    p.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.setPen(QPen(Qt::black, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::black);
    p.drawPath(path);
}

// Draws a palm with four fingers, which begin higher when the hand is open; only the open hand has
// a thumb.
void Hand(QPainter &p, bool open)
{
    QPainterPath path;
    path.addRoundedRect(QRectF(4, 9, 11, 10), 3, 3);
    const int fingers = 4;
    // Fingers 2.4 wide at steps of 2.8 leave narrow gaps, and the last ends at 14.8, inside the
    // palm's edge at 15. Open or closed they end at 11, two pixels into the palm.
    for (int i = 0; i < fingers; ++i)
        path.addRoundedRect(QRectF(4 + i * 2.8, open ? 2 : 6, 2.4, open ? 9 : 5), 1.2, 1.2);
    if (open)
        path.addRoundedRect(QRectF(14, 10, 5, 2.4), 1.2, 1.2);
    // Merges the overlapping parts into one outline. Without it, inner edges would get their own
    // rim and the default odd-even fill would leave holes where two parts overlap.
    Outlined(p, path.simplified());
}

// Draws a slanted handle with a coloured tip at the top left, where the hot spot is; the stamp
// variant adds a ring at the lower right. The tip comes last so that it covers the handle's end.
void Brush(QPainter &p, bool stamp, const QColor &tip)
{
    QPainterPath handle;
    handle.moveTo(4, 4);
    handle.lineTo(14, 14);
    p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(Qt::black, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(handle);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(tip);
    p.drawEllipse(QRectF(0, 0, 7, 7));
    if (stamp) {
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(16, 16, 12, 12));
    }
}

} // namespace

// The name is compared exactly; an unknown one draws nothing and raises no error.
QPixmap TavCursor::Picture(const QString &name)
{
    GUI::CDrawnPicture canvas(32);
    QPainter &p = canvas.Painter();
    if (name == "Cursor_Arrow.png") {
        QPainterPath path;
        AddPolygon(path, {{0, 0}, {0, 17}, {4.5, 13}, {8, 20}, {10.5, 19}, {7.5, 12}, {13, 12}});
        Outlined(p, path);
    } else if (name == "Cursor_Pipette.png") {
        QPainterPath path;
        AddPolygon(path, {{0, 31}, {2, 25}, {17, 10}, {21, 14}, {6, 29}});
        path.addEllipse(QRectF(18, 4, 9, 9));
        Outlined(p, path.simplified());
    } else if (name == "Cursor_ClosedHand.png" || name == "Cursor_OpenHand.png") {
        Hand(p, name == "Cursor_OpenHand.png");
    } else if (name == "Cursor_Cross.png") {
        QPainterPath path;
        // The arms stop three pixels short of the centre at 16, so the point being aimed at stays
        // visible.
        for (const QLineF &arm :
             {QLineF(16, 4, 16, 13), QLineF(16, 19, 16, 28), QLineF(4, 16, 13, 16), QLineF(19, 16, 28, 16)}) {
            path.moveTo(arm.p1());
            path.lineTo(arm.p2());
        }
        p.setPen(QPen(Qt::white, 3));
        p.drawPath(path);
        p.setPen(QPen(Qt::black, 1));
        p.drawPath(path);
    } else if (name == "Cursor_Paint.png" || name == "Cursor_PaintStamp.png") {
        Brush(p, name == "Cursor_PaintStamp.png", QColor(230, 60, 40));
    } else if (name == "Cursor_Smooth.png" || name == "Cursor_SmoothStamp.png") {
        Brush(p, name == "Cursor_SmoothStamp.png", QColor(90, 160, 230));
    } else if (name == "Cursor_Clear.png" || name == "Cursor_ClearStamp.png") {
        Brush(p, name == "Cursor_ClearStamp.png", Qt::white);
    } else if (name == "Cursor_DeGhost.png") {
        Brush(p, false, QColor(160, 160, 160));
        QPainterPath ghost;
        // Takes the place of the stamp ring. A radius of half the width makes both ends fully
        // round.
        ghost.addRoundedRect(QRectF(16, 14, 12, 14), 6, 6);
        Outlined(p, ghost);
    } else if (name == "Cursor_DragDirection.png") {
        // Four arrow heads around the point 8, 8, which is also the hot spot.
        QPainterPath path;
        AddPolygon(path, {{8, 0}, {12, 5}, {4, 5}});
        AddPolygon(path, {{8, 16}, {12, 11}, {4, 11}});
        AddPolygon(path, {{0, 8}, {5, 4}, {5, 12}});
        AddPolygon(path, {{16, 8}, {11, 4}, {11, 12}});
        Outlined(p, path);
    } else if (name == "Cursor_Fill.png") {
        QPainterPath bucket;
        bucket.addRect(QRectF(12, 8, 12, 12));
        Outlined(p, bucket);
        QPainterPath drop;
        drop.moveTo(10, 14);
        drop.quadTo(6, 20, 10, 22);
        drop.quadTo(14, 20, 10, 14);
        Outlined(p, drop);
    }
    return canvas.Take();
}

// Needs the application object, because a QPixmap cannot be made before it. Cursors are values, so
// a widget that copied a member before this call keeps the plain arrow.
void TavCursor::Init()
{
    struct SEntry {
        QCursor *cursor;
        const char *name;
        int x, y;
    };
    // The hot spot is the pixel that counts as the click position: the pipette's is its tip at the
    // lower left, the fill cursor's lies just above the drop's lowest point. For the cross, -1
    // lets Qt use the centre of the picture, here 16, 16.
    const SEntry table[] = {
        {&Arrow, "Cursor_Arrow.png", 0, 0},
        {&Pipette, "Cursor_Pipette.png", 0, 31},
        {&ClosedHand, "Cursor_ClosedHand.png", 8, 8},
        {&OpenHand, "Cursor_OpenHand.png", 8, 8},
        {&Cross, "Cursor_Cross.png", -1, -1},
        {&Paint, "Cursor_Paint.png", 0, 0},
        {&PaintStamp, "Cursor_PaintStamp.png", 0, 0},
        {&Smooth, "Cursor_Smooth.png", 0, 0},
        {&SmoothStamp, "Cursor_SmoothStamp.png", 0, 0},
        {&DeGhost, "Cursor_DeGhost.png", 0, 0},
        {&Clear, "Cursor_Clear.png", 0, 0},
        {&ClearStamp, "Cursor_ClearStamp.png", 0, 0},
        {&DragDirection, "Cursor_DragDirection.png", 8, 8},
        {&Fill, "Cursor_Fill.png", 10, 21},
    };
    for (const SEntry &e : table)
        *e.cursor = QCursor(Picture(QString::fromLatin1(e.name)), e.x, e.y);
}
