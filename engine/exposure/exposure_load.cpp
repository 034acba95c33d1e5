// Reading a decoded bitmap into an exposure: conversion to RGB48 and the
// development of RAW pictures with the RAW window's settings.
#include "exposure/exposure.h"
#include "mp_log.h"
#include "exposure/exposure_colourspaces.h"
#include "exposure/kernelcall.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

// The rows of an entry add up to the white point. For sRGB they give 0.96422, 1.0 and 0.82521, so
// RGB (1, 1, 1) lands on the D50 white. That sum is a quick check for an edited entry.
const float ColorSpacesRGBXYZ[16][9] = {
    {0.4360747f, 0.3850649f, 0.1430804f, 0.2225045f, 0.7168786f, 0.0606169f, 0.0139322f, 0.0971045f, 0.7141733f},
    {0.6097559f, 0.2052401f, 0.1492240f, 0.3111242f, 0.6256560f, 0.0632197f, 0.0194811f, 0.0608902f, 0.7448387f},
    {0.7976749f, 0.1351917f, 0.0313534f, 0.2880402f, 0.7118741f, 0.0000857f, 0.0000000f, 0.0000000f, 0.8252100f},
    {0.4755678f, 0.3396722f, 0.1489800f, 0.2551812f, 0.6725693f, 0.0722496f, 0.0184697f, 0.1133771f, 0.6933632f},
    {0.6326696f, 0.2045558f, 0.1269946f, 0.2284569f, 0.7373523f, 0.0341908f, 0.0000000f, 0.0095142f, 0.8156958f},
    {0.6712537f, 0.1745834f, 0.1183829f, 0.3032726f, 0.6637861f, 0.0329413f, 0.0000000f, 0.0407010f, 0.7845090f},
    {0.4941816f, 0.3204834f, 0.1495550f, 0.2521531f, 0.6844869f, 0.0633600f, 0.0157886f, 0.0629304f, 0.7464909f},
    {0.4868870f, 0.3062984f, 0.1710347f, 0.1746583f, 0.8247541f, 0.0005877f, -0.0012563f, 0.0169832f, 0.8094831f},
    {0.5093439f, 0.3209071f, 0.1339691f, 0.2748840f, 0.6581315f, 0.0669845f, 0.0242545f, 0.1087821f, 0.6921735f},
    {0.6457711f, 0.1933511f, 0.1250978f, 0.2783496f, 0.6879702f, 0.0336802f, 0.0037113f, 0.0179861f, 0.8035125f},
    {0.6502043f, 0.1780774f, 0.1359384f, 0.3202499f, 0.6020711f, 0.0776791f, 0.0000000f, 0.0678390f, 0.7573710f},
    {0.5938914f, 0.2729801f, 0.0973485f, 0.2606286f, 0.7349465f, 0.0044249f, 0.0000000f, 0.0419969f, 0.7832131f},
    {0.6343706f, 0.1852204f, 0.1446290f, 0.3109496f, 0.5915984f, 0.0974520f, -0.0011817f, 0.0555518f, 0.7708399f},
    {0.4552773f, 0.3675500f, 0.1413926f, 0.2323025f, 0.7077956f, 0.0599019f, 0.0145457f, 0.1049154f, 0.7057489f},
    {0.4163290f, 0.3931464f, 0.1547446f, 0.2216999f, 0.7032549f, 0.0750452f, 0.0136576f, 0.0913604f, 0.7201920f},
    {0.7161046f, 0.1009296f, 0.1471858f, 0.2581874f, 0.7249378f, 0.0168748f, 0.0000000f, 0.0517813f, 0.7734287f},
};

// Applied to the D50 white it gives about 1.0 in the red row: 3.133856 * 0.96422 - 1.616867 -
// 0.490615 * 0.82521. DevelopRaw uses it as the way back to sRGB, whichever source space was
// chosen.
const float ColorSpacesXYZRGB_sRGB[9] = {3.133856f, -1.616867f, -0.490615f, -0.978768f, 1.916142f,
                                         0.033454f, 0.071945f,  -0.228991f, 1.405243f};

// List: sRGB, Adobe, ProPhoto, Apple, Best, Wide Gamut, ColorMatch, NTSC,
// PAL/SECAM, Beta, Bruce, CIE, Don 4, ECI, Ekta PS5, SMPTE-C.
const int ColorSpaceListToTable[16] = {0, 1, 2, 3, 4, 15, 8, 12, 13, 5, 6, 7, 9, 10, 11, 14};

