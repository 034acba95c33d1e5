// Shows an animated frame view's picture (variants browser, history viewer,
// panorama viewer) stretched over the whole label; the frame replaces what
// is below.
#ifndef TAVFRAMEVIEWLABEL_H
#define TAVFRAMEVIEWLABEL_H

#include <QLabel>
#include <QPainter>

class TavFrameViewLabel : public QLabel {
    Q_OBJECT
public:
    explicit TavFrameViewLabel(QWidget *parent = nullptr) : QLabel(parent) {}

protected:
    void paintEvent(QPaintEvent *) override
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
