/*
 * Texture embossing: a texture from the library is laid over the photo, its
 * channels shift the photo locally (a refraction-like displacement) and
 * modulate its brightness. Cloth, crack, linen and stone press a relief,
 * paper a tinted relief, metal and wave light the texture as a normal map.
 * Puzzle shades the photo with a lit puzzle normal map through a power
 * curve; projection casts the photo onto a textured surface like a slide
 * projector.
 *
 * Every member shares one entry: the slot from the "Typ" slider, the result
 * in the library's scratch buffer (so source and destination may be one
 * buffer), selective geometry, the full task when a blend or geometry is
 * needed and the reduced task otherwise, and the copy into the destination.
 */
#include "texture/mp_texture.h"
#include "dispatch/mp_kernel_rows.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

using namespace mptexture;

namespace {

// Picks the formula in filtered() and the slider layout in runEmboss(); a new kind needs a case in
// both. Cloth, crack and linen share Relief.
enum class Emboss { Relief, Stone, Paper, Metal, Wave, Puzzle, Projection };

// One set of fields for all kinds; a kind reads only those its case in runEmboss() fills, and the
// rest stay zero.
struct EmbossVars {
    Emboss kind;
    int W, H;
    const uint16_t *src;
    uint16_t *dst;
    TextureView tex;
    // Borrowed from a vector local to runEmboss(), so it is valid only until that call returns.
    const uint16_t *stone; /* Stone's turned 16-bit copy of the texture */
    // c sets how often the texture repeats, e is the strength, d the displacement in pixels with
    // the preview scale already applied.
    float c, e, d;
    float factor;     /* relief factor: 1.8, Stone 2.5 */
    float lx, ly;     /* light vector (Stone: texture offset) */
    float kr, kg, kb; /* Paper's tint factors */
    // Derived from e and the light once per run, so the pixel code does not repeat the roots.
    // lightLen is the squared length of the light (lx, ly, 1).
    float sqrtE, sqrtE04, lightLen;
    float h, q, mirror; /* Projection */
    int layerType;
    float opacity;
};


// The negated test also sends NaN to 0, so the integer conversion never meets a value it cannot
// hold. 0.5 truncates to 32767.
inline uint16_t unit16(float v)
{
    // Below 0 gives 0, above 1 gives 65535, else int(value x 65535).
    if (!(v > 0.0f))
        return 0;
    if (v > 1.0f)
        return 65535;
    return (uint16_t)(int)(v * 65535.0f);
}

inline uint16_t to16(float scaled)
{
    // A value already on the 0..65535 scale, truncated and held to it.
    if (!(scaled > 0.0f))
        return 0;
    if (scaled >= 65535.0f)
        return 65535;
    return (uint16_t)(int)scaled;
}

/* Texture coordinates of pixel (x, y) for the tiled members. */
inline void tiledUV(const EmbossVars &v, float x, float y, float *u, float *t)
{
    // A tile covers the shorter side divided by c in both directions, whatever the shape of the
    // texture. For 1000 x 500 pixels, c = 2 and 256 texels, sx is 1.024 and a tile is 250 pixels
    // wide. The picture centre maps to texel 0, so x = 0 gives -512 and the sampler has to wrap
    // negative coordinates.
    const float s = v.c / (float)(v.W < v.H ? v.W : v.H);
    const float sx = (float)v.tex.w * s, sy = (float)v.tex.h * s;
    *u = x * sx - 0.5f * (float)v.W * sx;
    *t = y * sy - 0.5f * (float)v.H * sy;
}

inline void stoneUV(const EmbossVars &v, float x, float y, float *u, float *t)
{
    // The extra 2 halves the repeats compared with tiledUV: c = 1 shows half a tile across the
    // shorter side. lx and ly move the pattern by fractions of a tile.
    const float s = v.c / (2.0f * (float)(v.W < v.H ? v.W : v.H));
    const float sx = (float)v.tex.w * s, sy = (float)v.tex.h * s;
    *u = x * sx - (0.5f * (float)v.W * sx + (float)v.tex.w * v.lx);
    *t = y * sy - (0.5f * (float)v.H * sy + (float)v.tex.h * v.ly);
}

/* The filtered value of pixel (x, y) on 0..1 per channel (no clamp), for the
 * full task. With `out` (the reduced task) the member's own scaling and
 * clamping write the 16-bit pixel there instead, in the member's order of
 * operations. */
inline MP_float3 filtered(const EmbossVars &v, int ix, int iy, const uint16_t *sp, uint16_t *out = nullptr)
{
    const float x = (float)ix, y = (float)iy;
    float u, t;
    switch (v.kind) {
    case Emboss::Relief:
    case Emboss::Stone: {
        float T;
        if (v.kind == Emboss::Stone) {
            stoneUV(v, x, y, &u, &t);
            T = MP_tex2D16intBilinearSeemlessG(v.tex.w, v.tex.h, v.stone, u, t);
        } else {
            tiledUV(v, x, y, &u, &t);
            T = MP_tex2D8intBilinearSeemlessG(v.tex.w, v.tex.h, v.tex.rgb8(), u, t);
        }
        // A texel of 0.5 moves nothing. With d = 5 a white texel reads the photo 5 pixels to the
        // left and 5 down, a black one the opposite way.
        const float delta = (2.0f * T - 1.0f) * v.d;
        const MP_float3 S = MP_tex2D16intBilinear(v.W, v.H, v.src, x - delta, y + delta);
        // At strength 0 the factor is 1 and the photo keeps its brightness. A texel of 1 / factor
        // is neutral at every strength, about 0.56 for 1.8 and 0.4 for 2.5; brighter texels
        // lighten and darker ones darken.
        const float k = v.factor * T * v.e + (1.0f - v.e);
        if (out) {
            const float k65 = k * 65535.0f;
            out[0] = to16(k65 * S.x);
            out[1] = to16(k65 * S.y);
            out[2] = to16(k65 * S.z);
        }
        return MP_float3{k * S.x, k * S.y, k * S.z};
    }
    case Emboss::Paper: {
        tiledUV(v, x, y, &u, &t);
        // The three channels do separate jobs: red shifts the photo sideways, blue shifts it
        // vertically with the opposite sign, and green sets the brightness.
        const MP_float3 T = MP_tex2D8intBilinearSeemless(v.tex.w, v.tex.h, v.tex.rgb8(), u, t);
        const MP_float3 S =
            MP_tex2D16intBilinear(v.W, v.H, v.src, x + (2.0f * T.x - 1.0f) * v.d, y - (2.0f * T.z - 1.0f) * v.d);
        // The strength is already inside kr, kg and kb, which is why only the 1 - e part appears
        // here.
        const MP_float3 f{(v.kr * T.y + 1.0f - v.e) * S.x, (v.kg * T.y + 1.0f - v.e) * S.y,
                          (v.kb * T.y + 1.0f - v.e) * S.z};
        if (out) {
            out[0] = unit16(f.x);
            out[1] = unit16(f.y);
            out[2] = unit16(f.z);
        }
        return f;
    }
    case Emboss::Metal:
    case Emboss::Wave: {
        if (v.kind == Emboss::Wave) {
            // The wave texture is stretched once over the whole picture, so c plays no part for
            // this kind.
            u = x * (float)v.tex.w / (float)v.W;
            t = y * (float)v.tex.h / (float)v.H;
        } else {
            tiledUV(v, x, y, &u, &t);
        }
        const MP_float3 T = MP_tex2D8intBilinearSeemless(v.tex.w, v.tex.h, v.tex.rgb8(), u, t);
        // Red and blue hold the slope: 0.5 is flat, and the ends give 8 and -8. With e = 0.2 and d
        // = 4 the steepest texel shifts the photo by 6.4 pixels.
        const float nx = 8.0f - 16.0f * T.x, ny = 8.0f - 16.0f * T.z;
        const MP_float3 S = MP_tex2D16intBilinear(v.W, v.H, v.src, x - v.e * v.d * nx, y + v.e * v.d * ny);
        float L = v.lx * nx + v.ly * ny + 1.0f;
        // L becomes the squared cosine between the slope (nx, ny, 1) and the light (lx, ly, 1),
        // with one root for both lengths. A texel facing away has to be caught before squaring,
        // which would turn its negative value into light.
        if (L > 0.0f) {
            L = L / std::sqrt((nx * nx + ny * ny + 1.0f) * v.lightLen);
            L *= L;
        } else {
            L = 0.0f;
        }
        // Metal takes its highlights from the texture's green channel, wave from the brightness of
        // the shifted photo; a mean of 0.5 gives about 0.
        const float h = v.kind == Emboss::Metal ? 2.0f * T.y - 1.0f : 2.0f * (S.x + S.y + S.z) * 0.33333f - 1.0f;
        // A positive g pulls the colour towards white, a negative one away from it. With e = 0.25
        // and S = 0.4, h = 1 gives 0.7 and h = -1 gives 0.1.
        const float g = h * v.sqrtE;
        // At e = 0 the light term and g vanish and F is 1, so the photo comes through unchanged.
        const float F = L * v.sqrtE04 + (1.0f - v.e + v.e * h);
        if (out) {
            if (v.kind == Emboss::Metal) {
                out[0] = unit16(((1.0f - g) * S.x + g) * F);
                out[1] = unit16(((1.0f - g) * S.y + g) * F);
                out[2] = unit16(((1.0f - g) * S.z + g) * F);
            } else {
                const float F65 = F * 65535.0f;
                out[0] = to16(((1.0f - g) * S.x + g) * F65);
                out[1] = to16(((1.0f - g) * S.y + g) * F65);
                out[2] = to16(((1.0f - g) * S.z + g) * F65);
            }
        }
        return MP_float3{((1.0f - g) * S.x + g) * F, ((1.0f - g) * S.y + g) * F, ((1.0f - g) * S.z + g) * F};
    }
    case Emboss::Puzzle: {
        // c tiles fit each side separately, counted from the top left corner, so the pieces
        // stretch with the shape of the picture.
        u = x * (v.c * (float)v.tex.w / (float)v.W);
        t = y * (v.c * (float)v.tex.h / (float)v.H);
        const MP_float3 T = MP_tex2D8intBilinearSeemless(v.tex.w, v.tex.h, v.tex.rgb8(), u, t);
        const float a = T.x - 0.5f, b = T.z - 0.5f;
        // Cosine between the light (lx, ly, 1) and the slope (a, b, 2), where a flat texel has a =
        // b = 0. With lx = 0.4 and ly = -0.4 a flat texel gives 0.87, and at e = 0.5 the table
        // turns that into a factor of about 0.91.
        const float dot = v.lx * a + v.ly * b + 2.0f;
        const float cosv = dot / std::sqrt((a * a + b * b + 4.0f) * v.lightLen);
        const float D = MP_temp_table[MP_ParamInt(cosv * 65535.0f, 0, 65535)];
        if (out) {
            // Puzzle does not displace: it scales the pixel's own value from sp, so sp must point
            // at (x, y).
            out[0] = to16((float)sp[0] * D);
            out[1] = to16((float)sp[1] * D);
            out[2] = to16((float)sp[2] * D);
        }
        return MP_float3{(float)sp[0] / 65535.0f * D, (float)sp[1] / 65535.0f * D, (float)sp[2] / 65535.0f * D};
    }
    case Emboss::Projection: {
        u = x / (float)v.W;
        t = y / (float)v.H;
        const MP_float2 RG =
            MP_tex2D8intBilinearRG(v.tex.w, v.tex.h, v.tex.rgb8(), (float)v.tex.w * u, (float)v.tex.h * t);
        // Green and q both enlarge the slide about the picture centre. As q is never negative, the
        // divisor is at least 1, and A stays at or below 1.
        const float A = 1.0f / (RG.y + 1.0f + v.q);
        float py = A * (t - 0.5f) + 0.5f;
        float px = (u - 0.5f) * A + 0.5f;
        if (v.mirror > 0.5f) {
            px = 1.0f - px;
            py = 1.0f - py;
        }
        MP_float3 S{0.0f, 0.0f, 0.0f};
        // Points outside the slide, including a mirrored coordinate of exactly 1, keep S black,
        // and only the surface's own base light remains.
        if (px >= 0.0f && px < 1.0f && py >= 0.0f && py < 1.0f)
            S = MP_tex2D16intBilinear(v.W, v.H, v.src, (float)v.W * px, (float)v.H * py);
        const float base = (1.0f - v.h) * RG.x;
        // Green darkens as well as enlarges: 0 gives full light, 1 gives half.
        const float shade = (1.0f - RG.y) * 0.5f + 0.5f;
        const MP_float3 f{(S.x * v.h + base) * shade, (S.y * v.h + base) * shade, (S.z * v.h + base) * shade};
        if (out) {
            out[0] = to16(f.x * 65535.0f);
            out[1] = to16(f.y * 65535.0f);
            out[2] = to16(f.z * 65535.0f);
        }
        return f;
    }
    }
    // Each kind returns in its own case, so this is reached only by a value outside the enum; out
    // is then left unwritten.
    return MP_float3{0.0f, 0.0f, 0.0f};
}

void MP_Task_calcPixelStructureEmbossReduced(TaskFuncParams tp)
{
    const EmbossVars &V = MP_VarsOf<EmbossVars>(tp);
    const EmbossVars &v = V;
    // The returned colour is dropped here, because filtered() writes the finished pixel through d.
    MP_ReducedTaskPixels(tp, v.src, v.dst, v.W,
                         [&v](int x, int y, const uint16_t *s, uint16_t *d) { filtered(v, x, y, s, d); });
}

void MP_Task_calcPixelStructureEmboss(TaskFuncParams tp)
{
    const EmbossVars &V = MP_VarsOf<EmbossVars>(tp);
    const EmbossVars &v = V;
    // No out pointer is passed, so the unclamped colour goes on to the layer blend. The handed-in
    // colour is ignored, as the kinds sample the photo themselves.
    MP_FullTaskRows(tp, v.src, v.dst, v.W, v.layerType, v.opacity,
                    [&v](int x, int y, MP_float3) { return filtered(v, x, y, v.src + ((size_t)y * v.W + x) * 3); });
}

void MP_TaskPre1_calcPixelStructurePuzzle(TaskFuncParams tp)
{
    const EmbossVars &V = MP_VarsOf<EmbossVars>(tp);
    // Strength 0 gives exponent 0, so each entry is 1.2 and the photo is only brightened; higher
    // strengths darken slopes turned from the light more sharply.
    const float expo = 4.0f * V.e;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = std::pow((float)i / 65535.0f, expo) * 1.2f;
}

// base and n give the run of library slots the "Typ" slider chooses from; the two rows select the
// layer and geometry settings of the member.
struct Member {
    Emboss kind;
    int base, n;
    int layerRow, geoRow;
};

int runEmboss(EmbossVars &V, const Member &m, int sizex, int sizey, uint16_t *src, uint16_t *dst, MP_Params *params)
{
    // Held until the return, because the texture and the shared scratch buffer stay in use up to
    // the final copy.
    MP_LibGuard lock;
    if (sizex <= 0 || sizey <= 0)
        return 0;
    TextureView tex;
    if (!getTexture(slotFromSlider(m.base, m.n, params->p[0][0]), kRGB8, 1, 1, 0, 0, &tex))
        return MP_ERR_TEXTURE;
    const size_t bytes = (size_t)sizex * (size_t)sizey * 6;
    uint16_t *out = (uint16_t *)MP_UpdateBuffer(bytes);
    if (!out)
        return MP_ERR_MEMORY;

    // Reset before anything is filled in, so fields that this kind does not set are zero and the
    // stone pointer is null.
    V = EmbossVars{};
    V.kind = m.kind;
    MP_SetPicture(V, sizex, sizey, src, out);
    V.tex = tex;
    // Displacements are set in pixels of the full picture. A preview at 0.5 has to halve them, say
    // 5 to 2.5, to show the same effect.
    const float psf = MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 0.0f, 1.0f);

