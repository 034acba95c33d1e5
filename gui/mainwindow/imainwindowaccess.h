// What the docks, tool windows and helpers of the other GUI areas reach of
// the main window, without the window's class. A widget takes it at
// construction, from the main window as its parent (TavMainWindowAccess::Of)
// or from the owner that made it; null when the widget belongs to no main
// window (a widget of its own in a test), and then the widget does without.
#ifndef IMAINWINDOWACCESS_H
#define IMAINWINDOWACCESS_H

#include <QString>

#include "smainwindowparts.h"

class CHistoryStore;
class CUserTextureStore;
class TavFileDialogs;
class TavPixmapCreator;

class IMainWindowAccess {
public:
    virtual ~IMainWindowAccess() = default;

    // The window as a widget, its docks, tool windows, three of its actions
    // and its folders, as they are now.
    virtual SMainWindowParts Parts() const = 0;

    // ---- the document's pictures
    virtual void CreatePixmapThreadSafe(TavPixmapCreator *creator) = 0;
    virtual void LoadAllTexturesIfNeeded() = 0;
    virtual void InterpretReceivedMessage(const QString &message, bool atStart) = 0;

    // ---- the window's state and commands
    virtual void SetShowInfoActChecked(bool checked) = 0;
    virtual void SendToImportApplication() = 0;
    virtual void exit() = 0;
    virtual void previewModeToggled(bool bEnabled) = 0;
    virtual void updateWindowTitle() = 0;
    virtual void saveResultImage(const QString &path = QString(), bool sendTo = false) = 0;
    virtual void SetPaintPanoramaActionByMode() = 0;
    virtual void SetPaintPanoramaButtonState(bool state) = 0;

    // ---- the series docks' calls into the document
    virtual void ClearAllSelectedExposureDockStates() = 0;
    virtual void DeGhostFull(bool merge) = 0;

    // ---- the history store, the remembered folders and small file
    // dialogs, the selective painter's user textures
    virtual CHistoryStore *History() = 0;
    virtual TavFileDialogs *FileDialogs() = 0;
    virtual CUserTextureStore *UserTextures() = 0;
};

#endif
