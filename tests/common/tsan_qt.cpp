// ThreadSanitizer settings for this program. Qt's thread pool hands tasks to its
// threads through its own futex-based mutexes and wait conditions, which the
// distribution's uninstrumented Qt libraries do not show to the sanitizer; every
// hand-over then looks like a race. Two measures, both limited to Qt's side of
// the hand-over, so a race in the library or in a task body is still reported:
//  - accesses made inside the uninstrumented Qt libraries (their allocations,
//    copies and wait conditions) are not checked;
//  - the task wrapper that QtConcurrent's headers compile into this program is
//    not reported when it is the innermost frame (a task's own code always is
//    the innermost frame of its accesses).
extern "C" const char *__tsan_default_options() { return "ignore_noninstrumented_modules=1"; }

extern "C" const char *__tsan_default_suppressions()
{
    return "race_top:QtConcurrent::StoredFunctionCall\n"
           "race_top:QtConcurrent::RunFunctionTaskBase\n";
}
