#ifndef CSEPA_COLORWHEELLABEL_H
#define CSEPA_COLORWHEELLABEL_H

#include <QColor>
#include <QCursor>
#include <QImage>
#include <QPoint>

#include "gui_icbaselabel.h"
#include "helper/helper_buffers.h"

class CSePa_ColorWheel;

// The chart of the colour wheel: hue round the circle (red at the top,
// counter-clockwise through blue and green), white at the centre; smooth, or
// in six rings of 30 hue steps. A click on the chart reports its colour.
class CSePa_ColorWheelLabel : public GUI::iCBaseLabel {
    Q_OBJECT
public:
    enum EMode { WheelContinuous = 0, WheelGrating = 1 };

    explicit CSePa_ColorWheelLabel(CSePa_ColorWheel *wheel);
    ~CSePa_ColorWheelLabel() override;

    void CreateImages();
    void EnableMode(EMode mode);
    int Mode() const { return m_iMode; }
    QColor GetColor(const QPoint &p) const;
    bool IsHittingImage(const QPoint &p) const;
    void SetCurrentColorPos();
    const QPoint &CurrentColorPos() const { return m_ptCurrent; }
    int Radius() const { return m_iRadius; }
    const QImage &Chart(int k) const { return m_Image[k == 1 ? 1 : 0]; }
    int Rebuilds() const { return m_iRebuilds; }

signals:
    void SigColorSelect(QColor colour);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void UpdateCursor();
    void SetCursor(const QCursor &cursor);
    const QImage *Current() const;

    CSePa_ColorWheel *m_pWheel;
    QPoint m_ptCurrent{0, 0};
    int m_iRadius = 0;
    int m_iMode = WheelContinuous;
    bool m_bHit = false;
    Helper::CARGB32Buffer m_Buffer[2];
    QImage m_Image[2];
    int m_iCentreX = 0;
    int m_iCentreY = 0;
    int m_iRebuilds = 0;
};

#endif
