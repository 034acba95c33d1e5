/*
 * Fills a scrolling strip with one clickable thumbnail entry per usable exposure of the document
 * and keeps one of them selected. Init rebuilds the entries and starts with the master selected;
 * from then on a click travels from the entry through the signal mapper to OnExposureClicked,
 * which moves the selection and asks for an update. Update passes the data on to the entries while
 * the strip is visible. Two numberings run side by side: an entry's position in m_vpEntries and
 * its source index in the series.
 */
#include "crawmoduleexposureseries.h"

#include "crawmoduleexposure.h"
#include "document/tavdocument.h"

#include "gui_kit.h"
#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QScrollBar>
#include <QSignalMapper>
#include <QVBoxLayout>

CRawModuleExposureSeries::CRawModuleExposureSeries(QWidget *parent, TavDocument *document)
    : GUI::CScrollArea(parent, true), m_pDocument(document)
{
    setFixedWidth(222);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::MinimumExpanding);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
    auto *inner = new QWidget(this);
    m_pLayout = new QVBoxLayout(inner);
    GUI::AdjustLayout(m_pLayout);
    m_pLayout->setSizeConstraint(QLayout::SetFixedSize);
    setWidget(inner);
    m_pMapper = new QSignalMapper(this);
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, &CRawModuleExposureSeries::OnSliderValueChanged);
    connect(m_pMapper, &QSignalMapper::mappedInt, this, &CRawModuleExposureSeries::OnExposureClicked);
}

void CRawModuleExposureSeries::Exit()
{
    while (!m_vpEntries.isEmpty()) {
        CRawModuleExposure *e = m_vpEntries.takeFirst();
        m_pMapper->removeMappings(e);
        m_pLayout->removeWidget(e);
        delete e;
    }
}

void CRawModuleExposureSeries::Init()
{
    Exit();
    const CExposureSeries *series = m_pDocument ? m_pDocument->ExposureSeries() : nullptr;
    if (series) {
        const QVector<CExposure *> &list = series->GetExposures();
        for (int i = 0; i < list.size(); ++i) {
            const CExposure *x = list[i];
            if (x == nullptr || x->m_bSynthetic)
                continue;
            auto *e = new CRawModuleExposure(this, m_pDocument);
            // The source index counts the skipped exposures too: with a synthetic exposure first
            // and two real ones after it, entries 0 and 1 carry the source indices 1 and 2.
            e->SetSourceIdx(unsigned(i));
            e->SetMaster(x == series->GetMaster());
            m_pLayout->addWidget(e);
            m_vpEntries.append(e);
        }
    }
    for (int k = 0; k < m_vpEntries.size(); ++k) {
        CRawModuleExposure *e = m_vpEntries[k];
        m_pMapper->setMapping(e, k);
        connect(e, &CRawModuleExposure::SigClicked, m_pMapper, qOverload<>(&QSignalMapper::map));
        if (e->IsMaster())
            SelectExposure(k);
    }
    // A single exposure leaves nothing to choose, so the strip hides.
    setVisible(m_vpEntries.size() > 1);
}

void CRawModuleExposureSeries::Update(bool bRecalculate, const SRawModuleData &data)
{
    // A hidden strip spends no time on thumbnails; its entries get nothing until an Update that
    // finds it visible.
    if (!isVisible())
        return;
    for (CRawModuleExposure *e : m_vpEntries)
        e->Update(bRecalculate, data);
}

void CRawModuleExposureSeries::AdjustScrollAera()
{
    const int k = GetSelectedExposureIdx();
    if (k >= 0) {
        // Starting from the bottom makes ensureWidgetVisible scroll upwards, so an entry above the
        // view comes to rest about 50 pixels below the top edge.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
        ensureWidgetVisible(m_vpEntries[k], 50, 50);
    } else {
        verticalScrollBar()->setValue(verticalScrollBar()->minimum());
    }
}

void CRawModuleExposureSeries::DeselectAll()
{
    for (CRawModuleExposure *e : m_vpEntries)
        e->Select(false);
}

void CRawModuleExposureSeries::SelectExposure(int iIdx)
{
    if (iIdx < 0 || iIdx >= m_vpEntries.size())
        return;
    DeselectAll();
    m_vpEntries[iIdx]->Select(true);
}

int CRawModuleExposureSeries::GetSelectedExposureIdx() const
{
    for (int k = 0; k < m_vpEntries.size(); ++k)
        if (m_vpEntries[k]->IsSelected())
            return k;
    return -1;
}

int CRawModuleExposureSeries::GetSelectedExposureSourceIdx() const
{
    const int k = GetSelectedExposureIdx();
    return k < 0 ? -1 : int(m_vpEntries[k]->GetSourceIdx());
}

int CRawModuleExposureSeries::GetNumNeedsCalc() const
{
    int n = 0;
    for (const CRawModuleExposure *e : m_vpEntries)
        n += e->NeedsCalc() ? 1 : 0;
    return n;
}

void CRawModuleExposureSeries::OnExposureClicked(int iIdx)
{
    SelectExposure(iIdx);
    emit SigUpdate(1u | 4u);
}

void CRawModuleExposureSeries::OnSliderValueChanged(int)
{
    // Scrolling asks for an update only while some entry still reports NeedsCalc; otherwise each
    // scroll step would trigger one.
    if (GetNumNeedsCalc() > 0)
        emit SigUpdate(4u);
}

void CRawModuleExposureSeries::showEvent(QShowEvent *event)
{
    AdjustScrollAera();
    GUI::CScrollArea::showEvent(event);
}
