#pragma once
/*
 * The photo mosaics' tile library and matching pass, for the two mosaic
 * kernels and their tests.
 *
 * A tile library holds N tiles of tw x th RGB48 pixels, tile i starting at
 * value i x tw x th x 3.
 */
#include "MP_calc.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Tile writers: copy a w x h tile with every channel v turned into
 * (int)(65535 (v / 65535)^g); mirror reverses the rows, flip every row,
 * mirrorflip both (a half turn). */
void mosaic_gamma(int w, int h, const uint16_t *src, uint16_t *dst, float g);
void mosaic_mirror(int w, int h, const uint16_t *src, uint16_t *dst, float g);
void mosaic_flip(int w, int h, const uint16_t *src, uint16_t *dst, float g);
void mosaic_mirrorflip(int w, int h, const uint16_t *src, uint16_t *dst, float g);

/* Scales the window (x0 W, y0 H) .. (x1 W, y1 H) of the W x H picture into
 * `scaled` (tw x th) and stores it from slot `first` on in the five
 * brightness curves 0.25, 0.5, 1, 2, 4, each followed by its three turned
 * copies when `orientations` is set. Returns the next free slot. */
int mosaic_createblock(int first, int tw, int th, int W, int H, int stride, float x0, float y0, float x1, float y1,
                       const uint16_t *picture, uint16_t *scaled, uint16_t *tiles, int orientations);

/* The matching pass: every tw x th cell of the W x H source (cut at the
 * right and bottom edges) becomes the library tile that resembles it most
 * (the lower slot on a tie), toned by `toning` 0..1 toward the cell's mean
 * colour, written to `out`. */
void MP_MosaicMatch(int W, int H, const uint16_t *src, uint16_t *out, const uint16_t *tiles, int N, int tw, int th,
                    float toning);

#ifdef __cplusplus
}
#endif