namespace {

// The context must stay the same as in the QT_TRANSLATE_NOOP marks at the calls, or the lookup
// finds no translation and the German source text is shown.
QString Tr(const char *text) { return QCoreApplication::translate("IExposure", text); }

// Cuts the fraction off instead of rounding, so 1234.9 becomes 1234. Both limits are tested before
// the cast because converting an out-of-range float to an integer type is undefined.
inline unsigned short To16(float c)
{
    if (!(c >= 0.0f)) // negative or NaN
        return 0;
    if (c > 65535.0f)
        return 65535;
    return (unsigned short)c;
}

// Zeroed as a whole, so that a row or header field a step does not set reaches the kernel as 0
// instead of leftover heap contents.
std::unique_ptr<MP_Params> NewParams()
{
    std::unique_ptr<MP_Params> p(new MP_Params);
    std::memset(p.get(), 0, sizeof(MP_Params));
    return p;
}

// The exponent and the luminance weights are copied from the library's current settings at the
// time of the call; a block filled earlier does not follow a later change.
void SetHeader(MP_Params &p, int loopstep, float previewScaling)
{
    p.loopstep = loopstep;
    p.previewscalingfactor = previewScaling;
    p.kernel_exponent = MP_UI_GetKernelExponent();
    MP_UI_GetLuminanzConvRGB(&p.lumr, &p.lumg, &p.lumb);
}

// Clears the parameter rows and leaves the header fields as they are.
void ZeroRows(MP_Params &p) { std::memset(p.p, 0, sizeof(p.p)); }

// Runs a kernel in place on an RGB48 picture; 0 on success.
int RunInPlace(const char *name, unsigned w, unsigned h, unsigned short *buffer, MP_Params *p)
{
    // The -2 counts as a failure for callers, which test the result against 0 or OR it into a
    // running code. Callers for whom a missing buffer is normal must test for it first, as
    // ReExpose does with the preview.
    if (buffer == nullptr || w == 0 || h == 0)
        return -2;
    return RunLibraryKernel(name, w, h, buffer, buffer, p);
}

// The kernel's curve row, flat at 1.
void SetCurveAllOne(MP_Params &p, const char *kernel)
{
    // Six pairs of position and value, with positions from 0 to 1 in steps of 0.2 and the value 1
    // at each.
    const float pts[12] = {0.0f, 1.0f, 0.2f, 1.0f, 0.4f, 1.0f, 0.6f, 1.0f, 0.8f, 1.0f, 1.0f, 1.0f};
    // A negative row number means there is no row to fill. It must not be used as an index, since
    // the copy would land outside the table.
    const int row = KernelCurveRow(kernel);
    if (row >= 0)
        std::memcpy(p.p[row], pts, sizeof(pts));
}

// The kernel's selective-geometry row, off.
void ClearGeometry(MP_Params &p, const char *kernel)
{
    // Same rule as for the curve: a negative number leaves the block untouched.
    const int row = KernelGeometryRow(kernel);
    if (row >= 0)
        std::memset(p.p[row], 0, sizeof(p.p[row]));
}

// Float samples of one channel layout to RGB48 through the normalised rule:
// negatives cleared in the bitmap, range from min / max, exponent widened by
// ln(ln(range) + 1) for ranges above 1. channels: 1 (grey) or 3 / 4.
void NormalisedFloat(FIBITMAP *bitmap, unsigned w, unsigned h, int channels, int step, unsigned short *dst)
{
    float mn = 100000000.0f, mx = 0.0f;
    for (unsigned y = 0; y < h; ++y) {
        float *row = reinterpret_cast<float *>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned x = 0; x < w; ++x) {
            for (int c = 0; c < channels; ++c) {
                // A reference into the bitmap, so the cleanup below changes the caller's pixels.
                // The second pass relies on that: it reads the same rows again without testing for
                // negatives or NaN.
                float &v = row[std::size_t(x) * step + c];
                if (!(v >= 0.0f)) // negatives and NaN
                    v = 0.0f;
                // Brings infinity down to a finite value; otherwise the range would be infinite
                // and the division by it useless.
                if (v > 3.0e38f)
                    v = 3.0e38f;
                mn = std::min(mn, v);
                mx = std::max(mx, v);
            }
        }
    }
    // A flat picture would divide by zero. With every sample at 0.5 the range becomes 0.001, and
    // (0.5 - 0.5) / 0.001 makes the whole picture 0.
    if (mx <= mn)
        mx = mn + 0.001f;
    const float range = mx - mn;
    // At a range of 1 the formula gives ln(0 + 1) = 0, so both branches meet there without a jump.
    // A range of 100 gives ln(4.605 + 1) = 1.724; with a gamma value of 2 the exponent falls from
    // 0.5 to 1 / 3.724 = 0.269, which lifts the dark parts further.
    const float add = range <= 1.0f ? 0.0f : std::log(std::log(range) + 1.0f);
    qCDebug(lcTrace, "Min: %f | Max: %f -> add: %f\r", mn, mx, add);
    const float e = 1.0f / (MP_UI_GetHDRGammaValue() + add);
    for (unsigned y = 0; y < h; ++y) {
        const float *row = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, int(y)));
        unsigned short *out = dst + std::size_t(h - 1 - y) * w * 3;
        for (unsigned x = 0; x < w; ++x) {
            for (int c = 0; c < 3; ++c) {
                // A grey picture has one sample per pixel, which is repeated for all three
                // outputs. With a step of 4 and three channels the alpha sample is passed over.
                const float v = row[std::size_t(x) * step + (channels == 1 ? 0 : c)];
                out[std::size_t(x) * 3 + c] = To16(std::pow((v - mn) / range, e) * 65535.0f);
            }
        }
    }
}

bool FromBitmap24or32(FIBITMAP *bitmap, unsigned w, unsigned h, unsigned short *dst, bool mt)
{
    // Bytes per pixel, not bits. FreeImage_GetLine leaves out the padding at the row end, so the
    // division comes out at 3 or 4; the pitch would not do here.
    const unsigned bpp = FreeImage_GetLine(bitmap) / w;
    if (bpp < 3)
        return false;
    if (mt) {
        MP_own_FreeImage_frombitmap(int(w), int(h), bitmap, int(FreeImage_GetPitch(bitmap)), dst);
        return true;
    }
    for (unsigned y = 0; y < h; ++y) {
        const BYTE *row = FreeImage_GetScanLine(bitmap, int(y));
        unsigned short *out = dst + std::size_t(h - 1 - y) * w * 3;
        for (unsigned x = 0; x < w; ++x) {
            const BYTE *px = row + std::size_t(x) * bpp;
            // The bytes lie in the order blue, green, red and are turned round here. Shifting by 8
            // maps 255 to 65280, not 65535; FlattenTransparency keeps to the same scale for 8-bit
            // pictures.
            out[3 * x] = (unsigned short)(px[2] << 8);
            out[3 * x + 1] = (unsigned short)(px[1] << 8);
            out[3 * x + 2] = (unsigned short)(px[0] << 8);
        }
    }
    return true;
}

// A float alpha as a weight: NaN and negatives are transparent, values above
// one opaque.
float FloatAlpha(float a) { return a > 0.0f ? std::min(a, 1.0f) : 0.0f; }

