// The stored records of selective painting: group names, the keys they
// write and read back, the conversion of version 1 files, and stored values
// that are no numbers or out of range.
#include "selectivepainter/csepa_paintparam.h"
#include "selectivepainter/csepa_paintparamset.h"
#include "selectivepainter/ssepa_bufferparam.h"
#include "selectivepainter/ssepa_maskbufferparam.h"
#include "selectivepainter/ssepa_maskparam.h"
#include "selectivepainter/sselectivepainterproject.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

using P = SSePa_ParamBase;

// A settings file in a temporary directory, one per test or per case. The directory is declared
// before the settings, so it is destroyed after them and still exists when they write their last
// values.
struct SIni {
    QTemporaryDir dir;
    std::unique_ptr<QSettings> s;
    SIni() { Reopen(); }
    void Reopen()
    {
        // make_unique builds the new object before the assignment frees the old one, so pending
        // values are written out first.
        if (s)
            s->sync();
        s = std::make_unique<QSettings>(dir.filePath("t.ini"), QSettings::IniFormat);
    }
};

// The file version passed to Load. With major version 2 a record reads only its own group; 1
// starts the conversion of older mask records.
QPair<int, int> V2() { return QPair<int, int>(2, 0); }

} // namespace

TEST(SePaRecords, GroupNames)
{
    struct SCase {
        P::EType type;
        unsigned index;
        const char *group;
    };
    // The index is padded to at least two digits, so 3 becomes 03 while 123 keeps its three
    // digits. kNoIndex leaves the suffix out altogether.
    const SCase cases[] = {
        {P::eParamTypeStandard, 3, "Type_Standard_03"},
        {P::eParamType3D, P::kNoIndex, "Type_3D"},
        {P::ePaintParamComposite, 0, "PaintParam_Composite_00"},
        {P::ePaintParamTexture, 15, "PaintParam_Texture_15"},
        {P::eMaskStandard, 7, "Mask_Standard_07"},
        {P::eMask3D, 1, "Mask_3D_01"},
        {P::eImageComposite, 2, "Image_Composite_02"},
        {P::eMaskTexture, 123, "Mask_Texture_123"},
    };
    for (const SCase &c : cases) {
        SIni ini;
        const P p(c.type, c.index, true);
        ASSERT_TRUE(p.OpenGroup(*ini.s));
        EXPECT_EQ(ini.s->group(), QString(c.group));
        p.CloseGroup(*ini.s);
        // A group left open would become a prefix of every later key, so closing has to lead back
        // to the root.
        EXPECT_TRUE(ini.s->group().isEmpty());
    }
    // Kinds without a group begin none.
    SIni ini;
    // When OpenGroup returns false it has begun nothing, so no CloseGroup belongs to it.
    EXPECT_FALSE(P(P::eParamNone, 0, true).OpenGroup(*ini.s));
    EXPECT_FALSE(P(static_cast<P::EType>(14), 0, true).OpenGroup(*ini.s));
    EXPECT_TRUE(ini.s->group().isEmpty());
}