    // Stone presses a turned 16-bit copy of its texture.
    std::vector<uint16_t> stone;
    if (m.kind == Emboss::Stone) {
        const size_t texels = (size_t)tex.w * tex.h * 3;
        std::vector<uint16_t> copy;
        // Allocation failure is turned into an error code here, so that no exception leaves
        // through the C entry point.
        try {
            copy.resize(texels);
            stone.resize(texels);
        } catch (...) {
            return MP_ERR_MEMORY;
        }
        const uint8_t *t8 = tex.rgb8();
        // Widens 8 bits to 16 by a shift, so 255 becomes 65280 and not 65535.
        for (size_t i = 0; i < texels; ++i)
            copy[i] = (uint16_t)(t8[i] << 8);
        // A cancelled turn leaves the texture unturned rather than unwritten.
        std::memcpy(stone.data(), copy.data(), texels * 2);
        const float angle = slider01(params, 4, 0, 0.0f);
        if (MP_UI_RotateBuffer(tex.w, tex.h, copy.data(), stone.data(), 1, 0.5f + 0.5f * angle, 0.5f, 0.0f, 0.5f,
                               0.5f) < 0)
            return MP_ERR_STEP;
        V.stone = stone.data();
    }

    switch (m.kind) {
    case Emboss::Relief:
    case Emboss::Stone:
        V.c = m.kind == Emboss::Stone ? 1.0f + 3.0f * slider01(params, 1, 0, 0.25f)
                                      : 1.0f + 5.0f * slider01(params, 1, 0, 0.1f);
        V.e = slider01(params, 2, 0, 0.5f);
        V.d = 20.0f * slider01(params, 3, 0, 0.25f) * psf;
        V.factor = m.kind == Emboss::Stone ? 2.5f : 1.8f;
        if (m.kind == Emboss::Stone) {
            // The slider centre 0.5 means no offset. The clamp keeps a damaged value within
            // -8.5..8.5.
            V.lx = MP_clamp(mp_finite_or(params->p[5][0], 0.5f), -8.0f, 9.0f) - 0.5f;
            V.ly = MP_clamp(mp_finite_or(params->p[5][1], 0.5f), -8.0f, 9.0f) - 0.5f;
        }
        break;
    case Emboss::Paper: {
        V.c = 1.0f + 5.0f * slider01(params, 1, 0, 0.1f);
        V.e = slider01(params, 2, 0, 0.5f);
        // Displacement hangs on the strength, so at e = 0 shift and tint vanish together.
        V.d = 30.0f * V.e * psf;
        // The lower bound keeps the largest channel above 0 for the divisions below. Only the
        // ratio of the channels counts: a black tint acts like white, and 0.8 against 0.4 gives
        // factors of 1.5 e and 1.0 e.
        const float r = std::max(0.001f, slider01(params, 3, 2, 1.0f));
        const float g = std::max(0.001f, slider01(params, 3, 3, 1.0f));
        const float b = std::max(0.001f, slider01(params, 3, 4, 1.0f));
        const float mx = std::max(r, std::max(g, b));
        V.kr = (r / mx + 0.5f) * V.e;
        V.kg = (g / mx + 0.5f) * V.e;
        V.kb = (b / mx + 0.5f) * V.e;
        break;
    }
    case Emboss::Metal:
    case Emboss::Wave: {
        const int rest = m.kind == Emboss::Metal ? 1 : 0; /* Wave has no "Feinheit" row */
        if (m.kind == Emboss::Metal)
            V.c = 1.0f + 1.5f * slider01(params, 1, 0, 0.1f);
        // The ceiling of 0.4 matches the division by 0.4 further down, which keeps sqrtE04 within
        // 0..1.
        V.e = 0.4f * slider01(params, 1 + rest, 0, 0.5f);
        V.d = (m.kind == Emboss::Metal ? 16.0f : 256.0f) * slider01(params, 2 + rest, 0, 0.25f) * psf;
        V.lx = MP_clamp(mp_finite_or(params->p[3 + rest][0], 0.75f), -8.0f, 9.0f) - 0.5f;
        V.ly = MP_clamp(mp_finite_or(params->p[3 + rest][1], 0.25f), -8.0f, 9.0f) - 0.5f;
        break;
    }
    case Emboss::Puzzle:
        V.e = slider01(params, 2, 0, 0.5f);
        V.c = 1.0f + 3.0f * slider01(params, 1, 0, 0.0f);
        V.lx = MP_clamp(mp_finite_or(params->p[3][0], 0.9f), -8.0f, 9.0f) - 0.5f;
        V.ly = MP_clamp(mp_finite_or(params->p[3][1], 0.1f), -8.0f, 9.0f) - 0.5f;
        break;
    case Emboss::Projection:
        // Runs from 0.1 to 0.9, so slide and surface both stay visible at the slider ends.
        V.h = 0.8f * slider01(params, 1, 0, 0.498f) + 0.1f;
        // Falls from about 0.68 at slider 0 to 0 at slider 1, so a higher slider enlarges the
        // slide less.
        V.q = 1.0f - std::sqrt(0.1f + 0.9f * slider01(params, 2, 0, 0.7f));
        V.mirror = slider01(params, 3, 0, 1.0f);
        break;
    }
    // Must follow the switch, which sets e and the light these values are derived from.
    V.sqrtE = std::sqrt(V.e);
    V.sqrtE04 = std::sqrt(V.e / 0.4f);
    V.lightLen = V.lx * V.lx + V.ly * V.ly + 1.0f;
    MP_SetLayer(V, params, m.layerRow);

