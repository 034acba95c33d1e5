#ifndef CSEPA_PAINTPARAM_H
#define CSEPA_PAINTPARAM_H

#include <QPair>

#include "ssepa_paintparamdefaults.h"
#include "ssepa_parambase.h"

// The brush of one mask slot: what the user set (relative values 0..1) and
// the limits the picture fixes (the largest brush in pixels).
class CSePa_PaintParam : public SSePa_ParamBase {
public:
    struct SInternalParam {
        void Reset();
        void Init(float maxSizeRel);

        bool m_bInitialised = false;
        int m_iBrushSizeMin = 2;
        int m_iBrushSizeMax = 2;
        float m_fOpacityMin = 0.0f, m_fOpacityMax = 1.0f;
        float m_fEdgeDetectMin = 0.0f, m_fEdgeDetectMax = 1.0f;
        float m_fSoftnessMin = 0.0f, m_fSoftnessMax = 1.0f;
        float m_fToleranceMin = 0.0f, m_fToleranceMax = 1.0f;
    };

    // The slot's brush values as the user set them, and what they reset to.
    struct SUserParam : SSePa_BrushValues {
        void Reset();
        void SetDefaults(const SSePa_PaintParamDefaults &defaults);
        void Save(QSettings &settings) const;
        // group: the slot's group as a key prefix (GroupPrefix()).
        void Load(const QSettings &settings, const QString &group);

        SSePa_PaintParamDefaults m_Defaults;
    };

    // What the painter hands to the brush code.
    struct SParam {
        void Reset() { *this = SParam(); }

        int iPickMethod = 0;
        int iBrushMethod = 0;
        int iBrushSize = 0;
        float fBrushSizeRel = 0.0f;
        float fOpacity = 0.0f;
        float fEdgeDetect = 0.0f;
        float fSoftness = 0.0f;
        float fTolerance = 0.0f;
    };

    CSePa_PaintParam(EType type, unsigned int index, const SSePa_PaintParamDefaults &defaults);

    void Reset();
    void Init(float maxSizeRel);
    bool IsInitialised() const { return m_Internal.m_bInitialised; }

    void SetRayCastEnabled(bool enabled) { m_User.m_bRayCastEnabled = enabled; }
    void SetPickLuminanceEnabled(bool enabled) { m_User.m_bPickLuminanceEnabled = enabled; }
    void SetBrushSizeRel(float value);
    void SetOpacityRel(float value);
    void SetEdgeDetectRel(float value);
    void SetSoftnessRel(float value);
    void SetToleranceRel(float value);

    int GetBrushSize() const;
    SParam GetParam() const;
    const SUserParam &User() const { return m_User; }

    // Written when the record holds values of its own: initialised for a
    // picture, or read from a project (so a load followed by a save keeps
    // every brush setting even when the window was not opened between).
    bool Save(QSettings &settings) const;
    bool Load(const QSettings &settings, QPair<int, int> &version);
    bool HasOwnValues() const { return m_Internal.m_bInitialised || m_bLoaded; }
    // Values read from a project: the record holds them as its own.
    void SetLoadedValues(const SSePa_BrushValues &values);

private:
    SInternalParam m_Internal;
    SUserParam m_User;
    bool m_bLoaded = false;
};

#endif
