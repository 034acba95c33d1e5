#include "exposure/exposure.h"

#include "helper/helper_services.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

uint32_t IExposure::m_uiInstances = 0;
unsigned char *IExposure::sm_pbRGBA = nullptr;
unsigned char IExposure::sm_pbBackgroundColor[3] = {0, 0, 0};
std::size_t IExposure::sm_uiRGBASize = 0;

namespace {

// Values of a w x h picture with c values per pixel; 0 when the count could
// not be allocated at all (so unset sizes of -1 never wrap to a small block).
inline std::size_t Values(uint32_t w, uint32_t h, std::size_t c)
{
    const std::size_t limit = std::size_t(PTRDIFF_MAX) / sizeof(unsigned short) / c;
    if (w != 0 && std::size_t(h) > limit / w)
        return 0;
    return std::size_t(w) * std::size_t(h) * c;
}

inline std::size_t Pixels(uint32_t w, uint32_t h)
{
    return Values(w, h, 1);
}

inline void ZeroValues(unsigned short *p, std::size_t count)
{
    if (p != nullptr && count > 0)
        std::memset(p, 0, count * sizeof(unsigned short));
}

} // namespace

// ------------------------------------------------------------------ IExposure

IExposure::IExposure()
    : m_uiWidth(0xFFFFFFFFu), m_uiHeight(0xFFFFFFFFu), m_pusBuffer(nullptr), m_uiPreviewWidth(0xFFFFFFFFu),
      m_uiPreviewHeight(0xFFFFFFFFu), m_pusPreviewBuffer(nullptr)
{
    ++m_uiInstances;
}

IExposure::~IExposure()
{
    --m_uiInstances;
    delete[] m_pusBuffer;
    m_pusBuffer = nullptr;
    delete[] m_pusPreviewBuffer;
    m_pusPreviewBuffer = nullptr;
    if (m_uiInstances == 0 && sm_pbRGBA != nullptr) {
        std::free(sm_pbRGBA);
        sm_pbRGBA = nullptr;
        sm_uiRGBASize = 0;
    }
}

unsigned short *IExposure::AllocValues(std::size_t count)
{
    if (count == 0)
        return nullptr;
    return new (std::nothrow) unsigned short[count];
}

unsigned char *IExposure::GetRGBABuffer(std::size_t bytes)
{
    if (bytes == 0)
        return sm_pbRGBA;
    if (sm_pbRGBA != nullptr && bytes <= sm_uiRGBASize)
        return sm_pbRGBA;
    // Grow; the contents need not survive (every drawing writes it whole).
    unsigned char *p = static_cast<unsigned char *>(std::malloc(bytes));
    if (p == nullptr)
        return nullptr;
    std::free(sm_pbRGBA);
    sm_pbRGBA = p;
    sm_uiRGBASize = bytes;
    return sm_pbRGBA;
}

