// The painter panels: "lokale Anpassungen" opens the selective-painting
// window and switches its layer, "Kratzer/Sensorverunreinigungen" opens the
// stencil (clone) painter and switches the stencils. Each on/off button
// mirrors one library switch that the processing reads.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "selectivepainter/cselectivepainter.h"
#include "tools/cstencilpainter.h"
#include "options/options.h"
#include "tavpanelicons.h"
#include "views/tavimagepreview.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "document/tavdocument.h"
#include "options/coptionssnapshot.h"
#include "presets/tavpresetsdockwidget.h"
#include "helper/helper_services.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

// Optional replacement for both painter windows. RunPainter asks it before anything else, with the
// stencil flag, the picture and its size, and its result counts as "accepted". While it is set,
// PainterWindow asks no painter whether something changed and treats an accepted window as a
// change.
std::function<bool(bool, unsigned short *, int, int)> TavPostProcessingDockWidget::s_RunPainterWindow;

namespace {

QPushButton *OnOffButton(QWidget *parent, const QString &tooltip)
{
    auto *b = new QPushButton(parent);
    b->setIcon(TavPanelIcons::DockIcon(QStringLiteral("StencilView")));
    b->setToolTip(tooltip);
    b->setFixedSize(22, 22);
    b->setIconSize(QSize(18, 18));
    // Has to come before setChecked: Qt ignores setChecked on a button that is not checkable, and
    // the layer would start as off.
    b->setCheckable(true);
    b->setChecked(true);
    return b;
}

// Tells PainterWindow whether to save an undo step first. Without a main window or an options
// window the answer is no and the options are not read.
bool AutoUndo(bool stencil)
{
    if (!g_pTavMainWindow || !TavMainWindowAccess::Parts().pOptionsWindow)
        return false;
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    return stencil ? options.bAutoUndoStencil : options.bAutoUndoSelectivePaint;
}

// Returns true only for an accepted window. The hook comes first, then the real painter; a missing
// main window or painter counts as not accepted. The selective painter takes no arguments, so
// picture, w and h matter only for the stencil window and the hook.
bool RunPainter(bool stencil, unsigned short *picture, int w, int h)
{
    if (TavPostProcessingDockWidget::s_RunPainterWindow)
        return TavPostProcessingDockWidget::s_RunPainterWindow(stencil, picture, w, h);
    if (!g_pTavMainWindow)
        return false;
    if (stencil) {
        // The painter refuses a missing picture; that counts as not accepted.
        if (!picture || w <= 0 || h <= 0 || !TavMainWindowAccess::Parts().pStencilPainter)
            return false;
        // The test above leaves only positive sizes, so the casts cannot turn a negative width
        // into a huge one.
        return TavMainWindowAccess::Parts().pStencilPainter->Show(picture, unsigned(w), unsigned(h));
    }
    return TavMainWindowAccess::Parts().pSelectivePainter && TavMainWindowAccess::Parts().pSelectivePainter->Show();
}

// Null without a main window, so callers test the result before using it.
TavImagePreview *Preview() { return g_pTavMainWindow ? TavMainWindowAccess::Parts().pImagePreview : nullptr; }

// Clicks the real button instead of writing m_bPreviewMode, so that the button's own handling runs
// too. Without a preview or a button the mode simply stays as it is.
void TogglePreviewMode()
{
    TavImagePreview *preview = Preview();
    if (preview && preview->m_pPreviewModeButton)
        preview->m_pPreviewModeButton->click();
}

bool PresetsShown() { return g_pTavPresetsDockWidget && g_pTavPresetsDockWidget->isVisible(); }

} // namespace

