// Vector overlays drawn straight into 16-bit RGB buffers (points, pixels,
// dotted grids, lines, the gradation-curve diagram), one line form for ARGB
// bitmaps, and the position picker's box that combines them. Single-threaded
// apart from the scaling and conversion it calls; everything clips.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/views/mp_views.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Rasterises overlays by turning each shape into single pixel writes that are bounds-checked or
// clamped first. The four line functions share one sampler and differ in the callback that tests
// the right and bottom edges and stores the colour. The 16-bit buffers hold three values per
// pixel, and pitch counts pixels, not bytes. The picker's box builds its picture in a scratch
// buffer, one optional layer after another, so later layers cover or blend with earlier ones, and
// converts the result to ARGB once at the end. Control points arrive as a twelve-float record,
// which is cleaned before it is scaled to pixels.
constexpr int kMaxLineSamples = 1 << 24;

// Samples of a line: (i + 0.5) unit steps from the start for i below the
// length (truncated); a line of length 0 is its start point. plot(x, y) gets
// pixel coordinates; samples left of or above the buffer are skipped here.
template <class Plot>
void walk_line(float x0, float y0, float x1, float y1, int maxSamples, Plot &&plot)
{
    if (!std::isfinite(x0) || !std::isfinite(y0) || !std::isfinite(x1) || !std::isfinite(y1))
        return;
    const float dx = x1 - x0, dy = y1 - y0;
    const float L = sqrtf(dx * dx + dy * dy);
    auto put = [&](float x, float y) {
        // The range test has to come before the cast: truncation would turn -0.5 into 0 and paint
        // column 0 for a sample outside the buffer. The upper limit is the largest float below
        // 2^31, so the conversion to int cannot overflow.
        if (x >= 0.0f && y >= 0.0f && x < 2147483520.0f && y < 2147483520.0f)
            plot((int)x, (int)y);
    };
    if (!(L > 0.0f)) {
        // The cap also applies to a single point, so a caller passing 0 samples draws nothing.
        if (maxSamples >= 1)
            put(x0, y0);
        return;
    }
    // A line from (0,0) to (5,0) has L = 5 and samples x = 0.5 to 4.5, painting pixels 0 to 4 but
    // not 5. A line longer than 0 but shorter than 1 yields no sample. Limiting L before the cast
    // keeps huge lengths from overflowing int and bounds the loop.
    int count = L < (float)kMaxLineSamples ? (int)L : kMaxLineSamples;
    if (count > maxSamples)
        count = maxSamples;
    const float ux = dx / L, uy = dy / L;
    for (int i = 0; i < count; ++i) {
        const float t = (float)i + 0.5f;
        put(x0 + t * ux, y0 + t * uy);
    }
}

inline unsigned short ch16(int v) { return (unsigned short)mp_clampi(v, 0, 65535); }

// Does no bounds check of its own, so callers must clip or clamp x and y first. Colours may lie
// outside 16 bits because ch16 saturates them.
void set_px(unsigned short *buf, int pitch, int x, int y, int r, int g, int b)
{
    // Widening y to size_t first keeps the row offset from overflowing int on large buffers.
    unsigned short *p = buf + ((size_t)y * pitch + x) * 3;
    p[0] = ch16(r), p[1] = ch16(g), p[2] = ch16(b);
}

// The picker record: twelve floats, cleaned so no value reaches an int
// conversion that could overflow.
void clean_record(const float *in, float out[12])
{
    for (int i = 0; i < 12; ++i)
        out[i] = mp_clampf(mp_finite_or(in[i], 0.0f), -100.0f, 100.0f);
}

// The record interleaves six points as x, y pairs, while the spline takes all x values first and
// then all y values, hence the even indices followed by the odd ones.
float curve_at(const float rec[12], float x)
{
    return MP_cubicSpline(0, x, rec[0], rec[2], rec[4], rec[6], rec[8], rec[10], rec[1], rec[3], rec[5], rec[7], rec[9],
                          rec[11]);
}

