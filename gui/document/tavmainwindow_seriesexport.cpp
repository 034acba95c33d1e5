// The exposures of the open document written as a numbered series of RGBA
// TIFFs and handed to the outside editor chosen in the options.
#include "mainwindow/tavmainwindow.h"
#include "mainwindow/tavfiledialogs.h"
#include "mp_log.h"

#include "cexposurefileexport.h"
#include "views/tavimagepreview.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"
#include "services/tavprogressthread.h"
#include "mainwindow/tavstyle.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "options/options.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <new>
#include <vector>

// Two routes lead to a numbered series here: one computes darker and brighter variants of the
// finished result, the other writes the loaded exposures with their weights. Both settle the
// target path first, leave preview mode, write under a progress window, return to preview mode and
// keep only the names whose write succeeded. Leaving preview mode merges and processes again, so
// the buffers that get written are fetched after that switch. The static hooks, where set, answer
// in place of the dialogs.
std::function<int(TavMainWindow *)> TavMainWindow::s_ChooseSeriesCount;

namespace {

// The series save dialog; empty when the user cancelled.
QString AskSeriesPath(TavMainWindow *w)
{
    const QString caption = TavMainWindow::tr("Belichtungsreihe exportieren");
    const QString folder = w->FileDialogs().DialogStartFolder(TavOptionsWindow::ePathResults, w->Parts().sHomePath);
    const QString merged =
        w->Document().ExposureSeries() ? w->Document().ExposureSeries()->GetMergedFilename(30, true) : QString();
    // Without a series, or when it yields no merged name, the dialog still starts with a usable
    // file name.
    const QString start = folder + "/" + (merged.isEmpty() ? TavMainWindow::tr("MyImage") : merged);
    const QString filter = QStringLiteral("TIF 8-Bit (*.tif);;TIFF 16-Bit (*.tiff)");
    // Preselects the 16-bit filter. The user's choice of filter is not read back: only the
    // returned path leaves this function, so its ending has to carry the format.
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString path = TavMainWindow::s_SaveFileName
                             ? TavMainWindow::s_SaveFileName(w, caption, start, filter)
                             : QFileDialog::getSaveFileName(w, caption, start, filter, &selected);
    w->FileDialogs().RememberDialogFolder(path, TavOptionsWindow::ePathResults);
    return path;
}

// Returns 3, 5 or 9, or -1 when the box is cancelled or closed. The caller's curve arithmetic
// knows just these three counts.
int AskSeriesCount(TavMainWindow *w)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(QCoreApplication::translate("CExposureSeries", "Belichtungsreihe erzeugen"));
    box.setInformativeText(
        QCoreApplication::translate("CExposureSeries", "Wie viele Belichtungen soll die Belichtungsreihe beinhalten?"));
    QPushButton *three =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Drei (-2, 0 EV, +2)"), QMessageBox::ActionRole);
    QPushButton *five = box.addButton(QCoreApplication::translate("CExposureSeries", "Fünf (-2 .. 0 EV .. +2)"),
                                      QMessageBox::ActionRole);
    QPushButton *nine = box.addButton(QCoreApplication::translate("CExposureSeries", "Neun (-4 .. 0 EV .. +4)"),
                                      QMessageBox::ActionRole);
    QPushButton *cancel =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    w->Style().SetButtonStyleCancel(cancel);
    box.setStyleSheet(static_cast<IKitHost *>(w)->ExpandStyleCodes(QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:160px; min-height: 20px; }")));
    // The buttons have custom roles, so the answer is found by comparing the clicked button's
    // pointer, not from the return value of exec.
    box.exec();
    if (box.clickedButton() == three)
        return 3;
    if (box.clickedButton() == five)
        return 5;
    if (box.clickedButton() == nine)
        return 9;
    return -1;
}

// A series is written from the full-size result: preview mode is left for
// the time of writing (true when it was on) and the view kept where it was.
bool LeavePreviewMode(TavMainWindow *w)
{
    // Has to come before the switch: previewModeToggled ends in actualSizeClicked, which changes
    // the view that is to be restored later.
    if (w->Parts().pImagePreview)
        w->Parts().pImagePreview->RememberImagePosition();
    // Both conditions count, as the switch costs a new merge. With the option on and a factor of
    // 0.5 the mode is left and true returned; at 1.0 the picture is full size already and nothing
    // is recalculated.
    const bool toggled = COptions::getInstance()->m_bPreviewMode && MP_UI_GetPreviewScalingFactor() < 1.0f;
    if (toggled)
        w->previewModeToggled(false);
    return toggled;
}

// Counterpart of LeavePreviewMode, to be called once on every path after it with the value it
// returned. Otherwise the global preview option, which the toggle writes, would stay off.
void ReturnToPreviewMode(TavMainWindow *w, bool toggled)
{
    if (toggled)
        w->previewModeToggled(true);
    // Last, because switching the mode back changes the view once more.
    if (w->Parts().pImagePreview)
        w->Parts().pImagePreview->RecoverImagePosition();
}

// Counts the export and hands the written files to the external editor.
void OpenInExternalEditor(TavMainWindow *w, const QStringList &files)
{
    // The count rises on the handover, so a created series that the user declines to open is not
    // counted.
    static_cast<Helper::IMainWindowServices *>(w)->HandleStatisticValue("m_iExposureSeriesExported", 1);
    const QString editor =
        g_pOptionsWindow ? g_pOptionsWindow->GetExternal(g_pOptionsWindow->GetExternalChoice()) : QString();
    w->startExternalProgram(QDir::toNativeSeparators(editor), files);
}

} // namespace