// Float RGBA: a float picture has no fixed white, so the background is the
// brightest sample the picture shows (pixels with alpha above 0); laid over
// it in the linear float values, it becomes the white of the normalised
// picture, and the colour under transparent pixels no longer widens the
// range. Null when every pixel is opaque.
FIBITMAP *FlattenFloatTransparency(FIBITMAP *bitmap, unsigned w, unsigned h)
{
    // The first pass only collects facts: whether a pixel lets the background through, and the
    // brightest visible sample. The blending has to wait for a second pass because the white is
    // not known before the last pixel.
    bool transparent = false;
    float white = 0.0f;
    for (unsigned y = 0; y < h; ++y) {
        const FIRGBAF *row = reinterpret_cast<const FIRGBAF *>(FreeImage_GetScanLine(bitmap, int(y)));
        for (unsigned x = 0; x < w; ++x) {
            const float a = FloatAlpha(row[x].alpha);
            transparent = transparent || a < 1.0f;
            // NaN fails both comparisons and infinity fails the upper limit, so neither can become
            // the white.
            if (a > 0.0f)
                for (const float v : {row[x].red, row[x].green, row[x].blue})
                    if (v > white && v <= 3.0e38f)
                        white = v;
        }
    }
    if (!transparent)
        return nullptr;
    if (!(white > 0.0f)) // nothing bright shown: plain 1.0 is the white
        white = 1.0f;
    FIBITMAP *flat = FreeImage_AllocateT(FIT_RGBAF, int(w), int(h));
    if (flat == nullptr)
        return nullptr;
    for (unsigned y = 0; y < h; ++y) {
        const FIRGBAF *row = reinterpret_cast<const FIRGBAF *>(FreeImage_GetScanLine(bitmap, int(y)));
        FIRGBAF *out = reinterpret_cast<FIRGBAF *>(FreeImage_GetScanLine(flat, int(y)));
        for (unsigned x = 0; x < w; ++x) {
            const float a = FloatAlpha(row[x].alpha);
            auto mix = [a, white](float v) {
                // Hidden (alpha 0) samples are never read: NaN or huge ones
                // would poison the sum.
                if (a <= 0.0f)
                    return white;
                v = v >= 0.0f ? std::min(v, 3.0e38f) : 0.0f;
                // Plain linear blending. A sample of 2 with alpha 0.25 over a white of 8 gives 0.5
                // + 6 = 6.5.
                return v * a + white * (1.0f - a);
            };
            out[x].red = mix(row[x].red);
            out[x].green = mix(row[x].green);
            out[x].blue = mix(row[x].blue);
            // Full opacity everywhere is what ends the recursion in own_FreeImage_ConvertToRGB16:
            // the copy is still RGBAF and passes through the flattening again, which now finds
            // nothing transparent.
            out[x].alpha = 1.0f;
        }
    }
    FreeImage_CloneMetadata(flat, bitmap);
    return flat;
}

} // namespace

// Returns a new opaque bitmap that the caller must release with UnloadBitmap, or null when there
// is no flattened copy to use. The bitmap passed in stays with the caller and is not released
// here. Null covers both a picture with nothing to flatten and a copy that could not be made.
FIBITMAP *CExposure::FlattenTransparency(FIBITMAP *bitmap)
{
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap))
        return nullptr;
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
    if (type == FIT_RGBAF)
        return w == 0 || h == 0 ? nullptr : FlattenFloatTransparency(bitmap, w, h);
    const unsigned bpp = FreeImage_GetBPP(bitmap);
    const bool rgba16 = type == FIT_RGBA16;
    // FreeImage_IsTransparent alone is not enough: of the ordinary bitmaps, those with a palette
    // of up to 8 bits and 32-bit RGBA ones are handled. RGBA16 is taken without looking at its
    // alpha values.
    const bool rgba8 = type == FIT_BITMAP && FreeImage_IsTransparent(bitmap) &&
                       (bpp <= 8 || (bpp == 32 && FreeImage_GetColorType(bitmap) == FIC_RGBALPHA));
    if (w == 0 || h == 0 || (!rgba16 && !rgba8))
        return nullptr;
    // Palettes with a transparency table are widened to RGBA first.
    FIBITMAP *source = rgba8 && bpp != 32 ? FreeImage_ConvertTo32Bits(bitmap) : bitmap;
    // The copy has no alpha channel and its type is neither RGBAF nor RGBA16, so a second call on
    // it returns null at the format test.
    FIBITMAP *flat = source ? FreeImage_AllocateT(FIT_RGB16, int(w), int(h)) : nullptr;
    // Checked before the loop because it reads four bytes per pixel from the widened copy across w
    // columns and h rows.
    const bool sized = source && FreeImage_GetWidth(source) == w && FreeImage_GetHeight(source) == h &&
                       (rgba16 || FreeImage_GetBPP(source) == 32);
    if (flat != nullptr && sized) {
        for (unsigned y = 0; y < h; ++y) {
            FIRGB16 *out = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(flat, int(y)));
            const BYTE *row = FreeImage_GetScanLine(source, int(y));
            for (unsigned x = 0; x < w; ++x) {
                unsigned short rgb[3];
                if (rgba16) {
                    // 16-bit samples over the background widened by 257.
                    const FIRGBA16 &px = reinterpret_cast<const FIRGBA16 *>(row)[x];
                    const std::uint64_t a = px.alpha, value[3] = {px.red, px.green, px.blue};
                    for (int c = 0; c < 3; ++c) {
                        const std::uint64_t bg = std::uint64_t(kTransparentBackground[c]) * 257u;
                        // The weights add up to 65535, and 32767 rounds to the nearest value. At
                        // alpha 65535 the background drops out and (v * 65535 + 32767) / 65535
                        // gives v back exactly.
                        rgb[c] = (unsigned short)((value[c] * a + bg * (65535u - a) + 32767u) / 65535u);
                    }
                } else {
                    // 8-bit samples keep the widening of opaque pictures
                    // (v << 8): an opaque pixel reads exactly as it would
                    // without the alpha channel.
                    const BYTE *px = row + std::size_t(x) * 4;
                    const unsigned a = px[FI_RGBA_ALPHA];
                    const unsigned value[3] = {px[FI_RGBA_RED], px[FI_RGBA_GREEN], px[FI_RGBA_BLUE]};
                    for (int c = 0; c < 3; ++c) {
                        const unsigned mixed = value[c] * a + kTransparentBackground[c] * (255u - a);
                        // Blending and widening share one division, so rounding happens once. An
                        // opaque 200 gives (200 * 255 * 256 + 127) / 255 = 51200, the same as 200
                        // << 8. The largest product, 255 * 255 * 256, fits easily in 32 bits.
                        rgb[c] = (unsigned short)((mixed * 256u + 127u) / 255u);
                    }
                }
                out[x].red = rgb[0];
                out[x].green = rgb[1];
                out[x].blue = rgb[2];
            }
        }
        FreeImage_CloneMetadata(flat, bitmap);
    } else if (flat != nullptr) {
        // The copy exists but the source is missing or does not match, so the unfilled copy must
        // not get out.
        UnloadBitmap(flat);
        flat = nullptr;
    }
    // Releases the widened palette copy alone; when no widening took place, source is the caller's
    // own bitmap.
    if (source != nullptr && source != bitmap)
        UnloadBitmap(source);
    return flat;
}

