// Every caption, end label, tooltip and group name of the RAW adjustment
// tables has a translation in each of the program's catalogues, and no
// tooltip shows its bare key.
#include "raw/crawmodulegroupdata.h"
#include "raw/crawmodulevaluecontainer.h"
#include "qt_tool.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTranslator>

#include <utility>
#include <vector>

namespace {

using Text = std::pair<const char *, QString>; // context, source text

// Gathers the lookup keys for the translation test. The first half of each pair must be the
// context under which the catalogues file the text. Call it only while no translator is installed:
// otherwise the containers would return translated text, and looking that up as a source would
// fail.
std::vector<Text> SourceTexts()
{
    std::vector<Text> texts;
    const CRawModuleValueContainer values; // built without a translator: the sources
    const auto &sliders = values.GetSliderDescs();
    for (int i = 0; i < sliders.GetCount(); ++i) {
        const SRawModuleSliderDesc &d = sliders.GetDesc(i);
        for (const QString &s : {d.m_strCaption, d.m_strLowLabel, d.m_strHighLabel, d.m_strTooltip})
            texts.push_back({"CRawModuleSliderDescContainer", s});
    }
    for (int i = 0; i < values.GetSpinBoxDescs().GetCount(); ++i)
        texts.push_back({"CRawModuleSpinBoxDescContainer", values.GetSpinBoxDescs().GetDesc(i).m_strTooltip});
    for (int i = 0; i < values.GetCheckBoxDescs().GetCount(); ++i) {
        texts.push_back({"CRawModuleCheckBoxDescContainer", values.GetCheckBoxDescs().GetDesc(i).m_strCaption});
        texts.push_back({"CRawModuleCheckBoxDescContainer", values.GetCheckBoxDescs().GetDesc(i).m_strTooltip});
    }
    for (int g = 0; g < CRawModuleGroupData::eGROUP_COUNT; ++g)
        texts.push_back({"CRawModuleGroupData", CRawModuleGroupData::sGetGroupName(g)});
    return texts;
}

} // namespace

TEST(RawModuleTranslations, EveryLocaleTranslatesEveryText)
{
    const QString lrelease = FindQtTool("lrelease");
    if (lrelease.isEmpty())
        GTEST_SKIP() << "lrelease is not installed";
    const std::vector<Text> sources = SourceTexts();
    // 75 sliders with 4 texts each, 3 spin box tooltips, 2 check boxes with 2 texts each and 10
    // group names make 317. A new control or group has to be counted here, otherwise the test
    // stops before it looks at a catalogue.
    ASSERT_EQ(sources.size(), 75u * 4 + 3 + 4 + 10);
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const char *locale : {"de_DE", "en_GB", "en_US", "es_ES", "fr_FR", "it_IT", "jp_JP", "ru_RU"}) {
        SCOPED_TRACE(locale);
        QString error;
        const QString qm = CompileCatalogue(lrelease, QStringLiteral(MP_SOURCE_DIR), locale, dir.path(), &error);
        ASSERT_FALSE(qm.isEmpty()) << error.toStdString();
        QTranslator translator;
        ASSERT_TRUE(translator.load(qm));
        // QTranslator returns an empty string for a text it does not know, so emptiness is the
        // sign of a missing entry.
        for (const Text &t : sources)
            EXPECT_FALSE(translator.translate(t.first, t.second.toUtf8().constData()).isEmpty())
                << t.first << ": " << t.second.toStdString();

        // Must come before the container below is built, because the descriptions take their texts
        // at construction.
        QCoreApplication::installTranslator(&translator);
        {
            const CRawModuleValueContainer values;
            const auto &sliders = values.GetSliderDescs();
            for (int i = 0; i < sliders.GetCount(); ++i)
                EXPECT_FALSE(sliders.GetDesc(i).m_strTooltip.startsWith("tooltip ")) << i;
            EXPECT_FALSE(values.GetSpinBoxDescs().GetDesc(0).m_strTooltip.startsWith("tooltip "));
            EXPECT_FALSE(values.GetCheckBoxDescs().GetDesc(1).m_strTooltip.startsWith("tooltip "));
            // German is left out because there the expected translation is the very word compared
            // against.
            if (QLatin1String(locale) != "de_DE") {
                EXPECT_NE(CRawModuleGroupData::sGetGroupName(0), QString::fromUtf8("Weißabgleich"));
                EXPECT_NE(sliders.GetDesc(0).m_strCaption, "Temperatur");
            }
        }
        // Without this, a text missing from the next locale could still be answered by this one,
        // since Qt asks all the installed translators in turn.
        QCoreApplication::removeTranslator(&translator);
    }
}
