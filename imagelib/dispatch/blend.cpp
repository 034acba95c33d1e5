/* Layer blend modes behind the plain C interface (the per-pixel code is inline
 * in mp_blend.h). */
#include "core/mp_core.h"
#include "dispatch/mp_blend.h"

extern "C" {

MP_float3 MP_calcLayerMethod(int type, MP_float3 color0, MP_float3 colore)
{
    return mp_layer_method(type, color0, colore);
}

MP_float3 MP_calcLayerMethodOpacity(int type, MP_float3 color0, MP_float3 colore, float opacity)
{
    return mp_layer_method_opacity(type, color0, colore, opacity);
}

} // extern "C"
