/*
 * Adds small behaviours to three QPushButton variants by overriding their event handlers. The
 * tooltip, wheel and context menu settings are stored flags, read when Qt delivers the matching
 * event, while SetModified() works at once through the style sheet. The opacity button replaces
 * the whole painting step.
 */
#include "GUI_PushButton.h"

#include <QContextMenuEvent>
#include <QPainter>
#include <QStyleOptionButton>
#include <QToolTip>
#include <QWheelEvent>

namespace GUI {

CPushButton::CPushButton(QWidget* parent, bool wheelThrough) : QPushButton(parent)
{
    Construct(wheelThrough);
}

CPushButton::CPushButton(const QString& text, QWidget* parent, bool wheelThrough)
    : QPushButton(text, parent)
{
    Construct(wheelThrough);
}

void CPushButton::Construct(bool wheelThrough)
{
    m_bWheelThrough = wheelThrough;
    m_bTooltipEnabled = true;
    m_ModifiedColor = Qt::red;
    // A kit button never becomes a dialog's default button.
    setDefault(false);
    // Buttons inside a QDialog are auto-default unless told otherwise, and could then become the
    // default on taking the focus.
    setAutoDefault(false);
}

void CPushButton::SetTooltipEnabled(bool enabled) { m_bTooltipEnabled = enabled; }
void CPushButton::SetModifiedColor(const QColor& colour) { m_ModifiedColor = colour; }

// Replaces the whole sheet, so an unmodified button ends with an empty one; red gives "border: 2px
// solid #ff0000". A colour set later shows only at the next SetModified(true).
void CPushButton::SetModified(bool modified)
{
    QString sheet;
    if (modified) {
        sheet = "QPushButton { border: 2px solid COLOR_TAG; }";
        sheet.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    }
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void CPushButton::SetChecked(bool checked, bool silent)
{
    blockSignals(silent);
    setChecked(checked);
    blockSignals(false);
}

bool CPushButton::event(QEvent* e)
{
    // Qt's button handler swallows wheel events while disabled, so this case is taken before the
    // base class sees it.
    if (e->type() == QEvent::Wheel && m_bWheelThrough && !isEnabled()) {
        // The base wheel handler leaves the event unaccepted, so it travels on
        // to the parent (an enclosing scroll area scrolls).
        wheelEvent(static_cast<QWheelEvent*>(e));
        return true;
    }
    if (e->type() == QEvent::ToolTip && !m_bTooltipEnabled) {
        if (QToolTip::isVisible())
            QToolTip::showText(QPoint(0, 0), QString());
        // Accepting keeps the event from the parent, whose own tooltip would otherwise appear.
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

// ---- CContextMenuPushButton -------------------------------------------------

CContextMenuPushButton::CContextMenuPushButton(QWidget* parent)
    : QPushButton(parent), m_iContextMenuId(-1), m_bCheckedOnly(false)
{
}

void CContextMenuPushButton::SetContextMenuId(int id) { m_iContextMenuId = id; }
void CContextMenuPushButton::SetCheckedOnly(bool checkedOnly) { m_bCheckedOnly = checkedOnly; }

void CContextMenuPushButton::contextMenuEvent(QContextMenuEvent* event)
{
    if (isEnabled() && m_iContextMenuId != -1 && (!m_bCheckedOnly || isChecked()))
        emit SigContextMenu(m_iContextMenuId, event->globalPos());
    // The base handler ignores the event, so the parent receives it too, even after the signal.
    QWidget::contextMenuEvent(event);
}

// ---- COpacityPushButton -----------------------------------------------------

COpacityPushButton::COpacityPushButton(QWidget* parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent*)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    // QPushButton::paintEvent() makes its own painter and could not be given an opacity, so the
    // style draws the button here.
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

} // namespace GUI
