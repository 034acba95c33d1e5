/*
 * Defines a fixed-size settings record as a flat array of slots, the names that index it and a
 * function that fills it with neutral values. A slot is reached through a RawSlot name, and that
 * name alone decides whether its float or its integer member is valid. The enum order, the array
 * length and the size check describe one layout and have to change together.
 */
#pragma once
// The RAW adjustment record: 80 four-byte slots, slot 0 first, passed by
// value from the RAW adjustment window to the series. Slots 68 (automatic
// fit) and 79 (panorama mode) hold 32-bit integers 0 or 1; every other slot
// a float relative to its slider's range (0..1).
#include <cstdint>
#include <cstring>
#include <initializer_list>

#ifndef MP_RAWADJUST_DATA_DEFINED
#define MP_RAWADJUST_DATA_DEFINED
// The union carries no mark of which member was written last, so reader and writer must agree on
// it by slot index.
typedef struct MP_RAWADJUST_DATA {
    union {
        float f;
        int32_t i;
    } slot[80];
} MP_RAWADJUST_DATA;
static_assert(sizeof(MP_RAWADJUST_DATA) == 320, "MP_RAWADJUST_DATA is 80 four-byte slots");
#endif

namespace RawSlot {
// The position in this list is the slot number, so a name inserted in the middle shifts those
// after it. eCount follows 79 and is therefore 80, the array length that NeutralRawAdjustData
// loops over.
enum : int {
    eWHITEBALANCE_TEMPERATURE = 0,
    eWHITEBALANCE_RED,
    eWHITEBALANCE_GREEN,
    eWHITEBALANCE_BLUE,
    eDENOISE_QUALITY,
    eDENOISE_NOISE,
    eDENOISE_COLOR,
    eDENOISE_COLORCLOUDS,
    eDENOISE_BANDING,
    eDENOISE_SMOOTH,
    eDENOISE_HOTPIXEL,
    eDENOISE_SHARPEN,
    eCOLORBALANCE_CR,
    eCOLORBALANCE_MG,
    eCOLORBALANCE_YB,
    eCOLORBALANCE_WHITE,
    eCOLORBALANCE_WHITE_CR,
    eCOLORBALANCE_WHITE_MG,
    eCOLORBALANCE_WHITE_YB,
    eCOLORBALANCE_BLACK,
    eCOLORBALANCE_BLACK_CR,
    eCOLORBALANCE_BLACK_MG,
    eCOLORBALANCE_BLACK_YB,
    eEXPOSE_BRILLIANCE,
    eEXPOSE_GAMMA,
    eEXPOSE_DYN_BRIGHTNESS,
    eEXPOSE_CONTRAST,
    eEXPOSE_SHADOWS,
    eEXPOSE_LIGHTS,
    eEXPOSE_BLACKPOINT,
    eEXPOSE_WHITEPOINT,
    eDETAIL_CLARITY,
    eDETAIL_CLARITY_SHADOWS,
    eDETAIL_CLARITY_MIDTONES,
    eDETAIL_CLARITY_LIGHTS,
    eDETAIL_MICRODETAIL,
    eDETAIL_MICRODETAIL_SHADOWS,
    eDETAIL_MICRODETAIL_MIDTONES,
    eDETAIL_MICRODETAIL_LIGHTS,
    eCOLOR_CA_GREEN,
    eCOLOR_CA_BLUE,
    eCOLOR_CA_RED,
    eCOLOR_ABERRATION,
    eCOLOR_DYNAMIC,
    eCOLOR_INTENSITY,
    eCOLOR_SHADOWS,
    eCOLOR_LIGHTS,
    ePALETTE_RED,
    ePALETTE_ORANGE,
    ePALETTE_YELLOW,
    ePALETTE_GREEN,
    ePALETTE_CYAN,
    ePALETTE_BLUE,
    ePALETTE_PURPLE,
    ePALETTE_MAGENTA,
    eDISTORTION_VIGNETTE,
    eDISTORTION_LENS,
    eDISTORTION_ROTATE,
    eDISTORTION_VERTICAL,
    eDISTORTION_HORIZONTAL,
    eDISTORTION_ZOOM,
    eDISTORTION_TRAPEZH,
    eDISTORTION_TRAPEZV,
    eDISTORTION_STRETCHV,
    eDISTORTION_STRETCHH,
    eDISTORTION_ASPECT,
    eDISTORTION_SCROLLH,
    eDISTORTION_SCROLLV,
    eDISTORTION_AUTOFIT, // 68, integer
    eFX_FOG,
    eFX_HIGHLIGHTS,
    eFX_SEPIA,
    eFX_GRAIN,
    eFX_GAUSS_BLUR,
    eFX_AURA,
    eFX_ND_TOP,
    eFX_ND_BOTTOM,
    eFX_ND_LEFT,
    eFX_ND_RIGHT,
    ePANORAMA_MODE, // 79, integer
    eCount
};
} // namespace RawSlot

// A record with every slot at its neutral value: nothing to develop.
inline MP_RAWADJUST_DATA NeutralRawAdjustData()
{
    MP_RAWADJUST_DATA d;
    std::memset(&d, 0, sizeof(d));
    for (int i = 0; i < RawSlot::eCount; ++i)
        d.slot[i].f = 0.5f;
    using namespace RawSlot;
    d.slot[eWHITEBALANCE_TEMPERATURE].f = 4700.0f / 13500.0f;
    // For these slots neutral means an amount of zero, not the slider's middle. eDENOISE_QUALITY
    // is not among them and keeps 0.5.
    for (int i : {eDENOISE_NOISE, eDENOISE_COLOR, eDENOISE_COLORCLOUDS, eDENOISE_BANDING, eDENOISE_SMOOTH,
                  eDENOISE_HOTPIXEL, eDENOISE_SHARPEN, eEXPOSE_BRILLIANCE, eEXPOSE_BLACKPOINT, eCOLOR_ABERRATION,
                  eFX_FOG, eFX_HIGHLIGHTS, eFX_SEPIA, eFX_GRAIN, eFX_GAUSS_BLUR, eFX_AURA})
        d.slot[i].f = 0.0f;
    d.slot[eEXPOSE_WHITEPOINT].f = 1.0f;
    // Only the two main detail sliders rest at a quarter; their shadow, midtone and light parts
    // stay at 0.5.
    d.slot[eDETAIL_CLARITY].f = 0.25f;
    d.slot[eDETAIL_MICRODETAIL].f = 0.25f;
    // The loop above also wrote 0.5f into the two integer slots, which would read back as
    // 1056964608, so both are set again through the integer member.
    d.slot[eDISTORTION_AUTOFIT].i = 0;
    d.slot[ePANORAMA_MODE].i = 0;
    return d;
}
