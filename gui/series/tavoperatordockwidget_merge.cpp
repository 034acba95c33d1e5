// The dock's merge settings beside operator and preset: the smoothing box
// (a shortcut for parameter slot 4), the de-ghosting group shared with the
// RAW development window, the merge method, the dynamics with its curve and
// automatic settings, and the depth map.
#include "tavoperatordockwidget.h"
#include "mp_log.h"

#include "mainwindow/_qlabel.h"
#include "gui_combobox.h"
#include "views/tavimagepreview.h"
#include "ioperatordockhost.h"
#include "document/tavdocument.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "services/tavpixmapcreator.h"
#include "tavslider.h"

#include "MP_calc.h"
#include "exposureseries/exposureseries.h"
#include "helper/helper_services.h"
#include "options/options.h"
#include "statistic/tavstatistic.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include <cmath>
#include <cstdio>
#include <vector>

// Turns changes to the merge controls into updates of shared settings, host calls and update
// signals. De-ghosting handlers first push the values to the peer window and the engine settings,
// then ask the host or the document to recompute, so the recomputation finds the new values. Merge
// method, dynamics and depth map handlers mostly just emit operatorUpdatedForced. The automatic
// dynamics closes a loop: it measures the merged picture, moves the slider, forces a merge and
// measures again. The function defined here, when set, replaces that measurement. Programmatic
// changes often block signals to keep handlers from running.
std::function<float()> TavOperatorDockWidget::s_MeanLuminance;

// ---------------------------------------------------------------- smoothing

namespace {

// One entry of the smoothing box. The text is stored as the untranslated source string and goes
// through tr() when the box is filled, so a rebuilt box follows the current language.
struct SSmoothingLevel {
    const char *text;
    float value;
};

// The array index is also the box index, so the order matters to both smoothing methods. The -1 of
// entry 0 marks a free value and never reaches a slider, because smoothingSelected ignores index
// 0.
const SSmoothingLevel kSmoothingLevels[5] = {
    {QT_TRANSLATE_NOOP("TavOperatorDockWidget", "individuell"), -1.0f},
    {QT_TRANSLATE_NOOP("TavOperatorDockWidget", "scharf"), 0.0f},
    {QT_TRANSLATE_NOOP("TavOperatorDockWidget", "normal"), 0.25f},
    {QT_TRANSLATE_NOOP("TavOperatorDockWidget", "weich"), 0.5f},
    {QT_TRANSLATE_NOOP("TavOperatorDockWidget", "sehr weich"), 0.75f},
};

// Takes a new snapshot per call, so a changed option counts from the next question on. Both flags
// must be set; either one alone turns the questions off.
bool SafetyQuestionsOn()
{
    const SOptionsSnapshot options = COptionsSnapshot::Current();
    return options.bOptionsWindow && options.bAutoSafeBox;
}

} // namespace

// Rebuilds the box for the current operator and derives its entry from slider slot 4. It writes to
// no slider, so it can run after any change of operator or value.
void TavOperatorDockWidget::updateSmoothingComboBox()
{
    const int row = m_pOperatorListWidget->currentRow();
    m_pHDRSmoothingGroupBox->setTitle(GetOperatorName(row) + " " + tr("Glättung"));
    // Clearing and refilling change the current index. With signals on, that would look like a
    // choice by the user and could write a level back into the slider.
    const bool blocked = m_pHDRSmoothingComboBox->blockSignals(true);
    m_pHDRSmoothingComboBox->clear();
    m_pHDRSmoothingComboBox->addItem(tr(kSmoothingLevels[0].text), kSmoothingLevels[0].value);
    // Operator row 0 is offered no levels: the box keeps its single entry and is disabled.
    if (row == 0) {
        m_pHDRSmoothingComboBox->setEnabled(false);
    } else {
        m_pHDRSmoothingComboBox->setEnabled(true);
        for (int i = 1; i < 5; ++i)
            m_pHDRSmoothingComboBox->addItem(tr(kSmoothingLevels[i].text), kSmoothingLevels[i].value);
        if (TavSlider *slider = SliderAt(row, 4)) {
            const float value = slider->GetValueF();
            for (int i = 1; i < 5; ++i) {
                // The tolerance absorbs rounding in the slider. A value of 0.255 selects entry 2
                // (0.25), while 0.3 matches no level and leaves entry 0, which became current when
                // it was added to the empty box.
                if (std::fabs(value - kSmoothingLevels[i].value) < 0.01f) {
                    m_pHDRSmoothingComboBox->setCurrentIndex(i);
                    break;
                }
            }
        }
    }
    m_pHDRSmoothingComboBox->blockSignals(blocked);
}

