/*
 * A plain QFrame whose object name is set on construction for style sheets to match.
 */
#include "gui_globalsectionframe.h"

namespace GUI {

CGlobalSectionFrame::CGlobalSectionFrame(QWidget *parent) : QFrame(parent) { setObjectName("GlobalFrame"); }

void CGlobalSectionFrame::showEvent(QShowEvent *event) { QFrame::showEvent(event); }

} // namespace GUI
