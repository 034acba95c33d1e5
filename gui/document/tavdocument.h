// The open document: its exposure series and the filter stack being edited,
// the pictures read from them, the undo points and their timeline, the
// project file and the scale the photo is edited at. The main window owns one
// for its whole life and hands it to the docks; the window itself keeps the
// widgets, menus and tool windows. Every new content becomes the document
// through Open, one transaction. The document reaches the window only through
// the faces its constructor is given, all of which the window implements: its
// host (IDocumentHost, whose DocumentView is the IDocumentView it shows the
// photo in), its commands (IDocumentActions), the progress sink, the engine's
// services and the kit's host. Its signals say what changed, so that the docks
// can follow (the undo timeline follows its undo points that way), and what
// the window is to do on the document's roads (the "...Due" signals).
#ifndef TAVDOCUMENT_H
#define TAVDOCUMENT_H

#include <QObject>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <QStringList>

#include "postprocessing/postprocessing.h"
#include "postprocessing/cretouchlayer.h"
#include "document/cundostore.h"

#include <functional>
#include <memory>
#include <vector>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class IDocumentActions;
class IDocumentHost;
class IExposure;
class IKitHost;
namespace Helper {
class IMainWindowServices;
class IProgressSink;
} // namespace Helper
struct MP_RAWADJUST_DATA;
// Only passed on by the histogram signal, never looked into by it.
Q_DECLARE_OPAQUE_POINTER(IExposure *)
struct SCropData;
struct SSaveOptions;
struct SStencilRawData;

class TavDocument : public QObject {
    Q_OBJECT

public:
    // The window that shows the document, through its narrow faces: its host
    // and commands, and the engine's seams and the kit's host it implements
    // (all of them outlive the document).
    TavDocument(IDocumentHost &host, IDocumentActions &actions, Helper::IProgressSink &progress,
                Helper::IMainWindowServices &services, IKitHost &kit);
    ~TavDocument() override;
    TavDocument(const TavDocument &) = delete;
    TavDocument &operator=(const TavDocument &) = delete;

public:
    // The kinds of new content that become the document through Open.
    enum class EContent {
        ePicture,
        eSeries,
        eProject,
        eExampleProject,
        eUndoPoint,
        eHistoryEntry,
        eEmptyProject,
        eBrowserPictures,
        eBatchWindow,
        // Extras' stacking of calibration frames: the document goes once
        // the stacked master is there.
        eStackedFrames
    };
    Q_ENUM(EContent)
    // One open of new content, whatever its kind, as one transaction: the
    // unsaved-work question once (unless the road asked it already), the
    // choice (a dialog or a window; false: cancelled), the new content read
    // aside (false: refused), and only then the swap, which closes the old
    // document and makes the new content the document (false: nothing came,
    // the old document kept). Steps a road does not have are left empty.
    struct SOpen {
        EContent kind = EContent::ePicture;
        bool ask = true;
        std::function<bool()> choose;
        std::function<bool()> readAside;
        std::function<bool()> swap;
    };
    enum class EOpened { eCancelled, eRefused, eOpened };
    // Runs the steps in that order; a cancel or refusal at any of them leaves
    // the document, its modified mark and its undo points as they were. Once
    // the document was replaced, documentOpened comes exactly once, with the
    // kind; the empty document passed on the way is not announced.
    EOpened Open(const SOpen &open);

signals:
    // New content became the document: a picture or a series loaded, a
    // project or an undo point opened, or a new, empty document.
    void documentOpened(TavDocument::EContent kind);
    // New content (or a new, empty document) is about to take the
    // document's place: the question, if any, was answered. The window
    // closes its tool windows and shows a hidden interface again.
    void contentReplacing();
    // The old content is dropped, before any new one comes (also when an
    // undo point or a project is opened over it).
    void documentClosed();
    // A new, empty document took the old one's place (newProject): what the
    // docks hold beyond the picture starts afresh. Opening a project or an
    // undo point over a document does not clear it; they bring their own.
    void documentCleared();
    // A new result of the stack was processed into the preview.
    void resultChanged();

