// Small painters for the controls of several windows (ARGB8888, alpha 255,
// row pitch in pixels) and the colour arithmetic behind them: colour
// temperature gains, the round colour field and its inverse, the style colour
// field, the superquadric kernel shape and the post-processing magnifier.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/views/mp_views.h"

#include <algorithm>
#include <cmath>

namespace {

// The style field's hue stops on a 0..256 scale; the last repeats the first.
const float kStyleStops[7][3] = {{100, 54, 54}, {100, 100, 54}, {54, 100, 54}, {54, 100, 100},
                                 {54, 54, 100}, {100, 54, 100}, {100, 54, 54}};

// Colour of the style field at column l, row j of a width x height field,
// each channel 0..1 (before the conversion to bytes).
void style_colour(int l, int j, int width, int height, int bright, float out[3])
{
    // Maps the width onto the six gaps between the seven stops. s is held to 5 so that stop s + 1
    // exists; column 100 of 400 gives u = 1.5, halfway between stops 1 and 2.
    const float u = (float)l / (float)width * 6.0f;
    int s = (int)u;
    s = s < 0 ? 0 : (s > 5 ? 5 : s);
    const float f = u - (float)s;
    // Going down, the hue fades out by t while an equal amount o is added to the three channels,
    // so the field turns to grey. A channel of 100 is 0.39 in row 0 and 0.195 + 0.2 at half
    // height.
    const float t = 1.0f - (float)j / (float)height;
    const float o = 0.4f * (float)j / (float)height;
    for (int c = 0; c < 3; ++c) {
        const float stop = kStyleStops[s][c] + (kStyleStops[s + 1][c] - kStyleStops[s][c]) * f;
        float v = stop / 256.0f * t + o;
        // Channels stay below 0.4 up to here, so the brighter field stays below 0.76 and keeps its
        // hues without clipping.
        if (bright)
            v *= 1.9f;
        out[c] = v;
    }
}

// Truncates instead of rounding: 0.5 becomes 127, and 255 needs the full 1.0.
inline uint32_t byte_of(float v)
{
    const int b = (int)mp_clampf(v * 255.0f, 0.0f, 255.0f);
    return (uint32_t)b;
}

// Averages two colours by halving each channel before the sum. The sum is at most 127 + 127 = 254,
// so it cannot carry into the next channel.
inline uint32_t mix_half(uint32_t pixel, int line)
{
    const uint32_t r = (((uint32_t)line >> 16 & 255u) >> 1) + ((pixel >> 16 & 255u) >> 1);
    const uint32_t g = (((uint32_t)line >> 8 & 255u) >> 1) + ((pixel >> 8 & 255u) >> 1);
    const uint32_t b = (((uint32_t)line & 255u) >> 1) + ((pixel & 255u) >> 1);
    return mp_argb(r, g, b);
}

inline uint32_t halve(uint32_t pixel)
{
    return mp_argb((pixel >> 16 & 255u) >> 1, (pixel >> 8 & 255u) >> 1, (pixel & 255u) >> 1);
}

// The colour circle, one pixel an (r, g, b) of its position, as colour(r, g, b) draws it.
template <class Colour>
int paint_circle(uint32_t *bitmap, int width, int height, int pitch, Colour colour)
{
    // Only the pointer is checked; a width or height of zero or less skips the loops and counts as
    // success.
    if (!bitmap)
        return MP_ERR_BUFFER;
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j) {
            float r, g, b;
            MP_UI_PostoRGB(&r, &g, &b, (float)j / (float)width, (float)i / (float)height);
            bitmap[(size_t)i * pitch + j] = colour(r, g, b);
        }
    return 0;
}

