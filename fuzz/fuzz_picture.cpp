// The picture loading road: format detection (by content, else by the
// extension), the header checks that come before FreeImage decodes, decoding
// with the flags the program uses, the EXIF orientation, conversion to the
// internal 16-bit picture and the metadata read.
#include "fuzz_util.h"

#include "exposure/exposure.h"
#include "exposure/pictureformats.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

namespace {

void LoadAs(int format, const QString &path)
{
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    const int flags = format == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : format == FIF_RAW ? RAW_DEFAULT : 0;
    FIBITMAP *bitmap = mw.MP_FreeImage_Load(format, path, flags).bitmap;
    if (bitmap == nullptr)
        return;
    // The inputs are a few kilobytes. A picture of many megapixels from them
    // comes from a decoder that fills in what a run-length file leaves out
    // (the early end of a BMP, PCX or SGI); converting and preparing it runs
    // the same rows as a small one, only for seconds under the sanitizers,
    // and with six fuzzers sharing the machine that passed the 10 s limit.
    if (uint64_t(FreeImage_GetWidth(bitmap)) * FreeImage_GetHeight(bitmap) > (uint64_t(2) << 20)) {
        SharedPixels::Unload(bitmap);
        return;
    }
    CExposure exposure;
    if (!exposure.Load(path, bitmap)) {
        SharedPixels::Unload(bitmap);
        return;
    }
    // Prepare takes the bitmap over in every case.
    if (exposure.Prepare(bitmap, -1.0f))
        exposure.LoadExif();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    fuzz::Init();
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString folder = fuzz::ScratchFolder();
    const QString path = fuzz::WriteFile(folder + QStringLiteral("/picture"), bytes);
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    const int format = mw.MP_FreeImage_GetFileType(path, 0);
    if (format != FIF_UNKNOWN) {
        LoadAs(format, path);
        return 0;
    }
    // A file whose content names no format is loaded as its extension says
    // (a TGA without the optional footer, a Koala or Photo CD picture, a
    // PICT cut before its version), so such an input is tried as each format
    // the loading road takes, under a name FreeImage gives that format.
    for (const int listed : PictureFormats::ListedFormats()) {
        const char *extensions = FreeImage_GetFIFExtensionList(FREE_IMAGE_FORMAT(listed));
        if (extensions == nullptr)
            continue;
        const QString first = QString::fromLatin1(extensions).section(QLatin1Char(','), 0, 0);
        LoadAs(listed, fuzz::WriteFile(folder + QStringLiteral("/picture.") + first, bytes));
    }
    return 0;
}
