// The batch road as a photographer uses it: twelve 24-megapixel JPEGs
// (6000 x 4000), and a hundred 1-megapixel ones (1224 x 816), listed in the
// batch window, sharpened with the window's sharpening and preset and saved
// as JPEGs into another folder, end to end with the library at 8 threads;
// beside it `vips sharpen` over the same files, one process per file as a
// shell loop would run it, at 8 threads. Both report files per minute. The
// run in a child process of its own also reports its peak resident memory
// (VmHWM), which no earlier case inflates, and the peak of its whole process
// tree (the child and its decoders, their proportional sizes added up), and the
// child starts with the program's allocator settings.
// BatchTwelve24MPBesideVips runs the child batch and the vips loop in turn
// (A B A B) in one case, on the machine as it is ("quiet") and beside busy
// threads of the bench's own ("loaded", see bench_busy.h): the ratio of each
// pair's files per minute, and the 1-minute load at the end.
#include "../imagelib/bench_busy.h"
#include "bench_librarystart.h"
#include "tavbatchwindow_testaccess.h"
#include "series/tavbatchwindow.h"
#include "mainwindow/tavmainwindow.h"

#include "document/cimagewriter.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "services/tavprogressthread.h"

#include "MP_calc.h"

#if MP_BENCH_HAVE_APPSHELL
#include "startup.h"
#endif

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QPixmap>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <functional>
#include <memory>
#include <vector>

namespace {

// A folder of photos the bench runs over.
struct SFileSet {
    const char *name; // the folder's suffix
    int files;
    int width, height;
};
constexpr SFileSet kTwelve24MP{"", 12, 6000, 4000};
constexpr SFileSet kHundred1MP{"_1mp", 100, 1224, 816};

QTemporaryDir *g_pDir = nullptr;
TavMainWindow *g_pWindow = nullptr;
double g_fChildFilesPerMinute[2] = {}; // of the child's runs, for the ratio to vips
long g_lListingPeakKb = 0;             // VmHWM when the listing was done
long g_lBeforeListingKb = 0;           // VmRSS before the listing began
bool g_bChild = false;                 // this process is a child run

long PeakResidentKb();
long ResidentKb();

int SetIndex(const SFileSet &set) { return set.files == kTwelve24MP.files ? 0 : 1; }

// The photos (the twelve about 8 MB each, 96 MB in all), generated once into
// the run's temporary folder, or into MP_BENCH_BATCH_SOURCE (with the set's
// suffix) when it is set, where a later run finds them again.
QString SourceFolder(const SFileSet &set)
{
    const QString given = qEnvironmentVariable("MP_BENCH_BATCH_SOURCE");
    const QString folder = (given.isEmpty() ? g_pDir->path() + "/source" : given) + QLatin1String(set.name);
    if (QDir(folder).entryList({"photo_*.jpg"}, QDir::Files).size() == set.files)
        return folder;
    QDir().mkpath(folder);
    const int w = set.width, h = set.height;
    std::vector<unsigned short> rgb(std::size_t(w) * h * 3);
    for (int i = 0; i < set.files; ++i) {
        unsigned state = 12345u + unsigned(i);
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                state = state * 1664525u + 1013904223u;
                const unsigned noise = (state >> 24) & 0x1f;
                unsigned short *p = &rgb[(std::size_t(y) * w + x) * 3];
                p[0] = (unsigned short)((((x + 37 * i) * 200 / w + noise) & 0xff) << 8);
                p[1] = (unsigned short)(((y * 200 / h + noise) & 0xff) << 8);
                p[2] = (unsigned short)((((x + y) * 100 / (w + h) + 60 + noise) & 0xff) << 8);
            }
        CImageWriter::SaveJpgImageFileSimple(folder + QString("/photo_%1.jpg").arg(i, 3, 10, QChar('0')), rgb.data(),
                                             90, w, h);
    }
    return folder;
}

bool WaitFor(const std::function<bool()> &done)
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

void FreshFolder(const QString &path)
{
    QDir(path).removeRecursively();
    QDir().mkpath(path);
}

