/*
 * Resets, compares, saves and loads the effect parameters of one mask. The relative values are
 * described once in a table, which gives each its settings key, its member, its default and the
 * kind of mask it belongs to. The methods walk this table, while the path, the flags, the picture
 * sizes and the texture number are handled by name. The record's type decides which half of the
 * values reaches the settings.
 */
#include "ssepa_maskparam.h"

#include "csepa_settingsreader.h"
#include "exposure/picturelimits.h"

// The sixteen relative values: their keys, their places and their defaults.
struct SSePa_MaskParam::SRelValue {
    // Serves as the settings key, so changing the text means that values saved under the old key
    // are no longer found.
    const char *key;
    // A pointer to member: it names the place within a record and needs an object to give a value,
    // so one table serves every record.
    float SSePa_MaskParam::*value;
    // A function rather than a number, so the default follows from the range constants in the
    // header.
    float (*def)();
    // True for a value stored by Composite records, false for one stored by Texture records.
    bool composite;
};

// Returns the shared table and writes its length to count. The table is static, so the caller must
// not free it.
const SSePa_MaskParam::SRelValue *SSePa_MaskParam::sRelValues(int &count)
{
    // A new relative value needs a row here; without it the value gets no default and is neither
    // compared, saved nor loaded.
    static const SRelValue kValues[] = {
        {"fCOM_ZoomRel", &SSePa_MaskParam::fCOM_ZoomRel, &sfCOM_DefaultZoomRel, true},
        {"fCOM_ScrollHRel", &SSePa_MaskParam::fCOM_ScrollHRel, &sfCOM_DefaultScrollHRel, true},
        {"fCOM_ScrollVRel", &SSePa_MaskParam::fCOM_ScrollVRel, &sfCOM_DefaultScrollVRel, true},
        {"fCOM_LuminanceRel", &SSePa_MaskParam::fCOM_LuminanceRel, &sfCOM_DefaultLuminanceRel, true},
        {"fCOM_AspectRel", &SSePa_MaskParam::fCOM_AspectRel, &sfCOM_DefaultAspectRel, true},
        {"fTXT_ScaleRel", &SSePa_MaskParam::fTXT_ScaleRel, &sfTXT_DefaultScaleRel, false},
        {"fTXT_SpecularityRel", &SSePa_MaskParam::fTXT_SpecularityRel, &sfTXT_DefaultSpecularityRel, false},
        {"fTXT_LuminanceRel", &SSePa_MaskParam::fTXT_LuminanceRel, &sfTXT_DefaultLuminanceRel, false},
        {"fTXT_ContrastRel", &SSePa_MaskParam::fTXT_ContrastRel, &sfTXT_DefaultContrastRel, false},
        {"fTXT_GammaRRel", &SSePa_MaskParam::fTXT_GammaRRel, &sfTXT_DefaultGammaRRel, false},
        {"fTXT_GammaGRel", &SSePa_MaskParam::fTXT_GammaGRel, &sfTXT_DefaultGammaGRel, false},
        {"fTXT_GammaBRel", &SSePa_MaskParam::fTXT_GammaBRel, &sfTXT_DefaultGammaBRel, false},
        {"fTXT_ImageStructureRel", &SSePa_MaskParam::fTXT_ImageStructureRel, &sfTXT_DefaultImageStructureRel, false},
        {"fTXT_DistortHRel", &SSePa_MaskParam::fTXT_DistortHRel, &sfTXT_DefaultDistortHRel, false},
        {"fTXT_DistortVRel", &SSePa_MaskParam::fTXT_DistortVRel, &sfTXT_DefaultDistortVRel, false},
        {"fTXT_ColorSourceRel", &SSePa_MaskParam::fTXT_ColorSourceRel, &sfTXT_DefaultColorSourceRel, false},
    };
    count = int(sizeof(kValues) / sizeof(kValues[0]));
    return kValues;
}

SSePa_MaskParam::SSePa_MaskParam(EType type, unsigned int index)
    : SSePa_ParamBase(type, index, true), bCOM_Tiling(false), bCOM_AutoAspect(false), iCOM_OriginalWidth(0),
      iCOM_OriginalHeight(0), iTXT_TextureIdx(-1)
{
    // The relative values are missing from the initializer list and get their first values here.
    Reset();
}

