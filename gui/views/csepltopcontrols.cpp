/*
 * Builds a centred row with a toggle button and a slider that edit the player's play parameters.
 * Each handler writes its value directly into m_PlayParam and then emits signals, which the player
 * connects to its own redraw and to the timeline. In the other direction, the player's
 * UpdateControls sets these widgets from the same parameters.
 */
#include "csepltopcontrols.h"
#include "mp_log.h"

#include "csequenceplayer.h"
#include "cviewicons.h"
#include "gui_kit.h"
#include "gui_slider.h"
#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

#include <cstdio>

CSePlTopControls::CSePlTopControls(CSequencePlayer *player, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pPlayer(player)
{
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // This expanding spacer and its twin at the end of the row share the spare width, which keeps
    // the controls in the middle.
    layout->addItem(new QSpacerItem(1, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pImageBlendButton = new QPushButton(this);
    m_pImageBlendButton->setFixedSize(34, 34);
    m_pImageBlendButton->setIcon(CViewIcons::Icon("SequenceEnableBlend"));
    m_pImageBlendButton->setIconSize(QSize(24, 24));
    m_pImageBlendButton->setCheckable(true);
    m_pImageBlendButton->setChecked(false);
    m_pImageBlendButton->setToolTip(TavIcons::ToolTip(tr("tooltip Sequence Player Window Enable Image Blend")));
    layout->addWidget(m_pImageBlendButton, 0, Qt::AlignHCenter);
    connect(m_pImageBlendButton, &QPushButton::toggled, this, &CSePlTopControls::OnEnableImageBlend);
    layout->addSpacing(GUI::AdjustWidth(34));
    m_pWeightSlider = new GUI::CSlider(this, tr("Gewichtung"), "-", "+");
    m_pWeightSlider->SetStyleSheet("stop:0 #3f3f3f, stop:1 #dfdfdf");
    m_pWeightSlider->setFixedWidth(136);
    m_pWeightSlider->SetResetValueFloat(0.75f);
    m_pWeightSlider->SetSmoothUpdate(true);
    m_pWeightSlider->setToolTip(TavIcons::ToolTip(tr("tooltip Sequence Player Window Weight Blend")));
    layout->addWidget(m_pWeightSlider, 0, Qt::AlignHCenter);
    connect(m_pWeightSlider, &GUI::CSlider::SigValueChanged, this, &CSePlTopControls::OnWeightBlendUpdated);
    layout->addItem(new QSpacerItem(1, 34, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
}

void CSePlTopControls::OnEnableImageBlend(bool enabled)
{
    qCDebug(lcTrace, "CSePlTopControls::OnEnableImageBlend: %d", int(enabled));
    // Must be stored before the signals go out, since the connected slots read it while the emit
    // is still running.
    m_pPlayer->m_PlayParam.bImageBlend = enabled;
    emit SigUpdate(true);
    emit SigUpdateTimeline();
}

void CSePlTopControls::OnWeightBlendUpdated()
{
    qCDebug(lcTrace, "CSePlTopControls::OnWeightBlendUpdated");
    m_pPlayer->m_PlayParam.fWeightBlendRel = m_pWeightSlider->GetValueFloat();
    // Passing true also refreshes the controls, so the default button becomes available as soon as
    // the weight leaves its default.
    emit SigUpdate(true);
}
