// The library's small memory and system layer: the shared scratch buffer, the
// 1024 texture slots, the time base of every log timing, disk and memory
// queries, the halving of oversized pictures and the preview budget.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_settings.h"
#include "core/views/mp_views.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <mutex>

#include <sys/statvfs.h>
#include <sys/sysinfo.h>

namespace {

// Stopwatch of MP_UI_SetTime, in milliseconds. Timed operations on different
// threads share it; an atomic keeps that a matter of log accuracy only.
double g_time = 0.0;

// Profiling counters; nothing increments them.
long long c1, c2, c3, c4, c5, c6, c7, c8, c9;

constexpr int kMaxSide = 16383;
constexpr double kMaxPixels = 536870911.0;

// The kernels' scratch slots (MP_ScratchSlot); grow only, freed by MP_ClearBuffer.
void *g_slot[MP_SCRATCH_SLOTS];
size_t g_slotSize[MP_SCRATCH_SLOTS];

inline bool slotInside(int i) { return i >= 0 && i < MP_TEXTURE_SLOTS; }

// Free memory the kernel is willing to hand out now, in bytes; 0 when unknown.
// Linux over-commits, so a successful malloc alone says little.
uint64_t memAvailableBytes()
{
    FILE *f = fopen("/proc/meminfo", "r");
    if (!f)
        return 0;
    char line[256];
    uint64_t kb = 0;
    while (fgets(line, sizeof line, f)) {
        unsigned long long v;
        if (sscanf(line, "MemAvailable: %llu kB", &v) == 1) {
            kb = v;
            break;
        }
    }
    fclose(f);
    return kb * 1024u;
}

} // namespace

