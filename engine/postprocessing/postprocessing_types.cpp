/*
 * Keeps the parameter rows of a filter operator complete and holds small state setters and lookups
 * of the filter stack. The kernel library is asked which row of a kernel holds geometry, layer or
 * curve; missing rows are then added with neutral values and all-zero curves replaced. Both
 * CompleteRows versions follow the same rules, one on an operator's own list and one on plain
 * arrays. The kernel catalogue is a single pointer shared by all stacks.
 */
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QHash>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <iterator>
#include <string>
#include <unordered_set>

// ---------------------------------------------------------------- SParameter

int SParameter::ValueCountOfType(int type)
{
    // The number of leading values a row of this type uses; a curve has 12 for six x/y pairs. An
    // unknown type yields 0.
    switch (type) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return VALUE_COUNT;
    default: return 0;
    }
}

// ----------------------------------------------------------------- SOperator

SOperator::SOperator(const QString &kernel) { SetKernel(kernel); }

// Name and hash must change together, so a new name has to go through here. The hash is cut to 32
// bits, and different names can share one.
void SOperator::SetKernel(const QString &kernel)
{
    strKernel = kernel;
    uiKernelHash = static_cast<uint32_t>(qHash(kernel));
}

// Returns the first row of the type, or -1 if there is none; callers must check before indexing.
int SOperator::FindParameter(int type) const
{
    for (int i = 0; i < vaParameters.size(); ++i)
        if (vaParameters[i].eType == type)
            return i;
    return -1;
}

namespace {

// Kernels whose curve row is the output tone over the input tone: their
// neutral curve is the straight line, where every other curve weighs the
// effect and is neutral at all ones.
bool HasToneCurve(const char *kernel)
{
    static const char *const kernels[] = {"MP_calcPixelGradationLagrange", "MP_calcPixelLogGradationLagrange",
                                          "MP_calcPixelColorGradation", "MP_calcPixelLogColorGradation"};
    if (kernel == nullptr)
        return false;
    for (const char *k : kernels)
        if (std::strcmp(kernel, k) == 0)
            return true;
    return false;
}

// Turns any index outside the block into -1, so later code has just one value for "no such row".
int CheckedRow(int row) { return row >= 0 && row < MP_MAX_PARAMETER ? row : -1; }

// The library finds a kernel by the beginning of its name; rows are added
// only for a name it knows as it stands.
bool IsListedKernel(const char *kernel)
{
    // Built once on first use and not refreshed afterwards. The initialisation of a local static
    // is thread-safe.
    static const std::unordered_set<std::string> names = [] {
        std::unordered_set<std::string> set;
        for (int i = 0; i < MP_DispatchRowCount(); ++i)
            if (const char *name = MP_DispatchRowName(i))
                set.insert(name);
        return set;
    }();
    return kernel != nullptr && names.count(kernel) != 0;
}

} // namespace

// The x positions count too, so a curve with only its weights at zero is not empty.
bool SOperator::IsEmptyCurve(const float *values)
{
    for (int k = 0; k < 12; ++k)
        if (values[k] != 0.0f)
            return false;
    return true;
}

void SOperator::SetNeutralRow(const char *kernel, int kind, float *values)
{
    std::fill(values, values + SParameter::VALUE_COUNT, 0.0f);
    if (kind == eSPLINE) {
        const bool tone = HasToneCurve(kernel);
        for (int k = 0; k < 6; ++k) {
            values[2 * k] = 0.2f * float(k);
            values[2 * k + 1] = tone ? 0.2f * float(k) : 1.0f;
        }
    } else if (kind == eCOMBO) {
        values[1] = 100.0f;
    }
}

int SOperator::KindOfMissingRow(const char *kernel, int row)
{
    // Must come first: a kernel without such a row yields -1 from CheckedRow, and a negative row
    // would match it and pass for geometry.
    if (row < 0)
        return eSLIDER;
    if (row == CheckedRow(MP_UI_getKernelGeometryIndex(kernel)))
        return eGEO;
    if (row == CheckedRow(MP_UI_getKernelLayerIndex(kernel)))
        return eCOMBO;
    if (row == CheckedRow(MP_UI_getKernelSplineIndex(kernel)))
        return eSPLINE;
    return eSLIDER;
}

