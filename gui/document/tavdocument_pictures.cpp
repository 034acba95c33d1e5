// The document's pictures: the series' working picture, the filter stack's
// output and the result made of them, the pictures the preview compares, and
// the result written to a file.
#include "tavdocument.h"

#include "cimagewriter.h"
#include "idocumentactions.h"
#include "idocumenthost.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "options/coptionssnapshot.h"

#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

// The host decides which picture counts as the working one; SeriesWorkingBuffer below bypasses it
// and reads the series directly.
unsigned short *TavDocument::GetActualHDRBuffer(int *w, int *h) { return m_Host.WorkingPicture(w, h); }

// Null comes with a size of 0 x 0, both without a series and with a series that has no buffer yet.
// Either size pointer may be null when the caller doesn't need it.
unsigned short *TavDocument::SeriesWorkingBuffer(int *w, int *h)
{
    unsigned short *buffer = m_pExposureSeries ? m_pExposureSeries->GetModeBuffer() : nullptr;
    if (w)
        *w = buffer ? int(m_pExposureSeries->GetModeWidth()) : 0;
    if (h)
        *h = buffer ? int(m_pExposureSeries->GetModeHeight()) : 0;
    return buffer;
}

// The stack's output is static state of CPostProcessing, not a member of the document, so it is
// handed out only while this document has both a series and a current stack.
unsigned short *TavDocument::GetActualPPBuffer(int *w, int *h)
{
    unsigned short *buffer = m_pExposureSeries && m_pCurrentPostProcessing ? CPostProcessing::GetBuffer() : nullptr;
    const QSize size = buffer ? CPostProcessing::GetBufferSize() : QSize(0, 0);
    if (w)
        *w = size.width();
    if (h)
        *h = size.height();
    return buffer;
}

// The failure flag is static as well; without a series or a stack it is not consulted and the
// answer is false.
bool TavDocument::IsResultUnfinished() const
{
    return m_pExposureSeries && m_pCurrentPostProcessing && CPostProcessing::IsBufferResultFailed();
}

// Returns true only after the user has closed the box, which tells the caller to give up its
// command; false lets it go on.
bool TavDocument::RefuseUnfinishedResult()
{
    if (!IsResultUnfinished())
        return false;
    TavMessageBox box(m_Host.DialogParent(), QMessageBox::Critical,
                      QCoreApplication::translate("TavMainWindow", "Fehler"), CPostProcessing::FailedResultText(),
                      QString(), QCoreApplication::translate("TavMainWindow", "OK"));
    box.exec();
    return true;
}

unsigned short *TavDocument::GetActualResultBuffer(int *w, int *h)
{
    int width = 0, height = 0;
    // What a failed run left is no result, and the working picture is not
    // the result either: there is none.
    unsigned short *buffer = IsResultUnfinished() ? nullptr : GetActualPPBuffer(&width, &height);
    // The buffer is null both after a failed run and where there is no stack output. Only the
    // second case may fall back to the working picture; without the repeated check a failed run
    // would pass off the unfiltered picture as the result.
    if (!buffer && !IsResultUnfinished())
        buffer = GetActualHDRBuffer(&width, &height);
    if (w)
        *w = buffer ? width : 0;
    if (h)
        *h = buffer ? height : 0;
    return buffer;
}

unsigned short *TavDocument::GetActualMasterBuffer(int *w, int *h)
{
    const CExposure *master = m_pExposureSeries ? m_pExposureSeries->GetMaster() : nullptr;
    unsigned short *buffer = master ? master->GetModeBuffer() : nullptr;
    if (w)
        *w = buffer ? int(master->GetModeWidth()) : 0;
    if (h)
        *h = buffer ? int(master->GetModeHeight()) : 0;
    return buffer;
}

// The "before" side of the comparison. In post-processing mode that is the series' own picture,
// which the stack starts from; otherwise it is the master exposure.
QPixmap TavDocument::GetSourceImage()
{
    if (m_pExposureSeries == nullptr)
        return QPixmap();
    const bool ppMode = m_Actions.IsPostProcessingMode();
    // The cast gives both branches of the conditional a common pointer type.
    const IExposure *picture = ppMode ? static_cast<IExposure *>(m_pExposureSeries) : m_pExposureSeries->GetMaster();
    unsigned short *buffer = picture ? picture->GetModeBuffer() : nullptr;
    const unsigned int w = picture ? picture->GetModeWidth() : 0;
    const unsigned int h = picture ? picture->GetModeHeight() : 0;
    if (buffer == nullptr || w < 1 || h < 1)
        return QPixmap();
    return IExposure::CreatePixmap(buffer, w, h, w, h);
}

