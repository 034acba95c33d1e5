// libtiff reports through handlers of its own, whose defaults write to
// standard error; FreeImage leaves them there. RouteTiffMessages sends them
// the way of FreeImage's own messages, less the lookups of tags that say
// nothing of the file. FreeImage's libtiff is in the process
// already, so its setters are looked up there and no libtiff development
// files are needed.
#pragma once

#include <FreeImage.h>

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace TiffMessages {

inline void Relay(const char *module, const char *format, va_list args)
{
    // FreeImage asks libtiff for every EXIF tag it knows, and libtiff
    // answers each one its own table lacks with this error: a few hundred
    // lines for any TIFF, about the two libraries and nothing of the file.
    if (module != nullptr && std::strcmp(module, "TIFFFieldWithTag") == 0)
        return;
    char text[1024];
    std::vsnprintf(text, sizeof(text), format != nullptr ? format : "", args);
    if (module != nullptr)
        FreeImage_OutputMessageProc(FIF_TIFF, "%s: %s", module, text);
    else
        FreeImage_OutputMessageProc(FIF_TIFF, "%s", text);
}

inline void Route()
{
    using Handler = void (*)(const char *, const char *, va_list);
    using SetHandler = Handler (*)(Handler);
    for (const char *name : {"TIFFSetWarningHandler", "TIFFSetErrorHandler"}) {
        if (void *f = dlsym(RTLD_DEFAULT, name))
            reinterpret_cast<SetHandler>(f)(Relay);
    }
}

} // namespace TiffMessages
