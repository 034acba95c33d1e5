#pragma once
/*
 * Inside view of the edge enhancer's AVX2 path, for its tests and bench.
 */

/* Whether the AVX2 path takes the interior pixels two groups of eight at a
 * time, the second group computing its table values in the lanes (on by
 * default); off, every group reads the tables, the way the kernel ran before
 * the pairs. Both give the same bytes. Returns the previous setting. */
bool MP_SetEnhancePairGroups(bool on);
bool MP_GetEnhancePairGroups();
