/*
 * Photo styles: kernels whose look comes from a fixed chain of other kernels.
 *
 * A style copies its parameter block once, writes the rows each step needs
 * (fixed values and values derived from its own few sliders), runs the steps
 * through the dispatcher over a working copy of its own (source -> copy for
 * the first step, in place after that) and finally lays the copy over the
 * source with its own layer mode, opacity and selective geometry.
 *
 * The working copy is allocated here, never taken from the shared scratch
 * buffer: the inner kernels use that one themselves. A step that fails makes
 * the whole style fail: the destination is not written and the progress
 * statics are given back as they came, so no half-made picture goes out.
 */
#include "colour/mp_colour.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_kernel_rows.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

using namespace mpcolour;

// Frame data plus the finished working copy, which finalBlend indexes as three uint16_t per pixel,
// W pixels to a row without padding. The pointer is borrowed from the Recipe, so the Recipe has to
// stay alive until the block run is over.
struct StyleVars : MP_FrameVars {
    const uint16_t *effect;
};

/* The final blend of every style: the working copy laid over the source; the
 * geometry row is the one the style prepared last. */
void finalBlend(TaskFuncParams tp)
{
    const StyleVars &V = MP_VarsOf<StyleVars>(tp);
    const uint16_t *eff = V.effect;
    const int W = V.W;
    MP_FullTaskRect<MP_Outside::RoundTrip>(
        tp.params, V.src, V.dst, W, 0, W, tp.y_start, tp.y_end, V.layerType, V.layerOpacity,
        [eff, W](int x, int y, MP_float3, const uint16_t *) { return mp_pixel01(eff + ((size_t)y * W + x) * 3); });
}


/* Window of a step: none (the table stays as the last step left it), the
 * caller's (the table the caller built for the style) or a radius K. */
constexpr int kNoWindow = -2;
// Both modes are negative so that a radius of 0 still counts as a real one; run() builds a table
// for any window >= 0.
constexpr int kCallerWindow = -1;

// The masks hold only the heights of six supports; spline() places them at x = 0, 0.2, 0.4, 0.6,
// 0.8 and 1. The shadow mask, for example, peaks with 1 at x = 0.2 and has dropped to 0.05 at x =
// 0.8, while the highlight mask peaks at 0.8.
const float kFullMask[6] = {1, 1, 1, 1, 1, 1};
const float kMidMask[6] = {0, 0.8f, 1, 1, 0.8f, 0};
const float kGlowMask[6] = {0, 0.6f, 1, 1, 0.6f, 0};
const float kShadowMask[6] = {0, 1, 0.35f, 0.1f, 0.05f, 0};
const float kHighlightMask[6] = {0, 0.1f, 0.25f, 0.65f, 1, 0};
const float kSummerGrainMask[6] = {0.3f, 0.8f, 1, 1, 0.8f, 0.3f};

/* A slider value of the caller's block; a non-finite value (from a file) is
 * replaced by the catalogue default. */
float sl(const MP_Params *p, int row, float def) { return mp_finite_or(p->p[row][0], def); }

// Searches the dispatcher rows for an exact name match. An unlisted name and a listed one with a
// null kernel give the same answer, false; run() needs this only for the opening step of a chain.
bool rowBound(const char *name)
{
    for (int i = 0; i < MP_DispatchRowCount(); ++i)
        if (std::strcmp(MP_DispatchRowName(i), name) == 0)
            return MP_DispatchRowKernel(i) != nullptr;
    return false;
}

// State of one style run. The order is begin(), optionally keepGeometry(), the steps, then exactly
// one of finish() or fail(), since those two give the progress statics back. The caller's block
// in_ keeps the real sliders, while sp_ is a scratch block whose rows are overwritten from step to
// step; a style body therefore reads its sliders from the caller's block, not from p().
class Recipe {
public:
    Recipe(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *in, int comboRow, int geoRow, int steps,
           bool scaleProgress)
        : W_(W), H_(H), src_(src), dst_(dst), in_(in), comboRow_(comboRow), geoRow_(geoRow), steps_(steps),
          scale_(scaleProgress)
    {
    }
    // Covers the early exits too: the pointers start as null, and free() accepts null when begin()
    // or keepGeometry() got only part of the memory.
    ~Recipe()
    {
        free(work_);
        free(sp_);
        free(keptGeo_);
    }
    // The object owns three malloc blocks, so a copy would free them twice.
    Recipe(const Recipe &) = delete;
    Recipe &operator=(const Recipe &) = delete;

