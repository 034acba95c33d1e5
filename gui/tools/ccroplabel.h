// The picture widget of the crop window: shows the rendered view, paints the
// caption, the selection outline, the help figure and the handles on top,
// and routes mouse events and keyboard moves to its selection. SigUpdate
// tells the window what to refresh (the crop update flags).
#ifndef CCROPLABEL_H
#define CCROPLABEL_H

#include "gui_handlelabel.h"

#include "helper/helper_types.h"

#include <QRect>

class CAspectRatio;
class CCropSelection;
class CCropWindow;
class CShortcutHelper;
struct SCropData;

class CCropLabel : public GUI::CHandleLabel {
    Q_OBJECT
public:
    explicit CCropLabel(CCropWindow *window);
    ~CCropLabel() override;

    const SCropData &GetCropData() const;
    const CAspectRatio &AspectRatio() const;
    int HandleSize() const;
    int BorderSize() const { return 2 * HandleSize(); }
    bool IsMouseInRange(const QMouseEvent *event) const;
    bool HasSelection() const;
    bool HasDefaultSelection() const;
    void Update();
    void Reset();
    void SetImageFrameRel(const Helper::SRangedRectRel &rel);
    void DrawText(QPainter &painter, const Helper::SRangedRect<int> &rect, const SCropData &data,
                  bool bBackground) const;

    // Where and how large the caption is laid out in rect on a device.
    struct SCaptionLayout {
        bool bValid = false; // false: nothing is drawn
        float fPointSize = 0.0f;
        int iMargin = 0;
        QRect TextRect;
        int iFlags = 0;
    };
    static SCaptionLayout CaptionLayout(const Helper::SRangedRect<int> &rect, const SCropData &data,
                                        const QPaintDevice *device);
    void CreateShortcuts(CShortcutHelper *helper);

    CCropSelection *Selection() const { return m_pSelection; }
    const Helper::SRangedRect<int> &ImageRect() const { return m_RRectImage; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

public slots:
    void OnMoveSelection(int iIdx);

protected:
    // A move asks for a redraw of the view only (0), everything else for the
    // controls as well (3).
    void HandlesChanged(QEvent::Type type) override { emit SigUpdate(type == QEvent::MouseMove ? 0 : 3); }
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    CCropWindow *m_pCropWindow;
    CCropSelection *m_pSelection;
    Helper::SRangedRect<int> m_RRectImage;
};

#endif
