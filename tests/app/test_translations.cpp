// Every text of the program has a finished translation in every shipped locale,
// and the locale files stay in step with each other.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QSettings>
#include <QXmlStreamReader>

#include "qt_tool.h"
#include "postprocessing/presetnames.h"

#include <gtest/gtest.h>

namespace {

const char *const kLocales[] = {"en_GB", "en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "jp_JP", "ru_RU"};

struct SEntry {
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// Entries of one .ts file, keyed by context and source text.
bool ReadTsFile(const QString &path, QMap<QString, SEntry> &entries, QString &error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = "cannot open " + file.fileName();
        return false;
    }
    QXmlStreamReader xml(&file);
    QString context;
    SEntry entry;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == QLatin1String("context")) {
            context.clear();
        } else if (name == QLatin1String("name") && context.isEmpty()) {
            context = xml.readElementText();
        } else if (name == QLatin1String("message")) {
            entry = SEntry();
        } else if (name == QLatin1String("source")) {
            entry.source = xml.readElementText();
        } else if (name == QLatin1String("translation")) {
            entry.type = xml.attributes().value("type").toString();
            entry.translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            entries.insert(context + " | " + entry.source, entry);
        }
    }
    if (xml.hasError()) {
        error = file.fileName() + ": " + xml.errorString();
        return false;
    }
    return true;
}

bool ReadTs(const QString &locale, QMap<QString, SEntry> &entries, QString &error)
{
    return ReadTsFile(QStringLiteral(MP_SOURCE_DIR) + "/app/translations/tavquorvels_" + locale + ".ts", entries,
                      error);
}

QSet<QString> Placeholders(const QString &text)
{
    static const QRegularExpression placeholder("%\\d+");
    QSet<QString> found;
    auto it = placeholder.globalMatch(text);
    while (it.hasNext())
        found.insert(it.next().captured(0));
    return found;
}

} // namespace

TEST(Translations, EveryLocaleIsFinishedAndKeepsPlaceholders)
{
    for (const char *locale : kLocales) {
        SCOPED_TRACE(locale);
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        QStringList unfinished, placeholders;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const SEntry &e = it.value();
            if (!e.type.isEmpty() || e.translation.trimmed().isEmpty())
                unfinished << it.key();
            else if (Placeholders(e.source) != Placeholders(e.translation))
                placeholders << it.key();
        }
        EXPECT_TRUE(unfinished.isEmpty()) << "unfinished: " << unfinished.join(" || ").toStdString();
        EXPECT_TRUE(placeholders.isEmpty()) << "placeholders differ: " << placeholders.join(" || ").toStdString();
        EXPECT_TRUE(entries.contains("TavMainWindow | Torvale Quorvels Start"));
    }
}

// A text added to one locale but forgotten in another shows up here.
TEST(Translations, EveryLocaleHasEveryEntry)
{
    QMap<QString, QSet<QString>> keysByLocale;
    QSet<QString> all;
    for (const char *locale : kLocales) {
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        const QList<QString> keys = entries.keys();
        keysByLocale[locale] = QSet<QString>(keys.begin(), keys.end());
        all.unite(keysByLocale[locale]);
    }
    for (const char *locale : kLocales) {
        QStringList missing = QSet<QString>(all).subtract(keysByLocale[locale]).values();
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << locale << " lacks: " << missing.join(" || ").toStdString();
    }
}

// Every text lupdate finds in the code has an entry in the locale files, so a
// text added without its translations is caught here and not by a user. The
// code includes the operator catalogue's texts that the build writes from
// PPOperators.xml, so lupdate reads that file beside the source folders.
TEST(Translations, EveryTextInTheCodeHasAnEntry)
{
    const QString lupdate = FindQtTool("lupdate");
    if (lupdate.isEmpty())
        GTEST_SKIP() << "lupdate is not installed";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString scanned = dir.filePath("scanned.ts");
    QProcess process;
    process.setWorkingDirectory(QStringLiteral(MP_SOURCE_DIR));
    ASSERT_TRUE(QFileInfo::exists(QStringLiteral(MP_OPERATOR_TEXTS))) << MP_OPERATOR_TEXTS;
    process.start(lupdate, {"-silent", "-locations", "none", "app", "engine", "gui", "platform",
                            QStringLiteral(MP_OPERATOR_TEXTS), "-ts", scanned});
    ASSERT_TRUE(process.waitForFinished(120000)) << "lupdate did not finish";
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QMap<QString, SEntry> found;
    QString error;
    ASSERT_TRUE(ReadTsFile(scanned, found, error)) << error.toStdString();
    EXPECT_GT(found.size(), 0);
    // The catalogue's texts are among them (a name of the compiled-in
    // catalogue that only the written file holds).
    EXPECT_TRUE(found.contains(QString::fromUtf8("PPOperators.xml | Schärfe")));
    for (const char *locale : kLocales) {
        SCOPED_TRACE(locale);
        QMap<QString, SEntry> entries;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        QStringList missing;
        for (auto it = found.cbegin(); it != found.cend(); ++it)
            if (!entries.contains(it.key()))
                missing << it.key();
        EXPECT_TRUE(missing.isEmpty()) << "not in the locale file: " << missing.join(" || ").toStdString();
    }
}