// Superquadric half-width of row i: 0.5 w (1 - (|i - h/2| / (h/2))^(2/e))^(e/2).
int superquadric_half(int i, int width, int height, float e)
{
    // The exponent e sets the outline: 2 gives a diamond and 1 an ellipse. In a 100 x 100 field
    // row 25 has d = 0.5, so the half-width is 25 for e = 2 and 43 for e = 1. Row 0 has d = 1 and
    // half-width 0.
    const float hh = (float)height * 0.5f;
    float d = std::fabs((float)i - hh) / hh;
    d = d > 1.0f ? 1.0f : d;
    const float base = 1.0f - powf(d, 2.0f / e);
    // powf of a negative base with a fractional exponent is NaN, so the base is held at 0.
    const float c = 0.5f * (float)width * powf(base > 0.0f ? base : 0.0f, e * 0.5f);
    return (int)mp_clampf(c, 0.0f, (float)width);
}

// The limits keep e above zero, because superquadric_half divides by it; at 0.01 the power 2 / e
// is 200.
float sanitize_exponent(float e) { return mp_clampf(mp_finite_or(e, 2.0f), 0.01f, 999.0f); }

// Each row i of the shape with the columns [j0, j1) inside it, cut to the
// bitmap; false when there is nothing to draw.
template <class Row>
bool superquadric_rows(int width, int height, float exponent, Row row)
{
    // Besides telling the caller that nothing was drawn, this keeps superquadric_half from
    // dividing by a height of zero.
    if (width <= 0 || height <= 0)
        return false;
    const float e = sanitize_exponent(exponent);
    for (int i = 0; i < height; ++i) {
        const int c = superquadric_half(i, width, height, e);
        // The columns spread c to both sides of width / 2 with the right end excluded, so c = 0 is
        // an empty row.
        row(i, std::max(width / 2 - c, 0), std::min(width / 2 + c, width));
    }
    return true;
}

} // namespace

