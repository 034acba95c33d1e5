/*
 * Manages a fixed array of stencil slots on a zoomable picture. Valid stencils are kept at the
 * front, because adding uses their count as the next index and the search uses a slot's index in a
 * packed list. After a stencil changes, UpdateStencilData searches its best source, repeats the
 * search for stencils whose source it touches, and can sort by radius. CalcParam turns zoom and
 * centre into the image area, which the conversions between view and picture depend on, so it must
 * run after either changes.
 */
#include "cstencillabel.h"

#include "cstencil.h"
#include "cstencilelement.h"
#include "cstencilpainter.h"
#include "helper/helper_types.h"
#include "services/tavprogressthread.h"
#include "services/tavprogresswindow.h"

#include "MP_calc.h"

#include <QApplication>
#include <QCursor>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>
#include <vector>

// While this is empty FindBestMatch uses RunSearch; a function set here takes its place.
CStencilLabel::SearchFunction CStencilLabel::s_Search;

namespace {

// Swallows the user's input to the painter window while a search runs, so
// that no stencil changes under it; the progress window stays usable.
class CInputBlocker : public QObject {
public:
    // The filter reaches the window and the children it has at this moment; a child created later
    // is not covered. A null window makes the blocker do nothing. The pointer is not tracked, so
    // the window has to outlive this object.
    explicit CInputBlocker(QWidget *window) : m_pWindow(window)
    {
        if (m_pWindow)
            m_pWindow->installEventFilter(this);
        for (QWidget *w : m_pWindow ? m_pWindow->findChildren<QWidget *>() : QList<QWidget *>())
            w->installEventFilter(this);
    }
    ~CInputBlocker() override
    {
        if (!m_pWindow)
            return;
        m_pWindow->removeEventFilter(this);
        for (QWidget *w : m_pWindow->findChildren<QWidget *>())
            w->removeEventFilter(this);
    }

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        // Returning true ends the delivery of input events. Others, such as paint and timer
        // events, pass, so the window still redraws during the search.
        switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::Shortcut:
        case QEvent::ShortcutOverride: return true;
        default: return false;
        }
    }

private:
    QWidget *m_pWindow;
};

} // namespace

// Blocks its caller until the kernel returns, but keeps the interface alive: the kernel runs on a
// worker thread while this thread processes events. The kernel's result code is passed back, and
// bestX and bestY stay at -1 if it writes nothing to them.
int CStencilLabel::RunSearch(const SStencilRawData &raw, unsigned index, unsigned short *picture, int width, int height,
                             float &bestX, float &bestY)
{
    // The arrays are copied: the worker must not read the canvas's block.
    SStencilRawData block = raw;
    // Clears a request left from earlier, which could otherwise cancel this search at once. It is
    // cleared again at the end so that this search's request does not reach the next calculation.
    MP_UI_SetIsCalculatingCancelRequest(0);
    std::atomic<bool> done(false);
    int result = -2;
    float bx = -1.0f, by = -1.0f;
    {
        TavProgressThread progress(1, QCoreApplication::translate("ProgressWindowTitle", "Neuberechnung"), 500);
        TavProgressThread::OpenCategory(19, false);
        if (TavProgressWindow *w = progress.Window()) {
            QPushButton *cancel = w->EnableCancelButton(false);
            // The click just raises the flag; the wait below still lasts until the kernel has
            // returned. With the button as context the connection ends when the button is
            // destroyed.
            QObject::connect(cancel, &QPushButton::clicked, cancel, [] { MP_UI_SetIsCalculatingCancelRequest(1); });
        }
        // Declared after the progress object and therefore destroyed before it, so input works
        // again by the time the progress display goes.
        CInputBlocker blocker(QApplication::activeModalWidget());
        std::thread worker([&] {
            // The worker captures local variables by reference, so this scope must not be left
            // before the join.
            result = MP_MT_StencilFindBestMatch(block.iCount, int(index), block.afDestX, block.afDestY, block.afRadius,
                                                width, 1.0f, height, picture, &bx, &by);
            done = true;
        });
        // Events are handled for up to 20 milliseconds a round, and the short sleep keeps the loop
        // from using a full core.
        while (!done) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
            QThread::msleep(5);
        }
        // The join comes before result, bx and by are read: they are plain variables, and just
        // done is atomic.
        worker.join();
        TavProgressThread::AddMessage(19, 1.0f);
    }
    MP_UI_SetIsCalculatingCancelRequest(0);
    bestX = bx;
    bestY = by;
    return result;
}

