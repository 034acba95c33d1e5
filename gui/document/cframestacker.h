// Averages a sequence of calibration frames of one kind (dark, flat or light
// frames) into one master picture: the frames are loaded in parallel batches,
// turned upright, brought to one brightness (flats and lights), summed into a
// 32-bit accumulator and divided by the number of frames used. A frame of
// another size than the first readable one is left out.
#ifndef CFRAMESTACKER_H
#define CFRAMESTACKER_H

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

class CFrameStacker {
    Q_DECLARE_TR_FUNCTIONS(CFrameStacker)

public:
    enum EKind { eDark = 0, eFlat = 1, eLight = 2 };
    // Defined here (constexpr is inline): std::min takes it by reference,
    // which needs the object, not only its value.
    static constexpr int kMaxFrames = 30000;

    explicit CFrameStacker(EKind kind) : m_eKind(kind) {}

    // Sorts the paths, uses at most kMaxFrames of them and makes the master;
    // false when no frame could be used.
    bool Stack(QStringList paths);

    // The averaged 16-bit RGB picture of Width() x Height().
    const std::vector<unsigned short> &Master() const { return m_Master; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    int Processed() const { return m_iProcessed; }
    const QString &FirstPath() const { return m_sFirstPath; }

    // The file name proposed for the master: the first frame's name without
    // its extension, "_plus_" and the count of the other frames, "_" and the
    // kind ("Masterdark", "Masterflat", "Masterlight").
    static QString ProposedName(const QString &firstPath, int processed, EKind kind);

    // The alignment choices of the RAW development window used for lights.
    struct SAlign {
        int iQuality = 2;           // 0..3
        float fSearchRadius = 0.5f; // fraction 0..1
        float fAccuracy = 0.5f;     // fraction 0..1
        int iInterpolation = 0;     // 0..6
    };
    void SetAlign(const SAlign &align) { m_Align = align; }
    // Called with the luminance weights taken from the reference light.
    void SetLuminanceWeightsHandler(std::function<void(float, float, float)> f) { m_OnLuminanceWeights = std::move(f); }
    // Lights turned by 180 degrees in the last run.
    int Turned() const { return m_iTurned; }

private:
    enum ETime { eTimeLoad, eTimeConvert, eTimeLuminance, eTimeTurn, eTimeAlign, eTimeMemory, eTimeCount };

    void AddFrame(unsigned short *rgb, float previewLuminance, const QString &path);
    void CorrectLuminance(unsigned short *rgb, const QString &path);
    // Lights: the reference bitmaps from the first one; every later one is
    // turned by 180 degrees when that matches the reference better, and
    // queued for alignment.
    void TurnLight(unsigned short *rgb, const QString &path);
    void AlignPending();
    void PrintSummary(double start) const;
    std::vector<unsigned char> NewMap() const;

    EKind m_eKind;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iProcessed = 0;
    QString m_sFirstPath;
    float m_fReferenceLuminance = 0.5f;
    std::vector<uint32_t> m_Sum;
    bool m_bNoAccumulator = false;
    std::vector<unsigned short> m_Scratch;
    std::vector<unsigned short> m_Master;
    SAlign m_Align;
    std::function<void(float, float, float)> m_OnLuminanceWeights;
    std::vector<unsigned char> m_AlignMap, m_TurnMap, m_ScratchMap, m_CurrentMap;
    std::vector<unsigned short *> m_Pending;
    int m_iTurned = 0;
    double m_Times[eTimeCount] = {};
};

#endif