extern "C" {

// ---- colour temperature -------------------------------------------------------

void MP_UI_GetRGBFromTemperatur(float *red, float *green, float *blue, float kelvin)
{
    // kelvin must be positive for the power and the logarithm. The fits give values on a 0..255
    // scale, which gain clamps and squares to a factor of 0..1: 6500 gives nearly 1 in the three
    // channels, 3000 about 1, 0.48 and 0.17.
    const float P = (float)std::pow((double)kelvin, -1.5);
    const float L = logf(kelvin);
    const float R = 5.61e7f * P + 148.0f;
    const float G = kelvin > 6500.0f ? 3.52e7f * P + 184.0f : 100.04f * L - 623.6f;
    const float B = 194.18f * L - 1448.6f;
    auto gain = [](float v) {
        const double c = (double)mp_clampf(v, 0.0f, 255.0f) / 255.0;
        return (float)(c * c);
    };
    // Each output may be null when the caller does not need it.
    if (red)
        *red = gain(R);
    if (green)
        *green = gain(G);
    if (blue)
        *blue = gain(B);
}

float MP_UI_paintColorTemperatur(uint32_t *bitmap, int width, int height, int pitch, float low, float high,
                                 float marker)
{
    // Worked out before the checks, so a caller can pass a null bitmap just to turn a marker into
    // a temperature: 0.25 between 2000 and 10000 is 4000.
    const float result = low + marker * (high - low);
    if (!bitmap || width <= 0 || height <= 0)
        return result;
    // A pitch shorter than a row would make the rows overlap.
    if (pitch < width)
        pitch = width;
    // Marker column; a marker outside 0..1 (or not a number) marks no column.
    int m = -100;
    // The range is tested in float before the conversion to int, and NaN fails it. Then m stays
    // -100, far enough away that m + 1 and m + 2 match no column either. A marker at 1.0 is held
    // on the last column.
    const float mf = (float)width * marker;
    if (mf >= -8.0f && mf <= (float)width + 8.0f)
        m = (int)mf < width - 1 ? (int)mf : width - 1;
    for (int i = 0; i < width; ++i) {
        // The temperature depends only on the column, so the colour is worked out once and copied
        // down the rows.
        const float T = low + (float)i / (float)width * (high - low);
        float g[3];
        MP_UI_GetRGBFromTemperatur(&g[0], &g[1], &g[2], T);
        for (int c = 0; c < 3; ++c) {
            // The marker column is inverted, the two columns on its left are drawn towards 0.7 and
            // the two on its right towards 0.3. A channel of 0.2 becomes 0.8, 0.45 and 0.25.
            if (i == m)
                g[c] = 1.0f - g[c];
            else if (i == m - 2 || i == m - 1)
                g[c] = (g[c] + 0.7f) * 0.5f;
            else if (i == m + 1 || i == m + 2)
                g[c] = (g[c] + 0.3f) * 0.5f;
        }
        const uint32_t w = mp_argb(byte_of(g[0]), byte_of(g[1]), byte_of(g[2]));
        for (int j = 0; j < height; ++j)
            bitmap[(size_t)j * pitch + i] = w;
    }
    return result;
}

// ---- round colour field -------------------------------------------------------

// White in the centre, fading to black at the rim; hue from the angle, red at
// the top, increasing clockwise.
void MP_UI_PostoRGB(float *red, float *green, float *blue, float x, float y)
{
    // Moves the field to -1..1 with its centre at 0, so r is 1 at the rim and the corners lie
    // outside.
    const float dx = 2.0f * (x - 0.5f), dy = 2.0f * (y - 0.5f);
    const float r = sqrtf(dx * dx + dy * dy);
    float R, G, B;
    if (!(r <= 1.0f)) {
        R = G = B = 0.0f; // outside the field (or not a number): black
    } else if (r == 0.0f) {
        R = G = B = 1.0f;
    } else {
        // y grows downwards, so the top is at -90 degrees and the 90 added turns it into hue 0.
        // atan2f gives -180..180, so the sum can be negative and is wrapped once.
        float H = atan2f(dy, dx) * 180.0f / 3.14159265f + 90.0f;
        if (H < 0.0f)
            H += 360.0f;
        // A tiny negative angle plus 360 can round to exactly 360, which belongs to sector 0.
        if (H >= 360.0f)
            H -= 360.0f;
        // The radius is both the saturation and the loss of brightness. At x = 0.5, y = 0.25 the
        // radius is 0.5 and the hue about 0, which gives about (0.5, 0.25, 0.25).
        const float S = r, V = 1.0f - r;
        int i = (int)floorf(H / 60.0f);
        i = i < 0 ? 0 : (i > 5 ? 5 : i);
        const float f = H / 60.0f - (float)i;
        const float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
        switch (i) {
        case 0: R = V, G = t, B = p; break;
        case 1: R = q, G = V, B = p; break;
        case 2: R = p, G = V, B = t; break;
        case 3: R = p, G = q, B = V; break;
        case 4: R = t, G = p, B = V; break;
        default: R = V, G = p, B = q; break;
        }
    }
    if (red)
        *red = R;
    if (green)
        *green = G;
    if (blue)
        *blue = B;
}

// Inverts MP_UI_PostoRGB by search: a coarse pass over a 256 x 256 grid in steps of 4, then a fine
// pass in steps of 1 around the best hit. It finds the nearest colour of the points tried, so a
// colour the field does not contain still gets a position.
void MP_UI_RGBtoPos(float *x, float *y, float red, float green, float blue)
{
    float best = 1e8f, bx = 0.5f, by = 0.5f;
    auto probe = [&](int k, int l) {
        const float py = (float)k / 256.0f, px = (float)l / 256.0f;
        float r, g, b;
        MP_UI_PostoRGB(&r, &g, &b, px, py);
        const float d = (r - red) * (r - red) + (g - green) * (g - green) + (b - blue) * (b - blue);
        // The strict comparison keeps the first of equal matches: black is found at (0, 0),
        // outside the circle. A colour with NaN never compares lower, so the result stays at the
        // centre.
        if (d < best)
            best = d, bx = px, by = py;
    };
    for (int k = 0; k < 256; k += 4)
        for (int l = 0; l < 256; l += 4)
            probe(k, l);
    // The best position is a multiple of 1 / 256, so multiplying by 256 gives back its grid
    // indices exactly.
    const int kb = (int)(by * 256.0f), lb = (int)(bx * 256.0f);
    // Reaching 4 to each side covers the points the coarse pass skipped around its best one; the
    // limits keep the indices within 0..255.
    const int k0 = kb - 4 < 0 ? 0 : kb - 4, k1 = kb + 4 > 255 ? 255 : kb + 4;
    const int l0 = lb - 4 < 0 ? 0 : lb - 4, l1 = lb + 4 > 255 ? 255 : lb + 4;
    for (int k = k0; k <= k1; ++k)
        for (int l = l0; l <= l1; ++l)
            probe(k, l);
    if (x)
        *x = bx;
    if (y)
        *y = by;
}

int MP_UI_argb_paintColorCircle(uint32_t *bitmap, int width, int height, int pitch)
{
    return paint_circle(bitmap, width, height, pitch,
                        [](float r, float g, float b) { return mp_argb(byte_of(r), byte_of(g), byte_of(b)); });
}

int MP_UI_argb_paintColorCircleGreyscale(uint32_t *bitmap, int width, int height, int pitch, float wr, float wg,
                                         float wb)
{
    return paint_circle(bitmap, width, height, pitch, [wr, wg, wb](float r, float g, float b) {
        // The weights apply to the field's 0..1 channels, so weights that add up to 1 leave the
        // white centre white.
        const uint32_t grey = byte_of(wr * r + wg * g + wb * b);
        return mp_argb(grey, grey, grey);
    });
}

// ---- style colour field -------------------------------------------------------

int MP_UI_paintStyleColorSelect(uint32_t *bitmap, int width, int height, int pitch, int bright, float markerX,
                                float markerY)
{
    // Returned when nothing is painted and when the marker lies outside the field, so a caller
    // cannot tell these cases apart by the result.
    const int neutral = 0x5F5F5F;
    if (!bitmap || height <= 0 || width <= 0)
        return neutral;
    for (int j = 0; j < height; ++j)
        for (int l = 0; l < width; ++l) {
            float c[3];
            style_colour(l, j, width, height, bright, c);
            bitmap[(size_t)j * pitch + l] = mp_argb(byte_of(c[0]), byte_of(c[1]), byte_of(c[2]));
        }
    const float fx = (float)width * markerX, fy = (float)height * markerY;
    // Written so that NaN fails as well; the conversions and the pixel read below need a position
    // inside the bitmap.
    if (!(fx >= 0.0f && fx < (float)width && fy >= 0.0f && fy < (float)height))
        return neutral;
    const int mx = (int)fx, my = (int)fy;
    // Read before the marker is drawn, since the marker covers this very pixel. The mask drops the
    // alpha, so the result is 0xRRGGBB.
    const int result = (int)(bitmap[(size_t)my * pitch + mx] & 0xFFFFFFu);
    // A 7 x 7 square with a dark outer ring and a light inside; parts beyond the edges are left
    // out.
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx) {
            const int x = mx + dx, y = my + dy;
            if (x < 0 || y < 0 || x >= width || y >= height)
                continue;
            const bool ring = dx == -3 || dx == 3 || dy == -3 || dy == 3;
            bitmap[(size_t)y * pitch + x] = ring ? 0xFF191919u : 0xFFE5E5E5u;
        }
    return result;
}

