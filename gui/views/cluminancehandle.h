// One draggable threshold handle of the compare dock's luminance bar.
#ifndef CLUMINANCEHANDLE_H
#define CLUMINANCEHANDLE_H

#include "helper/helper_types.h"
#include "ipointerhandle.h"

#include <QPoint>

class CLuminanceLabel;
class QEvent;
class QMouseEvent;
class QPainter;

class CLuminanceHandle : public GUI::IPointerHandle {
public:
    explicit CLuminanceHandle(CLuminanceLabel *label);

    void Reset();
    void SetPosRel(const Helper::SRangedValueRel &pos) { m_PosRel = pos; }
    const Helper::SRangedValueRel &GetPosRel() const { return m_PosRel; }
    int GetPos() const;
    bool IsHitting(int x) const;
    void OnMouseMove(int x, bool bTrack);
    void OnMousePressEvent(const QMouseEvent *event) override;
    void OnMouseMoveEvent(const QMouseEvent *event) override;
    void OnMouseReleaseEvent(const QMouseEvent *event) override;
    void OnLeaveEvent(const QEvent *event) override;
    void OnPaint(QPainter &painter);
    void DrawGrip(QPainter &painter, const QPoint &p);

    // Not owned: the label creates and deletes its handles, and GetPos needs it for every pixel
    // position.
    CLuminanceLabel *m_pLabel = nullptr;
    // A fraction of the gradient's width, not pixels, so it stays valid when the label is resized.
    Helper::SRangedValueRel m_PosRel;
    bool m_bMouseOver = false;
    // True from press to release; the label finds the handle to drag by this flag.
    bool m_bActive = false;
    // Handle x minus pointer x at the press, in pixels; zero while nothing is grabbed.
    int m_iGrabOffset = 0;
};

#endif
