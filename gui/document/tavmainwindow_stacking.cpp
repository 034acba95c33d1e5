// The main window's side of stacking calibration frames: the kind box, the
// file dialog, the run, saving the master and the offer to open it.
#include "mainwindow/tavmainwindow.h"
#include "mp_log.h"

#include "cframestacker.h"
#include "clastsaveformat.h"
#include "services/tavmessagebox.h"
#include "options/tavoptionswindow.h"

#include "exposureseries/exposureseries.h"

#include "MP_calc.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>

#include <algorithm>
#include <cstdio>
#include <memory>

// When set, this answers the kind question in place of the message box. Its result passes the same
// range check in ChooseFramesToStack, so a value outside the kinds counts as cancelled.
std::function<int(TavMainWindow *)> TavMainWindow::s_ChooseStackKind;
std::function<QStringList(QWidget *, const QString &, const QString &, const QString &)> TavMainWindow::s_OpenFileNames;

namespace {

// Returns the chosen CFrameStacker kind, or -1 for Abbrechen or a closed box; ChooseFramesToStack
// takes -1 as a cancelled choice.
int AskStackKind(TavMainWindow *w)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Question);
    box.setText(QCoreApplication::translate("CExposureSeries", "Bildsequenz stapeln"));
    box.setInformativeText(
        QCoreApplication::translate("CExposureSeries", "Welche Art von Bildern wollen Sie stapeln?"));
    QPushButton *dark =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Darkframes"), QMessageBox::ActionRole);
    QPushButton *flat =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Flatframes"), QMessageBox::ActionRole);
    QPushButton *light =
        box.addButton(QCoreApplication::translate("CExposureSeries", "Lightframes"), QMessageBox::ActionRole);
    box.addButton(QCoreApplication::translate("CExposureSeries", "Abbrechen"), QMessageBox::RejectRole);
    // The #STYLE_ codes are no colours Qt could parse, so ExpandStyleCodes has to replace them
    // before the sheet is set.
    box.setStyleSheet(static_cast<IKitHost *>(w)->ExpandStyleCodes(QStringLiteral(
        "QLabel { color: #STYLE_TEXTCOLOR; } QMessageBox { background-color: #STYLE_BACKGROUND; } QPushButton { "
        "min-width:150px; min-height: 30px; }")));
    box.exec();
    // The buttons are told apart by pointer, not by text, so the comparison holds in every
    // translation.
    if (box.clickedButton() == dark)
        return CFrameStacker::eDark;
    if (box.clickedButton() == flat)
        return CFrameStacker::eFlat;
    if (box.clickedButton() == light)
        return CFrameStacker::eLight;
    return -1;
}


// The frames stacked; null when no master was made.
std::unique_ptr<CFrameStacker> StackFrames(int kind, const QStringList &files)
{
    // The weights are read before the run because the handler below may overwrite them; these
    // three values are what gets put back at the end.
    float lumr = 0.0f, lumg = 0.0f, lumb = 0.0f;
    MP_UI_GetLuminanzConvRGB(&lumr, &lumg, &lumb);
    const SRawAlignSettings &raw = CExposureSeries::AlignSettings();
    CFrameStacker::SAlign align;
    // The stored settings are forced into range before use: a quality of 7 becomes 3, and an
    // interpolation of -1 becomes 0.
    align.iQuality = std::clamp(raw.iAlignQuality, 0, 3);
    align.fSearchRadius = CExposureSeries::AlignSliderValue(raw.fSearchRadiusSlider);
    align.fAccuracy = CExposureSeries::AlignSliderValue(raw.fAccuracySlider);
    align.iInterpolation = std::clamp(raw.iInterpolation, 0, 6);
    MP_UI_SetAlignQualityValues(align.iQuality);
    MP_UI_CalcZoomTable(align.iInterpolation);
    // The kernel output switch is global to the MP library, so its value is kept here, forced to 1
    // for the run and restored whether or not a master was made.
    const int output = MP_UI_GetShowExecuteKernelOutput();
    MP_UI_SetShowExecuteKernelOutput(1);
    // The weights taken from the reference light are shown while the run
    // lasts; the user's own are put back afterwards.
    auto showWeights = [](float r, float g, float b) {
        // With an options window the weights go in through its sliders; without one they are set
        // directly.
        if (g_pOptionsWindow != nullptr)
            g_pOptionsWindow->SetLuminanceRGBSliderValues(r, g, b);
        else
            MP_UI_SetLuminanzConvRGB(r, g, b);
    };
    // The cast does no checking of its own and relies on ChooseFramesToStack having rejected a
    // kind out of range.
    auto stacker = std::make_unique<CFrameStacker>(CFrameStacker::EKind(kind));
    stacker->SetAlign(align);
    // The lambda captures nothing, so it holds no reference into this function and stays valid
    // although the stacker outlives the call.
    stacker->SetLuminanceWeightsHandler(showWeights);
    const bool made = stacker->Stack(files);
    MP_UI_SetAlignQualityValues(align.iQuality);
    showWeights(lumr, lumg, lumb);
    MP_UI_SetShowExecuteKernelOutput(output);
    // A failed run is dropped only here, after the global settings are back, rather than by an
    // early return above. Callers can therefore test the pointer alone.
    if (!made)
        stacker.reset();
    return stacker;
}

} // namespace

