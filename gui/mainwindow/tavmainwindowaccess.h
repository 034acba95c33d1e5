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

#include "smainwindowparts.h"
// The docks hold the window's document, handed to them at construction,
// and their callers need its class.
#include "document/tavdocument.h"

class CExposureSeries;
class CHistoryStore;
class CPostProcessing;
class CUserTextureStore;
class QDialog;
class QPixmap;
class QPushButton;
class QUrl;
class QWidget;
class TavDocument;
class TavExposureGroupBox;
class TavFileDialogs;
class TavMainWindow;
class TavPixmapCreator;
class TavPresetsDockWidget;
struct MP_RAWADJUST_DATA;
struct SCropData;
struct SSaveOptions;

extern TavMainWindow *g_pTavMainWindow;

namespace TavMainWindowAccess {

// The window as a widget, its docks, tool windows, three of its actions and
// its folders, as they are now.
SMainWindowParts Parts();

// ---- the document's pictures
void CreatePixmapThreadSafe(TavPixmapCreator *creator);
void LoadAllTexturesIfNeeded();
void InterpretReceivedMessage(const QString &message, bool atStart);

// ---- the window's state and commands
void SetShowInfoActChecked(bool checked);
void SendToImportApplication();
void exit();
void previewModeToggled(bool bEnabled);
void updateWindowTitle();
void saveResultImage(QString path = QString(), bool sendTo = false);
void SetPaintPanoramaActionByMode();
void SetPaintPanoramaButtonState(bool state);

// ---- the series docks' calls into the document
void ClearAllSelectedExposureDockStates();
void DeGhostFull(bool merge);

// ---- the history store
CHistoryStore *History();

// ---- remembered folders and the small file dialogs
TavFileDialogs *FileDialogs();

// ---- the selective painter's user textures
CUserTextureStore *UserTextures();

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
