/*
 * Sets up an integer box without arrows and passes Qt's valueChanged() on through ValueChanged(),
 * which refreshes the style while the box is visible and then reports the change. Style updates
 * left out while it is hidden are made up for in showEvent().
 */
#include "gui_spinboxext.h"
#include "gui_kitprivate.h"

namespace GUI {

CSpinBoxExt::CSpinBoxExt(QWidget *parent, int minimum, int maximum) : CRangedValueBase<QSpinBox>(parent)
{
    m_sBaseStyleSheet = "QSpinBox::up-button { width: 0px; height: 0px; } "
                        "QSpinBox::down-button { width: 0px; height: 0px; }";
    // Done before the connection below, so the starting value does not run ValueChanged().
    InitRange(minimum, maximum);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setContextMenuPolicy(Qt::NoContextMenu);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
    setKeyboardTracking(false);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, qOverload<int>(&QSpinBox::valueChanged), this, &CSpinBoxExt::ValueChanged);
}

void CSpinBoxExt::Reset(bool silent)
{
    if (!HasResetValue())
        SetValue(m_iResetValue, silent);
}

bool CSpinBoxExt::HasResetValue() const { return value() == m_iResetValue; }
// Only stored here; UpdateStyleSheet() is left to the next showing or value change.
void CSpinBoxExt::SetStyleSheet(const QString &sheet) { m_sBaseStyleSheet = sheet; }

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

void CSpinBoxExt::showEvent(QShowEvent *event)
{
    UpdateStyleSheet();
    QSpinBox::showEvent(event);
}

} // namespace GUI
