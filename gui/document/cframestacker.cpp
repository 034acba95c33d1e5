#include "cframestacker.h"

#include "alignment/alignmentthreads.h"
#include "exposure/exposure.h"
#include "exposure/kernelcall.h"
#include "helper/helper_services.h"
#include "tavprogressthread.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>

namespace {

// The frame's name in the log lines: the part after the last backslash.
QString LogName(const QString& path)
{
    const int i = path.lastIndexOf(QLatin1Char('\\'));
    return i < 0 ? path : path.mid(i + 1);
}

std::unique_ptr<MP_Params> Params()
{
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    MP_UI_GetLuminanzConvRGB(&p->lumr, &p->lumg, &p->lumb);
    return p;
}

// 65535 x (v / 65535)^k with k from the two exposure values, in place or
// into dst.
void ReExpose(unsigned short* src, unsigned short* dst, int w, int h, float p0, float p1)
{
    std::unique_ptr<MP_Params> params = Params();
    params->p[0][0] = p0;
    params->p[1][0] = p1;
    RunLibraryKernel("MP_calcPixelReExposePicture", unsigned(w), unsigned(h), src, dst, params.get());
}

} // namespace

QString CFrameStacker::ProposedName(const QString& firstPath, int processed, EKind kind)
{
    const int dot = firstPath.lastIndexOf(QLatin1Char('.'));
    QString name = (dot < 0 ? firstPath : firstPath.left(dot)) + QString::asprintf("_plus_%d", processed - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = QCoreApplication::translate("TavMainWindow", "MyImage");
    static const char* const kinds[] = {QT_TRANSLATE_NOOP("TavMainWindow", "Masterdark"),
                                        QT_TRANSLATE_NOOP("TavMainWindow", "Masterflat"),
                                        QT_TRANSLATE_NOOP("TavMainWindow", "Masterlight")};
    return name + QStringLiteral("_") + QCoreApplication::translate("TavMainWindow", kinds[kind]);
}

void CFrameStacker::CorrectLuminance(unsigned short* rgb, const QString& path)
{
    const int w = m_iWidth, h = m_iHeight;
    const double start = MP_UI_GetActualTime();
    if (m_iProcessed == 0) {
        m_fReferenceLuminance = MP_UI_GetAverageLuminanceFull(rgb, float(w), float(h));
        std::printf("%s - %f", LogName(path).toLocal8Bit().constData(), m_fReferenceLuminance);
    } else {
        const float l = MP_MT_GetAverageLuminanceFull(rgb, float(w), float(h));
        std::printf("%s - %f ", LogName(path).toLocal8Bit().constData(), l);
        if (m_Scratch.empty()) {
            try {
                m_Scratch.resize(std::size_t(w) * std::size_t(h) * 3);
            } catch (const std::bad_alloc&) {
                m_Scratch.clear();
            }
        }
        if (!m_Scratch.empty()) {
            float e = 0.5f, s = 0.25f, l2 = l;
            for (int i = 0; i < 10; ++i) {
                ReExpose(rgb, m_Scratch.data(), w, h, 0.5f, e);
                l2 = MP_MT_GetAverageLuminanceFull(m_Scratch.data(), float(w), float(h));
                std::printf(" %f ", l2);
                if (std::fabs(l2 - m_fReferenceLuminance) < 0.001f)
                    break;
                e += l2 > m_fReferenceLuminance ? -s : s;
                s /= 2.0f;
            }
            ReExpose(rgb, rgb, w, h, 0.5f, e);
            std::printf("-> %f (changed)", l2);
        }
    }
    std::printf(" -> %f ms \r\n", MP_UI_CalcTimeDifference(start));
}

void CFrameStacker::AddFrame(unsigned short* rgb, float previewLuminance, const QString& path)
{
    const int w = m_iWidth, h = m_iHeight;
    // A RAW frame is matched to the brightness of its embedded preview.
    if (previewLuminance >= 0.0f) {
        const float d = previewLuminance - MP_UI_GetAverageLuminance(rgb, float(w), float(h));
        const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
        const float p1 = std::clamp(0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f), 0.01f, 1.0f);
        ReExpose(rgb, rgb, w, h, 0.5f, p1);
    }
    if (m_eKind != eDark)
        CorrectLuminance(rgb, path);
    if (m_eKind == eLight && m_iProcessed > 0) {
        // Turning and aligning lights to the first frame needs the library's
        // median-threshold bitmaps, which this build does not have yet: the
        // light is summed as it is.
        std::printf("%s: alignment skipped (not available)\n", LogName(path).toLocal8Bit().constData());
    }
    ++m_iProcessed;
}

