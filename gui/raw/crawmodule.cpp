#include "crawmodule.h"

#include "crawmodulecontrols.h"
#include "crawmodulegroupdata.h"
#include "crawmoduleprofilecontrols.h"
#include "crawmodulevaluecontainer.h"

#include "gui_kit.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent)
    : QDialog(parent)
{
    g_pRawModule = this;
    auto* layout = new QHBoxLayout(this);
    auto* middle = new QVBoxLayout;
    layout->addLayout(middle);
    m_pProfileControls = new CRawModuleProfileControls(this);
    middle->addWidget(m_pProfileControls);
    middle->addStretch(1);
    connect(m_pProfileControls, &CRawModuleProfileControls::SigProfileDataSet, this, &CRawModule::OnProfileDataSet);
    // The tables and groups exist before the panel, which builds its
    // default record and its groups from them.
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pGroupData = new CRawModuleGroupData(this);
    m_pControls = new CRawModuleControls(this);
    layout->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
}

void CRawModule::Update(quint32 uiUpdateFlags)
{
    m_pProfileControls->UpdateControls();
    m_pControls->Update((uiUpdateFlags & UpdateControlPanel) != 0);
}

void CRawModule::OnProfileDataSet(bool bOpenModifiedGroups, bool bUpdateImages)
{
    m_Data = m_pProfileControls->GetCurrentProfileData();
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(bOpenModifiedGroups);
    Update(bUpdateImages ? (UpdatePreview | UpdateExposureStrip | UpdateControlPanel) : UpdateControlPanel);
}

void CRawModule::OnResetToDefaults()
{
    if (!GUI::SecurityQuery(this, tr("Einstellungen zurücksetzen"),
                            tr("Sollen alle Einstellungen auf Standardwerte zurückgesetzt werden?"), tr("Ja"),
                            tr("Nein"), true, true))
        return;
    m_Data.CopySettings(m_pControls->m_DefaultData);
    m_pControls->SetResetValues();
    m_pControls->SetOpenModifiedGroups(true);
    Update(UpdatePreview | UpdateExposureStrip | UpdateControlPanel);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    Update(uiUpdateFlags);
}
