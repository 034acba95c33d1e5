// Every text of the program has a finished translation in every shipped locale,
// and the locale files stay in step with each other.
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QSet>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

namespace {

const char* const kLocales[] = {"en_GB", "en_US", "de_DE", "es_ES", "fr_FR", "it_IT", "jp_JP", "ru_RU"};

struct SEntry
{
    QString source;
    QString translation;
    QString type; // "", "unfinished", "vanished", "obsolete"
};

// Entries of one .ts file, keyed by context and source text.
bool ReadTs(const QString& locale, QMap<QString, SEntry>& entries, QString& error)
{
    QFile file(QStringLiteral(MP_SOURCE_DIR) + "/app/translations/tavquorvels_" + locale + ".ts");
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

QSet<QString> Placeholders(const QString& text)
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
    for (const char* locale : kLocales) {
        SCOPED_TRACE(locale);
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        QStringList unfinished, placeholders;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            const SEntry& e = it.value();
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
    for (const char* locale : kLocales) {
        QMap<QString, SEntry> entries;
        QString error;
        ASSERT_TRUE(ReadTs(locale, entries, error)) << error.toStdString();
        const QList<QString> keys = entries.keys();
        keysByLocale[locale] = QSet<QString>(keys.begin(), keys.end());
        all.unite(keysByLocale[locale]);
    }
    for (const char* locale : kLocales) {
        QStringList missing = QSet<QString>(all).subtract(keysByLocale[locale]).values();
        missing.sort();
        EXPECT_TRUE(missing.isEmpty()) << locale << " lacks: " << missing.join(" || ").toStdString();
    }
}