namespace {
// One counter per thread, so it needs no lock. A thread sees what it released itself and nothing
// of the releases made by other threads.
thread_local std::size_t t_uiHeapPixelsUnloaded = 0;
}

void CExposure::UnloadBitmap(FIBITMAP *bitmap)
{
    if (bitmap == nullptr)
        return;
    // Has to be counted before the release, since pitch and height cannot be read afterwards. The
    // pitch includes the row padding, so this is the memory held by the pixels rather than the net
    // picture size. Mapped pixels are left out.
    if (FreeImage_HasPixels(bitmap) && !SharedPixels::Mapped(bitmap))
        t_uiHeapPixelsUnloaded += std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap);
    SharedPixels::Unload(bitmap);
}

// A running total that is not set back. To learn what one step released, read it before and after
// on the same thread and take the difference.
std::size_t CExposure::HeapPixelsUnloaded() { return t_uiHeapPixelsUnloaded; }

// Fills dst with width * height * 3 values, top row first. The caller must provide that much room,
// as the size of dst cannot be checked here. The bitmap is not released, but the samples of a
// float picture may be cleaned in place by NormalisedFloat.
bool CExposure::own_FreeImage_ConvertToRGB16(FIBITMAP *bitmap, unsigned short *dst, bool multithreaded)
{
    if (bitmap == nullptr || dst == nullptr || !FreeImage_HasPixels(bitmap))
        return false;
    // Transparent pictures are converted through an opaque copy. The call nests one level deep,
    // because the copy yields null here.
    if (FIBITMAP *flat = FlattenTransparency(bitmap)) {
        const bool ok = own_FreeImage_ConvertToRGB16(flat, dst, multithreaded);
        UnloadBitmap(flat);
        return ok;
    }
    const unsigned w = FreeImage_GetWidth(bitmap), h = FreeImage_GetHeight(bitmap);
    if (w == 0 || h == 0)
        return false;
    bool ok = false;
    switch (FreeImage_GetImageType(bitmap)) {
    case FIT_BITMAP: {
        // The mode is set once per picture according to its sample type: 0 for integer samples, 1
        // for float samples. It is a library setting and not a field of the exposure, so the
        // picture converted last decides it.
        MP_UI_SetLoadedIsHDRMode(0);
        const FREE_IMAGE_COLOR_TYPE ct = FreeImage_GetColorType(bitmap);
        const unsigned bpp = FreeImage_GetBPP(bitmap);
        // Only 24- and 32-bit RGB is read directly; grey, palette, CMYK and
        // 16-bit (5-5-5 / 5-6-5) pixels are widened to 24 bits first.
        if ((ct == FIC_RGB || ct == FIC_RGBALPHA) && (bpp == 24 || bpp == 32)) {
            ok = FromBitmap24or32(bitmap, w, h, dst, multithreaded);
        } else {
            FIBITMAP *tmp = FreeImage_ConvertTo24Bits(bitmap);
            if (tmp != nullptr) {
                // FromBitmap24or32 writes w * h pixels without looking at the bitmap's own size,
                // so a copy of another size or depth is refused here.
                if (FreeImage_GetBPP(tmp) == 24 && FreeImage_GetWidth(tmp) == w && FreeImage_GetHeight(tmp) == h)
                    ok = FromBitmap24or32(tmp, w, h, dst, multithreaded);
                UnloadBitmap(tmp);
            }
        }
        break;
    }
    case FIT_UINT16:
        MP_UI_SetLoadedIsHDRMode(0);
        for (unsigned y = 0; y < h; ++y) {
            const unsigned short *row = reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, int(y)));
            unsigned short *out = dst + std::size_t(h - 1 - y) * w * 3;
            for (unsigned x = 0; x < w; ++x)
                out[3 * x] = out[3 * x + 1] = out[3 * x + 2] = row[x];
        }
        ok = true;
        break;
    case FIT_RGB16:
        MP_UI_SetLoadedIsHDRMode(0);
        if (multithreaded) {
            MP_own_FreeImage_fromrgb16(int(w), int(h), bitmap, int(FreeImage_GetPitch(bitmap)), dst);
        } else {
            // The samples already have the target's order and width, so whole rows can be copied.
            // The length is w * 6 bytes and not the pitch, which may include padding that would
            // run into the neighbouring row.
            for (unsigned y = 0; y < h; ++y)
                std::memcpy(dst + std::size_t(h - 1 - y) * w * 3, FreeImage_GetScanLine(bitmap, int(y)),
                            std::size_t(w) * 6);
        }
        ok = true;
        break;
    // Reached when no flattened copy could be made, since RGBA16 is otherwise turned into RGB16
    // above. The colours are taken as stored and the alpha is passed over.
    case FIT_RGBA16:
        MP_UI_SetLoadedIsHDRMode(0);
        for (unsigned y = 0; y < h; ++y) {
            const unsigned short *row = reinterpret_cast<const unsigned short *>(FreeImage_GetScanLine(bitmap, int(y)));
            unsigned short *out = dst + std::size_t(h - 1 - y) * w * 3;
            for (unsigned x = 0; x < w; ++x)
                for (int c = 0; c < 3; ++c)
                    out[3 * x + c] = row[4 * x + c];
        }
        ok = true;
        break;
    case FIT_FLOAT:
        MP_UI_SetLoadedIsHDRMode(1);
        NormalisedFloat(bitmap, w, h, 1, 1, dst);
        ok = true;
        break;
    case FIT_RGBF:
        MP_UI_SetLoadedIsHDRMode(1);
        qCDebug(lcTrace, "Image Type: FIT_RGBF - MT: %d", multithreaded ? 1 : 0);
        if (multithreaded) {
            MP_own_FreeImage_fromrgbf(int(w), int(h), bitmap, int(FreeImage_GetPitch(bitmap)), dst);
        } else {
            // Unlike NormalisedFloat, this branch does not stretch the range: 1.0 is the fixed
            // white and brighter samples are cut off at 65535. With a gamma value of 2, a sample
            // of 0.25 becomes 0.5 * 65535, stored as 32767.
            const float e = 1.0f / MP_UI_GetHDRGammaValue();
            for (unsigned y = 0; y < h; ++y) {
                const float *row = reinterpret_cast<const float *>(FreeImage_GetScanLine(bitmap, int(y)));
                unsigned short *out = dst + std::size_t(h - 1 - y) * w * 3;
                for (unsigned k = 0; k < w * 3; ++k) {
                    const float v = row[k];
                    out[k] = v > 0.0f ? To16(std::pow(v, e) * 65535.0f) : 0;
                }
            }
        }
        ok = true;
        break;
    case FIT_RGBAF:
        MP_UI_SetLoadedIsHDRMode(1);
        // Three channels with a step of 4: the alpha takes part neither in the range nor in the
        // output.
        NormalisedFloat(bitmap, w, h, 3, 4, dst);
        ok = true;
        break;
    // Types without a case leave ok false, so the caller reports the picture as unreadable.
    default: break;
    }
    // The options window's sliders are handed over from the GUI thread only:
    // a loader thread reads no widget, and the library keeps the weights
    // the options window set last.
    if (ok && Helper::OnApplicationThread())
        Helper::MainWindowOrDefault().SetLuminanceRGBBySliderValues();
    return ok;
}

