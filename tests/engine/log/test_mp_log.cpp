// The one log: which lines reach which stream, with their text unchanged,
// for the program's own categories and for the image library's lines.
#include "mp_log.h"

#include "MP_calc.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QLoggingCategory>

#include <cstdlib>
#include <string>

namespace {

// What one run left on each stream, kept apart so that a test can tell a line sent to the wrong
// stream from a missing one.
struct SOutput {
    std::string out;
    std::string err;
};

// Runs `what` with MP_LOG set to `mpLog` (unset when null) and the given
// QT_LOGGING_RULES-style rules, and returns what reached each stream.
template <typename F>
SOutput RunLogged(const char *mpLog, const QString &rules, F what)
{
    MpLog::Install();
    // The old value and whether it was set are saved separately, because qgetenv gives an empty
    // array both for an unset variable and for an empty one.
    const QByteArray old = qgetenv("MP_LOG");
    const bool had = qEnvironmentVariableIsSet("MP_LOG");
    if (mpLog)
        qputenv("MP_LOG", mpLog);
    else
        qunsetenv("MP_LOG");
    // MP_LOG has to be in place before this call, since the filter works from both the variable
    // and these rules. The same order holds for the restore further down.
    QLoggingCategory::setFilterRules(rules); // applies the filter again
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    what();
    SOutput o;
    o.out = testing::internal::GetCapturedStdout();
    o.err = testing::internal::GetCapturedStderr();
    if (had)
        qputenv("MP_LOG", old);
    else
        qunsetenv("MP_LOG");
    QLoggingCategory::setFilterRules(QString());
    return o;
}

// One line of each kind, first through the program's categories and then through the library's
// functions. The expected texts in the tests follow this call order, so moving a line here changes
// them.
void EveryKind()
{
    qCDebug(lcTiming, "%11.4f ms Process()\n", 12.5);
    qCDebug(lcTrace, "CSePa_Painter::SetActive() -> Mode: %d\n", 2);
    // This message has no line end of its own while its neighbours have one; both must come out
    // with exactly one. Without nospace() the version would read "2 . 23".
    qCInfo(lcStartup).noquote().nospace() << "Programm-Version: " << 2 << "." << 23;
    qCCritical(lcEngine, "ERROR kernel %s failed (%d)\n", "MP_calcPixelUSM", -1);
    qCWarning(lcIo, "Cannot write %s\n", "/x/y.ini");
    MP_LogTiming("%11.4f ms Estimate DeNoise - %f\r\n", 3.0, 0.5);
    MP_LogTrace("Align Quality: %d\r\n", 2);
    MP_LogError("imagelib: error: unknown kernel name \"%s\": nothing calculated\n", "x");
}

} // namespace

TEST(OneLogTest, TimingsAndTracesAreOffUnlessAskedForAndErrorsGoToStandardError)
{
    const std::string startup = "Programm-Version: 2.23\n";
    // Errors and warnings share this one text because no row may change it, not even the one that
    // switches the start-up line off.
    const std::string errors = "ERROR kernel MP_calcPixelUSM failed (-1)\nCannot write /x/y.ini\n"
                               "imagelib: error: unknown kernel name \"x\": nothing calculated\n";
    const std::string timing = "    12.5000 ms Process()\n";
    const std::string trace = "CSePa_Painter::SetActive() -> Mode: 2\n";
    // The library's lines end in "\r\n" and must keep the "\r". "%11.4f" pads 3.0 to eleven
    // characters, hence the five leading blanks.
    const std::string libTiming = "     3.0000 ms Estimate DeNoise - 0.500000\r\n";
    const std::string libTrace = "Align Quality: 2\r\n";
    // MP_LOG, the extra rules and the expected standard output. A row that opens mp.timing or
    // mp.trace expects the library's line of that kind too, so one switch governs both sources.
    struct Row {
        const char *mpLog;
        QString rules;
        std::string out;
    } rows[] = {
        {nullptr, QString(), startup},
        {"timing", QString(), timing + startup + libTiming},
        {"trace", QString(), trace + startup + libTrace},
        {"all", QString(), timing + trace + startup + libTiming + libTrace},
        {"timing,trace", QString(), timing + trace + startup + libTiming + libTrace},
        {nullptr, QStringLiteral("mp.timing.debug=true"), timing + startup + libTiming},
        {nullptr, QStringLiteral("mp.*.debug=true"), timing + trace + startup + libTiming + libTrace},
        {nullptr, QStringLiteral("mp.startup.info=false"), std::string()},
    };
    // The label names the row in a failure, as in "timing / ", with "-" for an unset MP_LOG.
    for (const Row &r : rows) {
        const SOutput o = RunLogged(r.mpLog, r.rules, EveryKind);
        const std::string what = std::string(r.mpLog ? r.mpLog : "-") + " / " + r.rules.toStdString();
        EXPECT_EQ(o.out, r.out) << what;
        EXPECT_EQ(o.err, errors) << what;
    }
}

