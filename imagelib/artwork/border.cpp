/*
 * Border: a coloured frame over the picture's edges with rounded inner
 * corners. Each pixel reads only itself, so the tasks work straight into
 * the destination (which may be the source).
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>

using namespace mpart;

namespace {

// State shared by both border tasks, filled by MP_calcPixelBorder before MP_RunBlocks starts. The
// widths are fractions, so rowDistance and colDistance compare them with relative positions and
// not with pixel counts.
struct BorderVars : MP_PictureVars {
    int layerType;
    float layerOpacity;
    float q;      /* corner exponent, 0.1..0.35 */
    float wx, wy; /* frame width as fractions of W and of H */
    float col[3]; /* frame colour 0..1 */
};


/* The row's distance from the nearer edge, less the frame width. */
inline float rowDistance(const BorderVars &V, int y)
{
    // With t = (H - 1 - y) / H this is min(t, 1 - t) - wy: negative inside the frame and at most
    // 0.5 - wy in the middle. For H = 100 the last row gives 0 - wy and the first 0.01 - wy.
    return 0.5f - std::fabs((float)(V.H - 1 - y) / (float)V.H - 0.5f) - V.wy;
}
inline float colDistance(const BorderVars &V, int x)
{
    return 0.5f - std::fabs((float)(V.W - 1 - x) / (float)V.W - 0.5f) - V.wx;
}

inline bool unit(float v) { return v >= 0.0f && v <= 1.0f; }

/* Keep weight of the picture at (bx, by) inside the inner rectangle. */
inline float keepWeight(float Ey, float bx)
{
    // bx must have passed unit(), which keeps the index within 0..65535. S is by^q + bx^q, and the
    // line S = 1 is the rounded corner. With q = 0.2, by = bx = 0.03125 gives 0.5 + 0.5 = 1 and
    // the picture stays whole, while 0.01 for both gives S = 0.796.
    const float S = Ey + MP_temp_table[(int)(bx * 65535.0f)];
    if (S < 0.0f)
        return 0.0f;
    if (S > 1.0f)
        return 1.0f;
    const float s2 = S * S, s4 = s2 * s2;
    // The eighth power makes the transition steep: S = 0.796 keeps only about 0.16 of the picture.
    return s4 * s4;
}

// A corner slider of 0 gives q = 0.1 exactly, which selects square corners.
inline bool rounded(const BorderVars &V) { return !(V.q <= 0.1f); }

} // namespace

extern "C" {

/* Corner curve: entry i = (i / 65535)^q. */
void MP_TaskPre1_calcPixelBorder(TaskFuncParams tp)
{
    const BorderVars &V = MP_VarsOf<BorderVars>(tp);
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i * (1.0f / 65535.0f), V.q);
}

void MP_Task_calcPixelBorder(TaskFuncParams tp)
{
    const BorderVars &V = MP_VarsOf<BorderVars>(tp);
    const MP_float3 col{V.col[0], V.col[1], V.col[2]};
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float by = rowDistance(V, y);
        const bool rowInside = unit(by);
        // A negative base with a fractional exponent would make powf return NaN, so frame rows get
        // 0, which the lambda never uses.
        const float Ey = rowInside ? powf(by, V.q) : 0.0f;
        // One row per call lets the lambda reuse by and Ey, so powf runs once a row; the column
        // term comes from the table.
        MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, V.src, V.dst, V.W, 0, V.W, y, y + 1, V.layerType,
                                               V.layerOpacity, [&](int x, int, MP_float3 s, const uint16_t *) {
                                                   const float bx = colDistance(V, x);
                                                   if (!rowInside || !unit(bx))
                                                       return col;
                                                   if (!rounded(V))
                                                       return s;
                                                   const float K = keepWeight(Ey, bx);
                                                   return MP_float3{s.x * K + col.x * (1.0f - K),
                                                                    s.y * K + col.y * (1.0f - K),
                                                                    s.z * K + col.z * (1.0f - K)};
                                               });
    }
}

void MP_Task_calcPixelBorderReduced(TaskFuncParams tp)
{
    const BorderVars &V = MP_VarsOf<BorderVars>(tp);
    const float c16[3] = {V.col[0] * 65535.0f, V.col[1] * 65535.0f, V.col[2] * 65535.0f};
    // Plain frame pixels use the truncated colour, while the corner mix below uses the unrounded
    // c16.
    const uint16_t frame[3] = {(uint16_t)(int)c16[0], (uint16_t)(int)c16[1], (uint16_t)(int)c16[2]};
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const uint16_t *s = V.src + (size_t)y * V.W * 3;
        uint16_t *d = V.dst + (size_t)y * V.W * 3;
        const float by = rowDistance(V, y);
        if (!unit(by)) {
            for (int x = 0; x < V.W; ++x)
                std::copy(frame, frame + 3, d + 3 * x);
            continue;
        }
        const float Ey = powf(by, V.q);
        for (int x = 0; x < V.W; ++x) {
            const float bx = colDistance(V, x);
            if (!unit(bx)) {
                std::copy(frame, frame + 3, d + 3 * x);
            } else if (!rounded(V)) {
                // An unchanged pixel still has to be written, because the destination may be a
                // separate picture.
                const uint16_t r = s[3 * x], g = s[3 * x + 1], b = s[3 * x + 2];
                d[3 * x] = r;
                d[3 * x + 1] = g;
                d[3 * x + 2] = b;
            } else {
                const float K = keepWeight(Ey, bx);
                // K lies in 0..1 and both inputs in 0..65535, so the mix needs no clamp.
                for (int c = 0; c < 3; ++c)
                    d[3 * x + c] = (uint16_t)(int)((float)s[3 * x + c] * K + c16[c] * (1.0f - K));
            }
        }
    }
}

int MP_calcPixelBorder(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    BorderVars V{};
    // Held to the end of the call, since MP_temp_table is shared: the aura kernel fills the same
    // table with its own curve.
    MP_LibGuard guard;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Border, params);
    MP_SetPicture(V, W, H, src, dst);
    // q must be set before MP_RunTableBands, whose task reads it for the curve. The default 0.4
    // gives 0.2.
    V.q = 0.25f * MP_clamp(par(params, 0, 0, 0.4f), 0.0f, 1.0f) + 0.1f;
    TaskFuncParams tp = MP_TaskOf(params, &V);
    MP_RunTableBands(MP_TaskPre1_calcPixelBorder, tp);
    const float w = MP_clamp(par(params, 1, 0, 0.05f), 0.0f, 1.0f) * 0.32f + 0.001f;
    const float M = (float)std::min(W, H);
    // Crossing W and H gives the frame the same pixel width, w * max(W, H), on all sides. For 3000
    // x 2000 and the default slider, w = 0.017, wy = 0.0255 and wx = 0.017, which is 51 rows and
    // 51 columns.
    V.wy = w * (float)W / M;
    V.wx = w * (float)H / M;
    for (int c = 0; c < 3; ++c)
        V.col[c] = MP_clamp(par(params, 2, 2 + c, 1.0f), 0.0f, 1.0f);
    MP_SetLayer(V, params, 3);
    MP_RunBlocks(useFullTask(params, 3) ? MP_Task_calcPixelBorder : MP_Task_calcPixelBorderReduced, tp, H, 8);
    return 0;
}

} // extern "C"
