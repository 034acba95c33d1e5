// The one way to turn a computed QImage into a QPixmap: the conversion always
// runs on the GUI thread, inside the main window. On the GUI thread it runs at
// once; another thread hands the request over and waits until it is done.
#ifndef TAVPIXMAPCREATOR_H
#define TAVPIXMAPCREATOR_H

#include <QImage>
#include <QPixmap>

#include <functional>

class TavPixmapCreator {
public:
    TavPixmapCreator();
    explicit TavPixmapCreator(QImage *image);
    void Create(QImage *image);

    QImage *m_pImage = nullptr; // not owned; valid until the call returns
    QPixmap m_Pixmap;

    // The main window's conversion on the GUI thread, installed by the window
    // while it exists; the last installed owner's maker is used. Without one,
    // a creator on the GUI thread converts at once and one on another thread
    // makes no pixmap.
    static void InstallMaker(const void *owner, std::function<void(TavPixmapCreator *)> maker);
    // Removes the maker only if owner installed it (for destructors).
    static void UninstallMaker(const void *owner);
};

#endif
