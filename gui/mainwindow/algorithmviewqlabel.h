// Shows the variants browser's frame stretched over the whole label; the
// frame replaces what is below.
#ifndef ALGORITHMVIEWQLABEL_H
#define ALGORITHMVIEWQLABEL_H

#include <QLabel>
#include <QPainter>

class algorithmviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit algorithmviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        const QPixmap p = pixmap();
        if (p.isNull())
            return;
        QPainter painter(this);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawPixmap(rect(), p, p.rect());
    }
};

#endif
