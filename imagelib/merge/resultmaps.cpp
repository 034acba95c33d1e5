// The luminance map of a fusion job: every pixel of the result painted with
// a false colour of the exposure's brightness (magenta dark, through blue,
// cyan, green and yellow to red bright), so the user sees how brightness is
// spread instead of the picture. Calls on disjoint row ranges may run at once.
#include "MP_calc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

struct Ramp
{
    uint16_t rgb[256][3];
};

Ramp MakeRamp(const float stops[6][3])
{
    Ramp r;
    for (int i = 0; i < 256; ++i) {
        const float t = float(i) * 0.00390625f * 5.0f;
        const int k = std::min(4, int(std::floor(t)));
        const float f = t - float(k);
        for (int c = 0; c < 3; ++c)
            r.rgb[i][c] = uint16_t(int(((1.0f - f) * stops[k][c] + f * stops[k + 1][c]) * 65535.0f));
    }
    return r;
}

} // namespace

extern "C" {

void MP_UI_calcHDRLuminanceMap(MP_HDR_DATA *data, int firstRow, int endRow)
{
    if (data == nullptr || data->result == nullptr || data->width <= 0 || data->height <= 0)
        return;
    static const float kStops[6][3] = {{1, 0, 1}, {0, 0, 1}, {0, 1, 1}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}};
    const Ramp ramp = MakeRamp(kStops);
    const int W = data->width;
    const int y0 = std::max(firstRow, 0), y1 = std::min(endRow, int(data->height));
    const uint16_t *picture = data->picture[0];
    for (int y = y0; y < y1; ++y)
        for (int x = 0; x < W; ++x) {
            const std::size_t i = (std::size_t(y) * W + x) * 3;
            int index = 0;
            if (picture != nullptr) {
                const int64_t s = int64_t(picture[i]) + picture[i + 1] + picture[i + 2];
                index = int(std::min<int64_t>(((s / 3) >> 8) * 65536 >> 16, 255));
            }
            uint16_t *out = data->result + i;
            out[0] = ramp.rgb[index][0];
            out[1] = ramp.rgb[index][1];
            out[2] = ramp.rgb[index][2];
        }
}

} // extern "C"
