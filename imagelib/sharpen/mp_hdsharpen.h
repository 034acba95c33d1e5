#pragma once
/*
 * High-definition (non-local-means) sharpen: the task block shared by the
 * HD chrominance, HD / UHD luminance and mask-guided luminance drivers, and
 * the pure helpers the drivers and their tests use.
 *
 * The tasks read everything from the block their TaskFuncParams.vars points
 * to, so the mask-guided driver (its own source file) posts the luminance
 * tasks with its own block, and the HD denoise family (imagelib/denoise)
 * runs the same non-local means with the block's denoise switch set.
 */
#include "MP_calc.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct MP_HDSharpenVars {
    int W, H;
    const uint16_t *src; /* 16-bit RGB source (float copies, mask blend) */
    uint16_t *dst;       /* where the pixel tasks / the mask blend write */
    float *fbuf;         /* chrominance: R G B per pixel; luminance: planes R, G, B, Y */
    /* luminance: values between the starts of two planes, 0 for W x H. A
     * run in row bands holds only the band's rows (and their margins): fbuf
     * is then where row 0 would start, so that row y still begins at
     * fbuf + y W, and only the band's rows are read. */
    size_t planeStride;
    float a;  /* patch weight scale */
    float h;  /* range width */
    int K, L; /* patch and search radius */
    int layerType;
    float layerOpacity; /* 0..1 */
    int geoRow;         /* selective-geometry row */
    int curveRow;       /* spline row of the masking curve */
    int generalOnly;    /* verification switch: every pixel through the clipped form */
    int denoise;        /* 0: push the pixel away from the weighted mean (sharpen);
                                1: take the weighted mean (denoise) */
    /* mask blend */
    const uint16_t *sharp; /* sharpened picture, 16-bit RGB */
    const uint16_t *mask;  /* 16-bit grey detail mask */
    float gain;            /* blend amount */
} MP_HDSharpenVars;

void MP_TaskPre1_calcPixelHDSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDSharpenReduced(TaskFuncParams tp);
void MP_TaskPre1_calcPixelHDLumSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelHDLumSharpen(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk1(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk1Reduced(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2(TaskFuncParams tp);
void MP_Task_calcPixelHDLumSharpenk2Reduced(TaskFuncParams tp);
void MP_TaskBlend_calcPixelMaskHDLumSharpen(TaskFuncParams tp);
void MP_TaskPre2_calcPixelMaskHDLumSharpen(TaskFuncParams tp);

#ifdef __cplusplus
}

/* Quality index 0..9 of a quality slider: (int)(q * 9 + 0.1), limited to the
 * ten-entry tables; a value that is not a number gives 0. */
int MP_HDQualityIndex(float q);
/* Patch radius K and search radius L of quality index qi (0..9). */
void MP_HDRadii(int qi, bool uhd, int *K, int *L);
/* Range width h = c s^2 pvs (1 - (1 - pvs)^0.5) + 1e-6 with s and pvs
 * limited to 0..1 (non-finite: 0). */
float MP_HDRangeWidth(float c, float strength, float pvs);
/* Luminance bias of the mask-guided sharpen's detail mask from its slider:
 * sign(v - 0.5) (2 (v - 0.5))^2, v limited to 0..1. */
float MP_MaskHDLumBias(float v);
/* The luminance tasks take groups of neighbouring columns (first column
 * x_start, group width aux2, step aux1, below x_end), so that two tasks
 * rarely write into one cache line of the destination.
 * Posts the luminance pixel tasks of one driver in column blocks (blockFactor
 * times the plain count, at least one), each block shared out as one run of
 * columns per thread, even by work (a clipped edge column counts four), each
 * run posted in up to four tasks of rows, and reports progress after every
 * block. The block's K and L give the edge. */
void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H, int blockFactor = 1);
/* The same for the rows y0..y1-1 alone: the blocks in proportion to the
 * rows' share of H, the progress within the rows' share. */
void MP_HDLumRunColumnBlocks(MP_TaskFunc task, TaskFuncParams &tp, int W, int H, int blockFactor, int y0, int y1);
/* The most bytes the luminance float picture of one run may take: a larger
 * picture is run in row bands of about this size (0: the default). Returns
 * the limit before the call. */
size_t MP_HDSetLumBandBytes(size_t bytes);
/* What one high-definition run (sharpen or denoise) is made of: its rows,
 * its patch radii and the tasks of each pass. */
struct MP_HDRunSpec {
    bool chroma;  /* chrominance (row tasks) or luminance (column tasks) */
    bool uhd;     /* the UHD radii */
    bool patchK1; /* patch radius 1 whatever the quality */
    int denoise;  /* the task block's denoise switch */
    int geoRow, curveRow, layerRow;
    MP_TaskFunc tables;                               /* table bands: similarity table and masking curve */
    MP_TaskFunc copies;                               /* row bands: the float picture */
    MP_TaskFunc full, reduced;                        /* chrominance pixel tasks */
    MP_TaskFunc fullK1, reducedK1, fullK2, reducedK2; /* luminance pixel tasks by patch radius */
    int blockFactor;                                  /* luminance column blocks, see MP_HDLumRunColumnBlocks */
};
/* The run: the float picture in the shared scratch buffer, the tables, then
 * the pixel tasks (full when the layer row or the geometry asks for it). */
int MP_HDRun(const MP_HDRunSpec &r, int W, int H, uint16_t *src, uint16_t *dst, MP_Params *params);
/* Posts the chrominance row tasks in blocks of 16 rows per thread (the last
 * block ends at H); progress after every block from quality index 5 on,
 * after every fourth below. */
void MP_HDChromaRunRowBlocks(MP_TaskFunc task, TaskFuncParams &tp, int H, int qi);
/* Table task body: the similarity table exp(-(i/65535)^2 / h^2) of the
 * block's h into MP_temp_table and the masking curve of parameter row
 * curveRow into MP_temp2_table, for the entries y_start..y_end. */
void MP_HDFillTables(const TaskFuncParams &tp, int curveRow);
/* The mask-guided HD luminance kernel (rows: 0 strength, 1 quality,
 * 2 details, 3 mask blur, 4 luminance bias, 5 invert, 6 show mask, 7 curve,
 * 8 layer, 9 geometry): the filter into a private picture, blended into the
 * source through the detail mask. denoise selects the filter. */
int MP_HDMaskLumRun(int sizex, int sizey, uint16_t *src, uint16_t *dst, int srcBpp, int dstBpp, MP_Params *params,
                    bool denoise);
#endif
