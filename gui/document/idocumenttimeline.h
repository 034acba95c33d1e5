// What the document asks of the undo timeline: its entries (one per undo
// point), the level it shows and the command that shows or hides it. The
// main window implements it over its timeline dock and that dock's action;
// without the dock every call does nothing and the amounts are 0. The dock's
// title follows the document's undoPointsChanged() by itself.
#ifndef IDOCUMENTTIMELINE_H
#define IDOCUMENTTIMELINE_H

#include <QString>

class IDocumentTimeline {
public:
    virtual ~IDocumentTimeline() = default;

    virtual bool HasTimeline() const = 0;
    // An entry for undo point level with its thumbnail (16-bit RGB) and time
    // stamp; `updateTitle` also updates the dock's title.
    virtual void AddTimelineItem(unsigned short *thumbnail, int width, int height, int level, const QString &title,
                                 bool updateTitle) = 0;
    // True when the dock took the entry (and its point) away.
    virtual bool DeleteTimelineItem(int level) = 0;
    virtual void ResetTimeline() = 0;
    virtual int TimelineEntryAmount() const = 0;
    virtual void UnselectTimelineItems() = 0;
    // The automatic clean-up of the oldest points beyond the limits.
    virtual int TimelineAutoDeleteAmount(int keepEntries, double minFreeGB) = 0;
    virtual void TimelineAutoDeleteCheck(int keepEntries, double minFreeGB, int amount) = 0;
    // A restore keeps the entries across the document's reset, and the level
    // the dock shows.
    virtual void SetTimelineKeepsEntries(bool keep) = 0;
    virtual int TimelineUndoLevel() const = 0;
    virtual void SetTimelineUndoLevel(int level) = 0;

    // The command that shows the timeline dock (false: there is none).
    virtual bool HasTimelineAction() const = 0;
    virtual bool IsTimelineActionChecked() const = 0;
    virtual void TriggerTimelineAction() = 0;
};

#endif
