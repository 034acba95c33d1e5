// A 24-bit picture written as a baseline JPEG in bands on several threads,
// byte for byte what FreeImage's writer gives (see jpegbands.h).
//
// A baseline scan is one bit string over the picture's blocks in order: each
// block's code depends on its own coefficients and, for the DC value, on the
// previous block of its component. So a band can code everything but its
// first block row unit (MCU) on its own; that one is coded when the bands
// are joined, once the last DC values of the band before are known. The
// coding is the one JPEG's Huffman coding allows for given tables (runs of
// sixteen zeros only before a coefficient, an end of block after the last
// one, the last byte filled with ones, a zero byte after every 0xFF), so it
// is libjpeg's to the bit.
#include "exposure/jpegbands.h"
#include "exposure/jpegbands_shared.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <csetjmp>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <thread>
#include <vector>

#include <jpeglib.h>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// libjpeg's entropy coder interface (jpegint.h of libjpeg 6b and every
// libjpeg-turbo; the library does not install that header). Its block
// coder is replaced in each band's compressor, which thereby hands over its
// quantised blocks instead of writing them.
struct jpeg_entropy_encoder {
    void (*start_pass)(j_compress_ptr cinfo, boolean gather_statistics);
    boolean (*encode_mcu)(j_compress_ptr cinfo, JBLOCKROW *MCU_data);
    void (*finish_pass)(j_compress_ptr cinfo);
};

