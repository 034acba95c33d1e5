#pragma once
// Pieces of the program's start-up: the application id, the installer call,
// the start-up log, the configured web page and the image-file library's
// message handler.
#include <FreeImage.h>

#include <QString>
#include <QUrl>

#include <functional>

// "TORVALE_QUORVELS_2_1_" followed by the fixed tag.
QString ApplicationId();

// "plugin.ini": ApplicationPath (the application folder) and MaxImages = 1.
void WritePluginIni();

// The locale an installer language switch stands for ("-Lang_DE" ->
// "de_DE", "-Lang_EN" -> "en_GB", "-Lang_FR" -> "fr_FR"); empty otherwise.
QString InstallerLocale(const QString &argument);
// Stores the installer's locale in "language.ini" of the application data
// folder; false when the file could not be written.
bool WriteInstallerLocale(const QString &locale);

// Settings files that the start-up could not write ("language.ini",
// "kernel.ini"), told to the user once the main window is up: the box's
// title and text (an empty text for no file).
QString UnwrittenSettingsTitle();
QString UnwrittenSettingsText(const QStringList &files);

// Standard output (C and C++ streams alike) goes into "startup.log" in the
// application data folder (replaced) until StopLogging. When the file cannot
// be opened the output stays on the console.
void StartLogging();
void StopLogging();
QString StartupLogPath();

// The web page of "link_torvale.ini" (key openbrowserpage) opens on the first
// two starts after it was configured, counted in "oem.ini" (key loaded).
// Only http and https pages are opened. Returns the start count (0 when no
// page is configured).
using PageOpener = std::function<bool(const QUrl &)>;
unsigned CountStartAndOpenPage(const QString &linkIniPath, const QString &oemIniPath, const PageOpener &opener);
bool IsWebPageUrl(const QUrl &url);

// Allocator settings for picture-sized blocks, applied first thing in main,
// before any thread exists. On glibc, blocks up to 1 GB come from the heap
// and freed ones stay there, so a preview refresh reuses the memory of the
// one before instead of faulting in a fresh mapping (about 0.3-2 s for a
// 24 MP picture); all threads share one arena, as only the main arena can
// hold such blocks. Returns false when the C library has no such settings
// or refused one.
bool TuneMemoryAllocator();

// Starts the program again, once, with glibc's heap on transparent huge
// pages (the tunable glibc.malloc.hugetlb=1), when the system gives huge
// pages only to memory that asks for them and nobody set that tunable
// already. A 24 MP photo's pictures are hundreds of megabytes that each open
// touches afresh; on 4 KB pages the page faults alone were a fifth of
// opening a photo, and FreeImage's decoded bitmaps, allocated inside
// FreeImage, can only get huge pages this way, as the tunable is read before
// main. The restarted program (same process, same arguments) puts the
// environment back as it was, so the programs it starts do not inherit the
// setting. Call it first thing in main; it returns in the restarted program,
// or at once where there is nothing to do or the restart failed.
void StartWithLargePages(char **argv);

void DLL_CALLCONV FreeImageErrorHandler(FREE_IMAGE_FORMAT format, const char *message);

// What a later start tells its terminal after handing its command line to
// the running program: whether it went, whether files were in it, and the
// running program's display when that is not the caller's own.
QString HandOverReport(bool sent, bool withFiles, const QString &runningDisplay, const QString &ownDisplay);
