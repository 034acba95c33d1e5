/*
 * Shows one preset as a titled thumbnail and turns the user's clicks into signals that the dock is
 * connected to. SetSettingsPath binds the tile to a file and reads it; SetChanged marks later
 * edits, and a successful save or a reload takes the mark away. The mark has no field of its own:
 * it is the enabled state of the reset button. Rendering goes through static buffer calls of
 * CPostProcessing that the tiles share, so two tiles must not render at once. Copying and deleting
 * just ask the user and emit; the tile changes no files for them.
 */
#include "tavpresetgroupbox.h"

#include "exposureseries/exposureseries.h"
#include "postprocessing/postprocessing.h"
#include "tavexposurelabel.h"
#include "mainwindow/tavinputdialog.h"
#include "services/tavmessagebox.h"
#include "tavpresetsdockwidget.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QDir>
#include <QPushButton>

namespace {

QString ToolTipFrame(const QString &text) { return "<H3><p>" + text + "</p></H3><p></p>"; }

const char *const kDialogButtonSheet = "QPushButton{min-width:80px; min-height: 25px}";

} // namespace

// The save, rename and delete buttons exist only on an editable tile. On others their pointers
// stay null, which is why the methods below test them before use.
TavPresetGroupBox::TavPresetGroupBox(QWidget *parent, bool editable)
    : QGroupBox(parent), m_pPostProcessing(new CPostProcessing()), m_bEditable(editable)
{
    auto *layout = new QHBoxLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->setSpacing(8);

    m_pLabel = new TavExposureLabel(this);
    layout->addWidget(m_pLabel);
    m_pLabel->SetFixedSize(254, 170);
    m_pLabel->m_bKeepChecked = true;
    m_pLabel->m_iBorderWidth = 3;
    // labelClicked names both a slot and a signal; the empty qOverload picks the slot without
    // parameters.
    connect(m_pLabel, &TavExposureLabel::clicked, this, qOverload<>(&TavPresetGroupBox::labelClicked));

    m_pCopyButton = CreateButton("PresetCopy", QT_TR_NOOP("Duplizieren"));
    m_pResetButton = CreateButton("PresetToDefault", QT_TR_NOOP("Zurücksetzen"));
    if (editable) {
        m_pSaveButton = CreateButton("PresetSave", QT_TR_NOOP("Einstellungen speichern"));
        m_pRenameButton = CreateButton("PresetEdit", QT_TR_NOOP("Umbenennen"));
        m_pDeleteButton = CreateButton("PresetDelete", QT_TR_NOOP("Löschen"));
    }
    connect(m_pCopyButton, &QPushButton::clicked, this, &TavPresetGroupBox::copyClicked);
    connect(m_pResetButton, &QPushButton::clicked, this, &TavPresetGroupBox::reloadButtonClicked);
    if (editable) {
        connect(m_pSaveButton, &QPushButton::clicked, this, &TavPresetGroupBox::saveClicked);
        connect(m_pRenameButton, &QPushButton::clicked, this, &TavPresetGroupBox::renameClicked);
        connect(m_pDeleteButton, &QPushButton::clicked, this, &TavPresetGroupBox::deleteClicked);
    }
    HideAllButtons();
    m_pResetButton->hide();
    m_pCopyButton->hide();
    // The dock gives later tiles the size of its first one, so the size has to be settled by the
    // end of the constructor.
    adjustSize();
}

// The signals hand this pointer to other objects, which must not use it once the tile is gone.
TavPresetGroupBox::~TavPresetGroupBox() { delete m_pPostProcessing; }

// The tip comes in marked by QT_TR_NOOP and is translated here. An icon the theme lacks leaves the
// button without a picture.
QPushButton *TavPresetGroupBox::CreateButton(const char *icon, const char *tip)
{
    auto *button = new QPushButton(this);
    button->setIcon(QIcon::fromTheme(QString::fromLatin1(icon), QIcon()));
    button->setMaximumSize(18, 18);
    button->setToolTip(ToolTipFrame(tr(tip)));
    return button;
}