namespace JpegBands {

namespace {

std::atomic<int> g_iEncoded{0};

// Zig-zag position k's index in a block's natural order.
constexpr int kNatural[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
                              41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
                              30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// For each byte of a block's mask of coefficients in natural order, its
// bits in zig-zag order.
struct ZigZagMasks {
    std::uint64_t of[8][256];
};

const ZigZagMasks &ZigZag()
{
    static const ZigZagMasks masks = [] {
        ZigZagMasks m{};
        int position[64];
        for (int k = 0; k < 64; ++k)
            position[kNatural[k]] = k;
        for (int byte = 0; byte < 8; ++byte)
            for (int value = 0; value < 256; ++value)
                for (int bit = 0; bit < 8; ++bit)
                    if (value & (1 << bit))
                        m.of[byte][value] |= std::uint64_t(1) << position[8 * byte + bit];
        return m;
    }();
    return masks;
}

// One Huffman table as codes: symbol s is code[s] in size[s] bits (0: not
// in the table).
struct SCodes {
    std::array<std::uint16_t, 256> code{};
    std::array<std::uint8_t, 256> size{};
    std::array<std::uint32_t, 256> entry{}; // code << 5 | size, for the block coder
};

// The codes of a DHT table: counts per length 1..16, then the symbols
// (JPEG's Annex C). False for a table that does not make a prefix code.
bool MakeCodes(const std::uint8_t *counts, const std::uint8_t *symbols, int n, SCodes &out)
{
    unsigned code = 0;
    int p = 0;
    for (int length = 1; length <= 16; ++length) {
        for (int i = 0; i < counts[length - 1]; ++i, ++p) {
            if (p >= n || code >= (1u << length))
                return false;
            out.code[symbols[p]] = std::uint16_t(code);
            out.size[symbols[p]] = std::uint8_t(length);
            out.entry[symbols[p]] = (code++ << 5) | unsigned(length);
        }
        code <<= 1;
    }
    return p == n;
}

// True when the DC table has a code for every size category of a baseline
// DC difference (0..11), or the AC table one for every run and size of a
// baseline coefficient, the end of block and the run of sixteen zeros: the
// block coder then never meets a symbol without a code.
bool Complete(const SCodes &codes, bool dc)
{
    if (dc) {
        for (int n = 0; n <= 11; ++n)
            if (codes.size[n] == 0)
                return false;
        return true;
    }
    if (codes.size[0x00] == 0 || codes.size[0xF0] == 0)
        return false;
    for (int run = 0; run < 16; ++run)
        for (int n = 1; n <= 10; ++n)
            if (codes.size[(run << 4) + n] == 0)
                return false;
    return true;
}

// The head of a file FreeImage wrote, as far as this road needs it.
struct SHead {
    std::vector<unsigned char> bytes; // up to the end of the scan header
    std::size_t frame = 0;            // offset of the frame header's height field
    int h[3] = {}, v[3] = {}, quant[3] = {};
    unsigned quantValues[4][64] = {};
    bool quantSeen[4] = {};
    SCodes dc[4], ac[4];
    bool dcSeen[4] = {}, acSeen[4] = {};
    int dcOf[3] = {}, acOf[3] = {};
};

std::uint16_t Word(const unsigned char *p) { return std::uint16_t((p[0] << 8) | p[1]); }

// The markers of `file` up to its scan: a baseline frame of three
// components (Y with up to 2x2 samples per chroma sample, chroma 1x1), one
// scan over all three, eight-bit tables, no restart interval.
bool ReadHead(const unsigned char *file, std::size_t size, SHead &head)
{
    if (size < 4 || file[0] != 0xFF || file[1] != 0xD8)
        return false;
    std::size_t pos = 2;
    bool frame = false;
    while (pos + 4 <= size) {
        if (file[pos] != 0xFF)
            return false;
        const int marker = file[pos + 1];
        const std::size_t length = Word(file + pos + 2);
        if (length < 2 || pos + 2 + length > size)
            return false;
        const unsigned char *body = file + pos + 4;
        const std::size_t n = length - 2;
        if (marker == 0xDB) { // quantisation tables, eight-bit only
            for (std::size_t i = 0; i < n;) {
                const int id = body[i] & 15;
                if ((body[i] >> 4) != 0 || id > 3 || i + 65 > n)
                    return false;
                for (int k = 0; k < 64; ++k)
                    head.quantValues[id][kNatural[k]] = body[i + 1 + std::size_t(k)];
                head.quantSeen[id] = true;
                i += 65;
            }
        } else if (marker == 0xC4) { // Huffman tables
            for (std::size_t i = 0; i < n;) {
                if (i + 17 > n)
                    return false;
                const int cls = body[i] >> 4, id = body[i] & 15;
                int count = 0;
                for (int l = 0; l < 16; ++l)
                    count += body[i + 1 + std::size_t(l)];
                if (cls > 1 || id > 3 || count > 256 || i + 17 + std::size_t(count) > n)
                    return false;
                SCodes &codes = cls == 0 ? head.dc[id] : head.ac[id];
                codes = SCodes{};
                if (!MakeCodes(body + i + 1, body + i + 17, count, codes))
                    return false;
                (cls == 0 ? head.dcSeen : head.acSeen)[id] = true;
                i += 17 + std::size_t(count);
            }
        } else if (marker == 0xC0) { // baseline frame
            if (n != 15 || body[0] != 8 || body[5] != 3)
                return false;
            head.frame = pos + 5;
            for (int c = 0; c < 3; ++c) {
                const unsigned char *comp = body + 6 + 3 * c;
                head.h[c] = comp[1] >> 4;
                head.v[c] = comp[1] & 15;
                head.quant[c] = comp[2];
                if (head.quant[c] > 3 || (c > 0 && (head.h[c] != 1 || head.v[c] != 1)))
                    return false;
            }
            if (head.h[0] < 1 || head.h[0] > 2 || head.v[0] < 1 || head.v[0] > 2)
                return false;
            frame = true;
        } else if (marker == 0xDA) { // the scan
            if (!frame || n != 10 || body[0] != 3 || body[7] != 0 || body[8] != 63 || body[9] != 0)
                return false;
            const unsigned char *frameBody = file + head.frame - 1;
            for (int c = 0; c < 3; ++c) {
                // The scan's components in the frame's order.
                if (body[1 + 2 * c] != frameBody[6 + 3 * c])
                    return false;
                head.dcOf[c] = body[2 + 2 * c] >> 4;
                head.acOf[c] = body[2 + 2 * c] & 15;
                if (head.dcOf[c] > 3 || head.acOf[c] > 3 || !head.dcSeen[head.dcOf[c]] || !head.acSeen[head.acOf[c]] ||
                    !head.quantSeen[head.quant[c]] || !Complete(head.dc[head.dcOf[c]], true) ||
                    !Complete(head.ac[head.acOf[c]], false))
                    return false;
            }
            head.bytes.assign(file, file + pos + 2 + length);
            return true;
        } else if (marker == 0xDD || (marker >= 0xC1 && marker <= 0xCF) || marker == 0xD9) {
            return false; // restart interval, another frame type, no scan
        }
        pos += 2 + length;
    }
    return false;
}

// Bits, first bit highest, in 64-bit words.
class CBits {
public:
    // Puts bits with the state held in registers (a block's worth), then
    // hands it back with End.
    struct SWriter {
        std::uint64_t acc;
        int free;
        std::vector<std::uint64_t> *words;
        // The low `size` bits of `bits` (1..32, nothing above them set).
        void Put(std::uint32_t bits, int size)
        {
            if (size <= free) {
                free -= size;
                acc |= std::uint64_t(bits) << free;
                return;
            }
            const int rest = size - free;
            words->push_back(acc | (std::uint64_t(bits) >> rest));
            free = 64 - rest;
            acc = std::uint64_t(bits) << free;
        }
    };
    SWriter Begin() { return SWriter{m_uAcc, m_iFree, &m_Words}; }
    void End(const SWriter &w)
    {
        m_uAcc = w.acc;
        m_iFree = w.free;
    }
    const std::vector<std::uint64_t> &Words() const { return m_Words; }
    std::uint64_t Rest() const { return m_uAcc; }
    int RestBits() const { return 64 - m_iFree; }
    std::uint64_t Count() const { return std::uint64_t(m_Words.size()) * 64 + std::uint64_t(RestBits()); }
    void Reserve(std::size_t words) { m_Words.reserve(words); }
    // The last n bits (n < 8, Count() >= 8) as a number.
    std::uint32_t Tail(int n) const
    {
        const int used = RestBits();
        if (n == 0)
            return 0;
        if (used >= n)
            return std::uint32_t(m_uAcc >> (64 - used)) & ((1u << n) - 1);
        // The rest's bits and the low end of the last whole word.
        const std::uint64_t word = m_Words.back();
        const int fromWord = n - used;
        std::uint32_t t = std::uint32_t(word) & ((1u << fromWord) - 1);
        if (used > 0)
            t = (t << used) | std::uint32_t(m_uAcc >> (64 - used));
        return t;
    }

private:
    std::vector<std::uint64_t> m_Words;
    std::uint64_t m_uAcc = 0;
    int m_iFree = 64;
};

// Entropy-coded bytes: bits in, bytes out with a zero byte after every
// 0xFF, into a buffer large enough for the bits given (twice their bytes).
class CStuffedBytes {
public:
    explicit CStuffedBytes(unsigned char *out) : m_pOut(out), m_pStart(out) {}
    void Put(std::uint32_t bits, int size) // size 1..32, nothing above set
    {
        m_uAcc |= std::uint64_t(bits) << (64 - m_iUsed - size);
        m_iUsed += size;
        if (m_iUsed >= 32) {
            const std::uint32_t w = std::uint32_t(m_uAcc >> 32);
            // No byte is 0xFF: the four go out as they are.
            if ((((~w) - 0x01010101u) & w & 0x80808080u) == 0) {
                const std::uint32_t be = __builtin_bswap32(w);
                std::memcpy(m_pOut, &be, 4);
                m_pOut += 4;
            } else {
                for (int s = 24; s >= 0; s -= 8)
                    Byte((unsigned char)(w >> s));
            }
            m_uAcc <<= 32;
            m_iUsed -= 32;
        }
    }
    void Append(const CBits &bits)
    {
        for (std::uint64_t w : bits.Words()) {
            Put(std::uint32_t(w >> 32), 32);
            Put(std::uint32_t(w), 32);
        }
        const int rest = bits.RestBits();
        if (rest > 32) {
            Put(std::uint32_t(bits.Rest() >> 32), 32);
            const int low = rest - 32; // up to 32: a full last word is held as the rest
            Put(std::uint32_t(bits.Rest() >> (64 - rest)) & (low == 32 ? 0xFFFFFFFFu : (1u << low) - 1), low);
        } else if (rest > 0) {
            Put(std::uint32_t(bits.Rest() >> (64 - rest)), rest);
        }
    }
    // The whole bytes held; with `pad` the last one filled with ones first,
    // otherwise the bits of a last partial byte are left out.
    void Finish(bool pad)
    {
        if (pad && m_iUsed % 8 != 0)
            Put((1u << (8 - m_iUsed % 8)) - 1, 8 - m_iUsed % 8);
        while (m_iUsed >= 8) {
            Byte((unsigned char)(m_uAcc >> 56));
            m_uAcc <<= 8;
            m_iUsed -= 8;
        }
    }
    std::size_t Size() const { return std::size_t(m_pOut - m_pStart); }

private:
    void Byte(unsigned char b)
    {
        *m_pOut++ = b;
        if (b == 0xFF)
            *m_pOut++ = 0;
    }
    unsigned char *m_pOut;
    unsigned char *m_pStart;
    std::uint64_t m_uAcc = 0;
    int m_iUsed = 0;
};

// A value's size category and its bits as JPEG codes them (negative values
// as value - 1 in the low bits).
inline int Category(int value, std::uint32_t &bits)
{
    const int magnitude = value < 0 ? -value : value;
    const int n = magnitude ? 32 - __builtin_clz(unsigned(magnitude)) : 0;
    bits = std::uint32_t(value < 0 ? value - 1 : value) & ((1u << n) - 1);
    return n;
}

// Category for a value that is not zero.
inline int CategoryOfNonZero(int value, std::uint32_t &bits)
{
    const int magnitude = value < 0 ? -value : value;
    const int n = 32 - __builtin_clz(unsigned(magnitude));
    bits = std::uint32_t(value < 0 ? value - 1 : value) & ((1u << n) - 1);
    return n;
}

// One block with its component's tables (complete, see Complete) after the
// DC value `last`. The coefficients that are not zero are found from a mask,
// so a run of zeros costs nothing; the magnitudes of an eight-bit picture's
// coefficients (at most 11 bits for a DC difference, 10 for the others)
// keep every symbol inside the tables.
void CodeBlock(CBits &out, const JCOEF *block, const SCodes &dc, const SCodes &ac, int &last)
{
    CBits::SWriter sink = out.Begin();
    std::uint32_t bits = 0;
    int nbits = Category(block[0] - last, bits);
    last = block[0];
    std::uint32_t e = dc.entry[nbits];
    sink.Put(((e >> 5) << nbits) | bits, int(e & 31) + nbits);
    // Which coefficients are not zero, first in the block's natural order,
    // then moved to zig-zag order a byte at a time.
    std::uint64_t natural = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (int i = 0; i < 64; i += 16) {
        const __m128i a = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + i)), zero);
        const __m128i b = _mm_cmpeq_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i *>(block + i + 8)), zero);
        natural |= std::uint64_t(unsigned(_mm_movemask_epi8(_mm_packs_epi16(a, b))) ^ 0xFFFFu) << i;
    }