// ------------------------------------------------------------------ CExposure

bool CExposure::Load(QString const &path, FIBITMAP *bitmap)
{
    if (bitmap == nullptr) {
        Helper::PostMessage(1,
                            ExtractFileName(path) + QStringLiteral(": ") +
                                Tr(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden.")),
                            2);
        return false;
    }
    // Records the path and the sizes but converts nothing and keeps no pointer to the bitmap. The
    // sizes have to be in place before Prepare, because ConvertToExposure compares the bitmap with
    // them.
    SetFilePath(path);
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    float pw = 0.0f, ph = 0.0f;
    MP_UI_calcPreviewResolution(float(m_uiWidth), float(m_uiHeight), MP_UI_GetPreviewSize(), &pw, &ph, nullptr);
    // A very long and narrow picture can give a side below one pixel. 0.4 becomes 1, while 812.7
    // is cut to 812, so the preview has no empty side.
    m_uiPreviewWidth = pw >= 1.0f ? unsigned(pw) : 1u;
    m_uiPreviewHeight = ph >= 1.0f ? unsigned(ph) : 1u;
    return true;
}

bool CExposure::Prepare(FIBITMAP *bitmap, float value)
{
    // The conversion creates the buffers itself (and releases the bitmap
    // when it cannot): creating and clearing them here first only doubled
    // the work.
    if (!ConvertToExposure(bitmap, value))
        return false;
    // Measured again although ReExpose may already have set it, because the RAW development steps
    // change the picture after that.
    m_fAvgLuminance = MP_MT_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    return true;
}

// The pictures are freed with delete[] and the automatic weight maps with FreeMap; the two must
// not be mixed up. Setting the pointers to null makes a second call harmless, which matters
// because each conversion starts with this one.
void CExposure::ReleaseConvertedBuffers()
{
    delete[] m_pusBuffer;
    m_pusBuffer = nullptr;
    delete[] m_pusPreviewBuffer;
    m_pusPreviewBuffer = nullptr;
    FreeMap(m_pusAWeight);
    m_pusAWeight = nullptr;
    FreeMap(m_pusAWeightPreview);
    m_pusAWeightPreview = nullptr;
}

// Needs the sizes set by Load. The bitmap is used up on every path, success or failure, so the
// caller must not touch it afterwards; the pointer itself is not set to null. The order is
// conversion, exposure correction, RAW development and then the preview, each step working on the
// result of the one before.
bool CExposure::ConvertToExposure(FIBITMAP *&bitmap, float value)
{
    // Done before the new buffers are created, so that the old and the new picture are not in
    // memory together.
    ReleaseConvertedBuffers();
    if (!CreateBufferForConversion()) {
        if (bitmap != nullptr)
            UnloadBitmap(bitmap);
        return false;
    }
    const bool showOutput = MP_UI_GetShowExecuteKernelOutput() != 0;
    MP_UI_SetTime();
    // The bitmap must match the exposure's size, or the conversion would
    // write past the buffers.
    const bool sizeOk =
        bitmap != nullptr && FreeImage_GetWidth(bitmap) == m_uiWidth && FreeImage_GetHeight(bitmap) == m_uiHeight;
    const bool converted = sizeOk && own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true);
    if (showOutput)
        qCDebug(lcTiming, "%11.4f ms own_FreeImage_ConvertToRGB16", MP_UI_GetTimeDifference());
    // The pixels are now in m_pusBuffer, and the later steps read nothing from the bitmap.
    // Releasing it here keeps it from taking up memory during the development.
    if (bitmap != nullptr)
        UnloadBitmap(bitmap);
    if (!converted) {
        // Nothing of what the memory held before stays in the picture.
        ClearFullPicture();
        // A picture that cannot be read is an error, never a black picture.
        Helper::PostMessage(1,
                            m_sFileName + QStringLiteral(": ") +
                                Tr(QT_TRANSLATE_NOOP("IExposure", "Datei konnte nicht geladen werden.")),
                            2);
        return false;
    }

    // Comes before the development, so noise, white and luminance are measured there on the
    // corrected picture. A negative value leaves the exposure alone.
    ReExposeRAWPrv(value);

    const Helper::SRawSettings raw = Helper::RawSettings();
    const unsigned w = m_uiWidth, h = m_uiHeight;
    // A batch's pictures are read as they are: the RAW development steps
    // belong to the pictures the document opens.
    if (m_bRawDevelopment && !DevelopRaw(raw, showOutput))
        return false;

    if (raw.bAlignment && (raw.bAlignDisplacement || raw.bAlignDetail || raw.bAlignMicroDetails))
        return true; // the preview is made after the alignment

    // The preview is scaled from the developed picture and therefore shows the RAW steps without
    // running them a second time.
    MP_UI_SetTime();
    // The same rows as the single-threaded scaler, in bands on the task layer.
    MP_MT_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
                             float(m_uiPreviewWidth), float(w), float(h), 0.0f, 0.0f, float(w), float(h));
    if (showOutput)
        qCDebug(lcTiming, "%11.4f ms MP_UI_zoomPreviewPicture(%d,%d) to (%d,%d)", MP_UI_GetTimeDifference(), int(w),
                int(h), int(m_uiPreviewWidth), int(m_uiPreviewHeight));
    return true;
}

