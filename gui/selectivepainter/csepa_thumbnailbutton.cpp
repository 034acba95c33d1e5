/*
 * Implements a button that is painted and hit-tested by hand inside its owner thumbnail. The owner
 * sets the size and then the position, forwards its mouse events and calls paintEvent from its
 * own. Moves switch between normal and hovered, a press needs the hovered state, and a release
 * over the pressed button emits SigPressed. A disabled or hidden button ignores mouse events and
 * paints nothing; a delayed one becomes visible through a single-shot timer.
 */
#include "csepa_thumbnailbutton.h"

#include "csepa_texturethumbnail.h"
#include "MP_calc.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QToolTip>

#include <algorithm>

CSePa_ThumbnailButton::CSePa_ThumbnailButton(CSePa_TextureThumbnail *owner, bool delayed)
    : QObject(owner), m_pOwner(owner), m_bDelayed(delayed), m_pShowTimer(new QTimer(this))
{
    m_pShowTimer->setSingleShot(true);
    m_pShowTimer->setInterval(kShowDelayMs);
    connect(m_pShowTimer, &QTimer::timeout, this, &CSePa_ThumbnailButton::OnShowTimer);
}

void CSePa_ThumbnailButton::SetSize(int size)
{
    // A size of 24 gives a margin of 2 and a 20 pixel icon from 2 to 21; at 20 or below the margin
    // is 0 and the icon fills the frame.
    m_iIconMargin = std::max((size - 20) / 2, 0);
    m_FrameRect = QRect(QPoint(0, 0), QPoint(size - 1, size - 1));
    m_IconRect =
        QRect(QPoint(m_iIconMargin, m_iIconMargin), QPoint(size - 1 - m_iIconMargin, size - 1 - m_iIconMargin));
}

void CSePa_ThumbnailButton::SetPosition(const QPoint &position)
{
    // The shift is relative to the current place, so two calls without SetSize in between add up.
    m_FrameRect.translate(position);
    m_IconRect.translate(position);
}

void CSePa_ThumbnailButton::SetEnable(bool enable) { m_bEnabled = enable; }

bool CSePa_ThumbnailButton::IsWaiting() const { return m_pShowTimer->isActive(); }

void CSePa_ThumbnailButton::SetVisible(bool visible)
{
    if (visible) {
        if (m_bVisible)
            return;
        // A delayed button only starts its timer here; m_bVisible stays false until OnShowTimer
        // runs.
        if (m_bDelayed) {
            if (!m_pShowTimer->isActive())
                m_pShowTimer->start();
            return;
        }
        m_bVisible = true;
        Repaint();
        return;
    }
    if (m_pShowTimer->isActive())
        m_pShowTimer->stop();
    if (m_bVisible) {
        m_bVisible = false;
        Repaint();
    }
}

// The second argument leaves out the edge pixels: a frame from 5 to 26 is hit from 6 to 25.
bool CSePa_ThumbnailButton::IsHitting(const QPoint &position) const { return m_FrameRect.contains(position, true); }

void CSePa_ThumbnailButton::Repaint()
{
    if (m_pOwner)
        m_pOwner->update(m_FrameRect);
}

void CSePa_ThumbnailButton::ShowToolTip(bool on)
{
    // The flag keeps a button without a visible tip from hiding one that belongs to another
    // button, since showing an empty text is how QToolTip hides.
    if (on == m_bToolTipShown)
        return;
    if (on)
        QToolTip::showText(QCursor::pos(), m_strToolTip, m_pOwner);
    else
        QToolTip::showText(QCursor::pos(), QString(), m_pOwner);
    m_bToolTipShown = on;
}

void CSePa_ThumbnailButton::HandleMousePosition(const QPoint &position)
{
    const bool hit = IsHitting(position);
    // The pressed state matches neither branch, so dragging off the button and back keeps the
    // press alive until the release.
    if (m_iState == eNormal && hit) {
        m_iState = eHovered;
        ShowToolTip(true);
    } else if (m_iState == eHovered && !hit) {
        m_iState = eNormal;
        ShowToolTip(false);
    }
}

void CSePa_ThumbnailButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    HandleMousePosition(event->position().toPoint());
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible)
        return;
    const int before = m_iState;
    // A press counts only after a move or the show timer has set the hovered state. Accepting the
    // event tells the owner to stop passing it on.
    if (m_iState == eHovered && IsHitting(event->position().toPoint())) {
        m_iState = ePressed;
        event->accept();
    }
    if (m_iState != before)
        Repaint();
}

void CSePa_ThumbnailButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_bEnabled || !m_bVisible || m_iState != ePressed)
        return;
    // Has to be reset before the move handling, which leaves a pressed button as it is.
    m_iState = eNormal;
    // A release over the button leaves it hovered.
    mouseMoveEvent(event);
    // Repaint still follows the signal, so a connected slot must not delete this button or its
    // owner directly.
    if (IsHitting(event->position().toPoint()))
        emit SigPressed();
    Repaint();
}

void CSePa_ThumbnailButton::leaveEvent()
{
    if (!m_bEnabled)
        return;
    // Visibility is not tested, because the owner hides the button before calling this and the
    // tooltip and state still have to be reset.
    ShowToolTip(false);
    const int before = m_iState;
    m_iState = eNormal;
    if (before != eNormal)
        Repaint();
}

void CSePa_ThumbnailButton::OnShowTimer()
{
    if (!m_bEnabled)
        return;
    m_bVisible = true;
    // The mouse may already rest where the button appears and send no further move, so the hover
    // state is taken from the cursor position.
    if (m_pOwner)
        HandleMousePosition(m_pOwner->mapFromGlobal(QCursor::pos()));
    Repaint();
}

void CSePa_ThumbnailButton::paintEvent()
{
    if (!m_bEnabled || !m_bVisible || !m_pOwner)
        return;
    const QColor base(Qt::darkGray);
    const QColor shade = base.darker(200);
    QColor fill;
    bool raised = true;
    QIcon::Mode mode = QIcon::Normal;
    switch (m_iState) {
    case eHovered:
        fill = QColor::fromRgb(QRgb(MP_UI_GetButtonHoverColor()));
        mode = QIcon::Active;
        break;
    case ePressed:
        fill = QColor::fromRgb(QRgb(MP_UI_GetButtonHoverColor()));
        raised = false;
        mode = QIcon::Selected;
        break;
    default: fill = QColor::fromRgb(QRgb(MP_UI_GetButtonBackgroundColor())); break;
    }
    // The painter opens on the owner widget, which Qt allows only while the owner's paint event is
    // running.
    QPainter p(m_pOwner);
    p.fillRect(m_FrameRect, fill);
    const QRect &r = m_FrameRect;
    // Dark lines at the bottom and right make the frame look raised; swapping the two colours
    // makes it look pressed in. The second pair of lines overwrites the two corners that both
    // pairs share.
    if (raised) {
        p.setPen(shade);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
        p.setPen(base);
        p.drawLine(r.topLeft(), r.topRight());
        p.drawLine(r.topLeft(), r.bottomLeft());
    } else {
        p.setPen(shade);
        p.drawLine(r.topLeft(), r.bottomLeft());
        p.drawLine(r.topLeft(), r.topRight());
        p.setPen(base);
        p.drawLine(r.bottomLeft(), r.bottomRight());
        p.drawLine(r.topRight(), r.bottomRight());
    }
    if (!m_Icon.isNull())
        p.drawPixmap(m_IconRect, m_Icon.pixmap(m_IconRect.size(), mode, QIcon::Off));
}
