#include "exposure/decodewire.h"

#include "exposure/decodeprotocol.h"

#include <FreeImage.h>

#include <sys/mman.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

// FreeImage's allocation of a bitmap with or without pixels, which its
// header-only loads use: exported by the library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

namespace DecodeWire {

namespace {

constexpr uint32_t kMagic = 0x43454451u; // "QDEC"
constexpr uint32_t kVersion = 1;
// FreeImage's metadata models, FIMD_COMMENTS to FIMD_EXIF_RAW.
constexpr int kModels = 12;

using DecodeProtocol::WriteAll;

void Put32(std::string &out, uint32_t v) { out.append(reinterpret_cast<const char *>(&v), 4); }

void PutBytes(std::string &out, const void *data, std::size_t size)
{
    Put32(out, uint32_t(size));
    if (size > 0)
        out.append(static_cast<const char *>(data), size);
}

void PutText(std::string &out, const char *text) { PutBytes(out, text, text != nullptr ? std::strlen(text) : 0); }

bool WriteBitmap(int fd, FIBITMAP *dib, int depth)
{
    std::string head;
    const bool pixels = FreeImage_HasPixels(dib) != FALSE;
    Put32(head, uint32_t(FreeImage_GetImageType(dib)));
    Put32(head, FreeImage_GetWidth(dib));
    Put32(head, FreeImage_GetHeight(dib));
    Put32(head, FreeImage_GetBPP(dib));
    Put32(head, pixels ? 1u : 0u);
    Put32(head, FreeImage_GetRedMask(dib));
    Put32(head, FreeImage_GetGreenMask(dib));
    Put32(head, FreeImage_GetBlueMask(dib));
    Put32(head, FreeImage_GetDotsPerMeterX(dib));
    Put32(head, FreeImage_GetDotsPerMeterY(dib));
    const unsigned colours = FreeImage_GetPalette(dib) != nullptr ? FreeImage_GetColorsUsed(dib) : 0;
    PutBytes(head, FreeImage_GetPalette(dib), colours * sizeof(RGBQUAD));
    PutBytes(head, FreeImage_GetTransparencyTable(dib), FreeImage_GetTransparencyCount(dib));
    Put32(head, FreeImage_IsTransparent(dib) ? 1u : 0u);
    RGBQUAD background{};
    const bool hasBackground = FreeImage_HasBackgroundColor(dib) && FreeImage_GetBackgroundColor(dib, &background);
    Put32(head, hasBackground ? 1u : 0u);
    head.append(reinterpret_cast<const char *>(&background), sizeof(background));
    const FIICCPROFILE *icc = FreeImage_GetICCProfile(dib);
    Put32(head, icc != nullptr ? uint32_t(icc->flags) : 0u);
    PutBytes(head, icc != nullptr ? icc->data : nullptr, icc != nullptr && icc->data != nullptr ? icc->size : 0);
    for (int model = 0; model < kModels; ++model) {
        // (FreeImage's walk of a model that has no tags reads past its end.)
        if (FreeImage_GetMetadataCount(FREE_IMAGE_MDMODEL(model), dib) == 0)
            continue;
        FITAG *tag = nullptr;
        FIMETADATA *it = FreeImage_FindFirstMetadata(FREE_IMAGE_MDMODEL(model), dib, &tag);
        if (it == nullptr)
            continue;
        do {
            if (tag == nullptr)
                continue;
            Put32(head, uint32_t(model));
            PutText(head, FreeImage_GetTagKey(tag));
            PutText(head, FreeImage_GetTagDescription(tag));
            Put32(head, FreeImage_GetTagID(tag));
            Put32(head, uint32_t(FreeImage_GetTagType(tag)));
            Put32(head, FreeImage_GetTagCount(tag));
            PutBytes(head, FreeImage_GetTagValue(tag),
                     FreeImage_GetTagValue(tag) != nullptr ? FreeImage_GetTagLength(tag) : 0);
        } while (FreeImage_FindNextMetadata(it, &tag));
        FreeImage_FindCloseMetadata(it);
    }
    Put32(head, 0xFFFFFFFFu); // end of the tags
    const uint32_t pitch = FreeImage_GetPitch(dib);
    Put32(head, pixels ? pitch : 0u);
    if (!WriteAll(fd, head.data(), head.size()))
        return false;
    if (pixels && !WriteAll(fd, FreeImage_GetBits(dib), std::size_t(pitch) * FreeImage_GetHeight(dib)))
        return false;
    FIBITMAP *thumbnail = depth == 0 ? FreeImage_GetThumbnail(dib) : nullptr;
    const uint32_t hasThumbnail = thumbnail != nullptr ? 1u : 0u;
    if (!WriteAll(fd, &hasThumbnail, 4))
        return false;
    return thumbnail == nullptr || WriteBitmap(fd, thumbnail, depth + 1);
}

// Bounds-checked reading of the bytes.
class CReader {
public:
    CReader(const unsigned char *data, std::size_t size) : m_p(data), m_n(size) {}
    bool U32(uint32_t &v)
    {
        if (m_n - m_at < 4)
            return Fail();
        std::memcpy(&v, m_p + m_at, 4);
        m_at += 4;
        return true;
    }
    // Up to `most` bytes, stated by a 32-bit length before them.
    bool Bytes(const unsigned char *&data, uint32_t &size, std::size_t most)
    {
        if (!U32(size) || size > most || m_n - m_at < size)
            return Fail();
        data = m_p + m_at;
        m_at += size;
        return true;
    }
    bool Raw(const unsigned char *&data, std::size_t size)
    {
        if (m_n - m_at < size)
            return Fail();
        data = m_p + m_at;
        m_at += size;
        return true;
    }
    bool AtEnd() const { return m_at == m_n; }
    std::size_t Left() const { return m_n - m_at; }

private:
    bool Fail()
    {
        m_at = m_n;
        return false;
    }
    const unsigned char *m_p;
    std::size_t m_n, m_at = 0;
};

FIBITMAP *ReadBitmap(CReader &r, int depth)
{
    uint32_t type = 0, width = 0, height = 0, bpp = 0, pixels = 0, red = 0, green = 0, blue = 0, dpmX = 0, dpmY = 0;
    if (!r.U32(type) || !r.U32(width) || !r.U32(height) || !r.U32(bpp) || !r.U32(pixels) || !r.U32(red) ||
        !r.U32(green) || !r.U32(blue) || !r.U32(dpmX) || !r.U32(dpmY))
        return nullptr;
    if (type > FIT_RGBAF || pixels > 1 || bpp == 0 || bpp > 128 || width == 0 || height == 0 || width > 0x7FFFFFFFu ||
        height > 0x7FFFFFFFu)
        return nullptr;
    const unsigned char *palette = nullptr, *transparency = nullptr, *background = nullptr, *icc = nullptr;
    uint32_t paletteBytes = 0, transparencyCount = 0, transparent = 0, hasBackground = 0, iccFlags = 0, iccSize = 0;
    if (!r.Bytes(palette, paletteBytes, 256 * sizeof(RGBQUAD)) || !r.Bytes(transparency, transparencyCount, 256) ||
        !r.U32(transparent) || !r.U32(hasBackground) || !r.Raw(background, sizeof(RGBQUAD)) || !r.U32(iccFlags) ||
        !r.Bytes(icc, iccSize, 0x7FFFFFFFu))
        return nullptr;
    // Pixels are allocated only where the bytes left can hold them; a
    // header-only bitmap takes none.
    if (pixels != 0 && uint64_t(width) * height * bpp / 8 > r.Left())
        return nullptr;
    FIBITMAP *dib = FreeImage_AllocateHeaderT(pixels == 0, FREE_IMAGE_TYPE(type), int(width), int(height), int(bpp),
                                              red, green, blue);
    if (dib == nullptr)
        return nullptr;
    bool ok = FreeImage_GetImageType(dib) == FREE_IMAGE_TYPE(type) && FreeImage_GetBPP(dib) == bpp;
    const unsigned colours = FreeImage_GetPalette(dib) != nullptr ? FreeImage_GetColorsUsed(dib) : 0;
    ok = ok && paletteBytes == colours * sizeof(RGBQUAD);
    if (ok && paletteBytes > 0)
        std::memcpy(FreeImage_GetPalette(dib), palette, paletteBytes);
    FreeImage_SetDotsPerMeterX(dib, dpmX);
    FreeImage_SetDotsPerMeterY(dib, dpmY);
    if (ok && transparencyCount > 0)
        FreeImage_SetTransparencyTable(dib, const_cast<BYTE *>(transparency), int(transparencyCount));
    if (ok)
        FreeImage_SetTransparent(dib, transparent != 0 ? TRUE : FALSE);
    if (ok && hasBackground != 0) {
        RGBQUAD colour;
        std::memcpy(&colour, background, sizeof(colour));
        FreeImage_SetBackgroundColor(dib, &colour);
    }
    if (ok && iccSize > 0) {
        FIICCPROFILE *profile = FreeImage_CreateICCProfile(dib, const_cast<unsigned char *>(icc), long(iccSize));
        ok = profile != nullptr;
        if (ok)
            profile->flags = WORD(iccFlags);
    } else if (ok && iccFlags != 0) {
        // A profile without data that still says the colours are CMYK.
        FreeImage_GetICCProfile(dib)->flags = WORD(iccFlags);
    }
    for (uint32_t model = 0; ok;) {
        if (!r.U32(model)) {
            ok = false;
            break;
        }
        if (model == 0xFFFFFFFFu)
            break;
        const unsigned char *key = nullptr, *description = nullptr, *value = nullptr;
        uint32_t keySize = 0, descriptionSize = 0, id = 0, tagType = 0, count = 0, length = 0;
        if (model >= uint32_t(kModels) || !r.Bytes(key, keySize, 65536) ||
            !r.Bytes(description, descriptionSize, 65536) || !r.U32(id) || !r.U32(tagType) || !r.U32(count) ||
            !r.Bytes(value, length, 0x7FFFFFFFu) || tagType > FIDT_IFD8 || id > 0xFFFFu) {
            ok = false;
            break;
        }
        FITAG *tag = FreeImage_CreateTag();
        if (tag == nullptr) {
            ok = false;
            break;
        }
        const std::string keyText(reinterpret_cast<const char *>(key), keySize);
        const std::string descriptionText(reinterpret_cast<const char *>(description), descriptionSize);
        FreeImage_SetTagKey(tag, keyText.c_str());
        if (descriptionSize > 0)
            FreeImage_SetTagDescription(tag, descriptionText.c_str());
        FreeImage_SetTagID(tag, WORD(id));
        FreeImage_SetTagType(tag, FREE_IMAGE_MDTYPE(tagType));
        FreeImage_SetTagCount(tag, count);
        FreeImage_SetTagLength(tag, length);
        // A value FreeImage will not take (its length not its count's) is
        // left out: one odd tag does not cost the picture.
        if (length == 0 || FreeImage_SetTagValue(tag, value))
            ok = FreeImage_SetMetadata(FREE_IMAGE_MDMODEL(model), dib, keyText.c_str(), tag) != FALSE;
        FreeImage_DeleteTag(tag);
    }
    uint32_t pitch = 0;
    ok = ok && r.U32(pitch);
    if (ok && pixels != 0) {
        const unsigned char *bits = nullptr;
        ok = pitch == FreeImage_GetPitch(dib) && r.Raw(bits, std::size_t(pitch) * height);
        if (ok) {
            // The fresh pixels are asked for in huge pages where the system
            // has them: a photo's 72 MB then take a few hundred page faults
            // instead of 18,000 (an advice only).
            const std::size_t bytes = std::size_t(pitch) * height;
            const uintptr_t page = uintptr_t(2) << 20;
            const uintptr_t from = (uintptr_t(FreeImage_GetBits(dib)) + page - 1) & ~(page - 1);
            const uintptr_t to = (uintptr_t(FreeImage_GetBits(dib)) + bytes) & ~(page - 1);
            if (to > from)
                ::madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
            std::memcpy(FreeImage_GetBits(dib), bits, bytes);
        }
    }
    uint32_t hasThumbnail = 0;
    ok = ok && r.U32(hasThumbnail) && hasThumbnail <= (depth == 0 ? 1u : 0u);
    if (ok && hasThumbnail != 0) {
        FIBITMAP *thumbnail = ReadBitmap(r, depth + 1);
        ok = thumbnail != nullptr && FreeImage_SetThumbnail(dib, thumbnail);
        if (thumbnail != nullptr)
            FreeImage_Unload(thumbnail);
    }
    if (!ok) {
        FreeImage_Unload(dib);
        return nullptr;
    }
    return dib;
}

} // namespace

bool Write(int fd, FIBITMAP *bitmap)
{
    const uint32_t head[3] = {kMagic, kVersion, bitmap != nullptr ? 1u : 0u};
    if (!WriteAll(fd, head, sizeof(head)))
        return false;
    return bitmap == nullptr || WriteBitmap(fd, bitmap, 0);
}

FIBITMAP *Read(const unsigned char *data, std::size_t size, bool *valid)
{
    if (valid != nullptr)
        *valid = false;
    if (data == nullptr)
        return nullptr;
    CReader r(data, size);
    uint32_t magic = 0, version = 0, has = 0;
    if (!r.U32(magic) || !r.U32(version) || !r.U32(has) || magic != kMagic || version != kVersion || has > 1)
        return nullptr;
    if (has == 0) {
        if (valid != nullptr)
            *valid = r.AtEnd();
        return nullptr;
    }
    FIBITMAP *dib = ReadBitmap(r, 0);
    if (dib != nullptr && !r.AtEnd()) {
        FreeImage_Unload(dib);
        dib = nullptr;
    }
    if (valid != nullptr)
        *valid = dib != nullptr;
    return dib;
}

} // namespace DecodeWire
