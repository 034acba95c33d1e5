// Saving and loading the series' part of a project for a 24-megapixel
// picture: time per iteration, and the peak resident memory the operation
// adds (ru_maxrss growth over the first iteration, in MB).
#include "exposureseries/exposureseries.h"

#include "MP_calc.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>

namespace {

// One picture is 72,000,000 samples of 16 bits, 144,000,000 bytes or about 137 MB, the scale to
// read the memory counters against.
constexpr unsigned kW = 6000, kH = 4000;

void Init()
{
    static bool done = false;
    if (!done) {
        MP_UI_Init("", 8);
        MP_UI_SetShowExecuteKernelOutput(0);
        done = true;
    }
}

// On Linux ru_maxrss is in kilobytes and is the process's high-water mark: it never falls when
// memory is freed, so a difference of two readings shows only growth past the earlier peak.
long MaxRssKb()
{
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The sizes are set before CreateBuffer, which takes no arguments, and the loop then fills
// m_pusBuffer.
CExposure *Picture()
{
    CExposure *e = new CExposure;
    e->m_uiWidth = kW;
    e->m_uiHeight = kH;
    e->m_uiPreviewWidth = 1200;
    e->m_uiPreviewHeight = 800;
    e->CreateBuffer();
    // A smooth gradient with some texture, roughly like a photograph.
    for (unsigned y = 0; y < kH; ++y)
        for (unsigned x = 0; x < kW; ++x) {
            unsigned short *p = e->m_pusBuffer + (std::size_t(y) * kW + x) * 3;
            // All three channels stay within 16 bits at this size: the largest values are 60245,
            // 60112 and 59988. A width above 6528 could wrap the first one.
            p[0] = (unsigned short)(x * 10 + ((x * 7 + y * 13) & 255));
            p[1] = (unsigned short)(y * 15 + ((x * y) & 127));
            p[2] = (unsigned short)((x + y) * 6);
        }
    e->m_bMaster = true;
    e->SetFilePath(QStringLiteral("/tmp/bench.tif"));
    return e;
}

// The directory and what was saved in it are removed when the object goes, so it must outlive
// every use of the paths.
struct SProject {
    QTemporaryDir dir;
    QString ini() const { return dir.filePath(QStringLiteral("p.ini")); }
    QString data() const { return dir.path(); }
};

void BM_SaveProject24MP(benchmark::State &state)
{
    Init();
    SProject project;
    CExposureSeries series(CExposureSeries::eBatchSeries);
    series.AddExposure(Picture());
    const long before = MaxRssKb();
    for (auto _ : state) {
        // Made anew in each iteration, because its destructor writes the ini file; that write is
        // thus timed, and the file is complete for the reading after the loop.
        QSettings settings(project.ini(), QSettings::IniFormat);
        series.SaveProject(settings, project.data());
    }
    state.counters["peak_added_MB"] = double(MaxRssKb() - before) / 1024.0;
    // The buffer files lie in the generation folder the project file names.
    const QSettings saved(project.ini(), QSettings::IniFormat);
    const QString folder = CExposureSeries::ProjectBufferFolder(saved, project.data());
    // QFileInfo gives size 0 for a file that does not exist, so a counter of 0 means the buffer
    // file was not found.
    state.counters["file_MB"] = double(QFileInfo(folder + QStringLiteral("/CMap0000.dat")).size()) / 1048576.0;
}
BENCHMARK(BM_SaveProject24MP)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_LoadProject24MP(benchmark::State &state)
{
    Init();
    SProject project;
    {
        // The inner block ends before the measuring starts: the settings reach the disk and the
        // saving series is gone. Its peak is already in the reading below, so the counter shows
        // only what loading needs beyond it.
        CExposureSeries series(CExposureSeries::eBatchSeries);
        series.AddExposure(Picture());
        QSettings settings(project.ini(), QSettings::IniFormat);
        series.SaveProject(settings, project.data());
    }
    const long before = MaxRssKb();
    for (auto _ : state) {
        // A fresh series each time, so its destruction is timed along with the load.
        CExposureSeries loaded(CExposureSeries::eBatchSeries);
        QSettings settings(project.ini(), QSettings::IniFormat);
        loaded.LoadProject(settings, project.data());
        benchmark::DoNotOptimize(loaded.GetExposures().size());
    }
    state.counters["peak_added_MB"] = double(MaxRssKb() - before) / 1024.0;
}
BENCHMARK(BM_LoadProject24MP)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
