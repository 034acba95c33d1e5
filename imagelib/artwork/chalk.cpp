/*
 * Chalk drawing: the picture's detail sprays soft round chalk dabs, whose
 * size grows with the detail, onto a chalk map; the map takes the grain of
 * a paper texture and paints the picture's own hues, bleached towards
 * white, over a ground that mixes a tint with the picture.
 *
 * Dabs reach into the rows of neighbouring tasks, so the spray combines its
 * writes with an atomic maximum: the map is the per-pixel maximum over all
 * dabs for any band split and any timing.
 */
#include "artwork/mp_artwork.h"
#include "artwork/mp_paintframe.h"
#include "dispatch/mp_kernel_rows.h"
#include "texture/mp_texture.h"

#include <cmath>
#include <cstring>

namespace {

using namespace mppaint;

// Carries one call's settings and plane pointers to the tasks. The bleached hues and the detail
// plane both come from the smoothed picture; the spray turns detail into the chalk map, which is
// grained and stretched before it weighs hue against ground. A pass reads what earlier ones wrote,
// so their order in the entry function is fixed.
struct ChalkVars {
    int W = 0, H = 0;
    int bleach14 = 0; /* bleach x 16384 */
    float fineness = 0.5f;
    float dabSize = 7.0f; /* C: dab radius of the largest detail */
    float texScale = 1.0f;
    float blend = 0.0f;
    MP_float3 tint{};
    int tw = 0, th = 0;
    const uint8_t *tex = nullptr;
    const uint16_t *src = nullptr;
    uint16_t *dst = nullptr;
    // Holds the filter output until the mixing pass overwrites it, so passes that need the
    // smoothed picture must run before that one.
    uint16_t *smooth = nullptr; /* later the drawing */
    uint16_t *colour = nullptr;
    uint16_t *detail = nullptr;
    uint16_t *chalk = nullptr;
    float detailExp = 1.0f;
    int layerType = 0;
    float layerOpacity = 1.0f;
};


} // namespace

extern "C" {

// Lifts each channel towards white, then divides by the largest so that the brightest becomes
// 65535 and just the hue remains. With bleach14 8192, channels 0 and 65535 become 32768 and 65536
// before scaling, and about 32767 and 65535 after it.
void MP_TaskColMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    const uint32_t c = (uint32_t)v.bleach14;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t i = ((size_t)y * v.W + x) * 3;
            float ch[3];
            // The two weights add up to 16384, so the sum stays at or below 65535 * 16384 =
            // 1073725440 and fits 32 bits. Adding 1 keeps a black pixel from dividing by zero
            // below.
            for (int k = 0; k < 3; ++k)
                ch[k] = (float)(((65535u * c + (uint32_t)v.smooth[i + k] * (16384u - c)) >> 14) + 1u) / 65535.0f;
            const float mx = std::max(ch[0], std::max(ch[1], ch[2])); // at least 1/65535
            for (int k = 0; k < 3; ++k)
                v.colour[i + k] = (uint16_t)MP_ParamInt(ch[k] / mx * 65535.0f, 0, 65535);
        }
}

// The task range counts table entries here, not rows. Detail whose power is 0.2 or less becomes 0
// and leaves no chalk; the rest is stretched back to full range. With exponent 0.5, entries up to
// 2621 are 0 and entry 16384 holds about 24576.
void MP_TaskDetMapTab_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    const int lo = clampRange(tp.y_start, 65536), hi = clampRange(tp.y_end, 65536);
    for (int i = lo; i < hi; ++i)
        MP_temp_table[i] = std::max(0.0f, std::pow((float)i / 65535.0f, v.detailExp) - 0.2f) / 0.8f * 65535.0f;
}

void MP_TaskDetMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    // Coordinates are clamped to the picture, so a neighbour beyond the border repeats the edge
    // pixel and adds no false detail.
    auto sum = [&v](int x, int y) {
        x = std::min(std::max(x, 0), v.W - 1);
        y = std::min(std::max(y, 0), v.H - 1);
        const uint16_t *s = v.smooth + ((size_t)y * v.W + x) * 3;
        return (int)s[0] + (int)s[1] + (int)s[2];
    };
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const int s = sum(x, y);
            int d = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dx != 0 || dy != 0)
                        d += std::abs(s - sum(x + dx, y + dy));
            // Mean over eight neighbours, then over three channels. A pixel of 30000 per channel
            // with three neighbours of 20000 and five equal ones gives d = 90000, then 11250, then
            // index 3750.
            const int idx = std::min(65535, (d >> 3) / 3);
            v.detail[(size_t)y * v.W + x] = (uint16_t)MP_ParamInt(MP_temp_table[idx], 0, 65535);
        }
}

