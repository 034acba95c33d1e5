/*
 * Checks the request, runs the engine's RAW chain from the source buffer into the destination
 * buffer on the worker thread, and leaves the result in two members that can be read once the
 * thread has finished.
 */
#include "crawmodulecalcthread.h"

#include "exposureseries/exposureseries.h"

CRawModuleCalcThread::CRawModuleCalcThread(QObject *parent, const SRawModuleCalcThreadParam &param,
                                           CExposureSeries *series)
    : QThread(parent), m_Param(param), m_pSeries(series)
{
}

void CRawModuleCalcThread::run()
{
    if (m_pSeries == nullptr) {
        m_eOutcome = eNO_SERIES;
        return;
    }
    const SRawModuleImageParam &src = m_Param.m_Source;
    const SRawModuleImageParam &dst = m_Param.m_Destination;
    if (!m_Param.IsValid() || src.m_Size != dst.m_Size) {
        m_eOutcome = eINVALID_PICTURE;
        return;
    }
    // Width and height are taken from the source alone; the size check above makes them valid for
    // the destination too.
    m_iFailure = m_pSeries->CalcRAWAdjustOnBuffer(m_Param.m_Data.GetBlock(), unsigned(src.m_Size.width()),
                                                  unsigned(src.m_Size.height()), src.m_pusBuffer, dst.m_pusBuffer, -1,
                                                  0.0f, 1.0f, 1.0f);
    m_eOutcome = m_iFailure == 0 ? eDONE : eSTEP_FAILED;
}