CStencilLabel::CStencilLabel(CStencilPainter *painter) : GUI::CBaseLabel(painter), m_pPainter(painter)
{
    SetBorderSize(fBORDER_SIZE);
    // Without tracking, Qt sends move events only while a button is down, and hovering could not
    // be noticed.
    setMouseTracking(true);
    // All slots are created once and live as long as the label, so the loops below need no null
    // test; an empty slot is one that is not valid. The reference to the pointer is what fills the
    // array.
    for (CStencil *&s : m_apStencils)
        s = new CStencil(this);
}

CStencilLabel::~CStencilLabel()
{
    for (CStencil *s : m_apStencils)
        delete s;
}

// ---- stencils ----

unsigned CStencilLabel::GetNumStencils() const
{
    unsigned n = 0;
    for (const CStencil *s : m_apStencils)
        n += s->IsValid() ? 1 : 0;
    return n;
}

bool CStencilLabel::IsStencilValid(unsigned i) const { return i < kMaxStencils && m_apStencils[i]->IsValid(); }

const SStencilData &CStencilLabel::GetStencilData(unsigned i)
{
    if (IsStencilValid(i))
        return m_apStencils[i]->GetData();
    // Invalid indexes share one scratch record, reset on each such call. A caller who wants to
    // keep the data should copy it.
    m_Scratch.Reset();
    return m_Scratch;
}

void CStencilLabel::SetStencilData(unsigned i, const SStencilData &data)
{
    if (i < kMaxStencils)
        m_apStencils[i]->SetData(data);
}

unsigned CStencilLabel::AddStencil(const QPointF &pos)
{
    const unsigned n = GetNumStencils();
    // A full canvas returns kMaxStencils, which is no valid index, and Select or IsStencilValid
    // refuse it.
    if (n >= kMaxStencils)
        return n;
    SStencilData d = m_pPainter->GetDefaultStencilData();
    d.SetDst(pos);
    m_apStencils[n]->SetData(d);
    // Sorting swaps slot pointers, so the index n may then name another stencil. The pointer finds
    // it again: a new stencil with the largest radius ends at 0, and 0 is returned.
    CStencil *added = m_apStencils[n];
    UpdateStencilData(n, true);
    for (unsigned i = 0; i < kMaxStencils; ++i)
        if (m_apStencils[i] == added)
            return i;
    return n;
}

void CStencilLabel::DeleteSelected()
{
    const unsigned s = SelectedIdx();
    if (s >= kMaxStencils)
        return;
    // Closes the gap so that valid slots stay at the front: with five stencils, deleting index 1
    // moves 2, 3 and 4 down and copies the empty slot 5 into 4. CopyData also clears the handle
    // states, so the selection is gone afterwards.
    for (unsigned k = s + 1; k < kMaxStencils; ++k)
        m_apStencils[k - 1]->CopyData(*m_apStencils[k]);
    m_apStencils[kMaxStencils - 1]->Reset();
    // Steps backwards: the stencil before the deleted one is selected or, after index 0, the last
    // valid one.
    SelectOther(s, false);
    emit SigCreatePixmap();
}

void CStencilLabel::Clear()
{
    for (CStencil *s : m_apStencils)
        s->Reset();
}

bool CStencilLabel::Select(unsigned i)
{
    // The old selection goes first, so an invalid index leaves nothing selected.
    Deselect();
    return i < kMaxStencils && m_apStencils[i]->Select(true);
}

void CStencilLabel::Deselect()
{
    for (CStencil *s : m_apStencils)
        for (CStencilElement *e : s->m_apElements)
            e->m_bSelected = false;
}

void CStencilLabel::SelectOther(unsigned i, bool forward)
{
    unsigned b = i;
    // As many steps as slots: the search wraps round, tries the starting index last and ends with
    // no selection if no slot is valid.
    for (unsigned step = 0; step < kMaxStencils; ++step) {
        if (forward)
            b = (b + 1 > kMaxStencils - 1) ? 0 : b + 1; // kNone + 1 wraps to 0
        else
            b = (b == 0 || b > kMaxStencils) ? kMaxStencils - 1 : b - 1;
        if (Select(b))
            return;
    }
}

unsigned CStencilLabel::SelectedIdx() const
{
    for (unsigned i = 0; i < kMaxStencils; ++i)
        if (m_apStencils[i]->IsSelected())
            return i;
    return kNone;
}

