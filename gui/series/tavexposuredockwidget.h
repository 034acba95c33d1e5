// Stand-in until this window is built: the final class name, the
// constructor the main window calls and the signals it connects.
#ifndef TAVEXPOSUREDOCKWIDGET_H
#define TAVEXPOSUREDOCKWIDGET_H

#include "tavdockwidget.h"

#include <QString>

class CExposure;
class CExposureSeries;

class TavExposureDockWidget : public TavDockWidget
{
    Q_OBJECT
public:
    TavExposureDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());

    // Lists the exposures of the series (null: none).
    void UpdateDisplay(CExposureSeries* series, bool flag);
    // No exposure label is highlighted any more.
    void ClearLabelHighlights();
    // Selects the weight preset at the index.
    void ResetPresetToIndex(int index);

    // What the list shows, until the list itself is built.
    CExposureSeries* m_pDisplayedSeries = nullptr;
    int m_iPresetIndex = 0;

signals:
    // The user's requests on one exposure of the list.
    void activateExposure(CExposure* pExposure, bool bActive);
    void syntheticExposure(CExposure* pExposure);
    void deleteExposure(CExposure* pExposure);
    void displayExposureColour(CExposure* pExposure);
    void displayExposureWeightmap(CExposure* pExposure);
    void globalWeightChanged(CExposure* pExposure, float fGlobalWeight);
    void synExposureValueChanged(CExposure* pExposure, float fExposureValue);

public slots:
    void GetInfoText(QString& text) override { text.clear(); }
};

#endif
