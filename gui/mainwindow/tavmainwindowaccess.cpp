#include "tavmainwindowaccess.h"

#include "tavmainwindow.h"

#include "document/cimagewriter.h"
#include "exposure/exposure.h"
#include "exposureseries/rawadjustdata.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "series/tavexposuregroupbox.h"

#include <QPixmap>
#include <QPushButton>

namespace TavMainWindowAccess {

SMainWindowParts Parts() { return g_pTavMainWindow->Parts(); }
void CreatePixmapThreadSafe(TavPixmapCreator *creator) { g_pTavMainWindow->CreatePixmapThreadSafe(creator); }
void LoadAllTexturesIfNeeded() { g_pTavMainWindow->LoadAllTexturesIfNeeded(); }
void InterpretReceivedMessage(const QString &message, bool atStart)
{
    g_pTavMainWindow->InterpretReceivedMessage(message, atStart);
}
void SetShowInfoActChecked(bool checked) { g_pTavMainWindow->SetShowInfoActChecked(checked); }
void SendToImportApplication() { g_pTavMainWindow->SendToImportApplication(); }
void exit() { g_pTavMainWindow->exit(); }
void previewModeToggled(bool bEnabled) { g_pTavMainWindow->previewModeToggled(bEnabled); }
void updateWindowTitle() { g_pTavMainWindow->updateWindowTitle(); }
void saveResultImage(QString path, bool sendTo) { g_pTavMainWindow->saveResultImage(path, sendTo); }
void SetPaintPanoramaActionByMode() { g_pTavMainWindow->SetPaintPanoramaActionByMode(); }
void SetPaintPanoramaButtonState(bool state) { g_pTavMainWindow->SetPaintPanoramaButtonState(state); }
void ClearAllSelectedExposureDockStates() { g_pTavMainWindow->ClearAllSelectedExposureDockStates(); }
void DeGhostFull(bool merge) { g_pTavMainWindow->DeGhostFull(merge); }
CHistoryStore *History() { return &g_pTavMainWindow->History(); }
TavFileDialogs *FileDialogs() { return &g_pTavMainWindow->FileDialogs(); }
CUserTextureStore *UserTextures() { return &g_pTavMainWindow->UserTextures(); }
void ConnectPresetsDock(QWidget *parent, TavPresetsDockWidget *dock)
{
    if (auto *mainWindow = qobject_cast<TavMainWindow *>(parent)) {
        QObject::connect(
            dock, qOverload<CPostProcessing *, TavPresetGroupBox *>(&TavPresetsDockWidget::updatePostProcessing),
            mainWindow, qOverload<CPostProcessing *, TavPresetGroupBox *>(&TavMainWindow::updatePostProcessing));
        QObject::connect(
            dock, qOverload<CPostProcessing *, TavPresetGroupBox *, bool>(&TavPresetsDockWidget::updatePostProcessing),
            mainWindow, qOverload<CPostProcessing *, TavPresetGroupBox *, bool>(&TavMainWindow::updatePostProcessing));
    }
}
void ConnectExposureGroupBox(QWidget *parent, TavExposureGroupBox *b)
{
    if (auto *mw = qobject_cast<TavMainWindow *>(parent)) {
        QObject::connect(b, &TavExposureGroupBox::activateExposure, mw, &TavMainWindow::activateExposure);
        QObject::connect(b, &TavExposureGroupBox::syntheticExposure, mw, &TavMainWindow::syntheticExposure);
        QObject::connect(b, &TavExposureGroupBox::deleteExposure, mw, &TavMainWindow::deleteExposure);
        QObject::connect(b, &TavExposureGroupBox::displayExposureColour, mw, &TavMainWindow::displayExposureColour);
        QObject::connect(b, &TavExposureGroupBox::displayExposureWeightmap, mw,
                         &TavMainWindow::displayExposureWeightmap);
        QObject::connect(b, &TavExposureGroupBox::globalWeightChanged, mw, &TavMainWindow::globalWeightChanged);
        QObject::connect(b, &TavExposureGroupBox::synExposureValueChanged, mw, &TavMainWindow::synExposureValueChanged);
    }
}
void ConnectPreviewModeButton(QPushButton *button)
{
    QObject::connect(button, &QPushButton::toggled, g_pTavMainWindow, &TavMainWindow::previewModeToggled);
}
std::function<bool(const QUrl &)> &OpenUrlHook() { return TavMainWindow::s_OpenUrl; }
std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> &OpenFileNamesHook()
{
    return TavMainWindow::s_OpenFileNames;
}
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> &SaveFileNameHook()
{
    return TavMainWindow::s_SaveFileName;
}
std::function<int(QDialog *)> &RunToolWindowHook() { return TavMainWindow::s_RunToolWindow; }

} // namespace TavMainWindowAccess
