#ifndef CSEPA_PAINTPARAMSET_H
#define CSEPA_PAINTPARAMSET_H

#include <QPair>
#include <QSettings>

#include <memory>
#include <vector>

#include "csepa_maskdescription.h"
#include "csepa_paintparam.h"

struct SSelectivePainterProject;

// The brush records of every mask slot (14 Standard, 4 Composite, 16
// Texture, 2 3D) and a fallback, each with its own starting values. The
// paint panel keeps one set; project storage saves and loads it.
class CSePa_PaintParamSet {
public:
    static constexpr int kStandardBase = 0;
    static constexpr int kCompositeBase = 14;
    static constexpr int kTextureBase = 18;
    static constexpr int k3DBase = 34;
    static constexpr int kFallback = 36;
    static constexpr int kCount = 37;

    CSePa_PaintParamSet();

    // The record of a slot; for an invalid description the fallback, reset.
    CSePa_PaintParam &GetPaintParam(const CSePa_MaskDescription &mask);
    CSePa_PaintParam &At(int i) { return *m_Params[std::size_t(i)]; }
    const CSePa_PaintParam &At(int i) const { return *m_Params[std::size_t(i)]; }

    // Every record initialised for the largest brush (relative to 1024 px).
    void Init(float maxSizeRel);
    void Clear();

    // The brush part of a project: each switched-on slot's values, when it
    // holds values of its own.
    void ExportTo(SSelectivePainterProject &project) const;
    // Takes the stored values; the others keep their starting values.
    void Apply(const SSelectivePainterProject &project);

private:
    // The record of a stored slot; null for one this set has not.
    CSePa_PaintParam *Slot(SSePa_ParamBase::EType type, int index) const;

    std::vector<std::unique_ptr<CSePa_PaintParam>> m_Params;
};

#endif
