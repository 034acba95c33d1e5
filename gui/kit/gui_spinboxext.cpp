#include "gui_spinboxext.h"
#include "gui_kitprivate.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : CNeutralValueBase<QSpinBox, int>(parent)
{
    m_sBaseStyleSheet = "QSpinBox::up-button { width: 0px; height: 0px; } "
                        "QSpinBox::down-button { width: 0px; height: 0px; }";
    const int middle = Helper::MathMean(minimum, maximum);
    m_iResetValue = m_NeutralValue = m_LastValue = middle;
    setRange(minimum, maximum);
    setValue(middle);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::SetValue(int value, bool silent)
{
    value = Helper::MathClamp(value, minimum(), maximum());
    const bool blocked = blockSignals(true);
    setValue(value);
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    if (isVisible())
        UpdateStyleSheet();
}

int CSpinBoxExt::GetValue() const { return value(); }

void CSpinBoxExt::Reset(bool silent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, silent);
}

void CSpinBoxExt::SetResetValue(int v) { m_iResetValue = Helper::MathClamp(v, minimum(), maximum()); }
bool CSpinBoxExt::HasResetValue() const { return value() == m_iResetValue; }
void CSpinBoxExt::SetNeutralValue(int v) { m_NeutralValue = Helper::MathClamp(v, minimum(), maximum()); }

void CSpinBoxExt::SetStyleSheet(const QString& sheet) { m_sBaseStyleSheet = sheet; }

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString s = "QSpinBox { color: COLOR_TAG; }";
    s.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    return s;
}

void CSpinBoxExt::ValueChanged()
{
    if (isVisible())
        UpdateStyleSheet();
    EmitSigValueChanged(false);
}

void CSpinBoxExt::wheelEvent(QWheelEvent* event)
{
    if (hasFocus())
        QSpinBox::wheelEvent(event);
    else
        event->ignore();
}

void CSpinBoxExt::focusInEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::WheelFocus);
    QSpinBox::focusInEvent(event);
}

void CSpinBoxExt::focusOutEvent(QFocusEvent* event)
{
    setFocusPolicy(Qt::StrongFocus);
    QSpinBox::focusOutEvent(event);
}

void CSpinBoxExt::showEvent(QShowEvent* event)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(event);
}

} // namespace GUI
