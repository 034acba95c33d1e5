// The program's entry point: assembles the system, runs the event loop and
// tears everything down in a fixed order.
#include "MP_calc.h"
#include "mp_log.h"
#include "appdata.h"
#include "globalstate/globalstate.h"
#include "helper/helper_stalefiles.h"
#include "helper/helper_utils.h"
#include "installation.h"
#include "openclmanager.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"
#include "projectextension.h"
#include "startup.h"
#include "tavapplication.h"
#include "services/tavicons.h"
#include "mainwindow/tavmainwindow.h"
#include "versionini.h"

#include <FreeImage.h>

#include <QColor>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>
#include <QSettings>
#include <QSplashScreen>
#include <QSysInfo>
#include <QThread>
#include <QTimer>

#include <memory>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

namespace {

const char *const kSeparator = "_____________________________________________________________";

// OpenCL is switched off by QUORVELS_FORCE_CPU=1 (any value but empty or 0).
bool ForceCpuRequested()
{
    const char *env = std::getenv("QUORVELS_FORCE_CPU");
    return env && env[0] && std::strcmp(env, "0") != 0;
}

} // namespace

int main(int argc, char **argv)
{
    StartWithLargePages(argv);
    TuneMemoryAllocator();
    const double t0 = MP_UI_GetActualTime();
    const QString appId = ApplicationId();
    TavApplication *app = new TavApplication(argc, argv, appId);
    QCoreApplication::setOrganizationName("Kestrow");
    // The desktop entry and the icon that the desktop shows for the window.
    QGuiApplication::setDesktopFileName(QStringLiteral("quorvels"));
    TavIcons::SetUpTheme();
    QGuiApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("quorvels"), TavIcons::Icon("Kestrow")));
    // A data folder an earlier version kept in the home folder is brought
    // over before anything reads or writes the new one.
    QString adoptFailure;
    const bool adopted = Platform::AdoptOldAppDataFolders(&adoptFailure);
    if (!adopted)
        qCWarning(lcStartup).noquote().nospace() << adoptFailure;
    // A lock file a killed run left behind would hold up every settings
    // write (and the start) for half a minute.
    Helper::RemoveStaleLockFiles(Platform::AppDataFolder());

    WriteVersionIni();

    const QStringList args = QCoreApplication::arguments().mid(1);
    const bool installerCall = !args.isEmpty() && args.first() == "-InitializeAndExit";
    if (args.isEmpty() || installerCall)
        WritePluginIni();
    if (installerCall) {
        const QString locale = args.size() > 1 ? InstallerLocale(args.at(1)) : QString();
        // The installer has no window to tell; its exit code says it.
        const bool written = locale.isEmpty() || WriteInstallerLocale(locale);
        if (!written)
            qCWarning(lcStartup).noquote().nospace() << "Cannot write " << (Platform::AppDataFolder() + "language.ini");
        delete app;
        return written ? 0 : EXIT_FAILURE;
    }

    // The log belongs to the running program: a later start that only hands
    // its command line over writes to its terminal and leaves the log alone.
    if (!app->isRunning())
        StartLogging();
    qCInfo(lcStartup).noquote().nospace() << "Programm-ID: " << appId;
    qCInfo(lcStartup).noquote().nospace() << "Programm-Version: " << 2 << "." << 23 << "." << 2756;

    // The command line, as one message: the arguments joined with blanks.
    const QString startMessage = args.join(' ');
    if (app->isRunning()) {
        qCInfo(lcStartup).noquote().nospace() << "Application already running: terminating";
        qCInfo(lcStartup).noquote().nospace() << "SendMessage: " << startMessage;
        const bool sent = app->sendMessage(startMessage);
        COptions::getInstance()->init();
        COptions::getInstance()->InstallTranslators();
        StopLogging();
        // The terminal hears where the command line went: the running
        // window may be on another display.
        qCWarning(lcStartup).noquote().nospace()
            << HandOverReport(sent, !startMessage.isEmpty(), app->RunningDisplay(), TavApplication::DisplayName())
                   .toLocal8Bit()
                   .constData();
        COptions::destroy();
        delete app;
        return sent ? 0 : EXIT_FAILURE;
    }
    QDir().mkpath(Platform::AppDataFolder());

    const QString installation = Platform::InstallationFolder();
    CountStartAndOpenPage(installation + "/settings/link_torvale.ini", Platform::AppDataFolder() + "oem.ini",
                          [](const QUrl &url) { return QDesktopServices::openUrl(url); });

    COptions::getInstance()->init();
    QStringList unwritten;
    if (!adopted)
        unwritten << Platform::AppDataFolder();
    if (!COptions::getInstance()->LanguageIniWritten())
        unwritten << COptions::LanguageIniPath();
    COptions::getInstance()->InstallTranslators();
    qCInfo(lcStartup).noquote() << "";

    QPixmap *splashPixmap = new QPixmap(installation + "/images/" + "torvale" + "startuppravisel.png");
    QSplashScreen *splash = new QSplashScreen(*splashPixmap);
    splash->show();
    QElapsedTimer splashClock;
    splashClock.start();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + "\r\n",
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(240, 240, 240, 255));
    QCoreApplication::processEvents();

    const QString osName = QSysInfo::prettyProductName();
    qCInfo(lcStartup).noquote().nospace() << osName;
    qCInfo(lcStartup).noquote().nospace() << "QSysInfo::kernelVersion: " << QSysInfo::kernelVersion();

    const QByteArray textures = QFile::encodeName(installation + "/textures/");
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    qCInfo(lcStartup).noquote().nospace() << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount();

    qCInfo(lcStartup).noquote().nospace() << kSeparator;
    qCInfo(lcStartup).noquote().nospace() << "Checking availability of calculation methods";
    MP_UI_SetCalcMode(MP_CALCMODE_CPU);
    MP_UI_SetMaxMemAllocSize(MP_CALCMODE_CPU, 1073741824.0);
    qCInfo(lcStartup).noquote().nospace()
        << "CPU -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(MP_CALCMODE_CPU)
        << " Megapixel";

    // OpenCL: an in-process probe takes the place of the external checker;
    // a GPU is preferred, a CPU device (PoCL) is used in its mode otherwise.
    // Building the program and measuring the kernel speeds take seconds: they
    // run on a worker once the window is shown, and the CPU calculates until
    // their verdict is in. Only the switch that forces the CPU is decided here.
    int status = 0;
    const bool forceCpu = ForceCpuRequested();
    if (forceCpu) {
        status = OpenCLManager::getInstance()->startUp(true);
        qCInfo(lcStartup).noquote().nospace() << "OpenCL mode = " << status;
        qCInfo(lcStartup).noquote().nospace() << "siErrorFlag: " << status;
        qCInfo(lcStartup).noquote().nospace() << "OpenCL init failed";
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_CPU, 0.0);
        MP_UI_SetMaxMemAllocSize(MP_CALCMODE_OPENCL_GPU, 0.0);
        qCInfo(lcStartup).noquote().nospace() << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)";
        MP_UI_SetCalcMode(MP_CALCMODE_CPU);
        MP_UI_SetCalcForceMode(MP_CALCMODE_CPU);
    } else {
        qCInfo(lcStartup).noquote().nospace() << "OpenCL set-up and kernel speed table: after the window is shown";
    }
    qCInfo(lcStartup).noquote().nospace() << kSeparator;
    qCInfo(lcStartup).noquote().nospace() << "OpenCL initialisation finished";

    FreeImage_SetOutputMessage(FreeImageErrorHandler);

    qCInfo(lcStartup).noquote().nospace() << "Argc: " << argc << " Argv: " << startMessage;

    RegisterProjectExtension();

    TavMainWindow *mainWindow = new TavMainWindow(status, startMessage, osName + " (x64 Client)");
    QObject::connect(app, &TavApplication::messageAvailable, mainWindow, &TavMainWindow::receiveMessage);
    app->SetMainWindow(mainWindow);
    // SIGTERM and SIGINT take the window's own close path.
    if (!TavMainWindow::InstallTerminationHandlers())
        qCInfo(lcStartup).noquote().nospace() << "Termination signals: handlers not installed";

    // The splash stays up 2.5 s in all, counted from its appearance (the time
    // spent building the system is not added on top of it); the window is
    // shown when it closes.
    const int splashLeft = static_cast<int>(qMax<qint64>(0, 2500 - splashClock.elapsed()));
    QTimer::singleShot(splashLeft, splash, &QWidget::close);
    QTimer::singleShot(splashLeft, mainWindow, &QWidget::show);
    // Settings that could not be stored are told once the window is up.
    if (!unwritten.isEmpty())
        QTimer::singleShot(splashLeft, mainWindow, [unwritten] {
            Helper::MainWindowOrDefault().CriticalMessage(UnwrittenSettingsTitle(), UnwrittenSettingsText(unwritten));
        });
    // For start-up measurements only: QUORVELS_QUIT_AFTER_SHOW=1 reports when
    // the main window is built and its event loop idle, when it is on screen
    // and (when OpenCL starts in the background) when the device's verdict is
    // in, and leaves through the normal close path once it is shown and the
    // verdict is in.
    const bool quitAfterShow = qEnvironmentVariableIntValue("QUORVELS_QUIT_AFTER_SHOW") == 1;
    struct SQuitAfterShow {
        bool shown = false;
        bool verdict = false;
    };
    auto pending = std::make_shared<SQuitAfterShow>();
    pending->verdict = forceCpu;
    auto leaveWhenDone = [mainWindow, pending] {
        if (!pending->shown || !pending->verdict)
            return;
        mainWindow->close();
        QCoreApplication::quit();
    };
    if (quitAfterShow)
        QTimer::singleShot(splashLeft, mainWindow, [mainWindow, pending, leaveWhenDone, t0] {
            // Runs after the show above, once the window's first events are handled.
            QTimer::singleShot(0, mainWindow, [mainWindow, pending, leaveWhenDone, t0] {
                qCInfo(lcStartup).noquote().nospace()
                    << "MainWindow-Shown: " << static_cast<long long>(MP_UI_CalcTimeDifference(t0))
                    << " ms visible=" << int(mainWindow->isVisible());
                pending->shown = true;
                leaveWhenDone();
            });
        });
    // The device start-up (OpenCL set-up and kernel speed table) runs on its
    // worker from the moment the event loop runs; the CPU calculates until
    // its verdict, which is told on the GUI thread.
    auto deviceDone = [mainWindow, quitAfterShow, pending, leaveWhenDone, t0](int mode, bool iniWritten) {
        QMetaObject::invokeMethod(
            mainWindow,
            [mainWindow, quitAfterShow, pending, leaveWhenDone, t0, mode, iniWritten] {
                qCInfo(lcStartup).noquote().nospace() << "OpenCL mode = " << mode;
                if (mode > 0)
                    qCInfo(lcStartup).noquote().nospace()
                        << "OpenCL " << (mode == MP_CALCMODE_OPENCL_GPU ? "GPU" : "CPU")
                        << " -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(mode)
                        << " Megapixel";
                else
                    qCInfo(lcStartup).noquote().nospace() << "OpenCL init failed: CPU mode";
                if (!iniWritten)
                    Helper::MainWindowOrDefault().CriticalMessage(
                        UnwrittenSettingsTitle(), UnwrittenSettingsText({OpenCLManager::kernelIniPath()}));
                if (quitAfterShow) {
                    qCInfo(lcStartup).noquote().nospace()
                        << "OpenCL-Verdict: " << static_cast<long long>(MP_UI_CalcTimeDifference(t0)) << " ms";
                    pending->verdict = true;
                    leaveWhenDone();
                }
            },
            Qt::QueuedConnection);
    };
    QTimer::singleShot(0, mainWindow, [mainWindow, forceCpu, quitAfterShow, deviceDone, t0] {
        if (quitAfterShow)
            qCInfo(lcStartup).noquote().nospace()
                << "MainWindow-Ready: " << static_cast<long long>(MP_UI_CalcTimeDifference(t0)) << " ms";
        if (!forceCpu) {
            // What opening a photo given on the command line freed goes back
            // first, so the OpenCL runtime's own memory (tens of megabytes
            // once its libraries are loaded) takes those pages rather than
            // adding to them.
            Helper::ReturnFreedMemory();
            OpenCLManager::getInstance()->startDeviceInBackground(deviceDone);
        }
    });

    qCInfo(lcStartup).noquote().nospace() << kSeparator;
    qCInfo(lcStartup).noquote().nospace() << "Starting...";
    StopLogging();
    qCInfo(lcStartup).noquote().nospace()
        << "Startup-Time: " << static_cast<long long>(MP_UI_CalcTimeDifference(t0)) << " ms";

    // A handler that failed during start-up already ended the run.
    int result = app->HasFatalError() ? app->FatalExitCode() : app->exec();
    if (app->HasFatalError())
        result = app->FatalExitCode();

    // A device start still running stops between its steps first: it
    // calls into the library that is released next.
    OpenCLManager::getInstance()->stopDeviceStart();
    // So does a measurement for the automatic sharpen buttons on its worker.
    CPostProcessing::StopDeferredAutoSharpenMeasurement();
    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    // The undo stores (and their locks) go with their documents: left
    // behind, the next start would take them for those of a killed run.
    delete mainWindow;
    delete splash;
    delete splashPixmap;
    delete app;
    return result;
}