// The RAW development steps of the RAW development window's settings on the
// freshly converted full-size picture: noise reduction, hot pixels, dark
// areas, white balance and colour space. false when a step ran out of
// memory (the message has been sent).
bool CExposure::DevelopRaw(const Helper::SRawSettings &raw, bool showOutput)
{
    const unsigned w = m_uiWidth, h = m_uiHeight;
    std::unique_ptr<MP_Params> params = NewParams();
    // Results are ORed together: a failed step does not stop the following ones, and one message
    // at the end covers them all.
    int rc = 0;

    // High-quality noise reduction.
    if (raw.bDenoise && raw.iDenoiseQuality > 0) {
        const float sigma = MP_UI_CalcOptimizeDeNoiseValue(int(w), int(h), m_pusBuffer, 2);
        const float s = raw.fDenoise;
        float strength;
        // Darker pictures get a smaller exponent: 0.12 at an average luminance of 1, 0.08 at 0.
        // For a setting below 1 that means more strength. With a setting of 0.5 and a sigma of 0.2
        // the strength is 0.275 at luminance 1 and 0.283 at 0.
        if (raw.bDenoiseDark) {
            const float a = MP_MT_GetAverageLuminance(m_pusBuffer, float(w), float(h));
            strength = std::pow(s, 0.12f - 0.04f * (1.0f - a)) * std::pow(sigma, 0.75f);
        } else {
            strength = std::pow(s, 0.1f) * std::pow(sigma, 0.75f);
        }
        // A negative base makes pow return NaN, and that would slip through min and max. It is
        // turned into 0 before the result is limited to 0..1.
        strength = std::isfinite(strength) ? std::min(std::max(strength, 0.0f), 1.0f) : 0.0f;
        if (showOutput)
            qCDebug(lcTrace, "DeNoiseLumHD -> sigma: %f -> %f", sigma, strength);
        ZeroRows(*params);
        SetHeader(*params, 1, 1.0f);
        params->p[0][0] = strength;
        params->p[1][0] = raw.iDenoiseQuality > 1 ? 0.445f : 0.112f;
        SetCurveAllOne(*params, "MP_calcPixelDeNoiseLumHD");
        params->p[3][0] = 0.0f;
        params->p[3][1] = 100.0f;
        rc |= RunInPlace("MP_calcPixelDeNoiseLumHD", w, h, m_pusBuffer, params.get());
    }

    // The development block.
    ZeroRows(*params);
    // Needed again because the noise reduction above, which fills the same header, may have been
    // skipped. The rows were cleared just before because that step leaves its own values in them.
    SetHeader(*params, 1, 1.0f);

    if (raw.bDenoise && raw.bDenoiseHotPixel) {
        Helper::PostMessage(
            2, m_sFileName + QStringLiteral(": ") + Tr(QT_TRANSLATE_NOOP("IExposure", "Hotpixel werden entfernt")), 0);
        // Panorama mode is a library setting that outlives this call. It is switched on for this
        // kernel and put back directly afterwards, so later kernels run with the mode that was set
        // before.
        const int oldPanorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        params->p[0][0] = 1.0f;
        SetCurveAllOne(*params, "MP_calcPixelDeNoiseMedian");
        params->p[2][0] = 0.0f;
        params->p[2][1] = 100.0f;
        ClearGeometry(*params, "MP_calcPixelDeNoiseMedian");
        rc |= RunInPlace("MP_calcPixelDeNoiseMedian", w, h, m_pusBuffer, params.get());
        MP_UI_SetPanoramaMode(oldPanorama);
    }

    // Collects the steps that one combined pass can do together: 1 dark areas, 2 white balance, 4
    // simple noise reduction, 8 colour space. The value decides at the end which kernel runs, if
    // any.
    int jobs = 0;
    params->p[1][0] = 0.0f;
    if (raw.bOptimize && raw.bOptimizeDarkGrey) {
        Helper::PostMessage(2,
                            m_sFileName + QStringLiteral(": ") +
                                Tr(QT_TRANSLATE_NOOP("IExposure", "dunkle Bereiche werden optimiert")),
                            0);
        params->p[1][0] = 1.0f;
        jobs |= 1;
    }

    // Neutral factors for red, green and blue. They also replace the 0 and 100 that the hot pixel
    // step leaves in this row, which would otherwise be taken as colour factors.
    params->p[2][0] = params->p[2][1] = params->p[2][2] = 1.0f;
    if (raw.bWhiteBalance) {
        Helper::PostMessage(
            2, m_sFileName + QStringLiteral(": ") + Tr(QT_TRANSLATE_NOOP("IExposure", "Weißabgleich wird berechnet")),
            0);
        // A chosen colour temperature is mirrored about the middle of the
        // 1000..16500 K scale. "automatisch" (a negative temperature) is
        // kept negative, so the white is measured from the picture itself:
        // mirrored, it would become a fixed 18328 K tint on every picture.
        float t = raw.fWhiteBalanceTemperature;
        if (!(t < 0.0f)) {
            // The fixed point of the mirroring, at about 6485 K. The two sides have different
            // lengths and are scaled separately, so the ends swap exactly: 1000 K becomes 16500 K
            // and the reverse. 3000 K gives u = 0.129, v = 0.764 and so about 12848 K.
            const float k = 0.353851854801178f;
            const float u = (t - 1000.0f) / 15500.0f;
            const float v = u < k ? k + (k - u) / k * (1.0f - k) : k - (u - k) / (1.0f - k) * k;
            t = 1000.0f + 15500.0f * v;
        }
        MP_UI_SetTime();
        // Works on the picture as the earlier steps left it, so removed noise and hot pixels no
        // longer count. The factors go straight into row 2 for the combined pass.
        MP_UI_GetWhiteValue(m_pusBuffer, &params->p[2][0], &params->p[2][1], &params->p[2][2], t, float(w), float(h));
        if (showOutput)
            qCDebug(lcTiming, "%11.4f ms MP_GetWhiteValue r:%f g:%f b:%f", MP_UI_GetTimeDifference(), params->p[2][0],
                    params->p[2][1], params->p[2][2]);
        jobs |= 2;
    }

    // -1 stands for no noise reduction in the combined pass. It also overwrites the 1.0 that the
    // hot pixel step may have left here.
    params->p[0][0] = -1.0f;
    // Quality 0 is the simple method inside the combined pass. The high-quality kernel above asks
    // for a quality above 0, so a picture goes through one of the two at most.
    if (raw.bDenoise && raw.iDenoiseQuality == 0) {
        Helper::PostMessage(
            2, m_sFileName + QStringLiteral(": ") + Tr(QT_TRANSLATE_NOOP("IExposure", "Entrauschen wird berechnet")),
            0);
        jobs |= 4;
        const float b = std::sqrt(std::max(raw.fDenoise, 0.0f));
        params->p[0][0] = b;
        if (raw.bDenoiseDark) {
            MP_UI_SetTime();
            const float a = MP_MT_GetAverageLuminance(m_pusBuffer, float(w), float(h));
            // Moves the strength towards 1 the darker the picture is. A setting of 0.25 gives b =
            // 0.5; with an average luminance of 0.4 the result is 0.5 + 0.6 * 0.5 = 0.8. At
            // luminance 1 it stays at b.
            params->p[0][0] = b + (1.0f - a) * (1.0f - b);
            qCDebug(lcTiming, "%11.4f ms MP_UI_GetAverageLuminance Lum:%f -> Schärfe:%f", MP_UI_GetTimeDifference(), a,
                    params->p[0][0]);
        }
    }

    // The default pair goes from sRGB to XYZ and back, so the two matrices cancel out when the
    // combined pass runs for other reasons.
    std::memcpy(params->p[3], ColorSpacesRGBXYZ[0], sizeof(float) * 9);
    std::memcpy(params->p[4], ColorSpacesXYZRGB_sRGB, sizeof(float) * 9);
    // List position 0 is sRGB itself and needs no conversion. The upper limit keeps the index
    // inside the 16 entries. Position 5, for example, reads table entry 15, Wide Gamut RGB.
    if (raw.bColorspace && raw.iColorspace > 0 && raw.iColorspace < 16) {
        std::memcpy(params->p[3], ColorSpacesRGBXYZ[ColorSpaceListToTable[raw.iColorspace]], sizeof(float) * 9);
        jobs |= 8;
    }

    // Colour space alone has a kernel of its own. Together with another job, such as white balance
    // (2 + 8 = 10), it is done within the combined pass. With no jobs the picture is left as it
    // is.
    if (jobs == 8) {
        rc |= RunInPlace("MP_calcPixelColorSpaceConversion", w, h, m_pusBuffer, params.get());
    } else if (jobs != 0) {
        const int oldPanorama = MP_UI_GetPanoramaMode();
        MP_UI_SetPanoramaMode(1);
        rc |= RunInPlace("MP_calcPixelCombinedPrePass", w, h, m_pusBuffer, params.get());
        MP_UI_SetPanoramaMode(oldPanorama);
    }
    if (rc != 0) {
        // A development step ran out of memory: the picture is incomplete.
        SendOutOfMemMessage();
        return false;
    }
    return true;
}

