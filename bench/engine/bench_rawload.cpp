// Opening a 24-megapixel camera DNG without embedded preview through the
// real loader (CImageLoader: FreeImage's RAW reader, LibRaw's development,
// the preview brightness), with the metadata, and as the program opens it
// (a fresh exposure series), against LibRaw's own command-line developer
// dcraw_emu doing the whole job as a process (start, decode, develop with the
// same settings, write the picture) in the same run. The counter "ratio" is
// the case's time over dcraw_emu's; "developments_per_open" counts the RAW
// reads with pixels, "decoder_starts_per_open" the decoding processes set
// to work; one case has an embedded preview. Without dcraw_emu (Debian:
// libraw-bin) the case reports it absent.
#include "dng_fixture.h"

#include "exposure/decodechild.h"
#include "exposure/exposure.h"
#include "exposure/picturefile.h"
#include "exposureseries/exposureseries.h"
#include "imageloader/imageloader.h"
#include "exposure/sharedpixels.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QVector>
#include <QString>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

void Init()
{
    static bool done = false;
    if (!done) {
        FreeImage_Initialise(FALSE);
        MP_UI_Init("", 8);
        MP_UI_SetShowExecuteKernelOutput(0);
        done = true;
    }
}

// 6000 x 4000 Bayer sites: the fixture's colour patches, tiled, under a
// smooth light gradient and some fine structure, so that the demosaicing has
// edges and texture to work on. Written once to /tmp.
QString Fixture(bool withPreview = false)
{
    const QString path = withPreview ? QStringLiteral("/tmp/bench_engine_24mp_preview.dng")
                                     : QStringLiteral("/tmp/bench_engine_24mp_nopreview.dng");
    if (QFile::exists(path))
        return path;
    using namespace dngtest;
    SDng d;
    MakePicture(d);
    const std::vector<uint16_t> tile = d.plane;
    d.width = 6000;
    d.height = 4000;
    d.plane.assign(std::size_t(d.width) * d.height, 0);
    for (int y = 0; y < d.height; ++y)
        for (int x = 0; x < d.width; ++x) {
            // Even offsets keep each site's CFA colour.
            const int tx = (x * 2 / 7) % kWidth & ~1, ty = (y * 2 / 7) % kHeight & ~1;
            const double v = double(tile[std::size_t(ty + (y & 1)) * kWidth + tx + (x & 1)]) - d.black;
            const double light = 0.55 + 0.45 * double(x + y) / double(d.width + d.height);
            const double texture = 1.0 + 0.04 * double(((x * 13) ^ (y * 7)) & 15) / 15.0;
            d.plane[std::size_t(y) * d.width + x] = uint16_t(std::min<double>(d.white, d.black + v * light * texture));
        }
    if (withPreview)
        AddPreview(d, 1024, 683, 180);
    if (!WriteDng(path, d))
        return QString();
    return path;
}

