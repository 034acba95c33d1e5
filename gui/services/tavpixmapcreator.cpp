#include "tavpixmapcreator.h"

#include "mainwindow/tavmainwindowaccess.h"

#include <QCoreApplication>
#include <QThread>

TavPixmapCreator::TavPixmapCreator() = default;

TavPixmapCreator::TavPixmapCreator(QImage *image) { Create(image); }

void TavPixmapCreator::Create(QImage *image)
{
    m_pImage = image;
    if (g_pTavMainWindow)
        TavMainWindowAccess::CreatePixmapThreadSafe(this);
    else if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        m_Pixmap = m_pImage ? QPixmap::fromImage(*m_pImage) : QPixmap(); // no window yet, but the GUI thread
    else
        m_Pixmap = QPixmap();
}
