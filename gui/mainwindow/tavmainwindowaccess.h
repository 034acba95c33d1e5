// How the docks, tool windows and helpers of the other GUI areas come to the
// main window's services (IMainWindowAccess) and signals, without the
// window's class. An includer of this header is not rebuilt when the
// window's own header changes.
#ifndef TAVMAINWINDOWACCESS_H
#define TAVMAINWINDOWACCESS_H

#include <QString>
#include <QStringList>

#include <functional>

#include "imainwindowaccess.h"
#include "smainwindowparts.h"
// The docks hold the window's document, handed to them at construction,
// and their callers need its class.
#include "document/tavdocument.h"

class CExposureSeries;
class CHistoryStore;
class CPostProcessing;
class CUserTextureStore;
class QDialog;
class QObject;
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

namespace TavMainWindowAccess {

// The main window's services when parent is the main window; null otherwise.
// A widget calls this at construction with the parent it was given and keeps
// the answer for its life (the window outlives the widgets it owns).
IMainWindowAccess *Of(QObject *parent);

// ---- the docks' signals to the window's slots
// The presets dock's picks go to updatePostProcessing, when parent is the window.
void ConnectPresetsDock(QWidget *parent, TavPresetsDockWidget *dock);
// The exposure dock's requests go to the window's slots of the same names,
// when parent is the window.
void ConnectExposureGroupBox(QWidget *parent, TavExposureGroupBox *box);

// ---- the window's injectable outside effects (tests replace them through
// these references)
std::function<bool(const QUrl &)> &OpenUrlHook();
std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> &OpenFileNamesHook();
std::function<QString(QWidget *, const QString &, const QString &, const QString &)> &SaveFileNameHook();
std::function<int(QDialog *)> &RunToolWindowHook();

} // namespace TavMainWindowAccess

#endif
