// The picture loading road: format detection (by content, else by the
// extension), the header checks that come before FreeImage decodes, decoding
// with the flags the program uses, the EXIF orientation, conversion to the
// internal 16-bit picture and the metadata read.
#include "fuzz_util.h"

#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <algorithm>
#include <vector>

namespace {

// The picture extensions the program opens (its open dialog's, RAW ones by
// one of them) and those FreeImage also takes. A file whose content names no
// format is loaded as its extension says (a TGA without the optional footer,
// a Koala or Photo CD picture, a PICT cut before its version), so such an
// input is tried under each, once per format the extensions name.
const char *const kExtensions[] = {"tga", "pcx",  "bmp", "psd", "png", "tif", "jpg", "jp2", "j2k",
                                   "jxr", "exr",  "hdr", "pfm", "ppm", "pgm", "pbm", "gif", "webp",
                                   "sgi", "ras",  "iff", "lbm", "koa", "pcd", "pct", "pic", "ico",
                                   "dds", "wbmp", "xbm", "xpm", "cut", "g3",  "jng", "mng", "dng"};

void LoadAs(int format, const QString &path)
{
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    const int flags = format == FIF_JPEG ? JPEG_ACCURATE | JPEG_EXIFROTATE : format == FIF_RAW ? RAW_DEFAULT : 0;
    FIBITMAP *bitmap = mw.MP_FreeImage_Load(format, path, flags);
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
    std::vector<int> tried;
    for (const char *extension : kExtensions) {
        const QString named = folder + QStringLiteral("/picture.") + QLatin1String(extension);
        const int byName = mw.MP_FreeImage_GetFIFFromFilename(named);
        if (std::find(tried.begin(), tried.end(), byName) != tried.end())
            continue;
        tried.push_back(byName);
        LoadAs(byName, fuzz::WriteFile(named, bytes));
    }
    return 0;
}
