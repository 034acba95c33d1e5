#pragma once
// Tiny files whose headers state pictures of up to 16383 x 16383 that their
// data cannot fill: an arithmetic-coded JPEG of a few bytes of scan, a
// baseline JPEG padded just past the Huffman bound, run-length bitmaps that
// end at once, a fax TIFF of zeros, TIFFs whose one-row strips all share
// the same bytes, TIFFs in codecs without a best ratio (ZSTD, LZMA, WebP,
// LERC, one libtiff lacks) of 4 KB, an SGI picture whose rows share one run
// list. Generated
// at test time, each variant named with the extension the loading road sees.
#include <QByteArray>

#include <vector>

namespace loadtest {

struct SUnfilledFile {
    const char *name; // with its extension
    QByteArray bytes;
    unsigned width, height; // the picture the header states
    // Refused as damaged rather than cut off: data that its codec cannot
    // decode at all (noise in a codec, zeros for fax rows, a codec libtiff
    // lacks) is no picture that ends early.
    bool damaged = false;
};

std::vector<SUnfilledFile> UnfilledFiles();

} // namespace loadtest
