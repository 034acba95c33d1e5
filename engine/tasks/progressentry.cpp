/*
 * Holds one process-wide message sink in an atomic pointer, so swapping it and forwarding messages
 * need no lock.
 */
#include "progressentry.h"
#include "MP_calc.h"

#include <atomic>

namespace {
std::atomic<MP_ProgressSink> s_sink{nullptr};
}

extern "C" MP_ProgressSink C_SetMessageSink(MP_ProgressSink sink) { return s_sink.exchange(sink); }

extern "C" void C_ForwardMessage(int category, float progress)
{
    if (MP_ProgressSink sink = s_sink.load())
        sink(category, progress);
}
