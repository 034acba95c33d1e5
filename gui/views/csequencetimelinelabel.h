// The sequence player's film strip: every image of the series side by side,
// the play position as a white line; pressing and dragging sets the position.
#ifndef CSEQUENCETIMELINELABEL_H
#define CSEQUENCETIMELINELABEL_H

#include "csequencelabel.h"

#include <QRectF>

class CSequenceTimelineLabel : public CSequenceLabel
{
    Q_OBJECT
public:
    CSequenceTimelineLabel(CSequencePlayer* player, QWidget* parent);

    void Update();
    // Mouse x to the position 0..1 over the strip (0 for an empty strip).
    float PosRel(double x) const;

    bool m_bUpdateTimeline = false;
    bool m_bDragging = false;
    QRectF m_TimelineRect;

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
