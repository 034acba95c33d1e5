/*
 * Keeps the RAW adjustment settings in numbered slots and moves them to and from a QSettings file.
 * SlotOf turns an enumerator into a slot number, GetValuePtr turns that into an address, and
 * GetValue and SetValue build on it, so index checks and clamping to 0..1 sit on one path. Store
 * and Restore walk both enums with the enumerator names as keys and pass over values that
 * CRawModuleContentManagement reports as inactive. Restore does not report a bad file; IsValid has
 * to be asked afterwards.
 */
#include "srawmoduledata.h"
#include "mp_log.h"

#include "crawmodulecontentmanagement.h"

#include "helper/helper_markers.h"
#include "helper/helper_types.h"

#include <QSettings>
#include <QVariant>

#include <cmath>
#include <cstdio>

// Both names are part of every key in the file. With another name here, existing files would read
// as if their entries were missing.
const char *const SRawModuleData::pcHEADER_SECTION = "Header";
const char *const SRawModuleData::pcPARAM_SECTION = "Param";

namespace {

// Indexed by enumerator, so the order has to follow EValueFloat exactly. The texts are also the
// keys in the settings file: after renaming one, Restore no longer finds the stored value and
// takes the default. A name left out at the end would still compile and leave a null pointer in
// the array.
const char *const kFloatNames[SRawModuleData::eVALUE_FLOAT_COUNT] = {"eWHITEBALANCE_TEMPERATURE",
                                                                     "eWHITEBALANCE_RED",
                                                                     "eWHITEBALANCE_GREEN",
                                                                     "eWHITEBALANCE_BLUE",
                                                                     "eDENOISE_QUALITY",
                                                                     "eDENOISE_NOISE",
                                                                     "eDENOISE_COLOR",
                                                                     "eDENOISE_COLORCLOUDS",
                                                                     "eDENOISE_BANDING",
                                                                     "eDENOISE_SMOOTH",
                                                                     "eDENOISE_HOTPIXEL",
                                                                     "eDENOISE_SHARPEN",
                                                                     "eCOLORBALANCE_CR",
                                                                     "eCOLORBALANCE_MG",
                                                                     "eCOLORBALANCE_YB",
                                                                     "eCOLORBALANCE_WHITE",
                                                                     "eCOLORBALANCE_WHITE_CR",
                                                                     "eCOLORBALANCE_WHITE_MG",
                                                                     "eCOLORBALANCE_WHITE_YB",
                                                                     "eCOLORBALANCE_BLACK",
                                                                     "eCOLORBALANCE_BLACK_CR",
                                                                     "eCOLORBALANCE_BLACK_MG",
                                                                     "eCOLORBALANCE_BLACK_YB",
                                                                     "eEXPOSE_BRILLIANCE",
                                                                     "eEXPOSE_GAMMA",
                                                                     "eEXPOSE_DYN_BRIGHTNESS",
                                                                     "eEXPOSE_CONTRAST",
                                                                     "eEXPOSE_SHADOWS",
                                                                     "eEXPOSE_LIGHTS",
                                                                     "eEXPOSE_BLACKPOINT",
                                                                     "eEXPOSE_WHITEPOINT",
                                                                     "eDETAIL_CLARITY",
                                                                     "eDETAIL_CLARITY_SHADOWS",
                                                                     "eDETAIL_CLARITY_MIDTONES",
                                                                     "eDETAIL_CLARITY_LIGHTS",
                                                                     "eDETAIL_MICRODETAIL",
                                                                     "eDETAIL_MICRODETAIL_SHADOWS",
                                                                     "eDETAIL_MICRODETAIL_MIDTONES",
                                                                     "eDETAIL_MICRODETAIL_LIGHTS",
                                                                     "eCOLOR_CA_GREEN",
                                                                     "eCOLOR_CA_BLUE",
                                                                     "eCOLOR_CA_RED",
                                                                     "eCOLOR_ABERRATION",
                                                                     "eCOLOR_DYNAMIC",
                                                                     "eCOLOR_INTENSITY",
                                                                     "eCOLOR_SHADOWS",
                                                                     "eCOLOR_LIGHTS",
                                                                     "ePALETTE_RED",
                                                                     "ePALETTE_ORANGE",
                                                                     "ePALETTE_YELLOW",
                                                                     "ePALETTE_GREEN",
                                                                     "ePALETTE_CYAN",
                                                                     "ePALETTE_BLUE",
                                                                     "ePALETTE_PURPLE",
                                                                     "ePALETTE_MAGENTA",
                                                                     "eDISTORTION_VIGNETTE",
                                                                     "eDISTORTION_LENS",
                                                                     "eDISTORTION_ROTATE",
                                                                     "eDISTORTION_VERTICAL",
                                                                     "eDISTORTION_HORIZONTAL",
                                                                     "eDISTORTION_ZOOM",
                                                                     "eDISTORTION_TRAPEZH",
                                                                     "eDISTORTION_TRAPEZV",
                                                                     "eDISTORTION_STRETCHV",
                                                                     "eDISTORTION_STRETCHH",
                                                                     "eDISTORTION_ASPECT",
                                                                     "eDISTORTION_SCROLLH",
                                                                     "eDISTORTION_SCROLLV",
                                                                     "eFX_FOG",
                                                                     "eFX_HIGHLIGHTS",
                                                                     "eFX_GAUSS_BLUR",
                                                                     "eFX_AURA",
                                                                     "eFX_SEPIA",
                                                                     "eFX_GRAIN",
                                                                     "eFX_ND_TOP",
                                                                     "eFX_ND_BOTTOM",
                                                                     "eFX_ND_LEFT",
                                                                     "eFX_ND_RIGHT"};

// Indexed by EValueBool, and used as file keys in the same way as the float names.
const char *const kBoolNames[SRawModuleData::eVALUE_BOOL_COUNT] = {"eDISTORTION_AUTOFIT", "ePANORAMA_MODE"};

// From enumerator 68 on, the enum and the block's slots part ways: the
// automatic fit sits at slot 68 and the effects follow in their own order.
const int kFloatSlotsFrom68[SRawModuleData::eVALUE_FLOAT_COUNT - 68] = {69, 70, 73, 74, 71, 72, 75, 76, 77, 78};
// The floats take slots 0..67 and 69..78, and the switches take the two that remain, 68 and 79.
// Any change has to keep the numbers distinct, or two values would overwrite each other.
const int kBoolSlots[SRawModuleData::eVALUE_BOOL_COUNT] = {68, 79};

// QSettings reads the slash as a group separator, so in an INI file "Param/eFX_FOG" is the entry
// eFX_FOG under [Param].
QString ParamKey(const QString &name) { return QString::fromLatin1(SRawModuleData::pcPARAM_SECTION) + "/" + name; }

QString HeaderKey(const char *name)
{
    return QString::fromLatin1(SRawModuleData::pcHEADER_SECTION) + "/" + QString::fromLatin1(name);
}

// IsActive and DefaultOf exist once per enum so that the WriteToSettings and ReadFromSettings
// templates can use one body for floats and switches.
bool IsActive(SRawModuleData::EValueFloat e) { return CRawModuleContentManagement::sIsValueActive(e); }

bool IsActive(SRawModuleData::EValueBool e) { return CRawModuleContentManagement::sIsValueActive(e); }

float DefaultOf(const SRawModuleData &d, SRawModuleData::EValueFloat e) { return d.GetValue(e); }

bool DefaultOf(const SRawModuleData &d, SRawModuleData::EValueBool e) { return d.GetValue(e); }

// A version number from the header: a non-number reads as 0, which makes
// the record invalid rather than some arbitrary version.
qint32 ReadInt(const QSettings &settings, const QString &key)
{
    bool ok = false;
    // A missing key gives the number 0 with ok true, while text such as "abc" gives ok false; both
    // end as 0.
    const int v = settings.value(key, 0).toInt(&ok);
    return ok ? v : 0;
}

} // namespace

