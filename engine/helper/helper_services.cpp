#include "helper/helper_services.h"

#include <atomic>

namespace Helper {

namespace {
std::atomic<IMainWindowServices *> s_pMainWindow{nullptr};
std::atomic<IProgressSink *> s_pProgress{nullptr};
SEngineOptions s_Options;
} // namespace

void SetMainWindowServices(IMainWindowServices *services) { s_pMainWindow.store(services); }
IMainWindowServices *MainWindowServices() { return s_pMainWindow.load(); }

void SetProgressSink(IProgressSink *sink) { s_pProgress.store(sink); }
IProgressSink *ProgressSink() { return s_pProgress.load(); }

SEngineOptions &EngineOptions() { return s_Options; }

void PostMessage(int category, const QString &text, int type)
{
    if (IProgressSink *s = ProgressSink())
        s->AddMessage(category, text, type);
}

void PostMessage(int category, const QString &text, int type, float progress)
{
    if (IProgressSink *s = ProgressSink())
        s->AddMessage(category, text, type, progress);
}

} // namespace Helper
