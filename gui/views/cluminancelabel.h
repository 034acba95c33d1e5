// The luminance bar below the compare view: a grey ramp with two draggable
// handles that set the lower and upper luminance thresholds (0..1) the view
// marks.
#ifndef CLUMINANCELABEL_H
#define CLUMINANCELABEL_H

#include "gui_handlelabel.h"
#include "helper/helper_buffers.h"
#include "helper/helper_types.h"

#include <QColor>
#include <QRect>

class CLuminanceHandle;

class CLuminanceLabel : public GUI::CHandleLabel {
    Q_OBJECT
public:
    static constexpr float fHANDLE_OFFSET = 1.0f / 22.0f;
    // Smallest gap between the handles as a fraction of the gradient: 10 pixels on one 200 pixels
    // wide.
    static constexpr float fHANDLE_MIN_DIST_REL = 0.05f;
    static const float pfHANDLE_DEFAULT_POS[2];
    // Returned by the two handle searches when none matches; test for it before indexing
    // m_apHandles.
    static constexpr unsigned int NO_HANDLE = 0xFFFFFFFFu;

    explicit CLuminanceLabel(QWidget *parent);
    ~CLuminanceLabel() override;

    void Reset();
    void Update(unsigned int uiMode);
    Helper::SRangedValueRel GetPosRel(unsigned int index) const;
    void SetHandlePos(unsigned int index, float pos);
    QRect GetGradientRect() const;
    int GetPos(Helper::SRangedValueRel pos) const;
    Helper::SRangedValueRel GetXPosRel(int x) const;
    unsigned int GetMouseOverHandle() const;
    unsigned int GetActiveHandle() const;
    QColor AdjustColor(QColor colour) const;

    // Index 0 is the lower threshold and 1 the upper. Both are created in the constructor and
    // owned by the label.
    CLuminanceHandle *m_apHandles[2] = {};

signals:
    void SigUpdate();

protected:
    void MoveHandles(const QMouseEvent *event) override;
    // The event type is ignored: each reported change is passed on as SigUpdate.
    void HandlesChanged(QEvent::Type) override { emit SigUpdate(); }
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // Pixels of the last rendering, one 32-bit value each; Update sizes it to the gradient before
    // the library writes into it.
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
};

#endif
