#include "startup.h"
#include "helper/helper_regularfile.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "appdata.h"
#include "installation.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#if defined(__GLIBC__)
#include <malloc.h>
// The heap tunable for huge pages came with glibc 2.35; sanitizers bring
// allocators of their own.
#if __GLIBC_PREREQ(2, 35) && !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define MP_LARGE_PAGE_RESTART 1
#endif
#endif
#ifndef MP_LARGE_PAGE_RESTART
#define MP_LARGE_PAGE_RESTART 0
#endif

namespace {
// The descriptor standard output had before StartLogging (-1: not redirected).
int g_consoleFd = -1;
} // namespace

bool TuneMemoryAllocator()
{
#if defined(__GLIBC__)
    // By default glibc serves every block above its mmap threshold (at most
    // 32 MB) from a fresh mapping and unmaps it on free, so each refresh of
    // a large preview pays the page faults of all its working pictures
    // again. A fixed threshold of 1 GB keeps picture buffers on the heap;
    // the trim threshold and top pad keep the freed top of the heap instead
    // of handing it back after every call. Worker threads would otherwise
    // get arenas of their own, whose heaps are limited to 64 MB and so map
    // every picture afresh anyway: one arena for all threads (the per-thread
    // cache still serves small blocks without the lock). Memory kept this
    // way is at most the program's peak working set.
    constexpr int kLargeBlock = 1 << 30;
    bool ok = mallopt(M_ARENA_MAX, 1) == 1;
    ok = mallopt(M_MMAP_THRESHOLD, kLargeBlock) == 1 && ok;
    ok = mallopt(M_TRIM_THRESHOLD, kLargeBlock) == 1 && ok;
    ok = mallopt(M_TOP_PAD, 64 << 20) == 1 && ok;
    return ok;
#else
    return false;
#endif
}

#if MP_LARGE_PAGE_RESTART
namespace {
// Set in the restarted program's environment: the tunables before the
// restart (absent when there were none) and that the restart happened.
const char *const kTunablesBefore = "QUORVELS_TUNABLES_BEFORE";
const char *const kRestarted = "QUORVELS_LARGE_PAGES";
const char *const kHugeTunable = "glibc.malloc.hugetlb";

// Whether the system hands out transparent huge pages only on request.
bool HugePagesOnRequest()
{
    char mode[128] = {};
    const int fd = open("/sys/kernel/mm/transparent_hugepage/enabled", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const ssize_t n = read(fd, mode, sizeof mode - 1);
    close(fd);
    return n > 0 && std::strstr(mode, "[madvise]") != nullptr;
}
} // namespace
#endif

void StartWithLargePages(char **argv)
{
#if MP_LARGE_PAGE_RESTART
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    if (std::getenv(kRestarted) && tunables && std::strstr(tunables, "glibc.malloc.hugetlb=1")) {
        // The restarted program: the tunables were read; give them back.
        const char *before = std::getenv(kTunablesBefore);
        if (before)
            setenv("GLIBC_TUNABLES", before, 1);
        else
            unsetenv("GLIBC_TUNABLES");
        unsetenv(kTunablesBefore);
        unsetenv(kRestarted);
        return;
    }
    // A marker without the setting is not ours to follow.
    unsetenv(kRestarted);
    unsetenv(kTunablesBefore);
    tunables = std::getenv("GLIBC_TUNABLES");
    if (argv == nullptr || argv[0] == nullptr || (tunables && std::strstr(tunables, kHugeTunable)) ||
        !HugePagesOnRequest())
        return;
    const std::string before = tunables ? tunables : "";
    const std::string with = (tunables && *tunables ? before + ":" : std::string()) + kHugeTunable + "=1";
    if (tunables)
        setenv(kTunablesBefore, tunables, 1);
    setenv(kRestarted, "1", 1);
    setenv("GLIBC_TUNABLES", with.c_str(), 1);
    // The program's own file, by its name: started through /proc/self/exe
    // the process would be called "exe" in every process list. A file
    // replaced since the start is not followed.
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        self[n] = '\0';
        // Flushed so that nothing written so far is written twice.
        std::fflush(nullptr);
        execv(self, argv);
    }
    // Not restarted: go on as before, without huge pages.
    if (tunables)
        setenv("GLIBC_TUNABLES", before.c_str(), 1);
    else
        unsetenv("GLIBC_TUNABLES");
    unsetenv(kTunablesBefore);
    unsetenv(kRestarted);
#else
    (void)argv;
#endif
}

QString ApplicationId() { return QString("TORVALE_QUORVELS_%1_%2_").arg(2).arg(1) + "5A3C91E7"; }

