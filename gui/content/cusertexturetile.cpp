#include "cusertexturetile.h"

#include "MP_calc.h"
#include "document/cimagefileaccess.h"
#include "exposure/exposure.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <algorithm>

namespace {

// Stencil radius as a fraction of the tile's side, and the distance between
// neighbouring stencils along a seam as a fraction of that radius: close
// enough that the full-strength middles of the discs overlap.
constexpr float kRadius = 0.0625f;
constexpr float kStep = 0.75f;

// Covers the targets (fractions of the side) with stencils of radius
// kRadius; each source is the best match for its target found in the tile
// away from every target. A target without a match is left as it is.
void CoverWithStencils(std::vector<unsigned short> &px, int side, const std::vector<float> &x,
                       const std::vector<float> &y)
{
    const int n = int(x.size());
    if (n == 0)
        return;
    std::vector<float> tx(x), ty(y), radius(std::size_t(n), kRadius), sx(std::size_t(n), -1.0f),
        sy(std::size_t(n), -1.0f);
    for (int i = 0; i < n; ++i) {
        float bx = -1.0f, by = -1.0f;
        if (MP_MT_StencilFindBestMatch(n, i, tx.data(), ty.data(), radius.data(), side, 1.0f, side, px.data(), &bx,
                                       &by) == 0) {
            sx[std::size_t(i)] = bx;
            sy[std::size_t(i)] = by;
        }
    }
    // A source left at -1 lies outside the picture: the copy skips it.
    MP_UI_StencilCopyAll(n, tx.data(), ty.data(), radius.data(), sx.data(), sy.data(), side, side, px.data(),
                         px.data());
}

} // namespace

std::vector<unsigned short> CUserTextureTile::LoadSquare(const QString &path, int side)
{
    if (side < 1 || side > kMaxSide)
        return {};
    FIBITMAP *bitmap = CImageFileAccess::LoadImageToFiBitmap(path, nullptr);
    if (bitmap == nullptr)
        return {};
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const int s = std::min(w, h);
    FIBITMAP *square =
        s > 0 ? FreeImage_Copy(bitmap, (w - s) / 2, (h - s) / 2, (w - s) / 2 + s, (h - s) / 2 + s) : nullptr;
    SharedPixels::Unload(bitmap);
    FIBITMAP *scaled = square ? FreeImage_Rescale(square, side, side, FILTER_CATMULLROM) : nullptr;
    if (square)
        SharedPixels::Unload(square);
    if (scaled == nullptr)
        return {};
    std::vector<unsigned short> out(std::size_t(side) * std::size_t(side) * 3);
    // The converter records whether a picture was HDR; a texture is no
    // document, so the open document's record stays as it was.
    const int hdrMode = MP_UI_GetLoadedIsHDRMode();
    const bool ok = CExposure::own_FreeImage_ConvertToRGB16(scaled, out.data(), true);
    MP_UI_SetLoadedIsHDRMode(hdrMode);
    SharedPixels::Unload(scaled);
    if (!ok)
        out.clear();
    return out;
}

std::vector<unsigned short> CUserTextureTile::Rolled(const std::vector<unsigned short> &rgb48, int side, int dx, int dy)
{
    std::vector<unsigned short> out(rgb48.size());
    for (int y = 0; y < side; ++y) {
        const int ty = ((y + dy) % side + side) % side;
        for (int x = 0; x < side; ++x) {
            const int tx = ((x + dx) % side + side) % side;
            const std::size_t s = (std::size_t(y) * side + x) * 3, d = (std::size_t(ty) * side + tx) * 3;
            out[d] = rgb48[s];
            out[d + 1] = rgb48[s + 1];
            out[d + 2] = rgb48[s + 2];
        }
    }
    return out;
}

void CUserTextureTile::MakeSeamless(std::vector<unsigned short> &rgb48, int side)
{
    if (side < 8 || rgb48.size() != std::size_t(side) * std::size_t(side) * 3)
        return;
    const int half = side / 2;
    rgb48 = Rolled(rgb48, side, half, half);
    // The stencils' centres keep a radius and two pixels from the border.
    const float r = kRadius * float(side);
    const float lo = (r + 2.0f) / float(side), hi = 1.0f - lo;
    const float step = kStep * kRadius;
    const float mid = float(half) / float(side);
    std::vector<float> x, y;
    for (float t = lo; t <= hi; t += step) {
        x.push_back(mid), y.push_back(t); // the seam between the columns half - 1 and half
        if (std::abs(t - mid) >= step * 0.5f)
            x.push_back(t), y.push_back(mid); // the seam between the rows half - 1 and half
    }
    CoverWithStencils(rgb48, side, x, y);
    // Where the seams run into the border no stencil reached; turned by half
    // a side in one direction, those ends meet in the middle and are covered
    // there, the first pair, then the second.
    const std::vector<float> around = {mid - step, mid, mid + step};
    const std::vector<float> middle(3, mid);
    rgb48 = Rolled(rgb48, side, 0, half);
    CoverWithStencils(rgb48, side, middle, around);
    rgb48 = Rolled(rgb48, side, half, -half);
    CoverWithStencils(rgb48, side, around, middle);
    rgb48 = Rolled(rgb48, side, -half, 0);
}

std::vector<unsigned short> CUserTextureTile::Mirrored(const std::vector<unsigned short> &quarter, int side)
{
    const int h = side / 2;
    if (h < 1 || quarter.size() != std::size_t(h) * std::size_t(h) * 3)
        return {};
    std::vector<unsigned short> out(std::size_t(side) * std::size_t(side) * 3);
    for (int y = 0; y < side; ++y) {
        const int my = y < h ? y : std::max(0, side - 1 - y);
        for (int x = 0; x < side; ++x) {
            const int mx = x < h ? x : std::max(0, side - 1 - x);
            const std::size_t s = (std::size_t(my) * h + std::min(mx, h - 1)) * 3, d = (std::size_t(y) * side + x) * 3;
            out[d] = quarter[s];
            out[d + 1] = quarter[s + 1];
            out[d + 2] = quarter[s + 2];
        }
    }
    return out;
}

std::vector<uint8_t> CUserTextureTile::To8Bit(const std::vector<unsigned short> &rgb48)
{
    std::vector<uint8_t> out(rgb48.size());
    for (std::size_t i = 0; i < rgb48.size(); ++i)
        out[i] = uint8_t((unsigned(rgb48[i]) * 255u + 32767u) / 65535u);
    return out;
}

std::vector<unsigned short> CUserTextureTile::To16Bit(const uint8_t *rgb24, std::size_t pixels)
{
    std::vector<unsigned short> out(pixels * 3);
    for (std::size_t i = 0; i < out.size(); ++i)
        out[i] = (unsigned short)(rgb24[i] * 257u);
    return out;
}