void TavPresetGroupBox::SetSettingsPath(const QString &path)
{
    // User presets carry this mark in their file names, as in torvalepp_vu_x.ini. LoadProject uses
    // the flag to match a user file with user tiles only.
    m_bUserPreset = path.contains(QLatin1String("_vu_"));
    if (m_pRenameButton)
        m_pRenameButton->hide();
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton) {
        m_pSaveButton->setEnabled(false);
        m_pSaveButton->hide();
    }
    if (m_pDeleteButton)
        m_pDeleteButton->hide();
    m_pPostProcessing->SetSettingsPath(path);
    // FromSettings reads the path set just before. A tile whose file cannot be read stays in the
    // dock's list but belongs to no category and is never shown.
    m_bFaulty = !m_pPostProcessing->FromSettings();
    ShowPresetName();
}

void TavPresetGroupBox::ShowPresetName()
{
    // A group box takes "&" for a mnemonic; a preset name ("Black & White")
    // is shown as written.
    QString shown = m_pPostProcessing->GetDisplayNameWithCategory();
    shown.replace('&', QStringLiteral("&&"));
    setTitle(shown);
}

QString TavPresetGroupBox::PresetName() const { return m_pPostProcessing->GetDisplayNameWithCategory(); }

// The label's checked state is the sole record of the selection. The dock finds the selected
// preset by asking its tiles for it.
void TavPresetGroupBox::SetLabelHighlight(bool highlight) { m_pLabel->SetChecked(highlight); }

bool TavPresetGroupBox::IsLabelHighlighted() const { return m_pLabel->m_bChecked; }

// Passes the label's click on with the tile as argument, so the dock knows which preset was
// chosen.
void TavPresetGroupBox::labelClicked() { emit labelClicked(this); }

bool TavPresetGroupBox::Confirmed(const QString &title, const QString &question)
{
    if (!TavPresetsDockWidget::AskSafetyQuestions())
        return true;
    TavMessageBox box(this, QMessageBox::Question, title, question.arg(m_pPostProcessing->GetDisplayName()), tr("Ja"),
                      tr("Nein"));
    box.setStyleSheet(kDialogButtonSheet);
    box.exec();
    return box.YesClicked();
}

void TavPresetGroupBox::reloadButtonClicked() { reloadClicked(true, true); }

// Throws away the edits in memory by reading the file again, then selects the tile. The dock calls
// it without the question to select a preset it has just added.
void TavPresetGroupBox::reloadClicked(bool, bool askforreload)
{
    if (askforreload && !Confirmed(tr("Voreinstellung zurücksetzen"),
                                   tr("Soll die Voreinstellung \"%1\" wirklich zurückgesetzt werden?")))
        return;
    m_bFaulty = !m_pPostProcessing->FromSettings();
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    // The order matters: the dock answers this signal by clearing the highlight of its tiles, so
    // the own label is checked after it.
    emit labelClicked(this);
    m_pLabel->SetChecked(true);
}

// Renders at the label's size from the current mode buffer. The buffer is set up for this tile
// immediately before Process, because the previous run may have been for another tile.
void TavPresetGroupBox::UpdatePostProcessingInternal()
{
    CExposureSeries *series = g_pExposureSeries;
    unsigned short *source = series ? series->GetModeBuffer() : nullptr;
    // Without a loaded picture there is nothing to render: the buffer would be null.
    if (source == nullptr || series->GetModeWidth() == 0 || series->GetModeHeight() == 0)
        return;
    const QSize sourceSize(int(series->GetModeWidth()), int(series->GetModeHeight()));
    m_pPostProcessing->SetAccordingExposureSeries(series);
    CPostProcessing::InitBuffer(source, sourceSize, m_pLabel->size(), true);
    // A failed run keeps the tile's last good picture.
    if (m_pPostProcessing->Process(series->m_uiWidth, series->m_uiHeight, true))
        UpdateLabelPixmap();
}

// A null pixmap is dropped, so the label keeps the picture it has.
void TavPresetGroupBox::UpdateLabelPixmap()
{
    const QPixmap pixmap = CPostProcessing::CreatePixmap(false, true);
    if (!pixmap.isNull())
        m_pLabel->setPixmap(pixmap);
}