TEST(SePaRecords, MaskBufferRoundTripAndTypeZeroWritesNothing)
{
    SIni ini;
    SSePa_MaskBufferParam a(P::eMaskComposite, 1, true);
    a.bOccupied = true;
    a.bActive = true;
    a.fIntensityRel = 0.25f;
    a.iLayerFX = 7;
    EXPECT_TRUE(a.Save(*ini.s));
    // The record is marked occupied to show that the kind decides here: without a group to write
    // to, Save reports false whatever the record holds.
    SSePa_MaskBufferParam none(P::eParamNone, P::kNoIndex, true);
    none.bOccupied = true;
    EXPECT_FALSE(none.Save(*ini.s));
    ini.Reopen();
    EXPECT_EQ(ini.s->childGroups(), QStringList{"Mask_Composite_01"});
    // Floats are stored as typed values, not plain numbers.
    EXPECT_EQ(ini.s->value("Mask_Composite_01/fIntensityRel").typeId(), QMetaType::Float);

    SSePa_MaskBufferParam b(P::eMaskComposite, 1, true);
    QPair<int, int> v = V2();
    EXPECT_TRUE(b.Load(*ini.s, v));
    EXPECT_TRUE(b.bOccupied && b.bActive);
    EXPECT_FLOAT_EQ(b.fIntensityRel, 0.25f);
    EXPECT_EQ(b.iLayerFX, 7);
    EXPECT_TRUE(ini.s->group().isEmpty());

    // A missing group leaves the record reset.
    SSePa_MaskBufferParam c(P::eMaskStandard, 2, true);
    // Set beforehand so that the test can tell a reset from a record that was merely left alone.
    c.bActive = true;
    // Load returns true even though the group is missing, so its result does not tell whether
    // stored values were found.
    EXPECT_TRUE(c.Load(*ini.s, v));
    EXPECT_FALSE(c.bActive || c.bOccupied);
    EXPECT_FLOAT_EQ(c.fIntensityRel, 1.0f);
}

TEST(SePaRecords, Version1KeptMaskValuesInTheTypeGroup)
{
    SIni ini;
    // In the older layout one record is spread over two groups of the same index: the occupied
    // flag sits in the Mask group, while the active flag, intensity and layer effect sit in the
    // Type group. Load has to merge both.
    ini.s->setValue("Mask_Composite_01/bOccupied", true);
    ini.s->setValue("Type_Composite_01/bActive", true);
    ini.s->setValue("Type_Composite_01/fIntensityRel", 0.5f);
    ini.s->setValue("Type_Composite_01/iLayerFX", 3);
    ini.s->setValue("Mask_3D_00/bActive", true);
    ini.Reopen();
    QPair<int, int> v1(1, 0);
    SSePa_MaskBufferParam m(P::eMaskComposite, 1, true);
    // The conversion announces itself on standard output, and the exact text is compared below.
    testing::internal::CaptureStdout();
    ASSERT_TRUE(m.Load(*ini.s, v1));
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "SSePa_MaskBufferParam::LoadData() -> Converting saved data from V1.x to V2.x...\n");
    EXPECT_TRUE(m.bOccupied && m.bActive);
    EXPECT_FLOAT_EQ(m.fIntensityRel, 0.5f);
    EXPECT_EQ(m.iLayerFX, 3);
    EXPECT_TRUE(ini.s->group().isEmpty()); // the groups stay balanced

    // 3D records and version 2 files read their own group.
    SSePa_MaskBufferParam d(P::eMask3D, 0, true);
    EXPECT_TRUE(d.Load(*ini.s, v1));
    EXPECT_TRUE(d.bActive);
    QPair<int, int> v2 = V2();
    SSePa_MaskBufferParam m2(P::eMaskComposite, 1, true);
    // Same file, but read as version 2: the Type group is ignored, so bActive stays false although
    // Type_Composite_01 holds true.
    m2.Load(*ini.s, v2);
    EXPECT_TRUE(m2.bOccupied);
    EXPECT_FALSE(m2.bActive);
}

