/*
 * Saves the dock's record to a QSettings project under one key group, builds a record back from
 * such a project, and compares two records. Small helpers carry the rules that hold throughout: an
 * empty optional writes no key, and a missing key reads back as an empty optional. Key tables and
 * numbered patterns tie array positions to key names, and the table of remembered per-category
 * arrays drives writing, reading and comparing alike. Reading takes back less than writing stores,
 * so a record that went through a project need not equal the one it came from.
 */
#include "spostprocessingdockproject.h"

#include <QSettings>
#include <QVariant>

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

using R = SPostProcessingDockProject;

// The trailing slash makes QSettings treat the name as a group, so Key("Radar") gives
// "PostProcessingDock/Radar". Changing the text would cut the code off from the settings in
// projects already saved.
const char *const kGroup = "PostProcessingDock/";

// The write helpers WriteBool and WriteSlider call Key themselves and take the bare name, while
// the ReadOpt helpers and ReadFloat take the finished key. Passing Key(...) to a write helper
// would put the group in front twice, and reading would not find the entry.
QString Key(const char *name) { return QString::fromLatin1(kGroup) + QString::fromLatin1(name); }
QString Key(const QString &name) { return QString::fromLatin1(kGroup) + name; }

// A float from a project is outside input: Qt 4 wrote floats as serialised
// variants, Qt 6 as text; both arrive here through QVariant. Anything that
// is not a finite number keeps the fallback.
float ReadFloat(const QSettings &s, const QString &key, float fallback)
{
    // A missing key yields an invalid variant, whose conversion clears ok, so absence and
    // unreadable text end in the same fallback. The finite test is separate because a conversion
    // can succeed and still give NaN or infinity.
    bool ok = false;
    const float f = s.value(key, QVariant()).toFloat(&ok);
    return ok && std::isfinite(f) ? f : fallback;
}

// A stored float whose fallback is what the control holds: absent, or no
// finite number, leaves the control as it is.
R::OptFloat ReadOptFloat(const QSettings &s, const QString &key)
{
    if (!s.contains(key))
        return std::nullopt;
    bool ok = false;
    const float f = s.value(key, QVariant()).toFloat(&ok);
    // Returns no value instead of a substitute, so a damaged entry behaves exactly like a missing
    // one for whoever applies the record.
    if (!ok || !std::isfinite(f))
        return std::nullopt;
    return f;
}

// Slider positions and remembered slider values are fractions of a range.
R::OptFloat ReadOptFraction(const QSettings &s, const QString &key)
{
    const R::OptFloat f = ReadOptFloat(s, key);
    if (!f)
        return std::nullopt;
    // The value is known to be finite here, which matters because clamp would let a NaN through:
    // each of its comparisons is false. A stored 1.7 becomes 1.0 and -0.2 becomes 0.0; an absent
    // value stays absent and is not turned into 0.
    return std::clamp(*f, 0.0f, 1.0f);
}

// Only a missing key gives an empty result. By QVariant's rule, text is false when it is empty,
// "0" or "false" and true otherwise, so unlike a float a boolean has no unreadable case.
R::OptBool ReadOptBool(const QSettings &s, const QString &key)
{
    if (!s.contains(key))
        return std::nullopt;
    return s.value(key, QVariant()).toBool();
}

void WriteBool(QSettings &s, const QString &key, const R::OptBool &b)
{
    // Tests whether a value is present, not whether it is true: a button that is off is stored as
    // false. An absent value is skipped, and a key already in the settings is not removed.
    if (b)
        s.setValue(Key(key), *b);
}

void WriteSlider(QSettings &s, const QString &key, const R::OptFloat &f)
{
    if (f)
        s.setValue(Key(key), QVariant::fromValue(*f));
}

// A numbered row of buttons under the keys pattern.arg(first), .arg(first + 1), ...
template <std::size_t N>
void WriteBools(QSettings &s, const char *pattern, int first, const R::OptBool (&b)[N])
{
    // The number of keys follows the size of the field's array. With "m_pSharpenRGB%1Button" and
    // first = 0, element 0 goes to "m_pSharpenRGB0Button"; with first = 1, element 0 of the preset
    // categories goes to "m_pSharpenPresetCat1Button". ReadBools must be given the same pattern
    // and start, or the states shift to other buttons.
    for (std::size_t i = 0; i < N; ++i)
        WriteBool(s, QString::fromLatin1(pattern).arg(first + int(i)), b[i]);
}

