// The kit's labelled integer slider: an inner opacity slider with reset and
// neutral values, up to four text labels and an optional spin box showing the
// same value. Changes are reported by SigValueChanged() and the end of an
// interaction by SigControlFinished().
#ifndef GUI_SLIDER_H
#define GUI_SLIDER_H

#include <QAbstractSlider>
#include <QColor>
#include <QString>
#include <QWidget>

namespace GUI {

class COpacityLabel;
class COpacitySlider;
class CSpinBoxExt;

// Owns its inner controls as Qt children and keeps the value itself, so the value does not depend
// on a spin box being there.
class CSlider : public QWidget {
    Q_OBJECT
public:
    CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, const QString &unit,
            int minimum, int maximum, int spinBoxWidth);
    CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right);

    // The value is clamped to the range. With silent neither signal is emitted, yet the change
    // counts as reported.
    void SetValue(int value, bool silent);
    void SetValueFloat(float value, bool silent);
    float GetValueFloat() const;
    void SetResetValue(int value);
    void SetResetValueFloat(float value);
    void SetNeutralValue(int value);
    void SetNeutralValueFloat(float value);
    void SetNeutralValueEnabled(bool enabled);
    bool HasNeutralValue() const;
    void SetModifiedColor(const QColor &colour);
    void SetQuantisationEnabled(bool enabled);
    void SetStyleSheet(const QString &stops);
    void TriggerAction(QAbstractSlider::SliderAction action);
    // Zero or less picks a step from the width of the range; larger steps are limited to 1000.
    void SetSingleStep(int step);
    // When on, changes are also signalled while the handle is dragged, not just at its release.
    void SetSmoothUpdate(bool smooth);
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetOpacity(float opacity);

signals:
    void SigValueChanged();
    // Comes after SigValueChanged() and is left out if nothing has changed since the last end.
    void SigControlFinished();

public slots:
    void SingleStepMinus();
    void SingleStepPlus();

private slots:
    void SliderUpdated();
    void SpinBoxUpdated();

protected:
    bool event(QEvent *event) override;

private:
    void Construct(const QString &name, const QString &left, const QString &right, const QString &unit, int minimum,
                   int maximum, bool withSpinBox, int spinBoxWidth);
    // Sets the value and the inner controls without emitting this class's signals.
    void CommitValue(int value);
    void EmitSigValueChanged(bool silent);
    void EmitSigControlFinished(bool silent);

    int m_iMinimum;
    int m_iMaximum;
    int m_iValue;
    // The value at the last report, silent ones included; a change is measured against it.
    int m_iLastValue;
    bool m_bWithSpinBox;
    bool m_bSmoothUpdate;
    // Set by a change and cleared when the interaction ends.
    bool m_bFinishPending;
    COpacitySlider *m_pSlider;
    // Null without a spin box, as is m_pUnitLabel.
    CSpinBoxExt *m_pSpinBox;
    COpacityLabel *m_pLeftLabel;
    COpacityLabel *m_pNameLabel;
    COpacityLabel *m_pRightLabel;
    COpacityLabel *m_pUnitLabel;
};

} // namespace GUI

#endif
