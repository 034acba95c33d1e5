// The live preview's scale: while a large photo is edited, the main window
// works on its preview-size copy (the engine's preview mode), so a slider
// move costs the same on a 24-megapixel photo as on a one-megapixel one. The
// program switches that mode on by itself when it opens such a photo and
// leaves it for the moments that need every pixel: saving the result and the
// 1:1 view. A preview mode the user switched on with the button stays his.
#include "tavdocument.h"


#include "clivepreviewscale.h"
#include "idocumentactions.h"
#include "idocumenthost.h"
#include "idocumentview.h"
#include "services/tavprogressthread.h"


#include "exposure/picturefile.h"
#include "helper/helper_services.h"
#include "exposureseries/exposureseries.h"
#include "options/options.h"

#include "MP_calc.h"

#include <FreeImage.h>

#include <QAction>
#include <QCoreApplication>
#include <QPushButton>
#include <QSignalBlocker>

#include <memory>

namespace {

// The preview-mode button shows the mode the engine works in.
void ShowPreviewModeOnButton(IDocumentView *view)
{
    if (view != nullptr)
        view->ShowPreviewMode(COptions::getInstance()->m_bPreviewMode);
}

// Switches the scale for the program's own reasons (1:1, saving): the merge
// this runs again changes nothing the user made, so a document without
// unsaved changes stays without. forFile: only the result buffer is made at
// the new scale (for a save); the view, the histogram and the preview-mode
// button stay as they are, as the scale returns right after. job: the title
// of the progress window, which names the command that switched (the save,
// the 1:1 view) rather than the merge and the stack run inside it; null
// leaves the inner work's own titles.
void SwitchScale(TavDocument &document, IDocumentActions &actions, IDocumentView *view, bool preview,
                 bool forFile = false, const char *job = nullptr)
{
    const bool changed = actions.IsSaveProjectEnabled();
    const TavDocument::COwnRun own(document);
    // Three categories, as the re-run opens: the merge and the stack's two.
    std::unique_ptr<TavProgressThread> progress;
    if (job != nullptr) {
        progress.reset(new TavProgressThread(3, 0));
        TavProgressThread::HoldTitle(QCoreApplication::translate("ProgressWindowTitle", job));
    }
    if (forFile) {
        COptions::getInstance()->m_bPreviewMode = preview;
        emit document.engineOptionsDue();
        // The preview's working image stays as it is: the window goes on
        // showing the preview, which the return merges again.
        const CExposureSeries::CPreviewMergeKept kept(document.ExposureSeries());
        emit document.mergeAtScaleDue(false);
    } else {
        emit document.previewModeDue(preview);
        ShowPreviewModeOnButton(view);
    }
    if (actions.HasSaveProjectAction() && !changed) {
        actions.SetSaveProjectEnabled(false);
        actions.updateWindowTitle();
    }
}

// The pixel size a picture file declares in its header, read without
// decoding (empty where the format cannot tell that way).
QSize DeclaredSize(Helper::IMainWindowServices &services, const QString &path)
{
    const int format = services.MP_FreeImage_GetFileType(path, 0);
    uint64_t width = 0, height = 0;
    // Read by the header readers of this process: the picture's one decoder
    // comes with its load.
    if (format == FIF_UNKNOWN || !PictureFile::StatedSize(format, path, &width, &height) || width > 0x7FFFFFFF ||
        height > 0x7FFFFFFF)
        return QSize();
    return QSize(int(width), int(height));
}

} // namespace

