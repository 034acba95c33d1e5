// The alignment searches at 24 MP (6000 x 4000) on a synthetic textured scene
// and a copy moved by a known amount: one job alone, and eight jobs at once
// (each on its own copy and work buffer, sharing the reference bitmap), the
// way the series aligns its exposures.
// ShiftThreads: the shift search of one 24 MP pair with the task pool at 1
// and 8 threads; counters `ms` (median of the timed calls) and `x_copy_floor`
// (that time over the copy of the 24 MP picture in row bands on the same
// pool). ShiftPeer: Hugin's align_image_stack finding the shift of the same
// pair (written as 16-bit TIFFs) as a whole process, when it is installed.
#include "MP_calc.h"
#include "../../tests/common/mp_scene.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;
using Pic = std::vector<uint16_t>;

// Selects the search in RunSearch and the warp in Moved, where it is also the cache key.
enum Search { eShift, eRotate, eZoom, eDetail, eMicro };

const mptest::Scene &TheScene()
{
    static const mptest::Scene scene(7, 512);
    return scene;
}

Pic &Reference()
{
    // Not const, because the searches take a mutable pointer; concurrent jobs share this one
    // picture.
    static Pic ref = TheScene().Render(W, H);
    return ref;
}

std::vector<unsigned char> &ReferenceBitmap()
{
    // Runs once, on the first call. The map holds one byte per pixel, and the scratch buffer is
    // needed only while smoothing.
    static std::vector<unsigned char> map = [] {
        std::vector<unsigned char> m(std::size_t(W) * H), scratch(m.size());
        MP_convertToMTB(Reference().data(), m.data(), W, H, nullptr, nullptr, nullptr);
        MP_smoothMTB(2, W, H, m.data(), scratch.data());
        return m;
    }();
    return map;
}

// The moved copy each search is meant to undo.
const Pic &Moved(Search s)
{
    // Insertions into a std::map leave references to other entries valid, so a returned picture
    // can be held while further ones are rendered. Nothing locks the map: call this from the
    // benchmark thread, before any jobs start.
    static std::map<int, Pic> cache;
    auto it = cache.find(s);
    if (it != cache.end())
        return it->second;
    const float cx = W / 2.0f, cy = H / 2.0f;
    std::function<void(float, float, float &, float &)> map;
    switch (s) {
    case eRotate: {
        // -0.8 degrees is about -0.01396 rad, so a point 3000 px to the side of the centre moves
        // about 42 px vertically.
        const float a = -0.8f / 180.0f * 3.14159265f, c = std::cos(a), si = std::sin(a);
        map = [=](float x, float y, float &sx, float &sy) {
            sx = cx + c * (x - cx) - si * (y - cy) + 100.0f;
            sy = cy + si * (x - cx) + c * (y - cy) + 100.0f;
        };
        break;
    }
    case eZoom:
        map = [=](float x, float y, float &sx, float &sy) {
            // Coordinates shrink towards the centre: x = 0 becomes 3000 - 3000 / 1.02 = 58.8
            // before the constant 100 is added.
            sx = cx + (x - cx) / 1.02f + 100.0f;
            sy = cy + (y - cy) / 1.02f + 100.0f;
        };
        break;
    case eDetail:
    case eMicro:
        map = [](float x, float y, float &sx, float &sy) {
            // The bump is 0 along the borders and 1 at the centre, so the offset grows from
            // nothing to (-6, +4) px there. No single shift can undo it.
            const float bump = std::sin(3.14159265f * x / W) * std::sin(3.14159265f * y / H);
            sx = x + 100.0f - 6.0f * bump;
            sy = y + 100.0f + 4.0f * bump;
        };
        break;
    default:
        map = [](float x, float y, float &sx, float &sy) {
            sx = x + 100.0f - 40.0f;
            sy = y + 100.0f + 25.0f;
        };
        break;
    }
    return cache[s] = TheScene().Render(W, H, map);
}

// Runs one search and passes on its return code; the before/after values and the rectangle are
// dropped. Both callers supply a work buffer of W * H * 8 bytes and refill the picture from Moved
// before each timed call.
int RunSearch(Search s, unsigned char *work, uint16_t *picture)
{
    float before = 0, after = 0;
    int x0, y0, x1, y1;
    uint16_t *ref = Reference().data();
    unsigned char *map = ReferenceBitmap().data();
    switch (s) {
    case eShift:
        return MP_UI_buildAlignmentScroll(work, ref, picture, W, H, &before, 0, 1.0f, &after, &x0, &y0, &x1, &y1, map);
    case eRotate:
        return MP_UI_buildAlignmentRotate(0, work, ref, picture, W, H, 0, 0, 0, 1, &before, &after, &x0, &y0, &x1, &y1,
                                          map);
    case eZoom:
        return MP_UI_buildAlignmentZoom(0, work, ref, picture, W, H, 0, 0, 1, &before, &after, &x0, &y0, &x1, &y1, map);
    case eDetail:
        return MP_UI_buildAlignmentDetail(work, ref, picture, W, H, 1, 0.5f, 1.0f, 0.9f, 64, &before, &after, map);
    default: return MP_UI_buildAlignmentMicroDetail(work, ref, picture, W, H, 1, &before, &after, map);
    }
}

