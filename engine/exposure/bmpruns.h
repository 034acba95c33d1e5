#pragma once
// The run-length codes of a Windows bitmap (RLE8, RLE4), walked without
// writing a pixel: what they make of the picture, and where the code stands
// that ends its last row. The header check of the loading road and the
// decoding process's preparation of a file for FreeImage walk them alike.
#include <cstdint>

namespace BmpRuns {

struct SWalk {
    uint64_t pixels = 0;     // pixels the runs write inside the picture
    bool endCode = false;    // the walk met the end-of-picture code
    int64_t lastRowEnd = -1; // offset (from the data's start) of the end-of-line code that ends the last row
    int64_t endCodeAt = -1;  // offset of the end-of-picture code
};

// Walks the codes `next()` gives (a byte, or -1 at the end of the data): a
// run makes its count, stored pixels their number, an end-of-line or a move
// none. Pixels past a row's end or above the last row fall outside the
// picture and are not counted.
template <typename Next>
SWalk Walk(Next next, bool four, uint64_t width, uint64_t height)
{
    SWalk w;
    uint64_t column = 0, row = 0;
    int64_t at = 0;
    auto take = [&](uint64_t count) {
        if (row < height && column < width)
            w.pixels += count < width - column ? count : width - column;
        column += count;
    };
    for (;;) {
        const int count = next(), code = next();
        if (count < 0 || code < 0)
            break; // the data ends without its end code
        if (count > 0) {
            take(uint64_t(count)); // a run of count pixels
        } else if (code == 0) {
            if (row + 1 == height)
                w.lastRowEnd = at;
            ++row; // the end of a row
            column = 0;
        } else if (code == 1) {
            w.endCode = true;
            w.endCodeAt = at;
            break;
        } else if (code == 2) {
            const int dx = next(), dy = next();
            if (dx < 0 || dy < 0)
                break;
            at += 2;
            column += uint64_t(dx); // a move over pixels that stay the background
            row += uint64_t(dy);
        } else {
            // Stored pixels, padded to a 16-bit boundary.
            const int bytes = four ? (code + 1) / 2 : code;
            bool ended = false;
            for (int i = 0; i < bytes + (bytes & 1); ++i)
                ended = next() < 0 || ended;
            if (ended)
                break;
            at += bytes + (bytes & 1);
            take(uint64_t(code));
        }
        at += 2;
        if (row > height)
            break; // nothing the codes make lands in the picture any more
    }
    return w;
}

} // namespace BmpRuns
