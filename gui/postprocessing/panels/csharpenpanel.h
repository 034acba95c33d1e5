// The sharpen panel "Bildschärfe" of the post-processing dock: its controls,
// the values it remembers per category, its share of the dock's project
// record and of what a run reads. The dock builds it and lays it out; the
// widgets are the dock's children, so they show where they always did.
#ifndef CSHARPENPANEL_H
#define CSHARPENPANEL_H

#include "postprocessing/panels/spostprocessingdockproject.h"

#include <QObject>
#include <QString>

class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;
class QGroupBox;
class IPanelHost;
class TavSlider;
struct SPostProcessingDockState;

namespace GUI {
class CComboBox;
}

// A plain QObject without its own meta-object: its texts keep the dock's
// translation context, and the controls reach it by member-function
// connections only.
class CSharpenPanel : public QObject {
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    // Categories (index 0..6: All, General sharpness, DeFog, DeBlur, Portrait,
    // Landscape, Artwork) choose which presets the combo box offers; the
    // method (0 general sharpness, 1 camera shake, 2 portrait) is chosen by
    // the presets and shows through which method's controls are visible.
    static constexpr int kSharpenCategories = 7;
    static constexpr int kSharpenPresets = 25;
    static constexpr int kSharpenPresetColumns = 18;

    explicit CSharpenPanel(IPanelHost *host);

    // Builds the panel into the dock's content column.
    void InitializeSharpenArea();

    void ClearSharpenCategoryRestoreValues();
    void SetSharpenAreaStyleSheets();

    void SetSharpenPresetByIndex(int n);
    void SetSharpenPresetByComboBoxIndex();
    void SharpenPresetComboBoxToIndex(int index);
    void SetSharpenDefaultCategory();
    // The preset combo box, whose entries the batch window offers; null
    // until the panel is built.
    const GUI::CComboBox *SharpenPresetComboBox() const { return m_pSharpenPresetComboBox; }

    void ResetSharpenRGBButtons();
    void ResetSharpenRGBModeButton();
    void ResetSharpenPrimeButton();

    // The panel's share of the dock's project record and of a run's snapshot.
    void ToProjectState(SPostProcessingDockProject &r) const;
    void ApplyProjectState(const SPostProcessingDockProject &r);
    void FillSnapshot(SPostProcessingDockState &s) const;
    void SetMeasuredBlurValue(float value) { m_fSharpenBlurEstimate = value; }
    void SetPercentileValues(float q1, float q2, float q3);

private:
    // The slot handlers and the helpers only the panel itself calls; the tests
    // reach them through their access struct.
    // Current category index 0..6 (the highest checked button), -1 with none.
    int SharpenCurrentCategory() const;
    // Category button by index 0..6 and colour-space button by member number
    // 0..9; null out of range.
    QPushButton *SharpenCategoryButton(int index) const;
    QPushButton *SharpenRGBButton(int index) const;
    int GetSharpenCategory() const;
    int GetSharpenCat1Typ() const;
    // The panel offers no control for the pass count or the deblur gradient:
    // the engine always runs one pass without a gradient.
    int GetSharpenIterations() const { return 1; }
    float GetSharpenCat2GradientValue() const { return 0.0f; }
    float GetSharpenGeneralFogValue() const;
    float GetSharpenGeneralBrillanceValue() const;
    float GetSharpenGeneralBrightnessValue() const;
    float GetSharpenGeneralColorValue() const;
    float GetSharpenGeneralDetailValue() const;
    float GetSharpenCat1IntensityValue() const;
    float GetSharpenCat1QualityValue() const;
    float GetSharpenCat1DeNoiseValue() const;
    float GetSharpenCat2IntensityValue() const;
    float GetSharpenCat2RadiusValue() const;
    float GetSharpenCat2QualityValue() const;
    float GetSharpenCat2FeinheitValue() const;
    float GetSharpenCat2DeNoiseValue() const;
    float GetSharpenCat3IntensityValue() const;
    float GetSharpenCat3FeinheitValue() const;
    float GetSharpenCat3DeNoiseValue() const;
    void SharpenSetVisibleCategoryElements();
    void SharpenCat1SliderEnabled();
    void SharpenCat2SliderEnabled();
    void SharpenCat3SliderEnabled();
    void SharpenRefreshCategoryControls();
    void SharpenResetGeneralButtonEnable();
    void SharpenResetCat1ButtonEnable();
    void SharpenResetCat2ButtonEnable();
    void SharpenResetCat3ButtonEnable();
    void SharpenResetGeneralSliderValues();
    void SharpenResetCat1SliderValues();
    void SharpenResetCat2SliderValues();
    void SharpenResetCat3SliderValues();
    void SetSharpenCategoryRestoreValues();
    void RestoreSharpenCategoryValues();
    bool IsRestoreSharpenCategoryValuesFilled() const;
    void SharpenRecalcImage();
    void SetSharpenPresetComboBoxByCategory();
    void SharpenSetPresetResetVisibility();
    void SetSharpenRGBByButtonState();
    void SetSharpenRGBModeButtonText();
    void SharpenCat2PrimeValuesByButton();
    void SetSharpenCat2PSFKernelDivStepByValues();
    void SharpenCatButtonClicked();
    void SharpenTypButtonClicked();
    void SharpenCat1TypButtonClicked();
    void SharpenGeneralSliderChanged();
    void SharpenCat1SliderChanged();
    void SharpenCat2SliderChanged();
    void SharpenCat3SliderChanged();
    void SharpenGeneralResetButtonClicked();
    void SharpenCat1ResetButtonClicked();
    void SharpenCat2ResetButtonClicked();
    void SharpenCat3ResetButtonClicked();
    void SharpenPresetComboBoxChanged(int);
    void SharpenCatResetButtonClicked();
    void SharpenCat1AutoButtonClicked();
    void SharpenCat2AutoButtonClicked();
    void SharpenCat3AutoButtonClicked();
    void SharpenRGBButtonClicked();
    void SharpenCat2RGBModeButtonClicked();
    void SharpenCat2PrimeButtonClicked();

