/*
 * Holds the effect parameters of one mask as slider positions and converts them to working values.
 * Each slider has a range and a default in working units, a getter that maps the stored position
 * into the range, and a static function that maps the default back to a position. Both directions
 * use the same constants, so changing a range also changes what an already stored position means.
 * Saving, loading and comparing work on the stored positions and not on the working values.
 */
#ifndef SSEPA_MASKPARAM_H
#define SSEPA_MASKPARAM_H

#include <QPair>
#include <QString>

#include "helper/helper_types.h"
#include "ssepa_parambase.h"

// The parameters of one mask's effect: the Composite values (used by
// Composite masks) and the Texture values (used by Texture masks). Every
// slider value is kept as a relative position 0..1; the getters give the
// value in its working range.
struct SSePa_MaskParam : public SSePa_ParamBase {
    // The default lies in the middle of the range, so its relative position is (1.0 - 0.5) / (1.5
    // - 0.5) = 0.5.
    static constexpr float fCOM_ZOOM_MIN = 0.5f, fCOM_ZOOM_MAX = 1.5f, fCOM_ZOOM_DEF = 1.0f;
    static constexpr float fCOM_SCROLL_H_MIN = -1.0f, fCOM_SCROLL_H_MAX = 1.0f, fCOM_SCROLL_H_DEF = 0.0f;
    static constexpr float fCOM_SCROLL_V_MIN = -1.0f, fCOM_SCROLL_V_MAX = 1.0f, fCOM_SCROLL_V_DEF = 0.0f;
    // 1.0 is again the middle: (1.0 - 0.1) / (1.9 - 0.1) gives about 0.5. The lower end stays
    // above zero.
    static constexpr float fCOM_LUMINANCE_MIN = 0.1f, fCOM_LUMINANCE_MAX = 1.9f, fCOM_LUMINANCE_DEF = 1.0f;
    static constexpr float fCOM_ASPECT_MIN = 0.1f, fCOM_ASPECT_MAX = 1.9f, fCOM_ASPECT_DEF = 1.0f;
    // Here the default is the lower end of the range, so the slider starts at position 0 and not
    // in the middle. The same holds for the specularity below.
    static constexpr float fTXT_SCALE_MIN = 1.0f, fTXT_SCALE_MAX = 10.0f, fTXT_SCALE_DEF = 1.0f;
    static constexpr float fTXT_SPECULARITY_MIN = 1.0f, fTXT_SPECULARITY_MAX = 256.0f, fTXT_SPECULARITY_DEF = 1.0f;
    static constexpr float fTXT_LUMINANCE_MIN = 0.0f, fTXT_LUMINANCE_MAX = 2.0f, fTXT_LUMINANCE_DEF = 1.0f;
    static constexpr float fTXT_CONTRAST_MIN = -1.0f, fTXT_CONTRAST_MAX = 1.0f, fTXT_CONTRAST_DEF = 0.0f;
    // With a range of 0..1 the relative position and the working value are the same number, as for
    // the other two gammas and the colour source.
    static constexpr float fTXT_GAMMAR_MIN = 0.0f, fTXT_GAMMAR_MAX = 1.0f, fTXT_GAMMAR_DEF = 0.5f;
    static constexpr float fTXT_GAMMAG_MIN = 0.0f, fTXT_GAMMAG_MAX = 1.0f, fTXT_GAMMAG_DEF = 0.5f;
    static constexpr float fTXT_GAMMAB_MIN = 0.0f, fTXT_GAMMAB_MAX = 1.0f, fTXT_GAMMAB_DEF = 0.5f;
    static constexpr float fTXT_IMAGE_STRUCTURE_MIN = 0.0f, fTXT_IMAGE_STRUCTURE_MAX = 2.0f,
                           fTXT_IMAGE_STRUCTURE_DEF = 1.0f;
    static constexpr float fTXT_DISTORT_H_MIN = -1.0f, fTXT_DISTORT_H_MAX = 1.0f, fTXT_DISTORT_H_DEF = 0.0f;
    static constexpr float fTXT_DISTORT_V_MIN = -1.0f, fTXT_DISTORT_V_MAX = 1.0f, fTXT_DISTORT_V_DEF = 0.0f;
    static constexpr float fTXT_COLOR_SOURCE_MIN = 0.0f, fTXT_COLOR_SOURCE_MAX = 1.0f, fTXT_COLOR_SOURCE_DEF = 0.5f;