// The marker goes last so that it covers the middle of the cross. The arms clip at the buffer
// edge, but MP_paintPoint pulls its centre inside, so a position off the box still shows a marker
// at the border.
void cross_and_marker(unsigned short *buf, int w, int h, int x, int y)
{
    MP_lineToBuffer(buf, w, h, 65535, 65535, 65535, (float)x, (float)(y - 8), (float)x, (float)(y + 8));
    MP_lineToBuffer(buf, w, h, 65535, 65535, 65535, (float)(x - 8), (float)y, (float)(x + 8), (float)y);
    MP_paintPoint(x, y, w, h, w, 4, buf);
}

} // namespace

extern "C" {

// ---- points and pixels ----------------------------------------------------------

static void paint_square(int x, int y, int width, int height, int pitch, int radius, int alpha, unsigned short *buffer)
{
    if (!buffer || width <= 0 || height <= 0 || radius < 0)
        return;
    // The centre is moved at least one pixel inside the border, so a point outside the buffer
    // stays visible. Below three pixels no such position exists, and the square is only clipped.
    if (width >= 3)
        x = mp_clampi(x, 1, width - 2);
    if (height >= 3)
        y = mp_clampi(y, 1, height - 2);
    const int x0 = x - radius < 0 ? 0 : x - radius, x1 = x + radius > width - 1 ? width - 1 : x + radius;
    const int y0 = y - radius < 0 ? 0 : y - radius, y1 = y + radius > height - 1 ? height - 1 : y + radius;
    for (int yy = y0; yy <= y1; ++yy)
        for (int xx = x0; xx <= x1; ++xx) {
            // The ring is tested against the unclipped edges, so a square cut off by the border
            // has no dark outline on the cut side.
            const bool ring = xx == x - radius || xx == x + radius || yy == y - radius || yy == y + radius;
            const int v = ring ? 0x3FFF : 0xFFFF;
            unsigned short *p = buffer + ((size_t)yy * pitch + xx) * 3;
            // With alpha 128 over a black pixel, the inside becomes (128 * 65535) >> 8 = 32767.
            // The weights add up to 256, so the sum fits in an int and the result in 16 bits.
            for (int c = 0; c < 3; ++c)
                p[c] = alpha < 0 ? (unsigned short)v : (unsigned short)((alpha * v + p[c] * (256 - alpha)) >> 8);
        }
}

void MP_paintPoint(int x, int y, int width, int height, int pitch, int radius, unsigned short *buffer)
{
    paint_square(x, y, width, height, pitch, radius, -1, buffer);
}

void MP_paintPointOpacity(int x, int y, int width, int height, int pitch, int radius, float opacity,
                          unsigned short *buffer)
{
    // Scaling by 256 rather than 255 lets full opacity give the old pixel a weight of exactly 0.
    paint_square(x, y, width, height, pitch, radius, (int)(mp_clampf(opacity, 0.0f, 1.0f) * 256.0f), buffer);
}

void MP_paintPixel(int x, int y, int width, int height, int pitch, unsigned short *buffer, int red, int green, int blue)
{
    if (!buffer || x < 0 || y < 0 || x >= width || y >= height)
        return;
    set_px(buffer, pitch, x, y, red, green, blue);
}

// ---- dotted grid ------------------------------------------------------------------

void MP_UI_paintGrid(unsigned short *buffer, int width, int height, int pitch, int divisions)
{
    if (!buffer || divisions < 0 || width <= 0 || height <= 0)
        return;
    // Outer lines overwrite the pixel, while inner ones move it halfway towards the same grey: 0
    // becomes 24575 and 65535 becomes 57343.
    auto touch = [&](int x, int y, bool outer) {
        unsigned short *p = buffer + ((size_t)y * pitch + x) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = outer ? (unsigned short)0xBFFF : (unsigned short)(int)((float)p[c] * 0.5f + 24575.625f);
    };
    // With 0 divisions only the first line of each direction exists.
    for (int i = 0; i <= divisions; ++i) {
        // Testing i == 0 first also avoids dividing by zero when there are no divisions.
        const bool outer = i == 0 || i == divisions;
        const float fy = i == 0 ? 0.0f : (float)i * (float)(height - 1) / (float)divisions;
        const float fx = i == 0 ? 0.0f : (float)i * (float)(width - 1) / (float)divisions;
        const int row = mp_clampi((int)((float)(height - 1) - fy), 0, height - 1);
        const int col = mp_clampi((int)fx, 0, width - 1);
        for (int x = 0; x < width; x += 2)
            touch(x, row, outer);
        for (int y = 0; y < height; y += 2)
            touch(col, y, outer);
    }
}

// ---- lines ------------------------------------------------------------------------

int MP_lineToBuffer(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                    float x1, float y1)
{
    if (!buffer)
        return MP_ERR_BUFFER;
    walk_line(x0, y0, x1, y1, kMaxLineSamples, [&](int x, int y) {
        // walk_line rejects only samples left of or above the buffer, so the other two edges are
        // checked here. The width doubles as the pitch.
        if (x < width && y < height)
            set_px(buffer, width, x, y, red, green, blue);
    });
    return 0;
}

int MP_lineToBufferOpacity(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0,
                           float y0, float x1, float y1, float opacity)
{
    if (!buffer)
        return MP_ERR_BUFFER;
    const float o = mp_clampf(opacity, 0.0f, 1.0f);
    const int col[3] = {red, green, blue};
    // Samples are one unit apart along the line, so on a diagonal two can land in one pixel, which
    // is then blended twice.
    walk_line(x0, y0, x1, y1, kMaxLineSamples, [&](int x, int y) {
        if (x >= width || y >= height)
            return;
        unsigned short *p = buffer + ((size_t)y * width + x) * 3;
        for (int c = 0; c < 3; ++c)
            p[c] = ch16((int)((float)p[c] * (1.0f - o) + (float)col[c] * o));
    });
    return 0;
}

int MP_lineToBuffer3x3(unsigned short *buffer, int width, int height, int red, int green, int blue, float x0, float y0,
                       float x1, float y1)
{
    if (!buffer)
        return MP_ERR_BUFFER;
    // Each pixel of the block is clipped separately, so a centre just past the right or bottom
    // edge still paints the part inside. Centres left of or above the buffer never get here.
    auto block = [&](int x, int y) {
        for (int yy = y - 1; yy <= y + 1; ++yy)
            for (int xx = x - 1; xx <= x + 1; ++xx)
                if (xx >= 0 && yy >= 0 && xx < width && yy < height)
                    set_px(buffer, width, xx, yy, red, green, blue);
    };
    walk_line(x0, y0, x1, y1, kMaxLineSamples, block);
    return 0;
}

int MP_lineToArgbPitchBuffer(uint32_t *bitmap, int pitch, int width, int height, int red, int green, int blue, float x0,
                             float y0, float x1, float y1)
{
    if (!bitmap)
        return MP_ERR_BUFFER;
    const uint32_t w = mp_argb((uint32_t)mp_clampi(red, 0, 255), (uint32_t)mp_clampi(green, 0, 255),
                               (uint32_t)mp_clampi(blue, 0, 255));
    // The sample cap is the bitmap height, counted from the start point; a height of 0 or less
    // draws nothing.
    walk_line(x0, y0, x1, y1, height > 0 ? height : 0, [&](int x, int y) {
        if (x < width && y < height)
            bitmap[(size_t)y * pitch + x] = w;
    });
    return 0;
}

// ---- gradation diagram ---------------------------------------------------------------

int MP_UI_paintGradationsSpline(unsigned short *buffer, int width, int height, int pitch, const float *record, int kind)
{
    if (!buffer || !record)
        return MP_ERR_BUFFER;
    if (width <= 0 || height <= 0)
        return 0;
    float rec[12];
    clean_record(record, rec);
    // The grid comes first because its inner lines blend with the background, and the curve and
    // points must lie on top.
    MP_UI_paintGrid(buffer, width, height, pitch, 5);
    for (int i = 0; i < width; ++i) {
        const float e = curve_at(rec, (float)i / (float)width);
        int r = 52000, g = 52000, b = 52000;
        // Colour shows where the curve leaves the 0 to 1 range: blue below, red above, grey
        // within. The switch then halves two channels to tint it by kind.
        if (e < 0.0f)
            r = 16000, g = 16000, b = 52000;
        else if (e > 1.0f)
            r = 52000, g = 22000, b = 16000;
        switch (kind) {
        case 1:
        case 5: g >>= 1, b >>= 1; break;
        case 2:
        case 6: r >>= 1, b >>= 1; break;
        case 3:
        case 7: r >>= 1, g >>= 1; break;
        default: break;
        }
        // Values grow upwards: with height 100, 0.25 lands on row 75, and 0 gives row 100, which
        // is clamped to 99. Limiting e first keeps the int conversion in range.
        const int row = mp_clampi(height - (int)(mp_clampf(e, -2.0f, 3.0f) * (float)height), 0, height - 1);
        for (int k = -1; k <= 1; ++k)
            set_px(buffer, pitch, i, mp_clampi(row + k, 0, height - 1), r, g, b);
    }
    // Points use the same upward mapping as the curve and are half transparent, so the curve shows
    // through them.
    for (int k = 0; k < 6; ++k)
        MP_paintPointOpacity((int)((float)width * rec[2 * k]), height - (int)((float)height * rec[2 * k + 1]), width,
                             height, pitch, 4, 0.5f, buffer);
    return 0;
}

// ---- the position picker's box ------------------------------------------------------

int MP_UI_positionBox(int picW, int picH, const unsigned short *picture, int boxW, int boxH, uint32_t *bitmap,
                      const float *record, int fillRed, int fillGreen, int fillBlue, int fillFlag, int pictureFlag,
                      int positionFlag, int lineFlag, int threePointFlag, int curveFlag, int colourFlag, int markerType,
                      int curveKind, int referenceLine)
{
    if (!bitmap || !record)
        return MP_ERR_BUFFER;
    if (boxW <= 0 || boxH <= 0)
        return 0;
    // The guard lives until the function returns, covering the scratch buffer from its request to
    // the final conversion.
    MP_LibGuard g;
    unsigned short *buf = (unsigned short *)MP_UpdateBuffer((size_t)boxW * boxH * 6);
    if (!buf)
        return MP_ERR_BUFFER;
    const size_t n = (size_t)boxW * boxH;
    // The buffer must start black because fill and picture are optional and the grid and grey
    // passes read what is already there.
    std::memset(buf, 0, n * 6);
    float rec[12];
    clean_record(record, rec);
    const int W = boxW, H = boxH;
    auto px = [&](float f) { return (int)(f * (float)W); };
    auto py = [&](float f) { return (int)(f * (float)H); };

    int tint[3] = {255, 255, 255};
    switch (curveKind) {
    case 1:
    case 5: tint[0] = 255, tint[1] = 96, tint[2] = 64; break;
    case 2:
    case 6: tint[0] = 96, tint[1] = 255, tint[2] = 96; break;
    case 3:
    case 7: tint[0] = 96, tint[1] = 96, tint[2] = 255; break;
    default: break;
    }

    // The layer flags are independent, so several may be set, and the order of these blocks
    // decides what ends up on top.
    if (fillFlag)
        for (size_t i = 0; i < n; ++i)
            buf[3 * i] = ch16(fillRed), buf[3 * i + 1] = ch16(fillGreen), buf[3 * i + 2] = ch16(fillBlue);
    if (pictureFlag && picture && picW > 0 && picH > 0)
        MP_UI_zoomPreviewPicture(const_cast<unsigned short *>(picture), buf, (float)W, (float)H, (float)W, (float)picW,
                                 (float)picH, 0.0f, 0.0f, (float)picW, (float)picH);

    if (positionFlag) {
        MP_UI_paintGrid(buf, W, H, W, 4);
        const int x = px(rec[0]), y = py(rec[1]);
        if (markerType == 1) {
            const float pi = 3.14159265f;
            // 64 black spokes of radius 9 form a dense disc, and 16 yellow ones every 22.5 degrees
            // then go over it. Swapping the loops would bury the yellow rays.
            for (int k = 0; k < 64; ++k) {
                const float a = (float)k * pi / 32.0f;
                MP_lineToBuffer(buf, W, H, 0, 0, 0, (float)(x + (int)(9.0f * sinf(a))),
                                (float)(y + (int)(9.0f * cosf(a))), (float)x, (float)y);
            }
            for (int k = 0; k < 16; ++k) {
                const float a = (float)k * pi / 8.0f;
                MP_lineToBuffer(buf, W, H, 65535, 65535, 0, (float)(x + (int)(9.0f * sinf(a))),
                                (float)(y + (int)(9.0f * cosf(a))), (float)x, (float)y);
            }
        } else if (markerType == 0 || markerType == 2 || markerType == 3) {
            if (markerType == 2)
                MP_UI_zoomPreviewPicture(MP_pic_mandelbrot, buf, (float)W, (float)H, (float)W,
                                         (float)MP_MANDELBROT_SIZE, (float)MP_MANDELBROT_SIZE, 0.0f, 0.0f,
                                         (float)MP_MANDELBROT_SIZE, (float)MP_MANDELBROT_SIZE);
            if (markerType == 3)
                MP_lineToBuffer3x3(buf, W, H, 52000, 52000, 52000, 0.0f, (float)y, (float)W, (float)y);
            cross_and_marker(buf, W, H, x, y);
        }
    }

    if (lineFlag) {
        MP_UI_paintGrid(buf, W, H, W, 4);
        const float ax = (float)px(rec[0]), ay = (float)py(rec[1]), bx = (float)px(rec[2]), by = (float)py(rec[3]);
        const float dx = bx - ax, dy = by - ay, L = sqrtf(dx * dx + dy * dy);
        // The line is extended 1000 pixels past both points: (100,100) to (100,50) is drawn from
        // (100,1100) to (100,-950) and clipped. If the points coincide, a zero direction avoids a
        // division by zero and leaves one block.
        const float ux = L > 0.0f ? dx / L * 1000.0f : 0.0f, uy = L > 0.0f ? dy / L * 1000.0f : 0.0f;
        MP_lineToBuffer3x3(buf, W, H, 52000, 52000, 52000, ax - ux, ay - uy, bx + ux, by + uy);
        MP_paintPoint((int)ax, (int)ay, W, H, W, 4, buf);
        MP_paintPoint((int)bx, (int)by, W, H, W, 4, buf);
    }

    if (threePointFlag) {
        int x[3], y[3];
        for (int k = 0; k < 3; ++k)
            x[k] = px(rec[2 * k]), y[k] = py(rec[2 * k + 1]);
        for (int k = 0; k < 3; ++k) {
            // The modulo closes the triangle: 0 to 1, 1 to 2, 2 to 0.
            const int m = (k + 1) % 3;
            MP_lineToBuffer(buf, W, H, 52000, 52000, 52000, (float)x[k], (float)y[k], (float)x[m], (float)y[m]);
        }
        for (int k = 0; k < 3; ++k)
            MP_paintPoint(x[k], y[k], W, H, W, 4, buf);
    }

    if (curveFlag) {
        float T[256];
        for (int i = 0; i < 256; ++i)
            T[i] = curve_at(rec, (float)i / 255.0f);
        float wr, wg, wb;
        MP_UI_GetLuminanzConvRGB(&wr, &wg, &wb);
        // Weights become fixed point with 16384 as 1.0. Three full products reach about 3.2
        // billion, beyond a 32-bit int, hence the long long.
        const long long ir = (long long)(mp_clampf(wr, 0.0f, 1.0f) * 16384.0f);
        const long long ig = (long long)(mp_clampf(wg, 0.0f, 1.0f) * 16384.0f);
        const long long ib = (long long)(mp_clampf(wb, 0.0f, 1.0f) * 16384.0f);
        for (size_t i = 0; i < n; ++i) {
            unsigned short *p = buf + 3 * i;
            const int lum = (int)mp_clampi((int)((ir * p[0] + ig * p[1] + ib * p[2]) >> 14), 0, 65535);
            // The backdrop mixes 10% of the pixel's luminance with 90% of its curve value, scaled
            // to half brightness: white with a curve value of 1 gives 32767. The whole buffer is
            // converted, including layers drawn earlier.
            const float v = ((float)lum / 65535.0f * 0.1f + T[lum >> 8] * 0.9f) * 32767.0f;
            const unsigned short grey = ch16((int)mp_clampf(v, -1.0f, 65535.0f));
            p[0] = p[1] = p[2] = grey;
        }
        // The tone bar fills the bottom 12 rows, or the whole box if it is lower than that.
        const int barTop = H - 12 > 0 ? H - 12 : 0;
        for (int col = 0; col < W; ++col) {
            const float f = (float)col / (float)W;
            const bool quad = curveKind > 3;
            const int ramp = quad ? (int)(f * f * 65535.0f) : (int)(f * 65535.0f);
            bool tick = false;
            if (!quad)
                for (int k = 1; k <= 10 && !tick; ++k)
                    tick = col == (int)((float)k * (float)W / 11.0f);
            // Runs against the ramp, from 38911 at ramp 0 down towards 6144, so ticks and the top
            // border contrast with the bar.
            const int inv = (77823 - ramp) >> 1;
            for (int row = barTop; row < H; ++row) {
                if (tick || row == barTop)
                    set_px(buf, W, col, row, inv, inv, inv);
                else
                    set_px(buf, W, col, row, (tint[0] * ramp) >> 8, (tint[1] * ramp) >> 8, (tint[2] * ramp) >> 8);
            }
        }
        // This diagonal is where a curve with output equal to input would run; it is drawn first
        // so the real curve covers it.
        if (referenceLine)
            MP_lineToBufferOpacity(buf, W, H, 65535, 65535, 65535, 0.0f, (float)H, (float)W, 0.0f, 0.4f);
        // The raw record can be passed on because the callee cleans its own copy.
        MP_UI_paintGradationsSpline(buf, W, H, W, record, curveKind);
    }

    if (colourFlag) {
        MP_UI_zoomPreviewPicture(MP_pic_colorcicle, buf, (float)W, (float)H, (float)W, (float)MP_COLORCIRCLE_SIZE,
                                 (float)MP_COLORCIRCLE_SIZE, 0.0f, 0.0f, (float)MP_COLORCIRCLE_SIZE,
                                 (float)MP_COLORCIRCLE_SIZE);
        // The picker keeps the colour right after the position: floats 2, 3, 4.
        const int cr = (int)(mp_clampf(rec[2], 0.0f, 1.0f) * 65535.0f);
        const int cg = (int)(mp_clampf(rec[3], 0.0f, 1.0f) * 65535.0f);
        const int cb = (int)(mp_clampf(rec[4], 0.0f, 1.0f) * 65535.0f);
        const int cx[4] = {0, W - 1, 0, W - 1}, cy[4] = {0, 0, H - 1, H - 1};
        // Each corner gets the part of a diamond that falls inside the box: at the top left, the
        // pixels with x + y up to 30.
        for (int c = 0; c < 4; ++c)
            for (int dy = -30; dy <= 30; ++dy)
                for (int dx = -30; dx <= 30; ++dx) {
                    const int x = cx[c] + dx, y = cy[c] + dy;
                    if (std::abs(dx) + std::abs(dy) <= 30 && x >= 0 && y >= 0 && x < W && y < H)
                        set_px(buf, W, x, y, cr, cg, cb);
                }
        cross_and_marker(buf, W, H, px(rec[0]), py(rec[1]));
    }

    // The bitmap is written only here, so the earlier returns leave it untouched.
    MP_UI_ConvertRGB48toARGB8888(W, H, buf, bitmap);
    return 0;
}

} // extern "C"
