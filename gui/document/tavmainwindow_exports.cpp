// The main window's commands that change the geometry of the source picture
// (crop, quarter turns, flip and mirror) and that hand the result out
// without a file (print, clipboard).
#include "mainwindow/tavmainwindow.h"
#include "document/tavdocument.h"

#include "ccropgeometry.h"
#include "tools/ccropwindow.h"
#include "cprintlayout.h"
#include "selectivepainter/cselectivepainter.h"
#include "tools/cstencilpainter.h"
#include "tools/scropresult.h"
#include "series/tavexposuredockwidget.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetsdockwidget.h"
#include "services/tavprogressthread.h"

#include "exposureseries/exposureseries.h"
#include "options/options.h"
#include "postprocessing/postprocessing.h"

#include "MP_calc.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

#include <cmath>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

std::function<bool(TavMainWindow *, SCropResult *)> TavMainWindow::s_RunSeriesCropWindow;
std::function<bool(QPrinter *)> TavMainWindow::s_PrintDialog;

namespace {

// Tile previews never run while the main window changes the picture.
void StopPreviews(TavMainWindow *w)
{
    if (w->Parts().pPostProcessingAction && w->Parts().pPostProcessingAction->isChecked() && w->Parts().pPresetsDock)
        w->Parts().pPresetsDock->StopAllPreviews();
}

// A geometry change invalidates the crop chosen on the old picture.
void ResetCropWindows(TavMainWindow *w)
{
    if (w->Parts().pCropWindow)
        w->Parts().pCropWindow->Reset(true, true);
    if (w->Parts().pSeriesCropWindow)
        w->Parts().pSeriesCropWindow->Reset(true, true);
}

bool HasImages(TavMainWindow *w)
{
    return w->Document().ExposureSeries() && !w->Document().ExposureSeries()->GetExposures().isEmpty();
}

QSize SeriesSize(const TavMainWindow *w)
{
    const CExposureSeries *s = w->Document().ExposureSeries();
    return s ? QSize(int(s->m_uiWidth), int(s->m_uiHeight)) : QSize();
}

// A position row still at the value the filter catalogue gives it: that
// value means "where the default puts it" on whatever picture is shown, so
// a crop or turn leaves it alone. The n-th row of a kind is compared with the
// catalogue's n-th row of that kind.
bool IsAtCatalogueDefault(const SOperator &op, int row, const SOperator &defaults)
{
    const SParameter &p = op.vaParameters[row];
    int nth = 0;
    for (int r = 0; r < row; ++r)
        nth += op.vaParameters[r].eType == p.eType ? 1 : 0;
    const int count = p.eType == ePOS ? 2 : p.eType == eLINE ? 4 : 0;
    if (count == 0)
        return false;
    for (int r = 0; r < defaults.vaParameters.size(); ++r) {
        const SParameter &d = defaults.vaParameters[r];
        if (d.eType != p.eType || nth-- > 0)
            continue;
        // A preset file keeps thousandths, which may come back a bit off the
        // catalogue's float; a moved position is off by far more.
        for (int k = 0; k < count; ++k)
            if (!(std::fabs(p.pfValues[k] - d.pfValues[k]) <= 1e-6f))
                return false;
        return true;
    }
    return false;
}

// What is kept relative to the picture follows a crop, turn or flip of the
// series: the clone stencils and, of the document's stack, every position,
// line and selective geometry shape the user placed (the painted masks are
// pixels and follow on their own). A position still at its catalogue default
// stays there. The stack moved is the document's own copy, so the preset
// and its tile keep theirs. The dock's pickers show them moved afterwards.
void FollowGeometryChange(TavMainWindow *w, const SPictureGeometryChange &change)
{
    if (!change.IsValid())
        return;
    if (w->Parts().pStencilPainter)
        w->Parts().pStencilPainter->ApplyGeometryChange(change);
    TavPostProcessingDockWidget *dock = w->Parts().pPostProcessingDock;
    TavDocument &document = w->Document();
    CPostProcessing *stack = document.TakeOwnStack();
    if (stack == nullptr && dock && dock->CurrentPostProcessing())
        stack = document.AdoptOwnStack(dock->CurrentPostProcessing());
    if (stack == nullptr)
        return;
    if (dock && dock->CurrentPostProcessing() != stack)
        dock->SetCurrentPostProcessing(stack);
    for (SOperator &op : stack->m_veOperators) {
        const int entry = dock ? dock->FindOperatorIdxByKernel(op.strKernel) : -1;
        const SOperator defaults = entry >= 0 ? dock->CreateDefaultOperator(entry) : SOperator();
        for (int row = 0; row < op.vaParameters.size(); ++row)
            if (entry < 0 || !IsAtCatalogueDefault(op, row, defaults))
                change.MapParameter(op.vaParameters[row]);
    }
    stack->m_bRecalcNeeded = true;
    if (dock)
        dock->RefreshSelectedOperator();
}

void ShowWarning(TavMainWindow *w, const QString &text)
{
    TavMessageBox box(w, QMessageBox::Warning, TavMainWindow::tr("Warnung"), text, QString(), TavMainWindow::tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
}

} // namespace

void TavMainWindow::OnImageCrop()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    HandleStatisticValue("m_iOriginalImageCropOpened", 1);
    StopPreviews(this);
    SCropResult result;
    bool accepted = false;
    if (s_RunSeriesCropWindow) {
        accepted = s_RunSeriesCropWindow(this, &result) && !result.bCancelled;
    } else if (m_pCropWindowSeries) {
        result = m_pCropWindowSeries->Show();
        accepted = !result.bCancelled;
    }
    if (!accepted)
        return;
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(24, false);
        SetTitle(tr("Bilddaten werden zugeschnitten"));
        AddProgress(24, 0.0f);
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        m_pDocument->CalcCropRectCoordsFromCropData(&result.CropData, &x1, &x2, &y1, &y2);
        const QSize before = SeriesSize(this);
        const SPictureGeometryChange change =
            SPictureGeometryChange::Crop(before.width(), before.height(), x1, y1, x2, y2);
        // A stencil whose source the crop cuts away (or whose spot it cuts
        // through) cannot copy on the cut picture: its retouch is copied into
        // the picture first, from the pixels still there, and the crop keeps
        // it as part of the picture.
        // The processing makes a slightly other picture of the baked pixels
        // than the live stencil made; the difference around the spots is
        // measured on the full-size results before and after the cut.
        TavDocument::SRetouchLayerCut layerCut;
        if (change.IsValid() && m_pStencilPainter) {
            std::unique_ptr<SStencilRawData> dropped(new SStencilRawData);
            m_pStencilPainter->FillStencilsTheChangeDrops(change, *dropped);
            layerCut = m_pDocument->BeginRetouchLayerCut(*dropped, x1, y1, x2, y2);
            m_pDocument->ApplyStencilsToSeries(*dropped);
        }
        AddProgress(24, 0.01f);
        m_pDocument->CropExposureSeriesFromCropData(&result.CropData);
        // A cut photo may be small enough to be worked on at full size; the
        // masks are cut to the size it is worked at from now on.
        m_pDocument->ChooseLivePreviewScale();
        AddProgress(24, 0.5f);
        // Only a series cut to that rectangle moves what lies on it. The
        // painted masks are cut in the same step: they may be kept at the
        // preview's resolution, so they take the rectangle in the picture's
        // pixels and the size the processing works at on the cut picture.
        if (SeriesSize(this) == QSize(x2 - x1, y2 - y1)) {
            if (m_pSelectivePainter)
                m_pSelectivePainter->Crop(Helper::CRect(QPoint(x1, y1), QPoint(x2, y2)), // right, bottom exclusive
                                          Helper::CSize(before.width(), before.height()),
                                          Helper::CSize(int(m_pDocument->ExposureSeries()->GetModeWidth()),
                                                        int(m_pDocument->ExposureSeries()->GetModeHeight())));
            FollowGeometryChange(this, change);
            m_pDocument->FinishRetouchLayerCut(layerCut);
        }
        AddProgress(24, 1.0f);
    }
    ResetCropWindows(this);
    geometryClicked();
    if (m_pImagePreview)
        m_pImagePreview->FitToScreen();
}

