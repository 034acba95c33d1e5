// Where the sequence player stands in a series of n images: the pair of
// neighbouring images shown and the share of the second one, from the play
// position 0..1 over the whole series (255 blend steps per pair).
#ifndef SSEQUENCEMETRIC_H
#define SSEQUENCEMETRIC_H

struct SSequenceMetric {
    SSequenceMetric() { Reset(); }

    void Reset();
    void Init(int n);
    bool IsIdxValid(unsigned int i) const { return i < m_uiCount; }
    bool IsValid() const { return uiImageIdx < uiNextImageIdx && IsIdxValid(uiImageIdx) && IsIdxValid(uiNextImageIdx); }
    void SetImageIdx(unsigned int i);
    void Update(float posRel);

    unsigned int uiImageIdx = 0;
    unsigned int uiNextImageIdx = 0;
    float fImageBlend = 0.0f;
    float fPosScale = 0.0f;
    unsigned int uiSteps = 0;
    // The number of images the metric was set up for.
    unsigned int m_uiCount = 0;
};

#endif