#else
    for (int i = 0; i < 64; ++i)
        natural |= std::uint64_t(block[i] != 0) << i;
#endif
    const ZigZagMasks &masks = ZigZag();
    std::uint64_t nonzero = 0;
    for (int byte = 0; byte < 8; ++byte)
        nonzero |= masks.of[byte][(natural >> (8 * byte)) & 0xFF];
    nonzero &= ~std::uint64_t(1); // the DC value is coded above
    int previous = 0;
    while (nonzero) {
        const int k = __builtin_ctzll(nonzero);
        nonzero &= nonzero - 1;
        int run = k - previous - 1;
        previous = k;
        while (run > 15) {
            sink.Put(ac.code[0xF0], ac.size[0xF0]);
            run -= 16;
        }
        nbits = CategoryOfNonZero(block[kNatural[k]], bits);
        e = ac.entry[(run << 4) + nbits];
        sink.Put(((e >> 5) << nbits) | bits, int(e & 31) + nbits);
    }
    if (previous != 63)
        sink.Put(ac.code[0], ac.size[0]);
    out.End(sink);
}

// The compressor's own output (headers it writes for itself) goes nowhere.
struct SDiscard {
    jpeg_destination_mgr pub;
    JOCTET buffer[4096];
};

void DiscardInit(j_compress_ptr c)
{
    auto *d = reinterpret_cast<SDiscard *>(c->dest);
    d->pub.next_output_byte = d->buffer;
    d->pub.free_in_buffer = sizeof(d->buffer);
}

