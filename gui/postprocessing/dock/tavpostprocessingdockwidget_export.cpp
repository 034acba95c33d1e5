// The export buttons of a run that a host application's plug-in started:
// send the result back to Lightroom, Photoshop or Photoshop Elements, or
// cancel the run. Only the button of the calling host shows, and the cancel
// button only for a filter plug-in.
#include "tavpostprocessingdockwidget.h"

#include "postprocessing/panels/tavpanelicons.h"

#include <QVBoxLayout>

void TavPostProcessingDockWidget::InitializeExportArea()
{
    InitializeExportButtons(qobject_cast<QVBoxLayout *>(titleBarWidget() ? titleBarWidget()->layout() : nullptr),
                            &TavPanelIcons::DockIcon);
}
