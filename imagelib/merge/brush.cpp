// Weight-map brushes: the stamp that adds a paraboloid (or one of nine other
// shapes) to a manual-weight map, the smoothing and flattening under the
// brush, and the ARGB cursor image the main preview shows while painting.
#include "merge/mp_brush.h"

#include "MP_calc.h"
#include "core/mp_core.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <vector>

extern "C" {
// Adds, smooths or clears weights in a 16-bit map under one of ten brush shapes, and renders the
// same shapes as a translucent cursor image. Painting, smoothing and flattening first turn
// position and radius into an integer Geometry, give up if it misses the map, then visit the
// clipped disc (shape 0) or square (the other shapes), where Shape decides membership and weight.
// The exported functions read the current shape from MP_UI_GetBrushTypeMode at each call. The
// cursor image lives in the globals below together with the settings it was drawn from, so an
// unchanged request reuses it.
void *MP_Brush_buffer = nullptr;
// This and the values below form the cache key of MP_Brush_buffer. They mean nothing while the
// buffer is null, which is why a failed rebuild need not reset them.
int MP_Brush_type = -1;
int MP_Brush_sx = 0;
int MP_Brush_sy = 0;
int MP_Brush_red = -1;
int MP_Brush_grn = -1;
int MP_Brush_blu = -1;
float MP_Brush_opacity = -1.0f;
}

