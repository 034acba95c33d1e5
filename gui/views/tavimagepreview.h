// Stand-in for the main window's image preview until the views exist: the
// constructor the main window calls, the signals it connects, the caption
// of the radius that a radius slider reports while it paints, and a plain
// display of the result picture scaled to fit the window.
#ifndef TAVIMAGEPREVIEW_H
#define TAVIMAGEPREVIEW_H

#include <QPainter>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QToolBar;

class TavImagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit TavImagePreview(QWidget* parent = nullptr) : QWidget(parent) {}
    TavImagePreview(QWidget* parent, QToolBar* imageToolBar, QToolBar*)
        : QWidget(parent), m_pImageToolBar(imageToolBar)
    {
    }

    void SetRadiusText(QString text) { m_strRadiusText = text; }
    QString GetRadiusText() const { return m_strRadiusText; }

    void SetPixmap(const QPixmap& pixmap)
    {
        m_Pixmap = pixmap;
        update();
    }
    QPixmap GetPixmap() const { return m_Pixmap; }
    void SetPreviewButtonVisible(bool) {}
    void SetRefreshButtonEnabled(bool) {}
    void FitToScreen() {}

signals:
    void showLimitsClicked();
    void showHeatmapClicked();
    void geometryClicked();
    void alignScrollClicked();
    void alignRotateClicked();
    void alignZoomClicked();
    void alignDetailClicked();
    void alignMikroClicked();

public slots:
    void updateFrameColor(bool) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), QColor(46, 46, 46));
        if (m_Pixmap.isNull())
            return;
        const QSize s = m_Pixmap.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect r(QPoint((width() - s.width()) / 2, (height() - s.height()) / 2), s);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawPixmap(r, m_Pixmap);
    }

private:
    QPixmap m_Pixmap;
    QToolBar* m_pImageToolBar = nullptr;
    QString m_strRadiusText;
};

#endif
