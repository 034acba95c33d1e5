/*
 * Combines an inner slider, text labels and an optional spin box into one control with a single
 * integer value. Input from code, the slider or the spin box runs through CommitValue(), which
 * sets the inner controls silently so that they do not call back, and then through
 * EmitSigValueChanged() and EmitSigControlFinished(). That order matters, because the second
 * reports an end only if the first has seen a change. While the handle is held, the end is
 * withheld, and so is the change unless smooth update is on.
 */
#include "gui_slider.h"
#include "gui_kitprivate.h"
#include "gui_opacitylabel.h"
#include "gui_opacityslider.h"
#include "gui_spinboxext.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace GUI {

CSlider::CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right, const QString &unit,
                 int minimum, int maximum, int spinBoxWidth)
    : QWidget(parent)
{
    Construct(name, left, right, unit, minimum, maximum, true, spinBoxWidth);
}

CSlider::CSlider(QWidget *parent, const QString &name, const QString &left, const QString &right) : QWidget(parent)
{
    // There is no spin box here, so the width of -1 is not used.
    Construct(name, left, right, QString(), 0, 100, false, -1);
}

void CSlider::Construct(const QString &name, const QString &left, const QString &right, const QString &unit,
                        int minimum, int maximum, bool withSpinBox, int spinBoxWidth)
{
    m_iMinimum = minimum;
    m_iMaximum = maximum;
    // The current and the last reported value start equal, so setting the middle value first
    // reports nothing.
    m_iValue = m_iLastValue = Helper::MathMean(minimum, maximum);
    m_bWithSpinBox = withSpinBox;
    m_bSmoothUpdate = false;
    m_bFinishPending = false;
    m_pSlider = nullptr;
    m_pSpinBox = nullptr;
    m_pLeftLabel = m_pNameLabel = m_pRightLabel = m_pUnitLabel = nullptr;

    QVBoxLayout *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addSpacing(4);
    QGridLayout *grid = new QGridLayout();
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    outer->addLayout(grid);
    QHBoxLayout *sliderRow = new QHBoxLayout();
    sliderRow->setContentsMargins(0, 0, 0, 0);
    sliderRow->setSpacing(0);
    outer->addLayout(sliderRow);
    // With a spin box the name sits at the right of the first column and the box in the third,
    // which leaves the middle column as a small gap; without one the name takes the middle column.
    QHBoxLayout *columns[3];
    for (int i = 0; i < 3; ++i) {
        columns[i] = new QHBoxLayout();
        columns[i]->setContentsMargins(0, 0, 0, 0);
        columns[i]->setSpacing(0);
        grid->addLayout(columns[i], 0, i);
    }

    m_pLeftLabel = new COpacityLabel(left, this);
    m_pLeftLabel->SetStyleSheet("font: 9px;");
    m_pRightLabel = new COpacityLabel(right, this);
    m_pRightLabel->SetStyleSheet("font: 9px;");
    m_pNameLabel = new COpacityLabel(name, this);
    m_pNameLabel->SetStyleSheet("font: 10px;");

    columns[0]->addWidget(m_pLeftLabel, 0, Qt::AlignLeft | Qt::AlignBottom);
    columns[0]->addStretch();

    if (withSpinBox) {
        columns[1]->addSpacing(2);
        m_pUnitLabel = new COpacityLabel(unit, this);
        m_pUnitLabel->SetStyleSheet("font: 10px;");
        columns[0]->addWidget(m_pNameLabel, 0, Qt::AlignRight | Qt::AlignVCenter);
        m_pSpinBox = new CSpinBoxExt(this, minimum, maximum);
        if (spinBoxWidth > 0)
            m_pSpinBox->setFixedWidth(spinBoxWidth);
        m_pSpinBox->SetValue(m_iValue, true);
        columns[2]->addWidget(m_pSpinBox, 0, Qt::AlignLeft | Qt::AlignVCenter);
        connect(m_pSpinBox, &CSpinBoxExt::SigValueChanged, this, &CSlider::SpinBoxUpdated);
        columns[2]->addSpacing(2);
        columns[2]->addWidget(m_pUnitLabel, 0, Qt::AlignLeft | Qt::AlignVCenter);
    } else {
        columns[1]->addWidget(m_pNameLabel, 0, Qt::AlignCenter);
    }

    columns[2]->addStretch();
    columns[2]->addWidget(m_pRightLabel, 0, Qt::AlignRight | Qt::AlignBottom);

    m_pSlider = new COpacitySlider(minimum, maximum, this);
    m_pSlider->SetValue(m_iValue, true);
    sliderRow->addWidget(m_pSlider);
    // Both signals end in one slot, which asks isSliderDown() whether the handle is still held.
    connect(m_pSlider, &COpacitySlider::SigValueChanged, this, &CSlider::SliderUpdated);
    connect(m_pSlider, &COpacitySlider::SigSliderReleased, this, &CSlider::SliderUpdated);

    SetSingleStep(-1);
    SetOpacity(1.0f);
}

void CSlider::CommitValue(int value)
{
    value = Helper::MathClamp(value, m_iMinimum, m_iMaximum);
    if (m_pSlider)
        m_pSlider->SetValue(value, true);
    if (m_pSpinBox)
        m_pSpinBox->SetValue(value, true);
    m_iValue = value;
}

void CSlider::EmitSigValueChanged(bool silent)
{
    if (m_iValue == m_iLastValue)
        return;
    // Updated even when silent, so a silent change is not reported later by a call that finds the
    // same value.
    m_iLastValue = m_iValue;
    m_bFinishPending = true;
    if (!silent)
        emit SigValueChanged();
}

