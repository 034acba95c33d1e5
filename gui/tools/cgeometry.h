// One editable geometry on the painter's canvas: its record, its state
// (idle, hovered, selected, moving, resizing), the hit tests, the mouse
// handling, the resize handles and the drawing of outline and marker. All
// positions here are pixels of the canvas; the record holds values
// relative to the picture.
#ifndef CGEOMETRY_H
#define CGEOMETRY_H

#include "ipointerhandle.h"
#include "sgeometrydata.h"

#include <QColor>
#include <QObject>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QRect>

class CGeometryLabel;
class CSizeControl;
class QEvent;
class QMouseEvent;
class TavPositionPicker;

class CGeometry : public QObject, public GUI::IPointerHandle {
    Q_OBJECT
public:
    enum EState { eIDLE = 0, eHOVERED = 1, eSELECTED = 2, eMOVING = 3, eRESIZING = 4 };

    CGeometry(CGeometryLabel *owner, unsigned index);
    ~CGeometry() override;

    // Exchange with the picker (points 4 x index .. 4 x index + 3) and the
    // preview's geometry row (floats 8 x index .. 8 x index + 7).
    void SetData(const TavPositionPicker *picker);
    void GetData(TavPositionPicker *picker) const;
    void GetData(float *row) const;
    void SetData(const SGeometryData &data);
    const SGeometryData &GetData() const { return m_Data; }
    void CopyData(const CGeometry &other);

    void SetDefaults(bool positive);
    void SetDefaultPosition();
    void Reset();

    unsigned Index() const { return m_uiIndex; }
    CGeometryLabel *Owner() const { return m_pOwner; }
    EState State() const { return static_cast<EState>(m_iState); }
    CSizeControl *Handles() const { return m_pHandles; }
    bool IsInUse() const { return m_Data.Type == SGeometryData::ePOSITIVE || m_Data.Type == SGeometryData::eNEGATIVE; }
    bool IsSelected() const { return m_iState > eHOVERED; }
    bool IsCenterHitEnabled() const { return m_iState < eSELECTED; }
    QColor GetColor() const;
    QColor GetLineColor() const;
    QPainter::CompositionMode GetLineCompositionMode(const QPainter &painter) const;
    int GetMinHandleDistance(unsigned alignment) const;

    // Canvas pixels; (0, 0) or nothing with an empty picture rectangle.
    QRect GetImageFrame() const;
    QPoint GetCenter() const;
    QPoint GetRadius() const;
    QRect GetDimension() const;
    void SetPos(const QPoint &p);
    void SetRadius(const QPoint &r);
    void Move(const QPoint &d);

    void Select(bool select);
    void Select();
    void Deselect();
    void Drag(bool start, const QPoint &p);
    void Resizing(bool resizing);

    bool IsHittingCenter(const QPoint &q) const;
    bool IsHittingDimension(const QPoint &q) const;
    bool IsHitting(const QPoint &q) const;

    void OnMousePressEvent(const QMouseEvent *event, bool force);
    void OnMousePressEvent(const QMouseEvent *event) override { OnMousePressEvent(event, false); }
    void OnMouseMoveEvent(const QMouseEvent *event) override;
    void OnMouseReleaseEvent(const QMouseEvent *event) override;
    void OnLeaveEvent(const QEvent *event) override;

    void Update();
    void OnPaint(QPainter &painter) const;
    void DrawBoundery(QPainter &painter) const;
    void DrawDimension(QPainter &painter) const;
    void DrawCenter(QPainter &painter) const;
    void DrawSizeControls(QPainter &painter) const;

    // The dashed pen of a boundary pair whose first line is `length` pixels:
    // about 21 dashes per side, or a solid line where the dashes would
    // shrink to nothing (a shape of no size).
    static QPen BoundaryPen(float length, const QColor &colour);

signals:
    void SigUpdateGeometry();
    void SigSelectionChanged();

private:
    unsigned m_uiIndex;
    CGeometryLabel *m_pOwner;
    int m_iState = eIDLE;
    QPoint m_DragOffset;
    CSizeControl *m_pHandles;
    SGeometryData m_Data;
};

#endif
