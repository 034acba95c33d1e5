#include "tavbatchloadthread.h"

#include "helper/helper_services.h"

#include <FreeImage.h>

#include <algorithm>
#include <cmath>
#include <utility>

TavBatchLoadThread::~TavBatchLoadThread()
{
    wait();
    ReleaseBitmap();
}

void TavBatchLoadThread::ReleaseBitmap()
{
    if (m_pFiBitmap) {
        FreeImage_Unload(m_pFiBitmap);
        m_pFiBitmap = nullptr;
    }
}

int TavBatchLoadThread::ReducedSide(unsigned width, unsigned height)
{
    if (width == 0 || height == 0)
        return 0;
    const double l = std::max(width, height), s = std::min(width, height);
    // The preview's long side is sqrt(0.1 MP x l / s), rounded down.
    const double side = 2.0 * (std::ceil(std::sqrt(100000.0 * l / s)) + 1.0);
    // The decoder reduces by 2 at least; the side is carried in the upper
    // 16 bits of FreeImage's flags.
    if (side * 2.0 > l || side > 32767.0)
        return 0;
    return int(side);
}

void TavBatchLoadThread::run()
{
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int format = mw.MP_FreeImage_GetFileType(m_strFilePath, 0);
    if (format == FIF_UNKNOWN)
        format = mw.MP_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    unsigned width = 0, height = 0;
    int flags = format == FIF_RAW ? RAW_PREVIEW : 0;
    if (format == FIF_JPEG) {
        flags = JPEG_FAST;
        // The header tells the size; the decoder then scales the picture
        // down by 2, 4 or 8 while decoding, which spares most of its work
        // and the full-size bitmap. A header that does not read leaves the
        // decode below to say what is wrong with the file.
        if (FIBITMAP *header = mw.MP_FreeImage_Load(format, m_strFilePath, FIF_LOAD_NOPIXELS)) {
            width = FreeImage_GetWidth(header);
            height = FreeImage_GetHeight(header);
            FreeImage_Unload(header);
        }
        if (const int side = ReducedSide(width, height))
            flags |= side << 16;
    }
    FIBITMAP *bitmap = mw.MP_FreeImage_Load(format, m_strFilePath, flags);
    if (bitmap == nullptr)
        return;
    // A decode larger than the header said (or without a header read) is
    // the picture itself.
    if (FreeImage_GetWidth(bitmap) > width || FreeImage_GetHeight(bitmap) > height || (flags >> 16) == 0) {
        width = FreeImage_GetWidth(bitmap);
        height = FreeImage_GetHeight(bitmap);
    }
    const int orientation = Helper::ExifOrientation(bitmap);
    bitmap = mw.RotateFreeImageByExifOrientation(bitmap);
    // A quarter turn (orientations 5 to 8) swaps the picture's sides too.
    if (bitmap != nullptr && orientation >= 5 && Helper::ExifOrientation(bitmap) == 1)
        std::swap(width, height);
    m_pFiBitmap = bitmap;
    m_uiPictureWidth = width;
    m_uiPictureHeight = height;
}
