// The tests' way into the HDR operator dock's private controls and state: each function
// gives the member of the same name (or calls the handler of that name), for
// reading and for setting up a case. The program itself goes through the
// class's public methods.
#ifndef TAVOPERATORDOCK_TESTACCESS_H
#define TAVOPERATORDOCK_TESTACCESS_H

#include "series/tavoperatordockwidget.h"
#include "series/ideghostpeer.h"

#include "testaccess_member.h"

struct TavOperatorDockTestAccess {
    TAV_TEST_MEMBER(m_DeGhost)
    TAV_TEST_MEMBER(m_iLastSigmoidPasses)
    TAV_TEST_MEMBER(m_iOperatorCount)
    TAV_TEST_MEMBER(m_pContextItem)
    TAV_TEST_MEMBER(m_pDepthmapInvertButton)
    TAV_TEST_MEMBER(m_pDepthmapSmoothSlider)
    TAV_TEST_MEMBER(m_pHDRFusionComboBox)
    TAV_TEST_MEMBER(m_pHDRFusionGroupBox)
    TAV_TEST_MEMBER(m_pHDRFusionMetricComboBox)
    TAV_TEST_MEMBER(m_pHDRMode1Button)
    TAV_TEST_MEMBER(m_pHDRMode2Button)
    TAV_TEST_MEMBER(m_pHDRPresetComboBox)
    TAV_TEST_MEMBER(m_pHDRPresetGroupBox)
    TAV_TEST_MEMBER(m_pHDRSmoothingComboBox)
    TAV_TEST_MEMBER(m_pOperatorListWidget)
    TAV_TEST_MEMBER(m_pOperatorStackedWidget)
    TAV_TEST_MEMBER(m_pResetAction)
    TAV_TEST_MEMBER(m_pSigmoidBrightButton)
    TAV_TEST_MEMBER(m_pSigmoidOptimalButton)
    TAV_TEST_MEMBER(m_pSigmoidSlider)
    TAV_TEST_MEMBER(m_pppOperatorSliders)
    TAV_TEST_CALL(comboBoxIndexChanged)
    TAV_TEST_CALL(deGhostGroupBoxClicked)
};

#endif
