/*
 * Flash: a lightning bolt along a line the user places. The bolt is a seeded
 * random walk that wanders around the line and splits into branches, drawn
 * as soft discs into a float glow buffer; the glow is added to the picture,
 * blurred into an aura and added once more.
 *
 * The bolts are drawn on the kernel's own thread, a branch to its end before
 * its parent goes on, from the library's single random generator, so the
 * same line, sliders and picture size always give the same bolt. A line
 * whose two ends coincide has no direction and draws no bolt.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The kernel at the end collects light in a float buffer of three values per pixel and turns it
// into a picture in steps. The recursive walk only adds to that buffer, drawing random numbers as
// it goes. One row task then adds the light twice, first from the source into a scratch picture
// and then, after the blur, from the scratch picture into itself. Last, the scratch picture is
// blended with the source or copied into the destination. The passes share one variable block
// whose fields the kernel changes between runs, so their order matters.
struct FlashVars {
    int W, H;
    const uint16_t *in;
    uint16_t *out;
    const float *glow;
    float factor;
    const uint16_t *src;
    const uint16_t *scratch;
    uint16_t *dst;
    int layerType;
    float opacity;
};


/* The deepest a bolt's branches nest (the main bolt is depth 1). */
constexpr int kMaxFlashes = 300;

// Uses the low 15 bits: 0 gives -1, 16384 gives 0 and 32767 gives just under 1.
inline float rndSigned(int r) { return (float)((r & 0x7fff) - 16384) / 16384.0f; }

/* The preview scale, kept finite and positive (it is the run-time's). */
inline float previewScale(const MP_Params *params)
{
    // The lower bound also keeps the square root that flashBolt divides by away from 0.
    return MP_clamp(mp_finite_or(params->previewscalingfactor, 1.0f), 1e-3f, 4.0f);
}

void timerPrint(double t0, const char *what)
{
    MP_LogTiming("%8.2f ms %s\r\n", (float)MP_UI_CalcTimeDifference(t0), what);
}

/* One bolt at branch depth `depth` and, recursively, its branches. */
void flashBolt(int depth, float *glow, int level, int W, int H, MP_Params *params, float dynamics, float width,
               float energy, float decrement, float n0, float increment, float x, float y, float bx, float by,
               float red, float green, float blue)
{
    // Every depth derives the same s, so a parent multiplies by s whatever its child will divide
    // by it.
    const float s = std::sqrt(previewScale(params));
    // Positions and steps come in scaled by s; the walk runs in pixels.
    x /= s;
    y /= s;
    bx /= s;
    by /= s;
    const bool geometry = params->geometry_needed > 0;
    const float A = width;
    float M = energy, vx = bx, vy = by, n = n0;
    // A positive decrement is what ends the loop; with 0 the energy would never fall.
    if (A > 0.0f && decrement > 0.0f) {
        while (M >= 0.001f) {
            const int px = mpart::truncInt(x), py = mpart::truncInt(y);
            const bool inside = px >= 0 && py >= 0 && px < W && py < H;
            // The mask is looked up only inside the picture. A centre outside counts as unmasked,
            // since its disc may still reach in.
            const float o = geometry && inside ? mp_geometry_opacity(px, py, params) : 1.0f;
            const float w = A * o;
            // The main bolt fades in over its first 5% of energy. With energy 0.8, M = 0.8 gives
            // 0, M = 0.78 gives 0.39, and at 0.76 the ramp meets M without a jump.
            const float bright = level == 1 && M > 0.95f * energy ? (energy - M) * M / (0.05f * energy) : M;
            const int r = mpart::truncInt(w);
            // A bolt thinner than one pixel still marks its centre pixel, but a wider one that the
            // mask shrinks below one pixel draws nothing. The test w > 0 guards the division
            // below.
            if ((r >= 1 || A < 1.0f) && w > 0.0f) {
                const float iw2 = 1.0f / (w * w);
                for (int j = -r; j <= r; ++j) {
                    const int yy = py + j;
                    if (yy < 0 || yy >= H)
                        continue;
                    for (int i = -r; i <= r; ++i) {
                        const int xx = px + i;
                        if (xx < 0 || xx >= W)
                            continue;
                        const float q = (float)(i * i + j * j) * iw2;
                        if (!(q < 1.0f))
                            continue;
                        // Squared again in the next line, this gives a falloff of (1 - q)^4: with
                        // w = 4, a pixel 2 away has q = 0.25 and gets about 0.32 of the
                        // brightness.
                        const float f = (1.0f - q) * (1.0f - q);
                        const float a = bright * f * f;
                        float *g = glow + ((size_t)yy * W + xx) * 3;
                        g[0] += red * a;
                        g[1] += green * a;
                        g[2] += blue * a;
                    }
                }
            }
            x += vx;
            y += vy;
            // The first number steers x and the second y. Any added, dropped or swapped draw
            // changes the rest of the bolt.
            const float r1 = rndSigned(MP_rand()), r2 = rndSigned(MP_rand());
            const float Z = 0.5f * M + 0.5f;
            // Seven eighths of the jittered step are kept and one eighth is pulled back to the
            // base direction, so the walk wanders yet follows the line. Z shrinks the jitter as
            // energy fades.
            vx = 0.875f * (vx + r1 * 0.5f * Z * dynamics) + 0.125f * bx;
            vy = 0.875f * (vy + r2 * 0.5f * Z * dynamics) + 0.125f * by;
            M -= decrement;
            n += increment;
            if (depth < kMaxFlashes) {
                const int r3 = MP_rand();
                // The chance of branching grows with each step. From n = 0 and an increment of
                // 0.00000626, the product first reaches 1 at the fifth step, so no earlier step
                // can branch.
                if ((r3 & 0x7fff) < (int)(32767.0f * n)) {
                    // A branch gets 0.5 to 0.75 of the parent's width and remaining energy.
                    // Starting from energy 1, 0.75^25 is already below 0.001, so nesting dies out
                    // well before the depth limit.
                    const float f = (float)(MP_rand() & 0x7fff) / 32767.0f * 0.25f + 0.5f;
                    flashBolt(depth + 1, glow, 0, W, H, params, dynamics, f * A, f * M, 0.001f, n0, increment, x * s,
                              y * s, (bx + vx) * 0.5f * s, (by + vy) * 0.5f * s, red, green, blue);
                }
            }
        }
    }
}

} // namespace

