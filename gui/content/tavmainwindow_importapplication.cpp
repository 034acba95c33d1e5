// The host application that handed the pictures over, and the way back to it.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "series/tavoperatordockwidget.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "services/tavmessagebox.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

void TavMainWindow::SetImportApplication(QString application, QString pluginType)
{
    m_sImportApplication = application;
    if (m_pPostProcessingDockWidget)
        m_pPostProcessingDockWidget->SetExportAreaByImportApplication(application, pluginType);
    if (m_pTavOperatorDock)
        m_pTavOperatorDock->SetExportAreaByImportApplication(application, pluginType);
}

// The result goes back to the host that handed the pictures over: computed at
// full size and written under the name and into the folder its hand-over file
// gave, where the host's plug-in takes it from. Only the three hosts are
// answered; the name is a file name, so the result never lands outside the
// folder the host named.
void TavMainWindow::SendToImportApplication()
{
    static const QStringList hosts{QStringLiteral("Lightroom"), QStringLiteral("Photoshop"),
                                   QStringLiteral("Photoshop Elements")};
    if (!hosts.contains(m_sImportApplication) || !m_pDocument->ExposureSeries()) {
        qCWarning(lcGui, "SendToImportApplication: nothing is sent to \"%s\"", qPrintable(m_sImportApplication));
        return;
    }
    const QString folder = m_sPluginExportPath.trimmed();
    const QString name = m_sPluginExportImage.trimmed();
    if (folder.isEmpty() || name.isEmpty() || name != QFileInfo(name).fileName() || name == QLatin1String(".") ||
        name == QLatin1String("..")) {
        qCWarning(lcGui, "SendToImportApplication: no place for the result (\"%s\", \"%s\")", qPrintable(folder),
                  qPrintable(name));
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Die Übergabedatei von %1 nennt keinen gültigen Ort für das Ergebnis: es wurde nicht "
                             "zurückgegeben.")
                              .arg(m_sImportApplication),
                          QString(), tr("OK"));
        box.exec();
        return;
    }
    const QString path = QDir(folder).filePath(name);
    qCDebug(lcTrace, "SendToImportApplication: %s -> %s", qPrintable(m_sImportApplication), qPrintable(path));
    saveResultImage(path, true);
}
