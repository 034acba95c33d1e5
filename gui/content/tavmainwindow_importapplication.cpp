// The host application that handed the pictures over, and the way back to it.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"

#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include <cstdio>

void TavMainWindow::SetImportApplication(QString application, QString pluginType)
{
    m_sImportApplication = application;
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    if (m_pTavOperatorDock)
        m_pTavOperatorDock->SetExportAreaByImportApplication(application, pluginType);
}

// Stand-in until the hand-back to the host is built: nothing is sent.
void TavMainWindow::SendToImportApplication()
{
    qCWarning(lcGui, "SendToImportApplication: sending the result to \"%s\" is not built yet",
              qPrintable(m_sImportApplication));
}
