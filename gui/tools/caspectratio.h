// The crop tool's choice of aspect ratio: one of 72 named A : B pairs (A the
// horizontal, B the vertical extent), the picture's own ratio or a pair the
// user types in. The working A and B always lie in 1 .. 999.99.
#ifndef CASPECTRATIO_H
#define CASPECTRATIO_H

#include <QMetaType>
#include <QString>

class QSettings;

class CAspectRatio {
public:
    enum ERatios : int {
        eRATIO_FREE = 0,
        eRATIO_FREE_AB_FIXED,
        eRATIO_FREE_AB,
        eRATIO_FOTO_00,
        eRATIO_FOTO_01,
        eRATIO_FOTO_02,
        eRATIO_FOTO_03,
        eRATIO_FOTO_04,
        eRATIO_FOTO_05,
        eRATIO_FOTO_06,
        eRATIO_FOTO_07,
        eRATIO_FOTO_08,
        eRATIO_FOTO_09,
        eRATIO_FOTO_10,
        eRATIO_FOTO_11,
        eRATIO_FOTO_12,
        eRATIO_FOTO_13,
        eRATIO_FOTO_14,
        eRATIO_FOTO_15,
        eRATIO_MITTELFORMAT_00,
        eRATIO_MITTELFORMAT_01,
        eRATIO_MITTELFORMAT_02,
        eRATIO_MITTELFORMAT_03,
        eRATIO_MITTELFORMAT_04,
        eRATIO_MITTELFORMAT_05,
        eRATIO_MITTELFORMAT_06,
        eRATIO_MISC_00,
        eRATIO_MISC_01,
        eRATIO_MISC_02,
        eRATIO_MISC_03,
        eRATIO_MISC_04,
        eRATIO_MISC_05,
        eRATIO_PORTRAIT_00,
        eRATIO_PORTRAIT_01,
        eRATIO_PORTRAIT_02,
        eRATIO_PORTRAIT_03,
        eRATIO_PORTRAIT_04,
        eRATIO_PORTRAIT_05,
        eRATIO_DIN_00,
        eRATIO_DIN_01,
        eRATIO_DIN_02,
        eRATIO_DIN_03,
        eRATIO_DIN_04,
        eRATIO_DIN_05,
        eRATIO_DIN_06,
        eRATIO_DIN_07,
        eRATIO_GOLDEN_RATIO_00,
        eRATIO_GOLDEN_RATIO_01,
        eRATIO_POSTCARD_00,
        eRATIO_POSTCARD_01,
        eRATIO_POSTCARD_02,
        eRATIO_POSTCARD_03,
        eRATIO_POSTCARD_04,
        eRATIO_POSTCARD_05,
        eRATIO_POSTCARD_06,
        eRATIO_POSTCARD_07,
        eRATIO_MONITOR_00,
        eRATIO_MONITOR_01,
        eRATIO_MONITOR_02,
        eRATIO_MONITOR_03,
        eRATIO_MONITOR_04,
        eRATIO_MONITOR_05,
        eRATIO_MONITOR_06,
        eRATIO_MONITOR_07,
        eRATIO_MONITOR_08,
        eRATIO_MONITOR_09,
        eRATIO_MONITOR_10,
        eRATIO_MONITOR_11,
        eRATIO_MONITOR_12,
        eRATIO_MONITOR_13,
        eRATIO_MONITOR_14,
        eRATIO_MONITOR_15
    };
    static constexpr int iRATIO_COUNT = 72;

    static constexpr float fASPECT_VALUE_MIN = 1.0f;
    static constexpr float fASPECT_VALUE_MAX = 999.99f;

    CAspectRatio();

    void Reset();
    void Set(ERatios ratio);
    void Set(float a, float b, ERatios ratio);
    void SetValue(unsigned int index, float value);
    void SetFixedAB(float a, float b);
    float GetValue(unsigned int index) const;
    // Width over height the crop must keep; -1: no constraint.
    float Ratio() const;
    // The A and B inputs make sense: every ratio but the two free ones.
    bool InputAvailable() const;
    QString ToString(ERatios ratio) const;
    ERatios FromString(const QString &text) const;

    void Save(QSettings &settings) const;
    void Load(QSettings &settings);

    // Whether a width-over-height ratio lies in 1/999.99 .. 999.99, the
    // range any pair of working values can express.
    static bool IsRatioInRange(float ratio);

    ERatios m_eRatio;
    float m_fFixedA;
    float m_fFixedB;
    float m_pfValue[2];
};

Q_DECLARE_METATYPE(CAspectRatio::ERatios)

#endif
