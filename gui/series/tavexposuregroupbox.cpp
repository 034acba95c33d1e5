/*
 * Shows one exposure in a checkable group box and turns the user's clicks and slider moves into
 * signals that carry that exposure. SetExposure binds the box to an exposure, or empties and hides
 * it for null, and the slots then report on whatever m_pExposure holds. A click on a thumbnail
 * first clears the dock's selection marks through ClearDockSelection, then sets its own and emits.
 * The dock also calls sliderWeightValueChanged directly after a preset choice, so that signal does
 * not depend on the slider having moved. The two move slots act on the global series and then have
 * the document merge again.
 */
#include "gui_style.h"
#include "tavexposuregroupbox.h"

#include "tavexposuredockwidget.h"
#include "tavexposurelabel.h"
#include "services/tavicons.h"
#include "document/tavdocument.h"
#include "ikithost.h"
#include "tavslider.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Both pointers are kept without ownership and may be null; the slots that use them test them
// first. The box starts disabled and not checkable until SetExposure gives it an exposure.
TavExposureGroupBox::TavExposureGroupBox(TavExposureDockWidget *dock, TavDocument *document)
    : QGroupBox(dock), m_pDock(dock), m_pDocument(document)
{
    setMaximumWidth(260);
    auto *layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setContentsMargins(4, 5, 4, 5);
    layout->setSpacing(5);

    auto *thumbnails = new QHBoxLayout();
    thumbnails->setContentsMargins(0, 1, 0, 1);
    thumbnails->setSpacing(2);
    m_pExposureLabel = new TavExposureLabel(this);
    m_pExposureLabel->setToolTip(TavIcons::ToolTip(tr("tooltip Belichtungsreihenbild")));
    m_pExposureLabel->SetFixedSize(120, 80);
    m_pWeightmapLabel = new TavExposureLabel(this);
    m_pWeightmapLabel->setToolTip(TavIcons::ToolTip(tr("tooltip Gewichtungsbild")));
    m_pWeightmapLabel->SetFixedSize(120, 80);
    thumbnails->addWidget(m_pExposureLabel);
    thumbnails->addWidget(m_pWeightmapLabel);
    layout->addLayout(thumbnails);

    auto *marks = new QHBoxLayout();
    marks->setAlignment(Qt::AlignRight);
    m_pMasterLabel = new QLabel(tr("Master"), this);
    m_pMasterLabel->hide();
    m_pSyntheticCheckBox = new QCheckBox(tr("Synthetisch"), this);
    m_pSyntheticCheckBox->setToolTip(TavIcons::ToolTip(tr("tooltip Synthetisch checkbox")));
    m_pDeleteButton = new QPushButton(this);
    m_pDeleteButton->setIcon(TavIcons::Icon("ExposureDelete"));
    m_pDeleteButton->setMaximumSize(18, 18);
    m_pDeleteButton->setToolTip(TavIcons::ToolTip(tr("Bild entfernen")));
    marks->addWidget(m_pMasterLabel);
    marks->addWidget(m_pSyntheticCheckBox);
    marks->addWidget(m_pDeleteButton);
    layout->addLayout(marks);

    m_pWeightSlider = new TavSlider(this, tr("Globales Gewicht"), tr("schwach"), tr("stark"), "%", 0, 100, 5, 1, false,
                                    "stop:0 #3f3f3f, stop:1 #bfbfbf", false);
    m_pWeightSlider->setToolTip(TavIcons::ToolTip(tr("tooltip Global weight slider")));
    // The centre is given on the slider's integer scale: 50 is the middle of 0 to 100 here, as 0
    // is the middle of -100 to 100 for the exposure value below.
    m_pWeightSlider->SetCenterValueInt(50);
    layout->addWidget(m_pWeightSlider);
    m_pExposureValueSlider = new TavSlider(this, tr("Belichtungswert"), tr("dunkel"), tr("hell"), "%", -100, 100, 10, 1,
                                           false, "stop:0 #0f0f0f, stop:1 #efefef", false);
    m_pExposureValueSlider->setToolTip(TavIcons::ToolTip(tr("tooltip EV slider")));
    m_pExposureValueSlider->SetCenterValueInt(0);
    layout->addWidget(m_pExposureValueSlider);
    m_pSpacerWidget = new QWidget(this);
    m_pSpacerWidget->setFixedHeight(80);
    m_pSpacerWidget->hide();
    layout->addWidget(m_pSpacerWidget);

    // The clicked signals of the group box and the check box come from user actions and not from
    // setChecked(), so SetExposure can set both checks without reporting a change to the main
    // window.
    connect(this, &QGroupBox::clicked, this, &TavExposureGroupBox::activateClicked);
    connect(m_pExposureLabel, &TavExposureLabel::clicked, this, &TavExposureGroupBox::labelClicked);
    connect(m_pWeightmapLabel, &TavExposureLabel::clicked, this, &TavExposureGroupBox::labelClicked);
    connect(m_pSyntheticCheckBox, &QCheckBox::clicked, this, &TavExposureGroupBox::syntheticClicked);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &TavExposureGroupBox::deleteClicked);
    connect(m_pWeightSlider, &TavSlider::valueUpdated, this, &TavExposureGroupBox::sliderWeightValueChanged);
    connect(m_pExposureValueSlider, &TavSlider::valueUpdated, this,
            &TavExposureGroupBox::sliderSynExposureValueChanged);

    // Empty until the first display.
    m_pSyntheticCheckBox->hide();
    setCheckable(false);
    setChecked(false);
    setEnabled(false);
}

