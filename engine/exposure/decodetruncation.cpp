#include "exposure/decodetruncation.h"

#include <FreeImage.h>

#include <dlfcn.h>
#include <sys/stat.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace DecodeTruncation {

bool MessageSaysCutOff(int format, const char *message)
{
    if (message == nullptr)
        return false;
    // libtiff's codecs and strip reads, and FreeImage's TIFF reader after a
    // strip it could not read.
    static const char *const kTiff[] = {
        "Premature EOF",           // fax: the data ended inside a row
        "Bad code word",           // fax: what follows is no fax data
        "Not enough data",         // LZW, Deflate, PackBits, ZSTD ...: a strip ends early
        "Read error at",           // a strip or tile shorter than its stated count
        "Decoding error",          // Deflate, LZMA, ...
        "Corrupted LZW table",     //
        "data probably corrupted", // LZW
        "stream is truncated or corrupt",
        "Premature end of JPEG",
        "Image may be incomplete",
    };
    // libjpeg: the data ended before the decoder had all of the picture.
    static const char *const kJpeg[] = {
        "Premature end of JPEG file",
        "premature end of data segment",
    };
    if (format == FIF_TIFF) {
        for (const char *k : kTiff)
            if (std::strstr(message, k) != nullptr)
                return true;
    }
    for (const char *k : kJpeg)
        if (std::strstr(message, k) != nullptr)
            return true;
    return false;
}

bool MessageSaysOutOfMemory(const char *message)
{
    return message != nullptr && (std::strstr(message, "DIB allocation failed") != nullptr ||
                                  std::strstr(message, "ut of memory") != nullptr);
}

namespace {

// The frame header's size, found the way libjpeg finds it: the segments in
// front of the first frame are stepped over by their lengths.
bool FrameSize(const unsigned char *d, std::size_t n, uint64_t *width, uint64_t *height)
{
    std::size_t at = 2;
    while (at + 9 <= n) {
        if (d[at] != 0xFF) {
            ++at;
            continue;
        }
        const unsigned char m = d[at + 1];
        if (m == 0xFF || m == 0x01 || (m >= 0xD0 && m <= 0xD8)) {
            at += m == 0xFF ? 1 : 2;
            continue;
        }
        if (m == 0xDA || m == 0xD9)
            return false;
        if (m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC) {
            *height = (uint64_t(d[at + 5]) << 8) | d[at + 6];
            *width = (uint64_t(d[at + 7]) << 8) | d[at + 8];
            return true;
        }
        at += 2 + ((std::size_t(d[at + 2]) << 8) | d[at + 3]);
    }
    return false;
}

struct SProbeErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
    bool cutOff = false;
};

[[noreturn]] void ProbeError(j_common_ptr c) { std::longjmp(reinterpret_cast<SProbeErrors *>(c->err)->back, 1); }

void ProbeMessage(j_common_ptr c, int level)
{
    if (level >= 0)
        return;
    auto *errors = reinterpret_cast<SProbeErrors *>(c->err);
    const int code = c->err->msg_code;
    if ((code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER) && c->is_decompressor) {
        // Bits missing from the last rows (an encoder that wrote its last
        // byte short) leave the picture as good as whole.
        const auto *d = reinterpret_cast<j_decompress_ptr>(c);
        if (d->input_iMCU_row + 1 < d->total_iMCU_rows) {
            errors->cutOff = true;
            std::longjmp(errors->back, 1); // nothing after it needs decoding
        }
    }
}

} // namespace

bool JpegWorthProbing(const unsigned char *data, std::size_t size)
{
    uint64_t width = 0, height = 0;
    if (data == nullptr || size < 4 || data[0] != 0xFF || data[1] != 0xD8 || !FrameSize(data, size, &width, &height))
        return false;
    // A photo's JPEG takes a byte for every few pixels (a low-quality one
    // for a few dozen); a picture of four megapixels and more that states
    // over 32 pixels a byte is flat, drawn, or no whole picture.
    const uint64_t pixels = width * height;
    return pixels >= (uint64_t(1) << 22) && pixels > 32 * uint64_t(size);
}

namespace {

// The decode at an eighth of the size, after the jump back is armed; true
// when the coded data stopped early without a warning.
bool ProbeRows(jpeg_decompress_struct &cinfo)
{
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    // From libjpeg's pool, which its destruction frees after a jump too.
    JSAMPARRAY rows = (*cinfo.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&cinfo), JPOOL_IMAGE,
                                                 cinfo.output_width * JDIMENSION(cinfo.output_components), 1);
    while (cinfo.output_scanline < cinfo.output_height) {
        jpeg_read_scanlines(&cinfo, rows, 1);
        // The entropy decoder stopped at a marker other than a restart: the
        // coded data has ended. Arithmetic coding goes on over zeros there
        // without a word; its encoders drop only the zero bytes of the very
        // last rows.
        const int marker = cinfo.unread_marker;
        if (marker != 0 && !(marker >= 0xD0 && marker <= 0xD7) && cinfo.input_iMCU_row + 1 < cinfo.total_iMCU_rows)
            return true;
    }
    return false;
}

