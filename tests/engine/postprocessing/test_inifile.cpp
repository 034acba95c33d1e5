// The checked write of settings files through symbolic links: a settings
// file kept as a link stays one and its target gets the new values; a link
// that cannot be written through fails without losing anything.
#include "postprocessing/inifile.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <csignal>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

QByteArray Bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString Value(const QString &path, const QString &key)
{
    return QSettings(path, QSettings::IniFormat).value(key).toString();
}

// Names in a folder besides the given ones (temporaries left behind).
QStringList Others(const QString &folder, const QStringList &known)
{
    QStringList others;
    for (const QString &name :
         QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot))
        if (!known.contains(name))
            others << name;
    return others;
}

struct SLinkedSettings : testing::Test {
    QTemporaryDir home, store;
    QString Link() const { return home.filePath(QStringLiteral("options.ini")); }
    QString Target() const { return store.filePath(QStringLiteral("options.ini")); }
    void SetUp() override
    {
        ASSERT_TRUE(IniFile::Write(Target(),
                                   {{QStringLiteral("automatics/kept"), QStringLiteral("old")},
                                    {QStringLiteral("automatics/value"), QStringLiteral("1")}},
                                   false));
    }
};

} // namespace

// A link (directly, relative, or through a second link) stays a link; the
// file it leads to holds the new values and the keys it had besides; no
// temporary is left in either folder.
TEST_F(SLinkedSettings, AWriteGoesThroughTheLinkToItsTarget)
{
    const struct {
        const char *name;
        bool relative;
        bool chained;
    } cases[] = {{"absolute", false, false}, {"relative", true, false}, {"chained", false, true}};
    int round = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(Link());
        QFile::remove(home.filePath(QStringLiteral("middle.ini")));
        QString to = c.relative ? QDir(home.path()).relativeFilePath(Target()) : Target();
        if (c.chained) {
            ASSERT_TRUE(QFile::link(to, home.filePath(QStringLiteral("middle.ini"))));
            to = home.filePath(QStringLiteral("middle.ini"));
        }
        ASSERT_TRUE(QFile::link(to, Link()));
        const QString value = QString::number(++round + 1);
        ASSERT_TRUE(IniFile::Write(Link(), {{QStringLiteral("automatics/value"), value}}, true));
        EXPECT_TRUE(QFileInfo(Link()).isSymLink());
        EXPECT_EQ(QFileInfo(Link()).canonicalFilePath(), QFileInfo(Target()).canonicalFilePath());
        EXPECT_EQ(Value(Target(), QStringLiteral("automatics/value")), value);
        EXPECT_EQ(Value(Target(), QStringLiteral("automatics/kept")), QStringLiteral("old"));
        EXPECT_EQ(Others(home.path(), {"options.ini", "middle.ini"}), QStringList());
        EXPECT_EQ(Others(store.path(), {"options.ini"}), QStringList());
    }
}

// A link that leads nowhere is refused: nothing is created where it points,
// and the link stays as it was.
TEST_F(SLinkedSettings, ADanglingLinkIsRefused)
{
    const QString nowhere = store.filePath(QStringLiteral("gone/options.ini"));
    ASSERT_TRUE(QFile::link(nowhere, Link()));
    EXPECT_FALSE(IniFile::Write(Link(), {{QStringLiteral("automatics/value"), QStringLiteral("2")}}, true));
    EXPECT_TRUE(QFileInfo(Link()).isSymLink());
    EXPECT_EQ(QFileInfo(Link()).symLinkTarget(), nowhere);
    EXPECT_FALSE(QFileInfo::exists(store.filePath(QStringLiteral("gone"))));
    EXPECT_EQ(Others(home.path(), {"options.ini"}), QStringList());
    // A circle of links alike.
    QFile::remove(Link());
    ASSERT_TRUE(QFile::link(home.filePath(QStringLiteral("b.ini")), Link()));
    ASSERT_TRUE(QFile::link(Link(), home.filePath(QStringLiteral("b.ini"))));
    EXPECT_FALSE(IniFile::Write(Link(), {{QStringLiteral("automatics/value"), QStringLiteral("2")}}, true));
    EXPECT_TRUE(QFileInfo(Link()).isSymLink());
}

