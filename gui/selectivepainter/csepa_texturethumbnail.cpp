/*
 * Overlays five small painted buttons on a texture thumbnail and turns clicks on them into load,
 * save and delete signals. The buttons are not widgets, so the thumbnail passes its mouse and
 * paint events on to them by hand. Moving the mouse arms the open button; pressing that swaps it
 * for the close, load, save and delete buttons, which then stay when the mouse leaves. Their
 * geometry comes from the icon size and is worked out again on resize and show.
 */
#include "csepa_texturethumbnail.h"
#include "mp_log.h"

#include "csepa_thumbnailbutton.h"
#include "services/tavicons.h"

#include <QMouseEvent>

#include <algorithm>
#include <cstdio>

namespace {

struct SButtonDesc {
    const char *icon;
    const char *tooltip;
    bool delayed;
    void (CSePa_TextureThumbnail::*slot)();
};

// The rows must keep the order of EButton, since the constructor appends one button per row and
// the rest of the class indexes m_Buttons by that enum. The tooltips are only marked for
// translation here; tr() looks them up at construction.
const SButtonDesc kButtons[CSePa_TextureThumbnail::eButtons] = {
    {"SP_texture_additional",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Open Additional"), true,
     &CSePa_TextureThumbnail::OnOpenPresssed},
    {"SP_texture_hide",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Close Additional"), true,
     &CSePa_TextureThumbnail::OnClosePresssed},
    {"SP_texture_Load", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Load"),
     false, &CSePa_TextureThumbnail::OnLoadPresssed},
    {"SP_texture_Save", QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Save"),
     false, &CSePa_TextureThumbnail::OnSavePressed},
    {"SP_texture_Delete",
     QT_TRANSLATE_NOOP("CSePa_TextureThumbnail", "tooltip Selective Painter Window Texture Delete"), false,
     &CSePa_TextureThumbnail::OnDeletePresssed},
};

} // namespace

CSePa_TextureThumbnail::CSePa_TextureThumbnail(bool checkerboardWhenEmpty, QWidget *parent)
    : CSePa_Thumbnail(checkerboardWhenEmpty, parent)
{
    // Without mouse tracking Qt sends move events only while a mouse button is held, so hovering
    // would not arm the open button.
    setAttribute(Qt::WA_MouseTracking);
    for (const SButtonDesc &d : kButtons) {
        auto *button = new CSePa_ThumbnailButton(this, d.delayed);
        button->SetIcon(TavIcons::Icon(QString::fromLatin1(d.icon)));
        button->SetToolTip(TavIcons::ToolTip(tr(d.tooltip)));
        connect(button, &CSePa_ThumbnailButton::SigPressed, this, d.slot);
        m_Buttons.append(button);
    }
}

void CSePa_TextureThumbnail::SetControls()
{
    const int w = iconSize().width();
    const int h = iconSize().height();
    // The side is a third of the shorter icon edge, held to 10..24 and rounded down to an even
    // number: an 80 x 70 icon gives 70 / 3 = 23, so 22.
    int s = std::clamp(std::min(w, h) / 3, 10, 24);
    s -= s % 2;
    // SetSize puts the rectangles back at the origin, so it has to come before SetPosition, which
    // only shifts them.
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->SetSize(s);
    const QRect r = GetIconRect();
    // right() and bottom() name the last pixel inside the rectangle, so subtracting 4 + s leaves
    // the same 5 free pixels as adding 5 does on the left and top.
    const QPoint topRight(r.right() - 4 - s, r.top() + 5);
    // Open and close share one place because they replace each other.
    m_Buttons[eOpen]->SetPosition(topRight);
    m_Buttons[eClose]->SetPosition(topRight);
    m_Buttons[eLoad]->SetPosition(QPoint(r.left() + 5, r.top() + 5));
    m_Buttons[eSave]->SetPosition(QPoint(r.left() + 5, r.bottom() - 4 - s));
    m_Buttons[eDelete]->SetPosition(QPoint(r.right() - 4 - s, r.bottom() - 4 - s));
}

void CSePa_TextureThumbnail::UpdateControls()
{
    for (int i = eOpen; i <= eSave; ++i)
        m_Buttons[i]->SetEnable(true);
    m_Buttons[eDelete]->SetEnable(m_Param.bUserTexture);
}