// Needs a non-null m_pExposure. The pictures are made at the labels' current size, which the
// constructor fixed at 120 by 80.
void TavExposureGroupBox::FillThumbnails()
{
    m_pExposureLabel->setPixmap(m_pExposure->CreatePixmap(m_pExposureLabel->width(), m_pExposureLabel->height()));
    m_pWeightmapLabel->setPixmap(
        m_pExposure->CreatePixmapFromWeightmap(m_pWeightmapLabel->width(), m_pWeightmapLabel->height()));
}

void TavExposureGroupBox::SetExposure(CExposure *exposure, bool refreshOnly)
{
    if (refreshOnly) {
        if (exposure) {
            // FillThumbnails draws from m_pExposure, so the exposure is swapped in for the drawing
            // and the old one put back. The box stays bound to what it showed, and its sliders and
            // checks are not touched.
            CExposure *shown = m_pExposure;
            m_pExposure = exposure;
            FillThumbnails();
            m_pExposure = shown;
        }
        return;
    }
    // Everything but the synthetic check is shown first, and the two branches then hide what does
    // not apply. This undoes whatever an earlier call had hidden.
    m_pMasterLabel->show();
    m_pSyntheticCheckBox->hide();
    m_pSyntheticCheckBox->setText(tr("Synthetisch"));
    m_pDeleteButton->show();
    m_pExposureLabel->show();
    m_pWeightmapLabel->show();
    m_pWeightSlider->show();
    m_pExposureValueSlider->show();
    if (exposure) {
        show();
        // setChecked() has no effect on a group box that is not checkable, so this must come
        // first. The state read back below as "on" then equals m_bActive.
        setCheckable(true);
        setChecked(exposure->m_bActive);
        setEnabled(true);
        setTitle(exposure->m_sFileName);
        const bool on = isChecked();
        // The master shows its mark and no delete button, any other exposure the reverse, so the
        // master cannot be deleted from here.
        m_pMasterLabel->setVisible(exposure->m_bMaster);
        m_pDeleteButton->setVisible(!exposure->m_bMaster);
        m_pDeleteButton->setEnabled(on);
        m_pSyntheticCheckBox->setChecked(exposure->m_bSynthetic);
        m_pSyntheticCheckBox->hide();
        m_pExposureLabel->setEnabled(on);
        m_pWeightmapLabel->setEnabled(on);
        // Set before FillThumbnails, which reads it. The assignment at the end of the method is
        // the one that stores null for an empty box.
        m_pExposure = exposure;
        FillThumbnails();
        m_pWeightSlider->setEnabled(on);
        m_pWeightSlider->SetValueF(exposure->m_fGlobalWeight);
        m_pExposureValueSlider->setEnabled(on);
        m_pExposureValueSlider->SetValueF(exposure->m_fExposureValue);
    } else {
        hide();
        setCheckable(false);
        setChecked(false);
        setEnabled(false);
        setTitle(QString());
        m_pMasterLabel->hide();
        m_pSyntheticCheckBox->show();
        m_pSyntheticCheckBox->setChecked(false);
        m_pDeleteButton->show();
        m_pDeleteButton->setEnabled(true);
        m_pExposureLabel->clear();
        m_pWeightmapLabel->clear();
    }
    m_pSpacerWidget->hide();
    m_pExposure = exposure;
}

void TavExposureGroupBox::SetLabelHighlights(bool picture, bool weightmap)
{
    m_pExposureLabel->SetChecked(picture);
    m_pWeightmapLabel->SetChecked(weightmap);
}

void TavExposureGroupBox::MakeSyntheticClickable()
{
    // The spacer's own hidden flag tells whether the box is already in this state, and isHidden()
    // answers that even while the whole box is hidden. A second call therefore does not empty the
    // box again, and the next SetExposure hides the spacer and resets the state.
    if (m_pSpacerWidget->isHidden())
        SetExposure(nullptr, false);
    m_pSpacerWidget->show();
}