extern "C" {

// Adds to glow without clearing it and continues from the generator's current state, so the caller
// zeroes the buffer and sets the seed first. Positions and steps must arrive multiplied by the
// square root of the preview scale.
int MP_calcFlash(float *glow, int level, int W, int H, MP_Params *params, float dynamics, float width, float energy,
                 float decrement, float n0, float increment, float x, float y, float bx, float by, float red,
                 float green, float blue)
{
    flashBolt(1, glow, level, W, H, params, dynamics, width, energy, decrement, n0, increment, x, y, bx, by, red, green,
              blue);
    return 0;
}

// Each component is read before the same index is written, which lets in and out be one picture.
void MP_TaskAddGlow_calcPixelFlash(TaskFuncParams tp)
{
    const FlashVars &V = MP_VarsOf<FlashVars>(tp);
    const FlashVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int k = 0; k < v.W * 3; ++k) {
            const float val = (float)v.in[row + k] / 65535.0f + v.factor * v.glow[row + k];
            v.out[row + k] = val > 1.0f ? 65535 : (uint16_t)(int)(65535.0f * val);
        }
    }
}

void MP_TaskLayer_calcPixelFlash(TaskFuncParams tp)
{
    const FlashVars &V = MP_VarsOf<FlashVars>(tp);
    const FlashVars &v = V;
    for (int y = tp.y_start; y < tp.y_end; ++y) {
        const size_t row = (size_t)y * v.W * 3;
        for (int x = 0; x < v.W; ++x) {
            const size_t o = row + 3 * (size_t)x;
            mp_put01(v.dst + o,
                     mp_layer_method_opacity(v.layerType, mp_pixel01(v.src + o), mp_pixel01(v.scratch + o), v.opacity));
        }
    }
}

