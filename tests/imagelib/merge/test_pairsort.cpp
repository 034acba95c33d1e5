// Paired-array sorts against std::stable_sort: the keys end in the same
// order and every companion still sits beside the key it came with.
#include "merge/mp_pairsort.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string what;
    std::vector<int> keys;
};

std::vector<Case> cases()
{
    std::vector<Case> c;
    std::mt19937 rng(17);
    for (int n : {2, 3, 4, 15, 16, 17, 18, 40, 257}) {
        std::vector<int> k(n);
        for (int &v : k)
            v = (int)(rng() % 97) - 40;
        c.push_back({"random " + std::to_string(n), k});
        std::vector<int> wide(n);
        for (int &v : wide)
            v = (int)rng();
        c.push_back({"wide " + std::to_string(n), wide});
    }
    for (int n : {16, 17, 64}) {
        c.push_back({"all equal " + std::to_string(n), std::vector<int>(n, 5)});
        std::vector<int> down(n);
        for (int i = 0; i < n; ++i)
            down[i] = n - i;
        c.push_back({"descending " + std::to_string(n), down});
    }
    return c;
}

// Sorts the keys with `sort` (one companion or four) and checks the result.
void check(const Case &c, int companions, const std::function<void(int *, std::vector<std::vector<int>> &, int)> &sort)
{
    const int n = (int)c.keys.size();
    std::vector<int> keys = c.keys;
    std::vector<std::vector<int>> comp(companions, std::vector<int>(n));
    for (int k = 0; k < companions; ++k)
        for (int i = 0; i < n; ++i)
            comp[k][i] = i * 7 + k; // encodes where the entry came from
    sort(keys.data(), comp, n);
    std::vector<int> expected = c.keys;
    std::stable_sort(expected.begin(), expected.end());
    ASSERT_EQ(keys, expected) << c.what;
    std::vector<bool> seen(n, false);
    for (int i = 0; i < n; ++i) {
        const int from = comp[0][i] / 7;
        ASSERT_FALSE(seen[from]) << c.what << ": entry " << from << " twice";
        seen[from] = true;
        EXPECT_EQ(c.keys[from], keys[i]) << c.what << " at " << i;
        for (int k = 1; k < companions; ++k)
            EXPECT_EQ(comp[k][i], from * 7 + k) << c.what << " companion " << k << " at " << i;
    }
}

} // namespace

TEST(PairSort, EverySortOrdersKeysAndKeepsCompanionsAligned)
{
    using Comps = std::vector<std::vector<int>>;
    for (const Case &c : cases()) {
        check(c, 1, [](int *k, Comps &m, int n) { MP_quickSort(k, m[0].data(), 0, n - 1); });
        check(c, 1, [](int *k, Comps &m, int n) { MP_quickSortSingle(k, m[0].data(), n); });
        check(c, 1, [](int *k, Comps &m, int n) { MP_quickSortSingle2(k, m[0].data(), 0, n - 1); });
        check(c, 1, [](int *k, Comps &m, int n) { MP_insertionSort(k, m[0].data(), 0, n); });
        check(c, 1, [](int *k, Comps &m, int n) { MP_quickSortInsertion(k, m[0].data(), 0, n - 1); });
        check(c, 4, [](int *k, Comps &m, int n) {
            MP_quickSortRGB(k, m[0].data(), m[1].data(), m[2].data(), m[3].data(), 0, n - 1);
        });
        check(c, 4, [](int *k, Comps &m, int n) {
            MP_insertionSortRGB(k, m[0].data(), m[1].data(), m[2].data(), m[3].data(), 0, n);
        });
        check(c, 4, [](int *k, Comps &m, int n) {
            MP_quickSortInsertionRGB(k, m[0].data(), m[1].data(), m[2].data(), m[3].data(), 0, n - 1);
        });
    }
}

TEST(PairSort, SubRangesLeaveTheRestAlone)
{
    std::vector<int> keys = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, comp = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    MP_quickSortInsertion(keys.data(), comp.data(), 3, 6);
    EXPECT_EQ(keys, (std::vector<int>{9, 8, 7, 3, 4, 5, 6, 2, 1, 0}));
    EXPECT_EQ(comp, (std::vector<int>{0, 1, 2, 6, 5, 4, 3, 7, 8, 9}));
}

TEST(PairSort, EmptyRangesAndSingleEntriesChangeNothing)
{
    const std::vector<int> k0 = {3, 1, 2}, c0 = {10, 11, 12};
    auto k = k0, c = c0;
    MP_quickSort(k.data(), c.data(), 1, 0);
    MP_quickSortSingle2(k.data(), c.data(), 1, 0);
    MP_quickSortInsertion(k.data(), c.data(), 1, 0);
    MP_quickSortInsertion(k.data(), c.data(), 1, 1);
    MP_quickSortSingle(k.data(), c.data(), 0);
    MP_quickSortSingle(k.data(), c.data(), 1);
    int d[3] = {0, 0, 0};
    MP_quickSortRGB(k.data(), c.data(), d, d, d, 2, 1);
    MP_quickSortInsertionRGB(k.data(), c.data(), d, d, d, 2, 1);
    EXPECT_EQ(k, k0);
    EXPECT_EQ(c, c0);
}

TEST(PairSort, PartitionPlacesThePivot)
{
    // All keys equal: the pivot moves to the end.
    std::vector<int> eq(9, 4), ce = {0, 1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_EQ(MP_partition(eq.data(), ce.data(), 0, 8), 8);
    EXPECT_EQ(ce[8], 0);
    // Every other key above the pivot: it stays first.
    std::vector<int> up = {1, 9, 5, 7, 3}, cu = {0, 1, 2, 3, 4};
    EXPECT_EQ(MP_partition(up.data(), cu.data(), 0, 4), 0);
    EXPECT_EQ(up, (std::vector<int>{1, 9, 5, 7, 3}));
    // A mixed range: left of the pivot <= it, right of it > it.
    std::vector<int> mix = {5, 8, 1, 9, 5, 2, 7}, cm = {0, 1, 2, 3, 4, 5, 6};
    // Every companion array runs alongside the keys.
    std::vector<int> a(7, 0), b(7, 0), e(7, 0);
    const int j = MP_partitionRGB(mix.data(), cm.data(), a.data(), b.data(), e.data(), 0, 6);
    EXPECT_EQ(mix[j], 5);
    for (int i = 0; i < 7; ++i)
        EXPECT_TRUE(i < j ? mix[i] <= 5 : (i > j ? mix[i] > 5 : true)) << i;
}
