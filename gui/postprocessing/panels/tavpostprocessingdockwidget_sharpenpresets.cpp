// The sharpen panel's built-in presets, its automatic buttons, which pick a
// preset from the measurements of the last full-size run, and the
// colour-space, colour-protection and Prime controls.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"

#include "tavpanelicons.h"

#include "postprocessing/postprocessing.h"

#include "MP_calc.h"
#include "gui_combobox.h"
#include "services/tavmessagebox.h"
#include "options/coptionssnapshot.h"
#include "options/tavoptionswindow.h"
#include "tavslider.h"

#include <QCheckBox>
#include <QIcon>
#include <QPushButton>

#include <algorithm>
#include <array>
#include <cmath>

// Neutral row: fog, brillance, brightness, colour, structure, method, type,
// method-0 intensity, quality, denoise, method-1 intensity, radius, quality,
// fineness, denoise, method-2 intensity, fineness, denoise.
#define MP_NEUTRAL(method)                                                                                             \
    0.0f, 0.0f, 0.5f, 0.5f, 0.5f, method, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f
// A row's number is the preset number: it is also the index into kPresetTexts, the value listed in
// kCategoryPresets and the item data of the combo box, so rows can't be moved in one place alone.
// The columns are read by position in SetSharpenPresetByIndex(); a new column has to be added to
// each row and to that method.
const float TavPostProcessingDockWidget::SharpenPresetTable[kSharpenPresets][kSharpenPresetColumns] = {
    {MP_NEUTRAL(0)}, // 0: the user entry, never applied
    {MP_NEUTRAL(1)},
    {MP_NEUTRAL(0)},
    {MP_NEUTRAL(2)},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.15f, 0.112f, 0.05f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.25f, 0.112f, 0.15f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.5f, 0.223f, 0.3f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 0, 0.8f, 0.334f, 0.5f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0, 1, 0.4f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.25f, 0.1f, 0.55f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.5f, 0.2f, 0.575f, 0.475f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.75f, 0.3f, 0.6f, 0.45f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.95f, 0.4f, 0.65f, 0.425f, 0.425f, 1, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.35f, 0.3f, 0.5f, 0.5f, 0.4f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.7f, 0.25f, 0.5f, 0.9f, 0.4f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 1, 0, 0.0f, 0.112f, 0.0f, 0.55f, 0.5f, 0.5f, 0.5f, 0.5f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.55f, 1, 0, 0.0f, 0.112f, 0.0f, 0.75f, 0.7f, 0.6f, 0.5f, 0.6f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.55f, 1, 0, 0.0f, 0.112f, 0.0f, 0.85f, 1.0f, 0.75f, 0.6f, 0.65f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.6f, 1, 0, 0.0f, 0.112f, 0.0f, 0.95f, 1.0f, 1.0f, 0.8f, 0.8f, 0.0f, 0.5f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.35f, 0.8f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.7f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.5f, 0.4f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.8f, 0.4f, 0.25f},
    {0.0f, 0.2f, 0.55f, 0.5f, 0.1f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.3f, 0.5f, 0.45f},
    {0.0f, 0.2f, 0.5f, 0.0f, 0.6f, 2, 0, 0.0f, 0.112f, 0.0f, 0.0f, 0.5f, 0.5f, 0.5f, 0.0f, 0.55f, 0.6f, 0.5f},
};
#undef MP_NEUTRAL

// One row per colour-space button, in button order, as red, green and blue shares that add up to
// 1. Rows 0 and 1 are equal; what sets button 0 apart is the bAutoColorSpace flag that Snapshot()
// takes from it. Row 9 is the one ResetSharpenRGBButtons() returns to.
const float TavPostProcessingDockWidget::SharpenRGBWeights[10][3] = {
    {0.3333333f, 0.3333333f, 0.3333333f}, // image mean
    {0.3333333f, 0.3333333f, 0.3333333f}, // white
    {0.8f, 0.1f, 0.1f},                   // red
    {0.5f, 0.35f, 0.15f},                 // orange
    {0.45f, 0.45f, 0.1f},                 // yellow
    {0.1f, 0.8f, 0.1f},                   // green
    {0.1f, 0.45f, 0.45f},                 // cyan
    {0.1f, 0.1f, 0.8f},                   // blue
    {0.45f, 0.1f, 0.45f},                 // purple
    {0.3f, 0.5f, 0.2f},                   // eye
};