template <std::size_t N>
void ReadBools(const QSettings &s, const char *pattern, int first, R::OptBool (&b)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        b[i] = ReadOptBool(s, Key(QString::fromLatin1(pattern).arg(first + int(i))));
}

// Keys and fields share N, so a table and an array of different lengths do not compile. What the
// compiler can't check is the order: key i belongs to element i, and reordering one side alone
// would swap sliders without any error.
template <std::size_t N>
void WriteSliders(QSettings &s, const char *const (&keys)[N], const R::OptFloat (&f)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        WriteSlider(s, QLatin1String(keys[i]), f[i]);
}

template <std::size_t N>
void ReadSliders(const QSettings &s, const char *const (&keys)[N], R::OptFloat (&f)[N])
{
    // Goes through the fraction reader, so each slider comes back within 0..1 or stays empty.
    for (std::size_t i = 0; i < N; ++i)
        f[i] = ReadOptFraction(s, Key(keys[i]));
}

// In this and the following tables the position is the index into the record's array. If the
// declared size grows without a new name, the list still compiles and leaves a null pointer at the
// end, so the size and the names have to change together.
const char *const kFilterButtonKeys[R::kFilterButtons] = {"EnhanceButton",  "GeometryButton", "ExposureButton",
                                                          "ColorizeButton", "SmoothButton",   "ArtisticButton"};
const char *const kSharpenGeneralKeys[5] = {"m_pSharpenGeneralFogSlider", "m_pSharpenGeneralBrillanceSlider",
                                            "m_pSharpenGeneralBrightnessSlider", "m_pSharpenGeneralColorSlider",
                                            "m_pSharpenGeneralDetailSlider"};
const char *const kSharpenCat1Keys[3] = {"m_pSharpenCat1IntensitySlider", "m_pSharpenCat1QualitySlider",
                                         "m_pSharpenCat1DeNoiseSlider"};
const char *const kSharpenCat2Keys[5] = {"m_pSharpenCat2IntensitySlider", "m_pSharpenCat2RadiusSlider",
                                         "m_pSharpenCat2QualitySlider", "m_pSharpenCat2FeinheitSlider",
                                         "m_pSharpenCat2DeNoiseSlider"};
const char *const kSharpenCat3Keys[3] = {"m_pSharpenCat3IntensitySlider", "m_pSharpenCat3FeinheitSlider",
                                         "m_pSharpenCat3DeNoiseSlider"};
const char *const kGrainAnalogKeys[3] = {"m_pGrainAnalogResetButton", "m_pGrainAnalogButton",
                                         "m_pGrainAnalogRandomButton"};
const char *const kGrainFraktalKeys[3] = {"m_pGrainFraktalResetButton", "m_pGrainFraktalButton",
                                          "m_pGrainFraktalRandomButton"};
// These are parts of names, not whole keys: they fill the %1 in "Optimizer%1Checked" and
// "Optimizer%1Trend", so row 0 gives "OptimizerDeNoiseChecked" and "OptimizerDeNoiseTrend".
const char *const kOptimizerKeys[R::kOptimizerRows] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};

// The 23 remembered per-category arrays in key order.
struct SRememberedKey {
    // A pattern ending in %1, which takes the category index counted from 0.
    const char *key;
    // Exactly one of the three member pointers is set, and which one it is tells the value's kind.
    // The loops test flags, then ints, and otherwise use floats without a test, so a row with all
    // three null would dereference a null member pointer.
    R::OptBool (R::*flags)[R::kSharpenCategories];
    R::OptInt (R::*ints)[R::kSharpenCategories];
    R::OptFloat (R::*floats)[R::kSharpenCategories];
};
// The key must be a string literal, because "%1" is appended by joining adjacent literals:
// "m_pSharpenCat1LumValues" becomes "m_pSharpenCat1LumValues%1", which for category 2 yields
// "m_pSharpenCat1LumValues2".
#define MP_REM_BOOL(key, name)                                                                                         \
    {                                                                                                                  \
        key "%1", &R::name, nullptr, nullptr                                                                           \
    }
#define MP_REM_INT(key, name)                                                                                          \
    {                                                                                                                  \
        key "%1", nullptr, &R::name, nullptr                                                                           \
    }
