/*
 * Keeps a series' list of exposures in order of luminance, picks the master among them and hands
 * out their buffers. The series owns the exposures in its list, and the master pointer refers to
 * one of them without owning it. Changes to the list pass through the sort or the master choice,
 * and a new master leads to the synthetic exposures being rebuilt from it. A snapshot of the first
 * exposure and the operator settings tells later whether anything changed since it was taken.
 */
#include "exposureseries/exposureseries.h"
#include "mp_log.h"

#include "exposure/seriesbufferfile.h"
#include "helper/helper_services.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

CExposureSeries *g_pExposureSeries = nullptr;

CExposureSeries::CExposureSeries(ERole role)
    : IExposure(), IProject(role == eDocumentSeries ? IProject::eDocument : IProject::eNoProject), m_eRole(role)
{
    // The array has no initializer in the class, and the state comparison reads every cell of it.
    std::memset(m_fOperatorParams, 0, sizeof(m_fOperatorParams));
    m_Exposures.reserve(1);
    m_State.Clear();
    if (m_eRole == eDocumentSeries)
        g_pExposureSeries = this;
}

CExposureSeries::~CExposureSeries()
{
    for (CExposure *e : m_Exposures)
        delete e;
    m_Exposures.clear();
    // The master was one of the exposures just deleted, so the pointer must not outlive the loop.
    m_pMaster = nullptr;
    delete[] m_pusDepthBuffer;
    m_pusDepthBuffer = nullptr;
    std::free(m_pDummy);
    m_pDummy = nullptr;
    // Only the document's own pointer is cleared: destroying a batch series
    // (or an older document) never leaves the program without its document.
    if (g_pExposureSeries == this)
        g_pExposureSeries = nullptr;
}

void CExposureSeries::BecomeDocument()
{
    // Works once, and only from the pending role; a document or batch series is left as it is.
    if (m_eRole != ePendingDocument)
        return;
    m_eRole = eDocumentSeries;
    RegisterAsDocument();
    g_pExposureSeries = this;
}

// Compares addresses without reading through the pointer. AddSynthetic asks here before it uses an
// exposure it was handed.
bool CExposureSeries::Exists(CExposure const *exposure) const
{
    for (CExposure *e : m_Exposures)
        if (e == exposure)
            return true;
    return false;
}

void CExposureSeries::AddExposure(CExposure *exposure)
{
    if (exposure == nullptr)
        return;
    // The first exposure sets the full and preview size of the whole series.
    if (m_Exposures.isEmpty()) {
        m_uiWidth = exposure->m_uiWidth;
        m_uiHeight = exposure->m_uiHeight;
        m_uiPreviewWidth = exposure->m_uiPreviewWidth;
        m_uiPreviewHeight = exposure->m_uiPreviewHeight;
    }
    // With three exposures in the list the new one is not taken over and the list stays as it is.
    if (m_Exposures.size() >= 3)
        return;
    m_Exposures.append(exposure);
    Sort();
}

// Takes an exposure out of the list. With deleteIt false the caller owns it afterwards, since the
// destructor deletes only what is still listed.
void CExposureSeries::Remove(CExposure *exposure, bool deleteIt, bool allowMaster)
{
    if (!allowMaster && exposure == m_pMaster)
        return;
    const int i = m_Exposures.indexOf(exposure);
    if (i < 0)
        return;
    // The master pointer is cleared before the delete. UpdateMaster below then finds no old
    // master, so SetMaster neither writes to a deleted object nor skips rebuilding the synthetics.
    if (exposure == m_pMaster) {
        exposure->m_bMaster = false;
        m_pMaster = nullptr;
    }
    if (deleteIt)
        delete exposure;
    m_Exposures.remove(i);
    // An emptied series gets neither a new master nor a merge run.
    if (!m_Exposures.isEmpty()) {
        UpdateMaster();
        HDR(false);
    }
}

// The swapped order lasts only until the next Sort.
void CExposureSeries::ExchangeExposures(int a, int b)
{
    if (a < 0 || b < 0 || a >= m_Exposures.size() || b >= m_Exposures.size())
        return;
    std::swap(m_Exposures[a], m_Exposures[b]);
}

void CExposureSeries::BubbleSortByLuminance(QVector<CExposure *> &list)
{
    // Ascending order. The strict comparison leaves exposures of equal luminance in their order;
    // 0.6, 0.2, 0.4 is sorted after the first pass, and the remaining passes change nothing.
    const int n = list.size();
    for (int pass = 0; pass < n; ++pass)
        for (int i = 0; i + 1 < n; ++i)
            if (list[i]->m_fAvgLuminance > list[i + 1]->m_fAvgLuminance)
                std::swap(list[i], list[i + 1]);
}