// Writes the chosen level into slot 4 of the current operator, for example 0.5 for index 3. Index
// 0 and the -1 of an empty box change nothing.
void TavOperatorDockWidget::smoothingSelected(int index)
{
    if (index < 1 || index >= 5)
        return;
    if (TavSlider *slider = SliderAt(m_pOperatorListWidget->currentRow(), 4))
        slider->SetValueF(kSmoothingLevels[index].value);
    // Entry 0 of the preset box is a real preset. Without the block, showing it would run
    // comboBoxIndexChanged and replace the operator and its values.
    const bool blocked = m_pHDRPresetComboBox->blockSignals(true);
    m_pHDRPresetComboBox->setCurrentIndex(0);
    m_pHDRPresetComboBox->blockSignals(blocked);
    emit operatorUpdated();
}

// ---------------------------------------------------------------- de-ghosting

SDeGhostValues TavOperatorDockWidget::GetDeGhostValues() const { return m_DeGhost.Values(); }

// Hands the dock's values to the peer window, if there is one, and then to the engine settings.
// Handlers call it before they start any recomputation, which would otherwise work with the old
// values. The method index and the panorama flag are not among the values written here.
void TavOperatorDockWidget::PushDeGhostValues()
{
    if (s_pDeGhostPeer)
        s_pDeGhostPeer->SetDeGhostValuesFromHDROperator();
    // The merge reads the shared settings from the engine's snapshot; both
    // sides hold the same values, so the dock's serve when no window does.
    const SDeGhostValues v = GetDeGhostValues();
    Helper::RawSettings().bDeGhost = v.bGroup;
    Helper::RawSettings().fDeGhostIntensity = v.fStrength;
    SRawAlignSettings &align = CExposureSeries::AlignSettings();
    align.bDeGhost = v.bGroup;
    align.bDeGhostLocal = v.bLocal;
    align.fDeGhostSharpness = v.fSharpness;
}

// The method box is usable only while both the group and the local correction are on, so this has
// to run after either of them changes.
void TavOperatorDockWidget::SetDeGhostComboBoxTypeDisabledState()
{
    m_DeGhost.pLocalComboBox->setEnabled(m_DeGhost.pLocalCheckBox->isChecked() && m_DeGhost.pGroupBox->isChecked());
}

// Shows a state that was decided elsewhere. With signals blocked, the change is neither pushed to
// the settings nor reported to the host.
void TavOperatorDockWidget::SetDeGhostPanoramaByState(bool state)
{
    const bool blocked = m_DeGhost.pPanoramaCheckBox->blockSignals(true);
    m_DeGhost.pPanoramaCheckBox->setChecked(state);
    m_DeGhost.pPanoramaCheckBox->blockSignals(blocked);
}