namespace {

// The brush's integer centre and extent; false for a position or radius no
// map can hold (non-finite or beyond any picture).
struct Geometry {
    int cx, cy, r;
    float radius;
};

// Conversion to int truncates towards zero, so x = 10.9 gives centre 10 and a radius of 0.9 gives
// r = 0, a single pixel. The untruncated radius is kept for the falloff.
bool MakeGeometry(float x, float y, float radius, Geometry &g)
{
    // The test is written as a negated "in range" because comparisons with NaN are false, so NaN
    // is refused too. The limits also keep cx + r and cx - r within int.
    if (!(std::fabs(x) < 1.0e8f && std::fabs(y) < 1.0e8f && radius >= 0.0f && radius < 1.0e6f))
        return false;
    g = {int(x), int(y), int(radius), radius};
    return true;
}

bool Outside(const Geometry &g, int width, int height)
{
    // Touching the border counts as a hit: with width 100 and r = 5, a centre at 104 still covers
    // column 99, while 105 starts at column 100 and is outside.
    return g.cx + g.r < 0 || g.cy + g.r < 0 || g.cx - g.r >= width || g.cy - g.r >= height;
}

// Saturates instead of wrapping round. The range is symmetric, so -32768 is never stored.
inline int16_t Add(int16_t old, int delta)
{
    const int v = int(old) + delta;
    return int16_t(v < -32767 ? -32767 : (v > 32767 ? 32767 : v));
}

inline float Max2(float a, float b) { return a > b ? a : b; }

// Shapes 1..9: whether (a, b) = |offset| from the centre lies in the shape at
// row y, and the stamp's weight there (times v x 32767) and the smoothing's
// blend weight. `half` is half the map width (the diamond's smoothing uses it).
struct ShapeSample {
    bool inside;
    float stamp, blend;
};

// Expects a and b no larger than g.r, as ForSquare delivers them. The scaled distances then stay
// within the radius and the stamp weight within 0..1. For shape 1 with radius 10 and offset (5,
// 3), the larger distance 5 gives stamp 0.5 and blend 0.25.
ShapeSample Shape(int shape, int a, int b, int y, const Geometry &g, float half)
{
    // A zero radius would divide by zero in the ramp; with 1 the lone centre pixel gets full
    // weight.
    const float rr = g.radius > 0.0f ? g.radius : 1.0f;
    const float hr = float(g.r) * 0.5f;
    const float fa = float(a), fb = float(b);
    auto ramp = [&](float m) { return 1.0f - m / rr; };
    switch (shape) {
    case 1: return {true, ramp(Max2(fa, fb)), ramp(Max2(fa, fb)) * 0.5f};
    case 2: return {true, 0.25f, 0.5f};
    case 3: {
        const bool in = a + b < g.r;
        const float f = g.r > 0 ? 1.0f - float(a + b) / float(g.r) : 0.0f;
        return {in, f * 0.5f, (1.0f - float(a + b) / (half > 0.0f ? half : 1.0f)) * 0.5f};
    }
    case 4: return {fb <= hr, ramp(Max2(fa, 2 * fb)), ramp(Max2(fa, 2 * fb)) * 0.5f};
    case 5: return {fa <= hr, ramp(Max2(2 * fa, fb)), ramp(Max2(2 * fa, fb)) * 0.5f};
    case 6:
    case 7: {
        // The triangles depend on the signed row, hence the y argument. With cy = 50 and r = 20
        // the rows are 40..59; in row 45 shape 6 covers |dx| up to 5 and shape 7 up to 15.
        const float top = float(g.cy) - hr, bottom = float(g.cy) + hr;
        const float fy = float(y);
        const bool rows = top <= fy && fy < bottom;
        const bool in = rows && (shape == 6 ? fa <= fy - top : fa <= bottom - fy);
        return {in, 0.25f, 0.5f};
    }
    case 8: return {fb <= float(g.r) / 8.0f, ramp(Max2(fa, 8 * fb)), ramp(Max2(fa, 8 * fb)) * 0.5f};
    case 9: return {fa <= float(g.r) / 8.0f, ramp(Max2(8 * fa, fb)), ramp(Max2(8 * fa, fb)) * 0.5f};
    default: return {false, 0.0f, 0.0f};
    }
}

// Visits the pixels of the brush square clipped to the map; f(x, y, dx, dy).
template <class F>
void ForSquare(const Geometry &g, int width, int height, F &&f)
{
    const int y0 = std::max(g.cy - g.r, 0), y1 = std::min(g.cy + g.r, height - 1);
    const int x0 = std::max(g.cx - g.r, 0), x1 = std::min(g.cx + g.r, width - 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            f(x, y, x - g.cx, y - g.cy);
}

// Visits the round disc: rows cy-r..cy+r, each cx-h..cx+h with
// h = (int)sqrt(r^2 - dy^2); f(x, y, r^2 - dy^2 - dx^2).
template <class F>
void ForDisc(const Geometry &g, int width, int height, F &&f)
{
    // 64 bits are needed because r may approach a million, whose square exceeds int.
    const int64_t r2 = int64_t(g.r) * g.r;
    const int y0 = std::max(g.cy - g.r, 0), y1 = std::min(g.cy + g.r, height - 1);
    for (int y = y0; y <= y1; ++y) {
        const int dy = y - g.cy;
        // Clipping keeps |dy| within r, so the value under the root is never negative. For r = 5
        // and dy = 3 it is 16, giving h = 4.
        const int64_t rest = r2 - int64_t(dy) * dy;
        const int h = int(std::sqrt(double(rest)));
        const int x0 = std::max(g.cx - h, 0), x1 = std::min(g.cx + h, width - 1);
        for (int x = x0; x <= x1; ++x) {
            const int dx = x - g.cx;
            f(x, y, rest - int64_t(dx) * dx);
        }
    }
}

float LimitValue(float value)
{
    // Only NaN differs from itself; it becomes 0, so the stamp changes nothing.
    if (!(value == value))
        return 0.0f;
    return value < -1.0f ? -1.0f : (value > 1.0f ? 1.0f : value);
}

} // namespace

void mpbrush::Paint(int shape, int width, int height, int16_t *map, float x, float y, float radius, float value)
{
    Geometry g;
    if (map == nullptr || width <= 0 || height <= 0 || !MakeGeometry(x, y, radius, g) || Outside(g, width, height))
        return;
    const float v = LimitValue(value);
    if (shape == 0) {
        // Dividing by the squared radius makes the paraboloid peak near v * 32767 whatever the
        // brush size. With radius 5 and v = 1, a pixel three rows from the centre has rest 16 and
        // gains 20970.
        const float scale = radius > 0.0f ? v * 32767.0f / (radius * radius) : v * 32767.0f;
        ForDisc(g, width, height, [&](int px, int py, int64_t rest) {
            int16_t &m = map[std::size_t(py) * width + px];
            m = Add(m, int(float(rest) * scale));
        });
        return;
    }
    ForSquare(g, width, height, [&](int px, int py, int dx, int dy) {
        const ShapeSample s = Shape(shape, std::abs(dx), std::abs(dy), py, g, float(width) * 0.5f);
        if (!s.inside)
            return;
        int16_t &m = map[std::size_t(py) * width + px];
        m = Add(m, int(s.stamp * v * 32767.0f));
    });
}

namespace {

// The alpha of one cursor pixel, or -1 outside the round brush (left 0).
int CursorAlpha(int shape, int x, int y, int width, int height, float opacity)
{
    float value = 0.0f;
    if (shape == 0 || shape < 0 || shape > 9) {
        // The larger side sets the radius, so a non-square image shows a disc cut off at its
        // shorter side.
        const float R2 = std::pow(float(std::max(width, height)) * 0.5f, 2.0f);
        const float ddx = float(width) * 0.5f - float(x), ddy = float(height) * 0.5f - float(y);
        const float d2 = ddx * ddx + ddy * ddy;
        if (d2 >= R2)
            return -1;
        // k grows from 0 at the centre to 255 at the rim, so the alpha before opacity falls from
        // 31 to 1. In a 40 x 40 image, pixel (10, 10) has d2 = 200 of 400, k = 127 and alpha 16.
        const int k = int((1.0f - (R2 - d2) / R2) * 255.0f);
        const int a = (255 - k) >> 3;
        value = float(a > 0 ? a : 1);
    } else {
        const int a = std::abs(x - width / 2), b = std::abs(y - height / 2);
        const float half = float(width) / 2.0f > 0.0f ? float(width) / 2.0f : 1.0f;
        const float fa = float(a), fb = float(b);
        auto ramp = [&](float m) { return float(int((1.0f - m / half) * 32.0f)); };
        const bool rowsMid = y >= height / 4 && y <= 3 * height / 4;
        const bool colsMid = x >= width / 4 && x <= 3 * width / 4;
        switch (shape) {
        case 1: value = ramp(Max2(fa, fb)); break;
        case 2: value = 16.0f; break;
        case 3: value = fa + fb < half ? ramp(fa + fb) : 0.0f; break;
        case 4: value = rowsMid ? ramp(Max2(fa, 2 * fb)) : 0.0f; break;
        case 5: value = colsMid ? ramp(Max2(2 * fa, fb)) : 0.0f; break;
        case 6: value = rowsMid && a <= y - height / 4 ? 16.0f : 0.0f; break;
        case 7: value = rowsMid && a <= 3 * height / 4 - y ? 16.0f : 0.0f; break;
        case 8: value = y >= 7 * height / 16 && y <= 9 * height / 16 ? ramp(Max2(fa, 8 * fb)) : 0.0f; break;
        case 9: value = x >= 7 * width / 16 && x <= 9 * width / 16 ? ramp(Max2(8 * fa, fb)) : 0.0f; break;
        default: break;
        }
    }
    const float scaled = value * opacity;
    // Capping before the conversion keeps a huge or infinite product within int; negative ramps,
    // as in the far rows of a tall image, end as 0.
    return scaled > 0.0f ? std::min(255, int(std::min(scaled, 1.0e6f))) : 0;
}

} // namespace

extern "C" {

void MP_UI_BrushPaint(int width, int height, int16_t *map, float x, float y, float radius, float value)
{
    mpbrush::Paint(MP_UI_GetBrushTypeMode(), width, height, map, x, y, radius, value);
}

int MP_UI_BrushGenerateToBuffer(int width, int height, int red, int green, int blue, float opacity)
{
    const int shape = MP_UI_GetBrushTypeMode();
    red = std::clamp(red, 0, 255);
    green = std::clamp(green, 0, 255);
    blue = std::clamp(blue, 0, 255);
    // NaN never compares equal, so keeping it would defeat the cache and redraw on every call.
    if (!(opacity == opacity))
        opacity = 0.0f;
    if (MP_Brush_buffer != nullptr && width == MP_Brush_sx && height == MP_Brush_sy && shape == MP_Brush_type &&
        red == MP_Brush_red && green == MP_Brush_grn && blue == MP_Brush_blu && opacity == MP_Brush_opacity)
        return 0;
    // The old image is freed before the new size is checked, so a pointer held from an earlier
    // call is invalid after any rebuild, even a failed one.
    std::free(MP_Brush_buffer);
    MP_Brush_buffer = nullptr;
    if (width <= 0 || height <= 0 || int64_t(width) * height > (int64_t(1) << 28))
        return MP_ERR_ARGUMENT;
    uint32_t *img = static_cast<uint32_t *>(std::calloc(std::size_t(width) * height, sizeof(uint32_t)));
    if (img == nullptr)
        return MP_ERR_MEMORY;
    MP_Brush_buffer = img;
    MP_Brush_sx = width;
    MP_Brush_sy = height;
    MP_Brush_type = shape;
    MP_Brush_red = red;
    MP_Brush_grn = green;
    MP_Brush_blu = blue;
    MP_Brush_opacity = opacity;
    const uint32_t colour = uint32_t(red) << 16 | uint32_t(green) << 8 | uint32_t(blue);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int alpha = CursorAlpha(shape, x, y, width, height, opacity);
            // Pixels outside the round brush stay entirely 0, while shapes 1 to 9 store the colour
            // with alpha 0 there. Red 255, green 128, blue 0 at alpha 16 gives 0x10FF8000.
            if (alpha >= 0)
                img[std::size_t(y) * width + x] = uint32_t(alpha) << 24 | colour;
        }
    return 0;
}

void MP_UI_BrushSmooth(int width, int height, int16_t *map, float x, float y, float radius)
{
    Geometry g;
    if (map == nullptr || width <= 0 || height <= 0 || !MakeGeometry(x, y, radius, g) || Outside(g, width, height) ||
        g.r > 16384)
        return;
    // The patch extends 35 pixels beyond the brush on each side, so the blur sees real
    // surroundings. Map pixel (px, py) sits at patch position (px - ox, py - oy).
    const int side = 2 * g.r + 70, ox = g.cx - g.r - 35, oy = g.cy - g.r - 35;
    std::vector<int16_t> patch, blurred;
    try {
        patch.resize(std::size_t(side) * side);
        blurred.resize(patch.size());
    } catch (...) {
        return;
    }
    const bool wrap = MP_UI_GetPainterPanoramaMode() == 1;
    for (int j = 0; j < side; ++j) {
        const int sy = std::clamp(oy + j, 0, height - 1);
        for (int i = 0; i < side; ++i) {
            int sx = ox + i;
            // The double remainder handles negative columns: with width 100, column -3 becomes 97.
            // Rows are clamped in either mode, and the stroke itself does not wrap.
            sx = wrap ? ((sx % width) + width) % width : std::clamp(sx, 0, width - 1);
            patch[std::size_t(j) * side + i] = map[std::size_t(sy) * width + sx];
        }
    }
    MP_Params params;
    std::memset(&params, 0, sizeof params);
    params.p[0][0] = 35.0f;
    params.p[1][0] = 1.0f;
    // Without the blur's memory `blurred` stays zero: the stroke would pull
    // the map towards 0, so it is left alone, as when the patch cannot be had.
    if (MP_BlurSignedShortBuffer(side, side, patch.data(), blurred.data(), 2, 2, &params) < 0)
        return;
    const int shape = MP_UI_GetBrushTypeMode();
    const float rr2 = g.radius * g.radius > 0.0f ? g.radius * g.radius : 1.0f;
    // Mixes old and blurred weight, H being the blurred share: 1000 and 200 at H = 0.25 give 800.
    // H must lie in 0..1 so the result fits 16 bits. Reading from the separate blurred copy keeps
    // pixels already written from influencing later ones.
    auto blend = [&](int px, int py, float H) {
        int16_t &m = map[std::size_t(py) * width + px];
        const float b = float(blurred[std::size_t(py - oy) * side + (px - ox)]);
        m = int16_t(int(float(m) * (1.0f - H) + b * H));
    };
    if (shape == 0) {
        const int64_t r2 = int64_t(g.r) * g.r;
        const int y0 = std::max(g.cy - g.r, 0), y1 = std::min(g.cy + g.r, height - 1);
        for (int py = y0; py < y1; ++py) {
            const int dy = py - g.cy;
            const int h = int(std::sqrt(double(r2 - int64_t(dy) * dy)));
            const int x0 = std::max(g.cx - h, 0), x1 = std::min(g.cx + h, width - 1);
            for (int px = x0; px < x1; ++px) {
                const int dx = px - g.cx;
                blend(px, py, float(r2 - int64_t(dy) * dy - int64_t(dx) * dx) / rr2);
            }
        }
        return;
    }
    ForSquare(g, width, height, [&](int px, int py, int dx, int dy) {
        const ShapeSample s = Shape(shape, std::abs(dx), std::abs(dy), py, g, float(width) * 0.5f);
        // The diamond's blend can fall below 0 on a narrow map: with width 100, a + b = 60 gives
        // -0.1, which becomes 0.
        if (s.inside)
            blend(px, py, std::clamp(s.blend, 0.0f, 1.0f));
    });
}

void MP_UI_BrushFlat(int width, int height, int16_t *map, float x, float y, float radius)
{
    Geometry g;
    if (map == nullptr || width <= 0 || height <= 0 || !MakeGeometry(x, y, radius, g) || Outside(g, width, height))
        return;
    const int shape = MP_UI_GetBrushTypeMode();
    if (shape == 0) {
        // The falloff is ignored: rim pixels are cleared just like the centre.
        ForDisc(g, width, height, [&](int px, int py, int64_t) { map[std::size_t(py) * width + px] = 0; });
        return;
    }
    ForSquare(g, width, height, [&](int px, int py, int dx, int dy) {
        if (Shape(shape, std::abs(dx), std::abs(dy), py, g, float(width) * 0.5f).inside)
            map[std::size_t(py) * width + px] = 0;
    });
}

} // extern "C"