    /* Working copy and step parameters; false when either can't be had
     * (nothing else has been done then). */
    bool begin()
    {
        // Six bytes per pixel: three 16-bit channels. The casts to size_t come before the
        // multiplication, so the product isn't formed in int.
        work_ = static_cast<uint16_t *>(malloc((size_t)W_ * (size_t)H_ * 6));
        sp_ = static_cast<MP_Params *>(malloc(sizeof(MP_Params)));
        if (!work_ || !sp_)
            return false;
        *sp_ = *in_;
        // The progress statics are saved only once both allocations have succeeded. With scaling,
        // the span is divided evenly: a delta of 1 over 4 steps gives a share of 0.25 and step
        // starts at offsets 0, 0.25, 0.5 and 0.75. Without scaling, the steps all get the full
        // span and the same start.
        cat0_ = category;
        start0_ = progressstart;
        delta0_ = progressdelta;
        share_ = scale_ ? delta0_ / (float)steps_ : delta0_;
        start_ = start0_;
        return true;
    }

    /* Each step's geometry row receives this copy of the caller's row in
     * place of zeros (the season style applies its shape in every step). */
    bool keepGeometry()
    {
        // Takes the size of a whole parameter row, the same size run() copies back. A non-null
        // keptGeo_ is also the switch that makes run() use this copy instead of zeros.
        keptGeo_ = static_cast<float *>(malloc(sizeof(in_->p[0])));
        if (!keptGeo_)
            return false;
        std::memcpy(keptGeo_, in_->p[geoRow_], sizeof(in_->p[0]));
        return true;
    }

    MP_Params &p() { return *sp_; }
    uint16_t *work() { return work_; }

    // Sets column 0 only. The other columns keep what the caller's block or an earlier step put
    // there, so a step must set whatever its kernel reads from the row.
    void slider(int row, float v) { sp_->p[row][0] = v; }
    void pos(int row, float x, float y)
    {
        sp_->p[row][0] = x;
        sp_->p[row][1] = y;
    }
    // Uses columns 2 to 4, so it leaves alone the two columns that slider() and pos() write in the
    // same row.
    void colour(int row, float r, float g, float b)
    {
        sp_->p[row][2] = r;
        sp_->p[row][3] = g;
        sp_->p[row][4] = b;
    }
    // Stores the supports as x, y pairs in the row's first 12 columns, with x in steps of 0.2:
    // y[3] goes to column 7, next to its x of 0.6 in column 6. The values are copied, so a mask
    // that is local to a style body is fine.
    void spline(int row, const float y[6])
    {
        for (int i = 0; i < 6; ++i) {
            sp_->p[row][2 * i] = 0.2f * (float)i;
            sp_->p[row][2 * i + 1] = y[i];
        }
    }
    void spline(int row, float y0, float y1, float y2, float y3, float y4, float y5)
    {
        const float y[6] = {y0, y1, y2, y3, y4, y5};
        spline(row, y);
    }

    /* Runs one step of the chain. Returns false when the step failed; the
     * style then ends with fail(). */
    bool run(const char *kernel, int comboRow, int geoRow, int window = kNoWindow, float type = 0.0f,
             float opacity = 100.0f)
    {
        // Radius steps overwrite the table in sp_, so a step that wants the caller's window has to
        // fetch it again, together with lx_max. With kNoWindow neither branch runs and the kernel
        // sees the table of the last step that set one, or the caller's if none has.
        if (window == kCallerWindow) {
            std::memcpy(sp_->lx, in_->lx, sizeof(sp_->lx));
            sp_->lx_max = in_->lx_max;
        } else if (window >= 0) {
            // The radius is given for full size and scaled to the picture at hand: 50 with a
            // preview factor of 0.5 and a unit multiplier of 1 becomes 25. The limits passed along
            // are 0 and MP_MAX_KERNEL_HEIGHT.
            const float r = (float)window * sp_->previewscalingfactor * sp_->unit_kernel_multiplier;
            MP_setKernelSuperquadricTable(MP_ParamInt(r, 0, MP_MAX_KERNEL_HEIGHT), sp_);
        }
        // The layer and geometry rows sit at different indices for different kernels, and an
        // earlier step may have used the same rows for sliders. They are therefore written last,
        // just before the call, and must not overlap the slider rows of this step.
        sp_->p[comboRow][0] = type;
        sp_->p[comboRow][1] = opacity;
        if (keptGeo_)
            std::memcpy(sp_->p[geoRow], keptGeo_, sizeof(sp_->p[0]));
        else
            std::memset(sp_->p[geoRow], 0, sizeof(sp_->p[0]));
        // The flag came over with the caller's block and may also be left from the previous step,
        // so it is cleared again for each call.
        sp_->geometry_needed = 0;
        // Only the opening step reads the source; later ones read and write the working copy.
        // Since first() depends on done_, advance() must not be called before something has filled
        // work_.
        uint16_t *input = first() ? src_ : work_;
        /* A kernel that is not in the library yet leaves its destination
         * alone; the chain then starts from the source itself. */
        if (first() && !rowBound(kernel))
            std::memcpy(work_, src_, (size_t)W_ * (size_t)H_ * 6);
        const int r =
            MP_UI_executeKernel(kernel, (uint32_t)W_, (uint32_t)H_, input, work_, 6, 6, sp_, cat0_, start_, share_);
        // Only a negative result is a failure. The step is not counted then, and the body is
        // expected to return false at once so that runStyle() calls fail().
        if (r < 0)
            return false;
        advance();
        return true;
    }

