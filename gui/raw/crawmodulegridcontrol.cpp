/*
 * Builds a checkable grid button beside two sliders and keeps the grid's state in three plain
 * fields. User input goes from the widgets through the slots into the fields, and SigUpdate then
 * asks for a refresh of the control panel. Update goes the other way and writes the fields back to
 * the widgets, so the fields, not the widgets, hold the truth. Init resets just the fields; the
 * widgets follow at the next Update.
 */
#include "crawmodulegridcontrol.h"

#include "crawmodule.h"
#include "crawmodulecontrols.h"

#include "gui_pushbutton.h"
#include "gui_slider.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QSignalBlocker>
#include <QVBoxLayout>

CRawModuleGridControl::CRawModuleGridControl(CRawModuleControls *controls, int iGroup,
                                             const SRawModuleCustomControlDesc &desc)
    : CRawModuleCustomControl(controls, iGroup, desc), m_pControls(controls)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *left = new QVBoxLayout;
    left->setContentsMargins(0, 0, 0, 0);
    auto *right = new QVBoxLayout;
    right->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(left);
    layout->addLayout(right);

    m_pGridButton = new GUI::CPushButton(this, false);
    m_pGridButton->setFixedSize(30, 60);
    m_pGridButton->setFlat(true);
    m_pGridButton->setIcon(RawModuleIcon("RAWadjust_grid"));
    m_pGridButton->setCheckable(true);
    m_pGridButton->setChecked(false);
    m_pGridButton->setToolTip(RawModuleTooltip(tr("tooltip Raw Adjust Window Grid")));
    left->addWidget(m_pGridButton, 0, Qt::AlignLeft | Qt::AlignVCenter);
    connect(m_pGridButton, &QPushButton::toggled, this, &CRawModuleGridControl::OnGridEnable);

    // Builds one slider row, indented by a 26 pixel blank, and adds it to the right column. The
    // slider gets its middle value here, before SigValueChanged is connected, so this first value
    // reaches no slot.
    const auto Row = [this, right](const QString &caption, const QString &tooltip) {
        auto *row = new QHBoxLayout;
        row->setContentsMargins(0, 0, 0, 0);
        row->addWidget(RawModuleBlank(this, 26, 0), 0, Qt::AlignLeft);
        auto *slider = new GUI::CSlider(this, caption, tr("-"), tr("+"));
        slider->SetStyleSheet("stop:0 #3f3f3f, stop:1 #dfdfdf");
        slider->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Maximum);
        slider->SetResetValueFloat(0.5f);
        slider->SetValueFloat(0.5f, true);
        slider->SetSmoothUpdate(true);
        slider->setToolTip(RawModuleTooltip(tooltip));
        row->addWidget(slider);
        right->addLayout(row);
        return slider;
    };
    m_pSizeSlider = Row(tr("Größe"), tr("tooltip Raw Adjust Window Grid Size"));
    connect(m_pSizeSlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridSize);
    m_pOpacitySlider = Row(tr("Sichtbarkeit"), tr("tooltip Raw Adjust Window Grid Visibility"));
    connect(m_pOpacitySlider, &GUI::CSlider::SigValueChanged, this, &CRawModuleGridControl::OnGridOpacity);
}

void CRawModuleGridControl::Init()
{
    m_bGridEnabled = false;
    m_fGridSizeRel = 0.5f;
    m_fGridOpacityRel = 0.5f;
}

void CRawModuleGridControl::Update()
{
    if (m_pGridButton->isChecked() != m_bGridEnabled) {
        // Without the blocker, setChecked would emit toggled and run OnGridEnable, which would
        // send another SigUpdate from inside an update.
        const QSignalBlocker block(m_pGridButton);
        m_pGridButton->setChecked(m_bGridEnabled);
    }
    // The sliders keep their values while the grid is off; they are just locked.
    m_pSizeSlider->SetEnabled(m_bGridEnabled);
    m_pOpacitySlider->SetEnabled(m_bGridEnabled);
    m_pSizeSlider->SetValueFloat(m_fGridSizeRel, true);
    m_pOpacitySlider->SetValueFloat(m_fGridOpacityRel, true);
}

void CRawModuleGridControl::OnGridEnable(bool bState)
{
    m_bGridEnabled = bState;
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleGridControl::OnGridSize()
{
    // The value is stored before the signal, since a receiver that calls Update would otherwise
    // put the old value back on the slider.
    m_fGridSizeRel = m_pSizeSlider->GetValueFloat();
    emit SigUpdate(CRawModule::UpdateControlPanel);
}

void CRawModuleGridControl::OnGridOpacity()
{
    m_fGridOpacityRel = m_pOpacitySlider->GetValueFloat();
    emit SigUpdate(CRawModule::UpdateControlPanel);
}
