// Writes every texture of the library's catalogue into the folder given as the
// only argument: plausible procedural pictures of the size and pixel format
// each slot range needs, the same bytes on every run. Run by the build.
#include "texture/mp_texture.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr float kPi = 3.14159265f;

// Mixes two coordinates and a seed into 32 bits. Unsigned arithmetic wraps by definition, so the
// result depends on the arguments alone, which keeps the output identical between runs.
uint32_t hash(uint32_t x, uint32_t y, uint32_t s)
{
    uint32_t h = x * 374761393u + y * 668265263u + s * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

float noise01(int x, int y, uint32_t s) { return (float)(hash((uint32_t)x, (uint32_t)y, s) & 0xFFFF) / 65535.0f; }

// Smooth value noise with wrap-around at `period` cells, so tiles repeat.
float smooth(float x, float y, int period, uint32_t s)
{
    const int x0 = (int)std::floor(x), y0 = (int)std::floor(y);
    const float fx = x - (float)x0, fy = y - (float)y0;
    // The second modulo brings negative cells into range: with period 4, cell -1 becomes 3 and
    // cell 4 becomes 0, so opposite edges share lattice values.
    auto at = [&](int i, int j) {
        return noise01(((i % period) + period) % period, ((j % period) + period) % period, s);
    };
    // These weights have zero slope at both ends, which hides the cell borders; 0.25 becomes
    // 0.15625.
    const float ux = fx * fx * (3 - 2 * fx), uy = fy * fy * (3 - 2 * fy);
    const float a = at(x0, y0) * (1 - ux) + at(x0 + 1, y0) * ux;
    const float b = at(x0, y0 + 1) * (1 - ux) + at(x0 + 1, y0 + 1) * ux;
    return a * (1 - uy) + b * uy;
}

// Adds four octaves of smooth noise, doubling the cell count and halving the weight each time.
// Passing base as the period too makes the sum repeat when u or v advances by 1.
float fractal(float u, float v, int base, uint32_t s)
{
    float sum = 0.0f, amp = 0.5f;
    for (int o = 0; o < 4; ++o, base *= 2, amp *= 0.5f)
        sum += amp * smooth(u * (float)base, v * (float)base, base, s + (uint32_t)o);
    // The weights 0.5, 0.25, 0.125 and 0.0625 add up to 0.9375, so dividing restores the range
    // 0..1.
    return sum / 0.9375f;
}

struct RGB {
    float r, g, b;
};

// One texel, u and v in 0..1, for variant k of a kind.
RGB texel(int kind, int k, float u, float v, int x, int y)
{
    // The seed includes the numeric value of the kind, so renumbering the kinds would change the
    // pictures that use noise.
    const uint32_t s = (uint32_t)(kind * 97 + k * 13 + 1);
    // r is 0.5 at the middle of an edge and about 0.71 in a corner; a jumps from pi to -pi on the
    // left, so patterns around the centre need a whole-number multiple of a to close without a
    // seam.
    const float dx = u - 0.5f, dy = v - 0.5f, r = std::sqrt(dx * dx + dy * dy), a = std::atan2(dy, dx);
    switch (kind) {
    case MP_TEX_STRUCTURE:
    case MP_TEX_METAL:
    case MP_TEX_STONE:
    case MP_TEX_PAPER: {
        const float n = fractal(u, v, 4 + (k % 4) * 2, s);
        // Metal bends a sine across u with the noise to get wavy streaks; the other three kinds
        // reuse n, so their red and green are equal.
        const float m = kind == MP_TEX_METAL ? 0.5f + 0.5f * std::sin((u + 0.1f * n) * kPi * (20 + k)) : n;
        return {m, n, 1.0f - m};
    }
    case MP_TEX_CLOTH: {
        const float w =
            0.5f + 0.25f * std::sin(u * kPi * 2 * (32 + 8 * k)) + 0.25f * std::sin(v * kPi * 2 * (32 + 8 * k));
        return {w, w, w};
    }
    case MP_TEX_CRACK: {
        const float n = fractal(u, v, 8, s);
        // The crack follows the contour where the noise passes 0.5; a larger k widens the accepted
        // band and thickens the line.
        const float c = std::fabs(n - 0.5f) < 0.02f + 0.005f * k ? 0.1f : 0.9f;
        return {c, c, c};
    }
    case MP_TEX_PUZZLE: {
        const int cells = 4 + k;
        const float cu = u * cells, cv = v * cells;
        const float eu = std::fabs(cu - std::round(cu)), ev = std::fabs(cv - std::round(cv));
        const float knob = 0.08f * std::sin(cv * kPi * 2) + 0.08f * std::sin(cu * kPi * 2);
        const float e = std::min(std::fabs(eu - knob), std::fabs(ev - knob)) < 0.02f ? 0.0f : 1.0f;
        return {e, e, e};
    }
    case MP_TEX_DUST: {
        // 4 x 4 tiles of 128 texels: a dark particle on white background.
        const int tile = (x / 128) + 4 * (y / 128);
        const float tu = (float)(x % 128) / 128.0f - 0.5f, tv = (float)(y % 128) / 128.0f - 0.5f;
        const float rad = 0.15f + 0.2f * noise01(tile, k, s);
        // The lobe count is a whole number from 3 to 7, so the outline closes. With wob at least
        // 0.7 and rad at most 0.35, the particle reaches no further than 0.5 and stays in its
        // tile.
        const float wob = 1.0f + 0.3f * std::sin(std::atan2(tv, tu) * (3 + tile % 5) + k);
        const float d = std::sqrt(tu * tu + tv * tv) * wob;
        const float g = d < rad ? d / rad * 0.9f : 1.0f;
        return {g, g, g};
    }
    case MP_TEX_APERTURE: {
        const int blades = 5 + k % 6;
        const float sector = 2 * kPi / (float)blades;
        // Adding two full turns keeps the argument of fmod positive, since fmod keeps the sign of
        // its input; am is then the angle from the middle of the side the texel faces.
        const float am = std::fmod(a + 4 * kPi, sector) - sector / 2;
        // Polar form of a straight-sided polygon: with 6 blades the opening reaches 0.45 at its
        // corners and about 0.39 at the middle of a side.
        const float edge = 0.45f * std::cos(sector / 2) / std::cos(am);
        const float g = r < edge ? 1.0f : 0.0f;
        return {g, g, g};
    }
    case MP_TEX_LIGHT:
    case MP_TEX_GLOW:
    case MP_TEX_SPOT: {
        // The clamp must come before pow, because a negative base with a fractional exponent gives
        // NaN in the corners.
        const float e = std::max(0.0f, 1.0f - 2.0f * r);
        // The absolute cosine peaks twice per period, so a factor of 3 draws 6 rays.
        const float rays = 0.5f + 0.5f * std::pow(std::fabs(std::cos(a * (3 + k % 5))), 8.0f);
        const float l = std::pow(e, 1.5f + 0.1f * k) * (kind == MP_TEX_SPOT ? 1.0f : rays);
        const float warm = (float)(k % 3) * 0.15f;
        return {l, l * (1.0f - warm * 0.5f), l * (1.0f - warm)};
    }
    case MP_TEX_TONING: {
        const float t = (float)k / 31.0f;
        return {0.5f + 0.5f * std::sin(kPi * (u + t)), 0.5f + 0.5f * std::sin(kPi * (v + 2 * t)),
                0.5f + 0.5f * std::cos(kPi * t)};
    }
    case MP_TEX_VIGNETTE: {
        // Full brightness ends at r = 0.25 + 0.01k and black is reached a third further out: for k
        // = 0, from 0.25 to about 0.58.
        const float e = std::clamp(1.0f - (r - 0.25f - 0.01f * k) * 3.0f, 0.0f, 1.0f);
        const float n = 0.85f + 0.15f * fractal(u, v, 4, s);
        return {e * n, e * n, e * n};
    }
    case MP_TEX_PHOTO: {
        const float sky = v < 0.55f + 0.1f * std::sin(u * 6 + k) ? 1.0f : 0.0f;
        const float n = fractal(u, v, 4, s);
        return {sky * (0.4f + 0.3f * n) + (1 - sky) * 0.3f * n, sky * (0.6f + 0.2f * n) + (1 - sky) * 0.5f * n,
                sky * 0.9f + (1 - sky) * 0.2f * n};
    }
    case MP_TEX_PROJECTION: {
        const float bars = std::sin((u * std::cos(0.3f * k) + v * std::sin(0.3f * k)) * kPi * 24) > 0 ? 1.0f : 0.2f;
        return {bars, bars, bars};
    }
    case MP_TEX_WAVE: {
        const float w = 0.5f + 0.5f * std::sin((v + 0.05f * std::sin(u * kPi * 4)) * kPi * (16 + 8 * k));
        return {w, w, w};
    }
    case MP_TEX_FIREWORK: {
        const float streak = std::pow(std::fabs(std::cos(a * (12 + k))), 40.0f);
        const float l = streak * std::max(0.0f, 1.0f - 2.0f * r) + 0.6f * std::max(0.0f, 1.0f - 12.0f * r);
        const float h = (float)k / 18.0f * 2 * kPi;
        return {std::min(1.0f, l * (0.6f + 0.4f * std::cos(h))), std::min(1.0f, l * (0.6f + 0.4f * std::cos(h + 2.1f))),
                std::min(1.0f, l * (0.6f + 0.4f * std::cos(h + 4.2f)))};
    }
    case MP_TEX_MOON: {
        // A lit disc with maria and craters on black.
        if (r > 0.46f)
            return {0, 0, 0};
        float g = 0.75f - 0.3f * fractal(u, v, 3, s);
        for (int c = 0; c < 24; ++c) {
            // The second argument of noise01 separates the three random values of a crater: two
            // for the centre, one for the radius.
            const float cx = 0.15f + 0.7f * noise01(c, 1, s), cy = 0.15f + 0.7f * noise01(c, 2, s);
            const float cr = 0.01f + 0.04f * noise01(c, 3, s);
            const float d = std::hypot(u - cx, v - cy);
            if (d < cr)
                g -= 0.15f * (1.0f - d / cr);
            else if (d < cr * 1.2f)
                g += 0.08f;
        }
        // Height of a sphere over the disc, 1 at the centre and 0 at the rim, so the rim is dimmed
        // to 0.6.
        const float limb = std::sqrt(std::max(0.0f, 1.0f - (r / 0.46f) * (r / 0.46f)));
        g *= 0.6f + 0.4f * limb;
        return {g, g, g * 0.97f};
    }
    case MP_TEX_CUBE: {
        // Block m - 1 holds an upright cube seen from above, 4m + 4 pixels a
        // side: bright top, mid left, dark right face. Red 0 lies outside.
        const int m = y / 64 + 1, side = 4 * m + 4;
        // For y = 130, m is 3, the cube is 16 pixels a side and py is 2.
        const int px = x, py = y % 64;
        if (px >= side || py >= side)
            return {0, 0, 0};
        const float fx = ((float)px + 0.5f) / (float)side, fy = ((float)py + 0.5f) / (float)side;
        const float hx = std::fabs(fx - 0.5f);
        // A hexagon: the rhombus of the top face above, two side faces below.
        if (fy < 0.5f * hx || fy > 1.0f - 0.5f * hx)
            return {0, 0, 0};
        float shade = fy < 0.5f - 0.5f * hx ? 0.9f : (fx < 0.5f ? 0.67f : 0.45f);
        // The darkest result is 0.45 * 0.8 = 0.36, so a texel of the cube never has the red 0 that
        // marks the outside.
        if (px == 0 || py == 0 || px == side - 1 || py == side - 1)
            shade *= 0.8f;
        return {shade, shade, shade};
    }
    case MP_TEX_SNOW: {
        // Column 8 (x >= 512): structure tiles; columns 0..7: flake shapes,
        // growing with the tile row.
        const int col = x / 64, row = y / 64;
        const float tu = (float)(x % 64) / 64.0f - 0.5f, tv = (float)(y % 64) / 64.0f - 0.5f;
        if (col >= 8) {
            // Coordinates local to the tile make the noise wrap at each 64-texel tile, and the row
            // in the seed gives each tile row its own pattern.
            const float n = fractal((float)(x % 64) / 64.0f, (float)(y % 64) / 64.0f, 4, s + (uint32_t)row);
            return {n, n, n};
        }
        const float rad = 0.08f + 0.04f * (float)row;
        const float ang = std::atan2(tv, tu);
        const float arms = 0.7f + 0.3f * std::pow(std::fabs(std::cos(ang * 3.0f + (float)col)), 4.0f);
        const float d = std::sqrt(tu * tu + tv * tv) / (rad * arms);
        const float g = d < 1.0f ? 1.0f - d * d : 0.0f;
        return {g, g, g};
    }
    case MP_TEX_BUBBLE: {
        // A thin-walled bubble: bright rim, a highlight, nearly clear inside.
        const float rim = std::exp(-std::pow((r - 0.45f) / 0.03f, 2.0f));
        const float hl = std::exp(-(std::pow(dx + 0.18f, 2.0f) + std::pow(dy + 0.18f, 2.0f)) / 0.004f);
        const float film = r < 0.45f ? 0.08f * (1.0f + std::sin(a * (2 + k) + 10.0f * r)) : 0.0f;
        const float h = (float)k * 1.05f;
        return {std::min(1.0f, rim * (0.7f + 0.3f * std::cos(a + h)) + hl + film),
                std::min(1.0f, rim * (0.7f + 0.3f * std::cos(a + h + 2.1f)) + hl + film),
                std::min(1.0f, rim * (0.7f + 0.3f * std::cos(a + h + 4.2f)) + hl + film)};
    }
    case MP_TEX_FILMFRAME: {
        // White picture area inside a dark film border with sprocket holes,
        // the border width and wear varying per frame.
        const float b = 0.06f + 0.01f * (float)(k % 5);
        const bool inside = u > b && u < 1.0f - b && v > b * 1.4f && v < 1.0f - b * 1.4f;
        if (inside) {
            const float wear = 1.0f - 0.15f * std::pow(fractal(u, v, 4, s), 3.0f);
            return {wear, wear, wear};
        }
        // hole is the brightness of any border texel: 0.9 inside a sprocket hole, which takes the
        // middle 30 percent of one of 24 steps across u, and a noisy near-black elsewhere.
        const float hole = (v < b * 1.2f || v > 1.0f - b * 1.2f) && std::fmod(u * 24.0f, 1.0f) > 0.35f &&
                                   std::fmod(u * 24.0f, 1.0f) < 0.65f &&
                                   std::fabs(std::fmod(v, 1.0f - b * 0.6f) - b * 0.6f) < b * 0.35f
                               ? 0.9f
                               : 0.05f + 0.05f * noise01(x, y, s);
        return {hole, hole * 0.95f, hole * 0.85f};
    }
    case MP_TEX_BRUSH: {
        // A brush stamp: an elongated dab of bristle lines fading at its ends.
        const float ang = (float)k * 0.19f;
        const float ru = dx * std::cos(ang) + dy * std::sin(ang), rv = -dx * std::sin(ang) + dy * std::cos(ang);
        const float shape = 1.0f - std::pow(ru / 0.45f, 2.0f) - std::pow(rv / (0.18f + 0.006f * (float)k), 2.0f);
        if (shape <= 0.0f)
            return {0, 0, 0};
        // The noise depends on rv alone, so each streak keeps its strength along the length of the
        // dab.
        const float bristle =
            0.6f + 0.4f * std::sin(rv * kPi * (40.0f + (float)k)) * (0.5f + 0.5f * noise01(0, (int)(rv * 200.0f), s));
        const float g = std::min(1.0f, shape * 2.0f) * bristle;
        return {g, g, g};
    }
    case MP_TEX_CHALKPAPER: {
        const float n = 0.55f + 0.45f * fractal(u, v, 16 + 8 * k, s) * (0.6f + 0.4f * noise01(x, y, s));
        return {n, n, n};
    }
    case MP_TEX_FOG: {
        const float n = fractal(u, v, 2 + k % 3, s);
        const float g = std::clamp((n - 0.3f) * 1.8f, 0.0f, 1.0f);
        return {g, g, g};
    }
    case MP_TEX_THEME: {
        // 6 x 6 small pictures: sky, horizon and ground in varying colours.
        const int c = x * 6 / 960, rr = y * 6 / 640, idx = rr * 6 + c + k * 36;
        const float lu = u * 6.0f - (float)c, lv = v * 6.0f - (float)rr;
        const float hue = (float)idx * 0.61f;
        const float horizon = 0.45f + 0.2f * noise01(idx, 0, s) + 0.05f * std::sin(lu * 7.0f + (float)idx);
        const float n = fractal(u, v, 8, s);
        if (lv < horizon)
            return {0.5f + 0.3f * std::cos(hue), 0.6f + 0.3f * std::cos(hue + 2.1f),
                    0.8f + 0.2f * std::cos(hue + 4.2f)};
        return {(0.3f + 0.3f * std::cos(hue + 1.0f)) * (0.6f + 0.4f * n),
                (0.4f + 0.3f * std::cos(hue + 3.1f)) * (0.6f + 0.4f * n),
                (0.2f + 0.2f * std::cos(hue + 5.2f)) * (0.6f + 0.4f * n)};
    }
    case MP_TEX_LIGHTFRAME: {
        // Light gathered along the frame's edges, dark in the middle.
        const float edge = std::min(std::min(u, 1.0f - u), std::min(v, 1.0f - v));
        const float g = std::pow(std::max(0.0f, 1.0f - edge / (0.12f + 0.02f * (float)k)), 2.0f) *
                        (0.7f + 0.3f * fractal(u, v, 4, s));
        const float warm = (float)(k % 4) * 0.1f;
        return {g, g * (1.0f - warm), g * (1.0f - 2.0f * warm)};
    }
    case MP_TEX_FAULT: {
        // Light leaks: warm blooms entering from one or two edges.
        const float side = (k % 2) ? u : 1.0f - u;
        const float leak = std::pow(std::max(0.0f, 1.0f - side / (0.35f + 0.03f * (float)k)), 2.0f);
        const float band = 0.6f + 0.4f * fractal(u * 0.5f, v, 2, s);
        const float l = std::min(1.0f, leak * band * 1.3f);
        return {l, l * (0.45f + 0.05f * (float)(k % 3)), l * 0.15f};
    }
    case MP_TEX_GRAIN:
    // Any kind without its own case gets the grain picture as well.
    default: {
        const float g = std::max(0.0f, 1.0f - 2.0f * r) * (0.7f + 0.3f * noise01(x, y, s));
        return {g, g, g};
    }
    }
}

// Renders one slot and writes its file. itemsize must be 3 or 6, for three channels of 8 or 16
// bits; only the matching vector gets a size, the other stays empty.
bool writeSlot(const std::string &dir, int slot, const MP_TextureRange &r)
{
    const size_t n = (size_t)r.width * r.height * 3;
    std::vector<uint16_t> p16(r.itemsize == 6 ? n : 0);
    std::vector<uint8_t> p8(r.itemsize == 3 ? n : 0);
    for (int y = 0; y < r.height; ++y)
        for (int x = 0; x < r.width; ++x) {
            // Sampling at texel centres keeps u and v strictly between 0 and 1. The variant counts
            // from the start of the slot's range, so the first slot has k = 0.
            const RGB c = texel(r.kind, slot - r.first, ((float)x + 0.5f) / (float)r.width,
                                ((float)y + 0.5f) / (float)r.height, x, y);
            const float ch[3] = {c.r, c.g, c.b};
            for (int k = 0; k < 3; ++k) {
                // The clamp keeps the conversion to an unsigned integer in range. Adding 0.5
                // rounds to nearest: 0.5 becomes 128 in 8 bits and 32768 in 16.
                const float v = std::clamp(ch[k], 0.0f, 1.0f);
                const size_t i = ((size_t)y * r.width + x) * 3 + k;
                if (r.itemsize == 6)
                    p16[i] = (uint16_t)(v * 65535.0f + 0.5f);
                else
                    p8[i] = (uint8_t)(v * 255.0f + 0.5f);
            }
        }
    char name[64];
    MP_textureFileName(slot, name, sizeof name);
    const std::string path = dir + "/" + name;
    const void *px = r.itemsize == 6 ? (const void *)p16.data() : (const void *)p8.data();
    if (MP_textureWriteFile(path.c_str(), r.width, r.height, r.itemsize, px) != 0) {
        std::fprintf(stderr, "texturegen: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: texturegen <folder>\n");
        return 2;
    }
    int count = 0;
    const MP_TextureRange *cat = MP_textureCatalogue(&count);
    // Both ends of a range are included. The first failed slot ends the run with 1, and the files
    // written before it remain.
    for (int i = 0; i < count; ++i)
        for (int s = cat[i].first; s <= cat[i].last; ++s)
            if (!writeSlot(argv[1], s, cat[i]))
                return 1;
    return 0;
}