void WritePluginIni()
{
    if (!IniFile::Write(
            Platform::AppDataFolder() + "plugin.ini",
            {{QStringLiteral("ApplicationPath"), Platform::ApplicationFolder()}, {QStringLiteral("MaxImages"), 1}},
            true))
        qCWarning(lcStartup).noquote().nospace() << "Cannot write " << (Platform::AppDataFolder() + "plugin.ini");
}

bool WriteInstallerLocale(const QString &locale)
{
    return IniFile::Write(Platform::AppDataFolder() + "language.ini", {{QStringLiteral("locale"), locale}}, true);
}

QString UnwrittenSettingsTitle() { return QCoreApplication::translate("Startup", "Fehler"); }

QString UnwrittenSettingsText(const QStringList &files)
{
    if (files.isEmpty())
        return QString();
    return QCoreApplication::translate("Startup", "Folgende Einstellungsdateien konnten nicht geschrieben werden:") +
           "\n" + files.join("\n");
}

QString InstallerLocale(const QString &argument)
{
    if (argument == "-Lang_DE")
        return "de_DE";
    if (argument == "-Lang_EN")
        return "en_GB";
    if (argument == "-Lang_FR")
        return "fr_FR";
    return QString();
}

QString StartupLogPath() { return Platform::AppDataFolder() + "startup.log"; }

void StartLogging()
{
    if (g_consoleFd >= 0)
        return;
    QDir().mkpath(Platform::AppDataFolder());
    const QByteArray path = QFile::encodeName(StartupLogPath());
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    std::cout.flush();
    std::fflush(stdout);
    g_consoleFd = ::dup(STDOUT_FILENO);
    if (g_consoleFd < 0 || ::dup2(fd, STDOUT_FILENO) < 0) {
        if (g_consoleFd >= 0)
            ::close(g_consoleFd);
        g_consoleFd = -1;
    }
    ::close(fd);
    MpLog::SetStartupLogOpen(g_consoleFd >= 0);
}

void StopLogging()
{
    if (g_consoleFd < 0)
        return;
    MpLog::SetStartupLogOpen(false);
    std::cout.flush();
    std::fflush(stdout);
    ::dup2(g_consoleFd, STDOUT_FILENO);
    ::close(g_consoleFd);
    g_consoleFd = -1;
}

bool IsWebPageUrl(const QUrl &url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && !url.host().isEmpty() && (scheme == "http" || scheme == "https");
}

unsigned CountStartAndOpenPage(const QString &linkIniPath, const QString &oemIniPath, const PageOpener &opener)
{
    if (!QFileInfo::exists(linkIniPath))
        return 0;
    QString page;
    {
        QSettings link(Helper::SettingsPath(linkIniPath), QSettings::IniFormat);
        page = link.value("openbrowserpage").toString();
    }
    if (page.isEmpty())
        return 0;
    unsigned count = 1;
    {
        if (QFileInfo::exists(oemIniPath))
            count = QSettings(Helper::SettingsPath(oemIniPath), QSettings::IniFormat).value("loaded", 0u).toUInt() + 1;
        if (!IniFile::Write(oemIniPath, {{QStringLiteral("loaded"), count}}, true))
            qCWarning(lcStartup).noquote().nospace() << "Cannot write " << oemIniPath;
    }
    // The address comes from a settings file: anything but a web page (a
    // local file, a program, a script URL) is never handed to the desktop.
    const QUrl url(page, QUrl::StrictMode);
    if (count <= 2 && IsWebPageUrl(url) && opener)
        opener(url);
    return count;
}

QString HandOverReport(bool sent, bool withFiles, const QString &runningDisplay, const QString &ownDisplay)
{
    auto tr = [](const char *text) { return QCoreApplication::translate("HandOver", text); };
    if (!sent)
        return tr(QT_TRANSLATE_NOOP("HandOver", "Das Programm läuft bereits, hat die Übergabe aber nicht angenommen."));
    QString text =
        withFiles ? tr(QT_TRANSLATE_NOOP("HandOver",
                                         "Das Programm läuft bereits: die Datei wurde an sein Fenster übergeben."))
                  : tr(QT_TRANSLATE_NOOP("HandOver", "Das Programm läuft bereits: sein Fenster wurde benachrichtigt."));
    if (!runningDisplay.isEmpty() && runningDisplay != ownDisplay)
        text += QStringLiteral(" ") +
                tr(QT_TRANSLATE_NOOP("HandOver", "Es zeigt sein Fenster auf der Anzeige %1.")).arg(runningDisplay);
    return text;
}

void DLL_CALLCONV FreeImageErrorHandler(FREE_IMAGE_FORMAT format, const char *message)
{
    qCWarning(lcStartup, "\n*** ");
    if (format != FIF_UNKNOWN) {
        const char *name = FreeImage_GetFormatFromFIF(format);
        qCWarning(lcStartup, "%s Format", name ? name : "");
    }
    qCWarning(lcStartup, "%s", message ? message : "");
    qCWarning(lcStartup, " ***");
}
