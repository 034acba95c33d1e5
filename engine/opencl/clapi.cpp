// The OpenCL call gate: failure injection, status logging, object release.
#include "clapi.h"
#include "mp_log.h"

#include <QByteArray>

#include <cstdio>

namespace clapi {

namespace {

// The one armed failure; an empty name means none is armed.
struct Injection {
    QByteArray name;
    cl_int code = CL_SUCCESS;
    int skip = 0;
};

Injection &injection()
{
    static Injection state;
    return state;
}

} // namespace

// Handle takes the addresses of these pointers as template arguments; the header's extern
// declarations give the constants the external linkage this needs.
const char *const kReleaseContext = "clReleaseContext";
const char *const kReleaseQueue = "clReleaseCommandQueue";
const char *const kReleaseProgram = "clReleaseProgram";
const char *const kReleaseKernel = "clReleaseKernel";
const char *const kReleaseMem = "clReleaseMemObject";

void injectFailure(const char *name, cl_int code, int skip)
{
    Injection &s = injection();
    s.name = name ? QByteArray(name) : QByteArray();
    s.code = code;
    s.skip = skip;
}

bool takeInjected(const char *name, cl_int *code)
{
    Injection &s = injection();
    if (s.name.isEmpty() || s.name != name)
        return false;
    // With skip 2, the first two calls of that name lower it to 1 and 0 and go through; the third
    // reports the code.
    if (s.skip > 0) {
        --s.skip;
        return false;
    }
    // Disarms before returning, so later calls of the same name are made normally.
    s.name.clear();
    *code = s.code;
    return true;
}

bool check(cl_int code, const char *name)
{
    if (code == CL_SUCCESS)
        return true;
    qCCritical(lcOpenCL, "ERROR checkErr: %s (%d)", name, code);
    return false;
}

cl_int wait(const char *name, cl_int (*fn)(cl_command_queue), cl_command_queue queue)
{
    cl_int injected = CL_SUCCESS;
    const bool fails = takeInjected(name, &injected);
    const cl_int status = fn(queue);
    return fails ? injected : status;
}

void EventList::clear()
{
    // Release statuses are ignored; emptying the list afterwards keeps the destructor from
    // releasing the events twice.
    for (cl_event e : m_events)
        call("clReleaseEvent", clReleaseEvent, e);
    m_events.clear();
}

} // namespace clapi
