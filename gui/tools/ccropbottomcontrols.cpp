#include "gui_style.h"
#include "ccropbottomcontrols.h"

#include "ccroplabel.h"
#include "ccropwindow.h"
#include "gui_kit.h"
#include "ikithost.h"

#include <QHBoxLayout>
#include <QPushButton>

CCropBottomControls::CCropBottomControls(CCropWindow *window)
    : GUI::CGlobalSectionFrame(window), m_pCropWindow(window), m_pResetButton(nullptr), m_pAcceptButton(nullptr),
      m_pCancelButton(nullptr)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    CreateControls(layout);
}

void CCropBottomControls::CreateControls(QHBoxLayout *layout)
{
    layout->addSpacing(GUI::AdjustWidth(6));
    m_pResetButton = new QPushButton(tr("Reset"), this);
    m_pResetButton->setFixedSize(212, 34);
    m_pResetButton->setToolTip(GUI::TooltipFrame(tr("tooltip Crop Window Reset")));
    connect(m_pResetButton, &QPushButton::clicked, m_pCropWindow, &CCropWindow::OnResetClicked);
    layout->addWidget(m_pResetButton, 1, Qt::AlignLeft);
    if (m_pCropWindow->m_eMode == CCropWindow::eMODE_EXPOSURE_SERIES)
        CreateControlsB(layout);
    else
        CreateControlsA(layout);
    layout->addSpacing(GUI::AdjustWidth(6));
}

void CCropBottomControls::CreateControlsA(QHBoxLayout *layout)
{
    AddAcceptAndCancel(layout, tr("Speichern"), tr("tooltip Crop Window Speichern"),
                       tr("tooltip Crop Window Abbrechen"), false);
}

void CCropBottomControls::CreateControlsB(QHBoxLayout *layout)
{
    AddAcceptAndCancel(layout, tr("Übernehmen"), tr("tooltip Crop Window Exposure Series Übernehmen"),
                       tr("tooltip Crop Window Exposure Series Abbrechen"), true);
}

void CCropBottomControls::AddAcceptAndCancel(QHBoxLayout *layout, const QString &accept, const QString &acceptTip,
                                             const QString &cancelTip, bool keepAccept)
{
    auto *acceptButton = new QPushButton(accept, this);
    acceptButton->setFixedSize(212, 34);
    acceptButton->setToolTip(GUI::TooltipFrame(acceptTip));
    if (IKitHost::Current())
        GUI::CStyle::SetButtonStyleApply(acceptButton);
    connect(acceptButton, &QPushButton::clicked, m_pCropWindow, &CCropWindow::OnAccept);
    layout->addWidget(acceptButton, 1, Qt::AlignRight);
    if (keepAccept)
        m_pAcceptButton = acceptButton;

    m_pCancelButton = new QPushButton(tr("Abbrechen"), this);
    m_pCancelButton->setFixedSize(212, 34);
    m_pCancelButton->setToolTip(GUI::TooltipFrame(cancelTip));
    if (IKitHost::Current())
        GUI::CStyle::SetButtonStyleCancel(m_pCancelButton);
    connect(m_pCancelButton, &QPushButton::clicked, m_pCropWindow, &CCropWindow::OnReject);
    layout->addWidget(m_pCancelButton, 0, Qt::AlignRight);
}

void CCropBottomControls::UpdateControls()
{
    if (m_pCropWindow->m_eMode == CCropWindow::eMODE_EXPOSURE_SERIES && m_pAcceptButton)
        m_pAcceptButton->setEnabled(m_pCropWindow->Label()->HasSelection());
}
