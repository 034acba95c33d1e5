/*
 * Renders the result picture with its geometry mask into a pixmap and manages a fixed set of
 * geometry slots drawn on top of it. Update works out the frames, refreshes the slots, packs their
 * data into one row of floats and hands that row with the picture to the preview function;
 * paintEvent later draws the stored pixmap and the slots. Update does nothing until SetWorkingSize
 * has been given the size of the current picture. The editing methods change the slots, and
 * GetGeometries carries the outcome to a picker.
 */
#include "cgeometrylabel.h"

#include "cgeometry.h"
#include "cgeometrypainter.h"
#include "gui_kit.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavpixmapcreator.h"
#include "tavpositionpicker.h"

#include "MP_calc.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>

std::function<unsigned short *(int *, int *)> CGeometryLabel::s_ResultSource;

// Both sizes are zeroed first, so a label with neither a source nor a document returns null with a
// size of 0 x 0.
unsigned short *CGeometryLabel::ResultPicture(int *width, int *height) const
{
    *width = *height = 0;
    if (s_ResultSource)
        return s_ResultSource(width, height);
    return m_pDocument ? m_pDocument->GetActualResultBuffer(width, height) : nullptr;
}

// The label owns the slots and deletes them in its destructor. The handles are passed on in slot
// order, and Reset runs last because it calls into the geometries and gives m_pfGeometryRow its
// first values.
CGeometryLabel::CGeometryLabel(CGeometryPainter *painter, TavDocument *document)
    : GUI::CHandleLabel(painter), m_pPainter(painter), m_pDocument(document)
{
    for (unsigned i = 0; i < kGeometries; ++i) {
        m_ppGeometries[i] = new CGeometry(this, i);
        if (painter) {
            connect(m_ppGeometries[i], &CGeometry::SigUpdateGeometry, painter, &CGeometryPainter::OnUpdateGeometry);
            connect(m_ppGeometries[i], &CGeometry::SigSelectionChanged, painter, &CGeometryPainter::OnSelectionChanged);
        }
    }
    SetHandles(std::vector<GUI::IPointerHandle *>(std::begin(m_ppGeometries), std::end(m_ppGeometries)));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Without tracking, Qt delivers move events only while a mouse button is held.
    setMouseTracking(true);
    Reset();
}

CGeometryLabel::~CGeometryLabel()
{
    for (CGeometry *g : m_ppGeometries)
        delete g;
}

// Clears the working size too, so Update returns early until SetWorkingSize is called again.
void CGeometryLabel::Reset()
{
    m_fAnimationTime = 0.0f;
    m_WorkingSize = QSize(0, 0);
    m_Frame = Helper::SRangedRect<int>();
    m_ImageFrame = Helper::SRangedRect<int>();
    for (CGeometry *g : m_ppGeometries)
        g->Reset();
    std::fill(std::begin(m_pfGeometryRow), std::end(m_pfGeometryRow), 0.0f);
}

bool CGeometryLabel::IsHittingFrame(const QPoint &p) const
{
    const QRect frame = m_Frame;
    return frame.isValid() && frame.contains(p);
}

