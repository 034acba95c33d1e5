// Requests from outside to open something: the start file, a second start
// of the program handing its command line over the local socket, and a
// dropped hand-over file. Each arrives as one text message.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "clifparser.h"
#include "creceivedmessage.h"
#include "series/tavbatchwindow.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "MP_calc.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QTimer>

#include <cstdio>

namespace {

// How often a waiting hand-over looks whether the dialog has been closed.
constexpr int kMessageRetryMs = 200;

} // namespace

void TavMainWindow::receiveMessage(QString message)
{
    qCDebug(lcTrace, "%s", qPrintable("Message received: " + message));
    m_slWaitingMessages << message;
    DeliverWaitingMessages();
}

void TavMainWindow::DeliverWaitingMessages()
{
    // A hand-over that arrives while a dialog is open (the save question of
    // the previous one among them) waits until it is closed: handled at once
    // it would open its own dialogs inside the open one.
    auto mustWait = [this] {
        if (m_bDeliveringMessage)
            return true;
        // The batch window and a running calculation answer a hand-over
        // with their own refusal.
        if ((m_pBatchWindow && m_pBatchWindow->isVisible()) || TavProgressThread::Instance())
            return false;
        return QApplication::activeModalWidget() != nullptr;
    };
    while (!m_slWaitingMessages.isEmpty() && !mustWait()) {
        const QString message = m_slWaitingMessages.takeFirst();
        m_bDeliveringMessage = true;
        InterpretReceivedMessage(message, false);
        m_bDeliveringMessage = false;
    }
    if (m_slWaitingMessages.isEmpty() || m_bMessageRetryArmed)
        return;
    m_bMessageRetryArmed = true;
    QTimer::singleShot(kMessageRetryMs, this, [this] {
        m_bMessageRetryArmed = false;
        DeliverWaitingMessages();
    });
}

