// The crop rectangle on the crop label: the picture's rectangle in label
// pixels (the frame), the default and the current selection, the nine
// handles that resize or move it (optionally at a kept width-over-height
// ratio), the mapping to fractions of the picture, and the overlay drawing
// (outline, centre mark, help lines, golden spiral, handles).
#ifndef CCROPSELECTION_H
#define CCROPSELECTION_H

#include "ccrophandle.h"

#include "helper/helper_types.h"
#include "ipointerhandle.h"

#include <QRect>
#include <QVector>

class CCropLabel;
struct SCropData;
class QEvent;
class QMouseEvent;
class QPainter;

class CCropSelection : public GUI::IPointerHandle {
public:
    static constexpr int iHANDLE_COUNT = 9;

    explicit CCropSelection(CCropLabel *label);
    ~CCropSelection() override;
    CCropSelection(const CCropSelection &) = delete;
    CCropSelection &operator=(const CCropSelection &) = delete;

    void Reset();
    void SetFrame(const Helper::SRangedRect<int> &picture);
    Helper::SRangedRect<int> GetDefaultSelection(const Helper::SRangedRect<int> &frame) const;
    void Update();

    bool HasSelection() const;
    bool HasDefaultSelection() const;
    bool IsHitting(const QPoint &p) const;
    bool KeepAspect() const;
    int GetActiveHandle() const;
    bool IsHandleActive() const;

    int HandleSize() const;
    int HandleSizeLarge() const { return 3 * HandleSize(); }
    int SizeMin() const { return 4 * HandleSizeLarge() + 4; }

    Helper::SRangedRectRel GetRel() const;
    void SetRel(const Helper::SRangedRectRel &rel);

    void OnMouseMoveEvent(const QMouseEvent *event) override;
    void OnMousePressEvent(const QMouseEvent *event) override;
    void OnMouseReleaseEvent(const QMouseEvent *event) override;
    void OnLeaveEvent(const QEvent *event) override;
    void OnMoveSelection(const QPoint &delta);

    bool AdjustAspectOnEdge(CCropHandle::EAlignment side, QRect &rect) const;
    QRect GetHorizontalPortion(const QRect &rect, float fraction, bool first) const;
    QRect GetVerticalPortion(const QRect &rect, float fraction, bool first) const;

    void OnPaint(QPainter &painter);
    void DrawHelper(QPainter &painter);
    void DrawCenter(QPainter &painter, const SCropData &data) const;
    void DrawHelpLines(QPainter &painter, const SCropData &data) const;
    void DrawHelpSpiral(QPainter &painter, const SCropData &data);
    void DrawSpiralSegment(int dir, QPainter &painter, const QRect &rect, const SCropData &data, unsigned int depth);
    void DrawSegmentFrame(QPainter &painter, const QRect &rect);
    void DrawSpiralArc(QPainter &painter, const QRect &rect, int type) const;

    const Helper::SRangedRect<int> &Frame() const { return m_RRectFrame; }
    const Helper::SRangedRect<int> &DefaultSelection() const { return m_RRectDefault; }
    const Helper::SRangedRect<int> &Selection() const { return m_RRectSelection; }
    CCropHandle *Handle(int index) const { return m_ppHandle[index]; }
    int SpiralOrientation() const { return m_iSpiralOrientation; }

    CCropLabel *m_pLabel;
    // The result picture is large enough for a kept ratio (set by the window
    // on every showing, read by the top bar).
    bool m_bLargeEnough;
    // The lowest and highest width-over-height a selection of at least
    // SizeMin can have in the frame.
    float m_fAspectMin;
    float m_fAspectMax;

private:
    const SCropData &Data() const;
    void SetSides(int left, int top, int right, int bottom);

    Helper::SRangedRect<int> m_RRectFrame;
    Helper::SRangedRect<int> m_RRectDefault;
    Helper::SRangedRect<int> m_RRectSelection;
    CCropHandle *m_ppHandle[iHANDLE_COUNT];
    int m_iSpiralOrientation;
    QVector<int> m_vecDrawnX;
    QVector<int> m_vecDrawnY;
};

#endif
