/*
 * Keeps one mask slot's brush as relative settings from 0 to 1 and works out absolute brush values
 * only when asked. Two parts meet in GetParam(): the limits, whose largest brush Init() derives
 * from the picture, and the user values, which start from the slot's defaults. The setters and
 * SetLoadedValues() clamp what comes in. Being initialised or loaded marks the record as holding
 * values of its own, and Save() writes nothing without one of the two.
 */
#include "csepa_paintparam.h"
#include "mp_log.h"

#include "csepa_settingsreader.h"
#include "helper/helper_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {
// The finite test comes first because NaN fails every comparison and could pass through a clamp.
// Infinity also gives 0, not 1, while a finite 1.7 gives 1.
float Clamp01(float v) { return std::isfinite(v) ? Helper::MathClamp(v, 0.0f, 1.0f) : 0.0f; }
} // namespace

void CSePa_PaintParam::SInternalParam::Reset() { *this = SInternalParam(); }

void CSePa_PaintParam::SInternalParam::Init(float maxSizeRel)
{
    Reset();
    // A maxSizeRel of 0.25 gives 256 pixels. One of 0.001 rounds to 1 and is raised to 2, so the
    // maximum never falls below m_iBrushSizeMin and the interpolation in GetBrushSize() never runs
    // backwards.
    m_iBrushSizeMax = Helper::MathClamp(Helper::MathRound(maxSizeRel * 1024.0f), 2, 1024);
    m_bInitialised = true;
}

// The cast limits the assignment to the inherited brush values, so m_Defaults itself survives and
// can be used for the next reset.
void CSePa_PaintParam::SUserParam::Reset() { static_cast<SSePa_BrushValues &>(*this) = m_Defaults; }

void CSePa_PaintParam::SUserParam::SetDefaults(const SSePa_PaintParamDefaults &defaults)
{
    m_Defaults = defaults;
    Reset();
}

// The keys carry no prefix, so the caller must have the slot's group open. Load() has to read the
// same key names.
void CSePa_PaintParam::SUserParam::Save(QSettings &settings) const
{
    settings.setValue(QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled);
    settings.setValue(QStringLiteral("m_bPickLuminanceEnabled"), m_bPickLuminanceEnabled);
    settings.setValue(QStringLiteral("m_fBrushSizeRel"), m_fBrushSizeRel);
    settings.setValue(QStringLiteral("m_fOpacityRel"), m_fOpacityRel);
    settings.setValue(QStringLiteral("m_fEdgeDetectRel"), m_fEdgeDetectRel);
    settings.setValue(QStringLiteral("m_fSoftnessRel"), m_fSoftnessRel);
    settings.setValue(QStringLiteral("m_fToleranceRel"), m_fToleranceRel);
}

// Opening a group changes a QSettings object, which is const here, so each key is spelled out with
// the group in front. The current value goes along with each read, so a key that is absent keeps
// what the record already has.
void CSePa_PaintParam::SUserParam::Load(const QSettings &settings, const QString &group)
{
    using R = CSePa_SettingsReader;
    m_bRayCastEnabled = R::ReadBool(settings, group + QStringLiteral("m_bRayCastEnabled"), m_bRayCastEnabled);
    m_bPickLuminanceEnabled =
        R::ReadBool(settings, group + QStringLiteral("m_bPickLuminanceEnabled"), m_bPickLuminanceEnabled);
    m_fBrushSizeRel = R::ReadRel(settings, group + QStringLiteral("m_fBrushSizeRel"), m_fBrushSizeRel);
    m_fOpacityRel = R::ReadRel(settings, group + QStringLiteral("m_fOpacityRel"), m_fOpacityRel);
    m_fEdgeDetectRel = R::ReadRel(settings, group + QStringLiteral("m_fEdgeDetectRel"), m_fEdgeDetectRel);
    m_fSoftnessRel = R::ReadRel(settings, group + QStringLiteral("m_fSoftnessRel"), m_fSoftnessRel);
    m_fToleranceRel = R::ReadRel(settings, group + QStringLiteral("m_fToleranceRel"), m_fToleranceRel);
}

CSePa_PaintParam::CSePa_PaintParam(EType type, unsigned int index, const SSePa_PaintParamDefaults &defaults)
    : SSePa_ParamBase(type, index, true)
{
    // The defaults must be set before Reset(), which copies them into the user values.
    m_User.SetDefaults(defaults);
    Reset();
}

void CSePa_PaintParam::Reset()
{
    m_Internal.Reset();
    m_User.Reset();
    m_bLoaded = false;
}

// Only the limits change; the user's relative values stay. The record counts as initialised
// afterwards, so Save() will write it even if nothing was loaded.
void CSePa_PaintParam::Init(float maxSizeRel)
{
    m_Internal.Init(maxSizeRel);
    qCDebug(lcTrace, "CSePa_PaintParam::Init() -> Brush size: %d - %d", m_Internal.m_iBrushSizeMin,
            m_Internal.m_iBrushSizeMax);
}

