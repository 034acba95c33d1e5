/*
 * Warps about a point: the magnet pushes or pulls a ring, the twirl swirls a
 * disc, the airbag bulges the picture through a power curve of the radius.
 * All three map output pixels back into the source (black outside) on the
 * remapping frame.
 */
#include "artwork/mp_artwork.h"

#include <algorithm>
#include <cmath>

using namespace mpart;

namespace {

// Moves source positions along the line to the centre inside radius R, strongest halfway out and
// fading to nothing at the centre and the rim, so the ring joins the rest without a seam.
struct MagnetMap {
    float cx, cy, R, A, invR, invZoom;
    struct Row {
        float dy;
        int y;
    };
    // dy, like dx in at(), points from the pixel to the centre, so a positive w samples nearer the
    // centre and pushes the picture outward.
    Row row(int y) const { return Row{cy - (float)y, y}; }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        const float dx = cx - (float)x;
        const float d2 = dx * dx + r.dy * r.dy;
        float Xs = (float)x, Ys = (float)r.y;
        // The centre itself (distance 0) does not move, whatever the radius.
        if (R * R >= d2 && d2 > 0.0f) {
            const float d = std::sqrt(d2);
            // q is 1 at the centre and the rim and 0 at R / 2. With R = 400 and A = 20, d = 200
            // shifts by 20 pixels, and d = 100 gives q = 0.5 and still about 19.9.
            const float q = std::fabs((d * invR - 0.5f) * 2.0f);
            const float q2 = q * q, q4 = q2 * q2;
            const float w = (1.0f - q4 * q4) * A;
            Xs = (float)x + (dx / d) * w;
            Ys = (float)r.y + (r.dy / d) * w;
        }
        X = (Xs - cx) * invZoom + cx;
        Y = (Ys - cy) * invZoom + cy;
        return true;
    }
};

struct TwirlMap : CentredRows {
    float Rt, twist, m;
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        const float dx = (float)x - cx;
        // The quarter turn cancels against the -s, c pair below, so without twist the angle comes
        // back unchanged and only the zoom m acts.
        float a = atan2f(r.dy, dx) - 1.5707964f;
        const float d = std::sqrt(dx * dx + r.dy * r.dy);
        if (Rt > d) {
            const float f = 1.0f - d / Rt;
            // The added angle is zero at the centre and the rim and peaks at d = Rt / 3: with Rt =
            // 300 and twist = 0.005, d = 100 turns by about 0.22 radians.
            a += twist * d * f * f;
        }
        float s, c;
        tableSinCos(a, s, c);
        X = -s * d * m + cx;
        Y = c * d * m + cy;
        return true;
    }
};

struct AirbagMap {
    float W, H, fx, fy, power, invZoom;
    struct Row {
        float u;
    };
    Row row(int y) const { return Row{((float)y - H * fy) * (1.0f / H)}; }
    bool at(const Row &r, int x, float &X, float &Y) const
    {
        const float v = (1.0f / W) * ((float)x - W * fx);
        const float d = std::sqrt(v * v + r.u * r.u);
        // Index 32767 d makes the table return d^power / zoom. With power 1.125 and zoom 1, d =
        // 0.5 gives g of about 0.917, a source nearer the centre. The small addend avoids 0 / 0 at
        // the centre.
        const float g = MP_temp_table[index16(32767.0f * d)] / (d + 0.0001f);
        X = v * g * W + W * fx;
        Y = g * r.u * H + H * fy;
        return true;
    }
};

using MagnetVars = RemapVars<MagnetMap>;
using TwirlVars = RemapVars<TwirlMap>;
using AirbagVars = RemapVars<AirbagMap>;

// A factor of 0 maps every pixel onto the centre instead of dividing by zero.
inline float zoomFactor(float zoom) { return zoom > 0.0f ? 1.0f / zoom : 0.0f; }

} // namespace

extern "C" {

MP_REMAP_TASKS(Magnet, MagnetMap, false)
MP_REMAP_TASKS(Twirl, TwirlMap, false)
MP_REMAP_TASKS(Airbag, AirbagMap, false)

void MP_TaskPre1_calcPixelTwirl(TaskFuncParams tp) { MP_TaskPre1_calcPixelHorizon(tp); }

/* Radius curve: entry i = (2 i / 65535)^power / zoom. */
void MP_TaskPre1_calcPixelAirbag(TaskFuncParams tp)
{
    const AirbagMap &m = MP_VarsOf<AirbagVars>(tp).map;
    for (int i = tp.y_start; i < tp.y_end; ++i)
        MP_temp_table[i] = powf((float)i * 2.0f * (1.0f / 65535.0f), m.power) * m.invZoom;
}

} // extern "C"

namespace {

void setupMagnet(MagnetVars &v, int W, int H, MP_Params *params)
{
    MagnetMap &m = v.map;
    const float s = (par(params, 0, 0) * 2.0f - 1.0f) * 0.05f;
    m.R = (float)std::min(W, H) * par(params, 1, 0);
    m.A = m.R * s;
    m.invR = m.R != 0.0f ? 1.0f / m.R : 0.0f;
    m.invZoom = zoomFactor(1.0f + par(params, 2, 0, 0.0f));
    setCentre(m, W, H, params, 3);
}

void setupTwirl(TwirlVars &v, int W, int H, MP_Params *params)
{
    fillSineTable(MP_TaskPre1_calcPixelTwirl);
    TwirlMap &m = v.map;
    m.Rt = (float)std::min(W, H) * (par(params, 0, 0) + 0.001f) * 0.5f;
    // The twist is multiplied by a distance in pixels, so dividing by the scaling factor keeps the
    // angle equal when distances scale with it.
    m.twist = (1.0f - par(params, 1, 0) - 0.5f) * 0.01f / params->previewscalingfactor;
    m.m = zoomFactor(1.0f + par(params, 2, 0, 0.0f)) * 0.9995f;
    setCentre(m, W, H, params, 3);
}

void setupAirbag(AirbagVars &v, int W, int H, MP_Params *params)
{
    AirbagMap &m = v.map;
    m.W = (float)W;
    m.H = (float)H;
    m.power = 1.0f + par(params, 0, 0, 0.25f) * 0.5f;
    m.invZoom = zoomFactor(1.0f + par(params, 1, 0, 0.0f));
    m.fx = par(params, 2, 0);
    m.fy = par(params, 2, 1);
    // Must come after power and invZoom are set, because the fill task reads both from v.
    fillSineTable(MP_TaskPre1_calcPixelAirbag, &v);
}

} // namespace

extern "C" {

MP_REMAP_KERNEL(Magnet, 4, MagnetMap, setupMagnet)

MP_REMAP_KERNEL(Twirl, 4, TwirlMap, setupTwirl)

MP_REMAP_KERNEL(Airbag, 3, AirbagMap, setupAirbag)

} // extern "C"