    // Passes true as the base record's flag, so there is no flag to choose here.
    SSePa_MaskParam(EType type, unsigned int index);

    // Clears everything, the picture path and the texture number included, and ends with
    // SetParamDefaults.
    void Reset();
    void SetParamDefaults();
    bool AreParamModified(const SSePa_MaskParam &other) const;
    bool Save(QSettings &settings) const;
    // The version is accepted but not used: the keys are read the same way for every file version.
    bool Load(const QSettings &settings, QPair<int, int> &version);

    // A position of 0.75 gives 0.5 + 0.75 * (1.5 - 0.5) = 1.25.
    float COM_Zoom() const { return Abs(fCOM_ZoomRel, fCOM_ZOOM_MIN, fCOM_ZOOM_MAX); }
    // The range is signed, so position 0.5 means no scrolling and 0.25 gives -0.5.
    float COM_ScrollH() const { return Abs(fCOM_ScrollHRel, fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX); }
    float COM_ScrollV() const { return Abs(fCOM_ScrollVRel, fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX); }
    float COM_Luminance() const { return Abs(fCOM_LuminanceRel, fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX); }
    float COM_Aspect() const { return Abs(fCOM_AspectRel, fCOM_ASPECT_MIN, fCOM_ASPECT_MAX); }
    float TXT_Scale() const { return Abs(fTXT_ScaleRel, fTXT_SCALE_MIN, fTXT_SCALE_MAX); }
    // The mapping is linear over the whole range: position 0.5 gives 1 + 0.5 * 255 = 128.5.
    float TXT_Specularity() const { return Abs(fTXT_SpecularityRel, fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX); }
    float TXT_Luminance() const { return Abs(fTXT_LuminanceRel, fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX); }
    float TXT_Contrast() const { return Abs(fTXT_ContrastRel, fTXT_CONTRAST_MIN, fTXT_CONTRAST_MAX); }
    float TXT_GammaR() const { return Abs(fTXT_GammaRRel, fTXT_GAMMAR_MIN, fTXT_GAMMAR_MAX); }
    float TXT_GammaG() const { return Abs(fTXT_GammaGRel, fTXT_GAMMAG_MIN, fTXT_GAMMAG_MAX); }
    float TXT_GammaB() const { return Abs(fTXT_GammaBRel, fTXT_GAMMAB_MIN, fTXT_GAMMAB_MAX); }
    float TXT_ImageStructure() const
    {
        return Abs(fTXT_ImageStructureRel, fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX);
    }
    float TXT_DistortH() const { return Abs(fTXT_DistortHRel, fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX); }
    float TXT_DistortV() const { return Abs(fTXT_DistortVRel, fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX); }
    float TXT_ColorSource() const { return Abs(fTXT_ColorSourceRel, fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX); }

