/*
 * Keeps a list of button and id pairs and holds at most one of its buttons checked. A user's click
 * arrives in OnButtonClicked, which finds the sender in the list, applies the choice through
 * UpdateButtonStatesById and emits the id; code sets a choice through SetEnabledButtonById. An id
 * or index of -1 stands for no button throughout.
 */
#include "gui_buttongroup.h"
#include "gui_kitprivate.h"
#include "gui_pushbutton.h"

namespace GUI {

CButtonGroup::CButtonGroup(bool switchOff, QObject *parent) : QObject(parent), m_bSwitchOff(switchOff) {}

CButtonGroup::~CButtonGroup() = default;

void CButtonGroup::AddButton(CPushButton *button, int id)
{
    // Ids below 0 are refused because -1 reports that nothing is chosen; a button or id already in
    // the list is ignored, so both lookups stay unambiguous.
    if (!button || id < 0 || FindButtonByPtr(button) != -1 || FindButtonById(id) != -1)
        return;
    m_vButtons.append(SButtonDesc{button, id});
    connect(button, &QPushButton::clicked, this, &CButtonGroup::OnButtonClicked);
}

void CButtonGroup::SetEnabledButtonById(int id, bool silent)
{
    UpdateButtonStatesById(id);
    if (!silent)
        emit SigButtonPressed(id);
}

void CButtonGroup::SetEnabled(bool enabled)
{
    for (const SButtonDesc &d : m_vButtons)
        d.pButton->setEnabled(enabled);
}

// An id that is not in the list becomes index -1, which unchecks all buttons.
void CButtonGroup::UpdateButtonStatesById(int id) { UpdateButtonStatesByIdx(FindButtonById(id)); }

void CButtonGroup::UpdateButtonStatesByIdx(int index)
{
    for (const SButtonDesc &d : m_vButtons)
        d.pButton->SetChecked(false, true);
    if (IsIndexValid(index))
        m_vButtons[index].pButton->SetChecked(true, true);
}

int CButtonGroup::FindButtonById(int id) const
{
    for (int i = 0; i < m_vButtons.size(); ++i)
        if (m_vButtons[i].iId == id)
            return i;
    return -1;
}

int CButtonGroup::FindButtonByPtr(CPushButton *button) const
{
    for (int i = 0; i < m_vButtons.size(); ++i)
        if (m_vButtons[i].pButton == button)
            return i;
    return -1;
}

bool CButtonGroup::IsIndexValid(int index) const { return Helper::MathIsIndexValid(index, m_vButtons.size()); }

void CButtonGroup::OnButtonClicked()
{
    const int index = FindButtonByPtr(qobject_cast<CPushButton *>(sender()));
    if (index < 0)
        return;
    CPushButton *button = m_vButtons[index].pButton;
    // Qt has toggled a checkable button before clicked arrives, so isChecked() is the new state:
    // unchecked means that the user clicked the chosen button again.
    const int id = button->isChecked() ? m_vButtons[index].iId : -1;
    Kit::Log(QString("CButtonGroup::OnButtonClicked(): %1").arg(id));
    if (m_bSwitchOff || id != -1) {
        UpdateButtonStatesById(id);
        emit SigButtonPressed(id);
    } else {
        Kit::Log("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled.");
        // Without switch-off the click is undone by checking the button again, and no signal goes
        // out.
        button->SetChecked(true, true);
    }
}

} // namespace GUI
