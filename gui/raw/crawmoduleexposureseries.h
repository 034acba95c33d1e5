// The RAW module's exposure strip: one entry per real exposure of the
// series; a click chooses the exposure the preview shows.
#ifndef CRAWMODULEEXPOSURESERIES_H
#define CRAWMODULEEXPOSURESERIES_H

#include "srawmoduledata.h"

#include "gui_scrollarea.h"

#include <QVector>

class CRawModuleExposure;
class QSignalMapper;
class QVBoxLayout;
class TavDocument;

class CRawModuleExposureSeries : public GUI::CScrollArea {
    Q_OBJECT
public:
    // document: the open document whose exposures the strip lists; null
    // lists none.
    CRawModuleExposureSeries(QWidget *parent, TavDocument *document);

    void Init();
    void Exit();
    void Update(bool bRecalculate, const SRawModuleData &data);
    void AdjustScrollAera();
    void DeselectAll();
    void SelectExposure(int iIdx);
    int GetSelectedExposureIdx() const;
    int GetSelectedExposureSourceIdx() const;
    int GetNumExposures() const { return m_vpEntries.size(); }
    int GetNumNeedsCalc() const;
    CRawModuleExposure *GetEntry(int iIdx) const { return m_vpEntries.value(iIdx, nullptr); }

signals:
    void SigUpdate(quint32 uiUpdateFlags);

private slots:
    void OnExposureClicked(int iIdx);
    void OnSliderValueChanged(int iValue);

protected:
    void showEvent(QShowEvent *event) override;

private:
    TavDocument *m_pDocument = nullptr;
    QVector<CRawModuleExposure *> m_vpEntries;
    QVBoxLayout *m_pLayout = nullptr;
    QSignalMapper *m_pMapper = nullptr;
};

#endif