    // What the window (and the docks it drives) does on the document's
    // roads; the window connects each to its part at once when it builds
    // the document.
    // Content was loaded: the window switches into working mode (a project,
    // with its stored post-processing flag).
    void workingModeDue(bool project, bool postProcessingFlag);
    // The document's content goes without a question: the window deletes it
    // and shows itself without one.
    void discardDue();
    // The series' pictures changed (a crop, the RAW adjustment, a new
    // merge): the geometry tool follows, the operator dock runs again, the
    // series display and the docks of `mode` are refreshed.
    void geometryFollowDue();
    void operatorRunDue();
    void seriesDisplayDue(bool showSelected, bool showPicture, bool dockFlag);
    void dockModeDue(int mode);
    // The options' preview switch is copied to the engine; the preview mode
    // is chosen as on its button; the series is merged and the stack
    // processed again at the scale the preview mode sets (show false: for a
    // file only).
    void engineOptionsDue();
    void previewModeDue(bool enabled);
    void mergeAtScaleDue(bool show);
    // The current stack is processed into the preview as the window does it.
    void currentStackDue();
    // The histogram of the picture (or, with fromStack and no picture, of the
    // stack's result) at the size into the histogram dock (toDock) or the
    // preview.
    void histogramDue(IExposure *picture, bool fromStack, QSize size, bool toDock);
    // The main pass put off inside a running calculation is asked for again
    // once its timer fired (see TakeSkippedMainStack).
    void skippedMainPassDue();
    // An opened project: the history follows it.
    void historyFollowDue();
    // An undo point was set, removed or restored, or the timeline cleared.
    void undoPointsChanged();
    // Undo point `level` was stored (the newest), or put back from a project
    // (oldest first; `last` for the newest of them): its thumbnail (16-bit
    // RGB of width x height), valid while the signal is delivered, and its
    // time stamp.
    void undoPointAdded(const unsigned short *thumbnail, int width, int height, int level, const QString &stamp,
                        bool last);
    // Undo point `level` was deleted; the later ones are one number lower now.
    void undoPointRemoved(int level);
    // Undo point `level` could not be deleted: it and every later one stay.
    void undoPointNotRemoved(int level);
    // Every undo point is gone (a new document, the store cleared, a
    // project's points about to be put back). An undo point being opened
    // keeps them.
    void undoPointsCleared();
    // The document differs from every undo point now (the third
    // recalculation since it was one).
    void undoPointsLeft();
    // Points were added: the oldest beyond the options' count and disk
    // limits are to go. What they take on disk is known to the timeline,
    // which deletes them through DeleteUndoPoint; `question`: only after the
    // user agreed, asked unbidden when `alwaysAsked`.
    void undoPointsCleanUpDue(bool question, bool alwaysAsked);

public:
    // The crop settings of this document's pictures (crop rectangle, ratio,
    // help lines, caption): the one record both crop windows of the document
    // work on and that a project of the document stores. Another document
    // has its own.
    const std::shared_ptr<SCropData> &CropRecord() const { return m_pCropRecord; }

    // ---- undo points, the timeline and the project file
    // (gui/project/tavdocument_project.cpp and tavdocument_undo.cpp)
    // The crash-recovery save: true when the document was written there.
    // Goes through the window's seam, which tests replace.
    bool SaveProjectFromFilePath(const QString &path);
    // The project reader's seam for undo points and for the project roads
    // once they have checked the project: makes the project at path the
    // document (a new document, then the project opened into it). The
    // project's picture is read aside first: when it cannot be read, the
    // current document stays and the road that opened it tells the user.
    // False when it could not be read. Goes through the window's seam,
    // which tests replace.
    bool OpenProjectFromFilePath(const QString &path);
    // The writer and the reader behind the window's seams.
    bool DefaultSaveProjectFromFilePath(const QString &path);
    bool DefaultOpenProjectFromFilePath(const QString &path);
    bool HasUnsavedChanges() const;
    void clearUndo();
    static bool removeDir(const QString &path);

