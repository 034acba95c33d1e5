// The row above the RAW module's control panel: the histogram of the
// picture the preview shows.
#ifndef CRAWMODULETOPCONTROLS_H
#define CRAWMODULETOPCONTROLS_H

#include "srawmoduleimageparam.h"

#include "gui_globalsectionframe.h"

class CRawModuleHistogramm;

class CRawModuleTopControls : public GUI::CGlobalSectionFrame {
    Q_OBJECT
public:
    explicit CRawModuleTopControls(QWidget *parent);

    void Init();
    void Update() {}
    void UpdateHistogramm(const SRawModuleImageParam &picture);

    CRawModuleHistogramm *m_pHistogramm = nullptr;

signals:
    void SigUpdate(quint32 uiUpdateFlags);
};

#endif