    /* A step of the chain that runs on the calling thread (the colour map):
     * progress moves on as for a kernel step. */
    void advance()
    {
        // done_ counts with or without progress scaling, because first() relies on it to choose
        // the input buffer.
        ++done_;
        if (scale_)
            start_ += share_;
    }
    bool first() const { return done_ == 0; }

    /* The end: the working copy laid over the source (or copied out). */
    int finish()
    {
        // Works on the caller's block and the style's own geometry row, not on sp_, and comes
        // before the test for the full blend and before the frame is set up from the same block.
        MP_calcPrepareGeometry(W_, H_, geoRow_, in_);
        if (MP_UseFullTask(in_, comboRow_)) {
            StyleVars V{};
            MP_SetFrame(V, W_, H_, src_, dst_, in_, comboRow_);
            // Set after MP_SetFrame, which fills the shared part of the frame; work_ stays
            // allocated until the Recipe is destroyed, which is after the blocks have run.
            V.effect = work_;
            TaskFuncParams TP = MP_TaskOf(in_, &V);
            MP_RunBlocks(finalBlend, TP, H_, 0);
        } else {
            std::memcpy(dst_, work_, (size_t)W_ * (size_t)H_ * 6);
        }
        category = cat0_;
        // The end position is computed from steps_ rather than taken from start_, so it doesn't
        // depend on how many times advance() ran. With start 0, delta 1 and 4 steps it is 1, and
        // the delta left behind is the share of 0.25.
        progressstart = scale_ ? start0_ + (float)steps_ * share_ : start0_;
        progressdelta = share_;
        return 0;
    }

    /* A step failed: the destination stays as it was and the progress
     * statics are the caller's again. */
    int fail()
    {
        category = cat0_;
        progressstart = start0_;
        progressdelta = delta0_;
        return MP_ERR_STEP;
    }

private:
    int W_, H_;
    uint16_t *src_, *dst_;
    MP_Params *in_;
    int comboRow_, geoRow_, steps_;
    bool scale_;
    uint16_t *work_ = nullptr;
    MP_Params *sp_ = nullptr;
    float *keptGeo_ = nullptr;
    int done_ = 0;
    int cat0_ = 0;
    float start0_ = 0, delta0_ = 0, share_ = 0, start_ = 0;
};

/* Runs a style body: false from the body means a step failed. */
template <class Body>
int runStyle(int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params, int comboRow, int geoRow, int steps,
             bool scaleProgress, Body &&body, bool keepGeo = false)
{
    // The guard is the first object made and so the last destroyed: it spans the argument checks,
    // the whole chain and the release of the Recipe's buffers.
    MP_LibGuard guard;
    if (!src || !dst || !params)
        return MP_ERR_ARGUMENT;
    // An empty picture counts as success with nothing to do. Testing here also keeps zero and
    // negative sizes away from the size_t casts in begin().
    if (W <= 0 || H <= 0)
        return 0;
    // steps must equal the number of times the body advances, counting run() calls and direct
    // advance() calls; with scaling on, a wrong count gives the steps shares that don't add up to
    // the caller's span.
    Recipe r(W, H, src, dst, params, comboRow, geoRow, steps, scaleProgress);
    // Returns without fail(), which is enough here because begin() and keepGeometry() only read
    // the progress statics and write neither them nor the destination.
    if (!r.begin() || (keepGeo && !r.keepGeometry()))
        return MP_ERR_MEMORY;
    if (!body(r))
        return r.fail();
    return r.finish();
}

/* The cross-development curve of strength t. */
void crossCurve(Recipe &r, int row, float t)
{
    // At t = 0 the supports lie on the straight line. At t = 0.5 they are 0.2975, 0.4475, 0.5525
    // and 0.7025, which lifts the dark end, lowers the bright end and flattens the middle; a
    // negative t bends the other way and steepens the middle.
    r.spline(row, 0.0f, 0.2f + 0.195f * t, 0.4f + 0.095f * t, 0.6f - 0.095f * t, 0.8f - 0.195f * t, 1.0f);
}

bool dynLum(Recipe &r, float H)
{
    r.slider(0, H);
    r.slider(1, 0.0f);
    return r.run("MP_calcPixelDynamicLuminance", 2, 3);
}

// Rows 0 to 2 are rewritten here on each call, so what earlier steps left in them has no effect.
// Styles without a mask of their own get the midtone one.
bool grain(Recipe &r, float K, const float *mask = kMidMask)
{
    r.slider(0, K);
    r.slider(1, 0.1f);
    r.spline(2, mask);
    return r.run("MP_calcPixelAddGrain", 3, 4);
}

