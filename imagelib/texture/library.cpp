/*
 * The texture library: which slots exist with which size and pixel format
 * (the catalogue), the file each slot is stored in, and the loader that fills
 * the library's slots from those files.
 *
 * File format (ours): a 24-byte header of six little-endian 32-bit words
 * (magic "MPTX", version 1, width, height, bytes per pixel 3 or 6, FNV-1a
 * checksum of the pixels), then width x height pixels of three 8-bit or
 * three little-endian 16-bit values, rows top to bottom. A file that is
 * missing, short, long, of another size or format than its slot, or whose
 * checksum does not match leaves its slot empty and is logged.
 */
#include "texture/mp_texture.h"
#include "core/mp_settings.h"

#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace {

const MP_TextureRange kCatalogue[] = {
    {1, 1, 512, 512, 3, MP_TEX_MOON},
    {2, 2, 993, 993, 6, MP_TEX_STRUCTURE},
    /* Cube sprites: the sprite of size m in rows 64 (m - 1) onwards. */
    {3, 3, 64, 512, 6, MP_TEX_CUBE},
    {4, 10, 512, 512, 3, MP_TEX_CLOTH},
    {11, 17, 512, 512, 3, MP_TEX_CRACK},
    {18, 24, 512, 512, 3, MP_TEX_PAPER},
    {25, 31, 512, 512, 3, MP_TEX_METAL},
    /* Snow: 64 x 64 flake tiles, shapes in columns 0..7, structure in column 8. */
    {32, 32, 576, 640, 6, MP_TEX_SNOW},
    {33, 39, 512, 512, 3, MP_TEX_PUZZLE},
    {40, 45, 256, 256, 6, MP_TEX_BUBBLE},
    {46, 52, 512, 512, 3, MP_TEX_CLOTH},
    {61, 67, 512, 512, 6, MP_TEX_DUST},
    {68, 99, 256, 256, 6, MP_TEX_APERTURE},
    {110, 139, 512, 512, 6, MP_TEX_LIGHT},
    {140, 171, 128, 128, 6, MP_TEX_TONING},
    {200, 227, 512, 512, 3, MP_TEX_STONE},
    {240, 260, 320, 320, 3, MP_TEX_VIGNETTE},
    {280, 291, 768, 768, 3, MP_TEX_PHOTO},
    {300, 329, 600, 400, 3, MP_TEX_FILMFRAME},
    {340, 345, 512, 512, 3, MP_TEX_PROJECTION},
    {400, 403, 512, 512, 3, MP_TEX_WAVE},
    {440, 471, 128, 128, 6, MP_TEX_BRUSH},
    {510, 513, 512, 512, 3, MP_TEX_CHALKPAPER},
    {520, 527, 512, 512, 3, MP_TEX_FOG},
    /* Theme sheets: 6 x 6 small pictures each. */
    {540, 542, 960, 640, 6, MP_TEX_THEME},
    {600, 611, 640, 640, 3, MP_TEX_GLOW},
    {630, 639, 640, 427, 3, MP_TEX_LIGHTFRAME},
    {660, 677, 256, 256, 6, MP_TEX_APERTURE},
    {680, 689, 640, 427, 3, MP_TEX_FAULT},
    {720, 737, 512, 512, 3, MP_TEX_FIREWORK},
    {760, 767, 600, 600, 3, MP_TEX_SPOT},
    {900, 917, 64, 64, 6, MP_TEX_GRAIN},
};

constexpr uint32_t kMagic = 0x5854504Du; /* "MPTX" read as a little-endian word */
constexpr uint32_t kVersion = 1;
constexpr int kHeaderWords = 6;

constexpr uint32_t kFnvBasis = 2166136261u;

uint32_t fnv1a(const uint8_t *p, size_t n, uint32_t h = kFnvBasis)
{
    for (size_t i = 0; i < n; ++i)
        h = (h ^ p[i]) * 16777619u;
    return h;
}

void putWord(uint8_t *p, uint32_t v)
{
    p[0] = (uint8_t)v;
    p[1] = (uint8_t)(v >> 8);
    p[2] = (uint8_t)(v >> 16);
    p[3] = (uint8_t)(v >> 24);
}