TEST(OneLogTest, LibraryLinesBuiltFromPiecesStayOneLine)
{
    // The first piece has no line end, so it must wait for the second and get no break in between.
    // The last piece ends in a lone "\r", which counts as finished: the "\r" stays and a "\n" is
    // added.
    const SOutput o = RunLogged("trace", QString(), [] {
        MP_LogTrace("Adapting Noise value from %f to ", 1.0);
        MP_LogTrace("%f\n", 2.0);
        MP_LogTrace("MP ---> MP_UI_ReleaseCreateMaskBuffer \r");
    });
    EXPECT_EQ(o.out, "Adapting Noise value from 1.000000 to 2.000000\nMP ---> MP_UI_ReleaseCreateMaskBuffer \r\n");
}

TEST(OneLogTest, LibraryReturnsTheLengthOfItsLineWhetherWrittenOrNot)
{
    int written = 0;
    int dropped = 0;
    RunLogged("timing", QString(), [&] { written = MP_LogTiming("%11.4f ms X\r\n", 1.0); });
    RunLogged(nullptr, QString(), [&] { dropped = MP_LogTiming("%11.4f ms X\r\n", 1.0); });
    // Eleven characters for the number, five for " ms X" and two for "\r\n" make 18. The count
    // must not depend on whether the line is wanted.
    EXPECT_EQ(written, 18);
    EXPECT_EQ(dropped, 18);
}

TEST(OneLogTest, LibraryDefaultSinkWritesErrorsToStandardError)
{
    // Without the program's sink (the library on its own, as in its tests).
    MpLog::Install();
    // The sink is global to the process, so RouteLibrary() has to put the program's sink back
    // before later tests log through the library.
    MP_LogSetSink(nullptr, nullptr);
    testing::internal::CaptureStderr();
    MP_LogError("imagelib: error: %s\n", "x");
    const std::string err = testing::internal::GetCapturedStderr();
    MpLog::RouteLibrary();
    EXPECT_EQ(err, "imagelib: error: x\n");
    EXPECT_TRUE(MP_LogIsWanted(MP_LOG_GENERAL, MP_LOG_ERROR));
}

TEST(OneLogTest, MpLogWordsBecomeRules)
{
    EXPECT_EQ(MpLog::RulesFor(""), QString());
    EXPECT_EQ(MpLog::RulesFor("timing"), QStringLiteral("mp.timing.debug=true"));
    // Blanks around a word are dropped and the rules keep the order of the words.
    EXPECT_EQ(MpLog::RulesFor(" trace , timing"), QStringLiteral("mp.trace.debug=true\nmp.timing.debug=true"));
    // "all" already brings in timing, so naming it again must not repeat the rule.
    EXPECT_EQ(MpLog::RulesFor("all,timing"), QStringLiteral("mp.timing.debug=true\nmp.trace.debug=true"));
    // An unknown word yields no rule and no error.
    EXPECT_EQ(MpLog::RulesFor("verbose"), QString());
}

// While standard output is the start-up log, a failure during the start is
// written to it as well, and so are the start's timings; afterwards failures
// go to standard error alone and timings are off again.
TEST(OneLogTest, TheStartUpLogKeepsTheStartsTimingsAndFailures)
{
    // Kept as a lambda so that the same four calls run once with the start-up log open and once
    // after it is closed.
    const auto failures = [] {
        qCCritical(lcOpenCL, "ERROR checkErr: %s (%d)\n", "clGetPlatformIDs", -1001);
        qCWarning(lcIo, "Cannot write %s\n", "/x/y.ini");
        qCInfo(lcStartup, "Starting...");
        qCDebug(lcTiming, "%11.4f ms Process()\n", 1.0);
    };
    const std::string lines = "ERROR checkErr: clGetPlatformIDs (-1001)\nCannot write /x/y.ini\n";
    SOutput during;
    {
        MpLog::Install();
        // Opened without any MP_LOG word or rule being set here, so the timing line expected below
        // comes from the open log alone.
        MpLog::SetStartupLogOpen(true);
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        failures();
        during.out = testing::internal::GetCapturedStdout();
        during.err = testing::internal::GetCapturedStderr();
        MpLog::SetStartupLogOpen(false);
    }
    const SOutput after = RunLogged(nullptr, QString(), failures);
    // Standard output holds the failures in call order among the other lines, while standard error
    // gets only the failures.
    EXPECT_EQ(during.out, lines + "Starting...\n" + "     1.0000 ms Process()\n");
    EXPECT_EQ(during.err, lines);
    EXPECT_EQ(after.out, "Starting...\n");
    EXPECT_EQ(after.err, lines);
}