    TavSlider *MakeSharpenSlider(QVBoxLayout *layout, const QString &caption, const QString &low, const QString &high,
                                 const QString &unit, int minimum, int maximum, int step, const QString &gradient,
                                 const QString &tooltip, void (CSharpenPanel::*slot)());
    void ShowSharpenMessage(const QString &text);
    // The tables that pair the controls and the remembered values with the
    // project record's fields, and the preset index's own pair of steps.
    struct SProjectFields;
    void FillSharpenPresetIndex(SPostProcessingDockProject &r) const;
    void ApplySharpenPresetIndex(const SPostProcessingDockProject &r);

    IPanelHost *m_pHost;
    // The dock: the widget the controls are children of.
    QWidget *m_pDock;
    // One row per preset number; columns 1-18 as fractions, 6 method, 7 type.
    static const float SharpenPresetTable[kSharpenPresets][kSharpenPresetColumns];
    // The ten colour-space buttons' luminance weights R, G, B.
    static const float SharpenRGBWeights[10][3];
    QGroupBox *m_pSharpenGroupBox = nullptr;
    // Category buttons, index 0..6 as the categories.
    QPushButton *m_apSharpenPresetCatButtons[kSharpenCategories] = {};
    GUI::CComboBox *m_pSharpenPresetComboBox = nullptr;
    QPushButton *m_pSharpenPresetResetButton = nullptr;
    // The automatic buttons of methods 0..2.
    QPushButton *m_apSharpenAutoButtons[3] = {};
    QLabel *m_pSharpenMethodLabel = nullptr;
    // Method buttons 0 general sharpness, 1 camera shake, 2 portrait.
    QPushButton *m_apSharpenMethodButtons[3] = {};
    QLabel *m_pSharpenRGBLabel = nullptr;
    QPushButton *m_apSharpenRGBButtons[10] = {};
    QWidget *m_pSharpenSeparator1 = nullptr;
    QWidget *m_pSharpenSeparator2 = nullptr;
    QPushButton *m_pSharpenCat1ResetButton = nullptr;
    QLabel *m_pSharpenCat1Label = nullptr;
    QPushButton *m_pSharpenCat1TypLumButton = nullptr;
    QPushButton *m_pSharpenCat1TypRGBButton = nullptr;
    TavSlider *m_pSharpenCat1IntensitySlider = nullptr;
    TavSlider *m_pSharpenCat1QualitySlider = nullptr;
    TavSlider *m_pSharpenCat1DeNoiseSlider = nullptr;
    QPushButton *m_pSharpenCat2ResetButton = nullptr;
    QLabel *m_pSharpenCat2Label = nullptr;
    QPushButton *m_apSharpenPrimeButtons[3] = {};
    TavSlider *m_pSharpenCat2IntensitySlider = nullptr;
    TavSlider *m_pSharpenCat2RadiusSlider = nullptr;
    TavSlider *m_pSharpenCat2QualitySlider = nullptr;
    TavSlider *m_pSharpenCat2FeinheitSlider = nullptr;
    TavSlider *m_pSharpenCat2DeNoiseSlider = nullptr;
    QPushButton *m_pSharpenCat2RGBModeButton = nullptr;
    QPushButton *m_pSharpenCat3ResetButton = nullptr;
    QLabel *m_pSharpenCat3Label = nullptr;
    TavSlider *m_pSharpenCat3IntensitySlider = nullptr;
    TavSlider *m_pSharpenCat3FeinheitSlider = nullptr;
    TavSlider *m_pSharpenCat3DeNoiseSlider = nullptr;
    QPushButton *m_pSharpenGeneralResetButton = nullptr;
    QLabel *m_pSharpenGeneralLabel = nullptr;
    TavSlider *m_pSharpenGeneralFogSlider = nullptr;
    TavSlider *m_pSharpenGeneralBrillanceSlider = nullptr;
    TavSlider *m_pSharpenGeneralBrightnessSlider = nullptr;
    TavSlider *m_pSharpenGeneralColorSlider = nullptr;
    TavSlider *m_pSharpenGeneralDetailSlider = nullptr;
    // Values remembered per category index.
    bool m_pSharpenGeneralActiveValues[kSharpenCategories] = {};
    int m_pSharpenPresetComboBoxValues[kSharpenCategories] = {};
    float m_pSharpenGeneralFogValues[kSharpenCategories] = {};
    float m_pSharpenGeneralBrillanceValues[kSharpenCategories] = {};
    float m_pSharpenGeneralBrightnessValues[kSharpenCategories] = {};
    float m_pSharpenGeneralColorValues[kSharpenCategories] = {};
    float m_pSharpenGeneralDetailValues[kSharpenCategories] = {};
    bool m_pSharpenCategory1ButtonValues[kSharpenCategories] = {};
    bool m_pSharpenCategory2ButtonValues[kSharpenCategories] = {};
    bool m_pSharpenCategory3ButtonValues[kSharpenCategories] = {};
    bool m_pSharpenCat1LumValues[kSharpenCategories] = {};
    bool m_pSharpenCat1RGBValues[kSharpenCategories] = {};
    float m_pSharpenCat1IntensityValues[kSharpenCategories] = {};
    float m_pSharpenCat1QualityValues[kSharpenCategories] = {};
    float m_pSharpenCat1DeNoiseValues[kSharpenCategories] = {};
    float m_pSharpenCat2IntensityValues[kSharpenCategories] = {};
    float m_pSharpenCat2RadiusValues[kSharpenCategories] = {};
    float m_pSharpenCat2QualityValues[kSharpenCategories] = {};
    float m_pSharpenCat2FeinheitValues[kSharpenCategories] = {};
    float m_pSharpenCat2DeNoiseValues[kSharpenCategories] = {};
    float m_pSharpenCat3IntensityValues[kSharpenCategories] = {};
    float m_pSharpenCat3FeinheitValues[kSharpenCategories] = {};
    float m_pSharpenCat3DeNoiseValues[kSharpenCategories] = {};
    // Measurements of the last full-size run, read by the automatic buttons.
    float m_fSharpenBlurEstimate = 0.0f;
    float m_fHistogramPercentil05 = 0.0f;
    float m_fHistogramPercentil50 = 0.0f;
    float m_fHistogramPercentil95 = 0.0f;
};

#endif
