// The one background calculation of the RAW module's previews: applies the
// record's value block to a 16-bit RGB picture through the engine's RAW
// chain. It never touches a widget; its outcome is read on the GUI thread
// after finished().
#ifndef CRAWMODULECALCTHREAD_H
#define CRAWMODULECALCTHREAD_H

#include "srawmoduleimageparam.h"

#include <QThread>

class CExposureSeries;

class CRawModuleCalcThread : public QThread {
public:
    // How the calculation ended.
    enum EOutcome {
        eNOT_RUN = 0,     // run() has not ended yet
        eDONE,            // the chain ran to its end
        eSTEP_FAILED,     // the chain ran, one of its steps reported a failure
        eNO_SERIES,       // no series to calculate with
        eINVALID_PICTURE, // null buffer, empty or unequal sizes
    };

    // The series is taken on the GUI thread, when the calculation is asked
    // for, so the worker never reads the document; null: no series.
    CRawModuleCalcThread(QObject *parent, const SRawModuleCalcThreadParam &param, CExposureSeries *series);

    EOutcome GetOutcome() const { return m_eOutcome; }
    int GetFailure() const { return m_iFailure; }

protected:
    void run() override;

private:
    SRawModuleCalcThreadParam m_Param;
    CExposureSeries *m_pSeries = nullptr;
    EOutcome m_eOutcome = eNOT_RUN;
    int m_iFailure = 0;
};

#endif
