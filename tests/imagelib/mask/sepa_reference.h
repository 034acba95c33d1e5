// A slow, plain render of the selective-painting effects from their
// formulas, for the tests of the effects engine: maps over the whole
// picture, one pixel at a time, no windows, no bands.
#pragma once
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace separef {

using Pic48 = std::vector<uint16_t>;
using Map = std::vector<uint16_t>;

// This is 1/65535 as a float and maps the 16-bit range onto 0 to 1. The way back multiplies by
// 65535 and truncates.
const float kInv = 0.0000152590219f;

inline int clamp16(int v) { return std::clamp(v, 0, 65535); }
// The self-comparison catches NaN, which std::clamp would hand through unchanged, and turns it
// into 0 before a later conversion to int.
inline float clamp01(float v) { return v != v ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
// Truncates instead of rounding, so 0.5 gives 32767. NaN fails both comparisons and is stored as
// 0.
inline uint16_t store01(float v) { return v > 1.0f ? 65535 : (v > 0.0f ? uint16_t(int(v * 65535.0f)) : 0); }
inline uint16_t store(float v) { return v > 65535.0f ? 65535 : (v > 0.0f ? uint16_t(int(v)) : 0); }

// Half-open in picture pixels: x1 and y1 lie just outside, so an empty area has equal ends and the
// loops do nothing.
struct Rect {
    int x0, y0, x1, y1;
};

// Maps the brush square from mask to picture coordinates. With a mask 128 wide, a picture 512
// wide, the brush at x = 64 and size 0.0625, r is 32, the mask columns are 32 to 96 and the
// picture columns 128 to 384.
inline Rect workRect(const SSePa_Data &d)
{
    const int W = d.iImageWidth, H = d.iImageHeight, MW = d.iMaskWidth, MH = d.iMaskHeight;
    int mx0 = 0, my0 = 0, mx1 = MW, my1 = MH;
    // If either coordinate is negative there is no brush limit and the whole picture is rendered.
    if (d.iBrushPosX >= 0 && d.iBrushPosY >= 0) {
        const int r = int(d.fBrushSizeRel * 512.0f);
        mx0 = std::clamp(d.iBrushPosX - r, 0, MW);
        mx1 = std::clamp(d.iBrushPosX + r, 0, MW);
        my0 = std::clamp(d.iBrushPosY - r, 0, MH);
        my1 = std::clamp(d.iBrushPosY + r, 0, MH);
    }
    Rect R;
    R.x0 = std::clamp(int(float(mx0) / float(MW) * float(W)), 0, W);
    R.x1 = std::clamp(int(float(W) * (float(mx1) / float(MW))), 0, W);
    R.y0 = std::clamp(int(float(my0) / float(MH) * float(H)), 0, H);
    R.y1 = std::clamp(int(float(H) * (float(my1) / float(MH))), 0, H);
    return R;
}

// Paints on its own copy of the destination, out_, and only reads the record. The steps run one
// after another on that copy, so each one sees what the earlier ones left. Use an object for one
// run only: out_ and tag_ are not reset.
class Render {
public:
    Render(const SSePa_Data &d, Pic48 dest) : d_(d), out_(std::move(dest))
    {
        W = d.iImageWidth;
        H = d.iImageHeight;
        // With one buffer as source and destination, reads of the source must come from out_,
        // since the record's buffer does not receive the painted pixels here.
        inPlace_ = d.pDestImage == d.pSourceImage;
    }

    // Composites come first, then textures, then the standard effects. Pixels outside the work
    // rectangle keep the values of dest. In place no copy is made, so dest must already hold the
    // source picture.
    Pic48 run()
    {
        R_ = workRect(d_);
        if (!inPlace_)
            for (int y = R_.y0; y < R_.y1; ++y)
                for (int x = R_.x0; x < R_.x1; ++x)
                    for (int c = 0; c < 3; ++c)
                        at(out_, x, y)[c] = d_.pSourceImage[(size_t(y) * W + x) * 3 + c];
        for (int i = 0; i < 4; ++i)
            if (d_.pCompositeMask[i] && d_.pCompositeImage[i] && d_.bCompositeActive[i] == 1 &&
                d_.fCompositeIntensity[i] > 0.0f)
                composite(i);
        // The cast to unsigned turns a negative texture index into a huge one, so a single
        // comparison rejects both ends of the range.
        for (int i = 0; i < 16; ++i)
            if (d_.pTextureMask[i] && d_.bTextureActive[i] == 1 && d_.fTextureIntensity[i] > 0.0f &&
                unsigned(d_.iTXT_TextureIdx[i]) < 1024u) {
                // The smoothed luminance and its slopes are made once, from the picture as the
                // composites left it, and shared by all textures; a later texture does not see the
                // brightness of an earlier one in them. Effect 13 uses the same tag, so it takes
                // over this two-pass map unless effect 7 has changed the tag in between.
                if (tag_ != 5) {
                    smooth(int(std::max(float(W), float(H)) * 0.02f), 2);
                    gradient();
                    tag_ = 5;
                }
                texture(i);
            }
        // Each effect number appears once. The order is part of the result, because every effect
        // works on the pixels left by the one before. Effect 6 comes last and so sharpens by the
        // luminance of the otherwise finished picture.
        static const int order[14] = {7, 0, 12, 13, 1, 2, 8, 9, 5, 3, 4, 10, 11, 6};
        for (int s : order)
            if (d_.pStandardMask[s] && d_.bStandardActive[s] == 1 && d_.fStandardIntensity[s] > 0.0f)
                standard(s);
        return out_;
    }

private:
    uint16_t *at(Pic48 &p, int x, int y) { return &p[(size_t(y) * W + x) * 3]; }
    const uint16_t *src(int x, int y) const
    {
        return inPlace_ ? &out_[(size_t(y) * W + x) * 3] : &d_.pSourceImage[(size_t(y) * W + x) * 3];
    }
    // Takes the nearest mask sample by truncation: with 512 picture columns and 128 mask columns,
    // x = 511 gives 127.75 and reads column 127. The clamp keeps float rounding from reaching past
    // the edge.
    int maskAt(const uint16_t *m, int x, int y) const
    {
        const int mx = std::clamp(int(float(x) * float(d_.iMaskWidth) / float(W)), 0, d_.iMaskWidth - 1);
        const int my = std::clamp(int(float(y) * float(d_.iMaskHeight) / float(H)), 0, d_.iMaskHeight - 1);
        return m[size_t(my) * d_.iMaskWidth + mx];
    }

    // Averages the channels in fixed point, 5461/16384 being slightly under one third: white gives
    // 196605 * 5461 >> 14 = 65531. The product still fits a signed 32-bit int. The whole picture
    // is covered, not just the work rectangle, because blurs near its border need the pixels
    // beyond it.
    void luminance()
    {
        lum_.assign(size_t(W) * H, 0);
        for (size_t i = 0; i < lum_.size(); ++i)
            lum_[i] = uint16_t(((out_[i * 3] + out_[i * 3 + 1] + out_[i * 3 + 2]) * 5461) >> 14);
    }
    void smooth(int r, int passes)
    {
        luminance();
        EXPECT_EQ(MP_MT_BlurUnsignedShortBufferKernelSize(r, passes, W, H, lum_.data(), lum_.data(), 2, 2), MP_OK);
    }
    // Needs lum_ filled by smooth() first. Differences of three pixels on either side wrap round
    // the picture edges. The shift by 4 keeps them within -12288 to 12287, so adding 32768 fits 16
    // bits; flat areas store 32768. A vertical edge from 0 to 16000 gives 48000 >> 4 = 3000,
    // stored as 35768.
    void gradient()
    {
        grad_.assign(size_t(W) * H * 2, 0);
        auto L = [&](int x, int y) { return int(lum_[size_t((y + H) % H) * W + (x + W) % W]); };
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int gx = (L(x + 1, y - 1) + L(x + 1, y) + L(x + 1, y + 1) - L(x - 1, y - 1) - L(x - 1, y) -
                                L(x - 1, y + 1)) >>
                               4;
                const int gy = (L(x - 1, y + 1) + L(x, y + 1) + L(x + 1, y + 1) - L(x - 1, y - 1) - L(x, y - 1) -
                                L(x + 1, y - 1)) >>
                               4;
                grad_[(size_t(y) * W + x) * 2] = uint16_t(gx + 32768);
                grad_[(size_t(y) * W + x) * 2 + 1] = uint16_t(gy + 32768);
            }
    }

    void standard(int s)
    {
        const float I = std::min(1.0f, d_.fStandardIntensity[s]);
        const float factor = s == 13 ? 0.5f : (s == 9 ? 0.75f : 1.0f);
        // Strength in 14-bit fixed point, 16384 being full. The cap of the intensity at 1 keeps m
        // * a within a signed 32-bit int: 65535 * 16384 is just under 2^30.
        const int a = int(factor * I * 16384.0f);
        // Two percent of the longer side, but at least 3, so a picture 100 pixels wide still gets
        // a radius of 3.
        const int detailR = std::max(3, int(std::max(float(W), float(H)) * 0.02f));
        if (s == 6 && tag_ != 1) {
            luminance();
            tag_ = 1;
        } else if (s == 7 && tag_ != 2) {
            // Blurs the source as src() delivers it, with a radius of a tenth of the longer side.
            // When source and destination differ, composites and textures painted so far are
            // therefore not in the blurred picture.
            blurred_.assign(size_t(W) * H * 3, 0);
            Pic48 copy(size_t(W) * H * 3);
            for (int y = 0; y < H; ++y)
                for (int x = 0; x < W; ++x)
                    std::memcpy(&copy[(size_t(y) * W + x) * 3], src(x, y), 6);
            EXPECT_EQ(MP_MT_BlurUnsignedShort3BufferKernelSize(std::max(W, H) / 10, 2, W, H, copy.data(),
                                                               blurred_.data(), 6, 6),
                      MP_OK);
            tag_ = 2;
        } else if ((s == 8 && tag_ != 3) || (s == 9 && tag_ != 4) || (s == 13 && tag_ != 5)) {
            // Effects 8, 9 and 13 use the same radius and passes but separate tags, so each
            // normally rebuilds the map from the pixels changed by the effects before it.
            smooth(detailR, 3);
            tag_ = s == 8 ? 3 : (s == 9 ? 4 : 5);
        }
        for (int y = R_.y0; y < R_.y1; ++y)
            for (int x = R_.x0; x < R_.x1; ++x) {
                const int m = maskAt(d_.pStandardMask[s], x, y);
                // Unmasked pixels must be skipped, not painted with weight 0: tone() still
                // multiplies by about L / (L + 0.001) at t = 0, which takes mid grey down to 0.998
                // of its value.
                if (m == 0)
                    continue;
                pixel(s, x, y, m, a, at(out_, x, y));
            }
    }

    void pixel(int s, int x, int y, int m, int a, uint16_t *p)
    {
        // The same weight in two forms: w in 14 bits for integer mixes and t from 0 to 1 for float
        // formulas. A full mask at full strength gives w = 16383, not 16384, while t reaches about
        // 1.
        const int w = (m * a) >> 16;
        const float t = float((m * a) >> 14) * kInv;
        const uint16_t *O = &d_.pHDRImage[(size_t(y) * W + x) * 3];
        // Taken before any channel is written, so effects 3 and 4 measure all three channels
        // against the same mean.
        const int mu = (p[0] + p[1] + p[2]) / 3;
        switch (s) {
        case 0:
            if (w > 0)
                for (int c = 0; c < 3; ++c)
                    p[c] = uint16_t(((16384 - w) * p[c] + w * O[c]) >> 14);
            break;
        case 1:
            for (int c = 0; c < 3; ++c) {
                const float v = p[c] * kInv, q = 0.999f * v;
                p[c] = store((t * (q * q * (q * q)) + (1.0f - t) * v) * 65535.0f);
            }
            break;
        case 2:
            for (int c = 0; c < 3; ++c) {
                const float v = p[c] * kInv;
                // The offset of 0.001 keeps the index at 65 or above, and the factor 0.999 keeps
                // white at the last entry, 65535.
                const float q = MP_qurt_table[int((v * 0.999f + 0.001f) * 65535.0f)];
                p[c] = store((t * q + (1.0f - t) * v) * 65535.0f);
            }
            break;
        // Moves each channel away from the mean by twice its weighted distance. With w = 8192,
        // (30000, 20000, 10000) becomes (40000, 20000, 0). Effect 4 below is the counterpart and
        // gives (25000, 20000, 15000).
        case 3:
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(clamp16(p[c] + 2 * (((p[c] - mu) * w) >> 14)));
            break;
        case 4:
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(((16384 - w) * p[c] + w * mu) >> 14);
            break;
        // Takes the colour of the HDR pixel, scaled to the brightness of the current one, and
        // mixes it in by u. The 0.001 terms keep the ratio defined for black; two black pixels
        // give 1.
        case 5:
            if (w > 0) {
                const float u = float(4 * w) / 65535.0f;
                const float f = (float(p[0]) + float(p[1]) + float(p[2]) + 0.001f) /
                                (float(O[0]) + float(O[1]) + float(O[2]) + 0.001f) * u;
                for (int c = 0; c < 3; ++c)
                    p[c] = store(float(O[c]) * f + float(p[c]) * (1.0f - u));
            }
            break;
        case 6: sharpen(x, y, t, p); break;
        case 7:
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(((16384 - w) * p[c] + w * blurred_[(size_t(y) * W + x) * 3 + c]) >> 14);
            break;
        case 8:
        case 9:
        case 13: tone(s == 8, t, lum_[size_t(y) * W + x], p); break;
        // Stretches or shrinks the distance from 32767. With w = 8192 the value 40767, 8000 above
        // the middle, becomes 44767 in effect 10 and 36767 in effect 11.
        case 10:
        case 11: {
            const int k = s == 10 ? 16384 + w : 16384 - w;
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(clamp16((((p[c] - 32767) * k) >> 14) + 32767));
            break;
        }
        // Pulls red toward h, the mean of green and blue, once red exceeds half of it. For r =
        // 0.45 and h = 0.3, q is 1.5, v is 0.75 and u is 0.3375. From v = 1 on red becomes h
        // itself. Green and blue stay as they are.
        case 12: {
            const float r = p[0] * kInv, h = (p[1] * kInv + p[2] * kInv) * 0.5f;
            const float q = h > 0.0f ? r / h : r / 0.001f;
            float u = r;
            if (q > 0.5000001f) {
                const float v = (q - 0.5000001f) * 0.75f;
                u = v > 1.0f ? h : (1.0f - v) * r + v * h;
            }
            const int U = u < 0.0f ? 0 : (u > 1.0f ? w * 65535 : w * int(u * 65535.0f));
            p[0] = uint16_t((U + (16384 - w) * int(r * 65535.0f)) >> 14);
            break;
        }
        }
    }

    void sharpen(int x, int y, float t, uint16_t *p)
    {
        const int l = lum_[size_t(y) * W + x];
        int mx = 0, mn = 65535;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int v = lum_[size_t(std::clamp(y + dy, 0, H - 1)) * W + std::clamp(x + dx, 0, W - 1)];
                mx = std::max(mx, v);
                mn = std::min(mn, v);
            }
        // In a flat window J would be 1 and 1.5v - 0.5v gives v back, so only the trip through
        // float is left to do.
        if (mx == mn) {
            for (int c = 0; c < 3; ++c)
                p[c] = uint16_t(int(p[c] * kInv * 65535.0f));
            return;
        }
        // The range counts thirtyfold, so d reaches its cap at a difference of about 3277. The
        // base is set with the cap so that base + d stays 1.
        float d = (mx - mn) * 0.00045777066f, base = 1.0f - d;
        if (d > 1.5f) {
            d = 1.5f;
            base = -0.5f;
        }
        // At l = 0 the divisor is 0, hence the test below. For a window from 36000 to 40000 and t
        // = 1, J is about 1.055 for the lightest pixel and 0.914 for the darkest; the last step
        // scales them by about 1.08 and 0.87.
        const float den = float(((mx >> 1) + 32768) - (mn >> 1)) * float(l) / 65535.0f;
        const float J = 1.0f - t + t * (base + d * (den > 0.0f ? float(l - (mn >> 1)) / den : 0.0f));
        for (int c = 0; c < 3; ++c) {
            const float v = p[c] * kInv;
            p[c] = store01(clamp01(1.5f * v * J - 0.5f * v));
        }
    }

    // Compares the pixel's brightness L with the smoothed brightness M around it. Raising widens
    // the difference, the other form narrows it: with L = 0.5, M = 0.25 and t = 0.5, F is about 2
    // or about 0.5. A and K fall to 0 toward black and white, which fades the effect out there.
    void tone(bool raising, float t, int M, uint16_t *p)
    {
        float c[3];
        // The floor of one unit keeps L above 0 for black pixels.
        for (int k = 0; k < 3; ++k)
            c[k] = std::max(p[k] * kInv, kInv);
        const float L = (c[0] + c[1] + c[2]) * (raising ? 0.33333f : 0.333333f);
        const float q = L * (1.0f / (M * kInv + 0.001f));
        float F;
        if (raising) {
            const float D = 1.0f - t + t * q, C = D * (1.0f - t + t * q * D);
            const float E = 1.0f - std::fabs(L - std::min(1.0f, C * L)), A = 1.0f - 4.0f * (0.5f - L) * (0.5f - L);
            F = (1.0f - A) + A * ((1.0f - E) + E * C);
        } else {
            const float D = 1.0f + t - t * q, C = D * (1.0f + t - t * q * D), K = 1.0f - 2.0f * std::fabs(0.5f - L);
            F = (1.0f - K) + K * C;
        }
        // One common factor for all channels keeps their proportions until the last clamp.
        // Clamping inside the sum limits the gain: (0.8, 0.4, 0.3) with F = 2 sums to 2.4, not 3,
        // and P is about 1.6.
        const float P = (clamp01(c[0] * F) + clamp01(c[1] * F) + clamp01(c[2] * F)) * 0.33333f / (L + 0.001f);
        for (int k = 0; k < 3; ++k)
            p[k] = store01(clamp01(c[k] * P));
    }

    void composite(int i)
    {
        const int MW = d_.iMaskWidth, MH = d_.iMaskHeight;
        const float pl = 2.0f - d_.fCOM_Luminance[i];
        // Luminance 1 gives the exponent 1 and leaves the layer unchanged; 0.5 gives 2.25 and
        // darkens, 2 gives 0.25 and brightens.
        const float e = pl > 1.0f ? pl * pl : (pl - 1.0f) * 0.75f + 1.0f;
        std::vector<int> tone(65536);
        for (int k = 0; k < 65536; ++k)
            tone[k] = int(powf(k * kInv, e) * 65535.0f);
        // The fifth power makes zoom steep: at 2 just 1/32 of the layer's width and height is
        // spread over the picture.
        const float f = 1.0f / powf(d_.fCOM_Zoom[i], 5.0f);
        float asp;
        // The square root is shared out by multiplying one axis and dividing the other. A 400 x
        // 100 mask with a square original gives asp = 2, so the axes differ by the full factor of
        // 4.
        if (d_.bCOM_AutoAspect[i] == 1) {
            asp = sqrtf((float(std::max(1, MW)) / float(std::max(1, MH))) /
                        (float(std::max(1, d_.iCOM_OriginalWidth[i])) / float(std::max(1, d_.iCOM_OriginalHeight[i]))));
        } else {
            asp = d_.fCOM_Aspect[i];
            if (asp > 1.0f)
                asp *= asp;
            if (asp < 1.0f)
                asp = sqrtf(asp);
        }
        const float fx = f * asp, fy = f / asp;
        // Scaling by fx and fy ties the scroll to the visible part: a value of 1 moves by half of
        // it at any zoom.
        const float offH = 0.5f * fx * d_.fCOM_ScrollH[i], offV = 0.5f * fy * d_.fCOM_ScrollV[i];
        const int a = int(16384.0f * d_.fCompositeIntensity[i]);
        for (int y = R_.y0; y < R_.y1; ++y)
            for (int x = R_.x0; x < R_.x1; ++x) {
                const int m = maskAt(d_.pCompositeMask[i], x, y);
                if (m == 0)
                    continue;
                // The layer image has the size of the mask, so the sampling position is counted in
                // mask pixels, zoomed about the centre.
                const float v = ((float(y) / float(H) - 0.5f) * fy + 0.5f - offV) * float(MH);
                const float u = ((float(x) * (1.0f / float(W)) - 0.5f) * fx + 0.5f - offH) * float(MW);
                int s[3];
                if (d_.bCOM_Tiling[i]) {
                    MP_tex2D16intBilinearSeemlessToInt(MW, MH, d_.pCompositeImage[i], &s[0], &s[1], &s[2], u, v);
                } else {
                    // Without tiling, pixels that fall outside the layer keep the picture as it
                    // is.
                    if (v < 0.0f || v > float(MH - 1) || u < 0.0f || u > float(MW - 1))
                        continue;
                    MP_tex2D16intBilinearToInt(MW, MH, d_.pCompositeImage[i], &s[0], &s[1], &s[2], u, v);
                }
                uint16_t *p = at(out_, x, y);
                const int g = (m * a) >> 16;
                const int mode = d_.iCompositeLayerFX[i];
                const MP_float3 sc{p[0] * kInv, p[1] * kInv, p[2] * kInv};
                const MP_float3 b =
                    MP_calcLayerMethod(mode, sc, MP_float3{tone[s[0]] * kInv, tone[s[1]] * kInv, tone[s[2]] * kInv});
                const float bb[3] = {b.x, b.y, b.z}, ss[3] = {sc.x, sc.y, sc.z};
                for (int c = 0; c < 3; ++c) {
                    if (mode < 1) {
                        // The weights add up to 16383, not 16384, so even a tiny g lowers the
                        // result slightly: white over white gives 65531.
                        p[c] = uint16_t(((16383 - g) * p[c] + g * tone[s[c]]) >> 14);
                    } else {
                        const int G = bb[c] < 0.0f ? 0 : (bb[c] > 1.0f ? g * 65535 : g * int(bb[c] * 65535.0f));
                        p[c] = uint16_t((G + (16383 - g) * int(ss[c] * 65535.0f)) >> 14);
                    }
                }
            }
    }

    void texture(int i)
    {
        const int idx = d_.iTXT_TextureIdx[i];
        const unsigned char *tex = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(idx));
        const int tw = MP_UI_GetTextureSizeX(idx), th = MP_UI_GetTextureSizeY(idx);
        if (!tex)
            return;
        // Gamma and Phong tables.
        const float g3[3] = {(1.0f - d_.fTXT_GammaR[i]) * 1.99f + 0.005f, (1.0f - d_.fTXT_GammaG[i]) * 1.99f + 0.005f,
                             (1.0f - d_.fTXT_GammaB[i]) * 1.99f + 0.005f};
        float e3[3];
        // A slider at 0.5 gives the neutral exponent 1. Each channel loses half of the others'
        // distance from 1: with red and green at 0.5 and blue at 0.25, blue gets 1.4975 and red
        // 0.75125.
        for (int c = 0; c < 3; ++c)
            e3[c] = std::clamp(g3[c] - 0.5f * (std::fabs(1.0f - g3[(c + 1) % 3]) + std::fabs(1.0f - g3[(c + 2) % 3])),
                               0.0f, 4.0f);
        const float A = float(W * H) / float(d_.iMaskWidth * d_.iMaskHeight + 1);
        // The highlight sharpens with specularity and with the picture's area relative to the
        // mask: the exponent runs from 1 + 0.2A at specularity 1 to 1 + 51.2A at 256.
        const float pe = 1.0f + 0.2f * A * (1.0f + 255.0f * powf((d_.fTXT_Specularity[i] - 1.0f) / 255.0f, 1.5f));
        std::vector<float> phong(65536), gam[3];
        for (auto &g : gam)
            g.resize(65536);
        for (int k = 0; k < 65536; ++k) {
            const float t = k * kInv;
            phong[k] = powf(t, pe) - 0.5f + 1.0f;
            for (int c = 0; c < 3; ++c)
                gam[c][k] = powf(t, e3[c]);
        }
        // UV map: brightness, then slopes with wrap-around.
        std::vector<unsigned char> uv(size_t(tw) * th * 3);
        // Brightness must be complete in the middle byte before the slopes are summed, since B()
        // reads neighbours on all sides. The slopes go to the outer two bytes and do not disturb
        // it.
        for (size_t k = 0; k < size_t(tw) * th; ++k)
            uv[k * 3 + 1] = uint8_t((tex[k * 3] + tex[k * 3 + 1] + tex[k * 3 + 2]) / 3);
        const int h = tw >= 500 ? 4 : 3, sh = tw >= 500 ? 5 : 4;
        auto B = [&](int x, int y) { return int(uv[(size_t((y % th + th) % th) * tw + (x % tw + tw) % tw) * 3 + 1]); };
        for (int y = 0; y < th; ++y)
            for (int x = 0; x < tw; ++x) {
                int sH = 0, sV = 0;
                for (int j = -h; j <= h; ++j)
                    for (int k = 1; k <= h; ++k) {
                        sH += B(x + k, y + j) - B(x - k, y + j);
                        sV += B(x + j, y + k) - B(x + j, y - k);
                    }
                // Flat areas store 128, and the clamp keeps the byte within 1 to 255. In the 7 x 7
                // window a ramp of one unit per pixel sums to 84, and 84 >> 4 = 5 is stored as
                // 133.
                uv[(size_t(y) * tw + x) * 3] = uint8_t(128 + std::clamp(sH >> sh, -127, 127));
                uv[(size_t(y) * tw + x) * 3 + 2] = uint8_t(128 + std::clamp(sV >> sh, -127, 127));
            }
        const float S = d_.fTXT_Specularity[i], st = d_.fTXT_ImageStructure[i], sc = d_.fTXT_Scale[i];
        const float gloss = S / 2048.0f;
        const float mix = std::max(sqrtf((S - 1.0f) / 255.0f), sqrtf(0.5f * st));
        const float strc = st * 0.015259022f;
        const float lum = 2.0f * powf(0.5f * d_.fTXT_Luminance[i], 1.5f);
        // Negative contrast counts by three quarters, so at -1 a quarter of the texture's contrast
        // remains.
        const float k = d_.fTXT_Contrast[i] >= 0.0f ? 2.0f * d_.fTXT_Contrast[i] : 0.75f * d_.fTXT_Contrast[i];
        const float side = float(std::max(W, H));
        const float scp = powf(sc, 1.1f), sx = float(tw) / side * scp, sy = float(th) / side * scp;
        const float grow = 1.0f + sc * 0.25f;
        const float dh = float(tw) * kInv * d_.fTXT_DistortH[i] * grow,
                    dv = float(th) * kInv * d_.fTXT_DistortV[i] * grow;
        const int a = int(16384.0f * d_.fTextureIntensity[i]);
        const float cs = d_.fTXT_ColorSource[i];
        for (int y = R_.y0; y < R_.y1; ++y)
            for (int x = R_.x0; x < R_.x1; ++x) {
                const int m = maskAt(d_.pTextureMask[i], x, y);
                if (m == 0)
                    continue;
                const float V = float((m * a) >> 14) * kInv;
                uint16_t *p = at(out_, x, y);
                const float pic[3] = {p[0] * kInv, p[1] * kInv, p[2] * kInv};
                const float P = lum_[size_t(y) * W + x];
                float t[3], n[3];
                MP_tex2D8intBilinearSeemlessRGBUV(tw, th, tex, uv.data(), t, n, float(x - W / 2) * sx + P * dh,
                                                  float(y - H / 2) * sy + P * dv);
                float cc[3];
                for (int c = 0; c < 3; ++c) {
                    const float v = clamp01(t[c] + (t[c] - 0.5f) * k);
                    cc[c] = gam[c][uint16_t(int(v * 65535.0f))];
                }
                const float br = (P / 65535.0f * 1.5f + gloss + std::max({pic[0], pic[1], pic[2]})) * lum;
                for (float &c : cc)
                    c *= br;
                float nsum = pic[0] + pic[1] + pic[2];
                if (!(nsum > 0.0f))
                    nsum = 0.001f;
                // Computed before cc is overwritten. With cs = 0 the picture's colour takes the
                // texture's brightness: (0.2, 0.1, 0.1) and a texture sum of 0.8 give q = 2 and
                // (0.4, 0.2, 0.2).
                const float q = (cc[0] + cc[1] + cc[2]) / nsum * (1.0f - cs);
                for (int c = 0; c < 3; ++c)
                    cc[c] = cc[c] * cs + pic[c] * q;
                const size_t gi = (size_t(y) * W + x) * 2;
                const float dx = (float(grad_[gi]) - 32768.0f) * strc - (2.0f * n[0] - 1.0f);
                const float dy = (float(grad_[gi + 1]) - 32768.0f) * strc - (2.0f * n[2] - 1.0f);
                // Light is strongest where the slopes of picture and texture agree: dx = dy = 0
                // reads the last entry, about 1.5, and larger differences move toward 0.5.
                const float light = phong[uint16_t(int(65535.0f / (dx * dx + dy * dy + 1.0f)))];
                const float G = (mix * light + (1.0f - mix)) * V;
                const int mode = d_.iTextureLayerFX[i];
                const MP_float3 b =
                    MP_calcLayerMethod(mode, MP_float3{pic[0], pic[1], pic[2]}, MP_float3{cc[0], cc[1], cc[2]});
                const float bb[3] = {b.x, b.y, b.z};
                for (int c = 0; c < 3; ++c)
                    p[c] = mode < 1 ? store01(pic[c] * (1.0f - V) + cc[c] * G)
                                    : store01(clamp01(pic[c] * (1.0f - V) + bb[c] * G));
            }
    }

    // A reference, so the record and its buffers must outlive the object.
    const SSePa_Data &d_;
    Pic48 out_;
    int W = 0, H = 0;
    bool inPlace_ = false;
    Rect R_{};
    // Names the maps made last: 1 plain luminance, 2 blurred picture, 3 and 4 smoothed luminance
    // for effects 8 and 9, 5 that for textures and effect 13, -1 none.
    int tag_ = -1;
    Map lum_, grad_;
    Pic48 blurred_;
};

// The reference render of the record into a copy of `dest`.
inline Pic48 render(const SSePa_Data &d, const Pic48 &dest) { return Render(d, dest).run(); }

} // namespace separef
