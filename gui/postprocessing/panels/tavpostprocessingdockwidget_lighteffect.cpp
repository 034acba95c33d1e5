// The light-effect panel "Lichtwirkung" (daylight, dusk or night variant of
// the tone mapping and its detail protection) and the web-animation panel.
// Both are built hidden; the light-effect state lives in the image library,
// where the processing reads it.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "MP_calc.h"
#include "gui_lineeditext.h"
#include "tavpanelicons.h"
#include "presets/tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds two hidden panels and keeps the light-effect controls in step with the library's mode and
// exponent. The three buttons act as one choice: a click checks its button,
// setTonemappingMultipleModeByButtonState turns the checked state into mode 0, 1 or 2, and a
// changed mode recalculates image and previews. setTonemappingMultipleButtonStateByMode goes the
// other way, from the stored mode to the buttons. Both conversions need
// InitializeMultipleTonemapping to have created the buttons.
void TavPostProcessingDockWidget::InitializeMultipleTonemapping()
{
    m_pTonemappingMultipleGroupBox = new QGroupBox(tr("Lichtwirkung"), this);
    m_pTonemappingMultipleGroupBox->setMinimumWidth(285);
    m_pTonemappingMultipleGroupBox->setMaximumWidth(285);
    m_pTonemappingMultipleGroupBox->setToolTip(ToolTip(tr("tooltip Lichtwirkung im Tonemapping")));
    m_pContentLayout->addWidget(m_pTonemappingMultipleGroupBox);
    auto *panel = new QVBoxLayout(m_pTonemappingMultipleGroupBox);

    auto *row = new QHBoxLayout;
    panel->addLayout(row);
    auto makeButton = [&](const QString &text, const QString &tooltip, bool checked) {
        auto *b = new QPushButton(text, this);
        b->setToolTip(ToolTip(tooltip));
        b->setFixedHeight(20);
        b->setCheckable(true);
        b->setChecked(checked);
        // clicked is emitted for user clicks but not by setChecked(), so code that sets the button
        // states does not start a recalculation.
        connect(b, &QPushButton::clicked, this, &TavPostProcessingDockWidget::tonemappingMultipleButtonClicked);
        row->addWidget(b);
        return b;
    };
    m_pTonemappingMultipleDayButton = makeButton(tr("Tageslicht"), tr("tooltip Lichtwirkung Tageslicht"), true);
    m_pTonemappingMultipleDuskButton = makeButton(tr("Dämmerung"), tr("tooltip Lichtwirkung Dämmerung"), false);
    m_pTonemappingMultipleNightButton = makeButton(tr("Nacht"), tr("tooltip Lichtwirkung Nacht"), false);

    m_pTonemappingEdgeProtectSlider =
        new TavSlider(this, tr("Detailschutz"), tr("-"), tr("+"), QStringLiteral("%"), 0, 100, 10, 1, false,
                      QStringLiteral("stop:0 #7f7f7f, stop:1 #2f2f2f"), false);
    panel->addWidget(m_pTonemappingEdgeProtectSlider);
    m_pTonemappingEdgeProtectSlider->setToolTip(ToolTip(tr("tooltip TM Detailschutz Slider")));
    m_pTonemappingEdgeProtectSlider->SetCenterValueF(0.0f);
    m_pTonemappingEdgeProtectSlider->SetValueF(0.0f);
    if (auto *inner = dynamic_cast<_QSlider *>(m_pTonemappingEdgeProtectSlider->findChild<QSlider *>()))
        inner->m_dKeyDelay = 400.0;
    connect(m_pTonemappingEdgeProtectSlider, &TavSlider::valueUpdated, this,
            &TavPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked);

    // Pushes the start state of the controls into the library, replacing what was set there:
    // daylight is checked, so the mode becomes 0, and the exponent is set from slider value 0.
    setTonemappingMultipleModeByButtonState();
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    // The slider is hidden on its own as well, so showing the group box later does not bring it
    // back; it needs its own show().
    m_pTonemappingEdgeProtectSlider->hide();
    m_pTonemappingMultipleGroupBox->hide();
}

