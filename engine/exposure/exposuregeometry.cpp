// Turning, mirroring and cropping an exposure: the full-size and preview
// pictures and the two manual weight maps.
#include "exposure/exposure.h"

#include "MP_calc.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Turns, mirrors and crops an exposure inside its existing buffers, keeping picture, manual weight
// map and their previews in step. The four public turns go through TurnAll, which provides one
// scratch buffer, runs Turn on each buffer and swaps the stored sizes for quarter turns. Resize
// packs the cropped rows at the front of the full-size buffers, then sizes the preview anew and,
// if asked, redraws it from the cropped data. A width or height of 0xFFFFFFFF means that there is
// no picture, or no preview, to work on.
enum ETurn { eFlip = 0, eMirror = 1, eRotateRight = 2, eRotateLeft = 3 };

} // namespace

// C is the number of values per pixel, 3 for pictures and 1 for weight maps. The result overwrites
// data, so temp must be a separate buffer of at least w * h * C values. A null buffer is skipped.
template <int C>
void CExposure::Turn(unsigned short *data, unsigned short *temp, unsigned int w, unsigned int h, int op)
{
    if (data == nullptr || w == 0 || h == 0)
        return;
    const std::size_t n = std::size_t(w) * h * C;
    std::memcpy(temp, data, n * sizeof(unsigned short));
    const bool rotate = op == eRotateRight || op == eRotateLeft;
    // Size of the result; a quarter turn exchanges the sides.
    const unsigned int rw = rotate ? h : w;
    const unsigned int rh = rotate ? w : h;
    for (unsigned int y = 0; y < rh; ++y) {
        for (unsigned int x = 0; x < rw; ++x) {
            unsigned int sx, sy;
            // Looks up, for each result pixel, the source pixel it comes from. In a picture 3 wide
            // and 2 high, the top left result pixel of a right turn comes from (0, 1), the old
            // bottom left corner; for a left turn it comes from (2, 0), the old top right.
            switch (op) {
            case eFlip:
                sx = x;
                sy = h - 1 - y;
                break;
            case eMirror:
                sx = w - 1 - x;
                sy = y;
                break;
            case eRotateRight:
                sx = y;
                sy = h - 1 - x;
                break;
            default:
                sx = w - 1 - y;
                sy = x;
                break;
            }
            // The source row length is w but the result's is rw; they differ after a quarter turn
            // of a picture that is not square.
            const unsigned short *s = temp + (std::size_t(sy) * w + sx) * C;
            unsigned short *d = data + (std::size_t(y) * rw + x) * C;
            for (int c = 0; c < C; ++c)
                d[c] = s[c];
        }
    }
}

void CExposure::TurnAll(int op)
{
    if (m_uiWidth == 0xFFFFFFFFu || m_uiHeight == 0xFFFFFFFFu)
        return;
    const bool hasPreview = m_uiPreviewWidth != 0xFFFFFFFFu && m_uiPreviewHeight != 0xFFFFFFFFu;
    // One scratch buffer serves all four calls, so it is sized for the larger of picture and
    // preview, at three values per pixel.
    std::size_t pixels = std::size_t(m_uiWidth) * m_uiHeight;
    if (hasPreview)
        pixels = std::max(pixels, std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight);
    if (pixels == 0)
        return;
    unsigned short *temp = new (std::nothrow) unsigned short[pixels * 3];
    // Nothing has been changed yet at this point, so a lack of memory leaves picture and maps
    // matching each other.
    if (temp == nullptr)
        return;
    Turn<3>(m_pusBuffer, temp, m_uiWidth, m_uiHeight, op);
    Turn<1>(m_pusMWeight, temp, m_uiWidth, m_uiHeight, op);
    if (hasPreview) {
        Turn<3>(m_pusPreviewBuffer, temp, m_uiPreviewWidth, m_uiPreviewHeight, op);
        Turn<1>(m_pusMWeightPreview, temp, m_uiPreviewWidth, m_uiPreviewHeight, op);
    }
    delete[] temp;
    // Comes after all the turns, which need the old width and height to read the buffers.
    if (op == eRotateRight || op == eRotateLeft) {
        std::swap(m_uiWidth, m_uiHeight);
        std::swap(m_uiPreviewWidth, m_uiPreviewHeight);
    }
}

void CExposure::Flip() { TurnAll(eFlip); }
void CExposure::Mirror() { TurnAll(eMirror); }
void CExposure::RotateRight() { TurnAll(eRotateRight); }
void CExposure::RotateLeft() { TurnAll(eRotateLeft); }