    // The project file with its data folder.
    // Leaves the document (after the save question); false when the user
    // kept it ("Abbrechen", or "Ja" and the save did not happen).
    bool newProject();
    bool newProjectFromAction();
    // 1 "Ja" and saved, 0 "Nein" or no question, -1 keep the document.
    int askToSaveProject();
    // Every open of new content is one transaction: the save question once
    // (false: the user keeps the document), the choice, the new content read
    // aside, and only then DiscardAnswered closes the old document with the
    // resets of a new one, without a second question. A step that is
    // cancelled or refused leaves the document as it was.
    bool AskBeforeReplacing();
    void DiscardAnswered();
    // Whether the project at path can become the document (a regular file
    // beside its data folder, of a compatible version, naming a picture);
    // a refusal is told in a message box.
    bool CanOpenProject(const QString &path);
    // The project at path becomes the document once its question has been
    // answered; false when it was refused or could not be read (the
    // document stays either way).
    bool OpenAnsweredProject(const QString &path, bool example = false);
    // Reads the exposure series of the project at path (its buffer files)
    // into a series of its own, while the current document stays: true when
    // it holds a picture, which the next open of that project takes over
    // instead of reading the files again. `incompatible` tells a project of
    // a version this program does not read.
    bool ReadProjectAside(const QString &path, bool *incompatible = nullptr);
    void DropProjectAside();
    // The window's "Projekt speichern".
    void saveProject();
    void saveProjectAs();
    void saveProjectUndo();
    // Writes the project at the project path; false when nothing was replaced.
    bool saveProjectFile();
    // The writing part of saveProjectFile, inside its progress run.
    bool writeProjectFiles();
    void openProjectFromAction(QString path = QString());
    // The example of the window's example action that sent the signal.
    void exampleProject();
    void openProject(QString path);
    void openProjectFile();
    // Copies a folder tree; symbolic links inside are neither followed nor copied.
    static bool copyDir(const QString &source, const QString &target, bool overwrite);
    // Answers the three-button save question in tests: 1 "Ja", 0 "Nein", -1 "Abbrechen".
    static std::function<int()> s_SaveQuestion;
    // Called by an open between its read of the project file and its last
    // read of the generation that file names; tests commit another save
    // there.
    static std::function<void()> s_BetweenOpenReads;
    // The project file (empty: none) and the save mode read from it.
    const QString &ProjectPath() const { return m_sProjectPath; }
    void SetProjectPath(const QString &path) { m_sProjectPath = path; }
    // True while the path names the internal project of an undo point, as it
    // does while a point is written or read back: that path is no project of
    // the user's, and the window title never shows it.
    bool ProjectPathIsUndoPoint() const;
    int ProjectSaveMode() const { return m_iProjectSaveMode; }
    // An example project is never saved over nor sent elsewhere.
    bool IsExampleProject() const { return m_bExampleProject; }
    // Set by a save that was tried and did not replace the project.
    bool LastProjectSaveFailed() const { return m_bLastProjectSaveFailed; }
    // A progress message of the given type: an error (2) reported while the
    // project is written fails that save.
    void NoteProgressMessage(int type);

