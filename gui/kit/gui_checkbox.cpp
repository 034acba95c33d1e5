#include "gui_checkbox.h"
#include "gui_kitprivate.h"

namespace GUI {

CCheckBox::CCheckBox(QWidget* parent)
    : QCheckBox(parent), m_bNeutralValueEnabled(false), m_bNeutralValue(false),
      m_bLastValue(false), m_ModifiedColor(Qt::red)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

void CCheckBox::SetNeutralValueEnabled(bool enabled) { m_bNeutralValueEnabled = enabled; }
void CCheckBox::SetNeutralValue(bool value) { m_bNeutralValue = value; }
void CCheckBox::SetModifiedColor(const QColor& colour) { m_ModifiedColor = colour; }
bool CCheckBox::GetValue() const { return isChecked(); }

bool CCheckBox::HasNeutralValue() const
{
    return m_bNeutralValueEnabled && GetValue() == m_bNeutralValue;
}

void CCheckBox::SetValue(bool value, bool silent)
{
    const bool blocked = blockSignals(true);
    setChecked(value);
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    Update();
}

void CCheckBox::Update()
{
    QString sheet = m_sBaseStyleSheet;
    if (m_bNeutralValueEnabled && !HasNeutralValue())
        sheet += GetModifiedStyle();
    if (sheet != styleSheet())
        setStyleSheet(sheet);
}

QString CCheckBox::GetModifiedStyle() const
{
    QString s = "QCheckBox::indicator:checked { background: COLOR_TAG; }"
                "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
    s.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    return s;
}

void CCheckBox::EmitSigValueChanged(bool silent)
{
    const bool v = GetValue();
    if (v == m_bLastValue)
        return;
    m_bLastValue = v;
    if (!silent)
        emit SigValueChanged();
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

} // namespace GUI
