#pragma once
/*
 * Private header of the weight-map brushes: the stamp for an explicit brush
 * shape, so a caller that must paint round (de-ghosting) does not change the
 * library's brush setting that other threads read.
 */
#include <cstdint>

namespace mpbrush {

/* Adds the stamp of `shape` (0 round, 1..9 the other shapes; others paint
 * nothing) to a width x height signed map. */
void Paint(int shape, int width, int height, int16_t *map, float x, float y, float radius, float value);

} // namespace mpbrush
