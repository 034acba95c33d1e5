/*
 * Fits and centres the picture with a 5 % margin per side; empty input gives an empty rectangle.
 */
#include "cprintlayout.h"

QRect CPrintLayout::PictureViewport(const QRect &viewport, const QSize &picture)
{
    if (picture.isEmpty() || viewport.isEmpty())
        return QRect();
    const QSize fitted = picture.scaled(viewport.size(), Qt::KeepAspectRatio);
    const int sw = fitted.width(), sh = fitted.height();
    const int vw = viewport.width(), vh = viewport.height();
    // For 3000 x 2000 in a 1000 x 1000 viewport at the origin: fitted 1000 x 666, drawn 900 x 599
    // at (50, 200).
    return QRect(viewport.x() + sw * 5 / 100 + (vw - sw) / 2, viewport.y() + sh * 5 / 100 + (vh - sh) / 2,
                 sw * 90 / 100, sh * 90 / 100);
}
