// The batch window's option controls: source and target folders, filters,
// target formats, presets, renaming mask and the defaults.
#include "tavbatchwindow.h"

#include "cbatchrules.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavbatchexposurewidget.h"
#include "mainwindow/tavfiledialogs.h"
#include "ibatchwindowhost.h"
#include "services/tavmessagebox.h"
#include "tavoperatordockwidget.h"
#include "options/coptionssnapshot.h"
#include "options/tavoptionswindow.h"
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "presets/tavpresetgroupbox.h"
#include "presets/tavpresetsdockwidget.h"

#include "MP_calc.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMutexLocker>
#include <QPushButton>
#include <QSignalBlocker>

namespace {

// Pairs a filter text with the extension it stands for. The text is only marked for translation
// here; FillFormatComboBox passes it through tr() and stores the extension as the item's data,
// which TakeRunSettings later reads.
struct SFormat {
    const char *text;
    const char *extension;
};
// Used while m_iHDRMode is 0. The order matters, because other code picks entries by index: a
// refilled box starts on entry 0 (.tif) and defaultClicked goes to entry 1 (.jpg).
const SFormat kFormats16[] = {{QT_TRANSLATE_NOOP("TavBatchWindow", "TIF 8-Bit (*.tif)"), ".tif"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "Jpeg 8-Bit (*.jpg)"), ".jpg"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "TIFF 16-Bit (*.tiff)"), ".tiff"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "PNG 16-Bit (*.png)"), ".png"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "Jpeg 16-Bit (*.jp2)"), ".jp2"}};
// Used for every other m_iHDRMode. The same two indexes apply, so a refill selects .hdr and
// defaultClicked selects .exr.
const SFormat kFormats32[] = {{QT_TRANSLATE_NOOP("TavBatchWindow", "Radiance RGBE (*.hdr)"), ".hdr"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "Open EXR (*.exr)"), ".exr"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "TIFF 32-Bit (*.tif32)"), ".tif32"},
                              {QT_TRANSLATE_NOOP("TavBatchWindow", "Portable Floatmap 32-Bit (*.pfm)"), ".pfm"}};

// Gives an empty string while no options window exists, which callers then treat like a folder
// that was not configured.
QString OptionsFolder(int kind)
{
    return g_pOptionsWindow ? g_pOptionsWindow->GetPath(TavOptionsWindow::EPaths(kind)) : QString();
}

} // namespace

// The dialog starts at the field's current text, or at the host's start folder when the field is
// empty. An empty result means that nothing was chosen.
QString TavBatchWindow::ChooseFolder(const QString &caption, int optionsPath, const QString &current)
{
    QString start = current;
    if (start.isEmpty() && m_pHost)
        start = m_pHost->BatchFileDialogs().DialogStartFolder(optionsPath, QString());
    // s_ExistingDirectory, when set, takes the place of the Qt dialog and gets the same caption
    // and start folder.
    const QString chosen = s_ExistingDirectory
                               ? s_ExistingDirectory(this, caption, start)
                               : QFileDialog::getExistingDirectory(this, caption, start, QFileDialog::ShowDirsOnly);
    // The choice is remembered as the last dialog path only when the options hold no folder of
    // this kind; a configured folder leaves that setting alone.
    if (!chosen.isEmpty() && m_pHost && OptionsFolder(optionsPath).isEmpty())
        m_pHost->BatchFileDialogs().pathToFolderSettings(chosen, QStringLiteral("lastDialogPath"), false);
    return chosen;
}

void TavBatchWindow::ChooseFolderInto(QLineEdit *field, const QString &caption, int optionsPath)
{
    const QString folder = ChooseFolder(caption, optionsPath, field->text());
    if (folder.isEmpty())
        return;
    // Emptied first, so the same folder chosen again is listed again.
    field->setText(QString());
    field->setText(folder);
}

void TavBatchWindow::selectSource()
{
    ChooseFolderInto(m_pSourceLineEdit, tr("Quellpfad auswählen"), TavOptionsWindow::ePathSeries);
}

void TavBatchWindow::selectTarget()
{
    ChooseFolderInto(m_pTargetLineEdit, tr("Zielpfad auswählen"), TavOptionsWindow::ePathResults);
}

bool TavBatchWindow::SourceBeingTyped() const
{
    // The user's keys mark the field modified; a text the program sets (the
    // folder dialog's answer, a dropped folder, the defaults) does not. An
    // emptied field lists nothing and is taken at once.
    return m_pSourceLineEdit->isModified() && !m_pSourceLineEdit->text().isEmpty();
}

// Takes over a typed path once editing ends. The modified flag has to be cleared before
// pathChanged is called, or SourceBeingTyped would still be true and the path would be ignored.
void TavBatchWindow::sourceEditingFinished()
{
    if (!m_pSourceLineEdit->isModified())
        return;
    m_pSourceLineEdit->setModified(false);
    pathChanged(m_pSourceLineEdit->text());
}

