/*
 * Connects Qt's toggled signal to the neutral-value base, so that a user's click restyles the box
 * and reports the change, while SetValue does both itself with Qt's signals blocked.
 */
#include "gui_checkbox.h"
#include "gui_kitprivate.h"

namespace GUI {

CCheckBox::CCheckBox(QWidget *parent) : CNeutralValueBase<QCheckBox, bool>(parent)
{
    setChecked(false);
    connect(this, &QCheckBox::toggled, this, &CCheckBox::Toggled);
    Update();
}

void CCheckBox::SetNeutralValue(bool value) { m_NeutralValue = value; }
bool CCheckBox::GetValue() const { return isChecked(); }

void CCheckBox::SetValue(bool value, bool silent)
{
    const bool blocked = blockSignals(true);
    setChecked(value);
    // Restores the earlier blocking state instead of clearing it, in case the caller had blocked
    // the signals already.
    blockSignals(blocked);
    EmitSigValueChanged(silent);
    Update();
}

void CCheckBox::Update() { UpdateStyleSheet(); }

QString CCheckBox::GetModifiedStyle() const
{
    // Both states get the colour because the neutral value may be either of them.
    QString s = "QCheckBox::indicator:checked { background: COLOR_TAG; }"
                "QCheckBox::indicator:unchecked { background: COLOR_TAG; }";
    s.replace("COLOR_TAG", m_ModifiedColor.name(), Qt::CaseSensitive);
    return s;
}

void CCheckBox::Toggled(bool)
{
    Update();
    EmitSigValueChanged(false);
}

} // namespace GUI
