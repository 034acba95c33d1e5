// The tests' way into the RAW development window's private controls: each
// function gives the member of the same name (or calls the handler of that
// name), for reading and for setting up a case. The program itself goes
// through the window's public methods.
#ifndef TAVRAWDEVELOPMENTWINDOW_TESTACCESS_H
#define TAVRAWDEVELOPMENTWINDOW_TESTACCESS_H

#include "raw/tavrawdevelopmentwindow.h"
#include "series/ideghostpeer.h"

#include "testaccess_member.h"

struct TavRAWDevelopmentWindowTestAccess {
    TAV_TEST_MEMBER(m_DeGhost)
    TAV_TEST_MEMBER(m_apAlignmentQualityButtons)
    TAV_TEST_MEMBER(m_apDenoiseQualityButtons)
    TAV_TEST_MEMBER(m_apImageTypeButtons)
    TAV_TEST_MEMBER(m_bConfirmed)
    TAV_TEST_MEMBER(m_fWhiteBalanceTemperature)
    TAV_TEST_MEMBER(m_pAlignmentAlignGeneticCheckBox)
    TAV_TEST_MEMBER(m_pAlignmentGroupBox)
    TAV_TEST_MEMBER(m_pAlignmentZoomCheckBox)
    TAV_TEST_MEMBER(m_pColorspaceComboBox)
    TAV_TEST_MEMBER(m_pColorspaceGroupBox)
    TAV_TEST_MEMBER(m_pConfirmButton)
    TAV_TEST_MEMBER(m_pDefaultButton)
    TAV_TEST_MEMBER(m_pDenoiseGroupBox)
    TAV_TEST_MEMBER(m_pDenoiseSlider)
    TAV_TEST_MEMBER(m_pOptimizeDarkGreyCheckBox)
    TAV_TEST_MEMBER(m_pOptimizeExposureCheckBox)
    TAV_TEST_MEMBER(m_pOptimizeGroupBox)
    TAV_TEST_MEMBER(m_pOptimizeLightsCheckBox)
    TAV_TEST_MEMBER(m_pOptimizeUseSensorDataCheckBox)
    TAV_TEST_MEMBER(m_pOrientationCheckBox)
    TAV_TEST_MEMBER(m_pRAWOptimizeCheckBox)
    TAV_TEST_MEMBER(m_pRAWOptionsGroupBox)
    TAV_TEST_MEMBER(m_pScaleComboBox)
    TAV_TEST_MEMBER(m_pScaleSpinBox)
    TAV_TEST_MEMBER(m_pShowAgainCheckBox)
    TAV_TEST_MEMBER(m_pWhiteBalanceColorLabel)
    TAV_TEST_MEMBER(m_pWhiteBalanceGroupBox)
    TAV_TEST_MEMBER(m_pWhiteBalanceListWidget)
    TAV_TEST_MEMBER(m_pWhiteBalanceSpinBox)
    TAV_TEST_CALL(DeGhostDockOrLog)
    TAV_TEST_CALL(confirmClicked)
    TAV_TEST_CALL(deGhostLocalClicked)
};

#endif