void TavPostProcessingDockWidget::InitializeSelectivePainter()
{
    m_pSelectivePainterGroupBox = new QGroupBox(tr("lokale Anpassungen"), this);
    // Equal minimum and maximum pin the width at 285.
    m_pSelectivePainterGroupBox->setMinimumWidth(285);
    m_pSelectivePainterGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pSelectivePainterGroupBox);
    m_pSelectivePainterGroupBox->setToolTip(ToolTip(tr("tooltip SelectivePainter")));
    auto *panel = new QVBoxLayout(m_pSelectivePainterGroupBox);
    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    // The buttons are created with the dock as parent; adding them to the row makes Qt reparent
    // them to the group box that owns the layout.
    m_pSelectivePainterOpenButton =
        new QPushButton(TavPanelIcons::DockIcon(QStringLiteral("SP_open")), tr("Lokale Anpassungen öffnen"), this);
    m_pSelectivePainterOpenButton->setToolTip(ToolTip(tr("tooltip SelectivePainter Öffnen")));
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    row->addWidget(m_pSelectivePainterOpenButton);
    m_pSelectivePainterActiveButton = OnOffButton(this, ToolTip(tr("tooltip SelectivePainter an/aus")));
    row->addWidget(m_pSelectivePainterActiveButton);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &TavPostProcessingDockWidget::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &TavPostProcessingDockWidget::selectivePainterActiveButtonClicked);
    // The button first, then the library: the second call reads the button, so the reset gives
    // mode 1.
    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

void TavPostProcessingDockWidget::InitializeStencilPainter()
{
    m_pStencilGroupBox = new QGroupBox(tr("Kratzer/Sensorverunreinigungen"), this);
    m_pStencilGroupBox->setMinimumWidth(285);
    m_pStencilGroupBox->setMaximumWidth(285);
    m_pContentLayout->addWidget(m_pStencilGroupBox);
    m_pStencilGroupBox->setToolTip(ToolTip(tr("tooltip Kratzer & Sensorfehler")));
    auto *panel = new QVBoxLayout(m_pStencilGroupBox);
    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    m_pStencilOpenButton = new QPushButton(tr("Korrekturfenster Öffnen"), this);
    m_pStencilOpenButton->setToolTip(ToolTip(tr("tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(32);
    row->addWidget(m_pStencilOpenButton);
    m_pStencilActiveButton = OnOffButton(this, ToolTip(tr("tooltip Stencil an/aus")));
    row->addWidget(m_pStencilActiveButton);
    // Both handlers hang on clicked, which setChecked does not emit. PainterWindow and project
    // loading can therefore set the button without starting a recalculation, but must pass the
    // mode on themselves.
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &TavPostProcessingDockWidget::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this,
            &TavPostProcessingDockWidget::stencilActiveButtonClicked);
}

// Copies the button to the library: checked gives 1, unchecked or no button at all gives 0. Call
// it after setting the button from code.
void TavPostProcessingDockWidget::SetSelectiveCalcModefromButton()
{
    MP_UI_SetPPSelectiveCalcMode(m_pSelectivePainterActiveButton && m_pSelectivePainterActiveButton->isChecked() ? 1
                                                                                                                 : 0);
}

void TavPostProcessingDockWidget::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(m_pStencilActiveButton && m_pStencilActiveButton->isChecked() ? 1 : 0);
}

// Changes the button only; the library keeps its mode until SetSelectiveCalcModefromButton runs.
void TavPostProcessingDockWidget::ResetSelectivePainterArea()
{
    if (m_pSelectivePainterActiveButton)
        m_pSelectivePainterActiveButton->setChecked(true);
}

void TavPostProcessingDockWidget::selectivePainterActiveButtonClicked()
{
    // The processing reads the library switch, so it is written before the update is started.
    SetSelectiveCalcModefromButton();
    UpdatePostProcessing(true, true);
}

void TavPostProcessingDockWidget::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    UpdatePostProcessing(true, true);
}

// Renews the result although the document was not edited. m_bForceRecalc is raised just for this
// one update and lowered afterwards, so later updates are not forced as well.
void TavPostProcessingDockWidget::RecalculateUnchanged()
{
    if (!m_pCurrentPostProcessing)
        return;
    m_pCurrentPostProcessing->m_bForceRecalc = true;
    UpdatePostProcessing(false, true);
    m_pCurrentPostProcessing->m_bForceRecalc = false;
}

void TavPostProcessingDockWidget::selectivePainterOpenButtonClicked() { PainterWindow(false); }

void TavPostProcessingDockWidget::stencilOpenButtonClicked() { PainterWindow(true); }