void CSePa_PaintParam::SetBrushSizeRel(float value)
{
    qCDebug(lcTrace, "CSePa_PaintParam::SetBrushSizeRel() -> %f", double(value));
    m_User.m_fBrushSizeRel = Clamp01(value);
}

void CSePa_PaintParam::SetOpacityRel(float value) { m_User.m_fOpacityRel = Clamp01(value); }

void CSePa_PaintParam::SetEdgeDetectRel(float value) { m_User.m_fEdgeDetectRel = Clamp01(value); }

void CSePa_PaintParam::SetSoftnessRel(float value) { m_User.m_fSoftnessRel = Clamp01(value); }

void CSePa_PaintParam::SetToleranceRel(float value) { m_User.m_fToleranceRel = Clamp01(value); }

int CSePa_PaintParam::GetBrushSize() const
{
    // With limits 2 and 256, a relative size of 0.5 gives 2 + 254 * 0.5 = 129 pixels.
    return Helper::MathLerp<int>(m_Internal.m_iBrushSizeMin, m_Internal.m_iBrushSizeMax, m_User.m_fBrushSizeRel);
}

CSePa_PaintParam::SParam CSePa_PaintParam::GetParam() const
{
    SParam p;
    // The two switches number their methods in opposite directions: luminance picking on gives 2,
    // ray casting on gives 1. Neither yields 0, which is what a fresh SParam holds.
    p.iPickMethod = m_User.m_bPickLuminanceEnabled ? 2 : 1;
    p.iBrushMethod = m_User.m_bRayCastEnabled ? 1 : 2;
    p.iBrushSize = GetBrushSize();
    // This is the pixel size as a share of 1024, not the user's setting: at a maximum of 256 and a
    // setting of 0.5, the size 129 gives about 0.126.
    p.fBrushSizeRel = Helper::MathClamp(float(p.iBrushSize) / 1024.0f, 0.0f, 1.0f);
    // The limits of this and the next three values are 0 and 1 by default and Init() leaves them
    // alone, so the interpolation passes the user's value through.
    p.fOpacity = Helper::MathLerp(m_Internal.m_fOpacityMin, m_Internal.m_fOpacityMax, m_User.m_fOpacityRel);
    p.fEdgeDetect = Helper::MathLerp(m_Internal.m_fEdgeDetectMin, m_Internal.m_fEdgeDetectMax, m_User.m_fEdgeDetectRel);
    p.fSoftness = Helper::MathLerp(m_Internal.m_fSoftnessMin, m_Internal.m_fSoftnessMax, m_User.m_fSoftnessRel);
    p.fTolerance = Helper::MathLerp(m_Internal.m_fToleranceMin, m_Internal.m_fToleranceMax, m_User.m_fToleranceRel);
    return p;
}

bool CSePa_PaintParam::Save(QSettings &settings) const
{
    // False here means that there was nothing to write, and the settings are left untouched.
    if (!m_Internal.m_bInitialised && !m_bLoaded)
        return false;
    if (!OpenGroup(settings))
        return false;
    m_User.Save(settings);
    CloseGroup(settings);
    return true;
}

// Clamps again because the values come from stored data. The defaults and the picture's limits are
// not touched, so a later Reset() still returns to the slot's starting values.
void CSePa_PaintParam::SetLoadedValues(const SSePa_BrushValues &values)
{
    m_User.m_bRayCastEnabled = values.m_bRayCastEnabled;
    m_User.m_bPickLuminanceEnabled = values.m_bPickLuminanceEnabled;
    m_User.m_fBrushSizeRel = Clamp01(values.m_fBrushSizeRel);
    m_User.m_fOpacityRel = Clamp01(values.m_fOpacityRel);
    m_User.m_fEdgeDetectRel = Clamp01(values.m_fEdgeDetectRel);
    m_User.m_fSoftnessRel = Clamp01(values.m_fSoftnessRel);
    m_User.m_fToleranceRel = Clamp01(values.m_fToleranceRel);
    m_bLoaded = true;
}

bool CSePa_PaintParam::Load(const QSettings &settings, QPair<int, int> &)
{
    const QString group = GroupPrefix();
    if (group.isEmpty())
        return false;
    // A group that is in the file with a key of its own makes the record one
    // with values of its own; an absent group leaves it as it was.
    const QStringList keys = settings.allKeys();
    // Only keys directly in the group count. With the prefix "G/", the key "G/m_fOpacityRel"
    // matches, but "G/Sub/m_fOpacityRel" does not, because another slash follows the prefix.
    const bool present = std::any_of(keys.begin(), keys.end(), [&group](const QString &key) {
        return key.startsWith(group) && key.indexOf(QLatin1Char('/'), group.size()) < 0;
    });
    m_User.Load(settings, group);
    if (present)
        m_bLoaded = true;
    // True says that the slot has a group to read from, even when no key was found in it;
    // HasOwnValues() tells whether the record was loaded.
    return true;
}
