#include "GUI_ScrollAera.h"
#include "GUI_KitPrivate.h"

namespace GUI {

CScrollArea::CScrollArea(QWidget* parent, bool bordered) : QScrollArea(parent)
{
    // Expanded once: a later change of the program's style does not reach it.
    if (bordered)
        setStyleSheet(Kit::ExpandStyleCodes(
            "QScrollArea { border: 1px solid; border-color: #STYLE_BORDERCOLOR; }"));
}

} // namespace GUI
