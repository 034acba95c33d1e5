// The picture label of the main preview: paints the pixmap stretched to the
// zoomed size, draws a navigator thumbnail while the user drags a picture
// larger than the view, draws the progress overlay while thumbnails are made
// elsewhere, reports the picture pixel and colour under the mouse, shows a
// magnifier while colour picking and turns the wheel into zoom steps.
#ifndef _QPREVIEWLABEL_H
#define _QPREVIEWLABEL_H

#include <QLabel>
#include <QPoint>
#include <QRgb>
#include <QSize>
#include <QStringList>

class _QScrollArea;

class _QPreviewLabel : public QLabel {
    Q_OBJECT
public:
    explicit _QPreviewLabel(_QScrollArea *parent);
    ~_QPreviewLabel() override;

    // Whether the navigator is drawn: a button is held on a picture larger
    // than the view, and the navigator already shows, or the left button was
    // pressed, or the mouse moved 5 pixels or more (squared distance > 24).
    static bool NavigatorWanted(bool pressed, bool largerThanView, bool shown, bool leftButton, int dragDistance);
    // The picture pixel of a label position for a label of labelWidth showing
    // a pixmap of pixmapWidth (the same scale on both axes).
    static QPoint PicturePixel(QPoint labelPos, int pixmapWidth, int labelWidth);
    // The two or three overlay lines shown while thumbnails or a gallery are
    // made (mode 1 or 2), for progress g (0..1) and elapsed milliseconds.
    static QStringList GenerationOverlayLines(int mode, float progress, float elapsedMs);

    _QScrollArea *m_pScrollArea = nullptr;
    QLabel *m_pMagnifier = nullptr; // top-level, owned here
    bool m_bMouseInside = false;
    bool m_bNavigatorShown = false;

signals:
    void moveSignal(QPoint pos, QRgb rgb);
    void leaveSignal();
    void wheelZoom(qint32 iDelta, QPoint iPos);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void UpdateMagnifier(QPoint pixel, QPoint globalPos);
    void PaintNavigator(class QPainter &painter, const QPixmap &pixmap);
    void PaintGenerationOverlay(class QPainter &painter);
};

#endif
