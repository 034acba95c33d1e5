#include "gui_drawnpicture.h"

namespace GUI {

CDrawnPicture::CDrawnPicture(int size) : m_Pixmap(size, size)
{
    m_Pixmap.fill(Qt::transparent);
    m_Painter.begin(&m_Pixmap);
    m_Painter.setRenderHint(QPainter::Antialiasing);
}

QPixmap CDrawnPicture::Take()
{
    if (m_Painter.isActive())
        m_Painter.end();
    return m_Pixmap;
}

} // namespace GUI
