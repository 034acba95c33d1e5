// A position relative to the picture: x in picture widths, y in heights.
#ifndef CIMAGEPOSREL_H
#define CIMAGEPOSREL_H

#include <QPointF>

class CImagePosRel : public QPointF {
public:
    CImagePosRel() = default;
    CImagePosRel(const QPointF &p) : QPointF(p) {}
    CImagePosRel &operator=(const QPointF &p)
    {
        QPointF::operator=(p);
        return *this;
    }
    void Reset() { QPointF::operator=(QPointF(0, 0)); }
    bool IsHittingImage() const { return x() >= 0 && x() < 1 && y() >= 0 && y() < 1; }
};

#endif
