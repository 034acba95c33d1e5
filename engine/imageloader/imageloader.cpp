#include "imageloader/imageloader.h"

#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "helper/helper_services.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <cstdio>
#include <vector>

namespace {

QString Tr(const char *context, const char *text)
{
    return QCoreApplication::translate(context, text);
}

} // namespace

// ------------------------------------------------------------------ CLoadThread

CLoadThread::CLoadThread(const QString &path, bool load) : m_sPath(path), m_bLoad(load) {}

CLoadThread::~CLoadThread() = default;

void CLoadThread::run()
{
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
    FIBITMAP *bitmap = nullptr;
    bool turnedByFreeImage = false;
    if (format == FIF_JPEG) {
        bitmap = mw.MP_FreeImage_Load(format, m_sPath, JPEG_ACCURATE | JPEG_EXIFROTATE);
        turnedByFreeImage = true;
    } else if (format == FIF_RAW) {
        FIBITMAP *preview = mw.MP_FreeImage_Load(format, m_sPath, RAW_PREVIEW);
        if (preview != nullptr) {
            const unsigned w = FreeImage_GetWidth(preview), h = FreeImage_GetHeight(preview);
            std::vector<unsigned short> buffer;
            try {
                buffer.resize(std::size_t(w) * h * 3);
            } catch (...) {
                buffer.clear();
            }
            if (!buffer.empty() && CExposure::own_FreeImage_ConvertToRGB16(preview, buffer.data(), false))
                m_fValue = MP_UI_GetAverageLuminance(buffer.data(), float(w), float(h));
            FreeImage_Unload(preview);
        }
        bitmap = mw.MP_FreeImage_Load(format, m_sPath, RAW_DEFAULT);
    } else {
        bitmap = mw.MP_FreeImage_Load(format, m_sPath, 0);
    }
    if (MP_UI_GetShowExecuteKernelOutput())
        std::printf("%6.2f ms Load: %s\n", MP_UI_CalcTimeDifference(t0), m_sPath.toLocal8Bit().constData());

    m_bReported = bitmap == nullptr && PictureFile::LastLoadReported();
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

void CImageLoader::Enqueue(const QString &path, bool load)
{
    m_Queue.append(new CLoadThread(path, load));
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

void CImageLoader::Load()
{
    if (Helper::IProgressSink *s = Helper::ProgressSink()) {
        s->OpenCategory(1, false);
        s->AddMessage(1, tr("Ladevorgang"), 0);
        s->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bilder laden"));
    }
    for (;;) {
        if (AllFinished()) {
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
            t->start(QThread::InheritPriority);
            ++started;
            if (m_iLimit > 0 && started >= m_iLimit)
                break;
        }
        for (CLoadThread *t : m_Queue) {
            if (t != nullptr && t->isRunning()) {
                t->wait();
                UpdateProgressBar();
            }
        }
    }
}
