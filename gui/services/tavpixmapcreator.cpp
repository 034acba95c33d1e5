/*
 * Turns the image a creator points to into its pixmap through one installed maker, with a direct
 * conversion on the GUI thread when there is none.
 */
#include "tavpixmapcreator.h"

#include <QCoreApplication>
#include <QThread>

namespace {
std::function<void(TavPixmapCreator *)> &Maker()
{
    static std::function<void(TavPixmapCreator *)> maker;
    return maker;
}
const void *&MakerOwner()
{
    static const void *owner = nullptr;
    return owner;
}
} // namespace

void TavPixmapCreator::InstallMaker(const void *owner, std::function<void(TavPixmapCreator *)> maker)
{
    MakerOwner() = owner;
    Maker() = std::move(maker);
}

void TavPixmapCreator::UninstallMaker(const void *owner)
{
    // A window destroyed after another one has installed its maker must leave that newer maker in
    // place.
    if (MakerOwner() != owner)
        return;
    MakerOwner() = nullptr;
    Maker() = nullptr;
}

TavPixmapCreator::TavPixmapCreator() = default;

TavPixmapCreator::TavPixmapCreator(QImage *image) { Create(image); }

void TavPixmapCreator::Create(QImage *image)
{
    // Set before the maker runs, which is handed only this creator.
    m_pImage = image;
    if (Maker())
        Maker()(this);
    else if (QCoreApplication::instance() && QThread::currentThread() == QCoreApplication::instance()->thread())
        m_Pixmap = m_pImage ? QPixmap::fromImage(*m_pImage) : QPixmap(); // no window yet, but the GUI thread
    else
        m_Pixmap = QPixmap();
}
