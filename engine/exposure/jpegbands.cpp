#include "exposure/jpegbands.h"
#include "exposure/jpegbands_shared.h"

#include "helper/helper_services.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <vector>

#include <jpeglib.h>

namespace JpegBands {

namespace {

std::atomic<int> g_iDecoded{0};

// A decoder over the file with the settings of FreeImage's accurate load
// and the byte order of its 24-bit bitmaps.
class CDecoder {
public:
    explicit CDecoder(const QByteArray &jpeg) : m_Jpeg(jpeg)
    {
        m_Info.err = ArmErrors(m_Errors);
        jpeg_create_decompress(&m_Info);
    }
    ~CDecoder() { jpeg_destroy_decompress(&m_Info); }
    CDecoder(const CDecoder &) = delete;
    CDecoder &operator=(const CDecoder &) = delete;

    // Reads the header; true for a picture this road decodes.
    bool Open()
    {
        if (setjmp(m_Errors.back))
            return false;
        jpeg_mem_src(&m_Info, reinterpret_cast<const unsigned char *>(m_Jpeg.constData()),
                     static_cast<unsigned long>(m_Jpeg.size()));
        if (jpeg_read_header(&m_Info, TRUE) != JPEG_HEADER_OK)
            return false;
        if (m_Info.jpeg_color_space != JCS_YCbCr || m_Info.num_components != 3 || m_Info.data_precision != 8 ||
            jpeg_has_multiple_scans(&m_Info) || m_Info.image_width == 0 || m_Info.image_height == 0)
            return false;
        // The chroma layouts of cameras and of FreeImage's own writer (4:4:4,
        // 4:2:2, 4:4:0, 4:2:0); the rarer ones stay with FreeImage.
        const jpeg_component_info *c = m_Info.comp_info;
        if (c[0].h_samp_factor > 2 || c[0].v_samp_factor > 2)
            return false;
        for (int i = 1; i < 3; ++i)
            if (c[i].h_samp_factor != 1 || c[i].v_samp_factor != 1)
                return false;
        m_Info.dct_method = JDCT_ISLOW;
        m_Info.do_fancy_upsampling = TRUE;
#if FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR
        m_Info.out_color_space = JCS_EXT_BGR;
#else
        m_Info.out_color_space = JCS_EXT_RGB;
#endif
        return m_Info.err->num_warnings == 0;
    }

    unsigned Width() const { return m_Info.image_width; }
    unsigned Height() const { return m_Info.image_height; }

