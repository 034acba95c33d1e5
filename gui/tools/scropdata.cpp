/*
 * Keeps the crop settings and stores them in QSettings as one group of named keys. Reset holds the
 * defaults; Read calls it first and then uses each field's default as the fallback for a missing
 * key. Enums are stored by name through the ToString and FromString pairs, so Write and Read must
 * use the same keys, and the name tables must stay as they are for stored settings to be
 * understood again.
 */
#include "scropdata.h"
#include "mp_log.h"

#include <QSettings>

#include <cmath>
#include <cstdio>

namespace {

// Indexed by the enum's value, so the order must follow EHelper.
const char *const kHelperNames[] = {"eHELPER_NONE", "eHELPER_LINES", "eHELPER_SPIRAL"};
const char *const kTextSizeNames[] = {"eTXT_SMALL", "eTXT_NORMAL", "eTXT_LARGE"};

QVariant Float(float v) { return QVariant::fromValue<float>(v); }

// A stored float that is not finite is refused: the fallback stays.
float ReadFloat(QSettings &settings, const char *key, float fallback)
{
    const float v = settings.value(key, Float(fallback)).toFloat();
    return std::isfinite(v) ? v : fallback;
}

} // namespace

// The defaults are written once, in Reset, which sets every field.
SCropData::SCropData() { Reset(); }

void SCropData::Reset()
{
    qCDebug(lcTrace, "SCropData::Reset()");
    bIsCropUsed = false;
    // Left, top, right and bottom as fractions: the crop starts as the whole picture.
    RRectCropRel.Set(0.0f, 0.0f, 1.0f, 1.0f);
    fAspectRatio = -1.0f;
    fHelperRatio = -1.0f;
    bCenterEnabled = false;
    bFlipHelperX = false;
    bFlipHelperY = false;
    eHelper = eHELPER_NONE;
    AspectRatio.Reset();
    bIsBottom = true;
    bHasBackground = false;
    eTextSize = eTXT_NORMAL;
    strText = QString();
    strFontName = QStringLiteral("Arial");
}

QString SCropData::HelperToString(EHelper helper) const
{
    const int i = int(helper);
    // A value outside 0..2 is written as eHELPER_NONE rather than read past the table.
    return QString::fromLatin1(kHelperNames[i >= 0 && i <= 2 ? i : 0]);
}

SCropData::EHelper SCropData::HelperFromString(const QString &text) const
{
    for (int i = 0; i <= 2; ++i)
        if (text == QLatin1String(kHelperNames[i]))
            return EHelper(i);
    // Unknown text, or a different letter case, turns the helper off.
    return eHELPER_NONE;
}

QString SCropData::TextSizeToString(ETextSize size) const
{
    const int i = int(size);
    // Index 1, eTXT_NORMAL, stands in for a value outside the table, the same default as in Reset.
    return QString::fromLatin1(kTextSizeNames[i >= 0 && i <= 2 ? i : 1]);
}

SCropData::ETextSize SCropData::TextSizeFromString(const QString &text) const
{
    for (int i = 0; i <= 2; ++i)
        if (text == QLatin1String(kTextSizeNames[i]))
            return ETextSize(i);
    return eTXT_NORMAL;
}

void SCropData::Write(QSettings &settings) const
{
    settings.beginGroup("SCropData");
    settings.setValue("bIsCropUsed", bIsCropUsed);
    settings.setValue("fRRectCropRelLeft", Float(RRectCropRel.Left()));
    settings.setValue("fRRectCropRelTop", Float(RRectCropRel.Top()));
    settings.setValue("fRRectCropRelRight", Float(RRectCropRel.Right()));
    settings.setValue("fRRectCropRelBottom", Float(RRectCropRel.Bottom()));
    settings.setValue("fAspectRatio", Float(fAspectRatio));
    settings.setValue("fHelperRatio", Float(fHelperRatio));
    settings.setValue("bCenterEnabled", bCenterEnabled);
    settings.setValue("bFlipHelperX", bFlipHelperX);
    settings.setValue("bFlipHelperY", bFlipHelperY);
    settings.setValue("eHelper", HelperToString(eHelper));
    // Saved while the group is open, so its entries land below SCropData; Read loads it at the
    // same place.
    AspectRatio.Save(settings);
    settings.setValue("bIsBottom", bIsBottom);
    settings.setValue("bHasBackground", bHasBackground);
    settings.setValue("eTextSize", TextSizeToString(eTextSize));
    settings.setValue("strText", strText);
    settings.setValue("strFontName", strFontName);
    settings.endGroup();
}

void SCropData::Read(QSettings &settings)
{
    // Without this a key missing from the settings would keep the value of an earlier read instead
    // of the default.
    Reset();
    // The sides are gathered in locals that start at 0, 0, 1 and 1, so a stored left of infinity
    // ends as 0.
    float left = RRectCropRel.Left(), top = RRectCropRel.Top();
    float right = RRectCropRel.Right(), bottom = RRectCropRel.Bottom();
    settings.beginGroup("SCropData");
    bIsCropUsed = settings.value("bIsCropUsed", bIsCropUsed).toBool();
    // Sides that are not numbers keep the full picture's side; the ranges of
    // the rectangle clamp the others into 0..1.
    left = ReadFloat(settings, "fRRectCropRelLeft", left);
    top = ReadFloat(settings, "fRRectCropRelTop", top);
    right = ReadFloat(settings, "fRRectCropRelRight", right);
    bottom = ReadFloat(settings, "fRRectCropRelBottom", bottom);
    fAspectRatio = ReadFloat(settings, "fAspectRatio", fAspectRatio);
    // A kept ratio beyond what the ratio inputs can express is refused; 0 or
    // less means free and stays as stored.
    if (fAspectRatio > 0.0f && !CAspectRatio::IsRatioInRange(fAspectRatio))
        fAspectRatio = -1.0f;
    fHelperRatio = ReadFloat(settings, "fHelperRatio", fHelperRatio);
    bCenterEnabled = settings.value("bCenterEnabled", bCenterEnabled).toBool();
    bFlipHelperX = settings.value("bFlipHelperX", bFlipHelperX).toBool();
    bFlipHelperY = settings.value("bFlipHelperY", bFlipHelperY).toBool();
    // A missing key yields the default's own name, which converts back to eHELPER_NONE.
    eHelper = HelperFromString(settings.value("eHelper", HelperToString(eHelper)).toString());
    AspectRatio.Load(settings);
    bIsBottom = settings.value("bIsBottom", bIsBottom).toBool();
    bHasBackground = settings.value("bHasBackground", bHasBackground).toBool();
    eTextSize = TextSizeFromString(settings.value("eTextSize", TextSizeToString(eTextSize)).toString());
    strText = settings.value("strText", strText).toString();
    strFontName = settings.value("strFontName", strFontName).toString();
    settings.endGroup();
    // ReadFloat has let only finite values through, so the setters never get a not-a-number to
    // clamp.
    RRectCropRel.SetLeft(left);
    RRectCropRel.SetTop(top);
    RRectCropRel.SetRight(right);
    RRectCropRel.SetBottom(bottom);
}
