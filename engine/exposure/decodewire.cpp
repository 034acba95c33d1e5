#include "exposure/decodewire.h"

#include "exposure/decodeprotocol.h"

#include <FreeImage.h>

#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

// FreeImage's allocation of a bitmap with or without pixels, which its
// header-only loads use: exported by the library, not in its public header.
extern "C" FIBITMAP *DLL_CALLCONV FreeImage_AllocateHeaderT(BOOL header_only, FREE_IMAGE_TYPE type, int width,
                                                            int height, int bpp, unsigned red_mask, unsigned green_mask,
                                                            unsigned blue_mask);

namespace DecodeWire {

namespace {

constexpr uint32_t kMagic = 0x43454451u; // "QDEC"
constexpr uint32_t kVersion = 3;
// FreeImage's metadata models, FIMD_COMMENTS to FIMD_EXIF_RAW.
constexpr int kModels = 12;

// The head at the start of the answer: where the pixels and the rest lie.
struct SHead {
    uint32_t magic = kMagic, version = kVersion, has = 0, reserved = 0;
    uint64_t restOffset = 0, restBytes = 0;
    uint64_t pixelOffset = 0, pixelBytes = 0; // 0, 0: no pixels
};
// The pixels' place in the answer is a multiple of this (the decoder puts
// them on a page of their own).
constexpr uint64_t kPixelAlignment = 64;
// The threads that make the answer's pages beside the decode.
constexpr int kPageMakers = 3;

using DecodeProtocol::WriteAll;

// The pitch FreeImage gives a bitmap of this width and depth.
uint64_t FreeImagePitch(uint64_t width, uint64_t bpp) { return ((width * bpp + 7) / 8 + 3) & ~uint64_t(3); }

uint64_t PageSize()
{
    const long page = ::sysconf(_SC_PAGESIZE);
    return page > 0 ? uint64_t(page) : 4096u;
}

uint64_t RoundUp(uint64_t v, uint64_t to) { return (v + to - 1) / to * to; }

// The decoder's pixels in the answer (AllocateInAnswer), mapped while the
// process lives.
struct SAnswer {
    int fd = -1;
    dev_t device = 0; // the memory file the mapping is of
    ino_t inode = 0;
    unsigned char *mapped = nullptr;
    std::size_t mappedBytes = 0;
    std::size_t pixelOffset = 0, pixelBytes = 0;
};
SAnswer g_Answer;

// Whether `fd` is the memory file of the mapping held (the descriptor may
// be another one of it: a spare's request brings its answer's file again).
bool MappedFile(int fd)
{
    struct stat st;
    return g_Answer.mapped != nullptr && ::fstat(fd, &st) == 0 && st.st_dev == g_Answer.device &&
           st.st_ino == g_Answer.inode;
}

void Unmap()
{
    if (g_Answer.mapped != nullptr)
        ::munmap(g_Answer.mapped, g_Answer.mappedBytes);
    g_Answer = SAnswer();
}

// The memory file mapped for `total` bytes here; false when it cannot be.
bool MapFile(int fd, std::size_t total, bool populate)
{
    struct stat st;
    if (::fstat(fd, &st) != 0)
        return false;
    void *mapped = ::mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED | (populate ? MAP_POPULATE : 0), fd, 0);
    if (mapped == MAP_FAILED)
        return false;
    // Nothing here reads the pages back: marked so, the unmapping (on the
    // answer's path, before the program can seal it) skips their ageing,
    // close to half its time for a photo's 18,000 pages.
    (void)::madvise(mapped, total, MADV_RANDOM);
    g_Answer.fd = fd;
    g_Answer.device = st.st_dev;
    g_Answer.inode = st.st_ino;
    g_Answer.mapped = static_cast<unsigned char *>(mapped);
    g_Answer.mappedBytes = total;
    g_Answer.pixelOffset = 0;
    g_Answer.pixelBytes = 0;
    return true;
}

// The memory file sized and mapped for `bytes` of pixels on a page of their
// own (in the pages made before the request where they fit); false when it
// cannot take them.
bool MapPixels(int fd, std::size_t bytes, bool populate)
{
    const uint64_t offset = PageSize();
    const std::size_t total = std::size_t(offset) + bytes;
    if (g_Answer.mapped != nullptr && !(MappedFile(fd) && total <= g_Answer.mappedBytes))
        Unmap();
    // The cap on the answer's size holds for pages made before it as well.
    struct rlimit cap {};
    if (::getrlimit(RLIMIT_FSIZE, &cap) == 0 && cap.rlim_cur != RLIM_INFINITY && total > cap.rlim_cur) {
        Unmap();
        errno = EFBIG;
        return false;
    }
    const bool mapped = g_Answer.mapped != nullptr;
    // (Pages made beyond the pixels go back here.)
    if (::ftruncate(fd, off_t(total)) != 0 || (!mapped && !MapFile(fd, total, populate))) {
        Unmap();
        return false;
    }
    g_Answer.fd = fd;
    g_Answer.pixelOffset = std::size_t(offset);
    g_Answer.pixelBytes = bytes;
    return true;
}

void Put32(std::string &out, uint32_t v) { out.append(reinterpret_cast<const char *>(&v), 4); }

void PutBytes(std::string &out, const void *data, std::size_t size)
{
    Put32(out, uint32_t(size));
    if (size > 0)
        out.append(static_cast<const char *>(data), size);
}

void PutText(std::string &out, const char *text) { PutBytes(out, text, text != nullptr ? std::strlen(text) : 0); }

// The bitmap's description into `head`; its pixels too, but for the
// picture's own (depth 0), which lie elsewhere in the answer.
void WriteBitmap(std::string &head, FIBITMAP *dib, int depth)
{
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
    if (pixels && depth > 0) {
        // A thumbnail's rows, each FreeImage's pitch apart.
        for (unsigned y = 0; y < FreeImage_GetHeight(dib); ++y)
            head.append(reinterpret_cast<const char *>(FreeImage_GetScanLine(dib, int(y))), pitch);
    }
    FIBITMAP *thumbnail = depth == 0 ? FreeImage_GetThumbnail(dib) : nullptr;
    Put32(head, thumbnail != nullptr ? 1u : 0u);
    if (thumbnail != nullptr)
        WriteBitmap(head, thumbnail, depth + 1);
}

// The pages being made for the answer's pixels on threads of their own
// (PrepareAside): they are joined before anything else maps the answer. A
// decoder that ends before its answer is written (out of memory) ends them
// too.
struct SAside {
    ~SAside()
    {
        stop = true;
        for (std::thread &t : threads)
            if (t.joinable())
                t.join();
    }
    std::vector<std::thread> threads;
    std::atomic<bool> stop{false};
};
SAside g_Aside;

void JoinAside()
{
    if (g_Aside.threads.empty())
        return;
    g_Aside.stop = true;
    for (std::thread &t : g_Aside.threads)
        if (t.joinable())
            t.join();
    g_Aside.threads.clear();
    g_Aside.stop = false;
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

// The bitmap described at the reader; the picture's own pixels (depth 0)
// are the `pixelBytes` at `pixels`, taken as the bitmap's own where
// `inPlace`, copied otherwise.
FIBITMAP *ReadBitmap(CReader &r, int depth, unsigned char *pixelData, std::size_t pixelBytes, bool inPlace)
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
    // Pixels are allocated only where the bytes can hold them: the
    // picture's own fill its place in the answer exactly, a thumbnail's lie
    // in the bytes left; a header-only bitmap takes none.
    // (A pitch FreeImage can state; the size of the pixels then cannot
    // overflow.)
    const uint64_t pitchWanted = FreeImagePitch(width, bpp);
    if (pitchWanted > 0x7FFFFFFFu)
        return nullptr;
    if (depth == 0 && (pixels != 0 ? pitchWanted * height != pixelBytes : pixelBytes != 0))
        return nullptr;
    if (depth > 0 && pixels != 0 && pitchWanted * height > r.Left())
        return nullptr;
    FIBITMAP *dib = nullptr;
    const bool wrap = depth == 0 && pixels != 0 && inPlace;
    if (wrap) {
        // A bitmap of FreeImage's own over the pixels where they lie.
        dib = FreeImage_ConvertFromRawBitsEx(FALSE, pixelData, FREE_IMAGE_TYPE(type), int(width), int(height),
                                             int(pitchWanted), bpp, red, green, blue, FALSE);
    } else {
        dib = FreeImage_AllocateHeaderT(pixels == 0, FREE_IMAGE_TYPE(type), int(width), int(height), int(bpp), red,
                                        green, blue);
    }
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
    ok = ok && (pixels == 0 || (pitch == pitchWanted && pitch == FreeImage_GetPitch(dib)));
    if (ok && pixels != 0 && !wrap) {
        const unsigned char *bits = pixelData;
        if (depth > 0)
            ok = r.Raw(bits, std::size_t(pitch) * height);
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
        FIBITMAP *thumbnail = ReadBitmap(r, depth + 1, nullptr, 0, false);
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

FIBITMAP *AllocateInAnswer(int fd, FREE_IMAGE_TYPE type, int width, int height, int bpp, unsigned redMask,
                           unsigned greenMask, unsigned blueMask)
{
    JoinAside();
    if (width <= 0 || height <= 0 || bpp <= 0 || bpp > 128)
        return nullptr;
    const uint64_t pitch = FreeImagePitch(uint64_t(width), uint64_t(bpp));
    // Not made in advance: the bands' threads fault their own rows in, side
    // by side, which costs the decode less than one thread making them all.
    if (pitch > 0x7FFFFFFFu || !MapPixels(fd, std::size_t(pitch * uint64_t(height)), false))
        return nullptr;
    return FreeImage_ConvertFromRawBitsEx(FALSE, g_Answer.mapped + g_Answer.pixelOffset, type, width, height,
                                          int(pitch), unsigned(bpp), redMask, greenMask, blueMask, FALSE);
}

bool PrepareAside(int fd, std::size_t bytes)
{
    JoinAside();
    if (bytes == 0 || bytes > (std::size_t(1) << 40) || !MapPixels(fd, bytes, false))
        return false;
    unsigned char *const mapped = g_Answer.mapped;
    const std::size_t total = g_Answer.mappedBytes;
    const std::size_t page = std::size_t(PageSize());
    // The file is cut into consecutive slices, each made by a thread of its
    // own: one file's pages are made side by side by page faults (not by
    // fallocate or write, which hold the file's lock), several times as
    // fast as by one thread. Each slice is made from its end down, the order
    // in which the bands write their rows (a bitmap keeps its bottom row
    // first: the first band's first rows lie at the file's end), so that
    // the pages a band is about to write are the ones made first.
    for (int k = 0; k < kPageMakers; ++k) {
        const std::size_t from = total / kPageMakers * std::size_t(k) / page * page;
        const std::size_t to = k + 1 == kPageMakers ? total : total / kPageMakers * std::size_t(k + 1) / page * page;
        try {
            g_Aside.threads.emplace_back([mapped, from, to, page] {
                // In pieces, so that an answer written before all are made
                // waits for one piece at most and makes the rest itself.
                constexpr std::size_t kPiece = std::size_t(1) << 20;
                for (std::size_t end = to; end > from && !g_Aside.stop.load();) {
                    const std::size_t begin = end - from > kPiece ? (end - kPiece) / page * page : from;
                    if (::madvise(mapped + begin, end - begin, MADV_POPULATE_WRITE) != 0)
                        break; // (a system without it: the decode makes its pages)
                    end = begin;
                }
            });
        } catch (...) {
            break; // no thread to be had: the decode makes the rest of its pages
        }
    }
    return true;
}

void PixelsWritten(std::size_t from, std::size_t to)
{
    if (g_Answer.mapped == nullptr || from >= to || to > g_Answer.pixelBytes)
        return;
    const std::size_t page = std::size_t(PageSize());
    const std::size_t first = RoundUp(g_Answer.pixelOffset + from, page);
    const std::size_t last = (g_Answer.pixelOffset + to) / page * page;
    // (The pages are the memory file's: a mapping that lets go of them
    // keeps what was written, and a later write maps them again.)
    if (last > first)
        (void)::madvise(g_Answer.mapped + first, last - first, MADV_DONTNEED);
}

bool InAnswer(FIBITMAP *bitmap)
{
    return bitmap != nullptr && g_Answer.mapped != nullptr && FreeImage_HasPixels(bitmap) &&
           FreeImage_GetBits(bitmap) == g_Answer.mapped + g_Answer.pixelOffset &&
           std::size_t(FreeImage_GetPitch(bitmap)) * FreeImage_GetHeight(bitmap) == g_Answer.pixelBytes;
}

void ReleaseAnswer()
{
    JoinAside();
    Unmap();
}

bool Write(int fd, FIBITMAP *bitmap, FIBITMAP *companion)
{
    JoinAside();
    SHead head;
    head.has = bitmap != nullptr ? 1u : 0u;
    std::string rest;
    if (bitmap != nullptr) {
        WriteBitmap(rest, bitmap, 0);
        // The header-only companion: its description, never pixels.
        const bool besides = companion != nullptr && !FreeImage_HasPixels(companion);
        Put32(rest, besides ? 1u : 0u);
        if (besides)
            WriteBitmap(rest, companion, 1);
        if (FreeImage_HasPixels(bitmap)) {
            const unsigned height = FreeImage_GetHeight(bitmap);
            const std::size_t pitch = FreeImage_GetPitch(bitmap);
            const std::size_t bytes = pitch * height;
            const bool inAnswer = g_Answer.mapped != nullptr && g_Answer.fd == fd &&
                                  FreeImage_GetBits(bitmap) == g_Answer.mapped + g_Answer.pixelOffset &&
                                  g_Answer.pixelBytes == bytes;
            if (!inAnswer) {
                // A bitmap of FreeImage's own readers: its rows copied into
                // the answer's pages, made in one go, through a mapping of
                // this write only.
                if (!MapPixels(fd, bytes, true))
                    return false;
                unsigned char *to = g_Answer.mapped + g_Answer.pixelOffset;
                for (unsigned y = 0; y < height; ++y)
                    std::memcpy(to + std::size_t(y) * pitch, FreeImage_GetScanLine(bitmap, int(y)), pitch);
            }
            head.pixelOffset = g_Answer.pixelOffset;
            head.pixelBytes = bytes;
            if (!inAnswer)
                Unmap();
        }
    }
    head.restOffset = head.pixelBytes > 0 ? RoundUp(head.pixelOffset + head.pixelBytes, kPixelAlignment)
                                          : RoundUp(sizeof(SHead), kPixelAlignment);
    head.restBytes = rest.size();
    if (bitmap == nullptr)
        head.restOffset = 0;
    return WriteAll(fd, rest.data(), rest.size(), int64_t(head.restOffset)) &&
           ::ftruncate(fd, off_t(head.restOffset + head.restBytes > sizeof(SHead) ? head.restOffset + head.restBytes
                                                                                  : sizeof(SHead))) == 0 &&
           WriteAll(fd, &head, sizeof(head), 0);
}

namespace {

FIBITMAP *ReadAnswer(unsigned char *data, std::size_t size, bool *valid, bool inPlace, std::size_t *pixelOffset,
                     std::size_t *pixelBytes, FIBITMAP **companion)
{
    if (companion != nullptr)
        *companion = nullptr;
    if (valid != nullptr)
        *valid = false;
    if (pixelOffset != nullptr)
        *pixelOffset = 0;
    if (pixelBytes != nullptr)
        *pixelBytes = 0;
    if (data == nullptr || size < sizeof(SHead))
        return nullptr;
    SHead head;
    std::memcpy(&head, data, sizeof(head));
    if (head.magic != kMagic || head.version != kVersion || head.has > 1 || head.reserved != 0)
        return nullptr;
    if (head.has == 0) {
        if (valid != nullptr)
            *valid = size == sizeof(SHead) && head.restOffset == 0 && head.restBytes == 0 && head.pixelOffset == 0 &&
                     head.pixelBytes == 0;
        return nullptr;
    }
    // The rest ends the answer; the pixels lie between the head and the
    // rest, on their own, aligned.
    if (head.restOffset < sizeof(SHead) || head.restOffset > size || head.restBytes != size - head.restOffset)
        return nullptr;
    if (head.pixelBytes == 0
            ? head.pixelOffset != 0
            : head.pixelOffset < sizeof(SHead) || head.pixelOffset % kPixelAlignment != 0 ||
                  head.pixelOffset > head.restOffset || head.pixelBytes > head.restOffset - head.pixelOffset)
        return nullptr;
    CReader r(data + head.restOffset, std::size_t(head.restBytes));
    FIBITMAP *dib = ReadBitmap(r, 0, data + head.pixelOffset, std::size_t(head.pixelBytes), inPlace);
    uint32_t besides = 0;
    FIBITMAP *other = nullptr;
    bool ok = dib != nullptr && r.U32(besides) && besides <= 1;
    if (ok && besides != 0) {
        other = ReadBitmap(r, 1, nullptr, 0, false);
        ok = other != nullptr && !FreeImage_HasPixels(other);
    }
    if (dib != nullptr && (!ok || !r.AtEnd())) {
        FreeImage_Unload(dib);
        dib = nullptr;
    }
    if (other != nullptr && (dib == nullptr || companion == nullptr)) {
        FreeImage_Unload(other);
        other = nullptr;
    }
    if (companion != nullptr)
        *companion = other;
    if (valid != nullptr)
        *valid = dib != nullptr;
    if (dib != nullptr && pixelOffset != nullptr)
        *pixelOffset = std::size_t(head.pixelOffset);
    if (dib != nullptr && pixelBytes != nullptr)
        *pixelBytes = std::size_t(head.pixelBytes);
    return dib;
}

} // namespace

FIBITMAP *Read(const unsigned char *data, std::size_t size, bool *valid)
{
    return ReadAnswer(const_cast<unsigned char *>(data), size, valid, false, nullptr, nullptr, nullptr);
}

FIBITMAP *ReadInPlace(unsigned char *data, std::size_t size, bool *valid, std::size_t *pixelOffset,
                      std::size_t *pixelBytes, FIBITMAP **companion)
{
    return ReadAnswer(data, size, valid, true, pixelOffset, pixelBytes, companion);
}

} // namespace DecodeWire