// The fixed windows used with this helper are 500 times the radius: 0.1 goes with 50, 0.3 with 150
// and 1.0 with 500. Change the two together.
bool localContrast(Recipe &r, float radius, float strength, const float *mask, int window)
{
    r.slider(0, radius);
    r.slider(1, strength);
    r.spline(2, mask);
    return r.run("MP_calcPixelLocalContrast", 3, 4, window);
}

bool lightShadow(Recipe &r, float lights, float shadows)
{
    r.slider(0, 1.0f);
    r.slider(1, 0.0f);
    r.slider(2, lights);
    r.slider(3, shadows);
    return r.run("MP_calcPixelLightShadow", 4, 5);
}

// The ends are pinned at 0 and 1; callers choose the heights at x = 0.2, 0.4, 0.6 and 0.8.
bool gradation(Recipe &r, float y1, float y2, float y3, float y4)
{
    r.spline(0, 0.0f, y1, y2, y3, y4, 1.0f);
    return r.run("MP_calcPixelGradationLagrange", 1, 2);
}

bool centerLight(Recipe &r, float mid, float border, float X, float Y)
{
    r.slider(0, mid);
    r.slider(1, border);
    r.slider(2, 1.0f);
    r.pos(3, X, Y);
    return r.run("MP_calcPixelCenterLight", 4, 5);
}

// The style's intensity enters as the step's layer opacity, not as a slider: I = 0.5 runs it at 50
// percent. The window is the table the caller supplied.
bool focus(Recipe &r, float soft, float X, float Y, float I)
{
    r.slider(0, soft);
    r.slider(1, 0.7f);
    r.pos(2, X, Y);
    return r.run("MP_calcPixelFocus", 3, 4, kCallerWindow, 6.0f, 100.0f * I);
}

bool bloom(Recipe &r, float radius, float strength, float temperature, const float *mask, int window)
{
    r.slider(0, radius);
    r.slider(1, strength);
    r.slider(2, temperature);
    r.spline(3, mask);
    return r.run("MP_calcPixelImageBloom", 4, 5, window);
}

bool basicTools(Recipe &r, float bright, float contrast, float gamma, const float *mask)
{
    r.slider(0, bright);
    r.slider(1, contrast);
    r.slider(2, gamma);
    r.spline(3, mask);
    return r.run("MP_calcPixelBasicTools", 4, 5);
}

/* Low-Key and High-Key: three rounds of local contrast at growing radii,
 * each followed by the tone curve. */
bool keyRounds(Recipe &r, const MP_Params *in, const float *mask, const float curve[4])
{
    // Sliders 1 to 3 mean the same in both key styles, which is why this helper can read them
    // itself. With the defaults, soft is 0.25 - 0.2 * 0.5 = 0.15 and detail is 0.25 + 0.5 * 0.25 =
    // 0.375.
    const float D = sl(in, 1, 0.25f), F = sl(in, 2, 0.4f), S = sl(in, 3, 0.5f);
    const float soft = 0.25f - 0.2f * S, detail = 0.25f + 0.5f * D;
    r.slider(0, 0.5f * F);
    r.spline(1, kFullMask);
    if (!r.run("MP_calcPixelColorIntensity", 2, 3))
        return false;
    if (!localContrast(r, 0.05f, soft, kFullMask, 25))
        return false;
    const float radii[3] = {0.1f, 0.2f, 0.3f};
    const int windows[3] = {50, 100, 150};
    // Rewrites rows 0 to 4 as it goes. With the two steps before the loop and the two after it,
    // the helper makes 10 steps; the step counts of both key styles are based on that number.
    for (int k = 0; k < 3; ++k) {
        if (!localContrast(r, radii[k], detail, mask, windows[k]))
            return false;
        if (!gradation(r, curve[0], curve[1], curve[2], curve[3]))
            return false;
    }
    if (!localContrast(r, 0.1f, soft, kFullMask, 50))
        return false;
    r.slider(0, 0.0f);
    return r.run("MP_calcPixelWeighedBW", 1, 2);
}

/* One season value: the table row's five supports mixed at q + f. */
float season(const float s[5], int q, float f) { return (1.0f - f) * s[q] + f * s[q + 1]; }

// One row per slider and one column per support along the year. The first and last columns are
// equal in each row, so the end of the year joins its beginning without a jump; keep them equal
// when changing a value.
const float kSeason[10][5] = {
    {0.25f, 0.5f, 0.5f, 0.95f, 0.25f}, {0.28f, 0.55f, 0.57f, 0.92f, 0.28f}, {0.3f, 0.8f, 0.62f, 0.8f, 0.3f},
    {0.4f, 0.85f, 0.58f, 0.65f, 0.4f}, {0.5f, 0.55f, 0.5f, 0.43f, 0.5f},    {0.5f, 0.5f, 0.5f, 0.42f, 0.5f},
    {0.46f, 0.5f, 0.5f, 0.47f, 0.46f}, {0.4f, 0.5f, 0.5f, 0.5f, 0.4f},      {0.28f, 0.4f, 0.5f, 0.39f, 0.28f},
    {0.1f, 0.45f, 0.5f, 0.25f, 0.1f},
};

} // namespace