// A new record holds zeros, not the defaults of the panel; those come from
// CRawModuleValueContainer::GetDefaultData.
SRawModuleData::SRawModuleData() { Clr(); }

void SRawModuleData::Clr()
{
    // The version alone would pass IsValid, but the pcEMPTY name below makes a cleared record fail
    // until it is given a name.
    iVersionMajor = 1;
    iVersionMinor = 0;
    strName = QString::fromLatin1(Helper::pcEMPTY);
    strHash = QString::fromLatin1(Helper::pcEMPTY);
    // Goes by enumerator rather than by slot, so that each slot is written through its own member:
    // f for a float, i for a switch.
    for (int i = 0; i < eVALUE_FLOAT_COUNT; ++i)
        SetValue(static_cast<EValueFloat>(i), 0.0f);
    for (int i = 0; i < eVALUE_BOOL_COUNT; ++i)
        SetValue(static_cast<EValueBool>(i), false);
}

// Returns -1 for an enumerator out of range. GetValuePtr turns that into a null pointer, so
// reading such a value gives 0 and writing it does nothing.
int SRawModuleData::SlotOf(EValueFloat e)
{
    if (!Helper::MathIsIndexValid(int(e), int(eVALUE_FLOAT_COUNT)))
        return -1;
    // Enumerator 67 keeps slot 67, 68 goes to slot 69, and 70 goes to kFloatSlotsFrom68[2], which
    // is slot 73.
    return e < 68 ? int(e) : kFloatSlotsFrom68[e - 68];
}

