/*
 * Offers a database button that reveals the load, save and reset buttons beside it. Clicking it
 * sets m_bSetControlsShown, and the pointer leaving the widget or the widget being shown again
 * clears it; Update then derives what is visible and enabled from that flag and from the selector.
 * The three actions themselves are carried out by slots of the selector.
 */
#include "csepa_texturedatabasecontrols.h"
#include "mp_log.h"

#include "csepa_selector.h"
#include "gui_pushbuttonhidecapsule.h"
#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>

#include <cstdio>

CSePa_TextureDatabaseControls::CSePa_TextureDatabaseControls(QWidget *parent, CSePa_Selector *selector)
    : QWidget(parent), m_pSelector(selector)
{
    // Has to come before Update, which uses the buttons and holders created here.
    CreateControls();
    Update();
}

void CSePa_TextureDatabaseControls::CreateControls()
{
    auto *layout = new QHBoxLayout(this);
    const Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter;

    auto *holder = new GUI::CPushButtonHideCapsule(this);
    m_pDatabaseButton = new QPushButton(tr("Texturdatenbank"), holder);
    m_pDatabaseButton->setIcon(TavIcons::Icon(QStringLiteral("SP_tdb")));
    m_pDatabaseButton->setFixedSize(212, 34);
    m_pDatabaseButton->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Texture Database Controls")));
    holder->AddObject(m_pDatabaseButton);
    holder->ShowObject(0);
    layout->addWidget(holder, 0, align);
    connect(m_pDatabaseButton, &QPushButton::clicked, this, &CSePa_TextureDatabaseControls::OnShowSetControls);
    layout->addSpacing(17);

    // Button and capsule are passed as references to pointers, so the call fills the members that
    // Update works on.
    auto add = [&](const char *icon, const QString &tooltip, QPushButton *&button,
                   GUI::CPushButtonHideCapsule *&capsule, void (CSePa_Selector::*slot)()) {
        capsule = new GUI::CPushButtonHideCapsule(this);
        button = new QPushButton(capsule);
        button->setIcon(TavIcons::Icon(QString::fromLatin1(icon)));
        button->setFixedSize(68, 34);
        button->setToolTip(TavIcons::ToolTip(tooltip));
        capsule->AddObject(button);
        layout->addWidget(capsule, 0, align);
        connect(button, &QPushButton::clicked, m_pSelector, slot);
    };
    add("SP_tdb_load", tr("tooltip Selective Painter Window Texture Load Database"), m_pLoadButton, m_pLoadHolder,
        &CSePa_Selector::OnLoadSet);
    add("SP_tdb_save", tr("tooltip Selective Painter Window Texture Save Database"), m_pSaveButton, m_pSaveHolder,
        &CSePa_Selector::OnSaveSet);
    add("SP_tdb_default", tr("tooltip Selective Painter Window Texture Reset Database"), m_pResetButton, m_pResetHolder,
        &CSePa_Selector::OnResetSet);
}

void CSePa_TextureDatabaseControls::ShowSetControls(bool show)
{
    qCDebug(lcTrace, "CSePa_TextureDatabaseControls::ShowSetControls(): %d", show ? 1 : 0);
    m_bSetControlsShown = show;
    Update();
}

// Also called by the selector after it has refreshed its grid, because Save and Reset depend on
// whether a user texture exists. The database button stays in place while the set is open and is
// merely disabled. ShowObject takes the index of the object to show, and -1 hides the button.
void CSePa_TextureDatabaseControls::Update()
{
    m_pDatabaseButton->setEnabled(!m_bSetControlsShown);
    for (GUI::CPushButtonHideCapsule *holder : {m_pLoadHolder, m_pSaveHolder, m_pResetHolder})
        holder->ShowObject(m_bSetControlsShown ? 0 : -1);
    const bool any = m_pSelector && m_pSelector->AnyUserTexture();
    m_pLoadButton->setEnabled(true);
    m_pSaveButton->setEnabled(any);
    m_pResetButton->setEnabled(any);
}

void CSePa_TextureDatabaseControls::OnShowSetControls() { ShowSetControls(true); }

void CSePa_TextureDatabaseControls::OnHideSetControls() { ShowSetControls(false); }

void CSePa_TextureDatabaseControls::leaveEvent(QEvent *event)
{
    OnHideSetControls();
    QWidget::leaveEvent(event);
}

// The selector may have been hidden with the set open, so it is closed again here and does not
// rely on a leave event.
void CSePa_TextureDatabaseControls::showEvent(QShowEvent *event)
{
    OnHideSetControls();
    QWidget::showEvent(event);
}
