// The panorama viewer's picture: the rendered view stretched over the label;
// it also keeps how long the last frame took to render.
#ifndef PANOVIEWQLABEL_H
#define PANOVIEWQLABEL_H

#include <QLabel>

class panoviewQLabel : public QLabel
{
    Q_OBJECT
public:
    explicit panoviewQLabel(QWidget* parent);

    float m_fCalcTime = 1000.0f;

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif
