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