void TavPostProcessingDockWidget::setTonemappingMultipleModeByButtonState()
{
    // A later button overrides an earlier one; with none checked the mode stays.
    if (m_pTonemappingMultipleDayButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingMultipleDuskButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(1);
    if (m_pTonemappingMultipleNightButton->isChecked())
        MP_UI_SetTonemappingMultipleMode(2);
}

// A mode other than 1 or 2 is shown as daylight, so exactly one button ends up checked. The stored
// mode itself is not changed.
void TavPostProcessingDockWidget::setTonemappingMultipleButtonStateByMode()
{
    const int mode = MP_UI_GetTonemappingMultipleMode();
    m_pTonemappingMultipleDayButton->setChecked(mode != 1 && mode != 2);
    m_pTonemappingMultipleDuskButton->setChecked(mode == 1);
    m_pTonemappingMultipleNightButton->setChecked(mode == 2);
}

void TavPostProcessingDockWidget::tonemappingMultipleButtonClicked()
{
    // Remembered before the buttons are evaluated, because that step overwrites the stored mode.
    const int before = MP_UI_GetTonemappingMultipleMode();
    // A click on a checkable button toggles it, so clicking the active one would leave none
    // checked. This loop checks the sender again and clears the other two, which makes the buttons
    // exclusive without a button group.
    for (QPushButton *b :
         {m_pTonemappingMultipleDayButton, m_pTonemappingMultipleDuskButton, m_pTonemappingMultipleNightButton})
        b->setChecked(b == sender());
    setTonemappingMultipleModeByButtonState();
    // Skips the recalculation when the active button was clicked again. With mode 1, a click on
    // dusk gives 1 again and returns here, while a click on night gives 2 and goes on.
    if (MP_UI_GetTonemappingMultipleMode() == before)
        return;
    // Running previews are stopped before the image is updated and started again after it, so that
    // they are made with the new mode. Without the presets dock only the image is updated.
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->StopAllPreviews();
    UpdatePostProcessing(true, true);
    if (g_pTavPresetsDockWidget)
        g_pTavPresetsDockWidget->CreateAllPreviews(true);
}

// The exponent has to be stored before the update, since the processing takes it from the library
// and not from the slider.
void TavPostProcessingDockWidget::tonemappingEdgeProtectSliderClicked()
{
    MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    UpdatePostProcessing(true, true);
}

void TavPostProcessingDockWidget::InitializeWebAnimArea()
{
    m_pWebAnimGroupBox = new QGroupBox(tr("Web-Animationen"), this);
    m_pWebAnimGroupBox->setMinimumWidth(285);
    m_pWebAnimGroupBox->setMaximumWidth(285);
    m_pWebAnimGroupBox->setToolTip(ToolTip(tr("tooltip Web-Animationen")));
    m_pContentLayout->addWidget(m_pWebAnimGroupBox);
    auto *panel = new QVBoxLayout(m_pWebAnimGroupBox);

    // Adds one row with a label and an edit field and returns the field. The fixed label width
    // makes the fields of both rows start at the same position.
    auto lineRow = [&](const QString &label, const QString &tooltip) {
        auto *row = new QHBoxLayout;
        panel->addLayout(row);
        auto *l = new QLabel(label, this);
        l->setFixedWidth(70);
        row->addWidget(l);
        auto *edit = new GUI::QLineEditExt(GUI::QLineEditExt::EFlags(0), QString(), this);
        edit->setFixedHeight(22);
        edit->setToolTip(ToolTip(tooltip));
        row->addWidget(edit);
        return edit;
    };
    m_pWebAnimTitleLineEdit = lineRow(tr("Titel:"), tr("Tooltip WebAnim Title"));
    m_pWebAnimAutorLineEdit = lineRow(tr("Autor:"), tr("Tooltip WebAnim Autor"));

    // The gradient marks the quality in three zones. On the range 10 to 100, red ends at 0.25 or
    // 32.5 %, yellow runs from 0.35 to 0.65 or 41.5 to 68.5 %, and green starts at 0.75 or 77.5 %.
    m_pWebAnimJpgQualitySlider =
        new TavSlider(this, tr("Jpg-Qualität"), tr("gering"), tr("hoch"), QStringLiteral("%"), 10, 100, 10, 1, false,
                      QStringLiteral("stop:0 #af3f3f, stop:0.25 #af3f3f, stop:0.35 #afaf3f, stop:0.65 #afaf3f, "
                                     "stop:0.75 #3faf3f, stop:1 #3faf3f"),
                      false);
    panel->addWidget(m_pWebAnimJpgQualitySlider);
    m_pWebAnimJpgQualitySlider->setToolTip(ToolTip(tr("tooltip Jpg-Qualität")));
    // The value is a fraction of the range, not a percentage: 10 + 0.778 * 90 is about 80 %, which
    // lies in the green zone.
    m_pWebAnimJpgQualitySlider->SetCenterValueF(0.778f);
    m_pWebAnimJpgQualitySlider->SetValueF(0.778f);

    m_pWebAnimSaveButton = new QPushButton(tr("Web-Animation speichern"), this);
    m_pWebAnimSaveButton->setIcon(TavPanelIcons::Icon(QStringLiteral("AnimWeb")));
    m_pWebAnimSaveButton->setToolTip(ToolTip(tr("tooltip Web-Animation speichern")));
    m_pWebAnimSaveButton->setFixedHeight(40);
    m_pWebAnimSaveButton->setCheckable(false);
    panel->addWidget(m_pWebAnimSaveButton);

    // Hiding the group box hides its rows, slider and button with it, so showing the box alone
    // brings the whole panel back.
    m_pWebAnimGroupBox->hide();
}
