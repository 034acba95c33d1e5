/*
 * Builds the right-aligned button row that ends the comparison. Both buttons are wired straight to
 * the window's OnDiscard and OnAccept, so this widget keeps no state of its own and decides
 * nothing. The text getters are used once, during construction.
 */
#include "csure_pagecontrols.h"

#include "csrcomparewindow.h"
#include "gui_kit.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QSpacerItem>

CSuRe_PageControls::CSuRe_PageControls(CSRCompareWindow *window) : QWidget(window)
{
    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    auto *layout = new QHBoxLayout(this);
    // The expanding spacer takes the spare width and pushes the buttons to the right edge.
    layout->addItem(new QSpacerItem(1, 1, QSizePolicy::MinimumExpanding, QSizePolicy::Fixed));
    m_pDiscard = new QPushButton(GetDiscardText(), this);
    m_pDiscard->setFixedSize(212, 34);
    m_pDiscard->setToolTip(GetDiscardTooltip());
    // An explicit hide outlasts the showing of the parent row, so the button stays out of sight
    // until show is called on it. Its click is connected all the same.
    m_pDiscard->hide();
    connect(m_pDiscard, &QPushButton::clicked, window, &CSRCompareWindow::OnDiscard);
    layout->addWidget(m_pDiscard);
    m_pAccept = new QPushButton(GetAcceptText(), this);
    m_pAccept->setFixedSize(212, 34);
    m_pAccept->setToolTip(GetAcceptTooltip());
    connect(m_pAccept, &QPushButton::clicked, window, &CSRCompareWindow::OnAccept);
    layout->addWidget(m_pAccept);
}

QString CSuRe_PageControls::GetAcceptText() const { return tr("Compare Window Accept"); }
QString CSuRe_PageControls::GetDiscardText() const { return tr("Compare Window Discard"); }
QString CSuRe_PageControls::GetAcceptTooltip() const { return GUI::TooltipFrame(tr("tooltip Compare Window Accept")); }
QString CSuRe_PageControls::GetDiscardTooltip() const
{
    return GUI::TooltipFrame(tr("tooltip Compare Window Discard"));
}

void CSuRe_PageControls::showEvent(QShowEvent *event) { QWidget::showEvent(event); }
