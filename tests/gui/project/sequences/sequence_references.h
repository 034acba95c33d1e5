// What the step sequences expect of the program, written from the formulas
// and file formats the program follows, apart from the code that does it:
// the clone copy of a stencil, the brightening a painted mask gives and the
// positions a shipped preset file holds.
#pragma once

#include <QString>

#include <vector>

namespace SequenceReferences {

// One clone stencil copied within an RGB48 picture of w x h: the disc of
// radius R (pixels) about source pixel (sx, sy) onto the disc about target
// pixel (dx, dy), row by row from the top, left to right. A pixel at squared
// distance d < R^2 from the centre takes G / 4096 of the source, with
// G = (int)((1 - (d / R^2)^2) x 4096): all of it at the centre, fading to
// nothing at the rim. Pixels of either disc outside the picture are left
// out; a stencil whose target or source lies outside the picture is none.
// Source and target being one picture, a source pixel the copy wrote
// already is read as written.
void StencilCopy(unsigned short *rgb, int w, int h, int dx, int dy, int sx, int sy, float R);

// The brightening effect of the selective painting's Standard mask 2 over a
// whole RGB48 picture of w x h, in place: picture pixel (x, y) reads the
// mask value m of the mw x mh mask at column (int)(x x mw / w) and row
// (int)(y x mh / h) (single precision, clamped into the mask). With the
// mask's Q14 strength a = (int)(16384 x intensity) and t = ((m x a) >> 14) /
// 65535, each channel c (normalised to 0..1 in single precision) becomes
// (int)((t x Q[(int)((c x 0.999 + 0.001) x 65535)] + (1 - t) x c) x 65535),
// Q[i] = (i / 65535)^(1/4); a pixel of mask value 0 keeps its values.
void BrightenThroughMask(unsigned short *rgb, int w, int h, const unsigned short *mask, int mw, int mh,
                         float intensity);

// A preset file as shipped, read with a parser of the test's own: its
// operators (Operator_000000, Operator_000001, ... without a gap) with their
// kernels, and every value the file gives: of operator `op`, parameter
// `param` (Parameter_0 .. Parameter_9, Parameter_a .. Parameter_f, without a
// gap), slot `slot` (the file's array index less one), its thousandths
// (uiValue x 0.001) or its exact fValue where the file gives one.
struct SPresetFile {
    struct SValue {
        int op, param, slot;
        float value;
    };
    std::vector<QString> kernels;
    std::vector<SValue> values;
    bool read = false;
};
SPresetFile ReadPresetFile(const QString &path);

// The positions of a preset file, operator by operator (Operator_000000,
// Operator_000001, ...): of every parameter of the point kind (eType 1),
// in the order Parameter_0 .. Parameter_9, Parameter_a .. Parameter_f, its
// two values; a value is its thousandths (uiValue x 0.001), or its exact
// fValue where the file gives one, and 0 where the file gives neither.
// Read with a parser of the test's own; empty when the file cannot be read.
std::vector<float> PresetPositions(const QString &path);

} // namespace SequenceReferences

namespace SequenceReferences {

// The crop window's view: its label's size and the border about the
// picture, as the window laid them out.
struct SCropView {
    int labelW = 0, labelH = 0, border = 0;
    int imageW = 0, imageH = 0; // the picture it shows (0: the picture's own size)
};
struct SRel {
    float left = 0.0f, top = 0.0f, right = 1.0f, bottom = 1.0f;
};
struct SRect {
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    bool grown = false; // enlarged to the least size
};

// The rectangle the crop window hands back for a picture of w x h: the
// picture letterboxed into the view (the label less its border), its frame
// in label pixels, and in it the selection: the largest one of ratio a
// (width over height, a > 0) centred, or, when `set` is given, that
// relative rectangle rounded onto the frame (a free frame when a <= 0 and
// `set` is null). `*used` says whether it is a selection at all (it
// differs from the frame); without one the window hands back (0, 0, 1, 1).
SRel CropWindowRel(const SCropView &view, int w, int h, float a, const SRel *set, bool *used);

// The series crop of a relative rectangle on a picture of w x h: its edges
// on the nearest pixel boundaries, fitted to ratio a (a > 0) and moved back
// into the picture, then grown to 500 pixels a side where it is smaller.
SRect SeriesCropRect(const SRel &rel, float a, int w, int h);

// The crop of a saved result: the same pixels and fit, the corners first
// held inside the picture, no least size; x2 <= x1 or y2 <= y1: no crop.
SRect ResultCropRect(const SRel &rel, float a, int w, int h);

} // namespace SequenceReferences