TEST(SePaRecords, MaskParamWritesOnlyItsTypesKeys)
{
    SIni ini;
    SSePa_MaskParam standard(P::eParamTypeStandard, 0);
    SSePa_MaskParam composite(P::eParamTypeComposite, 2);
    SSePa_MaskParam texture(P::eParamTypeTexture, 4);
    composite.strCOM_ImagePath = "/pictures/sky.jpg";
    composite.bCOM_Tiling = true;
    composite.iCOM_OriginalWidth = 3000;
    composite.iCOM_OriginalHeight = 2000;
    composite.fCOM_ZoomRel = 0.75f;
    composite.fCOM_AspectRel = 0.1f;
    texture.iTXT_TextureIdx = 805;
    texture.fTXT_GammaBRel = 0.9f;
    texture.fTXT_ColorSourceRel = 0.2f;
    // A standard record has no keys of its own, so saving it leaves no group behind and only two
    // groups are listed below.
    standard.Save(*ini.s);
    composite.Save(*ini.s);
    texture.Save(*ini.s);
    ini.Reopen();
    EXPECT_EQ(ini.s->childGroups(), (QStringList{"Type_Composite_02", "Type_Texture_04"}));
    ini.s->beginGroup("Type_Composite_02");
    // The count catches keys of another type slipping in. It has to be changed together with the
    // set of stored composite keys, as does the 12 for textures.
    EXPECT_EQ(ini.s->childKeys().size(), 10);
    EXPECT_FALSE(ini.s->contains("iTXT_TextureIdx"));
    ini.s->endGroup();
    ini.s->beginGroup("Type_Texture_04");
    EXPECT_EQ(ini.s->childKeys().size(), 12);
    ini.s->endGroup();

    SSePa_MaskParam c(P::eParamTypeComposite, 2), t(P::eParamTypeTexture, 4);
    QPair<int, int> v = V2();
    c.Load(*ini.s, v);
    t.Load(*ini.s, v);
    EXPECT_EQ(c.strCOM_ImagePath, QString("/pictures/sky.jpg"));
    EXPECT_TRUE(c.bCOM_Tiling);
    EXPECT_FALSE(c.bCOM_AutoAspect);
    EXPECT_EQ(c.iCOM_OriginalWidth, 3000);
    EXPECT_EQ(c.iCOM_OriginalHeight, 2000);
    EXPECT_FLOAT_EQ(c.fCOM_ZoomRel, 0.75f);
    // Files hold a fraction and the getter maps it to the working range: 0.75 gives a zoom of
    // 1.25, and the full 1.0 gives 1.5.
    EXPECT_FLOAT_EQ(c.COM_Zoom(), 1.25f);
    EXPECT_FLOAT_EQ(c.COM_Aspect(), 0.28f);
    EXPECT_FALSE(c.AreParamModified(composite));
    EXPECT_EQ(t.iTXT_TextureIdx, 805);
    EXPECT_FALSE(t.AreParamModified(texture));
    EXPECT_FLOAT_EQ(t.TXT_ColorSource(), 0.2f);
}

TEST(SePaRecords, DefaultsAndGetters)
{
    SSePa_MaskParam p(P::eParamTypeTexture, 0);
    // The relative defaults are the defaults' places in their ranges.
    EXPECT_FLOAT_EQ(p.fCOM_ZoomRel, 0.5f);
    EXPECT_FLOAT_EQ(p.fTXT_ScaleRel, 0.0f);
    EXPECT_FLOAT_EQ(p.fTXT_SpecularityRel, 0.0f);
    EXPECT_FLOAT_EQ(p.fTXT_GammaRRel, 0.5f);
    EXPECT_FLOAT_EQ(p.COM_Luminance(), 1.0f);
    // The default lies at the low end of the range, so a fraction of 0 means a specularity of 1,
    // not 0. The top end is 256.
    EXPECT_FLOAT_EQ(p.TXT_Specularity(), 1.0f);
    EXPECT_FLOAT_EQ(p.TXT_Contrast(), 0.0f);
    EXPECT_EQ(p.iTXT_TextureIdx, -1);
    EXPECT_FLOAT_EQ(SSePa_MaskBufferParam::sDefaultIntensityRel(), 1.0f);
    // Path, flags, sizes and texture number do not count as modified.
    SSePa_MaskParam q(P::eParamNone, P::kNoIndex);
    p.strCOM_ImagePath = "x";
    p.bCOM_AutoAspect = true;
    p.iTXT_TextureIdx = 3;
    p.SetParamDefaults();
    EXPECT_FALSE(p.AreParamModified(q));
    // SetParamDefaults restores the adjustable values but keeps the chosen texture.
    EXPECT_EQ(p.iTXT_TextureIdx, 3);
    p.fTXT_DistortVRel = 0.51f;
    EXPECT_TRUE(p.AreParamModified(q));
    // Getters never leave the range.
    p.fTXT_SpecularityRel = 1.7f;
    EXPECT_FLOAT_EQ(p.TXT_Specularity(), 256.0f);
}

