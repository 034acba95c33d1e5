// The colour point kernels with settings that change every pixel: the table
// the family-wide tests (full against reduced task, threads, in-place runs,
// pixels outside the selection, refused memory) walk through.
#pragma once
#include "colour_fixture.h"
#include "MP_kernels.h"

#include <cstdlib>
#include <functional>
#include <vector>

namespace colourtest {

// Describes each kernel as data, so that one test loop can run the whole family. An entry names
// the kernel, its blend and geometry rows and a callback that writes its settings; the block
// itself comes from params() with the same blend row and has to exist before the callback runs.
// The callbacks write only rows below the blend row, and the geometry row is the one right after
// it, so settings, opacity and selection do not overwrite each other. The motif entries also rely
// on texture slots that installMotifTextures() fills.
struct KernelCase {
    const char *name;
    MP_KernelFunc kernel;
    int blendRow, geoRow;
    // Must hold something callable even for a kernel without settings, since calling an empty
    // std::function throws.
    std::function<void(MP_Params &)> setup;
    // The two members with defaults stand last so that most entries can leave them out.
    // Initialisation goes by position, so an entry that sets the flag must spell out the tolerance
    // too.
    int fullTolerance = 1; /* full against reduced task */
    bool readsDestination = false;
};

// Writes columns 2 to 4 and leaves columns 0 and 1 of the row as they were.
inline void setColour(MP_Params &p, int row, float r, float g, float b)
{
    p.p[row][2] = r;
    p.p[row][3] = g;
    p.p[row][4] = b;
}

/* A rising curve through six points in spline row `row`. */
inline void bentCurve(MP_Params &p, int row, float lift)
{
    // The ends stay at 0 and 1 while the inner points move, the upper ones less. Lift 0.1 gives 0,
    // 0.3, 0.5, 0.65, 0.82, 1; lift 0 gives the straight line. The points keep rising only for
    // lifts between -0.2 and 0.4.
    const float y[6] = {0.0f, 0.2f + lift, 0.4f + lift, 0.6f + lift * 0.5f, 0.8f + lift * 0.2f, 1.0f};
    for (int k = 0; k < 6; ++k) {
        // Positions and heights alternate, so the curve takes columns 0 to 11 of its row.
        p.p[row][2 * k] = 0.2f * (float)k;
        p.p[row][2 * k + 1] = y[k];
    }
}

/* Texture slots 360, 420 and 480 (the first flag and motif of each kind): a
 * small 8-bit RGB gradient. */
inline void installMotifTextures()
{
    // Each slot gets a buffer of its own, which is handed on and not freed here.
    for (int slot : {360, 420, 480}) {
        const int w = 8, h = 4;
        unsigned char *t = static_cast<unsigned char *>(std::malloc((size_t)w * h * 3));
        for (int i = 0; i < w * h; ++i) {
            // Red grows with the column up to 210, green with the row up to 180, and blue falls
            // with every pixel from 255 to 38. Nothing wraps in 8 bits, and no two pixels are
            // alike; a larger w or h would need smaller steps.
            t[3 * i] = (unsigned char)(30 * (i % w));
            t[3 * i + 1] = (unsigned char)(60 * (i / w));
            t[3 * i + 2] = (unsigned char)(255 - 7 * i);
        }
        MP_UI_SetTextureData(slot, w, h, t, 3);
    }
}

// Builds a new list on every call. The callbacks capture nothing and depend only on the block they
// are given, so entries can be copied and run in any order. A new entry needs a blend row above
// all its setting rows, with the geometry row next to it.
inline std::vector<KernelCase> pointKernels()
{
    std::vector<KernelCase> c;
    // saturation and hue
    c.push_back({"ColorIntensity", MP_calcPixelColorIntensity, 2, 3, [](MP_Params &p) {
                     p.p[0][0] = 0.9f;
                     flatCurve(p, 1, 1.0f);
                 }});
    c.push_back({"ColorVibrance", MP_calcPixelColorVibrance, 2, 3, [](MP_Params &p) {
                     p.p[0][0] = 0.8f;
                     flatCurve(p, 1, 0.8f);
                 }});
    c.push_back({"HSL", MP_calcPixelHSL, 4, 5, [](MP_Params &p) {
                     p.p[0][0] = 0.6f;
                     p.p[1][0] = 0.7f;
                     p.p[2][0] = 0.45f;
                     flatCurve(p, 3, 1.0f);
                 }});
    c.push_back({"AdjustHSL", MP_calcPixelAdjustHSL, 5, 6, [](MP_Params &p) {
                     p.p[0][0] = 0.7f;
                     p.p[1][0] = 0.8f;
                     p.p[2][0] = 0.6f;
                     p.p[3][0] = 0.0f;
                     setColour(p, 4, 1.0f, 0.3f, 0.1f);
                 }});
    c.push_back({"HueShift", MP_calcPixelHueShift, 6, 7, [](MP_Params &p) {
                     // Gives 0.3, 0.37 up to 0.65: six different values, so exchanging two rows
                     // changes the settings.
                     for (int k = 0; k < 6; ++k)
                         p.p[k][0] = 0.3f + 0.07f * (float)k;
                 }});
    c.push_back({"HueExpose", MP_calcPixelHueExpose, 6, 7, [](MP_Params &p) {
                     for (int k = 0; k < 6; ++k)
                         p.p[k][0] = 0.2f + 0.12f * (float)k;
                 }});
    c.push_back({"BalanceChroma", MP_calcPixelBalanceChroma, 3, 4, [](MP_Params &p) {
                     p.p[0][0] = 0.8f;
                     p.p[1][0] = 0.3f;
                     flatCurve(p, 2, 1.0f);
                 }});
    // shadow and light balance
    c.push_back({"ColorLightShadow", MP_calcPixelColorLightShadow, 2, 3, [](MP_Params &p) {
                     p.p[0][0] = 0.9f;
                     p.p[1][0] = 0.2f;
                 }});
    c.push_back({"BalanceRGBShadowLight", MP_calcPixelBalanceRGBShadowLight, 6, 7, [](MP_Params &p) {
                     // Runs from 0.4 to 0.9 in steps of 0.1, one value for each row below the
                     // blend row.
                     for (int k = 0; k < 6; ++k)
                         p.p[k][0] = 0.4f + 0.1f * (float)k;
                 }});
    c.push_back({"ManualRGBpoint", MP_calcPixelManualRGBpoint, 6, 7, [](MP_Params &p) {
                     // Three pairs of a low and a high value; the order within each pair is part
                     // of the setting.
                     const float v[6] = {0.2f, 0.7f, 0.1f, 0.9f, 0.3f, 0.8f};
                     for (int k = 0; k < 6; ++k)
                         p.p[k][0] = v[k];
                 }});
    // RGB transforms
    c.push_back({"WeighedRGB", MP_calcPixelWeighedRGB, 3, 4, [](MP_Params &p) {
                     p.p[0][0] = 0.3f;
                     p.p[1][0] = 0.5f;
                     p.p[2][0] = 0.7f;
                 }});
    c.push_back({"RGBTransform", MP_calcPixelRGBTransform, 9, 10, [](MP_Params &p) {
                     // Three rising triples, one value per row, which puts the blend row at 9.
                     const float v[9] = {0.1f, 0.3f, 0.9f, 0.05f, 0.5f, 0.8f, 0.2f, 0.7f, 1.0f};
                     for (int k = 0; k < 9; ++k)
                         p.p[k][0] = v[k];
                 }});
    c.push_back({"AutoRGBTransform", MP_calcPixelAutoRGBTransform, 2, 3, [](MP_Params &p) {
                     p.p[0][0] = 0.4f;
                     p.p[1][0] = 0.5f;
                 }});
    c.push_back({"ToneCalibrate", MP_calcPixelToneCalibrate, 7, 8, [](MP_Params &p) {
                     const float v[5] = {0.7f, 0.3f, 0.6f, 0.4f, 0.5f};
                     for (int k = 0; k < 5; ++k)
                         p.p[k][0] = v[k];
                     // The loop fills rows 0 to 4 and the colour goes to row 6; row 5 keeps what
                     // params() left there.
                     setColour(p, 6, 0.4f, 0.5f, 0.6f);
                 }});
    // channel curves
    c.push_back({"GammaColor", MP_calcPixelGammaColor, 3, 4, [](MP_Params &p) {
                     p.p[0][0] = 0.3f;
                     p.p[1][0] = 0.6f;
                     p.p[2][0] = 0.8f;
                 }});
    c.push_back({"SigmoidColor", MP_calcPixelSigmoidColor, 6, 7, [](MP_Params &p) {
                     const float v[6] = {0.3f, 0.5f, 0.6f, 0.2f, 0.7f, 0.9f};
                     for (int k = 0; k < 6; ++k)
                         p.p[k][0] = v[k];
                 }});
    c.push_back({"ColorGradation", MP_calcPixelColorGradation, 3, 4, [](MP_Params &p) {
                     // Three different bends, the last one the straight line, so the channels are
                     // not all treated alike.
                     bentCurve(p, 0, 0.1f);
                     bentCurve(p, 1, -0.05f);
                     bentCurve(p, 2, 0.0f);
                 }});
    c.push_back({"LogColorGradation", MP_calcPixelLogColorGradation, 3, 4, [](MP_Params &p) {
                     bentCurve(p, 0, 0.1f);
                     bentCurve(p, 1, -0.05f);
                     bentCurve(p, 2, 0.05f);
                 }});
    // The reduced task works in 14-bit fixed point: a few units apart.
    c.push_back({"Sepia", MP_calcPixelSepia, 2, 3,
                 [](MP_Params &p) {
                     flatCurve(p, 0, 0.7f);
                     setColour(p, 1, 0.9f, 0.8f, 0.6f);
                 },
                 16});
    // Has no setting rows, so the blend row is 0 and the callback does nothing.
    c.push_back({"Negative", MP_calcPixelNegative, 0, 1, [](MP_Params &) {}});
    c.push_back({"TiltColor", MP_calcPixelTiltColor, 4, 5, [](MP_Params &p) {
                     p.p[0][0] = 0.5f;
                     p.p[1][0] = 0.6f;
                     // This row takes its four values in columns 0 to 3, which overlap the columns
                     // of setColour(); the colour therefore has a row of its own.
                     p.p[2][0] = 0.1f;
                     p.p[2][1] = 0.4f;
                     p.p[2][2] = 0.9f;
                     p.p[2][3] = 0.6f;
                     setColour(p, 3, 0.9f, 0.8f, 0.45f);
                 }});
    // Where green and blue are 0 the reduced task divides by 0.001 of a
    // channel unit, the full task by 0.001 of white: red ends at 0 or 65.
    c.push_back({"RedEyes", MP_calcPixelRedEyes, 1, 2, [](MP_Params &p) { p.p[0][0] = 0.7f; }, 65});
    // The one entry with the flag set: its result also depends on what the destination held before
    // the run, so a comparison of two runs has to start both from the same destination. The
    // tolerance 1 is only the default written out.
    c.push_back({"OriginalBlend", MP_calcPixelOriginalBlend, 2, 3,
                 [](MP_Params &p) {
                     p.p[0][0] = 0.8f;
                     flatCurve(p, 1, 1.0f);
                 },
                 1, true});
    // palettes and motifs
    c.push_back({"ColorPalette", MP_calcPixelColorPalette, 8, 9, [](MP_Params &p) {
                     // Rises from 0.1 to 0.8 over the eight rows, while the spectrum entry below
                     // falls from 0.9 to 0.2.
                     for (int k = 0; k < 8; ++k)
                         p.p[k][0] = 0.1f + 0.1f * (float)k;
                 }});
    c.push_back({"ColorSpectrum", MP_calcPixelColorSpectrum, 8, 9, [](MP_Params &p) {
                     for (int k = 0; k < 8; ++k)
                         p.p[k][0] = 0.9f - 0.1f * (float)k;
                 }});
    c.push_back({"C64", MP_calcPixelC64, 1, 2, [](MP_Params &p) { p.p[0][0] = 0.2f; }});
    // make_pair turns the names, literals of different length, into plain pointers, so that all
    // three pairs share one type and can stand in one list. The pointers stay valid in the
    // returned entries because literals live as long as the program. Only row 1 is set; row 0
    // keeps the value from params(). Call installMotifTextures() before running these entries.
    for (auto k : {std::make_pair("Flags", MP_calcPixelFlags), std::make_pair("Motiv", MP_calcPixelMotiv),
                   std::make_pair("HWMotiv", MP_calcPixelHWMotiv)})
        c.push_back({k.first, k.second, 2, 3, [](MP_Params &p) { p.p[1][0] = 0.6f; }});
    return c;
}

} // namespace colourtest
