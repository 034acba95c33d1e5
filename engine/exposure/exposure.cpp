#include "exposure/exposure.h"

#include "exposure/picturepages.h"
#include "helper/helper_services.h"
#include "kernelthreads.h"

#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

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

inline std::size_t Pixels(uint32_t w, uint32_t h) { return Values(w, h, 1); }

// Hands the whole pages inside a large block back to the system; a private
// anonymous page given back reads as zeros again, so the block reads as
// cleared and costs no memory until it is written. The partial pages at both
// ends are cleared by hand. False when the pages could not be given back.
inline bool GiveBackAsZeros(unsigned short *p, std::size_t bytes)
{
#if defined(__unix__)
    static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
    char *const begin = reinterpret_cast<char *>(p);
    char *const end = begin + bytes;
    char *const first = reinterpret_cast<char *>((reinterpret_cast<std::uintptr_t>(begin) + page - 1) / page * page);
    char *const last = reinterpret_cast<char *>(reinterpret_cast<std::uintptr_t>(end) / page * page);
    if (first >= last || madvise(first, std::size_t(last - first), MADV_DONTNEED) != 0)
        return false;
    std::memset(begin, 0, std::size_t(first - begin));
    std::memset(last, 0, std::size_t(end - last));
    return true;
#else
    (void)p;
    (void)bytes;
    return false;
#endif
}