// Takes the opposite direction to PushDeGhostValues: the peer's values are shown in the dock
// without being sent back, which would otherwise let the two windows trigger each other.
void TavOperatorDockWidget::SetDeGhostValuesFromRAWDevelopment()
{
    // Without a RAW development window the dock keeps its own values.
    if (s_pDeGhostPeer == nullptr)
        return;
    const SDeGhostValues raw = s_pDeGhostPeer->GetDeGhostValues();
    QObject *controls[] = {m_DeGhost.pLocalCheckBox, m_DeGhost.pLocalComboBox, m_DeGhost.pBlendSlider,
                           m_DeGhost.pSlider, m_DeGhost.pPanoramaCheckBox};
    // The previous block states are kept and restored one by one, so a control that a caller had
    // already blocked stays blocked afterwards.
    bool blocked[5];
    for (int i = 0; i < 5; ++i)
        blocked[i] = controls[i]->blockSignals(true);
    m_DeGhost.pGroupBox->setChecked(raw.bGroup);
    m_DeGhost.pLocalCheckBox->setChecked(raw.bLocal);
    // The peer's index is limited to the entries of this box: with three entries, 5 becomes 2 and
    // -1 becomes 0. The box must therefore be filled before this runs.
    m_DeGhost.pLocalComboBox->setCurrentIndex(qBound(0, raw.iMethod, m_DeGhost.pLocalComboBox->count() - 1));
    // Reads both check states, so it has to follow the two setChecked calls.
    SetDeGhostComboBoxTypeDisabledState();
    // With the group off, the strength is shown as 1 whatever the peer holds: off with 0.4 gives
    // 1, on with 0.4 gives 0.4.
    m_DeGhost.pBlendSlider->SetValueF(raw.bGroup ? raw.fStrength : 1.0f);
    m_DeGhost.pSlider->SetValueF(raw.fSharpness);
    m_DeGhost.pPanoramaCheckBox->setChecked(raw.bPanorama);
    for (int i = 0; i < 5; ++i)
        controls[i]->blockSignals(blocked[i]);
}

void TavOperatorDockWidget::deGhostLocalCheckBoxClicked()
{
    PushDeGhostValues();
    m_DeGhost.pLocalComboBox->setEnabled(m_DeGhost.pLocalCheckBox->isChecked());
    if (m_pHost)
        m_pHost->OperatorDeGhostChanged();
}

void TavOperatorDockWidget::deGhostLocalComboBoxIndexChanged(int)
{
    PushDeGhostValues();
    if (m_pHost)
        m_pHost->OperatorDeGhostChanged();
}

void TavOperatorDockWidget::deGhostPanoramaCheckBoxClicked()
{
    PushDeGhostValues();
    if (m_pHost)
        m_pHost->OperatorDeGhostChanged();
}

void TavOperatorDockWidget::deGhostSliderValueChanged()
{
    PushDeGhostValues();
    if (m_pHost)
        m_pHost->OperatorDeGhostChanged();
}

// Unlike the other de-ghosting controls, the strength goes straight to the document and not
// through the host. Without a document the shared settings are still updated.
void TavOperatorDockWidget::deGhostBlendSliderValueChanged()
{
    PushDeGhostValues();
    if (m_pDocument)
        m_pDocument->DeGhostHDROnly();
}

// Blocks in a modal dialog until the user has answered, so the caller can decide on the result at
// once.
bool TavOperatorDockWidget::AskDeGhostQuestion(const QString &title, const QString &text)
{
    TavMessageBox box(this, QMessageBox::Question, title, text, tr("Ja"), tr("Nein"));
    box.setStyleSheet("QPushButton{min-width:50px; min-height: 20px}");
    box.exec();
    return box.YesClicked();
}

// Switching the group on or off discards the current weights, hence the optional question. A
// hidden group box only passes on its values and ends before any question or recomputation.
void TavOperatorDockWidget::deGhostGroupBoxClicked()
{
    PushDeGhostValues();
    SetDeGhostComboBoxTypeDisabledState();
    if (!m_DeGhost.pGroupBox->isVisible())
        return;
    // Qt has already toggled the box when a click is reported, so this is the wanted new state and
    // !on is the state to return to.
    const bool on = m_DeGhost.pGroupBox->isChecked();
    if (SafetyQuestionsOn()) {
        const bool yes =
            on ? AskDeGhostQuestion(tr("automatische Geisterbildkorrektur aktivieren?"),
                                    tr("Sollen die aktuellen Gewichte wirklich gelöscht und die automatische "
                                       "Geisterbildkorrektur aktiviert werden?"))
               : AskDeGhostQuestion(tr("automatische Geisterbildkorrektur deaktivieren?"),
                                    tr("Sollen die aktuellen Gewichte wirklich gelöscht und die "
                                       "Geisterbildkorrektur deaktiviert werden?"));
        if (!yes) {
            m_DeGhost.pGroupBox->setChecked(!on);
            SetDeGhostComboBoxTypeDisabledState();
            return;
        }
    }
    if (m_pHost) {
        // Switching on goes through the host like the other controls, while switching off erases
        // the correction directly in the document. Both need a host, and the second also a
        // document.
        if (on)
            m_pHost->OperatorDeGhostChanged();
        else if (m_pDocument)
            m_pDocument->DeGhostErase(true);
    }
}