extern "C" {

/* The Indian Summer colour map: greens and yellows turned toward red and
 * lifted in value and saturation; blue-led, black and grey pixels unchanged. */
void MP_TaskMap_calcPixelStyleIndianSummer(int W, int H, const uint16_t *in, uint16_t *out, float a, float ds, float dv)
{
    if (!in || !out || W <= 0 || H <= 0)
        return;
    const float k = 1.0f / 65535.0f;
    const size_t n = (size_t)W * (size_t)H;
    for (size_t i = 0; i < n; ++i) {
        // The three channels are read before any is written, so in and out may be the same buffer.
        const uint16_t *s = in + 3 * i;
        uint16_t *d = out + 3 * i;
        const float r = (float)s[0] * k, g = (float)s[1] * k, b = (float)s[2] * k;
        const float M = std::max(r, std::max(g, b));
        // Copied bit for bit: pixels where blue is the maximum, ties included, pixels below 0.001
        // (65 counts or less), and near-greys whose channel differences are all under 0.05. A hue
        // computed from such small differences would be unstable.
        if (b >= M || M < 0.001f ||
            (std::fabs(r - g) < 0.05f && std::fabs(r - b) < 0.05f && std::fabs(g - b) < 0.05f)) {
            const uint16_t c0 = s[0], c1 = s[1], c2 = s[2];
            d[0] = c0;
            d[1] = c1;
            d[2] = c2;
            continue;
        }
        const float m = std::min(r, std::min(g, b));
        float dd = M - m;
        if (!(dd > 0.0f))
            dd = 0.001f;
        float v = M, sat = dd / M, h;
        if (r == M)
            h = 60.0f * (g - b) / dd;
        else if (g == M)
            h = 60.0f * ((b - r) / dd + 2.0f);
        else
            h = 60.0f * ((r - g) / dd + 4.0f);
        // With red as the maximum and blue above green the hue comes out negative; adding 360
        // brings it into the range the sextant switch expects.
        if (h < 0.0f)
            h += 360.0f;
        // Only hues from 50 up to 130 with some saturation are changed. The weight rises from 0 at
        // 50 to 1 at 75, so there is no visible edge toward orange.
        if (sat > 0.1f && h >= 50.0f && h < 130.0f) {
            const float w = h < 75.0f ? (h - 50.0f) / 25.0f : 1.0f;
            // The turn shrinks as the pixel gets brighter. For r, g, b = 0.5, 0.6, 0.2 the hue is
            // 75 and the weight 1; with a = 0.6 the shift is 0.6 * 75 * sqrt(0.4), about 28.5,
            // which gives a hue of about 46.5.
            h -= a * h * w * std::sqrt(1.0f - M);
            if (h < 0.0f)
                h += 360.0f;
            else if (h >= 360.0f)
                h -= 360.0f;
            v = mp_clampf(M + dv, 0.0f, 1.0f);
            sat += ds;
            if (sat > 1.0f)
                sat = 1.0f;
            // Written as a negated comparison so that a NaN saturation also ends up at the lower
            // limit.
            if (!(sat >= 0.001f))
                sat = 0.001f;
        }
        const float hh = h * (1.0f / 60.0f);
        const float fi = std::floor(hh);
        const float f = hh - fi;
        const float p = v * (1.0f - sat), q = v * (1.0f - sat * f), t = v * (1.0f - sat * (1.0f - f));
        // Starts from the source values, so a hue outside the six sextants, or a NaN one, leaves
        // the colour as it was.
        float R = r, G = g, B = b;
        if (fi >= 0.0f && fi < 6.0f) {
            switch ((int)fi) {
            case 0:
                R = v;
                G = t;
                B = p;
                break;
            case 1:
                R = q;
                G = v;
                B = p;
                break;
            case 2:
                R = p;
                G = v;
                B = t;
                break;
            case 3:
                R = p;
                G = q;
                B = v;
                break;
            case 4:
                R = t;
                G = p;
                B = v;
                break;
            default:
                R = v;
                G = p;
                B = q;
                break;
            }
        }
        d[0] = (uint16_t)MP_ParamInt(65535.0f * R, 0, 65535);
        d[1] = (uint16_t)MP_ParamInt(65535.0f * G, 0, 65535);
        d[2] = (uint16_t)MP_ParamInt(65535.0f * B, 0, 65535);
    }
}

int MP_calcPixelStyleCross(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    // Rows 6 and 7 are the style's layer and geometry rows in the caller's block; the row numbers
    // inside the body belong to the kernels being called.
    return runStyle(W, H, src, dst, params, 6, 7, 4, true, [params](Recipe &r) {
        const float sR = sl(params, 0, 0.5f) - 0.5f, sG = sl(params, 1, 0.5f) - 0.5f, sB = sl(params, 2, 0.5f) - 0.5f;
        const float Hh = sl(params, 3, 0.55f), K = sl(params, 4, 0.2f), Vg = sl(params, 5, 0.3f);
        // Each channel's strength is lowered by a quarter of the other two. With red at 1 and the
        // others at 0.5, red gets t = 0.5 while green and blue get -0.125, so their curves bend
        // the opposite way.
        crossCurve(r, 0, sR - 0.25f * (sG + sB));
        crossCurve(r, 1, sG - 0.25f * (sB + sR));
        crossCurve(r, 2, sB - 0.25f * (sR + sG));
        if (!r.run("MP_calcPixelColorGradation", 3, 4))
            return false;
        if (!dynLum(r, Hh) || !grain(r, K))
            return false;
        r.slider(0, 0.75f);
        r.slider(1, 0.05f);
        for (int k = 2; k <= 5; ++k)
            r.slider(k, Vg);
        r.spline(6, kFullMask);
        return r.run("MP_calcPixelSoftBorderlight", 7, 8);
    });
}

int MP_calcPixelStyleLomo(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 7, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.15f);
        // The centre is read once from the caller's row 3, since that row of the scratch block is
        // reused by the steps; centre light and focus thus share the same point.
        const float X = mp_finite_or(params->p[3][0], 0.5f), Y = mp_finite_or(params->p[3][1], 0.5f);
        if (!centerLight(r, 0.5f + 0.15f * I, 0.5f - 0.5f * I, X, Y))
            return false;
        if (!basicTools(r, 0.5f - 0.05f * I, 0.5f + 0.25f * I, 0.5f, kMidMask))
            return false;
        if (!focus(r, 0.2f, X, Y, I))
            return false;
        r.slider(0, 0.5f + 0.15f * I);
        r.slider(1, 0.5f + 0.1f * I);
        r.slider(2, 0.5f - 0.075f * I);
        if (!r.run("MP_calcPixelGammaColor", 3, 4))
            return false;
        if (!gradation(r, 0.2f + 0.04f * I, 0.4f + 0.03f * I, 0.6f, 0.8f))
            return false;
        return dynLum(r, Hh) && grain(r, K);
    });
}

