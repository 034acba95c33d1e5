/*
 * One frame carries only an object name for outside sheets; the other also builds its own border
 * sheet, with the style codes expanded again at each showing.
 */
#include "GUI_SectionFrame.h"
#include "GUI_KitPrivate.h"

#include <QStyle>

namespace GUI {

CGlobalSectionFrame::CGlobalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setObjectName("GlobalFrame");
}

void CGlobalSectionFrame::showEvent(QShowEvent* event) { QFrame::showEvent(event); }

CLocalSectionFrame::CLocalSectionFrame(QWidget* parent) : QFrame(parent)
{
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setFrameRect(QStyle::visualRect(layoutDirection(), rect(), rect()));
    setObjectName("LocalFrame");
}

void CLocalSectionFrame::showEvent(QShowEvent* event)
{
    const QString sheet =
        Kit::ExpandStyleCodes("#LocalFrame { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }");
    // Setting an equal sheet would restyle the frame for nothing.
    if (sheet != styleSheet())
        setStyleSheet(sheet);
    QFrame::showEvent(event);
}

} // namespace GUI
