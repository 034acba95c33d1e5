// Reading back what a test saved: the pixels of a 16-bit RGB picture file
// (TIFF, PNG, ...), top row first, three values a pixel.
#pragma once

#include <FreeImage.h>

#include <QFile>
#include <QString>

#include <cstddef>
#include <vector>

namespace mptest {

// Empty, with a size of 0 x 0, when the file cannot be read or is no 16-bit
// RGB picture.
inline std::vector<unsigned short> ReadRgb16File(const QString &path, int *w, int *h)
{
    *w = *h = 0;
    const QByteArray name = QFile::encodeName(path);
    FIBITMAP *b = FreeImage_Load(FreeImage_GetFileType(name.constData(), 0), name.constData(), 0);
    std::vector<unsigned short> out;
    if (b == nullptr)
        return out;
    if (FreeImage_GetImageType(b) == FIT_RGB16) {
        const int bw = int(FreeImage_GetWidth(b)), bh = int(FreeImage_GetHeight(b));
        out.resize(std::size_t(bw) * bh * 3);
        for (int y = 0; y < bh; ++y) {
            const auto *row = reinterpret_cast<const FIRGB16 *>(FreeImage_GetScanLine(b, bh - 1 - y));
            for (int x = 0; x < bw; ++x) {
                unsigned short *o = out.data() + (std::size_t(y) * bw + x) * 3;
                o[0] = row[x].red;
                o[1] = row[x].green;
                o[2] = row[x].blue;
            }
        }
        *w = bw;
        *h = bh;
    }
    FreeImage_Unload(b);
    return out;
}

} // namespace mptest
