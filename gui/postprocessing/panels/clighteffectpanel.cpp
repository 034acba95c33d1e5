// The light-effect panel "Lichtwirkung" (daylight, dusk or night variant of
// the tone mapping and its detail protection) and the web-animation panel.
// Both are built hidden; the light-effect state lives in the image library,
// where the processing reads it.
#include "clighteffectpanel.h"

#include "panelprojectfields.h"
#include "ipanelhost.h"
#include "gui_kit.h"

#include "MP_calc.h"
#include "gui_lineeditext.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Shows the library's light-effect mode and detail protection as three buttons and a slider, and
// builds a separate box of web-animation controls; both boxes enter the host's layout hidden. A
// button click or slider move is first written to the library through the MP_UI calls, and then
// the host is asked for a processing run. The buttons mirror the library's mode, so saving reads
// the mode from the library, and loading sets it there and brings the buttons into line.
// InitializeMultipleTonemapping has to run before the handlers, which use the controls without
// null checks.
CLightEffectPanel::CLightEffectPanel(IPanelHost *host)
    : QObject(host->PanelParent()), m_pHost(host), m_pDock(host->PanelParent())
{
}

// Builds the controls and then copies their starting state into the library, so that mode and
// exponent agree with what the controls show. Call it once: a second call would add another box
// and point the members at the new controls.
void CLightEffectPanel::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Lichtwirkung"), m_pDock);
    m_pTonemappingMultipleGroupBox->setMinimumWidth(285);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(285);
    m_pTonemappingMultipleGroupBox->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Lichtwirkung im Tonemapping")));
    m_pHost->PanelLayout()->addWidget(m_pTonemappingMultipleGroupBox);
    auto *panel = new QVBoxLayout(m_pTonemappingMultipleGroupBox);

    auto *row = new QHBoxLayout;
    // The row joins the panel layout before it receives its buttons, so Qt moves each button from
    // the dock into the group box as it is added, and hiding the box hides the button too.
    panel->addLayout(row);
    auto makeButton = [&](const QString &text, const QString &tooltip, bool checked) {
        auto *b = new QPushButton(text, m_pDock);
        b->setToolTip(GUI::TooltipFrame(tooltip));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setChecked(checked);
        // All three buttons share one handler, which tells them apart by sender(). Qt emits
        // clicked for a click but not for setChecked, so code that sets the buttons does not
        // re-enter the handler.
        connect(b, &QPushButton::clicked, this, &CLightEffectPanel::tonemappingMultipleButtonClicked);
        row->addWidget(b);
        return b;
    };
    m_pTonemappingMultipleDayButton =
        makeButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Tageslicht"),
                   QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Lichtwirkung Tageslicht"), true);
    m_pTonemappingMultipleDuskButton =
        makeButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Dämmerung"),
                   QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Lichtwirkung Dämmerung"), false);
    m_pTonemappingMultipleNightButton =
        makeButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Nacht"),
                   QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Lichtwirkung Nacht"), false);

    m_pTonemappingEdgeProtectSlider =
        new TavSlider(m_pDock, QCoreApplication::translate("TavPostProcessingDockWidget", "Detailschutz"),
                      QCoreApplication::translate("TavPostProcessingDockWidget", "-"),
                      QCoreApplication::translate("TavPostProcessingDockWidget", "+"), QStringLiteral("%"), 0, 100, 10,
                      1, false, QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    panel->addWidget(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingEdgeProtectSlider->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip TM Detailschutz Slider")));
    // The centre value doubles as the default: ApplyProjectState moves the slider back to it.
    m_pTonemappingEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pTonemappingEdgeProtectSlider->SetValueF(0.0f);
    // The cast yields null when there is no inner slider or it is of another class; the key delay
    // is then left as it is.
    if (auto *inner = dynamic_cast<_QSlider *>(m_pTonemappingEdgeProtectSlider->findChild<QSlider *>()))
        inner->m_dKeyDelay = 400.0;
    // Connected after the starting value is set, so building the panel cannot start a processing
    // run through this handler.
    connect(m_pTonemappingEdgeProtectSlider, &TavSlider::valueUpdated, this,
            &CLightEffectPanel::tonemappingEdgeProtectSliderClicked);

    // Daylight is the one button checked at this point, so this sets mode 0 and replaces any mode
    // the library held before.
    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    // Hidden on its own as well as through the box: Qt keeps an explicitly hidden child hidden
    // when its parent is shown.
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

// Carries the buttons' state to the library and leaves the processing run to the caller. With dusk
// and night both checked, the calls would be 1, then 2, and night would remain.
void CLightEffectPanel::setTonemappingMultipleModeByButtonState()
{
    // A later button overrides an earlier one; with none checked the mode stays.
    if (m_pTonemappingMultipleDayButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingMultipleDuskButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(1);
    if (m_pTonemappingMultipleNightButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(2);
}

// The way back, from library to buttons. Exactly one button ends up checked, because daylight
// stands for every mode other than 1 and 2; a mode of 5, for instance, shows as daylight.
void CLightEffectPanel::setTonemappingMultipleButtonStateByMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    m_pTonemappingMultipleDayButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingMultipleDuskButton->setChecked(mode == 1);
    m_pTonemappingMultipleNightButton->setChecked(mode == 2);
}

// Makes the three checkable buttons exclusive and runs the processing only on a real change. It
// relies on sender(), so it must be reached through a button's signal; called directly, it would
// uncheck all three and leave the mode alone.
void CLightEffectPanel::tonemappingMultipleButtonClicked()
{
    const int before = MP_UI_GetTonemappingMultipleMode();
    // A click on the active button has already unchecked it, and this loop checks it again. From
    // daylight, a click on night leaves only night checked, and the mode goes from 0 to 2.
    for (QPushButton *b :
         {m_pTonemappingMultipleDayButton, m_pTonemappingMultipleDuskButton, m_pTonemappingMultipleNightButton})
        b->setChecked(b == sender());
    setTonemappingMultipleModeByButtonState();
    if (MP_UI_GetTonemappingMultipleMode() == before)
        return;
    // Previews are stopped before the processing run and created anew after it, since they were
    // started under the old mode. The presets dock may not exist, hence the null checks.
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    m_pHost->UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// The exponent has to reach the library before the run is requested, because the processing reads
// it from there and not from the slider.
void CLightEffectPanel::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    m_pHost->UpdatePostProcessing(true, true);
}

void CLightEffectPanel::InitializeWebAnimArea()
{
    m_pWebAnimGroupBox =
        new QGroupBox(QCoreApplication::translate("TavPostProcessingDockWidget", "Web-Animationen"), m_pDock);
    m_pWebAnimGroupBox->setMinimumWidth(285);
    m_pWebAnimGroupBox->setMaximumWidth(285);
    m_pWebAnimGroupBox->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Web-Animationen")));
    m_pHost->PanelLayout()->addWidget(m_pWebAnimGroupBox);
    auto *panel = new QVBoxLayout(m_pWebAnimGroupBox);

    // Adds one labelled input line to the box and returns the edit field. The fixed label width
    // makes the fields of the title and author rows start at the same position.
    auto lineRow = [&](const QString &label, const QString &tooltip) {
        auto *row = new QHBoxLayout;
        panel->addLayout(row);
        auto *l = new QLabel(label, m_pDock);
        l->setFixedWidth(70);
        row->addWidget(l);
        auto *edit = new GUI::QLineEditExt(GUI::QLineEditExt::EFlags(0), QString(), m_pDock);
        edit->setFixedHeight(22);
        edit->setToolTip(GUI::TooltipFrame(tooltip));
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleLineEdit =
        lineRow(QCoreApplication::translate("TavPostProcessingDockWidget", "Titel:"),
                QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip WebAnim Title"));
    m_pWebAnimAutorLineEdit =
        lineRow(QCoreApplication::translate("TavPostProcessingDockWidget", "Autor:"),
                QCoreApplication::translate("TavPostProcessingDockWidget", "Tooltip WebAnim Autor"));

    m_pWebAnimJpgQualitySlider = new TavSlider(
        m_pDock, QCoreApplication::translate("TavPostProcessingDockWidget", "Jpg-Qualität"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "gering"),
        QCoreApplication::translate("TavPostProcessingDockWidget", "hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
        QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                       "stop:0.75 #3faf3f, stop:1 #3faf3f"),
        false);
    panel->addWidget(m_pWebAnimJpgQualitySlider);
    m_pWebAnimJpgQualitySlider->setToolTip(
        GUI::TooltipFrame(QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Jpg-Qualität")));
    m_pWebAnimJpgQualitySlider->SetCenterValueF(0.778f);
    m_pWebAnimJpgQualitySlider->SetValueF(0.778f);

    m_pWebAnimSaveButton =
        new QPushButton(QCoreApplication::translate("TavPostProcessingDockWidget", "Web-Animation speichern"), m_pDock);
    m_pWebAnimSaveButton->setIcon(TavPanelIcons::Icon(QStringLiteral("AnimWeb")));
    m_pWebAnimSaveButton->setToolTip(GUI::TooltipFrame(
        QCoreApplication::translate("TavPostProcessingDockWidget", "tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(40);
    m_pWebAnimSaveButton->setCheckable(false);
    panel->addWidget(m_pWebAnimSaveButton);

    m_pWebAnimGroupBox->hide();
}

// ------------------------------------------------------ the project record

// The panel's side of the record's fields; a member of the panel, so its
// table may name the private controls. Both are written for reference only.
struct CLightEffectPanel::SProjectFields {
    // Declared without a bound; the initializer below fixes the length, so code that needs the
    // number of rows must come after that definition.
    static const PanelProjectFields::SControlRow<CLightEffectPanel> kControls[];
};

// The mode has no single control to read, so its row names a member function that fills the
// record, while the slider's row pairs a record field with the control itself. A further control
// to be saved needs a row here.
const PanelProjectFields::SControlRow<CLightEffectPanel> CLightEffectPanel::SProjectFields::kControls[] = {
    MP_PANEL_OWN(&CLightEffectPanel::FillTonemappingMultipleMode, nullptr, nullptr, nullptr),
    MP_PANEL_WRITTEN(CLightEffectPanel, oTonemappingEdgeProtect, m_pTonemappingEdgeProtectSlider),
};

// Reads the library instead of the buttons, so the record holds the mode that the processing uses.
void CLightEffectPanel::FillTonemappingMultipleMode(SPostProcessingDockProject &r) const
{
    r.iTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
}

void CLightEffectPanel::ToProjectState(SPostProcessingDockProject &r) const
{
    PanelProjectFields::FillRecord(SProjectFields::kControls, *this, r);
}

// Multiple tone mapping starts over at daylight without edge protection,
// whatever the project holds.
void CLightEffectPanel::ApplyProjectState(const SPostProcessingDockProject &r)
{
    // The record is applied first, so that the resets below have the last word over anything it
    // set.
    PanelProjectFields::ApplyRecord(SProjectFields::kControls, *this, r);
    MP_UI_SetTonemappingMultipleMode(0);
    // The slider is created after the three buttons, so a non-null slider means that the buttons
    // exist too. Before the panel is built, only the library's mode is reset.
    if (m_pTonemappingEdgeProtectSlider) {
        m_pTonemappingEdgeProtectSlider->SetValueF(m_pTonemappingEdgeProtectSlider->GetCenterValueF());
        // Runs after the mode is set to 0, which it reads back from the library to check the
        // daylight button.
        setTonemappingMultipleButtonStateByMode();
        MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    }
}
