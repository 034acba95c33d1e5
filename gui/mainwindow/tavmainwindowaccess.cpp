#include "tavmainwindowaccess.h"

#include "tavmainwindow.h"

#include "document/cimagewriter.h"
#include "exposure/exposure.h"
#include "exposureseries/rawadjustdata.h"
#include "postprocessing/postprocessing.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"
#include "series/tavexposuregroupbox.h"

#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QRect>

namespace TavMainWindowAccess {

QWidget *Widget() { return g_pTavMainWindow; }
int width() { return g_pTavMainWindow->width(); }
QScreen *screen() { return g_pTavMainWindow->screen(); }
QRect geometry() { return g_pTavMainWindow->geometry(); }
TavExposureDockWidget *ExposureDock() { return g_pTavMainWindow->ExposureDock(); }
TavOperatorDockWidget *OperatorDock() { return g_pTavMainWindow->OperatorDock(); }
TavPostProcessingDockWidget *PostProcessingDock() { return g_pTavMainWindow->PostProcessingDock(); }
TavPresetsDockWidget *PresetsDock() { return g_pTavMainWindow->PresetsDock(); }
TavInfoDockWidget *InfoDock() { return g_pTavMainWindow->InfoDock(); }
TavOptionsWindow *OptionsWindow() { return g_pTavMainWindow->OptionsWindow(); }
CStencilPainter *StencilPainter() { return g_pTavMainWindow->StencilPainter(); }
CSelectivePainter *SelectivePainter() { return g_pTavMainWindow->SelectivePainter(); }
CSRCompareWindow *SRCompareWindow() { return g_pTavMainWindow->SRCompareWindow(); }
CTextureSelector *TextureSelector() { return g_pTavMainWindow->TextureSelector(); }
TavImagePreview *ImagePreview() { return g_pTavMainWindow->ImagePreview(); }
TavAlgorithmBrowser *AlgorithmBrowser() { return g_pTavMainWindow->AlgorithmBrowser(); }
QAction *PostProcessingAction() { return g_pTavMainWindow->PostProcessingAction(); }
QAction *SaveProjectAction() { return g_pTavMainWindow->SaveProjectAction(); }
QAction *ShowInfoAction() { return g_pTavMainWindow->ShowInfoAction(); }
TavDocument *Document() { return &g_pTavMainWindow->Document(); }
QPixmap CreatePixmap(const QImage &image) { return g_pTavMainWindow->CreatePixmap(image); }
void CreatePixmapThreadSafe(TavPixmapCreator *creator) { g_pTavMainWindow->CreatePixmapThreadSafe(creator); }
void LoadAllTexturesIfNeeded() { g_pTavMainWindow->LoadAllTexturesIfNeeded(); }
void HandleStatisticValue(const QString &key, int amount) { g_pTavMainWindow->HandleStatisticValue(key, amount); }
bool AlwaysAskSafetyQuestions() { return g_pTavMainWindow->AlwaysAskSafetyQuestions(); }
void InterpretReceivedMessage(const QString &message, bool atStart)
{
    g_pTavMainWindow->InterpretReceivedMessage(message, atStart);
}
bool SaveProjectFromFilePath(const QString &path) { return g_pTavMainWindow->SaveProjectFromFilePath(path); }
const QString &AppDataPath() { return g_pTavMainWindow->AppDataPath(); }
const QString &HomepageUrl() { return g_pTavMainWindow->HomepageUrl(); }
void SetShowInfoActChecked(bool checked) { g_pTavMainWindow->SetShowInfoActChecked(checked); }
void SendToImportApplication() { g_pTavMainWindow->SendToImportApplication(); }
void exit() { g_pTavMainWindow->exit(); }
void previewModeToggled(bool bEnabled) { g_pTavMainWindow->previewModeToggled(bEnabled); }
void CountRecalculation() { g_pTavMainWindow->CountRecalculation(); }
void updateWindowTitle() { g_pTavMainWindow->updateWindowTitle(); }
void saveResultImage(QString path, bool sendTo) { g_pTavMainWindow->saveResultImage(path, sendTo); }
void SetPaintPanoramaActionByMode() { g_pTavMainWindow->SetPaintPanoramaActionByMode(); }
void SetPaintPanoramaButtonState(bool state) { g_pTavMainWindow->SetPaintPanoramaButtonState(state); }
void ClearAllSelectedExposureDockStates() { g_pTavMainWindow->ClearAllSelectedExposureDockStates(); }
void DeGhostFull(bool merge) { g_pTavMainWindow->DeGhostFull(merge); }
void SaveUndo() { g_pTavMainWindow->SaveUndo(); }
bool RestoreTimeline(int level) { return g_pTavMainWindow->RestoreTimeline(level); }
int UndoLevel() { return g_pTavMainWindow->UndoLevel(); }
void setUndoLevel(int level) { g_pTavMainWindow->setUndoLevel(level); }
int RecalcCounter() { return g_pTavMainWindow->RecalcCounter(); }
void GetTimeLineImageSize(int *width, int *height) { g_pTavMainWindow->GetTimeLineImageSize(width, height); }
void SetTimelineVisibleByEntryAmount() { g_pTavMainWindow->SetTimelineVisibleByEntryAmount(); }
bool removeDir(const QString &path) { return TavMainWindow::removeDir(path); }
void CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                        bool showProgress)
{
    g_pTavMainWindow->CreateHistoryLists(projects, images, withProjects, withImages, showProgress);
}
QString GetHistoryEntryCameraData(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryCameraData(entry); }
QStringList GetHistoryEntryFilePaths(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryFilePaths(entry); }
int GetHistoryEntryImages(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryImages(entry); }
bool IsHistoryEntryValid(const QString &entry) { return g_pTavMainWindow->IsHistoryEntryValid(entry); }
int GetHistoryEntryJulianDay(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryJulianDay(entry); }
QString GetHistoryEntryProjectPath(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryProjectPath(entry); }
QString GetHistoryEntryTimeDate(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryTimeDate(entry); }
int GetHistoryEntryWidth(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryWidth(entry); }
int GetHistoryEntryHeight(const QString &entry) { return g_pTavMainWindow->GetHistoryEntryHeight(entry); }
void HistoryClearAll() { g_pTavMainWindow->HistoryClearAll(); }
void pathToFolderSettings(QString path, QString key, bool cutFileName)
{
    g_pTavMainWindow->pathToFolderSettings(path, key, cutFileName);
}
QString pathfromFolderSettings(QString key) { return g_pTavMainWindow->pathfromFolderSettings(key); }
QString DialogStartFolder(int optionsPath, const QString &fallback)
{
    return g_pTavMainWindow->DialogStartFolder(optionsPath, fallback);
}
QString SplineSaveFileDialog() { return g_pTavMainWindow->SplineSaveFileDialog(); }
QString SplineLoadFileDialog() { return g_pTavMainWindow->SplineLoadFileDialog(); }
QString ImageFileDialog() { return g_pTavMainWindow->ImageFileDialog(); }
QString TextureDatabaseLoadFileDialog() { return g_pTavMainWindow->TextureDatabaseLoadFileDialog(); }
QString TextureDatabaseSaveFileDialog() { return g_pTavMainWindow->TextureDatabaseSaveFileDialog(); }
QString SelectivePainterUserTextureFile(int slot) { return TavMainWindow::SelectivePainterUserTextureFile(slot); }
bool SelectivePainterIsUserTexture(int slot) { return TavMainWindow::SelectivePainterIsUserTexture(slot); }
int SelectivePainterRemoveUserTexture(int slot) { return TavMainWindow::SelectivePainterRemoveUserTexture(slot); }
int SelectivePainterRemoveAllUserTextures() { return TavMainWindow::SelectivePainterRemoveAllUserTextures(); }
void SelectivePainterUpdateTextures() { TavMainWindow::SelectivePainterUpdateTextures(); }
int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot)
{
    return g_pTavMainWindow->SelectivePainterLoadAndCreateUserTexture(path, slot);
}
int SelectivePainterLoadTextureDatabase(const QString &path)
{
    return g_pTavMainWindow->SelectivePainterLoadTextureDatabase(path);
}
int SelectivePainterSaveTextureDatabase(QString path)
{
    return g_pTavMainWindow->SelectivePainterSaveTextureDatabase(path);
}
int SelectivePainterSaveUserTextureAsImage(QString path, int slot)
{
    return g_pTavMainWindow->SelectivePainterSaveUserTextureAsImage(path, slot);
}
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
