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
#include <vector>

class CFrameStacker
{
    Q_DECLARE_TR_FUNCTIONS(CFrameStacker)

public:
    enum EKind { eDark = 0, eFlat = 1, eLight = 2 };
    static const int kMaxFrames = 30000;

    explicit CFrameStacker(EKind kind) : m_eKind(kind) {}

    // Sorts the paths, uses at most kMaxFrames of them and makes the master;
    // false when no frame could be used.
    bool Stack(QStringList paths);

    // The averaged 16-bit RGB picture of Width() x Height().
    const std::vector<unsigned short>& Master() const { return m_Master; }
    int Width() const { return m_iWidth; }
    int Height() const { return m_iHeight; }
    int Processed() const { return m_iProcessed; }
    const QString& FirstPath() const { return m_sFirstPath; }

    // The file name proposed for the master: the first frame's name without
    // its extension, "_plus_" and the count of the other frames, "_" and the
    // kind ("Masterdark", "Masterflat", "Masterlight").
    static QString ProposedName(const QString& firstPath, int processed, EKind kind);

private:
    void AddFrame(unsigned short* rgb, float previewLuminance, const QString& path);
    void CorrectLuminance(unsigned short* rgb, const QString& path);

    EKind m_eKind;
    int m_iWidth = 0, m_iHeight = 0;
    int m_iProcessed = 0;
    QString m_sFirstPath;
    float m_fReferenceLuminance = 0.5f;
    std::vector<uint32_t> m_Sum;
    bool m_bNoAccumulator = false;
    std::vector<unsigned short> m_Scratch;
    std::vector<unsigned short> m_Master;
};

#endif
