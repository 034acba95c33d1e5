/*
 * Turns the rendered pixel buffer into the label's pixmap and paints a pixmap inside the border,
 * as shared steps for the sequence pictures.
 */
#include "csequencelabel.h"

#include "services/tavpixmapcreator.h"

#include <QImage>
#include <QPainter>

CSequenceLabel::CSequenceLabel(CSequencePlayer *player, QWidget *parent) : GUI::CBaseLabel(parent), m_pPlayer(player) {}

void CSequenceLabel::ShowBuffer(int w, int h)
{
    // The image wraps m_Buffer without copying, so the buffer must hold w * h pixels and stay
    // unchanged until the pixmap is made.
    QImage image(reinterpret_cast<uchar *>(m_Buffer.GetData()), w, h, 4 * w, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

bool CSequenceLabel::DrawPicture(QPainter &painter, const QPixmap &pixmap, const QRectF &area)
{
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    DrawBorder(painter);
    const QRect target = area.toRect();
    if (target.width() <= 0 || target.height() <= 0)
        return false;
    painter.drawPixmap(target, pixmap);
    return true;
}
