// Stand-in for the main window's image preview until the views exist: only
// the caption of the radius that a radius slider reports while it paints.
#ifndef TAVIMAGEPREVIEW_H
#define TAVIMAGEPREVIEW_H

#include <QString>
#include <QWidget>

class TavImagePreview : public QWidget
{
public:
    explicit TavImagePreview(QWidget* parent = nullptr) : QWidget(parent) {}

    void SetRadiusText(QString text) { m_strRadiusText = text; }
    QString GetRadiusText() const { return m_strRadiusText; }

private:
    QString m_strRadiusText;
};

#endif