// The inverse of MP_UI_paintStyleColorSelect: it works out the colour of each pixel anew and keeps
// the nearest one. Size and `bright` must match those used for painting, or the position belongs
// to another field. The cost grows with width times height.
void MP_UI_getStyleColorSelectPos(int width, int height, int colour, int bright, float *x, float *y)
{
    if (!x || !y)
        return;
    if (height <= 0 || width <= 0) {
        *x = 0.5f, *y = 0.5f;
        return;
    }
    const float target[3] = {(float)((colour >> 16) & 255) / 256.0f, (float)((colour >> 8) & 255) / 256.0f,
                             (float)(colour & 255) / 256.0f};
    // Larger than the sum of three channel differences can be here, so the first pixel is taken
    // and later ones replace it only when strictly closer.
    float best = 100.0f, bx = 0.5f, by = 0.5f;
    for (int j = 0; j < height; ++j)
        for (int l = 0; l < width; ++l) {
            float c[3];
            style_colour(l, j, width, height, bright, c);
            const float d = std::fabs(c[0] - target[0]) + std::fabs(c[1] - target[1]) + std::fabs(c[2] - target[2]);
            if (d < best)
                best = d, bx = (float)l / (float)width, by = (float)j / (float)height;
        }
    *x = bx, *y = by;
}