int SRawModuleData::SlotOf(EValueBool e)
{
    if (!Helper::MathIsIndexValid(int(e), int(eVALUE_BOOL_COUNT)))
        return -1;
    return kBoolSlots[e];
}

// The pointer leads straight into the record: writing through it bypasses the clamp and the NaN
// check of SetValue, and it must not outlive the record.
float *SRawModuleData::GetValuePtr(EValueFloat e)
{
    const int s = SlotOf(e);
    return s < 0 ? nullptr : &slot[s].f;
}

const float *SRawModuleData::GetValuePtr(EValueFloat e) const
{
    // The non-const overload only computes an address and changes nothing, and the result becomes
    // const again on return.
    return const_cast<SRawModuleData *>(this)->GetValuePtr(e);
}

// Switches are kept as integers in the slot's i member, so a pointer from here must not be used
// for a float value.
qint32 *SRawModuleData::GetValuePtr(EValueBool e)
{
    const int s = SlotOf(e);
    return s < 0 ? nullptr : &slot[s].i;
}

const qint32 *SRawModuleData::GetValuePtr(EValueBool e) const
{
    return const_cast<SRawModuleData *>(this)->GetValuePtr(e);
}

// Checks the range again on reading, because a slot can be filled without SetValue, through
// GetValuePtr or CopySettings. A slot holding 1.7 reads as 1.0, and a NaN reads as 0.
float SRawModuleData::GetValue(EValueFloat e) const
{
    const float *p = GetValuePtr(e);
    if (p == nullptr || std::isnan(*p))
        return 0.0f;
    return Helper::MathClamp<float>(*p, 0.0f, 1.0f);
}

void SRawModuleData::SetValue(EValueFloat e, float value)
{
    float *p = GetValuePtr(e);
    if (p == nullptr)
        return;
    // A clamp lets a NaN through; it stores as the lower end instead.
    *p = std::isnan(value) ? 0.0f : Helper::MathClamp<float>(value, 0.0f, 1.0f);
}

bool SRawModuleData::GetValue(EValueBool e) const
{
    const qint32 *p = GetValuePtr(e);
    // Any non-zero integer counts as on, though SetValue stores only 0 or 1.
    return p != nullptr && *p != 0;
}

void SRawModuleData::SetValue(EValueBool e, bool value)
{
    qint32 *p = GetValuePtr(e);
    if (p != nullptr)
        *p = value ? 1 : 0;
}

// The index check has to come before the table access. An enumerator out of range gives pcUNKNOWN
// instead of a read past the array.
QString SRawModuleData::GetValueName(EValueFloat e) const
{
    if (!Helper::MathIsIndexValid(int(e), int(eVALUE_FLOAT_COUNT)))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return QString::fromLatin1(kFloatNames[e]);
}

QString SRawModuleData::GetValueName(EValueBool e) const
{
    if (!Helper::MathIsIndexValid(int(e), int(eVALUE_BOOL_COUNT)))
        return QString::fromLatin1(Helper::pcUNKNOWN);
    return QString::fromLatin1(kBoolNames[e]);
}