boolean DiscardEmpty(j_compress_ptr c)
{
    DiscardInit(c);
    return TRUE;
}

void DiscardTerm(j_compress_ptr) {}

// One band's coding: its first MCU's blocks kept for the join, the others
// coded here.
struct SBand {
    const SHead *head = nullptr;
    CBits bits;
    std::vector<JCOEF> first; // the first MCU's blocks, 64 each
    int firstMember[C_MAX_BLOCKS_IN_MCU] = {};
    int firstBlocks = 0;
    int last[3] = {};
    bool started = false;
};

boolean CodeMcu(j_compress_ptr c, JBLOCKROW *blocks)
{
    auto *band = static_cast<SBand *>(c->client_data);
    const SHead &head = *band->head;
    if (!band->started) {
        band->started = true;
        band->firstBlocks = c->blocks_in_MCU;
        band->first.resize(std::size_t(c->blocks_in_MCU) * 64);
        for (int b = 0; b < c->blocks_in_MCU; ++b) {
            const int ci = c->MCU_membership[b];
            band->firstMember[b] = ci;
            std::memcpy(band->first.data() + std::size_t(b) * 64, blocks[b][0], 64 * sizeof(JCOEF));
            band->last[ci] = blocks[b][0][0];
        }
        return TRUE;
    }
    for (int b = 0; b < c->blocks_in_MCU; ++b) {
        const int ci = c->MCU_membership[b];
        CodeBlock(band->bits, blocks[b][0], head.dc[head.dcOf[ci]], head.ac[head.acOf[ci]], band->last[ci]);
    }
    return TRUE;
}

