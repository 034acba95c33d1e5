#include "tavbatchloadthread.h"

#include "exposure/picturefile.h"
#include "helper/helper_services.h"
#include "exposure/sharedpixels.h"

#include <FreeImage.h>

#include <algorithm>
#include <cstdint>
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
        SharedPixels::Unload(m_pFiBitmap);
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
        // Turned upright by FreeImage's own EXIF rotation, as the run and
        // the document read a JPEG, so that the preview shows the picture
        // the run writes.
        flags = JPEG_FAST | JPEG_EXIFROTATE;
        // The header tells the size (read here, so that the file costs one
        // decoding process); the decoder then scales the picture down by 2,
        // 4 or 8 while decoding, which spares most of its work and the
        // full-size bitmap. A header that does not read leaves the decode
        // below to say what is wrong with the file.
        uint64_t statedWidth = 0, statedHeight = 0;
        if (PictureFile::StatedSize(format, m_strFilePath, &statedWidth, &statedHeight) && statedWidth <= 65535 &&
            statedHeight <= 65535) {
            width = unsigned(statedWidth);
            height = unsigned(statedHeight);
        }
        if (const int side = ReducedSide(width, height))
            flags |= side << 16;
    }
    const PictureFile::SLoadResult loaded = mw.MP_FreeImage_Load(format, m_strFilePath, flags);
    FIBITMAP *bitmap = loaded.bitmap;
    if (bitmap == nullptr) {
        m_strFailure = loaded.failure;
        return;
    }
    // Other formats are turned by their EXIF orientation here (a JPEG's
    // tag is 1 by now).
    bitmap = mw.RotateFreeImageByExifOrientation(bitmap);
    if (bitmap == nullptr)
        return;
    const unsigned bw = FreeImage_GetWidth(bitmap), bh = FreeImage_GetHeight(bitmap);
    bool reduced = false;
    if ((flags >> 16) != 0) {
        // The decoder's reduction (rounded up) of the header's size, or of
        // its sides swapped where the picture was given a quarter turn.
        for (unsigned d : {2u, 4u, 8u}) {
            const unsigned rw = (width + d - 1) / d, rh = (height + d - 1) / d;
            if (bw == rw && bh == rh) {
                reduced = true;
                break;
            }
            if (bw == rh && bh == rw) {
                std::swap(width, height);
                reduced = true;
                break;
            }
        }
    }
    if (!reduced) {
        // Read at its size: the bitmap is the picture.
        width = bw;
        height = bh;
    }
    m_pFiBitmap = bitmap;
    m_uiPictureWidth = width;
    m_uiPictureHeight = height;
}