// The painter is handed the picture without its own layer (the selective
// window also without the stencils); when it closes, its layer is on again,
// accepted or not, and an accepted window recalculates the result.
void TavPostProcessingDockWidget::PainterWindow(bool stencil)
{
    // Saved before any mode is touched, so the undo step holds the state from before the window.
    if (AutoUndo(stencil) && m_pDocument)
        m_pDocument->SaveUndo();
    if (g_pTavMainWindow)
        Helper::MainWindowOrDefault().HandleStatisticValue(
            stencil ? QStringLiteral("m_iStencilWindowOpened") : QStringLiteral("m_iSelectivePaintWindowOpened"), 1);

    // Both modes are remembered before they are switched off. The stencil window clears only the
    // stencil mode, the selective window clears both.
    const int selectiveMode = MP_UI_GetPPSelectiveCalcMode();
    const int stencilMode = MP_UI_GetPPStencilCopyMode();
    if (!stencil)
        MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetPPStencilCopyMode(0);
    // Taken before the toggle below, which happens when the mode does not suit the window. With
    // preview on, the selective window gives true == true and toggles, while the stencil window
    // gives true == false and just recalculates.
    const bool previewFlag = COptions::getInstance()->m_bPreviewMode;
    if (TavImagePreview *preview = Preview())
        preview->RememberImagePosition();

    // The selective window paints on the full-size result, the stencil
    // painter on the preview-size one.
    // The picture without the layer is a view for the window, not an edit
    // of the document.
    if (previewFlag == !stencil)
        TogglePreviewMode();
    else
        RecalculateUnchanged();
    QCoreApplication::processEvents();
    if (PresetsShown())
        g_pTavPresetsDockWidget->StopAllPreviews();

    bool accepted = false;
    // The stencil layer is switched on after the window: from off, that is
    // a change of the document by itself.
    const bool stencilLayerWasOn = m_pStencilActiveButton->isChecked();
    if (stencil) {
        // Only the mode is put back; no recalculation is started, so the picture fetched next is
        // not renewed by this line.
        MP_UI_SetPPStencilCopyMode(stencilMode);
        int w = 0, h = 0;
        unsigned short *picture = nullptr;
        if (s_RadarPicture)
            picture = s_RadarPicture(true, &w, &h);
        else if (m_pDocument)
            picture = m_pDocument->GetActualPPBuffer(&w, &h);
        // If neither source delivered a picture, it is still null here and the real stencil
        // painter is not opened.
        accepted = RunPainter(true, picture, w, h);
        m_pStencilActiveButton->setChecked(true);
        SetStencilActiveModefromButton();
    } else {
        // The selective mode returns before the window opens, the stencil mode only after it has
        // closed, so the window works without stencils.
        MP_UI_SetPPSelectiveCalcMode(selectiveMode);
        accepted = RunPainter(false, nullptr, 0, 0);
        MP_UI_SetPPStencilCopyMode(stencilMode);
        // Switched on whatever selectiveMode was: a layer that was off, mode 0, ends with a
        // checked button and mode 1.
        m_pSelectivePainterActiveButton->setChecked(true);
        SetSelectiveCalcModefromButton();
    }

    if (accepted) {
        // The layer is on again; only what the window changed makes the
        // document changed.
        bool changed = true;
        if (!s_RunPainterWindow && g_pTavMainWindow) {
            const SMainWindowParts parts = TavMainWindowAccess::Parts();
            if (stencil)
                changed = !stencilLayerWasOn || !parts.pStencilPainter || parts.pStencilPainter->ChangedByLastShow();
            else
                changed = !parts.pSelectivePainter || parts.pSelectivePainter->ChangedByLastShow();
        }
        // Set before the branch below, because either the toggle or the update there may start the
        // recalculation.
        if (m_pCurrentPostProcessing) {
            m_pCurrentPostProcessing->m_bRecalcNeeded = changed;
            m_pCurrentPostProcessing->m_bRecalcAfterPreview = true;
        }
        // If opening the window switched the preview mode, switching it back renews the picture.
        // Example: selective window opened with preview on, the flag is now false, false != true,
        // so toggle. With an equal flag the update is started here, forced if nothing changed.
        if (COptions::getInstance()->m_bPreviewMode != previewFlag)
            TogglePreviewMode();
        else if (changed)
            UpdatePostProcessing(false, false);
        else
            RecalculateUnchanged();
    }
    // Counterpart of RememberImagePosition; it comes after the last toggle or update and also runs
    // when the window was not accepted.
    if (TavImagePreview *preview = Preview())
        preview->RecoverImagePosition();
    if (PresetsShown())
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}
