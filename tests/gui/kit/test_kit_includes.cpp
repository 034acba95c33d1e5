#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QStringList>

// The widget kit is the library at the bottom of the GUI: its sources include
// only each other, Qt, the image library's public header and the engine's
// Helper maths, never a header of a GUI area above it.
TEST(KitLayout, KitIncludesNoGuiArea)
{
    const QDir kit(QStringLiteral(MP_KIT_SOURCE_DIR));
    const QStringList sources = kit.entryList({"*.h", "*.cpp"}, QDir::Files);
    ASSERT_FALSE(sources.isEmpty());
    const QSet<QString> own(sources.begin(), sources.end());

    const QRegularExpression include(QStringLiteral("^\\s*#\\s*include\\s*\"([^\"]+)\""),
                                     QRegularExpression::MultilineOption);
    int seen = 0;
    for (const QString &name : sources) {
        QFile f(kit.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        const QString text = QString::fromUtf8(f.readAll());
        for (auto it = include.globalMatch(text); it.hasNext();) {
            const QString header = it.next().captured(1);
            ++seen;
            const bool allowed = own.contains(header) || header == "MP_calc.h" || header.startsWith("helper/");
            EXPECT_TRUE(allowed) << name.toStdString() << " includes " << header.toStdString();
        }
    }
    EXPECT_GT(seen, 0);
}
