/*
 * Frames one thumbnail with a title and a master mark, and can be returned to an empty state
 * through Init. Calculation requests and the pending state are passed straight to the thumbnail,
 * while the selection, master flag and source index are kept here. The setters for master and
 * index only store their value; showEvent and UpdateTitle bring it to the screen.
 */
#include "crawmoduleexposure.h"

#include "crawmodule.h"
#include "crawmoduleexposurelabel.h"
#include "crawmoduleexposureseries.h"
#include "document/tavdocument.h"

#include "gui_kit.h"
#include "exposureseries/exposureseries.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

CRawModuleExposure::CRawModuleExposure(CRawModuleExposureSeries *strip, TavDocument *document)
    : QGroupBox(strip), m_pStrip(strip), m_pDocument(document)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    GUI::AdjustLayout(layout);
    m_pThumbnail = new CRawModuleExposureLabel(this, m_pDocument);
    layout->addWidget(m_pThumbnail, 0, Qt::AlignHCenter);
    m_pMasterLabel = new QLabel(tr("Masterbild"), this);
    layout->addWidget(m_pMasterLabel, 0, Qt::AlignLeft);
    if (g_pRawModule)
        connect(m_pThumbnail, &CRawModuleLabel::SigUpdate, g_pRawModule, &CRawModule::OnUpdate);
    setStyleSheet("QGroupBox { margin-top: 8px; }");
    Init();
}

void CRawModuleExposure::Init()
{
    Exit();
    m_bSelected = false;
    m_bMaster = false;
    // The largest unsigned value fails the range test in UpdateTitle, so the placeholder title
    // stays until a real index is set.
    m_uiSourceIdx = unsigned(-1);
    m_pThumbnail->Init();
    m_pMasterLabel->hide();
    setTitle("___EMPTY___");
}

void CRawModuleExposure::Exit() { m_pThumbnail->Exit(); }

void CRawModuleExposure::Select(bool bSelected)
{
    m_bSelected = bSelected;
    // The thumbnail draws the selection frame and reads IsSelected from this entry, so it is the
    // widget to repaint.
    m_pThumbnail->update();
}

bool CRawModuleExposure::NeedsCalc() const { return m_pThumbnail->NeedsCalc(); }

void CRawModuleExposure::Update(bool bRecalculate, const SRawModuleData &data)
{
    m_pThumbnail->Update(bRecalculate, data);
}

void CRawModuleExposure::UpdateTitle()
{
    const CExposureSeries *series = m_pDocument ? m_pDocument->ExposureSeries() : nullptr;
    if (series == nullptr || m_uiSourceIdx >= unsigned(series->GetExposures().size()))
        return;
    const QString name = series->GetFileName(int(m_uiSourceIdx));
    // The shortened text depends on the current width, which is why resizeEvent calls this again;
    // the tooltip keeps the whole name.
    setTitle(GUI::TruncateString(name, "...", font(), width()));
    setToolTip(GUI::TooltipFrame(name));
}

void CRawModuleExposure::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        emit SigClicked();
    QGroupBox::mousePressEvent(event);
}

void CRawModuleExposure::resizeEvent(QResizeEvent *event)
{
    UpdateTitle();
    QGroupBox::resizeEvent(event);
}

void CRawModuleExposure::showEvent(QShowEvent *event)
{
    m_pMasterLabel->setVisible(m_bMaster);
    UpdateTitle();
    QGroupBox::showEvent(event);
}
