// The canvas of the geometry painter: the current result picture rendered
// with the mask its geometries make, and the 32 geometries drawn over it.
// It holds the list of geometries and its operations (select, add, invert,
// duplicate, delete) and exchanges them with a picker in geometry mode.
#ifndef CGEOMETRYLABEL_H
#define CGEOMETRYLABEL_H

#include "gui_handlelabel.h"
#include "helper/helper_buffers.h"
#include "helper/helper_types.h"
#include "sgeometrydata.h"

#include <QSize>

#include <functional>

class CGeometry;
class CGeometryPainter;
class TavDocument;
class TavPositionPicker;

class CGeometryLabel : public GUI::CHandleLabel {
    Q_OBJECT
public:
    static constexpr unsigned kGeometries = 32;
    // The margin around the picture in which markers and handles still fit.
    static constexpr int kMargin = 6;

    // document: where the result picture comes from; null gives none.
    CGeometryLabel(CGeometryPainter *painter, TavDocument *document);
    ~CGeometryLabel() override;

    void Reset();
    void SetWorkingSize(const QSize &size) { m_WorkingSize = size; }
    QSize WorkingSize() const { return m_WorkingSize; }
    void Update();
    void OnTimer(float ms);
    float AnimationTime() const { return m_fAnimationTime; }

    const Helper::SRangedRect<int> &GetImageFrame() const { return m_ImageFrame; }
    const Helper::SRangedRect<int> &GetFrame() const { return m_Frame; }
    bool IsHittingFrame(const QPoint &p) const;

    CGeometry *Geometry(unsigned i) const { return i < kGeometries ? m_ppGeometries[i] : nullptr; }
    unsigned GetNumGeometries() const;
    bool IsGeometryInUse() const;
    unsigned GetUnusedGeometry() const;
    bool IsGeometryUnused() const;
    unsigned GetHighestUsedGeometry() const;
    unsigned GetSelectedGeometry() const;
    bool IsGeometrySelected() const;

    void SelectGeometry(unsigned i);
    void DeselectGeometries();
    void SelectOther(bool next);
    void AddGeometry(bool positive);
    void InvertGeometry(unsigned i);
    void InvertSelectedGeometry();
    void InvertAll();
    void DeleteSelectedGeometry();
    void DuplicateSelectedGeometry();
    void MoveSelectedGeometry(const QPoint &d);
    const SGeometryData &GetSelectedData() const;
    void SetSelectedData(const SGeometryData &data);

    void SetGeometries(const TavPositionPicker *picker);
    void GetGeometries(TavPositionPicker *picker) const;

    // The 256 floats last handed to the preview.
    const float *GeometryRow() const { return m_pfGeometryRow; }

    // Test seam: where the result picture comes from (the document when unset).
    static std::function<unsigned short *(int *, int *)> s_ResultSource;
    unsigned short *ResultPicture(int *width, int *height) const;

signals:
    void SigUpdate();

protected:
    void HandlesChanged(QEvent::Type) override { emit SigUpdate(); }
    void paintEvent(QPaintEvent *event) override;

private:
    CGeometryPainter *m_pPainter;
    TavDocument *m_pDocument;
    float m_fAnimationTime = 0.0f;
    QSize m_WorkingSize;
    Helper::CGrowingBuffer<unsigned int> m_Buffer;
    Helper::SRangedRect<int> m_Frame;
    Helper::SRangedRect<int> m_ImageFrame;
    CGeometry *m_ppGeometries[kGeometries];
    float m_pfGeometryRow[8 * kGeometries];
};

#endif
