// Where a picture lands on a printed page: one page, portrait unless the
// picture is wider than high, the picture scaled to fit the painter's
// viewport with its aspect ratio kept, using 90 % of that size and centred.
#ifndef CPRINTLAYOUT_H
#define CPRINTLAYOUT_H

#include <QRect>
#include <QSize>

class CPrintLayout {
public:
    static bool IsLandscape(const QSize &picture) { return picture.width() > picture.height(); }
    // The viewport rectangle into which the whole picture is drawn.
    static QRect PictureViewport(const QRect &viewport, const QSize &picture);
};

#endif
