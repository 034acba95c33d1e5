#pragma once
/*
 * The compute runtime's one gate to the OpenCL API, and owners for the
 * objects it hands out.
 *
 * Every OpenCL call of the runtime goes through clapi::call (status-returning
 * functions), clapi::create (functions that return an object and report the
 * status through their last argument) or clapi::wait (clFlush, clFinish).
 * The gate is also where a test injects a failure: the next call of a given
 * name (after a number of others of that name are let through) reports the
 * injected code instead of being made. Waits are the exception: they run
 * anyway, so that no transfer of the failed call is still in flight when the
 * caller falls back to the CPU, and only their status is replaced.
 *
 * The owners (Context, Queue, Program, Kernel, Mem) release their object
 * through the gate when they go out of scope; EventList owns the events a
 * run waits on.
 */
#ifndef CL_TARGET_OPENCL_VERSION
#define CL_TARGET_OPENCL_VERSION 120
#endif
#include <CL/cl.h>

#include <QVarLengthArray>

#include <utility>

namespace clapi {

/* Arms the injection: the call named `name`, after `skip` calls of that name
 * went through, reports `code`. An empty or null name disarms it. */
void injectFailure(const char *name, cl_int code, int skip);

/* True when the call named `name` is the injected one; *code then holds the
 * injected status and the injection is spent. */
bool takeInjected(const char *name, cl_int *code);

/* Logs "ERROR checkErr: <name> (<code>)" for a status other than CL_SUCCESS;
 * true for CL_SUCCESS. */
bool check(cl_int code, const char *name);

/* A status-returning OpenCL function. */
template <typename Fn, typename... Args>
cl_int call(const char *name, Fn fn, Args &&...args)
{
    cl_int code = CL_SUCCESS;
    if (takeInjected(name, &code))
        return code;
    return fn(std::forward<Args>(args)...);
}

/* An object-returning OpenCL function whose last argument is the status. */
template <typename Fn, typename... Args>
auto create(const char *name, cl_int *status, Fn fn, Args &&...args)
    -> decltype(fn(std::forward<Args>(args)..., status))
{
    cl_int code = CL_SUCCESS;
    if (takeInjected(name, &code)) {
        if (status)
            *status = code;
        return nullptr;
    }
    cl_int local = CL_SUCCESS;
    auto object = fn(std::forward<Args>(args)..., &local);
    if (local == CL_SUCCESS && !object)
        local = CL_OUT_OF_RESOURCES;
    if (status)
        *status = local;
    return object;
}

/* clFlush or clFinish: always made; an injected failure replaces its status. */
cl_int wait(const char *name, cl_int (*fn)(cl_command_queue), cl_command_queue queue);

/* Sets the kernel's arguments 0, 1, ... in order, each through the gate;
 * stops at the first failure and returns its status. */
template <typename... Args>
cl_int setArgs(cl_kernel kernel, const Args &...args)
{
    cl_int status = CL_SUCCESS;
    cl_uint index = 0;
    auto one = [&](const void *value, size_t size) {
        if (status == CL_SUCCESS)
            status = call("clSetKernelArg", clSetKernelArg, kernel, index, size, value);
        ++index;
    };
    (one(&args, sizeof(Args)), ...);
    return status;
}

/* Owner of one OpenCL object; releases it through the gate. Move-only. */
template <typename T, cl_int (*Release)(T), const char *const *Name>
class Handle {
public:
    Handle() = default;
    explicit Handle(T object) : m_object(object) {}
    ~Handle() { reset(); }
    Handle(Handle &&other) noexcept : m_object(other.take()) {}
    Handle &operator=(Handle &&other) noexcept
    {
        if (this != &other)
            reset(other.take());
        return *this;
    }
    Handle(const Handle &) = delete;
    Handle &operator=(const Handle &) = delete;

    T get() const { return m_object; }
    /* Address of the object, for clSetKernelArg. */
    const T *address() const { return &m_object; }
    explicit operator bool() const { return m_object != nullptr; }
    void reset(T object = nullptr)
    {
        if (m_object)
            check(call(*Name, Release, m_object), *Name);
        m_object = object;
    }
    T take()
    {
        T object = m_object;
        m_object = nullptr;
        return object;
    }

private:
    T m_object = nullptr;
};

extern const char *const kReleaseContext;
extern const char *const kReleaseQueue;
extern const char *const kReleaseProgram;
extern const char *const kReleaseKernel;
extern const char *const kReleaseMem;

using Context = Handle<cl_context, clReleaseContext, &kReleaseContext>;
using Queue = Handle<cl_command_queue, clReleaseCommandQueue, &kReleaseQueue>;
using Program = Handle<cl_program, clReleaseProgram, &kReleaseProgram>;
using Kernel = Handle<cl_kernel, clReleaseKernel, &kReleaseKernel>;
using Mem = Handle<cl_mem, clReleaseMemObject, &kReleaseMem>;

/* The events of one run: a call appends the event it gets back, a later call
 * waits on the whole list; clear() releases them. */
class EventList {
public:
    EventList() { m_events.reserve(256); }
    ~EventList() { clear(); }
    EventList(const EventList &) = delete;
    EventList &operator=(const EventList &) = delete;

    /* Keeps the event a call handed back (a null event is ignored). */
    void push(cl_event event)
    {
        if (event)
            m_events.append(event);
    }
    cl_uint size() const { return (cl_uint)m_events.size(); }
    const cl_event *waitList() const { return m_events.isEmpty() ? nullptr : m_events.constData(); }
    void clear();

private:
    QVarLengthArray<cl_event, 256> m_events;
};

} // namespace clapi
