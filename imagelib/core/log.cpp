// The library's one log sink: a line with a category and a level, written by
// the default sink or handed to the one the program installs.
#include "MP_calc.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Null means the default sink is in charge; both pointers are atomic because a sink may be swapped
// while other threads log.
std::atomic<MP_LogWrite> g_write{nullptr};
std::atomic<MP_LogWanted> g_wanted{nullptr};

// The categories MP_LOG asks for, as a bit set: read once.
unsigned AskedCategories()
{
    // The initialiser runs on the first call only, so later changes to the environment variable
    // have no effect.
    static const unsigned asked = [] {
        unsigned bits = 0;
        const char *env = std::getenv("MP_LOG");
        if (env == nullptr)
            return bits;
        std::string words(env);
        for (char &c : words)
            if (c == ',' || c == ';' || c == ' ')
                c = '\0';
        // Separators are now terminators, so "timing,trace" is walked as two C strings; an empty
        // word between two separators matches nothing.
        for (const char *w = words.c_str(); w < words.c_str() + words.size(); w += std::strlen(w) + 1) {
            if (std::strcmp(w, "timing") == 0)
                bits |= 1u << MP_LOG_TIMING;
            else if (std::strcmp(w, "trace") == 0)
                bits |= 1u << MP_LOG_TRACE;
            else if (std::strcmp(w, "all") == 0)
                bits |= (1u << MP_LOG_TIMING) | (1u << MP_LOG_TRACE);
        }
        return bits;
    }();
    return asked;
}

int DefaultWanted(int category, int level)
{
    if (level >= MP_LOG_WARNING)
        return 1;
    // These two categories stay silent below warning level unless MP_LOG names them, even at info
    // level.
    if (category == MP_LOG_TIMING || category == MP_LOG_TRACE)
        return (AskedCategories() >> category) & 1u;
    return level >= MP_LOG_INFO;
}

void DefaultWrite(int /*category*/, int level, const char *text)
{
    FILE *out = level >= MP_LOG_WARNING ? stderr : stdout;
    // fputs adds no line end, so the text must bring its own.
    std::fputs(text, out);
    std::fflush(out);
}

} // namespace

extern "C" void MP_LogSetSink(MP_LogWrite write, MP_LogWanted wanted)
{
    // MP_LogIsWanted loads g_write first, so the filter has to be in place before the sink becomes
    // visible.
    g_wanted.store(wanted);
    g_write.store(write);
}

extern "C" int MP_LogIsWanted(int category, int level)
{
    if (g_write.load() == nullptr)
        return DefaultWanted(category, level);
    const MP_LogWanted wanted = g_wanted.load();
    // A sink installed without a filter gets every line.
    return wanted == nullptr ? 1 : wanted(category, level);
}

extern "C" void MP_LogWriteText(int category, int level, const char *text)
{
    if (text == nullptr || !MP_LogIsWanted(category, level))
        return;
    const MP_LogWrite write = g_write.load();
    if (write != nullptr)
        write(category, level, text);
    else
        DefaultWrite(category, level, text);
}

extern "C" int MP_Log(int category, int level, const char *format, ...)
{
    if (format == nullptr)
        return 0;
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so a second pass needs its own copy.
    va_copy(again, args);
    const int n = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    // The text is measured before the filter is asked, so a dropped line still returns its length.
    if (n < 0 || !MP_LogIsWanted(category, level)) {
        va_end(again);
        return n;
    }
    // n leaves out the terminator: 511 characters fit in small, while 512 take a 513-byte vector.
    if (static_cast<size_t>(n) < sizeof small) {
        va_end(again);
        MP_LogWriteText(category, level, small);
        return n;
    }
    std::vector<char> big(static_cast<size_t>(n) + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    MP_LogWriteText(category, level, big.data());
    return n;
}