void Align(benchmark::State &state, Search s)
{
    // The pool is set to 8 whatever the number of jobs, so the one-job and eight-job cases differ
    // only in how many searches run at once.
    MP_UI_Init("", 8);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
    const int jobs = int(state.range(0));
    const Pic &moved = Moved(s);
    // Called for its side effect: the reference and its bitmap are built here rather than inside
    // the first timed search.
    ReferenceBitmap();
    std::vector<Pic> pictures(static_cast<std::size_t>(jobs));
    // Each job needs 192 MB of work space plus a 144 MB picture, so eight jobs hold about 2.7 GB.
    std::vector<std::vector<unsigned char>> work(static_cast<std::size_t>(jobs),
                                                 std::vector<unsigned char>(std::size_t(W) * H * 8));
    std::vector<int> results(static_cast<std::size_t>(jobs));
    for (auto _ : state) {
        // Refilling the pictures is kept off the clock; starting and joining the threads is timed.
        state.PauseTiming();
        for (Pic &p : pictures)
            p = moved;
        state.ResumeTiming();
        std::vector<std::thread> threads;
        // The index is captured by value because the loop goes on changing it. Each thread writes
        // only its own element of results, so no lock is needed.
        for (int i = 0; i < jobs; ++i)
            threads.emplace_back([&, i] {
                results[std::size_t(i)] = RunSearch(s, work[std::size_t(i)].data(), pictures[std::size_t(i)].data());
            });
        for (auto &t : threads)
            t.join();
    }
    state.counters["result"] = results[0];
    state.counters["jobs"] = jobs;
}

double NowMs()
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Takes a copy, so the caller's order survives the sort. An even count yields the upper middle
// value: index 2 of four. Empty input gives 0.
double Median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v.empty() ? 0.0 : v[v.size() / 2];
}

struct CopyJob {
    const uint16_t *src;
    uint16_t *dst;
};

void CopyBand(TaskFuncParams p)
{
    const CopyJob &job = *static_cast<const CopyJob *>(p.vars);
    // Offsets count 16-bit samples, three per pixel, and y_end is exclusive.
    const std::size_t a = std::size_t(p.y_start) * W * 3, n = std::size_t(p.y_end - p.y_start) * W * 3;
    std::memcpy(job.dst + a, job.src + a, n * sizeof(uint16_t));
}

// The memory floor: the 24 MP picture copied in `threads` row bands on the
// pool, median of seven copies.
double CopyFloorMs(int threads)
{
    static std::map<int, double> floors;
    auto it = floors.find(threads);
    if (it != floors.end())
        return it->second;
    Pic dst(Reference().size());
    // The bands all point to this one job, which must stay unchanged until C_WaitTasks returns.
    static CopyJob job;
    job = CopyJob{Reference().data(), dst.data()};
    std::vector<double> times;
    for (int r = 0; r < 8; ++r) {
        const double t0 = NowMs();
        for (int b = 0; b < threads; ++b) {
            TaskFuncParams p{};
            // Each band ends where the next begins, so no row is lost when the division is uneven:
            // three bands would be 0-1333, 1333-2666 and 2666-4000.
            p.y_start = int(int64_t(H) * b / threads);
            p.y_end = int(int64_t(H) * (b + 1) / threads);
            p.vars = &job;
            C_AddTask(CopyBand, p);
        }
        C_WaitTasks();
        // Round 0 is left out of the median, which leaves seven of the eight copies.
        if (r > 0)
            times.push_back(NowMs() - t0);
    }
    return floors[threads] = Median(times);
}