uint32_t getWord(const uint8_t *p) { return p[0] | (p[1] << 8) | (p[2] << 16) | ((uint32_t)p[3] << 24); }

std::string joinPath(const char *folder, const char *name)
{
    std::string s = folder ? folder : "";
    if (!s.empty() && s.back() != '/')
        s += '/';
    return s + name;
}

/* Stores n little-endian pixel bytes of the file in the slots' own layout
 * (16-bit values in the machine's order); n is even for 16-bit pixels. */
void storePixels(uint8_t *dst, const uint8_t *src, size_t n, int itemsize)
{
    if (itemsize == 6) {
        uint16_t *d16 = (uint16_t *)dst;
        for (size_t i = 0; i < n / 2; ++i)
            d16[i] = (uint16_t)(src[2 * i] | (src[2 * i + 1] << 8));
    } else {
        std::memcpy(dst, src, n);
    }
}

/* The pixel bytes of a checked header, or 0 when the header is not ours or
 * names a size outside 1..maxSide or another pixel format. */
size_t checkedPayload(const uint8_t *head, int maxSide, int *width, int *height, int *itemsize)
{
    if (getWord(head) != kMagic || getWord(head + 4) != kVersion)
        return 0;
    if (maxSide > 65535) // keeps the size product far inside size_t
        maxSide = 65535;
    const uint32_t w = getWord(head + 8), h = getWord(head + 12), item = getWord(head + 16);
    if (maxSide < 1 || w < 1 || h < 1 || w > (uint32_t)maxSide || h > (uint32_t)maxSide || (item != 3 && item != 6))
        return 0;
    *width = (int)w;
    *height = (int)h;
    *itemsize = (int)item;
    return (size_t)w * h * item;
}

/* Opens the file of a slot of range r and checks its header; returns the
 * file positioned at the pixels with their checksum in *sum, or null with
 * the reason in *why. */
FILE *openChecked(const std::string &path, const MP_TextureRange &r, uint32_t *sum, const char **why)
{
    FILE *f = std::fopen(path.c_str(), "rb");
    if (!f) {
        *why = "missing";
        return nullptr;
    }
    uint8_t head[kHeaderWords * 4];
    int w = 0, h = 0, item = 0;
    const bool ok = std::fread(head, 1, sizeof head, f) == sizeof head &&
                    checkedPayload(head, std::max(r.width, r.height), &w, &h, &item) != 0 && w == r.width &&
                    h == r.height && item == r.itemsize;
    if (!ok) {
        std::fclose(f);
        *why = "damaged header or wrong size or format";
        return nullptr;
    }
    *sum = getWord(head + 20);
    return f;
}

/* Reads the pixels that follow the header in pieces, checking that exactly
 * the payload of range r follows and that its checksum is `sum`; with a
 * destination (a block of the payload's size) they are stored there as
 * well, 16-bit values from their little-endian form. Only checking needs no
 * block of the texture's size. */
bool readPixels(FILE *f, const MP_TextureRange &r, uint32_t sum, uint8_t *dst)
{
    const size_t payload = (size_t)r.width * r.height * r.itemsize;
    std::vector<uint8_t> piece(std::min<size_t>(payload, 1u << 20)); /* even, so no value is split */
    uint32_t h = kFnvBasis;
    for (size_t done = 0; done < payload;) {
        const size_t n = std::min(piece.size(), payload - done);
        if (std::fread(piece.data(), 1, n, f) != n)
            return false;
        h = fnv1a(piece.data(), n, h);
        if (dst)
            storePixels(dst + done, piece.data(), n, r.itemsize);
        done += n;
    }
    return std::fgetc(f) == EOF && h == sum;
}

std::atomic<int> g_filesChecked{0};

/* What identifies a file's content for the check: a file written again gets
 * a new change time (or size, or inode) even when its modification time is
 * set back. */
