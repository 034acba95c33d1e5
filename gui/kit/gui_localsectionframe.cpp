#include "gui_localsectionframe.h"
#include "gui_kitprivate.h"

#include <QStyle>

namespace GUI {

CLocalSectionFrame::CLocalSectionFrame(QWidget *parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    setObjectName("LocalFrame");
}

void CLocalSectionFrame::showEvent(QShowEvent *event)
{
    const QString sheet = Kit::ExpandStyleCodes("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

} // namespace GUI
