// The two shared work buffers of the filter stacks, their pixmaps, and the
// seams through which the processing reaches the dock, the main window and
// the compute runtime.
#include "postprocessing/postprocessing.h"
#include "mp_log.h"
#include "postprocessing/postprocessing_util.h"

#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "openclmanager.h"
#include "kernelthreads.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>

namespace {

class CRuntimeExecutor : public IKernelExecutor {
public:
    int Execute(const char *name, unsigned w, unsigned h, unsigned short *src, unsigned short *dst, MP_Params *params,
                int category, float progressStart, float progressDelta, bool upload, bool download) override
    {
        return OpenCLManager::getInstance()->executeKernel(name, w, h, reinterpret_cast<float *>(src),
                                                           reinterpret_cast<float *>(dst), 6, 6, params, category,
                                                           progressStart, progressDelta, upload, download);
    }
};

CRuntimeExecutor s_RuntimeExecutor;
std::atomic<IKernelExecutor *> s_pExecutor{nullptr};
std::atomic<IPostProcessingDock *> s_pDock{nullptr};
std::atomic<IPostProcessingHost *> s_pHost{nullptr};

std::mutex s_DockStateMutex;
SPostProcessingDockState s_PublishedDockState;

// Ends the program when a work buffer cannot be had. The message box is shown
// only on the GUI thread; a worker thread reports through the progress window.
[[noreturn]] void OutOfMemory()
{
    const QString title = QCoreApplication::translate("IExposure", "Kritischer Fehler");
    const QString text =
        QCoreApplication::translate("IExposure", "Es steht nicht genug Arbeitsspeicher zur Verfügung.");
    qCWarning(lcEngine, "%s: %s", title.toLocal8Bit().constData(), text.toLocal8Bit().constData());
    if (CPostProcessing::IsGuiThread())
        Helper::MainWindowOrDefault().CriticalMessage(title, text);
    else
        Helper::PostMessage(0, text, 2);
    std::exit(-1);
}

} // namespace

// ------------------------------------------------------------- work buffers

void CPostProcessing::InitBuffer(unsigned short *source, const QSize &sourceSize, const QSize &requestedSize,
                                 bool preview)
{
    int w = requestedSize.width();
    int h = requestedSize.height();
    const unsigned srcW = sourceSize.width() > 0 ? unsigned(sourceSize.width()) : 0u;
    const unsigned srcH = sourceSize.height() > 0 ? unsigned(sourceSize.height()) : 0u;
    IExposure::GetScaledSize(w, h, srcW, srcH);

    unsigned short *&buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    QSize &size = preview ? _s_PreviewSize : _s_Size;

    if (buffer != nullptr && size != QSize(w, h)) {
        delete[] buffer;
        buffer = nullptr;
    }
    if (w < 1 || h < 1) {
        // Nothing to hold: the buffer stays absent and Process leaves it alone.
        size = QSize(w, h);
        return;
    }
    const std::size_t values = std::size_t(w) * std::size_t(h) * 3u;
    if (buffer == nullptr) {
        buffer = new (std::nothrow) unsigned short[values];
        if (buffer == nullptr)
            OutOfMemory();
    }
    if (source != nullptr && unsigned(w) == srcW && unsigned(h) == srcH && values >= (std::size_t(8) << 20)) {
        // The picture at its own size (the full-size pass): a plain copy,
        // made in row bands on the task layer, because the first touch of a
        // fresh buffer's pages costs more than the copy itself.
        const std::size_t row = std::size_t(w) * 3u;
        unsigned short *target = buffer;
        CKernelThreads::RunBands(h, 64, [source, target, row](int first, int end) {
            std::memcpy(target + std::size_t(first) * row, source + std::size_t(first) * row,
                        std::size_t(end - first) * row * sizeof(unsigned short));
        });
    } else if (source != nullptr && srcW > 0 && srcH > 0) {
        MP_MT_zoomPreviewPicture(source, buffer, float(w), float(h), float(w), float(srcW), float(srcH), 0.0f, 0.0f,
                                 float(srcW), float(srcH));
    } else {
        std::fill(buffer, buffer + values, 0);
    }
    size = QSize(w, h);
}

void CPostProcessing::DeleteBuffer()
{
    delete[] _s_pusBuffer;
    _s_pusBuffer = nullptr;
    delete[] _s_pusPreviewBuffer;
    _s_pusPreviewBuffer = nullptr;
}

QPixmap CPostProcessing::CreatePixmap(bool borderColour, bool preview)
{
    unsigned short *buffer = preview ? _s_pusPreviewBuffer : _s_pusBuffer;
    const QSize size = preview ? _s_PreviewSize : _s_Size;
    QPixmap pixmap;
    if (buffer != nullptr && size.width() > 0 && size.height() > 0)
        pixmap = IExposure::CreatePixmap(buffer, size.width(), size.height(), size.width(), size.height());
    unsigned char *bg = IExposure::sm_pbBackgroundColor;
    const std::size_t needed =
        std::size_t(size.width() > 0 ? size.width() : 0) * std::size_t(size.height() > 0 ? size.height() : 0) * 4u;
    if (borderColour && buffer != nullptr && needed > 0 && IExposure::sm_pbRGBA != nullptr &&
        IExposure::GetRGBABufferSize() >= needed) {
        MP_UI_GetBorderColorFromBuffer(size.width(), size.height(),
                                       reinterpret_cast<const unsigned int *>(IExposure::sm_pbRGBA), &bg[0], &bg[1],
                                       &bg[2]);
    } else if (!borderColour) {
        bg[0] = bg[1] = bg[2] = 46;
    }
    return pixmap;
}