    // Undo points and their timeline.
    // Saves an undo point of the current document and lists it in the timeline.
    // `byUser`: a point the user set (the timeline's button, Ctrl+Z, a point
    // kept before loading another). A point the program sets by itself before
    // a tool window or the RAW development holds what the document holds
    // already, so it alone is no unsaved work.
    void SaveUndo(bool byUser = true);
    // Opens undo point level as the document, keeping the timeline's entries;
    // false (the document and the point untouched) when it cannot be read.
    bool RestoreTimeline(int level);
    // The restore itself, inside the open RestoreTimeline runs.
    bool RestoreTimelineAnswered(int level);
    // "Der Undo-Punkt kann nicht gelesen werden": the picture stays.
    void TellUndoPointUnreadable();
    // Sets a point (the window's "Undopunkt setzen", the automatic undo
    // points), then cleans up the oldest ones.
    void SetUndo();
    // The window's "Undopunkt holen": back to the newest point, which goes.
    void getUndo();
    // Deletes undo point level and renumbers the later ones one down (the
    // undo level with them); false, with nothing changed, when its folders
    // could not be moved.
    bool DeleteUndoPoint(int level);
    // The oldest points beyond the options' count and disk limits go.
    // ask: after the question (when the safety questions are on, or always
    // with alwaysAsk); only "Ja" deletes.
    void AutoDeleteTimeline(bool ask, bool alwaysAsk = false);
    // The project file of undo point level in this document's store.
    QString UndoProjectPath(int level) { return UndoFolder(level) + "/undo.torvaleProject"; }
    // This document's own undo store, with a trailing "/", and the folder
    // of its undo point level: no other document writes, restores or
    // clears it.
    QString UndoRoot() { return m_UndoStore.Root(); }
    QString UndoFolder(int level) { return m_UndoStore.Folder(level); }
    // The project's side of the timeline: copies the points 0..UndoLevel()
    // into the new generation of a save (false when a copy failed, which
    // fails the save), and puts them back into the undo folders when it is
    // opened.
    bool CopyTimelineToProject(const QString &generationFolder);
    void RestoreTimelineFromProject(const QString &dataFolder);
    // After a save that copied the stored points its open could not restore:
    // when it was committed, they are found in its generation from now on.
    void CommitKeptUndoPoints(bool committed);
    // Stores the undo level (-1: none) and enables the get-undo action by it.
    void setUndoLevel(int level);
    int UndoLevel() const { return m_iUndoLevel; }
    // The size of the timeline's large preview: a third of the screen, 4:3.
    void GetTimeLineImageSize(int *width, int *height) const;
    // The recalculation counter of a document that equals an undo point (just
    // saved or loaded): each change from there raises it.
    static constexpr int kCounterAtUndoPoint = 2;
    int RecalcCounter() const { return m_iRecalcCounter; }
    // A document just opened: no recalculation yet.
    void ResetRecalcCounter() { m_iRecalcCounter = 0; }
    // One more recalculation of the document; from the third on it differs
    // from every undo point (undoPointsLeft).
    void CountRecalculation();
    // The document changed: the modified mark is set ("Projekt speichern"
    // enabled, "*" in the title) and the change is counted, so that loading
    // an undo point keeps it or asks about it. Every road that changes the
    // document (a merge of the series, a stack processed, the refresh
    // offered) comes here, so the mark and the count never disagree.
    void MarkChanged();
    // Held while the program runs the picture again for its own reasons
    // (another scale for a save or the 1:1 view): what it recalculates is
    // no change, and neither the mark nor the count moves.
    class COwnRun {
    public:
        explicit COwnRun(TavDocument &document) : m_Document(document) { ++m_Document.m_iOwnRuns; }
        ~COwnRun() { --m_Document.m_iOwnRuns; }
        COwnRun(const COwnRun &) = delete;
        COwnRun &operator=(const COwnRun &) = delete;

    private:
        TavDocument &m_Document;
    };

private:
    // The tests set up and read this state through the window's table.
    friend struct TavMainWindowTestAccess;
    // The project file; empty while the document has none.
    QString m_sProjectPath;
    int m_iProjectSaveMode = 8;
    bool m_bExampleProject = false;
    // Set by a save that was tried and did not replace the project.
    bool m_bLastProjectSaveFailed = false;
    // Error messages participants reported while the project is written.
    bool m_bSavingProject = false;
    int m_iProjectSaveErrors = 0;
    int m_iUndoLevel = -1, m_iUndoLevelHighest = -1, m_iUndoCounter = 0;
    bool m_bIsActualProjectUndo = false;
    // While an undo point is opened as the document: the points stay.
    bool m_bRestoringPoint = false;
    // Every point goes (undoPointsCleared), unless one is being opened.
    void ClearUndoPoints();
    int m_iUndoClears = 0;
    // Undo points restored so far and the last one (-1 before the first).
    int m_iRestoredUndoPoints = 0;
    int m_iLastRestoredUndoPoint = -1;
    // Recalculations since the document was opened or an undo point saved;
    // from the third on the undo timeline loses its selection.
    int m_iRecalcCounter = 0;
    // The stored undo points of the opened project that its open could not
    // restore (a full disk): their folders in the store, and how many of the
    // restored points come before them. A save of the same project copies
    // them over from there, so that they are never dropped unasked.
    QStringList m_KeptUndoPoints;
    int m_iKeptUndoAfter = 0;
    QString m_sKeptUndoProject;
    // The project file this document was opened from or last saved to, and
    // the generation it named then: a save finds whether another window
    // saved the project since.
    QString m_sKnownProjectPath;
    quint32 m_uKnownGeneration = 0;
    // Set by a save the user declined (the project was saved by another
    // window): no failure message follows.
    bool m_bSaveDeclined = false;
    // Where a save that is still to be committed put them.
    QStringList m_PendingKeptUndoPoints;
    bool m_bKeptUndoPending = false;
    // The series ReadProjectAside read, the project it was read from and
    // the preview scale that project states (set when it is taken over).
    std::unique_ptr<CExposureSeries> m_pAsideSeries;
    QString m_sAsidePath;
    float m_fAsideScaling = 0.0f;
    // Why the reader's last open kept the document because the project
    // could not be read aside; the road that opened it tells the user.
    enum EAsideRefusal { eAsideRead, eAsideUnreadable, eAsideIncompatible };
    EAsideRefusal m_eAsideRefusal = eAsideRead;
    // Set by OpenAnsweredProject around the reader: the old document goes
    // with the resets of a new one (and the project may be an example).
    bool m_bOpenAsNewDocument = false;
    bool m_bOpenExample = false;
    // While Open runs: its kind, whether the document was replaced on the
    // way and whether the new content was announced already.
    int m_iOpening = 0;
    EContent m_eOpening = EContent::ePicture;
    bool m_bReplacedWhileOpening = false;
    bool m_bAnnouncedWhileOpening = false;
    // The folder of this document's undo points.
    CUndoStore m_UndoStore;
    // Nesting of COwnRun: while above 0 nothing marks the document changed.
    int m_iOwnRuns = 0;

public:
    // ---- the pictures: working buffers, live-preview scale, the saved result
    // (gui/document/tavdocument_pictures.cpp, tavdocument_livepreview.cpp,
    // tavdocument_stackpass.cpp, tavdocument_series.cpp)

