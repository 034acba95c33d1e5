// Base of the sequence player's two pictures (the blended frame and the film
// strip): the player they show, the buffer the library renders into, and the
// drawing of that picture inside the label's border.
#ifndef CSEQUENCELABEL_H
#define CSEQUENCELABEL_H

#include "gui_baselabel.h"
#include "helper/helper_buffers.h"

#include <QRectF>

class CSequencePlayer;
class QPainter;
class QPixmap;

class CSequenceLabel : public GUI::CBaseLabel {
    Q_OBJECT
public:
    CSequenceLabel(CSequencePlayer *player, QWidget *parent);

    CSequencePlayer *m_pPlayer = nullptr;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

protected:
    // The rendered w x h picture in the buffer (ARGB) becomes the pixmap.
    void ShowBuffer(int w, int h);
    // The border, then the pixmap stretched over `area`, replacing what is
    // below; false, with only the border drawn, for an empty area.
    bool DrawPicture(QPainter &painter, const QPixmap &pixmap, const QRectF &area);
};

#endif