QPixmap CPostProcessing::CreateHistogram(int maxWidth, int maxHeight, bool s1, bool s2, bool s3, bool s4, bool s5)
{
    if (_s_pusBuffer == nullptr || _s_Size.width() < 1 || _s_Size.height() < 1)
        return QPixmap();
    return IExposure::CreateHistogram(_s_pusBuffer, _s_Size.width(), _s_Size.height(),
                                      maxWidth > 0 ? unsigned(maxWidth) : 0u, maxHeight > 0 ? unsigned(maxHeight) : 0u,
                                      s1, s2, s3, s4, s5);
}

// -------------------------------------------------------------------- seams

void CPostProcessing::SetDock(IPostProcessingDock *dock) { s_pDock.store(dock); }

IPostProcessingDock *CPostProcessing::Dock() { return s_pDock.load(); }

void CPostProcessing::PublishDockState()
{
    if (!IsGuiThread())
        return;
    IPostProcessingDock *dock = Dock();
    SPostProcessingDockState state;
    if (dock != nullptr) {
        state = dock->Snapshot();
        state.bValid = true;
    }
    std::lock_guard<std::mutex> lock(s_DockStateMutex);
    s_PublishedDockState = state;
}

SPostProcessingDockState CPostProcessing::DockState()
{
    if (IsGuiThread())
        PublishDockState();
    std::lock_guard<std::mutex> lock(s_DockStateMutex);
    return s_PublishedDockState;
}

void CPostProcessing::SetHost(IPostProcessingHost *host) { s_pHost.store(host); }

IPostProcessingHost *CPostProcessing::Host() { return s_pHost.load(); }

IKernelExecutor *CPostProcessing::SetKernelExecutor(IKernelExecutor *executor)
{
    return s_pExecutor.exchange(executor);
}

bool CPostProcessing::IsGuiThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app == nullptr || QThread::currentThread() == app->thread();
}

void CPostProcessing::SetProcessData()
{
    m_RunDockState = DockState();
    if (!m_RunDockState.bValid)
        return;
    SetFilmTyp(m_RunDockState.iFilmTyp);
    m_fFilmIntensity = m_RunDockState.fFilmIntensity;
    m_fFilmGraining = m_RunDockState.fFilmGraining;
}

// ------------------------------------------------------------ kernel calls

int CPostProcessing::RunKernel(const char *name, unsigned short *src, unsigned short *dst, QSize size,
                               MP_Params *params, int category, float start, float span, bool upload, bool download)
{
    // After a failed step of the run the later kernels are left out: the
    // run's result is dropped anyway, and its failure has been told once.
    if (pp::StepFailed())
        return -1;
    IKernelExecutor *executor = s_pExecutor.load();
    if (executor == nullptr)
        executor = &s_RuntimeExecutor;
    const int result = executor->Execute(name, unsigned(size.width()), unsigned(size.height()), src, dst, params,
                                         category, start, span, upload, download);
    // Only memory that could not be had (also by a step the kernel runs
    // inside) and a cancelled kernel end the run. Any other answer (an empty
    // texture slot, a refused argument, a call that did not run) leaves this
    // step's destination as the kernel left it, and the run goes on.
    const bool endsRun = result == MP_ERR_MEMORY || result == MP_ERR_STEP || result == MP_CANCELLED;
    if (result < 0 && !endsRun) {
        qCWarning(lcEngine, "kernel %s answered %d%s: its step leaves the picture as the kernel left it", name, result,
                  result == MP_ERR_TEXTURE ? " (empty texture slot)" : "");
        return result;
    }
    if (result < 0) {
        qCCritical(lcEngine, "ERROR kernel %s failed (%d)", name, result);
        const QString text =
            QCoreApplication::translate("CPostProcessing", "Filter %1 konnte nicht berechnet werden (%2).")
                .arg(QString::fromLatin1(name))
                .arg(result);
        Helper::PostMessage(category >= 0 ? category : 5, text, 2);
        pp::NoteStepFailed();
    }
    return result;
}

void CPostProcessing::PrepareBlock(MP_Params *params, unsigned fullWidth, unsigned fullHeight, QSize size)
{
    std::memset(params, 0, sizeof(MP_Params));
    params->previewscalingfactor =
        MP_UI_GetPreviewScalingFactorFromResolution(int(fullWidth), int(fullHeight), size.width(), size.height());
    MP_UI_GetLuminanzConvRGB(&params->lumr, &params->lumg, &params->lumb);
    params->kernel_exponent = MP_UI_GetKernelExponent();
    params->loopstep = MP_UI_GetLoopstep();
}