void CExposureSeries::Sort() { BubbleSortByLuminance(m_Exposures); }

int CExposureSeries::GetNumActive() const
{
    int n = 0;
    for (CExposure *e : m_Exposures)
        if (e->m_bActive)
            ++n;
    return n;
}

void CExposureSeries::SetMaster(CExposure *exposure)
{
    if (exposure == nullptr)
        return;
    CExposure *old = m_pMaster;
    if (old != nullptr)
        old->m_bMaster = false;
    // Must be set before UpdateSynthetics, which reads m_pMaster as its source. Setting the same
    // master again only renews the flag and skips the rebuild.
    m_pMaster = exposure;
    exposure->m_bMaster = true;
    if (old != exposure) {
        UpdateSynthetics();
        exposure->GetExif();
    }
}

void CExposureSeries::UpdateMaster()
{
    QVector<CExposure *> list;
    for (CExposure *e : m_Exposures) {
        // A synthetic exposure is calculated from the master, so it cannot be a candidate itself.
        // If there are only synthetics, the master stays unchanged.
        if (e->m_bSynthetic)
            continue;
        e->m_bMaster = false;
        list.append(e);
    }
    if (list.isEmpty())
        return;
    BubbleSortByLuminance(list);
    // The middle of the sorted list is the fallback, used when no luminance lies closer than 1.0
    // to the base.
    int index = list.size() / 2;
    float mn = 1.0f, mx = 0.0f;
    for (CExposure *e : list) {
        const float l = e->m_fAvgLuminance;
        // Nearly black or nearly white pictures do not shape the base, but can still be chosen
        // below.
        if (l >= 0.07f && l <= 0.9f) {
            mn = std::min(mn, l);
            mx = std::max(mx, l);
        }
    }
    // The base leans towards the darker end. Luminances 0.1, 0.3 and 0.8 give 0.07 + 0.24 = 0.31,
    // so the exposure with 0.3 becomes master. If none lies within the range, mn stays 1 and mx 0,
    // and the base is 0.25.
    const float base = mx >= mn ? 0.7f * mn + 0.3f * mx : 0.25f;
    float best = 1.0f;
    for (int i = 0; i < list.size(); ++i) {
        const float d = std::fabs(list[i]->m_fAvgLuminance - base);
        if (d < best) {
            best = d;
            index = i;
        }
    }
    const bool out = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (out) {
        for (CExposure *e : list)
            qCDebug(lcTrace, "Luminance: %f", e->m_fAvgLuminance);
        qCDebug(lcTrace, "Min: %f Max: %f Base: %f -> Master: %d", mn, mx, base, index);
    }
    // The old master's flag was cleared above; SetMaster must still see
    // whether the master changed.
    SetMaster(list[index]);
}

namespace {
// Needs a non-empty list: for an empty one, index 0 would give -1. The accessors therefore test
// for empty first. With two entries, index 5 gives 1 and -3 gives 0.
template <typename T>
int ClampIndex(const QVector<T> &v, int i)
{
    if (i < 0)
        return 0;
    if (i >= v.size())
        return v.size() - 1;
    return i;
}
} // namespace

QString CExposureSeries::GetFileName(int index) const
{
    if (m_Exposures.isEmpty())
        return QString();
    return m_Exposures[ClampIndex(m_Exposures, index)]->m_sFileName;
}

// The buffer still belongs to the exposure, and the preview option decides which of its two sizes
// is returned.
unsigned short *CExposureSeries::GetExposureBuffer(int index) const
{
    if (m_Exposures.isEmpty())
        return nullptr;
    const CExposure *e = m_Exposures[ClampIndex(m_Exposures, index)];
    return Helper::EngineOptions().bPreview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
}

unsigned short *CExposureSeries::GetAWeightBuffer(int index) const
{
    if (m_Exposures.isEmpty())
        return nullptr;
    const CExposure *e = m_Exposures[ClampIndex(m_Exposures, index)];
    return Helper::EngineOptions().bPreview ? e->m_pusAWeightPreview : e->m_pusAWeight;
}

unsigned short *CExposureSeries::GetMWeightBuffer(int index) const
{
    if (m_Exposures.isEmpty())
        return nullptr;
    const CExposure *e = m_Exposures[ClampIndex(m_Exposures, index)];
    return Helper::EngineOptions().bPreview ? e->m_pusMWeightPreview : e->m_pusMWeight;
}

// Counts a holder even when the allocation fails, so each call needs its ClearDummyBuffer, also
// after false.
bool CExposureSeries::CreateDummyBuffer()
{
    if (m_pDummy == nullptr)
        m_pDummy = std::malloc(kReserveBytes);
    ++m_iDummyHolders;
    return m_pDummy != nullptr;
}

