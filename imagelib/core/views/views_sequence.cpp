// View renderers of the sequence player (frame blend and film-strip
// timeline), the texture thumbnails, the spherical panorama viewer and the
// super-resolution compare window; all draw ARGB8888 bitmaps.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/views/mp_views.h"
#include "dispatch/mp_frame.h"

#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// State shared between an entry point and its tasks in the four renderers that run on bands. Each
// of those entry points zeroes a local instance, fills the fields it needs and passes its address
// as vars; the tasks read it through a const reference. Picture pointers are borrowed and not
// freed here.
struct SequenceVars {
    uint32_t *bitmap;
    int viewW, viewH, pitch;
    // sequence blend
    int picW, picH;
    const unsigned short *frameA, *frameB, *aWA, *aWB;
    const short *mWA, *mWB;
    // f is the weight of frameB in 256ths and frameA takes the other 256 - f; g is the strength of
    // the mask effect, 0 to 255 on the same scale. Mode 0 shows the checkerboard, mode 1 the plain
    // picture, and mode 2 puts the checkerboard in the left half and the plain picture in the
    // right.
    int f, g, mode;
    uint32_t checker[2][3]; // background colour, full and half brightness, 16-bit
    // texture view
    MP_ViewRect rect;
    const void *tex;
    int texW, texH, texItem, texKind;
    // panorama
    const unsigned short *pano;
    int panoW, panoH;
    float corner[4][3]; // rotated top-left, top-right, bottom-left, bottom-right
    // super-resolution compare
    MP_SRCOMPARE_DATA sr;
};

// Bands are cut as offsets from zero, so first is added back before a band becomes a task; the
// texture view passes its r.top this way and skips the rows above its picture. The wait has to
// stay before the return, because vars points to a local of the caller that the tasks still read.
void run_rows(TaskFuncParams TaskParams, MP_TaskFunc task, int first, int end)
{
    MP_ForEachBand(end - first, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = first + a;
        TaskParams.y_end = first + b;
        C_AddTask(task, TaskParams);
    });
    C_WaitTasks();
}

// m runs from -32768 to 32767, so adding 32768 gives a table index from 0 to 65535. The sum is not
// limited here: the blend task replaces a negative weight by 0 and clamps the finished channel.
inline int sat_weight(int a, short m) { return (int)a + 2 * (int)MP_mwtemp_table[(int)m + 32768]; }

// ---- panorama projection ------------------------------------------------------

struct UV {
    float u, v;
};

