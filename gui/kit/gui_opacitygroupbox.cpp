#include "gui_opacitygroupbox.h"

#include <QPainter>
#include <QStyleOptionGroupBox>

namespace GUI {

COpacityGroupBox::COpacityGroupBox(QWidget *parent) : COpacityBase<QGroupBox>(parent) {}

void COpacityGroupBox::paintEvent(QPaintEvent *)
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    QPainter painter(this);
    painter.setOpacity(m_fOpacity);
    style()->drawComplexControl(QStyle::CC_GroupBox, &option, &painter, this);
}

} // namespace GUI
