// What the post-processing panels use of the dock that holds them: the widget
// their controls are children of and the layout they are placed in, the
// stack being edited and its recalculation, the pictures before and after
// post-processing, the open document and the user path. The dock implements
// it; a panel includes this header, never the dock's, so a change of the dock
// rebuilds no panel.
#ifndef IPANELHOST_H
#define IPANELHOST_H

#include <QString>

#include <functional>

class CPostProcessing;
class IMainWindowAccess;
class QVBoxLayout;
class QWidget;
class TavDocument;
struct MP_SRCOMPARE_DATA;

class IPanelHost {
public:
    virtual ~IPanelHost() = default;
    // The widget the panels' controls (and the panels) are children of.
    virtual QWidget *PanelParent() = 0;
    // The layout the panels add their sections to, top to bottom.
    virtual QVBoxLayout *PanelLayout() const = 0;
    // The stack being edited; null when none.
    virtual CPostProcessing *CurrentPostProcessing() const = 0;
    // Sets the request flags and asks for the picture to be processed again.
    virtual void UpdatePostProcessing(bool changed, bool keepPresetButtons) = 0;
    // The picture before (false) or after (true) post-processing with its
    // size; null when there is none.
    virtual unsigned short *RadarPicture(bool processed, int *w, int *h) const = 0;
    // The open document the panels work on; null for a dock of its own.
    virtual TavDocument *Document() const = 0;
    // The user's settings folder ending in "/"; empty when none is set.
    virtual const QString &InitialUserPath() const = 0;
    // The main window's services (its painters, options, preview and
    // actions); null for a dock of its own.
    virtual IMainWindowAccess *PanelWindow() const = 0;

    // The windows a panel opens, for the tests to stand in for; by default
    // the main window's. Whether the mouse is over the preview picture (the
    // magnifier lock's condition); the compare window on the record; a
    // painter window run modally (stencil: the stencil painter, else the
    // selective one) on the picture given, true when it was accepted.
    static inline std::function<bool()> s_MouseOverPreview;
    static inline std::function<void(const MP_SRCOMPARE_DATA &)> s_ShowCompareWindow;
    static inline std::function<bool(bool stencil, unsigned short *picture, int w, int h)> s_RunPainterWindow;
};

#endif