void TavPresetGroupBox::ClearLabel() { m_pLabel->clear(); }

void TavPresetGroupBox::HideAllButtons()
{
    for (QPushButton *b : {m_pRenameButton, m_pResetButton, m_pCopyButton, m_pDeleteButton, m_pSaveButton})
        if (b)
            b->hide();
    m_pLabel->UpdateStyle(false);
}

void TavPresetGroupBox::SetReloadButtonEnabledState(bool enabled) { m_pResetButton->setEnabled(enabled); }

// Reading this is what decides in SaveProject whether the preset is written into the project, so
// enabling or disabling the reset button elsewhere changes what gets saved.
bool TavPresetGroupBox::IsChanged() const { return m_pResetButton->isEnabled(); }

void TavPresetGroupBox::SetChanged()
{
    m_pResetButton->setEnabled(true);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(true);
}

// --- edit operations ---------------------------------------------------------------

void TavPresetGroupBox::copyClicked()
{
    // The suggested name is the old one with a suffix, for example "Soft (Kopie)".
    TavInputDialog dialog(this, tr("Voreinstellung kopieren"), tr("Vergeben sie einen Namen:"),
                          m_pPostProcessing->GetDisplayName() + " (" + tr("Kopie") + ")", tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(kDialogButtonSheet);
    if (!dialog.exec())
        return;
    TavPresetsDockWidget::CountUsage("m_iPresetCreated");
    // The tile itself stays as it is; the receiver makes the copy under the chosen name.
    emit copyPresetClicked(this, dialog.textValue());
}

void TavPresetGroupBox::renameClicked()
{
    TavInputDialog dialog(this, tr("Voreinstellung umbenennen"), tr("Vergeben sie einen neuen Namen:"),
                          m_pPostProcessing->GetDisplayName(), tr("OK"), tr("Abbrechen"));
    dialog.setStyleSheet(kDialogButtonSheet);
    if (!dialog.exec())
        return;
    TavPresetsDockWidget::CountUsage("m_iPresetRenamed");
    m_pPostProcessing->SetDisplayName(dialog.textValue());
    ShowPresetName();
    // Writes the complete stack, so pending filter edits reach the file together with the new
    // name. If the write fails, the name stays changed in memory.
    saveClicked();
}

void TavPresetGroupBox::deleteClicked()
{
    if (!Confirmed(tr("Voreinstellung löschen"), tr("Soll die Voreinstellung \"%1\" wirklich gelöscht werden?")))
        return;
    TavPresetsDockWidget::CountUsage("m_iPresetDeleted");
    // Comes last because the receiver may remove the tile; nothing of it is used afterwards.
    emit deletePresetClicked(this);
}

// Takes over only the operators of the document's copy; name, category and path remain those of
// the tile's own stack. Callers such as the combine window rely on the result to decide whether to
// go on.
bool TavPresetGroupBox::saveClicked()
{
    // Saved as the user edits it: a document's own copy that stands for
    // this preset (after a crop or turn) holds the filters being edited.
    if (g_pTavPresetsDockWidget)
        if (const CPostProcessing *own = g_pTavPresetsDockWidget->OwnStackOf(this))
            m_pPostProcessing->m_veOperators = own->m_veOperators;
    // Writes to the path the stack is bound to, the one the message names.
    if (!m_pPostProcessing->ToSettings(false)) {
        // The changed mark stays: the preset in memory still differs.
        TavMessageBox box(this, QMessageBox::Warning, tr("Einstellungen speichern"),
                          tr("Die Datei \"%1\" konnte nicht geschrieben werden.")
                              .arg(QDir::toNativeSeparators(m_pPostProcessing->GetSettingsPath())),
                          QString(), tr("Ok"));
        box.exec();
        return false;
    }
    // Reached only after a successful write: memory and file agree again, so there is nothing left
    // to reset or save.
    m_pResetButton->setEnabled(false);
    if (m_pSaveButton)
        m_pSaveButton->setEnabled(false);
    return true;
}
