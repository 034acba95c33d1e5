#pragma once
// What the banded JPEG decoder and writer share: the copy of a picture's
// extras, and the error handling. libjpeg reports a fatal error by calling
// error_exit, which must not return, so it jumps back to the set-up that
// armed `back`. A warning (damaged data the codec goes on over) is counted,
// so the band is given up.
#include <csetjmp>
#include <cstdio>

#include <FreeImage.h>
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

// What FreeImage's JPEG reading and writing carry besides the pixels: the
// metadata, the colour profile, the resolution and the thumbnail, copied
// from `from` to `to`.
inline void CopyExtras(FIBITMAP *to, FIBITMAP *from)
{
    FreeImage_CloneMetadata(to, from);
    if (const FIICCPROFILE *icc = FreeImage_GetICCProfile(from); icc && icc->data && icc->size > 0)
        if (FIICCPROFILE *own = FreeImage_CreateICCProfile(to, icc->data, long(icc->size)))
            own->flags = icc->flags;
    FreeImage_SetDotsPerMeterX(to, FreeImage_GetDotsPerMeterX(from));
    FreeImage_SetDotsPerMeterY(to, FreeImage_GetDotsPerMeterY(from));
    if (FIBITMAP *thumbnail = FreeImage_GetThumbnail(from))
        FreeImage_SetThumbnail(to, thumbnail);
}

} // namespace JpegBands
