// Start-up of the program to a shown main window, run as a child process
// under the offscreen platform: the first start in a fresh home folder (no
// settings, no kernel timings, no compiler cache) and a later start that
// finds what the first one left behind.
//
// The program is asked (QUORVELS_QUIT_AFTER_SHOW=1) to report the moment its
// main window is built and its event loop idle, the moment it is shown (the
// splash keeps it back until 2.5 s after the splash appeared), and to close
// once it is shown and the OpenCL device's verdict (set-up and kernel speed
// table, on a worker) is in. Wall time runs from the spawn to the window's
// "ready" report; the counters carry the program's own figures:
// "constructed_ms" when the main window is built, "ready_ms" when its event
// loop first runs, "shown_ms" when it is shown and "verdict_ms" when the
// device's verdict is in (the CPU calculates until then; -1 when OpenCL is
// switched off).
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <string>

namespace {

struct SStartResult {
    bool ok = false;
    double wallMs = 0.0;
    double constructedMs = 0.0;
    double readyMs = 0.0;
    double shownMs = 0.0;
    double verdictMs = 0.0;
    QString output;
};

double Figure(const QString &output, const char *key)
{
    const QRegularExpression re(QString::fromLatin1(key) + ": (\\d+) ms");
    const auto match = re.match(output);
    return match.hasMatch() ? match.captured(1).toDouble() : -1.0;
}

SStartResult StartOnce(const QString &home, const QString &runtime)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME", "DISPLAY"})
        env.remove(name);
    env.insert("HOME", home);
    env.insert("XDG_RUNTIME_DIR", runtime);
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("QUORVELS_QUIT_AFTER_SHOW", "1");

    QProcess process;
    process.setProcessEnvironment(env);
    process.setProcessChannelMode(QProcess::MergedChannels);
    SStartResult result;
    QElapsedTimer clock;
    clock.start();
    process.start(QStringLiteral(QUORVELS_PROGRAM), {});
    if (!process.waitForStarted(10000))
        return result;
    while (!result.output.contains("MainWindow-Ready:") && process.state() != QProcess::NotRunning &&
           clock.elapsed() < 60000) {
        process.waitForReadyRead(50);
        result.output += QString::fromLocal8Bit(process.readAll());
    }
    result.wallMs = static_cast<double>(clock.nsecsElapsed()) / 1e6;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
    }
    result.output += QString::fromLocal8Bit(process.readAll());
    result.constructedMs = Figure(result.output, "Startup-Time");
    result.readyMs = Figure(result.output, "MainWindow-Ready");
    result.shownMs = Figure(result.output, "MainWindow-Shown");
    result.verdictMs = Figure(result.output, "OpenCL-Verdict");
    result.ok = result.shownMs >= 0 && result.output.contains("visible=1") &&
                process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
    return result;
}

struct SFigures {
    double constructed = 0.0, ready = 0.0, shown = 0.0, verdict = 0.0;
    void Set(benchmark::State &state) const
    {
        state.counters["constructed_ms"] = benchmark::Counter(constructed, benchmark::Counter::kAvgIterations);
        state.counters["ready_ms"] = benchmark::Counter(ready, benchmark::Counter::kAvgIterations);
        state.counters["shown_ms"] = benchmark::Counter(shown, benchmark::Counter::kAvgIterations);
        state.counters["verdict_ms"] = benchmark::Counter(verdict, benchmark::Counter::kAvgIterations);
    }
};

void Report(benchmark::State &state, const SStartResult &r, SFigures &figures)
{
    if (!r.ok) {
        static std::string message;
        message = ("start-up failed: " + r.output.right(400)).toStdString();
        state.SkipWithError(message.c_str());
        return;
    }
    state.SetIterationTime(r.wallMs / 1000.0);
    figures.constructed += r.constructedMs;
    figures.ready += r.readyMs;
    figures.shown += r.shownMs;
    figures.verdict += r.verdictMs;
}

void BM_Startup_FirstStart(benchmark::State &state)
{
    SFigures figures;
    for (auto _ : state) {
        QTemporaryDir home, runtime;
        Report(state, StartOnce(home.path(), runtime.path()), figures);
    }
    figures.Set(state);
}
BENCHMARK(BM_Startup_FirstStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Startup_LaterStart(benchmark::State &state)
{
    QTemporaryDir home, runtime;
    // The first start leaves settings, kernel timings and the compiled
    // program behind; it is not measured.
    if (!StartOnce(home.path(), runtime.path()).ok) {
        state.SkipWithError("first start failed");
        return;
    }
    SFigures figures;
    for (auto _ : state)
        Report(state, StartOnce(home.path(), runtime.path()), figures);
    figures.Set(state);
}
BENCHMARK(BM_Startup_LaterStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
