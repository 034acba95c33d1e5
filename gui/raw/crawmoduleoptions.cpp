/*
 * Builds the preview options and carries their state between the widgets, the preview canvas and
 * the module. A user change arrives in a slot, is stored here or handed to the canvas, and is then
 * announced with SigUpdate. UpdateControls goes the other way and brings the widgets in line with
 * the stored flag and the canvas.
 */
#include "crawmoduleoptions.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"
#include "crawmoduleimage.h"

#include "gui_kit.h"
#include "gui_pushbutton.h"
#include "gui_slider.h"

#include <QHBoxLayout>
#include <QIcon>

CRawModuleOptions::CRawModuleOptions(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QHBoxLayout(this);
    GUI::AdjustLayout(layout);
    QMargins m = layout->contentsMargins();
    // Clamped so that a small default margin cannot turn negative: a top margin of 4 gives 0, one
    // of 10 gives 4.
    m.setTop(qMax(m.top() - 6, 0));
    m.setBottom(qMax(m.bottom() - 12, 0));
    layout->setContentsMargins(m);
    layout->addSpacing(6);
    m_pSmoothButton = new GUI::CPushButton(this, false);
    m_pSmoothButton->setFixedSize(30, 30);
    m_pSmoothButton->setIcon(RawModuleIcon("RAWDisplayQuality"));
    m_pSmoothButton->setCheckable(true);
    m_pSmoothButton->setToolTip(GUI::TooltipFrame(tr("tooltip Raw Adjust Window Smooth Transform")));
    layout->addWidget(m_pSmoothButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pSmoothButton, &QPushButton::toggled, this, &CRawModuleOptions::OnSmoothTransformEnable);
    layout->addSpacing(10);
    m_pZoomSlider = new GUI::CSlider(this, tr("Zoom"), tr("-"), tr("+"));
    m_pZoomSlider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
    m_pZoomSlider->SetStyleSheet("stop:0 #3f3f3f, stop:1 #bfbfbf");
    m_pZoomSlider->SetResetValueFloat(0.0f);
    m_pZoomSlider->SetValueFloat(0.5f, true);
    m_pZoomSlider->SetSmoothUpdate(true);
    m_pZoomSlider->setToolTip(GUI::TooltipFrame(tr("tooltip Raw Adjust Window Zoom")));
    layout->addWidget(m_pZoomSlider);
    connect(m_pZoomSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleOptions::OnZoom);
    layout->addSpacing(6);
}

// Sets the flag only; the button shows it after the next UpdateControls.
void CRawModuleOptions::Init() { m_bSmoothTransform = true; }

void CRawModuleOptions::UpdateControls()
{
    if (m_pSmoothButton->isChecked() != m_bSmoothTransform) {
        // Without the blocker setChecked would emit toggled, and OnSmoothTransformEnable would
        // send SigUpdate out of a mere refresh.
        const QSignalBlocker block(m_pSmoothButton);
        m_pSmoothButton->setChecked(m_bSmoothTransform);
    }
    const CRawModuleImage *canvas = g_pRawModule ? g_pRawModule->GetImage() : nullptr;
    if (canvas == nullptr)
        return;
    m_pZoomSlider->SetValueFloat(canvas->GetZoomStrengthRel(), true);
    m_pZoomSlider->SetEnabled(canvas->IsZoomEnabled());
}

void CRawModuleOptions::OnSmoothTransformEnable(bool bState)
{
    // Stored before the signal, so that a receiver calling IsSmoothTransform gets the new state.
    m_bSmoothTransform = bState;
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleOptions::OnZoom()
{
    if (CRawModuleImage *canvas = g_pRawModule ? g_pRawModule->GetImage() : nullptr)
        canvas->SetZoomStrengthRel(m_pZoomSlider->GetValueFloat());
    // Sent even when there was no canvas to take the value.
    emit SigUpdate(CRawModule::UpdateControlPanel);
}
