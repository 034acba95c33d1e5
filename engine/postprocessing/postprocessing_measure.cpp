// The measurements behind the dock's automatic sharpen buttons: the blur
// estimate and the luminance percentiles of the picture as it reaches the
// sharpen stages.
//
// They run on every interactive main pass, yet most slider moves (those of
// the sharpen panels) change nothing before the sharpen stages, so the last
// run's values are kept with a fingerprint of everything they were measured
// from and handed out again while it matches. The blur estimate alone costs
// more than the rest of a typical preview pass's fixed stages.
//
// A move of a slider before the sharpen stages changes the picture, and the
// measurement is then made again. The main window shows such a preview
// first: the picture is copied and measured on a worker thread while the
// preview is drawn, and the dock learns the values when they are ready (its
// automatic buttons wait for them).
#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_util.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QMetaObject>

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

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
struct SKey {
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

struct SCache {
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

SKey MakeKey(bool rgb, int w, int h, const unsigned short *buffer, const MP_Params &block)
{
    SKey key{};
    key.picture = Fingerprint(buffer, std::size_t(w) * std::size_t(h) * 3u * sizeof(unsigned short), 0);
    key.w = w;
    key.h = h;
    key.rgb = rgb ? 1 : 0;
    key.deblurSize = MP_UI_GetDeBlurSize();
    key.divStep = MP_UI_GetDeBlurKernelDivStep();
    std::memcpy(&key.block, &block, sizeof(MP_Params));
    return key;
}

// Makes the key of a measurement of `buffer` (left null without memory);
// true with the values in m when the last measurement had that key.
bool LookUp(bool rgb, int w, int h, const unsigned short *buffer, const MP_Params &block, std::unique_ptr<SKey> &key,
            SAutoSharpenMeasurement &m)
{
    key.reset(new (std::nothrow) SKey());
    if (!key)
        return false;
    *key = MakeKey(rgb, w, h, buffer, block);
    SCache &cache = Cache();
    std::lock_guard<std::mutex> lock(cache.mutex);
    if (!cache.valid || !(cache.key == *key))
        return false;
    m = cache.value;
    m.bReused = true;
    return true;
}

// Up to this many pixels a picture is copied for a measurement later; a
// larger one (a full-size pass) is measured at once rather than held twice.
constexpr std::size_t kMaxDeferredPixels = std::size_t(6) * 1000 * 1000;

// Which picture's values the dock was told last: requests are numbered in
// the order they are made, and an older request's values never replace a
// newer one's.
std::mutex s_TellMutex;
uint64_t s_uiRequests = 0;
uint64_t s_uiTold = 0;

uint64_t NewRequest()
{
    std::lock_guard<std::mutex> lock(s_TellMutex);
    return ++s_uiRequests;
}

// On the GUI thread: the values of request `request`, unless a newer
// request's have been told.
void TellDock(uint64_t request, const SAutoSharpenMeasurement &m)
{
    {
        std::lock_guard<std::mutex> lock(s_TellMutex);
        if (request <= s_uiTold)
            return;
        s_uiTold = request;
    }
    IPostProcessingDock *dock = CPostProcessing::Dock();
    if (dock == nullptr)
        return;
    if (m.bBlurValid)
        dock->SetMeasuredBlurValue(m.fBlur);
    dock->SetPercentileValues(m.afPercentiles[0], m.afPercentiles[1], m.afPercentiles[2]);
}

// One measurement to make later.
struct SJob {
    uint64_t request = 0;
    bool rgb = false;
    int w = 0, h = 0;
    std::unique_ptr<unsigned short[]> picture;
    std::unique_ptr<MP_Params> block;
};

// The worker: one job waiting (a newer one replaces it), one running.
class CMeasureWorker {
public:
    ~CMeasureWorker() { Stop(); }

    // Drops a waiting job and waits until a running one is done; the
    // thread ends, and a later job starts a new one.
    void Stop()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_bStop = true;
            m_Waiting.reset();
        }
        m_Wake.notify_all();
        if (m_Thread.joinable())
            m_Thread.join();
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_bStop = false;
        m_Idle.notify_all();
    }

