// In sanitizer builds LeakSanitizer asks the program for its suppressions.
// PoCL and the LLVM compiler it drives keep compiler state alive until the
// process ends when they build a program on a cold cache; those blocks are the
// OpenCL implementation's, not this program's. Blocks allocated by the
// program's own code stay checked.
extern "C" __attribute__((used, visibility("default"))) const char *__lsan_default_suppressions()
{
    return "leak:libpocl.so\n"
           "leak:libLLVM\n"
           "leak:libclang-cpp\n";
}
