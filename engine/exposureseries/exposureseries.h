#pragma once
// The document: the list of loaded exposures, the master among them, the
// working image the merge run builds from them and the HDR operator's
// settings. The document series is a project participant and the one that
// g_pExposureSeries points to; a batch series is neither.
#include "exposure/exposure.h"
#include "project/iproject.h"

#include "MP_calc.h"

#include <QPair>
#include <QString>
#include <QVector>

struct FIBITMAP;

// One load request: the caller fills the path; AddSeries the rest.
struct SExposure
{
    QString sFilePath;
    FIBITMAP *pBitmap = nullptr;
    float fValue = -1.0f;
};

class CExposureSeries : public IExposure, public IProject
{
    Q_DECLARE_TR_FUNCTIONS(CExposureSeries)

public:
    enum ERole { eDocumentSeries, eBatchSeries };

    explicit CExposureSeries(ERole role = eDocumentSeries);
    ~CExposureSeries() override;

    ERole GetRole() const { return m_eRole; }

    // Project participation (keys and buffer files of the series).
    void SaveProject(QSettings &settings, QString const &dataFolder) const override;
    void LoadProject(QSettings &settings, QString const &dataFolder) override;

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

    // Adding images.
    void AddSeries(QVector<SExposure> &requests);
    bool Add(SExposure const &request);
    FIBITMAP *RescaleFreeImage(FIBITMAP *bitmap, float factor, int width, int height);
    void UpdateSynthetics();
    bool AddSynthetic(CExposure *exposure, float value, bool append, bool merge);

    // What the RAW development window switched on (alignment, optimisation).
    void AlignAndOptimizeFromDialog(CExposure *single, bool flag);

    // The merge run: builds the working image; true when it ran.
    bool HDR(bool force, bool unused = true);
    // The 32 row bands [first, end) of the heat-map luminance map.
    static QVector<QPair<unsigned, unsigned>> LuminanceMapBands(unsigned height);

    // Buffer files of a project's data folder.
    static int SaveDataBuffer(char const *data, unsigned int size, QString const &path);
    static int LoadDataBuffer(char *data, unsigned int size, QString const &path);

    struct SState
    {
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
    static void BubbleSortByLuminance(QVector<CExposure *> &list);

    ERole m_eRole;
    QVector<CExposure *> m_Exposures;
    CExposure *m_pMaster = nullptr;
    void *m_pDummy = nullptr;
    int m_iDummyHolders = 0;
    SState m_State;
    double m_dLastRunTime = 0.0;
};

// The document series (null while there is none). Batch series leave it alone.
extern CExposureSeries *g_pExposureSeries;