void CExposureSeries::ClearDummyBuffer()
{
    // A surplus call does nothing. AddSeries relies on this: it releases the reserve before
    // aligning and merging, then calls again at its end.
    if (m_iDummyHolders == 0)
        return;
    if (--m_iDummyHolders == 0) {
        std::free(m_pDummy);
        m_pDummy = nullptr;
    }
}

void CExposureSeries::RemoveFullSizeBuffer()
{
    if (!Helper::EngineOptions().bPreview)
        return;
    // Frees the series' own full-size image; the buffers of the exposures stay.
    delete[] m_pusBuffer;
    m_pusBuffer = nullptr;
}

void CExposureSeries::ClearManualWeightmaps()
{
    // A width of 0xFFFFFFFF counts as no picture. Widening to size_t before multiplying keeps the
    // product from wrapping at 32 bits.
    const std::size_t full = m_uiWidth == 0xFFFFFFFFu ? 0 : std::size_t(m_uiWidth) * m_uiHeight;
    const std::size_t prev = m_uiPreviewWidth == 0xFFFFFFFFu ? 0 : std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    for (CExposure *e : m_Exposures) {
        if (full > 0)
            CExposure::ZeroMap(e->m_pusMWeight);
        if (prev > 0)
            CExposure::ZeroMap(e->m_pusMWeightPreview);
    }
}

void CExposureSeries::CreateLuminanceRGBFromMaster()
{
    // The sliders are widgets: a series worked on a worker thread (the
    // batch's) keeps the weights the options window set last.
    if (Helper::OnApplicationThread())
        Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
}

// ------------------------------------------------------------------ state

void CExposureSeries::SState::Clear()
{
    pExposure[0] = nullptr;
    fAvgLuminance[0] = 0.0f;
    fGlobalWeight[0] = 0.0f;
    bActive[0] = bMaster[0] = bSynthetic[0] = false;
    fExposureValue[0] = 0.0f;
    sKernelName.clear();
    std::memset(fParams, 0, sizeof(fParams));
}

void CExposureSeries::SState::Remember(CExposureSeries const &series)
{
    // For an empty series the exposure fields keep their earlier values; the kernel name and
    // parameters are still taken.
    if (!series.m_Exposures.isEmpty()) {
        const CExposure *e = series.m_Exposures[0];
        pExposure[0] = const_cast<CExposure *>(e);
        fAvgLuminance[0] = e->m_fAvgLuminance;
        fGlobalWeight[0] = e->m_fGlobalWeight;
        bActive[0] = e->m_bActive;
        bMaster[0] = e->m_bMaster;
        bSynthetic[0] = e->m_bSynthetic;
        fExposureValue[0] = e->m_fExposureValue;
    }
    sKernelName = series.m_sOperatorKernel;
    std::memcpy(fParams, series.m_fOperatorParams, sizeof(fParams));
}

bool CExposureSeries::SState::Compare(CExposureSeries const &series) const
{
    // Only the first exposure is compared. An empty series is judged by kernel name and parameters
    // alone.
    if (!series.m_Exposures.isEmpty()) {
        const CExposure *e = series.m_Exposures[0];
        // Float == is false for NaN, so a NaN counts as a change.
        if (pExposure[0] != e || !(fAvgLuminance[0] == e->m_fAvgLuminance) ||
            !(fGlobalWeight[0] == e->m_fGlobalWeight) || !(fExposureValue[0] == e->m_fExposureValue) ||
            bActive[0] != e->m_bActive || bMaster[0] != e->m_bMaster || bSynthetic[0] != e->m_bSynthetic)
            return false;
    }
    if (sKernelName != series.m_sOperatorKernel)
        return false;
    for (int r = 0; r < MP_MAX_PARAMETER; ++r)
        for (int c = 0; c < MP_MAX_PARAMETERSETS; ++c)
            if (!(fParams[r][c] == series.m_fOperatorParams[r][c]))
                return false;
    return true;
}

void CExposureSeries::RememberState() { m_State.Remember(*this); }

bool CExposureSeries::HasStateChanged(bool clear)
{
    // Compared before clearing. Once cleared, the remembered exposure is null, so a series with
    // exposures reports a change until RememberState runs again.
    const bool changed = !m_State.Compare(*this);
    if (clear)
        m_State.Clear();
    return changed;
}

int CExposureSeries::SaveDataBuffer(char const *data, unsigned int size, QString const &path)
{
    return SaveSeriesDataBuffer(data, size, path);
}

int CExposureSeries::LoadDataBuffer(char *data, unsigned int size, QString const &path)
{
    return LoadSeriesDataBuffer(data, size, path);
}