// One whole dcraw_emu process on the file, in seconds, or a negative value
// when it is not there or fails. Its settings are those of FreeImage's
// default RAW load (camera white balance, no automatic brightening, AHD,
// 16-bit linear output): its picture is byte for byte the loader's.
double DcrawEmuSeconds(const QString &path)
{
    static const QString program = QStandardPaths::findExecutable(QStringLiteral("dcraw_emu"));
    if (program.isEmpty())
        return -1.0;
    const QString out =
        QStringLiteral("/tmp/bench_engine_24mp_dcraw_emu_%1.ppm").arg(QCoreApplication::applicationPid());
    QProcess p;
    QElapsedTimer t;
    t.start();
    p.start(program, {"-w", "-W", "-q", "3", "-6", "-g", "1", "1", "-Z", out, path});
    const bool ok = p.waitForFinished(120000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    const double seconds = double(t.nsecsElapsed()) * 1e-9;
    QFile::remove(out);
    return ok ? seconds : -1.0;
}

double LoadAverage();

// Times one way of opening the fixture (open: false when it failed) against
// a whole dcraw_emu process run after each open (the means compared), with
// the number of RAW reads with pixels per open as the development count.
void TimeOpens(benchmark::State &state, const char *what, const std::function<bool(const QString &)> &open,
               bool withPreview = false)
{
    Init();
    const QString path = Fixture(withPreview);
    if (path.isEmpty() || !FreeImage_FIFSupportsReading(FIF_RAW)) {
        state.SkipWithError("no RAW reader or no fixture");
        return;
    }
    const int reads = PictureFile::RawPixelReads();
    const int starts = DecodeChild::DecoderStarts();
    double total = 0.0, dcrawTotal = 0.0;
    int dcrawRuns = 0;
    // Each open's ratio to the peer run right after it: this machine's speed
    // moves by a third within minutes, which the means of a few runs carry.
    std::vector<double> pairs;
    double load = 0.0;
    for (auto _ : state) {
        load += LoadAverage();
        QElapsedTimer t;
        t.start();
        if (!open(path)) {
            state.SkipWithError("the open failed");
            return;
        }
        const double ours = double(t.nsecsElapsed()) * 1e-9;
        total += ours;
        // The peer in turn with ours (A B A B), untimed here.
        state.PauseTiming();
        const double peer = DcrawEmuSeconds(path);
        if (peer > 0.0) {
            dcrawTotal += peer;
            ++dcrawRuns;
            pairs.push_back(ours / peer);
        }
        state.ResumeTiming();
    }
    const double dcraw = dcrawRuns > 0 ? dcrawTotal / dcrawRuns : -1.0;
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    const double seconds = total / n;
    state.SetItemsProcessed(state.iterations() * 24000000);
    state.counters["developments_per_open"] = double(PictureFile::RawPixelReads() - reads) / n;
    state.counters["decoder_starts_per_open"] = double(DecodeChild::DecoderStarts() - starts) / n;
    state.counters["load"] = load / n;
    if (dcraw > 0.0) {
        state.counters["dcraw_emu_s"] = dcraw;
        state.counters["ratio"] = seconds / dcraw;
        std::sort(pairs.begin(), pairs.end());
        const std::size_t m = pairs.size();
        state.counters["ratio_median_of_pairs"] = m % 2 == 1 ? pairs[m / 2] : (pairs[m / 2 - 1] + pairs[m / 2]) / 2.0;
        state.counters["ratio_max_of_pairs"] = pairs.back();
        std::printf("RAW DNG 24 MP: %s %.3f s, dcraw_emu process %.3f s, ratio %.2f\n", what, seconds, dcraw,
                    seconds / dcraw);
    } else {
        state.SetLabel("dcraw_emu absent");
        std::printf("RAW DNG 24 MP: %s %.3f s, dcraw_emu absent\n", what, seconds);
    }
}

// The loader's open of the file; with the metadata, the loader's development
// and the exposure's metadata (what adding the picture to a series reads).
void OpenRaw(benchmark::State &state, bool withMetadata, bool withPreview = false)
{
    TimeOpens(
        state, withMetadata ? "open with metadata" : "loader",
        [withMetadata](const QString &path) {
            CImageLoader loader;
            loader.Enqueue(path, true);
            loader.Load();
            FIBITMAP *b = loader.m_Bitmaps.isEmpty() ? nullptr : loader.m_Bitmaps[0];
            if (b == nullptr || b == CLoadThread::CheckedMarker())
                return false;
            benchmark::DoNotOptimize(loader.m_Values[0]);
            if (withMetadata) {
                CExposure e;
                e.SetFilePath(path);
                benchmark::DoNotOptimize(e.GetExif());
            }
            SharedPixels::Unload(b);
            return true;
        },
        withPreview);
}

// The program's own open as the main window makes it: the file added to a
// fresh exposure series (the load thread's development, the metadata, the
// 16-bit working picture and its preview, the series' merge).
void BM_OpenRawDngWithoutPreviewThroughTheSeries24MP(benchmark::State &state)
{
    TimeOpens(state, "open through the series", [](const QString &path) {
        CExposureSeries series;
        QVector<SExposure> requests(1);
        requests[0].sFilePath = path;
        series.AddSeries(requests);
        benchmark::DoNotOptimize(series.m_uiWidth);
        return series.GetExposures().size() == 1;
    });
}

void BM_LoadRawDngWithoutPreview24MP(benchmark::State &state) { OpenRaw(state, false); }

void BM_OpenRawDngWithoutPreviewWithMetadata24MP(benchmark::State &state) { OpenRaw(state, true); }

// The same with a 1024 x 683 JPEG preview embedded: the development and the
// preview come from one decoding process.
void BM_OpenRawDngWithPreviewWithMetadata24MP(benchmark::State &state) { OpenRaw(state, true, true); }

// The machine's load (the first figure of /proc/loadavg), for the report.
double LoadAverage()
{
    double load = -1.0;
    if (std::FILE *f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1)
            load = -1.0;
        std::fclose(f);
    }
    return load;
}

