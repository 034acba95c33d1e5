#pragma once
/*
 * Detail-recovery operators: weight maps of an exposure-fusion job built by
 * comparing the exposures pixel by pixel over a square window (the brightest,
 * the darkest, the most saturated, the median, the largest agreeing group,
 * or the departure from that group).
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Exposures the members with per-pixel arrays compare at most. */
#define MP_DETAIL_MAX_ARRAY_EXPOSURES 4

/* Form A: (job, radius, exposure count, category, value, compression,
 * progress start, progress span). Form B: (job, tolerance, radius, exposure
 * count, ...). 0 when done; -1 refused (no job, a count below 1, above the
 * job's slots or above what the member compares, or a missing picture or
 * weight map), nothing written then. */
#define MP_DETAIL_SIGNATURE_A(NAME)                                                                                    \
    int MP_calcPixelHDRDetail##NAME(MP_HDR_DATA *job, int radius, int n, int category, float value, float compression, \
                                    float start, float span)
#define MP_DETAIL_SIGNATURE_B(NAME)                                                                                    \
    int MP_calcPixelHDRDetail##NAME(MP_HDR_DATA *job, int tolerance, int radius, int n, int category,                  \
                                    float compression, float start, float span)
MP_DETAIL_SIGNATURE_A(CreateBright);
MP_DETAIL_SIGNATURE_A(CreateDark);
MP_DETAIL_SIGNATURE_A(CreateSaturationMaximum);
MP_DETAIL_SIGNATURE_A(SimpleMedian);
MP_DETAIL_SIGNATURE_A(Sigma);
MP_DETAIL_SIGNATURE_B(LumBubble);
MP_DETAIL_SIGNATURE_B(Median);
MP_DETAIL_SIGNATURE_B(RGBMedian);
MP_DETAIL_SIGNATURE_B(MultiMedian);
MP_DETAIL_SIGNATURE_B(RevealLum);

/* Entries 0..65535 of MP_itemp_table: the straight line blended with a sine
 * S-curve by the compression (0 keeps the values). */
void MP_calcDetailCompressionTable(float compression);

#ifdef __cplusplus
}

/* The members, in the order of the entry points above (RevealRGB: the colour
 * Reveal band task, which has no entry point). */
enum MP_DetailMember {
    MP_DETAIL_BRIGHT,
    MP_DETAIL_DARK,
    MP_DETAIL_SATMAX,
    MP_DETAIL_SIMPLEMEDIAN,
    MP_DETAIL_SIGMA,
    MP_DETAIL_LUMBUBBLE,
    MP_DETAIL_MEDIAN,
    MP_DETAIL_RGBMEDIAN,
    MP_DETAIL_MULTIMEDIAN,
    MP_DETAIL_REVEALLUM,
    MP_DETAIL_REVEALRGB
};

/* The operators over plain arrays of n pictures and weight maps (the entry
 * points hand in the job's slots). Same results and refusals as the entry
 * points; `slots` is the number of entries the arrays hold. */
MP_NODISCARD int MP_DetailRun(MP_DetailMember member, uint16_t *const *pictures, uint16_t *const *maps, int slots,
                              int n, int width, int height, int radius, int tolerance, float value, float compression,
                              int category, float start, float span);

/* The Reveal weight of value v outside the consensus a..b: the squared
 * sixteenth of the distance, shifted by 8, at most 65535; 0 inside. */
int MP_DetailRevealWeight(int v, int a, int b);
#endif
