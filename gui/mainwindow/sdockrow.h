// One dock of the main window, as the window's walks see it: its object name
// (the key of the dock in the stored window state), how and when it is built
// and whether it goes before the document, its place in the default
// arrangement, the rule that shows it, its toggle action and the keys of
// "window.ini" it owns. The window keeps one table of these rows
// (TavMainWindow::DockTable) and builds, deletes, arranges, hides, remembers
// and restores every dock by walking it, so a dock is named there once.
//
// A row is written with the named steps below, each setting the fields it
// names; what a row does not name keeps its default (no action, no key, not
// hidden anywhere):
//     SDockRow("m_pExifDock").Dock(...).Built(...).Placed(...).Toggled(...)...
// A row may leave its dock and its action to the table (Kept): the window
// keeps both under the row's name, so the dock needs no member of the
// window, and the row names the menu or tool bar its action goes into.
#ifndef SDOCKROW_H
#define SDOCKROW_H

#include <QPoint>
#include <Qt>

#include <functional>

class QAction;
class QDockWidget;
class QWidget;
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

    using DockOf = QDockWidget *(*)(const TavMainWindow &);
    using Forget = void (*)(TavMainWindow &);
    using Build = QDockWidget *(*)(TavMainWindow &);
    using FloatAt = QPoint (*)(const TavMainWindow &, QPoint windowPos, int windowWidth);
    using Step = void (*)(TavMainWindow &);
    // Connects the dock's own "closed by the user" signal to the function.
    using OnClosed = void (*)(QDockWidget *, const std::function<void()> &);
    using Action = QAction *TavMainWindow::*;
    // The menu or tool bar of the window that takes a kept row's action.
    using ActionIn = QWidget *(*)(const TavMainWindow &);

    const char *pcName = nullptr;
    // The window keeps the dock and its action under the row's name (no
    // member holds them; pDock, pForget and pAction stay null).
    bool bKept = false;
    // The dock itself (null before it is built and after it is gone), and
    // the member holding it emptied.
    DockOf pDock = nullptr;
    Forget pForget = nullptr;
    // Builds the dock into its member, hidden and with its own signals
    // connected, and returns it.
    Build pBuild = nullptr;
    EBuilt eBuilt = eBUILT_WITH_DOCKS;
    // The steps build their docks in the order of this rank.
    int iBuildRank = 0;
    // The timing line logged once it is built.
    const char *pcBuildLog = nullptr;
    // It was handed the document: it is deleted while the document is still
    // there (Qt would delete it only after the window's members).
    bool bHoldsDocument = false;
    // The default arrangement adds the docks in the order of this rank: the
    // docks of one area stack in the order they were added.
    int iPlaceRank = 0;
    Qt::DockWidgetArea eArea = Qt::LeftDockWidgetArea;
    bool bFloating = false;
    // Placed once the window has its default size and position (a floating
    // dock that is put beside the window); the others are placed before.
    bool bPlacedAfterResize = false;
    // Where a floating dock goes, from the window's position and width; null
    // leaves it where Qt puts it.
    FloatAt pFloatAt = nullptr;
    // The dock's own step of the default arrangement, right after its
    // placement; null for none.
    Step pAfterPlace = nullptr;
    // The dock it joins as a tab in the default arrangement; null for none.
    const char *pcTabWith = nullptr;
    EShow eShow = eSHOW_BY_MODE;
    // The toggle action (in a menu or the tool bar) and the one kept in step
    // with it (the same command in both); null for none.
    Action pAction = nullptr;
    Action pMirrorAction = nullptr;
    // The row makes its action (and the mirror) with this icon and text
    // (untranslated; the window translates it), checkable and enabled as
    // given, and connects it: triggering it shows or hides the dock by the
    // show rule, closing the dock clears the check mark. A row without a
    // text shows the dock by the action another row makes.
    const char *pcActionIcon = nullptr;
    const char *pcActionText = nullptr;
    bool bActionEnabled = false;
    // Where a kept row's action goes: the menu building adds the actions of
    // the rows that name a menu at one place of it, in the table's order.
    ActionIn pActionIn = nullptr;
    // The statistic counted each time the user shows the dock; null for none.
    const char *pcShownStatistic = nullptr;
    OnClosed pOnClosed = nullptr;
    // "window.ini": the key of the action's check mark and the group whose
    // "width" and "height" hold the dock's size; null for none.
    const char *pcCheckedKey = nullptr;
    const char *pcSizeGroup = nullptr;
    // Hidden with the other docks when the window shows no picture.
    bool bHiddenWithoutPicture = false;
    // Raised before it is hidden there.
    bool bRaisedBeforeHiding = false;
    // Hidden in full screen, and shown again as it was after it.
    bool bHiddenInFullscreen = false;
    // Shown again as its action says once a picture is open (emptying the
    // window for the load hid it with the other docks).
    bool bShownAgainWithPicture = false;

    // ---- the named steps of a row
    explicit SDockRow(const char *name) : pcName(name) {}
    SDockRow &Dock(DockOf dock, Forget forget)
    {
        pDock = dock;
        pForget = forget;
        return *this;
    }
    // The table keeps the dock (whatever the build returns) and the action
    // it makes, which goes into the given menu or tool bar.
    SDockRow &Kept(ActionIn in)
    {
        bKept = true;
        pActionIn = in;
        return *this;
    }
    SDockRow &Built(EBuilt step, int rank, const char *log, Build build)
    {
        eBuilt = step;
        iBuildRank = rank;
        pcBuildLog = log;
        pBuild = build;
        return *this;
    }
    SDockRow &HoldsDocument()
    {
        bHoldsDocument = true;
        return *this;
    }
    SDockRow &Placed(int rank, Qt::DockWidgetArea area)
    {
        iPlaceRank = rank;
        eArea = area;
        return *this;
    }
    SDockRow &Floating(FloatAt at = nullptr)
    {
        bFloating = true;
        pFloatAt = at;
        return *this;
    }
    SDockRow &PlacedAfterResize()
    {
        bPlacedAfterResize = true;
        return *this;
    }
    SDockRow &AfterPlace(Step step)
    {
        pAfterPlace = step;
        return *this;
    }
    SDockRow &TabWith(const char *name)
    {
        pcTabWith = name;
        return *this;
    }
    // The dock shown by an action this row makes; rule is eSHOW_BY_ACTION
    // or eSHOW_BY_ENABLED_ACTION.
    SDockRow &Toggled(EShow rule, Action action, const char *icon, const char *text, bool enabled)
    {
        eShow = rule;
        pAction = action;
        pcActionIcon = icon;
        pcActionText = text;
        bActionEnabled = enabled;
        return *this;
    }
    // A second action made like the first and kept in step with it.
    SDockRow &Mirrored(Action mirror)
    {
        pMirrorAction = mirror;
        return *this;
    }
    // The dock shown by the rule from an action another row makes.
    SDockRow &FollowsAction(EShow rule, Action action)
    {
        eShow = rule;
        pAction = action;
        return *this;
    }
    SDockRow &CountsShown(const char *statistic)
    {
        pcShownStatistic = statistic;
        return *this;
    }
    SDockRow &ClosedBy(OnClosed onClosed)
    {
        pOnClosed = onClosed;
        return *this;
    }
    SDockRow &CheckedKey(const char *key)
    {
        pcCheckedKey = key;
        return *this;
    }
    SDockRow &SizeGroup(const char *group)
    {
        pcSizeGroup = group;
        return *this;
    }
    SDockRow &HiddenWithoutPicture(bool raisedBefore = false)
    {
        bHiddenWithoutPicture = true;
        bRaisedBeforeHiding = raisedBefore;
        return *this;
    }
    SDockRow &HiddenInFullscreen()
    {
        bHiddenInFullscreen = true;
        return *this;
    }
    SDockRow &ShownAgainWithPicture()
    {
        bShownAgainWithPicture = true;
        return *this;
    }

    // The show rule needs an action: without one nothing could show the dock.
    bool NeedsAction() const { return eShow != eSHOW_BY_MODE; }
    // The row makes its action (others only follow one).
    bool MakesAction() const { return (pAction != nullptr || bKept) && pcActionText != nullptr; }
};

#endif // SDOCKROW_H
