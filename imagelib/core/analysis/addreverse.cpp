// Reverse-and-add digit arithmetic, S = D + reverse(D), on byte and packed
// 4-bit digits, in chunks whose carries are rippled after the join.
#include "MP_calc.h"
#include "core/mp_core.h"
#include "core/analysis/mp_analysis.h"
#include "dispatch/mp_frame.h"

#include <stdlib.h>
#include <string.h>

namespace {

struct ReverseVars {
    const unsigned char *in;
    unsigned char *out;
    int n;
    const unsigned short *pairTable;
    const unsigned char *carryTable;
    const unsigned char *packedTable;
    unsigned char *carries;
};

const unsigned char kDigit[20] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
const unsigned char kCarry[20] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

// Byte form: digits [first, end) of D + reverse(D) with carry-in 0; returns
// the carry out. Whole pairs go through the caller's tables.
int addReverseRange(const ReverseVars &v, int first, int end)
{
    const unsigned char *D = v.in;
    const int n = v.n;
    int carry = 0, i = first;
    if (v.pairTable && v.carryTable)
        for (; i + 1 < end; i += 2) {
            const int pd = D[i] | (D[i + 1] << 8);
            const int pr = D[n - 1 - i] | (D[n - 2 - i] << 8);
            const int idx = pd + pr + carry;
            const unsigned short r = v.pairTable[idx];
            v.out[i] = (unsigned char)(r & 0xff);
            v.out[i + 1] = (unsigned char)(r >> 8);
            carry = v.carryTable[idx];
        }
    for (; i < end; ++i) {
        const int s = D[i] + D[n - 1 - i] + carry;
        v.out[i] = kDigit[s];
        carry = kCarry[s];
    }
    return carry;
}

inline int nib(const unsigned char *p, int i) { return (p[i >> 1] >> ((i & 1) * 4)) & 15; }
inline void setNib(unsigned char *p, int i, int d)
{
    const int sh = (i & 1) * 4;
    p[i >> 1] = (unsigned char)((p[i >> 1] & ~(15 << sh)) | (d << sh));
}

// 4-bit form: digits [first, end) (first even); whole output bytes through the
// packed table when it is given. The table's index is the sum d + 256 r + carry
// (as in the byte form), so it holds 65536 byte pairs: two packed digits of
// 9 plus a carry stay below 0x9A in the low byte.
int addReverseRange4(const ReverseVars &v, int first, int end)
{
    const unsigned char *D = v.in;
    const int n = v.n;
    int carry = 0, i = first;
    if (v.packedTable && (i & 1) == 0)
        for (; i + 1 < end; i += 2) {
            const int d = D[i >> 1];
            const int r = nib(D, n - 1 - i) | (nib(D, n - 2 - i) << 4);
            const size_t idx = 2 * ((size_t)d + 256 * (size_t)r + (size_t)carry);
            v.out[i >> 1] = v.packedTable[idx];
            carry = v.packedTable[idx + 1];
        }
    for (; i < end; ++i) {
        const int s = nib(D, i) + nib(D, n - 1 - i) + carry;
        setNib(v.out, i, kDigit[s]);
        carry = kCarry[s];
    }
    return carry;
}

void byteChunkTask(TaskFuncParams p)
{
    const ReverseVars *v = (const ReverseVars *)p.vars;
    v->carries[p.aux1] = (unsigned char)addReverseRange(*v, p.y_start, p.y_end);
}

void nibbleChunkTask(TaskFuncParams p)
{
    const ReverseVars *v = (const ReverseVars *)p.vars;
    v->carries[p.aux1] = (unsigned char)addReverseRange4(*v, p.y_start, p.y_end);
}

// Adds each chunk's carry at the first digit after it, from the highest chunk
// down, and returns 1 when a ripple passes the last digit.
template <class Get, class Set>
int rippleCarries(const int *ends, const unsigned char *carries, int chunks, int n, Get get, Set set)
{
    int extra = 0;
    for (int j = chunks - 1; j >= 0; --j) {
        if (!carries[j])
            continue;
        int i = ends[j];
        for (;;) {
            if (i >= n) {
                extra = 1;
                break;
            }
            const int d = get(i) + 1;
            if (d <= 9) {
                set(i, d);
                break;
            }
            set(i, d - 10);
            ++i;
        }
    }
    return extra;
}

// Posts fn over `chunks` digit ranges of rv, chunk j - 1 ending at
// endOf(j) (the last at n; never before the previous end); ends[] gets every
// chunk's end, empty chunks included, for the carry ripple. Joins the tasks.
template <class EndOf>
void postDigitChunks(ReverseVars &rv, MP_TaskFunc fn, int n, int chunks, int *ends, EndOf endOf)
{
    TaskFuncParams tp;
    memset(&tp, 0, sizeof tp);
    tp.vars = &rv;
    int start = 0;
    for (int j = 1; j <= chunks; ++j) {
        int end = j == chunks ? n : endOf(j);
        if (end < start)
            end = start;
        ends[j - 1] = end;
        if (end > start) {
            tp.y_start = start;
            tp.y_end = end;
            tp.aux1 = j - 1;
            C_AddTask(fn, tp);
            start = end;
        }
    }
    C_WaitTasks();
}

} // namespace

