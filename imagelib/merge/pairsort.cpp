/*
 * Paired-array sorts: keys with one or four companion arrays. One template
 * per algorithm serves both widths; Moves exchanges and shifts an entry in
 * the key array and in every companion together.
 */
#include "merge/mp_pairsort.h"

#include <utility>

namespace {

// An index means the same entry in the key array and in all N companions. Code that writes keys
// without swap has to repeat the move for each companion, or entries lose their partners.
template <int N>
struct Moves {
    int *k;
    int *c[N];
    void swap(int i, int j)
    {
        std::swap(k[i], k[j]);
        for (int n = 0; n < N; ++n)
            std::swap(c[n][i], c[n][j]);
    }
};

// Takes the first key as pivot and returns the index where it ends up: keys before it are at most
// the pivot, keys after it greater. With 5 8 2 7 3, 8 and 3 trade places, the scans cross at 2,
// and swapping that with the pivot gives 2 3 5 7 8 and index 2.
template <int N>
int partition(Moves<N> &m, int first, int last)
{
    const int p = m.k[first];
    int i = first, j = last + 1;
    for (;;) {
        // This scan needs its bound because there may be no key above the pivot; the downward one
        // stops at first at the latest, where the pivot still lies.
        do
            ++i;
        while (i <= last && m.k[i] <= p);
        do
            --j;
        while (m.k[j] > p);
        if (i >= j)
            break;
        m.swap(i, j);
    }
    m.swap(first, j);
    return j;
}

template <int N>
void quickSort(Moves<N> &m, int first, int last)
{
    while (first < last) {
        const int j = partition(m, first, last);
        // The pivot at j is final, so neither the recursion on the left nor the loop on the right
        // includes it.
        quickSort(m, first, j - 1);
        first = j + 1;
    }
}

template <int N>
void insertionSort(Moves<N> &m, int lo, int hi)
{
    for (int i = lo + 1; i < hi; ++i) {
        const int key = m.k[i];
        int comp[N];
        for (int n = 0; n < N; ++n)
            comp[n] = m.c[n][i];
        /* the walk stops at lo: a sort of a sub-range never moves the
         * entries before it (within the hybrid sort those are never greater
         * anyway, so its results are the same) */
        int j = i - 1;
        // Testing j first keeps the read inside the range; the strict comparison leaves equal keys
        // in their order.
        while (j >= lo && m.k[j] > key) {
            m.k[j + 1] = m.k[j];
            for (int n = 0; n < N; ++n)
                m.c[n][j + 1] = m.c[n][j];
            --j;
        }
        m.k[j + 1] = key;
        for (int n = 0; n < N; ++n)
            m.c[n][j + 1] = comp[n];
    }
}

template <int N>
void quickSortInsertion(Moves<N> &m, int first, int last)
{
    if (first >= last)
        return;
    // Ranges of 17 or more entries are split; 16 or fewer go to the insertion sort.
    while (last - first > 15) {
        const int p = m.k[(first + last) / 2];
        int i = first, j = last;
        while (i <= j) {
            while (m.k[i] < p)
                ++i;
            while (p < m.k[j])
                --j;
            if (i <= j) {
                m.swap(i, j);
                ++i;
                --j;
            }
        }
        // Here first..j holds keys up to the pivot and i..last keys from it upward; an entry left
        // between them equals the pivot and is already in place.
        if (first < j)
            quickSortInsertion(m, first, j);
        if (i >= last)
            return;
        first = i;
    }
    insertionSort(m, first, last + 1);
}

void quickSortSingle(Moves<1> m, int count)
{
    while (count >= 2) {
        // For two or more entries this index is at least 1, so the downward scan cannot reach 0 on
        // its first pass. Both parts are therefore non-empty and the loop always shrinks.
        const int p = m.k[count >> 1];
        int i = 0, j = count - 1;
        for (;;) {
            while (m.k[i] < p)
                ++i;
            while (p < m.k[j])
                --j;
            if (j <= i)
                break;
            m.swap(i, j);
            ++i;
            --j;
        }
        quickSortSingle(m, i);
        // m is this call's own copy, so moving its base pointers does not disturb the caller; keys
        // and companion must advance together.
        m.k += i;
        m.c[0] += i;
        count -= i;
    }
}

void quickSortSingle2(Moves<1> &m, int first, int last)
{
    while (first < last) {
        const int p = m.k[first];
        int i = first, j = last;
        for (;;) {
            // Swapped entries are not stepped over by hand: after a swap k[i] <= p and k[j] > p,
            // so both scans move on by themselves.
            while (m.k[i] <= p && i < last)
                ++i;
            while (m.k[j] > p)
                --j;
            if (i >= j)
                break;
            m.swap(i, j);
        }
        m.swap(first, j);
        quickSortSingle2(m, first, j - 1);
        first = j + 1;
    }
}

} // namespace

extern "C" {

int MP_partition(int *keys, int *comp, int first, int last)
{
    Moves<1> m{keys, {comp}};
    return partition(m, first, last);
}

void MP_quickSort(int *keys, int *comp, int first, int last)
{
    Moves<1> m{keys, {comp}};
    quickSort(m, first, last);
}

void MP_quickSortSingle(int *keys, int *comp, int count) { quickSortSingle(Moves<1>{keys, {comp}}, count); }

void MP_quickSortSingle2(int *keys, int *comp, int first, int last)
{
    Moves<1> m{keys, {comp}};
    quickSortSingle2(m, first, last);
}

void MP_insertionSort(int *keys, int *comp, int lo, int hi)
{
    Moves<1> m{keys, {comp}};
    insertionSort(m, lo, hi);
}

void MP_quickSortInsertion(int *keys, int *comp, int first, int last)
{
    Moves<1> m{keys, {comp}};
    quickSortInsertion(m, first, last);
}

int MP_partitionRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last)
{
    // All four companions are moved without a null check, so each must cover the same index range
    // as keys.
    Moves<4> m{keys, {c0, c1, c2, c3}};
    return partition(m, first, last);
}

void MP_quickSortRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last)
{
    Moves<4> m{keys, {c0, c1, c2, c3}};
    quickSort(m, first, last);
}

void MP_insertionSortRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int lo, int hi)
{
    Moves<4> m{keys, {c0, c1, c2, c3}};
    insertionSort(m, lo, hi);
}

void MP_quickSortInsertionRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last)
{
    Moves<4> m{keys, {c0, c1, c2, c3}};
    quickSortInsertion(m, first, last);
}

} // extern "C"
