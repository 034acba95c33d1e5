#pragma once
/*
 * Private header of the alignment searches: the quality settings, the work
 * areas and the frame every search shares (bitmap of the picture, congruence
 * before, candidate, congruence after, acceptance), and the searches' best
 * transforms for callers inside the library and its tests.
 */
#include "MP_calc.h"

#include <cstddef>
#include <cstdint>

extern "C" {
/* Quality settings, written only by MP_UI_SetAlignQualityValues (the
 * multi-pass settings are in MP_calc.h). */
extern float MP_def_pic_min_equality;
extern float MP_align_minimum_improvement;
extern float MP_def_pic_percentil_for_equal;
extern float MP_align_scroll_radius;
extern int MP_align_scroll_equallinesx_stop;
extern int MP_align_scroll_equallinesy_stop;
extern int MP_align_scroll_abtastrate;
extern int MP_align_detail_equallines_stop;
extern float MP_align_zoom_percent;
extern int MP_align_zoom_steps;
extern int MP_align_zoom_centersteps;
extern int MP_align_zoom_abtastrate;
extern int MP_align_zoom_abtastrateC;
extern float MP_align_rotate_maxangle;
extern int MP_align_rotate_anglesteps;
extern int MP_align_rotate_centersteps;
extern int MP_align_rotate_abtastrate;
extern int MP_align_rotate_abtastrateC;

float MP_buildAlignmentRotateSingle(int scratch, unsigned char *reference, unsigned char *bitmap, int width, int height,
                                    float angle, float cx, float cy, float bestSoFar);
float MP_buildAlignmentZoomSingle(int *columns, unsigned char *reference, unsigned char *bitmap, int width, int height,
                                  float scale, float cx, float cy, float bestSoFar);
}

namespace mpalign {

/* 0, -1, +1, -2, +2, ...: the order in which every search visits offsets,
 * centres and steps. */
inline int Seq(int k) { return (k & 1) ? -((k + 1) / 2) : (k + 1) / 2; }

/* width x height x perPixel bytes, or 0 when a side is not positive or the
 * product does not fit the address space. */
std::size_t BufferBytes(int width, int height, unsigned perPixel);

/* The three work areas: the picture's bitmap, the smoothing scratch and the
 * RGB48 candidate, taken from the caller's block of 8 x width x height bytes
 * or allocated (and freed by the destructor). */
class WorkAreas {
public:
    WorkAreas(unsigned char *work, int width, int height);
    ~WorkAreas();
    WorkAreas(const WorkAreas &) = delete;
    WorkAreas &operator=(const WorkAreas &) = delete;
    bool ok() const { return bitmap != nullptr; }
    unsigned char *bitmap = nullptr;
    unsigned char *scratch = nullptr;
    uint16_t *candidate = nullptr;

private:
    void *m_owned = nullptr;
};

/* Steps 2 to 5 of every search: null checks, work areas, the picture's
 * smoothed bitmap and the congruence before. Returns 0 to go on, or the
 * result code (-1, -3, -4). `flatIsDegenerate` adds the shift's test for a
 * picture whose three thresholds coincide. */
int OpenFrame(WorkAreas &areas, const uint16_t *picture, const unsigned char *reference, int width, int height,
              bool flatIsDegenerate, float *before);

/* Steps 7 and 8: the candidate's smoothed bitmap, the congruence after and
 * the acceptance; on acceptance the candidate replaces the picture. Returns 0
 * or -5. */
int CloseFrame(WorkAreas &areas, uint16_t *picture, const unsigned char *reference, int width, int height, float before,
               float *after);

struct Shift {
    int dx = 0, dy = 0;
    float score = 0.0f;
};
/* The best whole-pixel offset of the picture's bitmap against the reference. */
Shift FindShift(const unsigned char *reference, const unsigned char *bitmap, int width, int height, float radius);

struct Transform {
    float value = 0.0f; /* angle in radians, or scale */
    float cx = 0.0f, cy = 0.0f;
    float score = 0.0f;
};
Transform FindRotation(const unsigned char *reference, unsigned char *bitmap, int width, int height);
/* Needs a column table of at least `width` ints. */
Transform FindZoom(int *columns, const unsigned char *reference, unsigned char *bitmap, int width, int height);

/* Nodes per side of the mesh alignment's grid (2..101). */
int MeshSize(int width, int height, int cellSize);

} // namespace mpalign
