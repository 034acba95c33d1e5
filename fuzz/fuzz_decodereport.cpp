// What the window reads of its decoding process: the report records
// (decodeprotocol.h) and the answer, the decoded bitmap in decodewire.h's
// layout. Both come from a process that decoded outside bytes, so they are
// outside input too. The first byte of an input is the size of the pieces
// the report arrives in; the rest is read both as a report and as an answer.
// Promises: the report reads the same whatever the pieces; a bitmap the
// answer gives is written back by the decoder's own writer and reads back
// as the same picture.
#include "fuzz_util.h"

#include "exposure/decodechild.h"
#include "exposure/decodewire.h"

#include <FreeImage.h>

#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

bool Same(const DecodeChild::SReport &a, const DecodeChild::SReport &b)
{
    return a.done == b.done && a.banded == b.banded && a.garbage == b.garbage && a.taken == b.taken &&
           a.cutOff == b.cutOff && a.content == b.content && a.stated == b.stated &&
           a.header.header == b.header.header && a.header.width == b.header.width &&
           a.header.height == b.header.height && a.header.bpp == b.header.bpp && a.header.content == b.header.content;
}

// The bitmap written by DecodeWire::Write and read back; null when the
// write failed.
FIBITMAP *RoundTrip(FIBITMAP *bitmap)
{
    const int fd = int(::memfd_create("fuzz-decodewire", MFD_CLOEXEC));
    if (fd < 0)
        return nullptr;
    FIBITMAP *back = nullptr;
    struct stat st;
    if (DecodeWire::Write(fd, bitmap) && ::fstat(fd, &st) == 0 && st.st_size > 0) {
        std::vector<unsigned char> bytes(std::size_t(st.st_size));
        if (::pread(fd, bytes.data(), bytes.size(), 0) == ssize_t(bytes.size())) {
            bool valid = false;
            back = DecodeWire::Read(bytes.data(), bytes.size(), &valid);
            if (!valid)
                fuzz::Finding("a bitmap the answer gave does not read back after its own writer wrote it");
        }
    }
    ::close(fd);
    return back;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    if (size == 0)
        return 0;
    const std::size_t piece = std::size_t(data[0]) + 1;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const std::size_t length = size - 1;

    const DecodeChild::SReport whole = DecodeChild::ReadReport(bytes, length, length);
    if (!Same(whole, DecodeChild::ReadReport(bytes, length, piece)))
        fuzz::Finding("the report reads otherwise when it arrives in other pieces");

    bool valid = false;
    FIBITMAP *bitmap = DecodeWire::Read(data + 1, length, &valid);
    if (bitmap == nullptr)
        return 0;
    if (!valid)
        fuzz::Finding("the answer gave a bitmap and called itself garbage");
    FIBITMAP *back = RoundTrip(bitmap);
    if (back != nullptr) {
        if (FreeImage_GetImageType(back) != FreeImage_GetImageType(bitmap) ||
            FreeImage_GetWidth(back) != FreeImage_GetWidth(bitmap) ||
            FreeImage_GetHeight(back) != FreeImage_GetHeight(bitmap) ||
            FreeImage_GetBPP(back) != FreeImage_GetBPP(bitmap))
            fuzz::Finding("a bitmap the answer gave reads back as another picture");
        if (FreeImage_HasPixels(back) != FreeImage_HasPixels(bitmap))
            fuzz::Finding("a bitmap the answer gave reads back with or without pixels");
        const unsigned rowBytes = FreeImage_GetLine(bitmap);
        for (unsigned y = 0; FreeImage_HasPixels(bitmap) && y < FreeImage_GetHeight(bitmap); ++y)
            if (std::memcmp(FreeImage_GetScanLine(bitmap, int(y)), FreeImage_GetScanLine(back, int(y)), rowBytes) != 0)
                fuzz::Finding("a bitmap the answer gave reads back with other pixels");
        FreeImage_Unload(back);
    }
    FreeImage_Unload(bitmap);
    return 0;
}