bool CFrameStacker::Stack(QStringList paths)
{
    paths.sort();
    const int n = std::min<int>(int(paths.size()), kMaxFrames);
    const int batch = std::max(1, MP_UI_GetIdealThreadCount());
    const QString title = QCoreApplication::translate("ProgressWindowTitle", "Bildsequenz Stapeln");
    m_iWidth = m_iHeight = m_iProcessed = 0;
    m_sFirstPath.clear();
    m_Sum.clear();
    m_Master.clear();
    m_bNoAccumulator = false;
    const double start = MP_UI_GetActualTime();
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(1, false);
        TavProgressThread::SetTitle(title);
        TavProgressThread::AddMessage(1, 0.0f);
        for (int j = 0; j < n; j += batch) {
            const int end = std::min(j + batch, n);
            TavProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", j, n));
            TavProgressThread::AddMessage(1, float(j) / float(n));
            MP_ClearBuffer();
            std::printf("\n");
            std::vector<FIBITMAP*> bitmaps(std::size_t(end - j), nullptr);
            std::vector<float> luminance(std::size_t(end - j), -1.0f);
            {
                CAlignmentScheduler loader(CAlignmentScheduler::kMaxLimit);
                for (int k = j; k < end; ++k)
                    loader.Enqueue(eLoadImage)->m_sPath = paths[k];
                loader.Process();
                for (int k = 0; k < loader.GetJobs().size(); ++k) {
                    bitmaps[std::size_t(k)] = loader.GetJobs()[k]->m_pBitmap;
                    luminance[std::size_t(k)] = loader.GetJobs()[k]->m_fLoadValue;
                }
                loader.DestroyThreads();
            }
            Helper::IMainWindowServices& mw = Helper::MainWindowOrDefault();
            QDir().mkpath(QDir::tempPath() + QStringLiteral("/MELVARDQuorvelsStacking/"));
            for (int k = j; k < end; ++k) {
                FIBITMAP*& bitmap = bitmaps[std::size_t(k - j)];
                if (bitmap != nullptr) {
                    bitmap = mw.RotateFreeImageByExifOrientation(bitmap);
                    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
                    if (m_sFirstPath.isEmpty() && !m_bNoAccumulator) {
                        m_sFirstPath = paths[k];
                        m_iWidth = w;
                        m_iHeight = h;
                        try {
                            m_Sum.assign(std::size_t(w) * std::size_t(h) * 3, 0u);
                        } catch (const std::bad_alloc&) {
                            m_Sum.clear();
                            m_bNoAccumulator = true;
                            TavProgressThread::AddMessage(
                                1, QCoreApplication::translate("TavMainWindow",
                                                               "Nicht genug Speicher für das Stacking-Ergebnisbild"),
                                2);
                        }
                    }
                    if (!m_Sum.empty() && w == m_iWidth && h == m_iHeight) {
                        std::vector<unsigned short> rgb;
                        try {
                            rgb.resize(std::size_t(w) * std::size_t(h) * 3);
                        } catch (const std::bad_alloc&) {
                            rgb.clear();
                            TavProgressThread::AddMessage(
                                1, QCoreApplication::translate("TavMainWindow",
                                                               "Nicht genug Speicher für die Bildverrechnung"),
                                2);
                        }
                        if (!rgb.empty() && CExposure::own_FreeImage_ConvertToRGB16(bitmap, rgb.data(), false)) {
                            AddFrame(rgb.data(), luminance[std::size_t(k - j)], paths[k]);
                            const double t = MP_UI_GetActualTime();
                            for (std::size_t i = 0; i < m_Sum.size(); ++i)
                                m_Sum[i] += rgb[i];
                            std::printf("Add to Stack: %f ms\n", MP_UI_CalcTimeDifference(t));
                        }
                    }
                    FreeImage_Unload(bitmap);
                    bitmap = nullptr;
                }
                TavProgressThread::SetTitle(title + QString::asprintf(" - %d/%d", k + 1, n));
                TavProgressThread::AddMessage(1, float(k + 1) / float(n));
            }
        }
    }
    MP_ClearBuffer();
    std::printf("-------------------------------------\n%10.3f sec - Full Stacking Time\n",
                MP_UI_CalcTimeDifference(start) / 1000.0);
    if (m_Sum.empty() || m_iProcessed == 0)
        return false;
    try {
        m_Master.resize(m_Sum.size());
    } catch (const std::bad_alloc&) {
        m_Master.clear();
        return false;
    }
    for (std::size_t i = 0; i < m_Sum.size(); ++i)
        m_Master[i] = (unsigned short)(m_Sum[i] / uint32_t(m_iProcessed));
    m_Sum.clear();
    m_Sum.shrink_to_fit();
    return true;
}