struct FileStamp {
    bool known = false;
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = 0;
    timespec mtime{}, ctime{};
    bool operator==(const FileStamp &o) const
    {
        return known && o.known && dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

/* True when the file's last change lies far enough before `now` that any
 * later change gets another change time: the file system stamps changes from
 * a coarse clock, so a file changed just now could change again within the
 * same tick and keep its stamp. */
bool settled(const FileStamp &s, const timespec &now)
{
    const auto ns = [](const timespec &t) { return int64_t(t.tv_sec) * 1000000000 + t.tv_nsec; };
    const int64_t limit = ns(now) - 100000000; /* 0.1 s, far beyond a clock tick */
    return s.known && ns(s.ctime) < limit && ns(s.mtime) < limit;
}

FileStamp stampOf(const std::string &path)
{
    FileStamp s;
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return s;
    s.known = true;
    s.dev = st.st_dev;
    s.ino = st.st_ino;
    s.size = st.st_size;
    s.mtime = st.st_mtim;
    s.ctime = st.st_ctim;
    return s;
}

/* The outcome of a file's check, kept for as long as the file stays the one
 * checked: reading and summing the whole set again for every picture would
 * give the same answer. The slot's first read checks the pixels against the
 * sum once more, so a file changed unseen still never reaches a kernel. */
struct CheckedFile {
    FileStamp stamp;
    uint32_t sum = 0;
    const char *why = nullptr;
};
std::map<std::string, CheckedFile> &checkedFiles()
{
    static std::map<std::string, CheckedFile> files;
    return files;
}

struct SlotCheck {
    int slot = 0;
    const MP_TextureRange *range = nullptr;
    std::string path;
    uint32_t sum = 0;
    const char *why = nullptr; /* null when the file is good */
    bool done = false;
    FileStamp stamp; /* the file as found before its check */
};

/* The check of one slot's file: its header and every pixel against the
 * checksum. It touches nothing shared, so the checks of many files can run
 * at once; what they found reaches the slots afterwards, in slot order. */
void runCheck(SlotCheck &c)
{
    ++g_filesChecked;
    const char *why = nullptr;
    FILE *f = openChecked(c.path, *c.range, &c.sum, &why);
    if (f) {
        if (!readPixels(f, *c.range, c.sum, nullptr))
            why = "damaged pixels";
        std::fclose(f);
    }
    c.why = why;
    c.done = true;
}

/* One task of the parallel check: takes the next unchecked file until none
 * is left (auxbuf1 the checks, auxbuf2 the shared counter, aux1 their count). */
void checkTask(TaskFuncParams p)
{
    SlotCheck *checks = (SlotCheck *)p.auxbuf1;
    std::atomic<int> *next = (std::atomic<int> *)p.auxbuf2;
    for (int i = next->fetch_add(1); i < p.aux1; i = next->fetch_add(1))
        if (!checks[i].done)
            runCheck(checks[i]);
}

/* Fills slot c.slot from its check: false with the slot emptied and the
 * reason logged. The slot takes its pixels from the file when it is first
 * read (the whole library would hold hundreds of megabytes that a picture
 * mostly never uses); a file that no longer reads back as checked then
 * leaves the slot empty and is logged. */
bool registerChecked(const SlotCheck &c)
{
    MP_UI_FreeTextureData(c.slot);
    if (c.why) {
        MP_LogWarning("Texture slot %d left empty: %s (%s)\n", c.slot, c.why, c.path.c_str());
        return false;
    }
    const int slot = c.slot;
    const std::string path = c.path;
    const MP_TextureRange r = *c.range;
    const uint32_t sum = c.sum;
    MP_DeferTextureData(slot, r.width, r.height, r.itemsize, r.itemsize == 6 ? 1 : 0, [slot, path, r, sum](void *dst) {
        uint32_t again = 0;
        const char *why = nullptr;
        FILE *g = openChecked(path, r, &again, &why);
        const bool read = g && again == sum && readPixels(g, r, sum, (uint8_t *)dst);
        if (g)
            std::fclose(g);
        if (!read)
            MP_LogWarning("Texture slot %d left empty: %s (%s)\n", slot, g ? "changed since it was checked" : why,
                          path.c_str());
        return read;
    });
    return true;
}

/* The little-endian pixel bytes `data` (checked) in the slots' own layout,
 * in a block of malloc, or null without memory. */
void *decodePixels(const uint8_t *data, size_t payload, int itemsize)
{
    void *out = std::malloc(payload);
    if (out)
        storePixels((uint8_t *)out, data, payload, itemsize);
    return out;
}

} // namespace

extern "C" {

const MP_TextureRange *MP_textureCatalogue(int *count)
{
    *count = (int)(sizeof kCatalogue / sizeof kCatalogue[0]);
    return kCatalogue;
}

void MP_textureFileName(int slot, char *out, size_t size)
{
    if (slot == 2)
        std::snprintf(out, size, "2d_structure.dat");
    else
        std::snprintf(out, size, "texture_%03d.mptx", slot);
}

int MP_textureWriteFile(const char *path, int width, int height, int itemsize, const void *pixels)
{
    if (width <= 0 || height <= 0 || (itemsize != 3 && itemsize != 6) || !pixels)
        return MP_ERR_ARGUMENT;
    const size_t payload = (size_t)width * height * itemsize;
    std::vector<uint8_t> data(payload);
    if (itemsize == 6) {
        const uint16_t *s = (const uint16_t *)pixels;
        for (size_t i = 0; i < payload / 2; ++i) {
            data[2 * i] = (uint8_t)s[i];
            data[2 * i + 1] = (uint8_t)(s[i] >> 8);
        }
    } else {
        std::memcpy(data.data(), pixels, payload);
    }
    uint8_t head[kHeaderWords * 4];
    putWord(head, kMagic);
    putWord(head + 4, kVersion);
    putWord(head + 8, (uint32_t)width);
    putWord(head + 12, (uint32_t)height);
    putWord(head + 16, (uint32_t)itemsize);
    putWord(head + 20, fnv1a(data.data(), payload));
    // Written under a temporary name and renamed, so a half-written file
    // never takes the place of a good one.
    const std::string tmp = std::string(path) + ".tmp";
    FILE *f = std::fopen(tmp.c_str(), "wb");
    if (!f)
        return MP_ERR_FILE;
    bool ok = std::fwrite(head, 1, sizeof head, f) == sizeof head && std::fwrite(data.data(), 1, payload, f) == payload;
    ok = std::fclose(f) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path) != 0) {
        std::remove(tmp.c_str());
        return MP_ERR_FILE;
    }
    return 0;
}

