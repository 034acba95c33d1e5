#pragma once
// The document: the list of loaded exposures, the master among them, the
// working image the merge run builds from them and the HDR operator's
// settings. The document series is a project participant and the one that
// g_pExposureSeries points to; a batch series is neither.
#include "exposure/exposure.h"
#include "exposureseries/rawadjustdata.h"
#include "postprocessing/cretouchlayer.h"
#include "project/iproject.h"

#include "MP_calc.h"

#include <QPair>
#include <QString>
#include <QVector>

struct FIBITMAP;
class CImageLoader;

// The RAW development window's alignment, optimisation and de-ghosting
// choices that the series reads after loading, snapshotted on the GUI thread
// (the loading road's part of that window is Helper::SRawSettings).
struct SRawAlignSettings {
    bool bAlignment = false; // alignment group
    bool bDisplacement = false;
    bool bRotate = false;
    bool bZoom = false;
    bool bDetail = false;
    bool bMicroDetails = false;
    bool bAutoCrop = false;
    bool bMultiPass = false;          // the "genetic" check box
    int iInterpolation = 0;           // 0..6
    float fSearchRadiusSlider = 0.5f; // fraction 0..1, centre 0.5
    float fAccuracySlider = 0.5f;     // fraction 0..1, centre 0.5
    int iAlignQuality = 2;            // 0..3
    bool bOptimize = true;            // optimisation group
    bool bOptimizeExposure = false;
    bool bDeGhost = false;          // de-ghosting group
    float fDeGhostSharpness = 0.5f; // sharpness slider fraction
    bool bDeGhostLocal = false;     // local median-threshold bitmaps
};

// What the series needs of the selective painter's masks: their resolution
// and the live buffers (any may be null). The painter installs a provider.
struct SSePaMaskSet {
    int iWidth = 0;
    int iHeight = 0;
    unsigned short *pStandard[14] = {};
    unsigned short *pCompositeMask[4] = {};
    unsigned short *pCompositeImage[4] = {};
};
using SSePaMaskProvider = bool (*)(SSePaMaskSet &out);

// One load request: the caller fills the path; AddSeries the rest.
struct SExposure {
    QString sFilePath;
    FIBITMAP *pBitmap = nullptr;
    float fValue = -1.0f;
    // The width of the file's own picture, before the load resized it.
    unsigned uiFileWidth = 0;
};

class CExposureSeries : public IExposure, public IProject {
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

public:
    // ePendingDocument: a project's series read before the current document
    // goes; neither a participant nor the document until BecomeDocument.
    enum ERole { eDocumentSeries, eBatchSeries, ePendingDocument };

    explicit CExposureSeries(ERole role = eDocumentSeries);
    ~CExposureSeries() override;

    ERole GetRole() const { return m_eRole; }
    // A pending series becomes the document (g_pExposureSeries and the last
    // project participant); the one before must be gone already.
    void BecomeDocument();

    // Project participation (keys and buffer files of the series).
    void SaveProject(QSettings &settings, QString const &dataFolder) const override;
    void LoadProject(QSettings &settings, QString const &dataFolder) override;
    // The folder a project's buffer files are read from: the generation the
    // project file names inside the data folder, or the data folder itself
    // for a project of an older save; empty when the name is not valid.
    static QString ProjectBufferFolder(const QSettings &settings, const QString &dataFolder);
    // The full picture size a project file states; an empty size when it
    // states none within the picture limits. What other participants hold
    // against the picture (painted masks) is bounded by it before a load
    // allocates anything.
    static QSize StoredPictureSize(const QSettings &settings);

    // List operations.
    bool Exists(CExposure const *exposure) const;
    void AddExposure(CExposure *exposure);
    void Remove(CExposure *exposure, bool deleteIt, bool allowMaster);
    void ExchangeExposures(int a, int b);
    void Sort();
    int GetNumActive() const;
    void SetMaster(CExposure *exposure);
    void UpdateMaster();
    CExposure *GetMaster() const { return m_pMaster; }
    const QVector<CExposure *> &GetExposures() const { return m_Exposures; }

    // Per-index accessors (index clamped into the list; null / empty for an
    // empty series).
    QString GetFileName(int index) const;
    unsigned short *GetExposureBuffer(int index) const;
    unsigned short *GetAWeightBuffer(int index) const;
    unsigned short *GetMWeightBuffer(int index) const;

    // The memory reserve held while pictures are loaded.
    bool CreateDummyBuffer();
    void ClearDummyBuffer();
    bool HasDummyBuffer() const { return m_pDummy != nullptr; }

    void RemoveFullSizeBuffer();
    void ClearManualWeightmaps();
    void CreateLuminanceRGBFromMaster();

    // Change detection for the merge run.
    void RememberState();
    bool HasStateChanged(bool clear);

    // Adding images. `decoded`, when given, holds the requests' files
    // already read (CImageLoader::Load, in request order, empty paths left
    // out); it is taken over. Without it the files are read here.
    void AddSeries(QVector<SExposure> &requests, CImageLoader *decoded = nullptr);
    bool Add(SExposure const &request);
    FIBITMAP *RescaleFreeImage(FIBITMAP *bitmap, float factor, int width, int height);
    void UpdateSynthetics();
    bool AddSynthetic(CExposure *exposure, float value, bool append, bool merge);