#define MP_REM_FLOAT(key, name)                                                                                        \
    {                                                                                                                  \
        key "%1", nullptr, nullptr, &R::name                                                                           \
    }
// One row here is enough for an array to be written, read and compared; operator== walks this
// table too, so these arrays don't appear in its long final expression. The macro has to match the
// member's type, since each one fills a different pointer.
const SRememberedKey kRemembered[] = {
    MP_REM_BOOL("m_pSharpenGeneralActiveValues", aoGeneralActive),
    MP_REM_INT("m_pSharpenPresetComboBoxValues", aoPresetIndex),
    MP_REM_FLOAT("m_pSharpenGeneralFogValues", aoGeneralFog),
    MP_REM_FLOAT("m_pSharpenGeneralBrillanceValues", aoGeneralBrillance),
    MP_REM_FLOAT("m_pSharpenGeneralBrightnessValues", aoGeneralBrightness),
    MP_REM_FLOAT("m_pSharpenGeneralColorValues", aoGeneralColor),
    MP_REM_FLOAT("m_pSharpenGeneralDetailValues", aoGeneralDetail),
    MP_REM_BOOL("m_pSharpenCategory1ButtonValues", aoCategory1),
    MP_REM_BOOL("m_pSharpenCategory2ButtonValues", aoCategory2),
    MP_REM_BOOL("m_pSharpenCategory3ButtonValues", aoCategory3),
    MP_REM_BOOL("m_pSharpenCat1LumValues", aoCat1Lum),
    MP_REM_BOOL("m_pSharpenCat1RGBValues", aoCat1RGB),
    MP_REM_FLOAT("m_pSharpenCat1IntensityValues", aoCat1Intensity),
    MP_REM_FLOAT("m_pSharpenCat1QualityValues", aoCat1Quality),
    MP_REM_FLOAT("m_pSharpenCat1DeNoiseValues", aoCat1DeNoise),
    MP_REM_FLOAT("m_pSharpenCat2IntensityValues", aoCat2Intensity),
    MP_REM_FLOAT("m_pSharpenCat2RadiusValues", aoCat2Radius),
    MP_REM_FLOAT("m_pSharpenCat2QualityValues", aoCat2Quality),
    MP_REM_FLOAT("m_pSharpenCat2FeinheitValues", aoCat2Feinheit),
    MP_REM_FLOAT("m_pSharpenCat2DeNoiseValues", aoCat2DeNoise),
    MP_REM_FLOAT("m_pSharpenCat3IntensityValues", aoCat3Intensity),
    MP_REM_FLOAT("m_pSharpenCat3FeinheitValues", aoCat3Feinheit),
    MP_REM_FLOAT("m_pSharpenCat3DeNoiseValues", aoCat3DeNoise),
};
#undef MP_REM_BOOL
#undef MP_REM_INT
#undef MP_REM_FLOAT

// Compares with exact equality, with no tolerance for rounding. A field added to the stencil data
// has to be added here as well, or two records that differ only in it count as equal.
bool SameStencil(const SStencilData &a, const SStencilData &b)
{
    return a.bFindBestMatch == b.bFindBestMatch && a.fRadius == b.fRadius && a.fOpacity == b.fOpacity &&
           a.dDstX == b.dDstX && a.dDstY == b.dDstY && a.dSrcX == b.dSrcX && a.dSrcY == b.dSrcY;
}

template <typename T, std::size_t N>
bool SameArray(const T (&a)[N], const T (&b)[N])
{
    // Uses the element's own ==. For optionals this means two empty ones are equal, while an empty
    // one differs from a present false or 0.
    return std::equal(a, a + N, b);
}

} // namespace