int MP_calcPixelStyleHolga(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 6, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.75f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.25f);
        const float X = mp_finite_or(params->p[3][0], 0.5f), Y = mp_finite_or(params->p[3][1], 0.5f);
        r.slider(0, 1.0f);
        r.slider(1, 1.0f);
        r.slider(2, 0.0f);
        r.slider(3, 0.0f);
        r.pos(4, X, Y);
        // As in focus(), the intensity controls this step through its opacity, here 100 * I, while
        // the sliders stay fixed.
        if (!r.run("MP_calcPixelChromaticMove", 5, 6, kNoWindow, 1.0f, 100.0f * I))
            return false;
        if (!focus(r, 0.16f, X, Y, I))
            return false;
        if (!lightShadow(r, 0.5f - 0.3f * I, 0.5f + 0.25f * I))
            return false;
        if (!centerLight(r, 0.5f + 0.25f * I, 0.5f - 0.4f * I, X, Y))
            return false;
        return dynLum(r, Hh) && grain(r, K);
    });
}

int MP_calcPixelStyleInfrared(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 3, 4, 6, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.6f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.0f);
        if (!localContrast(r, 0.1f, 0.25f - 0.25f * I, kFullMask, 50))
            return false;
        if (!dynLum(r, Hh))
            return false;
        r.slider(0, 0.0f);
        r.slider(1, 0.5f * I);
        r.slider(2, 0.0f);
        if (!r.run("MP_calcPixelColorFilter", 3, 4))
            return false;
        // The second filter pass reads the result of the first, so these two calls can't be
        // swapped or merged. The three sliders are set again because they share rows 0 to 2.
        r.slider(0, 0.291f);
        r.slider(1, 0.95f * I);
        r.slider(2, 1.0f);
        if (!r.run("MP_calcPixelColorFilter", 3, 4))
            return false;
        if (!bloom(r, 0.1f, 0.3f * I, 0.348148f, kGlowMask, 50))
            return false;
        return grain(r, K);
    });
}

int MP_calcPixelStyleButtercream(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 7, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.1f);
        const float cr = mp_finite_or(params->p[3][2], 0.63f), cg = mp_finite_or(params->p[3][3], 0.4f),
                    cb = mp_finite_or(params->p[3][4], 0.4f);
        if (!lightShadow(r, 0.5f - 0.25f * I, 0.5f + 0.25f * I))
            return false;
        r.slider(0, 0.8f * I);
        // Row 1 is written again for the sepia step below, with a fixed colour; only this mix uses
        // the caller's colour.
        r.colour(1, cr, cg, cb);
        if (!r.run("MP_calcPixelColorMix", 2, 3))
            return false;
        r.spline(0, 1.0f, 0.8f, 0.2f, 0.04f, 0.02f, 0.0f);
        r.colour(1, 0.1f, 0.1f, 0.8f);
        if (!r.run("MP_calcPixelSepia", 2, 3, kNoWindow, 0.0f, 100.0f * I))
            return false;
        if (!localContrast(r, 0.1f, 0.25f - 0.25f * I, kMidMask, kCallerWindow))
            return false;
        if (!basicTools(r, 0.5f, 0.5f, 0.5f + 0.25f * I, kFullMask))
            return false;
        return dynLum(r, Hh) && grain(r, K);
    });
}

