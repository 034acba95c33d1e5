// Test entry: each test process runs with its own temporary HOME, so no test
// ever touches the real user's folders, and with the offscreen platform; a GUI
// test program never waits for a user that its test did not answer.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

#ifdef MP_TEST_GUI
#include "services/tavuserwait.h"

#include <QApplication>
#endif

// Tests read the timing and trace lines of the code they run: every line of
// the log is written. Set before any static initializer of the code under
// test logs its first line (a category takes its filter then).
__attribute__((constructor(101))) static void AskForEveryLogLine() { setenv("MP_LOG", "all", 0); }

int main(int argc, char **argv)
{
    char tmpl[] = "/tmp/mp_test_home_XXXXXX";
    const char *home = mkdtemp(tmpl);
    if (home) {
        setenv("HOME", home, 1);
        // A runtime folder of its own too: the single-instance channel lives
        // there, and a program running on this machine must not answer a
        // test's start (nor a test's program hand files to it).
        const std::string runtime = std::string(home) + "/run";
        if (mkdir(runtime.c_str(), 0700) == 0)
            setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    // The data and settings folders follow the temporary HOME as well.
    for (const char *name : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME"})
        unsetenv(name);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);

    testing::InitGoogleTest(&argc, argv);
    int rc;
    {
#ifdef MP_TEST_GUI
        QApplication app(argc, argv);
        // A wait for the user that the running test did not answer (the
        // progress window's "Fortfahren", a message box, a modal window)
        // fails that test with the window's text and ends at once: a fault
        // that opens one fails where it happens, never as a hang until the
        // run's time-out. A test that expects the wait answers it itself.
        TavUserWait::SetUnansweredHook([](const QString &what, const QString &text) {
            ADD_FAILURE() << "A wait for the user that no test answered: " << what.toStdString() << "\n"
                          << text.toStdString();
            return true;
        });
#endif
        rc = RUN_ALL_TESTS();
    }
    if (home) {
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
    return rc;
}