// Rows [from, to) of the picture through a compressor of the head's frame
// and tables into the band; false on any error or warning.
bool CompressRows(FIBITMAP *dib, const SHead &head, unsigned from, unsigned to, SBand &band)
{
    jpeg_compress_struct c{};
    SErrors errors{};
    SDiscard discard{};
    c.err = ArmErrors(errors);
    jpeg_create_compress(&c);
    bool ok = false;
    if (setjmp(errors.back) == 0) {
        discard.pub.init_destination = DiscardInit;
        discard.pub.empty_output_buffer = DiscardEmpty;
        discard.pub.term_destination = DiscardTerm;
        c.dest = &discard.pub;
        const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
        c.image_width = w;
        c.image_height = to - from;
        c.input_components = 3;
#if FREEIMAGE_COLORORDER == FREEIMAGE_COLORORDER_BGR
        c.in_color_space = JCS_EXT_BGR;
#else
        c.in_color_space = JCS_EXT_RGB;
#endif
        jpeg_set_defaults(&c);
        jpeg_set_colorspace(&c, JCS_YCbCr);
        c.dct_method = JDCT_ISLOW;
        c.optimize_coding = FALSE;
        c.write_JFIF_header = FALSE;
        for (int id = 0; id < 4; ++id)
            if (head.quantSeen[id])
                jpeg_add_quant_table(&c, id, head.quantValues[id], 100, TRUE);
        for (int ci = 0; ci < 3; ++ci) {
            c.comp_info[ci].h_samp_factor = head.h[ci];
            c.comp_info[ci].v_samp_factor = head.v[ci];
            c.comp_info[ci].quant_tbl_no = head.quant[ci];
        }
        c.client_data = &band;
        jpeg_start_compress(&c, TRUE);
        if (c.entropy == nullptr || c.entropy->encode_mcu == nullptr)
            longjmp(errors.back, 1);
        c.entropy->encode_mcu = CodeMcu;
        JSAMPROW rows[16];
        while (c.next_scanline < c.image_height) {
            const unsigned n = std::min<unsigned>(16, c.image_height - c.next_scanline);
            for (unsigned i = 0; i < n; ++i)
                rows[i] = FreeImage_GetScanLine(dib, int(h - 1 - (from + c.next_scanline + i)));
            if (jpeg_write_scanlines(&c, rows, n) == 0)
                longjmp(errors.back, 1);
        }
        jpeg_finish_compress(&c);
        ok = errors.mgr.num_warnings == 0 && band.started;
    }
    jpeg_destroy_compress(&c);
    return ok;
}

