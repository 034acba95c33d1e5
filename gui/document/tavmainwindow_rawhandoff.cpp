// The two RAW steps of the main window: the RAW development settings window,
// which decides how RAW files are developed when they are loaded, and the RAW
// adjustment module, whose accepted value block is applied to every exposure
// of the series, followed by the recalculation of a geometry change.
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"
#include "mp_log.h"

#include "raw/crawmodule.h"
#include "views/tavimagepreview.h"
#include "options/coptionssnapshot.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"
#include "raw/tavrawdevelopmentwindow.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>

#include <cstdio>

std::function<void(TavMainWindow *)> TavMainWindow::s_RunRawModule;

void TavMainWindow::rawModule()
{
    // The undo point comes first, so it exists even when the module is
    // then cancelled.
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    if (options.bOptionsWindow && options.bAutoUndoRAW)
        m_pDocument->SaveUndo(false);
    HandleStatisticValue("m_iRawWindowOpened", 1);
    MP_ClearBuffer();
    const bool postProcessingMode = postProcessingAct && postProcessingAct->isChecked();
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    if (postProcessingMode && m_pPresetsDockWidget)
        m_pPresetsDockWidget->StopAllPreviews();
    // On acceptance the module calls UpdateRAWAdjust before it returns.
    if (s_RunRawModule)
        s_RunRawModule(this);
    else if (m_pRawModule)
        m_pRawModule->Show();
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
    if (postProcessingMode && m_pPresetsDockWidget)
        m_pPresetsDockWidget->CreateAllPreviews(true);
}

void TavMainWindow::rawDevelopment()
{
    if (m_pRawDevelopmentWindow == nullptr)
        return;
    RunToolWindow(m_pRawDevelopmentWindow);
    if (MP_UI_GetShowExecuteKernelOutput()) {
        qCDebug(lcTrace, "rawDevelopment: %d", m_pRawDevelopmentWindow->WasConfirmed() ? 1 : 0);
    }
}

void TavMainWindow::rawDevelopmentActionClicked()
{
    // From the menu the window may open over a picture that was developed
    // with other settings: it says that its settings shape the next load.
    const CExposureSeries *series = m_pDocument->ExposureSeries();
    const bool overPicture = series != nullptr && !series->GetExposures().isEmpty();
    if (m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->SetOpenPictureNoteShown(overPicture);
    rawDevelopment();
    if (m_pRawDevelopmentWindow)
        m_pRawDevelopmentWindow->SetOpenPictureNoteShown(false);
}

FIBITMAP *TavMainWindow::RotateFreeImageByExifOrientation(FIBITMAP *bitmap)
{
    // The RAW development window's "automatische Drehung" decides; the
    // loaders read its snapshot, as they run on worker threads.
    if (!Helper::RawSettings().bAutoRotate)
        return bitmap;
    return Helper::RotateByExifOrientation(bitmap);
}
