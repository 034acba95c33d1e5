// The options singleton's locale choice and its fall-backs.
#include "MP_calc.h"
#include "app_test_util.h"
#include "appdata.h"
#include "installation.h"
#include "options/options.h"
#include "pipeline_test_util.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QSettings>
#include <QTemporaryDir>

namespace {

QString StoredLocale()
{
    QSettings s(COptions::LanguageIniPath(), QSettings::IniFormat);
    return s.value("locale").toString();
}

void WriteLocale(const QString &value)
{
    QDir().mkpath(Platform::AppDataFolder());
    QSettings s(COptions::LanguageIniPath(), QSettings::IniFormat);
    if (value.isNull())
        s.remove("locale");
    else
        s.setValue("locale", value);
}

bool Translates(const QTranslator &t)
{
    return !t.isEmpty() && !t.translate("Program", "VERSION_NAME TORVALE").isEmpty();
}

QString BuiltTranslations() { return Platform::InstallationFolder() + "/translations"; }

class LocaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        COptions::SetTranslationsFolder(QString());
        QFile::remove(COptions::LanguageIniPath());
    }
    void TearDown() override
    {
        COptions::destroy();
        COptions::SetTranslationsFolder(QString());
        QFile::remove(COptions::LanguageIniPath());
        MP_UI_SetIsBatchMode(0);
    }
};

} // namespace