unsigned CStencilLabel::MouseOverIdx() const
{
    for (unsigned i = 0; i < kMaxStencils; ++i)
        if (m_apStencils[i]->IsMouseOver())
            return i;
    return kNone;
}

void CStencilLabel::MoveSelected(const QPointF &delta)
{
    const unsigned s = SelectedIdx();
    if (s >= kMaxStencils)
        return;
    m_apStencils[s]->Move(delta);
    // A move leaves the radius alone, so the order holds and no sort is needed.
    UpdateStencilData(s, false);
}

void CStencilLabel::SortStencils()
{
    // Exchanges whole slots (data and handle states) so that a selection
    // follows its stencil.
    for (unsigned i = 0; i + 1 < kMaxStencils; ++i) {
        if (!m_apStencils[i]->IsValid())
            continue;
        // Puts the largest radius first: radii 2, 5, 3 become 5, 2, 3 and then 5, 3, 2. Invalid
        // slots are passed over and stay where they are.
        for (unsigned j = i + 1; j < kMaxStencils; ++j)
            if (m_apStencils[j]->IsValid() && m_apStencils[j]->GetData().fRadius > m_apStencils[i]->GetData().fRadius)
                std::swap(m_apStencils[i], m_apStencils[j]);
    }
}

void CStencilLabel::FindBestMatch(unsigned i)
{
    // A stencil whose source was set by hand has the flag off and is left alone.
    if (!IsStencilValid(i) || !m_pPainter->GetImageMetric().IsValid() || !m_apStencils[i]->GetData().bFindBestMatch)
        return;
    // The raw list leaves out invalid slots, so index i names the same stencil in both just while
    // the valid slots lie at the front. The count test rejects an index beyond the list.
    const SStencilRawData *raw = GetStencilRawData();
    if (int(i) >= raw->iCount)
        return;
    const Helper::SImageMetric &m = m_pPainter->GetImageMetric();
    float bx = -1.0f, by = -1.0f;
    // The conditional yields a temporary, which the const reference keeps alive to the end of the
    // function.
    const SearchFunction &search = s_Search ? s_Search : SearchFunction(&CStencilLabel::RunSearch);
    const int result = search(*raw, i, m.m_pData, m.m_Size.width(), m.m_Size.height(), bx, by);
    SStencilData d = m_apStencils[i]->GetData();
    if (result == 0)
        d.SetSrc(QPointF(bx, by));
    else if (result != MP_CANCELLED)
        d.bFindBestMatch = false; // a cancelled search leaves the stencil as it was
    // SetData keeps the handle states, so a selection survives the search. The signal below goes
    // out whatever the result was.
    SetStencilData(i, d);
    emit SigCreatePixmap();
}

void CStencilLabel::DetectCollisions(unsigned i)
{
    if (!IsStencilValid(i))
        return;
    // Searches again for stencils that copy from where stencil i changes the picture. This does
    // not spread further, since a search changes a source and not a destination.
    for (unsigned k = 0; k < kMaxStencils; ++k)
        if (k != i && m_apStencils[k]->DetectCollision(*m_apStencils[i]))
            FindBestMatch(k);
}

bool CStencilLabel::UpdateStencilData(unsigned i, bool sort)
{
    if (!IsStencilValid(i))
        return false;
    FindBestMatch(i);
    DetectCollisions(i);
    // Sorting comes last because both calls above use i, and a sort can put another stencil there.
    if (sort)
        SortStencils();
    return true;
}