// Outside input: what is not a number keeps the default, what is out of range
// is clamped when it is read.
TEST(SePaRecords, HostileValuesAreClampedOrIgnored)
{
    SIni ini;
    ini.s->beginGroup("Type_Composite_00");
    ini.s->setValue("fCOM_ZoomRel", 1.7f);
    ini.s->setValue("fCOM_ScrollHRel", "abc");
    // Qt converts the texts "nan" and "inf" to floats without reporting an error, so a check for
    // failed conversion alone would let them through.
    ini.s->setValue("fCOM_ScrollVRel", "nan");
    ini.s->setValue("fCOM_LuminanceRel", -4.0f);
    // QVariant turns nearly any non-empty text into true, so a plain toBool would switch tiling on
    // here. The flag has to stay at its default, as does bOccupied below.
    ini.s->setValue("bCOM_Tiling", "maybe");
    ini.s->setValue("iCOM_OriginalWidth", "-5");
    ini.s->setValue("iCOM_OriginalHeight", 99999999);
    ini.s->endGroup();
    ini.s->beginGroup("Mask_Standard_00");
    ini.s->setValue("bOccupied", "yes please");
    ini.s->setValue("fIntensityRel", "inf");
    ini.s->setValue("iLayerFX", 1000);
    ini.s->endGroup();
    ini.s->beginGroup("Type_Texture_00");
    ini.s->setValue("iTXT_TextureIdx", -99);
    ini.s->endGroup();
    ini.Reopen();
    QPair<int, int> v = V2();
    SSePa_MaskParam c(P::eParamTypeComposite, 0);
    c.Load(*ini.s, v);
    EXPECT_FLOAT_EQ(c.fCOM_ZoomRel, 1.0f);
    EXPECT_FLOAT_EQ(c.COM_Zoom(), 1.5f);
    EXPECT_FLOAT_EQ(c.fCOM_ScrollHRel, 0.5f);
    EXPECT_FLOAT_EQ(c.fCOM_ScrollVRel, 0.5f);
    EXPECT_FLOAT_EQ(c.fCOM_LuminanceRel, 0.0f);
    EXPECT_FALSE(c.bCOM_Tiling);
    EXPECT_EQ(c.iCOM_OriginalWidth, 0);
    // Sizes are limited to 0 through 16383, so -5 ends at the lower bound and 99999999 at the
    // upper one.
    EXPECT_EQ(c.iCOM_OriginalHeight, 16383);
    SSePa_MaskBufferParam m(P::eMaskStandard, 0, true);
    m.Load(*ini.s, v);
    EXPECT_FALSE(m.bOccupied);
    EXPECT_FLOAT_EQ(m.fIntensityRel, 1.0f);
    // The layer effect is an index, so the highest value allowed is one less than the count.
    EXPECT_EQ(m.iLayerFX, SSePa_MaskBufferParam::kLayerFXCount - 1);
    SSePa_MaskParam t(P::eParamTypeTexture, 0);
    t.Load(*ini.s, v);
    // Numbers below -1 fall back to -1, the value of a record without a texture.
    EXPECT_EQ(t.iTXT_TextureIdx, -1);
}

