#include "tavexposurelabel.h"

#include "gui_kitprivate.h"

#include <QMouseEvent>

TavExposureLabel::TavExposureLabel(QWidget *parent, Qt::WindowFlags flags) : QLabel(parent, flags)
{
    setFixedSize(104, 60);
    setFrameShape(QFrame::Box);
    setLineWidth(1);
    setAlignment(Qt::AlignCenter);
}

void TavExposureLabel::SetFixedSize(int width, int height) { setFixedSize(width, height); }

void TavExposureLabel::UpdateStyle(bool checked)
{
    QString sheet;
    if (checked)
        sheet = QString("QLabel { border-radius: STYLE_BORDERRADIUS; border-style: solid; border-width: %1px; "
                        "border-color: #STYLE_SELECTCOLOR; background: #STYLE_BACKGROUND; }")
                    .arg(m_iBorderWidth + 2);
    else
        sheet = QString("QLabel { border-radius: STYLE_BORDERRADIUS-2; border-style: solid; border-width: %1px; "
                        "border-color: qlineargradient(x1: 0, y1: 0, x2: 1, y2: 1, stop: 0 #STYLE_BORDERCOLOR+2, "
                        "stop: 1 #STYLE_BORDERCOLOR+3); background: #STYLE_BACKGROUND; }")
                    .arg(1);
    // Lists of many tiles set the same state on all of them at every click:
    // setting an unchanged sheet again would re-polish the label for nothing.
    const QString expanded = GUI::Kit::ExpandStyleCodes(sheet);
    if (expanded != styleSheet())
        setStyleSheet(expanded);
}

void TavExposureLabel::SetChecked(bool state)
{
    if (!m_bCheckable)
        return;
    UpdateStyle(state);
    m_bChecked = state;
}

void TavExposureLabel::mousePressEvent(QMouseEvent *event)
{
    QLabel::mousePressEvent(event);
    if (m_bIgnoreClicks)
        return;
    // Receivers of clicked() still see the state before the press.
    const bool wasChecked = m_bChecked;
    emit clicked();
    SetChecked((wasChecked && m_bKeepChecked) ? true : !wasChecked);
}

void TavExposureLabel::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base handling passes the double-click on as one more press.
    QLabel::mouseDoubleClickEvent(event);
    emit doubleClicked();
}

void TavExposureLabel::enterEvent(QEnterEvent *event)
{
    emit entered();
    QLabel::enterEvent(event);
}

void TavExposureLabel::leaveEvent(QEvent *event)
{
    emit left();
    QLabel::leaveEvent(event);
}