bool IExposure::CreateBuffer()
{
    // The old pictures are discarded: the new ones are cleared below anyway.
    delete[] m_pusBuffer;
    m_pusBuffer = AllocValues(Values(m_uiWidth, m_uiHeight, 3));
    if (m_pusBuffer == nullptr) {
        SendOutOfMemMessage();
        return false;
    }
    delete[] m_pusPreviewBuffer;
    m_pusPreviewBuffer = AllocValues(Values(m_uiPreviewWidth, m_uiPreviewHeight, 3));
    if (m_pusPreviewBuffer == nullptr) {
        SendOutOfMemMessage();
        return false;
    }
    if (sm_pbRGBA == nullptr && GetRGBABuffer(Values(m_uiWidth, m_uiHeight, 2) * sizeof(unsigned short)) == nullptr) {
        SendOutOfMemMessage();
        return false;
    }
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer()
{
    if (m_pusBuffer != nullptr)
        ZeroValues(m_pusBuffer, Values(m_uiWidth, m_uiHeight, 3));
    if (m_pusPreviewBuffer != nullptr)
        ZeroValues(m_pusPreviewBuffer, Values(m_uiPreviewWidth, m_uiPreviewHeight, 3));
}

bool IExposure::GetScaledSize(int &w, int &h, unsigned int srcW, unsigned int srcH)
{
    if (w < 1) {
        const bool requested = h > 0;
        w = int(srcW);
        h = int(srcH);
        return requested;
    }
    if (unsigned(w) > srcW || h < 1 || unsigned(h) > srcH) {
        w = int(srcW);
        h = int(srcH);
        return true;
    }
    if (srcW == 0 || srcH == 0)
        return true;
    const float req = float(w) / float(h);
    const float src = float(srcW) / float(srcH);
    if (req >= src)
        w = int(float(srcW) * (float(h) / float(srcH)));
    else
        h = int(float(srcH) * (float(w) / float(srcW)));
    return true;
}

bool IExposure::GetScaledSize(int &w, int &h) const
{
    return GetScaledSize(w, h, GetModeWidth(), GetModeHeight());
}

unsigned int IExposure::GetModeWidth() const
{
    return Helper::EngineOptions().bPreview ? m_uiPreviewWidth : m_uiWidth;
}

unsigned int IExposure::GetModeHeight() const
{
    return Helper::EngineOptions().bPreview ? m_uiPreviewHeight : m_uiHeight;
}

unsigned short *IExposure::GetModeBuffer() const
{
    return Helper::EngineOptions().bPreview ? m_pusPreviewBuffer : m_pusBuffer;
}

void IExposure::SendOutOfMemMessage()
{
    Helper::PostMessage(0, tr("Es steht nicht genügend Arbeitsspeicher zur Verfügung."), 2);
}

// ------------------------------------------------------------------ CExposure

CExposure::CExposure()
    : m_bExifLoaded(false), m_fAvgLuminance(0.0f), m_fGlobalWeight(0.5f), m_iDateTime(-1),
      m_iISOSpeedRatings(-1), m_iSourceDPIValue(0), m_iDestDPIValue(0), m_fExposureTime(0.0f),
      m_pusAWeight(nullptr), m_pusMWeight(nullptr), m_pusAWeightPreview(nullptr), m_pusMWeightPreview(nullptr),
      m_bMWeightCleared(false), m_bMaster(false), m_bDark(false), m_bFlat(false), m_bActive(true),
      m_bSynthetic(false), m_fExposureValue(0.5f), m_bSyntheticPreview(false)
{
}

CExposure::~CExposure()
{
    delete[] m_pusAWeight;
    m_pusAWeight = nullptr;
    delete[] m_pusMWeight;
    m_pusMWeight = nullptr;
    delete[] m_pusAWeightPreview;
    m_pusAWeightPreview = nullptr;
    delete[] m_pusMWeightPreview;
    m_pusMWeightPreview = nullptr;
}

bool CExposure::ReplaceValues(unsigned short *&map, std::size_t count)
{
    delete[] map;
    map = AllocValues(count);
    return map != nullptr;
}

bool CExposure::EnsureManualMap(unsigned short *&map, std::size_t &capacity, std::size_t count)
{
    // capacity 0 with a map: allocated elsewhere at this exposure's size.
    if (map != nullptr && (capacity == 0 || capacity >= count))
        return true;
    // A map too small for the new size cannot keep its painting.
    delete[] map;
    map = AllocValues(count);
    capacity = map != nullptr ? count : 0;
    if (map == nullptr)
        return false;
    ZeroValues(map, count);
    return true;
}

bool CExposure::CreateBuffer()
{
    const std::size_t full = Pixels(m_uiWidth, m_uiHeight);
    const std::size_t prev = Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
    if (!ReplaceValues(m_pusAWeight, full) || !EnsureManualMap(m_pusMWeight, m_uiMWeightCapacity, full) ||
        !ReplaceValues(m_pusAWeightPreview, prev) ||
        !EnsureManualMap(m_pusMWeightPreview, m_uiMWeightPreviewCapacity, prev)) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposure::ClearBuffer()
{
    const std::size_t full = Pixels(m_uiWidth, m_uiHeight);
    const std::size_t prev = Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
    ZeroValues(m_pusAWeight, full);
    ZeroValues(m_pusAWeightPreview, prev);
    if (!m_bMWeightCleared) {
        ZeroValues(m_pusMWeight, full);
        ZeroValues(m_pusMWeightPreview, prev);
        m_bMWeightCleared = true;
    }
    IExposure::ClearBuffer();
}

void CExposure::SetFilePath(QString const &path)
{
    m_sFilePath = path;
    m_sFileName = ExtractFileName(path);
}

QString CExposure::ExtractFileName(QString const &path)
{
    const QString afterBackslash = path.mid(path.lastIndexOf(QLatin1Char('\\')) + 1);
    const QString afterSlash = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
    return afterBackslash.size() < afterSlash.size() ? afterBackslash : afterSlash;
}

void CExposure::SetGPSData(QString latitudeRef, QString longitudeRef, QString latitude, QString longitude)
{
    if (!latitudeRef.isEmpty())
        m_sGPSLatitudeRef = latitudeRef;
    if (!longitudeRef.isEmpty())
        m_sGPSLongitudeRef = longitudeRef;
    if (!latitude.isEmpty())
        m_sGPSLatitude = latitude;
    if (!longitude.isEmpty())
        m_sGPSLongitude = longitude;
}

// ------------------------------------------------------------------ CExposureBatch

CExposureBatch::CExposureBatch() = default;
CExposureBatch::~CExposureBatch() = default;

bool CExposureBatch::CreateBuffer()
{
    bool ok;
    if (Helper::EngineOptions().bPreview) {
        const std::size_t prev = Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
        ok = ReplaceValues(m_pusAWeightPreview, prev) &&
             EnsureManualMap(m_pusMWeightPreview, m_uiMWeightPreviewCapacity, prev);
    } else {
        const std::size_t full = Pixels(m_uiWidth, m_uiHeight);
        ok = ReplaceValues(m_pusAWeight, full) && EnsureManualMap(m_pusMWeight, m_uiMWeightCapacity, full);
    }
    if (!ok) {
        SendOutOfMemMessage();
        return false;
    }
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    if (Helper::EngineOptions().bPreview) {
        const std::size_t prev = Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
        ZeroValues(m_pusAWeightPreview, prev);
        ZeroValues(m_pusMWeightPreview, prev);
    } else {
        const std::size_t full = Pixels(m_uiWidth, m_uiHeight);
        ZeroValues(m_pusAWeight, full);
        ZeroValues(m_pusMWeight, full);
    }
    IExposure::ClearBuffer();
}
