#pragma once
// One filter stack (CPostProcessing) with the preset metadata that travels
// with it, and its records SOperator / SParameter.
//
// The class is implemented over several sources: the records, accessors and
// stack bookkeeping in postprocessing_types.cpp, the preset file format in
// postprocessing_presets.cpp, the display names in presetnames.cpp, the work
// buffers and seams in postprocessing_buffers.cpp, the run of a stack in
// postprocessing_process.cpp, the film-type and selective-painting passes in
// postprocessing_passes.cpp, the dock's fixed sharpening and grain stages
// in postprocessing_sharpen.cpp and the measurements for the dock's automatic
// sharpen buttons in postprocessing_measure.cpp.
#include <QSize>
#include <QString>
#include <QVector>

#include <cstdint>

#include "postprocessing/postprocessing_seams.h"
#include "postprocessing/rowlist.h"

class CExposureSeries;
class CRetouchLayer;
class QPixmap;
struct MP_Params;

// What the dock's automatic sharpen buttons are told about the picture that
// reaches the sharpen stages: the blur estimate (absent when there was no
// memory for it) and the 5, 50 and 95 % luminance percentiles.
struct SAutoSharpenMeasurement {
    bool bBlurValid = false;
    float fBlur = 0.0f;
    float afPercentiles[3] = {0.0f, 0.0f, 0.0f};
    bool bReused = false; // handed out again from the run before
};

// Parameter kinds: the integer tag in front of the 256 values.
enum EParameterType {
    eSLIDER = 0, // v[0]: slider value 0..1
    ePOS = 1,    // v[0], v[1]: a point
    eSPLINE = 2, // v[0]..v[11]: six curve points
    eCOLOR = 3,  // v[0], v[1]: a point; v[2]..v[4]: r, g, b
    eLINE = 4,   // v[0]..v[3]: two points
    eCOMBO = 5,  // v[0]: blend-mode index; v[1]: opacity in percent
    eGEO = 6     // v[0]..v[255]: 32 selective geometries of 8 values
};

// One parameter row of an operator; parameter i of an operator becomes row i
// of the kernel's parameter block.
struct SParameter {
    static constexpr int VALUE_COUNT = 256;

    int eType = eSLIDER;
    float pfValues[VALUE_COUNT] = {};

    SParameter() = default;
    explicit SParameter(int type) : eType(type) {}

    // The number of values a kind carries (0 for a kind outside 0..6).
    static int ValueCountOfType(int type);
    static bool IsValidType(int type) { return type >= eSLIDER && type <= eGEO; }
};

// One filter of a stack.
struct SOperator {
    using ParameterList = CRowList<SParameter>;

    QString strKernel;         // "MP_calcPixel" + filter name
    uint32_t uiKernelHash = 0; // qHash of strKernel, never stored in a file
    QString strDisplayName;    // shown in progress lines; not stored in preset files
    int eType = 0;             // 0..7: tonemapping, enhance, geometry, exposure, color, smooth, artwork, mask
    bool bActive = true;
    int iprecalcSmooth = 0; // above 0: local-contrast pre-pass
    bool bReadBWPoint = false;
    bool bCalcBW = false;
    bool bCalcGradation = false;
    bool bPano = false;
    ParameterList vaParameters; // in parameter order

    SOperator() = default;
    explicit SOperator(const QString &kernel);

    void SetKernel(const QString &kernel);
    // Index of the first parameter of the kind, or -1.
    int FindParameter(int type) const;