namespace {

// A stencil moved through a change, and whether it still works as a stencil
// on the new picture: its destination pixel is in it and, after a crop, its
// whole source disc too, as the canvas would clamp it (a source disc the crop
// cuts has lost pixels the copy needs, and the canvas would move it inside).
bool MoveStencil(const SPictureGeometryChange &change, SStencilData &d)
{
    const int W = change.iWidth, H = change.iHeight;
    // The library works on the pixel a position falls on; that pixel's
    // centre is what moves with the picture.
    const QPointF dst = change.MapPoint(
        QPointF(SPictureGeometryChange::PixelCentre(d.dDstX, W), SPictureGeometryChange::PixelCentre(d.dDstY, H)));
    const QPointF src = change.MapPoint(
        QPointF(SPictureGeometryChange::PixelCentre(d.dSrcX, W), SPictureGeometryChange::PixelCentre(d.dSrcY, H)));
    // The record is overwritten even if the answer turns out to be false, so callers pass a copy.
    d.SetDst(dst);
    d.SetSrc(src);
    d.fRadius = float(change.ScaleShorterSide(d.fRadius));
    // Written as a negated range test so that NaN is rejected too.
    if (!(dst.x() >= 0.0 && dst.x() < 1.0 && dst.y() >= 0.0 && dst.y() < 1.0))
        return false;
    if (change.eKind != SPictureGeometryChange::eCrop)
        return true;
    // The radius is a fraction of the new shorter side and is converted for each axis: at 2000 by
    // 1000 and radius 0.1, rx is 0.05 and ry 0.1, so the source must lie within 0.05 to 0.95
    // across and 0.1 to 0.9 down. CStencil::Update clamps to the same range.
    const double w = change.NewWidth(), h = change.NewHeight(), shorter = std::min(w, h);
    const double rx = double(d.fRadius) * shorter / w, ry = double(d.fRadius) * shorter / h;
    return src.x() >= rx && src.x() <= 1.0 - rx && src.y() >= ry && src.y() <= 1.0 - ry;
}

// Adds one stencil to the kernel's list.
void AppendRawStencil(SStencilRawData &raw, const SStencilData &d)
{
    // There is no bounds test: callers reset the list first and add at most one entry per slot.
    const int k = raw.iCount++;
    raw.afDestX[k] = float(d.dDstX);
    raw.afDestY[k] = float(d.dDstY);
    raw.afSourceX[k] = float(d.dSrcX);
    raw.afSourceY[k] = float(d.dSrcY);
    raw.afRadius[k] = d.fRadius;
}

} // namespace

void CStencilLabel::FillStencilsTheChangeDrops(const SPictureGeometryChange &change, SStencilRawData &raw) const
{
    ResetStencilRawData(raw);
    if (!change.IsValid())
        return;
    for (const CStencil *s : m_apStencils) {
        if (!s->IsValid())
            continue;
        SStencilData moved = s->GetData();
        if (MoveStencil(change, moved))
            continue;
        // The stencil goes in with its old position, not the moved one. This has to be called
        // before ApplyGeometryChange, which discards these stencils.
        AppendRawStencil(raw, s->GetData());
    }
}

void CStencilLabel::ApplyGeometryChange(const SPictureGeometryChange &change)
{
    if (!change.IsValid())
        return;
    // The survivors are gathered first, as the reset below empties the slots they come from.
    // Refilling from index 0 closes the gaps, and the reset also clears any selection.
    std::vector<SStencilData> kept;
    for (const CStencil *s : m_apStencils) {
        if (!s->IsValid())
            continue;
        SStencilData d = s->GetData();
        if (MoveStencil(change, d))
            kept.push_back(d);
    }
    // Slots in the old order: a crop scales every radius alike, so the
    // order by radius holds.
    for (CStencil *s : m_apStencils)
        s->Reset();
    for (std::size_t i = 0; i < kept.size() && i < kMaxStencils; ++i)
        m_apStencils[i]->SetData(kept[i]);
}

void CStencilLabel::FillStencilRawData(SStencilRawData &raw) const
{
    ResetStencilRawData(raw);
    for (const CStencil *s : m_apStencils) {
        if (!s->IsValid())
            continue;
        AppendRawStencil(raw, s->GetData());
    }
}

SStencilRawData *CStencilLabel::GetStencilRawData()
{
    // The block belongs to the label and is filled anew on each call, so an earlier pointer then
    // shows the new content.
    FillStencilRawData(m_RawData);
    return &m_RawData;
}

// ---- view ----

QSize CStencilLabel::ImageSize() const
{
    const Helper::SImageMetric &m = m_pPainter->GetImageMetric();
    return m.IsValid() ? QSize(m.m_Size.width(), m.m_Size.height()) : QSize(0, 0);
}

QSizeF CStencilLabel::FittedSize() const
{
    const QSize s = ImageSize();
    // The safe rectangle shrunk to the picture's aspect ratio.
    return Helper::MathAdjustAspect(fSafeContentsRect().size(), QSizeF(s));
}