// Hands TavDocument::Open a set of callbacks and then saves what they produced. The callbacks work
// on the locals kind, files and stacker by reference: choose fills the first two, readAside turns
// them into a stacker, and swap drops the old document.
void TavMainWindow::loadAndStackImages()
{
    if (m_sPluginType == QLatin1String("FILTER"))
        return;
    // The stacking replaces an open document, but only once its master is
    // there: the question comes first, and a cancelled choice or a stack
    // that made nothing leaves the photo, its stack and its unsaved work.
    CLastSaveFormat settings(m_sAppDataPath);
    int kind = -1;
    QStringList files;
    std::unique_ptr<CFrameStacker> stacker;
    TavDocument::SOpen open;
    open.kind = TavDocument::EContent::eStackedFrames;
    // With no exposure series open there is nothing to lose, so no question is needed.
    open.ask = m_pDocument->ExposureSeries() != nullptr;
    open.choose = [&] { return ChooseFramesToStack(settings, kind, files); };
    open.readAside = [&] {
        stacker = StackFrames(kind, files);
        return stacker != nullptr;
    };
    // Without an open series there is nothing to discard, and swap reports false.
    open.swap = [this] {
        if (m_pDocument->ExposureSeries() == nullptr)
            return false;
        DiscardAnsweredDocument();
        return true;
    };
    m_pDocument->Open(open);
    // The pointer alone decides: it is still null after a cancelled choice or a run without a
    // master, and then no save dialog appears.
    if (stacker)
        SaveAndOfferStack(settings, *stacker, kind);
}

// Fills kind and files for StackFrames and returns false on a cancelled choice. The kind comes
// first because the caption of the file dialog depends on it.
bool TavMainWindow::ChooseFramesToStack(CLastSaveFormat &settings, int &kind, QStringList &files)
{
    kind = s_ChooseStackKind ? s_ChooseStackKind(this) : AskStackKind(this);
    // This check also guards the array access below: -1 leaves here before captions is indexed.
    if (kind < CFrameStacker::eDark || kind > CFrameStacker::eLight)
        return false;
    QString folder = settings.ReadDialogPath();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // QT_TR_NOOP only marks the texts for the translation tools; tr(captions[kind]) looks them up
    // at run time. The entries must keep the order of the kind values.
    static const char *const captions[] = {QT_TR_NOOP("DARKframes auswählen"), QT_TR_NOOP("FLATframes auswählen"),
                                           QT_TR_NOOP("LIGHTframes auswählen")};
    const QString caption = tr(captions[kind]);
    files = s_OpenFileNames ? s_OpenFileNames(this, caption, folder, m_sOpenFileFilter)
                            : QFileDialog::getOpenFileNames(this, caption, folder, m_sOpenFileFilter);
    // An empty list means the dialog was cancelled; the remembered folder is then left as it was.
    if (files.isEmpty())
        return false;
    // SaveAndOfferStack reads the dialog path from the same settings object, so remembering the
    // folder here also affects where the save dialog starts.
    settings.WriteDialogPathOfFile(files.first());
    return true;
}

// Asks for a file name, writes the master there and, if that worked, offers to load the written
// file. Leaving the dialog without a name ends it with nothing saved.
void TavMainWindow::SaveAndOfferStack(CLastSaveFormat &settings, CFrameStacker &stacker, int kind)
{
    const QString filter =
        QStringLiteral("TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png)");
    // Preselects the 16-bit TIFF entry in the dialog. The filter the user ends up with is not read
    // afterwards; the file name alone is passed on to SaveImageFile.
    QString selected = QStringLiteral("TIFF 16-Bit (*.tiff)");
    const QString saveFolder = settings.ReadDialogPath();
    qCDebug(lcTrace, "%s", saveFolder.toLocal8Bit().constData());
    const QString start =
        saveFolder + "/" +
        CFrameStacker::ProposedName(stacker.FirstPath(), stacker.Processed(), CFrameStacker::EKind(kind));
    const QString title = tr("gestapeltes Bild speichern");
    const QString name = s_SaveFileName ? s_SaveFileName(this, title, start, filter)
                                        : QFileDialog::getSaveFileName(this, title, start, filter, &selected);
    if (name.isEmpty())
        return;
    // The folder is remembered before the save is tried, so it is kept even when writing fails.
    settings.WriteDialogPathOfFile(name);
    std::vector<unsigned short> master = stacker.Master();
    // A master that could not be saved (the writer has said so) is not
    // offered for opening.
    if (!m_pDocument->SaveImageFile(name, master.data(), 100, false, stacker.Width(), stacker.Height(),
                                    stacker.FirstPath(), nullptr))
        return;
    master.clear();

    TavMessageBox box(this, QMessageBox::Question, tr("Gestapeltes Bild einladen"),
                      tr("Wollen Sie das gestapelte Ergebnisbild einladen?"), tr("Ja"), tr("Nein"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    box.SetYesIsStandardButton();
    box.exec();
    // The picture is loaded from the file just written, not taken from the stacker's memory.
    if (box.YesClicked())
        loadImage(name, true);
}