void MP_TaskChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const int o = v.detail[(size_t)y * v.W + x];
            const int r = MP_ParamInt((float)o / 65535.0f * v.dabSize, 0, 1 << 16);
            // Weak detail ends here without a dab, which also keeps r2 from being a zero divisor.
            if (r == 0)
                continue;
            const int64_t rr = (int64_t)r * r;
            const float r2 = (float)rr;
            // The offsets are clipped to the picture once, so the loops need no bounds test per
            // pixel. The row pointer stands at column x, hence dx may be negative.
            const int y0 = std::max(-r, -y), y1 = std::min(r, v.H - 1 - y);
            const int x0 = std::max(-r, -x), x1 = std::min(r, v.W - 1 - x);
            for (int dy = y0; dy <= y1; ++dy) {
                uint16_t *row = v.chalk + (size_t)(y + dy) * v.W + x;
                for (int dx = x0; dx <= x1; ++dx) {
                    const int64_t q = (int64_t)dx * dx + (int64_t)dy * dy;
                    if (q >= rr)
                        continue;
                    // The dab falls off as a parabola from o at its centre to 0 at the rim. With o
                    // 65535 and r 7, a pixel three columns away gets 40/49 of it, about 53498.
                    MP_AtomicMax16(row + dx, (uint16_t)MP_ParamInt((1.0f - (float)q / r2) * (float)o, 0, 65535));
                }
            }
        }
}

void MP_TaskTextChaMap_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    // Both axes are divided by the longer side, so the paper grain is not stretched in pictures
    // that aren't square.
    const float m = (float)std::max(v.W, v.H);
    const float su = (float)v.tw * v.texScale, sv = (float)v.th * v.texScale;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const float tv = ((float)y / m - 0.5f) * sv;
        // Restarting the running coordinate on each row keeps its rounding error independent of
        // how the rows are split into bands.
        float tu = -0.5f * su;
        const float du = su / m;
        uint16_t *row = v.chalk + (size_t)y * v.W;
        for (int x = 0; x < v.W; ++x, tu += du) {
            const uint32_t g16 = (uint32_t)MP_tex2D8intBilinearSeemlessGToInt(v.tw, v.th, v.tex, tu, tv);
            // Dropping two bits of g16 keeps the product within 32 bits. A g16 of 65535 turns full
            // chalk into 65531, a loss the later stretch to the maximum makes up.
            row[x] = (uint16_t)std::min<uint32_t>(65535u, ((g16 >> 2) * row[x]) >> 14);
        }
    }
}

void MP_TaskToImage_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    const float b = v.blend;
    const float tint[3] = {v.tint.x * 65535.0f * (1.0f - b), v.tint.y * 65535.0f * (1.0f - b),
                           v.tint.z * 65535.0f * (1.0f - b)};
    for (int y = tp.y_start; y < tp.y_end; ++y)
        for (int x = 0; x < v.W; ++x) {
            const size_t j = (size_t)y * v.W + x, i = 3 * j;
            const float k = (float)v.chalk[j] / 65535.0f;
            for (int c = 0; c < 3; ++c) {
                // The ground uses the unsmoothed source. With blend 0.25, tint 0.2 and source
                // 40000 it is about 19830; half chalk of hue 65535 over it gives about 42683.
                const float gr = (float)v.src[i + c] * b + tint[c];
                v.smooth[i + c] = (uint16_t)MP_ParamInt((float)v.colour[i + c] * k + gr * (1.0f - k), 0, 65535);
            }
        }
}

void MP_TaskLayer_calcPixelChalkPaint(TaskFuncParams tp)
{
    const ChalkVars &v = *(const ChalkVars *)tp.vars;
    const uint16_t *drawing = v.smooth;
    const int W = v.W;
    MP_FullTaskRect<MP_Outside::RoundTrip>(tp.params, v.src, v.dst, W, 0, W, tp.y_start, tp.y_end, v.layerType,
                                           v.layerOpacity, [drawing, W](int x, int y, MP_float3, const uint16_t *) {
                                               return mp_pixel01(drawing + ((size_t)y * W + x) * 3);
                                           });
}

