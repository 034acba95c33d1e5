#include "exposure/picturepages.h"

#include "MP_calc.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#if defined(__unix__)
#include <sys/mman.h>
#include <unistd.h>
#endif

#if defined(__linux__) && !defined(MADV_POPULATE_WRITE)
#define MADV_POPULATE_WRITE 23
#endif

namespace PicturePages {

namespace {

// The pages are made in pieces, so that a Take waits for one piece at most.
constexpr std::size_t kPiece = std::size_t(4) << 20;

struct SBlock {
    std::size_t values = 0;
    bool makePages = true;
    unsigned short *data = nullptr;
    std::thread maker;
    std::atomic<bool> stop{false};
};

struct SHeld {
    std::uint64_t id = 0;
    bool prepared = false;        // blocks were made for it (taken or not)
    std::vector<SBlock *> blocks; // those not taken, in the order made
};

struct SState {
    std::mutex mutex;
    std::uint64_t nextId = 1;
    std::vector<SHeld> holds;
};

// Never destroyed: a hold may end on a thread that outlives the statics.
SState &State()
{
    static auto *state = new SState;
    return *state;
}

thread_local std::uint64_t t_uHere = 0;

// Makes the pages of [data, data + bytes) present and writable, as a write
// to each would, without writing them; stops early when asked.
void MakePages(unsigned short *data, std::size_t bytes, const std::atomic<bool> &stop)
{
#if defined(__unix__)
    static const std::size_t page = std::size_t(::sysconf(_SC_PAGESIZE) > 0 ? ::sysconf(_SC_PAGESIZE) : 4096);
    const std::uintptr_t begin = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (begin + page - 1) / page * page;
    const std::uintptr_t last = (begin + bytes) / page * page;
    bool advised = true;
    for (std::uintptr_t at = first; at < last && !stop.load(std::memory_order_relaxed); at += kPiece) {
        const std::size_t length = std::min<std::size_t>(kPiece, last - at);
#if defined(MADV_POPULATE_WRITE)
        if (advised && ::madvise(reinterpret_cast<void *>(at), length, MADV_POPULATE_WRITE) == 0)
            continue;
#endif
        // A system without the advice: a write to each page makes it (the
        // block's values are unspecified until its owner writes them).
        advised = false;
        for (std::uintptr_t p = at; p < at + length; p += page)
            *reinterpret_cast<volatile unsigned char *>(p) = 0;
    }
#else
    (void)data;
    (void)bytes;
    (void)stop;
#endif
}

// Stops the block's maker and waits for it: from then on the block's data is
// the caller's alone.
void Finish(SBlock *block)
{
    block->stop = true;
    if (block->maker.joinable())
        block->maker.join();
}

} // namespace

CHold::CHold()
{
    SState &s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    m_uId = s.nextId++;
    SHeld held;
    held.id = m_uId;
    s.holds.push_back(held);
}

CHold::~CHold()
{
    SState &s = State();
    std::vector<SBlock *> left;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        const auto it = std::find_if(s.holds.begin(), s.holds.end(), [this](const SHeld &h) { return h.id == m_uId; });
        if (it == s.holds.end())
            return;
        left.swap(it->blocks);
        s.holds.erase(it);
    }
    for (SBlock *block : left) {
        Finish(block);
        delete[] block->data;
        delete block;
    }
}

CHere::CHere(std::uint64_t hold) : m_uPrevious(t_uHere) { t_uHere = hold; }

CHere::~CHere() { t_uHere = m_uPrevious; }

bool Asked() { return t_uHere != 0; }

namespace {

// A block of `values` whose maker allocates it (the heap's growth for a
// block this size takes milliseconds of its own) and makes its pages where
// asked; null where no thread could be had.
SBlock *StartBlock(std::size_t values, bool makePages)
{
    auto *block = new (std::nothrow) SBlock;
    if (block == nullptr)
        return nullptr;
    block->values = values;
    block->makePages = makePages;
    try {
        block->maker = std::thread([block] {
            block->data = new (std::nothrow) unsigned short[block->values];
            if (block->data != nullptr && block->makePages)
                MakePages(block->data, block->values * sizeof(unsigned short), block->stop);
        });
    } catch (...) {
        delete block;
        return nullptr;
    }
    return block;
}

} // namespace

bool Prepare(std::size_t values, std::size_t previewValues)
{
    constexpr std::size_t kMost = std::size_t(PTRDIFF_MAX) / sizeof(unsigned short);
    if (t_uHere == 0 || values < kSmallestValues || values > kMost || previewValues > values)
        return false;
    SState &s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    const std::uint64_t id = t_uHere;
    const auto it = std::find_if(s.holds.begin(), s.holds.end(), [id](const SHeld &h) { return h.id == id; });
    if (it == s.holds.end() || it->prepared)
        return false;
    it->prepared = true;
    // The exposure's two pictures, then the series'.
    const struct {
        std::size_t values;
        bool makePages;
    } wanted[] = {{values, true}, {previewValues, true}, {values, false}, {previewValues, true}};
    for (const auto &w : wanted) {
        if (w.values == 0)
            continue;
        SBlock *block = StartBlock(w.values, w.makePages);
        if (block == nullptr)
            break;
        it->blocks.push_back(block);
    }
    return !it->blocks.empty();
}

unsigned short *Take(std::size_t values)
{
    SState &s = State();
    SBlock *block = nullptr;
    {
        std::lock_guard<std::mutex> lock(s.mutex);
        for (SHeld &h : s.holds) {
            const auto it = std::find_if(h.blocks.begin(), h.blocks.end(),
                                         [values](const SBlock *b) { return b->values == values; });
            if (it != h.blocks.end()) {
                block = *it;
                h.blocks.erase(it);
                break;
            }
        }
    }
    if (block == nullptr)
        return nullptr;
    Finish(block);
    unsigned short *data = block->data;
    delete block;
    return data;
}

std::size_t PreviewValues(std::uint32_t w, std::uint32_t h, float megapixels)
{
    // (Beyond any picture's side: nothing to reckon.)
    if (w == 0 || h == 0 || w > (1u << 20) || h > (1u << 20))
        return 0;
    float pw = 0.0f, ph = 0.0f;
    MP_UI_fitPreviewResolution(float(w), float(h), megapixels, &pw, &ph, nullptr);
    // As the exposure takes them: a side of at least one pixel.
    const std::size_t sw = pw >= 1.0f ? std::size_t(pw) : 1u, sh = ph >= 1.0f ? std::size_t(ph) : 1u;
    return sw * sh * 3;
}

std::size_t Waiting()
{
    SState &s = State();
    std::lock_guard<std::mutex> lock(s.mutex);
    std::size_t n = 0;
    for (const SHeld &h : s.holds)
        n += h.blocks.size();
    return n;
}

} // namespace PicturePages