void SSePa_MaskParam::Reset()
{
    strCOM_ImagePath = QString();
    bCOM_Tiling = false;
    bCOM_AutoAspect = false;
    iCOM_OriginalWidth = 0;
    iCOM_OriginalHeight = 0;
    iTXT_TextureIdx = -1;
    SetParamDefaults();
}

// Sets back only the relative values. The picture path, the flags, the original size and the
// texture number stay, which is the difference from Reset.
void SSePa_MaskParam::SetParamDefaults()
{
    int n = 0;
    const SRelValue *values = sRelValues(n);
    for (int i = 0; i < n; ++i)
        this->*values[i].value = values[i].def();
}

// Compares all sixteen relative values exactly and without regard to the record's type. A
// different picture path, tiling flag or texture number does not count as a modification.
bool SSePa_MaskParam::AreParamModified(const SSePa_MaskParam &other) const
{
    int n = 0;
    const SRelValue *values = sRelValues(n);
    for (int i = 0; i < n; ++i)
        if (this->*values[i].value != other.*values[i].value)
            return true;
    return false;
}

// Writes only the values of the record's own kind. For a kind that is neither Composite nor
// Texture but has a group, nothing is written and the result is still true; false means that the
// kind has no group.
bool SSePa_MaskParam::Save(QSettings &settings) const
{
    if (!OpenGroup(settings))
        return false;
    int n = 0;
    const SRelValue *values = sRelValues(n);
    if (m_eParamType == eParamTypeComposite) {
        settings.setValue(QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        settings.setValue(QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        settings.setValue(QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        settings.setValue(QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth);
        settings.setValue(QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight);
    } else if (m_eParamType == eParamTypeTexture) {
        settings.setValue(QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
    }
    if (m_eParamType == eParamTypeComposite || m_eParamType == eParamTypeTexture) {
        // Selects the matching rows of the table: five for a Composite record, eleven for a
        // Texture record.
        const bool composite = m_eParamType == eParamTypeComposite;
        for (int i = 0; i < n; ++i)
            if (values[i].composite == composite)
                settings.setValue(QLatin1String(values[i].key), this->*values[i].value);
    }
    CloseGroup(settings);
    return true;
}

// Values from a project file are outside input: every relative value is
// clamped to 0..1, the picture sizes to the picture limits and the texture
// number to -1 (none) or above.
bool SSePa_MaskParam::Load(const QSettings &settings, QPair<int, int> &)
{
    // Comes first because the members are handed to the reader as the values to fall back on. It
    // also means that a record without a group is left with its defaults when false is returned.
    Reset();
    const QString group = GroupPrefix();
    if (group.isEmpty())
        return false;
    using R = CSePa_SettingsReader;
    int n = 0;
    const SRelValue *values = sRelValues(n);
    if (m_eParamType == eParamTypeComposite) {
        const int maxSide = int(PictureLimits::kMaxSide);
        strCOM_ImagePath = R::ReadString(settings, group + QStringLiteral("strCOM_ImagePath"), strCOM_ImagePath);
        bCOM_Tiling = R::ReadBool(settings, group + QStringLiteral("bCOM_Tiling"), bCOM_Tiling);
        bCOM_AutoAspect = R::ReadBool(settings, group + QStringLiteral("bCOM_AutoAspect"), bCOM_AutoAspect);
        // A width of -20 becomes 0, and one above the limit becomes maxSide.
        iCOM_OriginalWidth = Helper::MathClamp(
            R::ReadInt(settings, group + QStringLiteral("iCOM_OriginalWidth"), iCOM_OriginalWidth), 0, maxSide);
        iCOM_OriginalHeight = Helper::MathClamp(
            R::ReadInt(settings, group + QStringLiteral("iCOM_OriginalHeight"), iCOM_OriginalHeight), 0, maxSide);
    } else if (m_eParamType == eParamTypeTexture) {
        iTXT_TextureIdx = R::ReadInt(settings, group + QStringLiteral("iTXT_TextureIdx"), iTXT_TextureIdx);
        if (iTXT_TextureIdx < -1)
            iTXT_TextureIdx = -1;
    }
    if (m_eParamType == eParamTypeComposite || m_eParamType == eParamTypeTexture) {
        const bool composite = m_eParamType == eParamTypeComposite;
        for (int i = 0; i < n; ++i)
            if (values[i].composite == composite)
                this->*values[i].value =
                    R::ReadRel(settings, group + QLatin1String(values[i].key), this->*values[i].value);
    }
    return true;
}