    // Rows [from, to) of the picture into the bitmap (FreeImage keeps the
    // bottom row first); false on an error or a warning.
    bool DecodeRows(FIBITMAP *dib, unsigned from, unsigned to)
    {
        if (setjmp(m_Errors.back))
            return false;
        if (!jpeg_start_decompress(&m_Info))
            return false;
        const unsigned w = m_Info.output_width, h = m_Info.output_height;
        if (w != FreeImage_GetWidth(dib) || h != FreeImage_GetHeight(dib) || m_Info.output_components != 3 || to > h ||
            from > to)
            return false;
        if (from > 0 && jpeg_skip_scanlines(&m_Info, from) != from)
            return false;
        JSAMPROW rows[16];
        while (m_Info.output_scanline < to) {
            const unsigned n = std::min<unsigned>(16, to - m_Info.output_scanline);
            for (unsigned i = 0; i < n; ++i)
                rows[i] = FreeImage_GetScanLine(dib, int(h - 1 - (m_Info.output_scanline + i)));
            if (jpeg_read_scanlines(&m_Info, rows, n) == 0)
                return false;
        }
        const bool clean = m_Info.err->num_warnings == 0;
        jpeg_abort_decompress(&m_Info);
        return clean;
    }

private:
    const QByteArray &m_Jpeg;
    jpeg_decompress_struct m_Info{};
    SErrors m_Errors{};
};

// The first rows of the bands and the picture's height after them. A band
// pays for the rows above it too: libjpeg skips them without making
// pixels, but it still has to read their entropy-coded data. Equal bands
// leave the last one, which skips almost the whole picture, working long
// after the first; so the later bands get fewer rows. With s the time of a
// skipped row against a decoded one, band k starts at
// (1 - (1 - s)^k) / (1 - (1 - s)^n) of the height, which gives every band
// the same work. s lies between about 0.28 (a smooth photo at quality 50)
// and 0.64 (fine noise at quality 90); 0.3 came out best over that range,
// and it is never much worse than equal bands where a file's share is
// lower.
constexpr double kSkipShare = 0.3;

std::vector<unsigned> BandStarts(unsigned h, int bands)
{
    std::vector<unsigned> starts(std::size_t(bands) + 1, h);
    const double all = 1.0 - std::pow(1.0 - kSkipShare, bands);
    unsigned previous = 0;
    for (int k = 0; k < bands; ++k) {
        const double at = (1.0 - std::pow(1.0 - kSkipShare, k)) / all;
        // Rising, and never past the rows the later bands need.
        const unsigned row = std::clamp(unsigned(at * double(h) + 0.5), previous, h - unsigned(bands - k));
        starts[std::size_t(k)] = k == 0 ? 0u : row;
        previous = starts[std::size_t(k)] + 1;
    }
    return starts;
}

} // namespace

FIBITMAP *Decode(const QByteArray &jpeg, int flags, int bands, const Allocator &allocate, const Written &written)
{
    // The accurate load only: not the fast DCT, a grey or CMYK picture, or
    // a reduced decode (its size in the flags' upper half).
    if (bands < 2 || (flags & JPEG_ACCURATE) != JPEG_ACCURATE ||
        (flags & (JPEG_FAST | JPEG_GREYSCALE | JPEG_CMYK | FIF_LOAD_NOPIXELS)) != 0 || (flags >> 16) != 0)
        return nullptr;
    CDecoder first(jpeg);
    if (!first.Open())
        return nullptr;
    const unsigned w = first.Width(), h = first.Height();
    // No band thinner than a few rows of blocks.
    bands = int(std::min<unsigned>(unsigned(bands), std::max(1u, h / 64)));
    if (bands < 2)
        return nullptr;

    FIMEMORY *memory =
        FreeImage_OpenMemory(reinterpret_cast<BYTE *>(const_cast<char *>(jpeg.constData())), DWORD(jpeg.size()));
    FIBITMAP *header = FreeImage_LoadFromMemory(FIF_JPEG, memory, flags | FIF_LOAD_NOPIXELS);
    FreeImage_CloseMemory(memory);
    if (header == nullptr)
        return nullptr;
    // FreeImage turns a picture with an EXIF orientation upright; that is
    // left to it.
    const bool upright = (flags & JPEG_EXIFROTATE) == 0 || Helper::ExifOrientation(header) == 1;
    if (!upright || FreeImage_GetWidth(header) != w || FreeImage_GetHeight(header) != h) {
        FreeImage_Unload(header);
        return nullptr;
    }
    FIBITMAP *dib =
        allocate ? allocate(w, h)
                 : FreeImage_Allocate(int(w), int(h), 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (dib != nullptr && (FreeImage_GetWidth(dib) != w || FreeImage_GetHeight(dib) != h ||
                           FreeImage_GetBPP(dib) != 24 || FreeImage_GetImageType(dib) != FIT_BITMAP)) {
        FreeImage_Unload(dib);
        dib = nullptr;
    }
    if (dib == nullptr) {
        FreeImage_Unload(header);
        return nullptr;
    }
    // Everything of FreeImage's header reading that its full load also gives.
    CopyExtras(dib, header);
    FreeImage_Unload(header);

    std::vector<char> done(std::size_t(bands), 0);
    const std::vector<unsigned> starts = BandStarts(h, bands);
    const auto band = [&](int k, CDecoder &decoder) {
        const unsigned from = starts[std::size_t(k)], to = starts[std::size_t(k) + 1];
        done[std::size_t(k)] = decoder.DecodeRows(dib, from, to) ? 1 : 0;
        if (done[std::size_t(k)] && written)
            written(from, to);
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(bands - 1));
    try {
        for (int k = 1; k < bands; ++k)
            threads.emplace_back([&, k] {
                CDecoder decoder(jpeg);
                if (decoder.Open())
                    band(k, decoder);
            });
    } catch (...) {
        // No thread to be had: the bands that have one decode, the rest is
        // FreeImage's.
    }
    band(0, first);
    for (std::thread &t : threads)
        t.join();
    for (std::size_t k = 0; k < done.size(); ++k)
        if (!done[k]) {
            FreeImage_Unload(dib);
            return nullptr;
        }
    ++g_iDecoded;
    return dib;
}

int DecodedCount() { return g_iDecoded.load(); }

void CountDecoded() { ++g_iDecoded; }

} // namespace JpegBands
