/*
 * Renders the images of the series into one strip bitmap and draws a white line over it at the
 * play position. Rendering is costly and happens on request: OnUpdateTimeline() just sets a flag,
 * and the next Update() with a usable size builds the strip. Every Update() that finds such a size
 * ends in a repaint, where paintEvent() draws the stored pixmap and places the line anew from the
 * player's fPosRel.
 */
#include "csequencetimelinelabel.h"
#include "mp_log.h"

#include "MP_calc.h"
#include "csequenceplayer.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

CSequenceTimelineLabel::CSequenceTimelineLabel(CSequencePlayer *player, QWidget *parent)
    : GUI::CDragPositionBase<CSequenceLabel>(player, parent)
{
}

void CSequenceTimelineLabel::Update()
{
    // Cleared first, so that a label without room leaves an empty strip: no drag can start on it
    // and PosRel() gives 0.
    m_TimelineRect = QRectF();
    const QRectF safe = fSafeContentsRect();
    if (!(safe.width() > 0.0) || !(safe.height() > 0.0))
        return;
    m_TimelineRect = safe;
    const int w = int(std::lround(safe.width())), h = int(std::lround(safe.height()));
    if (w <= 0 || h <= 0)
        return;
    m_Buffer.tCreate(uint32_t(w) * uint32_t(h));
    // The returns above leave the flag set, so a request made while the label has no size is
    // served later. Once tried, the request is spent, whether or not a strip came out.
    if (m_bUpdateTimeline) {
        const int n = m_pPlayer->ImageCount();
        const int pw = m_pPlayer->PictureWidth(), ph = m_pPlayer->PictureHeight();
        if (n > 1 && pw > 0 && ph > 0 && m_Buffer.GetData()) {
            std::vector<const unsigned short *> frames(std::size_t(n), nullptr);
            bool complete = true;
            for (int i = 0; i < n; ++i) {
                frames[std::size_t(i)] = m_pPlayer->ImageBuffer(i);
                complete = complete && frames[std::size_t(i)];
            }
            // One missing picture drops the whole strip; the renderer reports success with 0.
            if (complete && MP_UI_previewSequenceTimeline(pw, ph, w, h, n, frames.data(), m_Buffer.GetData(),
                                                          m_pPlayer->m_PlayParam.bImageBlend ? 1 : 0) == 0) {
                ShowBuffer(w, h);
            }
        }
        m_bUpdateTimeline = false;
    }
    repaint();
}

float CSequenceTimelineLabel::PosRel(double x) const
{
    // Rounded as in StartDrag(), so the hit test and the position agree. With the strip at 10 and
    // 200 wide, x = 60 gives 0.25 and x = 300 is held at 1.
    const QRectF r = m_TimelineRect.toRect();
    if (!(r.width() > 0.0))
        return 0.0f;
    return std::clamp(float((x - r.left()) / r.width()), 0.0f, 1.0f);
}

void CSequenceTimelineLabel::OnUpdateTimeline()
{
    qCDebug(lcTrace, "CSequenceTimelineLabel::OnUpdateTimeline:");
    m_bUpdateTimeline = true;
}


void CSequenceTimelineLabel::enterEvent(QEnterEvent *event)
{
    emit SigShowFileName(true);
    GUI::CBaseLabel::enterEvent(event);
}

void CSequenceTimelineLabel::leaveEvent(QEvent *event)
{
    emit SigShowFileName(false);
    GUI::CBaseLabel::leaveEvent(event);
}

void CSequenceTimelineLabel::paintEvent(QPaintEvent *)
{
    const QPixmap pm = pixmap();
    if (pm.isNull())
        return;
    QPainter painter(this);
    if (!DrawPicture(painter, pm, m_TimelineRect))
        return;
    const double x = std::clamp(double(m_pPlayer->m_PlayParam.fPosRel) * m_TimelineRect.width() + m_TimelineRect.left(),
                                m_TimelineRect.left(), m_TimelineRect.right());
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(QPointF(x, m_TimelineRect.top()), QPointF(x, m_TimelineRect.bottom()));
}
