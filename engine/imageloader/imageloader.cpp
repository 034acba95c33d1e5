#include "imageloader/imageloader.h"
#include "mp_log.h"

#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"
#include "kernelthreads.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QDateTime>
#include <QMutex>

#include <climits>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

QString Tr(const char *context, const char *text) { return QCoreApplication::translate(context, text); }

// The 8-bit output curve FreeImage's RAW reader gives a development without
// an embedded preview: LibRaw's BT.709 curve (power 1/2.222, toe slope 4.5)
// over the full 16-bit range (no automatic brightening), indexed by the
// developed value. The reader's default 16-bit load puts the same developed
// values out through a linear curve, i.e. unchanged, so the preview the
// reader would have made is this curve applied to the 16-bit picture.
const std::vector<unsigned char> &Bt709Curve8()
{
    static const std::vector<unsigned char> curve = [] {
        const double pwr = 1.0 / 2.222, ts = 4.5;
        double g[6] = {pwr, ts, 0.0, 0.0, 0.0, 0.0};
        double bnd[2] = {0.0, 0.0};
        bnd[g[1] >= 1] = 1;
        if (g[1] != 0.0 && (g[1] - 1) * (g[0] - 1) <= 0) {
            for (int i = 0; i < 48; ++i) {
                g[2] = (bnd[0] + bnd[1]) / 2;
                bnd[(std::pow(g[2] / g[1], -g[0]) - 1) / g[0] - 1 / g[2] > -1] = g[2];
            }
            g[3] = g[2] / g[1];
            g[4] = g[2] * (1 / g[0] - 1);
        }
        const double imax = 65536.0;
        std::vector<unsigned char> c(0x10000);
        for (int i = 0; i < 0x10000; ++i) {
            const double r = double(i) / imax;
            const int v = int(0x10000 * (r < g[3] ? r * g[1] : std::pow(r, g[0]) * (1 + g[4]) - g[4]));
            c[std::size_t(i)] = (unsigned char)(unsigned(std::min(v, 0xffff)) >> 8);
        }
        return c;
    }();
    return curve;
}

} // namespace

// The average luminance of the 8-bit preview FreeImage would give of a RAW
// development without embedded preview, taken from the 48-bit development;
// fallback when it cannot be taken. The result is that of widening the
// preview to 16 bits (CExposure::own_FreeImage_ConvertToRGB16: top row first,
// each 8-bit value shifted up by 8) and averaging it with
// MP_UI_GetAverageLuminance, bit for bit: that average reads every fourth
// pixel of every fourth row, so those pixels are taken through the curve
// straight from the development, without a widened picture, the sampled
// rows in bands on the task layer and their sums added in row order.
float PreviewLuminanceOfDevelopment(FIBITMAP *developed, float fallback)
{
    if (developed == nullptr || FreeImage_GetImageType(developed) != FIT_RGB16)
        return fallback;
    const unsigned w = FreeImage_GetWidth(developed), h = FreeImage_GetHeight(developed);
    if (w == 0 || h == 0 || w > unsigned(INT_MAX) || h > unsigned(INT_MAX))
        return fallback;
    const std::vector<unsigned char> &curve = Bt709Curve8();
    float lr = 0.0f, lg = 0.0f, lb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&lr, &lg, &lb);
    // The library's integer weights of its grid average.
    const int wr = int(256.0f * lr), wg = int(256.0f * lg), wb = int(256.0f * lb);
    const int sampledRows = int((h + 3) / 4);
    std::vector<float> terms(std::size_t(sampledRows), 0.0f);
    CKernelThreads::RunBands(sampledRows, 16, [&](int first, int end) {
        for (int k = first; k < end; ++k) {
            const unsigned y = unsigned(k) * 4;
            const FIRGB16 *src = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(developed, int(h - 1 - y)));
            long long sum = 0;
            for (unsigned x = 0; x < w; x += 4) {
                const int r = curve[src[x].red] << 8, g = curve[src[x].green] << 8, b = curve[src[x].blue] << 8;
                sum += (g * wg + r * wr + b * wb) >> 8;
            }
            terms[std::size_t(k)] = float(sum) * 1.52587890625e-05f;
        }
    });
    float total = 0.0f;
    for (const float t : terms)
        total += t;
    // The divisor counts whole groups of four; a side under 4 pixels has
    // none, and the samples visited divide instead.
    long long div = (long long)(h >> 2) * (long long)(w >> 2);
    if (div <= 0)
        div = (long long)((h + 3) / 4) * (long long)((w + 3) / 4);
    // Widening an 8-bit preview marks the loaded picture as not HDR.
    MP_UI_SetLoadedIsHDRMode(0);
    const float average = total / float(div);
    return average < 0.0f ? 0.0f : (average > 1.0f ? 1.0f : average);
}