// Reads the header and decodes; -1 when libjpeg gave up (a fatal error or
// a warning that the data ended), else whether the data stopped early.
int Probe(jpeg_decompress_struct &cinfo, SProbeErrors &errors, const unsigned char *data, std::size_t size)
{
    if (setjmp(errors.back) != 0)
        return -1;
    jpeg_mem_src(&cinfo, data, static_cast<unsigned long>(size));
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || jpeg_has_multiple_scans(&cinfo))
        return 0;
    return ProbeRows(cinfo) ? 1 : 0;
}

} // namespace

bool JpegDataEndsEarly(const unsigned char *data, std::size_t size)
{
    if (data == nullptr || size == 0)
        return false;
    jpeg_decompress_struct cinfo;
    SProbeErrors errors;
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = ProbeError;
    errors.mgr.emit_message = ProbeMessage;
    jpeg_create_decompress(&cinfo);
    const int probed = Probe(cinfo, errors, data, size);
    jpeg_destroy_decompress(&cinfo);
    return probed > 0 || errors.cutOff;
}

namespace {

// libtiff's reading functions, from the libtiff FreeImage was linked with
// (in the process already; no libtiff development files are needed).
struct SLibTiff {
    using Open = void *(*)(const char *, const char *);
    using GetField = int (*)(void *, uint32_t, ...);
    using IsTiled = int (*)(void *);
    using Size = int64_t (*)(void *);
    using Count = uint32_t (*)(void *);
    using ReadScanline = int (*)(void *, void *, uint32_t, uint16_t);
    using ReadTile = int64_t (*)(void *, uint32_t, void *, int64_t);
    using Close = void (*)(void *);
    Open open = reinterpret_cast<Open>(dlsym(RTLD_DEFAULT, "TIFFOpen"));
    GetField getField = reinterpret_cast<GetField>(dlsym(RTLD_DEFAULT, "TIFFGetFieldDefaulted"));
    IsTiled isTiled = reinterpret_cast<IsTiled>(dlsym(RTLD_DEFAULT, "TIFFIsTiled"));
    Size scanlineSize = reinterpret_cast<Size>(dlsym(RTLD_DEFAULT, "TIFFScanlineSize64"));
    Size tileSize = reinterpret_cast<Size>(dlsym(RTLD_DEFAULT, "TIFFTileSize64"));
    Count tiles = reinterpret_cast<Count>(dlsym(RTLD_DEFAULT, "TIFFNumberOfTiles"));
    ReadScanline readScanline = reinterpret_cast<ReadScanline>(dlsym(RTLD_DEFAULT, "TIFFReadScanline"));
    ReadTile readTile = reinterpret_cast<ReadTile>(dlsym(RTLD_DEFAULT, "TIFFReadEncodedTile"));
    Close close = reinterpret_cast<Close>(dlsym(RTLD_DEFAULT, "TIFFClose"));
    bool Usable() const
    {
        return open != nullptr && getField != nullptr && isTiled != nullptr && scanlineSize != nullptr &&
               tileSize != nullptr && tiles != nullptr && readScanline != nullptr && readTile != nullptr &&
               close != nullptr;
    }
};

// The rows or tiles of the open TIFF, each decoded once; false at the first
// that could not be.
bool DecodeEach(const SLibTiff &t, void *tif, uint32_t height, uint16_t samples, uint16_t planar)
{
    if (t.isTiled(tif) != 0) {
        const int64_t size = t.tileSize(tif);
        if (size <= 0 || size > (int64_t(1) << 30))
            return false;
        std::vector<unsigned char> tile(static_cast<std::size_t>(size));
        for (uint32_t i = 0, n = t.tiles(tif); i < n; ++i)
            if (t.readTile(tif, i, tile.data(), size) < 0)
                return false;
        return true;
    }
    const int64_t size = t.scanlineSize(tif);
    if (size <= 0 || size > (int64_t(1) << 30))
        return false;
    std::vector<unsigned char> row(static_cast<std::size_t>(size));
    for (uint16_t s = 0; s < (planar == 2 ? samples : 1); ++s)
        for (uint32_t y = 0; y < height; ++y)
            if (t.readScanline(tif, row.data(), y, s) < 0)
                return false;
    return true;
}

} // namespace

bool TiffRowsDecode(const char *path)
{
    static const SLibTiff t;
    struct stat st;
    if (!t.Usable() || path == nullptr || ::stat(path, &st) != 0 || st.st_size <= 0)
        return true;
    void *tif = t.open(path, "r");
    if (tif == nullptr)
        return true; // FreeImage's reader says what there is to say
    uint32_t width = 0, height = 0;
    uint16_t bits = 1, samples = 1, compression = 1, planar = 1;
    const bool read = t.getField(tif, 256, &width) == 1 && t.getField(tif, 257, &height) == 1 &&
                      t.getField(tif, 258, &bits) == 1 && t.getField(tif, 277, &samples) == 1 &&
                      t.getField(tif, 259, &compression) == 1 && t.getField(tif, 284, &planar) == 1;
    const uint64_t raw = uint64_t(width) * height * samples * bits / 8;
    bool whole = true;
    if (read && compression != 1 && raw >= (uint64_t(16) << 20) && raw > 32 * uint64_t(st.st_size))
        whole = DecodeEach(t, tif, height, samples, planar);
    t.close(tif);
    return whole;
}

} // namespace DecodeTruncation
