#include "caspectratio.h"

#include "helper/helper_types.h"

#include <QSettings>

#include <cmath>

namespace {

struct SRow {
    const char *pszName;
    float fA;
    float fB;
};

// A and B of every ratio; the picture's own ratio (row 1) takes the fixed
// pair instead.
const SRow kRows[CAspectRatio::iRATIO_COUNT] = {
    {"eRATIO_FREE", -1.0f, -1.0f},
    {"eRATIO_FREE_AB_FIXED", 1.0f, 1.0f},
    {"eRATIO_FREE_AB", 1.0f, 1.0f},
    {"eRATIO_FOTO_00", 10.0f, 7.0f},
    {"eRATIO_FOTO_01", 7.0f, 10.0f},
    {"eRATIO_FOTO_02", 13.0f, 9.0f},
    {"eRATIO_FOTO_03", 9.0f, 13.0f},
    {"eRATIO_FOTO_04", 13.0f, 10.0f},
    {"eRATIO_FOTO_05", 10.0f, 13.0f},
    {"eRATIO_FOTO_06", 15.0f, 10.0f},
    {"eRATIO_FOTO_07", 10.0f, 15.0f},
    {"eRATIO_FOTO_08", 18.0f, 13.0f},
    {"eRATIO_FOTO_09", 13.0f, 18.0f},
    {"eRATIO_FOTO_10", 19.0f, 13.0f},
    {"eRATIO_FOTO_11", 13.0f, 19.0f},
    {"eRATIO_FOTO_12", 24.0f, 18.0f},
    {"eRATIO_FOTO_13", 18.0f, 24.0f},
    {"eRATIO_FOTO_14", 30.0f, 20.0f},
    {"eRATIO_FOTO_15", 20.0f, 30.0f},
    {"eRATIO_MITTELFORMAT_00", 4.0f, 3.0f},
    {"eRATIO_MITTELFORMAT_01", 3.0f, 4.0f},
    {"eRATIO_MITTELFORMAT_02", 6.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_03", 7.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_04", 6.0f, 7.0f},
    {"eRATIO_MITTELFORMAT_05", 9.0f, 6.0f},
    {"eRATIO_MITTELFORMAT_06", 6.0f, 9.0f},
    {"eRATIO_MISC_00", 17.0f, 13.0f},
    {"eRATIO_MISC_01", 13.0f, 17.0f},
    {"eRATIO_MISC_02", 28.0f, 28.0f},
    {"eRATIO_MISC_03", 24.0f, 24.0f},
    {"eRATIO_MISC_04", 11.0f, 8.0f},
    {"eRATIO_MISC_05", 8.0f, 11.0f},
    {"eRATIO_PORTRAIT_00", 2.0f, 1.0f},
    {"eRATIO_PORTRAIT_01", 1.0f, 2.0f},
    {"eRATIO_PORTRAIT_02", 3.0f, 2.0f},
    {"eRATIO_PORTRAIT_03", 2.0f, 3.0f},
    {"eRATIO_PORTRAIT_04", 4.0f, 3.0f},
    {"eRATIO_PORTRAIT_05", 3.0f, 4.0f},
    {"eRATIO_DIN_00", 29.7f, 21.0f},
    {"eRATIO_DIN_01", 21.0f, 29.7f},
    {"eRATIO_DIN_02", 35.3f, 25.0f},
    {"eRATIO_DIN_03", 25.0f, 35.3f},
    {"eRATIO_DIN_04", 32.4f, 22.9f},
    {"eRATIO_DIN_05", 22.9f, 32.4f},
    {"eRATIO_DIN_06", 27.2f, 19.2f},
    {"eRATIO_DIN_07", 19.2f, 27.2f},
    {"eRATIO_GOLDEN_RATIO_00", 16.18f, 10.0f},
    {"eRATIO_GOLDEN_RATIO_01", 10.0f, 16.18f},
    {"eRATIO_POSTCARD_00", 14.8f, 10.0f},
    {"eRATIO_POSTCARD_01", 10.0f, 14.8f},
    {"eRATIO_POSTCARD_02", 23.5f, 12.5f},
    {"eRATIO_POSTCARD_03", 12.5f, 23.5f},
    {"eRATIO_POSTCARD_04", 15.24f, 10.16f},
    {"eRATIO_POSTCARD_05", 10.16f, 15.24f},
    {"eRATIO_POSTCARD_06", 17.78f, 12.7f},
    {"eRATIO_POSTCARD_07", 12.7f, 17.78f},
    {"eRATIO_MONITOR_00", 3.0f, 2.0f},
    {"eRATIO_MONITOR_01", 2.0f, 3.0f},
    {"eRATIO_MONITOR_02", 4.0f, 3.0f},
    {"eRATIO_MONITOR_03", 3.0f, 4.0f},
    {"eRATIO_MONITOR_04", 5.0f, 3.0f},
    {"eRATIO_MONITOR_05", 3.0f, 5.0f},
    {"eRATIO_MONITOR_06", 5.0f, 4.0f},
    {"eRATIO_MONITOR_07", 4.0f, 5.0f},
    {"eRATIO_MONITOR_08", 16.0f, 9.0f},
    {"eRATIO_MONITOR_09", 9.0f, 16.0f},
    {"eRATIO_MONITOR_10", 16.0f, 10.0f},
    {"eRATIO_MONITOR_11", 10.0f, 16.0f},
    {"eRATIO_MONITOR_12", 17.0f, 10.0f},
    {"eRATIO_MONITOR_13", 10.0f, 17.0f},
    {"eRATIO_MONITOR_14", 25.0f, 16.0f},
    {"eRATIO_MONITOR_15", 16.0f, 25.0f},
};

const int kRegistered = qRegisterMetaType<CAspectRatio::ERatios>("CAspectRatio::ERatios");

} // namespace

