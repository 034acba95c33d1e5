// The sequence player's film strip: every image of the series side by side,
// the play position as a white line; pressing and dragging sets the position.
#ifndef CSEQUENCETIMELINELABEL_H
#define CSEQUENCETIMELINELABEL_H

#include "csequencelabel.h"
#include "gui_dragpositionbase.h"

#include <QRectF>

class CSequenceTimelineLabel : public GUI::CDragPositionBase<CSequenceLabel> {
    Q_OBJECT
public:
    CSequenceTimelineLabel(CSequencePlayer *player, QWidget *parent);

    void Update();
    // Mouse x to the position 0..1 over the strip (0 for an empty strip).
    float PosRel(double x) const;

    bool m_bUpdateTimeline = false;
    QRectF m_TimelineRect;

signals:
    void SigShowFileName(bool show);
    void SigSequencePosRel(float position);

public slots:
    void OnUpdateTimeline();

protected:
    // A drag starts on the strip only.
    bool StartDrag(const QPoint &pos) override { return m_TimelineRect.toRect().contains(pos); }
    void DragTo(const QPointF &pos) override { emit SigSequencePosRel(PosRel(pos.x())); }
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
};

#endif
