#pragma once
/*
 * In-place sorts of signed 32-bit keys that move one or four companion
 * arrays with the keys, so the companions stay aligned with their keys
 * (ascending by key; not stable). Ranges first..last include both ends; the
 * insertion sorts take lo..hi-1. None allocates.
 */
#ifdef __cplusplus
extern "C" {
#endif

int MP_partition(int *keys, int *comp, int first, int last);
void MP_quickSort(int *keys, int *comp, int first, int last);
void MP_quickSortSingle(int *keys, int *comp, int count);
void MP_quickSortSingle2(int *keys, int *comp, int first, int last);
void MP_insertionSort(int *keys, int *comp, int lo, int hi);
void MP_quickSortInsertion(int *keys, int *comp, int first, int last);
int MP_partitionRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last);
void MP_quickSortRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last);
void MP_insertionSortRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int lo, int hi);
void MP_quickSortInsertionRGB(int *keys, int *c0, int *c1, int *c2, int *c3, int first, int last);

#ifdef __cplusplus
}
#endif