// Turns a view position into panorama coordinates. The corner directions are mixed first down the
// left and right edges and then across, and the angles of the result give longitude and latitude.
// Positions on the far edge, col == viewW or row == viewH, are valid too; the block corners of the
// panorama task can even lie a little beyond it.
inline UV project(const SequenceVars &v, float col, float row)
{
    const float fr = row / (float)v.viewH, fc = col / (float)v.viewW;
    float d[3];
    for (int k = 0; k < 3; ++k) {
        const float l = v.corner[0][k] + (v.corner[2][k] - v.corner[0][k]) * fr;
        const float r = v.corner[1][k] + (v.corner[3][k] - v.corner[1][k]) * fr;
        d[k] = l + fc * (r - l);
    }
    const float len = sqrtf(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const float lambda = atan2f(d[2], d[0]);
    // A direction of length zero would divide by zero and gets latitude 0 instead. Rounding can
    // push the quotient slightly past 1, where asinf returns NaN, hence the clamp.
    float s = len > 0.0f ? d[1] / len : 0.0f;
    s = s > 1.0f ? 1.0f : (s < -1.0f ? -1.0f : s);
    const float phi = asinf(s);
    // The factors are 1/(2 pi) and 1/pi: longitude from pi down to -pi covers u from 0 to panoW,
    // and latitude from pi/2 down to -pi/2 covers v from 0 to panoH. The direction (0, 0, 1) has
    // longitude pi/2 and latitude 0, so it lands at a quarter of the width and half the height.
    return UV{(float)v.panoW * (0.5f - lambda * 0.15915494f), (float)v.panoH * (0.5f - phi * 0.31830987f)};
}

// Projects this one pixel and samples it with MP_tex2D16intSeemless. This costs a square root and
// two arc functions per pixel, so the panorama task uses it just for blocks that it can't
// interpolate.
inline uint32_t pano_exact(const SequenceVars &v, int col, int row)
{
    const UV p = project(v, (float)col, (float)row);
    const MP_float3 c = MP_tex2D16intSeemless(v.panoW, v.panoH, v.pano, p.u, p.v);
    return mp_argb((uint32_t)(int)(c.x * 65535.0f) >> 8, (uint32_t)(int)(c.y * 65535.0f) >> 8,
                   (uint32_t)(int)(c.z * 65535.0f) >> 8);
}

// ---- super-resolution compare sampling ----------------------------------------

inline uint32_t sr_sample(const MP_SRCOMPARE_DATA &d, bool pictureB, float x, float y)
{
    const int w = pictureB ? d.widthB : d.widthA, h = pictureB ? d.heightB : d.heightA;
    const unsigned short *pic = pictureB ? d.pictureB : d.pictureA;
    // x and y are fractions of the picture, so the two pictures may differ in size and still show
    // the same detail at the same place. The bilinear branch subtracts 0.5 because pixel centres
    // lie at half coordinates.
    if (d.interpolation == 1) {
        const float sx = mp_clampf((float)w * x - 0.5f, 0.0f, (float)w);
        const float sy = mp_clampf((float)h * y - 0.5f, 0.0f, (float)h);
        if (pictureB) {
            int r, g, b;
            MP_ui64_tex2D16intBilinearToInt(w, h, pic, &r, &g, &b, sx, sy);
            return mp_argb((uint32_t)r >> 8, (uint32_t)g >> 8, (uint32_t)b >> 8);
        }
        unsigned short r, g, b;
        MP_tex2D16intBilinearToUShort(w, h, pic, &r, &g, &b, sx, sy);
        return mp_argb((uint32_t)r >> 8, (uint32_t)g >> 8, (uint32_t)b >> 8);
    }
    // The float clamp bounds the value before the cast to int, and the int clamp then handles the
    // far edge: x = 1.0 in a picture 100 wide gives 100 and becomes column 99. Positions outside
    // the picture therefore repeat its border.
    const int cx = mp_clampi((int)mp_clampf((float)w * x, 0.0f, (float)w), 0, w - 1);
    const int cy = mp_clampi((int)mp_clampf((float)h * y, 0.0f, (float)h), 0, h - 1);
    return mp_argb16(pic + ((size_t)cy * w + cx) * 3);
}

} // namespace

