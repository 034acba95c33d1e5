/*
 * Separable box blurs: a horizontal running-sum pass into a temporary buffer,
 * then a vertical running-sum pass into the destination, repeated per pass so
 * that a few boxes make a nearly Gaussian bell. The cost per pixel does not
 * depend on the radius.
 *
 * One template body per direction serves every layout (16-bit grey, signed
 * 16-bit weight maps, RGB48, RGB48 red/blue only, 8-bit grey, float RGB, float
 * grey); the C entry points only pick the layout, the radius rule and where the
 * temporary comes from.
 *
 * The integer layouts normalise each direction with ((S >> 8) * C) >> 8,
 * C = 65536 / (2r + 1). Its rounding is part of the result that many kernels
 * were tuned against (a constant 65535 becomes 65449, then 65364), so it must
 * not be "improved" into an exact division.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/mp_blur.h"
#include "core/mp_settings.h"
#include "core/mp_simd.h"
#include "dispatch/mp_frame.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// ---------------------------------------------------------------- layouts

enum class Norm {
    Fixed,     // ((S >> 8) * C) >> 8 in each direction
    Divide,    // S / (2r + 1), truncated (8-bit)
    FloatRaw,  // horizontal: raw sum; vertical: S * ((1 / (2r+1)) / (2r+1))
    FloatEach, // S * (1 / (2r+1)) in each direction, vertical clamped below at 0
};

template <typename T_, int Stride, int Mask, typename S_, Norm N>
struct Layout {
    using T = T_;
    using S = S_;
    static constexpr int stride = Stride; // values per pixel
    static constexpr int mask = Mask;     // channels that are blurred
    static constexpr Norm norm = N;
};

using LU16 = Layout<uint16_t, 1, 1, int32_t, Norm::Fixed>;
using LS16 = Layout<int16_t, 1, 1, int32_t, Norm::Fixed>;
using LU16x3 = Layout<uint16_t, 3, 7, int32_t, Norm::Fixed>;
using LU16RB = Layout<uint16_t, 3, 5, int32_t, Norm::Fixed>;
using LU8 = Layout<uint8_t, 1, 1, int32_t, Norm::Divide>;
using LF3Raw = Layout<float, 3, 7, float, Norm::FloatRaw>;
using LF3 = Layout<float, 3, 7, float, Norm::FloatEach>;
using LF1 = Layout<float, 1, 1, float, Norm::FloatEach>;

template <class L>
struct Normaliser {
    using T = typename L::T;
    using S = typename L::S;
    int32_t c = 1;
    float f = 1.0f;
    bool vertical = false;

    Normaliser(int r, bool vert) : vertical(vert)
    {
        const int d = 2 * r + 1;
        if constexpr (L::norm == Norm::Fixed)
            c = 65536 / d;
        else if constexpr (L::norm == Norm::Divide)
            c = d;
        else if constexpr (L::norm == Norm::FloatRaw)
            f = (1.0f / float(d)) / float(d);
        else
            f = 1.0f / float(d);
    }

    inline T operator()(S s) const
    {
        if constexpr (L::norm == Norm::Fixed) {
            // 32-bit signed, arithmetic shifts: negative sums round toward -inf.
            return T(((s >> 8) * c) >> 8);
        } else if constexpr (L::norm == Norm::Divide) {
            return T(s / c);
        } else if constexpr (L::norm == Norm::FloatRaw) {
            return vertical ? s * f : s;
        } else {
            const float v = s * f;
            if (vertical && v < 0.0f)
                return 0.0f;
            return v;
        }
    }
};

inline int wrapIndex(long long i, int n)
{
    long long m = i % n;
    if (m < 0)
        m += n;
    return int(m);
}

// ------------------------------------------------------- horizontal pass

// One row, every blurred channel. The radius is below the width. The
// channels of a pixel are walked together: their running sums are independent
// chains the processor overlaps.
template <class L, bool Wrap>
void horRow(const typename L::T *in, typename L::T *out, int W, int r, const Normaliser<L> &norm)
{
    using S = typename L::S;
    constexpr int st = L::stride;
    auto on = [](int ch) { return ((L::mask >> ch) & 1) != 0; };
    auto P = [in](int i, int ch) { return S(in[size_t(i) * st + ch]); };
    S s[st];
    // Writes column x and moves every sum on by adding column a, removing b.
    auto step = [&](int x, int a, int b) {
        for (int ch = 0; ch < st; ++ch)
            if (on(ch)) {
                out[size_t(x) * st + ch] = norm(s[ch]);
                s[ch] = s[ch] + P(a, ch);
                s[ch] = s[ch] - P(b, ch);
            }
    };
    if constexpr (Wrap) {
        for (int ch = 0; ch < st; ++ch)
            if (on(ch)) {
                s[ch] = S(0);
                for (int i = -r; i <= r; ++i)
                    s[ch] = s[ch] + P(wrapIndex(i, W), ch);
            }
        int a = wrapIndex((long long)r + 1, W);
        int b = wrapIndex(-(long long)r, W);
        for (int x = 0; x < W; ++x) {
            step(x, a, b);
            if (++a == W)
                a = 0;
            if (++b == W)
                b = 0;
        }
    } else {
        for (int ch = 0; ch < st; ++ch)
            if (on(ch)) {
                s[ch] = S(r + 1) * P(0, ch);
                for (int i = 1; i <= r; ++i)
                    s[ch] = s[ch] + P(std::min(i, W - 1), ch);
            }
        if (2 * r < W) {
            // Left border (the sample leaving is p[0]), interior without
            // clamping, right border (the sample entering is p[W-1]).
            int x = 0;
            for (; x < r; ++x)
                step(x, x + r + 1, 0);
            for (; x < W - r - 1; ++x)
                step(x, x + r + 1, x - r);
            for (; x < W; ++x)
                step(x, W - 1, x - r);
        } else {
            for (int x = 0; x < W; ++x)
                step(x, std::min(x + r + 1, W - 1), std::max(x - r, 0));
        }
    }
}

template <class L, bool Wrap>
MP_ALWAYS_INLINE void horRowsBody(const typename L::T *in, typename L::T *out, int W, int r, int y0, int y1)
{
    const Normaliser<L> norm(r, false);
    const size_t rowLen = size_t(W) * L::stride;
    for (int y = y0; y < y1; ++y)
        horRow<L, Wrap>(in + size_t(y) * rowLen, out + size_t(y) * rowLen, W, r, norm);
}

template <class L, bool Wrap>
void horRowsBase(const typename L::T *in, typename L::T *out, int W, int r, int y0, int y1)
{
    horRowsBody<L, Wrap>(in, out, W, r, y0, y1);
}

template <class L, bool Wrap>
MP_TARGET_AVX2 void horRowsAvx2(const typename L::T *in, typename L::T *out, int W, int r, int y0, int y1)
{
    horRowsBody<L, Wrap>(in, out, W, r, y0, y1);
}

template <class L, bool Wrap>
void horRows(const typename L::T *in, typename L::T *out, int W, int r, int y0, int y1)
{
    if (mp_use_avx2())
        horRowsAvx2<L, Wrap>(in, out, W, r, y0, y1);
    else
        horRowsBase<L, Wrap>(in, out, W, r, y0, y1);
}

// --------------------------------------------------------- vertical pass

// Columns x0..x1-1 over all rows, walking rows in memory order with one
// running sum per column and channel (sums holds (x1 - x0) * stride values).
template <class L, bool Wrap>
MP_ALWAYS_INLINE void vertColsBody(const typename L::T *in, typename L::T *out, int W, int H, int r, int x0, int x1,
                                   typename L::S *sums)
{
    using S = typename L::S;
    using T = typename L::T;
    constexpr int st = L::stride;
    if (x1 <= x0)
        return;
    const Normaliser<L> norm(r, true);
    const size_t rowLen = size_t(W) * st;
    const size_t e0 = size_t(x0) * st;
    const size_t ne = size_t(x1 - x0) * st;
    auto row = [&](int y) { return in + size_t(y) * rowLen + e0; };

    auto addRow = [&](const T *rp) {
        for (size_t e = 0; e < ne; e += st)
            for (int ch = 0; ch < st; ++ch)
                if ((L::mask >> ch) & 1)
                    sums[e + ch] = sums[e + ch] + S(rp[e + ch]);
    };

    if constexpr (Wrap) {
        std::fill(sums, sums + ne, S(0));
        for (long long i = -(long long)r; i <= r; ++i)
            addRow(row(wrapIndex(i, H)));
    } else {
        const T *r0 = row(0);
        for (size_t e = 0; e < ne; e += st)
            for (int ch = 0; ch < st; ++ch)
                if ((L::mask >> ch) & 1)
                    sums[e + ch] = S(r) * S(r0[e + ch]);
        for (int i = 0; i <= r; ++i)
            addRow(row(std::min(i, H - 1)));
    }

    for (int y = 0; y < H; ++y) {
        T *o = out + size_t(y) * rowLen + e0;
        int ya, yb;
        if constexpr (Wrap) {
            ya = wrapIndex((long long)y + r + 1, H);
            yb = wrapIndex((long long)y - r, H);
        } else {
            ya = int(std::min<long long>((long long)y + r + 1, H - 1));
            yb = std::max(y - r, 0);
        }
        const T *pa = row(ya);
        const T *pb = row(yb);
        if constexpr (L::mask == (1 << st) - 1) {
            // Every channel is blurred: one flat loop the compiler vectorises.
            for (size_t e = 0; e < ne; ++e) {
                S s = sums[e];
                o[e] = norm(s);
                s = s + S(pa[e]);
                s = s - S(pb[e]);
                sums[e] = s;
            }
            continue;
        }
        for (size_t e = 0; e < ne; e += st)
            for (int ch = 0; ch < st; ++ch)
                if ((L::mask >> ch) & 1) {
                    S s = sums[e + ch];
                    o[e + ch] = norm(s);
                    s = s + S(pa[e + ch]);
                    s = s - S(pb[e + ch]);
                    sums[e + ch] = s;
                }
    }
}

// The vertical pass as a baseline and an AVX2 build of the same body (the
// flat loop above is where the wider vectors pay); the same operations in the
// same order, so both give the same values.
template <class L, bool Wrap>
void vertColsBase(const typename L::T *in, typename L::T *out, int W, int H, int r, int x0, int x1, typename L::S *sums)
{
    vertColsBody<L, Wrap>(in, out, W, H, r, x0, x1, sums);
}

template <class L, bool Wrap>
MP_TARGET_AVX2 void vertColsAvx2(const typename L::T *in, typename L::T *out, int W, int H, int r, int x0, int x1,
                                 typename L::S *sums)
{
    vertColsBody<L, Wrap>(in, out, W, H, r, x0, x1, sums);
}

template <class L, bool Wrap>
void vertCols(const typename L::T *in, typename L::T *out, int W, int H, int r, int x0, int x1, typename L::S *sums)
{
    if (mp_use_avx2())
        vertColsAvx2<L, Wrap>(in, out, W, H, r, x0, x1, sums);
    else
        vertColsBase<L, Wrap>(in, out, W, H, r, x0, x1, sums);
}

// ------------------------------------------------------------ pass plans

struct PassPlan {
    int n = 0;
    int r[MP_BLUR_MAX_PASSES];
    void add(int radius)
    {
        if (n < MP_BLUR_MAX_PASSES)
            r[n++] = std::min(radius, MP_BLUR_MAX_RADIUS);
    }
};

// Every pass uses K / n; nothing runs when that is below 1.
PassPlan floorRule(int K, int n)
{
    PassPlan p;
    if (n < 1)
        return p;
    const int r = K / n;
    if (r < 1)
        return p;
    for (int i = 0; i < n && i < MP_BLUR_MAX_PASSES; ++i)
        p.add(r);
    return p;
}

// Passes of ceil(K / n) until K is used up; 7 over 3 passes is 3, 3, 1.
PassPlan splitRule(int K, int n)
{
    PassPlan p;
    if (K < 1 || n < 1)
        return p;
    const long long s = ((long long)K + n - 1) / n;
    long long rem = K;
    for (int i = 0; i < n && i < MP_BLUR_MAX_PASSES; ++i) {
        const long long r = std::min(rem, s);
        rem = std::max(0LL, rem - s);
        if (r > 0)
            p.add(int(std::min<long long>(r, MP_BLUR_MAX_RADIUS)));
    }
    return p;
}

// Clamps a parameter value before it becomes an int; NaN counts as 0.
int clampToInt(float v, int hi)
{
    if (!(v > 0.0f))
        return 0;
    if (v >= float(hi))
        return hi;
    return int(v);
}

// Kernel-shaped members: r = p[0][0] / p[1][0], n = p[1][0].
PassPlan quotientRule(const MP_Params *params)
{
    PassPlan p;
    if (!params)
        return p;
    const float size = params->p[0][0];
    const float passes = params->p[1][0];
    if (!(passes >= 1.0f))
        return p;
    const float rf = size / passes;
    if (!(rf >= 1.0f))
        return p;
    const int r = clampToInt(rf, MP_BLUR_MAX_RADIUS);
    const int n = clampToInt(passes, MP_BLUR_MAX_PASSES);
    for (int i = 0; i < n; ++i)
        p.add(r);
    return p;
}

// Wrap-around 16-bit member: s = (K + 1) / n per pass while K lasts; the
// radii may add up to less than K (7 over 3 passes is 2, 2, 2).
PassPlan plusOneRule(const MP_Params *params)
{
    PassPlan p;
    if (!params)
        return p;
    const int K = clampToInt(params->p[0][0], MP_BLUR_MAX_RADIUS * MP_BLUR_MAX_PASSES);
    const int n = clampToInt(params->p[1][0], MP_BLUR_MAX_PASSES);
    if (n < 1)
        return p;
    const int s = (K + 1) / n;
    int rem = K;
    for (int i = 0; i < n; ++i) {
        const int r = std::min(rem, s);
        rem = std::max(0, rem - s);
        if (r > 0)
            p.add(r);
    }
    return p;
}

// The width bounds every pass radius (a one-pixel-wide picture gets radius 0).
void fitToWidth(PassPlan &p, int W)
{
    for (int i = 0; i < p.n; ++i)
        if (p.r[i] >= W)
            p.r[i] = W - 1;
}

// Bytes of W x H pixels of `pixelBytes`, or 0 when that does not fit a size_t.
size_t pictureBytes(int W, int H, size_t pixelBytes)
{
    size_t n;
    if (__builtin_mul_overflow(size_t(W), size_t(H), &n) || __builtin_mul_overflow(n, pixelBytes, &n))
        return 0;
    return n;
}

template <class L>
void copyPicture(int W, int H, const typename L::T *src, typename L::T *dst)
{
    if (src != dst)
        std::memcpy(dst, src, size_t(W) * size_t(H) * L::stride * sizeof(typename L::T));
}

// ------------------------------------------------- single-threaded driver

// Fits the passes to the width; true when nothing is left to blur: an empty
// picture, or no pass at all (then the copy).
template <class L>
bool nothingToBlur(PassPlan &plan, int W, int H, const typename L::T *src, typename L::T *dst)
{
    if (W < 1 || H < 1)
        return true;
    fitToWidth(plan, W);
    if (plan.n == 0) {
        copyPicture<L>(W, H, src, dst);
        return true;
    }
    return false;
}

template <class L, bool Wrap>
int blurSingle(PassPlan plan, int W, int H, const typename L::T *src, typename L::T *dst)
{
    using T = typename L::T;
    using S = typename L::S;
    if (nothingToBlur<L>(plan, W, H, src, dst))
        return 0;
    const size_t bytes = pictureBytes(W, H, L::stride * sizeof(T));
    T *tmp = bytes ? static_cast<T *>(std::malloc(bytes)) : nullptr;
    S *sums = static_cast<S *>(std::malloc(size_t(W) * L::stride * sizeof(S)));
    if (!tmp || !sums) {
        std::free(tmp);
        std::free(sums);
        return MP_ERR_MEMORY;
    }
    for (int i = 0; i < plan.n; ++i) {
        const T *in = i == 0 ? src : dst;
        horRows<L, Wrap>(in, tmp, W, plan.r[i], 0, H);
        vertCols<L, Wrap>(tmp, dst, W, H, plan.r[i], 0, W, sums);
    }
    std::free(tmp);
    std::free(sums);
    return 0;
}

// -------------------------------------------------- multi-threaded driver

// The blur file's task block: the current pass's sizes, radius and buffers.
struct BlurTaskVars {
    int width, height, radius;
    const void *in;
    void *tmp;
    void *out;
    void *sums; // one running sum per column and channel; tasks use disjoint slices
};

template <class L>
void horTask(TaskFuncParams p)
{
    const auto *v = static_cast<const BlurTaskVars *>(p.vars);
    horRows<L, false>(static_cast<const typename L::T *>(v->in), static_cast<typename L::T *>(v->tmp), v->width,
                      v->radius, p.y_start, p.y_end);
}

template <class L>
void vertTask(TaskFuncParams p)
{
    const auto *v = static_cast<const BlurTaskVars *>(p.vars);
    const int k = p.aux1, n = p.aux2;
    if (n < 1)
        return;
    const int W = v->width;
    const int x0 = int(std::max<long long>(0, (long long)k * W / n));
    const int x1 = int(std::min<long long>(W, ((long long)k + 1) * W / n));
    auto *sums = static_cast<typename L::S *>(v->sums) + size_t(x0) * L::stride;
    vertCols<L, false>(static_cast<const typename L::T *>(v->tmp), static_cast<typename L::T *>(v->out), W, v->height,
                       v->radius, x0, x1, sums);
}

// Runs the passes on the task layer. `tmp` is the caller's or the scratch
// buffer's temporary, or null for the blur's kept one. Everything the passes need is
// allocated before the first task is posted, so a failure leaves the
// destination as it was.
template <class L>
int blurMulti(PassPlan plan, int W, int H, const typename L::T *src, typename L::T *dst, typename L::T *tmp,
              MP_TaskFunc hor, MP_TaskFunc vert)
{
    using T = typename L::T;
    using S = typename L::S;
    if (nothingToBlur<L>(plan, W, H, src, dst))
        return 0;
    // Without a caller's temporary the passes use the blur's own kept slots,
    // so a preview that blurs one size again and again faults them in once.
    if (!tmp) {
        const size_t bytes = pictureBytes(W, H, L::stride * sizeof(T));
        tmp = bytes ? static_cast<T *>(MP_ScratchSlot(MP_SCRATCH_BLUR_TMP, bytes)) : nullptr;
        if (!tmp)
            return MP_ERR_MEMORY;
    }
    S *sums = static_cast<S *>(MP_ScratchSlot(MP_SCRATCH_BLUR_SUMS, size_t(W) * L::stride * sizeof(S)));
    if (!sums)
        return MP_ERR_MEMORY;

    const int n = MP_RowBandCount();
    BlurTaskVars TaskParamsV{};
    TaskFuncParams TaskParams{};
    for (int i = 0; i < plan.n; ++i) {
        TaskParamsV.width = W;
        TaskParamsV.height = H;
        TaskParamsV.radius = plan.r[i];
        TaskParamsV.in = i == 0 ? src : dst;
        TaskParamsV.tmp = tmp;
        TaskParamsV.out = dst;
        TaskParamsV.sums = sums;

        TaskParams = TaskFuncParams{};
        TaskParams.vars = &TaskParamsV;
        MP_ForEachBand(H, n, [hor, &TaskParams](int start, int end) {
            TaskParams.y_start = start;
            TaskParams.y_end = end;
            C_AddTask(hor, TaskParams);
        });
        C_WaitTasks();

        TaskParams = TaskFuncParams{};
        TaskParams.vars = &TaskParamsV;
        for (int k = 0; k < n; ++k) {
            TaskParams.aux1 = k;
            TaskParams.aux2 = n;
            C_AddTask(vert, TaskParams);
        }
        C_WaitTasks();
    }
    return 0;
}

} // namespace

// ===================================================================== C API

extern "C" {

void MP_hor_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { horTask<LU16>(p); }
void MP_vert_BlurUnsignedShortBufferKernelSize(TaskFuncParams p) { vertTask<LU16>(p); }
void MP_hor_BlurSignedShortBufferKernelSize(TaskFuncParams p) { horTask<LS16>(p); }
void MP_vert_BlurSignedShortBufferKernelSize(TaskFuncParams p) { vertTask<LS16>(p); }
void MP_hor_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { horTask<LU16x3>(p); }
void MP_vert_BlurUnsignedShort3BufferKernelSize(TaskFuncParams p) { vertTask<LU16x3>(p); }
void MP_hor_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { horTask<LU16RB>(p); }
void MP_vert_BlurUnsignedShort3RBBufferKernelSize(TaskFuncParams p) { vertTask<LU16RB>(p); }
void MP_hor_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { horTask<LU8>(p); }
void MP_vert_BlurUnsignedCharBufferKernelSize(TaskFuncParams p) { vertTask<LU8>(p); }
void MP_hor_BlurFloat3BufferKernelSize(TaskFuncParams p) { horTask<LF3Raw>(p); }
void MP_vert_BlurFloat3BufferKernelSize(TaskFuncParams p) { vertTask<LF3Raw>(p); }

// ---- multi-threaded members
// MP_MT_<NAME> and MP_MT_<NAME>NoAlloc: the library lock, then the passes of
// the given rule on the member's own tasks MP_hor_<NAME> and MP_vert_<NAME>;
// a NoAlloc member without its caller's temporary buffer returns -1.

#define MP_MT_BLUR(NAME, L, RULE)                                                                                      \
    int MP_MT_##NAME(int K, int n, int W, int H, L::T *src, L::T *dst, int srcBpp, int dstBpp)                         \
    {                                                                                                                  \
        MP_LibGuard g;                                                                                                 \
        return blurMulti<L>(RULE(K, n), W, H, src, dst, nullptr, MP_hor_##NAME, MP_vert_##NAME);                       \
    }

#define MP_MT_BLUR_NOALLOC(NAME, L, RULE)                                                                              \
    int MP_MT_##NAME##NoAlloc(int K, int n, int W, int H, L::T *src, L::T *dst, int srcBpp, int dstBpp, L::T *tmp)     \
    {                                                                                                                  \
        if (!tmp)                                                                                                      \
            return MP_ERR_ARGUMENT;                                                                                    \
        MP_LibGuard g;                                                                                                 \
        return blurMulti<L>(RULE(K, n), W, H, src, dst, tmp, MP_hor_##NAME, MP_vert_##NAME);                           \
    }

MP_MT_BLUR(BlurUnsignedShortBufferKernelSize, LU16, splitRule)
MP_MT_BLUR_NOALLOC(BlurUnsignedShortBufferKernelSize, LU16, floorRule)
MP_MT_BLUR(BlurSignedShortBufferKernelSize, LS16, floorRule)
MP_MT_BLUR_NOALLOC(BlurSignedShortBufferKernelSize, LS16, floorRule)
MP_MT_BLUR(BlurUnsignedShort3RBBufferKernelSize, LU16RB, floorRule)
MP_MT_BLUR(BlurFloat3BufferKernelSize, LF3Raw, floorRule)
MP_MT_BLUR(BlurUnsignedCharBufferKernelSize, LU8, splitRule)
MP_MT_BLUR_NOALLOC(BlurUnsignedCharBufferKernelSize, LU8, splitRule)

int MP_MT_BlurUnsignedShortBufferKernelSizeMPBuffer(int K, int n, int W, int H, unsigned short *src,
                                                    unsigned short *dst, int srcBpp, int dstBpp)
{
    (void)srcBpp;
    MP_LibGuard g;
    PassPlan plan = floorRule(K, n);
    if (W < 1 || H < 1)
        return 0;
    unsigned short *tmp = nullptr;
    if (plan.n > 0) {
        const size_t bytes = pictureBytes(W, H, size_t(std::max<int>(dstBpp, int(sizeof(unsigned short)))));
        tmp = bytes ? static_cast<unsigned short *>(MP_UpdateBuffer(bytes)) : nullptr;
        if (!tmp)
            return MP_ERR_MEMORY;
    }
    return blurMulti<LU16>(plan, W, H, src, dst, tmp, MP_hor_BlurUnsignedShortBufferKernelSize,
                           MP_vert_BlurUnsignedShortBufferKernelSize);
}

// The three-channel members refuse an empty picture (MP_BLUR_EMPTY_PICTURE) before the lock.
int MP_MT_BlurUnsignedShort3BufferKernelSize(int K, int n, int W, int H, unsigned short *src, unsigned short *dst,
                                             int srcBpp, int dstBpp)
{
    if (W < 1 || H < 1)
        return MP_BLUR_EMPTY_PICTURE;
    MP_LibGuard g;
    return blurMulti<LU16x3>(floorRule(K, n), W, H, src, dst, nullptr, MP_hor_BlurUnsignedShort3BufferKernelSize,
                             MP_vert_BlurUnsignedShort3BufferKernelSize);
}

int MP_MT_BlurUnsignedShort3BufferKernelSizeNoAlloc(int K, int n, int W, int H, unsigned short *src,
                                                    unsigned short *dst, int srcBpp, int dstBpp, unsigned short *tmp)
{
    if (W < 1 || H < 1)
        return MP_BLUR_EMPTY_PICTURE;
    if (!tmp)
        return MP_ERR_ARGUMENT;
    MP_LibGuard g;
    return blurMulti<LU16x3>(floorRule(K, n), W, H, src, dst, tmp, MP_hor_BlurUnsignedShort3BufferKernelSize,
                             MP_vert_BlurUnsignedShort3BufferKernelSize);
}

// ---- single-threaded members
// They touch no shared state and run inside tasks (several at once on
// different buffers), so they take no library lock. MP_<NAME> with a pass
// count (passes of K / n) or with the parameters' rule.

#define MP_ST_BLUR(NAME, L)                                                                                            \
    int MP_##NAME(int K, int n, int W, int H, L::T *src, L::T *dst, int srcBpp, int dstBpp)                            \
    {                                                                                                                  \
        return blurSingle<L, false>(floorRule(K, n), W, H, src, dst);                                                  \
    }

#define MP_ST_BLUR_PARAMS(NAME, L, NOCLIP, RULE)                                                                       \
    int MP_##NAME(int sizex, int sizey, L::T *src, L::T *dst, int srcBpp, int dstBpp, MP_Params *params)               \
    {                                                                                                                  \
        return blurSingle<L, NOCLIP>(RULE(params), sizex, sizey, src, dst);                                            \
    }

MP_ST_BLUR(BlurFloatBufferKernelSize, LF1)
MP_ST_BLUR(BlurFloat3BufferKernelSize, LF3)
MP_ST_BLUR(BlurUnsignedShortBufferKernelSize, LU16)
MP_ST_BLUR(BlurUnsignedShort3BufferKernelSize, LU16x3)
MP_ST_BLUR_PARAMS(BlurUnsignedShortBuffer, LU16, false, quotientRule)
MP_ST_BLUR_PARAMS(BlurUnsignedShortBufferNoClip, LU16, true, plusOneRule)
MP_ST_BLUR_PARAMS(BlurSignedShortBuffer, LS16, false, quotientRule)
MP_ST_BLUR_PARAMS(BlurSignedShortBufferNoClip, LS16, true, quotientRule)

void MP_task_blurStructureDetection(TaskFuncParams p)
{
    const auto *v = static_cast<const MP_StructureBlurVars *>(p.vars);
    if (!v || !p.params || p.y_start < 1 || p.y_start > 4)
        return;
    short *map = v->map[p.y_start - 1];
    if (!map)
        return;
    // A task has no result: a failed blur (no memory) leaves the map unblurred.
    if (MP_panoramamode)
        (void)MP_BlurSignedShortBufferNoClip(v->width, v->height, map, map, 2, 2, p.params);
    else
        (void)MP_BlurSignedShortBuffer(v->width, v->height, map, map, 2, 2, p.params);
}

} // extern "C"
