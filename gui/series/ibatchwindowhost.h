// What the batch window needs of the window that holds it: the
// post-processing dock whose settings a batch borrows, the window whose width
// and screen the batch window follows, the remembered folders, and the
// textures a batch's presets may use. The main window implements it and
// hands itself over when it builds the batch window; without a host the
// window uses the primary screen, remembers no folder and styles nothing.
#ifndef IBATCHWINDOWHOST_H
#define IBATCHWINDOWHOST_H

class QWidget;
class TavFileDialogs;
class TavPostProcessingDockWidget;

class IBatchWindowHost {
public:
    virtual ~IBatchWindowHost() = default;
    // The post-processing dock as it is now; null before it is built.
    virtual TavPostProcessingDockWidget *BatchPostProcessingDock() = 0;
    // The window the batch window is sized and placed beside.
    virtual QWidget *BatchReferenceWindow() = 0;
    // The remembered folders and the start folders of the folder dialogs.
    virtual TavFileDialogs &BatchFileDialogs() = 0;
    // Loads the textures once, before a batch's presets need them.
    virtual void BatchLoadTextures() = 0;
};

#endif