extern "C" {

void MP_Task_AddReverse0(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse1(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse2(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse3(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse4(TaskFuncParams p) { byteChunkTask(p); }
void MP_Task_AddReverse3Table_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse0_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse1_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse2_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }
void MP_Task_AddReverse3_4Bit(TaskFuncParams p) { nibbleChunkTask(p); }

int MP_MT_AddReverse(const unsigned char *in, unsigned char *out, int n, const unsigned short *pairTable,
                     const unsigned char *carryTable)
{
    if (!in || !out || n <= 0)
        return 0;
    MP_LibGuard g;
    ReverseVars rv{in, out, n, pairTable, carryTable, nullptr, nullptr};
    int carry;
    if (n < 4097) {
        carry = addReverseRange(rv, 0, n);
    } else {
        const int chunks = 256;
        int ends[256];
        unsigned char carries[256];
        memset(carries, 0, sizeof carries);
        rv.carries = carries;
        postDigitChunks(rv, MP_Task_AddReverse1, n, chunks, ends,
                        [&](int j) { return MP_imin(n, (int)((long long)j * n / chunks)); });
        carry = rippleCarries(
            ends, carries, chunks, n, [&](int i) { return (int)out[i]; },
            [&](int i, int d) { out[i] = (unsigned char)d; });
    }
    out[n] = (unsigned char)(carry ? 1 : 0);
    return carry ? 1 : 0;
}

int MP_MT_AddReverse4BitThreads(const unsigned char *in, int n, unsigned char *out, const unsigned char *packedTable,
                                int chunks)
{
    if (!in || !out || n <= 0)
        return 0;
    MP_LibGuard g;
    ReverseVars rv{in, out, n, nullptr, nullptr, packedTable, nullptr};
    int carry;
    if (chunks < 1 || (long long)chunks * 16 >= n) {
        carry = addReverseRange4(rv, 0, n);
    } else {
        int *ends = (int *)malloc(sizeof(int) * (size_t)chunks);
        unsigned char *carries = (unsigned char *)calloc((size_t)chunks, 1);
        if (!ends || !carries) {
            free(ends);
            free(carries);
            carry = addReverseRange4(rv, 0, n);
        } else {
            rv.carries = carries;
            // Chunk ends on a multiple of 16 digits, so chunks own whole bytes.
            postDigitChunks(rv, MP_Task_AddReverse3Table_4Bit, n, chunks, ends,
                            [&](int j) { return MP_imin(n, (int)((long long)j * n / chunks) & ~15); });
            carry = rippleCarries(
                ends, carries, chunks, n, [&](int i) { return nib(out, i); }, [&](int i, int d) { setNib(out, i, d); });
            free(ends);
            free(carries);
        }
    }
    setNib(out, n, carry ? 1 : 0);
    return carry ? 1 : 0;
}

int MP_MT_AddReverse4Bit(const unsigned char *in, unsigned char *out, int n, const unsigned char *packedTable)
{
    return MP_MT_AddReverse4BitThreads(in, n, out, packedTable, 256);
}

} // extern "C"
