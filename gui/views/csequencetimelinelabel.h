// The sequence player's film strip: every image of the series side by side,
// the play position as a white line; pressing and dragging sets the position.
#ifndef CSEQUENCETIMELINELABEL_H
#define CSEQUENCETIMELINELABEL_H

#include "gui_baselabel.h"
#include "helper/helper_buffers.h"

#include <QRectF>

class CSequencePlayer;

class CSequenceTimelineLabel : public GUI::CBaseLabel
{
    Q_OBJECT
public:
    CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent);

    void Update();
    // Mouse x to the position 0..1 over the strip (0 for an empty strip).
    float PosRel(double x) const;

    CSequencePlayer* m_pPlayer = nullptr;
    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_TimelineRect;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    void OnUpdateTimeline();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

#endif