// Ignores its argument and reads the field itself. Typing in progress changes nothing, an existing
// absolute folder is listed, and anything else, an empty field included, drops the current list.
void TavBatchWindow::pathChanged(const QString &)
{
    if (SourceBeingTyped())
        return;
    const QString text = m_pSourceLineEdit->text();
    const QFileInfo info(text);
    // A relative path is refused even if it exists, since its meaning would depend on the
    // process's working directory.
    if (!text.isEmpty() && info.isAbsolute() && info.isDir()) {
        // An unchanged path does not start a second listing. Clearing m_strSourcePath below is
        // what makes the same folder count as new after the field was emptied.
        if (text != m_strSourcePath) {
            m_strSourcePath = text;
            Reload();
        }
        return;
    }
    stopImageLoading();
    stopPreviewCalculation();
    m_strSourcePath.clear();
    clearBatchExposures();
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pStatusLabel->setToolTip(QString());
}

void TavBatchWindow::Reload()
{
    // Before a source folder is chosen there is nothing to list: an option
    // changed then keeps the request to choose one.
    if (m_strSourcePath.isEmpty())
        return;
    // Both activities are stopped before the exposures are cleared, because preview requests
    // address them by position. Stopping also raises the preview generation, so requests still
    // queued cannot reach the new list.
    stopImageLoading();
    stopPreviewCalculation();
    clearBatchExposures();
    startImageLoading();
}

void TavBatchWindow::recursiveClicked() { Reload(); }
void TavBatchWindow::extensionSelected(int) { Reload(); }
void TavBatchWindow::reloadClicked() { Reload(); }

void TavBatchWindow::filterTextChanged()
{
    // Relists only when the text differs from the one last applied, so leaving the field without a
    // change costs nothing.
    if (m_pFilterLineEdit->text() == m_strFilterText)
        return;
    m_strFilterText = m_pFilterLineEdit->text();
    Reload();
}

void TavBatchWindow::matchModeSelected(int)
{
    // The number comes from the item's data, not its row, and is stored before Reload so that the
    // new listing starts with it.
    s_uiNumExposuresPerSeries = m_pMatchModeComboBox->currentData().toUInt();
    Reload();
}

void TavBatchWindow::FillFormatComboBox()
{
    m_pFormatComboBox->clear();
    if (m_iHDRMode == 0)
        for (const SFormat &f : kFormats16)
            m_pFormatComboBox->addItem(tr(f.text), QString::fromLatin1(f.extension));
    else
        for (const SFormat &f : kFormats32)
            m_pFormatComboBox->addItem(tr(f.text), QString::fromLatin1(f.extension));
    m_pFormatComboBox->setCurrentIndex(0);
}

void TavBatchWindow::operatorSelected(int)
{
    // Finds the dock's preset by the text shown in the combo box. A negative index means the dock
    // has no preset of that name and its selection stays as it is.
    QMutexLocker lock(&m_mutex);
    if (m_pOperatorDock) {
        const int i = m_pOperatorDock->FindHDRPreset(m_pOperatorComboBox->currentText());
        if (i >= 0) {
            // Keeps the dock from announcing a change that came from this window.
            const QSignalBlocker block(m_pOperatorDock);
            m_pOperatorDock->SetHDRPresetIndex(i);
        }
    }
    // The pair -1, -1 asks for all previews.
    startPreviewCalculation(-1, -1, true);
}

void TavBatchWindow::sharpenSelected(int)
{
    QMutexLocker lock(&m_mutex);
    // The dock's numbers lie one above the combo box's rows: the first row, index 0, chooses
    // preset 1, and no selection, index -1, chooses 0.
    if (TavPostProcessingDockWidget *dock = PostProcessingDock())
        dock->ChooseSharpenPreset(m_pSharpenComboBox->currentIndex() + 1);
    startPreviewCalculation(-1, -1, true);
}

void TavBatchWindow::presetSelected(int)
{
    QMutexLocker lock(&m_mutex);
    // Stores the number kept in the item's data, which TakeRunSettings uses to look up the preset
    // tile; an empty box gives 0.
    s_uiCurrentPPPresetIdx = m_pPresetComboBox->count() > 0 ? m_pPresetComboBox->currentData().toUInt() : 0;
    startPreviewCalculation(-1, -1, false);
}