// ---- the painted mask ------------------------------------------------------
//
// A stroke of the selective painting's fill brush (ray casting off) in its
// add mode.
#include <QRect>

namespace SequenceReferences {

// The brush size in picture pixels of a paint record at relative size `rel`
// on a picture of w x h: round(2 + (max - 2) x rel) within 2 .. max, where
// max = round(f x 1024) within 2 .. 1024 and f = sqrt(w x h / 24,000,000)
// within 0 .. 1 (pictures below 24 megapixels start with smaller brushes).
// Rounding adds 0.5 in single precision and truncates.
int BrushSizePixels(int w, int h, float rel);

// The 1024 x 1024 fill-brush stamp, centred on its pixel (512, 512), that
// stands for the RGB48 picture of pw x ph around pixel (x, y), for a brush of
// `sizePixels` (relative size s = sizePixels / 1024), opacity, edge
// detection and softness (0..1), all in single precision:
//  - radius r = max(1, (int)(s x 510)), R2 = r^2;
//  - e = edge^0.166 (0 below 0.001); threshold T = 65536 when e < 0.001 (no
//    pixel is an edge), else (int)((1 - e) x 16384 + (1 - 0.99 e) x 2048);
//  - the picture window: stamp pixel (i, j) is picture pixel
//    (clamp(y - 512 + i), clamp(x - 512 + j)); its rows v .. 1023 - v, v =
//    min(512, 514 - r), box-blurred as a picture of their own (radius 4, one
//    pass, each channel as below);
//  - edge strength, within the circle of r' = max(1, (int)(s x 509)) (row i,
//    m = |i - 512| <= r', columns 512 - o .. 512 + o - 1 with o = (int)
//    sqrt(r'^2 - m^2)): the largest difference of a channel between the pixel
//    and its 3 x 3 neighbours and the pixels two away in its row and column
//    (indices clamped to the window); 65535 everywhere else;
//  - the fill: from the centre, which holds (int)(opacity x 65535), it
//    reaches through 4-neighbours every pixel at squared distance d <= R2
//    whose edge strength is below T; a pixel reached holds (int)((R2 - d) x
//    (opacity x 65535 / R2)), every other pixel 0;
//  - softness blurs the whole stamp with k = (int)(softness^1.5 x r x 0.1):
//    k = 1 one box pass of radius 1, k >= 2 two passes sharing radius k
//    (ceil(k / 2) and the rest).
// A box pass of radius q sums 2q + 1 neighbours along rows, edge pixels
// repeating, then along columns of the rows' results, each direction giving
// ((sum >> 8) x (65536 / (2q + 1))) >> 8.
std::vector<unsigned short> BrushStamp(int sizePixels, float opacity, float edge, float softness,
                                       const unsigned short *picture, int pw, int ph, int x, int y);

// The picture pixel under canvas position p: p over the contents rectangle's
// width and height (single precision, clamped to 0..1), times width - 1 and
// height - 1, less the painting rectangle's top-left, over its width and
// height, times the picture's size, rounded half away from zero and clamped
// into the picture.
QPoint CanvasToPicture(const QPoint &p, const QRect &contents, const QRect &painting, const QSize &picture);

// One stroke of the add mode into a w x h mask painted on the RGB48 picture
// of the same size, in place. `canvas` holds the pointer's positions on the
// canvas: the first where the button is pressed (the stamp made when the
// pointer arrived there is the stroke's first), the others where it moves
// with the button held (each position held inside `clamp`, the part of the
// painting rectangle within the canvas's safe contents). Each position gives
// a stamp at its picture pixel, committed when it lies at least
// max(1, min(5, sizePixels / 4)) pixels from the stamp committed before it.
// A commit at (x, y) lays stamp pixel (i, j) on mask pixel (y - 512 + i,
// x - 512 + j) (what falls outside the mask is left out) and, twice over the
// whole stamp, raises each mask value m below 65535 with o = stamp >> 3 to
// ((16384 - o) x m + 65535 x o) >> 14.
void PaintStroke(unsigned short *mask, int w, int h, const unsigned short *picture, const std::vector<QPoint> &canvas,
                 const QRect &contents, const QRect &painting, const QRect &clamp, int sizePixels, float opacity,
                 float edge, float softness);

} // namespace SequenceReferences
