// The kit's inner slider: painted with an adjustable opacity, with reset and
// neutral values, a modified colour, quantised steps and a throttled key input.
#ifndef GUI_OPACITYSLIDER_H
#define GUI_OPACITYSLIDER_H

#include <QColor>
#include <QSlider>
#include <QString>

#include "gui_opacitybase.h"
#include "gui_rangedvaluebase.h"

class QTimer;

namespace GUI {

class COpacitySlider : public CRangedValueBase<COpacityBase<QSlider>> {
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget *parent);

    void SetQuantisationEnabled(bool enabled);
    // The handle in the modified colour (lighter under the pointer).
    QString GetModifiedStyle() const override;
    void SetStyleSheet(const QString &stops);
    void SetInputDelay(int ms);

signals:
    void SigValueChanged();
    void SigSliderReleased();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void ValueChanged();
    void SliderReleased();

protected:
    bool event(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void NotifyValueChanged() override { emit SigValueChanged(); }

private:
    bool IsOnHandle(const QPoint &pos) const;
    void UpdateHover(const QPoint &pos);

    bool m_bQuantisation;
    bool m_bSwallowPress;
    bool m_bGrooveClick;
    QTimer *m_pKeyTimer;
    int m_iHoveredControl;
};

} // namespace GUI

#endif
