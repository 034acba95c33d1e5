/*
 * Checks that preset names and search tags are translated when they are read, while the stored
 * text stays as it was. A fake translator installed in the application supplies a few fixed texts,
 * and the locale set through PresetNames decides whether a name is looked up at all. Translator
 * and locale both apply to the whole process, so the fixture puts them back after each test.
 */
#include "pipeline_test_util.h"

#include "postprocessing/postprocessing.h"
#include "postprocessing/presetnames.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

namespace {

// Translates a few texts per context, as a loaded translation file would.
class FakeTranslator : public QTranslator {
public:
    // Matches context and source text together, so a category text is not found under the preset
    // context. The null string at the end means no translation, and Qt then falls back to the
    // source text. "Mein Bild" has an entry so that the user category can be seen to bypass it.
    QString translate(const char *context, const char *sourceText, const char * = nullptr, int = -1) const override
    {
        const QString ctx = QString::fromLatin1(context);
        const QString src = QString::fromUtf8(sourceText);
        if (ctx == QLatin1String("PPPreset") &&
            (src == QLatin1String("Sonnenuntergang") || src == QLatin1String("Mein Bild")))
            return QStringLiteral("Sunset");
        if (ctx == QLatin1String("PPPresetCategory") && src == QLatin1String("Wasser"))
            return QStringLiteral("Water");
        return QString();
    }
    // No file is ever loaded, and a plain QTranslator would then count as empty.
    bool isEmpty() const override { return false; }
};

class PresetNames_ : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The application object has to exist before a translator can be installed in it.
        pipeline_test::EnsureApplication();
        QCoreApplication::installTranslator(&m_Translator);
    }
    void TearDown() override
    {
        // Removed while m_Translator is still alive, so the application keeps no pointer to it.
        QCoreApplication::removeTranslator(&m_Translator);
        PresetNames::SetCurrentLocale(QString());
    }

    // The texts are read as UTF-8 because some names contain umlauts.
    static CPostProcessing Stack(const char *name, const char *category)
    {
        CPostProcessing pp;
        pp.SetDisplayName(QString::fromUtf8(name));
        pp.SetCategory(QString::fromUtf8(category));
        return pp;
    }

    FakeTranslator m_Translator;
};

} // namespace

TEST_F(PresetNames_, DisplayNameByCategoryAndLocale)
{
    const struct {
        const char *locale;
        const char *name;
        const char *category;
        const char *shown;
    } cases[] = {
        // A user preset is shown as typed, even when a translation exists.
        {"en_GB", "Mein Bild", "user", "Mein Bild"},
        {"fr_FR", "Mein Bild", "user", "Mein Bild"},
        // "User" is not the user category: translated.
        {"en_GB", "Mein Bild", "User", "Sunset"},
        {"en_GB", "Sonnenuntergang", "Landschaft", "Sunset"},
        {"en_GB", "Sonnenuntergang", "", "Sunset"},
        // German source texts are shown as stored under de_DE.
        {"de_DE", "Sonnenuntergang", "Landschaft", "Sonnenuntergang"},
        // Without a translation the stored name comes back unchanged.
        {"en_GB", "Nebel", "Landschaft", "Nebel"},
        {"en_GB", "Grün & Blätter", "Natur", "Grün & Blätter"},
    };
    for (const auto &c : cases) {
        PresetNames::SetCurrentLocale(QString::fromLatin1(c.locale));
        const CPostProcessing pp = Stack(c.name, c.category);
        EXPECT_EQ(pp.GetDisplayName(), QString::fromUtf8(c.shown)) << c.locale << " " << c.name << " " << c.category;
        // Despite its name, the second getter adds no category to the text.
        EXPECT_EQ(pp.GetDisplayNameWithCategory(), pp.GetDisplayName());
        // The stored name is never changed by showing it.
        EXPECT_EQ(pp.GetStoredDisplayName(), QString::fromUtf8(c.name));
    }
}

TEST_F(PresetNames_, SearchTagIsTranslatedWhenRead)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("tag.ini");
    pipeline_test::WriteText(path, "[General]\nSearchtag=Wasser\n");
    CPostProcessing pp;
    // The path must be set first, since FromSettings reads from it.
    pp.SetSettingsPath(path);
    EXPECT_TRUE(pp.FromSettings());
    // The getter for the tag returns the German key as stored; the text getter looks it up in the
    // category context.
    EXPECT_EQ(pp.GetSearchTag(), QStringLiteral("Wasser"));
    EXPECT_EQ(pp.GetSearchTagText(), QStringLiteral("Water"));
}
