/*
 * Builds a row with one button at the left and one at the right and connects them straight to the
 * player's slots. The panel keeps no state of its own: the player's UpdateControls reaches in
 * through m_pDefaultButton and enables it only while the parameters differ from their defaults.
 */
#include "cseplbottomcontrols.h"

#include "csequenceplayer.h"
#include "cviewicons.h"
#include "gui_kit.h"
#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>

CSePlBottomControls::CSePlBottomControls(CSequencePlayer *player, QWidget *parent)
    : GUI::CGlobalSectionFrame(parent), m_pPlayer(player)
{
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    // Created with the panel as parent, so Qt deletes it together with the panel.
    m_pDefaultButton = new QPushButton(this);
    m_pDefaultButton->setFixedSize(212, 34);
    m_pDefaultButton->setIcon(CViewIcons::Icon("SetDefault"));
    m_pDefaultButton->setIconSize(QSize(24, 24));
    m_pDefaultButton->setToolTip(TavIcons::ToolTip(tr("tooltip Sequence Player Window Defaults")));
    layout->addWidget(m_pDefaultButton, 0, Qt::AlignLeft);
    connect(m_pDefaultButton, &QPushButton::clicked, player, &CSequencePlayer::OnDefault);
    m_pCloseButton = new QPushButton(tr("Schließen"), this);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(TavIcons::ToolTip(tr("tooltip Sequence Player Window Close")));
    layout->addWidget(m_pCloseButton, 0, Qt::AlignRight);
    connect(m_pCloseButton, &QPushButton::clicked, player, &CSequencePlayer::OnFinish);
}
