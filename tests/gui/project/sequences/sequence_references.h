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
