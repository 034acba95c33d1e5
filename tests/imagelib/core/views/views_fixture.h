#pragma once
// Shared set-up of the view tests: the library started once with four
// threads, small generated pictures and a checksum of rendered bitmaps.
#include "MP_calc.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

class ViewsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_EQ(MP_UI_Init("", 4), 0); }
    void SetUp() override
    {
        MP_UI_SetIdealThreadCount(4);
        MP_UI_SetLimitPixelMode(0);
        MP_UI_SetHDRGammaValue(2.2f);
        MP_UI_SetBackgroundColor(0x203040);
        MP_UI_SetIsCalculatingMode(0);
    }
};

using Pic = std::vector<unsigned short>;
using Bmp = std::vector<uint32_t>;

// w x h RGB48 picture, every pixel (r, g, b).
inline Pic solid(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    Pic p((size_t)w * h * 3);
    for (size_t i = 0; i < (size_t)w * h; ++i)
        p[3 * i] = r, p[3 * i + 1] = g, p[3 * i + 2] = b;
    return p;
}

// A deterministic test picture with gradients and some structure.
inline Pic pattern(int w, int h)
{
    Pic p((size_t)w * h * 3);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            unsigned short *q = &p[((size_t)y * w + x) * 3];
            q[0] = (unsigned short)(x * 65535 / (w > 1 ? w - 1 : 1));
            q[1] = (unsigned short)(y * 65535 / (h > 1 ? h - 1 : 1));
            q[2] = (unsigned short)(((x / 3 + y / 2) & 1) ? 50000 : 9000);
        }
    return p;
}

// FNV-1a over 32-bit words (or any trivially copyable range).
template <class T>
inline uint64_t fnv(const std::vector<T> &v)
{
    uint64_t h = 1469598103934665603ull;
    const unsigned char *b = reinterpret_cast<const unsigned char *>(v.data());
    for (size_t i = 0; i < v.size() * sizeof(T); ++i)
        h = (h ^ b[i]) * 1099511628211ull;
    return h;
}

inline uint32_t grey(uint32_t v) { return 0xFF000000u | v * 0x010101u; }
