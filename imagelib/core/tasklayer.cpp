#include "MP_calc.h"

#include <atomic>
#include <cstdio>

// The library's entries into the task layer above it. The table is installed
// once as the program loads and read on every post, so a plain atomic pointer
// is enough: a table is never changed after it was installed.
namespace {
std::atomic<const MP_TaskLayer *> s_layer{nullptr};
std::atomic<bool> s_toldNoLayer{false};
} // namespace

extern "C" const MP_TaskLayer *MP_SetTaskLayer(const MP_TaskLayer *layer) { return s_layer.exchange(layer); }

extern "C" void C_AddTask(MP_TaskFunc fn, TaskFuncParams p)
{
    const MP_TaskLayer *layer = s_layer.load(std::memory_order_acquire);
    if (layer != nullptr && layer->add_task != nullptr) {
        layer->add_task(fn, p);
        return;
    }
    // No layer: the task runs here. Bands are fixed by the picture, so the
    // result is the same as on a pool, only slower; as on the pool, nothing
    // new runs while a cancel is requested.
    if (!s_toldNoLayer.exchange(true))
        std::fprintf(stderr, "imagelib: error: no task layer installed, tasks run on the calling thread\n");
    if (MP_UI_GetIsCalculatingCancelRequest())
        return;
    fn(p);
}

extern "C" void C_WaitTasks(void)
{
    const MP_TaskLayer *layer = s_layer.load(std::memory_order_acquire);
    if (layer != nullptr && layer->wait_tasks != nullptr)
        layer->wait_tasks();
}

extern "C" void C_AddMessage(int category, float progress)
{
    const MP_TaskLayer *layer = s_layer.load(std::memory_order_acquire);
    if (layer != nullptr && layer->add_message != nullptr)
        layer->add_message(category, progress);
}
