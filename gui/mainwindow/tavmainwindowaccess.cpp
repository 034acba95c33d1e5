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
TavDocument *Document() { return &g_pTavMainWindow->Document(); }
CExposureSeries *ExposureSeries() { return g_pTavMainWindow->ExposureSeries(); }
CPostProcessing *CurrentPostProcessing() { return g_pTavMainWindow->CurrentPostProcessing(); }
void SetCurrentPostProcessing(CPostProcessing *stack) { g_pTavMainWindow->SetCurrentPostProcessing(stack); }
unsigned short *GetActualHDRBuffer(int *w, int *h) { return g_pTavMainWindow->GetActualHDRBuffer(w, h); }
unsigned short *GetActualPPBuffer(int *w, int *h) { return g_pTavMainWindow->GetActualPPBuffer(w, h); }
unsigned short *GetActualResultBuffer(int *w, int *h) { return g_pTavMainWindow->GetActualResultBuffer(w, h); }
unsigned short *GetActualMasterBuffer(int *w, int *h) { return g_pTavMainWindow->GetActualMasterBuffer(w, h); }
void CreatePixmapThreadSafe(TavPixmapCreator *creator) { g_pTavMainWindow->CreatePixmapThreadSafe(creator); }
QPixmap GetSourceImage() { return g_pTavMainWindow->GetSourceImage(); }
QPixmap GetResultImage() { return g_pTavMainWindow->GetResultImage(); }
void UpdateRAWAdjust(MP_RAWADJUST_DATA data) { g_pTavMainWindow->UpdateRAWAdjust(data); }
SSaveOptions SaveOptionsSnapshot() { return g_pTavMainWindow->SaveOptionsSnapshot(); }
bool SaveImageFile(const QString &path, unsigned short *buffer, int quality, bool fromSeries, int width, int height,
                   const QString &masterPath, SCropData *crop, const std::function<void()> &alongside)
{
    return g_pTavMainWindow->SaveImageFile(path, buffer, quality, fromSeries, width, height, masterPath, crop,
                                           alongside);
}
void LoadAllTexturesIfNeeded() { g_pTavMainWindow->LoadAllTexturesIfNeeded(); }
void InterpretReceivedMessage(const QString &message, bool atStart)
{
    g_pTavMainWindow->InterpretReceivedMessage(message, atStart);
}
void SetShowInfoActChecked(bool checked) { g_pTavMainWindow->SetShowInfoActChecked(checked); }
void SendToImportApplication() { g_pTavMainWindow->SendToImportApplication(); }
void exit() { g_pTavMainWindow->exit(); }
void previewModeToggled(bool bEnabled) { g_pTavMainWindow->previewModeToggled(bEnabled); }
void ActualSizeRequested() { g_pTavMainWindow->ActualSizeRequested(); }
void FitRequested() { g_pTavMainWindow->FitRequested(); }
void updateWindowTitle() { g_pTavMainWindow->updateWindowTitle(); }
void saveResultImage(QString path, bool sendTo) { g_pTavMainWindow->saveResultImage(path, sendTo); }
void SetPaintPanoramaActionByMode() { g_pTavMainWindow->SetPaintPanoramaActionByMode(); }
void SetPaintPanoramaButtonState(bool state) { g_pTavMainWindow->SetPaintPanoramaButtonState(state); }
void ClearAllSelectedExposureDockStates() { g_pTavMainWindow->ClearAllSelectedExposureDockStates(); }
void UpdateHDRForced(bool display) { g_pTavMainWindow->UpdateHDRForced(display); }
void DeGhostErase(bool merge) { g_pTavMainWindow->DeGhostErase(merge); }
void DeGhostFull(bool merge) { g_pTavMainWindow->DeGhostFull(merge); }
void DeGhostHDROnly() { g_pTavMainWindow->DeGhostHDROnly(); }
void SaveDepthMap() { g_pTavMainWindow->SaveDepthMap(); }
void SaveGrey16BufferToImage(int width, int height, unsigned short *mask)
{
    g_pTavMainWindow->SaveGrey16BufferToImage(width, height, mask);
}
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