namespace {

enum EGeometry { eLeft, eRight, eFlip, eMirror };

void ChangeGeometry(TavMainWindow *w, EGeometry kind)
{
    static const struct {
        unsigned category;
        const char *counter;
    } rows[] = {{25, "m_iRotateLeftClicked"},
                {25, "m_iRotateRightClicked"},
                {26, "m_iVMirrorClicked"},
                {26, "m_iHMirrorClicked"}};
    StopPreviews(w);
    {
        TavProgressThread progress(1, 0);
        TavProgressThread::OpenCategory(rows[kind].category, false);
        Helper::IProgressSink &sink = *w;
        sink.SetTitle(kind == eLeft || kind == eRight ? TavMainWindow::tr("Bilddaten werden gedreht")
                                                      : TavMainWindow::tr("Bilddaten werden gespiegelt"));
        sink.AddProgress(int(rows[kind].category), 0.01f);
        static_cast<Helper::IMainWindowServices *>(w)->HandleStatisticValue(rows[kind].counter, 1);
        if (HasImages(w)) {
            CExposureSeries *s = w->Document().ExposureSeries();
            const QSize before = SeriesSize(w);
            switch (kind) {
            case eLeft: s->RotateLeft(); break;
            case eRight: s->RotateRight(); break;
            case eFlip: s->Flip(); break;
            case eMirror: s->Mirror(); break;
            }
            static const SPictureGeometryChange::EKind turns[] = {
                SPictureGeometryChange::eRotateLeft, SPictureGeometryChange::eRotateRight,
                SPictureGeometryChange::eFlip, SPictureGeometryChange::eMirror};
            FollowGeometryChange(w, SPictureGeometryChange::Turn(turns[kind], before.width(), before.height()));
        }
        sink.AddProgress(int(rows[kind].category), 0.5f);
        if (CSelectivePainter *painter = w->Parts().pSelectivePainter) {
            switch (kind) {
            case eLeft: painter->RotateLeft(); break;
            case eRight: painter->RotateRight(); break;
            case eFlip: painter->Flip(); break;
            case eMirror: painter->Mirror(); break;
            }
        }
        sink.AddProgress(int(rows[kind].category), 1.0f);
    }
    ResetCropWindows(w);
    w->geometryClicked();
    // A turned picture has other proportions: it is fitted into the view
    // again rather than cut off at the old zoom.
    if (w->Parts().pImagePreview)
        w->Parts().pImagePreview->FitToScreen();
}

} // namespace