// The head FreeImage writes for the picture: its writer run over a picture
// of one block carrying the picture's metadata, profile, resolution and
// thumbnail, with the frame's size made the picture's.
bool WriteHead(FIBITMAP *dib, int flags, SHead &head)
{
    FIBITMAP *small = FreeImage_Allocate(8, 8, 24, FI_RGBA_RED_MASK, FI_RGBA_GREEN_MASK, FI_RGBA_BLUE_MASK);
    if (small == nullptr)
        return false;
    CopyExtras(small, dib);
    bool ok = false;
    if (FIMEMORY *memory = FreeImage_OpenMemory(nullptr, 0)) {
        BYTE *data = nullptr;
        DWORD size = 0;
        if (FreeImage_SaveToMemory(FIF_JPEG, small, memory, flags) && FreeImage_AcquireMemory(memory, &data, &size) &&
            data != nullptr && ReadHead(data, size, head)) {
            const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
            head.bytes[head.frame] = (unsigned char)(h >> 8);
            head.bytes[head.frame + 1] = (unsigned char)h;
            head.bytes[head.frame + 2] = (unsigned char)(w >> 8);
            head.bytes[head.frame + 3] = (unsigned char)w;
            ok = true;
        }
        FreeImage_CloseMemory(memory);
    }
    FreeImage_Unload(small);
    return ok;
}

} // namespace

