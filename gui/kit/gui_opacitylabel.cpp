#include "gui_opacitylabel.h"

#include <QPainter>
#include <QShowEvent>
#include <QTextOption>

namespace GUI {

COpacityLabel::COpacityLabel(const QString &text, QWidget *parent) : COpacityBase<QLabel>(parent) { setText(text); }

void COpacityLabel::SetStyleSheet(const QString &sheet) { m_sStyleSheet = sheet; }

void COpacityLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    painter.drawText(QRectF(contentsRect()), text(), QTextOption());
}

void COpacityLabel::showEvent(QShowEvent *event)
{
    if (!m_sStyleSheet.isEmpty() && m_sStyleSheet != styleSheet())
        setStyleSheet(m_sStyleSheet);
    QLabel::showEvent(event);
}

} // namespace GUI