void CStencilLabel::CalcParam()
{
    // Cleared before the checks, so that after an early return the conversions see an empty area
    // and give their fallback values.
    m_ImageRect = QRectF();
    m_ImageArea = QRectF();
    const QRectF safe = fSafeContentsRect();
    if (safe.width() <= 0 || safe.height() <= 0 || !m_pPainter->GetImageMetric().IsValid() || m_fZoomFactor <= 0)
        return;
    const QSize s = ImageSize();
    m_ImageRect = QRectF(0, 0, s.width(), s.height());
    const QSizeF fitted = FittedSize();
    if (fitted.width() <= 0 || fitted.height() <= 0)
        return;
    m_FitRatio = FitRatio(safe.size(), fitted);
    const float zw = float(fitted.width()) * m_fZoomFactor, zh = float(fitted.height()) * m_fZoomFactor;
    const float cw = float(safe.width()), ch = float(safe.height());
    // For one axis, c is the view's length and z the zoomed picture's. lo and hi are the start
    // positions that put the picture's end or its start at the view's middle. A larger picture
    // gets a centre range that leaves no empty margin: c 400 and z 800 give lo -600, hi 200 and a
    // range from 0.25 to 0.75. A picture that fits is fixed at 0.5, the middle.
    auto limits = [](float c, float z, float &lo, float &hi, float &a, float &b) {
        lo = 0.5f * c - z;
        hi = 0.5f * c;
        const float f = c - z;
        if (f < 0) {
            a = Helper::MathPos(lo, hi, f);
            b = Helper::MathPos(lo, hi, 0.0f);
        } else {
            a = b = 0.5f;
        }
    };
    float xlo, xhi, l, r, ylo, yhi, t, bt;
    limits(cw, zw, xlo, xhi, l, r);
    limits(ch, zh, ylo, yhi, t, bt);
    m_CentreLimits = QRectF(QPointF(l, t), QPointF(r, bt));
    // Zooming out narrows the range, so a centre that was allowed before may have to move.
    m_Centre.setX(std::clamp(float(m_Centre.x()), l, r));
    m_Centre.setY(std::clamp(float(m_Centre.y()), t, bt));
    // The picture moves against the centre, hence 1 minus it: in the 400 and 800 example a centre
    // of 0.25 gives a start of 0, the picture's left edge at the view's left.
    m_ImageArea = QRectF(safe.x() + Helper::MathLerp(xlo, xhi, 1.0f - float(m_Centre.x())),
                         safe.y() + Helper::MathLerp(ylo, yhi, 1.0f - float(m_Centre.y())), zw, zh);
}

void CStencilLabel::Update()
{
    CalcParam();
    for (CStencil *s : m_apStencils)
        if (s->IsValid())
            s->Update();
    // The lower-case update is Qt's own and schedules a repaint.
    update();
}

void CStencilLabel::Reset()
{
    // Resets the view and the mouse state; the stencils stay, and Clear removes those.
    m_bPanning = false;
    m_bMouseInside = false;
    ResetCanvasZoom();
    m_MousePosRel = QPointF(0, 0);
    m_LastMousePosRel = QPointF(0, 0);
    m_ImageRect = QRectF();
    m_ImageArea = QRectF();
    m_CentreLimits = QRectF();
    m_ImagePosRel.Reset();
    ResetStencilRawData(m_RawData);
}

float CStencilLabel::GetZoomFactorMax() const
{
    const QRectF safe = fSafeContentsRect();
    const QSize s = ImageSize();
    if (s.isEmpty() || safe.width() <= 0 || safe.height() <= 0)
        return 1.0f;
    return FactorMax(QSizeF(s), safe.size());
}

// Factor 1 is the fitted picture. std::clamp requires the maximum to be no less than 1.
void CStencilLabel::SetZoomFactor(float z) { m_fZoomFactor = std::clamp(z, 1.0f, GetZoomFactorMax()); }

void CStencilLabel::Zoom(float f)
{
    // The image rectangle is filled by CalcParam, so zooming does nothing until that has run with
    // a valid picture.
    if (fSafeContentsRect().isEmpty() || m_ImageRect.isEmpty())
        return;
    SetZoomFactor(f * m_fZoomFactor);
    CalcParam();
}

float CStencilLabel::CalcEnableZoomFactor() const
{
    if (!m_pPainter->GetImageMetric().IsValid())
        return 1.0f;
    const QSizeF f = FittedSize();
    const float m = float(std::min(f.width(), f.height()));
    // The factor that brings the fitted picture's shorter side to about 667 pixels: 500 gives
    // 1.33, while 800 needs no enlargement and gives 1.
    return m > 0 ? std::max(666.6667f / m, 1.0f) : 1.0f;
}

