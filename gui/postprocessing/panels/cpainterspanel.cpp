// The painter panels: "lokale Anpassungen" opens the selective-painting
// window and switches its layer, "Kratzer/Sensorverunreinigungen" opens the
// stencil (clone) painter and switches the stencils. Each on/off button
// mirrors one library switch that the processing reads.
#include "cpainterspanel.h"

#include "panelprojectfields.h"
#include "ipanelhost.h"
#include "postprocessing/postprocessing.h"
#include "gui_kit.h"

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

namespace {

QPushButton *OnOffButton(QWidget *parent, const QString &tooltip)
{
    auto *b = new QPushButton(parent);
    b->setIcon(TavPanelIcons::DockIcon(QStringLiteral("StencilView")));
    b->setToolTip(tooltip);
    b->setFixedSize(22, 22);
    b->setIconSize(QSize(18, 18));
    b->setCheckable(true);
    b->setChecked(true);
    return b;
}

bool AutoUndo(IMainWindowAccess *window, bool stencil)
{
    if (!window || !window->Parts().pOptionsWindow)
        return false;
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    return stencil ? options.bAutoUndoStencil : options.bAutoUndoSelectivePaint;
}

bool RunPainter(IMainWindowAccess *window, bool stencil, unsigned short *picture, int w, int h)
{
    if (IPanelHost::s_RunPainterWindow)
        return IPanelHost::s_RunPainterWindow(stencil, picture, w, h);
    if (!window)
        return false;
    const SMainWindowParts parts = window->Parts();
    if (stencil) {
        // The painter refuses a missing picture; that counts as not accepted.
        if (!picture || w <= 0 || h <= 0 || !parts.pStencilPainter)
            return false;
        return parts.pStencilPainter->Show(picture, unsigned(w), unsigned(h));
    }
    return parts.pSelectivePainter && parts.pSelectivePainter->Show();
}

TavImagePreview *Preview(IMainWindowAccess *window) { return window ? window->Parts().pImagePreview : nullptr; }

void TogglePreviewMode(IMainWindowAccess *window)
{
    TavImagePreview *preview = Preview(window);
    if (preview)
        preview->ClickPreviewModeButton();
}

bool PresetsShown() { return g_pTavPresetsDockWidget && g_pTavPresetsDockWidget->isVisible(); }

} // namespace

CPaintersPanel::CPaintersPanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

void CPaintersPanel::InitializeSelectivePainter()
{
    m_pSelectivePainterGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "lokale Anpassungen"), m_pDock);
    m_pSelectivePainterGroupBox->setMinimumWidth(285);
    m_pSelectivePainterGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pSelectivePainterGroupBox);
    m_pSelectivePainterGroupBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip SelectivePainter")));
    auto *panel = new QVBoxLayout(m_pSelectivePainterGroupBox);
    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    m_pSelectivePainterOpenButton = new QPushButton(
        TavPanelIcons::DockIcon(QStringLiteral("SP_open")),
        QCoreApplication::translate("TavPostProcessingDockWidget", "Lokale Anpassungen öffnen"), m_pDock);
    m_pSelectivePainterOpenButton->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip SelectivePainter Öffnen")));
    m_pSelectivePainterOpenButton->setFixedHeight(32);
    row->addWidget(m_pSelectivePainterOpenButton);
    m_pSelectivePainterActiveButton =
        OnOffButton(m_pDock, GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget",
                                                                           "tooltip SelectivePainter an/aus")));
    row->addWidget(m_pSelectivePainterActiveButton);
    connect(m_pSelectivePainterOpenButton, &QPushButton::clicked, this,
            &CPaintersPanel::selectivePainterOpenButtonClicked);
    connect(m_pSelectivePainterActiveButton, &QPushButton::clicked, this,
            &CPaintersPanel::selectivePainterActiveButtonClicked);
    ResetSelectivePainterArea();
    SetSelectiveCalcModefromButton();
}

void CPaintersPanel::InitializeStencilPainter()
{
    m_pStencilGroupBox = new QGroupBox(
        QCoreApplication::translate("TavPostProcessingDockWidget", "Kratzer/Sensorverunreinigungen"), m_pDock);
    m_pStencilGroupBox->setMinimumWidth(285);
    m_pStencilGroupBox->setMaximumWidth(285);
    m_pHost->PanelLayout()->addWidget(m_pStencilGroupBox);
    m_pStencilGroupBox->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Kratzer & Sensorfehler")));
    auto *panel = new QVBoxLayout(m_pStencilGroupBox);
    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    m_pStencilOpenButton =
        new QPushButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Korrekturfenster Öffnen"), m_pDock);
    m_pStencilOpenButton->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Korrekturfenster Öffnen")));
    m_pStencilOpenButton->setFixedHeight(32);
    row->addWidget(m_pStencilOpenButton);
    m_pStencilActiveButton = OnOffButton(m_pDock, GUI::TooltipFrame(QCoreApplication::translate(
                                                      "TavPostProcessingDockWidget", "tooltip Stencil an/aus")));
    row->addWidget(m_pStencilActiveButton);
    connect(m_pStencilOpenButton, &QPushButton::clicked, this, &CPaintersPanel::stencilOpenButtonClicked);
    connect(m_pStencilActiveButton, &QPushButton::clicked, this, &CPaintersPanel::stencilActiveButtonClicked);
}

void CPaintersPanel::SetSelectiveCalcModefromButton()
{
    MP_UI_SetPPSelectiveCalcMode(m_pSelectivePainterActiveButton && m_pSelectivePainterActiveButton->isChecked() ? 1
                                                                                                                 : 0);
}