// Fields without an optional are stored each time, optional ones only when present. Nothing is
// cleared first, so the settings may still hold older entries for values that are now absent.
void SPostProcessingDockProject::Write(QSettings &s) const
{
    s.setValue(Key("ToneMapping"), bToneMappingOpen);
    s.setValue(Key("PostProcess"), bFilterOpen);
    if (oRadarOpen)
        s.setValue(Key("Radar"), *oRadarOpen);

    for (int i = 0; i < kFilterButtons; ++i)
        WriteBool(s, QLatin1String(kFilterButtonKeys[i]), aoFilterButtons[i]);
    WriteBool(s, QStringLiteral("MaskButton"), oMaskButton);
    WriteBool(s, QStringLiteral("PanoramaButton"), oPanoramaButton);
    s.setValue(Key("ParnoramaMode"), bPanoramaMode);
    WriteBool(s, QStringLiteral("RadiusDisplay"), oRadiusDisplay);

    // Hue and saturation are stored as a pair or not at all, matching Read, which ignores one
    // without the other.
    if (oGreyHue && oGreySaturation) {
        s.setValue(Key("GreyScaleColor"), QVariant::fromValue(*oGreyHue));
        s.setValue(Key("GreyScaleSaturation"), QVariant::fromValue(*oGreySaturation));
    }
    if (oFilmTyp)
        s.setValue(Key("FilmTyp"), *oFilmTyp);
    s.setValue(Key("FilmTypPrePost"), iFilmTypPrePost);
    WriteSlider(s, QStringLiteral("FilmTypIntensitySlider"), oFilmTypIntensity);
    WriteSlider(s, QStringLiteral("FilmTypGrainingSlider"), oFilmTypGraining);
    s.setValue(Key("TonemappingMultipleMode"), iTonemappingMultipleMode);
    WriteSlider(s, QStringLiteral("TonemappingEdgeProtectExponent"), oTonemappingEdgeProtect);

    // The count decides how many stencil groups Read looks at, so groups left in the settings with
    // a number at or above it are ignored. Read itself takes at most kMaxStencils.
    const unsigned n = static_cast<unsigned>(vecStencils.size());
    s.setValue(Key("StencilAmount"), n);
    for (unsigned i = 0; i < n; ++i) {
        const SStencilData &d = vecStencils[i];
        // The slash gives each stencil a subgroup of its own, for example
        // "PostProcessingDock/Stencil0/srcx". The numbers run from 0 without gaps, as Read
        // expects.
        const QString g = QStringLiteral("Stencil%1/").arg(i);
        s.setValue(Key(g + "srcx"), d.dSrcX);
        s.setValue(Key(g + "srcy"), d.dSrcY);
        s.setValue(Key(g + "radius"), QVariant::fromValue(d.fRadius));
        s.setValue(Key(g + "opacity"), QVariant::fromValue(d.fOpacity));
        s.setValue(Key(g + "dstx"), d.dDstX);
        s.setValue(Key(g + "dsty"), d.dDstY);
        s.setValue(Key(g + "findbestmatch"), d.bFindBestMatch);
    }

    WriteBools(s, "m_pSharpenPresetCat%1Button", 1, aoSharpenPresetCat);
    if (oSharpenPresetIndex)
        s.setValue(Key("m_pSharpenPresetComboBox"), *oSharpenPresetIndex);
    WriteSliders(s, kSharpenGeneralKeys, aoSharpenGeneral);
    WriteBools(s, "m_pSharpenCategory%1Button", 1, aoSharpenMethod);
    WriteBools(s, "m_pSharpenRGB%1Button", 0, aoSharpenRGB);
    WriteBool(s, QStringLiteral("m_pSharpenCat1TypLumButton"), oSharpenCat1Lum);
    WriteBool(s, QStringLiteral("m_pSharpenCat1TypRGBButton"), oSharpenCat1RGB);
    WriteSliders(s, kSharpenCat1Keys, aoSharpenCat1);
    WriteSliders(s, kSharpenCat2Keys, aoSharpenCat2);
    WriteBool(s, QStringLiteral("m_pSharpenCat2RGBModeButton"), oSharpenCat2RGBMode);
    WriteBools(s, "m_pSharpenCat2PrimeButton%1", 1, aoSharpenPrime);
    WriteSliders(s, kSharpenCat3Keys, aoSharpenCat3);

    for (int i = 0; i < kSharpenCategories; ++i) {
        for (const SRememberedKey &r : kRemembered) {
            // Category 0 of the first row becomes
            // "PostProcessingDock/m_pSharpenGeneralActiveValues0". Read builds the key by the same
            // expression, and the two have to stay alike.
            const QString key = Key(QString::fromLatin1(r.key).arg(i));
            if (r.flags) {
                // The condition binds the optional and tests that it holds something, so a
                // remembered false is written. The int and float branches do the same with a
                // remembered 0.
                if (const OptBool &v = (this->*r.flags)[i])
                    s.setValue(key, *v);
            } else if (r.ints) {
                if (const OptInt &v = (this->*r.ints)[i])
                    s.setValue(key, *v);
            } else if (const OptFloat &v = (this->*r.floats)[i]) {
                s.setValue(key, QVariant::fromValue(*v));
            }
        }
    }

    for (int i = 0; i < 3; ++i)
        WriteBool(s, QLatin1String(kGrainAnalogKeys[i]), aoGrainAnalog[i]);
    if (oGrainAnalogRandom)
        s.setValue(Key("m_pGrainAnalogRandomValue"), QVariant::fromValue(*oGrainAnalogRandom));
    WriteBools(s, "m_pGrainAnalogFormButton%1", 1, aoGrainAnalogForm);
    WriteSlider(s, QStringLiteral("m_pGrainAnalogCenterISOSlider"), oGrainAnalogCenterISO);
    WriteSlider(s, QStringLiteral("m_pGrainAnalogISOSlider"), oGrainAnalogISO);
    WriteSlider(s, QStringLiteral("m_pGrainAnalogSizeSlider"), oGrainAnalogSize);
    WriteBools(s, "m_pGrainAnalogMaskButton%1", 1, aoGrainAnalogMask);
    for (int i = 0; i < 3; ++i)
        WriteBool(s, QLatin1String(kGrainFraktalKeys[i]), aoGrainFraktal[i]);
    if (oGrainFraktalRandom)
        s.setValue(Key("m_pGrainFraktalRandomValue"), QVariant::fromValue(*oGrainFraktalRandom));
    WriteSlider(s, QStringLiteral("m_pGrainFraktalISOSlider"), oGrainFraktalISO);
    WriteSlider(s, QStringLiteral("m_pGrainFraktalCenterISOSlider"), oGrainFraktalCenterISO);
    WriteSlider(s, QStringLiteral("m_pGrainFraktalIterationSlider"), oGrainFraktalIteration);

    // The structure fields are plain values that can't be absent one by one, so this single flag
    // decides whether the whole block is written.
    if (bHasStructure) {
        s.setValue(Key("StructureDetectionTyp"), iStructureType);
        s.setValue(Key("StructureDetectionValueSmooth"), QVariant::fromValue(fStructureSmooth));
        for (int i = 0; i < 4; ++i)
            s.setValue(Key(QStringLiteral("StructureDetectionValue%1").arg(i + 1)),
                       QVariant::fromValue(afStructureValues[i]));
        // The two arg calls fill %1 and then %2: type 2 with i = 0 gives
        // "StructureDetectionRecoverTyp2/Value1". Types count from 0 in the key, values from 1.
        for (int t = 0; t < kStructureTypes; ++t)
            for (int i = 0; i < 4; ++i)
                s.setValue(Key(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1)),
                           QVariant::fromValue(afStructureRecover[t][i]));
    }

    WriteSlider(s, QStringLiteral("m_pOptimizeOpacitySlider"), oOptimizeOpacity);
    for (int i = 0; i < kOptimizerRows; ++i)
        WriteBool(s, QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerKeys[i])), aoOptimizerChecked[i]);
    // The trends are plain floats and are stored for every row, whether or not the check state
    // above was present.
    for (int i = 0; i < kOptimizerRows; ++i)
        s.setValue(Key(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerKeys[i]))),
                   QVariant::fromValue(afOptimizerTrend[i]));

    WriteBool(s, QStringLiteral("StencilActive"), oStencilActive);
    WriteBool(s, QStringLiteral("SelectivePainterActive"), oSelectivePainterActive);

    s.setValue(Key("RadarActualX"), QVariant::fromValue(fRadarActualX));
    s.setValue(Key("RadarActualY"), QVariant::fromValue(fRadarActualY));
    s.setValue(Key("RadarMode"), iRadarMode);
    s.setValue(Key("RadarLastX"), QVariant::fromValue(fRadarLastX));
    s.setValue(Key("RadarLastY"), QVariant::fromValue(fRadarLastY));
    s.setValue(Key("RadarLocked"), bRadarLocked);
}

