// The split line of the compare view: the image frame inside the view, one of
// four orientations and a position along a rail across the frame at right
// angles to the line. It gives the line's end points, answers hit tests,
// follows the mouse and paints the line and the frame. Coordinates are pixels
// of the owning label.
#ifndef CCOMPAREDIVIDER_H
#define CCOMPAREDIVIDER_H

#include "helper/helper_types.h"
#include "ipointerhandle.h"

#include <QLine>
#include <QLineF>
#include <QPoint>

#include <utility>

class QEvent;
class QMouseEvent;
class QPainter;

class CCompareDivider : public GUI::IPointerHandle {
public:
    enum EOrientation { eNone = 0, eVertical = 1, eHorizontal = 2, eDiagonal1 = 3, eDiagonal2 = 4 };

    CCompareDivider();

    void Reset();
    void SetOrientation(EOrientation orientation);
    EOrientation GetOrientation() const { return m_eOrientation; }
    void SetImageFrame(const Helper::SRangedRect<int> &frame);
    const Helper::SRangedRect<int> &GetImageFrame() const { return m_ImageFrame; }
    bool IsAvailable() const { return !m_ImageFrame.IsEmpty(); }
    float GetPos() const { return m_Pos; }
    void SetPos(float pos) { m_Pos = pos; }

    QLineF GetDividerBase() const;
    float GetDividerRailLen() const;
    QLine GetDividerPoints() const;
    QPoint GetDividerCenterPos() const;
    std::pair<Helper::SRangedPointRel, Helper::SRangedPointRel> GetDividerPointsRel() const;
    static QLine ClipToRect(const QLine &line, const Helper::SRangedRect<int> &rect);
    float GetDistance(const QPoint &q) const;
    bool IsHittingDivider(const QPoint &q) const;
    bool IsHittingFrame(const QPoint &q) const;

    bool Activate(const QPoint &q);
    void OnMouseMove(const QPoint &q, bool bTrack);
    void OnMousePressEvent(const QMouseEvent *event) override;
    void OnMouseMoveEvent(const QMouseEvent *event) override;
    void OnMouseReleaseEvent(const QMouseEvent *event) override;
    void OnLeaveEvent(const QEvent *event) override;
    void OnPaint(QPainter &painter);
    void DrawDivider(QPainter &painter);

    bool m_bMouseOver = false;
    bool m_bActive = false;

private:
    EOrientation m_eOrientation = eNone;
    QPoint m_ptGrabOffset;
    Helper::SRangedValueRel m_Pos;
    Helper::SRangedRect<int> m_ImageFrame;
};

#endif