// One run of the batch window over `source` into `target`: the seconds of
// the whole run and of its listing with previews.
bool RunBatchOnce(TavBatchWindow *batch, const QString &source, const QString &target, double *seconds, double *listing)
{
    const int files = QDir(source).entryList({"photo_*.jpg"}, QDir::Files).size();
    FreshFolder(target);
    batch->setWindowMode(0);
    batch->setHDRMode(0);
    batch->show();
    g_lBeforeListingKb = ResidentKb();
    QElapsedTimer t;
    t.start();
    // Listing and previews are part of what the user waits for.
    TavBatchWindowTestAccess::m_pSourceLineEdit(batch)->setText(source);
    WaitFor([batch] { return !batch->IsLoading() && batch->ArePreviewsDone(); });
    TavBatchWindowTestAccess::m_pSharpenComboBox(batch)->setCurrentIndex(2);
    WaitFor([batch] { return batch->ArePreviewsDone(); });
    *listing = t.elapsed() / 1000.0;
    // The peak so far is the listing's; from here on the run's alone
    // (writing 5 to clear_refs resets VmHWM to the present size).
    g_lListingPeakKb = PeakResidentKb();
    // MP_BENCH_BATCH_GRAB names a picture file for the listed series, all of
    // them, drawn as the window draws them (to compare two builds' lists).
    const QString grab = qEnvironmentVariable("MP_BENCH_BATCH_GRAB");
    if (!grab.isEmpty() && TavBatchWindowTestAccess::m_pScrollWidget(batch))
        TavBatchWindowTestAccess::m_pScrollWidget(batch)->grab().save(grab);
    if (g_bChild) {
        std::printf("\nBATCH_LISTED\n"); // the parent's sampling of the tree: the run's from here on
        std::fflush(stdout);
    }
#if defined(__GLIBC__)
    // The heap keeps what the listing freed (the program's allocator
    // settings); handed back first, as the run's first series does anyway,
    // so the run's peak is its own.
    malloc_trim(0);
#endif
    QFile clear("/proc/self/clear_refs");
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    TavBatchWindowTestAccess::m_pFormatComboBox(batch)->setCurrentIndex(1); // ".jpg"
    TavBatchWindowTestAccess::m_pTargetLineEdit(batch)->setText(target);
    TavBatchWindowTestAccess::startClicked(batch);
    WaitFor([batch] { return !batch->IsProcessing(); });
    *seconds = t.elapsed() / 1000.0;
    const bool all = files > 0 && QDir(target).entryList(QDir::Files).size() == files;
    batch->close();
    return all;
}

void BatchInProcess(benchmark::State &state, const SFileSet &set)
{
    const QString source = SourceFolder(set);
    const QString target = g_pDir->path() + "/batch_out";
    TavBatchWindow *batch = g_pWindow->Parts().pBatchWindow;
    MP_UI_SetIdealThreadCount(8);
    double seconds = 0.0, listing = 0.0;
    for (auto _ : state) {
        double s = 0.0, l = 0.0;
        if (!RunBatchOnce(batch, source, target, &s, &l))
            state.SkipWithError("not every file was written");
        seconds += s;
        listing += l;
    }
    state.counters["files_per_minute"] =
        seconds > 0.0 ? double(set.files) * double(state.iterations()) * 60.0 / seconds : 0.0;
    // Of that, listing with previews, and the run alone.
    state.counters["listing_s"] = listing / double(state.iterations());
    state.counters["run_files_per_minute"] =
        seconds > listing ? double(set.files) * double(state.iterations()) * 60.0 / (seconds - listing) : 0.0;
}

void BatchTwelve24MP(benchmark::State &state) { BatchInProcess(state, kTwelve24MP); }

// A size of this process in kB from /proc/self/status ("VmHWM:", "VmRSS:").
long StatusKb(const QByteArray &key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLong();
    return -1;
}

// The peak resident memory of this process so far, in kB (VmHWM).
long PeakResidentKb() { return StatusKb("VmHWM:"); }