    // What the RAW development window switched on (alignment, optimisation).
    void AlignAndOptimizeFromDialog(CExposure *single, bool flag);
    static SRawAlignSettings &AlignSettings();
    // Slider fraction to the 0.2..1.0 value of radius and accuracy.
    static float AlignSliderValue(float fraction);
    void Align(int iDetailFromPass, bool bDisplacement, bool bRotate, bool bZoom, bool bDetail, bool bMicroDetails,
               float fSearchRadius, float fAccuracy, bool bAutoCrop, int iInterpolation, bool bMultiPass,
               CExposure *pExposure, bool flag);
    // Widens a crop rectangle to at least 500 pixels per side inside w x h;
    // returns the number of widening steps.
    static int WidenCropRectangle(int &left, int &top, int &right, int &bottom, int w, int h);
    void OptimizeLatitudeExpose();
    float CalcCongruence(CExposure *exposure);

    // Global merge weights (methods 1..7) and automatic de-ghosting.
    void CalcGlobalHDRWeights(int method);
    void CalcDeGhostWeights(float strength);

    // Geometry of the whole series.
    void RotateRight();
    void RotateLeft();
    void Flip();
    void Mirror();
    // Crops to x1 <= x < x2, y1 <= y < y2; false (nothing changed) for a
    // rectangle that is empty or reaches outside the series.
    bool Resize(int x1, int y1, int x2, int y2, bool flag);

    // RAW development. The buffer form returns 0, or the first failing
    // kernel's result (the chain goes on after a failure).
    int CalcRAWAdjustOnBuffer(MP_RAWADJUST_DATA data, unsigned int width, unsigned int height, unsigned short *source,
                              unsigned short *destination, int category, float progressStart, float progressSpan,
                              float progressDivisor);
    void CalcRAWAdjust(MP_RAWADJUST_DATA data);
    static bool IsRAWAdjustDistortionActive(MP_RAWADJUST_DATA const &data);
    static void SetRAWGeometryRows(MP_RAWADJUST_DATA const &data, MP_Params *params);
    void CalcRAWAdjustDistortionOnMask(MP_RAWADJUST_DATA data, int width, int height, unsigned short *mask,
                                       unsigned short *work, int channels);
    void CalcRAWAdjustSelectivePainterMasks(MP_RAWADJUST_DATA data);
    static void CalcRAWAdjustMinimumSize(unsigned int width, unsigned int height, unsigned int *outWidth,
                                         unsigned int *outHeight);
    static void SetSelectivePainterMaskProvider(SSePaMaskProvider provider);

    // Names built from the exposures.
    QString GetMakerAndCameraName(bool withIso) const;
    QString GetProfileName(bool restrict) const;
    QString GetMergedFilename(int maxLength, bool flag) const;
    static bool caseInsensitiveLessThan(QString const &a, QString const &b);
    static bool caseInsensitiveGreaterThan(QString const &a, QString const &b);
    // The host application that handed the images over ("Lightroom" sorts
    // the merged name descending); kept by the main window.
    static void SetImportApplication(QString const &application);

    // The merge run: builds the working image; true when it ran.
    bool HDR(bool force, bool unused = true);
    // The corrections the processing adds to its result (see CRetouchLayer);
    // turned and cut with the pictures, stored with them in a project.
    CRetouchLayer &RetouchLayer() { return m_RetouchLayer; }
    const CRetouchLayer &RetouchLayer() const { return m_RetouchLayer; }
    // While one is held, a merge at full size leaves the preview scale's
    // working image as it is: for a moment at full size (a save) whose
    // return to the preview scale merges that image again. Holds nest.
    class CPreviewMergeKept {
    public:
        explicit CPreviewMergeKept(CExposureSeries *series);
        ~CPreviewMergeKept();
        CPreviewMergeKept(const CPreviewMergeKept &) = delete;
        CPreviewMergeKept &operator=(const CPreviewMergeKept &) = delete;

    private:
        CExposureSeries *m_pSeries;
    };
    // How many merge runs have run in this process, of every series: what
    // an open or an edit costs in merges, as the tests count it.
    static int MergeRunCount();
    // The 32 row bands [first, end) of the heat-map luminance map.
    static QVector<QPair<unsigned, unsigned>> LuminanceMapBands(unsigned height);

    // Buffer files of a project's data folder.
    static int SaveDataBuffer(char const *data, unsigned int size, QString const &path);
    static int LoadDataBuffer(char *data, unsigned int size, QString const &path);

    struct SState {
        CExposure *pExposure[1];
        float fAvgLuminance[1];
        float fGlobalWeight[1];
        bool bActive[1], bMaster[1], bSynthetic[1];
        float fExposureValue[1];
        QString sKernelName;
        float fParams[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];

        void Clear();
        void Remember(CExposureSeries const &series);
        bool Compare(CExposureSeries const &series) const;
    };

    QString m_sOperatorKernel;
    float m_fOperatorParams[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    float m_fDynamicRange = 1.0f;
    int m_iDepthWidth = 0;
    int m_iDepthHeight = 0;
    unsigned short *m_pusDepthBuffer = nullptr;

    static constexpr std::size_t kReserveBytes = 168000000u;

private:
    // Re-exposes a full-size picture in place from value a to value b.
    int ReExposeFull(unsigned short *picture, unsigned w, unsigned h, float a, float b, MP_Params *params);

    static void BubbleSortByLuminance(QVector<CExposure *> &list);

    ERole m_eRole;
    QVector<CExposure *> m_Exposures;
    CExposure *m_pMaster = nullptr;
    void *m_pDummy = nullptr;
    int m_iDummyHolders = 0;
    SState m_State;
    double m_dLastRunTime = 0.0;
    int m_iPreviewMergeKept = 0;
    CRetouchLayer m_RetouchLayer;
};

// The document series (null while there is none). Batch series leave it alone.
extern CExposureSeries *g_pExposureSeries;
