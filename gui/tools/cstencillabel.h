// The stencil painter's canvas: a zoomable view of the corrected picture in
// which up to 200 clone stencils are placed, selected, moved and deleted.
// It keeps the view geometry (zoom, centre and their limits), the stencil
// slots (valid ones at 0..count-1, ordered by radius, largest first) and the
// block of valid stencils the image library reads.
#ifndef CSTENCILLABEL_H
#define CSTENCILLABEL_H

#include "cimageposrel.h"
#include "gui_baselabel.h"
#include "gui_canvaszoom.h"
#include "spicturegeometrychange.h"
#include "sstencildata.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>

#include <functional>

class CStencil;
class CStencilPainter;
class QPainter;

class CStencilLabel : public GUI::CBaseLabel, public GUI::CCanvasZoom {
    Q_OBJECT
public:
    static constexpr unsigned kMaxStencils = 200;
    static constexpr float fBORDER_SIZE = 3.0f;
    static constexpr float fZOOM_MAX = fZOOM_SIZE_MAX;
    static constexpr float fRADIUS_MIN = 6.0f;
    static constexpr unsigned kNone = 0xFFFFFFFFu;

    // The library's search, replaceable in tests: the result code, the best
    // source in bestX / bestY.
    using SearchFunction = std::function<int(const SStencilRawData &raw, unsigned index, unsigned short *picture,
                                             int width, int height, float &bestX, float &bestY)>;
    static SearchFunction s_Search;
    // The search on a worker thread under a progress window with a cancel
    // button (the default of s_Search).
    static int RunSearch(const SStencilRawData &raw, unsigned index, unsigned short *picture, int width, int height,
                         float &bestX, float &bestY);

    explicit CStencilLabel(CStencilPainter *painter);
    ~CStencilLabel() override;

    // Stencils.
    unsigned GetNumStencils() const;
    bool IsStencilValid(unsigned i) const;
    const SStencilData &GetStencilData(unsigned i);
    void SetStencilData(unsigned i, const SStencilData &data);
    unsigned AddStencil(const QPointF &pos);
    void DeleteSelected();
    void Clear();
    bool Select(unsigned i);
    void Deselect();
    void SelectOther(unsigned i, bool forward);
    unsigned SelectedIdx() const;
    bool IsSelected() const { return SelectedIdx() < kMaxStencils; }
    unsigned MouseOverIdx() const;
    bool IsMouseOver() const { return MouseOverIdx() < kMaxStencils; }
    void MoveSelected(const QPointF &delta);
    void SortStencils();
    void FindBestMatch(unsigned i);
    void DetectCollisions(unsigned i);
    bool UpdateStencilData(unsigned i, bool sort);
    SStencilRawData *GetStencilRawData();
    // The valid stencils into `raw`, without touching the canvas's own block.
    void FillStencilRawData(SStencilRawData &raw) const;
    // Moves every stencil with the picture through a crop, turn or flip. A
    // crop removes the stencils it leaves unable to work: the destination
    // cut away, or a part of the source disc.
    void ApplyGeometryChange(const SPictureGeometryChange &change);
    // The stencils ApplyGeometryChange would remove, as they are now.
    void FillStencilsTheChangeDrops(const SPictureGeometryChange &change, SStencilRawData &raw) const;
    CStencil *Stencil(unsigned i) const { return i < kMaxStencils ? m_apStencils[i] : nullptr; }

    // View.
    void CalcParam();
    void Update();
    void Reset();
    void Zoom(float f);
    void SetZoomFactor(float z);
    float GetZoomFactor() const { return m_fZoomFactor; }
    float GetZoomFactorMax() const;
    float CalcEnableZoomFactor() const;
    void SetInitialZoom();
    float GetZoomStrengthRel() const;
    void SetZoomStrengthRel(float s);
    QRectF GetZoomRect() const;
    QPointF GetImagePosRel(const QPoint &p) const;
    QPointF GetImagePos(const QPointF &q) const;
    float RadiusRelToRadius(float r) const;
    bool IsStencilEditEnabled() const;
    bool ShowSources() const;
    QSize ImageSize() const;
    const QPointF &Centre() const { return m_Centre; }
    const QRectF &CentreLimits() const { return m_CentreLimits; }
    const QRectF &ImageArea() const { return m_ImageArea; }
    bool IsPanning() const { return m_bPanning; }

signals:
    void SigUpdate();
    void SigSetNewStencil(bool state);
    void SigToggleBestMatch();
    void SigCreatePixmap();

public slots:
    void OnSetZoomCenter(const QPointF &rfPosRel);
    void OnWheel(int iDelta, const QPoint &rPos);
    void OnZoomIn();
    void OnZoomOut();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void OnMouseMove(const QPointF &p, const CImagePosRel &pos, bool held);
    void DrawStencils(QPainter &painter);
    void DrawNewStencilCursor(QPainter &painter);
    void RecordMouse(const QPoint &p);
    QSizeF FittedSize() const;

    CStencilPainter *m_pPainter;
    bool m_bPanning = false;
    bool m_bMouseInside = false;
    QPointF m_MousePosRel;
    QPointF m_LastMousePosRel;
    QRectF m_ImageRect;
    QRectF m_ImageArea;
    QRectF m_CentreLimits;
    CImagePosRel m_ImagePosRel;
    SStencilData m_Scratch;
    CStencil *m_apStencils[kMaxStencils];
    SStencilRawData m_RawData;
};

#endif