namespace {

// Only marked for translation here; addPreset() below passes the text through tr() when the box is
// filled, so a box filled earlier keeps its old texts. The order is that of SharpenPresetTable.
const char *const kPresetTexts[TavPostProcessingDockWidget::kSharpenPresets] = {
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Benutzer"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Deblur"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Allg"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Originalbild-Portrait"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe leicht verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe stark verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Schärfe sehr stark verbessern"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: farbstarkes Bild schärfen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: leichten Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: deutlichen Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: starken Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: intensiven Dunst entfernen"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: geringe Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: feine Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: deutliche Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: starke Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: intensive Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: maximale Verwacklung korrigieren"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - geringe Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - feine Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - deutliche Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - hohe Schärfe"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - Soft-Look"),
    QT_TRANSLATE_NOOP("TavPostProcessingDockWidget", "ShPr: Porträt - Schwarz-Weiß"),
};

// The combo box of each category (by category index); -1 is a separator.
struct SPresetList {
    // Used entries, separators included. The rest of the array is zero, which would read as preset
    // 0, so the count has to match the list.
    int count;
    int entries[27];
};
// The positions matter as much as the contents, because a separator takes up a position in the box
// too. Position 1 holds a neutral preset in every list, which the reset button relies on, and the
// first correcting preset stands at position 3, which BlurIndex() relies on. Inserting or
// reordering entries therefore shifts what the automatic buttons pick.
const SPresetList kCategoryPresets[TavPostProcessingDockWidget::kSharpenCategories] = {
    {27, {0, 1, -1, 4, 5, 6, 7, 8, -1, 9, 10, 11, 12, -1, 13, 14, 15, 16, 17, 18, -1, 19, 20, 21, 22, 23, 24}},
    {8, {0, 2, -1, 4, 5, 6, 7, 8}},
    {7, {0, 1, -1, 9, 10, 11, 12}},
    {9, {0, 1, -1, 13, 14, 15, 16, 17, 18}},
    {9, {0, 3, -1, 19, 20, 21, 22, 23, 24}},
    {3, {0, 3, -1}},
    {3, {0, 2, -1}},
};

// Index of the automatic buttons' choice for a blur estimate b; 0 when the
// picture is too sharp for a correction.
int BlurIndex(float b, const float *limits, int count)
{
    // 0 can't be mistaken for a choice, since the real results start at 3.
    if (b < 0.001f)
        return 0;
    // The limits must ascend, because the first one above b wins; a value equal to a limit falls
    // into the next band. With 0.012, 0.024 and 0.043, b = 0.02 passes the first, stops at the
    // second and gives 3 + 1 = 4.
    for (int i = 0; i < count; ++i)
        if (b < limits[i])
            return 3 + i;
    // At or above the last limit, so count limits give count + 1 positions: three limits lead to 3
    // to 6, five to 3 to 8.
    return 3 + count;
}

} // namespace

// ---------------------------------------------------------------- presets

void TavPostProcessingDockWidget::SetSharpenPresetComboBoxByCategory()
{
    if (!m_pSharpenPresetComboBox)
        return;
    // The first entry added to the empty box becomes the current one. That is preset 0 in each
    // list, which SetSharpenPresetByIndex() rejects, so refilling the box doesn't overwrite the
    // sliders.
    m_pSharpenPresetComboBox->clear();
    const int c = SharpenCurrentCategory();
    // The preset number travels as item data, since the position differs between categories:
    // position 3 is preset 4 in category 0 but preset 9 in category 2.
    auto addPreset = [this](int n) { m_pSharpenPresetComboBox->addItem(QIcon(), tr(kPresetTexts[n]), n); };
    // Without a category only the user entry is offered. Just the negative case is caught here;
    // any other value is used as an index into kCategoryPresets unchecked.
    if (c < 0) {
        addPreset(0);
        m_pSharpenPresetComboBox->insertSeparator(m_pSharpenPresetComboBox->count());
        return;
    }
    const SPresetList &list = kCategoryPresets[c];
    for (int i = 0; i < list.count; ++i) {
        if (list.entries[i] < 0)
            m_pSharpenPresetComboBox->insertSeparator(m_pSharpenPresetComboBox->count());
        else
            addPreset(list.entries[i]);
    }
}

