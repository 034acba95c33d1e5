// The alignment searches at 24 MP (6000 x 4000) on a synthetic textured scene
// and a copy moved by a known amount: one job alone, and eight jobs at once
// (each on its own copy and work buffer, sharing the reference bitmap), the
// way the series aligns its exposures.
#include "MP_calc.h"
#include "../../tests/common/mp_scene.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <thread>
#include <vector>

namespace {

constexpr int W = 6000, H = 4000;
using Pic = std::vector<uint16_t>;

enum Search { eShift, eRotate, eZoom, eDetail, eMicro };

const mptest::Scene &TheScene()
{
    static const mptest::Scene scene(7, 512);
    return scene;
}

Pic &Reference()
{
    static Pic ref = TheScene().Render(W, H);
    return ref;
}

std::vector<unsigned char> &ReferenceBitmap()
{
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
    static std::map<int, Pic> cache;
    auto it = cache.find(s);
    if (it != cache.end())
        return it->second;
    const float cx = W / 2.0f, cy = H / 2.0f;
    std::function<void(float, float, float &, float &)> map;
    switch (s) {
    case eRotate: {
        const float a = -0.8f / 180.0f * 3.14159265f, c = std::cos(a), si = std::sin(a);
        map = [=](float x, float y, float &sx, float &sy) {
            sx = cx + c * (x - cx) - si * (y - cy) + 100.0f;
            sy = cy + si * (x - cx) + c * (y - cy) + 100.0f;
        };
        break;
    }
    case eZoom:
        map = [=](float x, float y, float &sx, float &sy) {
            sx = cx + (x - cx) / 1.02f + 100.0f;
            sy = cy + (y - cy) / 1.02f + 100.0f;
        };
        break;
    case eDetail:
    case eMicro:
        map = [](float x, float y, float &sx, float &sy) {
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
        return MP_UI_buildAlignmentRotate(0, work, ref, picture, W, H, 0, 0, 0, 1, &before, &after, &x0, &y0, &x1,
                                          &y1, map);
    case eZoom:
        return MP_UI_buildAlignmentZoom(0, work, ref, picture, W, H, 0, 0, 1, &before, &after, &x0, &y0, &x1, &y1,
                                        map);
    case eDetail:
        return MP_UI_buildAlignmentDetail(work, ref, picture, W, H, 1, 0.5f, 1.0f, 0.9f, 64, &before, &after, map);
    default:
        return MP_UI_buildAlignmentMicroDetail(work, ref, picture, W, H, 1, &before, &after, map);
    }
}

void Align(benchmark::State &state, Search s)
{
    MP_UI_Init("", 8);
    MP_UI_SetShowExecuteKernelOutput(0);
    MP_UI_SetAlignQualityValues(1);
    MP_UI_CalcZoomTable(1);
    const int jobs = int(state.range(0));
    const Pic &moved = Moved(s);
    ReferenceBitmap();
    std::vector<Pic> pictures(static_cast<std::size_t>(jobs));
    std::vector<std::vector<unsigned char>> work(static_cast<std::size_t>(jobs), std::vector<unsigned char>(std::size_t(W) * H * 8));
    std::vector<int> results(static_cast<std::size_t>(jobs));
    for (auto _ : state) {
        state.PauseTiming();
        for (Pic &p : pictures)
            p = moved;
        state.ResumeTiming();
        std::vector<std::thread> threads;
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

} // namespace

BENCHMARK_CAPTURE(Align, Shift_24MP, eShift)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Align, Rotate_24MP, eRotate)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Align, Zoom_24MP, eZoom)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Align, Detail_24MP, eDetail)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
BENCHMARK_CAPTURE(Align, MicroDetail_24MP, eMicro)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();
