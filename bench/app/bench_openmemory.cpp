// The peak memory of opening a 24-megapixel JPEG (6000 x 4000) in the
// program: the whole program runs as a child process under the offscreen
// platform, with its own start-up (allocator settings, OpenCL as it finds
// it), is given the photo on its command line and closes once its main window
// shows the fitted preview (QUORVELS_QUIT_AFTER_SHOW=1). The figure is the
// child's peak resident memory (ru_maxrss), the way a photographer's system
// monitor sees it; the same start without a photo is measured beside it.
//
// Counters: "peak_MB" the child's peak, "picture_MB" the photo as the program
// holds it (6000 x 4000 x 3 values of 16 bits = 144 MB), "x_picture" their
// ratio, and for the start without a photo "peak_MB" alone.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kWidth = 6000;
constexpr int kHeight = 4000;

// A photo-like 24 MP JPEG: smooth gradients with fine noise, so the decoder
// and the sharpening see texture rather than flat areas.
QString Photo(const QString& folder)
{
    const QString path = folder + "/photo6000x4000.jpg";
    if (QFile::exists(path))
        return path;
    QImage image(kWidth, kHeight, QImage::Format_RGB888);
    unsigned state = 12345u;
    for (int y = 0; y < kHeight; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < kWidth; ++x) {
            state = state * 1664525u + 1013904223u;
            const int noise = int((state >> 24) & 0x1f);
            row[3 * x] = uchar((x * 200 / kWidth + noise) & 0xff);
            row[3 * x + 1] = uchar((y * 200 / kHeight + noise) & 0xff);
            row[3 * x + 2] = uchar(((x + y) * 100 / (kWidth + kHeight) + 60 + noise) & 0xff);
        }
    }
    return image.save(path, "JPG", 90) ? path : QString();
}

struct SRun
{
    bool ok = false;
    double peakMB = 0.0;
    std::string log;
};

// Runs the program once (with the photo, when given) and reads its peak
// resident memory from the kernel's accounting of the finished child.
SRun RunProgram(const QString& home, const QString& runtime, const QString& photo)
{
    SRun run;
    const QString logPath = home + "/program.log";
    std::vector<std::string> env;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        bool drop = false;
        for (const char* name : {"HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=", "XDG_DATA_HOME=",
                                 "XDG_CACHE_HOME=", "XDG_STATE_HOME=", "DISPLAY=", "QT_QPA_PLATFORM=",
                                 "QUORVELS_QUIT_AFTER_SHOW="})
            drop = drop || entry.rfind(name, 0) == 0;
        if (!drop)
            env.push_back(entry);
    }
    env.push_back("HOME=" + home.toStdString());
    env.push_back("XDG_RUNTIME_DIR=" + runtime.toStdString());
    env.push_back("QT_QPA_PLATFORM=offscreen");
    env.push_back("QUORVELS_QUIT_AFTER_SHOW=1");
    std::vector<char*> envp;
    for (std::string& e : env)
        envp.push_back(e.data());
    envp.push_back(nullptr);

    std::string program = QUORVELS_PROGRAM;
    std::string file = photo.toStdString();
    std::vector<char*> argv{program.data()};
    if (!file.empty())
        argv.push_back(file.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const std::string log = logPath.toStdString();
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        run.log = "the program could not be started";
        return run;
    }
    int status = 0;
    struct rusage usage = {};
    if (wait4(pid, &status, 0, &usage) != pid) {
        run.log = "the program could not be waited for";
        return run;
    }
    QFile output(logPath);
    const QString text = output.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(output.readAll()) : QString();
    run.log = text.right(400).toStdString();
    run.peakMB = double(usage.ru_maxrss) * 1024.0 / 1.0e6; // ru_maxrss counts KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && text.contains("visible=1");
    return run;
}

void Measure(benchmark::State& state, bool withPhoto)
{
    QTemporaryDir files;
    const QString photo = withPhoto ? Photo(files.path()) : QString();
    if (withPhoto && photo.isEmpty()) {
        state.SkipWithError("the 24 MP photo could not be written");
        return;
    }
    double peak = 0.0;
    for (auto _ : state) {
        QTemporaryDir home, runtime;
        // A first start leaves the settings, timings and caches behind, so
        // the measured start is a photographer's usual one.
        RunProgram(home.path(), runtime.path(), QString());
        const SRun run = RunProgram(home.path(), runtime.path(), photo);
        if (!run.ok) {
            static std::string message;
            message = "the program did not show its window: " + run.log;
            state.SkipWithError(message.c_str());
            return;
        }
        peak += run.peakMB;
    }
    const double n = double(state.iterations());
    state.counters["peak_MB"] = peak / n;
    if (withPhoto) {
        const double picture = double(kWidth) * kHeight * 3 * 2 / 1.0e6;
        state.counters["picture_MB"] = picture;
        state.counters["x_picture"] = peak / n / picture;
    }
}

void BM_OpenPhoto24MP_PeakMemory(benchmark::State& state) { Measure(state, true); }
void BM_StartWithoutPhoto_PeakMemory(benchmark::State& state) { Measure(state, false); }

BENCHMARK(BM_OpenPhoto24MP_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_StartWithoutPhoto_PeakMemory)->Unit(benchmark::kMillisecond)->Iterations(2);

} // namespace

int main(int argc, char** argv)
{
    // QImage's JPEG writer needs the GUI library's plugins; no window opens.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
