// The kit's labelled integer slider: an inner opacity slider with reset and
// neutral values, up to four text labels and an optional spin box showing the
// same value. Changes are reported by SigValueChanged() and the end of an
// interaction by SigControlFinished().
#ifndef GUI_SLIDER_H
#define GUI_SLIDER_H

#include <QAbstractSlider>
#include <QColor>
#include <QSlider>
#include <QStyle>
#include <QWidget>

#include "GUI_Kit.h"

class QTimer;

namespace GUI {

// Only a pointer is held here, so the name is enough; code that calls the box needs GUI_SpinBox.h.
class CSpinBoxExt;

// Signals and slots are declared in this concrete class because moc cannot process class templates
// such as COpacityBase.
class COpacitySlider : public COpacityBase<QSlider>
{
    Q_OBJECT
public:
    COpacitySlider(int minimum, int maximum, QWidget* parent);

    void SetValue(int value, bool silent);
    int GetValue() const;
    void SetResetValue(int value);
    void SetNeutralValue(int value);
    // The switch is kept apart from the number, so no int has to be reserved to mean "no neutral
    // value".
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetQuantisationEnabled(bool enabled);
    void SetModifiedColor(const QColor& colour);
    // Differs from QWidget::setStyleSheet() only in its capital letter, and its parameter is the
    // stops. Both accept a QString, so a mix-up still compiles.
    void SetStyleSheet(const QString& stops);
    void SetInputDelay(int ms);

signals:
    // Carries no value; a receiver reads it with GetValue().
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
    // Takes the silent flag itself, so silent and reported changes can share one path.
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

// A plain QWidget around its parts, not a QAbstractSlider. The inner slider is private, so callers
// work through the methods here.
class CSlider : public QWidget
{
    Q_OBJECT
public:
    CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right,
            const QString& unit, int minimum, int maximum, int spinBoxWidth);
    CSlider(QWidget* parent, const QString& name, const QString& left, const QString& right);

    void SetValue(int value, bool silent);
    // The state behind the float setters is integer: m_iValue and both limits are ints.
    void SetValueFloat(float value, bool silent);
    // The public value getter is this one, with no int counterpart. A float holds each int exactly
    // only up to 16777216 in magnitude.
    float GetValueFloat() const;
    void SetResetValue(int value);
    void SetResetValueFloat(float value);
    void SetNeutralValue(int value);
    void SetNeutralValueFloat(float value);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetModifiedColor(const QColor& colour);
    void SetQuantisationEnabled(bool enabled);
    void SetStyleSheet(const QString& stops);
    // Borrows Qt's enum, so callers pass values such as QAbstractSlider::SliderSingleStepAdd
    // although this class is no QAbstractSlider.
    void TriggerAction(QAbstractSlider::SliderAction action);
    void SetSingleStep(int step);
    void SetSmoothUpdate(bool smooth);
    // Not an override: QWidget::setEnabled() is a separate method that differs only in case, as
    // isEnabled() does from IsEnabled().
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);

signals:
    void SigValueChanged();
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent* event) override;

private:
    void Construct(const QString& name, const QString& left, const QString& right,
                   const QString& unit, int minimum, int maximum, bool withSpinBox,
                   int spinBoxWidth);
    void CommitValue(int value);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    int m_iLastValue;
    bool m_bWithSpinBox;
    bool m_bSmoothUpdate;
    bool m_bFinishPending;
    COpacitySlider* m_pSlider;
    // CSpinBoxExt derives straight from QSpinBox, so unlike the slider it has no COpacityBase
    // behind it.
    CSpinBoxExt* m_pSpinBox;
    COpacityLabel* m_pLeftLabel;
    COpacityLabel* m_pNameLabel;
    COpacityLabel* m_pRightLabel;
    COpacityLabel* m_pUnitLabel;
};

} // namespace GUI

#endif
