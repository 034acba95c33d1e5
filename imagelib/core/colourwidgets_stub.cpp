// Stand-in for the colour widgets until they are built: only the round colour
// field's position-to-colour mapping, which start-up needs for the colour
// circle. Replaced in place by the full colour-widget source.
#include "MP_calc.h"

#include <cmath>

extern "C" void MP_UI_PostoRGB(float *red, float *green, float *blue, float x, float y)
{
    const float dx = 2.0f * (x - 0.5f), dy = 2.0f * (y - 0.5f);
    const float r = sqrtf(dx * dx + dy * dy);
    float R, G, B;
    if (!(r <= 1.0f)) {
        R = G = B = 0.0f; // outside the field (or not a number): black
    } else if (r == 0.0f) {
        R = G = B = 1.0f;
    } else {
        // Hue from the angle, red at the top and increasing clockwise;
        // saturation grows and value falls towards the rim.
        float H = atan2f(dy, dx) * 180.0f / 3.1415927f + 90.0f;
        while (H < 0.0f)
            H += 360.0f;
        while (H >= 360.0f)
            H -= 360.0f;
        const float S = r, V = 1.0f - r;
        const int i = (int)floorf(H / 60.0f);
        const float f = H / 60.0f - (float)i;
        const float p = V * (1.0f - S), q = V * (1.0f - S * f), t = V * (1.0f - S * (1.0f - f));
        switch (i) {
        case 0: R = V, G = t, B = p; break;
        case 1: R = q, G = V, B = p; break;
        case 2: R = p, G = V, B = t; break;
        case 3: R = p, G = q, B = V; break;
        case 4: R = t, G = p, B = V; break;
        default: R = V, G = p, B = q; break;
        }
    }
    if (red)
        *red = R;
    if (green)
        *green = G;
    if (blue)
        *blue = B;
}
