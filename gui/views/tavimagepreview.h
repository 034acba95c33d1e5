// Stand-in for the main window's image preview until the views exist: the
// constructor the main window calls, the signals it connects, and the caption
// of the radius that a radius slider reports while it paints.
#ifndef TAVIMAGEPREVIEW_H
#define TAVIMAGEPREVIEW_H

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

private:
    QToolBar* m_pImageToolBar = nullptr;
    QString m_strRadiusText;
};

#endif