void CPaintersPanel::SetStencilActiveModefromButton()
{
    MP_UI_SetPPStencilCopyMode(m_pStencilActiveButton && m_pStencilActiveButton->isChecked() ? 1 : 0);
}

void CPaintersPanel::ResetSelectivePainterArea()
{
    if (m_pSelectivePainterActiveButton)
        m_pSelectivePainterActiveButton->setChecked(true);
}

void CPaintersPanel::selectivePainterActiveButtonClicked()
{
    SetSelectiveCalcModefromButton();
    m_pHost->UpdatePostProcessing(true, true);
}

void CPaintersPanel::stencilActiveButtonClicked()
{
    SetStencilActiveModefromButton();
    m_pHost->UpdatePostProcessing(true, true);
}

void CPaintersPanel::RecalculateUnchanged()
{
    if (!m_pHost->CurrentPostProcessing())
        return;
    m_pHost->CurrentPostProcessing()->m_bForceRecalc = true;
    m_pHost->UpdatePostProcessing(false, true);
    m_pHost->CurrentPostProcessing()->m_bForceRecalc = false;
}

void CPaintersPanel::selectivePainterOpenButtonClicked() { PainterWindow(false); }

void CPaintersPanel::stencilOpenButtonClicked() { PainterWindow(true); }

// The painter is handed the picture without its own layer (the selective
// window also without the stencils); when it closes, its layer is on again,
// accepted or not, and an accepted window recalculates the result.
void CPaintersPanel::PainterWindow(bool stencil)
{
    if (AutoUndo(m_pHost->PanelWindow(), stencil) && m_pHost->Document())
        m_pHost->Document()->SaveUndo(false);
    if (m_pHost->PanelWindow())
        Helper::MainWindowOrDefault().HandleStatisticValue(
            stencil ? QStringLiteral("m_iStencilWindowOpened") : QStringLiteral("m_iSelectivePaintWindowOpened"), 1);

    const int selectiveMode = MP_UI_GetPPSelectiveCalcMode();
    const int stencilMode = MP_UI_GetPPStencilCopyMode();
    if (!stencil)
        MP_UI_SetPPSelectiveCalcMode(0);
    MP_UI_SetPPStencilCopyMode(0);
    const bool previewFlag = COptions::getInstance()->m_bPreviewMode;
    if (TavImagePreview *preview = Preview(m_pHost->PanelWindow()))
        preview->RememberImagePosition();

    // The selective window paints on the full-size result, the stencil
    // painter on the preview-size one.
    // The picture without the layer is a view for the window, not an edit
    // of the document.
    if (previewFlag == !stencil)
        TogglePreviewMode(m_pHost->PanelWindow());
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
        MP_UI_SetPPStencilCopyMode(stencilMode);
        int w = 0, h = 0;
        unsigned short *picture = m_pHost->RadarPicture(true, &w, &h);
        accepted = RunPainter(m_pHost->PanelWindow(), true, picture, w, h);
        m_pStencilActiveButton->setChecked(true);
        SetStencilActiveModefromButton();
    } else {
        MP_UI_SetPPSelectiveCalcMode(selectiveMode);
        accepted = RunPainter(m_pHost->PanelWindow(), false, nullptr, 0, 0);
        MP_UI_SetPPStencilCopyMode(stencilMode);
        m_pSelectivePainterActiveButton->setChecked(true);
        SetSelectiveCalcModefromButton();
    }

    if (accepted) {
        // The layer is on again; only what the window changed makes the
        // document changed.
        bool changed = true;
        if (!IPanelHost::s_RunPainterWindow && m_pHost->PanelWindow()) {
            const SMainWindowParts parts = m_pHost->PanelWindow()->Parts();
            if (stencil)
                changed = !stencilLayerWasOn || !parts.pStencilPainter || parts.pStencilPainter->ChangedByLastShow();
            else
                changed = !parts.pSelectivePainter || parts.pSelectivePainter->ChangedByLastShow();
        }
        if (m_pHost->CurrentPostProcessing()) {
            m_pHost->CurrentPostProcessing()->m_bRecalcNeeded = changed;
            m_pHost->CurrentPostProcessing()->m_bRecalcAfterPreview = true;
        }
        if (COptions::getInstance()->m_bPreviewMode != previewFlag)
            TogglePreviewMode(m_pHost->PanelWindow());
        else if (changed)
            m_pHost->UpdatePostProcessing(false, false);
        else
            RecalculateUnchanged();
    }
    if (TavImagePreview *preview = Preview(m_pHost->PanelWindow()))
        preview->RecoverImagePosition();
    if (PresetsShown())
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// ------------------------------------------------------ the project record

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls.
struct CPaintersPanel::SProjectFields {
    static const PanelProjectFields::SControlRow<CPaintersPanel> kControls[];
};

// The switches: the buttons when stored, the library modes in any case.
const PanelProjectFields::SControlRow<CPaintersPanel> CPaintersPanel::SProjectFields::kControls[] = {
    MP_PANEL_ROW(CPaintersPanel, oStencilActive, m_pStencilActiveButton, nullptr,
                 &CPaintersPanel::SetStencilActiveModefromButton),
    MP_PANEL_ROW(CPaintersPanel, oSelectivePainterActive, m_pSelectivePainterActiveButton, nullptr,
                 &CPaintersPanel::SetSelectiveCalcModefromButton),
};

void CPaintersPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

void CPaintersPanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
}