    // The loaded series (null without a document).
    CExposureSeries *ExposureSeries() const { return m_pExposureSeries; }
    // A new, empty series for pictures to be loaded into; the one before
    // is deleted.
    void NewExposureSeries();
    // Deletes the series without telling anyone (nothing shows it any more).
    void DeleteExposureSeries();
    // Drops the content: documentClosed() lets everyone that holds on to it
    // go first, then the series is deleted.
    void CloseContent();
    // Says documentOpened for content loaded into the document (inside an
    // Open: once, with the Open's kind).
    void AnnounceOpened(EContent kind = EContent::ePicture);
    // The stack processed while no preset chooses one (made when first
    // asked for), and its deletion with the document.
    CPostProcessing *DefaultPostProcessing();
    void DeleteDefaultPostProcessing();
    // The stack shown in the preview (null before the first calculation).
    CPostProcessing *CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void SetCurrentPostProcessing(CPostProcessing *stack) { m_pCurrentPostProcessing = stack; }
    // What a crop or turn moves belongs to this document's picture, never to
    // a preset's stack: before the first such change the current stack is
    // copied into the document's own, which becomes current (and is
    // returned). The stack it was copied from stays as it was.
    CPostProcessing *TakeOwnStack();
    // The document's own stack while it stands for `stack` (the one it was
    // copied from), else `stack` itself. The copy stands for it until new
    // content comes or the user chooses that preset again, also while
    // another preset is shown for a while.
    CPostProcessing *StackFor(CPostProcessing *stack);
    // The stack the document's own was copied from; null while it has none.
    const CPostProcessing *OwnStackOrigin() const { return m_pOwnStackOrigin; }
    CPostProcessing *OwnStack() { return m_pOwnStackOrigin ? &m_OwnStack : nullptr; }
    // The document's own stack stands for `origin` from now on, holding what
    // `origin` holds now (a project read into it afterwards).
    CPostProcessing *AdoptOwnStack(CPostProcessing *origin);
    // New content, or the user chose a preset again: the own stack goes.
    void ForgetOwnStack();
    // The exposure shown alone (null: the merged picture) and whether it is
    // shown in colour (false: its weight map).
    CExposure *SelectedExposure() const { return m_pSelectedExposure; }
    void SetSelectedExposure(CExposure *exposure) { m_pSelectedExposure = exposure; }
    bool SelectedColourView() const { return m_bSelectedColourView; }
    void SetSelectedColourView(bool colour) { m_bSelectedColourView = colour; }
    // The main preview's stack runs.
    int MainPassCount() const { return m_iMainPassCount; }

