// The crop settings record: defaults, save/load round trip, sides clamped
// into 0..1, and stored values that are no numbers or out of range.
#include "tools/scropdata.h"
#include "tools/scropresult.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <limits>

namespace {

// Serves three callers: a fresh record, the one inside SCropResult, and a filled record read from
// empty settings. A field added to the record needs a line here to be covered in all of them.
void ExpectDefaults(const SCropData &d)
{
    EXPECT_FALSE(d.bIsCropUsed);
    EXPECT_TRUE(d.RRectCropRel == Helper::SRangedRectRel(0, 0, 1, 1));
    EXPECT_FLOAT_EQ(d.fAspectRatio, -1.0f);
    EXPECT_FLOAT_EQ(d.fHelperRatio, -1.0f);
    EXPECT_FALSE(d.bCenterEnabled || d.bFlipHelperX || d.bFlipHelperY || d.bHasBackground);
    EXPECT_EQ(d.eHelper, SCropData::eHELPER_NONE);
    EXPECT_EQ(d.AspectRatio.m_eRatio, CAspectRatio::eRATIO_FREE);
    EXPECT_TRUE(d.bIsBottom);
    EXPECT_EQ(d.eTextSize, SCropData::eTXT_NORMAL);
    EXPECT_TRUE(d.strText.isEmpty());
    EXPECT_EQ(d.strFontName, QString("Arial"));
}

} // namespace

TEST(CropData, DefaultsAndResult)
{
    ExpectDefaults(SCropData());
    SCropResult r;
    // A result nobody has filled in counts as cancelled.
    EXPECT_TRUE(r.bCancelled);
    ExpectDefaults(r.CropData);
}

TEST(CropData, SaveLoadRoundTrip)
{
    QTemporaryDir dir;
    QSettings s(dir.path() + "/p.ini", QSettings::IniFormat);
    SCropData d;
    d.bIsCropUsed = true;
    d.RRectCropRel.Set(0.1f, 0.2f, 0.7f, 0.9f);
    d.AspectRatio.SetFixedAB(1.5f, 1.0f);
    // The fixed pair is set although another ratio kind is selected next, so the check of
    // m_fFixedA shows that the pair is saved even while it is not in use.
    d.AspectRatio.Set(CAspectRatio::eRATIO_DIN_01);
    d.fAspectRatio = d.AspectRatio.Ratio();
    d.fHelperRatio = 0.33333334f;
    // Only one of the two flips is set, so mixed-up X and Y keys would show.
    d.bCenterEnabled = d.bFlipHelperY = true;
    d.eHelper = SCropData::eHELPER_SPIRAL;
    d.bIsBottom = false;
    d.bHasBackground = true;
    d.eTextSize = SCropData::eTXT_LARGE;
    d.strText = "Brücke am Abend";
    d.strFontName = "DejaVu Sans";
    // Write adds its own SCropData group below the caller's group, so Read needs the same outer
    // group. The group is closed before the checks because value() puts the open group in front of
    // its key.
    s.beginGroup("CCropWindow");
    d.Write(s);
    s.endGroup();
    // Enums are stored by name, so renaming an enumerator changes the stored format.
    EXPECT_EQ(s.value("CCropWindow/SCropData/eHelper").toString(), QString("eHELPER_SPIRAL"));
    EXPECT_EQ(s.value("CCropWindow/SCropData/CAspectRatio/m_eRatio").toString(), QString("eRATIO_DIN_01"));
    EXPECT_EQ(s.value("CCropWindow/SCropData/fAspectRatio").metaType().id(), QMetaType::Float);

    SCropData back;
    s.beginGroup("CCropWindow");
    back.Read(s);
    s.endGroup();
    EXPECT_TRUE(back.bIsCropUsed);
    EXPECT_TRUE(back.RRectCropRel == d.RRectCropRel);
    EXPECT_FLOAT_EQ(back.fAspectRatio, d.fAspectRatio);
    EXPECT_FLOAT_EQ(back.fHelperRatio, d.fHelperRatio);
    EXPECT_TRUE(back.bCenterEnabled && back.bFlipHelperY && !back.bFlipHelperX);
    EXPECT_EQ(back.eHelper, SCropData::eHELPER_SPIRAL);
    EXPECT_EQ(back.AspectRatio.m_eRatio, CAspectRatio::eRATIO_DIN_01);
    EXPECT_FLOAT_EQ(back.AspectRatio.m_fFixedA, 1.5f);
    EXPECT_FALSE(back.bIsBottom);
    EXPECT_TRUE(back.bHasBackground);
    EXPECT_EQ(back.eTextSize, SCropData::eTXT_LARGE);
    EXPECT_EQ(back.strText, d.strText);
    EXPECT_EQ(back.strFontName, d.strFontName);

    // An empty settings object gives the defaults.
    QSettings empty(dir.path() + "/e.ini", QSettings::IniFormat);
    // The record still holds the round trip's values, so this passes only if Read resets a field
    // whose key is missing.
    back.Read(empty);
    ExpectDefaults(back);
}

TEST(CropData, OutsideValuesAreClampedOrRefused)
{
    QTemporaryDir dir;
    QSettings s(dir.path() + "/p.ini", QSettings::IniFormat);
    const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
    s.beginGroup("SCropData");
    s.setValue("fRRectCropRelLeft", -0.2f);
    s.setValue("fRRectCropRelRight", 1.5f);
    s.setValue("fRRectCropRelTop", QVariant::fromValue(nan));
    // Minus infinity would clamp to 0; the expected bottom of 1 shows that values that are not
    // finite are refused before clamping.
    s.setValue("fRRectCropRelBottom", QVariant::fromValue(-inf));
    s.setValue("fAspectRatio", 5000.0f);
    s.setValue("fHelperRatio", QVariant::fromValue(inf));
    // Differs from the valid name only in case, and must not match it.
    s.setValue("eHelper", "eHELPER_spiral");
    s.setValue("eTextSize", "huge");
    s.endGroup();
    SCropData d;
    d.Read(s);
    EXPECT_FLOAT_EQ(d.RRectCropRel.Left(), 0.0f);
    EXPECT_FLOAT_EQ(d.RRectCropRel.Right(), 1.0f);
    // Sides that are no numbers keep the whole picture's side.
    EXPECT_FLOAT_EQ(d.RRectCropRel.Top(), 0.0f);
    EXPECT_FLOAT_EQ(d.RRectCropRel.Bottom(), 1.0f);
    // Ratios are not clamped as the sides are: 5000 becomes -1, the default, and not the nearest
    // limit.
    EXPECT_FLOAT_EQ(d.fAspectRatio, -1.0f);
    EXPECT_FLOAT_EQ(d.fHelperRatio, -1.0f);
    EXPECT_EQ(d.eHelper, SCropData::eHELPER_NONE);
    EXPECT_EQ(d.eTextSize, SCropData::eTXT_NORMAL);

    // A kept ratio inside the range stays; a text that is no number reads as 0 (free).
    s.setValue("SCropData/fAspectRatio", 1.0f / 999.0f);
    d.Read(s);
    EXPECT_FLOAT_EQ(d.fAspectRatio, 1.0f / 999.0f);
    s.setValue("SCropData/fAspectRatio", "wide");
    d.Read(s);
    EXPECT_FLOAT_EQ(d.fAspectRatio, 0.0f);
    s.setValue("SCropData/fAspectRatio", QVariant::fromValue(-inf));
    d.Read(s);
    // The read before left 0 here, so -1 proves that a refused value sets the default and does not
    // keep the old one.
    EXPECT_FLOAT_EQ(d.fAspectRatio, -1.0f);
}