double Seconds(const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; }

// The same development of the fixture (FreeImage's RAW reader with its
// default settings, LibRaw's AHD) in this process and in the decoding
// process, in turn (A B A B), beside a whole dcraw_emu process: what the
// decoder costs over the development it runs. Beside the times, the page
// faults, CPU seconds and involuntary switches of the development in this
// process (the decoders are reaped apart, so theirs are not counted here).
void BM_DevelopRawDngInProcessAndInTheDecoder24MP(benchmark::State &state)
{
    Init();
    const QString path = Fixture(false);
    if (path.isEmpty() || !FreeImage_FIFSupportsReading(FIF_RAW)) {
        state.SkipWithError("no RAW reader or no fixture");
        return;
    }
    const QByteArray name = QFile::encodeName(path);
    DecodeChild::PrepareSpare();
    double inProcess = 0.0, decoder = 0.0, dcraw = 0.0, load = 0.0;
    double faultsHere = 0.0, cpuHere = 0.0, switchesHere = 0.0;
    int dcrawRuns = 0;
    for (auto _ : state) {
        load += LoadAverage();
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        QElapsedTimer t;
        t.start();
        FIBITMAP *here = FreeImage_Load(FIF_RAW, name.constData(), RAW_DEFAULT);
        inProcess += double(t.nsecsElapsed()) * 1e-9;
        ::getrusage(RUSAGE_SELF, &after);
        faultsHere += double(after.ru_minflt - before.ru_minflt);
        cpuHere +=
            Seconds(after.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_utime) - Seconds(before.ru_stime);
        switchesHere += double(after.ru_nivcsw - before.ru_nivcsw);
        if (here == nullptr) {
            state.SkipWithError("the development failed in process");
            return;
        }
        FreeImage_Unload(here);

        DecodeChild::SRequest r;
        r.format = FIF_RAW;
        r.path = path;
        r.flags = RAW_DEFAULT;
        // As the loader asks: the header first, then the pixels.
        r.judge = [](const DecodeChild::SStated &) {
            DecodeChild::SVerdict v;
            v.decode = true;
            return v;
        };
        t.restart();
        const DecodeChild::SOutcome o = DecodeChild::Decode(r);
        decoder += double(t.nsecsElapsed()) * 1e-9;
        if (o.bitmap == nullptr) {
            state.SkipWithError("the development failed in the decoder");
            return;
        }
        SharedPixels::Unload(o.bitmap);

        const double peer = DcrawEmuSeconds(path);
        if (peer > 0.0) {
            dcraw += peer;
            ++dcrawRuns;
        }
    }
    const double n = double(std::max<benchmark::IterationCount>(1, state.iterations()));
    state.counters["in_process_s"] = inProcess / n;
    state.counters["decoder_s"] = decoder / n;
    state.counters["decoder_over_in_process"] = decoder / inProcess;
    state.counters["load"] = load / n;
    state.counters["faults_in_process"] = faultsHere / n;
    state.counters["cpu_in_process_s"] = cpuHere / n;
    state.counters["switches_in_process"] = switchesHere / n;
    if (dcrawRuns > 0) {
        state.counters["dcraw_emu_s"] = dcraw / dcrawRuns;
        state.counters["decoder_over_dcraw_emu"] = decoder / n / (dcraw / dcrawRuns);
    }
    std::printf("RAW DNG 24 MP development, load %.1f: in process %.3f s, in the decoder %.3f s (%.2fx), "
                "dcraw_emu process %.3f s; in process %.0f page faults, %.2f s CPU\n",
                load / n, inProcess / n, decoder / n, decoder / inProcess, dcrawRuns > 0 ? dcraw / dcrawRuns : -1.0,
                faultsHere / n, cpuHere / n);
}

} // namespace

BENCHMARK(BM_LoadRawDngWithoutPreview24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenRawDngWithoutPreviewWithMetadata24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenRawDngWithPreviewWithMetadata24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
BENCHMARK(BM_OpenRawDngWithoutPreviewThroughTheSeries24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(9);
BENCHMARK(BM_DevelopRawDngInProcessAndInTheDecoder24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(6);