void ShiftThreads(benchmark::State &state)
{
    const int threads = int(state.range(0));
    MP_UI_Init("", threads);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    const Pic &moved = Moved(eShift);
    ReferenceBitmap();
    Pic picture;
    std::vector<unsigned char> work(std::size_t(W) * H * 8);
    picture = moved;
    int result = RunSearch(eShift, work.data(), picture.data()); // untimed first call
    std::vector<double> times;
    for (auto _ : state) {
        // The copy is made before the clock starts, so the manual time covers the search alone.
        picture = moved;
        const double t0 = NowMs();
        result = RunSearch(eShift, work.data(), picture.data());
        const double ms = NowMs() - t0;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double ms = Median(times);
    state.counters["ms"] = ms;
    // The argument sets only the number of bands; the pool keeps the size given to MP_UI_Init
    // above. The floor must therefore be measured before the pool goes back to 8 below.
    state.counters["x_copy_floor"] = ms / CopyFloorMs(threads);
    state.counters["result"] = result;
    state.counters["threads"] = threads;
    MP_UI_Init("", 8);
}

// A baseline 16-bit RGB TIFF, uncompressed, one strip.
bool WriteTiff(const std::string &path, const Pic &pic)
{
    std::FILE *f = std::fopen(path.c_str(), "wb");
    if (f == nullptr)
        return false;
    // The header takes 8 bytes, the entry count 2, eleven entries 132 and the closing offset 4,
    // which puts the bit-depth table at 146 and the pixels at 152.
    const uint32_t bytes = uint32_t(pic.size() * 2), bitsAt = 8 + 2 + 11 * 12 + 4, dataAt = bitsAt + 6;
    std::vector<unsigned char> head;
    auto u16 = [&](uint32_t v) {
        head.push_back(uint8_t(v));
        head.push_back(uint8_t(v >> 8));
    };
    auto u32 = [&](uint32_t v) {
        u16(v & 0xffff);
        u16(v >> 16);
    };
    auto entry = [&](uint16_t tag, uint16_t type, uint32_t count, uint32_t value) {
        u16(tag);
        u16(type);
        u32(count);
        // A single 16-bit value sits in the first two bytes of the four-byte field; other entries
        // fill it with a 32-bit value or a file offset.
        if (type == 3 && count == 1) {
            u16(value);
            u16(0);
        } else {
            u32(value);
        }
    };
    head = {'I', 'I', 42, 0};
    u32(8);
    // This count must match the entry calls below and the 11 in bitsAt, or the offsets point to
    // the wrong bytes. TIFF wants the entries in ascending tag order.
    u16(11);
    entry(256, 4, 1, W);
    entry(257, 4, 1, H);
    // Three 16-bit values need 6 bytes and do not fit in the field, so the entry holds the offset
    // of the table written after the directory.
    entry(258, 3, 3, bitsAt);
    entry(259, 3, 1, 1);
    entry(262, 3, 1, 2);
    entry(273, 4, 1, dataAt);
    entry(277, 3, 1, 3);
    entry(278, 4, 1, H);
    entry(279, 4, 1, bytes);
    entry(284, 3, 1, 1);
    entry(339, 3, 1, 1);
    // A zero offset marks this as the last directory.
    u32(0);
    u16(16);
    u16(16);
    u16(16);
    bool ok = std::fwrite(head.data(), 1, head.size(), f) == head.size();
    ok = ok && std::fwrite(pic.data(), 2, pic.size(), f) == pic.size(); // little-endian hosts
    // fclose stands first so that the file is closed even after a failed write; an error while
    // flushing also makes the result false.
    return std::fclose(f) == 0 && ok;
}

void ShiftPeer(benchmark::State &state)
{
    if (std::system("command -v align_image_stack >/dev/null 2>&1") != 0) {
        state.SkipWithError("align_image_stack is not installed (Debian: hugin-tools)");
        return;
    }
    // The process id keeps runs that overlap out of each other's files.
    const std::string dir = "/tmp/mp_bench_align_" + std::to_string(long(::getpid()));
    std::system(("mkdir -p " + dir).c_str());
    Pic moved = Moved(eShift);
    if (!WriteTiff(dir + "/a.tif", Reference()) || !WriteTiff(dir + "/b.tif", moved)) {
        state.SkipWithError("cannot write the pair");
        return;
    }
    const std::string cmd =
        "align_image_stack -p " + dir + "/out.pto " + dir + "/a.tif " + dir + "/b.tif >" + dir + "/log.txt 2>&1";
    std::vector<double> times;
    int rc = 0;
    // The time covers the whole command, including process start and reading both TIFFs, whereas
    // ShiftThreads times the search call only.
    for (auto _ : state) {
        const double t0 = NowMs();
        rc = std::system(cmd.c_str());
        const double ms = NowMs() - t0;
        times.push_back(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    state.counters["ms"] = Median(times);
    // The raw std::system status of the last run: on Linux, exit code 1 shows up as 256.
    state.counters["exit"] = rc;
    std::system(("rm -rf " + dir).c_str());
}

} // namespace

BENCHMARK(ShiftThreads)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(5)->UseManualTime();
BENCHMARK(ShiftPeer)->Unit(benchmark::kMillisecond)->Iterations(3)->UseManualTime();
// Wall time is used because the searches run on spawned threads, whose CPU time the main thread's
// clock does not include.
BENCHMARK_CAPTURE(Align, Shift_24MP, eShift)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(Align, Rotate_24MP, eRotate)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(Align, Zoom_24MP, eZoom)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Align, Detail_24MP, eDetail)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
BENCHMARK_CAPTURE(Align, MicroDetail_24MP, eMicro)
    ->Arg(1)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2)
    ->UseRealTime();
