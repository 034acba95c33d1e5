// The RAW adjustment record: its slot map against the series' own slot
// numbers, clamping, comparison, and the ini form of camera profiles.
#include "rawmodule_registry_guard.h"
#include "raw/srawmoduledata.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>

#include <cmath>
#include <limits>
#include <set>

namespace {

using D = SRawModuleData;

// One row of the slot table. The value is a plain int so that both enums fit in the same table;
// isBool tells the test which enum to cast it back to, and so which overloads of GetValuePtr and
// GetValueName it reaches.
struct SSlotCase {
    int value; // EValueFloat or EValueBool
    bool isBool;
    int engineSlot;
    // The enumerator's own spelling, made by the macro's # operator. GetValueName must return
    // exactly this text, which is also the key in the profile file.
    const char *name;
};

// Every enumerator by name against the series' slot constant of the same
// name: the record and the development chain must agree slot by slot.
#define F(n)                                                                                                           \
    {                                                                                                                  \
        D::n, false, RawSlot::n, #n                                                                                    \
    }
#define B(n)                                                                                                           \
    {                                                                                                                  \
        D::n, true, RawSlot::n, #n                                                                                     \
    }
// 78 floats followed by 2 switches. A new value needs a row here and a higher count in the test
// that walks the table. The rows may stand in any order, since each carries its own expected slot.
const SSlotCase kSlots[] = {F(eWHITEBALANCE_TEMPERATURE),
                            F(eWHITEBALANCE_RED),
                            F(eWHITEBALANCE_GREEN),
                            F(eWHITEBALANCE_BLUE),
                            F(eDENOISE_QUALITY),
                            F(eDENOISE_NOISE),
                            F(eDENOISE_COLOR),
                            F(eDENOISE_COLORCLOUDS),
                            F(eDENOISE_BANDING),
                            F(eDENOISE_SMOOTH),
                            F(eDENOISE_HOTPIXEL),
                            F(eDENOISE_SHARPEN),
                            F(eCOLORBALANCE_CR),
                            F(eCOLORBALANCE_MG),
                            F(eCOLORBALANCE_YB),
                            F(eCOLORBALANCE_WHITE),
                            F(eCOLORBALANCE_WHITE_CR),
                            F(eCOLORBALANCE_WHITE_MG),
                            F(eCOLORBALANCE_WHITE_YB),
                            F(eCOLORBALANCE_BLACK),
                            F(eCOLORBALANCE_BLACK_CR),
                            F(eCOLORBALANCE_BLACK_MG),
                            F(eCOLORBALANCE_BLACK_YB),
                            F(eEXPOSE_BRILLIANCE),
                            F(eEXPOSE_GAMMA),
                            F(eEXPOSE_DYN_BRIGHTNESS),
                            F(eEXPOSE_CONTRAST),
                            F(eEXPOSE_SHADOWS),
                            F(eEXPOSE_LIGHTS),
                            F(eEXPOSE_BLACKPOINT),
                            F(eEXPOSE_WHITEPOINT),
                            F(eDETAIL_CLARITY),
                            F(eDETAIL_CLARITY_SHADOWS),
                            F(eDETAIL_CLARITY_MIDTONES),
                            F(eDETAIL_CLARITY_LIGHTS),
                            F(eDETAIL_MICRODETAIL),
                            F(eDETAIL_MICRODETAIL_SHADOWS),
                            F(eDETAIL_MICRODETAIL_MIDTONES),
                            F(eDETAIL_MICRODETAIL_LIGHTS),
                            F(eCOLOR_CA_GREEN),
                            F(eCOLOR_CA_BLUE),
                            F(eCOLOR_CA_RED),
                            F(eCOLOR_ABERRATION),
                            F(eCOLOR_DYNAMIC),
                            F(eCOLOR_INTENSITY),
                            F(eCOLOR_SHADOWS),
                            F(eCOLOR_LIGHTS),
                            F(ePALETTE_RED),
                            F(ePALETTE_ORANGE),
                            F(ePALETTE_YELLOW),
                            F(ePALETTE_GREEN),
                            F(ePALETTE_CYAN),
                            F(ePALETTE_BLUE),
                            F(ePALETTE_PURPLE),
                            F(ePALETTE_MAGENTA),
                            F(eDISTORTION_VIGNETTE),
                            F(eDISTORTION_LENS),
                            F(eDISTORTION_ROTATE),
                            F(eDISTORTION_VERTICAL),
                            F(eDISTORTION_HORIZONTAL),
                            F(eDISTORTION_ZOOM),
                            F(eDISTORTION_TRAPEZH),
                            F(eDISTORTION_TRAPEZV),
                            F(eDISTORTION_STRETCHV),
                            F(eDISTORTION_STRETCHH),
                            F(eDISTORTION_ASPECT),
                            F(eDISTORTION_SCROLLH),
                            F(eDISTORTION_SCROLLV),
                            F(eFX_FOG),
                            F(eFX_HIGHLIGHTS),
                            F(eFX_GAUSS_BLUR),
                            F(eFX_AURA),
                            F(eFX_SEPIA),
                            F(eFX_GRAIN),
                            F(eFX_ND_TOP),
                            F(eFX_ND_BOTTOM),
                            F(eFX_ND_LEFT),
                            F(eFX_ND_RIGHT),
                            B(eDISTORTION_AUTOFIT),
                            B(ePANORAMA_MODE)};
#undef F
#undef B

// Turns a pointer into the record back into a slot number: the byte distance from slot 0, divided
// by the 4 bytes of a slot. A pointer 284 bytes in gives 71. The pointer must belong to the record
// passed in, otherwise the distance means nothing.
int SlotOfPointer(const D &d, const void *p)
{
    return int((static_cast<const char *>(p) - reinterpret_cast<const char *>(&d.slot[0])) / 4);
}

// A profile file in a temporary directory of its own, which disappears with the object. Tests
// write raw ini text to it, or let a QSettings write it and then look at the bytes.
class ProfileFile {
public:
    ProfileFile() : m_path(m_dir.filePath("profile.prf")) {}
    const QString &Path() const { return m_path; }
    // Replaces the whole content. The file is closed on return, so a QSettings opened afterwards
    // sees the text. A failed ASSERT here leaves only this function; the calling test goes on.
    void Write(const QByteArray &text)
    {
        QFile f(m_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text);
    }
    // Gives an empty array when the file can't be opened, which makes the callers' contains()
    // checks fail.
    QByteArray Read() const
    {
        QFile f(m_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    // Must stay declared before m_path: members are initialised in declaration order, and the path
    // is built from this directory.
    QTemporaryDir m_dir;
    QString m_path;
};

} // namespace

TEST(RawModuleData, EveryEnumeratorAddressesTheSlotTheSeriesReads)
{
    ASSERT_EQ(std::size(kSlots), 80u);
    D d;
    std::set<int> seenSlots;
    for (const SSlotCase &c : kSlots) {
        SCOPED_TRACE(c.name);
        const void *p = c.isBool ? static_cast<const void *>(d.GetValuePtr(static_cast<D::EValueBool>(c.value)))
                                 : static_cast<const void *>(d.GetValuePtr(static_cast<D::EValueFloat>(c.value)));
        // Has to be an ASSERT, because the slot arithmetic below makes no sense on a null pointer.
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(SlotOfPointer(d, p), c.engineSlot);
        seenSlots.insert(SlotOfPointer(d, p));
        const QString name = c.isBool ? d.GetValueName(static_cast<D::EValueBool>(c.value))
                                      : d.GetValueName(static_cast<D::EValueFloat>(c.value));
        EXPECT_EQ(name, QString::fromLatin1(c.name));
    }
    EXPECT_EQ(seenSlots.size(), 80u); // each slot exactly once
    // The three places where enum and slot order part.
    EXPECT_EQ(D::SlotOf(D::eFX_SEPIA), 71);
    // A switch slot that lies in front of a float slot, so the switches don't simply follow the
    // floats as a block.
    EXPECT_EQ(D::SlotOf(D::eDISTORTION_AUTOFIT), 68);
    EXPECT_EQ(D::SlotOf(D::ePANORAMA_MODE), 79);
}

TEST(RawModuleData, WritesLandInTheirOwnSlotOnly)
{
    D d;
    d.SetValue(D::eFX_SEPIA, 0.5f);
    EXPECT_EQ(d.slot[71].f, 0.5f);
    // The neighbour must stay zero; a mapping that is off by one would show up here.
    EXPECT_EQ(d.slot[72].f, 0.0f);
    d.SetValue(D::eDISTORTION_AUTOFIT, true);
    EXPECT_EQ(d.slot[68].i, 1);
    d.SetValue(D::ePANORAMA_MODE, true);
    EXPECT_EQ(d.slot[79].i, 1);
    // Switching off has to write a 0 over the 1, not just skip the write.
    d.SetValue(D::ePANORAMA_MODE, false);
    EXPECT_EQ(d.slot[79].i, 0);
}

TEST(RawModuleData, FreshRecordIsZeroAndUnnamed)
{
    D d;
    d.SetValue(D::eEXPOSE_GAMMA, 0.7f);
    d.SetValue(D::ePANORAMA_MODE, true);
    d.strName = "Camera";
    d.iVersionMajor = 7;
    // The same checks run on a newly built record and on a used one after Clr(), so both ways must
    // end in the same state. Only the first is on the heap and is deleted at the end of its round.
    for (D *r : {new D, &d}) {
        if (r == &d)
            r->Clr();
        for (int i = 0; i < D::eVALUE_FLOAT_COUNT; ++i)
            EXPECT_EQ(r->GetValue(static_cast<D::EValueFloat>(i)), 0.0f) << i;
        EXPECT_FALSE(r->GetValue(D::eDISTORTION_AUTOFIT));
        EXPECT_FALSE(r->GetValue(D::ePANORAMA_MODE));
        EXPECT_EQ(r->strName, "___EMPTY___");
        EXPECT_EQ(r->strHash, "___EMPTY___");
        EXPECT_EQ(r->iVersionMajor, 1);
        EXPECT_EQ(r->iVersionMinor, 0);
        if (r != &d)
            delete r;
    }
}

TEST(RawModuleData, ValuesAreClampedAndOutOfRangeEnumeratorsIgnored)
{
    // Infinities go to the nearer end of the range. NaN needs its own rule, since every ordered
    // comparison with it is false and a plain clamp could let it through; it becomes 0.
    const struct {
        float in, out;
    } cases[] = {{1.7f, 1.0f},
                 {-0.2f, 0.0f},
                 {0.25f, 0.25f},
                 {std::numeric_limits<float>::infinity(), 1.0f},
                 {-std::numeric_limits<float>::infinity(), 0.0f},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
    for (const auto &c : cases) {
        D d;
        d.SetValue(D::eDETAIL_CLARITY, c.in);
        EXPECT_EQ(d.GetValue(D::eDETAIL_CLARITY), c.out) << c.in;
        // Reads the stored number itself: the clamping must happen on writing, not only in
        // GetValue.
        EXPECT_EQ(*d.GetValuePtr(D::eDETAIL_CLARITY), c.out) << c.in;
    }
    // A slot that holds an out-of-range value (the block came from elsewhere)
    // still reads clamped.
    D d;
    // Writing to the slot directly goes round SetValue, so the 3.0 really is in the record and
    // only the getter can bring it down to 1.
    d.slot[D::SlotOf(D::eEXPOSE_GAMMA)].f = 3.0f;
    EXPECT_EQ(d.GetValue(D::eEXPOSE_GAMMA), 1.0f);
    d.slot[D::SlotOf(D::ePANORAMA_MODE)].i = 5;
    EXPECT_TRUE(d.GetValue(D::ePANORAMA_MODE));

    D before;
    // One below the range, the first number after the 78 floats (0 to 77), and one far outside.
    for (int bad : {-1, 78, 1000}) {
        const auto f = static_cast<D::EValueFloat>(bad);
        EXPECT_EQ(d.GetValuePtr(f), nullptr);
        EXPECT_EQ(d.GetValue(f), 0.0f);
        EXPECT_EQ(d.GetValueName(f), "___UNKNOWN___");
        before = d;
        d.SetValue(f, 0.5f);
        // Compares the raw bytes, so a stray write to any slot is noticed. The record still holds
        // the 3.0 and the 5 from above, and these must survive as well.
        EXPECT_EQ(std::memcmp(&before.slot, &d.slot, sizeof(d.slot)), 0);
    }
    // With two switches, 0 and 1, the first number out of range is 2.
    for (int bad : {-1, 2}) {
        const auto b = static_cast<D::EValueBool>(bad);
        EXPECT_EQ(d.GetValuePtr(b), nullptr);
        EXPECT_FALSE(d.GetValue(b));
        EXPECT_EQ(d.GetValueName(b), "___UNKNOWN___");
        before = d;
        d.SetValue(b, true);
        EXPECT_EQ(std::memcmp(&before.slot, &d.slot, sizeof(d.slot)), 0);
    }
}

TEST(RawModuleData, ComparisonSeesValuesOnlyWithinTenEpsilons)
{
    D a, b;
    a.SetValue(D::eCOLOR_LIGHTS, 0.5f);
    // Float epsilon is 2^-23, so ten of them are about 1.19e-6. A difference of 2^-20 is 8
    // epsilons and counts as equal; the 2^-19 tried next is 16 and doesn't. Both sums are exact in
    // a float, so rounding doesn't blur the limit.
    b.SetValue(D::eCOLOR_LIGHTS, 0.5f + std::ldexp(1.0f, -20));
    EXPECT_TRUE(a.AreSettingsEqual(b));
    b.SetValue(D::eCOLOR_LIGHTS, 0.5f + std::ldexp(1.0f, -19));
    EXPECT_FALSE(a.AreSettingsEqual(b));
    EXPECT_FALSE(b.AreSettingsEqual(a));

    D c, e;
    // Name, digest and both versions differ here, yet the records count as equal: the comparison
    // looks at the adjustment values alone.
    e.strName = "other";
    e.strHash = "digest";
    e.iVersionMajor = 3;
    e.iVersionMinor = 9;
    EXPECT_TRUE(c.AreSettingsEqual(e));
    // A loop that stopped one float too early would miss this one.
    e.SetValue(D::eFX_ND_RIGHT, 1.0f); // the last float
    EXPECT_FALSE(c.AreSettingsEqual(e));
    D f;
    f.SetValue(D::eDISTORTION_AUTOFIT, true);
    EXPECT_FALSE(c.AreSettingsEqual(f));
    // Any non-zero switch slot is the same "on".
    D g;
    // Another record holds 1 in this slot, so comparing the raw integers would call the two
    // different.
    g.slot[D::SlotOf(D::eDISTORTION_AUTOFIT)].i = 2;
    EXPECT_TRUE(f.AreSettingsEqual(g));
}

TEST(RawModuleData, CopySettingsTakesTheBlockAndKeepsTheIdentity)
{
    D source, target;
    source.SetValue(D::eFX_GRAIN, 0.75f);
    source.SetValue(D::ePANORAMA_MODE, true);
    source.strName = "Source";
    source.strHash = "source-digest";
    source.iVersionMajor = 5;
    target.strName = "Target";
    target.strHash = "target-digest";
    target.iVersionMinor = 4;
    target.CopySettings(source);
    EXPECT_TRUE(target.AreSettingsEqual(source));
    // AreSettingsEqual allows a tolerance; the copy must match bit for bit.
    EXPECT_EQ(std::memcmp(&target.slot, &source.slot, sizeof(source.slot)), 0);
    EXPECT_EQ(target.strName, "Target");
    EXPECT_EQ(target.strHash, "target-digest");
    // Still the value of a fresh record, not the source's 5.
    EXPECT_EQ(target.iVersionMajor, 1);
    EXPECT_EQ(target.iVersionMinor, 4);
}

TEST(RawModuleData, IsValidChecksNameDigestAndMajorVersion)
{
    const struct {
        const char *name;
        const char *hash;
        int major, minor;
        bool valid;
    } cases[] = {
        {"Canon EOS 5D", "abc", 1, 0, true},
        {"Canon EOS 5D", "abc", 99, -5, true}, // the minor version is not examined
        {"___EMPTY___", "abc", 1, 0, false},
        {"Canon EOS 5D", "ABC", 1, 0, false}, // the digest is compared exactly
        {"Canon EOS 5D", "___EMPTY___", 1, 0, false},
        {"Canon EOS 5D", "abc", 0, 0, false},
        {"Canon EOS 5D", "abc", -1, 0, false},
    };
    for (const auto &c : cases) {
        D d;
        d.strName = c.name;
        d.strHash = c.hash;
        d.iVersionMajor = c.major;
        d.iVersionMinor = c.minor;
        EXPECT_EQ(d.IsValid("abc"), c.valid) << c.name << " " << c.hash << " " << c.major;
    }
}

using RawModuleDataIni = RawRegistryTest;

TEST_F(RawModuleDataIni, StoreAndRestoreRoundTripTheRecord)
{
    // Store and Restore handle only the values in the active lists, so the full lists are needed
    // for a round trip of all slots.
    ActivateAllRawModuleValues();
    ProfileFile file;
    D stored;
    stored.strName = "NIKON D850";
    stored.strHash = "0123abcd";
    stored.iVersionMajor = 2;
    stored.iVersionMinor = 3;
    // Gives each float a different value strictly inside the range, from 0.0003 for index 0 to
    // 0.9993 for index 77. Nothing gets clamped, swapped keys are noticed, and the long fractions
    // test whether the text form keeps full precision.
    for (int i = 0; i < D::eVALUE_FLOAT_COUNT; ++i)
        stored.SetValue(static_cast<D::EValueFloat>(i), float(i) / 77.0f * 0.999f + 0.0003f);
    stored.SetValue(D::eDISTORTION_AUTOFIT, true);
    {
        QSettings settings(file.Path(), QSettings::IniFormat);
        stored.Store(settings);
        // Forces the write now, so that status() reports on the real file.
        settings.sync();
        ASSERT_EQ(settings.status(), QSettings::NoError);
    }
    const QByteArray text = file.Read();
    EXPECT_TRUE(text.contains("[Header]"));
    EXPECT_TRUE(text.contains("strName=NIKON D850"));
    EXPECT_TRUE(text.contains("eDISTORTION_AUTOFIT=true"));
    EXPECT_TRUE(text.contains("ePANORAMA_MODE=false"));
    EXPECT_TRUE(text.contains("eFX_SEPIA=")) << text.toStdString();

    QSettings settings(file.Path(), QSettings::IniFormat);
    D defaults;
    // Differs from the stored gamma, so a key that was not read and fell back to the default would
    // break the byte comparison.
    defaults.SetValue(D::eEXPOSE_GAMMA, 0.9f);
    D restored;
    restored.Restore(settings, defaults);
    // Each float comes back bit for bit.
    EXPECT_EQ(std::memcmp(&restored.slot, &stored.slot, sizeof(stored.slot)), 0);
    EXPECT_EQ(restored.strName, "NIKON D850");
    EXPECT_EQ(restored.strHash, "0123abcd");
    EXPECT_EQ(restored.iVersionMajor, 2);
    EXPECT_EQ(restored.iVersionMinor, 3);
    EXPECT_TRUE(restored.IsValid("0123abcd"));
}

TEST_F(RawModuleDataIni, InactiveValuesAreNeitherWrittenNorRead)
{
    ActivateAllRawModuleValues();
    ProfileFile file;
    file.Write("[Param]\neFX_AURA=0.8\nePANORAMA_MODE=true\n");
    // The lists are static and shared by all records, so the removal affects both the Store and
    // the Restore below.
    CRawModuleContentManagement::vACTIVE_FLOAT_VALUES.removeAll(D::eFX_AURA);
    CRawModuleContentManagement::vACTIVE_BOOL_VALUES.removeAll(D::ePANORAMA_MODE);
    D stored;
    // Three different numbers tell the sources apart: 0.8 in the file, 0.1 in the stored record
    // and 0.3 in the defaults. Writing an inactive value would put 0.1 in the file; reading one
    // would give 0.8 instead of 0.3.
    stored.SetValue(D::eFX_AURA, 0.1f);
    {
        // The inner scope matters: the destructor of QSettings writes pending changes, so the file
        // is complete before it is read back.
        QSettings settings(file.Path(), QSettings::IniFormat);
        stored.Store(settings);
    }
    // The old keys stay as they were.
    const QByteArray text = file.Read();
    EXPECT_TRUE(text.contains("eFX_AURA=0.8")) << text.toStdString();
    EXPECT_TRUE(text.contains("ePANORAMA_MODE=true"));

    QSettings settings(file.Path(), QSettings::IniFormat);
    D defaults;
    defaults.SetValue(D::eFX_AURA, 0.3f);
    D restored;
    restored.Restore(settings, defaults);
    EXPECT_EQ(restored.GetValue(D::eFX_AURA), 0.3f);
    EXPECT_FALSE(restored.GetValue(D::ePANORAMA_MODE));
}

TEST_F(RawModuleDataIni, FileValuesAreClampedAndNonNumbersTakeTheDefault)
{
    ActivateAllRawModuleValues();
    ProfileFile file;
    file.Write("[Header]\niVersionMajor=abc\nstrName=Cam\n"
               "[Param]\n"
               "eFX_SEPIA=0.25\n"            // plain decimal text
               "eFX_GRAIN=7\n"               // out of range: clamped
               "eFX_AURA=-3.5\n"             // out of range: clamped
               "eFX_FOG=abc\n"               // no number: the default
               "eFX_ND_TOP=nan\n"            // no finite number: the default
               "eFX_ND_LEFT=inf\n"           // no finite number: the default
               "eFX_ND_RIGHT=\n"             // empty: the default
               "eDISTORTION_AUTOFIT=maybe\n" // no switch: the default
               "ePANORAMA_MODE=1\n");
    QSettings settings(file.Path(), QSettings::IniFormat);
    D defaults;
    // 0.5 can't be mistaken for a failed parse (0) or a clamped value (0 or 1). This also shows
    // that Restore treats "inf" differently from SetValue, which would turn infinity into 1.
    for (D::EValueFloat e : {D::eFX_FOG, D::eFX_ND_TOP, D::eFX_ND_LEFT, D::eFX_ND_RIGHT})
        defaults.SetValue(e, 0.5f);
    // On as the default, because a fallback to false would look the same as an unreadable switch
    // taken for off.
    defaults.SetValue(D::eDISTORTION_AUTOFIT, true);
    D d;
    d.Restore(settings, defaults);
    EXPECT_FLOAT_EQ(d.GetValue(D::eFX_SEPIA), 0.25f);
    EXPECT_EQ(d.GetValue(D::eFX_GRAIN), 1.0f);
    EXPECT_EQ(d.GetValue(D::eFX_AURA), 0.0f);
    for (D::EValueFloat e : {D::eFX_FOG, D::eFX_ND_TOP, D::eFX_ND_LEFT, D::eFX_ND_RIGHT})
        EXPECT_EQ(d.GetValue(e), 0.5f) << d.GetValueName(e).toStdString();
    EXPECT_TRUE(d.GetValue(D::eDISTORTION_AUTOFIT));
    EXPECT_TRUE(d.GetValue(D::ePANORAMA_MODE));
    // Every slot holds a value within range.
    for (int i = 0; i < D::eVALUE_FLOAT_COUNT; ++i) {
        // Goes through the pointer, as GetValue clamps and would hide a bad number in the slot.
        const float v = *d.GetValuePtr(static_cast<D::EValueFloat>(i));
        EXPECT_TRUE(v >= 0.0f && v <= 1.0f) << i;
    }
    // A version that is no number reads as 0: the record is invalid.
    EXPECT_EQ(d.iVersionMajor, 0);
    // The file has no digest, so the record holds the placeholder and it matches the one passed
    // in. The name is set too; the major version alone makes the record invalid.
    EXPECT_FALSE(d.IsValid("___EMPTY___"));
}

TEST_F(RawModuleDataIni, HeaderOnlyFileGivesTheDefaultsAndNoMajorVersionIsInvalid)
{
    ActivateAllRawModuleValues();
    D defaults;
    defaults.SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.348f);
    defaults.SetValue(D::eDISTORTION_AUTOFIT, true);
    // The major version is missing in the first header and zero in the second. Both must read as
    // 0; a missing one must not keep the 1 of a fresh record.
    for (const char *header : {"[Header]\nstrName=Cam\nstrHash=h\niVersionMinor=2\n",
                               "[Header]\nstrName=Cam\nstrHash=h\niVersionMajor=0\n"}) {
        ProfileFile file;
        file.Write(header);
        QSettings settings(file.Path(), QSettings::IniFormat);
        D d;
        // An old value that Restore has to replace with the default of 0, although the file says
        // nothing about it.
        d.SetValue(D::eEXPOSE_GAMMA, 0.8f);
        d.Restore(settings, defaults);
        EXPECT_TRUE(d.AreSettingsEqual(defaults));
        EXPECT_EQ(d.strName, "Cam");
        EXPECT_EQ(d.iVersionMajor, 0);
        // Name and digest fit here, so the refusal rests on the major version.
        EXPECT_FALSE(d.IsValid("h")) << header;
    }
    // No header at all: unnamed and invalid.
    ProfileFile empty;
    empty.Write("[Param]\n");
    QSettings settings(empty.Path(), QSettings::IniFormat);
    D d;
    d.Restore(settings, defaults);
    EXPECT_EQ(d.strName, "___EMPTY___");
    EXPECT_EQ(d.strHash, "___EMPTY___");
    // Passing the placeholder as the digest must not make an unnamed record valid.
    EXPECT_FALSE(d.IsValid("___EMPTY___"));
}

TEST_F(RawModuleDataIni, RestoreWithItselfAsDefaultsKeepsItsValues)
{
    ActivateAllRawModuleValues();
    CRawModuleContentManagement::vACTIVE_FLOAT_VALUES.removeAll(D::eEXPOSE_GAMMA);
    ProfileFile file;
    file.Write("[Header]\niVersionMajor=1\n");
    QSettings settings(file.Path(), QSettings::IniFormat);
    D d;
    d.SetValue(D::eEXPOSE_GAMMA, 0.6f);
    // Record and defaults are the same object. Gamma is inactive and can only come from the
    // defaults, so a Restore that cleared the record before reading them would lose the 0.6 and
    // give 0.
    d.Restore(settings, d);
    EXPECT_EQ(d.GetValue(D::eEXPOSE_GAMMA), 0.6f);
}