namespace {

// The average luminance of a preview bitmap, -1 when it cannot be taken.
float PreviewLuminance(FIBITMAP *preview, float fallback)
{
    const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
    std::vector<unsigned short> buffer;
    try {
        buffer.resize(std::size_t(w) * h * 3);
    } catch (...) {
        buffer.clear();
    }
    if (!buffer.empty() && CExposure::own_FreeImage_ConvertToRGB16(preview, buffer.data(), false))
        return MP_UI_GetAverageLuminance(buffer.data(), float(w), float(h));
    return fallback;
}

} // namespace

float TakeRawPreviewLuminance(PictureFile::SLoadResult &loaded, float fallback)
{
    float value = fallback;
    if (loaded.preview != nullptr) {
        value = PreviewLuminance(loaded.preview, fallback);
        FreeImage_Unload(loaded.preview);
        loaded.preview = nullptr;
    } else if (loaded.rawPreview == DecodeChild::ERawPreview::Absent ||
               loaded.rawPreview == DecodeChild::ERawPreview::NotAsked) {
        value = PreviewLuminanceOfDevelopment(loaded.bitmap, fallback);
    }
    return value;
}

// ------------------------------------------------------------------ CLoadThread

CLoadThread::CLoadThread(const QString &path, bool load) : m_sPath(path), m_bLoad(load) {}

CLoadThread::~CLoadThread() = default;

bool CLoadThread::Abandon()
{
    int expected = eRunning;
    const bool abandoned = m_iState.compare_exchange_strong(expected, eAbandoned);
    if (abandoned)
        m_Stop.Request();
    return abandoned;
}

void CLoadThread::run()
{
    struct SEnd {
        CLoadThread *self;
        ~SEnd()
        {
            int expected = eRunning;
            if (!self->m_iState.compare_exchange_strong(expected, eDone) && self->m_pResult != nullptr &&
                self->m_pResult != CheckedMarker()) {
                // Nobody waits for this result any more.
                SharedPixels::Unload(self->m_pResult);
                self->m_pResult = nullptr;
            }
        }
    } end{this};
    const DecodeChild::CStopScope stop(&m_Stop);
    const PicturePages::CHere pages(m_uPagesHold);
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int format = mw.MP_FreeImage_GetFileType(m_sPath, 0);
    if (format == -1)
        format = mw.MP_FreeImage_GetFIFFromFilename(m_sPath);
    if (format == -1 || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format))) {
        Helper::PostMessage(1,
                            CExposure::ExtractFileName(m_sPath) + QStringLiteral(": ") +
                                Tr("CLoadThread", QT_TRANSLATE_NOOP("CLoadThread", "Datei ist kein Bild")),
                            2);
        m_pResult = nullptr;
        m_bReported = true;
        return;
    }
    if (!m_bLoad) {
        m_pResult = CheckedMarker();
        return;
    }

    const double t0 = MP_UI_GetActualTime();
    PictureFile::SLoadResult loaded;
    bool turnedByFreeImage = false;
    if (format == FIF_JPEG) {
        loaded = mw.MP_FreeImage_Load(format, m_sPath, JPEG_ACCURATE | JPEG_EXIFROTATE);
        turnedByFreeImage = true;
    } else if (format == FIF_RAW) {
        // The brightness is that of the 8-bit preview FreeImage gives: the
        // embedded one when the file has it, else the development itself in
        // 8 bits, which is made here from the one full development. The
        // decoder gives the development and the preview, where there is
        // one, in the same read.
        loaded = mw.MP_FreeImage_Load(format, m_sPath, RAW_DEFAULT | PictureFile::kRawPreviewAndDevelopment);
        m_fValue = TakeRawPreviewLuminance(loaded, m_fValue);
    } else {
        loaded = mw.MP_FreeImage_Load(format, m_sPath, 0);
    }
    FIBITMAP *bitmap = loaded.bitmap;
    if (MP_UI_GetShowExecuteKernelOutput())
        qCDebug(lcTiming, "%6.2f ms Load: %s", MP_UI_CalcTimeDifference(t0), m_sPath.toLocal8Bit().constData());

    m_bReported = bitmap == nullptr && loaded.reported;
    if (turnedByFreeImage) {
        // FreeImage turned the JPEG upright while decoding; the tag says so
        // from now on, so that nothing turns it a second time.
        if (bitmap != nullptr && Helper::ExifOrientation(bitmap) != 1)
            Helper::SetExifOrientation(bitmap, 1);
        m_pResult = bitmap;
    } else {
        m_pResult = bitmap != nullptr ? mw.RotateFreeImageByExifOrientation(bitmap) : nullptr;
    }
}

// ------------------------------------------------------------------ CImageLoader

CImageLoader::CImageLoader() : m_iLimit(QThread::idealThreadCount()) {}

CImageLoader::~CImageLoader()
{
    DestroyThreads();
    m_Bitmaps.clear();
    m_Values.clear();
    m_Reported.clear();
}

void CImageLoader::Enqueue(const QString &path, bool load) { m_Queue.append(new CLoadThread(path, load)); }

