// The RAW module's large preview: the selected exposure with the current
// values applied at full resolution, zoomed and panned by the user, the
// unadjusted picture while the right button is held, and the pointing
// surface of the colour and rotation pickers and the composition grid.
#ifndef CRAWMODULEIMAGE_H
#define CRAWMODULEIMAGE_H

#include "crawmodulelabel.h"
#include "gui_canvaszoom.h"

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QPointF>
#include <QRectF>

class CRawModule;
class CShortcutHelper;
class TavDocument;

// The label must stay the first base: Qt's moc needs the QObject branch in front when a Q_OBJECT
// class has several bases. The label side brings the calculation cycle and calls back here twice,
// through GetCalcBuffer() for the destination memory and through SpecialUpdate() once a new pixmap
// is set.
class CRawModuleImage : public CRawModuleLabel, public GUI::CCanvasZoom {
    Q_OBJECT
public:
    // One m_eMode holds the current value, so dragging, colour picking and rotation picking
    // exclude each other. It is kept and returned as a plain int, so a new mode needs a value of
    // its own.
    enum EMode { eMODE_NONE = 0, eMODE_DRAG = 1, eMODE_PICK_COLOR = 2, eMODE_PICK_ROTATE = 3 };

    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fDOUBLE_CLICK_ZOOM_SIZE = 1.0f;
    static constexpr float fMIN_ROTATE_VALID_SPAN_RADIUS = 50.0f;

    CRawModuleImage(CRawModule *window, TavDocument *document);

    void Init();
    void Exit();
    void Update(bool bRecalculate, unsigned int uiIdx, const SRawModuleData &data);
    void CreateShortcuts(CShortcutHelper *shortcuts);

    float GetZoomFactorMax() const;
    void SetZoomFactor(float fFactor);
    void Zoom(float fFactor);
    void SetZoom(const QPointF &point, float fSize);
    bool IsZoomEnabled() const;
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float fStrength);

    void CalcParam();
    QPointF GetImagePosRel(const QPoint &pos) const;
    bool IsOnImage(const QPoint &pos) const;

    bool PickColor(QColor &colour, const QPointF &position) const;
    void PickColor(const QPointF &position);
    void InitRotate();
    void PickRotate(const QPoint &position);
    int CalcRotate();
    bool IsRotateInRange(int iValue) const;

    int GetMode() const { return m_eMode; }
    bool IsGridDrawn() const { return m_bGridDrawn; }
    float GetZoomFactor() const { return m_fZoomFactor; }
    QPointF GetCentre() const { return m_Centre; }
    // This is a reference to the member, not a copy: it follows later changes of the rectangle and
    // ends with the label, so a caller that needs the old value must copy it.
    const QRectF &GetTargetRect() const { return m_TargetRect; }
    int GetRotateValue() const { return m_iRotateValue; }
    int GetRotateAxisSector() const { return m_iRotateAxisSector; }
    // The rotation pick's line and the slider state it started from.
    void SetRotateLine(const QLineF &line) { m_RotateLine = line; }
    // Start and limit are set together, so a new start value is never paired with the limit of an
    // earlier pick.
    void SetRotateStart(int iStart, int iLimit)
    {
        m_iRotateStartValue = iStart;
        m_iRotateLimit = iLimit;
    }

    // The buffer is static, so every instance of this class writes to the same memory. It holds
    // three 16-bit values per pixel: 6000 x 4000 pixels take 72,000,000 values, or 144,000,000
    // bytes. m_Result keeps a bare pointer into it, so recreating the buffer elsewhere would leave
    // that pointer stale.
    static Helper::CGrowingBuffer<unsigned short> g_usImageBuffer;

signals:
    void SigPickColor(bool bState);
    void SigSetColor(QColor Color);
    void SigPickRotate(bool bState);
    void SigSetRotate(int iRotate);

public slots:
    void OnWheel(int iDelta);
    void OnZoomIn();
    void OnZoomOut();
    void OnResetZoom();
    void OnPickColor(bool bState);
    void OnPickRotate(bool bState);
    void OnAbort();

protected:
    // StartCalc() grows this buffer and hands it to the thread as the result. In its full-size
    // branch the exposure's own pixels remain the source, which is why the unadjusted picture can
    // still be shown afterwards.
    Helper::CGrowingBuffer<unsigned short> &GetCalcBuffer() override { return g_usImageBuffer; }
    // ShowImageBuffer() calls this last, for the adjusted and the unadjusted picture alike, so the
    // pixmap is already the new one here. It is not called when the buffer is invalid or too large
    // to convert.
    void SpecialUpdate(const SRawModuleImageParam &param) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The picture is drawn scaled: its full-resolution pixmap never asks the
    // layout for room.
    QSize sizeHint() const override { return QSize(320, 240); }
    QSize minimumSizeHint() const override { return QSize(160, 120); }

private:
    void StartDragging(const QPoint &pos);
    void StopDragging();
    void StartPickingColor();
    void StopPickingColor();
    void StartPickingRotate();
    void StopPickingRotate();
    // A picker's switch: on starts it from rest, off ends it if it runs.
    void SwitchPicker(bool bState, int eMode, void (CRawModuleImage::*start)(), void (CRawModuleImage::*stop)());
    void DrawGrid(QPainter &painter);
    void DrawGrid(QPainter &painter, const QColor &colour, const QPoint &offset, int iSpacing);
    void DrawCenter(QPainter &painter, const QColor &colour);
    void DrawRotateLine(QPainter &painter);
    void DrawRotateValidSpan(QPainter &painter);
    void UpdateCursor();
    QSizeF PixmapSize() const;

    CRawModule *m_pWindow;
    int m_eMode = eMODE_NONE;
    bool m_bOnImage = false;
    bool m_bZoomResetPending = false;
    bool m_bGridDrawn = false;
    QPointF m_DragPos{0.0, 0.0};
    QRectF m_TargetRect;
    QImage m_FrameCache;
    int m_iRotateState = 1;
    int m_iRotateStartValue = 0;
    int m_iRotateValue = 0;
    int m_iRotateLimit = 0;
    int m_iRotateAxisSector = 0;
    bool m_bRotateInRange = false;
    QLineF m_RotateLine;
};

#endif