    MP_calcPrepareGeometry(sizex, sizey, m.geoRow, params);
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    // The table depends on e and is read by each puzzle pixel, so it is built after the settings
    // and before the pixel task.
    if (m.kind == Emboss::Puzzle)
        MP_RunTableBands(MP_TaskPre1_calcPixelStructurePuzzle, TaskParams);
    MP_RunBlocks(MP_UseFullTask(params, m.layerRow) ? MP_Task_calcPixelStructureEmboss
                                                    : MP_Task_calcPixelStructureEmbossReduced,
                 TaskParams, sizey, 4);
    if (MP_UI_GetIsCalculatingCancelRequest())
        return 0; // dropped bands were never written: the destination keeps what it held
    // Copied only after all bands are done: displaced pixels read the source at other places, and
    // dst may be the same buffer.
    std::memcpy(dst, out, bytes);
    return 0;
}

} // namespace

// NAME is pasted into the function name and into both row constants, so a new member needs
// constants with matching names.
#define MP_EMBOSS_ENTRY(NAME, KIND, BASE, N)                                                                           \
    extern "C" int MP_calcPixel##NAME(int sizex, int sizey, uint16_t *src, uint16_t *dst, int, int, MP_Params *params) \
    {                                                                                                                  \
        EmbossVars V{};                                                                                                \
        return runEmboss(V, Member{KIND, BASE, N, MP_ROW_LAYER_##NAME, MP_ROW_GEO_##NAME}, sizex, sizey, src, dst,     \
                         params);                                                                                      \
    }

// The first three entries run the same relief formula and differ only in their texture slots and
// setting rows.
MP_EMBOSS_ENTRY(StructureCloth, Emboss::Relief, 4, 6)
MP_EMBOSS_ENTRY(StructureCrack, Emboss::Relief, 11, 6)
MP_EMBOSS_ENTRY(StructureLinen, Emboss::Relief, 46, 6)
MP_EMBOSS_ENTRY(StructureStone, Emboss::Stone, 200, 27)
MP_EMBOSS_ENTRY(StructurePaper, Emboss::Paper, 18, 6)
MP_EMBOSS_ENTRY(StructureMetal, Emboss::Metal, 25, 6)
MP_EMBOSS_ENTRY(StructureWave, Emboss::Wave, 400, 3)
MP_EMBOSS_ENTRY(StructurePuzzle, Emboss::Puzzle, 33, 6)
MP_EMBOSS_ENTRY(StructureProjection, Emboss::Projection, 340, 5)
