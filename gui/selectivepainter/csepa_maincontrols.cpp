/*
 * Builds the navigator, the 1:1 button and the zoom slider and keeps them in step with the canvas.
 * The zoom itself lives in the canvas image: OnZoom() sends the slider's value there and Update()
 * reads it back, so zoom changes made elsewhere show here too.
 */
#include "csepa_maincontrols.h"

#include "csepa_image.h"
#include "csepa_radar.h"
#include "gui_slider.h"
#include "services/tavicons.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

CSePa_MainControls::CSePa_MainControls(CSelectivePainter *window)
    : CSePa_ControlBase<GUI::CGlobalSectionFrame>(window), m_pWindow2(window)
{
    setFixedWidth(350);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    auto *layout = new QVBoxLayout(this);
    m_pRadar = new CSePa_Radar(window);
    m_pRadar->setParent(this);
    m_pRadar->setFixedSize(324, 243);
    layout->addWidget(m_pRadar, 4, Qt::AlignHCenter);
    auto *row = new QHBoxLayout;
    layout->addSpacing(6);
    m_p1To1 = new QPushButton(this);
    m_p1To1->setFixedSize(30, 30);
    m_p1To1->setIcon(TavIcons::Icon(QStringLiteral("SP_1zu1")));
    m_p1To1->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window 1-Zu-1 Zoom")));
    row->addWidget(m_p1To1, 0, Qt::AlignLeft);
    // The image is looked up at each press, not captured, so it need not exist yet when this panel
    // is built.
    connect(m_p1To1, &QPushButton::pressed, this, [this] { m_pWindow->CentralControls()->Image()->OnZoom1To1(); });
    m_pZoom = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"), QString(), 0, 100, -1);
    m_pZoom->SetStyleSheet(QStringLiteral("stop:0 #3f3f3f, stop:1 #bfbfbf"));
    m_pZoom->setFixedWidth(276);
    m_pZoom->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    m_pZoom->setToolTip(TavIcons::ToolTip(tr("tooltip Selective Painter Window Zoom")));
    m_pZoom->SetResetValueFloat(0.0f);
    m_pZoom->SetSmoothUpdate(true);
    connect(m_pZoom, &GUI::CSlider::SigValueChanged, this, &CSePa_MainControls::OnZoom);
    row->addWidget(m_pZoom, 0, Qt::AlignRight);
    layout->addLayout(row);
    layout->addSpacing(2);
}

void CSePa_MainControls::Init()
{
    // Exit() runs first, so that a repeated Init() starts the navigator afresh.
    Exit();
    m_pRadar->Init();
}

void CSePa_MainControls::Exit() { m_pRadar->Exit(); }

void CSePa_MainControls::OnZoom()
{
    m_pWindow->CentralControls()->Image()->SetZoomStrengthRel(m_pZoom->GetValueFloat());
}

void CSePa_MainControls::Update(quint32 flags)
{
    m_pRadar->Update(flags);
    const CSePa_Image *image = m_pWindow->CentralControls()->Image();
    m_pZoom->SetValueFloat(image->GetZoomStrengthRel(), true);
    // At 1:1 there is nothing left for the button to do, so it is disabled.
    m_p1To1->setEnabled(!image->Is1To1Zoom());
    // The qualified name is needed because Update(quint32) hides the base class's Update().
    CSePa_ControlBase<GUI::CGlobalSectionFrame>::Update();
}
