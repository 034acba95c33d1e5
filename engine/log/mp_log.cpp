// The program's one log: the categories, the writer that puts each line on
// standard output or standard error as it was written, and the bridge that
// carries the image library's lines into the categories.
#include "mp_log.h"

#include "MP_calc.h"

#include <QMutex>
#include <QMutexLocker>

#include <cstdio>

// Timings and traces are off unless asked for; the other categories show
// info and above.
Q_LOGGING_CATEGORY(lcTiming, "mp.timing", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTrace, "mp.trace", QtInfoMsg)
Q_LOGGING_CATEGORY(lcStartup, "mp.startup", QtInfoMsg)
Q_LOGGING_CATEGORY(lcLibrary, "mp.library", QtInfoMsg)
Q_LOGGING_CATEGORY(lcEngine, "mp.engine", QtInfoMsg)
Q_LOGGING_CATEGORY(lcOpenCL, "mp.opencl", QtInfoMsg)
Q_LOGGING_CATEGORY(lcIo, "mp.io", QtInfoMsg)
Q_LOGGING_CATEGORY(lcGui, "mp.gui", QtInfoMsg)

namespace {

QMutex g_writeLock;
bool g_warningsAlsoOnStdout = false; // under g_writeLock

// One line as it was written: the text, and a line end when the text has
// none (a line built with the stream form never has one).
void WriteLine(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    const QByteArray text = message.toLocal8Bit();
    FILE *out = (type == QtDebugMsg || type == QtInfoMsg) ? stdout : stderr;
    QMutexLocker lock(&g_writeLock);
    auto put = [&](FILE *f) {
        std::fwrite(text.constData(), 1, static_cast<size_t>(text.size()), f);
        if (!text.endsWith('\n'))
            std::fputc('\n', f);
        std::fflush(f);
    };
    put(out);
    if (out == stderr && g_warningsAlsoOnStdout)
        put(stdout);
    if (type == QtFatalMsg)
        std::abort();
}

const QLoggingCategory &LibraryCategory(int category)
{
    switch (category) {
    case MP_LOG_TIMING: return lcTiming();
    case MP_LOG_TRACE: return lcTrace();
    default: return lcLibrary();
    }
}

int LibraryWanted(int category, int level)
{
    const QLoggingCategory &c = LibraryCategory(category);
    switch (level) {
    case MP_LOG_DEBUG: return c.isDebugEnabled();
    case MP_LOG_INFO: return c.isInfoEnabled();
    case MP_LOG_WARNING: return c.isWarningEnabled();
    default: return c.isCriticalEnabled();
    }
}

void LibraryWrite(int category, int level, const char *text)
{
    // The library builds a few lines from pieces: a piece without a line end
    // waits for the rest of its line on its thread.
    thread_local QByteArray pending;
    pending += text;
    if (!pending.endsWith('\n') && !pending.endsWith('\r'))
        return;
    const QString line = QString::fromLocal8Bit(pending);
    pending.clear();
    const QLoggingCategory &c = LibraryCategory(category);
    QMessageLogger logger(nullptr, 0, nullptr, c.categoryName());
    switch (level) {
    case MP_LOG_DEBUG: logger.debug().noquote() << line; break;
    case MP_LOG_INFO: logger.info().noquote() << line; break;
    case MP_LOG_WARNING: logger.warning().noquote() << line; break;
    default: logger.critical().noquote() << line; break;
    }
}

// Installed with the first category a line is logged in, so a program or a
// test that logs before Install() still gets the same lines.
struct SAutoInstall {
    SAutoInstall() { MpLog::Install(); }
} g_autoInstall;

} // namespace

namespace MpLog {

void SetStartupLogOpen(bool on)
{
    {
        QMutexLocker lock(&g_writeLock);
        g_warningsAlsoOnStdout = on;
    }
    // The category object itself is not constant; its accessor only hands
    // it out as such.
    QLoggingCategory &timing = const_cast<QLoggingCategory &>(lcTiming());
    static bool timingsBefore = false;
    if (on) {
        timingsBefore = timing.isDebugEnabled();
        timing.setEnabled(QtDebugMsg, true);
    } else {
        timing.setEnabled(QtDebugMsg, timingsBefore);
    }
}

QString RulesFor(const QByteArray &mpLog)
{
    QStringList rules;
    for (const QByteArray &word : mpLog.split(',')) {
        const QByteArray w = word.trimmed();
        if (w == "timing" || w == "all")
            rules << QStringLiteral("mp.timing.debug=true");
        if (w == "trace" || w == "all")
            rules << QStringLiteral("mp.trace.debug=true");
    }
    rules.removeDuplicates();
    return rules.join('\n');
}

} // namespace MpLog

namespace {

QLoggingCategory::CategoryFilter g_previousFilter = nullptr;

// The rules in force (defaults, QT_LOGGING_RULES) first; then what MP_LOG
// asks for is switched on. A category takes its filter when its first line
// is logged, so MP_LOG is read then, not at the program's load.
void Filter(QLoggingCategory *category)
{
    if (g_previousFilter != nullptr)
        g_previousFilter(category);
    const QString rules = MpLog::RulesFor(qgetenv("MP_LOG"));
    const QString name = QString::fromLatin1(category->categoryName());
    if (!rules.isEmpty() && rules.contains(name + QStringLiteral(".debug=true")))
        category->setEnabled(QtDebugMsg, true);
}

} // namespace

namespace MpLog {

void RouteLibrary() { MP_LogSetSink(LibraryWrite, LibraryWanted); }

void Install()
{
    static const bool done = [] {
        qInstallMessageHandler(WriteLine);
        g_previousFilter = QLoggingCategory::installFilter(Filter);
        RouteLibrary();
        return true;
    }();
    (void)done;
}

} // namespace MpLog