// ---------------------------------------------------------------- merge method

void TavOperatorDockWidget::hdrFusionButtonClicked()
{
    // sender() is valid only while a signal of the button is being delivered; on a direct call no
    // branch matches and only the buttons are synchronised.
    if (sender() == m_pHDRMode1Button)
        m_pHDRFusionComboBox->setCurrentIndex(0);
    else if (sender() == m_pHDRMode2Button)
        m_pHDRFusionComboBox->setCurrentIndex(1);
    // A click on the button of the active method leaves the index as it is, so the combo box emits
    // nothing, but the click may have toggled the button. This call restores its checked look.
    SetHdrFusionButtonState();
}

// The combo box holds the actual choice and the two buttons only mirror it. Any index other than
// 0, including -1, shows the second button as checked and makes the metric visible.
void TavOperatorDockWidget::SetHdrFusionButtonState()
{
    const bool discrete = m_pHDRFusionComboBox->currentIndex() == 0;
    m_pHDRMode1Button->setChecked(discrete);
    m_pHDRMode2Button->setChecked(!discrete);
    m_pHDRFusionMetricLabel->setVisible(!discrete);
    m_pHDRFusionMetricComboBox->setVisible(!discrete);
}

// Emits the forced signal, not the plain operatorUpdated used for operator, preset and smoothing
// changes.
void TavOperatorDockWidget::fusionComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTrace, "fusionComboBoxIndexChanged: %d", index);
    emit operatorUpdatedForced();
}

void TavOperatorDockWidget::fusionMetricComboBoxIndexChanged(int index)
{
    if (MP_UI_GetShowExecuteKernelOutput() != 0)
        qCDebug(lcTrace, "fusionMetricComboBoxIndexChanged: %d", index);
    emit operatorUpdatedForced();
}

void TavOperatorDockWidget::bwCheckBoxChanged() { emit operatorUpdatedForced(); }

// ---------------------------------------------------------------- dynamics

void TavOperatorDockWidget::sigmoidSliderValueChanged()
{
    UpdateHDRSigmoidLabel();
    emit operatorUpdatedForced();
}

// Redraws the curve itself but emits no update signal of its own; a caller that needs a new merge
// has to see to it.
void TavOperatorDockWidget::ResetSigmoidValue()
{
    m_pSigmoidSlider->SetToCenterValue();
    UpdateHDRSigmoidLabel();
}

// Paints the curve for the current slider value into a temporary buffer of 255 x 150 = 38250
// pixels and shows it as a pixmap.
void TavOperatorDockWidget::UpdateHDRSigmoidLabel()
{
    constexpr int w = 255, h = 150;
    std::vector<uint32_t> pixels(std::size_t(w) * h);
    MP_UI_argb_paintHDRsigmoidCurve(pixels.data(), w, h, w, m_pSigmoidSlider->GetValueF());
    // QImage only wraps the buffer and copies nothing, so the vector has to outlive the image and
    // the creation of the pixmap. The line length is given in bytes here (255 * 4 = 1020), but in
    // pixels in the paint call.
    QImage image(reinterpret_cast<const uchar *>(pixels.data()), w, h, w * 4, QImage::Format_ARGB32);
    TavPixmapCreator creator(&image);
    m_pHDRSigmoidLabel->setPixmap(creator.m_Pixmap);
}