    // These default functions are static and share one signature, because the table behind
    // sRelValues keeps a pointer to each of them. They give relative positions, not working
    // values.
    static float sfCOM_DefaultZoomRel() { return Rel(fCOM_ZOOM_MIN, fCOM_ZOOM_MAX, fCOM_ZOOM_DEF); }
    static float sfCOM_DefaultScrollHRel() { return Rel(fCOM_SCROLL_H_MIN, fCOM_SCROLL_H_MAX, fCOM_SCROLL_H_DEF); }
    static float sfCOM_DefaultScrollVRel() { return Rel(fCOM_SCROLL_V_MIN, fCOM_SCROLL_V_MAX, fCOM_SCROLL_V_DEF); }
    static float sfCOM_DefaultLuminanceRel() { return Rel(fCOM_LUMINANCE_MIN, fCOM_LUMINANCE_MAX, fCOM_LUMINANCE_DEF); }
    static float sfCOM_DefaultAspectRel() { return Rel(fCOM_ASPECT_MIN, fCOM_ASPECT_MAX, fCOM_ASPECT_DEF); }
    static float sfTXT_DefaultScaleRel() { return Rel(fTXT_SCALE_MIN, fTXT_SCALE_MAX, fTXT_SCALE_DEF); }
    // Gives 0, since the default of 1 is the lower end of the range.
    static float sfTXT_DefaultSpecularityRel()
    {
        return Rel(fTXT_SPECULARITY_MIN, fTXT_SPECULARITY_MAX, fTXT_SPECULARITY_DEF);
    }
    static float sfTXT_DefaultLuminanceRel() { return Rel(fTXT_LUMINANCE_MIN, fTXT_LUMINANCE_MAX, fTXT_LUMINANCE_DEF); }
    static float sfTXT_DefaultContrastRel() { return Rel(fTXT_CONTRAST_MIN, fTXT_CONTRAST_MAX, fTXT_CONTRAST_DEF); }
    static float sfTXT_DefaultGammaRRel() { return Rel(fTXT_GAMMAR_MIN, fTXT_GAMMAR_MAX, fTXT_GAMMAR_DEF); }
    static float sfTXT_DefaultGammaGRel() { return Rel(fTXT_GAMMAG_MIN, fTXT_GAMMAG_MAX, fTXT_GAMMAG_DEF); }
    static float sfTXT_DefaultGammaBRel() { return Rel(fTXT_GAMMAB_MIN, fTXT_GAMMAB_MAX, fTXT_GAMMAB_DEF); }
    static float sfTXT_DefaultImageStructureRel()
    {
        return Rel(fTXT_IMAGE_STRUCTURE_MIN, fTXT_IMAGE_STRUCTURE_MAX, fTXT_IMAGE_STRUCTURE_DEF);
    }
    // Gives (0 - (-1)) / (1 - (-1)) = 0.5, the position at which TXT_DistortH returns 0.
    static float sfTXT_DefaultDistortHRel() { return Rel(fTXT_DISTORT_H_MIN, fTXT_DISTORT_H_MAX, fTXT_DISTORT_H_DEF); }
    static float sfTXT_DefaultDistortVRel() { return Rel(fTXT_DISTORT_V_MIN, fTXT_DISTORT_V_MAX, fTXT_DISTORT_V_DEF); }
    static float sfTXT_DefaultColorSourceRel()
    {
        return Rel(fTXT_COLOR_SOURCE_MIN, fTXT_COLOR_SOURCE_MAX, fTXT_COLOR_SOURCE_DEF);
    }

    // This and the four members below are stored for Composite records only and have no row in the
    // table of relative values.
    QString strCOM_ImagePath;
    bool bCOM_Tiling;
    bool bCOM_AutoAspect;
    // 0 after a reset; Load keeps both sides between 0 and the largest picture side allowed.
    int iCOM_OriginalWidth;
    int iCOM_OriginalHeight;
    // A position 0..1, not a zoom factor; COM_Zoom gives the factor. Code that writes a relative
    // member directly has to keep to that range, as no setter limits it.
    float fCOM_ZoomRel;
    float fCOM_ScrollHRel;
    float fCOM_ScrollVRel;
    float fCOM_LuminanceRel;
    float fCOM_AspectRel;
    // -1 means that no texture is chosen. SetParamDefaults leaves it alone.
    int iTXT_TextureIdx;
    float fTXT_ScaleRel;
    float fTXT_SpecularityRel;
    float fTXT_LuminanceRel;
    float fTXT_ContrastRel;
    float fTXT_GammaRRel;
    float fTXT_GammaGRel;
    float fTXT_GammaBRel;
    float fTXT_ImageStructureRel;
    float fTXT_DistortHRel;
    float fTXT_DistortVRel;
    float fTXT_ColorSourceRel;

private:
    // (def - min) / (max - min), clamped to 0..1; 0 for an empty range.
    static float Rel(float min, float max, float def) { return Helper::MathPos(min, max, def); }
    // The inverse of Rel. The position comes first here but last in MathLerp, and as all three are
    // floats a swapped order would still compile.
    static float Abs(float rel, float min, float max) { return Helper::MathLerp(min, max, rel); }

    // Only declared here; the row type and the table are defined in the source file, where the
    // methods that walk them are.
    struct SRelValue;
    static const SRelValue *sRelValues(int &count);
};

#endif