extern "C" {

void *MP_buffer = nullptr;
uint64_t MP_buffer_size = 0;

void *MP_texturePointer[MP_TEXTURE_SLOTS];
int MP_textureSizeX[MP_TEXTURE_SLOTS];
int MP_textureSizeY[MP_TEXTURE_SLOTS];
int MP_textureItemsize[MP_TEXTURE_SLOTS];
int MP_textureTyp[MP_TEXTURE_SLOTS];
int MP_textureNeeded[MP_TEXTURE_SLOTS];

// ---- scratch buffer --------------------------------------------------------
// Grows only, so repeated previews of one size allocate once. A failed request
// leaves it empty (never a stale or sticky state), so the next one tries again.
void *MP_UpdateBuffer(size_t bytes)
{
    MP_LibGuard guard;
    if (MP_buffer_size >= (uint64_t)bytes)
        return MP_buffer;
    free(MP_buffer);
    MP_buffer = malloc(bytes);
    MP_buffer_size = MP_buffer ? (uint64_t)bytes : 0;
    return MP_buffer;
}

void *MP_ScratchSlot(int slot, size_t bytes)
{
    MP_LibGuard guard;
    if (slot < 0 || slot >= MP_SCRATCH_SLOTS)
        return nullptr;
    if (bytes == 0)
        bytes = 1; /* a valid pointer for an empty request, as malloc(0) may not give */
    if (g_slotSize[slot] >= bytes)
        return g_slot[slot];
    free(g_slot[slot]);
    g_slot[slot] = malloc(bytes);
    g_slotSize[slot] = g_slot[slot] ? bytes : 0;
    return g_slot[slot];
}

void MP_ClearBuffer(void)
{
    MP_LibGuard guard;
    free(MP_buffer);
    MP_buffer = nullptr;
    MP_buffer_size = 0;
    for (int i = 0; i < MP_SCRATCH_SLOTS; ++i) {
        free(g_slot[i]);
        g_slot[i] = nullptr;
        g_slotSize[i] = 0;
    }
    mp_display_release_scratch();
}

// ---- texture slots ----------------------------------------------------------
// A slot filled from a checked file (MP_DeferTextureData) keeps its pixels in
// the file until something first reads the slot: the texture library is
// hundreds of megabytes, and a picture being edited uses a handful of its
// slots at most. Every getter fills a deferred slot first, so a reader never
// sees it any other way than filled (or, when its file no longer reads back
// as checked, empty).
//
// The getters run in kernel tasks while the kernel's driver holds the library
// lock, so filling takes a lock of its own instead; the setters take the
// library lock and then this one, the fill only this one.
namespace {

std::mutex g_fillMutex;
std::atomic<bool> g_deferred[MP_TEXTURE_SLOTS];
std::function<bool(void *)> g_fill[MP_TEXTURE_SLOTS];

// The caller holds both locks.
void emptySlot(int i, bool freePixels)
{
    g_deferred[i].store(false, std::memory_order_relaxed);
    g_fill[i] = nullptr;
    if (freePixels)
        free(MP_texturePointer[i]);
    MP_texturePointer[i] = nullptr;
    MP_textureSizeX[i] = -1;
    MP_textureSizeY[i] = -1;
    MP_textureTyp[i] = -1;
    MP_textureItemsize[i] = 0;
}

void fillDeferred(int i)
{
    std::lock_guard<std::mutex> lock(g_fillMutex);
    if (!g_deferred[i].load(std::memory_order_relaxed))
        return; // another reader filled it meanwhile
    const size_t bytes = (size_t)MP_textureSizeX[i] * (size_t)MP_textureSizeY[i] * (size_t)MP_textureItemsize[i];
    void *p = malloc(bytes);
    if (p && g_fill[i](p)) {
        MP_texturePointer[i] = p;
        g_fill[i] = nullptr;
    } else {
        free(p);
        emptySlot(i, false);
    }
    g_deferred[i].store(false, std::memory_order_release);
}

inline bool readableSlot(int i)
{
    if (!slotInside(i))
        return false;
    if (g_deferred[i].load(std::memory_order_acquire))
        fillDeferred(i);
    return true;
}

} // namespace

void MP_UI_InitTexturesData(void)
{
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) {
        g_deferred[i].store(false, std::memory_order_relaxed);
        g_fill[i] = nullptr;
        MP_texturePointer[i] = nullptr;
        MP_textureNeeded[i] = 0;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

void MP_UI_SetTextureNeeded(int i, int needed)
{
    if (!slotInside(i))
        return;
    MP_LibGuard guard;
    MP_textureNeeded[i] = needed;
}

int MP_UI_GetTextureNeeded(int i) { return slotInside(i) ? MP_textureNeeded[i] : 0; }

void MP_UI_FreeTextureData(int i)
{
    if (!slotInside(i))
        return;
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    emptySlot(i, true);
}

void MP_UI_AllocTextureData(int i, int sizeX, int sizeY, int itemsize, int type)
{
    if (!slotInside(i))
        return;
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    emptySlot(i, true);
    if (sizeX <= 0 || sizeY <= 0 || itemsize <= 0)
        return;
    size_t bytes;
    if (__builtin_mul_overflow((size_t)sizeX, (size_t)sizeY, &bytes) ||
        __builtin_mul_overflow(bytes, (size_t)itemsize, &bytes))
        return;
    void *p = malloc(bytes);
    if (!p)
        return;
    MP_texturePointer[i] = p;
    MP_textureSizeX[i] = sizeX;
    MP_textureSizeY[i] = sizeY;
    MP_textureTyp[i] = type;
    MP_textureItemsize[i] = itemsize;
}

// The slot owns the handed-in block from now on; what it held before is freed
// here, as nothing else would ever free it.
void MP_UI_SetTextureData(int i, int sizeX, int sizeY, void *pixels, int itemsize)
{
    if (!slotInside(i))
        return;
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    g_deferred[i].store(false, std::memory_order_relaxed);
    g_fill[i] = nullptr;
    if (MP_texturePointer[i] && MP_texturePointer[i] != pixels)
        free(MP_texturePointer[i]);
    MP_texturePointer[i] = pixels;
    MP_textureSizeX[i] = sizeX;
    MP_textureSizeY[i] = sizeY;
    MP_textureItemsize[i] = itemsize;
}

void MP_UI_FreeTexturesData(void)
{
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i) {
        g_deferred[i].store(false, std::memory_order_relaxed);
        g_fill[i] = nullptr;
        free(MP_texturePointer[i]);
        MP_texturePointer[i] = nullptr;
        MP_textureSizeX[i] = -1;
        MP_textureSizeY[i] = -1;
    }
}

// The getters are read by kernel tasks while their driver holds the library
// lock, so they must not take it themselves.
void *MP_UI_GetTexturePointer(int i) { return readableSlot(i) ? MP_texturePointer[i] : nullptr; }
int MP_UI_GetTextureSizeX(int i) { return readableSlot(i) ? MP_textureSizeX[i] : -1; }
int MP_UI_GetTextureSizeY(int i) { return readableSlot(i) ? MP_textureSizeY[i] : -1; }
int MP_UI_GetTextureTyp(int i) { return readableSlot(i) ? MP_textureTyp[i] : -1; }
int MP_UI_GetTextureItemsize(int i) { return readableSlot(i) ? MP_textureItemsize[i] : -1; }

// What the slots hold now: a deferred slot holds nothing until it is read.
double MP_UI_GetTextureMemory(void)
{
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    double sum = 0.0;
    for (int i = 0; i < MP_TEXTURE_SLOTS; ++i)
        if (MP_texturePointer[i])
            sum += (double)MP_textureSizeX[i] * (double)MP_textureSizeY[i] * (double)MP_textureItemsize[i];
    return sum;
}

// ---- time ------------------------------------------------------------------
// Milliseconds of a monotonic clock: stamps are only ever compared with each
// other, and a monotonic clock keeps the differences sound when the wall clock
// is set.
double MP_UI_GetActualTime(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1000000.0;
}

double MP_UI_CalcTimeDifference(double t0) { return MP_UI_GetActualTime() - t0; }

void MP_UI_SetTime(void)
{
    double now = MP_UI_GetActualTime();
    __atomic_store(&g_time, &now, __ATOMIC_RELAXED);
}

double MP_UI_GetTimeDifference(void)
{
    double t;
    __atomic_load(&g_time, &t, __ATOMIC_RELAXED);
    return MP_UI_GetActualTime() - t;
}

// ---- system queries --------------------------------------------------------
void MP_UI_GetDiskSpaceInformationInGB(const char *path, double *total, double *freeSpace)
{
    double t = -1.0, f = -1.0;
    struct statvfs sv;
    if (path && statvfs(path, &sv) == 0) {
        const double gib = 1024.0 * 1024.0 * 1024.0;
        t = (double)sv.f_frsize * (double)sv.f_blocks / gib;
        // What this user may still write: the blocks kept for root are
        // free, but a save or an undo copy of ours cannot use them.
        f = (double)sv.f_frsize * (double)sv.f_bavail / gib;
    }
    if (total)
        *total = t;
    if (freeSpace)
        *freeSpace = f;
}

void MP_UI_GetMemoryInformation(float *totalMB, float *usableMB)
{
    float total = 4095.0f, usable = 2047.0f;
    struct sysinfo si;
    if (sysinfo(&si) == 0 && si.totalram > 0) {
        total = (float)((double)si.totalram * (double)si.mem_unit / (1024.0 * 1024.0));
        float factor = 0.5f;
        if (total >= 65536.0f)
            factor = 0.92f;
        else if (total >= 32768.0f)
            factor = 0.85f;
        else if (total >= 16384.0f)
            factor = 0.75f;
        else if (total >= 8192.0f)
            factor = 0.65f;
        usable = total * factor;
        if (usable < 1024.0f)
            usable = 1024.0f;
    }
    if (totalMB)
        *totalMB = total;
    if (usableMB)
        *usableMB = usable;
}

// How many picture buffers of this size fit at once (1..32), from the
// memory the kernel reports as available (MemAvailable), less a small
// reserve. Only arithmetic: probing with real allocations would ask for up to
// 32 buffers (gigabytes) just to measure, and on Linux a large malloc
// succeeds even when the memory is not there. Without /proc/meminfo the free
// and buffer memory from sysinfo stand in.
int MP_UI_getPossibleThreadsFromMemorySize(int width, int height, int bytesPerPixel)
{
    // A size that does not fit 64 bits fits no memory either; without this the
    // product wraps to a small number and every count "fits".
    uint64_t n;
    if (__builtin_mul_overflow((uint64_t)(width > 0 ? width : 0), (uint64_t)(height > 0 ? height : 0), &n) ||
        __builtin_mul_overflow(n, (uint64_t)(bytesPerPixel > 0 ? bytesPerPixel : 0), &n))
        return 1;
    if (n == 0)
        return 32;
    uint64_t avail = memAvailableBytes();
    if (avail == 0) {
        struct sysinfo si;
        if (sysinfo(&si) == 0)
            avail = ((uint64_t)si.freeram + (uint64_t)si.bufferram) * (uint64_t)si.mem_unit;
    }
    const uint64_t reserve = 65536u;
    if (avail <= reserve)
        return 1;
    const uint64_t fit = (avail - reserve) / n;
    return fit >= 32 ? 32 : (fit < 1 ? 1 : (int)fit);
}

// ---- picture size rules ----------------------------------------------------
static void calcImageSize(int width, int height, int *outW, int *outH)
{
    if (width > 499 || height > 499) {
        int mode = 1;
        while (width > kMaxSide || height > kMaxSide || (double)width * (double)height > kMaxPixels) {
            mode *= 2;
            width /= 2;
            height /= 2;
        }
        MP_UI_SetImageSizeMode(mode);
    }
    *outW = width;
    *outH = height;
}

void MP_UI_CalcImageSize(int width, int height, unsigned *outWidth, unsigned *outHeight)
{
    int w, h;
    calcImageSize(width, height, &w, &h);
    if (outWidth)
        *outWidth = (unsigned)w;
    if (outHeight)
        *outHeight = (unsigned)h;
}

void MP_UI_CalcImageSizeSigned(int width, int height, int *outWidth, int *outHeight)
{
    int w, h;
    calcImageSize(width, height, &w, &h);
    if (outWidth)
        *outWidth = w;
    if (outHeight)
        *outHeight = h;
}

// Shrinks (width, height) in steps of 0.0001 of the scale until it fits the
// megapixel budget. The loop ends at the latest after about 10000 steps, also
// for non-finite sizes.
void MP_UI_fitPreviewResolution(float width, float height, float megapixels, float *outWidth, float *outHeight,
                                float *outFactor)
{
    const float limit = megapixels * 1000000.0f;
    float w = width, h = height, factor = 1.0f;
    if (width * height > limit) {
        float f = 0.9999f;
        w = width * f;
        h = height * f;
        while (w * h > limit) {
            f -= 0.0001f;
            if (f < 0.0002f)
                break;
            w = width * f;
            h = height * f;
        }
        factor = w / width;
    }
    if (outWidth)
        *outWidth = truncf(w);
    if (outHeight)
        *outHeight = truncf(h);
    if (outFactor)
        *outFactor = factor;
}

void MP_UI_calcPreviewResolution(float width, float height, float megapixels, float *outWidth, float *outHeight,
                                 float *outFactor)
{
    float factor = 1.0f;
    MP_UI_fitPreviewResolution(width, height, megapixels, outWidth, outHeight, &factor);
    if (outFactor)
        *outFactor = factor;
    MP_UI_SetPreviewScalingFactor(factor);
}

// Scale of a second resolution against a first. A first resolution without
// pixels has no scale; 1 keeps radii and positions as they are instead of
// dividing by zero.
float MP_UI_GetPreviewScalingFactorFromResolution(int width1, int height1, int width2, int height2)
{
    const int m1 = width1 > height1 ? width1 : height1;
    const int m2 = width2 > height2 ? width2 : height2;
    if (m1 <= 0)
        return 1.0f;
    return (float)m2 / (float)m1;
}

// ---- profiling counters ----------------------------------------------------
void MP_C1C9_CLEAR(void) { c1 = c2 = c3 = c4 = c5 = c6 = c7 = c8 = c9 = 0; }

void MP_C1C9_PRINT(void)
{
    MP_LogTrace("c1:%lld\r\nc2:%lld\r\nc3:%lld\r\nc4:%lld\r\nc5:%lld\r\nc6:%lld\r\nc7:%lld\r\nc8:%lld\r\nc9:%lld\r\n",
                c1, c2, c3, c4, c5, c6, c7, c8, c9);
}

} // extern "C"

void MP_DeferTextureData(int i, int sizeX, int sizeY, int itemsize, int type, std::function<bool(void *)> fill)
{
    if (!slotInside(i))
        return;
    MP_LibGuard guard;
    std::lock_guard<std::mutex> lock(g_fillMutex);
    emptySlot(i, true);
    size_t bytes;
    if (sizeX <= 0 || sizeY <= 0 || itemsize <= 0 || !fill ||
        __builtin_mul_overflow((size_t)sizeX, (size_t)sizeY, &bytes) ||
        __builtin_mul_overflow(bytes, (size_t)itemsize, &bytes))
        return;
    MP_textureSizeX[i] = sizeX;
    MP_textureSizeY[i] = sizeY;
    MP_textureTyp[i] = type;
    MP_textureItemsize[i] = itemsize;
    g_fill[i] = std::move(fill);
    g_deferred[i].store(true, std::memory_order_release);
}