void TavDocument::PrepareLivePreviewScale(const QStringList &paths)
{
    IDocumentView *shown = m_Host.DocumentView();
    if (MP_UI_GetIsBatchMode() != 0 || shown == nullptr)
        return;
    const QSize view = shown->ViewDeviceSize();
    if (!view.isValid())
        return;
    MP_UI_SetPreviewSize(CLivePreviewScale::PreviewMegapixels(view));
    // The pictures of one series share their size; the first one's header
    // tells it without decoding. When it cannot, the scale is chosen once
    // the photo is loaded.
    COptions *options = COptions::getInstance();
    if (paths.isEmpty() || (options->m_bPreviewMode && !m_bLivePreviewScale))
        return;
    const QSize declared = DeclaredSize(Services(), paths.first());
    if (declared.isEmpty())
        return;
    // The scale the program picked for the photo before is this one's too
    // only when this one is as large: a smaller photo is merged at full size
    // at once, not at preview scale and then again.
    const bool wanted = CLivePreviewScale::WantsPreviewScale(declared, MP_UI_GetPreviewSize());
    m_bLivePreviewScale = wanted;
    if (options->m_bPreviewMode != wanted) {
        options->m_bPreviewMode = wanted;
        emit engineOptionsDue();
    }
}

void TavDocument::ChooseLivePreviewScale()
{
    COptions *options = COptions::getInstance();
    m_bFullSizeForActualSize = false;
    if (options->m_bPreviewMode && !m_bLivePreviewScale)
        return;
    const CExposureSeries *series = m_pExposureSeries;
    const bool wanted = MP_UI_GetIsBatchMode() == 0 && series != nullptr &&
                        CLivePreviewScale::WantsPreviewScale(QSize(int(series->m_uiWidth), int(series->m_uiHeight)),
                                                             MP_UI_GetPreviewSize());
    const bool mergedAtPreviewOnly = options->m_bPreviewMode;
    m_bLivePreviewScale = wanted;
    if (options->m_bPreviewMode != wanted) {
        options->m_bPreviewMode = wanted;
        emit engineOptionsDue();
        // Merged at preview scale only (its header promised a large photo):
        // the full-size picture is merged now.
        if (!wanted && mergedAtPreviewOnly && series != nullptr)
            m_pExposureSeries->HDR(true, false);
    }
    ShowPreviewModeOnButton(m_Host.DocumentView());
}

void TavDocument::ActualSizeRequested()
{
    IDocumentView *view = m_Host.DocumentView();
    if (view == nullptr)
        return;
    if (m_bLivePreviewScale && COptions::getInstance()->m_bPreviewMode && m_pExposureSeries) {
        // Switching to full size renders the stack there and shows it 1:1.
        m_bFullSizeForActualSize = true;
        SwitchScale(*this, m_Actions, m_Host.DocumentView(), false, false,
                    QT_TRANSLATE_NOOP("ProgressWindowTitle", "Vorschau 1:1"));
        return;
    }
    view->ShowActualSize();
}

void TavDocument::FitRequested()
{
    IDocumentView *view = m_Host.DocumentView();
    if (view == nullptr)
        return;
    if (m_bFullSizeForActualSize && m_bLivePreviewScale && !COptions::getInstance()->m_bPreviewMode &&
        m_pExposureSeries) {
        m_bFullSizeForActualSize = false;
        const bool fitChecked = view->IsFitChecked();
        SwitchScale(*this, m_Actions, m_Host.DocumentView(), true);
        view->SetFitChecked(fitChecked);
    }
    view->ShowFitted();
}

bool TavDocument::SwitchesForSave() const { return m_bLivePreviewScale && COptions::getInstance()->m_bPreviewMode; }

bool TavDocument::EnterFullSizeForSave()
{
    if (!SwitchesForSave())
        return false;
    if (IDocumentView *view = m_Host.DocumentView())
        view->RememberImagePosition();
    // The full-size result is for the file; the window goes on showing the
    // preview, which the return to the preview scale makes again.
    SwitchScale(*this, m_Actions, m_Host.DocumentView(), false, true,
                QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild speichern"));
    return true;
}

void TavDocument::LeaveFullSizeAfterSave()
{
    SwitchScale(*this, m_Actions, m_Host.DocumentView(), true, false,
                QT_TRANSLATE_NOOP("ProgressWindowTitle", "Bild speichern"));
    if (IDocumentView *view = m_Host.DocumentView())
        view->RecoverImagePosition();
}

void TavDocument::UserChosePreviewMode()
{
    m_bLivePreviewScale = false;
    m_bFullSizeForActualSize = false;
}
