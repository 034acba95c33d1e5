#include "crawmodule.h"

#include "crawmodulecontrols.h"
#include "crawmodulegroupdata.h"
#include "crawmodulevaluecontainer.h"

#include <QHBoxLayout>

CRawModule* g_pRawModule = nullptr;

CRawModule::CRawModule(QWidget* parent)
    : QDialog(parent)
{
    g_pRawModule = this;
    // The tables and groups exist before the panel, which builds its
    // default record and its groups from them.
    m_pValueContainer = new CRawModuleValueContainer(this);
    m_pGroupData = new CRawModuleGroupData(this);
    auto* layout = new QHBoxLayout(this);
    m_pControls = new CRawModuleControls(this);
    layout->addWidget(m_pControls);
    connect(m_pControls, &CRawModuleControls::SigUpdate, this, &CRawModule::OnUpdate);
}

void CRawModule::Update(quint32 uiUpdateFlags)
{
    m_pControls->Update((uiUpdateFlags & UpdateControlPanel) != 0);
}

void CRawModule::OnUpdate(quint32 uiUpdateFlags)
{
    Update(uiUpdateFlags);
}