// Clears a picture of `rows` rows of `perRow` values. A large picture is
// cleared by giving its pages back: the series' full-size picture, made
// beside the exposure's while the live preview works at preview scale,
// stays unwritten until a full-size merge, and a cleared copy of it would
// hold 144 MB of zeros for a 24-megapixel photo. Where pages cannot be
// given back, the clearing runs in row bands on the task layer, so the page
// faults of a fresh picture are taken on every core instead of one after the
// other.
inline void ZeroValues(unsigned short *p, std::size_t rows, std::size_t perRow)
{
    if (p == nullptr || rows == 0 || perRow == 0)
        return;
    const std::size_t bytes = rows * perRow * sizeof(unsigned short);
    if (bytes < (std::size_t(8) << 20) || rows > std::size_t(INT_MAX)) {
        std::memset(p, 0, bytes);
        return;
    }
    if (GiveBackAsZeros(p, bytes))
        return;
    CKernelThreads::RunBands(int(rows), 64, [p, perRow](int first, int end) {
        std::memset(p + std::size_t(first) * perRow, 0, std::size_t(end - first) * perRow * sizeof(unsigned short));
    });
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
    // A picture whose pages were made while its file was decoded.
    if (unsigned short *made = PicturePages::Take(count))
        return made;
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

bool IExposure::AllocatePictures()
{
    // The old pictures are discarded, not kept.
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
    return true;
}

bool IExposure::AllocatePreviewPicture()
{
    delete[] m_pusPreviewBuffer;
    m_pusPreviewBuffer = AllocValues(Values(m_uiPreviewWidth, m_uiPreviewHeight, 3));
    if (m_pusPreviewBuffer == nullptr ||
        (sm_pbRGBA == nullptr &&
         GetRGBABuffer(Values(m_uiPreviewWidth, m_uiPreviewHeight, 2) * sizeof(unsigned short)) == nullptr)) {
        SendOutOfMemMessage();
        return false;
    }
    return true;
}

void IExposure::ClearFullPicture()
{
    if (m_pusBuffer != nullptr && Values(m_uiWidth, m_uiHeight, 3) > 0)
        ZeroValues(m_pusBuffer, m_uiHeight, std::size_t(m_uiWidth) * 3);
}

void IExposure::ClearPreviewPicture()
{
    if (m_pusPreviewBuffer != nullptr && Values(m_uiPreviewWidth, m_uiPreviewHeight, 3) > 0)
        ZeroValues(m_pusPreviewBuffer, m_uiPreviewHeight, std::size_t(m_uiPreviewWidth) * 3);
}

bool IExposure::CreateBuffer()
{
    if (!AllocatePictures())
        return false;
    ClearBuffer();
    return true;
}

void IExposure::ClearBuffer()
{
    ClearFullPicture();
    ClearPreviewPicture();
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

bool IExposure::GetScaledSize(int &w, int &h) const { return GetScaledSize(w, h, GetModeWidth(), GetModeHeight()); }

unsigned int IExposure::GetModeWidth() const { return Helper::EngineOptions().bPreview ? m_uiPreviewWidth : m_uiWidth; }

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
    : m_bExifLoaded(false), m_fAvgLuminance(0.0f), m_fGlobalWeight(0.5f), m_iDateTime(-1), m_iISOSpeedRatings(-1),
      m_iSourceDPIValue(0), m_iDestDPIValue(0), m_fExposureTime(0.0f), m_pusAWeight(nullptr), m_pusMWeight(nullptr),
      m_pusAWeightPreview(nullptr), m_pusMWeightPreview(nullptr), m_bMWeightCleared(false), m_bMaster(false),
      m_bDark(false), m_bFlat(false), m_bActive(true), m_bSynthetic(false), m_fExposureValue(0.5f),
      m_bSyntheticPreview(false)
{
}

CExposure::~CExposure()
{
    FreeMap(m_pusAWeight);
    m_pusAWeight = nullptr;
    FreeMap(m_pusMWeight);
    m_pusMWeight = nullptr;
    FreeMap(m_pusAWeightPreview);
    m_pusAWeightPreview = nullptr;
    FreeMap(m_pusMWeightPreview);
    m_pusMWeightPreview = nullptr;
}

namespace {

// A map's block starts with a header of one page (one alignment unit in the
// fallback) that holds the block's length; the values follow it.
std::size_t MapHeaderBytes()
{
#if defined(__unix__)
    static const std::size_t page = std::size_t(sysconf(_SC_PAGESIZE) > 0 ? sysconf(_SC_PAGESIZE) : 4096);
    return page;
#else
    return 64;
#endif
}

inline char *MapBase(unsigned short *map) { return reinterpret_cast<char *>(map) - MapHeaderBytes(); }

inline std::size_t MapBlockBytes(unsigned short *map)
{
    std::size_t bytes = 0;
    std::memcpy(&bytes, MapBase(map), sizeof(bytes));
    return bytes;
}

} // namespace

unsigned short *CExposure::AllocMap(std::size_t count)
{
    if (count == 0)
        return nullptr;
    const std::size_t header = MapHeaderBytes();
    if (count > (std::size_t(PTRDIFF_MAX) - 2 * header) / sizeof(unsigned short))
        return nullptr;
    const std::size_t data = (count * sizeof(unsigned short) + header - 1) / header * header;
    const std::size_t bytes = header + data;
#if defined(__unix__)
    void *base = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (base == MAP_FAILED)
        return nullptr;
#else
    void *base = std::calloc(1, bytes);
    if (base == nullptr)
        return nullptr;
#endif
    std::memcpy(base, &bytes, sizeof(bytes));
    return reinterpret_cast<unsigned short *>(static_cast<char *>(base) + header);
}

void CExposure::FreeMap(unsigned short *map)
{
    if (map == nullptr)
        return;
#if defined(__unix__)
    munmap(MapBase(map), MapBlockBytes(map));
#else
    std::free(MapBase(map));
#endif
}

void CExposure::ZeroMap(unsigned short *map)
{
    if (map == nullptr)
        return;
    const std::size_t data = MapBlockBytes(map) - MapHeaderBytes();
#if defined(__unix__)
    // A private anonymous page given back reads as zeros again.
    if (madvise(map, data, MADV_DONTNEED) == 0)
        return;
#endif
    std::memset(map, 0, data);
}

bool CExposure::ReplaceValues(unsigned short *&map, std::size_t count)
{
    FreeMap(map);
    map = AllocMap(count);
    return map != nullptr;
}

bool CExposure::EnsureManualMap(unsigned short *&map, std::size_t &capacity, std::size_t count)
{
    // capacity 0 with a map: allocated elsewhere at this exposure's size.
    if (map != nullptr && (capacity == 0 || capacity >= count))
        return true;
    // A map too small for the new size cannot keep its painting.
    FreeMap(map);
    map = AllocMap(count);
    capacity = map != nullptr ? count : 0;
    return map != nullptr;
}

bool CExposure::CreateMaps()
{
    const std::size_t full = Pixels(m_uiWidth, m_uiHeight);
    const std::size_t prev = Pixels(m_uiPreviewWidth, m_uiPreviewHeight);
    if (!ReplaceValues(m_pusAWeight, full) || !EnsureManualMap(m_pusMWeight, m_uiMWeightCapacity, full) ||
        !ReplaceValues(m_pusAWeightPreview, prev) ||
        !EnsureManualMap(m_pusMWeightPreview, m_uiMWeightPreviewCapacity, prev)) {
        SendOutOfMemMessage();
        return false;
    }
    return true;
}

void CExposure::ClearMaps()
{
    ZeroMap(m_pusAWeight);
    ZeroMap(m_pusAWeightPreview);
    if (!m_bMWeightCleared) {
        ZeroMap(m_pusMWeight);
        ZeroMap(m_pusMWeightPreview);
        m_bMWeightCleared = true;
    }
}

bool CExposure::CreateBuffer()
{
    if (!CreateMaps())
        return false;
    return IExposure::CreateBuffer();
}

bool CExposure::CreateBufferForConversion()
{
    if (!CreateMaps() || !AllocatePictures())
        return false;
    ClearMaps();
    // The preview comes from a scaler that reports no failure: cleared, it
    // can never show what the memory held before.
    ClearPreviewPicture();
    return true;
}

void CExposure::ClearBuffer()
{
    ClearMaps();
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
    // Past CExposure on purpose: its CreateBuffer makes the weight maps of
    // both sizes, and the batch keeps only those of the mode, made above.
    // The pictures come from IExposure, whose clearing calls ClearBuffer
    // below.
    return IExposure::CreateBuffer();
}

void CExposureBatch::ClearBuffer()
{
    if (Helper::EngineOptions().bPreview) {
        ZeroMap(m_pusAWeightPreview);
        ZeroMap(m_pusMWeightPreview);
    } else {
        ZeroMap(m_pusAWeight);
        ZeroMap(m_pusMWeight);
    }
    // Past CExposure on purpose: its ClearBuffer clears the maps of both
    // sizes (the batch has only the mode's) and keeps the manual maps after
    // their first clearing, which holds the user's painting; a batch picture
    // has no painting to keep, so it starts from empty maps each time.
    IExposure::ClearBuffer();
}
