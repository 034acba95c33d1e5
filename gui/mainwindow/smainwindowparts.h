// What the other windows and docks reach of the main window, in one record:
// the window itself, its docks, tool windows and the three actions others
// look at, and the folders and addresses it was set up with. The window hands
// out a fresh copy on each call, so a part built later (or a path changed
// by a hand-over) is never seen stale; a part not built yet is null.
#ifndef SMAINWINDOWPARTS_H
#define SMAINWINDOWPARTS_H

#include <QString>

class CCropWindow;
class CRawModule;
class CSelectivePainter;
class CSRCompareWindow;
class CStencilPainter;
class CTextureSelector;
class QAction;
class QWidget;
class TavAlgorithmBrowser;
class TavBatchWindow;
class TavExifDockwidget;
class TavExposureDockWidget;
class TavHistogramDockWidget;
class TavImagePreview;
class TavInfoDockWidget;
class TavOperatorDockWidget;
class TavOptionsWindow;
class TavPostProcessingDockWidget;
class TavPresetsDockWidget;
class TavTimelineDockWidget;

struct SMainWindowParts {
    // The window as a widget (a parent, its size and screen).
    QWidget *pWindow = nullptr;
    TavExposureDockWidget *pExposureDock = nullptr;
    TavOperatorDockWidget *pOperatorDock = nullptr;
    TavExifDockwidget *pExifDock = nullptr;
    TavHistogramDockWidget *pHistogramDock = nullptr;
    TavPostProcessingDockWidget *pPostProcessingDock = nullptr;
    TavPresetsDockWidget *pPresetsDock = nullptr;
    TavInfoDockWidget *pInfoDock = nullptr;
    TavTimelineDockWidget *pTimelineDock = nullptr;
    TavOptionsWindow *pOptionsWindow = nullptr;
    TavAlgorithmBrowser *pAlgorithmBrowser = nullptr;
    CStencilPainter *pStencilPainter = nullptr;
    CSelectivePainter *pSelectivePainter = nullptr;
    CSRCompareWindow *pSRCompareWindow = nullptr;
    CTextureSelector *pTextureSelector = nullptr;
    CCropWindow *pCropWindow = nullptr;
    CCropWindow *pSeriesCropWindow = nullptr;
    TavImagePreview *pImagePreview = nullptr;
    TavBatchWindow *pBatchWindow = nullptr;
    CRawModule *pRawModule = nullptr;
    QAction *pSaveProjectAction = nullptr;
    QAction *pPostProcessingAction = nullptr;
    QAction *pShowInfoAction = nullptr;
    // The application data folder (with its trailing slash), the home
    // folder, the vendor's home-page address and the folder of the picture
    // a host handed over.
    QString sAppDataPath;
    QString sHomePath;
    QString sHomepageUrl;
    QString sPluginSourcePath;
};

#endif
