/*
 * The image library's one public header.
 *
 * Plain C interface: free functions with the prefix MP_, integer results
 * (0 done, -1 out of memory, -2 a buffer is missing), nothing throws across it.
 * Pixel buffers are interleaved 16-bit RGB (6 bytes per pixel) unless a
 * function says otherwise.
 */
#ifndef MP_CALC_H
#define MP_CALC_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- results and calculation modes ------------------------------------ */
#define MP_OK 0
#define MP_ERR_MEMORY (-1)
#define MP_ERR_BUFFER (-2)

#define MP_CALCMODE_NONE 0
#define MP_CALCMODE_CPU 1
#define MP_CALCMODE_OPENCL_CPU 2
#define MP_CALCMODE_OPENCL_GPU 3

/* ---- constants shared with the OpenCL program -------------------------- */
#define MP_MAX_PARAMETER 11
#define MP_MAX_PARAMETERSETS 256
#define MP_MAX_GEOMETRYSETS 32
#define MP_GEOMETRY_SHARPNESS_EXP 0.08f
#define MP_GEOMETRY_LOW_CLIPPING 0.0025f
#define MP_EPSILON 0.001f
#define MP_MAX_KERNEL_HEIGHT 500
#define MP_KERNELSTRIPE_HEIGHT 500
#define MP_MAX_HDR_KERNELSIZE 50
#define MP_MAX_TM_KERNELSIZE 500
#define MP_MAX_EH_KERNELSIZE 500
#define MP_MAX_BL_KERNELSIZE 500
#define MP_MAX_WH_KERNELSIZE 500
#define MP_MAX_LT_KERNELSIZE 50
#define MP_MAX_PA_KERNELSIZE 50
#define MP_MAX_CA_KERNELSIZE 30
#define MP_MAX_DN_KERNELSIZE 50
#define MP_MAX_RB_KERNELSIZE 200
#define MP_MAX_WARP_KERNELSIZE 500

/* ---- the kernel parameter block ----------------------------------------
 * Byte for byte the `struct Params` of the OpenCL program: keep every field
 * up to depthmapheight at its offset (checked below). */
typedef struct MP_Params {
    int loopstep;
    float lumr, lumg, lumb;
    float lummin, lummax;
    float previewscalingfactor;
    float kernel_exponent;
    float anim_count;
    float gpu_loopstep_mulitplier;
    float cpu_loopstep_mulitplier;
    float unit_kernel_multiplier;
    float tmedgeprotectexp, tmedgeprotectmul;
    int panoramamode;
    int geometry_needed;
    int geometry_addidx[32];
    int geometry_addam;
    int geometry_subidx[32];
    int geometry_subam;
    int width, height;
    int y_offset;
    float a[7], b[7], c[7], d[7], xp[7];
    float p[MP_MAX_PARAMETER][MP_MAX_PARAMETERSETS];
    short lx[2 * MP_MAX_KERNEL_HEIGHT + 1];
    short lx_max;
    int depthmapwidth, depthmapheight;
    void *depthmap;
} MP_Params;

/* ---- library state, settings and lifecycle ----------------------------- */
int MP_UI_GetIsCalculatingCancelRequest(void);

/* ---- scratch buffer, texture slots, timing and system queries ---------- */

/* ---- lookup tables, random numbers and numeric helpers ----------------- */

/* ---- bilinear samplers and the interpolation curve table --------------- */

/* ---- N-point spline and polynomial tables ------------------------------ */

/* ---- kernel frame ------------------------------------------------------- */

/* ---- separable box blurs ----------------------------------------------- */

/* ---- rotation, flip and mirror ----------------------------------------- */

/* ---- selective geometry, blend modes, curves, texel fetch -------------- */

/* ---- adaptive colour map, system kernels, mask pre-tasks --------------- */

/* ---- mask helpers (Grey16) ---------------------------------------------- */

/* ---- stubs of later subsystems (replaced in place) --------------------- */

/* ---- the task layer (provided by the engine) --------------------------- */
typedef struct TaskFuncParams {
    int32_t x_start, x_end;   /* column range, end exclusive */
    int32_t y_start, y_end;   /* row range, end exclusive */
    int32_t aux1, aux2;       /* free values of the caller */
    void *auxbuf1, *auxbuf2;  /* free pointers of the caller */
    MP_Params *params;        /* the kernel's parameter block */
    void *vars;               /* the calling source file's TaskParamsV */
} TaskFuncParams;

typedef void (*MP_TaskFunc)(TaskFuncParams);

void C_AddTask(MP_TaskFunc fn, TaskFuncParams p);
void C_WaitTasks(void);

/* Progress entry: category, fraction done 0..1. */
void C_AddMessage(int category, float progress);

#ifdef __cplusplus
} /* extern "C" */
#endif

#ifdef __cplusplus
static_assert(offsetof(MP_Params, p) == 480, "MP_Params.p offset");
static_assert(offsetof(MP_Params, lx) == 11744, "MP_Params.lx offset");
static_assert(offsetof(MP_Params, lx_max) == 13746, "MP_Params.lx_max offset");
static_assert(offsetof(MP_Params, depthmapheight) == 13752, "MP_Params.depthmapheight offset");
static_assert(sizeof(void *) != 8 || sizeof(MP_Params) == 13768, "MP_Params size (64-bit)");
#else
_Static_assert(offsetof(MP_Params, p) == 480, "MP_Params.p offset");
_Static_assert(offsetof(MP_Params, lx) == 11744, "MP_Params.lx offset");
_Static_assert(sizeof(void *) != 8 || sizeof(MP_Params) == 13768, "MP_Params size (64-bit)");
#endif

#endif /* MP_CALC_H */