// Brings the average luminance of the fresh picture closer to the target by one exposure step. A
// negative or NaN target means no correction and returns before any library setting is changed, so
// nothing has to be restored on that path.
void CExposure::ReExposeRAWPrv(float target)
{
    if (!(target >= 0.0f))
        return;
    // Both settings belong to the library and are put back at the end. A return added in between
    // would leave forced calculation on and the kernel output off.
    const int oldForce = MP_UI_GetCalcForceMode();
    const int oldOutput = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetCalcForceMode(1);
    MP_UI_SetShowExecuteKernelOutput(0);

    // ReExpose passes the stored value as the old exposure, so the picture is declared neutral
    // before it is corrected.
    m_fExposureValue = 0.5f;
    const float b = MP_MT_GetAverageLuminanceFullInRowOrder(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    const float d = target - b;
    const float sign = d > 0.0f ? 1.0f : (d < 0.0f ? -1.0f : 0.0f);
    // The small power makes even slight differences count. A target of 0.5 with a measured 0.4
    // gives 0.1 ^ 0.175 = 0.668 and e = 0.834; the same distance downwards gives 0.166. Equal
    // values give 0.5, which is no change. A difference of -1 would give 0 and is raised to 0.01
    // on the next line.
    float e = 0.5f + sign * 0.5f * std::pow(std::fabs(d), 0.175f);
    e = std::min(std::max(e, 0.01f), 1.0f);
    ReExpose(e);
    // ReExpose has stored e. Going back to 0.5 makes the corrected picture the new starting point,
    // so a later change of exposure is counted from here.
    m_fExposureValue = 0.5f;
    qCDebug(lcTrace, "RAWlum (%f): %f -> %f (%f)\r", target, b, m_fAvgLuminance, e);

    if (Helper::RawSettings().bRAWOptimize) {
        std::unique_ptr<MP_Params> params = NewParams();
        SetHeader(*params, MP_UI_GetLoopstep(),
                  MP_UI_GetPreviewScalingFactorFromResolution(int(m_uiWidth), int(m_uiHeight), int(m_uiPreviewWidth),
                                                              int(m_uiPreviewHeight)));
        params->p[0][0] = 0.0f;
        params->p[1][0] = 0.0f;
        params->p[1][1] = 100.0f;
        // A failure is reported, but the load goes on, since this function returns nothing to its
        // caller.
        if (RunInPlace("MP_calcPixelWeighedBW", m_uiWidth, m_uiHeight, m_pusBuffer, params.get()) != 0)
            SendOutOfMemMessage();
    }

    MP_UI_SetShowExecuteKernelOutput(oldOutput);
    MP_UI_SetCalcForceMode(oldForce);
}

// Changes the pictures in place from the exposure they have now to the new one. The steps
// therefore build on each other, and m_fExposureValue must match what the buffers hold, or the
// next call starts from the wrong value. Returns the new average luminance.
float CExposure::ReExpose(float value)
{
    std::unique_ptr<MP_Params> params = NewParams();
    params->p[0][0] = m_fExposureValue;
    params->p[1][0] = value;
    int rc = 0;
    // A missing preview is passed over here; RunInPlace would return -2 for it and the whole call
    // would be reported as failed.
    if (m_pusPreviewBuffer != nullptr)
        rc |= RunInPlace("MP_calcPixelReExposePicture", m_uiPreviewWidth, m_uiPreviewHeight, m_pusPreviewBuffer,
                         params.get());
    rc |= RunInPlace("MP_calcPixelReExposePicture", m_uiWidth, m_uiHeight, m_pusBuffer, params.get());
    if (rc != 0)
        SendOutOfMemMessage(); // the kernel leaves a picture it could not do unchanged
    else
        m_fExposureValue = value;
    m_fAvgLuminance = MP_MT_GetAverageLuminance(m_pusBuffer, float(m_uiWidth), float(m_uiHeight));
    return m_fAvgLuminance;
}

// ------------------------------------------------------------------ CExposureBatch

bool CExposureBatch::Load(QString const &path, FIBITMAP *bitmap)
{
    // No message is sent here, unlike CExposure::Load, so reporting the failure is left to the
    // caller.
    if (bitmap == nullptr)
        return false;
    SetFilePath(path);
    m_uiWidth = FreeImage_GetWidth(bitmap);
    m_uiHeight = FreeImage_GetHeight(bitmap);
    float pw = 0.0f, ph = 0.0f;
    // The batch uses a fixed 0.1 in place of the preview size from the settings. LoadReduced
    // passes the same value, so both ways of loading a picture arrive at the same preview size.
    MP_UI_calcPreviewResolution(float(m_uiWidth), float(m_uiHeight), 0.1f, &pw, &ph, nullptr);
    m_uiPreviewWidth = pw >= 1.0f ? unsigned(pw) : 1u;
    m_uiPreviewHeight = ph >= 1.0f ? unsigned(ph) : 1u;
    return true;
}

// Does not release the bitmap, on success or failure, in contrast to CExposure's version; it stays
// with the caller. Pictures with a side below 500 pixels are refused, as are those that differ
// from the size taken in Load. The RAW development steps are not run here.
bool CExposureBatch::ConvertToExposure(FIBITMAP *&bitmap, float value)
{
    ReleaseConvertedBuffers();
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap) || FreeImage_GetWidth(bitmap) < 500 ||
        FreeImage_GetHeight(bitmap) < 500 || FreeImage_GetWidth(bitmap) != m_uiWidth ||
        FreeImage_GetHeight(bitmap) != m_uiHeight)
        return false;
    if (!CreateBuffer())
        return false;
    if (!own_FreeImage_ConvertToRGB16(bitmap, m_pusBuffer, true))
        return false;
    ReExposeRAWPrv(value);
    if (Helper::EngineOptions().bPreview) {
        MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
                                 float(m_uiPreviewWidth), float(m_uiWidth), float(m_uiHeight), 0.0f, 0.0f,
                                 float(m_uiWidth), float(m_uiHeight));
        // With the preview option the full-size picture is dropped as soon as it has been scaled.
        // m_pusBuffer is null from then on, although m_uiWidth and m_uiHeight still give the full
        // size.
        delete[] m_pusBuffer;
        m_pusBuffer = nullptr;
    }
    return true;
}

