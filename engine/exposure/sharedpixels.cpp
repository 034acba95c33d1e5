#include "exposure/sharedpixels.h"

#include "exposure/apartworker.h"

#include <FreeImage.h>

#include <sys/mman.h>
#include <unistd.h>

#include <mutex>
#include <unordered_map>

namespace SharedPixels {

namespace {

struct SMapping {
    void *address = nullptr;
    std::size_t length = 0;
    int file = -1;
};

// The mappings and memory files of unloaded bitmaps are given back apart:
// taking a photo's 18,000 pages out of the page tables, and the last close
// of its file (which frees them), take milliseconds that the unloading
// thread does not wait for. Nothing uses the mapping after its bitmap.
void GiveBack(SMapping mapping)
{
    if (mapping.address != nullptr)
        ::munmap(mapping.address, mapping.length);
    if (mapping.file >= 0)
        ::close(mapping.file);
}
using CGiver = CApartWorker<SMapping, GiveBack>;

void CloseApart(int fd)
{
    if (fd >= 0)
        CGiver::Hand(SMapping{nullptr, 0, fd});
}

void Release(const SMapping &mapping)
{
    if (mapping.address != nullptr || mapping.file >= 0)
        CGiver::Hand(mapping);
}

std::mutex g_Mutex;
// Never destroyed: a bitmap may be unloaded by a thread that outlives the
// statics' destruction.
std::unordered_map<const FIBITMAP *, SMapping> &Mappings()
{
    static auto *mappings = new std::unordered_map<const FIBITMAP *, SMapping>;
    return *mappings;
}

} // namespace

void Adopt(FIBITMAP *bitmap, void *address, std::size_t length, int file)
{
    if (bitmap == nullptr || address == nullptr || length == 0) {
        if (file >= 0)
            ::close(file);
        return;
    }
    SMapping stale;
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        auto [it, fresh] = Mappings().try_emplace(bitmap);
        // A bitmap at the address of one that went without Unload: that
        // one's header is gone, and so is every use of its mapping.
        if (!fresh)
            stale = it->second;
        it->second = SMapping{address, length, file};
    }
    Release(stale);
}

void CloseLater(int file) { CloseApart(file); }

void Unload(FIBITMAP *bitmap)
{
    if (bitmap == nullptr)
        return;
    SMapping mapping;
    {
        std::lock_guard<std::mutex> lock(g_Mutex);
        const auto it = Mappings().find(bitmap);
        if (it != Mappings().end()) {
            mapping = it->second;
            Mappings().erase(it);
        }
    }
    FreeImage_Unload(bitmap);
    Release(mapping);
}

bool Mapped(const FIBITMAP *bitmap)
{
    if (bitmap == nullptr)
        return false;
    const auto *bits = FreeImage_GetBits(const_cast<FIBITMAP *>(bitmap));
    std::lock_guard<std::mutex> lock(g_Mutex);
    const auto it = Mappings().find(bitmap);
    if (it == Mappings().end() || bits == nullptr)
        return false;
    const auto *from = static_cast<const unsigned char *>(it->second.address);
    const std::size_t bytes = std::size_t(FreeImage_GetPitch(const_cast<FIBITMAP *>(bitmap))) *
                              FreeImage_GetHeight(const_cast<FIBITMAP *>(bitmap));
    return bits >= from && bytes <= it->second.length && std::size_t(bits - from) <= it->second.length - bytes;
}

std::size_t Count()
{
    std::lock_guard<std::mutex> lock(g_Mutex);
    return Mappings().size();
}

} // namespace SharedPixels
