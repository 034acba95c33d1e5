/*
 * Turns a play position into two neighbouring image indexes and a blend share. Init must run first
 * with n > 1, since it sets the count and steps Update works from; after Reset or a smaller n,
 * Update changes nothing.
 */
#include "ssequencemetric.h"

#include <cmath>

void SSequenceMetric::Reset()
{
    uiImageIdx = uiNextImageIdx = 0;
    fImageBlend = fPosScale = 0.0f;
    uiSteps = 0;
    m_uiCount = 0;
}

void SSequenceMetric::Init(int n)
{
    Reset();
    if (n > 1) {
        m_uiCount = unsigned(n);
        fPosScale = (1.0f / float(n)) * 0.001f;
        uiSteps = 255u * unsigned(n) - 254u;
    }
}

void SSequenceMetric::SetImageIdx(unsigned int i)
{
    const unsigned int last = m_uiCount > 0 ? m_uiCount - 1 : 0;
    uiImageIdx = i < last ? i : last;
    uiNextImageIdx = i + 1 < last ? i + 1 : last;
}

void SSequenceMetric::Update(float posRel)
{
    if (m_uiCount < 2 || uiSteps == 0)
        return;
    // Positions come from the timer and the strip; a value outside 0..1 (or
    // not a number) stands at the nearer end.
    const float p = std::isfinite(posRel) ? posRel : 0.0f;
    // With n = 3 there are 511 steps: position 0.5 gives s = 255, so k = 1 and blend 0.
    const double raw = std::trunc(double(uiSteps) * double(p));
    const unsigned int s = raw <= 0.0 ? 0u : (raw >= double(uiSteps) ? uiSteps : unsigned(raw));
    const unsigned int k = s / 255u;
    SetImageIdx(k);
    if (uiImageIdx < uiNextImageIdx) {
        fImageBlend = float(s - 255u * k) / 256.0f;
    } else {
        SetImageIdx(m_uiCount - 2);
        fImageBlend = 1.0f;
    }
}