// Each early return keeps the pixmap of the last successful call, so the widget goes on showing
// that one.
void CGeometryLabel::Update()
{
    int w = 0, h = 0;
    unsigned short *picture = ResultPicture(&w, &h);
    // The picture must still be the one the window was opened on.
    if (m_WorkingSize.width() <= 0 || m_WorkingSize.height() <= 0 || !picture || QSize(w, h) != m_WorkingSize)
        return;
    const QRect contents = contentsRect();
    const int W = contents.width(), H = contents.height();
    // Up to 12 pixels leave nothing between the margins; at 13 the view is one pixel wide.
    if (W <= 2 * kMargin || H <= 2 * kMargin)
        return;
    // Ranges are inclusive. Contents 812 pixels wide give m_Frame the range 0 to 811, a vw of 800
    // and a view from 6 to 805.
    m_Frame.SetRange(Helper::SRange<int>(0, W - 1), Helper::SRange<int>(0, H - 1));
    const int vw = W - 2 * kMargin, vh = H - 2 * kMargin;
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    MP_UI_previewGeometryViewCalcValues(vw, vh, w, h, &left, &top, &right, &bottom);
    const Helper::SRangedRectRel rel(left, top, right, bottom);
    Helper::SRangedRect<int> view;
    view.SetRange(Helper::SRange<int>(kMargin, vw + kMargin - 1), Helper::SRange<int>(kMargin, vh + kMargin - 1));
    view.Maximise();
    m_ImageFrame = Helper::CombineRects(view, rel);
    m_ImageFrame.InheritRange();
    // The frame is the image frame grown by the margin on each side. An image from 6 to 805 gives
    // 0 to 811, which just fits the range set above.
    const int frameLeft = m_ImageFrame.Left() - kMargin, frameTop = m_ImageFrame.Top() - kMargin;
    const int frameRight = m_ImageFrame.Right() + kMargin, frameBottom = m_ImageFrame.Bottom() + kMargin;
    m_Frame.Set(frameLeft, frameTop, frameRight, frameBottom);
    m_Frame.InheritRange();
    // The geometries follow after both frames, so one that asks for GetImageFrame or GetFrame gets
    // the new values.
    for (CGeometry *g : m_ppGeometries)
        g->Update();

    // A null row with count 0 goes to the preview while the painter hides its geometries or the
    // display choice is 0. GeometryRow then still returns the values of an earlier pass.
    const float *row = nullptr;
    int count = 0;
    if (m_pPainter && m_pPainter->ShowGeometries() && m_pPainter->GetDisplayGeometries() != 0) {
        // The slots share this row, so it is cleared first; a place not written in this pass would
        // otherwise keep its old value.
        std::fill(std::begin(m_pfGeometryRow), std::end(m_pfGeometryRow), 0.0f);
        for (const CGeometry *g : m_ppGeometries)
            g->GetData(m_pfGeometryRow);
        row = m_pfGeometryRow;
        count = static_cast<int>(8 * kGeometries);
    }
    m_Buffer.tCreate(static_cast<uint32_t>(vw) * static_cast<uint32_t>(vh));
    unsigned int *pixels = m_Buffer.GetData();
    if (!pixels)
        return;
    const float weight = m_pPainter ? m_pPainter->OverlayWeight() : 0.5f;
    if (MP_UI_previewGeometryViewGeometries(vw, vh, pixels, w, h, picture, weight, row, count) != 1)
        return;
    // A QImage built on a pointer does not copy the pixels but reads m_Buffer, so the buffer must
    // not be resized before the pixmap has been made. A line is 4 * vw bytes, with no padding.
    QImage image(reinterpret_cast<const uchar *>(pixels), vw, vh, 4 * vw, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

// Advances the animation clock and wraps it into a period of 2000: 1950 plus 100 gives 2050, which
// becomes 50. A value that is not finite is dropped, since it would stay in the sum for good.
void CGeometryLabel::OnTimer(float ms)
{
    if (!HasPixmap() || !std::isfinite(ms))
        return;
    float t = m_fAnimationTime + ms;
    t = t - std::floor(t / 2000.0f) * 2000.0f;
    m_fAnimationTime = std::max(t, 0.0f);
}

// ------------------------------------------------------------- counting

unsigned CGeometryLabel::GetNumGeometries() const
{
    return static_cast<unsigned>(std::count_if(std::begin(m_ppGeometries), std::end(m_ppGeometries),
                                               [](const CGeometry *g) { return g->IsInUse(); }));
}

bool CGeometryLabel::IsGeometryInUse() const { return GetNumGeometries() > 0; }

// Finds the lowest free slot. With none free the result is the largest unsigned value, so callers
// need just one test against kGeometries. The other index getters report failure in the same way.
unsigned CGeometryLabel::GetUnusedGeometry() const
{
    for (unsigned i = 0; i < kGeometries; ++i)
        if (!m_ppGeometries[i]->IsInUse())
            return i;
    return static_cast<unsigned>(-1);
}

bool CGeometryLabel::IsGeometryUnused() const { return GetUnusedGeometry() < kGeometries; }

unsigned CGeometryLabel::GetHighestUsedGeometry() const
{
    // The test runs before the decrement, so the body sees 31 down to 0 and the unsigned index
    // does not wrap inside it.
    for (unsigned i = kGeometries; i-- > 0;)
        if (m_ppGeometries[i]->IsInUse())
            return i;
    return static_cast<unsigned>(-1);
}

unsigned CGeometryLabel::GetSelectedGeometry() const
{
    for (unsigned i = 0; i < kGeometries; ++i)
        if (m_ppGeometries[i]->IsSelected())
            return i;
    return static_cast<unsigned>(-1);
}

bool CGeometryLabel::IsGeometrySelected() const { return GetSelectedGeometry() < kGeometries; }

// -------------------------------------------------------------- editing

void CGeometryLabel::SelectGeometry(unsigned i)
{
    if (i >= kGeometries || !m_ppGeometries[i]->IsInUse())
        return;
    // Clearing the others first leaves slot i as the single selection.
    DeselectGeometries();
    m_ppGeometries[i]->Select();
}

void CGeometryLabel::DeselectGeometries()
{
    for (CGeometry *g : m_ppGeometries)
        g->Deselect();
}

// Steps through slots 0 to h in a ring. With slots 0 to 2 in use, next goes from 2 to 0 and
// previous from 0 to 2. If the slot reached is not in use, SelectGeometry returns and the
// selection stays as it was.
void CGeometryLabel::SelectOther(bool next)
{
    const unsigned h = GetHighestUsedGeometry();
    if (h >= kGeometries)
        return;
    const unsigned s = GetSelectedGeometry();
    unsigned i;
    if (next) {
        i = s < kGeometries ? s + 1 : 0;
        if (i > h)
            i = 0;
    } else {
        i = s - 1; // from slot 0 or with none selected this wraps past h
        if (i > h)
            i = h;
    }
    SelectGeometry(i);
}

void CGeometryLabel::AddGeometry(bool positive)
{
    const unsigned u = GetUnusedGeometry();
    // With no free slot this returns before deselecting, so the selection survives.
    if (u >= kGeometries)
        return;
    DeselectGeometries();
    m_ppGeometries[u]->SetDefaults(positive);
    m_ppGeometries[u]->Select();
}

void CGeometryLabel::InvertGeometry(unsigned i)
{
    if (i >= kGeometries || !m_ppGeometries[i]->IsInUse())
        return;
    SGeometryData data = m_ppGeometries[i]->GetData();
    data.Type = data.Type == SGeometryData::ePOSITIVE ? SGeometryData::eNEGATIVE : SGeometryData::ePOSITIVE;
    m_ppGeometries[i]->SetData(data);
}

// With nothing selected the index is out of range, and InvertGeometry ignores it.
void CGeometryLabel::InvertSelectedGeometry() { InvertGeometry(GetSelectedGeometry()); }

void CGeometryLabel::InvertAll()
{
    for (unsigned i = 0; i < kGeometries; ++i)
        InvertGeometry(i);
}

// Closes the gap by moving the later slots down one place. Deleting slot 1 of 0 to 3 copies 2 to 1
// and 3 to 2, and slot 2 ends up selected. The loop must run upwards so that each slot is read
// before it is overwritten.
void CGeometryLabel::DeleteSelectedGeometry()
{
    const unsigned s = GetSelectedGeometry();
    if (s >= kGeometries)
        return;
    DeselectGeometries();
    for (unsigned i = s + 1; i < kGeometries; ++i)
        m_ppGeometries[i - 1]->CopyData(*m_ppGeometries[i]);
    m_ppGeometries[kGeometries - 1]->Reset();
    const unsigned h = GetHighestUsedGeometry();
    if (h < kGeometries)
        m_ppGeometries[h]->Select();
}

void CGeometryLabel::DuplicateSelectedGeometry()
{
    // Both indices are read before DeselectGeometries, after which the source could no longer be
    // found.
    const unsigned s = GetSelectedGeometry();
    const unsigned u = GetUnusedGeometry();
    if (s >= kGeometries || u >= kGeometries)
        return;
    DeselectGeometries();
    m_ppGeometries[u]->CopyData(*m_ppGeometries[s]);
    m_ppGeometries[u]->SetDefaultPosition();
    m_ppGeometries[u]->Select();
}

void CGeometryLabel::MoveSelectedGeometry(const QPoint &d)
{
    const unsigned s = GetSelectedGeometry();
    if (s < kGeometries)
        m_ppGeometries[s]->Move(d);
}

// Returns a reference to one static object that is refilled on each call, so a caller must copy
// the data to keep it past the next call. With nothing selected it holds the reset state.
const SGeometryData &CGeometryLabel::GetSelectedData() const
{
    static SGeometryData data;
    data.Reset();
    const unsigned s = GetSelectedGeometry();
    if (s < kGeometries)
        data = m_ppGeometries[s]->GetData();
    return data;
}

void CGeometryLabel::SetSelectedData(const SGeometryData &data)
{
    const unsigned s = GetSelectedGeometry();
    if (s < kGeometries)
        m_ppGeometries[s]->SetData(data);
}

void CGeometryLabel::SetGeometries(const TavPositionPicker *picker)
{
    if (!picker)
        return;
    for (CGeometry *g : m_ppGeometries)
        g->SetData(picker);
}

void CGeometryLabel::GetGeometries(TavPositionPicker *picker) const
{
    if (!picker)
        return;
    // Reset first, so that a geometry deleted from the canvas does not live on in the picker's old
    // values.
    picker->ResetToDefaultValues(true);
    for (const CGeometry *g : m_ppGeometries)
        g->GetData(picker);
}

// ------------------------------------------------------------- events


void CGeometryLabel::paintEvent(QPaintEvent *)
{
    const QPixmap p = pixmap();
    if (!GUI::IsPixmapValid(&p))
        return;
    QPainter painter(this);
    // Source mode replaces the pixels below, alpha included, instead of blending. The pixmap
    // starts at the margin, where Update placed the view, and must be drawn before the geometries
    // or it would cover them.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawPixmap(QRectF(kMargin, kMargin, p.width(), p.height()), p, QRectF(p.rect()));
    for (const CGeometry *g : m_ppGeometries)
        g->OnPaint(painter);
    painter.end();
}
