// The program's own mouse cursors for dragging, picking, painting and
// filling, held as class-wide values so that any widget can take one
// without loading a picture. Init() draws them once the application object
// exists; before that every member is the toolkit's arrow.
#ifndef TAVCURSOR_H
#define TAVCURSOR_H

#include <QCursor>
#include <QPixmap>
#include <QString>

class TavCursor {
public:
    TavCursor() = delete;

    static QCursor Arrow;
    static QCursor Pipette;
    static QCursor ClosedHand;
    static QCursor OpenHand;
    static QCursor Cross;
    static QCursor Paint;
    static QCursor PaintStamp;
    static QCursor Smooth;
    static QCursor SmoothStamp;
    static QCursor DeGhost;
    static QCursor Clear;
    static QCursor ClearStamp;
    static QCursor DragDirection;
    static QCursor Fill;

    static void Init();
    // The 32 x 32 picture of a cursor by its resource name, e.g. "Cursor_Fill.png".
    static QPixmap Picture(const QString &name);
};

#endif
