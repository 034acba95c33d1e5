#pragma once
// The error handling of the banded JPEG decoder and writer: libjpeg reports
// a fatal error by calling error_exit, which must not return, so it jumps
// back to the set-up that armed `back`. A warning (damaged data the codec
// goes on over) is counted, so the band is given up.
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace JpegBands {

struct SErrors {
    jpeg_error_mgr mgr;
    std::jmp_buf back;
};

[[noreturn]] inline void OnError(j_common_ptr c) { std::longjmp(reinterpret_cast<SErrors *>(c->err)->back, 1); }

inline void OnMessage(j_common_ptr c, int level)
{
    if (level < 0)
        ++c->err->num_warnings;
}

// The error manager of a codec: fatal errors jump, warnings are counted.
inline jpeg_error_mgr *ArmErrors(SErrors &errors)
{
    jpeg_error_mgr *mgr = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = OnError;
    errors.mgr.emit_message = OnMessage;
    return mgr;
}

} // namespace JpegBands
