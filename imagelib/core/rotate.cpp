/*
 * Rotation of RGB48 buffers about a centre (with zoom and a radius-dependent
 * twist, bilinear sampling, black or wrap-around outside the source) and the
 * in-place flips and mirrors of RGB48 and 8-bit buffers, all split into row
 * bands on the task layer.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_pixel.h"
#include "core/mp_settings.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

extern "C" {
void MP_TaskPre1_RotateBuffer(TaskFuncParams p);
void MP_Task_RotateBuffer(TaskFuncParams p);
void MP_Task_RotateBufferSeemless(TaskFuncParams p);
void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams p);
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams p);
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams p);
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams p);
}

namespace {

// The rotation file's task block.
struct RotateTaskVars {
    int width, height;
    float theta; // (angle - 0.75) * 2 * pi
    float tau;   // twist per pixel of radius
    float scale; // 1 + zoom
    float cx, cy;
    const unsigned short *src;
    unsigned short *out;
    // flips and mirrors
    void *buf;
};

constexpr float kPi = 3.1415927f;

// Posts fn over the bands of [0, total) and waits.
void postBands(TaskFuncParams TaskParams, MP_TaskFunc fn, int total, int n)
{
    MP_ForEachBand(total, n, [fn, &TaskParams](int start, int end) {
        TaskParams.y_start = start;
        TaskParams.y_end = end;
        C_AddTask(fn, TaskParams);
    });
    C_WaitTasks();
}

size_t pictureBytes(int W, int H, size_t pixelBytes)
{
    size_t n;
    if (__builtin_mul_overflow(size_t(W), size_t(H), &n) || __builtin_mul_overflow(n, pixelBytes, &n))
        return 0;
    return n;
}

// Table index of an angle already scaled to 65536 per turn, modulo 65536 as a
// truncation to int would give it; a non-finite angle reads index 0.
inline int angleIndex(float v)
{
    if (!std::isfinite(v))
        return 0;
    if (std::fabs(v) < 2147483520.0f)
        return int(v) & 0xffff;
    return int(std::fmod(v, 65536.0f)) & 0xffff;
}

template <bool Seamless>
void rotateRows(const TaskFuncParams &p)
{
    const RotateTaskVars &v = *static_cast<const RotateTaskVars *>(p.vars);
    const int W = v.width, H = v.height;
    const float h = (1.0f / v.scale) * 0.9995f;
    const float *T = MP_temp_table;
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned short *o = v.out + size_t(y) * W * 3;
        const float dy = float(y) - v.cy;
        for (int x = 0; x < W; ++x, o += 3) {
            const float dx = float(x) - v.cx;
            const float phi = std::atan2(dy, dx);
            const float rho = std::sqrt(dx * dx + dy * dy) * h;
            const int k = angleIndex((v.tau * rho + (phi + v.theta)) * 10430.378f);
            const float s = T[k];
            const float c = T[(k + 16384) & 0xffff];
            float xs = v.cx - s * rho;
            float ys = c * rho + v.cy;
            MP_float3 col;
            if constexpr (Seamless) {
                // Far positions (extreme zoom) are brought near first so the
                // sampler's wrap costs one step; fmod is exact, so positions
                // within one picture size are unchanged.
                if (std::isfinite(xs) && std::fabs(xs) >= float(W))
                    xs = std::fmod(xs, float(W));
                if (std::isfinite(ys) && std::fabs(ys) >= float(H))
                    ys = std::fmod(ys, float(H));
                col = MP_tex2D16intBilinearSeemless(W, H, v.src, xs, ys);
            } else {
                if (!(xs >= 0.0f && xs < float(W) && ys >= 0.0f && ys < float(H))) {
                    o[0] = o[1] = o[2] = 0;
                    continue;
                }
                col = MP_tex2D16intBilinear(W, H, v.src, xs, ys);
            }
            o[0] = (unsigned short)int(65535.0f * col.x);
            o[1] = (unsigned short)int(65535.0f * col.y);
            o[2] = (unsigned short)int(65535.0f * col.z);
        }
    }
}

template <size_t PixelBytes>
void flipRows(const TaskFuncParams &p)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    const RotateTaskVars &v = *static_cast<const RotateTaskVars *>(p.vars);
    const size_t rowBytes = size_t(v.width) * PixelBytes;
    auto *b = static_cast<unsigned char *>(v.buf);
    for (int y = p.y_start; y < p.y_end; ++y)
        std::swap_ranges(b + size_t(y) * rowBytes, b + size_t(y + 1) * rowBytes,
                         b + size_t(v.height - 1 - y) * rowBytes);
}

template <size_t PixelBytes>
void mirrorRows(const TaskFuncParams &p)
{
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    const RotateTaskVars &v = *static_cast<const RotateTaskVars *>(p.vars);
    const int W = v.width;
    const size_t rowBytes = size_t(W) * PixelBytes;
    auto *b = static_cast<unsigned char *>(v.buf);
    for (int y = p.y_start; y < p.y_end; ++y) {
        unsigned char *row = b + size_t(y) * rowBytes;
        for (int x = 0; x < W / 2; ++x)
            std::swap_ranges(row + size_t(x) * PixelBytes, row + size_t(x + 1) * PixelBytes,
                             row + size_t(W - 1 - x) * PixelBytes);
    }
}

// Posts an in-place task on buf over `rows` rows in thread bands.
void runInPlace(void *buf, int W, int H, MP_TaskFunc task, int rows)
{
    MP_LibGuard g;
    RotateTaskVars TaskParamsV{};
    TaskParamsV.width = W;
    TaskParamsV.height = H;
    TaskParamsV.buf = buf;
    TaskFuncParams TaskParams{};
    TaskParams.vars = &TaskParamsV;
    postBands(TaskParams, task, rows, MP_ThreadBands());
}

void flip(void *buf, int W, int H, MP_TaskFunc task)
{
    if (!buf || W < 1 || H < 2)
        return;
    runInPlace(buf, W, H, task, H / 2); // each task swaps row y with row H-1-y
}

void mirror(void *buf, int W, int H, MP_TaskFunc task)
{
    if (!buf || W < 2 || H < 1)
        return;
    runInPlace(buf, W, H, task, H);
}

} // namespace

extern "C" {

void MP_TaskPre1_RotateBuffer(TaskFuncParams p)
{
    const int end = std::min(p.y_end, 65536);
    for (int i = std::max(p.y_start, 0); i < end; ++i)
        MP_temp_table[i] = std::sin(float(i) * (1.0f / 65535.0f) * 2.0f * kPi);
}

void MP_Task_RotateBuffer(TaskFuncParams p) { rotateRows<false>(p); }
void MP_Task_RotateBufferSeemless(TaskFuncParams p) { rotateRows<true>(p); }

int MP_UI_RotateBuffer(int W, int H, unsigned short *src, unsigned short *dst, int seamless, float angle, float twist,
                       float zoom, float cx, float cy)
{
    if (W < 1 || H < 1)
        return 0;
    MP_LibGuard g;
    const size_t bytes = pictureBytes(W, H, 6);
    auto *tmp = bytes ? static_cast<unsigned short *>(std::malloc(bytes)) : nullptr;
    if (!tmp)
        return MP_ERR_MEMORY;

    RotateTaskVars TaskParamsV{};
    TaskFuncParams TaskParams{};
    TaskParams.vars = &TaskParamsV;
    MP_RunTableBands(MP_TaskPre1_RotateBuffer, TaskParams);

    // A setting that is no number (from a damaged file) is its neutral value:
    // no turn, no twist, no zoom, the centre of the picture.
    angle = mp_finite_or(angle, 0.75f);
    twist = mp_finite_or(twist, 0.5f);
    zoom = mp_finite_or(zoom, 0.0f);
    cx = mp_finite_or(cx, 0.5f);
    cy = mp_finite_or(cy, 0.5f);

    // A setting that is no number (from a damaged file) is its neutral value:
    // no turn, no twist, no zoom, the centre of the picture.
    angle = mp_finite_or(angle, 0.75f);
    twist = mp_finite_or(twist, 0.5f);
    zoom = mp_finite_or(zoom, 0.0f);
    cx = mp_finite_or(cx, 0.5f);
    cy = mp_finite_or(cy, 0.5f);

    TaskParamsV = RotateTaskVars{};
    TaskParams = TaskFuncParams{};
    TaskParams.vars = &TaskParamsV;
    TaskParamsV.width = W;
    TaskParamsV.height = H;
    TaskParamsV.theta = (angle - 0.75f) * 2.0f * kPi;
    TaskParamsV.tau = (1.0f - twist - 0.5f) * 0.01f;
    TaskParamsV.scale = 1.0f + zoom;
    TaskParamsV.cx = float(W) * cx;
    TaskParamsV.cy = float(H) * cy;
    TaskParamsV.src = src;
    TaskParamsV.out = tmp;

    // Groups of about 64 rows per thread, each group split into bands and
    // joined before the next.
    const MP_TaskFunc task = seamless ? MP_Task_RotateBufferSeemless : MP_Task_RotateBuffer;
    MP_ForEachBlockBand(
        H, MP_ThreadBands(), MP_RowBandCount(),
        [task, &TaskParams](int start, int end) {
            TaskParams.y_start = start;
            TaskParams.y_end = end;
            C_AddTask(task, TaskParams);
        },
        [](int, int) { C_WaitTasks(); });

    // A cancel drops bands that had not started; their rows of the temporary
    // were never computed, so the destination is then left as it was.
    if (!MP_UI_GetIsCalculatingCancelRequest())
        std::memcpy(dst, tmp, bytes);
    std::free(tmp);
    return 0;
}

void MP_MT_task_FlipImageBuffer_ushort3(TaskFuncParams p) { flipRows<6>(p); }
void MP_MT_task_MirrorImageBuffer_ushort3(TaskFuncParams p) { mirrorRows<6>(p); }
void MP_MT_task_FlipImageBuffer_uchar(TaskFuncParams p) { flipRows<1>(p); }
void MP_MT_task_MirrorImageBuffer_uchar(TaskFuncParams p) { mirrorRows<1>(p); }

void MP_MT_FlipImageBuffer_ushort3(unsigned short *buf, int W, int H)
{
    flip(buf, W, H, MP_MT_task_FlipImageBuffer_ushort3);
}

void MP_MT_MirrorImageBuffer_ushort3(unsigned short *buf, int W, int H)
{
    mirror(buf, W, H, MP_MT_task_MirrorImageBuffer_ushort3);
}

void MP_MT_FlipImageBuffer_uchar(unsigned char *buf, int W, int H)
{
    flip(buf, W, H, MP_MT_task_FlipImageBuffer_uchar);
}

void MP_MT_MirrorImageBuffer_uchar(unsigned char *buf, int W, int H)
{
    mirror(buf, W, H, MP_MT_task_MirrorImageBuffer_uchar);
}

} // extern "C"
