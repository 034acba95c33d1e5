#pragma once
// What the processing of a filter stack needs of the windows above the engine
// (the post-processing dock and the main window) and of the compute runtime.
// The engine never touches a widget: the dock hands its panel values over as
// a plain snapshot taken on the GUI thread, and the main window's steps go
// through IPostProcessingHost. Tests install fakes.
#include <QString>
#include <QVector>

#include <array>

struct MP_Params;
class CPostProcessing;

// One film type of the dock's film-type table: 25 values, "gradation" to
// "whitepoint" in the order of the film-type file.
using SFilmTypeRecord = std::array<float, 25>;

// The dock's panel values that the processing reads, filled on the GUI thread.
struct SPostProcessingDockState {
    bool bValid = false; // false: there is no dock (nothing is copied from it)

    // Film-type panel: combo-box item data, the two sliders as 0..1, and the
    // table indexed by film-type number.
    int iFilmTyp = 0;
    float fFilmIntensity = 0.0f;
    float fFilmGraining = 0.0f;
    QVector<SFilmTypeRecord> veFilmTypes;

    // Sharpen panel.
    int iSharpenCategory = 0; // 0 "Allgemein", 1 "DeBlur", 2 "Portrait"
    int iSharpenCat1Typ = 0;  // 0 luminance, 1 colour
    int iSharpenIterations = 1;
    float fCat1Intensity = 0.0f, fCat1Quality = 0.0f, fCat1DeNoise = 0.0f;
    float fCat2Gradient = 0.0f, fCat2Intensity = 0.0f, fCat2Radius = 0.0f, fCat2Quality = 0.0f, fCat2Feinheit = 0.0f,
          fCat2DeNoise = 0.0f;
    float fCat3Intensity = 0.0f, fCat3Feinheit = 0.0f, fCat3DeNoise = 0.0f;
    float fBrillance = 0.0f, fFog = 0.0f, fBrightness = 0.5f, fColor = 0.5f, fDetail = 0.0f;
    bool bAutoColorSpace = false; // the automatic colour-space button
    bool bDeBlurRGB = false;      // the DeBlur panel's RGB switch

    // "Natürliches Filmkorn".
    bool bAnalogGrain = false;
    std::array<bool, 6> abGrainShape{{true, false, false, false, false, false}};
    float fAnalogISO = 0.0f, fAnalogSize = 0.0f, fAnalogRandom = 0.5f;
    std::array<bool, 4> abGrainArea{{true, false, false, false}};

    // "Fraktales Filmkorn".
    bool bFractalGrain = false;
    float fFractalISO = 0.0f, fFractalQuality = 0.0f, fFractalRandom = 0.5f;
};

// The post-processing dock. Every function is called on the GUI thread only.
class IPostProcessingDock {
public:
    virtual ~IPostProcessingDock() = default;
    virtual SPostProcessingDockState Snapshot() const = 0;
    // Results the processing hands back to the panels.
    virtual void SetMeasuredBlurValue(float value) = 0;
    virtual void SetPercentileValues(float q1, float q2, float q3) = 0;
    // `stack` is about to be deleted: a dock that edits it stops editing it.
    virtual void StackDeleted(const CPostProcessing *stack) = 0;
};

// A copy of the stencil painter's valid clone stencils.
struct SStencilRawData {
    static constexpr int MAX_STENCILS = 200;
    int iCount = 0;
    float afDestX[MAX_STENCILS] = {};
    float afDestY[MAX_STENCILS] = {};
    float afSourceX[MAX_STENCILS] = {};
    float afSourceY[MAX_STENCILS] = {};
    float afRadius[MAX_STENCILS] = {};
};

// The main window's services used by the processing. Functions marked "GUI
// thread" are only ever called there (from a worker thread the engine queues
// them or leaves them out); the others may be called from any thread.
class IPostProcessingHost {
public:
    virtual ~IPostProcessingHost() = default;
    // GUI thread: the result of the main work buffer changes: enable the
    // show-limits action, count the refresh, clear the undo-timeline
    // selection from the third refresh on, update the title.
    virtual void OnResultChanged() {}
    // GUI thread: a cancelled calculation ended: the image preview's
    // SetRefreshButtonEnabled(true), then SetNextRefreshButtonEnabledIgnore(true).
    virtual void OnCalculationCancelled() {}
    // GUI thread: the series' working buffer at the size the options choose.
    virtual unsigned short *GetActualHDRBuffer(int *w, int *h)
    {
        if (w)
            *w = 0;
        if (h)
            *h = 0;
        return nullptr;
    }
    // GUI thread: renders the selective painting into `buffer` (w x h) with a
    // copy of the painter's block (brush at (-1, -1), base picture `base`,
    // source and destination `buffer`); the library's result code.
    virtual int CalcSelectivePainting(unsigned short *base, unsigned short *buffer, int w, int h)
    {
        (void)base;
        (void)buffer;
        (void)w;
        (void)h;
        return 0;
    }
    // Any thread: a copy of the stencil painter's valid stencils; false when
    // there is no stencil painter.
    virtual bool GetStencilData(SStencilRawData &data) const
    {
        data.iCount = 0;
        return false;
    }
};

// Runs one kernel over a 16-bit RGB picture (6 bytes per pixel on both
// sides). The default goes to OpenCLManager::executeKernel.
class IKernelExecutor {
public:
    virtual ~IKernelExecutor() = default;
    virtual int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst,
                        MP_Params *params, int category, float progressStart, float progressDelta, bool upload,
                        bool download) = 0;
};