// ---- superquadric kernel shape --------------------------------------------------

int MP_UI_argb_paintSuperquadricKernel(uint32_t *bitmap, int width, int height, int pitch, float exponent)
{
    if (!bitmap)
        return MP_ERR_BUFFER;
    // Each row is painted in layers, background, shape and then the centre column, so the later
    // ones must stay last.
    const bool drawn = superquadric_rows(width, height, exponent, [&](int i, int j0, int j1) {
        uint32_t *d = bitmap + (size_t)i * pitch;
        for (int j = 0; j < width; ++j)
            d[j] = 0xFF2E2E2Eu;
        for (int j = j0; j < j1; ++j)
            d[j] = 0xFFFFFFFFu;
        d[width >> 1] = 0xFFFFFFFFu;
    });
    // Without this test an empty size would still write the axis row into the bitmap.
    if (drawn) {
        uint32_t *axis = bitmap + (size_t)(height >> 1) * pitch;
        for (int j = 0; j <= width - 2; ++j)
            axis[j] = 0xFFFFFFFFu;
    }
    return 0;
}

int MP_UI_paintSuperquadricKernel(unsigned short *bitmap, int width, int height, int pitch, float exponent)
{
    if (!bitmap)
        return MP_ERR_BUFFER;
    // Writes only the pixels inside the shape and leaves the rest as it was, so the background is
    // up to the caller. The result does not matter here, as nothing is drawn afterwards.
    superquadric_rows(width, height, exponent, [&](int i, int j0, int j1) {
        for (int j = j0; j < j1; ++j) {
            // pitch counts pixels of three samples, hence the factor 3 after the sum.
            unsigned short *p = bitmap + ((size_t)i * pitch + j) * 3;
            p[0] = p[1] = p[2] = 65535;
        }
    });
    return 0;
}

// ---- magnifier ------------------------------------------------------------------

int MP_UI_argb_clearRadarCompare(uint32_t *bitmap, int width, int height, int pitch)
{
    if (!bitmap)
        return MP_ERR_BUFFER;
    // The alpha is forced to 255 whatever the top byte of the configured colour holds.
    const uint32_t bg = 0xFF000000u | ((uint32_t)MP_UI_GetBackgroundColor() & 0xFFFFFFu);
    const int line = MP_UI_GetLineColor(2);
    for (int i = 0; i < height; ++i) {
        uint32_t *d = bitmap + (size_t)i * pitch;
        for (int j = 0; j < width; ++j)
            d[j] = bg;
        if (width > 0)
            d[width / 2] = mix_half(bg, line);
    }
    return 0;
}