CAspectRatio::CAspectRatio() : m_eRatio(eRATIO_FREE), m_fFixedA(1.0f), m_fFixedB(1.0f), m_pfValue{1.0f, 1.0f}
{
    (void)kRegistered;
    Reset();
}

void CAspectRatio::Reset() { Set(eRATIO_FREE); }

void CAspectRatio::Set(ERatios ratio)
{
    m_pfValue[0] = m_pfValue[1] = -1.0f;
    if (static_cast<unsigned int>(ratio) >= static_cast<unsigned int>(iRATIO_COUNT))
        return;
    if (ratio == eRATIO_FREE_AB_FIXED)
        Set(m_fFixedA, m_fFixedB, ratio);
    else
        Set(kRows[ratio].fA, kRows[ratio].fB, ratio);
}

void CAspectRatio::Set(float a, float b, ERatios ratio)
{
    SetValue(0, a);
    SetValue(1, b);
    m_eRatio = ratio;
}

void CAspectRatio::SetValue(unsigned int index, float value)
{
    if (index > 1)
        return;
    // A value that is not a number would pass any clamp unchanged.
    if (!std::isfinite(value))
        value = fASPECT_VALUE_MIN;
    m_pfValue[index] = Helper::MathClamp<float>(value, fASPECT_VALUE_MIN, fASPECT_VALUE_MAX);
}

void CAspectRatio::SetFixedAB(float a, float b)
{
    m_fFixedA = a;
    m_fFixedB = b;
}

float CAspectRatio::GetValue(unsigned int index) const { return index <= 1 ? m_pfValue[index] : -1.0f; }

float CAspectRatio::Ratio() const
{
    if (m_eRatio == eRATIO_FREE)
        return -1.0f;
    if (m_pfValue[0] > 0.0f && m_pfValue[1] > 0.0f)
        return m_pfValue[0] / m_pfValue[1];
    return -1.0f;
}

bool CAspectRatio::InputAvailable() const { return m_eRatio > eRATIO_FREE_AB_FIXED; }

QString CAspectRatio::ToString(ERatios ratio) const
{
    const unsigned int i = static_cast<unsigned int>(ratio);
    return QString::fromLatin1(kRows[i < unsigned(iRATIO_COUNT) ? i : 0].pszName);
}

CAspectRatio::ERatios CAspectRatio::FromString(const QString &text) const
{
    for (int i = 0; i < iRATIO_COUNT; ++i)
        if (text == QLatin1String(kRows[i].pszName))
            return static_cast<ERatios>(i);
    return eRATIO_FREE;
}

bool CAspectRatio::IsRatioInRange(float ratio)
{
    return std::isfinite(ratio) && ratio >= fASPECT_VALUE_MIN / fASPECT_VALUE_MAX &&
           ratio <= fASPECT_VALUE_MAX / fASPECT_VALUE_MIN;
}

void CAspectRatio::Save(QSettings &settings) const
{
    settings.beginGroup("CAspectRatio");
    settings.setValue("m_eRatio", ToString(m_eRatio));
    settings.setValue("m_fFixedA", QVariant::fromValue<float>(m_fFixedA));
    settings.setValue("m_fFixedB", QVariant::fromValue<float>(m_fFixedB));
    settings.endGroup();
}

void CAspectRatio::Load(QSettings &settings)
{
    settings.beginGroup("CAspectRatio");
    m_eRatio = FromString(settings.value("m_eRatio", ToString(m_eRatio)).toString());
    const float a = settings.value("m_fFixedA", QVariant::fromValue<float>(m_fFixedA)).toFloat();
    const float b = settings.value("m_fFixedB", QVariant::fromValue<float>(m_fFixedB)).toFloat();
    settings.endGroup();
    // The picture's own ratio from a file: a pair that is not a number, not
    // positive or beyond the ratios the working values can hold is refused,
    // and the square default takes its place.
    if (std::isfinite(a) && std::isfinite(b) && a > 0.0f && b > 0.0f && IsRatioInRange(a / b)) {
        m_fFixedA = a;
        m_fFixedB = b;
    } else {
        m_fFixedA = 1.0f;
        m_fFixedB = 1.0f;
    }
    Set(m_eRatio);
}