void TavMainWindow::InterpretReceivedMessage(const QString &message, bool atStart)
{
    const double start = MP_UI_GetActualTime();
    m_sLastReceivedMessage = message;
    auto refuse = [this](const QString &text) {
        TavMessageBox box(this, QMessageBox::Information, tr("Ladevorgang abgelehnt"), text, QString(), tr("Ok"));
        box.setStyleSheet("QPushButton {min-width:60px; min-height: 25px}");
        box.setWindowFlags(box.windowFlags() | Qt::WindowStaysOnTopHint);
        box.exec();
    };
    if (m_pBatchWindow && m_pBatchWindow->isVisible()) {
        refuse(tr("Der Ladevorgang konnte nicht während des Batch ausgeführt werden."));
        return;
    }
    if (TavProgressThread::Instance()) {
        refuse(tr("Während einer Berechnung können keine neue Bilddaten geladen werden."));
        return;
    }
    if (IsFilterPluginMode()) {
        ShowFilterPluginModeInformation(1);
        return;
    }
    const int rawDevOnLoad = MP_UI_GetRawDevOnLoadMode();
    const int askForSave = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(0);
    int suppressSynthetics = -1;
    bool groupsOff = false;
    if (!message.isEmpty()) {
        suppressSynthetics = MP_UI_GetSuppressAutoSyntheticsMode();
        MP_UI_SetSuppressAutoSyntheticsMode(1);
        // Without the preparation step on import, a handed-over picture is
        // loaded with the RAW development groups off; the user's choice of
        // groups is remembered first and comes back afterwards.
        if (!ShowImportPreparation() && m_pRawDevelopmentWindow)
            m_pRawDevelopmentWindow->rememberGroupboxStates();
        InterpretParsedMessage(message, atStart, &groupsOff, askForSave);
    }
    if (suppressSynthetics >= 0)
        MP_UI_SetSuppressAutoSyntheticsMode(suppressSynthetics);
    if (groupsOff && m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->recoverGroupboxStates();
    MP_UI_SetAskForSaveProjectMode(askForSave);
    MP_UI_SetRawDevOnLoadMode(rawDevOnLoad);
    qCDebug(lcTrace, "%s",
            qPrintable(QString("InterpretReceivedMessage: %1 ms").arg(int(MP_UI_CalcTimeDifference(start)))));
}

bool TavMainWindow::AskBeforeReplacingForMessage(int askForSave)
{
    const int loading = MP_UI_GetAskForSaveProjectMode();
    MP_UI_SetAskForSaveProjectMode(askForSave);
    const bool answered = AskBeforeReplacingDocument();
    MP_UI_SetAskForSaveProjectMode(loading);
    return answered;
}

void TavMainWindow::InterpretParsedMessage(const QString &message, bool atStart, bool *groupsOff, int askForSave)
{
    const CReceivedMessage::SParsed parsed = CReceivedMessage::Parse(message);
    // The RAW development step runs for a message that asks for it, or when
    // the options show the preparation on import; otherwise the picture is
    // loaded with every group of that step switched off.
    const bool preparation = ShowImportPreparation();
    MP_UI_SetRawDevOnLoadMode(parsed.m_bRawDevelopment || preparation ? 1 : 0);
    if (!parsed.m_bRawDevelopment && !preparation && m_pRawDevelopmentWindow) {
        m_pRawDevelopmentWindow->disableAllGroupboxStates();
        *groupsOff = true;
    }
    // A hand-over file or several pictures make a series: the remembered
    // groups apply to it at once.
    const auto groupsBack = [&] {
        if (!preparation && m_pRawDevelopmentWindow)
            m_pRawDevelopmentWindow->recoverGroupboxStates();
    };
    qCDebug(lcTrace, "%s", qPrintable(message));
    if (parsed.m_eKind == CReceivedMessage::eNOTHING)
        return;

    // A command line may carry words that are no files at all; only paths
    // of existing files are handed to the loader.
    QStringList paths;
    for (const QString &path : parsed.m_eKind == CReceivedMessage::eIMAGES ? parsed.m_Paths : QStringList()) {
        if (QFileInfo(path).isFile())
            paths << path;
        else
            qCDebug(lcTrace, "%s", qPrintable("No such file: " + path));
    }
    if (parsed.m_eKind == CReceivedMessage::eIMAGES && paths.isEmpty())
        return;
    // A changed document is never replaced without the save question; the
    // question comes before anything of the new request is taken over. The
    // document is replaced only once the new content has been read: a
    // project once it was found readable, pictures once they have decoded,
    // so content that cannot be read keeps it.
    const bool handOverWhileRunning = parsed.m_eKind == CReceivedMessage::eHANDOVER && !atStart;
    if (!handOverWhileRunning && !AskBeforeReplacingForMessage(askForSave)) {
        qCDebug(lcTrace, "InterpretReceivedMessage: kept the changed document");
        return;
    }

    if (parsed.m_eKind == CReceivedMessage::ePROJECT) {
        MP_UI_SetAskForSaveProjectMode(1);
        qCDebug(lcTrace, "%s", qPrintable("OpenProject: " + parsed.m_Paths.first()));
        pushToFront();
        m_iWelcomeShown = 1;
        const QString project = parsed.m_Paths.first();
        OpenAnswered(TavDocument::EContent::eProject, [&] { return m_pDocument->OpenAnsweredProject(project); });
        return;
    }

    qCDebug(lcTrace, "%s", qPrintable("Command Line Load:" + message));
    qCDebug(lcTrace, "%s", qPrintable("Command Line Lower:" + message.toLower()));

    if (parsed.m_eKind == CReceivedMessage::eHANDOVER) {
        const QString line(63, QLatin1Char('-'));
        qCDebug(lcTrace, "%s", qPrintable(line));
        qCDebug(lcTrace, "%s", qPrintable("Open .lif File: " + parsed.m_Paths.first()));
        groupsBack();
        const CLifParser::SResult lif = CLifParser::ParseFile(parsed.m_Paths.first());
        qCDebug(lcTrace, "%s", qPrintable("SourceApplication: " + lif.m_sSourceApplication));
        qCDebug(lcTrace, "%s", qPrintable(QString("ImageCount: %1").arg(lif.m_iImageCount)));
        qCDebug(lcTrace, "%s", qPrintable("ImportPath: " + lif.m_sImportPath));
        qCDebug(lcTrace, "%s", qPrintable("ExportPath: " + lif.m_sExportPath));
        qCDebug(lcTrace, "%s", qPrintable("SourcePath: " + lif.m_sSourcePath));
        qCDebug(lcTrace, "%s", qPrintable("PluginType: " + lif.m_sPluginType));
        qCDebug(lcTrace, "%s", qPrintable("ExportFile: " + lif.m_sExportImage));
        for (int i = 0; i < lif.m_Images.size(); ++i)
            qCDebug(lcTrace, "%s", qPrintable(QString("Path of Image %1: %2").arg(i).arg(lif.m_Images.at(i))));
        for (const QString &refused : lif.m_Refused)
            qCDebug(lcTrace, "%s", qPrintable("Refused image entry: " + refused));
        qCDebug(lcTrace, "%s", qPrintable(line));
        pushToFront();
        if (lif.m_sPluginType == QLatin1String("FILTER") && !atStart) {
            ShowFilterPluginModeInformation(4);
            return;
        }
        if (!atStart && !AskBeforeReplacingForMessage(askForSave)) {
            qCDebug(lcTrace, "InterpretReceivedMessage: kept the changed document");
            return;
        }
        m_iWelcomeShown = 1;
        HandleStatisticValue("m_iLIFImports", 1);
        HandleStatisticValue("m_iLIFImagesLoaded", int(lif.m_Images.size()));
        // The host's hand-back belongs to the pictures it sent: a refused
        // load leaves the open document with the host it came from.
        const QString pluginType = m_sPluginType;
        m_sPluginType = lif.m_sPluginType;
        const TavDocument::EContent kind =
            lif.m_Images.size() == 1 ? TavDocument::EContent::ePicture : TavDocument::EContent::eSeries;
        if (!OpenAnswered(kind, [&] { return loadPictures(lif.m_Images, true); }) &&
            m_pDocument->ExposureSeries() != nullptr) {
            m_sPluginType = pluginType;
            return;
        }
        m_sPluginSourcePath = CLifParser::SourcePathMember(lif.m_sSourcePath);
        m_sPluginExportImage = lif.m_sExportImage;
        m_sPluginImportPath = lif.m_sImportPath;
        m_sPluginExportPath = lif.m_sExportPath;
        SetImportApplication(lif.m_sSourceApplication, lif.m_sPluginType);
        updateWindowTitle();
        return;
    }

    pushToFront();
    m_iWelcomeShown = 1;
    if (paths.size() == 1) {
        OpenAnswered(TavDocument::EContent::ePicture, [&] { return loadAnsweredImage(paths.first(), true); });
        if (parsed.m_sExtension == QLatin1String(".ppm") || parsed.m_sExtension == QLatin1String(".pfm"))
            HandleStatisticValue("m_iImagesFromPlugin", 1);
    } else {
        groupsBack();
        OpenAnswered(TavDocument::EContent::eSeries, [&] { return loadPictures(paths, true); });
    }
}

bool TavMainWindow::ShowImportPreparation() const
{
    return m_pOptionsWindow && COptionsSnapshot::Current().bShowImportPreparation;
}
