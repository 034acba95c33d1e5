// The histogram dock: the histogram picture that the main window draws, and
// five check boxes choosing what it shows.
#ifndef TAVHISTOGRAMDOCKWIDGET_H
#define TAVHISTOGRAMDOCKWIDGET_H

#include "services/tavclosabledockwidget.h"

#include <QString>

class QCheckBox;
class _QLabel;

class TavHistogramDockWidget : public TavClosableDockWidget {
    Q_OBJECT
public:
    TavHistogramDockWidget(const QString &title, QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetPixmap(const QPixmap &pixmap);

    QCheckBox *m_pLuminanceCheckBox = nullptr;
    QCheckBox *m_pRedCheckBox = nullptr;
    QCheckBox *m_pGreenCheckBox = nullptr;
    QCheckBox *m_pBlueCheckBox = nullptr;
    QCheckBox *m_pCumulativeCheckBox = nullptr;
    _QLabel *m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();

public slots:
    void checkBoxToggled();
    void labelClicked();

protected:
};

#endif