int MP_UI_argb_paintRadarCompare(uint32_t *bitmap, int width, int height, int pitch, int picW, int picH, float centreX,
                                 float centreY, const unsigned short *before, const unsigned short *after, int mode,
                                 int frame)
{
    if (!bitmap)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0)
        return 0;
    // Bounds the centre before it is multiplied by the picture size, so that the product start
    // converts to int stays moderate.
    centreX = mp_clampf(mp_finite_or(centreX, 0.5f), -4.0f, 4.0f);
    centreY = mp_clampf(mp_finite_or(centreY, 0.5f), -4.0f, 4.0f);
    // First picture row and column of the window. The window is kept inside
    // the picture where it fits; a picture smaller than the window starts at
    // its first row / column, so what lies beyond its right and bottom edge
    // shows black.
    auto start = [](float v, int cap) {
        // The cap comes before the test for 0 because it is negative when the picture is smaller
        // than the window. Picture 1000, window 200: centre 0.5 starts at 400 and centre 0.95 at
        // 800 instead of 850. Picture 100, window 300: the cap is -200 and the start 0.
        int s = (int)v;
        if (s > cap)
            s = cap;
        return s < 0 ? 0 : s;
    };
    const int row0 = start((float)picH * centreY - (float)(height / 2), picH - height);
    auto pixel = [&](const unsigned short *pic, int col, int row) -> uint32_t {
        // A missing picture reads as black too, so one of the two may be null.
        if (!pic || col < 0 || row < 0 || col >= picW || row >= picH)
            return 0xFF000000u;
        return mp_argb16(pic + ((size_t)row * picW + col) * 3);
    };
    if (mode == 0 || mode == 1) {
        // Mode 0 shows one stretch of the picture, its left half from `before` and its right half
        // from `after`. Mode 1 shows the same half-width stretch twice, side by side, so its start
        // is worked out for a window of width / 2.
        const int half = width / 2;
        const int h0 = mode == 0 ? start((float)picW * centreX - (float)(width / 2), picW - width)
                                 : start((float)picW * centreX - (float)(width / 4), picW - width / 2);
        for (int i = 0; i < height; ++i) {
            uint32_t *d = bitmap + (size_t)i * pitch;
            for (int c = 0; c < width; ++c) {
                if (mode == 0)
                    d[c] = pixel(c < half ? before : after, h0 + c, row0 + i);
                else
                    d[c] = c < half ? pixel(before, h0 + c, row0 + i) : pixel(after, h0 + (c - half), row0 + i);
            }
        }
    }
    // Darkened outer frame (corners twice) and the centre line.
    for (int c = 0; c < width; ++c) {
        // Reads back what the bitmap holds, so this has to follow the picture; the centre line is
        // mixed in afterwards and is not darkened by it.
        bitmap[c] = halve(bitmap[c]);
        uint32_t *last = bitmap + (size_t)(height - 1) * pitch + c;
        *last = halve(*last);
    }
    for (int i = 0; i < height; ++i) {
        uint32_t *d = bitmap + (size_t)i * pitch;
        d[0] = halve(d[0]);
        d[width - 1] = halve(d[width - 1]);
    }
    const int line2 = MP_UI_GetLineColor(2);
    for (int i = 0; i < height; ++i) {
        uint32_t *d = bitmap + (size_t)i * pitch + width / 2;
        *d = mix_half(*d, line2);
    }
    if (frame) {
        const uint32_t line3 = 0xFF000000u | ((uint32_t)MP_UI_GetLineColor(3) & 0xFFFFFFu);
        for (int i = 0; i < height; ++i)
            for (int c = 0; c < width; ++c) {
                // A border of 3 pixels on each side; i > height - 4 is the same as i >= height -
                // 3.
                const bool nearBorder = c < 3 || c >= width - 3 || i < 3 || i > height - 4;
                // Bit 2 of i + c changes every 4 pixels, which gives diagonal dashes: sums 0..3
                // are painted, 4..7 keep the picture.
                if (nearBorder && ((i + c) & 4) == 0)
                    bitmap[(size_t)i * pitch + c] = line3;
            }
    }
    return 0;
}

} // extern "C"
