/*
 * MP_UI_executeKernel: runs a CPU kernel by its name.
 *
 * A row matches when its name equals the given name or begins with it; rows
 * are tried in table order without an early exit, so a complete name runs its
 * own kernel and a shortened name runs every kernel it begins, one after the
 * other on the same buffers. A name that is a beginning of the common prefix
 * "MP_calcPixel" (the empty name included) would run every kernel and is
 * refused.
 */
#include "MP_calc.h"
#include "core/mp_core.h"
#include "dispatch/mp_dispatch.h"
#include "dispatch/mp_frame.h"

#include <atomic>
#include <cstdio>
#include <cstring>

extern "C" {
extern const int MP_dispatch_row_count;
extern const char *const MP_dispatch_row_names[];
extern MP_KernelFunc const MP_dispatch_row_fns[];
}

namespace {
const char kPrefix[] = "MP_calcPixel";
std::atomic<MP_DispatchHook> g_testHook{nullptr};

} // namespace

extern "C" {

int MP_DispatchRowCount(void) { return MP_dispatch_row_count; }

const char *MP_DispatchRowName(int i)
{
    if (i < 0 || i >= MP_dispatch_row_count)
        return nullptr;
    return MP_dispatch_row_names[i];
}

MP_KernelFunc MP_DispatchRowKernel(int i)
{
    if (i < 0 || i >= MP_dispatch_row_count)
        return nullptr;
    return MP_dispatch_row_fns[i];
}

MP_DispatchHook MP_DispatchSetTestHook(MP_DispatchHook hook) { return g_testHook.exchange(hook); }

int MP_KernelNameRefused(const char *name)
{
    if (!name)
        return 1;
    const size_t len = std::strlen(name);
    return len <= sizeof(kPrefix) - 1 && std::strncmp(kPrefix, name, len) == 0;
}

int MP_KernelNameLookup(const char *name, const char *const *names, int count)
{
    if (MP_KernelNameRefused(name))
        return -1;
    const size_t len = std::strlen(name);
    int first = -1;
    for (int i = 0; i < count; ++i) {
        if (std::strncmp(names[i], name, len) != 0)
            continue;
        if (names[i][len] == '\0')
            return i;
        if (first < 0)
            first = i;
    }
    return first;
}

int MP_UI_executeKernel(const char *name, uint32_t sizex, uint32_t sizey, uint16_t *src, uint16_t *dst, uint32_t srcBpp,
                        uint32_t dstBpp, MP_Params *params, int32_t cat, float pstart, float pdelta)
{
    MP_LibGuard guard;
    category = cat;
    progressstart = pstart;
    progressdelta = pdelta;
    if (!src || !dst || !params)
        return MP_ERR_BUFFER;
    /* The answer to an unknown name stays 0 with the destination untouched, so
     * a mistyped name in code, the catalogue or a preset would pass as a
     * success with stale pixels: such a call is logged as an error. The name
     * may come from a file, so at most 80 of its characters are printed. */
    if (MP_KernelNameRefused(name)) {
        MP_LogWarning("imagelib: error: unknown kernel name \"%.80s\": nothing calculated\n", name ? name : "");
        return 0;
    }

    const size_t len = std::strlen(name);
    const MP_DispatchHook hook = g_testHook.load();
    int result = 0;
    bool matched = false;
    for (int i = 0; i < MP_dispatch_row_count; ++i) {
        if (std::strncmp(MP_dispatch_row_names[i], name, len) != 0)
            continue;
        matched = true;
        if (hook)
            result = hook(i, (int)sizex, (int)sizey, src, dst, (int)srcBpp, (int)dstBpp, params);
        else
            result = MP_dispatch_row_fns[i]((int)sizex, (int)sizey, src, dst, (int)srcBpp, (int)dstBpp, params);
    }
    if (!matched)
        MP_LogWarning("imagelib: error: unknown kernel name \"%.80s\": nothing calculated\n", name);
    return result;
}

} // extern "C"