// 65535 x (v / 65535)^e in single precision, truncated: the curve that turns
// the result image into one exposure of the synthetic series.
void TavMainWindow::createExposureSeries(QString FilePath)
{
    // The result is checked before any question is put, so nobody picks a count and a path for a
    // picture that cannot be written.
    if (m_pDocument->RefuseUnfinishedResult())
        return;
    int w = 0, h = 0;
    unsigned short *result = m_pDocument->GetActualResultBuffer(&w, &h);
    if (result == nullptr || w <= 0 || h <= 0)
        return;
    const int count = s_ChooseSeriesCount ? s_ChooseSeriesCount(this) : AskSeriesCount(this);
    // Also catches the -1 of a cancelled box and any other number from the hook.
    if (count != 3 && count != 5 && count != 9)
        return;
    if (FilePath.isEmpty())
        FilePath = AskSeriesPath(this);
    if (FilePath.isEmpty())
        return;
    // The exponents run symmetrically around 1, which leaves the middle exposure at the result's
    // own brightness. Three gives 4, 1, 0.25; five gives 4, 2, 1, 0.5, 0.25; nine runs from 16
    // down to 0.0625 by halves. All are powers of two, so floats hit the 1 exactly.
    float exponent = count == 9 ? 16.0f : 4.0f;
    const float factor = count == 3 ? 0.25f : 0.5f;

    QStringList files;
    const bool toggled = LeavePreviewMode(this);
    bool noMemory = false;
    {
        // This block ends the progress window before preview mode is restored, which opens its
        // own, and before the message boxes appear.
        TavProgressThread progress(1, 0);
        Helper::IProgressSink *sink = Helper::ProgressSink();
        if (sink) {
            sink->OpenCategory(18, true);
            sink->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe erzeugen"));
            sink->AddMessage(18, tr("Belichtungsreihe wird erzeugt."), 0);
            sink->AddProgress(18, 0.0f);
        }
        // The full-size result after the switch above.
        result = m_pDocument->GetActualResultBuffer(&w, &h);
        std::vector<unsigned short> work, table;
        try {
            if (result != nullptr && w > 0 && h > 0) {
                // Three values per pixel. The casts come before the multiplication, so a large
                // picture does not overflow int.
                work.resize(std::size_t(w) * std::size_t(h) * 3);
                table.resize(65536);
            }
        } catch (const std::bad_alloc &) {
            // If work was allocated but table was not, clearing work makes the single test below
            // cover both.
            work.clear();
        }
        // Writing the unchanged result under every exposure's name would
        // hand out a series that is none: without memory nothing is written.
        if (work.empty()) {
            noMemory = true;
        } else {
            for (int k = 0; k < count; ++k) {
                const QString name = CExposureFileExport::SeriesFileName(FilePath, k + 1);
                // An exponent above 1 darkens, so file 1 is the darkest: for the value 32768,
                // exponent 4 gives about 4096 and 0.25 about 55100.
                m_pDocument->ExposureCurve(exponent, table.data());
                // Each round reads the untouched result and writes to work, so the curves do not
                // pile up. The table has 65536 entries, one for every 16-bit value, and needs no
                // range check.
                for (std::size_t i = 0; i < work.size(); ++i)
                    work[i] = table[result[i]];
                const bool written =
                    m_pDocument->SaveImageFile(name, work.data(), 100, false, w, h, QString(), nullptr);
                qCDebug(lcTrace, "Exportiere %s", qPrintable(name));
                if (sink)
                    sink->AddProgress(18, float(k + 1) / float(count));
                if (written)
                    files << QDir::toNativeSeparators(name);
                // Advances after a failed write too, which keeps file number and brightness in
                // step.
                exponent *= factor;
            }
        }
        if (sink)
            sink->AddProgress(18, 1.0f);
    }
    ReturnToPreviewMode(this, toggled);

    if (noMemory) {
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Nicht genug Speicher für die Bildverrechnung"),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }
    if (files.isEmpty())
        return;
    TavMessageBox box(this, QMessageBox::Question, tr("Automatisch öffnen"),
                      tr("Soll die erzeugte Belichtungsreihe in Ihrem externen Editor geöffnet werden?"), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.exec();
    // The files stay on disk when the user declines.
    if (!box.YesClicked())
        return;
    OpenInExternalEditor(this, files);
}

void TavMainWindow::exportExposureSeries(QString FilePath)
{
    if (m_pDocument->ExposureSeries() == nullptr || m_pDocument->ExposureSeries()->GetExposures().isEmpty())
        return;
    if (FilePath.isEmpty())
        FilePath = AskSeriesPath(this);
    if (FilePath.isEmpty())
        return;
    // Only TIFF carries the weight as alpha; any other ending would write
    // nothing, so nothing is started either.
    if (CExposureFileExport::BitsForPath(FilePath) == 0) {
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"),
                          tr("Eine Belichtungsreihe kann nur als TIF 8-Bit (*.tif) oder TIFF 16-Bit (*.tiff) "
                             "exportiert werden."),
                          QString(), tr("Ok"));
        box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
        box.exec();
        return;
    }

    QStringList files;
    const bool toggled = LeavePreviewMode(this);
    {
        TavProgressThread progress(1, 0);
        Helper::IProgressSink *sink = Helper::ProgressSink();
        if (sink) {
            sink->OpenCategory(4, false);
            sink->AddMessage(4, tr("Belichtungsreihe wird exportiert."), 0);
            sink->SetTitle(QCoreApplication::translate("ProgressWindowTitle", "Belichtungsreihe exportieren"));
            sink->AddProgress(4, 0.0f);
        }
        // Taken after the mode switch, like the sizes and buffers read in the loop.
        const QVector<CExposure *> &exposures = m_pDocument->ExposureSeries()->GetExposures();
        const CExposure *master = m_pDocument->ExposureSeries()->GetMaster();
        const QString masterPath = master ? master->m_sFilePath : QString();
        // Asked again after the switch, as the factor can be below 1 while the preview option is
        // off, and then no switch took place.
        const bool previewSize = MP_UI_GetPreviewScalingFactor() < 1.0f;
        for (int i = 0; i < exposures.size(); ++i) {
            CExposure *e = exposures[i];
            const QString name = CExposureFileExport::SeriesFileName(FilePath, i + 1);
            // This one flag picks size, picture and both weights together. Mixing the two sets
            // would read a buffer with the wrong dimensions. An exposure without a preview buffer
            // falls back to full size on its own.
            const bool usePreview = previewSize && e->m_pusPreviewBuffer != nullptr;
            const int width = int(usePreview ? m_pDocument->ExposureSeries()->m_uiPreviewWidth
                                             : m_pDocument->ExposureSeries()->m_uiWidth);
            const int height = int(usePreview ? m_pDocument->ExposureSeries()->m_uiPreviewHeight
                                              : m_pDocument->ExposureSeries()->m_uiHeight);
            unsigned short *picture = usePreview ? e->m_pusPreviewBuffer : e->m_pusBuffer;
            unsigned short *weights = usePreview ? e->m_pusAWeightPreview : e->m_pusAWeight;
            // The manual weights are handed on as signed values, unlike the picture and the other
            // weights.
            short *manual = reinterpret_cast<short *>(usePreview ? e->m_pusMWeightPreview : e->m_pusMWeight);
            // 0 stands for no resolution set: there is no master, or its value is not positive.
            int dpi = master && master->m_iDestDPIValue > 0 ? master->m_iDestDPIValue : 0;
            const bool written =
                CExposureFileExport::Export(name, picture, weights, manual, width, height, i, masterPath, dpi);
            qCDebug(lcTrace, "Exportiere %s", qPrintable(name));
            if (sink)
                sink->AddProgress(4, float(i + 1) / float(exposures.size()));
            if (written)
                files << QDir::toNativeSeparators(name);
        }
        if (sink)
            sink->AddProgress(4, 1.0f);
    }
    ReturnToPreviewMode(this, toggled);

    // Only files that exist are handed on; the failures were reported.
    if (files.isEmpty())
        return;
    // Unlike createExposureSeries, this route opens the editor without asking.
    OpenInExternalEditor(this, files);
}
