/*
 * Builds a fixed-width section holding one centred button and connects its click directly to the
 * window's OnClose; the button is a child of this panel, so Qt deletes it together with the panel.
 */
#include "csepa_pagecontrols.h"

#include "services/tavicons.h"

#include <QPushButton>
#include <QVBoxLayout>

CSePa_PageControls::CSePa_PageControls(CSelectivePainter *window) : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 14, 12, 18);
    m_pClose = new QPushButton(tr("Schließen"), this);
    m_pClose->setFixedSize(330, 34);
    m_pClose->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Close")));
    layout->addWidget(m_pClose, 0, Qt::AlignHCenter);
    connect(m_pClose, &QPushButton::clicked, window, &CSelectivePainter::OnClose);
}