void CImageLoader::MakeExposurePages()
{
    if (!m_pPages)
        m_pPages.reset(new PicturePages::CHold);
}

bool CImageLoader::HasNext() const
{
    for (const CLoadThread *t : m_Queue)
        if (t != nullptr && !t->isRunning() && !t->isFinished())
            return true;
    return false;
}

bool CImageLoader::AllFinished() const
{
    for (const CLoadThread *t : m_Queue)
        if (t != nullptr && !t->isFinished())
            return false;
    return true;
}

void CImageLoader::UpdateProgressBar()
{
    if (m_Queue.isEmpty())
        return;
    int n = 0;
    for (const CLoadThread *t : m_Queue)
        if (t == nullptr || t->isFinished())
            ++n;
    if (Helper::IProgressSink *s = Helper::ProgressSink())
        s->AddProgress(1, float(n) / float(m_Queue.size()));
}

void CImageLoader::DestroyThreads()
{
    for (CLoadThread *t : m_Queue) {
        if (t != nullptr) {
            t->wait();
            delete t;
        }
    }
    m_Queue.clear();
}

bool CImageLoader::WaitFor(CLoadThread *thread)
{
    Helper::IProgressSink *sink = Helper::ProgressSink();
    if (sink == nullptr) {
        thread->wait();
        return true;
    }
    while (!thread->wait(50)) {
        if (!m_bCancelOffered && QDateTime::currentMSecsSinceEpoch() - m_iStarted >= m_iCancelOfferMs) {
            sink->OfferCancel();
            m_bCancelOffered = true;
        }
        if (m_bCancelOffered && sink->CancelRequested())
            return false;
        UpdateProgressBar(); // keeps the window painted
    }
    return true;
}

namespace {

// Threads of stopped loads that were still decoding; each is deleted once it
// has ended (kept here until then, so that nothing is lost track of). The next
// load sweeps the ended ones, and the end of the process the rest that ended
// by then; one still stuck in its decoder is left to the process's end, as
// deleting a running thread would end the process.
struct SOrphans {
    QMutex mutex;
    QVector<CLoadThread *> threads;

    void DeleteEnded()
    {
        QMutexLocker lock(&mutex);
        for (int i = threads.size() - 1; i >= 0; --i) {
            if (threads[i]->isFinished()) {
                threads[i]->wait();
                delete threads[i];
                threads.remove(i);
            }
        }
    }
    ~SOrphans() { DeleteEnded(); }
};

SOrphans s_Orphans;

void DeleteEndedOrphans() { s_Orphans.DeleteEnded(); }

} // namespace

void CImageLoader::AbandonThreads()
{
    for (CLoadThread *t : m_Queue) {
        if (t == nullptr)
            continue;
        if (t->isRunning() && t->Abandon()) {
            // It frees its result when it ends.
            QMutexLocker lock(&s_Orphans.mutex);
            s_Orphans.threads.append(t);
            continue;
        }
        t->wait();
        if (t->m_pResult != nullptr && t->m_pResult != CLoadThread::CheckedMarker())
            SharedPixels::Unload(t->m_pResult);
        delete t;
    }
    for (int i = 0; i < m_Queue.size(); ++i) {
        m_Bitmaps.append(nullptr);
        m_Values.append(-1.0f);
        m_Reported.append(true);
    }
    m_Queue.clear();
}

void CImageLoader::Load()
{
    DeleteEndedOrphans();
    m_bCancelled = false;
    m_bCancelOffered = false;
    m_iStarted = QDateTime::currentMSecsSinceEpoch();
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(1, false);
        s->AddMessage(1, tr("Ladevorgang"), 0);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    }
    for (;;) {
        if (AllFinished()) {
            // A thread that ended before the wait reached it was not counted
            // by a wait's update: the bar ends full.
            UpdateProgressBar();
            for (CLoadThread *t : m_Queue) {
                m_Bitmaps.append(t != nullptr ? t->m_pResult : nullptr);
                m_Values.append(t != nullptr ? t->m_fValue : -1.0f);
                m_Reported.append(t != nullptr && t->m_bReported);
            }
            DestroyThreads();
            return;
        }
        int started = 0;
        for (CLoadThread *t : m_Queue) {
            if (t == nullptr || t->isRunning() || t->isFinished())
                continue;
            Helper::PostMessage(1,
                                (t->m_bLoad ? tr("Lade Bild") : tr("Prüfe Datei")) + QStringLiteral(": ") +
                                    CExposure::ExtractFileName(t->m_sPath),
                                0);
            t->m_uPagesHold = m_pPages ? m_pPages->Id() : 0;
            t->start(QThread::InheritPriority);
            ++started;
            if (m_iLimit > 0 && started >= m_iLimit)
                break;
        }
        for (CLoadThread *t : m_Queue) {
            if (t != nullptr && t->isRunning()) {
                if (!WaitFor(t)) {
                    m_bCancelled = true;
                    AbandonThreads();
                    return;
                }
                UpdateProgressBar();
            }
        }
    }
}