int MP_calcPixelStyleIndianSummer(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 5, 6, 3, true, [params, W, H, src](Recipe &r) {
        const float I = sl(params, 0, 0.6f), Hh = sl(params, 1, 0.55f), S = sl(params, 2, 0.65f);
        const float K = sl(params, 3, 0.0f), E = sl(params, 4, 0.0f);
        // The map fills the working copy directly from the source. Sliders at 0.5 give no offset;
        // the defaults 0.65 and 0.55 give a saturation lift of 0.06 and a value lift of 0.02.
        MP_TaskMap_calcPixelStyleIndianSummer(W, H, src, r.work(), I, 0.2f * 2.0f * (S - 0.5f),
                                              0.2f * 2.0f * (Hh - 0.5f));
        // Must directly follow the map: it marks the working copy as filled, and without it the
        // next kernel would read the source again and lose the map's result.
        r.advance();
        if (E > 0.001f) {
            if (!bloom(r, 0.05f, 0.75f * E, 0.348148f, kGlowMask, 25))
                return false;
        } else {
            // A skipped effect still takes its share of the progress, so grain starts at the third
            // slot whether or not bloom ran.
            r.advance();
        }
        if (K > 0.001f)
            return grain(r, K, kSummerGrainMask);
        r.advance();
        return true;
    });
}

int MP_calcPixelStyleLowKey(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 10, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f);
        // At I = 0 the curve is the straight line; at 0.5 it is 0.135, 0.29, 0.48 and 0.76.
        // keyRounds applies it three times, so a small change here adds up.
        const float curve[4] = {0.2f - 0.13f * I, 0.4f - 0.22f * I, 0.6f - 0.24f * I, 0.8f - 0.08f * I};
        return keyRounds(r, params, kShadowMask, curve);
    });
}

int MP_calcPixelStyleHighKey(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    // 11 steps: the 10 of keyRounds and the tint that follows.
    return runStyle(W, H, src, dst, params, 5, 6, 11, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f), B = sl(params, 4, 0.0f);
        const float curve[4] = {0.2f + 0.08f * I, 0.4f + 0.24f * I, 0.6f + 0.22f * I, 0.8f + 0.13f * I};
        if (!keyRounds(r, params, kHighlightMask, curve))
            return false;
        r.slider(0, 0.5f * B);
        r.spline(1, kFullMask);
        return r.run("MP_calcPixelColorTint", 2, 3);
    });
}

int MP_calcPixelStyleLithPrint(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 7, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.75f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.4f);
        const float cr = mp_finite_or(params->p[3][2], 0.98f), cg = mp_finite_or(params->p[3][3], 0.82f),
                    cb = mp_finite_or(params->p[3][4], 0.63f);
        if (!gradation(r, 0.2f - 0.18f * I, 0.4f - 0.12f * I, 0.6f + 0.05f * I, 0.8f + 0.1f * I))
            return false;
        if (!localContrast(r, 0.1f, 0.25f - 0.25f * I, kMidMask, 50))
            return false;
        // The same local contrast a second time at ten times the radius. The first pass weakens
        // from 0.25 to 0 as the intensity grows, while this one strengthens from 0.25 to 0.75.
        if (!localContrast(r, 1.0f, 0.25f + 0.5f * I, kMidMask, 500))
            return false;
        r.spline(0, kFullMask);
        r.colour(1, cr, cg, cb);
        if (!r.run("MP_calcPixelSepia", 2, 3))
            return false;
        const float m[6] = {0.0f, 0.04f, 0.1f, 0.6f, 0.8f, 1.0f};
        if (!bloom(r, 0.15f, I, 0.353851852f, m, 75))
            return false;
        return dynLum(r, Hh) && grain(r, K);
    });
}

int MP_calcPixelStyleDragan(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 4, 5, 9, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f), Hh = sl(params, 1, 0.5f), D = sl(params, 2, 0.5f), F = sl(params, 3, 0.5f);
        r.slider(0, 0.3f * I);
        r.slider(1, 1.0f - F);
        r.spline(2, kMidMask);
        if (!r.run("MP_calcPixelBleachBypass", 3, 4))
            return false;
        if (!localContrast(r, 0.1f, 0.25f - 0.125f * I, kFullMask, 50))
            return false;
        r.slider(0, 0.1f);
        r.slider(1, 0.1f * I + 0.5f * D);
        r.slider(2, I);
        r.spline(3, kFullMask);
        if (!r.run("MP_calcPixelEnhance", 4, 5, 50))
            return false;
        if (!localContrast(r, 0.3f, 0.25f + 0.5f * I, kMidMask, 150))
            return false;
        if (!localContrast(r, 1.0f, 0.25f + 0.5f * I, kMidMask, 500))
            return false;
        const char *const chain[3] = {"MP_calcPixelSharpen", "MP_calcPixelDeNoiseAverage", "MP_calcPixelSharpen"};
        // The three kernels share one row layout, so one loop serves them. The average denoise
        // sits between the two sharpening passes, and the order matters since each works on the
        // result before it.
        for (const char *k : chain) {
            r.slider(0, I);
            r.spline(1, kFullMask);
            if (!r.run(k, 2, 3))
                return false;
        }
        return dynLum(r, Hh);
    });
}

