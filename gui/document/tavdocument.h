// The open document: its exposure series and the filter stack being edited,
// the pictures read from them, the undo points and their timeline, the
// project file and the scale the photo is edited at. The main window owns one
// for its whole life and hands it to the docks; the window itself keeps the
// widgets, menus and tool windows.
#ifndef TAVDOCUMENT_H
#define TAVDOCUMENT_H

#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>

class CExposure;
class CExposureSeries;
class CPostProcessing;
class TavMainWindow;
struct MP_RAWADJUST_DATA;
struct SCropData;
struct SSaveOptions;

class TavDocument {
public:
    explicit TavDocument(TavMainWindow &window);
    ~TavDocument();
    TavDocument(const TavDocument &) = delete;
    TavDocument &operator=(const TavDocument &) = delete;

    // The window that shows the document.
    TavMainWindow &Window() const { return m_Window; }

    // ---- undo points, the timeline and the project file

    // ---- the pictures: working buffers, live-preview scale, the saved result
    // (gui/document/tavdocument_pictures.cpp, tavdocument_livepreview.cpp,
    // tavdocument_stackpass.cpp, tavdocument_series.cpp)

    // The loaded series (null without a document).
    CExposureSeries *ExposureSeries() const { return m_pExposureSeries; }
    // The stack shown in the preview (null before the first calculation).
    CPostProcessing *CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    void SetCurrentPostProcessing(CPostProcessing *stack) { m_pCurrentPostProcessing = stack; }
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
    // 65536 entries: 65535 x (v / 65535)^exponent, truncated.
    static void ExposureCurve(float exponent, unsigned short *table);
    // The save options the options window shows, as a snapshot.
    SSaveOptions SaveOptionsSnapshot() const;

    // The main pass: the stack over the working picture into the preview
    // and the histogram dock (show false: the result only, for a file);
    // false without a working picture.
    bool ProcessStackIntoPreview(CPostProcessing *stack, bool preview, bool show = true);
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
    // Before the result is written: full size when the program chose the
    // preview scale (true: switched, to be undone by LeaveFullSizeAfterSave).
    bool EnterFullSizeForSave();
    void LeaveFullSizeAfterSave();

    // ---- the series: crop, RAW adjustment, merges asked for by the docks
    int CalcCropRectCoordsFromCropData(SCropData *crop, int *x1, int *x2, int *y1, int *y2);
    void CropExposureSeriesFromCropData(SCropData *crop);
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
    TavMainWindow &m_Window;

    // ---- the pictures' state
    // The window's own code and the tests' access table set these up.
    friend class TavMainWindow;
    friend struct TavMainWindowTestAccess;
    CExposureSeries *m_pExposureSeries = nullptr;
    // The stack shown in the preview (null before the first calculation);
    // the default stack is used while no preset chooses another.
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    CPostProcessing *m_pDefaultPostProcessing = nullptr;
    // Counts the stack runs of the main preview (one per processed result).
    int m_iMainPassCount = 0;
    CExposure *m_pSelectedExposure = nullptr;
    bool m_bSelectedColourView = true;
    // The series' working picture: what the window's seam gives.
    unsigned short *SeriesWorkingBuffer(int *w, int *h);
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
