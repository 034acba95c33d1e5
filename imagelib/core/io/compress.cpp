// The reversible (lossy) transform of stored picture buffers: reshapes an
// RGB48 picture so that the general-purpose compressor of the buffer writer
// does well on it. Project files name the transform by its mode bits under
// "SaveMode", so every variant and its arithmetic is part of the stored format
// and must not change:
//   bit 2  horizontal delta coding per channel (drops the lowest bit),
//   bit 1  split into six byte planes,
//   bit 4  three planes with an 8 x 8 block DCT of every whole block,
//   bit 8  as 4, then the coefficients regrouped by zigzag position.
// Forward order 2, 1, 4, 8; inverse 8, 4, 1, 2.
//
// The transform works in place on the buffer it is given and is lossy, so the
// writer transforms a copy of the picture and the picture in memory never
// carries the loss of a save. All temporary memory is taken before the first
// step: when it cannot be had the call returns -1 with the buffer untouched,
// and the caller must not write (or use) the buffer as if it were transformed.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/io/mp_io.h"

#include <math.h>
#include <stdlib.h>
#include <string.h>

namespace {

// Zigzag scan of baseline JPEG: entry j is row * 8 + column inside the block.
const unsigned char kZigzag[64] = {0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,
                                   12, 19, 26, 33, 40, 48, 41, 34, 27, 20, 13, 6,  7,  14, 21, 28,
                                   35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23, 30, 37, 44, 51,
                                   58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

const int kTableSize = 7 * 15 + 1; // m = j * k, j <= 7, odd k <= 15

struct CosTables {
    int K[kTableSize];
    float F[kTableSize];
    float G[kTableSize];
};

void buildCosTables(CosTables &t)
{
    for (int m = 0; m < kTableSize; ++m) {
        const float c = cosf((float)m * 3.1415927f * 0.0625f);
        t.K[m] = (int)(2048.0f * c);
        t.F[m] = c * 0.25f * 0.015625f * 0.00048828125f;
        t.G[m] = c * 0.00048828125f * 0.25f * 64.0f;
    }
    t.G[0] = t.G[0] * 0.70710677f;
}

// Delta coding of each channel of each row (bit 2).
void deltaForward(unsigned short *rgb, int W, int H)
{
    if (W <= 1 || H <= 0)
        return;
    for (int y = 0; y < H; ++y) {
        unsigned short *row = rgb + (size_t)y * W * 3;
        for (int c = 0; c < 3; ++c) {
            int hprev = row[c] >> 1;
            for (int j = 1; j < W; ++j) {
                const int h = row[3 * j + c] >> 1;
                row[3 * j + c] = (unsigned short)((h - hprev - 0x8000) & 0xffff);
                hprev = h;
            }
        }
    }
}

void deltaInverse(unsigned short *rgb, int W, int H)
{
    if (W <= 1 || H <= 0)
        return;
    for (int y = 0; y < H; ++y) {
        unsigned short *row = rgb + (size_t)y * W * 3;
        for (int c = 0; c < 3; ++c) {
            int r = row[c];
            for (int j = 1; j < W; ++j) {
                r = (r + 2 * (int)row[3 * j + c] - 0x10000) & 0xffff;
                row[3 * j + c] = (unsigned short)r;
            }
        }
    }
}

// Byte planes (bit 1): low red, low green, low blue, high red, high green,
// high blue, each n bytes in pixel order.
void planesForward(unsigned short *rgb, size_t n, unsigned char *tmp)
{
    for (size_t i = 0; i < n; ++i) {
        const unsigned short *p = rgb + 3 * i;
        for (int c = 0; c < 3; ++c) {
            tmp[(size_t)c * n + i] = (unsigned char)(p[c] & 0xff);
            tmp[(size_t)(c + 3) * n + i] = (unsigned char)(p[c] >> 8);
        }
    }
    memcpy(rgb, tmp, 6 * n);
}

void planesInverse(unsigned short *rgb, size_t n, unsigned char *tmp)
{
    memcpy(tmp, rgb, 6 * n);
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[3 * i + c] = (unsigned short)(tmp[(size_t)c * n + i] | (tmp[(size_t)(c + 3) * n + i] << 8));
}

void toPlanar(const unsigned short *rgb, unsigned short *planes, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            planes[(size_t)c * n + i] = rgb[3 * i + c];
}

void fromPlanar(const unsigned short *planes, unsigned short *rgb, size_t n)
{
    for (size_t i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c)
            rgb[3 * i + c] = planes[(size_t)c * n + i];
}

// The order of the bit-8 layout: every block's sample at zigzag position 0,
// then at position 1, ..., then the right strip and the bottom strip row by
// row. f(o, i) pairs the o-th sample of that layout with plane index i.
template <class F>
inline void forEachGroupedSample(int W, int H, F &&f)
{
    const int W8 = W & ~7, H8 = H & ~7;
    size_t o = 0;
    for (int j = 0; j < 64; ++j) {
        const int r = kZigzag[j] >> 3, c = kZigzag[j] & 7;
        for (int by = 0; by < H8; by += 8)
            for (int bx = 0; bx < W8; bx += 8)
                f(o++, (size_t)(by + r) * W + bx + c);
    }
    for (int y = 0; y < H8; ++y)
        for (int x = W8; x < W; ++x)
            f(o++, (size_t)y * W + x);
    for (int y = H8; y < H; ++y)
        for (int x = 0; x < W; ++x)
            f(o++, (size_t)y * W + x);
}

// Bit-8 layout of one plane from the block layout `src` into `dst`.
void regroup(const unsigned short *src, unsigned short *dst, int W, int H)
{
    forEachGroupedSample(W, H, [&](size_t o, size_t i) { dst[o] = src[i]; });
}

void ungroup(const unsigned short *src, unsigned short *dst, int W, int H)
{
    forEachGroupedSample(W, H, [&](size_t o, size_t i) { dst[i] = src[o]; });
}

// The frame both directions share: the argument check (an empty picture is
// done at once), the scratch picture the byte-plane and DCT modes need, and
// its release. steps(n, tmp) runs the modes.
template <class Steps>
int withCompressScratch(unsigned short *rgb, int width, int height, int mode, Steps steps)
{
    if (width < 0 || height < 0 || (!rgb && width > 0 && height > 0))
        return MP_ERR_ARGUMENT;
    const size_t n = (size_t)width * (size_t)height;
    if (n == 0)
        return 0;
    unsigned short *tmp = nullptr;
    if (mode & (1 | 4 | 8)) {
        tmp = (unsigned short *)malloc(6 * n);
        if (!tmp)
            return MP_ERR_MEMORY;
    }
    steps(n, tmp);
    free(tmp);
    return 0;
}

/* Calls block(t, bx, by) for the top-left corner of every whole 8 x 8 block
 * of a width x height plane (a strip narrower than 8 at the right or bottom
 * edge is left as it is), t the cosine tables; nothing for a missing plane
 * or one smaller than a block. */
template <class Block>
void eachBlock8(const unsigned short *src, const unsigned short *dst, int width, int height, Block &&block)
{
    if (!src || !dst || width < 8 || height < 8)
        return;
    CosTables t;
    buildCosTables(t);
    const int W8 = width & ~7, H8 = height & ~7;
    for (int by = 0; by < H8; by += 8)
        for (int bx = 0; bx < W8; bx += 8)
            block(t, bx, by);
}

} // namespace

extern "C" {

void Dct(const unsigned short *src, unsigned short *dst, int width, int height)
{
    eachBlock8(src, dst, width, height, [&](const CosTables &t, int bx, int by) {
        float T[8][8];
        for (int u = 0; u < 8; ++u)
            for (int y = 0; y < 8; ++y) {
                const unsigned short *s = src + (size_t)(by + y) * width + bx;
                int sum = 0;
                for (int x = 0; x < 8; ++x)
                    sum += s[x] * t.K[(2 * x + 1) * u];
                T[u][y] = (float)sum;
            }
        for (int v = 0; v < 8; ++v)
            for (int u = 0; u < 8; ++u) {
                float S = t.F[v] * T[u][0];
                S = S + t.F[3 * v] * T[u][1];
                S = S + t.F[5 * v] * T[u][2];
                S = S + t.F[7 * v] * T[u][3];
                S = S + t.F[9 * v] * T[u][4];
                S = S + t.F[11 * v] * T[u][5];
                S = S + t.F[13 * v] * T[u][6];
                S = S + t.F[15 * v] * T[u][7];
                if (v == 0)
                    S = S * 0.70710677f;
                if (u == 0)
                    S = S * 0.70710677f;
                unsigned short q;
                if (S < -32767.0f)
                    q = 0;
                else if (S > 32767.0f)
                    q = 65534;
                else
                    q = (unsigned short)(int)(S + 32767.5f);
                dst[(size_t)(by + v) * width + bx + u] = q;
            }
    });
}

void IDct(const unsigned short *src, unsigned short *dst, int width, int height)
{
    eachBlock8(src, dst, width, height, [&](const CosTables &t, int bx, int by) {
        float T[8][8];
        for (int x = 0; x < 8; ++x)
            for (int v = 0; v < 8; ++v) {
                const unsigned short *q = src + (size_t)(by + v) * width + bx;
                const int k = 2 * x + 1;
                int sum = 0;
                for (int u = 1; u < 8; ++u)
                    sum += ((int)q[u] - 32767) * t.K[k * u];
                T[x][v] = (float)(((int)q[0] - 32767) * t.K[0]) * 0.70710677f + (float)sum;
            }
        for (int y = 0; y < 8; ++y) {
            const int k = 2 * y + 1;
            for (int x = 0; x < 8; ++x) {
                float P = T[x][1] * t.G[k];
                P = P + t.G[0] * T[x][0];
                P = P + T[x][2] * t.G[2 * k];
                P = P + T[x][3] * t.G[3 * k];
                P = P + T[x][4] * t.G[4 * k];
                P = P + T[x][5] * t.G[5 * k];
                P = P + T[x][6] * t.G[6 * k];
                P = P + T[x][7] * t.G[7 * k];
                unsigned short o;
                if (P < 0.0f)
                    o = 0;
                else if (P > 65535.0f)
                    o = 65535;
                else
                    o = (unsigned short)(int)P;
                dst[(size_t)(by + y) * width + bx + x] = o;
            }
        }
    });
}

int MP_UI_ConvertToCompress(unsigned short *rgb, int width, int height, int mode)
{
    return withCompressScratch(rgb, width, height, mode, [&](size_t n, unsigned short *tmp) {
        // Planes of DCT blocks: the step modes 4 and 8 share.
        auto planarDct = [&] {
            toPlanar(rgb, tmp, n);
            memcpy(rgb, tmp, 6 * n);
            for (int p = 0; p < 3; ++p)
                Dct(tmp + p * n, rgb + p * n, width, height);
        };
        if (mode & 2)
            deltaForward(rgb, width, height);
        if (mode & 1)
            planesForward(rgb, n, (unsigned char *)tmp);
        if (mode & 4)
            planarDct();
        if (mode & 8) {
            planarDct();
            memcpy(tmp, rgb, 6 * n);
            for (int p = 0; p < 3; ++p)
                regroup(tmp + p * n, rgb + p * n, width, height);
        }
    });
}

int MP_UI_ConvertFromCompress(unsigned short *rgb, int width, int height, int mode)
{
    return withCompressScratch(rgb, width, height, mode, [&](size_t n, unsigned short *tmp) {
        // Inverse DCT of the planes in rgb, interleaved back into rgb.
        auto idctInterleaved = [&] {
            for (int p = 0; p < 3; ++p)
                IDct(rgb + p * n, tmp + p * n, width, height);
            fromPlanar(tmp, rgb, n);
        };
        if (mode & 8) {
            for (int p = 0; p < 3; ++p)
                ungroup(rgb + p * n, tmp + p * n, width, height);
            memcpy(rgb, tmp, 6 * n);
            idctInterleaved();
        }
        if (mode & 4) {
            memcpy(tmp, rgb, 6 * n);
            idctInterleaved();
        }
        if (mode & 1)
            planesInverse(rgb, n, (unsigned char *)tmp);
        if (mode & 2)
            deltaInverse(rgb, width, height);
    });
}

} // extern "C"
