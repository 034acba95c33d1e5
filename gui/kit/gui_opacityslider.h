// The kit's inner slider: painted with an adjustable opacity, with reset and
// neutral values, a modified colour, quantised steps and a throttled key input.
#ifndef GUI_OPACITYSLIDER_H
#define GUI_OPACITYSLIDER_H

#include <QColor>
#include <QSlider>
#include <QString>

#include "gui_opacitybase.h"

class QTimer;

namespace GUI {

class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);

    void SetValue(int value, bool silent);
    int GetValue() const;
    void SetResetValue(int value);
    void SetNeutralValue(int value);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetQuantisationEnabled(bool enabled);
    void SetModifiedColor(const QColor& colour);
    void SetStyleSheet(const QString& stops);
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
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void EmitSigValueChanged(bool silent);
    void UpdateStyleSheet();
    bool IsOnHandle(const QPoint& pos) const;
    void UpdateHover(const QPoint& pos);

    bool m_bQuantisation;
    bool m_bSwallowPress;
    bool m_bGrooveClick;
    bool m_bNeutralValueEnabled;
    int m_iResetValue;
    int m_iNeutralValue;
    int m_iLastValue;
    QTimer* m_pKeyTimer;
    int m_iHoveredControl;
    QColor m_ModifiedColor;
    QString m_sBaseStyleSheet;
};

} // namespace GUI

#endif