// Some keys are identifiers that the code puts together at run time ("[Menu]"
// and an action name, "KEY_" and a key name, "Category [" and a category): the
// key itself is no text for a user, in German neither.
TEST(Translations, IdentifierKeysReadAsText)
{
    static const QRegularExpression identifier("^(\\[\\w+\\]\\w+|KEY_\\w+|Category \\[\\w+\\])$");
    for (const char *locale : kLocales) {
        SCOPED_TRACE(locale);
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        QStringList shownAsKey;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            if (identifier.match(it.value().source).hasMatch() &&
                (it.value().translation == it.value().source || identifier.match(it.value().translation).hasMatch()))
                shownAsKey << it.key();
        EXPECT_TRUE(shownAsKey.isEmpty()) << "shown as the key: " << shownAsKey.join(" || ").toStdString();
    }
}

// The names and search tags of the presets that come with the program are
// in the code's list (so lupdate keeps them) and translated in every locale.
TEST(Translations, EveryShippedPresetNameAndTagIsTranslated)
{
    QSet<QString> listed;
    for (const auto &[context, source] : PresetNames::ShippedTexts())
        listed.insert(QString::fromLatin1(context) + " | " + QString::fromUtf8(source));
    const QFileInfoList files =
        QDir(QStringLiteral(MP_SOURCE_DIR) + "/settings").entryInfoList({"torvalepp_*.ini"}, QDir::Files, QDir::Name);
    ASSERT_GT(files.size(), 30);
    QStringList keys;
    for (const QFileInfo &file : files) {
        QSettings preset(file.filePath(), QSettings::IniFormat);
        const QString name = preset.value("DisplayName").toString();
        const QString tag = preset.value("SearchTag").toString();
        EXPECT_FALSE(name.isEmpty()) << file.fileName().toStdString();
        for (const QString &key : {"PPPreset | " + name, "PPPresetCategory | " + tag}) {
            if (key.endsWith(" | "))
                continue;
            EXPECT_TRUE(listed.contains(key)) << "not in PresetNames::ShippedTexts(): " << key.toStdString();
            keys << key;
        }
    }
    for (const char *locale : kLocales) {
        SCOPED_TRACE(locale);
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        QStringList untranslated;
        for (const QString &key : keys) {
            const auto it = entries.constFind(key);
            if (it == entries.cend() || !it->type.isEmpty() || it->translation.trimmed().isEmpty())
                untranslated << key;
        }
        EXPECT_TRUE(untranslated.isEmpty()) << "untranslated: " << untranslated.join(" || ").toStdString();
    }
}

// A source text written as a key (CamelCase or underscore words, a "tooltip"
// prefix, the program's "torvale" marker) is no German a user can read: the German
// file gives it a text of its own. Only texts that read the same in German are
// left as they are.
TEST(Translations, GermanGivesEveryKeyItsOwnText)
{
    static const QRegularExpression keyWord("[a-z][A-Z]|_");
    static const QSet<QString> sameInGerman = {
        "wird als OpenEXR .exr gespeichert.",
    };
    const auto looksLikeKey = [](const QString &text) {
        const QStringList words = text.split(' ', Qt::SkipEmptyParts);
        if (words.isEmpty())
            return false;
        if (words.first().compare("tooltip", Qt::CaseInsensitive) == 0 || words.contains("torvale") ||
            words.contains("torvale..."))
            return true;
        for (const QString &word : words)
            if (keyWord.match(word).hasMatch())
                return true;
        return false;
    };
    QMap<QString, SEntry> entries;
    QString error;
    ASSERT_TRUE(ReadTs("de_DE", entries, error)) << error.toStdString();
    QStringList shownAsKey, brokenQuotes;
    for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
        const SEntry &e = it.value();
        if (e.translation == e.source && looksLikeKey(e.source) && !sameInGerman.contains(e.source))
            shownAsKey << it.key();
        if (e.translation.contains("''"))
            brokenQuotes << it.key();
    }
    EXPECT_TRUE(shownAsKey.isEmpty()) << shownAsKey.size()
                                      << " shown as the key: " << shownAsKey.join(" || ").toStdString();
    EXPECT_TRUE(brokenQuotes.isEmpty()) << "doubled quote: " << brokenQuotes.join(" || ").toStdString();
}
