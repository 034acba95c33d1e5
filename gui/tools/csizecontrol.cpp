/*
 * Creates and owns the eight handles of one geometry and passes updates, painting and mouse events
 * on to them in array order. The handles call back into GetMinHandleDistance to size their own hit
 * areas, which makes this class the place where handles learn about their neighbours. A disabled
 * handle reports alignment 0, and that is how the distance search leaves it out.
 */
#include "csizecontrol.h"

#include "cgeometry.h"
#include "csizehandle.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

CSizeControl::CSizeControl(CGeometry *owner) : m_pOwner(owner)
{
    // Sums of the side bits 1 left, 2 top, 4 right and 8 bottom: first the corners, so 3 is top
    // left and 12 bottom right, then the four sides. Later handles are painted over earlier ones.
    const unsigned alignments[kHandles] = {3, 6, 12, 9, 1, 2, 4, 8};
    for (int i = 0; i < kHandles; ++i)
        m_ppHandles[i] = new CSizeHandle(this, alignments[i]);
}

CSizeControl::~CSizeControl()
{
    for (CSizeHandle *h : m_ppHandles)
        delete h;
}

bool CSizeControl::IsActive() const
{
    // One handle is enough; a disabled handle answers false whatever its stored flags say.
    return std::any_of(std::begin(m_ppHandles), std::end(m_ppHandles),
                       [](const CSizeHandle *h) { return h->IsActive(); });
}

bool CSizeControl::IsMouseOver() const
{
    return std::any_of(std::begin(m_ppHandles), std::end(m_ppHandles),
                       [](const CSizeHandle *h) { return h->IsMouseOver(); });
}

void CSizeControl::Reset()
{
    for (CSizeHandle *h : m_ppHandles)
        h->Reset();
}

void CSizeControl::Update()
{
    for (CSizeHandle *h : m_ppHandles)
        h->Update();
}

void CSizeControl::Draw(QPainter &painter) const
{
    for (const CSizeHandle *h : m_ppHandles)
        h->Draw(painter);
}

void CSizeControl::OnLeaveEvent()
{
    for (CSizeHandle *h : m_ppHandles)
        h->OnLeaveEvent();
}

void CSizeControl::OnMousePressEvent(const QMouseEvent *event)
{
    for (CSizeHandle *h : m_ppHandles)
        h->OnMousePressEvent(event);
}

void CSizeControl::OnMouseMoveEvent(const QMouseEvent *event)
{
    for (CSizeHandle *h : m_ppHandles)
        h->OnMouseMoveEvent(event);
}

void CSizeControl::OnMouseReleaseEvent(const QMouseEvent *event)
{
    for (CSizeHandle *h : m_ppHandles)
        h->OnMouseReleaseEvent(event);
}

int CSizeControl::DetermineMinDistane(int m, unsigned a, unsigned b, const QPoint &p, const QPoint &q)
{
    // Mask 10 keeps the top and bottom bits, mask 5 left and right. Handles with equal vertical
    // bits share a height, so x separates them: 3 and 6 compare x. 3 and 9 share the left side and
    // compare y. 3 and 12 differ in both and leave m as it was.
    if ((a & 10u) == (b & 10u))
        m = std::min(m, std::abs(p.x() - q.x()));
    else if ((a & 5u) == (b & 5u))
        m = std::min(m, std::abs(p.y() - q.y()));
    return std::max(m, 0);
}

int CSizeControl::GetMinHandleDistance(unsigned alignment) const
{
    int m = INT_MAX;
    const QPoint centre = m_pOwner->GetCenter();
    for (const CSizeHandle *i : m_ppHandles) {
        // If the requested handle is disabled no entry matches, and the result stays INT_MAX.
        if (i->GetAlignment() != alignment || alignment == 0)
            continue;
        // Alignment 0 stands for the centre: a left handle (1) is compared by x and a top handle
        // (2) by y, while a corner matches neither test.
        m = DetermineMinDistane(m, alignment, 0, centre, i->GetPos());
        for (const CSizeHandle *j : m_ppHandles)
            if (j->GetAlignment() != 0 && j->GetAlignment() != alignment)
                m = DetermineMinDistane(m, alignment, j->GetAlignment(), j->GetPos(), i->GetPos());
    }
    return m;
}
