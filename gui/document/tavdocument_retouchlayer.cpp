// The retouch layer a tool-bar crop leaves: a stencil whose source the crop
// cuts away is baked into the pictures, and the processing, which is local
// and adapts to what it sees, makes a slightly different picture of the
// baked pixels than the live stencil made of the processed ones (a rim
// around the spot). The difference of the two full-size results, kept
// around the spot, restores the live retouch exactly.
#include "tavdocument.h"

#include "idocumentactions.h"
#include "services/tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include <algorithm>
#include <cmath>

bool TavDocument::RenderFullSizeResult(std::vector<unsigned short> &out)
{
    CPostProcessing *stack = m_pCurrentPostProcessing;
    CExposureSeries *series = m_pExposureSeries;
    if (stack == nullptr || series == nullptr || !m_Actions.IsPostProcessingMode())
        return false;
    const COwnRun own(*this);
    COptions *options = COptions::getInstance();
    const bool preview = options->m_bPreviewMode;
    if (preview) {
        options->m_bPreviewMode = false;
        emit engineOptionsDue();
    }
    bool ok = false;
    {
        // The preview's working image stays: the refresh after the crop
        // merges it again at the scale the user works at.
        const CExposureSeries::CPreviewMergeKept kept(series);
        TavProgressThread progress(3, 0);
        series->HasStateChanged(true);
        series->HDR(false, true);
        ok = ProcessStackIntoPreview(stack, false, false);
    }
    const unsigned short *buffer = CPostProcessing::GetBuffer();
    const QSize size = CPostProcessing::GetBufferSize();
    ok = ok && buffer != nullptr && !IsResultUnfinished() && size.width() == int(series->m_uiWidth) &&
         size.height() == int(series->m_uiHeight);
    if (ok)
        out.assign(buffer, buffer + std::size_t(size.width()) * std::size_t(size.height()) * 3u);
    if (preview) {
        options->m_bPreviewMode = true;
        emit engineOptionsDue();
    }
    return ok;
}

TavDocument::SRetouchLayerCut TavDocument::BeginRetouchLayerCut(const SStencilRawData &baked, int x1, int y1, int x2,
                                                                int y2)
{
    SRetouchLayerCut cut;
    const int count = std::clamp(baked.iCount, 0, int(SStencilRawData::MAX_STENCILS));
    if (count == 0 || m_pExposureSeries == nullptr)
        return cut;
    const int W = int(m_pExposureSeries->m_uiWidth), H = int(m_pExposureSeries->m_uiHeight);
    x1 = std::max(0, x1);
    y1 = std::max(0, y1);
    x2 = std::min(W, x2);
    y2 = std::min(H, y2);
    if (x2 <= x1 || y2 <= y1)
        return cut;
    std::vector<unsigned short> whole;
    if (!RenderFullSizeResult(whole))
        return cut;
    cut.x1 = x1;
    cut.y1 = y1;
    cut.x2 = x2;
    cut.y2 = y2;
    for (int i = 0; i < count; ++i) {
        const float tx = baked.afDestX[i], ty = baked.afDestY[i], radius = baked.afRadius[i];
        if (!(tx >= 0.0f && tx <= 1.0f && ty >= 0.0f && ty <= 1.0f && std::isfinite(radius)))
            continue;
        // The disc as the stencil copies it (its centre and radius in
        // pixels), grown by its radius on every side.
        const float R = float(std::min(W, H)) * std::clamp(std::fabs(radius), 0.0f, 1.0f);
        const int cx = int(tx * float(W)), cy = int(ty * float(H)), reach = 2 * int(std::ceil(R)) + 1;
        CRetouchLayer::SBox b;
        const int bx0 = std::max(x1, cx - reach), by0 = std::max(y1, cy - reach);
        const int bx1 = std::min(x2, cx + reach + 1), by1 = std::min(y2, cy + reach + 1);
        if (bx0 >= bx1 || by0 >= by1)
            continue;
        b.x = bx0 - x1;
        b.y = by0 - y1;
        b.w = bx1 - bx0;
        b.h = by1 - by0;
        b.values.reserve(std::size_t(b.w) * std::size_t(b.h) * 3);
        for (int y = by0; y < by1; ++y) {
            const unsigned short *row = whole.data() + (std::size_t(y) * std::size_t(W) + std::size_t(bx0)) * 3;
            b.values.insert(b.values.end(), row, row + std::size_t(b.w) * 3);
        }
        cut.boxes.push_back(std::move(b));
    }
    return cut;
}

void TavDocument::FinishRetouchLayerCut(const SRetouchLayerCut &cut)
{
    CExposureSeries *series = m_pExposureSeries;
    if (!cut.IsActive() || series == nullptr)
        return;
    const int W = int(series->m_uiWidth), H = int(series->m_uiHeight);
    // Only a series cut to the rectangle the uncut result was kept for.
    if (W != cut.x2 - cut.x1 || H != cut.y2 - cut.y1)
        return;
    CRetouchLayer &layer = series->RetouchLayer();
    // The layer the cut picture already has (from an earlier crop, cut with
    // the pictures) is part of the result the difference is taken to.
    layer.SetPictureSize(W, H);
    std::vector<unsigned short> now;
    if (!RenderFullSizeResult(now))
        return;
    for (const CRetouchLayer::SBox &kept : cut.boxes) {
        CRetouchLayer::SBox d = kept;
        std::size_t k = 0;
        for (int y = 0; y < d.h; ++y) {
            const unsigned short *row = now.data() + (std::size_t(d.y + y) * std::size_t(W) + std::size_t(d.x)) * 3;
            for (int v = 0; v < d.w * 3; ++v, ++k)
                d.values[k] = kept.values[k] - int32_t(row[v]);
        }
        layer.Add(std::move(d));
    }
}
