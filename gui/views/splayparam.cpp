/*
 * Keeps the playback settings of an image sequence: mode, direction, blending and a speed whose
 * limits depend on the number of images. Init sets the limits from that number, and the two
 * conversions map speeds to fractions of the range, so they need Init first.
 */
#include "splayparam.h"

#include <algorithm>
#include <cmath>

const float SPlayParam::fREFRESH_INTERVAL = 10.0f;
const float SPlayParam::fIMAGE_INTERVAL = 50.0f;
const float SPlayParam::fDEFAULT_WEIGHT_BLEND_REL = 0.75f;
const float SPlayParam::fSPEED_MIN = 0.2f;
const float SPlayParam::fSPEED_MAX = 500.0f;
const SPlayParam::EPlayMode SPlayParam::eDEFAULT_MODE = SPlayParam::ePM_PINGPONG;
const bool SPlayParam::bDEFAULT_IMAGE_BLEND = true;

void SPlayParam::Reset()
{
    fSpeedMin = fSPEED_MIN;
    fSpeedMax = fSPEED_MAX;
    fSpeedDefault = 0.0f;
    eMode = ePM_NONE;
    bImageBlend = false;
    // Clearing the direction makes the ping-pong default set by SetDefault start forwards.
    fSpeed = fDirection = fPosRel = fWeightBlendRel = 0.0f;
    SetDefault();
}

// Leaves the speed limits and the position as they are.
void SPlayParam::SetDefault()
{
    bImageBlend = bDEFAULT_IMAGE_BLEND;
    fSpeed = fSpeedDefault;
    fWeightBlendRel = fDEFAULT_WEIGHT_BLEND_REL;
    SetPlayMode(eDEFAULT_MODE);
}

void SPlayParam::SetPlayMode(EPlayMode mode)
{
    eMode = mode;
    switch (mode) {
    case ePM_FORWARD: fDirection = 1.0f; break;
    case ePM_BACKWARD: fDirection = -1.0f; break;
    // Keeps the current direction, so switching from backward to ping-pong goes on backwards; zero
    // counts as forward.
    case ePM_PINGPONG: fDirection = fDirection >= 0.0f ? 1.0f : -1.0f; break;
    default: fDirection = 0.0f; break;
    }
}

bool SPlayParam::IsDefault() const
{
    // Speed may differ by 1% of its range: with limits 1 and 100, by 0.99.
    return eMode == ePM_PINGPONG && bImageBlend &&
           std::fabs(fSpeed - fSpeedDefault) <= (fSpeedMax - fSpeedMin) * 0.01f &&
           std::fabs(fWeightBlendRel - fDEFAULT_WEIGHT_BLEND_REL) <= 0.01f;
}

void SPlayParam::Init(int n)
{
    if (n < 2) {
        Reset();
        return;
    }
    // For 50 images x is 20, which gives limits 1 and 100 and default 20; for 2 images x is 0.8,
    // with limits 0.2 and 5.
    const float x = float(n) / 2.5f;
    fSpeedMin = std::clamp(0.2f * x, fSPEED_MIN, 1.0f);
    fSpeedMax = std::clamp(5.0f * x, 5.0f, fSPEED_MAX);
    fSpeedDefault = std::clamp(x, fSpeedMin, fSpeedMax);
    // Written as a negation so that NaN, like a speed still at zero after Reset, takes the
    // default; other speeds survive a new count, clamped to its limits.
    if (!(fSpeed >= 0.2f))
        fSpeed = fSpeedDefault;
    fSpeed = std::clamp(fSpeed, fSpeedMin, fSpeedMax);
}

float SPlayParam::SpeedToPercent(float speed) const
{
    const float range = fSpeedMax - fSpeedMin;
    // Guards the division when the range is empty.
    if (!(range > 0.0f))
        return 0.0f;
    const float s = std::clamp(speed, fSpeedMin, fSpeedMax);
    return std::clamp((s - fSpeedMin) / range, 0.0f, 1.0f);
}

float SPlayParam::PercentToSpeed(float fraction) const
{
    // Takes a fraction from 0 to 1, not a percentage: 0.5 between 1 and 100 gives 50.5. NaN and
    // infinities count as 0, the lowest speed.
    const float f = std::isfinite(fraction) ? std::clamp(fraction, 0.0f, 1.0f) : 0.0f;
    return std::clamp(fSpeedMin + (fSpeedMax - fSpeedMin) * f, fSpeedMin, fSpeedMax);
}
