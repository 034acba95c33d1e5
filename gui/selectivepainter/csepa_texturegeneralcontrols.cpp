/*
 * Builds a widget that holds a single close button and wires its click straight to the selector's
 * OnClose.
 */
#include "csepa_texturegeneralcontrols.h"

#include "csepa_selector.h"
#include "gui_pushbuttonhidecapsule.h"
#include "services/tavicons.h"

#include <QPushButton>
#include <QVBoxLayout>

CSePa_TextureGeneralControls::CSePa_TextureGeneralControls(QWidget *parent, CSePa_Selector *selector)
    : QWidget(parent), m_pSelector(selector)
{
    // Has to run after m_pSelector is initialised, because CreateControls uses it as the receiver
    // of the click connection.
    CreateControls();
}

void CSePa_TextureGeneralControls::CreateControls()
{
    auto *layout = new QVBoxLayout(this);
    auto *holder = new GUI::CPushButtonHideCapsule(this);
    m_pCloseButton = new QPushButton(tr("Schließen"), holder);
    m_pCloseButton->setFixedSize(212, 34);
    m_pCloseButton->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Texture Close Selector")));
    holder->AddObject(m_pCloseButton);
    holder->ShowObject(0);
    layout->addWidget(holder, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pCloseButton, &QPushButton::clicked, m_pSelector, &CSePa_Selector::OnClose);
}
