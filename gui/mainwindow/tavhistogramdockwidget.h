// The histogram dock: the histogram picture that the main window draws, and
// five check boxes choosing what it shows.
#ifndef TAVHISTOGRAMDOCKWIDGET_H
#define TAVHISTOGRAMDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class QCheckBox;
class _QLabel;

class TavHistogramDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavHistogramDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    void SetPixmap(const QPixmap& pixmap);

    QCheckBox* m_pLuminanceCheckBox = nullptr;
    QCheckBox* m_pRedCheckBox = nullptr;
    QCheckBox* m_pGreenCheckBox = nullptr;
    QCheckBox* m_pBlueCheckBox = nullptr;
    QCheckBox* m_pCumulativeCheckBox = nullptr;
    _QLabel* m_pHistogramLabel = nullptr;

signals:
    void updateHistogram();
    void showHistogram();
    void closeClicked();

public slots:
    void GetInfoText(QString& text) override { text.clear(); }
    void checkBoxToggled();
    void labelClicked();

protected:
    void closeEvent(QCloseEvent* event) override;
};

#endif
