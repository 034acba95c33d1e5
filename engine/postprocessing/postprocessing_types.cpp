#include "postprocessing/postprocessing.h"

#include <QCoreApplication>
#include <QHash>

#include <atomic>
#include <cmath>

// ---------------------------------------------------------------- SParameter

int SParameter::ValueCountOfType(int type)
{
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

void SOperator::SetKernel(const QString &kernel)
{
    strKernel = kernel;
    uiKernelHash = static_cast<uint32_t>(qHash(kernel));
}

int SOperator::FindParameter(int type) const
{
    for (int i = 0; i < vaParameters.size(); ++i)
        if (vaParameters[i].eType == type)
            return i;
    return -1;
}

// ----------------------------------------------------------- CPostProcessing

CPostProcessing::CPostProcessing() = default;

CPostProcessing::~CPostProcessing() = default;

void CPostProcessing::SetSearchTag(const QString &tag)
{
    m_strSearchTag = tag;
    const QByteArray source = tag.toUtf8();
    m_strSearchTagText = QCoreApplication::translate("PPPresetCategory", source.constData());
}

void CPostProcessing::SetStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw,
                                       int c0, int c1, int c2, int c3)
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
std::atomic<IKernelCatalogue *> s_pKernelCatalogue{nullptr};
}

void CPostProcessing::SetKernelCatalogue(IKernelCatalogue *catalogue) { s_pKernelCatalogue.store(catalogue); }

IKernelCatalogue *CPostProcessing::KernelCatalogue() { return s_pKernelCatalogue.load(); }
