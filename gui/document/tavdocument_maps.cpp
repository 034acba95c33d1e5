// Single-channel 16-bit maps (a selective-painting mask, the document's depth
// map) and single exposures written as image files.
#include "tavdocument.h"


#include "cexposurefileexport.h"
#include "idocumenthost.h"
#include "options/optionspaths.h"
#include "services/tavprogressthread.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <QCoreApplication>

#include <cstdint>
#include <limits>
#include <new>
#include <vector>

namespace {

struct SGreyMapKind {
    const char *suffix;
    const char *caption; // dialog caption and progress title
    const char *line;    // progress line
    bool handoverFolder; // a plug-in hand-over's source folder wins
};

const SGreyMapKind kMask = {"_mask", QT_TRANSLATE_NOOP("TavMainWindow", "Maske speichern"),
                            QT_TRANSLATE_NOOP("TavMainWindow", "Maske wird gespeichert"), true};
const SGreyMapKind kDepthMap = {"_depthmap", QT_TRANSLATE_NOOP("TavMainWindow", "Tiefenkarte speichern"),
                                QT_TRANSLATE_NOOP("TavMainWindow", "Tiefenkarte wird gespeichert"), false};

// Title strings of the progress window are kept in their own context.
const char *const kProgressTitles[] = {QT_TRANSLATE_NOOP("ProgressWindowTitle", "Maske speichern"),
                                       QT_TRANSLATE_NOOP("ProgressWindowTitle", "Tiefenkarte speichern")};

void Report(const QString &text, int type, float progress)
{
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->AddMessage(4, text, type, progress);
}

// The map (values at src[i * stride]) copied into R, G and B of a 16-bit
// picture and written under a chosen name.
void SaveGreyMap(TavDocument &document, IDocumentHost &host, const SGreyMapKind &kind, int width, int height,
                 const unsigned short *src, int stride)
{
    const QString caption = QCoreApplication::translate("TavMainWindow", kind.caption);
    QString folder = host.DialogStartFolder(OptionsPaths::ePathResults, host.HomePath());
    if (kind.handoverFolder && !host.PluginSourcePath().isEmpty())
        folder = host.PluginSourcePath();
    QString merged = document.ExposureSeries() ? document.ExposureSeries()->GetMergedFilename(30, true) : QString();
    const QString name =
        (merged.isEmpty() ? QCoreApplication::translate("TavMainWindow", "MyImage") : merged) + kind.suffix;
    const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;"
                                          "PNG 16-Bit (*.png)");
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString start = folder + "/" + name;
    const QString path = host.AskSaveFileName(caption, start, filter, &selected);
    if (path.isEmpty())
        return;
    host.RememberDialogFolder(path, OptionsPaths::ePathResults);

    TavProgressThread progress(1, 0);
    if (Helper::IProgressSink *sink = Helper::ProgressSink()) {
        sink->OpenCategory(4, false);
        sink->SetTitle(QCoreApplication::translate("ProgressWindowTitle", kind.caption));
    }
    Report(QCoreApplication::translate("TavMainWindow", kind.line), 0, 0.0f);

    // The size comes from the caller; a product that does not fit is as
    // much a lack of memory as a failed allocation.
    std::vector<unsigned short> picture;
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    bool allocated = pixels / std::size_t(width) == std::size_t(height) &&
                     pixels <= std::numeric_limits<std::size_t>::max() / (3 * sizeof(unsigned short));
    if (allocated) {
        try {
            picture.resize(pixels * 3);
        } catch (const std::exception &) {
            allocated = false;
        }
    }
    if (!allocated) {
        Report(QCoreApplication::translate("TavMainWindow", "Nicht genug RAM zum Speichern verfügbar."), 2, 1.0f);
        return;
    }
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned short v = src[i * std::size_t(stride)];
        picture[i * 3] = picture[i * 3 + 1] = picture[i * 3 + 2] = v;
    }
    document.SaveImageFile(path, picture.data(), 100, false, width, height, merged, nullptr);
    picture.clear();
    if (Helper::IProgressSink *sink = Helper::ProgressSink())
        sink->AddProgress(4, 1.0f);
}

} // namespace

void TavDocument::SaveGrey16BufferToImage(int width, int height, unsigned short *mask)
{
    if (mask == nullptr || width <= 0 || height <= 0)
        return;
    SaveGreyMap(*this, m_Host, kMask, width, height, mask, 1);
}

void TavDocument::SaveDepthMap()
{
    // The depth is the middle of three values per pixel.
    const CExposureSeries *s = m_pExposureSeries;
    if (s == nullptr || s->m_pusDepthBuffer == nullptr || s->m_iDepthWidth <= 0 || s->m_iDepthHeight <= 0)
        return;
    SaveGreyMap(*this, m_Host, kDepthMap, s->m_iDepthWidth, s->m_iDepthHeight, s->m_pusDepthBuffer + 1, 3);
}

void TavDocument::ExportExposureFile(const QString &path, unsigned short *picture, unsigned short *weights,
                                     short *manual, int width, int height, int index, const QString &masterPath)
{
    int dpi = 0;
    if (m_pExposureSeries && m_pExposureSeries->GetMaster() && m_pExposureSeries->GetMaster()->m_iDestDPIValue > 0)
        dpi = m_pExposureSeries->GetMaster()->m_iDestDPIValue;
    CExposureFileExport::Export(path, picture, weights, manual, width, height, index, masterPath, dpi);
}
