// The tests' way into the main window's private state: each function gives
// the member of the same name, for reading and for setting up a case. The
// program itself goes through the window's public accessors.
#ifndef TAVMAINWINDOW_TESTACCESS_H
#define TAVMAINWINDOW_TESTACCESS_H

#include "document/tavdocument.h"
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavstyle.h"
#include "views/ccomparedockwidget.h"

#include "testaccess_member.h"

#include <memory>
#include <type_traits>
#include <utility>

// A member of the document: given the window, the one of its document;
// given anything else (the document, a dock of the same member), its own.
#define TAV_TEST_DOCUMENT_MEMBER(member)                                                                               \
    template <class D>                                                                                                 \
    static auto &member(D &&d)                                                                                         \
    {                                                                                                                  \
        auto &object = TestAccessDetail::Deref(d);                                                                     \
        using O = std::remove_reference_t<decltype(object)>;                                                           \
        if constexpr (!std::is_base_of_v<TavMainWindow, std::remove_cv_t<O>>)                                          \
            return object.member;                                                                                      \
        else if constexpr (std::is_const_v<O>)                                                                         \
            return std::as_const(*object.m_pDocument).member;                                                          \
        else                                                                                                           \
            return object.m_pDocument->member;                                                                         \
    }

// Lets tests read, set and call what the main window keeps private, without holding any state
// itself. Members are reached in the window, in its document through m_pDocument, or in its style
// object through Style(). Calls go through Win, which turns a reference, pointer or unique_ptr
// into a window reference, and then to the method of the same name. Docks and actions kept by the
// dock table are found by row name in m_KeptDocks, where the compare dock gets a typed wrapper.
// Slots can also be had as member pointers, without a window.
struct TavMainWindowTestAccess {
    // The macro on a line follows where the member lives. With the document variant,
    // m_iUndoLevel(window) gives window.m_pDocument->m_iUndoLevel, while m_iUndoLevel(document)
    // gives that document's own, so tests can pass either. A member that moves between window and
    // document needs its line changed here, or the access no longer compiles.
    TAV_TEST_MEMBER(batchProcessingAct)
    TAV_TEST_MEMBER(benchmarkAct)
    TAV_TEST_MEMBER(clipboardResultImageAct)
    TAV_TEST_MEMBER(example1Act)
    TAV_TEST_MEMBER(exitAct)
    TAV_TEST_MEMBER(exposureSeriesBrowseAct)
    TAV_TEST_MEMBER(fontSizeActs)
    TAV_TEST_MEMBER(frameColorAct)
    TAV_TEST_MEMBER(getUndoAct)
    TAV_TEST_MEMBER(histogramAct)
    TAV_TEST_MEMBER(historyShowAct)
    TAV_TEST_MEMBER(homepageAct)
    TAV_TEST_MEMBER(importAddonAct)
    TAV_TEST_MEMBER(infoAddonAct)
    TAV_TEST_MEMBER(loadImageAct)
    TAV_TEST_MEMBER(m_QuorvelsSeriesPrograms)
    TAV_TEST_DOCUMENT_MEMBER(m_bExampleProject)
    TAV_TEST_DOCUMENT_MEMBER(m_bIsActualProjectUndo)
    TAV_TEST_DOCUMENT_MEMBER(m_bLastProjectSaveFailed)
    TAV_TEST_DOCUMENT_MEMBER(m_bLivePreviewScale)
    TAV_TEST_MEMBER(m_bTexturesLoaded)
    TAV_TEST_DOCUMENT_MEMBER(m_iLastRestoredUndoPoint)
    TAV_TEST_DOCUMENT_MEMBER(m_iProjectSaveMode)
    TAV_TEST_DOCUMENT_MEMBER(m_iRecalcCounter)
    TAV_TEST_DOCUMENT_MEMBER(m_iUndoClears)
    TAV_TEST_DOCUMENT_MEMBER(m_iUndoCounter)
    TAV_TEST_DOCUMENT_MEMBER(m_iUndoLevel)
    TAV_TEST_MEMBER(m_iWelcomeShown)
    TAV_TEST_MEMBER(m_pAboutWindow)
    TAV_TEST_DOCUMENT_MEMBER(m_pExposureSeries)
    TAV_TEST_MEMBER(m_pFontMenu)
    TAV_TEST_MEMBER(m_pImagePreview)
    TAV_TEST_MEMBER(m_pInfoDockWidgetStart)
    TAV_TEST_MEMBER(m_pKestrowLogoButton)
    TAV_TEST_MEMBER(m_pQuorvelsComboBox)
    TAV_TEST_MEMBER(m_pRadarShortcut)
    TAV_TEST_MEMBER(m_pRawDevelopmentWindow)
    TAV_TEST_MEMBER(m_pResetMenu)
    TAV_TEST_DOCUMENT_MEMBER(m_pSelectedExposure)
    TAV_TEST_MEMBER(m_pSendResultImageToEntries)
    TAV_TEST_MEMBER(m_pSendResultImageToMenu)
    TAV_TEST_MEMBER(m_pStyleMenu)
    TAV_TEST_MEMBER(m_pStyleSelectWindow)
    TAV_TEST_MEMBER(m_pTimelineDock)
    TAV_TEST_MEMBER(m_pToolBar)
    TAV_TEST_MEMBER(m_pToolBarImage)
    TAV_TEST_MEMBER(m_pWelcomeWindow)
    TAV_TEST_MEMBER(m_pZoomActualShortcut)
    TAV_TEST_MEMBER(m_pZoomFitShortcut)
    TAV_TEST_MEMBER(m_pZoomInShortcut)
    TAV_TEST_MEMBER(m_pZoomOutShortcut)
    TAV_TEST_MEMBER(m_sAppDataPath)
    TAV_TEST_MEMBER(m_sImportApplication)
    TAV_TEST_MEMBER(m_sLastReceivedMessage)
    TAV_TEST_MEMBER(m_sNewsText)
    TAV_TEST_MEMBER(m_sOpenFileFilter)
    TAV_TEST_MEMBER(m_sPluginExportImage)
    TAV_TEST_MEMBER(m_sPluginExportPath)
    TAV_TEST_MEMBER(m_sPluginSourcePath)
    TAV_TEST_MEMBER(m_sPluginType)
    TAV_TEST_MEMBER(m_sProjectOpenFileFilter)
    TAV_TEST_DOCUMENT_MEMBER(m_sProjectPath)
    TAV_TEST_MEMBER(m_sVersionText)
    TAV_TEST_MEMBER(newProjectAct)
    TAV_TEST_MEMBER(openProjectAct)
    TAV_TEST_MEMBER(orderpageAct)
    TAV_TEST_MEMBER(printResultImageAct)
    TAV_TEST_MEMBER(propertiesAct)
    TAV_TEST_MEMBER(rawDevelopmentAct)
    TAV_TEST_MEMBER(rawModuleAct)
    TAV_TEST_MEMBER(rawformatWindowAct)
    TAV_TEST_MEMBER(removeAddonAct)
    TAV_TEST_MEMBER(resetGfxCalcSettingsAct)
    TAV_TEST_MEMBER(resetInterfaceSettingsAct)
    TAV_TEST_MEMBER(restoreDefaultWindowStateAct)
    TAV_TEST_MEMBER(saveProjectAct)
    TAV_TEST_MEMBER(saveProjectAsAct)
    TAV_TEST_MEMBER(saveResultImageAct)
    TAV_TEST_MEMBER(sendResultImageToAct)
    TAV_TEST_MEMBER(sendResultImageToQuorvelsAct)
    TAV_TEST_MEMBER(setUndoAct)
    TAV_TEST_MEMBER(shortcutWindowAct)
    TAV_TEST_MEMBER(showExifAct)
    TAV_TEST_MEMBER(showFullscreenAct)
    TAV_TEST_MEMBER(showHistogramMenuAct)
    TAV_TEST_MEMBER(styleSheetActs)
    TAV_TEST_MEMBER(styleSheetFreeAct)
    TAV_TEST_MEMBER(timelineWindowAct)
    TAV_TEST_MEMBER(updateCheckAct)
    // ---- the window's slots, interface overrides and helpers that only the window calls
    static TavMainWindow &Win(TavMainWindow &w) { return w; }
    // Keeps a const window const, so a forwarded call on it compiles only for the window's const
    // methods.
    static const TavMainWindow &Win(const TavMainWindow &w) { return w; }
    // The pointer is followed without a check and must not be null. A pointer to a test's subclass
    // converts to this one by itself.
    static TavMainWindow &Win(TavMainWindow *w) { return *w; }
    // A template because tests may own a subclass: a unique_ptr to a derived window is a different
    // type and cannot bind to a reference to unique_ptr of TavMainWindow. The const is that of the
    // owner, not of the window, which stays changeable.
    template <class T>
    static TavMainWindow &Win(const std::unique_ptr<T> &w)
    {
        // The result is a TavMainWindow reference even for a subclass, so names are looked up, and
        // access is checked, in the window class itself. The owner must hold a window; an empty
        // one may not be passed.
        return *w;
    }
// The window comes first, the method's own arguments after it. They are forwarded as given, so
// overloads and default arguments of the method still work, and decltype(auto) keeps a returned
// reference a reference. A braced list cannot be deduced as an argument; the caller has to name
// its type. Since the body is a template, a method that no longer fits shows up only where a test
// calls it.
#define TAV_TESTACCESS_CALL(name)                                                                                      \
    template <class W, class... A>                                                                                     \
    static decltype(auto) name(W &&w, A &&...a)                                                                        \
    {                                                                                                                  \
        return Win(w).name(std::forward<A>(a)...);                                                                     \
    }
    TAV_TESTACCESS_CALL(saveProject)
    TAV_TESTACCESS_CALL(setUndo)
    TAV_TESTACCESS_CALL(getUndo)
    TAV_TESTACCESS_CALL(historyShow)
    TAV_TESTACCESS_CALL(statistic)
    TAV_TESTACCESS_CALL(panoramaView)
    TAV_TESTACCESS_CALL(sequencePlayer)
    TAV_TESTACCESS_CALL(properties)
    TAV_TESTACCESS_CALL(highlightPresetsDockWidget)
    TAV_TESTACCESS_CALL(highlightPostProcessingDockWidget)
    TAV_TESTACCESS_CALL(frameColorClicked)
    TAV_TESTACCESS_CALL(about)
    TAV_TESTACCESS_CALL(updateCurrentPostProcessing)
    TAV_TESTACCESS_CALL(loadImage)
    TAV_TESTACCESS_CALL(dropEvent)
    TAV_TESTACCESS_CALL(loadExposureLatitude)
    TAV_TESTACCESS_CALL(rawModule)
    TAV_TESTACCESS_CALL(editExposureLatitude)
    TAV_TESTACCESS_CALL(postProcessing)
    TAV_TESTACCESS_CALL(rawDevelopment)
    TAV_TESTACCESS_CALL(updatePostProcessing)
    TAV_TESTACCESS_CALL(realTimeModeToggled)
    TAV_TESTACCESS_CALL(refreshClicked)
    TAV_TESTACCESS_CALL(showLimitsClicked)
    TAV_TESTACCESS_CALL(showHeatmapClicked)
    TAV_TESTACCESS_CALL(alignZoomClicked)
    TAV_TESTACCESS_CALL(alignMikroClicked)
    TAV_TESTACCESS_CALL(printResultImage)
    TAV_TESTACCESS_CALL(clipboardResultImage)
    TAV_TESTACCESS_CALL(loadAndStackImages)
    TAV_TESTACCESS_CALL(showHistogram)
    TAV_TESTACCESS_CALL(weightSliderUpdated)
    TAV_TESTACCESS_CALL(setupToolBar)
    TAV_TESTACCESS_CALL(createShortcuts)
    TAV_TESTACCESS_CALL(persistentWindowState)
    TAV_TESTACCESS_CALL(BuildDock)
    TAV_TESTACCESS_CALL(HideDocksWithoutPicture)
    // The window's table of docks.
    static const std::vector<SDockRow> &DockTable() { return TavMainWindow::DockTable(); }
    // The pointer leads to a row which, dereferenced, is what RowDock and RowAction take.
    static const SDockRow *DockRowNamed(const char *name) { return TavMainWindow::DockRowNamed(name); }
    // Gives a plain pointer by value, so it serves for looking only. To put another dock in a kept
    // row, assign to KeptDock.
    static QDockWidget *RowDock(const TavMainWindow &w, const SDockRow &row) { return w.RowDock(row); }
    // The default for mirror is set here and passed on explicitly, so a default in the window's
    // own method has no effect on calls made this way.
    static QAction *RowAction(const TavMainWindow &w, const SDockRow &row, bool mirror = false)
    {
        return w.RowAction(row, mirror);
    }
    // The store of a row the table keeps, for setting up a case.
    static QPointer<QDockWidget> &KeptDock(TavMainWindow &w, const char *name)
    {
        // Needs a changeable window because indexing a map with [] adds an empty entry for a key
        // it lacks. A name not kept so far thus gives a null slot to fill, and a misspelled one
        // gives the same without any error.
        return w.m_KeptDocks[QByteArray(name)].pDock;
    }
    static QPointer<QAction> &KeptAction(TavMainWindow &w, const char *name)
    {
        // The same entry as KeptDock uses for that name, but its other field: setting the action
        // leaves the dock as it was, so a case that needs both sets both. As a QPointer it turns
        // null when the action is destroyed.
        return w.m_KeptDocks[QByteArray(name)].pAction;
    }
    // The compare window and its action, which the dock table keeps.
    static QAction *compareWindowAct(const TavMainWindow &w)
    {
        // The row is dereferenced unchecked, so the dock table must contain "compare_window".
        // Unlike KeptAction this works on a const window and cannot add an entry.
        return w.RowAction(*TavMainWindow::DockRowNamed("compare_window"));
    }
    // The table stores every dock as a QDockWidget. This wrapper around one slot lets a test read
    // it, call through it and assign to it as if it were a CCompareDockWidget pointer.
    struct SKeptCompareDock {
        // A reference, not a copy: each use sees what the slot holds at that moment. The wrapper
        // must not outlive the window whose entry it refers to.
        QPointer<QDockWidget> &slot;
        // The cast is not checked at run time, so the slot may hold only a compare dock or null;
        // null stays null.
        operator CCompareDockWidget *() const { return static_cast<CCompareDockWidget *>(slot.data()); }
        // Returning *this runs the conversion above, so an empty slot gives a null pointer here.
        // Test the wrapper before using the arrow if the dock may be missing.
        CCompareDockWidget *operator->() const { return *this; }
        // Takes a dock pointer or nullptr. One wrapper cannot be assigned to another, because the
        // reference member rules out the built-in copy assignment.
        SKeptCompareDock &operator=(QDockWidget *dock)
        {
            // Only the slot is redirected. A QPointer does not own its object, so the dock held
            // before is not deleted and remains its owner's concern.
            slot = dock;
            return *this;
        }
    };
    // Named and used like a member: m_pCompareDock(w) = dock writes the table's slot through the
    // temporary wrapper. Storing the result with auto keeps the wrapper, which follows later
    // changes; declare a CCompareDockWidget pointer to keep the present dock instead.
    static SKeptCompareDock m_pCompareDock(TavMainWindow &w) { return {KeptDock(w, "compare_window")}; }
    TAV_TESTACCESS_CALL(SetFullscreenTo)
    TAV_TESTACCESS_CALL(IsFullscreen)
    TAV_TESTACCESS_CALL(ShowFilterPluginModeInformation)
    TAV_TESTACCESS_CALL(LoadAllLinkIniInformation)
    TAV_TESTACCESS_CALL(batchProcessing)
    TAV_TESTACCESS_CALL(FreeAllTextures)
    TAV_TESTACCESS_CALL(CalcWebAnim)
    TAV_TESTACCESS_CALL(CalcVideoAnim)
    TAV_TESTACCESS_CALL(GetClipboardPointer)
    TAV_TESTACCESS_CALL(MT_SaveDataBuffer)
    TAV_TESTACCESS_CALL(MT_LoadDataBuffer)
    TAV_TESTACCESS_CALL(OfferCancel)
    TAV_TESTACCESS_CALL(CancelRequested)
    TAV_TESTACCESS_CALL(AlwaysAskSafetyQuestions)
#undef TAV_TESTACCESS_CALL
    static QString FilterPluginModeText(int code) { return TavMainWindow::FilterPluginModeText(code); }
    // The window's own bodies, for a test window that overrides them and passes on.
    static void OpenCategory(TavMainWindow &w, unsigned int category, bool lock)
    {
        // The class name before the method switches off virtual dispatch. Without it, a test
        // window whose override passes on to this function would land in its own override again
        // and never return.
        w.TavMainWindow::OpenCategory(category, lock);
    }
    // Qualified for the same reason as OpenCategory, whereas calls through the forwarding macro do
    // reach a subclass's override of a virtual method.
    static void SetTitle(TavMainWindow &w, const QString &title) { w.TavMainWindow::SetTitle(title); }
    static void OnMergeRun(TavMainWindow &w) { w.TavMainWindow::OnMergeRun(); }
    // Without a window: the slot itself, for checking its connections.
    static auto showLimitsClicked() { return &TavMainWindow::showLimitsClicked; }
    // Stands beside the forwarding template of the same name: that one needs a window as first
    // argument, so an empty argument list can only mean this one. Access to the private slot is
    // checked here, and the test may then hand the pointer to QObject::connect or disconnect.
    static auto showHeatmapClicked() { return &TavMainWindow::showHeatmapClicked; }
    // Offered only as a pointer, with no forwarding call above; to run it, a test applies the
    // pointer to a window or triggers a connected signal.
    static auto alignScrollClicked() { return &TavMainWindow::alignScrollClicked; }
    static auto alignRotateClicked() { return &TavMainWindow::alignRotateClicked; }
    static auto alignZoomClicked() { return &TavMainWindow::alignZoomClicked; }
    static auto alignDetailClicked() { return &TavMainWindow::alignDetailClicked; }
    static auto alignMikroClicked() { return &TavMainWindow::alignMikroClicked; }
    // Here the argument list decides: rawModule(w) runs the slot on w, rawModule() only names it.
    // The auto return type works as long as the slot has a single overload in the window.
    static auto rawModule() { return &TavMainWindow::rawModule; }
    static auto rawDevelopmentActionClicked() { return &TavMainWindow::rawDevelopmentActionClicked; }
    static auto styleSheetActClicked() { return &TavMainWindow::styleSheetActClicked; }
    // ---- history store: the window's commands that record or open an entry
    static void HistoryCreateEntry(TavMainWindow &w, bool isProject) { w.HistoryCreateEntry(isProject); }
    static void LoadFromHistoryEntry(TavMainWindow &w, const QString &entry) { w.LoadFromHistoryEntry(entry); }
    // Chosen by argument type: an int comes here, a QString goes to the overload above, and each
    // calls the window's overload for that same type.
    static void LoadFromHistoryEntry(TavMainWindow &w, int n) { w.LoadFromHistoryEntry(n); }
    // style codes and sheets: the style state lives in the window's TavStyle
    TAV_TEST_MEMBER_VIA(Style(), m_iStyleCode)
    TAV_TEST_MEMBER_VIA(Style(), m_iStyleColor)
    TAV_TEST_MEMBER_VIA(Style(), m_bStyleBorder)
    TAV_TEST_MEMBER_VIA(Style(), m_iStyleFontSize)
};

#endif