// The resident memory of this process now, in kB (VmRSS).
long ResidentKb() { return StatusKb("VmRSS:"); }

// The memory of the process `root` and every process below it now, in kB:
// their proportional set sizes (a page shared by k of them counted 1/k in
// each) added up, the resident size where that cannot be read.
long TreeResidentKb(qint64 root)
{
    QHash<qint64, qint64> parent;
    QHash<qint64, long> rss;
    for (const QString &entry : QDir("/proc").entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        bool number = false;
        const qint64 pid = entry.toLongLong(&number);
        if (!number)
            continue;
        QFile stat("/proc/" + entry + "/stat");
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        const QByteArray line = stat.readAll();
        const int close = line.lastIndexOf(')'); // the name may hold blanks
        const QList<QByteArray> fields = line.mid(close + 2).split(' ');
        if (close < 0 || fields.size() < 22)
            continue;
        parent.insert(pid, fields[1].toLongLong());
        rss.insert(pid, fields[21].toLong() * 4); // pages of 4 kB
    }
    long sum = 0;
    for (auto it = rss.constBegin(); it != rss.constEnd(); ++it) {
        qint64 p = it.key();
        for (int depth = 0; depth < 16 && p > 1 && p != root; ++depth)
            p = parent.value(p, 0);
        if (p != root)
            continue;
        long kb = it.value();
        QFile rollup(QString("/proc/%1/smaps_rollup").arg(it.key()));
        if (rollup.open(QIODevice::ReadOnly))
            for (const QByteArray &l : rollup.readAll().split('\n'))
                if (l.startsWith("Pss:"))
                    kb = l.mid(4).trimmed().split(' ').value(0).toLong();
        sum += kb;
    }
    return sum;
}

// The same run in a child process (this program again, told by
// MP_BENCH_BATCH_CHILD): its peak memory is the run's alone. The process
// tree's is sampled every 20 ms while it runs, of the listing (until the
// child says it is done) and of the run apart.
void BatchChild(benchmark::State &state, const SFileSet &set)
{
    const QString source = SourceFolder(set);
    qint64 bytes = 0;
    for (const QFileInfo &f : QDir(source).entryInfoList(QDir::Files))
        bytes += f.size();
    double seconds = 0.0, listing = 0.0, runPeak = 0.0, listingPeak = 0.0, treeListing = 0.0, treeRun = 0.0;
    double listingGrowth = 0.0;
    for (auto _ : state) {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // MP_BENCH_BATCH_OUTPUT keeps the child's saved files (for a `cmp`
        // of two builds' results); otherwise they go with the run's folder.
        const QString kept = qEnvironmentVariable("MP_BENCH_BATCH_OUTPUT");
        env.insert("MP_BENCH_BATCH_CHILD",
                   source + "\n" + (kept.isEmpty() ? g_pDir->path() + "/child_out" : kept + QLatin1String(set.name)));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::SeparateChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        QByteArray out;
        QElapsedTimer t;
        t.start();
        bool listed = false;
        while (!child.waitForFinished(20) && t.elapsed() < 3600000) {
            const double tree = double(TreeResidentKb(child.processId())) / 1024.0;
            out += child.readAllStandardOutput();
            listed = listed || out.contains("BATCH_LISTED");
            double &peak = listed ? treeRun : treeListing;
            peak = std::max(peak, tree);
        }
        out += child.readAllStandardOutput();
        if (child.state() != QProcess::NotRunning || child.exitCode() != 0) {
            state.SkipWithError("the child run failed");
            return;
        }
        const int at = out.lastIndexOf("BATCH_CHILD ");
        const QList<QByteArray> v = out.mid(at).split('\n').value(0).split(' ');
        if (at < 0 || v.size() < 6) {
            state.SkipWithError("the child said nothing");
            return;
        }
        seconds += v[1].toDouble();
        listing += v[2].toDouble();
        runPeak = std::max(runPeak, v[3].toDouble() / 1024.0);
        listingPeak = std::max(listingPeak, v[4].toDouble() / 1024.0);
        listingGrowth = std::max(listingGrowth, (v[4].toDouble() - v[5].toDouble()) / 1024.0);
    }
    const double n = double(state.iterations());
    state.counters["files_per_minute"] = seconds > 0.0 ? double(set.files) * n * 60.0 / seconds : 0.0;
    state.counters["listing_s"] = listing / n;
    state.counters["run_files_per_minute"] =
        seconds > listing ? double(set.files) * n * 60.0 / (seconds - listing) : 0.0;
    // The peak of the whole, of the listing with previews, of the run alone.
    state.counters["peak_rss_MB"] = std::max(runPeak, listingPeak);
    state.counters["listing_peak_rss_MB"] = listingPeak;
    state.counters["run_peak_rss_MB"] = runPeak;
    // What the listing added to the window that was open before it: the
    // part that grows with the number of files.
    state.counters["listing_growth_MB"] = listingGrowth;
    // The same of the process tree, decoders included.
    state.counters["tree_listing_peak_MB"] = treeListing;
    state.counters["tree_run_peak_MB"] = treeRun;
    state.counters["source_MB"] = double(bytes) / (1024.0 * 1024.0);
    g_fChildFilesPerMinute[SetIndex(set)] = state.counters["files_per_minute"];
}