namespace {

// Run as a user who may not write into the target's (read-only) folder: the
// write must fail and leave the link and its target as they were. Ends with
// 0 when it did.
[[noreturn]] void WriteIntoReadOnlyFolder(const QString &link, const QString &target, const QByteArray &before)
{
    if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
        _exit(3);
    const bool written = IniFile::Write(link, {{QStringLiteral("automatics/value"), QStringLiteral("2")}}, true);
    const bool kept = QFileInfo(link).isSymLink() && Bytes(target) == before &&
                      Others(QFileInfo(target).absolutePath(), {"options.ini"}).isEmpty();
    _exit(!written && kept ? 0 : 1);
}

} // namespace

TEST_F(SLinkedSettings, ALinkIntoAReadOnlyFolderFailsAndKeepsEverything)
{
    ASSERT_TRUE(QFile::link(Target(), Link()));
    const QByteArray before = Bytes(Target());
    // The link's folder is writable for everybody (a write that replaced
    // the link would succeed there); the target's folder for nobody.
    ASSERT_EQ(::chmod(QFile::encodeName(home.path()).constData(), S_IRWXU | S_IRWXG | S_IRWXO), 0);
    ASSERT_EQ(
        ::chmod(QFile::encodeName(store.path()).constData(), S_IRUSR | S_IXUSR | S_IRGRP | S_IXGRP | S_IROTH | S_IXOTH),
        0);
    ASSERT_EQ(::chmod(QFile::encodeName(Target()).constData(), S_IRUSR | S_IWUSR | S_IRGRP | S_IROTH), 0);
    // Forked where it stands: the child needs no thread of this process.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(WriteIntoReadOnlyFolder(Link(), Target(), before), testing::ExitedWithCode(0), "");
    ::chmod(QFile::encodeName(store.path()).constData(), S_IRWXU);
    EXPECT_EQ(Bytes(Target()), before);
    EXPECT_TRUE(QFileInfo(Link()).isSymLink());
}

namespace {

// Run under a 4 KB limit on the size of any file this process writes (a
// nearly full disk that cuts a file at 4,096 bytes without an error that
// QSettings passes on): a new 6000-byte value must be reported as not
// written, and the file must stay byte for byte as it was, with no
// temporary left beside it. Ends with 0 when it did.
[[noreturn]] void WriteBeyondTheSizeLimit(const QString &target, const QByteArray &before)
{
    ::signal(SIGXFSZ, SIG_IGN);
    const struct rlimit limit = {4096, 4096};
    if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
        _exit(3);
    const bool written =
        IniFile::Write(target, {{QStringLiteral("automatics/value"), QString(6000, QLatin1Char('v'))}}, true);
    const bool kept = Bytes(target) == before && Others(QFileInfo(target).absolutePath(), {"options.ini"}).isEmpty();
    _exit(written ? 1 : kept ? 0 : 2);
}

} // namespace

TEST_F(SLinkedSettings, AValueCutByAFullDiskIsReportedAndTheOldFileKept)
{
    const QByteArray before = Bytes(Target());
    ASSERT_FALSE(before.isEmpty());
    ASSERT_LT(before.size(), 4096);
    // Forked where it stands: the limit holds for the child alone.
    GTEST_FLAG_SET(death_test_style, "fast");
    EXPECT_EXIT(WriteBeyondTheSizeLimit(Target(), before), testing::ExitedWithCode(0), "");
    EXPECT_EQ(Bytes(Target()), before);
    // Without the limit the same value is written and reads back whole.
    ASSERT_TRUE(
        IniFile::Write(Target(), {{QStringLiteral("automatics/value"), QString(6000, QLatin1Char('v'))}}, true));
    EXPECT_EQ(Value(Target(), QStringLiteral("automatics/value")), QString(6000, QLatin1Char('v')));
    EXPECT_EQ(Value(Target(), QStringLiteral("automatics/kept")), QStringLiteral("old"));
}