void TavPostProcessingDockWidget::SetSharpenPresetByIndex(int n)
{
    // Preset 0 stands for the user's own settings, so its row must not replace them. Separators
    // and a box without a current entry end here as well, because their empty item data converts
    // to 0.
    if (n < 1 || n >= kSharpenPresets)
        return;
    const float *row = SharpenPresetTable[n];
    m_pSharpenGeneralFogSlider->SetValueF(row[0]);
    m_pSharpenGeneralBrillanceSlider->SetValueF(row[1]);
    m_pSharpenGeneralBrightnessSlider->SetValueF(row[2]);
    m_pSharpenGeneralColorSlider->SetValueF(row[3]);
    m_pSharpenGeneralDetailSlider->SetValueF(row[4]);
    // The method is stored as a float like the other columns; 0, 1 and 2 are exact in that type,
    // so the cast and the comparisons below are reliable.
    const int method = static_cast<int>(row[5]);
    // All three are set explicitly, so the result doesn't depend on which one was checked before.
    m_apSharpenMethodButtons[0]->setChecked(method == 0);
    m_apSharpenMethodButtons[1]->setChecked(method == 1);
    m_apSharpenMethodButtons[2]->setChecked(method == 2);
    // Column 6 chooses the type of method 0: 0 is luminance, 1 is RGB. Only preset 8 uses 1.
    m_pSharpenCat1TypLumButton->setChecked(row[6] == 0.0f);
    m_pSharpenCat1TypRGBButton->setChecked(row[6] == 1.0f);
    m_pSharpenCat1IntensitySlider->SetValueF(row[7]);
    m_pSharpenCat1QualitySlider->SetValueF(row[8]);
    m_pSharpenCat1DeNoiseSlider->SetValueF(row[9]);
    m_pSharpenCat2IntensitySlider->SetValueF(row[10]);
    m_pSharpenCat2RadiusSlider->SetValueF(row[11]);
    m_pSharpenCat2QualitySlider->SetValueF(row[12]);
    m_pSharpenCat2FeinheitSlider->SetValueF(row[13]);
    m_pSharpenCat2DeNoiseSlider->SetValueF(row[14]);
    m_pSharpenCat3IntensitySlider->SetValueF(row[15]);
    m_pSharpenCat3FeinheitSlider->SetValueF(row[16]);
    m_pSharpenCat3DeNoiseSlider->SetValueF(row[17]);
    // Comes last, when the method buttons and sliders already hold the new row.
    SharpenRefreshCategoryControls();
}

// Applies the current entry without starting a calculation; SharpenPresetComboBoxChanged() is the
// variant that also recalculates.
void TavPostProcessingDockWidget::SetSharpenPresetByComboBoxIndex()
{
    if (m_pSharpenPresetComboBox)
        SetSharpenPresetByIndex(m_pSharpenPresetComboBox->currentData().toInt());
}

void TavPostProcessingDockWidget::SharpenPresetComboBoxChanged(int)
{
    // The position passed in is ignored, because only the item data tells which preset it means in
    // the current category.
    const int n = m_pSharpenPresetComboBox ? m_pSharpenPresetComboBox->currentData().toInt() : 0;
    SharpenSetPresetResetVisibility();
    SetSharpenPresetByIndex(n);
    // The user entry changes no control, so there is nothing to recalculate.
    if (n >= 1)
        SharpenRecalcImage();
}

// Moves the box without applying the preset. The index is a position in the box, not a preset
// number.
void TavPostProcessingDockWidget::SharpenPresetComboBoxToIndex(int index)
{
    if (!m_pSharpenPresetComboBox)
        return;
    // With signals blocked the change slot doesn't run, so the sliders keep their values and no
    // run starts. The reset button, which that slot would have updated, is therefore updated by
    // hand.
    m_pSharpenPresetComboBox->blockSignals(true);
    m_pSharpenPresetComboBox->setCurrentIndex(index);
    SharpenSetPresetResetVisibility();
    m_pSharpenPresetComboBox->blockSignals(false);
}