    // Rows that a preset, a project or a catalogue left out or left empty
    // take the values under which the operator acts on the whole picture at
    // full strength: an empty curve (all six points at the origin, which is
    // how a curve of size 0 reads back) the neutral curve, a missing layer
    // row the normal blend at 100 % opacity, a missing geometry row no
    // geometry. Missing rows are those after the last one given, up to the
    // kernel's curve, layer and geometry rows of the kernel list. Rows that
    // are given keep their values: an opacity of 0 stays 0.
    void CompleteRows();
    // The same rules for a kernel's parameter block: row r < count is of
    // kind kinds[r]; returns the number of rows in use afterwards.
    static int CompleteRows(const char *kernel, const int *kinds, int count, float (*rows)[SParameter::VALUE_COUNT]);
    static bool IsEmptyCurve(const float *values);
    // The neutral values of a row of the kind: for a curve all ones (a tone
    // curve of the gradation kernels: the straight line), for a layer row
    // the normal blend at 100 %, else all 0.
    static void SetNeutralRow(const char *kernel, int kind, float *values);
    // The kind of a row the kernel reads but the operator lacks.
    static int KindOfMissingRow(const char *kernel, int row);
    // 1 + the highest of the kernel's curve, layer and geometry rows (0 for none).
    static int KernelRowCount(const char *kernel);
};

// Lets the preset reader ask the post-processing dock whether it knows a
// kernel; installed by the dock when it exists. With nothing installed every
// kernel name is accepted.
class IKernelCatalogue {
public:
    virtual ~IKernelCatalogue() = default;
    virtual bool IsKernelInWidgetList(const QString &kernel) const = 0;
};

class CPostProcessing {
public:
    CPostProcessing();
    CPostProcessing(const CPostProcessing &) = default;
    CPostProcessing &operator=(const CPostProcessing &) = default;
    virtual ~CPostProcessing();

    // --- metadata ---------------------------------------------------------
    void SetDisplayName(const QString &name) { m_strDisplayName = name; }
    const QString &GetStoredDisplayName() const { return m_strDisplayName; }
    void SetCategory(const QString &category) { m_strCategory = category; }
    const QString &GetCategory() const { return m_strCategory; }
    void SetSettingsPath(const QString &path) { m_strSettingsPath = path; }
    const QString &GetSettingsPath() const { return m_strSettingsPath; }
    void SetSearchTag(const QString &tag);
    const QString &GetSearchTag() const { return m_strSearchTag; }
    const QString &GetSearchTagText() const { return m_strSearchTagText; }
    void SetTimeStamp(uint32_t seconds) { m_uiTimeStamp = seconds; }
    uint32_t GetTimeStamp() const { return m_uiTimeStamp; }

    // The name to show: user presets as typed, others translated (context
    // "PPPreset") unless the locale is German.
    QString GetDisplayName() const;
    QString GetDisplayNameWithCategory() const;