// The "after" side. In post-processing mode a missing stack output gives an empty pixmap, not the
// working picture that GetActualResultBuffer would fall back to.
QPixmap TavDocument::GetResultImage()
{
    if (m_pExposureSeries == nullptr)
        return QPixmap();
    int w = 0, h = 0;
    const bool ppMode = m_Actions.IsPostProcessingMode();
    unsigned short *buffer = ppMode ? GetActualPPBuffer(&w, &h) : GetActualHDRBuffer(&w, &h);
    if (buffer == nullptr || w < 1 || h < 1)
        return QPixmap();
    return IExposure::CreatePixmap(buffer, unsigned(w), unsigned(h), unsigned(w), unsigned(h));
}

// The values are copied, so options applied later don't change a save that already holds its
// snapshot.
SSaveOptions TavDocument::SaveOptionsSnapshot() const
{
    // The applied file-format options; callable from the batch thread.
    const SOptionsSnapshot o = COptionsSnapshot::Current();
    SSaveOptions options;
    options.iTifCompression = o.iTifCompression;
    options.iPngCompression = o.iPngCompression;
    options.bPngInterlace = o.bPngInterlace;
    options.fJpgQuality = o.fJpgQuality;
    options.bJpgOptimize = o.bJpgOptimize;
    options.bJpgProgressive = o.bJpgProgressive;
    return options;
}

// The unnamed bool is accepted but has no effect on the save.
bool TavDocument::SaveImageFile(const QString &path, unsigned short *buffer, int quality, bool, int width, int height,
                                const QString &masterPath, SCropData *crop, const std::function<void()> &alongside)
{
    return SaveImageFileWith(SaveOptionsSnapshot(), path, buffer, quality, width, height, masterPath, crop, alongside);
}

bool TavDocument::SaveWorkPicture(const QString &path, unsigned short *buffer, int width, int height)
{
    SSaveOptions options = SaveOptionsSnapshot();
    // Both overrides touch the local copy only; the applied options stay as they are for ordinary
    // saves.
    options.iPngCompression = 1;
    options.bPngInterlace = false;
    return SaveImageFileWith(options, path, buffer, 100, width, height, QString(), nullptr, std::function<void()>());
}

bool TavDocument::SaveImageFileWith(const SSaveOptions &options, const QString &path, unsigned short *buffer,
                                    int quality, int width, int height, const QString &masterPath, SCropData *crop,
                                    const std::function<void()> &alongside)
{
    // Only a positive value of the master replaces the default: 240 gives 240, while 0 or no
    // master keeps 300.
    int dpi = 300;
    if (m_pExposureSeries && m_pExposureSeries->GetMaster() && m_pExposureSeries->GetMaster()->m_iDestDPIValue > 0)
        dpi = m_pExposureSeries->GetMaster()->m_iDestDPIValue;
    // The caption is laid out by the result crop window, the one that chose it.
    const CaptionPainter caption = [this](QPainter &painter, const SCropData &data) {
        m_Host.DrawCropCaption(painter, data);
    };
    const bool ok = CImageWriter::SaveImageFile(path, buffer, quality, width, height, masterPath, crop, options, dpi,
                                                caption, alongside);
    // The writer reports in the progress window's saving category; where no
    // progress window shows that category (none open, another one locked, or
    // the display switched off) the failure is told in a message box.
    if (!ok && Helper::OnApplicationThread()) {
        // Message boxes belong to the application thread, so on another thread the false return
        // value is all this method adds to the writer's own report.
        TavProgressThread *progress = TavProgressThread::Instance();
        // A negative category progress counts as not shown, while 0.0 already counts as shown. The
        // null test has to stay first, as the last condition calls through the pointer.
        const bool shown =
            progress != nullptr && !TavProgressThread::IsProgressDisplayOff() && progress->CategoryProgress(4) >= 0.0f;
        if (!shown) {
            TavMessageBox box(m_Host.DialogParent(), QMessageBox::Critical,
                              QCoreApplication::translate("TavMainWindow", "Fehler"), CImageWriter::LastError(),
                              QString(), QCoreApplication::translate("TavMainWindow", "OK"));
            box.exec();
        }
    }
    return ok;
}

// Fills a lookup table for 16-bit values; the caller provides room for 65536 entries. The exponent
// must not be negative, since the power at v = 0 would then be infinite.
void TavDocument::ExposureCurve(float exponent, unsigned short *table)
{
    // Each value is scaled to 0..1, raised to the exponent and scaled back, with the fraction cut
    // off. With exponent 2, 32768 becomes about 0.25 and is stored as 16384; with any positive
    // exponent 0 and 65535 keep their values.
    for (int v = 0; v < 65536; ++v)
        table[v] = (unsigned short)(65535.0f * std::pow(float(v) / 65535.0f, exponent));
}