// Assigns only the MP_RAWADJUST_DATA base, so members that SRawModuleData declares itself keep
// their contents. The block is taken over as it is, without the clamping of SetValue.
void SRawModuleData::CopySettings(const SRawModuleData &other)
{
    static_cast<MP_RAWADJUST_DATA &>(*this) = other.GetBlock();
}

// Compares what GetValue returns, not the raw slots, so slots holding 1.0 and 1.7 count as equal.
// Name, hash and version play no part.
bool SRawModuleData::AreSettingsEqual(const SRawModuleData &other) const
{
    for (int i = 0; i < eVALUE_FLOAT_COUNT; ++i) {
        const EValueFloat e = static_cast<EValueFloat>(i);
        if (!Helper::MathIsEqualFlt(GetValue(e), other.GetValue(e)))
            return false;
    }
    for (int i = 0; i < eVALUE_BOOL_COUNT; ++i) {
        const EValueBool e = static_cast<EValueBool>(i);
        if (GetValue(e) != other.GetValue(e))
            return false;
    }
    return true;
}

// Judges the header only; the values need no check here because SetValue has already brought them
// into range. The tests run in the order name, hash, major version, and the trace names just the
// first that fails. The minor version is not tested.
bool SRawModuleData::IsValid(const QString &expectedHash) const
{
    if (strName == QLatin1String(Helper::pcEMPTY)) {
        qCDebug(lcTrace, "%s", qPrintable("strName isn't valid: " + strName));
        return false;
    }
    // The hash must match the caller's exactly, so a record stored for another hash is refused
    // even when its name and version are good.
    if (strHash != expectedHash) {
        qCDebug(lcTrace, "%s", qPrintable("strHash isn't valid: " + strHash));
        return false;
    }
    // Zero is what ReadInt returns for a missing or unreadable version, so such a file is refused
    // here.
    if (iVersionMajor <= 0) {
        qCDebug(lcTrace, "%s", qPrintable("iVersionMajor isn't valid: " + QString::number(iVersionMajor)));
        return false;
    }
    return true;
}

template <typename E>
void SRawModuleData::WriteToSettings(E e, QSettings &settings) const
{
    const QString name = GetValueName(e);
    // Skipping does not remove a key: an entry that the settings already hold for an inactive
    // value stays there, and reading ignores it while the value is inactive.
    if (!IsActive(e)) {
        qCDebug(lcTrace, "%s",
                qPrintable("  SRawModuleData::WriteToSettings() -> Skipping unused value '" + name + "'."));
        return;
    }
    // A float goes in as a single-precision variant, so it reads back bit
    // for bit; a switch is written as "true" or "false".
    settings.setValue(ParamKey(name), QVariant::fromValue(GetValue(e)));
}

template <typename E>
void SRawModuleData::ReadFromSettings(E e, const QSettings &settings, const SRawModuleData &defaults)
{
    const QString name = GetValueName(e);
    if (!IsActive(e)) {
        qCDebug(lcTrace, "%s",
                qPrintable("  SRawModuleData::ReadFromSettings() -> Skipping unused value '" + name +
                           "' -> Using default."));
        // The default is written explicitly, because after Clr the slot would otherwise stay at
        // zero.
        SetValue(e, DefaultOf(defaults, e));
        return;
    }
    // DefaultOf returns float or bool depending on the enum, and that type picks the matching
    // key-based overload below. SetValue then clamps the result, so a stored 1.7 arrives as 1.0.
    SetValue(e, ReadFromSettings(settings, ParamKey(name), DefaultOf(defaults, e)));
}

// The template bodies are in this source file and use its local helpers, so other source files can
// link only against the instances listed here.
template void SRawModuleData::WriteToSettings<SRawModuleData::EValueFloat>(EValueFloat, QSettings &) const;
template void SRawModuleData::WriteToSettings<SRawModuleData::EValueBool>(EValueBool, QSettings &) const;
template void SRawModuleData::ReadFromSettings<SRawModuleData::EValueFloat>(EValueFloat, const QSettings &,
                                                                            const SRawModuleData &);
