#include "gui_opacitypushbutton.h"

#include <QPainter>
#include <QStyleOptionButton>

namespace GUI {

COpacityPushButton::COpacityPushButton(QWidget *parent) : COpacityBase<QPushButton>(parent) {}

void COpacityPushButton::paintEvent(QPaintEvent *)
{
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawControl(QStyle::CE_PushButton, &option, &painter, this);
}

} // namespace GUI
