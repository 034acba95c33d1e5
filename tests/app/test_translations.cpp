// Every text of the program has a finished British English translation.
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

TEST(Translations, EnglishEntriesAreFinished)
{
    QFile file(QStringLiteral(MP_SOURCE_DIR) + "/app/translations/tavquorvels_en_GB.ts");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString ts = QString::fromUtf8(file.readAll());
    const QRegularExpression unfinished("<source>([^<]*)</source>\\s*<translation type=\"(unfinished|vanished)\"");
    auto it = unfinished.globalMatch(ts);
    QStringList missing;
    while (it.hasNext())
        missing << it.next().captured(1);
    EXPECT_TRUE(missing.isEmpty()) << missing.join(" | ").toStdString();
    EXPECT_TRUE(ts.contains("<source>Torvale Quorvels Start</source>"));
}