    void Put(std::unique_ptr<SJob> job)
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        m_Waiting = std::move(job);
        m_bReleased = false;
    }

    void Release()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            if (!m_Waiting || m_bReleased)
                return;
            m_bReleased = true;
            if (!m_Thread.joinable())
                m_Thread = std::thread([this] { Run(); });
        }
        m_Wake.notify_all();
    }

    // Waits until nothing waits or runs; the last result made, if any.
    bool WaitIdle(uint64_t &request, SAutoSharpenMeasurement &m)
    {
        Release();
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Idle.wait(lock, [this] { return !m_Waiting && !m_bRunning; });
        if (!m_bHaveResult)
            return false;
        request = m_uiResultRequest;
        m = m_Result;
        return true;
    }

private:
    void Run()
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_bStop || (m_Waiting && m_bReleased); });
            if (m_bStop)
                return;
            std::unique_ptr<SJob> job = std::move(m_Waiting);
            m_bRunning = true;
            lock.unlock();
            const SAutoSharpenMeasurement m =
                CPostProcessing::MeasureForAutoSharpen(job->rgb, job->w, job->h, job->picture.get(), *job->block);
            const uint64_t request = job->request;
            job.reset();
            lock.lock();
            m_bRunning = false;
            m_bHaveResult = true;
            m_uiResultRequest = request;
            m_Result = m;
            if (QCoreApplication *app = QCoreApplication::instance())
                QMetaObject::invokeMethod(
                    app, [request, m] { TellDock(request, m); }, Qt::QueuedConnection);
            m_Idle.notify_all();
        }
    }

    std::mutex m_Mutex;
    std::condition_variable m_Wake, m_Idle;
    std::thread m_Thread;
    std::unique_ptr<SJob> m_Waiting;
    bool m_bReleased = false;
    bool m_bRunning = false;
    bool m_bStop = false;
    bool m_bHaveResult = false;
    uint64_t m_uiResultRequest = 0;
    SAutoSharpenMeasurement m_Result;
};

CMeasureWorker &Worker()
{
    static CMeasureWorker worker;
    return worker;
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
    if (keyable && LookUp(rgb, w, h, buffer, block, key, m))
        return m;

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

bool CPostProcessing::MeasureForAutoSharpenLater(bool rgb, int w, int h, const unsigned short *buffer,
                                                 const MP_Params &block, SAutoSharpenMeasurement &m)
{
    m = SAutoSharpenMeasurement();
    if (buffer == nullptr || w < 1 || h < 1)
        return true;
    const std::size_t pixels = std::size_t(w) * std::size_t(h);
    const bool keyable = rgb || MP_UI_GetAdaptiveLumPerPixelMode() <= 0;
    // The adaptive luminance estimate reads the tone-mapping state as it is
    // now, so it is not left for later; neither is a large picture.
    if (!keyable || pixels > kMaxDeferredPixels) {
        m = MeasureForAutoSharpen(rgb, w, h, buffer, block);
        return true;
    }
    std::unique_ptr<SKey> key;
    if (LookUp(rgb, w, h, buffer, block, key, m))
        return true;
    key.reset();
    std::unique_ptr<SJob> job(new (std::nothrow) SJob());
    if (job) {
        job->picture.reset(new (std::nothrow) unsigned short[pixels * 3u]);
        job->block.reset(new (std::nothrow) MP_Params);
    }
    if (!job || !job->picture || !job->block) {
        m = MeasureForAutoSharpen(rgb, w, h, buffer, block);
        return true;
    }
    std::memcpy(job->picture.get(), buffer, pixels * 3u * sizeof(unsigned short));
    std::memcpy(job->block.get(), &block, sizeof(MP_Params));
    job->rgb = rgb;
    job->w = w;
    job->h = h;
    job->request = NewRequest();
    Worker().Put(std::move(job));
    // Nobody may start it: then it starts on the event loop's next turn.
    if (QCoreApplication *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { StartDeferredAutoSharpenMeasurement(); }, Qt::QueuedConnection);
    return false;
}

void CPostProcessing::StartDeferredAutoSharpenMeasurement() { Worker().Release(); }

void CPostProcessing::StopDeferredAutoSharpenMeasurement() { Worker().Stop(); }

void CPostProcessing::FinishAutoSharpenMeasurement()
{
    uint64_t request = 0;
    SAutoSharpenMeasurement m;
    if (Worker().WaitIdle(request, m) && IsGuiThread())
        TellDock(request, m);
}

void CPostProcessing::TellDockAutoSharpenMeasurement(const SAutoSharpenMeasurement &m)
{
    const uint64_t request = NewRequest();
    pp::OnGuiThread([request, m] { TellDock(request, m); });
}