    // The series' working picture and the filter stack's output, with their
    // sizes; null without one. The working picture is asked of the window's
    // engine seam, which a test may replace.
    unsigned short *GetActualHDRBuffer(int *w, int *h);
    // The series' working picture itself: what the window's engine seam gives.
    unsigned short *SeriesWorkingBuffer(int *w, int *h);
    unsigned short *GetActualPPBuffer(int *w, int *h);
    // True while the filter stack's result is what a failed run left: no
    // reader takes it as the result.
    bool IsResultUnfinished() const;
    // Tells the user that there is no result to use and returns true while
    // the result is unfinished; false (and nothing shown) otherwise.
    bool RefuseUnfinishedResult();
    // The current result picture (16-bit RGB) and its size; null without one.
    unsigned short *GetActualResultBuffer(int *w, int *h);
    unsigned short *GetActualMasterBuffer(int *w, int *h);
    // The picture before the filter stack and the current result, for the
    // preview's right-button comparison.
    QPixmap GetSourceImage();
    QPixmap GetResultImage();
    // False when the file could not be written (the writer has said why).
    // `alongside`: see CImageWriter::SaveImageFile.
    bool SaveImageFile(const QString &path, unsigned short *buffer, int quality, bool fromSeries, int width, int height,
                       const QString &masterPath, SCropData *crop,
                       const std::function<void()> &alongside = std::function<void()>());
    // The program's own pictures of the document (the undo point's and a
    // history entry's, ".pn8"): compressed at zlib's fastest level whatever
    // the user chose for the PNG files they save, the same pixels in a few
    // more bytes and in a third of the time; otherwise as SaveImageFile.
    bool SaveWorkPicture(const QString &path, unsigned short *buffer, int width, int height);
    // 65536 entries: 65535 x (v / 65535)^exponent, truncated.
    static void ExposureCurve(float exponent, unsigned short *table);
    // The save options the options window shows, as a snapshot.
    SSaveOptions SaveOptionsSnapshot() const;

    // The main pass: the stack over the working picture into the preview
    // and the histogram dock (show false: the result only, for a file);
    // false without a working picture.
    bool ProcessStackIntoPreview(CPostProcessing *stack, bool preview, bool show = true);
    // The main pass put off by ProcessStackIntoPreview, when its timer
    // fires: the stack to process now, or null when none waits or a
    // calculation still runs (then it is looked at again a little later).
    CPostProcessing *TakeSkippedMainStack();
    // Has the current stack processed again although nothing is marked
    // changed, also without real-time mode.
    void ForceCurrentPostProcessing();

    // ---- live preview scale: a photo much larger than the view is edited at
    // preview scale (sizes from CLivePreviewScale); saving and the 1:1 view
    // run the stack at full size.
    // Before photos are loaded: the preview buffers follow the view's size,
    // and a large photo (by its file header) is merged at preview scale only.
    void PrepareLivePreviewScale(const QStringList &paths);
    // After a photo is loaded: preview scale for a large photo, unless the
    // user's own preview mode is on.
    void ChooseLivePreviewScale();
    // The image preview's 1:1 and fit buttons.
    void ActualSizeRequested();
    void FitRequested();
    // The user chose the preview mode on its button: the program no longer
    // picks the scale of this photo's live preview.
    void UserChosePreviewMode();
    // Before the result is written: full size when the program chose the
    // preview scale (true: switched, to be undone by LeaveFullSizeAfterSave).
    bool EnterFullSizeForSave();
    void LeaveFullSizeAfterSave();
    // Whether EnterFullSizeForSave would switch now.
    bool SwitchesForSave() const;

