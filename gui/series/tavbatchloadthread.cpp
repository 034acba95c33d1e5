#include "tavbatchloadthread.h"

#include "helper/helper_services.h"

#include <FreeImage.h>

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

void TavBatchLoadThread::run()
{
    Helper::IMainWindowServices &mw = Helper::MainWindowOrDefault();
    int format = mw.MP_FreeImage_GetFileType(m_strFilePath, 0);
    if (format == FIF_UNKNOWN)
        format = mw.MP_FreeImage_GetFIFFromFilename(m_strFilePath);
    if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(FREE_IMAGE_FORMAT(format)))
        return;
    const int flags = (format == FIF_JPEG || format == FIF_RAW) ? 1 : 0;
    FIBITMAP *bitmap = mw.MP_FreeImage_Load(format, m_strFilePath, flags);
    if (bitmap)
        bitmap = mw.RotateFreeImageByExifOrientation(bitmap);
    m_pFiBitmap = bitmap;
}
