/*
 * Lays two buttons out at the ends of a 440-wide frame and wires their clicks straight to the
 * module's OnFinish and OnClose. The widths fit by a small margin: 212 + 212 = 424 leaves 16 for
 * the layout's margins and spacing.
 */
#include "gui_style.h"
#include "crawmodulelowercontrols.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"
#include "ikithost.h"

#include "gui_kit.h"
#include "gui_pushbutton.h"

#include <QHBoxLayout>

CRawModuleLowerControls::CRawModuleLowerControls(CRawModule *window)
    : GUI::CGlobalSectionFrame(window), m_pWindow(window)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    m_pApplyButton = new GUI::CPushButton(tr("Anwenden"), this, false);
    // The apply style is set only while a host is current; otherwise the button keeps its default
    // look.
    if (IKitHost::Current())
        GUI::CStyle::SetButtonStyleApply(m_pApplyButton);
    m_pApplyButton->setFixedSize(212, 34);
    m_pApplyButton->setToolTip(GUI::TooltipFrame(tr("tooltip Raw Adjust Window Anwenden")));
    layout->addWidget(m_pApplyButton, 1, Qt::AlignLeft);
    connect(m_pApplyButton, &QPushButton::clicked, window, &CRawModule::OnFinish);
    m_pCloseButton = new GUI::CPushButton(tr("Schließen"), this, false);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(GUI::TooltipFrame(tr("tooltip Raw Adjust Window Schließen")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, window, &CRawModule::OnClose);
}

void CRawModuleLowerControls::UpdateControls()
{
    const CRawModuleControls *panel = m_pWindow->GetControls();
    // The panel is tested first because m_DefaultData is read through it; without a panel the
    // button is disabled.
    m_pApplyButton->setEnabled(panel && !m_pWindow->GetData().AreSettingsEqual(panel->m_DefaultData));
}
