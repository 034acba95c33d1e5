/*
 * Lays out the brush records of all mask slots in one flat vector, type after type, with the
 * fallback at the end. One table maps a mask type or a stored record type to its first position,
 * and both lookups add the slot's index to that. Values travel to and from a project through the
 * brush entries the project already lists.
 */
#include "csepa_paintparamset.h"
#include "mp_log.h"

#include "sselectivepainterproject.h"

#include <cstdio>

namespace {

// The order of the arguments matters, as all are plain floats: Defaults(15, 75, 0, 50, 50.5f)
// means size 15, opacity 75, edge detection 0, softness 50 and tolerance 50.5.
SSePa_PaintParamDefaults Defaults(float size, float opacity, float edge, float softness, float tolerance)
{
    SSePa_PaintParamDefaults d;
    d.SetBrushSizeRel(size);
    d.SetOpacityRel(opacity);
    d.SetEdgedetectRrel(edge);
    d.SetSoftnessRel(softness);
    d.SetToleranceRel(tolerance);
    return d;
}

struct STypeRange {
    CSePa_MaskDescription::EType type;
    SSePa_ParamBase::EType record;
    int base;
};

// The rows must stay in the order of their bases, since the constructor appends records row by
// row. The bases fit only while sMaxSubTypes() yields 14, 4, 16 and 2: Standard fills 0 to 13,
// Composite 14 to 17, Texture 18 to 33 and 3D 34 to 35.
const STypeRange kTypes[] = {
    {CSePa_MaskDescription::eTypeStandard, SSePa_ParamBase::ePaintParamStandard, CSePa_PaintParamSet::kStandardBase},
    {CSePa_MaskDescription::eTypeComposite, SSePa_ParamBase::ePaintParamComposite, CSePa_PaintParamSet::kCompositeBase},
    {CSePa_MaskDescription::eTypeTexture, SSePa_ParamBase::ePaintParamTexture, CSePa_PaintParamSet::kTextureBase},
    {CSePa_MaskDescription::eType3D, SSePa_ParamBase::ePaintParam3D, CSePa_PaintParamSet::k3DBase},
};

} // namespace

CSePa_PaintParamSet::CSePa_PaintParamSet()
{
    const SSePa_PaintParamDefaults usual = Defaults(50, 50, 50, 50, 50);
    for (const STypeRange &t : kTypes) {
        const int slotCount = CSePa_MaskDescription::sMaxSubTypes(t.type);
        for (int i = 0; i < slotCount; ++i) {
            SSePa_PaintParamDefaults d = usual;
            if (t.type == CSePa_MaskDescription::eTypeStandard && i == CSePa_MaskDescription::eSubRedEyes)
                d = Defaults(15, 75, 0, 50, 50.5f);
            else if (t.type == CSePa_MaskDescription::eTypeStandard && i == CSePa_MaskDescription::eSubBeauty)
                d = Defaults(75, 50, 65, 100, 50);
            else if (t.type == CSePa_MaskDescription::eTypeComposite)
                d = Defaults(100, 100, 50, 75, 50);
            m_Params.push_back(std::make_unique<CSePa_PaintParam>(t.record, unsigned(i), d));
        }
    }
    // Must be appended last to land on kFallback. The table has no row for it, so Slot() never
    // returns it and it takes no part in ExportTo() or Apply().
    m_Params.push_back(
        std::make_unique<CSePa_PaintParam>(SSePa_ParamBase::eParamNone, SSePa_ParamBase::kNoIndex, usual));
}

CSePa_PaintParam &CSePa_PaintParamSet::GetPaintParam(const CSePa_MaskDescription &mask)
{
    if (mask.IsValid()) {
        for (const STypeRange &t : kTypes) {
            // Composite sub-type 2 ends up at 14 + 2 = 16. The range test keeps an index that is
            // too large from reaching into the next type's records.
            const int idx = mask.SubTypeIdx();
            if (t.type == mask.Type() && idx >= 0 && idx < CSePa_MaskDescription::sMaxSubTypes(t.type))
                return At(t.base + idx);
        }
    }
    // The fallback is shared, so it is reset on each request to drop what an earlier caller set.
    // This also clears its limits, and its brush size is 2 until the next Init().
    At(kFallback).Reset();
    return At(kFallback);
}

void CSePa_PaintParamSet::Init(float maxSizeRel)
{
    for (auto &p : m_Params)
        p->Init(maxSizeRel);
}

void CSePa_PaintParamSet::Clear()
{
    for (auto &p : m_Params)
        p->Reset();
}

// An unknown type or an index out of range gives null, which both callers check, so a project may
// list slots this set lacks.
CSePa_PaintParam *CSePa_PaintParamSet::Slot(SSePa_ParamBase::EType type, int index) const
{
    for (const STypeRange &t : kTypes)
        if (t.record == type && index >= 0 && index < CSePa_MaskDescription::sMaxSubTypes(t.type))
            return m_Params[std::size_t(t.base + index)].get();
    return nullptr;
}

// Fills existing entries and adds none. An entry whose record has no values of its own is emptied,
// so nothing stale stays in it.
void CSePa_PaintParamSet::ExportTo(SSelectivePainterProject &project) const
{
    qCDebug(lcTrace, "CSePa_PaintControls::ExportTo()");
    for (SSelectivePainterProject::SBrush &b : project.vecBrushes) {
        const CSePa_PaintParam *p = Slot(b.eType, b.iIndex);
        if (p != nullptr && p->HasOwnValues())
            b.oValues = static_cast<const SSePa_BrushValues &>(p->User());
        else
            b.oValues.reset();
    }
}

// Records without stored values are left as they are, not reset; the project loader calls Clear()
// beforehand so that no values of the previous project remain.
void CSePa_PaintParamSet::Apply(const SSelectivePainterProject &project)
{
    qCDebug(lcTrace, "CSePa_PaintControls::Apply()");
    for (const SSelectivePainterProject::SBrush &b : project.vecBrushes)
        if (CSePa_PaintParam *p = Slot(b.eType, b.iIndex); p != nullptr && b.oValues)
            p->SetLoadedValues(*b.oValues);
}
