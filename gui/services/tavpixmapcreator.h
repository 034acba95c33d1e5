// The one way to turn a computed QImage into a QPixmap: the conversion always
// runs on the GUI thread, inside the main window. On the GUI thread it runs at
// once; another thread hands the request over and waits until it is done.
#ifndef TAVPIXMAPCREATOR_H
#define TAVPIXMAPCREATOR_H

#include <QImage>
#include <QPixmap>

class TavPixmapCreator {
public:
    TavPixmapCreator();
    explicit TavPixmapCreator(QImage *image);
    void Create(QImage *image);

    QImage *m_pImage = nullptr; // not owned; valid until the call returns
    QPixmap m_Pixmap;
};

#endif
