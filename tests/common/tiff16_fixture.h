// A 16-bit RGB TIFF written at test time through the program's own writer,
// each value given by a formula of the pixel's place and channel.
#pragma once

#include "document/cimagewriter.h"

#include <gtest/gtest.h>

#include <QString>

#include <cstddef>
#include <vector>

namespace mptest {

template <typename Value>
QString WriteTiff16(const QString &path, int w, int h, Value value)
{
    std::vector<unsigned short> pic(std::size_t(w) * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 3; ++c)
                pic[(std::size_t(y) * w + x) * 3 + c] = value(x, y, c);
    EXPECT_TRUE(CImageWriter::SaveImageFile(path, pic.data(), 0, w, h, QString(), nullptr, SSaveOptions(), 300));
    return path;
}

} // namespace mptest