// Without a document the calculation receives a null buffer and a size of 0 x 0. The result may
// then be no usable number, which the pass limit of the caller allows for.
float TavOperatorDockWidget::MeanMergedLuminance()
{
    if (s_MeanLuminance)
        return s_MeanLuminance();
    int w = 0, h = 0;
    const unsigned short *buffer = m_pDocument ? m_pDocument->GetActualHDRBuffer(&w, &h) : nullptr;
    return MP_UI_GetAverageLuminanceFull(buffer, float(w), float(h));
}

// Sets the slider to (1 - luminance)^power until the measured luminance settles. At a luminance of
// 0.5, power 2.2 gives about 0.22, power 0.5 about 0.71 and power 6 about 0.016, so a larger power
// means a smaller slider value. The luminance is expected between 0 and 1; above 1 the base turns
// negative and a fractional power gives no number.
void TavOperatorDockWidget::optimizeSigmoidByValue(float power)
{
    TavImagePreview *preview = m_pHost ? m_pHost->OperatorDockPreview() : nullptr;
    if (preview)
        preview->RememberImagePosition();
    bool switched = false;
    if (!COptions::getInstance()->m_bPreviewMode) {
        // The question comes first, then the toggle, so the mode is switched only after a yes.
        // Without a switch, the optimisation still runs in the current mode.
        if (TavMessageBox::Ask(this, tr("HDR-Dynamik Optimierung"),
                               tr("Es wird empfohlen die HDR-Dynamik Optimierung im Vorschau-Modus durchzuführen. Soll "
                                  "dieser zwischenzeitlich aktiviert werden?"),
                               tr("Ja"), tr("Nein")) &&
            preview && preview->TogglePreviewModeButton()) {
            switched = true;
        }
    }
    // Lies so far from a luminance of 0 or more that the first pass cannot end the loop. A
    // constant 0.5 gives differences of 1.5 and 0 and ends after two passes.
    float previous = -1.0f;
    m_iLastSigmoidPasses = 0;
    for (;;) {
        const float luminance = MeanMergedLuminance();
        m_pSigmoidSlider->SetValueF(std::pow(1.0f - luminance, power));
        // The new merge has to be finished when this returns. If it were only queued, the next
        // pass would measure the old picture, find no difference and stop too early.
        sigmoidSliderValueChanged();
        ++m_iLastSigmoidPasses;
        // A measure that is no number never settles: the pass limit ends it.
        if (std::fabs(previous - luminance) <= 0.01f || m_iLastSigmoidPasses >= 10)
            break;
        previous = luminance;
    }
    // Only a switch made here is undone, so a mode the user had chosen stays. The flag also
    // implies that the preview exists.
    if (switched)
        preview->TogglePreviewModeButton();
    if (preview)
        preview->RecoverImagePosition();
}

// The three buttons differ only in their power and in the usage counter, which is touched only
// when the dock has a host.
void TavOperatorDockWidget::sigmoidOptimalButtonClicked()
{
    if (m_pHost)
        Helper::MainWindowOrDefault().HandleStatisticValue("m_iHDRDynamicOptimalUsed", 1);
    optimizeSigmoidByValue(2.2f);
}

void TavOperatorDockWidget::sigmoidBrightButtonClicked()
{
    if (m_pHost)
        Helper::MainWindowOrDefault().HandleStatisticValue("m_iHDRDynamicCompressedUsed", 1);
    optimizeSigmoidByValue(0.5f);
}

void TavOperatorDockWidget::sigmoidDarkButtonClicked()
{
    if (m_pHost)
        Helper::MainWindowOrDefault().HandleStatisticValue("m_iHDRDynamicHighUsed", 1);
    optimizeSigmoidByValue(6.0f);
}

// ---------------------------------------------------------------- depth map

void TavOperatorDockWidget::depthmapInvertButtonClicked() { emit operatorUpdatedForced(); }

void TavOperatorDockWidget::depthmapSmoothSliderValueChanged() { emit operatorUpdatedForced(); }

// Saving changes no merge setting, so no update signal follows.
void TavOperatorDockWidget::depthmapSaveButtonClicked()
{
    if (m_pDocument)
        m_pDocument->SaveDepthMap();
}