size_t MP_textureEncodedSize(int width, int height, int itemsize)
{
    if (width <= 0 || height <= 0 || (itemsize != 3 && itemsize != 6))
        return 0;
    return (size_t)kHeaderWords * 4 + (size_t)width * height * itemsize;
}

int MP_textureDecode(const void *data, size_t size, int maxSide, int *width, int *height, int *itemsize, void **pixels)
{
    if (pixels)
        *pixels = nullptr;
    if (!data || !width || !height || !itemsize || size < (size_t)kHeaderWords * 4)
        return MP_ERR_DAMAGED;
    const uint8_t *bytes = (const uint8_t *)data;
    int w = 0, h = 0, item = 0;
    const size_t payload = checkedPayload(bytes, maxSide, &w, &h, &item);
    if (payload == 0 || size != (size_t)kHeaderWords * 4 + payload)
        return MP_ERR_DAMAGED;
    const uint8_t *px = bytes + kHeaderWords * 4;
    if (fnv1a(px, payload) != getWord(bytes + 20))
        return MP_ERR_DAMAGED;
    if (pixels) {
        *pixels = decodePixels(px, payload, item);
        if (!*pixels)
            return MP_ERR_MEMORY;
    }
    *width = w;
    *height = h;
    *itemsize = item;
    return 0;
}

int MP_textureReadFile(const char *path, int maxSide, int *width, int *height, int *itemsize, void **pixels)
{
    if (pixels)
        *pixels = nullptr;
    if (!path || !width || !height || !itemsize)
        return MP_ERR_BUFFER;
    FILE *f = std::fopen(path, "rb");
    if (!f)
        return MP_ERR_FILE;
    // The header says how much follows; it is checked before anything is
    // allocated for it, and the file must hold exactly that much.
    std::vector<uint8_t> data(kHeaderWords * 4);
    int w = 0, h = 0, item = 0;
    size_t payload = 0;
    bool ok = std::fread(data.data(), 1, data.size(), f) == data.size() &&
              (payload = checkedPayload(data.data(), maxSide, &w, &h, &item)) != 0;
    if (ok) {
        // A short file is refused before its claimed size is allocated.
        long here = std::ftell(f);
        ok = here >= 0 && std::fseek(f, 0, SEEK_END) == 0;
        const long end = ok ? std::ftell(f) : -1;
        ok = ok && end >= here && (size_t)(end - here) == payload && std::fseek(f, here, SEEK_SET) == 0;
    }
    if (ok) {
        try {
            data.resize(data.size() + payload);
        } catch (...) {
            std::fclose(f);
            return MP_ERR_MEMORY;
        }
        ok = std::fread(data.data() + kHeaderWords * 4, 1, payload, f) == payload && std::fgetc(f) == EOF;
    }
    std::fclose(f);
    if (!ok)
        return MP_ERR_DAMAGED;
    return MP_textureDecode(data.data(), data.size(), maxSide, width, height, itemsize, pixels);
}

