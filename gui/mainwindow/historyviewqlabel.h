// Shows the history viewer's frame stretched over the whole label, replacing
// what is below; it keeps how long the last frame took to draw.
#ifndef HISTORYVIEWQLABEL_H
#define HISTORYVIEWQLABEL_H

#include <QLabel>
#include <QPainter>

class historyviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit historyviewQLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    float m_fDrawTime = 1000.0f;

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