void TavPostProcessingDockWidget::SharpenSetPresetResetVisibility()
{
    // Position 1 is the neutral preset that the reset button selects, so the button is hidden
    // while that is already current.
    if (m_pSharpenPresetResetButton && m_pSharpenPresetComboBox)
        m_pSharpenPresetResetButton->setVisible(m_pSharpenPresetComboBox->currentIndex() != 1);
}

void TavPostProcessingDockWidget::SetSharpenDefaultCategory()
{
    // The buttons are set before the box is filled, because the filling asks for the current
    // category.
    for (int i = 0; i < kSharpenCategories; ++i)
        SharpenCategoryButton(i)->setChecked(i == 0);
    SetSharpenPresetComboBoxByCategory();
}

void TavPostProcessingDockWidget::SharpenCatResetButtonClicked()
{
    if (m_pSharpenPresetComboBox)
        m_pSharpenPresetComboBox->setCurrentIndex(1);
}

// ------------------------------------------------------- automatic buttons

void TavPostProcessingDockWidget::ShowSharpenMessage(const QString &text)
{
    TavMessageBox box(this, QMessageBox::Information, tr("Korrektur nicht notwendig"), text, QString(), tr("Ok"));
    box.setStyleSheet(QStringLiteral("QPushButton{min-width:50px; min-height: 20px}"));
    // Blocks until the user closes the box. The callers return right after it and leave the preset
    // as it was.
    box.exec();
}