// Starts from a default record and overwrites what the project supplies, so missing keys leave
// optionals empty. Plain fields differ: the two open flags and the panorama mode become false when
// missing, while FilmTypPrePost becomes 1 when missing but 0 when present and not convertible to a
// number.
SPostProcessingDockProject SPostProcessingDockProject::Read(const QSettings &s)
{
    R r;
    r.bToneMappingOpen = s.value(Key("ToneMapping"), QVariant()).toBool();
    r.bFilterOpen = s.value(Key("PostProcess"), QVariant()).toBool();

    for (int i = 0; i < kFilterButtons; ++i)
        r.aoFilterButtons[i] = ReadOptBool(s, Key(kFilterButtonKeys[i]));
    r.oMaskButton = ReadOptBool(s, Key("MaskButton"));
    r.oPanoramaButton = ReadOptBool(s, Key("PanoramaButton"));
    r.bPanoramaMode = s.contains(Key("ParnoramaMode")) && s.value(Key("ParnoramaMode"), QVariant()).toBool();
    r.oRadiusDisplay = ReadOptBool(s, Key("RadiusDisplay"));

    // Grey conversion: both values or the neutral filter.
    if (s.contains(Key("GreyScaleColor")) && s.contains(Key("GreyScaleSaturation"))) {
        // With both keys present, each value is repaired on its own: an unreadable hue becomes
        // 0.5, an unreadable saturation 0, and anything outside 0..1 is clamped. Unreadable hue
        // with saturation 1.4 gives 0.5 and 1.0. If either key is missing, both optionals stay
        // empty.
        r.oGreyHue = std::clamp(ReadFloat(s, Key("GreyScaleColor"), 0.5f), 0.0f, 1.0f);
        r.oGreySaturation = std::clamp(ReadFloat(s, Key("GreyScaleSaturation"), 0.0f), 0.0f, 1.0f);
    }

    // The film type follows the filter stack unless the project says otherwise.
    r.iFilmTypPrePost =
        s.contains(Key("FilmTypPrePost")) ? (s.value(Key("FilmTypPrePost"), QVariant()).toInt() != 0 ? 1 : 0) : 1;

    // These two modes are only read; Write stores neither, so they are present only when the
    // settings already carry the keys.
    r.oExpertMode = ReadOptBool(s, Key("SplittedModeExpertChecked"));
    r.oFinishMode = ReadOptBool(s, Key("SplittedModeFinishChecked"));

    // Stencils. The count comes from the file: a damaged or hostile value
    // must not make loading run for ages, so it is bounded by the painter's
    // capacity, and a negative or unreadable count loads none.
    if (s.contains(Key("StencilAmount"))) {
        bool ok = false;
        const qlonglong stored = s.value(Key("StencilAmount"), QVariant()).toLongLong(&ok);
        // The count is read as 64 bits and clamped before it is narrowed to int, so 5000000000
        // becomes kMaxStencils instead of wrapping to some other number, and -3 becomes 0. The
        // reserve and the loop below both rely on this bound.
        const int n = ok ? static_cast<int>(std::clamp<qlonglong>(stored, 0, kMaxStencils)) : 0;
        r.vecStencils.reserve(std::size_t(n));
        for (int i = 0; i < n; ++i) {
            // Declared inside the loop so that each stencil starts from the initial values. A key
            // missing in one group then keeps that initial value and does not inherit the previous
            // stencil's.
            SStencilData d;
            const QString g = QStringLiteral("Stencil%1/").arg(i);
            // Coordinates went through float precision when read.
            auto coordinate = [&](const char *name, double &field) {
                const QString k = Key(g + QLatin1String(name));
                // The round trip can change a double: 0.1 returns as about 0.1000000015. Since
                // SameStencil compares exactly, a stencil read back may differ from the one that
                // was written. An unreadable value keeps the initial one.
                if (s.contains(k))
                    field = static_cast<double>(ReadFloat(s, k, static_cast<float>(field)));
            };
            coordinate("srcx", d.dSrcX);
            coordinate("srcy", d.dSrcY);
            if (s.contains(Key(g + "radius")))
                d.fRadius = ReadFloat(s, Key(g + "radius"), d.fRadius);
            if (s.contains(Key(g + "opacity")))
                d.fOpacity = ReadFloat(s, Key(g + "opacity"), d.fOpacity);
            if (s.contains(Key(g + "findbestmatch")))
                d.bFindBestMatch = s.value(Key(g + "findbestmatch"), QVariant()).toBool();
            coordinate("dstx", d.dDstX);
            coordinate("dsty", d.dDstY);
            r.vecStencils.push_back(d);
        }
    }

    ReadBools(s, "m_pSharpenPresetCat%1Button", 1, r.aoSharpenPresetCat);
    // An index that can't be converted reads as 0, not as absent, because toInt returns 0 on
    // failure.
    if (s.contains(Key("m_pSharpenPresetComboBox")))
        r.oSharpenPresetIndex = s.value(Key("m_pSharpenPresetComboBox"), QVariant()).toInt();
    ReadSliders(s, kSharpenGeneralKeys, r.aoSharpenGeneral);
    ReadBools(s, "m_pSharpenCategory%1Button", 1, r.aoSharpenMethod);
    ReadBools(s, "m_pSharpenRGB%1Button", 0, r.aoSharpenRGB);
    r.oSharpenCat1Lum = ReadOptBool(s, Key("m_pSharpenCat1TypLumButton"));
    r.oSharpenCat1RGB = ReadOptBool(s, Key("m_pSharpenCat1TypRGBButton"));
    ReadSliders(s, kSharpenCat1Keys, r.aoSharpenCat1);
    ReadSliders(s, kSharpenCat2Keys, r.aoSharpenCat2);
    r.oSharpenCat2RGBMode = ReadOptBool(s, Key("m_pSharpenCat2RGBModeButton"));
    ReadBools(s, "m_pSharpenCat2PrimeButton%1", 1, r.aoSharpenPrime);
    ReadSliders(s, kSharpenCat3Keys, r.aoSharpenCat3);

    for (int i = 0; i < kSharpenCategories; ++i) {
        for (const SRememberedKey &k : kRemembered) {
            const QString key = Key(QString::fromLatin1(k.key).arg(i));
            // Skipping leaves the optional empty, so a category the project doesn't mention is not
            // mistaken for one remembered as false or 0.
            if (!s.contains(key))
                continue;
            // Tests the kinds in the same order as Write. Only the float arrays are limited to
            // 0..1; flags and indices are taken as converted.
            if (k.flags)
                (r.*k.flags)[i] = s.value(key, QVariant()).toBool();
            else if (k.ints)
                (r.*k.ints)[i] = s.value(key, QVariant()).toInt();
            else
                (r.*k.floats)[i] = ReadOptFraction(s, key);
        }
    }

    for (int i = 0; i < 3; ++i)
        r.aoGrainAnalog[i] = ReadOptBool(s, Key(kGrainAnalogKeys[i]));
    r.oGrainAnalogRandom = ReadOptFraction(s, Key("m_pGrainAnalogRandomValue"));
    ReadBools(s, "m_pGrainAnalogFormButton%1", 1, r.aoGrainAnalogForm);
    r.oGrainAnalogCenterISO = ReadOptFraction(s, Key("m_pGrainAnalogCenterISOSlider"));
    r.oGrainAnalogISO = ReadOptFraction(s, Key("m_pGrainAnalogISOSlider"));
    r.oGrainAnalogSize = ReadOptFraction(s, Key("m_pGrainAnalogSizeSlider"));
    ReadBools(s, "m_pGrainAnalogMaskButton%1", 1, r.aoGrainAnalogMask);
    for (int i = 0; i < 3; ++i)
        r.aoGrainFraktal[i] = ReadOptBool(s, Key(kGrainFraktalKeys[i]));
    r.oGrainFraktalRandom = ReadOptFraction(s, Key("m_pGrainFraktalRandomValue"));
    r.oGrainFraktalISO = ReadOptFraction(s, Key("m_pGrainFraktalISOSlider"));
    r.oGrainFraktalCenterISO = ReadOptFraction(s, Key("m_pGrainFraktalCenterISOSlider"));
    r.oGrainFraktalIteration = ReadOptFraction(s, Key("m_pGrainFraktalIterationSlider"));

    r.oStencilActive = ReadOptBool(s, Key("StencilActive"));
    r.oSelectivePainterActive = ReadOptBool(s, Key("SelectivePainterActive"));
    // The film type choice, the tone-mapping mode, the structure assistant,
    // the optimizer and the magnifier start over whatever the project holds.
    return r;
}