    // ---- the series: crop, RAW adjustment, merges asked for by the docks
    int CalcCropRectCoordsFromCropData(SCropData *crop, int *x1, int *x2, int *y1, int *y2);
    void CropExposureSeriesFromCropData(SCropData *crop);
    // Copies clone stencils into the pixels of every exposure, so that the
    // retouch is part of the picture itself (for stencils a crop would
    // leave without their source).
    void ApplyStencilsToSeries(const SStencilRawData &stencils);
    // A crop that bakes stencils into the pictures keeps the result around
    // them as the live stencils made it: before the cut, the full-size
    // result around each baked stencil (its disc grown by its radius on every
    // side, within the crop [x1, x2) x [y1, y2)) is kept; after the cut (and
    // after the stencils that stay have followed it), the difference of the
    // cut picture's full-size result to it goes into the series' retouch
    // layer. Nothing is kept, and nothing computed, when no stencil is baked.
    struct SRetouchLayerCut {
        int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        // The uncut result in the boxes, in the cut picture's pixels.
        std::vector<CRetouchLayer::SBox> boxes;
        bool IsActive() const { return !boxes.empty(); }
    };
    SRetouchLayerCut BeginRetouchLayerCut(const SStencilRawData &baked, int x1, int y1, int x2, int y2);
    void FinishRetouchLayerCut(const SRetouchLayerCut &cut);
    // The result of the current stack at the picture's full size, made as a
    // save makes it (the preview scale is left for the run and taken again);
    // false when there is none (no stack, the series shown, a failed step).
    bool RenderFullSizeResult(std::vector<unsigned short> &out);
    // The RAW adjustment block the module accepted, applied to every
    // exposure; then the picture is recalculated as after a geometry change.
    void UpdateRAWAdjust(MP_RAWADJUST_DATA data);
    // Clears the hand-painted weight maps; with true merges again.
    void DeGhostErase(bool merge);
    // Merges again (the de-ghosting strength changed).
    void DeGhostHDROnly();
    // Merges the document again (forced); with true also redisplays it.
    void UpdateHDRForced(bool display);

    // ---- single pictures written as files
    // One exposure as an RGBA TIFF whose alpha carries its merge weight
    // (".tif" 8-bit, ".tiff" 16-bit), with the master file's metadata.
    void ExportExposureFile(const QString &path, unsigned short *picture, unsigned short *weights, short *manual,
                            int width, int height, int index, const QString &masterPath);
    // A 16-bit map (a painting mask, or the document's depth map) saved as a
    // grey picture under a name the user picks; without a map nothing happens.
    void SaveGrey16BufferToImage(int width, int height, unsigned short *mask);
    void SaveDepthMap();

private:
    std::shared_ptr<SCropData> m_pCropRecord;
    IDocumentHost &m_Host;
    IDocumentActions &m_Actions;
    // The window's engine seams and kit host, as the engine and the kit see them.
    Helper::IProgressSink &m_Progress;
    Helper::IMainWindowServices &m_Services;
    IKitHost &m_Kit;
    Helper::IProgressSink &Progress() const { return m_Progress; }
    Helper::IMainWindowServices &Services() const { return m_Services; }
    IKitHost &Kit() const { return m_Kit; }

    bool SaveImageFileWith(const SSaveOptions &options, const QString &path, unsigned short *buffer, int quality,
                           int width, int height, const QString &masterPath, SCropData *crop,
                           const std::function<void()> &alongside);

    // ---- the pictures' state
    // The tests' access table sets these up.
    friend struct TavMainWindowTestAccess;
    CExposureSeries *m_pExposureSeries = nullptr;
    // The stack shown in the preview (null before the first calculation);
    // the default stack is used while no preset chooses another.
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    CPostProcessing *m_pDefaultPostProcessing = nullptr;
    // The document's own stack (kept for the object's lifetime, so that no
    // pointer to it dangles) and the stack it stands for, null while unused.
    CPostProcessing m_OwnStack;
    CPostProcessing *m_pOwnStackOrigin = nullptr;
    // Counts the stack runs of the main preview (one per processed result).
    int m_iMainPassCount = 0;
    CExposure *m_pSelectedExposure = nullptr;
    bool m_bSelectedColourView = true;
    // The preview scale was chosen by the program for this photo, not by the
    // user's preview-mode button.
    bool m_bLivePreviewScale = false;
    // Full size is shown because the user asked for the 1:1 view.
    bool m_bFullSizeForActualSize = false;
    // A main-preview pass asked for inside a running calculation (through its
    // event processing) cannot run then; it runs once that calculation ends.
    CPostProcessing *m_pSkippedMainStack = nullptr;
    bool m_bSkippedMainPassArmed = false;
};

#endif