// One run of the vips loop over `set` at 8 threads: its seconds.
bool VipsSeconds(const QString &vips, const SFileSet &set, double *seconds)
{
    const QString source = SourceFolder(set);
    const QString target = g_pDir->path() + "/vips_out";
    FreshFolder(target);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("VIPS_CONCURRENCY", "8");
    QElapsedTimer t;
    t.start();
    for (const QString &f : QDir(source).entryList(QDir::Files, QDir::Name)) {
        QProcess p;
        p.setProcessEnvironment(env);
        p.start(vips, {"sharpen", source + "/" + f, target + "/" + f + "[Q=90]"});
        if (!p.waitForFinished(600000) || p.exitCode() != 0)
            return false;
    }
    *seconds = t.elapsed() / 1000.0;
    return true;
}

void BatchTwelve24MPChild(benchmark::State &state) { BatchChild(state, kTwelve24MP); }
void BatchHundred1MPChild(benchmark::State &state) { BatchChild(state, kHundred1MP); }

void VipsSharpen(benchmark::State &state, const SFileSet &set)
{
    const QString vips = QStandardPaths::findExecutable("vips");
    if (vips.isEmpty()) {
        std::printf("vips is not installed (apt-get install libvips-tools): no comparison\n");
        state.SkipWithError("vips is not installed");
        return;
    }
    double seconds = 0.0;
    for (auto _ : state) {
        double once = 0.0;
        if (!VipsSeconds(vips, set, &once)) {
            state.SkipWithError("vips failed");
            break;
        }
        seconds += once;
    }
    state.counters["files_per_minute"] =
        seconds > 0.0 ? double(set.files) * double(state.iterations()) * 60.0 / seconds : 0.0;
    // The batch's files per minute (of the child run) to those of vips.
    const double batch = g_fChildFilesPerMinute[SetIndex(set)];
    if (batch > 0.0 && state.counters["files_per_minute"] > 0.0)
        state.counters["batch_to_vips"] = batch / state.counters["files_per_minute"];
}

void VipsSharpenTwelve24MP(benchmark::State &state) { VipsSharpen(state, kTwelve24MP); }
void VipsSharpenHundred1MP(benchmark::State &state) { VipsSharpen(state, kHundred1MP); }

// One child run of the batch over `set`: its seconds (listing included).
bool ChildSeconds(const SFileSet &set, double *seconds)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("MP_BENCH_BATCH_CHILD", SourceFolder(set) + "\n" + g_pDir->path() + "/child_out");
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::SeparateChannels);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(3600000) || child.exitCode() != 0)
        return false;
    const QByteArray out = child.readAllStandardOutput();
    const int at = out.lastIndexOf("BATCH_CHILD ");
    const QList<QByteArray> v = out.mid(at).split('\n').value(0).split(' ');
    if (at < 0 || v.size() < 6)
        return false;
    *seconds = v[1].toDouble();
    return *seconds > 0.0;
}

