// The tests' way into the batch window's private controls and state: each function
// gives the member of the same name (or calls the handler of that name), for
// reading and for setting up a case. The program itself goes through the
// class's public methods.
#ifndef TAVBATCHWINDOW_TESTACCESS_H
#define TAVBATCHWINDOW_TESTACCESS_H

#include "series/tavbatchwindow.h"

#include "testaccess_member.h"

// Gives tests static functions that reach into a batch window and has no data of its own, so what
// a test sets lands directly in the window. Most entries take the window to work on. The three
// written out at the end take none, because they name static members of the class. Handlers are
// started by a direct call here, without a click or a signal from a control.
struct TavBatchWindowTestAccess {
    TAV_TEST_MEMBER(m_BatchExposureWidgets)
    TAV_TEST_MEMBER(m_bCancelRequested)
    TAV_TEST_MEMBER(m_bLastRunCancelled)
    TAV_TEST_MEMBER(m_iFinishedLoads)
    TAV_TEST_MEMBER(m_iLastRunFailed)
    TAV_TEST_MEMBER(m_iLastRunNotProcessed)
    TAV_TEST_MEMBER(m_iLastRunSkipped)
    TAV_TEST_MEMBER(m_iLastRunSucceeded)
    TAV_TEST_MEMBER(m_iRunningLoads)
    TAV_TEST_MEMBER(m_lstLastRunFailed)
    TAV_TEST_MEMBER(m_lstLastRunSkipped)
    TAV_TEST_MEMBER(m_lstUnreadableFiles)
    TAV_TEST_MEMBER(m_pCancelButton)
    TAV_TEST_MEMBER(m_pCloseBrowserButton)
    TAV_TEST_MEMBER(m_pDefaultButton)
    TAV_TEST_MEMBER(m_pDeleteOriginalsCheckBox)
    TAV_TEST_MEMBER(m_pExtensionComboBox)
    TAV_TEST_MEMBER(m_pFilterLineEdit)
    TAV_TEST_MEMBER(m_pFormatComboBox)
    TAV_TEST_MEMBER(m_pImagesGroupBox)
    TAV_TEST_MEMBER(m_pMatchModeComboBox)
    TAV_TEST_MEMBER(m_pOperatorComboBox)
    TAV_TEST_MEMBER(m_pOptimizerCheckBox)
    TAV_TEST_MEMBER(m_pOutputGroupBox)
    TAV_TEST_MEMBER(m_pPanoramaCheckBox)
    TAV_TEST_MEMBER(m_pPresetComboBox)
    TAV_TEST_MEMBER(m_pPreviewsThread)
    TAV_TEST_MEMBER(m_pProcessingGroupBox)
    TAV_TEST_MEMBER(m_pProgressBar)
    TAV_TEST_MEMBER(m_pProgressThread)
    TAV_TEST_MEMBER(m_pRecursiveCheckBox)
    TAV_TEST_MEMBER(m_pResortCheckBox)
    TAV_TEST_MEMBER(m_pResortMaskLineEdit)
    TAV_TEST_MEMBER(m_pScrollWidget)
    TAV_TEST_MEMBER(m_pSharpenComboBox)
    TAV_TEST_MEMBER(m_pSourceLineEdit)
    TAV_TEST_MEMBER(m_pStartButton)
    TAV_TEST_MEMBER(m_pStatusLabel)
    TAV_TEST_MEMBER(m_pSubfolderCheckBox)
    TAV_TEST_MEMBER(m_pTargetLineEdit)
    TAV_TEST_MEMBER(m_strSourcePath)
    TAV_TEST_MEMBER(m_vecLoadThreads)
    TAV_TEST_MEMBER(m_vecOpenExposures)
    TAV_TEST_CALL(HandleFinishedLoad)
    TAV_TEST_CALL(cancelClicked)
    TAV_TEST_CALL(defaultClicked)
    TAV_TEST_CALL(filterTextChanged)
    TAV_TEST_CALL(progressCancelRequested)
    TAV_TEST_CALL(reloadClicked)
    TAV_TEST_CALL(resortMaskDefaultButtonClicked)
    TAV_TEST_CALL(selectSource)
    TAV_TEST_CALL(sourceEditingFinished)
    TAV_TEST_CALL(startClicked)
    static auto &s_pPreviewLabel() { return TavBatchWindow::s_pPreviewLabel; }
    // A writable reference to the class's one value, shared by all batch windows. What a test sets
    // here stays after its window is gone, so a case that changes it should put the former value
    // back.
    static auto &s_uiCurrentPPPresetIdx() { return TavBatchWindow::s_uiCurrentPPPresetIdx; }
    // As with the preset index, a new window does not by itself mean a fresh value: a static
    // member belongs to the class and lives until the program ends.
    static auto &s_uiNumExposuresPerSeries() { return TavBatchWindow::s_uiNumExposuresPerSeries; }
};

#endif