void CSePa_TextureThumbnail::SetButtonsVisible(bool visible)
{
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->SetVisible(visible);
}

bool CSePa_TextureThumbnail::AreExtraButtonsOpen() const
{
    // The close button is delayed, so right after OnOpenPresssed it is only waiting. Counting that
    // as open keeps a mouse move or leave from undoing the opening during the delay.
    return m_Buttons[eClose]->IsVisible() || m_Buttons[eClose]->IsWaiting();
}

void CSePa_TextureThumbnail::OnOpenPresssed()
{
    qCDebug(lcTrace, "CSePa_TextureThumbnail::OnOpenPresssed()");
    m_Buttons[eOpen]->SetVisible(false);
    // The close button waits for its timer, while load, save and delete appear at once.
    for (int i = eClose; i < eButtons; ++i)
        m_Buttons[i]->SetVisible(true);
}

void CSePa_TextureThumbnail::OnClosePresssed()
{
    qCDebug(lcTrace, "CSePa_TextureThumbnail::OnClosePresssed()");
    m_Buttons[eOpen]->SetVisible(true);
    for (int i = eClose; i < eButtons; ++i)
        m_Buttons[i]->SetVisible(false);
}

void CSePa_TextureThumbnail::OnLoadPresssed()
{
    qCDebug(lcTrace, "CSePa_TextureThumbnail::OnLoadPresssed()");
    emit SigLoad();
}

void CSePa_TextureThumbnail::OnSavePressed()
{
    qCDebug(lcTrace, "CSePa_TextureThumbnail::OnSavePressed()");
    emit SigSave();
}

void CSePa_TextureThumbnail::OnDeletePresssed()
{
    qCDebug(lcTrace, "CSePa_TextureThumbnail::OnDeletePresssed()");
    emit SigDelete();
}

void CSePa_TextureThumbnail::mousePressEvent(QMouseEvent *event)
{
    // Qt delivers mouse events already accepted, so the flag is cleared first. After that an
    // accepted event means that a button took the press, and the base class must not treat it as a
    // click on the thumbnail.
    event->setAccepted(false);
    for (CSePa_ThumbnailButton *b : m_Buttons) {
        b->mousePressEvent(event);
        if (event->isAccepted())
            return;
    }
    CSePa_Thumbnail::mousePressEvent(event);
}

void CSePa_TextureThumbnail::mouseReleaseEvent(QMouseEvent *event)
{
    // All buttons get the release, but only one in the pressed state reacts to it.
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->mouseReleaseEvent(event);
    CSePa_Thumbnail::mouseReleaseEvent(event);
}

void CSePa_TextureThumbnail::mouseMoveEvent(QMouseEvent *event)
{
    // Each move repeats this, yet a running show timer is not restarted, so the open button
    // appears half a second after the first move even if the mouse keeps moving.
    if (!AreExtraButtonsOpen()) {
        m_Buttons[eOpen]->SetVisible(true);
        m_Buttons[eClose]->SetVisible(false);
    }
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->mouseMoveEvent(event);
    CSePa_Thumbnail::mouseMoveEvent(event);
}

void CSePa_TextureThumbnail::leaveEvent(QEvent *event)
{
    if (!AreExtraButtonsOpen())
        for (CSePa_ThumbnailButton *b : m_Buttons) {
            // Hiding also stops a pending show timer, so the open button cannot appear after the
            // mouse has gone.
            b->SetVisible(false);
            b->leaveEvent();
        }
    CSePa_Thumbnail::leaveEvent(event);
}

void CSePa_TextureThumbnail::paintEvent(QPaintEvent *event)
{
    // The base class paints first so that the buttons end up on top. Their enabled flags are
    // refreshed before drawing, because buttons start disabled and delete depends on m_Param,
    // which can change between paints.
    CSePa_Thumbnail::paintEvent(event);
    UpdateControls();
    for (CSePa_ThumbnailButton *b : m_Buttons)
        b->paintEvent();
}

void CSePa_TextureThumbnail::resizeEvent(QResizeEvent *event)
{
    SetControls();
    CSePa_Thumbnail::resizeEvent(event);
}

void CSePa_TextureThumbnail::showEvent(QShowEvent *event)
{
    SetControls();
    CSePa_Thumbnail::showEvent(event);
}