bool Encode(FIBITMAP *dib, int flags, FIMEMORY *out, int bands)
{
    if (dib == nullptr || out == nullptr || bands < 2 || (flags & (JPEG_PROGRESSIVE | JPEG_OPTIMIZE)) != 0 ||
        FreeImage_GetImageType(dib) != FIT_BITMAP || FreeImage_GetBPP(dib) != 24 ||
        FreeImage_GetColorType(dib) != FIC_RGB || !FreeImage_HasPixels(dib))
        return false;
    const unsigned w = FreeImage_GetWidth(dib), h = FreeImage_GetHeight(dib);
    if (w == 0 || h == 0 || w > 65535 || h > 65535)
        return false;
    SHead head;
    if (!WriteHead(dib, flags, head))
        return false;
    // Bands of whole MCU rows, none thinner than four.
    const unsigned mcuRows = 8u * unsigned(head.v[0]);
    const unsigned rowsOfMcus = (h + mcuRows - 1) / mcuRows;
    bands = int(std::min<unsigned>(unsigned(bands), rowsOfMcus / 4));
    if (bands < 2)
        return false;
    std::vector<SBand> parts(static_cast<std::size_t>(bands));
    std::vector<char> done(std::size_t(bands), 0);
    const auto band = [&](int k) {
        const unsigned from = unsigned(std::uint64_t(rowsOfMcus) * unsigned(k) / unsigned(bands)) * mcuRows;
        const unsigned to =
            std::min(h, unsigned(std::uint64_t(rowsOfMcus) * unsigned(k + 1) / unsigned(bands)) * mcuRows);
        parts[std::size_t(k)].head = &head;
        parts[std::size_t(k)].bits.Reserve(std::size_t(w) * (to - from) / 32);
        done[std::size_t(k)] = CompressRows(dib, head, from, to, parts[std::size_t(k)]) ? 1 : 0;
    };
    std::vector<std::thread> threads;
    threads.reserve(std::size_t(bands - 1));
    try {
        for (int k = 1; k < bands; ++k)
            threads.emplace_back(band, k);
    } catch (...) {
        // No thread to be had: those that started finish, the file is
        // FreeImage's.
    }
    band(0);
    for (std::thread &t : threads)
        t.join();
    if (threads.size() + 1 != parts.size())
        return false;
    for (char d : done)
        if (!d)
            return false;

    // The bands joined. Each one's first MCU is coded after the DC values
    // the band before ended with; then each band makes the bytes of its own
    // stretch of the bit string, beginning with the bits of the byte it
    // shares with the band before, and leaves the bits of its own last
    // partial byte to the next one.
    std::vector<CBits> firsts(parts.size());
    int last[3] = {0, 0, 0};
    std::vector<std::uint64_t> start(parts.size() + 1, 0);
    for (std::size_t k = 0; k < parts.size(); ++k) {
        const SBand &b = parts[k];
        for (int i = 0; i < b.firstBlocks; ++i) {
            const int ci = b.firstMember[i];
            CodeBlock(firsts[k], b.first.data() + std::size_t(i) * 64, head.dc[head.dcOf[ci]], head.ac[head.acOf[ci]],
                      last[ci]);
        }
        std::copy(b.last, b.last + 3, last);
        start[k + 1] = start[k] + firsts[k].Count() + b.bits.Count();
        if (b.bits.Count() < 8)
            return false;
    }
    // (Not cleared: every byte written is one of the file's.)
    std::vector<std::unique_ptr<unsigned char[]>> bytes(parts.size());
    std::vector<std::size_t> sizes(parts.size(), 0);
    const auto stuff = [&](std::size_t k) {
        bytes[k].reset(new (std::nothrow) unsigned char[std::size_t((start[k + 1] - start[k]) / 8 + 16) * 2]);
        if (!bytes[k])
            return;
        CStuffedBytes out(bytes[k].get());
        const int shared = int(start[k] % 8);
        if (shared > 0)
            out.Put(parts[k - 1].bits.Tail(shared), shared);
        out.Append(firsts[k]);
        out.Append(parts[k].bits);
        out.Finish(k + 1 == parts.size());
        sizes[k] = out.Size();
    };
    threads.clear();
    try {
        for (std::size_t k = 1; k < parts.size(); ++k)
            threads.emplace_back(stuff, k);
    } catch (...) {
    }
    stuff(0);
    for (std::size_t k = threads.size() + 1; k < parts.size(); ++k)
        stuff(k);
    for (std::thread &t : threads)
        t.join();
    static const unsigned char kEnd[2] = {0xFF, 0xD9};
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (!bytes[k])
            return false;
    if (FreeImage_WriteMemory(head.bytes.data(), 1, unsigned(head.bytes.size()), out) != head.bytes.size())
        return false;
    for (std::size_t k = 0; k < parts.size(); ++k)
        if (FreeImage_WriteMemory(bytes[k].get(), 1, unsigned(sizes[k]), out) != sizes[k])
            return false;
    if (FreeImage_WriteMemory(kEnd, 1, 2, out) != 2)
        return false;
    ++g_iEncoded;
    return true;
}

int EncodedCount() { return g_iEncoded.load(); }

} // namespace JpegBands