int MP_calcPixelFlash(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    FlashVars V{};
    MP_LibGuard lock;
    if (W <= 0 || H <= 0 || !src || !dst || !params)
        return 0;
    double t0 = MP_UI_GetActualTime();
    const size_t pixels = (size_t)W * (size_t)H;
    // Twelve bytes hold three floats. This buffer is not freed here, whereas scratch is, on every
    // exit after its allocation.
    float *glow = (float *)MP_UpdateBuffer(pixels * 12);
    uint16_t *scratch = glow ? (uint16_t *)std::malloc(pixels * 6) : nullptr;
    if (!glow || !scratch) {
        C_AddMessage(category, progressstart + progressdelta);
        return MP_ERR_MEMORY;
    }
    const int geoRow = MP_ROW_GEO_Flash, layerRow = 8;
    MP_calcPrepareGeometry(W, H, geoRow, params);
    std::memset(glow, 0, pixels * 12);
    timerPrint(t0, "Clear Buffer");
    t0 = MP_UI_GetActualTime();

    const float p0 = MP_clamp(mp_finite_or(params->p[0][0], 0.25f), 0.0f, 1.0f);
    const float p1 = MP_clamp(mp_finite_or(params->p[1][0], 0.75f), 0.0f, 1.0f);
    const float p2 = MP_clamp(mp_finite_or(params->p[2][0], 0.2f), 0.0f, 1.0f);
    const float p3 = MP_clamp(mp_finite_or(params->p[3][0], 0.5f), 0.0f, 1.0f);
    const float p4 = MP_clamp(mp_finite_or(params->p[4][0], 0.5f), 0.0f, 1.0f);
    const float p5 = MP_clamp(mp_finite_or(params->p[5][0], 0.0f), 0.0f, 1.0f);
    const float psf = previewScale(params);
    const float s = std::sqrt(psf);
    // Line ends far outside the picture only lengthen the walk; bounded so a
    // file value cannot make it endless.
    auto end = [params](int i, float fallback) {
        // Maps 0..1 to -0.02..1.02, so an end can lie just outside the picture. At height 1000,
        // 0.1 becomes 84 and 0.8 becomes 812.
        return MP_clamp(mp_finite_or(params->p[6][i], fallback), -4.0f, 5.0f) * 1.04f - 0.02f;
    };
    const float ax = end(0, 0.5f) * (float)W, ay = end(1, 0.1f) * (float)H;
    const float bxp = end(2, 0.5f) * (float)W, byp = end(3, 0.8f) * (float)H;
    const float L = std::sqrt((bxp - ax) * (bxp - ax) + (byp - ay) * (byp - ay));

    MP_UI_SetRandomSeed(305419896);
    const int mixing = (int)(p5 * 1000.0f);
    for (int k = 0; k < mixing; ++k) {
        const unsigned r1 = (unsigned)MP_rand(), r2 = (unsigned)MP_rand();
        // Each round reseeds from two draws, so the slider picks another bolt by its number of
        // rounds, 0 to 1000. The unsigned sum wraps where a signed one could overflow.
        MP_UI_SetRandomSeed((int)((r1 << 16) + r2));
    }

    if (L > 0.0f) {
        const float A = (1.0f + 15.0f * p0) * psf;
        const float bx = (bxp - ax) / L * 0.70710677f, by = (byp - ay) / L * 0.70710677f;
        // Energy p1 lasts about 2 * L * p1 steps of some 0.7 pixels: L = 1000 and p1 = 0.75 give
        // 1500 steps, about 1060 pixels along the line.
        MP_calcFlash(glow, 1, W, H, params, 2.0f * p4, A, p1, 0.5f / L, 0.0f, std::pow(p2, 1.5f) * 0.00007f, ax * s,
                     ay * s, bx * s, by * s, MP_clamp(mp_finite_or(params->p[7][2], 0.31f), 0.0f, 1.0f),
                     MP_clamp(mp_finite_or(params->p[7][3], 0.31f), 0.0f, 1.0f),
                     MP_clamp(mp_finite_or(params->p[7][4], 0.35f), 0.0f, 1.0f));
    }
    timerPrint(t0, "Calc Streaks");
    t0 = MP_UI_GetActualTime();
    C_AddMessage(category, progressstart + 0.1f * progressdelta);

    V = FlashVars{};
    V.W = W;
    V.H = H;
    V.glow = glow;
    V.factor = 1.0f;
    V.in = src;
    V.out = scratch;
    // Holds the address of V, so fields changed later reach the following passes without a new
    // task block.
    TaskFuncParams TaskParams = MP_TaskOf(params, &V);
    MP_RunBlocks(MP_TaskAddGlow_calcPixelFlash, TaskParams, H, 0);
    timerPrint(t0, "Add Streaks to Image");
    t0 = MP_UI_GetActualTime();
    C_AddMessage(category, progressstart + 0.2f * progressdelta);

    const int aura = (int)((float)std::min(W, H) * 0.45f * p3 * psf);
    // Blurs glow in place. For 1000 x 800, p3 = 0.5 and scale 1, aura is 180; below 8 the blur is
    // skipped. On failure dst is still unwritten.
    if (aura / 8 >= 1 && MP_MT_BlurFloat3BufferKernelSize(aura, 8, W, H, glow, glow, 12, 12) < 0) {
        std::free(scratch);
        C_AddMessage(category, progressstart + progressdelta);
        return MP_ERR_STEP;
    }
    timerPrint(t0, "gauss-soften Aura");
    t0 = MP_UI_GetActualTime();
    V.factor = 13.0f * p3;
    // V.out is still scratch, so this pass adds the aura on top of the first result.
    V.in = scratch;
    MP_RunBlocks(MP_TaskAddGlow_calcPixelFlash, TaskParams, H, 0);
    timerPrint(t0, "Add Aura to Image");
    C_AddMessage(category, progressstart + 0.9f * progressdelta);

    // dst is written only from here on, when the glow passes no longer need src.
    V.src = src;
    V.scratch = scratch;
    V.dst = dst;
    MP_SetLayer(V, params, layerRow);
    if (mpart::useFullTask(params, layerRow))
        MP_RunBlocks(MP_TaskLayer_calcPixelFlash, TaskParams, H, 0);
    else
        std::memcpy(dst, scratch, pixels * 6);
    std::free(scratch);
    C_AddMessage(category, progressstart + progressdelta);
    return 0;
}

} // extern "C"
