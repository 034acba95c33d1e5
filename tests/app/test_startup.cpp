// Start-up pieces: application id, installer language switch, the start-up
// log and the configured web page.
#include "app_test_util.h"
#include "appdata.h"
#include "installation.h"
#include "startup.h"
#include "versionini.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdio>
#include <iostream>

TEST(StartupTest, ApplicationIdHasItsFixedForm)
{
    const QString id = ApplicationId();
    EXPECT_TRUE(QRegularExpression("^TORVALE_QUORVELS_2_1_[0-9A-F]{8}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(id, ApplicationId());
}

TEST(StartupTest, InstallerLanguageSwitches)
{
    const struct {
        const char *arg;
        const char *locale;
    } cases[] = {
        {"-Lang_DE", "de_DE"}, {"-Lang_EN", "en_GB"}, {"-Lang_FR", "fr_FR"},
        {"-Lang_IT", ""},      {"-lang_de", ""},      {"", ""},
        {"-Lang_DE ", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(InstallerLocale(c.arg).toStdString(), c.locale) << c.arg;
}

// The installer's language switch that cannot be stored says so, and the
// start-up's message names every settings file it could not write.
TEST(StartupTest, UnwrittenSettingsAreReported)
{
    QDir().mkpath(Platform::AppDataFolder());
    const QString ini = Platform::AppDataFolder() + "language.ini";
    QFile::remove(ini);
    EXPECT_TRUE(WriteInstallerLocale("fr_FR"));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value("locale").toString(), "fr_FR");
    ASSERT_TRUE(QFile::remove(ini));
    ASSERT_TRUE(QDir().mkpath(ini));
    EXPECT_FALSE(WriteInstallerLocale("fr_FR"));
    ASSERT_TRUE(QDir().rmdir(ini));

    EXPECT_TRUE(UnwrittenSettingsText({}).isEmpty());
    const QString text = UnwrittenSettingsText({"/a/language.ini", "/a/kernel.ini"});
    EXPECT_TRUE(text.contains("/a/language.ini\n/a/kernel.ini")) << text.toStdString();
    EXPECT_FALSE(UnwrittenSettingsTitle().isEmpty());
}

TEST(StartupTest, LogCatchesBothOutputStreamsUntilStopped)
{
    QDir().mkpath(Platform::AppDataFolder());
    ASSERT_TRUE(WriteFile(StartupLogPath(), "old run\n"));
    StartLogging();
    std::cout << "from the C++ stream" << std::endl;
    std::printf("from the C stream\n");
    StopLogging();
    std::printf("after the log\n");
    std::fflush(stdout);
    const QByteArray log = ReadFile(StartupLogPath());
    EXPECT_EQ(log, "from the C++ stream\nfrom the C stream\n");
}

namespace {

struct PageFixture {
    QTemporaryDir dir;
    QString link() const { return dir.filePath("link_torvale.ini"); }
    QString oem() const { return dir.filePath("oem.ini"); }
    void configure(const QString &page)
    {
        QSettings s(link(), QSettings::IniFormat);
        s.setValue("openbrowserpage", page);
    }
    unsigned loaded() const
    {
        QSettings s(oem(), QSettings::IniFormat);
        return s.value("loaded").toUInt();
    }
};

} // namespace

TEST(StartupTest, ConfiguredPageOpensOnTheFirstTwoStartsOnly)
{
    PageFixture f;
    f.configure("https://example.org/welcome");
    std::vector<QUrl> opened;
    auto opener = [&](const QUrl &u) {
        opened.push_back(u);
        return true;
    };
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 1u);
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 2u);
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 3u);
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 4u);
    EXPECT_EQ(f.loaded(), 4u);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], QUrl("https://example.org/welcome"));
}

TEST(StartupTest, OnlyWebPagesAreOpened)
{
    const struct {
        const char *page;
        bool opens;
    } cases[] = {
        {"http://example.org/", true},   {"https://example.org/a?b=c", true},
        {"HTTPS://example.org/", true},  {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},       {"javascript:alert(1)", false},
        {"smb://server/share", false},   {"http://", false},
        {"mailto:a@example.org", false},
    };
    for (const auto &c : cases) {
        PageFixture f;
        f.configure(c.page);
        int calls = 0;
        CountStartAndOpenPage(f.link(), f.oem(), [&](const QUrl &) {
            ++calls;
            return true;
        });
        EXPECT_EQ(calls, c.opens ? 1 : 0) << c.page;
    }
}

TEST(StartupTest, NoConfiguredPageCountsNothing)
{
    PageFixture f;
    int calls = 0;
    auto opener = [&](const QUrl &) {
        ++calls;
        return true;
    };
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 0u); // no link file
    f.configure("");
    EXPECT_EQ(CountStartAndOpenPage(f.link(), f.oem(), opener), 0u); // empty page
    EXPECT_FALSE(QFile::exists(f.oem()));
    EXPECT_EQ(calls, 0);
}

TEST(StartupTest, InstallationHoldsALegibleSplashPicture)
{
    // Without it the splash screen would be an empty, invisible window.
    const QImage splash(Platform::InstallationFolder() + "/images/torvalestartuppravisel.png");
    ASSERT_FALSE(splash.isNull());
    EXPECT_GE(splash.width(), 200);
    EXPECT_GE(splash.height(), 100);
    // The start message is drawn in near-white at the bottom: the picture
    // must be dark there for it to be read.
    const QRgb bottom = splash.pixel(splash.width() / 2, splash.height() - 12);
    EXPECT_LT(qGray(bottom), 128);
}

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#include <malloc.h>

#include <cstdlib>
#include <cstring>

// After the start-up tuning a picture-sized block (above glibc's default
// mmap ceiling of 32 MB) comes from the heap, not from a mapping of its own,
// and a block of the same size freed and asked for again is the same memory.
TEST(StartupTest, AllocatorKeepsPictureSizedBlocks)
{
    ASSERT_TRUE(TuneMemoryAllocator());
    const std::size_t bytes = std::size_t(48) << 20;
    const std::size_t mappedBefore = mallinfo2().hblkhd;
    void *first = std::malloc(bytes);
    ASSERT_NE(first, nullptr);
    std::memset(first, 1, 4096);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    std::free(first);
    void *second = std::malloc(bytes);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second, first);
    EXPECT_EQ(mallinfo2().hblkhd, mappedBefore);
    std::free(second);
}
#endif

// A later start tells its terminal where its command line went, naming the
// running program's display when it is another one.
TEST(StartupTest, HandOverReportSaysWhereTheFileWent)
{
    const struct {
        bool sent, files;
        const char *running, *own, *expected;
    } cases[] = {
        {true, true, ":1", ":1", "Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben."},
        {true, true, ":1", ":0",
         "Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben. Es zeigt sein Fenster auf der "
         "Anzeige :1."},
        {true, true, "", ":0", "Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben."},
        {true, false, "wayland-1", ":0",
         "Das Programm läuft bereits: sein Fenster wurde benachrichtigt. Es zeigt sein Fenster auf der Anzeige "
         "wayland-1."},
        {false, true, ":1", ":0", "Das Programm läuft bereits, hat die Übergabe aber nicht angenommen."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HandOverReport(c.sent, c.files, QString::fromUtf8(c.running), QString::fromUtf8(c.own)),
                  QString::fromUtf8(c.expected))
            << c.running << " " << c.own;
}