void TavPostProcessingDockWidget::SharpenCat1AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    static const float limits[] = {0.012f, 0.024f, 0.043f};
    const int index = BlurIndex(m_fSharpenBlurEstimate, limits, 3);
    if (index == 0) {
        ShowSharpenMessage(tr("Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
                              "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // Positions 3 to 6 are presets 4 to 7 in categories 0 and 1. A blur estimate of 0.03 lies
    // below the third limit, gives position 5 and so preset 6. The change of position is what
    // applies the preset.
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

void TavPostProcessingDockWidget::SharpenCat2AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    // Category 2 holds the haze presets, which are chosen by the spread of the histogram; the
    // other categories go by the blur estimate.
    if (SharpenCurrentCategory() == 2) {
        // Grows as the 5 % and 95 % points move together and as the median leaves the middle.
        // Percentiles of 0.1, 0.6 and 0.8 give (0.2 + 0.1 + 0.1) / 2.5 = 0.16. For ordered values
        // between 0 and 1 the result stays at or below 0.6.
        const float s =
            (1.0f - m_fHistogramPercentil95 + m_fHistogramPercentil05 + std::fabs(0.5f - m_fHistogramPercentil50)) /
            2.5f;
        if (s < 0.05f) {
            ShowSharpenMessage(
                tr("Das Foto macht bereits einen brillanten Eindruck. Von einer Dunst & Nebelkorrektur wird "
                   "abgeraten."));
            return;
        }
        // Positions 3 to 6 are presets 9 to 12 in this category, from light to intense haze. The
        // 0.16 of the example above selects position 4, preset 10.
        const int index = s < 0.1f ? 3 : s < 0.25f ? 4 : s < 0.5f ? 5 : 6;
        m_pSharpenPresetComboBox->setCurrentIndex(index);
        return;
    }
    // Five limits for the six shake presets, 13 to 18, at positions 3 to 8 of category 3.
    static const float limits[] = {0.01f, 0.02f, 0.035f, 0.055f, 0.08f};
    int index = BlurIndex(m_fSharpenBlurEstimate, limits, 5);
    if (index == 0) {
        ShowSharpenMessage(tr("Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
                              "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // Category 0 lists the same six presets from position 14 on, hence the offset: an estimate of
    // 0.03 gives 5, then 16, which is preset 15 in both lists.
    if (m_apSharpenPresetCatButtons[0]->isChecked())
        index += 11;
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

void TavPostProcessingDockWidget::SharpenCat3AutoButtonClicked()
{
    // The values of the picture shown, which may still be being measured.
    CPostProcessing::FinishAutoSharpenMeasurement();
    static const float limits[] = {0.012f, 0.024f, 0.043f};
    int index = BlurIndex(m_fSharpenBlurEstimate, limits, 3);
    if (index == 0) {
        ShowSharpenMessage(tr("Ihr eingeladenes Foto macht einen scharfen Eindruck. Von einer Unschärfekorrektur "
                              "wird abgeraten, um den Eindruck der Überschärfung zu vermeiden."));
        return;
    }
    // In category 0 the portrait presets begin at position 21, so 3 to 6 become 21 to 24, presets
    // 19 to 22. The soft look and the black-and-white preset behind them are never picked
    // automatically. Category 5 has only three positions, so there the index leads to no entry.
    if (!m_apSharpenPresetCatButtons[5]->isChecked() && m_apSharpenPresetCatButtons[0]->isChecked())
        index += 18;
    // An index the box does not have leaves it without a current entry:
    // nothing is applied.
    m_pSharpenPresetComboBox->setCurrentIndex(index);
}

// ------------------------------------------------------------- colour space

QPushButton *TavPostProcessingDockWidget::SharpenRGBButton(int index) const
{
    return index >= 0 && index < 10 ? m_apSharpenRGBButtons[index] : nullptr;
}

void TavPostProcessingDockWidget::SharpenRGBButtonClicked()
{
    // The slot finds its button through sender(); called directly, or from another object, it does
    // nothing.
    auto *s = qobject_cast<QPushButton *>(sender());
    int clicked = -1;
    for (int i = 0; i < 10; ++i)
        if (s && s == SharpenRGBButton(i))
            clicked = i;
    if (clicked < 0)
        return;
    // Has to be read before the loop, which checks the clicked button in any case. Qt toggles a
    // checkable button before it reports the click, so an unchecked one was the active choice
    // already: it is checked again and no run is started.
    const bool changed = s->isChecked();
    for (int i = 0; i < 10; ++i)
        SharpenRGBButton(i)->setChecked(i == clicked);
    SetSharpenRGBByButtonState();
    if (changed)
        SharpenRecalcImage();
}

void TavPostProcessingDockWidget::SetSharpenRGBByButtonState()
{
    // Expects one checked button. If several were checked, the last one's weights would remain in
    // force; if none is, the weights stay as they are.
    for (int i = 0; i < 10; ++i) {
        QPushButton *b = SharpenRGBButton(i);
        if (!b || !b->isChecked())
            continue;
        const float *w = SharpenRGBWeights[i];
        // The options window shows the weights and hands them to the
        // library; without it they go to the library directly.
        if (g_pOptionsWindow)
            g_pOptionsWindow->SetLuminanceRGBSliderValues(w[0], w[1], w[2]);
        else
            MP_UI_SetLuminanzConvRGB(w[0], w[1], w[2]);
    }
}

void TavPostProcessingDockWidget::ResetSharpenRGBButtons()
{
    // Button 9 is the default. The weights are handed on, but the recalculation is left to the
    // caller.
    for (int i = 0; i < 10; ++i)
        if (QPushButton *b = SharpenRGBButton(i))
            b->setChecked(i == 9);
    SetSharpenRGBByButtonState();
}

// ------------------------------------------------ colour protection, Prime

void TavPostProcessingDockWidget::SetSharpenRGBModeButtonText()
{
    if (!m_pSharpenCat2RGBModeButton)
        return;
    if (m_pSharpenCat2RGBModeButton->isChecked()) {
        m_pSharpenCat2RGBModeButton->setText(" " + tr("HD Farbschutz: aktiv"));
        m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBMode")));
    } else {
        m_pSharpenCat2RGBModeButton->setText(" " + tr("HD Farbschutz: nicht aktiv"));
        m_pSharpenCat2RGBModeButton->setIcon(TavPanelIcons::Icon(QStringLiteral("SharpenRGBModeOff")));
    }
}

void TavPostProcessingDockWidget::SharpenCat2RGBModeButtonClicked()
{
    // The click has already toggled the button, so the text and icon only follow its new state.
    SetSharpenRGBModeButtonText();
    SharpenRecalcImage();
}

void TavPostProcessingDockWidget::ResetSharpenRGBModeButton()
{
    // Colour protection is on by default. setChecked() doesn't emit clicked(), so the label is
    // refreshed here and the click slot's recalculation isn't triggered.
    m_pSharpenCat2RGBModeButton->setChecked(true);
    SetSharpenRGBModeButtonText();
}

void TavPostProcessingDockWidget::SharpenCat2PrimeButtonClicked()
{
    auto *s = qobject_cast<QPushButton *>(sender());
    if (!s || std::find(std::begin(m_apSharpenPrimeButtons), std::end(m_apSharpenPrimeButtons), s) ==
                  std::end(m_apSharpenPrimeButtons))
        return;
    // A click on the active button has just unchecked it. It is checked again, because one Prime
    // level must stay selected, and nothing needs recalculating.
    if (!s->isChecked()) {
        s->setChecked(true);
        return;
    }
    // Only the third level asks first, and only if the options window exists and bAutoSafeBox is
    // set.
    if (s == m_apSharpenPrimeButtons[2] && g_pOptionsWindow && COptionsSnapshot::Current().bAutoSafeBox) {
        if (!TavMessageBox::Ask(this, tr("Prime Plus aktivieren"), tr("Wollen Sie den Prime Plus Modus aktivieren?"),
                                tr("Ja"), tr("Nein"))) {
            // The other two buttons haven't been touched yet, so unchecking this one is enough to
            // keep the previous level. The question must therefore stay ahead of the loop below.
            s->setChecked(false);
            return;
        }
    }
    for (QPushButton *b : m_apSharpenPrimeButtons)
        b->setChecked(b == s);
    // The size goes to the library before the run is started, so that the run already works with
    // it.
    SharpenCat2PrimeValuesByButton();
    SharpenRecalcImage();
}

// Translates the checked button into the library's deblur size: 50, 125 or 250. The callers leave
// exactly one button checked; with several, the last call would win.
void TavPostProcessingDockWidget::SharpenCat2PrimeValuesByButton()
{
    if (m_apSharpenPrimeButtons[0]->isChecked())
        MP_UI_SetDeBlurSize(50);
    if (m_apSharpenPrimeButtons[1]->isChecked())
        MP_UI_SetDeBlurSize(125);
    if (m_apSharpenPrimeButtons[2]->isChecked())
        MP_UI_SetDeBlurSize(250);
}

void TavPostProcessingDockWidget::ResetSharpenPrimeButton()
{
    // The smallest size is the default. It is passed on at once, but no run is started.
    m_apSharpenPrimeButtons[0]->setChecked(true);
    m_apSharpenPrimeButtons[1]->setChecked(false);
    m_apSharpenPrimeButtons[2]->setChecked(false);
    SharpenCat2PrimeValuesByButton();
}

// Passes a constant; no control is read.
void TavPostProcessingDockWidget::SetSharpenCat2PSFKernelDivStepByValues() { MP_UI_SetDeBlurKernelDivStep(53); }

// ------------------------------------------------------ what the run reads

SPostProcessingDockState TavPostProcessingDockWidget::Snapshot() const
{
    // Copies the controls into a plain structure, so that a run needs no access to the widgets. A
    // group that hasn't been built is skipped and keeps the structure's initial values, while
    // bValid is set regardless.
    SPostProcessingDockState s;
    s.bValid = true;
    // The combo box stands for its whole group: the two film sliders are used without a check of
    // their own.
    if (m_pFilmTypComboBox) {
        s.iFilmTyp = CurrentFilmTyp();
        s.fFilmIntensity = m_pFilmTypIntensitySlider->GetValueF();
        s.fFilmGraining = m_pFilmTypGrainingSlider->GetValueF();
        // The table is copied by value, row by row, so later edits to the dock's film values don't
        // reach a snapshot already taken.
        s.veFilmTypes.resize(kFilmTypeRows);
        for (int i = 0; i < kFilmTypeRows; ++i)
            std::copy(m_fFilmTypValues[i], m_fFilmTypValues[i] + kFilmTypeColumns, s.veFilmTypes[i].begin());
    }
    // Values of all three methods are copied, whichever is selected; iSharpenCategory goes along
    // with them.
    if (m_pSharpenGroupBox) {
        s.iSharpenCategory = GetSharpenCategory();
        s.iSharpenCat1Typ = GetSharpenCat1Typ();
        s.iSharpenIterations = GetSharpenIterations();
        s.fCat1Intensity = GetSharpenCat1IntensityValue();
        s.fCat1Quality = GetSharpenCat1QualityValue();
        s.fCat1DeNoise = GetSharpenCat1DeNoiseValue();
        s.fCat2Gradient = GetSharpenCat2GradientValue();
        s.fCat2Intensity = GetSharpenCat2IntensityValue();
        s.fCat2Radius = GetSharpenCat2RadiusValue();
        s.fCat2Quality = GetSharpenCat2QualityValue();
        s.fCat2Feinheit = GetSharpenCat2FeinheitValue();
        s.fCat2DeNoise = GetSharpenCat2DeNoiseValue();
        s.fCat3Intensity = GetSharpenCat3IntensityValue();
        s.fCat3Feinheit = GetSharpenCat3FeinheitValue();
        s.fCat3DeNoise = GetSharpenCat3DeNoiseValue();
        s.fBrillance = GetSharpenGeneralBrillanceValue();
        s.fFog = GetSharpenGeneralFogValue();
        s.fBrightness = GetSharpenGeneralBrightnessValue();
        s.fColor = GetSharpenGeneralColorValue();
        s.fDetail = GetSharpenGeneralDetailValue();
        // Button 0 has the same weights as button 1, so this flag is the only thing here that
        // tells them apart.
        s.bAutoColorSpace = m_apSharpenRGBButtons[0]->isChecked();
        s.bDeBlurRGB = m_pSharpenCat2RGBModeButton->isChecked();
    }
    if (m_pGrainGroupBox) {
        // Both kinds of grain are copied with their settings, even when switched off; the two
        // flags carry the choice.
        s.bAnalogGrain = m_pGrainAnalogButton->isChecked();
        const std::array<QPushButton *, 6> shapes{{m_apGrainAnalogFormButtons[0], m_apGrainAnalogFormButtons[1],
                                                   m_apGrainAnalogFormButtons[2], m_apGrainAnalogFormButtons[3],
                                                   m_apGrainAnalogFormButtons[4], m_apGrainAnalogFormButtons[5]}};
        for (size_t i = 0; i < shapes.size(); ++i)
            s.abGrainShape[i] = shapes[i]->isChecked();
        s.fAnalogISO = m_pGrainAnalogISOSlider->GetValueF();
        s.fAnalogSize = m_pGrainAnalogSizeSlider->GetValueF();
        // Unlike its neighbours this is a stored number, not a slider, despite the prefix. The
        // same holds for the fractal one below.
        s.fAnalogRandom = m_pGrainAnalogRandomValue;
        const std::array<QPushButton *, 4> masks{{m_apGrainAnalogMaskButtons[0], m_apGrainAnalogMaskButtons[1],
                                                  m_apGrainAnalogMaskButtons[2], m_apGrainAnalogMaskButtons[3]}};
        for (size_t i = 0; i < masks.size(); ++i)
            s.abGrainArea[i] = masks[i]->isChecked();
        s.bFractalGrain = m_pGrainFraktalButton->isChecked();
        s.fFractalISO = m_pGrainFraktalISOSlider->GetValueF();
        s.fFractalQuality = m_pGrainFraktalIterationSlider->GetValueF();
        s.fFractalRandom = m_pGrainFraktalRandomValue;
    }
    return s;
}

// Supplies the estimate the three automatic buttons compare with their limits. It only stores the
// value; no preset changes until a button is clicked.
void TavPostProcessingDockWidget::SetMeasuredBlurValue(float value) { m_fSharpenBlurEstimate = value; }

// The order is 5 %, 50 %, 95 %. Swapping the outer two would turn a wide histogram into a high
// haze value in SharpenCat2AutoButtonClicked().
void TavPostProcessingDockWidget::SetPercentileValues(float q1, float q2, float q3)
{
    m_fHistogramPercentil05 = q1;
    m_fHistogramPercentil50 = q2;
    m_fHistogramPercentil95 = q3;
}
