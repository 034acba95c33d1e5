#include "gui_spinboxext.h"
#include "gui_kitprivate.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget* parent, int minimum, int maximum)
    : QSpinBox(parent), m_bNeutralValueEnabled(false), m_ModifiedColor(Qt::red),
      m_sBaseStyleSheet("QSpinBox::up-button { width: 0px; height: 0px; } "
                        "QSpinBox::down-button { width: 0px; height: 0px; }")
{
    const int middle = Helper::MathMean(minimum, maximum);
    m_iResetValue = m_iNeutralValue = m_iLastValue = middle;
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
void CSpinBoxExt::SetNeutralValue(int v) { m_iNeutralValue = Helper::MathClamp(v, minimum(), maximum()); }
void CSpinBoxExt::SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }

bool CSpinBoxExt::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && value() == m_iNeutralValue;
}

void CSpinBoxExt::SetModifiedColor(const QColor& colour) { m_ModifiedColor = colour; }
void CSpinBoxExt::SetStyleSheet(const QString& sheet) { m_sBaseStyleSheet = sheet; }

QString CSpinBoxExt::GetModifiedStyle() const
{
    QString s = "QSpinBox { color: COLOR_TAG; }";
    s.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    return s;
}

void CSpinBoxExt::EmitSigValueChanged(bool silent)
{
    const int v = value();
    if (v == m_iLastValue)
        return;
    m_iLastValue = v;
    if (!silent)
        emit SigValueChanged();
}

void CSpinBoxExt::UpdateStyleSheet()
{
    QString sheet = m_sBaseStyleSheet;
    if (m_bNeutralValueEnabled && value() != m_iNeutralValue)
        sheet += GetModifiedStyle();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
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
