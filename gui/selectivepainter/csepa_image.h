#ifndef CSEPA_IMAGE_H
#define CSEPA_IMAGE_H

#include <QCursor>
#include <QImage>
#include <QPointF>
#include <QRect>
#include <QRegion>

#include "gui_canvaszoom.h"
#include "gui_icbaselabel.h"
#include "helper/helper_buffers.h"
#include "helper/helper_types.h"

class CSelectivePainter;
class CShortcutHelper;

// The large picture of the selective painting window: the painted result
// (or, while the right button is held, the picture without the painted
// adjustments) with the selected mask laid over it and the brush under the
// mouse. It owns its zoom (a factor over the fitted picture and a centre in
// picture-relative units) and turns the mouse into zooming, panning and
// painting.
class CSePa_Image : public GUI::iCBaseLabel, public GUI::CCanvasZoom {
    Q_OBJECT
public:
    static constexpr float fZOOM_SIZE_1TO1 = 1.0f;

    explicit CSePa_Image(CSelectivePainter *window);
    ~CSePa_Image() override;

    void Init();
    void Exit();
    void Reset();
    void UpdateImage();
    void Update(quint32 flags);
    void CreateShortcuts(CShortcutHelper *helper);

    QRect iPaintingRect() const;
    static bool IsOnImage(const QPointF &rel);
    float CalcProjectionScale(const QSize &s) const;
    float GetZoomFactorMax() const;
    float SizeToZoomFactor(float s) const;
    bool Is1To1Zoom() const;
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float r);
    void SetZoomParam(const QPointF &centre, float zoom);
    void SetZoom(const QPointF &centre, float size);
    QPointF GetImagePosRel(const Helper::CPoint &p) const;
    Helper::CPoint GetImagePos(const Helper::CPoint &p) const;
    void SetBrushPosition(const Helper::CPoint &p);
    void UpdateCursor();
    void SetCursor(const QCursor &cursor);
    void UpdatePartialRepaint();
    QRegion GetPartialRepaintRegion() const;
    void ClearPartialRepaint();
    void CalcParam();

    // Reserved for controls drawn on the mask.
    bool OnMaskControlsAvailable() const { return false; }
    bool OnMaskControlsControlled() const { return false; }
    bool OnMaskControlsHighlighted() const { return false; }
    bool OnMaskControlsModified() const { return false; }
    bool IsHittingOnMaskControls(const QPoint &) const { return false; }
    void DrawOnMaskControls(QPainter &) {}
    void MouseMoveOnMaskControls(const QPoint &) {}
    void MousePressOnMaskControls(const QPoint &) {}
    void MouseReleaseOnMaskControls(const QPoint &) {}
    void UpdateOnMaskControls() {}
    void SetOnMaskControlsVisible(bool visible);

    float Zoom() const { return m_fZoomFactor; }
    float ProjectionScale() const { return m_fProjectionScale; }
    const QPointF &ZoomCenter() const { return m_Centre; }
    const QRect &PaintingRect() const { return m_rectPainting; }
    const Helper::CRectF &VisibleRect() const { return m_rectVisible; }
    const Helper::CPoint &BrushPosition() const { return m_ptBrush; }
    bool IsShowingSource() const { return m_bShowSource; }
    bool IsDragging() const { return m_bDragging; }
    bool IsDragMoved() const { return m_bDragMoved; }
    const QImage &Image() const { return m_image; }

signals:
    void SigUpdate(quint32 uiUpdateFlags);
    void SigSetZoomAera(const Helper::CRectF &rect);
    void SigImageEntered();

public slots:
    void OnZoomIn();
    void OnZoomOut();
    void OnZoom1To1();
    void OnWheel(int delta);
    void OnSetZoomCenter(const QPointF &centre);
    void OnDoubleClick(const QPointF &rel);
    void OnShowOnMaskControls() { SetOnMaskControlsVisible(true); }
    void OnHideOnMaskControls() { SetOnMaskControlsVisible(false); }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void DrawImage(QPainter &painter);
    void DrawBrush(QPainter &painter);
    void StartDrag(const QPoint &pos);
    // A stamp committed by the painter: its square of the shown picture is
    // brought up to date and joins the next partial repaint.
    void CommitBrush();
    void UpdateImageRect(const QRect &pictureRect);
    QRect PictureToCanvas(const QRect &pictureRect) const;
    void RestoreCursor();

    CSelectivePainter *m_pWindow;
    bool m_bDragging = false;
    bool m_bDragMoved = false;
    bool m_bShowSource = false;
    float m_fProjectionScale = 1.0f;
    float m_fProjectionScaleFit = 1.0f;
    Helper::CPoint m_ptBrush{-1, -1};
    Helper::CPoint m_ptPress{0, 0};
    QPointF m_ptPrevRel{0.0, 0.0};
    QPoint m_ptOffset{0, 0};
    Helper::CPoint m_ptLastPress{-1, -1};
    QRect m_rectPainting;
    Helper::CRectF m_rectVisible;
    QRect m_rectRepaintOld;
    QRect m_rectRepaintNew;
    QRect m_rectStampDirty;
    QImage m_image;
    Helper::CARGB32Buffer m_Display;
    bool m_bDisplayIsResult = false;
};

#endif