void TavExposureGroupBox::showEvent(QShowEvent *event)
{
    // The styling and the size adjustment run at the first show and not again. Without a host the
    // style codes cannot be resolved, so the master mark keeps its inherited look.
    if (!m_bStyleApplied) {
        if (IKitHost::Current())
            m_pMasterLabel->setStyleSheet(
                GUI::CStyle::ReplaceStyleSheetCodes("font-weight: bold; color: #STYLE_TEXTCOLOR+2;"));
        m_pSpacerWidget->setStyleSheet("QWidget { background: transparent; }");
        adjustSize();
        m_bStyleApplied = true;
    }
    QGroupBox::showEvent(event);
}

void TavExposureGroupBox::activateClicked(bool checked)
{
    // The last active exposure cannot be excluded.
    if (!checked && g_pExposureSeries && g_pExposureSeries->GetNumActive() == 1) {
        // The click has already unchecked the box, while the series still counts the exposure as
        // active. The check is restored with signals blocked so that toggled is not emitted, and
        // the earlier blocking state is put back afterwards.
        const bool blocked = blockSignals(true);
        setChecked(true);
        blockSignals(blocked);
        return;
    }
    emit activateExposure(m_pExposure, checked);
    // Children that SetExposure disabled explicitly are not enabled by the group box itself when
    // the user checks it again, so they are set here.
    m_pDeleteButton->setEnabled(checked);
    m_pWeightSlider->setEnabled(checked);
    m_pExposureValueSlider->setEnabled(checked);
}

void TavExposureGroupBox::labelClicked()
{
    if (m_pExposure == nullptr)
        return;
    // sender() tells the two thumbnails apart, so a direct call of this slot does nothing.
    if (sender() == m_pExposureLabel) {
        ClearDockSelection();
        // Must follow ClearDockSelection, which resets this same flag. A click on a label that is
        // not highlighted selects it, and a click on a highlighted one deselects it.
        m_bSelected = !m_pExposureLabel->m_bChecked;
        emit displayExposureColour(m_pExposure);
    } else if (sender() == m_pWeightmapLabel) {
        ClearDockSelection();
        m_bSelected = !m_pWeightmapLabel->m_bChecked;
        emit displayExposureWeightmap(m_pExposure);
    }
}

void TavExposureGroupBox::deleteClicked()
{
    ClearDockSelection();
    emit deleteExposure(m_pExposure);
}

void TavExposureGroupBox::syntheticClicked()
{
    if (m_pExposure == nullptr)
        ClearDockSelection();
    emit syntheticExposure(m_pExposure);
}

void TavExposureGroupBox::ClearDockSelection()
{
    // Without a document a null series is passed, and the dock then leaves the marks as they are.
    if (m_pDock)
        m_pDock->ClearAllSelectedStates(m_pDocument ? m_pDocument->ExposureSeries() : nullptr);
}

void TavExposureGroupBox::sliderWeightValueChanged()
{
    // No sender test here, unlike the exposure-value slot below: the dock calls this directly to
    // report a preset's weight, and a test for the slider would swallow that call.
    if (m_pExposure)
        emit globalWeightChanged(m_pExposure, m_pWeightSlider->GetValueF());
}

void TavExposureGroupBox::sliderSynExposureValueChanged()
{
    if (m_pExposure && sender() == m_pExposureValueSlider)
        emit synExposureValueChanged(m_pExposure, m_pExposureValueSlider->GetValueF());
}

void TavExposureGroupBox::upButtonClicked()
{
    if (g_pExposureSeries == nullptr || m_pDock == nullptr)
        return;
    const int index = m_pDock->GetGroupboxIndexByPointer(this);
    // Index 0 has no predecessor and -1 means the box is not in the dock; neither swaps. The
    // forced update below runs in both cases.
    if (index > 0)
        g_pExposureSeries->ExchangeExposures(index, index - 1);
    if (m_pDocument)
        m_pDocument->UpdateHDRForced(true);
}

void TavExposureGroupBox::downButtonClicked()
{
    if (g_pExposureSeries == nullptr || m_pDock == nullptr)
        return;
    const int index = m_pDock->GetGroupboxIndexByPointer(this);
    // The upper bound keeps index + 1 inside the series: with three exposures, index 0 swaps with
    // 1 and index 2 stays, and with a single exposure nothing is swapped.
    if (index >= 0 && index < g_pExposureSeries->GetExposures().size() - 1)
        g_pExposureSeries->ExchangeExposures(index, index + 1);
    if (m_pDocument)
        m_pDocument->UpdateHDRForced(true);
}
