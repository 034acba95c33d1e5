/*
 * Paints the checkerboard into a 16-bit RGB buffer and passes lists of buffer descriptors to the
 * main window for saving or loading. The lists are filled first, entry by entry, and checked at
 * the start of each transfer; a missing main window or a nonzero result ends in the same
 * exception.
 */
#include "helper/helper_buffers.h"
#include "mp_log.h"
#include "helper/helper_services.h"
#include "helper/helper_utils.h"

#include <QImage>

namespace Helper {

bool CRGB48Buffer::SetCheckerboard()
{
    qCDebug(lcTrace, "CRGB48Buffer::SetCheckerboard()");
    if (GetData() == nullptr)
        return false;
    QImage image(GetWidth(), GetHeight(), QImage::Format_RGB32);
    if (!DrawCheckerboard(image, 24, QColor(0x58, 0x58, 0x58), QColor(0xA8, 0xA8, 0xA8)))
        return false;
    // Format_RGB32 takes four bytes per pixel, so the image rows have no padding and can be read
    // as one run of 32-bit values.
    ConvertRGB888toRGB48(QSize(GetWidth(), GetHeight()), GetData(),
                         reinterpret_cast<const unsigned int *>(image.constBits()));
    return true;
}

void CImageBufferIOBase::ClrIOBuffer()
{
    m_Paths.clear();
    m_Data.clear();
    m_Widths.clear();
    m_Heights.clear();
    m_BytesPerPixel.clear();
}

void CImageBufferIOBase::AddIOBuffer(const QString &path, unsigned char *data, int width, int height, int bytesPerPixel)
{
    m_Paths.append(path);
    m_Data.append(data);
    m_Widths.append(width);
    m_Heights.append(height);
    m_BytesPerPixel.append(bytesPerPixel);
}

void CImageBufferIOBase::CheckLists() const
{
    const qsizetype n = m_Paths.size();
    // The lists are public and can get out of step, while the transfer receives only the count of
    // m_Paths for all five.
    if (n <= 0 || m_Data.size() != n || m_Widths.size() != n || m_Heights.size() != n || m_BytesPerPixel.size() != n)
        throw CExceptionIOFailure();
}

void CImageBufferIOBase::tSaveIOBuffer()
{
    CheckLists();
    IMainWindowServices *mw = MainWindowServices();
    if (mw == nullptr)
        throw CExceptionIOFailure();
    const int r = mw->MT_SaveDataBuffer(int(m_Paths.size()), m_Paths.data(), m_Data.data(), m_Widths.data(),
                                        m_Heights.data(), m_BytesPerPixel.data());
    if (r != 0)
        throw CExceptionIOFailure();
}

void CImageBufferIOBase::tLoadIOBuffer()
{
    CheckLists();
    IMainWindowServices *mw = MainWindowServices();
    if (mw == nullptr)
        throw CExceptionIOFailure();
    // Loading writes through the stored pointers, so the caller's buffers must already be
    // allocated at the listed sizes.
    const int r = mw->MT_LoadDataBuffer(int(m_Paths.size()), m_Paths.data(), m_Data.data(), m_Widths.data(),
                                        m_Heights.data(), m_BytesPerPixel.data());
    if (r != 0)
        throw CExceptionIOFailure();
}

} // namespace Helper
