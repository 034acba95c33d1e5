// Runs the application object in a separate process for the shell tests.
//   crash <marker>     a handler throws std::runtime_error
//   crash-mem <marker> a handler throws std::bad_alloc
//   busy               input and housekeeping events during a busy period
//   instance           prints RUNNING when it became the running program
//                      (and then stays until killed, at most 30 s), SECOND
//                      when another one ran
//   idle               the running program with a short idle time-out for
//                      connections: prints LISTENING <channel>, then
//                      MESSAGE <text> for each message (at most 30 s)
//   largepages         starts as the program starts, then prints TUNABLES
//                      <GLIBC_TUNABLES or ->, NAME <the process's name> and
//                      HUGEPAGES <yes|no>, whether a picture-sized heap
//                      block was advised huge pages
// The crash modes save the recovery project through the seam, which writes
// the path it was given into <marker>. The crash box is acknowledged by a
// timer, as a user would.
#include "MP_calc.h"
#include "startup.h"
#include "tavapplication.h"
#include "mainwindow/tavmainwindow.h"

#include <QFile>
#include <QKeyEvent>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <new>
#include <stdexcept>

namespace {

class Thrower : public QObject {
public:
    explicit Thrower(bool memory) : m_bMemory(memory) {}
    bool event(QEvent *e) override
    {
        if (e->type() == QEvent::User) {
            if (m_bMemory)
                throw std::bad_alloc();
            throw std::runtime_error("handler failed");
        }
        return QObject::event(e);
    }
    bool m_bMemory;
};

int RunCrash(TavApplication &app, bool memory, const char *marker)
{
    const QString markerPath = QString::fromLocal8Bit(marker);
    TavApplication::SetRecoverySaver([markerPath](const QString &path) {
        QFile f(markerPath);
        if (!f.open(QIODevice::WriteOnly))
            return false;
        f.write(path.toUtf8());
        return true;
    });
    // A main window, so the recovery project goes to the application data folder.
    TavMainWindow window(-1, QString(), "Linux");
    app.SetMainWindow(&window);
    QTimer acknowledge;
    QObject::connect(&acknowledge, &QTimer::timeout, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            std::fprintf(stderr, "BOX: %s\n", box->text().toUtf8().constData());
            box->accept();
        }
    });
    acknowledge.start(50);
    Thrower thrower(memory);
    QCoreApplication::postEvent(&thrower, new QEvent(QEvent::User));
    return app.exec();
}

class KeyCounter : public QObject {
public:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::KeyPress)
            ++keys;
        return false;
    }
    int keys = 0;
};

int RunBusy(TavApplication &app)
{
    QPushButton button("x");
    KeyCounter keyCounter; // sees what passes the application-wide filter
    button.installEventFilter(&keyCounter);
    button.resize(40, 20);
    button.show();
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, [&clicks] { ++clicks; });

    MP_UI_SetKeyPressedMode(0);
    MP_UI_SetBlockUserMode(1);

    // User input while busy: the click never reaches the button, Escape is
    // recorded and dropped, another key passes.
    const QPointF pos(10, 10);
    QMouseEvent press(QEvent::MouseButtonPress, pos, button.mapToGlobal(pos), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, pos, button.mapToGlobal(pos), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    QCoreApplication::sendEvent(&button, &release);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &escape);
    const bool escapeOk = keyCounter.keys == 0 && MP_UI_GetKeyPressedMode() == 1;
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(&button, &letter);
    const bool inputOk = clicks == 0 && escapeOk && keyCounter.keys == 1;
    std::fprintf(stderr, "clicks %d, escape %d, keys %d\n", clicks, int(escapeOk), keyCounter.keys);

    // Housekeeping while still busy: a timer, then a queued call, end the
    // loop. If either were dropped the process would never end.
    QTimer::singleShot(30, &app, [&app, inputOk] {
        QMetaObject::invokeMethod(
            &app, [inputOk] { QCoreApplication::exit(inputOk ? 7 : 3); }, Qt::QueuedConnection);
    });
    return app.exec();
}

// The largepages mode, before any Qt object exists (see the list above).
int RunLargePages(char **argv)
{
    StartWithLargePages(argv);
    TuneMemoryAllocator();
    const char *tunables = std::getenv("GLIBC_TUNABLES");
    std::printf("TUNABLES %s\n", tunables ? tunables : "-");
    std::ifstream comm("/proc/self/comm");
    std::string name;
    std::getline(comm, name);
    std::printf("NAME %s\n", name.c_str());
    const std::size_t bytes = std::size_t(64) << 20;
    char *block = static_cast<char *>(std::malloc(bytes));
    if (block == nullptr)
        return 4;
    std::memset(block, 1, bytes);
    // The mapping that holds the block, and whether it was advised (hg).
    bool advised = false;
    std::ifstream maps("/proc/self/smaps");
    std::string line;
    bool inside = false;
    const auto at = reinterpret_cast<std::uintptr_t>(block) + bytes / 2;
    while (std::getline(maps, line)) {
        std::uintptr_t from = 0, to = 0;
        if (std::sscanf(line.c_str(), "%" SCNxPTR "-%" SCNxPTR, &from, &to) == 2 &&
            line.find(' ') != std::string::npos && line.find(':') > line.find(' '))
            inside = from <= at && at < to;
        else if (inside && line.rfind("VmFlags:", 0) == 0)
            advised = line.find(" hg") != std::string::npos;
    }
    std::printf("HUGEPAGES %s\n", advised ? "yes" : "no");
    std::free(block);
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    const char *mode = argv[1];
    if (std::strcmp(mode, "largepages") == 0)
        return RunLargePages(argv);
    TavApplication app(argc, argv, ApplicationId() + "TEST");
    if (std::strcmp(mode, "crash") == 0 && argc > 2)
        return RunCrash(app, false, argv[2]);
    if (std::strcmp(mode, "crash-mem") == 0 && argc > 2)
        return RunCrash(app, true, argv[2]);
    if (std::strcmp(mode, "busy") == 0)
        return RunBusy(app);
    if (std::strcmp(mode, "instance") == 0) {
        std::printf("%s\n", app.isRunning() ? "SECOND" : "RUNNING");
        std::fflush(stdout);
        if (app.isRunning())
            return 0;
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    if (std::strcmp(mode, "idle") == 0) {
        if (app.isRunning())
            return 3;
        TavApplication::SetIdleConnectionTimeout(300);
        QObject::connect(&app, &TavApplication::messageAvailable, [](const QString &message) {
            std::printf("MESSAGE %s\n", message.toUtf8().constData());
            std::fflush(stdout);
        });
        std::printf("LISTENING %s\n",
                    (TavApplication::SingleInstanceFolder() + "/" + ApplicationId() + "TEST").toUtf8().constData());
        std::fflush(stdout);
        QTimer::singleShot(30000, &app, [] { QCoreApplication::exit(0); });
        return app.exec();
    }
    return 2;
}