TEST(LocaleMapping, SystemLocalesMapOntoSupportedLanguages)
{
    const struct {
        const char *system;
        const char *mapped;
    } cases[] = {
        {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LI", "de_DE"}, {"de_lu", "de_DE"}, {"en_AU", "en_GB"},
        {"en_CA", "en_GB"}, {"en_IE", "en_GB"}, {"en_ZA", "en_GB"}, {"EN_NZ", "en_GB"}, {"fr_BE", "fr_FR"},
        {"fr_CA", "fr_FR"}, {"fr_CH", "fr_FR"}, {"en_US", "en_US"}, {"it_IT", "it_IT"}, {"ja_JP", "jp_JP"},
        {"it_CH", "it_IT"}, {"es_MX", "es_ES"}, {"es_ES", "es_ES"}, {"ru_UA", "ru_RU"}, {"ru_RU", "ru_RU"},
        {"de_DE", "de_DE"}, {"en_GB", "en_GB"}, {"en", "en_GB"},    {"ja", "jp_JP"},    {"de_DE.UTF-8", "de_DE"},
        {"nl_NL", "nl_NL"}, {"C", "C"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(COptions::MapSystemLocale(c.system).toStdString(), c.mapped) << c.system;
}

TEST(LocaleMapping, OnlyTheEightLocalesAreValid)
{
    for (const char *name : COptions::LOCALES)
        EXPECT_TRUE(COptions::CheckValidLocale(name)) << name;
    for (const char *name : {"ja_JP", "de_de", "en", "", "nl_NL", "de_DE "})
        EXPECT_FALSE(COptions::CheckValidLocale(name)) << name;
}

TEST_F(LocaleTest, StoredLocaleIsUsedAndItsTranslationLoaded)
{
    WriteLocale("fr_FR");
    COptions *o = COptions::getInstance();
    o->init();
    EXPECT_EQ(o->m_sLocale, "fr_FR");
    EXPECT_EQ(StoredLocale(), "fr_FR");
    EXPECT_EQ(o->m_Translator.translate("SplashScreen", "Initialisiere System"), "Initialisation du système");
    EXPECT_FALSE(o->m_bPreviewMode);
    EXPECT_TRUE(o->m_bRealTimeMode);
}

TEST_F(LocaleTest, InvalidOrMissingStoredLocaleBecomesBritishEnglish)
{
    for (const QString &stored : {QString("ja_JP"), QString("xx"), QString()}) {
        WriteLocale(stored);
        COptions::getInstance()->init();
        EXPECT_EQ(COptions::getInstance()->m_sLocale, "en_GB") << stored.toStdString();
        EXPECT_EQ(StoredLocale(), "en_GB") << stored.toStdString();
        COptions::destroy();
    }
}

// Without a language the user chose, every start follows the desktop's
// locale ("ja_JP" gives the Japanese translation) and stores nothing; once
// "language.ini" holds a choice, the desktop no longer decides.
TEST_F(LocaleTest, TheDesktopsLocaleIsFollowedUntilTheUserChooses)
{
    COptions *o = COptions::getInstance();
    o->init("ja_JP");
    EXPECT_EQ(o->m_sLocale, "jp_JP");
    EXPECT_TRUE(Translates(o->m_Translator));
    EXPECT_FALSE(QFile::exists(COptions::LanguageIniPath())) << "the desktop's locale was stored as a choice";
    EXPECT_TRUE(o->LanguageIniWritten());
    o->init("de_AT");
    EXPECT_EQ(o->m_sLocale, "de_DE") << "a changed desktop language is followed";
    o->init("nl_NL");
    EXPECT_EQ(o->m_sLocale, "en_GB");
    EXPECT_FALSE(QFile::exists(COptions::LanguageIniPath()));

    WriteLocale("fr_FR"); // the installer's language switch
    o->init("ja_JP");
    EXPECT_EQ(o->m_sLocale, "fr_FR");
    EXPECT_EQ(StoredLocale(), "fr_FR");
}

TEST_F(LocaleTest, EveryLocaleHasAnInstalledTranslation)
{
    COptions *o = COptions::getInstance();
    for (const char *name : COptions::LOCALES)
        EXPECT_TRUE(o->IsLocaleAvailable(name)) << name;
    EXPECT_FALSE(o->IsLocaleAvailable("nl_NL"));
}

TEST_F(LocaleTest, MissingTranslationFallsBackToFirstInstalledLocale)
{
    // Only the Italian translation is installed; German is asked for.
    QTemporaryDir dir;
    ASSERT_TRUE(QFile::copy(BuiltTranslations() + "/tavquorvels_it_IT.qm", dir.filePath("tavquorvels_it_IT.qm")));
    COptions::SetTranslationsFolder(dir.path());
    WriteLocale("de_DE");
    COptions *o = COptions::getInstance();
    o->init();
    EXPECT_EQ(o->m_sLocale, "it_IT");
    EXPECT_EQ(StoredLocale(), "it_IT");
    EXPECT_FALSE(o->m_Translator.translate("Program", "VERSION_NAME TORVALE").isEmpty());
}

TEST_F(LocaleTest, NoTranslationAtAllKeepsTheChosenLocale)
{
    QTemporaryDir empty;
    COptions::SetTranslationsFolder(empty.path());
    WriteLocale("es_ES");
    COptions *o = COptions::getInstance();
    o->init();
    EXPECT_EQ(o->m_sLocale, "es_ES");
    EXPECT_TRUE(o->m_Translator.isEmpty());
}

TEST_F(LocaleTest, SetLocaleAcceptsOnlyKnownNames)
{
    COptions *o = COptions::getInstance();
    o->SetLocale("jp_JP");
    EXPECT_EQ(o->m_sLocale, "jp_JP");
    EXPECT_EQ(StoredLocale(), "jp_JP");
    o->SetLocale("ja_JP");
    EXPECT_EQ(o->m_sLocale, "jp_JP");
    EXPECT_EQ(StoredLocale(), "jp_JP");
}

TEST_F(LocaleTest, BatchModeKeepsPreviewSwitchOn)
{
    MP_UI_SetIsBatchMode(1);
    COptions::getInstance()->init();
    EXPECT_TRUE(COptions::getInstance()->m_bPreviewMode);
}

// A "language.ini" that cannot be written (here a folder stands in its
// place) is not taken as stored: SetLocale and the start-up say so, and the
// running program keeps the language it had.
TEST_F(LocaleTest, UnwritableLanguageIniIsReported)
{
    COptions *o = COptions::getInstance();
    EXPECT_TRUE(o->SetLocale("fr_FR"));
    EXPECT_TRUE(o->SetLocale("xx_XX")); // nothing to store
    QFile::remove(COptions::LanguageIniPath());
    ASSERT_TRUE(QDir().mkpath(COptions::LanguageIniPath()));
    EXPECT_FALSE(o->SetLocale("it_IT"));
    EXPECT_EQ(o->m_sLocale, "fr_FR");
    o->init();
    EXPECT_FALSE(o->LanguageIniWritten());
    ASSERT_TRUE(QDir().rmdir(COptions::LanguageIniPath()));
    o->init();
    EXPECT_TRUE(o->LanguageIniWritten());
}

// A nearly full disk: QSettings would cut a "language.ini" that spans more
// than a page (here one with a long key of a later version) and still report
// success. The write is refused instead, the stored file stays as it was,
// and the start-up learns that the choice was not stored.
TEST_F(LocaleTest, NearlyFullDiskKeepsLanguageIniAndIsReported)
{
    QDir().mkpath(Platform::AppDataFolder());
    {
        QSettings s(COptions::LanguageIniPath(), QSettings::IniFormat);
        s.setValue("locale", "de_DE");
        s.setValue("later/notes", QString(6000, QLatin1Char('n')));
    }
    QFile file(COptions::LanguageIniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    ASSERT_GT(stored.size(), 4096);
    COptions *o = COptions::getInstance();
    bool written = true;
    {
        pipeline_test::FileSizeLimit full(4096);
        written = o->SetLocale("fr_FR");
    }
    EXPECT_FALSE(written);
    EXPECT_NE(o->m_sLocale, "fr_FR");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    file.close();
    // With room again the choice is stored, the other key kept.
    EXPECT_TRUE(o->SetLocale("fr_FR"));
    EXPECT_EQ(StoredLocale(), "fr_FR");
    EXPECT_EQ(QSettings(COptions::LanguageIniPath(), QSettings::IniFormat).value("later/notes").toString().size(),
              6000);
}

// Every moment is written as its language writes dates and times (the
// German short date, the American twelve-hour clock, the Japanese "ja"
// rules for "jp_JP"), never with English day or month names.
TEST_F(LocaleTest, DatesAreWrittenInTheChosenLanguage)
{
    const QDateTime moment(QDate(2026, 12, 29), QTime(13, 49, 8));
    const struct {
        const char *locale;
        const char *text;
    } cases[] = {
        {"de_DE", "29.12.26 - 13:49:08"},   {"en_GB", "29/12/2026 - 13:49:08"}, {"en_US", "12/29/26 - 1:49:08 PM"},
        {"fr_FR", "29/12/2026 - 13:49:08"}, {"ru_RU", "29.12.2026 - 13:49:08"}, {"jp_JP", "2026/12/29 - 13時49分08秒"},
        {"es_ES", "29/12/26 - 13:49:08"},   {"it_IT", "29/12/26 - 13:49:08"},
    };
    COptions *o = COptions::getInstance();
    for (const auto &c : cases) {
        o->m_sLocale = c.locale;
        const QString text = o->DateTimeText(moment);
        EXPECT_EQ(text.toStdString(), c.text) << c.locale;
        EXPECT_FALSE(text.contains("Tue") || text.contains("Dec")) << c.locale;
    }
}

namespace {

// The texts a file dialog shows: its labels, its buttons (with their tool
// tips, the tool buttons have no text) and the column titles of its views.
QStringList DialogTexts(QFileDialog &dialog)
{
    QStringList texts;
    for (QLabel *l : dialog.findChildren<QLabel *>())
        if (l->isVisibleTo(&dialog))
            texts << l->text();
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        if (b->isVisibleTo(&dialog))
            texts << b->text() << b->toolTip();
    for (QHeaderView *h : dialog.findChildren<QHeaderView *>()) {
        if (!h->model())
            continue;
        for (int i = 0; i < h->model()->columnCount(); ++i)
            texts << h->model()->headerData(i, Qt::Horizontal).toString();
    }
    for (QString &t : texts)
        t.remove(QLatin1Char('&')); // the mnemonics
    texts.removeAll(QString());
    return texts;
}

QStringList SaveDialogTexts()
{
    QFileDialog dialog(nullptr, QStringLiteral("Bild speichern"), QDir::homePath(), QStringLiteral("JPEG (*.jpg)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setViewMode(QFileDialog::Detail);
    dialog.show();
    QCoreApplication::processEvents();
    return DialogTexts(dialog);
}

} // namespace

// Qt's own file dialog in German: none of the English labels, buttons and
// column titles is left (the same walk finds them in English).
TEST_F(LocaleTest, QtsDialogsSpeakTheChosenLanguage)
{
    const QStringList english{"Look in:", "File name:", "Files of type:", "Save", "Cancel",
                              "Size",     "Type",       "Date Modified",  "Back", "Create New Folder"};
    const QStringList before = SaveDialogTexts();
    for (const QString &t : english)
        EXPECT_TRUE(before.contains(t)) << "the walk misses " << t.toStdString() << ": "
                                        << before.join(" | ").toStdString();

    COptions *o = COptions::getInstance();
    o->init("de_DE");
    ASSERT_FALSE(o->m_QtTranslator.isEmpty()) << "qtbase_de from " << COptions::QtTranslationsFolder().toStdString();
    o->InstallTranslators();
    const QStringList german = SaveDialogTexts();
    QCoreApplication::removeTranslator(&o->m_Translator);
    QCoreApplication::removeTranslator(&o->m_QtTranslator);
    for (const QString &t : english)
        EXPECT_FALSE(german.contains(t)) << t.toStdString() << " in " << german.join(" | ").toStdString();
    EXPECT_TRUE(german.contains("Speichern")) << german.join(" | ").toStdString();
    EXPECT_TRUE(german.contains("Abbrechen")) << german.join(" | ").toStdString();

    // English needs no file of Qt's; a language Qt has none for keeps its
    // English without failing the start.
    QTemporaryDir empty;
    COptions::SetQtTranslationsFolder(empty.path());
    o->init("fr_FR");
    EXPECT_TRUE(o->m_QtTranslator.isEmpty());
    EXPECT_EQ(o->m_sLocale, "fr_FR");
    COptions::SetQtTranslationsFolder(QString());
}