// The child batch and the vips loop in turn, `busy` threads spinning beside
// both; per pair the batch's files per minute over those of vips.
void BatchBesideVips(benchmark::State &state, int busy)
{
    const QString vips = QStandardPaths::findExecutable("vips");
    if (vips.isEmpty()) {
        state.SkipWithError("vips is not installed");
        return;
    }
    SourceFolder(kTwelve24MP);
    const mpbench::BusyThreads load(busy);
    std::vector<double> a, b, r;
    for (auto _ : state) {
        double ta = 0.0, tb = 0.0;
        if (!ChildSeconds(kTwelve24MP, &ta) || !VipsSeconds(vips, kTwelve24MP, &tb)) {
            state.SkipWithError("a run failed");
            return;
        }
        a.push_back(ta);
        b.push_back(tb);
        r.push_back(tb / ta); // files per minute: the inverse of the seconds
        state.SetIterationTime(ta);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
    };
    const double files = double(kTwelve24MP.files);
    state.counters["files_per_minute"] = files * 60.0 / median(a);
    state.counters["vips_files_per_minute"] = files * 60.0 / median(b);
    state.counters["batch_to_vips"] = median(r);
    state.counters["batch_to_vips_min"] = *std::min_element(r.begin(), r.end());
    state.counters["busy_threads"] = load.count();
    state.counters["loadavg"] = mpbench::LoadAverage();
}

void BatchTwelve24MPBesideVipsQuiet(benchmark::State &state) { BatchBesideVips(state, 0); }
void BatchTwelve24MPBesideVipsLoaded(benchmark::State &state) { BatchBesideVips(state, mpbench::BusyThreadCount()); }

// The child: one batch run, then
// "BATCH_CHILD <seconds> <listing s> <VmHWM kB of the run> <VmHWM kB of the listing>
// <VmRSS kB before the listing>".
int RunChild(int argc, char **argv, const QString &request)
{
#if MP_BENCH_HAVE_APPSHELL
    TuneMemoryAllocator();
#endif
    QApplication app(argc, argv);
    StartLibraryAsTheProgram();
    int rc = 1;
    {
        auto window = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        TavProgressThread::SetOptionsSnapshot(true, TavProgressThread::kChoiceNever);
        MP_UI_SetIdealThreadCount(BenchThreads(8));
        const QStringList parts = request.split('\n');
        double seconds = 0.0, listing = 0.0;
        if (parts.size() == 2 && RunBatchOnce(window->Parts().pBatchWindow, parts[0], parts[1], &seconds, &listing))
            rc = 0;
        std::fflush(stdout);
        std::printf("\nBATCH_CHILD %.3f %.3f %ld %ld %ld\n", seconds, listing, PeakResidentKb(), g_lListingPeakKb,
                    g_lBeforeListingKb);
        std::fflush(stdout);
    }
    return rc;
}

} // namespace

BENCHMARK(BatchTwelve24MPChild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BatchTwelve24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(VipsSharpenTwelve24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(BatchTwelve24MPBesideVipsQuiet)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BatchTwelve24MPBesideVipsLoaded)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(2);
BENCHMARK(BatchHundred1MPChild)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);
BENCHMARK(VipsSharpenHundred1MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

int main(int argc, char **argv)
{
    // Started as the program starts: its heap on huge pages where the
    // system gives them on request.
#if MP_BENCH_HAVE_APPSHELL
    StartWithLargePages(argv);
#endif
    char home[] = "/tmp/mp_bench_home_XXXXXX";
    const bool own = mkdtemp(home) != nullptr;
    if (own)
        setenv("HOME", home, 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    if (const char *child = std::getenv("MP_BENCH_BATCH_CHILD")) {
        g_bChild = true;
        const int rc = RunChild(argc, argv, QString::fromLocal8Bit(child));
        if (own)
            QDir(home).removeRecursively();
        return rc;
    }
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
