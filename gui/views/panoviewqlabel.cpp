/*
 * Paints the pixmap over the full label rectangle, ignoring its aspect ratio, and draws nothing
 * without a pixmap.
 */
#include "panoviewqlabel.h"

#include <QPainter>

panoviewQLabel::panoviewQLabel(QWidget* parent) : QLabel(parent) {}

void panoviewQLabel::paintEvent(QPaintEvent*)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    // Source mode overwrites the pixels, alpha included, instead of blending.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(rect(), pm, pm.rect());
}
