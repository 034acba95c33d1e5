// The tests' way to the options window's controls: each function gives the
// member of the same name, for reading it and for setting up a case. The
// program itself reads the options from their snapshot.
#ifndef TAVOPTIONSWINDOW_TESTACCESS_H
#define TAVOPTIONSWINDOW_TESTACCESS_H

#include "options/tavoptionswindow.h"

#include "testaccess_member.h"

struct TavOptionsWindowTestAccess {
    TAV_TEST_MEMBER(m_pApplyButton)
    TAV_TEST_MEMBER(m_pAutoResetSharpenSettingsCheckBox)
    TAV_TEST_MEMBER(m_pAutoSafeBoxCheckBox)
    TAV_TEST_MEMBER(m_pAutoSaveImageCropWindowCheckBox)
    TAV_TEST_MEMBER(m_pAutoUndoRAWCheckBox)
    TAV_TEST_MEMBER(m_pAutoUndoSelectivePaintCheckBox)
    TAV_TEST_MEMBER(m_pBatchAutoAddExtensionCheckBox)
    TAV_TEST_MEMBER(m_pCalcForceModeComboBox)
    TAV_TEST_MEMBER(m_pCalcQualitySlider)
    TAV_TEST_MEMBER(m_pCloseButton)
    TAV_TEST_MEMBER(m_pCompressionLevelComboBox)
    TAV_TEST_MEMBER(m_pExternalComboBox)
    TAV_TEST_MEMBER(m_pExternalLineEdit)
    TAV_TEST_MEMBER(m_pFFjpgOptimizeCheckBox)
    TAV_TEST_MEMBER(m_pFFjpgQualitySlider)
    TAV_TEST_MEMBER(m_pFFpngCompressionComboBox)
    TAV_TEST_MEMBER(m_pFFtifCompressionComboBox)
    TAV_TEST_MEMBER(m_pGammaViewCheckBox)
    TAV_TEST_MEMBER(m_pHDRGammaSpinBox)
    TAV_TEST_MEMBER(m_pLatitudeSlider)
    TAV_TEST_MEMBER(m_pLuminanceBSlider)
    TAV_TEST_MEMBER(m_pLuminanceGSlider)
    TAV_TEST_MEMBER(m_pLuminanceRSlider)
    TAV_TEST_MEMBER(m_pPathLineEdit)
    TAV_TEST_MEMBER(m_pProgressBarComboBox)
    TAV_TEST_MEMBER(m_pShowImportPreparationCheckBox)
    TAV_TEST_MEMBER(m_pUndoAmountComboBox)
    TAV_TEST_MEMBER(m_pUndoSafetyMemSpinBox)
    TAV_TEST_MEMBER(m_pUndoSaveCheckBox)
};

#endif
