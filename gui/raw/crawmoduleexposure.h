// One entry of the RAW module's exposure strip: a thumbnail with the
// exposure's file name as its title and a mark for the master exposure.
#ifndef CRAWMODULEEXPOSURE_H
#define CRAWMODULEEXPOSURE_H

#include "srawmoduledata.h"

#include <QGroupBox>

class CRawModuleExposureLabel;
class CRawModuleExposureSeries;
class QLabel;
class TavDocument;

class CRawModuleExposure : public QGroupBox {
    Q_OBJECT
public:
    // document: the open document the entry's exposure belongs to.
    CRawModuleExposure(CRawModuleExposureSeries *strip, TavDocument *document);

    void Init();
    void Exit();
    void SetMaster(bool bMaster) { m_bMaster = bMaster; }
    bool IsMaster() const { return m_bMaster; }
    void SetSourceIdx(unsigned int uiIdx) { m_uiSourceIdx = uiIdx; }
    unsigned int GetSourceIdx() const { return m_uiSourceIdx; }
    void Select(bool bSelected);
    bool IsSelected() const { return m_bSelected; }
    bool NeedsCalc() const;
    void Update(bool bRecalculate, const SRawModuleData &data);
    void UpdateTitle();

    CRawModuleExposureLabel *m_pThumbnail = nullptr;
    QLabel *m_pMasterLabel = nullptr;

signals:
    void SigClicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    CRawModuleExposureSeries *m_pStrip;
    TavDocument *m_pDocument;
    bool m_bSelected = false;
    bool m_bMaster = false;
    unsigned int m_uiSourceIdx = unsigned(-1);
};

#endif