int MP_UI_LoadTextureFileToSlot(int slot, const char *path, int maxSide)
{
    if (slot < 0 || slot >= MP_TEXTURE_SLOTS)
        return MP_ERR_NO_SLOT;
    int w = 0, h = 0, item = 0;
    void *pixels = nullptr;
    int rc = MP_textureReadFile(path, maxSide, &w, &h, &item, &pixels);
    MP_LibGuard lock; // no kernel reads the slot while it changes
    MP_UI_FreeTextureData(slot);
    if (rc != 0)
        return rc;
    const size_t n = (size_t)w * h * 3;
    MP_UI_AllocTextureData(slot, w, h, 3, 1);
    uint8_t *dst = (uint8_t *)MP_UI_GetTexturePointer(slot);
    if (!dst) {
        rc = MP_ERR_MEMORY;
    } else if (item == 6) {
        const uint16_t *s = (const uint16_t *)pixels;
        for (size_t i = 0; i < n; ++i)
            dst[i] = (uint8_t)(((unsigned)s[i] * 255u + 32767u) / 65535u);
    } else {
        std::memcpy(dst, pixels, n);
    }
    std::free(pixels);
    return rc;
}

int MP_textureFilesChecked(void) { return g_filesChecked.load(); }

int MP_UI_LoadTextures(const char *folder, int onlyNeeded)
{
    MP_LibGuard lock;
    const char *dir = folder ? folder : MP_texturePath;
    bool anyNeeded = false;
    if (onlyNeeded)
        for (const MP_TextureRange &r : kCatalogue)
            for (int s = r.first; s <= r.last && !anyNeeded; ++s)
                anyNeeded = MP_UI_GetTextureNeeded(s) != 0;
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    std::vector<SlotCheck> checks;
    for (const MP_TextureRange &r : kCatalogue)
        for (int s = r.first; s <= r.last; ++s) {
            if (anyNeeded && !MP_UI_GetTextureNeeded(s))
                continue;
            SlotCheck c;
            c.slot = s;
            c.range = &r;
            char name[64];
            MP_textureFileName(s, name, sizeof name);
            c.path = joinPath(dir, name);
            c.stamp = stampOf(c.path);
            auto known = checkedFiles().find(c.path);
            if (known != checkedFiles().end() && known->second.stamp == c.stamp) {
                c.sum = known->second.sum;
                c.why = known->second.why;
                c.done = true;
            }
            checks.push_back(std::move(c));
        }
    /* Checking means reading and summing every byte of a few hundred
     * megabytes: the files are checked on the task layer side by side. A
     * check the layer skipped (a cancel was requested) is made here. */
    const int count = (int)checks.size();
    const int tasks = std::min(count, std::max(1, MP_UI_GetIdealThreadCount()));
    if (tasks > 1) {
        std::atomic<int> next{0};
        for (int t = 0; t < tasks; ++t) {
            TaskFuncParams p;
            std::memset(&p, 0, sizeof p);
            p.aux1 = count;
            p.auxbuf1 = checks.data();
            p.auxbuf2 = &next;
            C_AddTask(checkTask, p);
        }
        C_WaitTasks();
    }
    int loaded = 0;
    for (SlotCheck &c : checks) {
        if (!c.done)
            runCheck(c);
        if (settled(c.stamp, now))
            checkedFiles()[c.path] = CheckedFile{c.stamp, c.sum, c.why};
        else
            checkedFiles().erase(c.path);
        if (registerChecked(c))
            ++loaded;
    }
    return loaded;
}

} // extern "C"