// Covers the fields that Write stores and also the two modes that are only read. Floats are
// compared exactly, so a record holding a NaN would not even equal itself.
bool SPostProcessingDockProject::operator==(const SPostProcessingDockProject &o) const
{
    // Has to come before the loop, which indexes both lists up to the size of this one.
    if (vecStencils.size() != o.vecStencils.size())
        return false;
    for (std::size_t i = 0; i < vecStencils.size(); ++i)
        if (!SameStencil(vecStencils[i], o.vecStencils[i]))
            return false;
    // Compared one type at a time, because SameArray applies == to the elements, and for a
    // two-dimensional array those would be arrays, which == does not compare by content.
    for (int t = 0; t < kStructureTypes; ++t)
        if (!SameArray(afStructureRecover[t], o.afStructureRecover[t]))
            return false;
    for (const SRememberedKey &k : kRemembered) {
        // Chooses the array by the pointer that is set, with floats as the remaining case, just as
        // Write and Read do.
        if (k.flags  ? !SameArray(this->*k.flags, o.*k.flags)
            : k.ints ? !SameArray(this->*k.ints, o.*k.ints)
                     : !SameArray(this->*k.floats, o.*k.floats))
            return false;
    }
    // Each field outside the stencils, the recover values and the remembered table is named here
    // by hand. A new field must be added, or records that differ only in it compare as equal.
    return bToneMappingOpen == o.bToneMappingOpen && bFilterOpen == o.bFilterOpen && oRadarOpen == o.oRadarOpen &&
           SameArray(aoFilterButtons, o.aoFilterButtons) && oMaskButton == o.oMaskButton &&
           oPanoramaButton == o.oPanoramaButton && bPanoramaMode == o.bPanoramaMode &&
           oRadiusDisplay == o.oRadiusDisplay && oExpertMode == o.oExpertMode && oFinishMode == o.oFinishMode &&
           oGreyHue == o.oGreyHue && oGreySaturation == o.oGreySaturation && oFilmTyp == o.oFilmTyp &&
           iFilmTypPrePost == o.iFilmTypPrePost && oFilmTypIntensity == o.oFilmTypIntensity &&
           oFilmTypGraining == o.oFilmTypGraining && iTonemappingMultipleMode == o.iTonemappingMultipleMode &&
           oTonemappingEdgeProtect == o.oTonemappingEdgeProtect &&
           SameArray(aoSharpenPresetCat, o.aoSharpenPresetCat) && oSharpenPresetIndex == o.oSharpenPresetIndex &&
           SameArray(aoSharpenGeneral, o.aoSharpenGeneral) && SameArray(aoSharpenMethod, o.aoSharpenMethod) &&
           SameArray(aoSharpenRGB, o.aoSharpenRGB) && oSharpenCat1Lum == o.oSharpenCat1Lum &&
           oSharpenCat1RGB == o.oSharpenCat1RGB && SameArray(aoSharpenCat1, o.aoSharpenCat1) &&
           SameArray(aoSharpenCat2, o.aoSharpenCat2) && oSharpenCat2RGBMode == o.oSharpenCat2RGBMode &&
           SameArray(aoSharpenPrime, o.aoSharpenPrime) && SameArray(aoSharpenCat3, o.aoSharpenCat3) &&
           SameArray(aoGrainAnalog, o.aoGrainAnalog) && oGrainAnalogRandom == o.oGrainAnalogRandom &&
           SameArray(aoGrainAnalogForm, o.aoGrainAnalogForm) && oGrainAnalogCenterISO == o.oGrainAnalogCenterISO &&
           oGrainAnalogISO == o.oGrainAnalogISO && oGrainAnalogSize == o.oGrainAnalogSize &&
           SameArray(aoGrainAnalogMask, o.aoGrainAnalogMask) && SameArray(aoGrainFraktal, o.aoGrainFraktal) &&
           oGrainFraktalRandom == o.oGrainFraktalRandom && oGrainFraktalISO == o.oGrainFraktalISO &&
           oGrainFraktalCenterISO == o.oGrainFraktalCenterISO && oGrainFraktalIteration == o.oGrainFraktalIteration &&
           bHasStructure == o.bHasStructure && iStructureType == o.iStructureType &&
           fStructureSmooth == o.fStructureSmooth && SameArray(afStructureValues, o.afStructureValues) &&
           oOptimizeOpacity == o.oOptimizeOpacity && SameArray(aoOptimizerChecked, o.aoOptimizerChecked) &&
           SameArray(afOptimizerTrend, o.afOptimizerTrend) && oStencilActive == o.oStencilActive &&
           oSelectivePainterActive == o.oSelectivePainterActive && fRadarActualX == o.fRadarActualX &&
           fRadarActualY == o.fRadarActualY && iRadarMode == o.iRadarMode && fRadarLastX == o.fRadarLastX &&
           fRadarLastY == o.fRadarLastY && bRadarLocked == o.bRadarLocked;
}
