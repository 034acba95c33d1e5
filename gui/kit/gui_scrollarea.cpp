#include "gui_scrollarea.h"
#include "gui_kitprivate.h"

namespace GUI {

CScrollArea::CScrollArea(QWidget *parent, bool bordered) : QScrollArea(parent)
{
    // Expanded once: a later change of the program's style does not reach it.
    if (bordered)
        setStyleSheet(Kit::ExpandStyleCodes("QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
}

} // namespace GUI