int MP_calcPixelChalkPaint(int W, int H, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params)
{
    ChalkVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    const int slot = mptexture::slotFromSlider(510, 3, params->p[0][0]);
    const int T = slot - 510;
    mptexture::TextureView tex;
    if (!mptexture::getTexture(slot, mptexture::kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t n = (size_t)W * (size_t)H;
    uint16_t *smooth = (uint16_t *)std::malloc(n * 3 * sizeof(uint16_t));
    uint16_t *colour = (uint16_t *)std::malloc(n * 3 * sizeof(uint16_t));
    uint16_t *detail = (uint16_t *)std::malloc(n * sizeof(uint16_t));
    // Zeroed because the spray takes the maximum with what is already there. The other planes are
    // filled completely before they are read.
    uint16_t *chalk = (uint16_t *)std::calloc(n, sizeof(uint16_t));
    // Freeing a null pointer does nothing, so this also serves when just some of the allocations
    // succeeded.
    auto release = [&]() {
        std::free(smooth);
        std::free(colour);
        std::free(detail);
        std::free(chalk);
    };
    if (!smooth || !colour || !detail || !chalk) {
        release();
        return MP_ERR_MEMORY;
    }
    {
        // Smoothing with the min-max filter at full strength, flat curve,
        // plain layer and no geometry.
        MP_Params copy = *params;
        // The overrides go into a copy, so the caller's parameters stay as they were for the chalk
        // settings read below.
        copy.p[0][0] = 1.0f;
        const float curve[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
        for (int i = 0; i < MP_MAX_PARAMETERSETS && i < 12; ++i)
            copy.p[1][i] = curve[i];
        copy.p[2][0] = 0.0f;
        copy.p[2][1] = 100.0f;
        std::memset(copy.p[3], 0, sizeof(copy.p[3]));
        if (MP_calcPixelDeNoiseMinMax(W, H, src, smooth, srcBpp, dstBpp, &copy) == -1) {
            release();
            return MP_ERR_MEMORY;
        }
    }
    ChalkVars &v = V;
    v = ChalkVars{};
    v.W = W;
    v.H = H;
    v.bleach14 = MP_ParamInt(16384.0f * slider(params, 3, 0, 1.0f), 0, 16384);
    v.fineness = slider(params, 2, 0, 0.5f);
    // Slider 0 gives exponent 0.9, slider 1 gives 0.25; the smaller exponent lifts weak detail
    // above the threshold and so yields more chalk.
    v.detailExp = 0.25f + 0.65f * (1.0f - std::sqrt(slider(params, 1, 0, 0.75f)));
    // Fineness 1 halves the dabs. With a longer side of 3000 and fineness 0.5 the radius is 0.75 *
    // 60 = 45; up to 350 pixels the floor of 7 applies.
    v.dabSize = ((1.0f - v.fineness) * 0.5f + 0.5f) * std::max(7.0f, 0.02f * (float)std::max(W, H));
    v.texScale = (20.0f * v.fineness + 2.0f) * ((T == 1 || T == 2) ? 0.4f : 1.0f);
    v.blend = slider(params, 4, 0, 0.0f);
    v.tint = MP_float3{slider(params, 5, 2, 0.05f), slider(params, 5, 3, 0.25f), slider(params, 5, 4, 0.2f)};
    v.tw = tex.w;
    v.th = tex.h;
    v.tex = tex.rgb8();
    v.src = src;
    v.dst = dst;
    v.smooth = smooth;
    v.colour = colour;
    v.detail = detail;
    v.chalk = chalk;
    MP_SetLayer(v, params, 6);

    TaskFuncParams tp{};
    tp.params = params;
    tp.vars = &v;
    MP_RunRowBands(MP_TaskColMap_calcPixelChalkPaint, tp, H);
    MP_RunTableBands(MP_TaskDetMapTab_calcPixelChalkPaint, tp);
    MP_RunRowBands(MP_TaskDetMap_calcPixelChalkPaint, tp, H);
    MP_RunBlocks(MP_TaskChaMap_calcPixelChalkPaint, tp, H, 1);
    MP_RunRowBands(MP_TaskTextChaMap_calcPixelChalkPaint, tp, H);

    // The largest chalk value, found on this thread after every task is done.
    uint16_t M = 0;
    for (size_t i = 0; i < n; ++i)
        M = std::max(M, chalk[i]);
    // A picture without detail leaves the map at 0: the division is skipped and the result is pure
    // ground. Otherwise the strongest chalk is stretched to 65535, so with M 40000 a value of
    // 20000 becomes about 32767.
    if (M > 0) {
        const float f = 1.0f / ((float)M / 65535.0f);
        for (size_t i = 0; i < n; ++i)
            chalk[i] = (uint16_t)MP_ParamInt((float)chalk[i] * f, 0, 65535);
    }
    MP_RunRowBands(MP_TaskToImage_calcPixelChalkPaint, tp, H);

    MP_calcPrepareGeometry(W, H, MP_ROW_GEO_ChalkPaint, params);
    if (MP_UseFullTask(params, MP_ROW_LAYER_ChalkPaint))
        MP_RunRowBands(MP_TaskLayer_calcPixelChalkPaint, tp, H);
    else
        std::memcpy(dst, smooth, n * 3 * sizeof(uint16_t));
    release();
    return 0;
}

} // extern "C"