void CSlider::EmitSigControlFinished(bool silent)
{
    // One end is reported per run of changes. Without smooth update, a drag back to the starting
    // value reports neither a change nor an end.
    if (!m_bFinishPending)
        return;
    m_bFinishPending = false;
    if (!silent)
        emit SigControlFinished();
}

void CSlider::SetValue(int value, bool silent)
{
    CommitValue(value);
    EmitSigValueChanged(silent);
    EmitSigControlFinished(silent);
}

void CSlider::SetValueFloat(float value, bool silent)
{
    // The position becomes a whole number first, so GetValueFloat() may return a slightly
    // different position from the one set.
    SetValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, value), silent);
}

float CSlider::GetValueFloat() const { return Helper::MathPos<int>(m_iMinimum, m_iMaximum, m_iValue); }

void CSlider::SetResetValue(int value)
{
    // Only the inner slider gets it; the spin box keeps the middle of the range as its own reset
    // value.
    if (m_pSlider)
        m_pSlider->SetResetValue(value);
}

void CSlider::SetResetValueFloat(float value)
{
    if (m_pSlider)
        m_pSlider->SetResetValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, value));
}

void CSlider::SetNeutralValue(int value)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(value);
}

void CSlider::SetNeutralValueFloat(float value)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValue(Helper::MathLerp<int>(m_iMinimum, m_iMaximum, value));
}

void CSlider::SetNeutralValueEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetNeutralValueEnabled(enabled);
}

bool CSlider::HasNeutralValue() const { return m_pSlider && m_pSlider->HasNeutralValue(); }

void CSlider::SetModifiedColor(const QColor &colour)
{
    if (m_pSlider)
        m_pSlider->SetModifiedColor(colour);
}

void CSlider::SetQuantisationEnabled(bool enabled)
{
    if (m_pSlider)
        m_pSlider->SetQuantisationEnabled(enabled);
}

void CSlider::SetStyleSheet(const QString &stops)
{
    if (m_pSlider)
        m_pSlider->SetStyleSheet(stops);
}

void CSlider::TriggerAction(QAbstractSlider::SliderAction action)
{
    if (m_pSlider)
        m_pSlider->triggerAction(action);
}

void CSlider::SetSingleStep(int step)
{
    if (step <= 0) {
        // Widened before the subtraction, since the span of a very large range does not fit in an
        // int. The first threshold reached decides: 0 to 100 spans 100, which reaches 60 but not
        // 150, and steps by 5; -1000 to 1000 spans 2000 and steps by 100.
        const long long span = static_cast<long long>(m_iMaximum) - m_iMinimum;
        if (span >= 15000)
            step = 1000;
        else if (span >= 7500)
            step = 500;
        else if (span >= 3000)
            step = 250;
        else if (span >= 1500)
            step = 100;
        else if (span >= 750)
            step = 50;
        else if (span >= 300)
            step = 25;
        else if (span >= 150)
            step = 10;
        else if (span >= 60)
            step = 5;
        else if (span >= 30)
            step = 2;
        else
            step = 1;
    }
    // A step given by the caller is limited here as well, so 5000 becomes 1000.
    if (m_pSlider)
        m_pSlider->setSingleStep(Helper::MathClamp(step, 1, 1000));
}

void CSlider::SetSmoothUpdate(bool smooth) { m_bSmoothUpdate = smooth; }

void CSlider::SetEnabled(bool enabled)
{
    // The inner controls are switched, not this widget, so the labels are unaffected and
    // IsEnabled() has to ask the controls.
    if (m_pSlider)
        m_pSlider->setEnabled(enabled);
    if (m_pSpinBox)
        m_pSpinBox->setEnabled(enabled);
}

bool CSlider::IsEnabled() const
{
    return (m_pSlider && m_pSlider->isEnabled()) || (m_pSpinBox && m_pSpinBox->isEnabled());
}

void CSlider::SetOpacity(float opacity)
{
    // A slider with a spin box stays fully opaque.
    if (m_bWithSpinBox)
        opacity = 1.0f;
    for (COpacityLabel *label : {m_pLeftLabel, m_pRightLabel, m_pNameLabel, m_pUnitLabel})
        if (label)
            label->SetOpacity(opacity);
    if (m_pSlider)
        m_pSlider->SetOpacity(opacity);
}

void CSlider::SingleStepMinus()
{
    if (m_pSlider)
        m_pSlider->SingleStepMinus();
}

void CSlider::SingleStepPlus()
{
    if (m_pSlider)
        m_pSlider->SingleStepPlus();
}

void CSlider::SliderUpdated()
{
    // The value is committed even during a drag, so the spin box follows the handle while
    // listeners outside may still be waiting.
    CommitValue(m_pSlider->GetValue());
    if (m_pSlider->isSliderDown()) {
        if (m_bSmoothUpdate)
            EmitSigValueChanged(false);
    } else {
        EmitSigValueChanged(false);
        EmitSigControlFinished(false);
    }
}

void CSlider::SpinBoxUpdated()
{
    // A spin box has no held state like the slider's handle, so a change from it counts as a
    // finished interaction at once.
    CommitValue(m_pSpinBox->GetValue());
    EmitSigValueChanged(false);
    EmitSigControlFinished(false);
}

bool CSlider::event(QEvent *e)
{
    // A spin box commits its text on Enter and leaves the key event unaccepted, so it travels up
    // to here. Accepting it keeps it from an enclosing dialog, where it could press a default
    // button.
    if (e->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(e)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            e->accept();
            if (m_pSpinBox && m_pSpinBox->hasFocus()) {
                m_pSlider->setFocus(Qt::OtherFocusReason);
                Kit::Log("GUI::CSlider::event() -> Focus of spinbox removed.");
            }
            return true;
        }
        // Other keys skip QWidget's own handling and go on to the parent.
        return false;
    }
    return QWidget::event(e);
}

} // namespace GUI