    // --- panel data stored with the stack ---------------------------------
    void SetGreyScaleColor(float v) { m_fGreyScaleColor = v; }
    float GetGreyScaleColor() const { return m_fGreyScaleColor; }
    void SetGreyScaleSaturation(float v) { m_fGreyScaleSaturation = v; }
    float GetGreyScaleSaturation() const { return m_fGreyScaleSaturation; }
    void SetFilmTyp(int typ) { m_iFilmTyp = typ; }
    int GetFilmTyp() const { return m_iFilmTyp; }
    float GetFilmIntensity() const { return m_fFilmIntensity; }
    float GetFilmGraining() const { return m_fFilmGraining; }
    void SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw, int c0, int c1, int c2,
                          int c3);
    int GetStructureType() const { return m_iStructureType; }
    float GetStructureValue(int i) const { return (i >= 0 && i < 5) ? m_afStructureValues[i] : 0.0f; }
    int GetStructureColor(int i) const { return (i >= 0 && i < 4) ? m_aiStructureColors[i] : 0; }
    bool GetStructureSwitch() const { return m_bStructureSwitch; }
    void SetAccordingExposureSeries(CExposureSeries *series) { m_pAccordingExposureSeries = series; }
    CExposureSeries *GetAccordingExposureSeries() const { return m_pAccordingExposureSeries; }
    // The retouch layer the next runs add to their result just before the
    // live stencils (null: none); set by the caller around its run.
    void SetRunRetouchLayer(const CRetouchLayer *layer) { m_pRunRetouchLayer = layer; }

    // --- the stack --------------------------------------------------------
    // Removes every operator; the metadata stays.
    void ClearOperators() { m_veOperators.clear(); }
    // Icon index of the layer blend mode of stack row `row` (0xffff: none).
    unsigned int GetLayerIconIndex(int row) const;

    // --- preset files -----------------------------------------------------
    // Rewrites the file at the settings path. With asUser set, a stack whose
    // category is not "user" is written as a user preset (category "user",
    // the current time) while the stack keeps its own. The old file is
    // replaced only by a complete new one; false (and a warning) when the
    // write failed.
    bool ToSettings(bool asUser);
    bool ToSettings(const QString &path, bool asUser);
    // Replaces header and operators from the file at the settings path.
    // False when an operator was dropped because its kernel is unknown.
    bool FromSettings();
    // Appends the operators of `path`; header and settings path stay.
    void FromSettings(const QString &path);
    static QString GetGroupNameByIndex(int index);

    static void SetKernelCatalogue(IKernelCatalogue *catalogue);
    static IKernelCatalogue *KernelCatalogue();

    // --- the work buffers -------------------------------------------------
    // Fills the preview (or main) work buffer with the source scaled to the
    // requested size fitted to the source's aspect ratio.
    static void InitBuffer(unsigned short *source, const QSize &sourceSize, const QSize &requestedSize, bool preview);
    // Releases both work buffers; the recorded sizes stay.
    static void DeleteBuffer();
    static unsigned short *GetBuffer() { return _s_pusBuffer; }
    static QSize GetBufferSize() { return _s_Size; }
    static unsigned short *GetPreviewBuffer() { return _s_pusPreviewBuffer; }
    static QSize GetPreviewBufferSize() { return _s_PreviewSize; }
    // A pixmap of the preview (or main) work buffer at its full size; with
    // borderColour the background colour becomes the picture frame's mean
    // colour, else (46, 46, 46).
    static QPixmap CreatePixmap(bool borderColour, bool preview);
    static QPixmap CreateHistogram(int maxWidth, int maxHeight, bool s1, bool s2, bool s3, bool s4, bool s5);

    // --- seams to the windows and the compute runtime ---------------------
    static void SetDock(IPostProcessingDock *dock);
    static IPostProcessingDock *Dock();
    // On the GUI thread: takes the dock's snapshot and keeps it for runs on
    // other threads (the batch window calls it before it starts its thread).
    static void PublishDockState();
    // The dock's values: fresh on the GUI thread, else the last published.
    static SPostProcessingDockState DockState();
    static void SetHost(IPostProcessingHost *host);
    static IPostProcessingHost *Host();
    // Returns the previous executor; null restores the compute runtime.
    static IKernelExecutor *SetKernelExecutor(IKernelExecutor *executor);
    // True on the thread of the application object (or with none).
    // True while this thread runs Process or a kernel: a calculation asked for
    // now (from event processing during a progress report) must wait until it
    // has ended, as the library is not re-entrant.
    static bool IsCalculatingOnThisThread();
    static bool IsGuiThread();

    // --- processing -------------------------------------------------------
    void SetProcessData();
    // False when a step failed: the failure has been told, the steps after
    // it were left out, and the buffer holds no result to show or save.
    bool Process(unsigned fullWidth, unsigned fullHeight, bool preview);
    // True while the main work buffer holds what a failed run left there.
    static bool IsBufferResultFailed() { return _s_bBufferFailed; }
    // The words for a result that is not saved because its run failed.
    static QString FailedResultText();
    bool IsMainKernelNeeded(const SOperator &op) const;
    bool IsNextKernelCPU(unsigned i) const;
    bool IsLastKernelCPU(unsigned i) const;
    void ProcessFilmType(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short *buffer, QSize size);
    void ProcessSelectivePainter(unsigned short *buffer, QSize size);
    // The fixed stages of the dock's panels after the operator loop.
    void ProcessSharpenStages(unsigned fullWidth, unsigned fullHeight, bool preview, unsigned short *buffer,
                              QSize size);
    void ProcessGrainStages(unsigned fullWidth, unsigned fullHeight, unsigned short *buffer, QSize size);
    // Measures the picture for the automatic sharpen buttons with the block
    // of the blur estimate (rgb: per colour channel). A picture, block and
    // library setting equal to the last call's give that call's values again
    // without measuring: a move of a sharpen slider leaves the picture before
    // the sharpen stages unchanged.
    static SAutoSharpenMeasurement MeasureForAutoSharpen(bool rgb, int w, int h, const unsigned short *buffer,
                                                         const MP_Params &block);
    // Forgets the last measurement (the next call measures).
    static void ForgetAutoSharpenMeasurement();
    // The same measurement, which may come later: a picture measured before
    // is answered at once (true, m filled); else a copy of the picture waits
    // for StartDeferredAutoSharpenMeasurement (or the next turn of the event
    // loop) and is measured on a worker thread, and the dock is told when it
    // is done (false). The dock always ends up with the values of the latest
    // picture asked about. Large pictures are measured at once.
    static bool MeasureForAutoSharpenLater(bool rgb, int w, int h, const unsigned short *buffer, const MP_Params &block,
                                           SAutoSharpenMeasurement &m);
    // Hands a waiting measurement to the worker: the caller has shown its
    // result and is done with the library for now.
    static void StartDeferredAutoSharpenMeasurement();
    // On the GUI thread, before the dock reads the values: waits for the
    // measurements asked for and tells the dock the latest.
    static void FinishAutoSharpenMeasurement();
    // Before the library is released: a waiting measurement is dropped and
    // a running one finished (the dock is not told either).
    static void StopDeferredAutoSharpenMeasurement();
    // Tells the dock a measurement made at once, unless a later picture's has
    // been told already.
    static void TellDockAutoSharpenMeasurement(const SAutoSharpenMeasurement &m);

    // Runs one kernel in place through the executor; a failure is logged and
    // reported to the progress window, and its code returned.
    static int RunKernel(const char *name, unsigned short *src, unsigned short *dst, QSize size, MP_Params *params,
                         int category, float start, float span, bool upload, bool download);
    // Clears the block and gives it the scaling factor, luminance weights,
    // kernel exponent and loop step of a run.
    static void PrepareBlock(MP_Params *params, unsigned fullWidth, unsigned fullHeight, QSize size);

    // --- public state -----------------------------------------------------
    QVector<SOperator> m_veOperators;