template void SRawModuleData::ReadFromSettings<SRawModuleData::EValueBool>(EValueBool, const QSettings &,
                                                                           const SRawModuleData &);

// Returns the number unclamped; bringing it into 0..1 is left to SetValue in the caller.
float SRawModuleData::ReadFromSettings(const QSettings &settings, QString key, float defaultValue)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return defaultValue;
    // A profile file is outside input: text that is no (finite) number
    // takes the default, never some value the caller did not expect.
    bool ok = false;
    const float f = v.toFloat(&ok);
    // Qt converts the texts "nan" and "inf" with ok true, so ok alone would let them through.
    if (!ok || !std::isfinite(f))
        return defaultValue;
    return f;
}

// Spells out the accepted texts instead of relying on QVariant::toBool, which takes any text other
// than an empty one, "0" or "false" as true. A stored "no" would then switch the option on; here
// it gives the default.
bool SRawModuleData::ReadFromSettings(const QSettings &settings, QString key, bool defaultValue)
{
    const QVariant v = settings.value(key);
    if (!v.isValid())
        return defaultValue;
    // A value set earlier on the same QSettings object can still be a real bool, while one loaded
    // from an INI file arrives as text.
    if (v.metaType().id() == QMetaType::Bool)
        return v.toBool();
    // Trimming and lower case let a hand-edited " TRUE " count as true. An integer 1 or 0 also
    // matches after the conversion to text, while a 2 falls through to the default.
    const QString text = v.toString().trimmed().toLower();
    if (text == QLatin1String("true") || text == QLatin1String("1"))
        return true;
    if (text == QLatin1String("false") || text == QLatin1String("0"))
        return false;
    return defaultValue;
}

// Writes the record without asking IsValid, so one that still has the pcEMPTY name is stored too
// and fails the check when it is read back. QSettings may hold the changes in memory until it is
// synced or destroyed, so the file can lag behind this call.
void SRawModuleData::Store(QSettings &settings) const
{
    settings.setValue(HeaderKey("iVersionMajor"), iVersionMajor);
    settings.setValue(HeaderKey("iVersionMinor"), iVersionMinor);
    settings.setValue(HeaderKey("strName"), strName);
    settings.setValue(HeaderKey("strHash"), strHash);
    qCDebug(lcTrace, "%s", qPrintable("SRawModuleData::Store() -> File: " + settings.fileName()));
    for (int i = 0; i < eVALUE_FLOAT_COUNT; ++i)
        WriteToSettings(static_cast<EValueFloat>(i), settings);
    for (int i = 0; i < eVALUE_BOOL_COUNT; ++i)
        WriteToSettings(static_cast<EValueBool>(i), settings);
}

// Replaces the whole record. With an empty file the major version becomes 0, name and hash become
// pcEMPTY and each value takes its default, so the settings are usable while IsValid returns
// false.
void SRawModuleData::Restore(const QSettings &settings, const SRawModuleData &defaultsIn)
{
    // The defaults may be this very record: keep them before clearing.
    const SRawModuleData defaults = defaultsIn;
    Clr();
    // A missing version overwrites the 1 set by Clr with 0; keeping the 1 would let a file without
    // a version pass that test.
    iVersionMajor = ReadInt(settings, HeaderKey("iVersionMajor"));
    iVersionMinor = ReadInt(settings, HeaderKey("iVersionMinor"));
    strName = settings.value(HeaderKey("strName"), QString::fromLatin1(Helper::pcEMPTY)).toString();
    strHash = settings.value(HeaderKey("strHash"), QString::fromLatin1(Helper::pcEMPTY)).toString();
    qCDebug(lcTrace, "%s", qPrintable("SRawModuleData::Restore() -> File: " + settings.fileName()));
    // Entries are looked up by name, so their order in the file does not matter and unknown keys
    // are ignored.
    for (int i = 0; i < eVALUE_FLOAT_COUNT; ++i)
        ReadFromSettings(static_cast<EValueFloat>(i), settings, defaults);
    for (int i = 0; i < eVALUE_BOOL_COUNT; ++i)
        ReadFromSettings(static_cast<EValueBool>(i), settings, defaults);
}
