// The compare window's canvas: a view of the two pictures inside a framed
// area, panned by dragging, by the radar or by double-clicking, with a radar
// overview when the picture does not fit and a three-times magnifier under
// the mouse. Every pixel comes from the library's renderers.
#ifndef CSURE_IMAGE_H
#define CSURE_IMAGE_H

#include "gui_baselabel.h"
#include "helper/helper_buffers.h"

#include <QImage>
#include <QPair>
#include <QPointF>
#include <QRect>
#include <QRectF>

class CSRCompareWindow;

class CSuRe_Image : public GUI::CBaseLabel {
    Q_OBJECT
public:
    static constexpr float fINITIAL_PIC_CENTER_X = 0.5f;
    static constexpr float fINITIAL_PIC_CENTER_Y = 0.5f;
    static constexpr int iZOOM_SCALE = 3;
    static constexpr float fZOOM_IMAGE_SCALE = 0.2f;

    explicit CSuRe_Image(CSRCompareWindow *window);

    void Init();
    void Reset();
    void Exit();
    void Update(unsigned int flags);

    void ResetPicTranslation();
    void ResetZoom();
    void InitPicTranslation(const QPointF &centre);
    void SetPicCenterPos(const QPointF &centre);
    void CommitPicTranslation(const QPoint &translation);
    QPair<QPoint, QPoint> PicTranslationLimit() const;
    void SetDragPicTranslation(const QPoint &point);
    void SetRadarPicTranslation(const QPoint &point);
    QRectF ViewRange(const QRect &moved, bool exclusive) const;
    QPoint ImageDrawTranslation() const;
    bool UpdateImage();
    bool UpdateRadarImage();
    bool UpdateZoom(const QPoint &mouse);
    bool UpdateZoomImage();
    bool HideZoomFrame();
    bool IsHittingMainFrame(const QPoint &p) const { return m_rectMainFrame.contains(p); }
    bool IsHittingImage(const QPoint &p) const;
    bool IsHittingRadar(const QPoint &p) const { return m_rectRadarFrame.contains(p); }
    bool IsHittingRadarImage(const QPoint &p) const { return m_rectRadarImage.contains(p); }
    bool ShowRadar() const;
    bool ShowZoom() const;
    // Fills image with a checkerboard of the rectangle's size; false (nothing
    // built) for an empty rectangle.
    static bool CreateCheckerboard(const QRect &rect, int level, Helper::CARGB32Buffer &buffer, QImage &image);
    static void DrawSeparator(QPainter &painter, const QRect &rect);

    QRect m_rectWidget, m_rectMainFrame, m_rectPicture, m_rectPictureMoved, m_rectView, m_rectVisible;
    QRect m_rectRadarFrame, m_rectRadarImage, m_rectRadarWindow;
    QRect m_rectZoomFrame, m_rectZoomArea, m_rectZoomImage;
    QRectF m_rfViewRange, m_rfZoomRange;
    QPoint m_ptDragLast, m_ptTranslation, m_ptZoomSide{1, 1}, m_ptMouse{-1, -1};
    QPointF m_ptfPicCenterPos{fINITIAL_PIC_CENTER_X, fINITIAL_PIC_CENTER_Y};
    int m_iDragMode = 0;
    bool m_bRadarAvailable = false;
    bool m_bZoomFrameShown = false;
    int m_iZoomSeparator = 0;
    QImage m_Background, m_ViewImage, m_RadarImage, m_ZoomImage, m_ZoomBackground;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int ModeType() const;
    int DisplayMode() const;
    int ZoomedWidth() const;
    int ZoomedHeight() const;
    // Renders the part `range` of the pictures into `buffer` at `size` with
    // the split column; false when the size is empty or the library refuses.
    bool Render(const QSize &size, int split, const QRectF &range, float scale,
                Helper::CGrowingBuffer<unsigned int> &buffer, QImage &image);
    void PlaceRadar();
    void UpdateRadarWindow();

    CSRCompareWindow *m_pWindow;
    Helper::CARGB32Buffer m_BackgroundBuffer, m_ZoomBackgroundBuffer;
    Helper::CGrowingBuffer<unsigned int> m_ViewBuffer, m_RadarBuffer, m_ZoomBuffer;
};

#endif
