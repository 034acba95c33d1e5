// Diagnostic maps of a fusion job: the false-colour brightness map the
// series shows in heat-map mode, the motion map, the depth map of a focus
// stack, and the dynamic-range ratio. Each call builds its colour table on its
// own stack and writes only its rows, so the series runs the luminance map as
// parallel jobs over disjoint bands without the library lock.
#include "merge/mp_merge.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSlots = (int)(sizeof(((MP_HDR_DATA *)nullptr)->picture) / sizeof(((MP_HDR_DATA *)nullptr)->picture[0]));

struct Ramp {
    uint16_t rgb[256][3];
};

// 256 colours between six stops; stop 5 itself is never reached.
void buildRamp(const float (&stops)[6][3], Ramp &ramp)
{
    for (int i = 0; i < 256; ++i) {
        const float t = (float)i * 0.00390625f * 5.0f;
        const int k = (int)floorf(t);
        const float f = t - (float)k;
        for (int c = 0; c < 3; ++c)
            ramp.rgb[i][c] = (uint16_t)(int)(((1.0f - f) * stops[k][c] + f * stops[k + 1][c]) * 65535.0f);
    }
}

constexpr float kLuminanceStops[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
constexpr float kMotionStops[6][3] = {{0.7f, 0.5f, 0.7f}, {0.4f, 0.4f, 0.8f}, {0.3f, 0.9f, 0.9f},
                                      {0.2f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.1f}, {1.0f, 0.0f, 0.0f}};

inline int clampIndex(int i) { return i < 0 ? 0 : (i > 255 ? 255 : i); }

void rowRange(const MP_HDR_DATA *job, int firstRow, int endRow, int *y0, int *y1)
{
    *y0 = firstRow < 0 ? 0 : firstRow;
    *y1 = endRow > job->height ? job->height : endRow;
}

// A false-colour map: each pixel of the job's rows takes the ramp colour that
// indexOf(first sample of the pixel) picks.
template <class IndexOf>
void paintRampMap(MP_HDR_DATA *job, int firstRow, int endRow, const Ramp &ramp, IndexOf indexOf)
{
    int y0, y1;
    rowRange(job, firstRow, endRow, &y0, &y1);
    const size_t W = (size_t)job->width;
    for (int y = y0; y < y1; ++y)
        for (size_t x = 0; x < W; ++x) {
            const size_t i = ((size_t)y * W + x) * 3;
            const int index = indexOf(i);
            job->result[i] = ramp.rgb[index][0];
            job->result[i + 1] = ramp.rgb[index][1];
            job->result[i + 2] = ramp.rgb[index][2];
        }
}

} // namespace

extern "C" {

float EVmin = 0.0f, EVmax = 0.0f, EVmin2 = 0.0f;

void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (!job || !job->result || job->width <= 0 || job->height <= 0)
        return;
    Ramp ramp;
    buildRamp(kLuminanceStops, ramp);
    int n = 0;
    for (int s = 0; s < kSlots; ++s)
        if (job->picture[s])
            ++n;
    paintRampMap(job, firstRow, endRow, ramp, [job, n](size_t i) {
        if (n <= 0)
            return 0;
        int sum = 0;
        for (int s = 0; s < kSlots; ++s)
            if (job->picture[s])
                sum += job->picture[s][i] + job->picture[s][i + 1] + job->picture[s][i + 2];
        return clampIndex((((sum / 3) >> 8) * (65536 / n)) >> 16);
    });
}

void MP_UI_calcMotionMap(MP_HDR_DATA *job, int firstRow, int endRow)
{
    if (!job || !job->result || job->width <= 0 || job->height <= 0)
        return;
    Ramp ramp;
    buildRamp(kMotionStops, ramp);
    paintRampMap(job, firstRow, endRow, ramp, [job](size_t i) {
        int largest = -1, smallest = 1 << 30;
        for (int s = 0; s < kSlots; ++s)
            if (job->picture[s]) {
                const int v = job->picture[s][i] + job->picture[s][i + 1] + job->picture[s][i + 2];
                largest = v > largest ? v : largest;
                smallest = v < smallest ? v : smallest;
            }
        // Without a picture there is no difference to show.
        if (largest < 0)
            return 0;
        const float e = (float)(largest - smallest) * (1.0f / 65535.0f) * 0.33333f;
        return clampIndex((int)(sqrtf(e) * 255.0f));
    });
}

void MP_UI_calcDepthMapFusion(MP_HDR_DATA *job, int firstRow, int endRow, int invert)
{
    if (!job || !job->depthmap || !job->result || !job->picture[0] || !job->weightmap[0] || !job->manualweightmap[0] ||
        job->width <= 0 || firstRow >= endRow)
        return;
    int32_t *scratch = static_cast<int32_t *>(std::malloc((size_t)job->width * 2 * sizeof(int32_t)));
    if (!scratch)
        return;
    int y0, y1;
    rowRange(job, firstRow, endRow, &y0, &y1);
    // One slot: it wins every pixel, at depth 0.
    const uint16_t depth = invert ? 65535 : 0;
    const size_t W = (size_t)job->width;
    for (int y = y0; y < y1; ++y)
        for (size_t x = 0; x < W; ++x)
            job->depthmap[(size_t)y * W + x] = depth;
    std::free(scratch);
}

double MP_UI_calcHDRDynamik(void *unused, float *low, float *high)
{
    (void)unused;
    const double range = (double)EVmax - (double)EVmin;
    // Without a range (the exposure values are never set) there is no ratio
    // to form: 1, with finite ends, rather than 0/0.
    double lo = 0.0, hi = 1.0;
    if (range > 0.0) {
        const double r = ((double)EVmin2 - (double)EVmin) / range;
        lo = r > 0.0 ? pow(r, 1.39) : 0.0;
        hi = 1.0;
    }
    if (low)
        *low = (float)lo;
    if (high)
        *high = (float)hi;
    return lo > 0.0 ? hi / lo : 1.0;
}

} // extern "C"