TEST(SePaRecords, PaintParamBrushSizesAndParam)
{
    SSePa_PaintParamDefaults d;
    // The defaults are given as whole percentages and kept as fractions: 30 becomes 0.3, and 250
    // would be 2.5 but stops at 1.
    d.SetBrushSizeRel(100);
    d.SetOpacityRel(30);
    d.SetToleranceRel(250); // clamped to 1
    d.SetPickLuminanceEnabled(true);
    CSePa_PaintParam p(P::ePaintParamStandard, 0, d);
    testing::internal::CaptureStdout();
    // Init sets the largest brush as a share of 1024 pixels, kept between 2 and 1024. With the
    // brush at full relative size, 0 gives 2 and 2.0 gives 1024.
    p.Init(0.0f);
    EXPECT_EQ(p.GetBrushSize(), 2);
    p.Init(2.0f);
    EXPECT_EQ(p.GetBrushSize(), 1024);
    // The largest brush is now 0.25 x 1024 = 256 pixels, and the relative size set next is applied
    // within that limit.
    p.Init(0.25f);
    p.SetBrushSizeRel(0.5f);
    p.SetEdgeDetectRel(-3.0f);
    testing::internal::GetCapturedStdout();
    const CSePa_PaintParam::SParam s = p.GetParam();
    EXPECT_EQ(s.iPickMethod, 2);
    EXPECT_EQ(s.iBrushMethod, 2);
    EXPECT_EQ(s.iBrushSize, 129); // 2 + (256 - 2) x 0.5
    // The relative size is measured against the fixed 1024, not against the current largest brush
    // of 256, so 129 pixels give about 0.126.
    EXPECT_FLOAT_EQ(s.fBrushSizeRel, 129.0f / 1024.0f);
    EXPECT_FLOAT_EQ(s.fOpacity, 0.3f);
    EXPECT_FLOAT_EQ(s.fEdgeDetect, 0.0f);
    EXPECT_FLOAT_EQ(s.fTolerance, 1.0f);
}

TEST(SePaRecords, PaintParamDefaultsTable)
{
    // The set is only constructed, not initialised, so the defaults have to be in place before
    // Init runs.
    CSePa_PaintParamSet set;
    struct SCase {
        int record;
        float size, opacity, edge, softness, tolerance;
    };
    // Brush sizes do not follow the plain percentage: 50 becomes 50/99 - 0.01, about 0.495,
    // whereas an opacity of 50 percent is exactly 0.5.
    const SCase cases[] = {
        {0, 50.0f / 99 - 0.01f, 0.5f, 0.5f, 0.5f, 0.5f},
        {12, 15.0f / 99 - 0.01f, 0.75f, 0.0f, 0.5f, 0.505f},
        {13, 75.0f / 99 - 0.01f, 0.5f, 0.65f, 1.0f, 0.5f},
        {CSePa_PaintParamSet::kCompositeBase + 3, 1.0f, 1.0f, 0.5f, 0.75f, 0.5f},
        {CSePa_PaintParamSet::kTextureBase, 50.0f / 99 - 0.01f, 0.5f, 0.5f, 0.5f, 0.5f},
        {CSePa_PaintParamSet::kFallback, 50.0f / 99 - 0.01f, 0.5f, 0.5f, 0.5f, 0.5f},
    };
    for (const SCase &c : cases) {
        SCOPED_TRACE(c.record);
        const CSePa_PaintParam::SUserParam &u = set.At(c.record).User();
        EXPECT_NEAR(u.m_fBrushSizeRel, c.size, 1e-6);
        EXPECT_FLOAT_EQ(u.m_fOpacityRel, c.opacity);
        EXPECT_FLOAT_EQ(u.m_fEdgeDetectRel, c.edge);
        EXPECT_FLOAT_EQ(u.m_fSoftnessRel, c.softness);
        EXPECT_FLOAT_EQ(u.m_fToleranceRel, c.tolerance);
        EXPECT_FALSE(u.m_bRayCastEnabled || u.m_bPickLuminanceEnabled);
    }
    // A record number is the base of its kind plus the index within that kind. These two checks
    // make sure that the kind and index stored in the record agree with its place.
    EXPECT_EQ(set.At(CSePa_PaintParamSet::kCompositeBase + 1).m_eParamType, P::ePaintParamComposite);
    EXPECT_EQ(set.At(CSePa_PaintParamSet::k3DBase + 1).m_uIndex, 1u);
}