int MP_calcPixelStyleOrton(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 3, 4, 6, true, [params](Recipe &r) {
        const float I = sl(params, 0, 0.5f), Hh = sl(params, 1, 0.5f), K = sl(params, 2, 0.1f);
        if (!basicTools(r, 0.5f, 0.5f, 0.5f + 0.1f * I, kMidMask))
            return false;
        r.slider(0, 0.2f);
        r.slider(1, 0.5f);
        r.spline(2, kMidMask);
        if (!r.run("MP_calcPixelImageSmooth", 3, 4, kCallerWindow, 0.0f, 100.0f * I))
            return false;
        if (!localContrast(r, 0.2f, 0.25f + 0.5f * I, kMidMask, kCallerWindow))
            return false;
        r.slider(0, 0.5f);
        r.slider(1, I);
        r.spline(2, 0.0f, 0.8f, 1.0f, 0.9f, 0.5f, 0.0f);
        if (!r.run("MP_calcPixelSoftRGBContrast", 3, 4))
            return false;
        return dynLum(r, Hh) && grain(r, K);
    });
}

int MP_calcPixelYeartime(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    // Progress isn't scaled and the caller's geometry is kept, so keepGeometry() has already
    // copied the geometry row before this body starts.
    return runStyle(
        W, H, src, dst, params, 1, 2, 3, false,
        [params, W, H](Recipe &r) {
            MP_calcPrepareGeometry(W, H, MP_ROW_GEO_Yeartime, params);
            /* The day as a place in the season table; values above the
             * slider's end stay in its last interval. */
            const float D = mp_clampf(sl(params, 0, 0.5f), 0.0f, 1.0f);
            // The factor 0.9999 keeps u below 4, so a day value of 1 gives u = 3.9996, q = 3 and f
            // = 0.9996 instead of pointing past the last interval. A value of 0.5 gives u =
            // 1.9998, practically the middle support.
            const float u = D * 4.0f * 0.9999f;
            const int q = mp_clampi((int)u, 0, 3);
            const float f = u - (float)q;
            for (int k = 0; k < 8; ++k)
                r.slider(k, season(kSeason[k], q, f));
            if (!r.run("MP_calcPixelColorPalette", 8, 9))
                return false;
            r.slider(0, season(kSeason[8], q, f));
            r.spline(1, kFullMask);
            if (!r.run("MP_calcPixelColorTemperature", 2, 3))
                return false;
            return lightShadow(r, season(kSeason[9], q, f), 0.5f);
        },
        true);
}

int MP_calcPixelPolfilter(int W, int H, uint16_t *src, uint16_t *dst, int, int, MP_Params *params)
{
    return runStyle(W, H, src, dst, params, 3, 4, 6, false, [params, W, H](Recipe &r) {
        const float D = sl(params, 0, 0.5f), L = sl(params, 1, 0.75f), C = sl(params, 2, 0.75f);
        if (!localContrast(r, 1.0f, 0.25f + 0.75f * D, kMidMask, kCallerWindow))
            return false;
        r.slider(0, 1.0f);
        r.slider(1, 0.5f - 0.15f * D);
        r.spline(2, kMidMask);
        if (!r.run("MP_calcPixelSoftContrast", 3, 4))
            return false;
        if (!lightShadow(r, L, 0.5f))
            return false;
        r.slider(0, C);
        r.slider(1, 0.5f);
        if (!r.run("MP_calcPixelColorLightShadow", 2, 3))
            return false;
        // Lowers the inner supports in proportion to the light slider: at L = 0.75 the factor is
        // 0.7 and they become 0.14, 0.28, 0.42 and 0.56, while the upper end stays at 1.
        const float k = 1.0f - 0.4f * L;
        if (!gradation(r, 0.2f * k, 0.4f * k, 0.6f * k, 0.8f * k))
            return false;
        // The luminance range has to be measured on the working copy after the gradation and
        // before the last step, which gets it through lummin and lummax. It goes into the scratch
        // block, so the caller's values are not touched.
        MP_UI_GetMinMaxLuminance(r.work(), (float)W, (float)H, &r.p().lummin, &r.p().lummax);
        return r.run("MP_calcPixelautomaticbwpoint", 0, 1);
    });
}

} // extern "C"