// Also runs after every batch run, through batchProcessFinished. The filter text and the renaming
// mask keep their values.
void TavBatchWindow::defaultClicked()
{
    m_pSourceLineEdit->setText(QString());
    if (g_pOptionsWindow)
        m_pRecursiveCheckBox->setChecked(COptionsSnapshot::Current().bBatchRecursive);
    m_pMatchModeComboBox->setCurrentIndex(1);
    // Read back directly, because setCurrentIndex emits no change when entry 1 was already
    // selected.
    s_uiNumExposuresPerSeries = m_pMatchModeComboBox->currentData().toUInt();
    m_pTargetLineEdit->setText(QString());
    m_pFormatComboBox->setCurrentIndex(1);
    if (m_pOperatorDock) {
        {
            // The combo box follows the dock here, so its signal is held back. A text that is not
            // found gives -1 and leaves nothing selected.
            const QSignalBlocker block(m_pOperatorComboBox);
            m_pOperatorComboBox->setCurrentIndex(m_pOperatorComboBox->findText(
                m_pOperatorDock->HDRPresetText(), Qt::MatchExactly | Qt::MatchCaseSensitive));
        }
        const int i = m_pOperatorDock->FindHDRPreset(m_pOperatorComboBox->currentText());
        if (i >= 0) {
            const QSignalBlocker block(m_pOperatorDock);
            m_pOperatorDock->SetHDRPresetIndex(i);
        }
    }
    // Looks for the entry whose tile is the one selected in the presets dock; entry 0 remains the
    // choice when there is no dock, no selection or no match.
    int presetIndex = 0;
    if (m_pPresetsDock) {
        TavPresetGroupBox *selected = m_pPresetsDock->GetSelectedPresetGroupBox();
        for (int i = 0; i < m_pPresetComboBox->count(); ++i)
            if (selected && m_pPresetsDock->GetPresetGroupBox(m_pPresetComboBox->itemData(i).toUInt()) == selected)
                presetIndex = i;
    }
    m_pPresetComboBox->setCurrentIndex(presetIndex);
    m_pPanoramaCheckBox->setChecked(false);
    m_pStatusLabel->setText(tr("Bitte gültigen Quell & Zielordner wählen..."));
    m_pResortCheckBox->setChecked(false);
    m_pStartButton->setText(tr("Starten"));
    m_pStartButton->setEnabled(true);
    clearPreviewLabel();
    SetResortOptionsVisible();
    // Drops a start that was still waiting, so that previewsThreadFinished does not begin a run
    // after the reset.
    m_bStartRequested = false;
}

void TavBatchWindow::panoramaModeClicked() { MP_UI_SetPanoramaMode(m_pPanoramaCheckBox->isChecked() ? 1 : 0); }

void TavBatchWindow::optimizerModeClicked()
{
    if (TavPostProcessingDockWidget *dock = PostProcessingDock())
        dock->SetAllOptimizersActive(m_pOptimizerCheckBox->isChecked());
}

void TavBatchWindow::resortOnlyClicked()
{
    // The warning appears only on switching the mode on. It merely informs: its result is not
    // read, and the controls change once it is closed.
    if (m_pResortCheckBox->isChecked()) {
        TavMessageBox box(this, QMessageBox::Warning, tr("Warnung"), tr("Batch Dateisortierung wurde aktiviert."),
                          QString(), tr("Ok"));
        box.exec();
    }
    SetResortOptionsVisible();
}

void TavBatchWindow::SetResortOptionsVisible()
{
    const bool c = m_pResortCheckBox->isChecked();
    for (QWidget *w : std::initializer_list<QWidget *>{
             m_pResortMaskLabel, m_pResortMaskLineEdit, m_pResortMaskDefaultButton, m_pDeleteOriginalsLabel,
             m_pDeleteOriginalsCheckBox, m_pSubfolderLabel, m_pSubfolderCheckBox})
        w->setVisible(c);
    // The target format has no effect on renaming, since each copy keeps the extension of its
    // source file.
    m_pFormatLabel->setVisible(!c);
    m_pFormatComboBox->setVisible(!c);
}

void TavBatchWindow::resortMaskLineEditTextChanged()
{
    const QString clean = CBatchRules::SanitizeMask(m_pResortMaskLineEdit->text());
    // A mask that is already valid is not set again, because setText would move the cursor to the
    // end while the user types.
    if (clean == m_pResortMaskLineEdit->text())
        return;
    // The corrected text must not trigger this handler a second time.
    const QSignalBlocker block(m_pResortMaskLineEdit);
    m_pResortMaskLineEdit->setText(clean);
}

void TavBatchWindow::resortMaskDefaultButtonClicked() { m_pResortMaskLineEdit->setText(QStringLiteral("Name_###_##")); }

void TavBatchWindow::allActiveClicked()
{
    // The list can hold null entries, and disabled exposures keep their check state.
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w && w->isEnabled())
            w->setChecked(true);
}

void TavBatchWindow::allInactiveClicked()
{
    for (TavBatchExposureWidget *w : m_BatchExposureWidgets)
        if (w && w->isEnabled())
            w->setChecked(false);
}

void TavBatchWindow::onepicSeriesClicked()
{
    // Goes by index because disableBatchExposure takes a position in the list, not the widget.
    for (int i = 0; i < m_BatchExposureWidgets.size(); ++i) {
        TavBatchExposureWidget *w = m_BatchExposureWidgets[i];
        if (w && w->isEnabled() && w->m_pBatchSeries && w->NumExposures() == 1)
            disableBatchExposure(quint32(i));
    }
}