// The brush set's part of a project, written and read through the
// project record.
namespace {
void SaveBrushes(const CSePa_PaintParamSet &set, QSettings &settings)
{
    // The project starts out empty, so the groups counted in the test below come from the brush
    // set alone.
    SSelectivePainterProject project;
    set.ExportTo(project);
    project.Write(settings);
}
} // namespace

// Only records with values of their own are written: initialised ones and,
// so that a load followed by a save keeps every brush, loaded ones.
TEST(SePaRecords, PaintParamsSavedWhenInitialisedOrLoaded)
{
    SIni ini;
    CSePa_PaintParamSet set;
    testing::internal::CaptureStdout();
    // Nothing has been initialised or loaded yet, so even the built-in defaults must not be
    // written.
    SaveBrushes(set, *ini.s);
    EXPECT_TRUE(ini.s->childGroups().isEmpty());
    set.Init(0.5f);
    CSePa_MaskDescription beauty(CSePa_MaskDescription::eTypeStandard, 13u);
    // Both values differ from the defaults of this record, 1.0 and off, so finding them after
    // loading proves that they came from the file.
    set.GetPaintParam(beauty).SetSoftnessRel(0.125f);
    set.GetPaintParam(beauty).SetRayCastEnabled(true);
    SaveBrushes(set, *ini.s);
    testing::internal::GetCapturedStdout();
    ini.Reopen();
    // 11 Standard and 4 Composite slots are enabled.
    EXPECT_EQ(ini.s->childGroups().size(), 15);
    EXPECT_TRUE(ini.s->childGroups().contains("PaintParam_Standard_13"));
    // Slot 5 is not among the enabled ones, so Init does not make it a record worth saving.
    EXPECT_FALSE(ini.s->childGroups().contains("PaintParam_Standard_05"));

    CSePa_PaintParamSet loaded;
    testing::internal::CaptureStdout();
    loaded.Apply(SSelectivePainterProject::Read(*ini.s));
    EXPECT_FLOAT_EQ(loaded.GetPaintParam(beauty).User().m_fSoftnessRel, 0.125f);
    EXPECT_TRUE(loaded.GetPaintParam(beauty).User().m_bRayCastEnabled);
    // Loading fills in values but does not count as Init. Saving therefore cannot go by
    // IsInitialised alone, or the brushes just loaded would be lost.
    EXPECT_FALSE(loaded.GetPaintParam(beauty).IsInitialised());
    // Saved again without Init: every loaded brush is still there.
    SIni again;
    SaveBrushes(loaded, *again.s);
    again.Reopen();
    EXPECT_EQ(again.s->childGroups().size(), 15);
    EXPECT_FLOAT_EQ(again.s->value("PaintParam_Standard_13/m_fSoftnessRel").toFloat(), 0.125f);
    // Cleared, nothing is saved until Init runs again.
    loaded.Clear();
    SIni cleared;
    SaveBrushes(loaded, *cleared.s);
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(cleared.s->childGroups().isEmpty());

    // An invalid description gets the fallback, reset each time.
    testing::internal::CaptureStdout();
    CSePa_MaskDescription invalid(CSePa_MaskDescription::eTypeTexture, 0u);
    // The fallback is handed out for changing like any other record, but the next request with an
    // invalid description resets it. The 0.9 set here is therefore gone when the following line
    // reads 0.5, and a setting cannot leak from one invalid request to another.
    set.GetPaintParam(invalid).SetOpacityRel(0.9f);
    EXPECT_FLOAT_EQ(set.GetPaintParam(invalid).User().m_fOpacityRel, 0.5f);
    testing::internal::GetCapturedStdout();
}