// Crops to the rectangle from (x0, y0) up to but not including (x1, y1): corners (10, 20) and (60,
// 70) leave 50 x 50 pixels. False means that nothing was changed.
bool CExposure::Resize(int x0, int y0, int x1, int y1, bool zoomPreview)
{
    if (m_uiWidth == 0xFFFFFFFFu || m_uiHeight == 0xFFFFFFFFu)
        return false;
    // A rectangle reaching outside the picture has no source pixels for its
    // outer part: it is refused and the exposure stays as it is.
    const long long w = m_uiWidth, h = m_uiHeight;
    // Signed 64-bit values let negative corners compare correctly with the unsigned picture size.
    const long long cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
    if (cx0 < 0 || cy0 < 0 || cx1 > w || cy1 > h || cx1 <= cx0 || cy1 <= cy0)
        return false;
    const unsigned int nw = unsigned(cx1 - cx0);
    const unsigned int nh = unsigned(cy1 - cy0);

    // Rows move to the front of a packed nw-wide layout; a destination never
    // lies after its source, so front-to-back memmove is safe.
    for (long long y = cy0; y < cy1; ++y) {
        // With a 100 wide picture cropped to 50 from (10, 20), row 20 moves from pixel 2010 to 0
        // and row 21 from 2110 to 50. Source and destination can overlap, which memcpy does not
        // allow. The buffer itself is not reallocated.
        if (m_pusBuffer != nullptr)
            std::memmove(m_pusBuffer + std::size_t(y - cy0) * nw * 3, m_pusBuffer + (std::size_t(y) * w + cx0) * 3,
                         std::size_t(nw) * 3 * sizeof(unsigned short));
    }
    for (long long y = cy0; y < cy1; ++y) {
        if (m_pusMWeight != nullptr)
            std::memmove(m_pusMWeight + std::size_t(y - cy0) * nw, m_pusMWeight + std::size_t(y) * w + cx0,
                         std::size_t(nw) * sizeof(unsigned short));
    }
    m_uiWidth = nw;
    m_uiHeight = nh;

    float fpw = 0.0f, fph = 0.0f;
    MP_UI_calcPreviewResolution(float(nw), float(nh), MP_UI_GetPreviewSize(), &fpw, &fph, nullptr);
    // A very narrow crop can give a side below one pixel; each side is held to at least 1.
    const unsigned int pw = fpw >= 1.0f ? unsigned(fpw) : 1u;
    const unsigned int ph = fph >= 1.0f ? unsigned(fph) : 1u;
    const std::size_t newPrev = std::size_t(pw) * ph;
    const bool hadPreview = m_uiPreviewWidth != 0xFFFFFFFFu && m_uiPreviewHeight != 0xFFFFFFFFu;
    const std::size_t oldPrev = hadPreview ? std::size_t(m_uiPreviewWidth) * m_uiPreviewHeight : 0;
    // Buffers are replaced only if the new preview has more pixels than the current one; otherwise
    // the existing ones are reused.
    if (newPrev > oldPrev) {
        unsigned short *pic = AllocValues(newPrev * 3);
        unsigned short *aw = AllocMap(newPrev);
        unsigned short *mw = AllocMap(newPrev);
        // All three are obtained before an old one is released, so a failure cannot leave a mixed
        // set.
        if (pic == nullptr || aw == nullptr || mw == nullptr) {
            // Keep the old preview buffers and size; the crop itself is done.
            delete[] pic;
            FreeMap(aw);
            FreeMap(mw);
            SendOutOfMemMessage();
            return true;
        }
        // When zoomPreview is false nothing below fills this buffer, so it starts out as zeros.
        std::memset(pic, 0, newPrev * 3 * sizeof(unsigned short));
        // The picture buffer is released with delete[] and the maps with FreeMap, matching how
        // each was allocated.
        delete[] m_pusPreviewBuffer;
        FreeMap(m_pusAWeightPreview);
        FreeMap(m_pusMWeightPreview);
        m_pusPreviewBuffer = pic;
        m_pusAWeightPreview = aw;
        m_pusMWeightPreview = mw;
        // Counted in map values, one per pixel. It changes only with the buffer, so a smaller
        // preview that reuses the buffer keeps the larger capacity.
        m_uiMWeightPreviewCapacity = newPrev;
    }
    m_uiPreviewWidth = pw;
    m_uiPreviewHeight = ph;
    // The old preview map belonged to the uncropped picture; it is filled again below only when
    // zoomPreview is set.
    ZeroMap(m_pusMWeightPreview);

    if (zoomPreview) {
        // The source rectangle is the whole cropped picture, nw x nh, scaled to pw x ph; this
        // relies on the rows having been packed above.
        if (m_pusBuffer != nullptr && m_pusPreviewBuffer != nullptr)
            MP_UI_zoomPreviewPicture(m_pusBuffer, m_pusPreviewBuffer, float(pw), float(ph), float(pw), float(nw),
                                     float(nh), 0.0f, 0.0f, float(nw), float(nh));
        if (m_pusMWeight != nullptr && m_pusMWeightPreview != nullptr)
            MP_UI_zoomPreviewWeightmapInterpolateLowQuantize(
                reinterpret_cast<short *>(m_pusMWeight), reinterpret_cast<short *>(m_pusMWeightPreview), 0, 0, 0, 0,
                float(pw), float(ph), float(pw), float(nw), float(nh), 0.0f, 0.0f, float(nw), float(nh));
    }
    return true;
}