void CStencilLabel::SetInitialZoom()
{
    const float e = CalcEnableZoomFactor();
    // Goes ten percent beyond that factor, so 1.33 becomes about 1.47, still limited by
    // SetZoomFactor. CalcParam has to follow before the area matches.
    SetZoomFactor(e > 1.0f ? e * 1.1f : 1.0f);
}

float CStencilLabel::GetZoomStrengthRel() const
{
    // Measured in zoom steps, not in the factor, so equal changes of strength multiply the zoom
    // equally. SetZoomStrengthRel is the reverse: strength 0 gives the power 0 and factor 1.
    return Helper::MathPos(0.0f, Steps(GetZoomFactorMax()), Steps(m_fZoomFactor));
}

void CStencilLabel::SetZoomStrengthRel(float s)
{
    SetZoomFactor(std::pow(fZOOM_DELTA, Helper::MathLerp(0.0f, Steps(GetZoomFactorMax()), s)));
}

QRectF CStencilLabel::GetZoomRect() const { return VisibleRel(fSafeContentsRect(), m_ImageArea); }

QPointF CStencilLabel::GetImagePosRel(const QPoint &p) const
{
    const QRectF safe = fSafeContentsRect();
    // The fallback (-1, -1) lies outside the picture, so IsHittingImage rejects it.
    if (safe.isEmpty() || m_ImageArea.isEmpty())
        return QPointF(-1, -1);
    const QPointF uv = MousePosToRel(p);
    const float ax = float(m_ImageArea.x()), ay = float(m_ImageArea.y());
    // Takes the area's start off the view position and divides by its size: position 500 with an
    // area from 100 and 800 wide gives 0.5. The result is not clamped, so points beside the
    // picture fall outside 0 to 1.
    const float x =
        Helper::MathLerp(-ax, -ax + float(safe.width()) + 2 * fBORDER_SIZE, float(uv.x())) / float(m_ImageArea.width());
    const float y = Helper::MathLerp(-ay, -ay + float(safe.height()) + 2 * fBORDER_SIZE, float(uv.y())) /
                    float(m_ImageArea.height());
    return QPointF(x, y);
}

QPointF CStencilLabel::GetImagePos(const QPointF &q) const
{
    if (m_ImageArea.isEmpty())
        return QPointF(0, 0);
    // The reverse of GetImagePosRel: 0.5 in an area from 100 and 800 wide gives 500.
    return QPointF(float(m_ImageArea.x() + q.x() * m_ImageArea.width()),
                   float(m_ImageArea.y() + q.y() * m_ImageArea.height()));
}

float CStencilLabel::RadiusRelToRadius(float r) const
{
    if (m_ImageArea.isEmpty())
        return 0.0f;
    // Uses the shorter side, as the stored radius does: 0.1 in an area of 800 by 600 is 60 pixels.
    return r * float(std::min(m_ImageArea.width(), m_ImageArea.height()));
}

bool CStencilLabel::IsStencilEditEnabled() const
{
    // Asks whether the smallest permitted stencil would be large enough on screen, so the answer
    // depends on the zoom and not on the stencils present.
    return RadiusRelToRadius(SStencilData::fRADIUS_REL_MIN) >= fRADIUS_MIN;
}

bool CStencilLabel::ShowSources() const { return m_pPainter->IsShowSources(); }

void CStencilLabel::OnSetZoomCenter(const QPointF &rfPosRel)
{
    // Stored as given; the next CalcParam clamps it to the permitted range.
    m_Centre = rfPosRel;
    emit SigUpdate();
}

void CStencilLabel::OnWheel(int iDelta, const QPoint &rPos)
{
    // Zoom recalculates the image area first, so that the mouse position recorded next refers to
    // the new view.
    Zoom(WheelStep(iDelta));
    RecordMouse(rPos);
    // Zooming out can make stencils too small to edit, and placing a new one is then called off.
    if (!IsStencilEditEnabled())
        emit SigSetNewStencil(false);
    emit SigUpdate();
}

// The cursor's screen position is mapped into the label, so this acts like one wheel step at the
// mouse.
void CStencilLabel::OnZoomIn() { OnWheel(1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::OnZoomOut() { OnWheel(-1, mapFromGlobal(QCursor::pos())); }

void CStencilLabel::RecordMouse(const QPoint &p)
{
    m_MousePosRel = MousePosToRel(p);
    // Depends on the current image area and is out of date once zoom or centre change.
    m_ImagePosRel = GetImagePosRel(p);
}
