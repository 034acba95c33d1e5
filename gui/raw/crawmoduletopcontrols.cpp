/*
 * Lays out a frame of fixed width around one histogram widget and forwards Init and
 * UpdateHistogramm to it.
 */
#include "crawmoduletopcontrols.h"

#include "crawmodulehistogramm.h"

#include <QVBoxLayout>

CRawModuleTopControls::CRawModuleTopControls(QWidget *parent) : GUI::CGlobalSectionFrame(parent)
{
    setFixedWidth(440);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    QMargins m = layout->contentsMargins();
    // Takes 12 pixels off the style's bottom margin but stops at zero: 20 becomes 8, and 9 becomes
    // 0.
    m.setBottom(qMax(m.bottom() - 12, 0));
    layout->setContentsMargins(m);
    m_pHistogramm = new CRawModuleHistogramm(QSize(416, 166), this);
    layout->addWidget(m_pHistogramm, 0, Qt::AlignHCenter);
}

void CRawModuleTopControls::Init() { m_pHistogramm->Init(); }

void CRawModuleTopControls::UpdateHistogramm(const SRawModuleImageParam &picture) { m_pHistogramm->Update(picture); }
