/*
 * Loads a picture file into a FreeImage bitmap, choosing the load flags by format, and turns it
 * into a 16-bit RGB or grey buffer of a size the caller sets. Both buffer loaders check their
 * arguments first, then go through LoadRescaled, which loads, rescales, converts and releases the
 * bitmaps. A progress object is passed down that path, so the steps report rising fractions to one
 * sink.
 */
#include "cimagefileaccess.h"

#include "exposure/exposure.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"
#include "imageloader/imageloader.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <vector>

namespace {

int CheckArguments(const QString &path, int width, int height, const void *buffer)
{
    if (buffer == nullptr)
        return CImageFileAccess::eNoBuffer;
    if (width < 1 || height < 1)
        return CImageFileAccess::eBadSize;
    if (path.isEmpty())
        return CImageFileAccess::eEmptyPath;
    return CImageFileAccess::eOk;
}

// Tells the progress sink, if there is one, how far a load has come. Without a sink, or when
// switched off, each call does nothing, so callers need no test of their own.
class CProgress {
public:
    explicit CProgress(bool on) : m_pSink(on ? Helper::ProgressSink() : nullptr)
    {
        if (m_pSink) {
            m_pSink->OpenCategory(1, false);
            m_pSink->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Bild einladen"));
            m_pSink->AddProgress(1, 0.0f);
        }
    }
    void Report(float v)
    {
        if (m_pSink)
            m_pSink->AddProgress(1, v);
    }

private:
    Helper::IProgressSink *m_pSink;
};

// The bitmap rescaled to width x height as RGB48, or false.
bool ConvertRescaled(FIBITMAP *bitmap, int width, int height, unsigned short *rgb, CProgress &progress)
{
    // The result has exactly width x height pixels, so the proportions change if the caller's size
    // differs in shape. The source bitmap stays the caller's to release; only the scaled copy is
    // released here.
    FIBITMAP *scaled = FreeImage_Rescale(bitmap, width, height, FILTER_CATMULLROM);
    if (scaled == nullptr)
        return false;
    progress.Report(0.9f);
    const bool ok = CExposure::own_FreeImage_ConvertToRGB16(scaled, rgb, true);
    SharedPixels::Unload(scaled);
    return ok;
}

} // namespace

FIBITMAP *CImageFileAccess::LoadImageToFiBitmap(const QString &path, float *luminance)
{
    // Set before the first return, so the caller reads -1 for an unreadable file and for formats
    // other than RAW too.
    if (luminance)
        *luminance = -1.0f;
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int format = mw.MP_FreeImage_GetFileType(path, 0);
    if (format == FIF_UNKNOWN)
        format = mw.MP_FreeImage_GetFIFFromFilename(path);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return nullptr;
    if (format == FIF_JPEG)
        return mw.MP_FreeImage_Load(format, path, JPEG_ACCURATE | JPEG_EXIFROTATE).bitmap;
    if (format == FIF_RAW) {
        if (luminance == nullptr)
            return mw.MP_FreeImage_Load(format, path, RAW_DEFAULT).bitmap;
        // The picture and its preview's brightness from one decoding.
        PictureFile::SLoadResult loaded =
            mw.MP_FreeImage_Load(format, path, RAW_DEFAULT | PictureFile::kRawPreviewAndDevelopment);
        *luminance = TakeRawPreviewLuminance(loaded, -1.0f);
        return loaded.bitmap;
    }
    return mw.MP_FreeImage_Load(format, path, 0).bitmap;
}

namespace {

// The file read and rescaled to width x height as RGB48 (true), or false;
// `read` tells whether the file itself could be read.
bool LoadRescaled(const QString &path, int width, int height, unsigned short *rgb, CProgress &progress, int *fileWidth,
                  int *fileHeight, bool *read = nullptr)
{
    FIBITMAP *bitmap = CImageFileAccess::LoadImageToFiBitmap(path, nullptr);
    progress.Report(0.7f);
    if (read)
        *read = bitmap != nullptr;
    if (bitmap == nullptr)
        return false;
    // The size before rescaling. It is set as soon as the file is read, even if the rescale then
    // fails, and left alone when the file can't be read.
    if (fileWidth)
        *fileWidth = int(FreeImage_GetWidth(bitmap));
    if (fileHeight)
        *fileHeight = int(FreeImage_GetHeight(bitmap));
    const bool ok = ConvertRescaled(bitmap, width, height, rgb, progress);
    SharedPixels::Unload(bitmap);
    return ok;
}

} // namespace

int CImageFileAccess::LoadImageToRGB48Buffer(const QString &path, int width, int height, unsigned short *rgb,
                                             int *fileWidth, int *fileHeight, bool showProgress)
{
    const int check = CheckArguments(path, width, height, rgb);
    if (check != eOk)
        return check;
    CProgress progress(showProgress);
    bool read = false;
    const bool ok = LoadRescaled(path, width, height, rgb, progress, fileWidth, fileHeight, &read);
    if (read)
        progress.Report(0.99f);
    // Reached on failure as well, so a started progress display ends at 1.0.
    progress.Report(1.0f);
    return ok ? eOk : eUnreadable;
}

int CImageFileAccess::LoadImageToGrey16Buffer(const QString &path, int width, int height, unsigned short *grey)
{
    const int check = CheckArguments(path, width, height, grey);
    if (check != eOk)
        return check;
    std::vector<unsigned short> rgb;
    try {
        // Widened before multiplying: 30000 x 30000 x 3 is 2,700,000,000, more than a 32-bit int
        // holds.
        rgb.resize(std::size_t(width) * std::size_t(height) * 3);
    } catch (...) {
        return eUnreadable;
    }
    CProgress progress(true);
    int result = eUnreadable;
    if (LoadRescaled(path, width, height, rgb.data(), progress, nullptr, nullptr)) {
        progress.Report(0.97f);
        const std::size_t n = std::size_t(width) * std::size_t(height);
        // The plain mean of the three channels, rounded down: 100, 101, 101 gives 302 / 3 = 100.
        // The sum is at most 196605, so it needs the unsigned type.
        for (std::size_t i = 0; i < n; ++i)
            grey[i] = (unsigned(rgb[3 * i]) + rgb[3 * i + 1] + rgb[3 * i + 2]) / 3;
        progress.Report(0.99f);
        result = eOk;
    }
    progress.Report(1.0f);
    return result;
}