bool CExposureBatch::Prepare(FIBITMAP *bitmap, float value)
{
    if (!ConvertToExposure(bitmap, value))
        return false;
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight));
    return true;
}

// Loads from a smaller decoding of the picture: width and height are the full size, the bitmap may
// have fewer pixels. A picture of 6000 x 4000 can come with a bitmap of 1500 x 1000. The exposure
// takes on the full size but gets just a preview; m_pusBuffer stays null. The bitmap remains with
// the caller.
bool CExposureBatch::LoadReduced(QString const &path, FIBITMAP *bitmap, unsigned width, unsigned height)
{
    ReleaseConvertedBuffers();
    if (bitmap == nullptr || !FreeImage_HasPixels(bitmap) || width < 500 || height < 500)
        return false;
    const unsigned bw = FreeImage_GetWidth(bitmap), bh = FreeImage_GetHeight(bitmap);
    if (bw == 0 || bh == 0 || bw > width || bh > height)
        return false;
    SetFilePath(path);
    m_uiWidth = width;
    m_uiHeight = height;
    float pw = 0.0f, ph = 0.0f;
    // Worked out from the full size and not from the bitmap, so the preview is as large as after a
    // normal batch Load.
    MP_UI_calcPreviewResolution(float(width), float(height), 0.1f, &pw, &ph, nullptr);
    m_uiPreviewWidth = pw >= 1.0f ? unsigned(pw) : 1u;
    m_uiPreviewHeight = ph >= 1.0f ? unsigned(ph) : 1u;
    const std::size_t preview = std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight;
    // The converted pixels are needed just until the preview is scaled. The smart pointer frees
    // them on every way out, including the failed ones below.
    std::unique_ptr<unsigned short[]> picture(AllocValues(std::size_t(bw) * bh * 3));
    m_pusPreviewBuffer = AllocValues(preview * 3);
    if (picture == nullptr || m_pusPreviewBuffer == nullptr || !ReplaceValues(m_pusAWeightPreview, preview) ||
        !EnsureManualMap(m_pusMWeightPreview, m_uiMWeightPreviewCapacity, preview)) {
        SendOutOfMemMessage();
        return false;
    }
    if (!own_FreeImage_ConvertToRGB16(bitmap, picture.get(), true))
        return false;
    // The source area is given in the bitmap's size, not in m_uiWidth and m_uiHeight, since the
    // temporary buffer holds no more than bw * bh pixels.
    MP_UI_zoomPreviewPicture(picture.get(), m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight),
                             float(m_uiPreviewWidth), float(bw), float(bh), 0.0f, 0.0f, float(bw), float(bh));
    m_fAvgLuminance = MP_UI_GetAverageLuminance(m_pusPreviewBuffer, float(m_uiPreviewWidth), float(m_uiPreviewHeight));
    return true;
}