void TavMainWindow::RotateLeft()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    ChangeGeometry(this, eLeft);
}

void TavMainWindow::RotateRight()
{
    if (m_sPluginType == QLatin1String("FILTER")) {
        ShowFilterPluginModeInformation(0);
        return;
    }
    ChangeGeometry(this, eRight);
}

void TavMainWindow::Flip() { ChangeGeometry(this, eFlip); }

void TavMainWindow::Mirror() { ChangeGeometry(this, eMirror); }

void TavMainWindow::geometryClicked()
{
    if (m_pDocument->ExposureSeries() == nullptr)
        return;
    // A frame or ratio chosen on the picture before its geometry or its RAW
    // data changed does not fit it any more: every road here (the crop, the
    // turns, the flips, an accepted RAW adjustment, the preview's button)
    // starts the crop windows afresh.
    ResetCropWindows(this);
    {
        TavProgressThread progress(1, 0);
        m_pDocument->ExposureSeries()->HasStateChanged(true);
        m_pDocument->ExposureSeries()->HDR(true, false);
    }
    const bool seriesMode = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    updateExposureDisplay(true, seriesMode, true);
    if (!seriesMode)
        RecalculateCurrentStack();
}

void TavMainWindow::printResultImage()
{
    COptions *options = COptions::getInstance();
    const bool wasPreview = options->m_bPreviewMode;
    if (m_pImagePreview)
        m_pImagePreview->RememberImagePosition();
    // The page shows the full-size result, rendered before the dialog.
    if (wasPreview)
        previewModeToggled(false);
    StopPreviews(this);

    const bool fromSeries = m_pExposureSeriesDock && m_pExposureSeriesDock->isVisible();
    if (!fromSeries && m_pDocument->RefuseUnfinishedResult()) {
        if (wasPreview && !options->m_bPreviewMode)
            previewModeToggled(true);
        if (m_pImagePreview)
            m_pImagePreview->RecoverImagePosition();
        return;
    }
    QPrinter printer(QPrinter::ScreenResolution);
    int W = 0, H = 0;
    unsigned short *result =
        fromSeries ? m_pDocument->GetActualHDRBuffer(&W, &H) : m_pDocument->GetActualPPBuffer(&W, &H);
    printer.setPageOrientation(CPrintLayout::IsLandscape(QSize(W, H)) ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setResolution(2);
    std::vector<uint32_t> argb;
    if (result != nullptr && W > 0 && H > 0) {
        try {
            argb.resize(std::size_t(W) * std::size_t(H));
        } catch (const std::bad_alloc &) {
            argb.clear();
        }
    }

    const bool accepted = s_PrintDialog ? s_PrintDialog(&printer) : QPrintDialog(&printer).exec() == QDialog::Accepted;
    if (accepted) {
        if (argb.empty() || result == nullptr) {
            ShowWarning(this, tr("Nicht genug Arbeitsspeicher vorhanden."));
        } else {
            TavProgressThread progress(1, 0);
            TavProgressThread::OpenCategory(31, false);
            SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Druck wird vorbereitet"));
            AddProgress(31, 0.0f);
            MP_UI_ConvertRGB48toARGB8888(W, H, result, argb.data());
            AddProgress(31, 0.05f);
            const QImage image(reinterpret_cast<const uchar *>(argb.data()), W, H, W * 4, QImage::Format_ARGB32);
            const QPixmap pixmap = CreatePixmap(image);
            AddProgress(31, 0.1f);
            QPainter painter(&printer);
            painter.setRenderHint(QPainter::Antialiasing);
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.setViewport(CPrintLayout::PictureViewport(painter.viewport(), QSize(W, H)));
            painter.setWindow(QRect(0, 0, W, H));
            AddProgress(31, 0.15f);
            if (!pixmap.isNull())
                painter.drawPixmap(0, 0, pixmap);
            else
                painter.drawImage(0, 0, image);
            AddProgress(31, 0.95f);
            painter.end();
            AddProgress(31, 1.0f);
        }
    }
    argb.clear();
    if (wasPreview && !options->m_bPreviewMode)
        previewModeToggled(true);
    if (m_pImagePreview)
        m_pImagePreview->RecoverImagePosition();
}

void TavMainWindow::clipboardResultImage()
{
    if (m_pImagePreview == nullptr)
        return;
    const QPixmap shown = m_pImagePreview->GetPixmap();
    if (!shown.isNull())
        SetPixmapToClipboard(shown);
}

void TavMainWindow::SetPixmapToClipboard(const QPixmap &pixmap)
{
    if (QClipboard *clipboard = GetClipboardPointer())
        clipboard->setPixmap(pixmap, QClipboard::Clipboard);
}

QClipboard *TavMainWindow::GetClipboardPointer()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) ? QGuiApplication::clipboard() : nullptr;
}
