// The measurements behind the dock's automatic sharpen buttons: the blur
// estimate and the luminance percentiles of the picture as it reaches the
// sharpen stages.
//
// They run on every interactive main pass, yet most slider moves (those of
// the sharpen panels) change nothing before the sharpen stages, so the last
// run's values are kept with a fingerprint of everything they were measured
// from and handed out again while it matches. The blur estimate alone costs
// more than the rest of a typical preview pass's fixed stages.
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>

namespace {

// A 64-bit fingerprint of a block of memory: four independent lanes of the
// usual multiply-rotate round, so a change of any bit changes it with all but
// negligible chance, at memory speed.
constexpr uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr uint64_t kPrime3 = 0x165667B19E3779F9ull;

inline uint64_t Rotl(uint64_t v, int r) { return (v << r) | (v >> (64 - r)); }
inline uint64_t Round(uint64_t acc, uint64_t input) { return Rotl(acc + input * kPrime2, 31) * kPrime1; }

uint64_t Fingerprint(const void *data, std::size_t bytes, uint64_t seed)
{
    const unsigned char *p = static_cast<const unsigned char *>(data);
    uint64_t lane[4] = {seed + kPrime1 + kPrime2, seed + kPrime2, seed, seed - kPrime1};
    std::size_t i = 0;
    for (; i + 32 <= bytes; i += 32) {
        uint64_t w[4];
        std::memcpy(w, p + i, 32);
        for (int k = 0; k < 4; ++k)
            lane[k] = Round(lane[k], w[k]);
    }
    uint64_t h = Rotl(lane[0], 1) + Rotl(lane[1], 7) + Rotl(lane[2], 12) + Rotl(lane[3], 18);
    for (; i < bytes; ++i)
        h = Rotl(h ^ (uint64_t(p[i]) * kPrime3), 11) * kPrime1;
    h ^= uint64_t(bytes);
    h ^= h >> 33;
    h *= kPrime2;
    h ^= h >> 29;
    h *= kPrime3;
    h ^= h >> 32;
    return h;
}

// Everything the two measurements read besides the picture: its size, the
// channel choice, the block and the library settings the blur estimate takes.
struct SKey
{
    uint64_t picture;
    int w, h;
    int rgb;
    int deblurSize;
    int divStep;
    MP_Params block;

    bool operator==(const SKey &o) const
    {
        return picture == o.picture && w == o.w && h == o.h && rgb == o.rgb && deblurSize == o.deblurSize &&
               divStep == o.divStep && std::memcmp(&block, &o.block, sizeof(MP_Params)) == 0;
    }
};

struct SCache
{
    std::mutex mutex;
    bool valid = false;
    SKey key{};
    SAutoSharpenMeasurement value;
};

SCache &Cache()
{
    static SCache cache;
    return cache;
}

} // namespace

SAutoSharpenMeasurement CPostProcessing::MeasureForAutoSharpen(bool rgb, int w, int h, const unsigned short *buffer,
                                                             const MP_Params &block)
{
    SAutoSharpenMeasurement m;
    if (buffer == nullptr || w < 1 || h < 1)
        return m;
    // The luminance estimate with the per-pixel adaptive mode also reads the
    // tone-mapping state; it is measured every time.
    const bool keyable = rgb || MP_UI_GetAdaptiveLumPerPixelMode() <= 0;
    std::unique_ptr<SKey> key;
    if (keyable) {
        key.reset(new (std::nothrow) SKey());
        if (key) {
            key->picture = Fingerprint(buffer, std::size_t(w) * std::size_t(h) * 3u * sizeof(unsigned short), 0);
            key->w = w;
            key->h = h;
            key->rgb = rgb ? 1 : 0;
            key->deblurSize = MP_UI_GetDeBlurSize();
            key->divStep = MP_UI_GetDeBlurKernelDivStep();
            std::memcpy(&key->block, &block, sizeof(MP_Params));
            SCache &cache = Cache();
            std::lock_guard<std::mutex> lock(cache.mutex);
            if (cache.valid && cache.key == *key) {
                m = cache.value;
                m.bReused = true;
                return m;
            }
        }
    }

    // The blur estimate draws its point-spread function into a square the
    // dock does not keep; without memory for it the dock keeps its value.
    const int z = MP_UI_GetDeBlurSize();
    const std::size_t side = std::size_t(2 * (z > 0 ? z : 1) + 1);
    std::unique_ptr<uint32_t[]> square(new (std::nothrow) uint32_t[side * side]);
    if (square) {
        MP_Params probe;
        std::memcpy(&probe, &block, sizeof(MP_Params));
        m.fBlur = MP_calcPixelKernelSharpenPSFtobuffer(rgb ? 1 : 0, w, h, buffer, square.get(), &probe);
        m.bBlurValid = true;
    }
    square.reset();
    MP_UI_CalcHistogramPercentil(buffer, w, h, &m.afPercentiles[0], &m.afPercentiles[1], &m.afPercentiles[2], 0.05f,
                                 0.5f, 0.95f, 1);

    if (key && m.bBlurValid) {
        SCache &cache = Cache();
        std::lock_guard<std::mutex> lock(cache.mutex);
        cache.key = *key;
        cache.value = m;
        cache.valid = true;
    }
    return m;
}

void CPostProcessing::ForgetAutoSharpenMeasurement()
{
    SCache &cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    cache.valid = false;
}
