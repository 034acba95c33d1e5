// The batch road as a photographer uses it: twelve 24-megapixel JPEGs
// (6000 x 4000) listed in the batch window, sharpened with the window's
// sharpening and preset and saved as JPEGs into another folder, end to end
// with the library at 8 threads; beside it `vips sharpen` over the same
// files, one process per file as a shell loop would run it, at 8 threads.
// Both report files per minute.
#include "bench_librarystart.h"
#include "tavbatchwindow.h"
#include "tavmainwindow.h"

#include "cimagewriter.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavprogressthread.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <cstdlib>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr int kFiles = 12;
QTemporaryDir* g_pDir = nullptr;
TavMainWindow* g_pWindow = nullptr;

QString SourceFolder()
{
    const QString folder = g_pDir->path() + "/source";
    if (QDir(folder).exists())
        return folder;
    QDir().mkpath(folder);
    const int w = 6000, h = 4000;
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    for (int i = 0; i < kFiles; ++i) {
        unsigned state = 12345u + unsigned(i);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                state = state * 1664525u + 1013904223u;
                const unsigned noise = (state >> 24) & 0x1f;
                unsigned short* p = &rgb[(std::size_t(y) * w + x) * 3];
                p[0] = (unsigned short)((((x + 37 * i) * 200 / w + noise) & 0xff) << 8);
                p[1] = (unsigned short)(((y * 200 / h + noise) & 0xff) << 8);
                p[2] = (unsigned short)((((x + y) * 100 / (w + h) + 60 + noise) & 0xff) << 8);
            }
        CImageWriter::SaveJpgImageFileSimple(folder + QString("/photo_%1.jpg").arg(i, 2, 10, QChar('0')), rgb.data(),
                                             90, w, h);
    }
    return folder;
}

bool WaitFor(const std::function<bool()>& done)
{
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 3600000)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(1);
    }
    return true;
}

void FreshFolder(const QString& path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

void BatchTwelve24MP(benchmark::State& state)
{
    const QString source = SourceFolder();
    const QString target = g_pDir->path() + "/batch_out";
    TavBatchWindow* batch = g_pWindow->BatchWindow();
    MP_UI_SetIdealThreadCount(8);
    double seconds = 0.0, listing = 0.0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder(target);
        batch->setWindowMode(0);
        batch->setHDRMode(0);
        batch->show();
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        // Listing and previews are part of what the user waits for.
        batch->m_pSourceLineEdit->setText(source);
        WaitFor([batch] { return !batch->IsLoading() && batch->ArePreviewsDone(); });
        batch->m_pSharpenComboBox->setCurrentIndex(2);
        WaitFor([batch] { return batch->ArePreviewsDone(); });
        listing += t.elapsed() / 1000.0;
        batch->m_pFormatComboBox->setCurrentIndex(1); // ".jpg"
        batch->m_pTargetLineEdit->setText(target);
        batch->startClicked();
        WaitFor([batch] { return !batch->IsProcessing(); });
        seconds += t.elapsed() / 1000.0;
        state.PauseTiming();
        if (QDir(target).entryList(QDir::Files).size() != kFiles)
            state.SkipWithError("not every file was written");
        batch->close();
        state.ResumeTiming();
    }
    state.counters["files_per_minute"] =
        seconds > 0.0 ? double(kFiles) * double(state.iterations()) * 60.0 / seconds : 0.0;
    // Of that, listing with previews, and the run alone.
    state.counters["listing_s"] = listing / double(state.iterations());
    state.counters["run_files_per_minute"] =
        seconds > listing ? double(kFiles) * double(state.iterations()) * 60.0 / (seconds - listing) : 0.0;
}

void VipsSharpenTwelve24MP(benchmark::State& state)
{
    const QString vips = QStandardPaths::findExecutable("vips");
    if (vips.isEmpty()) {
        state.SkipWithError("vips is not installed");
        return;
    }
    const QString source = SourceFolder();
    const QString target = g_pDir->path() + "/vips_out";
    double seconds = 0.0;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VIPS_CONCURRENCY", "8");
    for (auto _ : state) {
        state.PauseTiming();
        FreshFolder(target);
        state.ResumeTiming();
        QElapsedTimer t;
        t.start();
        for (const QString& f : QDir(source).entryList(QDir::Files, QDir::Name)) {
            QProcess p;
            p.setProcessEnvironment(env);
            p.start(vips, {"sharpen", source + "/" + f, target + "/" + f + "[Q=90]"});
            if (!p.waitForFinished(600000) || p.exitCode() != 0)
                state.SkipWithError("vips failed");
        }
        seconds += t.elapsed() / 1000.0;
    }
    state.counters["files_per_minute"] =
        seconds > 0.0 ? double(kFiles) * double(state.iterations()) * 60.0 / seconds : 0.0;
}

} // namespace

BENCHMARK(BatchTwelve24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(VipsSharpenTwelve24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char** argv)
{
    char home[] = "/tmp/mp_bench_home_XXXXXX";
    const bool own = mkdtemp(home) != nullptr;
    if (own)
        setenv("HOME", home, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    {
        QApplication app(argc, argv);
        StartLibraryAsTheProgram();
        QTemporaryDir dir;
        g_pDir = &dir;
        auto window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        g_pWindow = window.get();
        // The progress window never waits for "Fortfahren" here.
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    if (own)
        QDir(home).removeRecursively();
    return 0;
}