extern "C" {

// ---- sequence blend -------------------------------------------------------------

void MP_task_UI_previewSequenceBlend(TaskFuncParams p)
{
    const SequenceVars &v = *(const SequenceVars *)p.vars;
    const int f = v.f, nf = 256 - v.f, g = v.g;
    for (int j = p.y_start; j < p.y_end; ++j) {
        const int row = mp_clampi((int)((float)j / (float)v.viewH * (float)v.picH), 0, v.picH - 1);
        uint32_t *d = v.bitmap + (size_t)j * v.viewW;
        for (int k = 0; k < v.viewW; ++k) {
            // Takes the nearest picture pixel. The product is formed in 64 bits, since k * picW
            // may exceed an int for large pictures; with picW 6000 and viewW 800, column 799 reads
            // picture column 5992.
            const int col = mp_clampi((int)((long long)k * v.picW / v.viewW), 0, v.picW - 1);
            const size_t i = (size_t)row * v.picW + col;
            const int hA = sat_weight(v.aWA[i], v.mWA[i]), hB = sat_weight(v.aWB[i], v.mWB[i]);
            // Mixes the two mask weights with the same f as the colours and brings them from 16
            // bits to about 0..255. With f = 64, hA = 65535 and hB = 0, the result is 65535 * 192
            // >> 16 = 191.
            const int mixw = ((hB > 0 ? hB : 0) * f + (hA > 0 ? hA : 0) * nf) >> 16;
            // The plain view multiplies the colour by one and a half times the weight: mixw 171
            // gives W = 256 and leaves it unchanged, less darkens it and more brightens it. With
            // mixw 191, W is 286, so c = 32768 becomes 36608, and at g = 255 the output is 142
            // where the unweighted colour would give 128.
            const int W = (3 * mixw) >> 1;
            const bool checkerMode = v.mode == 0 || (v.mode == 2 && k < v.viewW / 2);
            const bool plainMode = v.mode == 1 || (v.mode == 2 && k >= v.viewW / 2);
            // Any other mode leaves the bitmap pixel as it was.
            if (!checkerMode && !plainMode)
                continue;
            const int sq = ((k & 8) ^ (j & 8)) ? 1 : 0;
            uint32_t out[3];
            for (int ch = 0; ch < 3; ++ch) {
                const int c = ((int)v.frameB[3 * i + ch] * f + (int)v.frameA[3 * i + ch] * nf) >> 8;
                int o;
                if (plainMode) {
                    o = (int)(((long long)g * ((W * c) >> 8) + (long long)(256 - g) * c) >> 16);
                } else {
                    // The weight acts as opacity over the checkerboard. The shift by 8 removes the
                    // weight's scale; the shift by 16 in the next step removes that of g and also
                    // reduces 16-bit colour to 8 bits.
                    const int mixed = (int)(((long long)c * mixw + (long long)v.checker[sq][ch] * (256 - mixw)) >> 8);
                    o = (int)(((long long)g * mixed + (long long)(256 - g) * c) >> 16);
                }
                out[ch] = (uint32_t)mp_clampi(o, 0, 255);
            }
            d[k] = mp_argb(out[0], out[1], out[2]);
        }
    }
}

// A null pointer gives MP_ERR_BUFFER, whereas an empty picture or view counts as nothing to do: it
// returns 0 and leaves the bitmap untouched.
int MP_UI_previewSequenceBlend(int picW, int picH, const unsigned short *frameA, const unsigned short *aWeightA,
                               const short *mWeightA, const unsigned short *frameB, float blend, float strength,
                               const unsigned short *aWeightB, const short *mWeightB, int viewW, int viewH,
                               uint32_t *bitmap, int mode, int soft)
{
    if (!frameA || !aWeightA || !mWeightA || !frameB || !aWeightB || !mWeightB || !bitmap)
        return MP_ERR_BUFFER;
    if (picW <= 0 || picH <= 0 || viewW <= 0 || viewH <= 0)
        return 0;
    MP_LibGuard g;
    SequenceVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    blend = mp_clampf(blend, 0.0f, 1.0f);
    // With soft == 1 the frames cross-fade, so blend 0.25 gives f = 64. Otherwise the view cuts
    // from frameA to frameB at blend 0.5, and the masks switch with them because they share f.
    v.f = soft == 1 ? (int)(blend * 256.0f) : (blend < 0.5f ? 0 : 256);
    v.g = (int)(mp_clampf(strength, 0.0f, 1.0f) * 255.0f);
    v.mode = mode;
    v.picW = picW, v.picH = picH, v.viewW = viewW, v.viewH = viewH;
    v.frameA = frameA, v.frameB = frameB, v.aWA = aWeightA, v.aWB = aWeightB, v.mWA = mWeightA, v.mWB = mWeightB;
    v.bitmap = bitmap;
    const uint32_t bg = (uint32_t)MP_UI_GetBackgroundColor();
    const uint32_t bc[3] = {bg >> 16 & 255u, bg >> 8 & 255u, bg & 255u};
    for (int ch = 0; ch < 3; ++ch) {
        // The 8-bit background channels are raised to the 16-bit scale of the frames: 0x80 becomes
        // 0x8000 for one kind of square and 0x4000 for the other.
        v.checker[0][ch] = bc[ch] << 8;
        v.checker[1][ch] = (bc[ch] << 8) >> 1;
    }
    run_rows(TaskParams, MP_task_UI_previewSequenceBlend, 0, viewH);
    return 0;
}

// ---- timeline strip ---------------------------------------------------------------

int MP_UI_previewSequenceTimeline(int picW, int picH, int stripW, int stripH, int count,
                                  const unsigned short *const *frames, uint32_t *bitmap, int blend)
{
    if (!bitmap || stripW <= 0 || stripH <= 0 || picW <= 0 || picH <= 0)
        return 0;
    // Thumbnail width; the positions divide by it, so it is at least 1 and at
    // most the strip.
    int thumbW = (int)mp_clampf((float)picW * (float)stripH / (float)picH, 1.0f, (float)stripW);
    MP_LibGuard g;
    const size_t stripPx = (size_t)stripW * stripH, thumbPx = (size_t)thumbW * stripH;
    // Six bytes per pixel: three 16-bit channels. The strip is composed in 16 bits and converted
    // once at the end; ta and tb each hold one scaled thumbnail, and tb is needed just for
    // blending.
    unsigned short *strip = (unsigned short *)std::malloc(stripPx * 6);
    unsigned short *ta = (unsigned short *)std::malloc(thumbPx * 6);
    unsigned short *tb = (unsigned short *)std::malloc(thumbPx * 6);
    if (!strip || !ta || !tb) {
        std::free(strip), std::free(ta), std::free(tb);
        return MP_ERR_MEMORY;
    }
    // This grey stays visible between thumbnails, in place of missing frames, and over the whole
    // strip when there are no frames.
    for (size_t i = 0; i < stripPx * 3; ++i)
        strip[i] = 0x2E00;
    if (frames && count > 0) {
        // n whole thumbnails fit, and t is the number of gaps between them, kept at 1 or more so
        // that a single thumbnail doesn't divide by zero. With stripW 500 and thumbW 90, n is 5
        // and the thumbnails start at 0, 102, 205, 307 and 410, the last ending exactly at the
        // strip's edge.
        const int n = stripW / thumbW > 1 ? stripW / thumbW : 1;
        const int t = n - 1 > 1 ? n - 1 : 1;
        for (int i = 0; i < n; ++i) {
            const int x = (int)((float)i / (float)t * (float)(stripW - thumbW));
            // Scales a whole frame into one thumbnail. A null entry in frames gives false, and the
            // caller then skips that position.
            auto scale = [&](int idx, unsigned short *dst) {
                if (!frames[idx])
                    return false;
                MP_MT_zoomPreviewPicture(const_cast<unsigned short *>(frames[idx]), dst, (float)thumbW, (float)stripH,
                                         (float)thumbW, (float)picW, (float)picH, 0.0f, 0.0f, (float)picW, (float)picH);
                return true;
            };
            bool ok;
            if (!blend) {
                const int idx = mp_clampi((int)((float)x * (float)count / (float)stripW), 0, count - 1);
                ok = scale(idx, ta);
            } else {
                // The position on the strip falls between two frames. With count 10, stripW 500
                // and x = 205, pos is 3.69, so frames 3 and 4 are mixed with c = 176 parts of 256
                // from the later one. With a single frame both indices clamp to 0.
                const float pos = (float)x * (float)(count - 1 > 1 ? count - 1 : 1) / (float)stripW;
                const int a = mp_clampi((int)pos, 0, count - 1), b = mp_clampi((int)pos + 1, 0, count - 1);
                const int c = mp_clampi((int)((pos - (float)a) * 256.0f), 0, 256);
                ok = scale(a, ta) && scale(b, tb);
                if (ok)
                    for (size_t k = 0; k < thumbPx * 3; ++k)
                        ta[k] = (unsigned short)(((int)ta[k] * (256 - c) + (int)tb[k] * c) >> 8);
            }
            if (!ok)
                continue;
            for (int r = 0; r < stripH; ++r)
                for (int cx = 0; cx < thumbW; ++cx) {
                    const int sx = x + cx;
                    if (sx < 0 || sx >= stripW)
                        continue;
                    std::memcpy(strip + ((size_t)r * stripW + sx) * 3, ta + ((size_t)r * thumbW + cx) * 3, 6);
                }
        }
    }
    // Film perforation along the top and bottom edges.
    for (int r = 0; r < 7 && r < stripH; ++r)
        for (int mirror = 0; mirror < 2; ++mirror) {
            const int row = mirror ? stripH - 1 - r : r;
            for (int j = 0; j < stripW; ++j) {
                // Holes are 4 pixels wide in every 8, starting at column 2, in rows 3 to 5 from
                // each edge. Adding 8 before the second modulo keeps columns 0 and 1 from giving a
                // negative remainder. A hole is left unpainted, so the thumbnail beneath shows
                // through; the perforation must therefore come after the thumbnails.
                const bool hole = r >= 3 && r <= 5 && (((j - 2) % 8 + 8) % 8) < 4;
                if (hole)
                    continue;
                unsigned short *p = strip + ((size_t)row * stripW + j) * 3;
                p[0] = p[1] = p[2] = 0x2E00;
            }
        }
    MP_UI_ConvertRGB48toARGB8888(stripW, stripH, strip, bitmap);
    std::free(strip), std::free(ta), std::free(tb);
    return 0;
}

// ---- texture view ---------------------------------------------------------------

void MP_task_previewTextureView(TaskFuncParams p)
{
    const SequenceVars &v = *(const SequenceVars *)p.vars;
    // An item size of 3 means one byte per channel; any other size is read as 16-bit channels.
    // Both kinds of reader are treated as returning values on the 16-bit scale, so the shifts
    // below serve both.
    const bool bytes = v.texItem == 3;
    const unsigned char *t8 = (const unsigned char *)v.tex;
    const unsigned short *t16 = (const unsigned short *)v.tex;
    for (int row = p.y_start; row < p.y_end; ++row) {
        uint32_t *d = v.bitmap + (size_t)row * v.viewW;
        const float y = (float)(row - v.rect.top) / (float)(v.rect.h() + 1) * (float)v.texH;
        for (int col = v.rect.left; col < v.rect.right; ++col) {
            const float x = (float)(col - v.rect.left) * (float)v.texW / (float)(v.rect.w() + 1);
            if (v.texKind == 0) {
                const int gr = bytes ? MP_tex2D8intBilinearGreenToInt(v.texW, v.texH, t8, x, y)
                                     : MP_tex2D16intBilinearGreenToInt(v.texW, v.texH, t16, x, y);
                const uint32_t b = (uint32_t)mp_clampi(gr >> 8, 0, 255);
                d[col] = mp_argb(b, b, b);
                continue;
            }
            if (v.texKind < 1 || v.texKind > 3)
                continue;
            int r, g, b;
            if (bytes)
                MP_tex2D8intToInt(v.texW, v.texH, t8, &r, &g, &b, x, y);
            else
                MP_tex2D16intToInt(v.texW, v.texH, t16, &r, &g, &b, x, y);
            if (v.texKind == 1) {
                // 65279 is 0xFEFF, so red and blue must have a high byte of 0xFF and green must be
                // exactly 0. Such magenta is drawn as a grey checkerboard of 8-pixel squares,
                // which is fixed to the view and not to the texture.
                if (r > 65279 && g == 0 && b > 65279) {
                    const uint32_t grey = (((col & 8) != 0) == ((row & 15) > 7)) ? 0x2Fu : 0x4Fu;
                    d[col] = mp_argb(grey, grey, grey);
                } else {
                    d[col] = mp_argb((uint32_t)r >> 8, (uint32_t)g >> 8, (uint32_t)b >> 8);
                }
            } else if (v.texKind == 2) {
                // Squeezes the channels into the middle of the 8-bit range: 0 becomes 63, 32768
                // becomes 127 and 65535 becomes 191.
                d[col] = mp_argb((uint32_t)(r + 32767) >> 9, (uint32_t)(g + 32767) >> 9, (uint32_t)(b + 32767) >> 9);
            } else {
                // Shows the mean of red and green: the shift by 9 halves the sum and drops the low
                // byte, so two full channels give 255.
                const uint32_t grey = (uint32_t)(r + g) >> 9;
                d[col] = mp_argb(grey, grey, grey);
            }
        }
    }
}

// Returns 0 when there is no texture, bitmap or usable size, and 1 once the background is filled,
// even if the letterboxed rectangle is empty and no texture pixel is drawn.
int MP_UI_previewTextureView(int viewW, int viewH, uint32_t *bitmap, int index)
{
    MP_LibGuard g;
    const void *tex = MP_UI_GetTexturePointer(index);
    const int tw = MP_UI_GetTextureSizeX(index), th = MP_UI_GetTextureSizeY(index);
    if (!bitmap || !tex || viewW <= 0 || viewH <= 0 || tw <= 0 || th <= 0)
        return 0;
    const MP_ViewRect r = mp_view_letterbox(viewW, viewH, tw, th);
    mp_view_fill_background(bitmap, viewW, viewH, r);
    if (r.empty())
        return 1;
    SequenceVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    v.bitmap = bitmap;
    v.viewW = viewW, v.viewH = viewH;
    v.rect = r;
    v.tex = tex;
    v.texW = tw, v.texH = th;
    v.texItem = MP_UI_GetTextureItemsize(index);
    v.texKind = MP_UI_GetTextureTyp(index);
    run_rows(TaskParams, MP_task_previewTextureView, r.top, r.bottom);
    return 1;
}

// ---- panorama view ----------------------------------------------------------------

void MP_task_CalcPanoramaView(TaskFuncParams p)
{
    const SequenceVars &v = *(const SequenceVars *)p.vars;
    if (!v.pano || !v.bitmap || v.viewW <= 0 || v.viewH <= 0 || v.panoW <= 0 || v.panoH <= 0)
        return;
    // Both block sizes divide 32, the row step on which the bands start, so a block never spans
    // two bands.
    const int s = v.viewW > 1599 ? 32 : 16;
    const float pw = (float)v.panoW, ph = (float)v.panoH;
    for (int by = p.y_start; by < p.y_end; by += s) {
        const int rows = by + s <= p.y_end ? s : p.y_end - by;
        for (int bx = 0; bx < v.viewW; bx += s) {
            const int cols = bx + s <= v.viewW ? s : v.viewW - bx;
            // The corners are taken a full s apart even where the block is cut off at the right or
            // bottom, so the interpolation steps stay the same there.
            const UV tl = project(v, (float)bx, (float)by), tr = project(v, (float)(bx + s), (float)by);
            const UV bl = project(v, (float)bx, (float)(by + s)), br = project(v, (float)(bx + s), (float)(by + s));
            const float umin = fminf(fminf(tl.u, tr.u), fminf(bl.u, br.u));
            const float umax = fmaxf(fmaxf(tl.u, tr.u), fmaxf(bl.u, br.u));
            const float vmin = fminf(fminf(tl.v, tr.v), fminf(bl.v, br.v));
            const float vmax = fmaxf(fmaxf(tl.v, tr.v), fmaxf(bl.v, br.v));
            // Interpolation fails across the seam, where u jumps from one end of the panorama to
            // the other, and near the poles, where u turns quickly. In a panorama 4096 wide,
            // corners at u = 4090 and u = 6 span 4084, more than half the width, so the block is
            // computed pixel by pixel.
            const bool smooth = umax - umin < pw * 0.5f && vmin > ph * 0.05f && vmax < ph * 0.95f;
            for (int j = 0; j < rows; ++j) {
                uint32_t *d = v.bitmap + (size_t)(by + j) * v.pitch + bx;
                if (!smooth) {
                    for (int k = 0; k < cols; ++k)
                        d[k] = pano_exact(v, bx + k, by + j);
                    continue;
                }
                for (int k = 0; k < cols; ++k) {
                    // The position moves linearly from the top-left corner along the left and top
                    // edges. The bottom-right corner takes part in the smooth test but not here.
                    const float u = tl.u + (float)j * (bl.u - tl.u) / (float)s + (float)k * (tr.u - tl.u) / (float)s;
                    const float w = tl.v + (float)j * (bl.v - tl.v) / (float)s + (float)k * (tr.v - tl.v) / (float)s;
                    // u reaches the panorama width at the right edge of the
                    // picture: the column is kept inside it.
                    const int cu = mp_clampi((int)mp_clampf(u, 0.0f, pw), 0, v.panoW - 1);
                    const int cv = mp_clampi((int)mp_clampf(w, 0.0f, ph), 0, v.panoH - 1);
                    d[k] = mp_argb16(v.pano + ((size_t)cv * v.panoW + cu) * 3);
                }
            }
        }
    }
}

// Renders a view of the panorama, with yaw and pitch in radians. Unusable sizes, pointers or
// angles, or a zoom that isn't positive and finite, return before anything is drawn. A viewPitch
// below viewW is replaced by viewW.
void MP_MT_CalcPanoramaView(int viewW, int viewH, int viewPitch, int panoW, int panoH, const unsigned short *pano,
                            float yaw, float pitch, float zoom, uint32_t *bitmap)
{
    if (!pano || !bitmap || viewW <= 0 || viewH <= 0 || panoW <= 0 || panoH <= 0)
        return;
    if (!(zoom > 0.0f) || !std::isfinite(zoom) || !std::isfinite(yaw) || !std::isfinite(pitch))
        return;
    MP_LibGuard g;
    SequenceVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    v.bitmap = bitmap;
    v.viewW = viewW, v.viewH = viewH, v.pitch = viewPitch >= viewW ? viewPitch : viewW;
    v.pano = pano, v.panoW = panoW, v.panoH = panoH;
    const float cy = cosf(yaw), sy = sinf(yaw), cp = cosf(pitch), sp = sinf(pitch);
    const float iz = 1.0f / zoom;
    // The view plane lies at depth 0.7 and its extent shrinks with zoom: half the width is 1 at
    // zoom 1 and 0.5 at zoom 2, which narrows the field of view.
    const float pts[4][3] = {
        {-iz, -0.5f * iz, 0.7f}, {iz, -0.5f * iz, 0.7f}, {-iz, 0.5f * iz, 0.7f}, {iz, 0.5f * iz, 0.7f}};
    for (int c = 0; c < 4; ++c) {
        const float x = pts[c][0], y = pts[c][1], z = pts[c][2];
        // Tilts each corner by pitch and then turns it by yaw. View y points down and direction y
        // points up, hence the minus signs: without rotation (x, y, z) becomes (x, -y, z), so the
        // top of the view gets the higher latitude.
        v.corner[c][0] = cy * x + sp * sy * y - cp * sy * z;
        v.corner[c][1] = -cp * y - sp * z;
        v.corner[c][2] = sy * x - sp * cy * y + cp * cy * z;
    }
    // Bands on whole multiples of 32 rows, so the blocks of a band stay square.
    const int chunks = (viewH + 31) / 32;
    MP_ForEachBand(chunks, MP_ThreadBands(), [&](int a, int b) {
        TaskParams.y_start = a * 32;
        TaskParams.y_end = b * 32 < viewH ? b * 32 : viewH;
        C_AddTask(MP_task_CalcPanoramaView, TaskParams);
    });
    C_WaitTasks();
}

// ---- super-resolution compare ---------------------------------------------------

void MP_task_CalcSRCompareViewBitmap(TaskFuncParams p)
{
    const SequenceVars &v = *(const SequenceVars *)p.vars;
    const MP_SRCOMPARE_DATA &d = v.sr;
    const int W = d.bitmapWidth, H = d.bitmapHeight;
    for (int i = p.y_start; i < p.y_end; ++i) {
        const float y = d.y0 + (float)i * (d.y1 - d.y0) / (float)H;
        uint32_t *out = d.bitmap + (size_t)i * W;
        for (int k = 0; k < W; ++k) {
            bool useB;
            int kk = k;
            // Modes 0 and 1 are a wipe: both pictures keep their place and split decides which one
            // shows. Modes 2 and 3 put them side by side, with the right pane counting its columns
            // from split, so both panes begin at the same picture position. In mode 2 with split
            // 400, column 500 shows picture A where column 100 shows picture B.
            switch (d.mode) {
            case 0: useB = k < d.split; break;
            case 1: useB = k >= d.split; break;
            case 2: useB = k < d.split, kk = useB ? k : k - d.split; break;
            case 3: useB = k >= d.split, kk = useB ? k - d.split : k; break;
            default: continue;
            }
            const float x = d.x0 + (float)kk * (d.x1 - d.x0) / (float)W;
            out[k] = sr_sample(d, useB, x, y);
        }
    }
}

int MP_UI_CalcSRCompareViewBitmap(MP_SRCOMPARE_DATA *data)
{
    if (!data || !data->pictureA || !data->pictureB || !data->bitmap)
        return MP_ERR_BUFFER;
    if (data->bitmapWidth <= 0 || data->bitmapHeight <= 0 || data->widthA <= 0 || data->heightA <= 0 ||
        data->widthB <= 0 || data->heightB <= 0)
        return 0;
    MP_LibGuard g;
    SequenceVars v{};
    TaskFuncParams TaskParams = MP_TaskOf(nullptr, &v);
    // Works on a copy, so the corrected window isn't written back to the caller. Non-finite edges
    // fall back to the full picture, 0 to 1, and the limit of 4 either way bounds the coordinates
    // for sr_sample.
    v.sr = *data;
    v.sr.x0 = mp_clampf(mp_finite_or(v.sr.x0, 0.0f), -4.0f, 4.0f);
    v.sr.y0 = mp_clampf(mp_finite_or(v.sr.y0, 0.0f), -4.0f, 4.0f);
    v.sr.x1 = mp_clampf(mp_finite_or(v.sr.x1, 1.0f), -4.0f, 4.0f);
    v.sr.y1 = mp_clampf(mp_finite_or(v.sr.y1, 1.0f), -4.0f, 4.0f);
    run_rows(TaskParams, MP_task_CalcSRCompareViewBitmap, 0, data->bitmapHeight);
    return 0;
}

} // extern "C"
