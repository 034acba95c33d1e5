/*
 * Builds a row of exclusive, checkable buttons from a table and forwards a press as
 * SigGroupSelected. Two filters apply: a group that is not available gets no button at all, while
 * one that is merely inactive has its button hidden by EnableSelectors. Init selects the button
 * for all groups, and Update refreshes the modified marks from the control panel.
 */
#include "crawmoduleselector.h"
#include "mp_log.h"

#include "crawmodule.h"
#include "crawmodulecontentmanagement.h"
#include "crawmodulecontrols.h"
#include "crawmodulegroupbutton.h"
#include "crawmodulegroupdata.h"

#include "MP_calc.h"
#include "gui_kit.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QIcon>

#include <cstdio>

namespace {

// One button: the group it stands for, with -1 for all groups, and the name of its icon.
struct SButton {
    int iGroup;
    const char *icon;
};

// Buttons in layout order; the icon numbering does not follow the groups.
const SButton kButtons[] = {
    {-1, "Raw_Cat00_All"},         {0, "Raw_Cat01_WhiteBalance"}, {1, "Raw_Cat02_DeNoise"},
    {2, "Raw_Cat03_ColorBalance"}, {3, "Raw_Cat04_Luminance"},    {4, "Raw_Cat05_Detail"},
    {5, "Raw_Cat06_Color"},        {6, "Raw_Cat07_Palette"},      {7, "Raw_Cat08_Verzeichnung"},
    {8, "Raw_Cat10_FX"},           {9, "Raw_Cat09_General"},
};

} // namespace

CRawModuleSelector::CRawModuleSelector(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(18);
    layout->setContentsMargins(12, 14, 12, 18);
    layout->addSpacing(6);
    m_pButtonGroup = new QButtonGroup(this);
    m_pButtonGroup->setExclusive(true);
    // idPressed reports presses by the user and not setChecked, so a selection made in code has to
    // call OnSelection itself, as Init does.
    connect(m_pButtonGroup, &QButtonGroup::idPressed, this, &CRawModuleSelector::OnSelection);
    const QColor modified = QColor(QRgb(MP_UI_GetSliderIsChangedColor()));
    for (const SButton &b : kButtons) {
        if (b.iGroup != -1 && !CRawModuleContentManagement::sIsGroupAvailable(b.iGroup))
            continue;
        auto *button = new CRawModuleGroupButton(this);
        button->setFixedSize(26, 26);
        button->setIcon(RawModuleIcon(QString::fromLatin1(b.icon)));
        button->setCheckable(true);
        button->SetModifiedColor(modified);
        const QString tip = b.iGroup == -1
                                ? tr("tooltip Raw Adjust Window Category Selector All")
                                : tr("tooltip Raw Adjust Window Category Selector %1")
                                      .arg(CRawModuleGroupData::sGetGroupName(b.iGroup), 0, QLatin1Char(' '));
        button->setToolTip(GUI::TooltipFrame(tip));
        button->m_iGroup = b.iGroup;
        // Counts the buttons made, not the table rows. The first sits at the left; the second
        // takes all the stretch and is right-aligned, which pushes it and its followers to the
        // right. If group 0 is unavailable, group 1 takes that place.
        const int index = m_vpButtons.size();
        m_vpButtons.append(button);
        m_pButtonGroup->addButton(button, b.iGroup);
        if (index == 0)
            layout->addWidget(button, 0, Qt::AlignLeft);
        else
            layout->addWidget(button, index == 1 ? 1 : 0, Qt::AlignRight);
    }
    layout->addSpacing(6);
}

void CRawModuleSelector::Init()
{
    for (CRawModuleGroupButton *b : m_vpButtons) {
        if (b->m_iGroup == -1) {
            b->setChecked(true);
            OnSelection(-1);
            break;
        }
    }
    EnableSelectors();
}

// Can be called again when the active groups change, since it sets visibility both ways.
void CRawModuleSelector::EnableSelectors()
{
    for (CRawModuleGroupButton *b : m_vpButtons) {
        const bool visible = b->m_iGroup == -1 || CRawModuleContentManagement::sIsGroupActive(b->m_iGroup);
        b->setVisible(visible);
        if (!visible) {
            qCDebug(lcTrace, "CRawModuleSelector::EnableSelectors() -> Disable selector: %d", b->m_iGroup);
        }
    }
}

void CRawModuleSelector::Update()
{
    const CRawModuleControls *panel = g_pRawModule ? g_pRawModule->GetControls() : nullptr;
    // Without a panel every mark is cleared. The range test keeps -1 away from IsGroupModified, so
    // the button for all groups is never marked.
    for (CRawModuleGroupButton *b : m_vpButtons)
        b->SetModified(panel && b->m_iGroup >= 0 && b->m_iGroup <= 9 && panel->IsGroupModified(b->m_iGroup));
}

void CRawModuleSelector::OnSelection(int iGroup) { emit SigGroupSelected(iGroup); }
