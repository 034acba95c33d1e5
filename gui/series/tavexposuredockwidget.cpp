#include "tavexposuredockwidget.h"

TavExposureDockWidget::TavExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags)
{
}

void TavExposureDockWidget::UpdateDisplay(CExposureSeries* series, bool)
{
    m_pDisplayedSeries = series;
}

void TavExposureDockWidget::ClearLabelHighlights() {}

void TavExposureDockWidget::ResetPresetToIndex(int index)
{
    m_iPresetIndex = index;
}
