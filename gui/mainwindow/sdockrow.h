// One dock of the main window, as the window's walks see it: its object name
// (the key of the dock in the stored window state), how and when it is built
// and whether it goes before the document, its place in the default
// arrangement, the rule that shows it, its toggle action and the keys of
// "window.ini" it owns. The window keeps one table of these rows
// (TavMainWindow::DockTable) and builds, deletes, arranges, hides, remembers
// and restores every dock by walking it, so a dock is named there once.
#ifndef SDOCKROW_H
#define SDOCKROW_H

#include <QPoint>
#include <Qt>

class QAction;
class QDockWidget;
class TavMainWindow;

struct SDockRow {
    // The step of the window's construction that builds the dock: with the
    // docks, after the start screen (whose text the information docks
    // show), or among the tool windows (after the sequence player). The
    // focus chain and the order of deletion follow the order of building.
    enum EBuilt {
        eBUILT_WITH_DOCKS,
        eBUILT_AFTER_START_SCREEN,
        eBUILT_WITH_TOOL_WINDOWS,
    };

    // When the dock is visible.
    enum EShow {
        // The working docks: the window's mode shows them in pairs (updateDockWidgets).
        eSHOW_BY_MODE,
        // As its toggle action is checked.
        eSHOW_BY_ACTION,
        // As its toggle action is checked, while the action is enabled (a
        // picture is open); the default arrangement clears the check mark.
        eSHOW_BY_ENABLED_ACTION,
        // While its action is disabled: the start page, with no picture open.
        eSHOW_ON_START_PAGE,
    };

    const char *pcName;
    // The dock itself (null before it is built and after it is gone), and
    // the member holding it emptied.
    QDockWidget *(*pDock)(const TavMainWindow &);
    void (*pForget)(TavMainWindow &);
    // Builds the dock into its member, hidden and with its signals
    // connected, and returns it.
    QDockWidget *(*pBuild)(TavMainWindow &);
    EBuilt eBuilt;
    // The steps build their docks in the order of this rank.
    int iBuildRank;
    // The timing line logged once it is built.
    const char *pcBuildLog;
    // It was handed the document: it is deleted while the document is still
    // there (Qt would delete it only after the window's members).
    bool bHoldsDocument;
    // The default arrangement adds the docks in the order of this rank: the
    // docks of one area stack in the order they were added.
    int iPlaceRank;
    Qt::DockWidgetArea eArea;
    bool bFloating;
    // Placed once the window has its default size and position (a floating
    // dock that is put beside the window); the others are placed before.
    bool bPlacedAfterResize;
    // Where a floating dock goes, from the window's position and width; null
    // leaves it where Qt puts it.
    QPoint (*pFloatAt)(const TavMainWindow &, QPoint windowPos, int windowWidth);
    // The dock's own step of the default arrangement, right after its
    // placement; null for none.
    void (*pAfterPlace)(TavMainWindow &);
    // The dock it joins as a tab in the default arrangement; null for none.
    const char *pcTabWith;
    EShow eShow;
    // The toggle action (in a menu or the tool bar) and the one kept in step
    // with it (the same command in both); null for none.
    QAction *TavMainWindow::*pAction;
    QAction *TavMainWindow::*pMirrorAction;
    // "window.ini": the key of the action's check mark and the group whose
    // "width" and "height" hold the dock's size; null for none.
    const char *pcCheckedKey;
    const char *pcSizeGroup;
    // Hidden with the other docks when the window shows no picture.
    bool bHiddenWithoutPicture;
    // Raised before it is hidden there.
    bool bRaisedBeforeHiding;
    // Hidden in full screen, and shown again as it was after it.
    bool bHiddenInFullscreen;
    // Shown again as its action says once a picture is open (emptying the
    // window for the load hid it with the other docks).
    bool bShownAgainWithPicture;
};

#endif // SDOCKROW_H
