/*
 * Draws a histogram into its own pixel buffer and shows it as the label's pixmap. Init paints the
 * empty diagram, Update the one for a given picture; both let GrowBitmap provide the buffer and
 * finish with ShowBitmap. If Update gets an invalid picture or the calculation fails, the label
 * keeps what it showed before.
 */
#include "crawmodulehistogramm.h"

#include "services/tavpixmapcreator.h"

#include "MP_calc.h"

#include <QImage>

CRawModuleHistogramm::CRawModuleHistogramm(const QSize &size, QWidget *parent) : QLabel(parent), m_Size(size)
{
    setFixedSize(size);
}

bool CRawModuleHistogramm::GrowBitmap()
{
    if (m_Size.width() <= 0 || m_Size.height() <= 0)
        return false;
    const uint32_t count = uint32_t(m_Size.width()) * uint32_t(m_Size.height());
    // A buffer that is large enough is used again; m_Size is set at construction, so one
    // allocation normally lasts.
    if (m_Bitmap.GetData() == nullptr || m_Bitmap.GetCount() < count)
        m_Bitmap.tCreate(count);
    return m_Bitmap.GetData() != nullptr;
}

void CRawModuleHistogramm::ShowBitmap()
{
    // The image only wraps m_Bitmap, one 32-bit value per pixel without padding, so the buffer has
    // to outlive it.
    QImage image(reinterpret_cast<const uchar *>(m_Bitmap.GetData()), m_Size.width(), m_Size.height(),
                 m_Size.width() * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    setPixmap(creator.m_Pixmap);
}

void CRawModuleHistogramm::Init()
{
    if (!GrowBitmap())
        return;
    // With no picture the library paints the background and the grid.
    // That answers MP_ERR_BUFFER for the missing picture, as meant here.
    (void)MP_UI_calcHistogram(nullptr, m_Bitmap.GetData(), m_Size.width(), 0, 0, m_Size.width(), m_Size.height(), 1, 1,
                              1, 1, 0, 0);
    ShowBitmap();
}

void CRawModuleHistogramm::Update(const SRawModuleImageParam &picture)
{
    if (m_Size.width() <= 0 || m_Size.height() <= 0 || !picture.IsValid() || !GrowBitmap())
        return;
    if (MP_UI_calcHistogram(picture.m_pusBuffer, m_Bitmap.GetData(), m_Size.width(), picture.m_Size.width(),
                            picture.m_Size.height(), m_Size.width(), m_Size.height(), 1, 1, 1, 1, 0, 0) != 0)
        return;
    ShowBitmap();
}
