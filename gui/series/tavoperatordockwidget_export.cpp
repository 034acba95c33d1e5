// The export area at the top of the operator dock: in plug-in mode the
// button of the host that started the program sends the result back, and
// in filter mode a cancel button ends the program without saving.
#include "tavoperatordockwidget.h"

#include "services/tavicons.h"

void TavOperatorDockWidget::InitializeExportArea() { InitializeExportButtons(ContentLayout(), &TavIcons::Icon); }

void TavOperatorDockWidget::SetDynamicStylesheets() { SetExportAreaStyleSheets(); }