protected:
    QString m_strDisplayName;
    QString m_strCategory;
    QString m_strSettingsPath;

public:
    // While set, reading a preset appends its operators and leaves the
    // header and the existing stack alone.
    bool m_bAppendOperators = false;
    // Read and written directly by the main window and the dock.
    bool m_bForceRecalc = false;
    bool m_bRecalcNeeded = false;
    bool m_bRecalcAfterPreview = false;
    // Set around a main pass whose result only goes into a file (the save's
    // full-size pass): the measurements for the dock's automatic buttons are
    // left out, the preview pass after it makes them again.
    bool m_bResultOnly = false;
    // Set around an interactive main pass whose caller shows the result
    // first: the measurements for the dock's automatic buttons may be made
    // on a worker afterwards.
    bool m_bDeferMeasurements = false;

protected:
    uint32_t m_uiTimeStamp = 0;
    float m_fGreyScaleColor = 0.0f;
    float m_fGreyScaleSaturation = 0.0f;
    int m_iStructureType = 0;
    float m_afStructureValues[5] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    int m_aiStructureColors[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
    bool m_bStructureSwitch = false;
    int m_iFilmTyp = 0;
    float m_fFilmIntensity = 0.0f;
    float m_fFilmGraining = 0.0f;
    CExposureSeries *m_pAccordingExposureSeries = nullptr;
    const CRetouchLayer *m_pRunRetouchLayer = nullptr;
    QString m_strSearchTagText{QLatin1String("")}; // empty, not null
    QString m_strSearchTag;
    // The dock's values for the current run (taken by SetProcessData).
    SPostProcessingDockState m_RunDockState;

    // The two shared work buffers (interleaved RGB, 3 values per pixel).
    inline static unsigned short *_s_pusBuffer = nullptr;
    inline static unsigned short *_s_pusPreviewBuffer = nullptr;
    inline static QSize _s_Size{-1, -1};
    inline static QSize _s_PreviewSize{-1, -1};
    inline static bool _s_bBufferFailed = false;
};
