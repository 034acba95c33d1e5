/*
 * Implements a push button whose own state is two switches and a colour, given their starting
 * values by Construct() for both constructors. The wheel and tooltip switches act in event(),
 * ahead of QPushButton's handling, while the colour is used by SetModified() to build the button's
 * style sheet.
 */
#include "gui_pushbutton.h"

#include <QToolTip>
#include <QWheelEvent>

namespace GUI {

CPushButton::CPushButton(QWidget *parent, bool wheelThrough) : QPushButton(parent) { Construct(wheelThrough); }

CPushButton::CPushButton(const QString &text, QWidget *parent, bool wheelThrough) : QPushButton(text, parent)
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
    setAutoDefault(false);
}

void CPushButton::SetTooltipEnabled(bool enabled) { m_bTooltipEnabled = enabled; }
void CPushButton::SetModifiedColor(const QColor &colour) { m_ModifiedColor = colour; }

// The colour is read at this moment, so a new one from SetModifiedColor() shows only after the
// next SetModified(true).
void CPushButton::SetModified(bool modified)
{
    QString sheet;
    if (modified) {
        sheet = "QPushButton { border: 2px solid COLOR_TAG; }";
        sheet.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    }
    // Setting a style sheet makes Qt restyle the widget, so an unchanged one is skipped.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

void CPushButton::SetChecked(bool checked, bool silent)
{
    blockSignals(silent);
    setChecked(checked);
    blockSignals(false);
}

bool CPushButton::event(QEvent *e)
{
    if (e->type() == QEvent::Wheel && m_bWheelThrough && !isEnabled()) {
        // The base wheel handler leaves the event unaccepted, so it travels on
        // to the parent (an enclosing scroll area scrolls).
        wheelEvent(static_cast<QWheelEvent *>(e));
        return true;
    }
    if (e->type() == QEvent::ToolTip && !m_bTooltipEnabled) {
        if (QToolTip::isVisible())
            QToolTip::showText(QPoint(0, 0), QString());
        e->accept();
        return true;
    }
    return QPushButton::event(e);
}

} // namespace GUI