int SOperator::KernelRowCount(const char *kernel)
{
    if (!IsListedKernel(kernel))
        return 0;
    const int rows[] = {CheckedRow(MP_UI_getKernelGeometryIndex(kernel)), CheckedRow(MP_UI_getKernelLayerIndex(kernel)),
                        CheckedRow(MP_UI_getKernelSplineIndex(kernel))};
    // Index of the last special row plus one: rows 4, 3 and 2 give 5. If all three are -1 the
    // result is 0 and nothing is added.
    return 1 + *std::max_element(std::begin(rows), std::end(rows));
}

void SOperator::CompleteRows()
{
    // The byte array must outlive `kernel`, which points into it.
    const QByteArray name = strKernel.toLatin1();
    const char *kernel = name.constData();
    for (SParameter &p : vaParameters)
        if (p.eType == eSPLINE && IsEmptyCurve(p.pfValues))
            SetNeutralRow(kernel, eSPLINE, p.pfValues);
    const int needed = KernelRowCount(kernel);
    // Only appends: existing rows keep their place and kind, and surplus rows stay.
    for (int r = int(vaParameters.size()); r < needed; ++r) {
        SParameter p(KindOfMissingRow(kernel, r));
        SetNeutralRow(kernel, p.eType, p.pfValues);
        vaParameters.append(p);
    }
}

// `rows` needs space for the returned number of rows, which can exceed `count` but not
// MP_MAX_PARAMETER. The kinds of added rows are not written back.
int SOperator::CompleteRows(const char *kernel, const int *kinds, int count, float (*rows)[SParameter::VALUE_COUNT])
{
    count = std::clamp(count, 0, int(MP_MAX_PARAMETER));
    for (int r = 0; r < count; ++r)
        if (kinds[r] == eSPLINE && IsEmptyCurve(rows[r]))
            SetNeutralRow(kernel, eSPLINE, rows[r]);
    const int needed = KernelRowCount(kernel);
    for (int r = count; r < needed; ++r)
        SetNeutralRow(kernel, KindOfMissingRow(kernel, r), rows[r]);
    return std::max(count, needed);
}

// ----------------------------------------------------------- CPostProcessing

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetSearchTag(const QString &tag)
{
    m_strSearchTag = tag;
    const QByteArray source = tag.toUtf8();
    // Translated at the time of the call, so after a language change the text stays as it was
    // until the tag is set again.
    m_strSearchTagText = QCoreApplication::translate("PPPresetCategory", source.constData());
}

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw, int c0,
                                       int c1, int c2, int c3)
{
    m_iStructureType = type;
    m_afStructureValues[0] = v0;
    m_afStructureValues[1] = v1;
    m_afStructureValues[2] = v2;
    m_afStructureValues[3] = v3;
    m_afStructureValues[4] = v4;
    m_bStructureSwitch = sw;
    m_aiStructureColors[0] = c0;
    m_aiStructureColors[1] = c1;
    m_aiStructureColors[2] = c2;
    m_aiStructureColors[3] = c3;
}

unsigned int CPostProcessing::GetLayerIconIndex(int row) const
{
    if (row < 0 || row >= m_veOperators.size())
        return 0xffff;
    const SOperator &op = m_veOperators[row];
    unsigned int result = 0xffff;
    // The loop does not stop at a match, so the last layer row decides. Mode 38 gives icon 3, mode
    // 12 gives 1, and a NaN becomes -1 and also gives 1. Without a layer row the result stays
    // 0xffff.
    for (const SParameter &p : op.vaParameters) {
        if (p.eType != eCOMBO)
            continue;
        const float v = p.pfValues[0];
        // A blend-mode index from a file may be anything: only finite values
        // in int range are converted.
        const int mode = (std::isfinite(v) && std::fabs(v) < 2.0e9f) ? static_cast<int>(v) : -1;
        switch (mode) {
        case 0: result = 0; break;
        case 37: result = 2; break;
        case 38: result = 3; break;
        case 39: result = 4; break;
        default: result = 1; break;
        }
    }
    return result;
}

namespace {
// Atomic, so one thread can set the pointer while another reads it. It does not own the catalogue,
// and it is null until one is set.
std::atomic<IKernelCatalogue *> s_pKernelCatalogue{nullptr};
}

void CPostProcessing::SetKernelCatalogue(IKernelCatalogue *catalogue) { s_pKernelCatalogue.store(catalogue); }

IKernelCatalogue *CPostProcessing::KernelCatalogue() { return s_pKernelCatalogue.load(); }
