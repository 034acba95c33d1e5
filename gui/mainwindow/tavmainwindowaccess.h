// What the docks, tool windows and helpers of the other GUI areas reach of
// the main window, without the window's class: each function forwards to the
// method of the same name on g_pTavMainWindow. An includer of this header is
// not rebuilt when the window's own header changes.
//
// The functions do not test the pointer: a caller checks g_pTavMainWindow
// first, as it would before calling the method itself.
#ifndef TAVMAINWINDOWACCESS_H
#define TAVMAINWINDOWACCESS_H

#include <QString>
#include <QStringList>

#include <functional>

// The document is handed out whole: its callers need its class.
#include "document/tavdocument.h"

class CExposureSeries;
class CPostProcessing;
class CSelectivePainter;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class QAction;
class QDialog;
class QImage;
class QPixmap;
class QPushButton;
class QRect;
class QScreen;
class QUrl;
class QWidget;
class TavAlgorithmBrowser;
class TavDocument;
class TavExposureDockWidget;
class TavExposureGroupBox;
class TavImagePreview;
class TavInfoDockWidget;
class TavMainWindow;
class TavOperatorDockWidget;
class TavOptionsWindow;
class TavPixmapCreator;
class TavPostProcessingDockWidget;
class TavPresetsDockWidget;
struct MP_RAWADJUST_DATA;
struct SCropData;
struct SSaveOptions;

extern TavMainWindow *g_pTavMainWindow;

namespace TavMainWindowAccess {

// The window as a widget (a parent, its size and screen).
QWidget *Widget();
int width();
QScreen *screen();
QRect geometry();

// ---- its docks and tool windows
TavExposureDockWidget *ExposureDock();
TavOperatorDockWidget *OperatorDock();
TavPostProcessingDockWidget *PostProcessingDock();
TavPresetsDockWidget *PresetsDock();
TavInfoDockWidget *InfoDock();
TavOptionsWindow *OptionsWindow();
CStencilPainter *StencilPainter();
CSelectivePainter *SelectivePainter();
CSRCompareWindow *SRCompareWindow();
CTextureSelector *TextureSelector();
TavImagePreview *ImagePreview();
TavAlgorithmBrowser *AlgorithmBrowser();
QAction *PostProcessingAction();
QAction *SaveProjectAction();
QAction *ShowInfoAction();

// ---- the document and its pictures
TavDocument *Document();
QPixmap CreatePixmap(const QImage &image);
void CreatePixmapThreadSafe(TavPixmapCreator *creator);
void LoadAllTexturesIfNeeded();
void HandleStatisticValue(const QString &key, int amount);
bool AlwaysAskSafetyQuestions();
void InterpretReceivedMessage(const QString &message, bool atStart);
bool SaveProjectFromFilePath(const QString &path);

// ---- the window's state and commands
const QString &AppDataPath();
const QString &HomepageUrl();
void SetShowInfoActChecked(bool checked);
void SendToImportApplication();
void exit();
void previewModeToggled(bool bEnabled);
void CountRecalculation();
void updateWindowTitle();
void saveResultImage(QString path = QString(), bool sendTo = false);
void SetPaintPanoramaActionByMode();
void SetPaintPanoramaButtonState(bool state);

// ---- the series docks' calls into the document
void ClearAllSelectedExposureDockStates();
void DeGhostFull(bool merge);

// ---- undo points and the timeline
void SaveUndo();
bool RestoreTimeline(int level);
int UndoLevel();
void setUndoLevel(int level);
int RecalcCounter();
void GetTimeLineImageSize(int *width, int *height);
void SetTimelineVisibleByEntryAmount();
bool removeDir(const QString &path);

// ---- the history store
void CreateHistoryLists(QStringList *projects, QStringList *images, bool withProjects, bool withImages,
                        bool showProgress);
QString GetHistoryEntryCameraData(const QString &entry);
QStringList GetHistoryEntryFilePaths(const QString &entry);
int GetHistoryEntryImages(const QString &entry);
int GetHistoryEntryJulianDay(const QString &entry);
QString GetHistoryEntryProjectPath(const QString &entry);
QString GetHistoryEntryTimeDate(const QString &entry);
int GetHistoryEntryWidth(const QString &entry);
int GetHistoryEntryHeight(const QString &entry);
bool IsHistoryEntryValid(const QString &entry);
void HistoryClearAll();

// ---- remembered folders and the small file dialogs
void pathToFolderSettings(QString path, QString key, bool cutFileName);
QString pathfromFolderSettings(QString key);
QString DialogStartFolder(int optionsPath, const QString &fallback);
QString SplineSaveFileDialog();
QString SplineLoadFileDialog();
QString ImageFileDialog();
QString TextureDatabaseLoadFileDialog();
QString TextureDatabaseSaveFileDialog();

// ---- the selective painter's user textures
QString SelectivePainterUserTextureFile(int slot);
bool SelectivePainterIsUserTexture(int slot);
int SelectivePainterRemoveUserTexture(int slot);
int SelectivePainterRemoveAllUserTextures();
void SelectivePainterUpdateTextures();
int SelectivePainterLoadAndCreateUserTexture(const QString &path, int slot);
int SelectivePainterLoadTextureDatabase(const QString &path);
int SelectivePainterSaveTextureDatabase(QString path);
int SelectivePainterSaveUserTextureAsImage(QString path, int slot);

// ---- the docks' signals to the window's slots
// The presets dock's picks go to updatePostProcessing, when parent is the window.
void ConnectPresetsDock(QWidget *parent, TavPresetsDockWidget *dock);
// The exposure dock's requests go to the window's slots of the same names,
// when parent is the window.
void ConnectExposureGroupBox(QWidget *parent, TavExposureGroupBox *box);
// The image preview's preview-mode button toggles previewModeToggled.
void ConnectPreviewModeButton(QPushButton *button);

// ---- the window's injectable outside effects (tests replace them through
// these references)
std::function<bool(const QUrl &)> &OpenUrlHook();
std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> &OpenFileNamesHook();
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> &SaveFileNameHook();
std::function<int(QDialog *)> &RunToolWindowHook();

} // namespace TavMainWindowAccess

#endif
