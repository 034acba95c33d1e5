// The dock's share of a saved project (group "PostProcessingDock") and the
// magnifier section's open state in "collapsibles.ini".
//
// Setting a button with setChecked or a slider with SetValueF runs none of
// their handlers; the follow-up calls after each group refresh the panels.
// Only the catalogue's category filter buttons are clicked, because the
// filtering is their click handling.
#include "tavpostprocessingdockwidget.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "cstencilpainter.h"
#include "gui_combobox.h"
#include "tavcollapsible.h"
#include "tavmainwindow.h"
#include "tavpresetsdockwidget.h"
#include "tavslider.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <algorithm>
#include <cstddef>
#include <cmath>
#include <cstdio>

namespace {

const char* const kGroup = "PostProcessingDock/";

QString Key(const char* name) { return QString::fromLatin1(kGroup) + QString::fromLatin1(name); }
QString Key(const QString& name) { return QString::fromLatin1(kGroup) + name; }

// A float from a project is outside input: Qt 4 wrote floats as serialised
// variants, Qt 6 as text; both arrive here through QVariant. Anything that
// is not a finite number keeps the fallback.
float ReadFloat(const QSettings& s, const QString& key, float fallback)
{
    bool ok = false;
    const float f = s.value(key, QVariant()).toFloat(&ok);
    return ok && std::isfinite(f) ? f : fallback;
}

// Slider positions and remembered slider values are fractions of a range.
float ReadFraction(const QSettings& s, const QString& key, float fallback)
{
    return std::clamp(ReadFloat(s, key, fallback), 0.0f, 1.0f);
}

void SaveButton(QSettings& s, const QString& key, const QPushButton* b)
{
    if (b)
        s.setValue(Key(key), b->isChecked());
}

void LoadButton(const QSettings& s, const QString& key, QPushButton* b)
{
    if (b && s.contains(Key(key)))
        b->setChecked(s.value(Key(key), QVariant()).toBool());
}

// A numbered row of buttons under the keys pattern.arg(first), .arg(first + 1), ...
template <std::size_t N>
void SaveButtons(QSettings& s, const char* pattern, int first, QPushButton* const (&buttons)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        SaveButton(s, QString::fromLatin1(pattern).arg(first + int(i)), buttons[i]);
}

template <std::size_t N>
void LoadButtons(const QSettings& s, const char* pattern, int first, QPushButton* const (&buttons)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        LoadButton(s, QString::fromLatin1(pattern).arg(first + int(i)), buttons[i]);
}

void SaveSlider(QSettings& s, const QString& key, const TavSlider* t)
{
    if (t)
        s.setValue(Key(key), QVariant::fromValue(t->GetValueF()));
}

void LoadSlider(const QSettings& s, const QString& key, TavSlider* t)
{
    if (t && s.contains(Key(key)))
        t->SetValueF(ReadFraction(s, Key(key), t->GetValueF()));
}

} // namespace

CStencilPainter* TavPostProcessingDockWidget::StencilPainter() const
{
    if (m_pProjectStencilPainter)
        return m_pProjectStencilPainter;
    return g_pTavMainWindow ? g_pTavMainWindow->StencilPainter() : nullptr;
}

// --- collapsibles.ini ----------------------------------------------------------

void TavPostProcessingDockWidget::CollapsiblesToSettings()
{
    if (!m_pRadarCollapsible || m_strInitialUserPath.isEmpty())
        return;
    if (!IniFile::Write(CollapsiblesFile(), {{Key("Radar"), m_pRadarCollapsible->IsOpened()}}, true))
        std::printf("Cannot write %s\n", qPrintable(CollapsiblesFile()));
}

void TavPostProcessingDockWidget::CollapsiblesFromSettings()
{
    if (!m_pRadarCollapsible || m_strInitialUserPath.isEmpty())
        return;
    const QSettings ini(CollapsiblesFile(), QSettings::IniFormat);
    if (ini.contains(Key("Radar")))
        m_pRadarCollapsible->Collapse(ini.value(Key("Radar"), QVariant()).toBool());
}

// --- project -------------------------------------------------------------------

namespace {

struct SFilterButtonKey
{
    const char* key;
    QPushButton* TavPostProcessingDockWidget::*button;
};

const SFilterButtonKey kAlwaysReadFilterButtons[] = {
    {"EnhanceButton", &TavPostProcessingDockWidget::m_pFilterEnhanceButton},
    {"GeometryButton", &TavPostProcessingDockWidget::m_pFilterGeometryButton},
    {"ExposureButton", &TavPostProcessingDockWidget::m_pFilterExposureButton},
    {"ColorizeButton", &TavPostProcessingDockWidget::m_pFilterColorizeButton},
    {"SmoothButton", &TavPostProcessingDockWidget::m_pFilterSmoothButton},
    {"ArtisticButton", &TavPostProcessingDockWidget::m_pFilterArtisticButton},
};

using D = TavPostProcessingDockWidget;

struct SButtonKey
{
    const char* key;
    QPushButton* D::*button;
};
struct SSliderKey
{
    const char* key;
    TavSlider* D::*slider;
};

const SSliderKey kSharpenGeneralSliders[] = {
    {"m_pSharpenGeneralFogSlider", &D::m_pSharpenGeneralFogSlider},
    {"m_pSharpenGeneralBrillanceSlider", &D::m_pSharpenGeneralBrillanceSlider},
    {"m_pSharpenGeneralBrightnessSlider", &D::m_pSharpenGeneralBrightnessSlider},
    {"m_pSharpenGeneralColorSlider", &D::m_pSharpenGeneralColorSlider},
    {"m_pSharpenGeneralDetailSlider", &D::m_pSharpenGeneralDetailSlider},
};
const SButtonKey kSharpenCat1TypButtons[] = {
    {"m_pSharpenCat1TypLumButton", &D::m_pSharpenCat1TypLumButton},
    {"m_pSharpenCat1TypRGBButton", &D::m_pSharpenCat1TypRGBButton},
};
const SSliderKey kSharpenCat1Sliders[] = {
    {"m_pSharpenCat1IntensitySlider", &D::m_pSharpenCat1IntensitySlider},
    {"m_pSharpenCat1QualitySlider", &D::m_pSharpenCat1QualitySlider},
    {"m_pSharpenCat1DeNoiseSlider", &D::m_pSharpenCat1DeNoiseSlider},
};
const SSliderKey kSharpenCat2Sliders[] = {
    {"m_pSharpenCat2IntensitySlider", &D::m_pSharpenCat2IntensitySlider},
    {"m_pSharpenCat2RadiusSlider", &D::m_pSharpenCat2RadiusSlider},
    {"m_pSharpenCat2QualitySlider", &D::m_pSharpenCat2QualitySlider},
    {"m_pSharpenCat2FeinheitSlider", &D::m_pSharpenCat2FeinheitSlider},
    {"m_pSharpenCat2DeNoiseSlider", &D::m_pSharpenCat2DeNoiseSlider},
};
const SSliderKey kSharpenCat3Sliders[] = {
    {"m_pSharpenCat3IntensitySlider", &D::m_pSharpenCat3IntensitySlider},
    {"m_pSharpenCat3FeinheitSlider", &D::m_pSharpenCat3FeinheitSlider},
    {"m_pSharpenCat3DeNoiseSlider", &D::m_pSharpenCat3DeNoiseSlider},
};

// The 23 remembered per-category arrays in key order.
struct SRememberedKey
{
    const char* key;
    bool (D::*flags)[D::kSharpenCategories];
    int (D::*ints)[D::kSharpenCategories];
    float (D::*floats)[D::kSharpenCategories];
};
#define MP_REM_BOOL(name) {#name "%1", &D::name, nullptr, nullptr}
#define MP_REM_INT(name) {#name "%1", nullptr, &D::name, nullptr}
#define MP_REM_FLOAT(name) {#name "%1", nullptr, nullptr, &D::name}
const SRememberedKey kRemembered[] = {
    MP_REM_BOOL(m_pSharpenGeneralActiveValues),    MP_REM_INT(m_pSharpenPresetComboBoxValues),
    MP_REM_FLOAT(m_pSharpenGeneralFogValues),       MP_REM_FLOAT(m_pSharpenGeneralBrillanceValues),
    MP_REM_FLOAT(m_pSharpenGeneralBrightnessValues), MP_REM_FLOAT(m_pSharpenGeneralColorValues),
    MP_REM_FLOAT(m_pSharpenGeneralDetailValues),    MP_REM_BOOL(m_pSharpenCategory1ButtonValues),
    MP_REM_BOOL(m_pSharpenCategory2ButtonValues),   MP_REM_BOOL(m_pSharpenCategory3ButtonValues),
    MP_REM_BOOL(m_pSharpenCat1LumValues),           MP_REM_BOOL(m_pSharpenCat1RGBValues),
    MP_REM_FLOAT(m_pSharpenCat1IntensityValues),    MP_REM_FLOAT(m_pSharpenCat1QualityValues),
    MP_REM_FLOAT(m_pSharpenCat1DeNoiseValues),      MP_REM_FLOAT(m_pSharpenCat2IntensityValues),
    MP_REM_FLOAT(m_pSharpenCat2RadiusValues),       MP_REM_FLOAT(m_pSharpenCat2QualityValues),
    MP_REM_FLOAT(m_pSharpenCat2FeinheitValues),     MP_REM_FLOAT(m_pSharpenCat2DeNoiseValues),
    MP_REM_FLOAT(m_pSharpenCat3IntensityValues),    MP_REM_FLOAT(m_pSharpenCat3FeinheitValues),
    MP_REM_FLOAT(m_pSharpenCat3DeNoiseValues),
};
#undef MP_REM_BOOL
#undef MP_REM_INT
#undef MP_REM_FLOAT

const SButtonKey kGrainAnalogButtons[] = {
    {"m_pGrainAnalogResetButton", &D::m_pGrainAnalogResetButton},
    {"m_pGrainAnalogButton", &D::m_pGrainAnalogButton},
    {"m_pGrainAnalogRandomButton", &D::m_pGrainAnalogRandomButton},
};
const SButtonKey kGrainFraktalButtons[] = {
    {"m_pGrainFraktalResetButton", &D::m_pGrainFraktalResetButton},
    {"m_pGrainFraktalButton", &D::m_pGrainFraktalButton},
    {"m_pGrainFraktalRandomButton", &D::m_pGrainFraktalRandomButton},
};

} // namespace

void TavPostProcessingDockWidget::SaveProject(QSettings& s, const QString& dataFolder) const
{
    (void)dataFolder;
    s.setValue(Key("ToneMapping"), m_pTonemappingCollapsible && m_pTonemappingCollapsible->IsOpened());
    s.setValue(Key("PostProcess"), m_pFilterCollapsible && m_pFilterCollapsible->IsOpened());
    if (m_pRadarCollapsible)
        s.setValue(Key("Radar"), m_pRadarCollapsible->IsOpened());

    for (const SFilterButtonKey& f : kAlwaysReadFilterButtons)
        SaveButton(s, QLatin1String(f.key), this->*f.button);
    SaveButton(s, QStringLiteral("MaskButton"), m_pFilterMaskButton);
    SaveButton(s, QStringLiteral("PanoramaButton"), m_pFilterPanoramaButton);
    s.setValue(Key("ParnoramaMode"), m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked());
    SaveButton(s, QStringLiteral("RadiusDisplay"), m_pRadiusDisplayButton);

    if (m_pGreyHueSlider) {
        s.setValue(Key("GreyScaleColor"), QVariant::fromValue(m_pGreyHueSlider->GetValueF()));
        s.setValue(Key("GreyScaleSaturation"), QVariant::fromValue(m_pGreyIntensitySlider->GetValueF()));
    }
    if (m_pFilmTypComboBox)
        s.setValue(Key("FilmTyp"), m_pFilmTypComboBox->currentIndex());
    s.setValue(Key("FilmTypPrePost"), MP_UI_GetFilmTypeAfterPPMode());
    SaveSlider(s, QStringLiteral("FilmTypIntensitySlider"), m_pFilmTypIntensitySlider);
    SaveSlider(s, QStringLiteral("FilmTypGrainingSlider"), m_pFilmTypGrainingSlider);
    s.setValue(Key("TonemappingMultipleMode"), MP_UI_GetTonemappingMultipleMode());
    SaveSlider(s, QStringLiteral("TonemappingEdgeProtectExponent"), m_pTonemappingEdgeProtectSlider);

    const CStencilPainter* painter = StencilPainter();
    const unsigned n = painter ? painter->GetNumStencils() : 0u;
    s.setValue(Key("StencilAmount"), n);
    for (unsigned i = 0; i < n; ++i) {
        const SStencilData d = painter->GetStencilData(i);
        const QString g = QStringLiteral("Stencil%1/").arg(i);
        s.setValue(Key(g + "srcx"), d.dSrcX);
        s.setValue(Key(g + "srcy"), d.dSrcY);
        s.setValue(Key(g + "radius"), QVariant::fromValue(d.fRadius));
        s.setValue(Key(g + "opacity"), QVariant::fromValue(d.fOpacity));
        s.setValue(Key(g + "dstx"), d.dDstX);
        s.setValue(Key(g + "dsty"), d.dDstY);
        s.setValue(Key(g + "findbestmatch"), d.bFindBestMatch);
    }

    SaveButtons(s, "m_pSharpenPresetCat%1Button", 1, m_apSharpenPresetCatButtons);
    if (m_pSharpenPresetComboBox)
        s.setValue(Key("m_pSharpenPresetComboBox"), m_pSharpenPresetComboBox->currentIndex());
    for (const SSliderKey& k : kSharpenGeneralSliders)
        SaveSlider(s, QLatin1String(k.key), this->*k.slider);
    SaveButtons(s, "m_pSharpenCategory%1Button", 1, m_apSharpenMethodButtons);
    SaveButtons(s, "m_pSharpenRGB%1Button", 0, m_apSharpenRGBButtons);
    for (const SButtonKey& b : kSharpenCat1TypButtons)
        SaveButton(s, QLatin1String(b.key), this->*b.button);
    for (const SSliderKey& k : kSharpenCat1Sliders)
        SaveSlider(s, QLatin1String(k.key), this->*k.slider);
    for (const SSliderKey& k : kSharpenCat2Sliders)
        SaveSlider(s, QLatin1String(k.key), this->*k.slider);
    SaveButton(s, QStringLiteral("m_pSharpenCat2RGBModeButton"), m_pSharpenCat2RGBModeButton);
    SaveButtons(s, "m_pSharpenCat2PrimeButton%1", 1, m_apSharpenPrimeButtons);
    for (const SSliderKey& k : kSharpenCat3Sliders)
        SaveSlider(s, QLatin1String(k.key), this->*k.slider);

    for (int i = 0; i < kSharpenCategories; ++i) {
        for (const SRememberedKey& r : kRemembered) {
            const QString key = Key(QString::fromLatin1(r.key).arg(i));
            if (r.flags)
                s.setValue(key, (this->*r.flags)[i]);
            else if (r.ints)
                s.setValue(key, (this->*r.ints)[i]);
            else
                s.setValue(key, QVariant::fromValue((this->*r.floats)[i]));
        }
    }

    for (const SButtonKey& b : kGrainAnalogButtons)
        SaveButton(s, QLatin1String(b.key), this->*b.button);
    s.setValue(Key("m_pGrainAnalogRandomValue"), QVariant::fromValue(m_pGrainAnalogRandomValue));
    SaveButtons(s, "m_pGrainAnalogFormButton%1", 1, m_apGrainAnalogFormButtons);
    if (m_pGrainAnalogISOSlider)
        s.setValue(Key("m_pGrainAnalogCenterISOSlider"), QVariant::fromValue(m_pGrainAnalogISOSlider->GetCenterValueF()));
    SaveSlider(s, QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    SaveSlider(s, QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    SaveButtons(s, "m_pGrainAnalogMaskButton%1", 1, m_apGrainAnalogMaskButtons);
    for (const SButtonKey& b : kGrainFraktalButtons)
        SaveButton(s, QLatin1String(b.key), this->*b.button);
    s.setValue(Key("m_pGrainFraktalRandomValue"), QVariant::fromValue(m_pGrainFraktalRandomValue));
    SaveSlider(s, QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    if (m_pGrainFraktalISOSlider)
        s.setValue(Key("m_pGrainFraktalCenterISOSlider"), QVariant::fromValue(m_pGrainFraktalISOSlider->GetCenterValueF()));
    SaveSlider(s, QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);

    // Structure assistant: written, but a loaded project starts at type 0.
    if (m_pStructureSmoothSlider) {
        s.setValue(Key("StructureDetectionTyp"), getStructureType());
        s.setValue(Key("StructureDetectionValueSmooth"), QVariant::fromValue(m_pStructureSmoothSlider->GetValueF()));
        for (int i = 0; i < 4; ++i)
            s.setValue(Key(QStringLiteral("StructureDetectionValue%1").arg(i + 1)),
                       QVariant::fromValue(m_pStructureValueSliders[i]->GetValueF()));
        for (int t = 0; t < kStructureTypes; ++t)
            for (int i = 0; i < 4; ++i)
                s.setValue(Key(QStringLiteral("StructureDetectionRecoverTyp%1/Value%2").arg(t).arg(i + 1)),
                           QVariant::fromValue(m_fStructureRecoverValues[t][i]));
    }

    // Optimizer: written, never read back.
    static const char* const kOptimizerKeys[kOptimizerRows] = {"DeNoise", "Gamma", "Contrast", "Color", "Sharpen"};
    SaveSlider(s, QStringLiteral("m_pOptimizeOpacitySlider"), m_pOptimizeOpacitySlider);
    for (int i = 0; i < kOptimizerRows; ++i)
        SaveButton(s, QStringLiteral("Optimizer%1Checked").arg(QLatin1String(kOptimizerKeys[i])),
                   m_OptimizerRows[i].pButton);
    for (int i = 0; i < kOptimizerRows; ++i)
        s.setValue(Key(QStringLiteral("Optimizer%1Trend").arg(QLatin1String(kOptimizerKeys[i]))),
                   QVariant::fromValue(m_OptimizerRows[i].fTrend));

    SaveButton(s, QStringLiteral("StencilActive"), m_pStencilActiveButton);
    SaveButton(s, QStringLiteral("SelectivePainterActive"), m_pSelectivePainterActiveButton);

    // Magnifier: written, never read back.
    s.setValue(Key("RadarActualX"), QVariant::fromValue(m_fRadarActualX));
    s.setValue(Key("RadarActualY"), QVariant::fromValue(m_fRadarActualY));
    s.setValue(Key("RadarMode"), m_iRadarMode);
    s.setValue(Key("RadarLastX"), QVariant::fromValue(m_fRadarLastX));
    s.setValue(Key("RadarLastY"), QVariant::fromValue(m_fRadarLastY));
    s.setValue(Key("RadarLocked"), m_bRadarLocked);
}

void TavPostProcessingDockWidget::LoadProject(QSettings& s, const QString& dataFolder)
{
    (void)dataFolder;
    // 1. Sections.
    if (m_pTonemappingCollapsible)
        m_pTonemappingCollapsible->Collapse(s.value(Key("ToneMapping"), QVariant()).toBool());
    if (m_pFilterCollapsible)
        m_pFilterCollapsible->Collapse(s.value(Key("PostProcess"), QVariant()).toBool());

    // 2. Category filter buttons. The fresh state has Enhance .. Mask checked,
    // so one click turns a stored false off.
    for (const SFilterButtonKey& f : kAlwaysReadFilterButtons) {
        QPushButton* b = this->*f.button;
        if (b && !s.value(Key(f.key), QVariant()).toBool())
            b->click();
    }
    if (m_pFilterMaskButton && s.contains(Key("MaskButton")) && !s.value(Key("MaskButton"), QVariant()).toBool())
        m_pFilterMaskButton->click();
    if (m_pFilterPanoramaButton) {
        m_pFilterPanoramaButton->setChecked(false);
        if (s.value(Key("PanoramaButton"), QVariant()).toBool())
            m_pFilterPanoramaButton->click();
    }

    // 3. Panorama and radius-display modes.
    if (m_pPanoramaModeCheckBox) {
        m_pPanoramaModeCheckBox->setChecked(false);
        if (s.contains(Key("ParnoramaMode")) && s.value(Key("ParnoramaMode"), QVariant()).toBool())
            m_pPanoramaModeCheckBox->setChecked(true);
        MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    }
    if (m_pRadiusDisplayButton) {
        m_pRadiusDisplayButton->setChecked(false);
        if (s.contains(Key("RadiusDisplay")) && s.value(Key("RadiusDisplay"), QVariant()).toBool())
            m_pRadiusDisplayButton->setChecked(true);
        MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    }

    // Grey conversion: both values or the neutral filter.
    if (m_pGreyHueSlider) {
        const QSignalBlocker blockHue(m_pGreyHueSlider), blockIntensity(m_pGreyIntensitySlider);
        if (s.contains(Key("GreyScaleColor")) && s.contains(Key("GreyScaleSaturation"))) {
            m_pGreyHueSlider->SetValueF(ReadFraction(s, Key("GreyScaleColor"), 0.5f));
            m_pGreyIntensitySlider->SetValueF(ReadFraction(s, Key("GreyScaleSaturation"), 0.0f));
        } else {
            m_pGreyHueSlider->SetValueF(0.5f);
            m_pGreyIntensitySlider->SetValueF(0.0f);
        }
        SetGreyScaleResetEnabled();
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->SetAllGreyScale(m_pGreyHueSlider->GetValueF(), m_pGreyIntensitySlider->GetValueF());
    }

    // The film type starts over at the first catalogue entry; the stored
    // choice and slider values are written for reference only.
    if (m_pFilmTypComboBox) {
        {
            const QSignalBlocker block(m_pFilmTypComboBox);
            m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
        }
        const int n = CurrentFilmTyp();
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->SetAllFilmTypes(n);
        m_pFilmTypResetButton->setEnabled(n != 0);
        m_pFilmTypGrainingSlider->SetCenterValueF(m_fFilmTypValues[n][6]);
        m_pFilmTypGrainingSlider->SetValueF(m_pFilmTypGrainingSlider->GetCenterValueF());
    }

    // Multiple tone mapping starts over at daylight without edge protection.
    MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingEdgeProtectSlider) {
        m_pTonemappingEdgeProtectSlider->SetValueF(m_pTonemappingEdgeProtectSlider->GetCenterValueF());
        setTonemappingMultipleButtonStateByMode();
        MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    }

    // The film type follows the filter stack unless the project says otherwise.
    MP_UI_SetFilmTypeAfterPPMode(s.contains(Key("FilmTypPrePost")) ? (s.value(Key("FilmTypPrePost"), QVariant()).toInt() != 0 ? 1 : 0) : 1);
    if (m_pFilmTypPreButton) {
        const QSignalBlocker blockPre(m_pFilmTypPreButton), blockPost(m_pFilmTypPostButton);
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() != 0);
    }

    // Modes.
    if (m_pExpertModeButton && s.contains(Key("SplittedModeExpertChecked")))
        m_pExpertModeButton->setChecked(s.value(Key("SplittedModeExpertChecked"), QVariant()).toBool());
    if (m_pFinishModeButton && s.contains(Key("SplittedModeFinishChecked")))
        m_pFinishModeButton->setChecked(s.value(Key("SplittedModeFinishChecked"), QVariant()).toBool());
    SetupDockWidgetByMode();

    // Stencils. The count comes from the file: a damaged or hostile value
    // must not make loading run for ages, so it is bounded by the painter's
    // capacity, and a negative or unreadable count loads none.
    if (CStencilPainter* painter = StencilPainter()) {
        painter->Clear();
        if (s.contains(Key("StencilAmount"))) {
            bool ok = false;
            const qlonglong stored = s.value(Key("StencilAmount"), QVariant()).toLongLong(&ok);
            const int n = ok ? static_cast<int>(std::clamp<qlonglong>(stored, 0, CStencilPainter::kMaxStencils)) : 0;
            for (int i = 0; i < n; ++i) {
                SStencilData d;
                const QString g = QStringLiteral("Stencil%1/").arg(i);
                auto coordinate = [&](const char* name, double& field) {
                    const QString k = Key(g + QLatin1String(name));
                    if (s.contains(k))
                        field = static_cast<double>(ReadFloat(s, k, static_cast<float>(field)));
                };
                coordinate("srcx", d.dSrcX);
                coordinate("srcy", d.dSrcY);
                if (s.contains(Key(g + "radius")))
                    d.fRadius = ReadFloat(s, Key(g + "radius"), d.fRadius);
                if (s.contains(Key(g + "opacity")))
                    d.fOpacity = ReadFloat(s, Key(g + "opacity"), d.fOpacity);
                if (s.contains(Key(g + "findbestmatch")))
                    d.bFindBestMatch = s.value(Key(g + "findbestmatch"), QVariant()).toBool();
                coordinate("dstx", d.dDstX);
                coordinate("dsty", d.dDstY);
                painter->SetStencilData(static_cast<unsigned>(i), d);
            }
        }
    }

    // Sharpen panel.
    LoadButtons(s, "m_pSharpenPresetCat%1Button", 1, m_apSharpenPresetCatButtons);
    SetSharpenPresetComboBoxByCategory();
    if (m_pSharpenPresetComboBox && s.contains(Key("m_pSharpenPresetComboBox"))) {
        const int index = s.value(Key("m_pSharpenPresetComboBox"), QVariant()).toInt();
        if (index >= 0 && index < m_pSharpenPresetComboBox->count()) {
            const QSignalBlocker block(m_pSharpenPresetComboBox);
            m_pSharpenPresetComboBox->setCurrentIndex(index);
        }
        SharpenSetPresetResetVisibility();
    }
    for (const SSliderKey& k : kSharpenGeneralSliders)
        LoadSlider(s, QLatin1String(k.key), this->*k.slider);
    LoadButtons(s, "m_pSharpenCategory%1Button", 1, m_apSharpenMethodButtons);
    LoadButtons(s, "m_pSharpenRGB%1Button", 0, m_apSharpenRGBButtons);
    for (const SButtonKey& b : kSharpenCat1TypButtons)
        LoadButton(s, QLatin1String(b.key), this->*b.button);
    for (const SSliderKey& k : kSharpenCat1Sliders)
        LoadSlider(s, QLatin1String(k.key), this->*k.slider);
    SetSharpenCat2PSFKernelDivStepByValues();
    for (const SSliderKey& k : kSharpenCat2Sliders)
        LoadSlider(s, QLatin1String(k.key), this->*k.slider);
    ResetSharpenRGBModeButton();
    LoadButton(s, QStringLiteral("m_pSharpenCat2RGBModeButton"), m_pSharpenCat2RGBModeButton);
    ResetSharpenPrimeButton();
    LoadButtons(s, "m_pSharpenCat2PrimeButton%1", 1, m_apSharpenPrimeButtons);
    SharpenCat2PrimeValuesByButton();
    for (const SSliderKey& k : kSharpenCat3Sliders)
        LoadSlider(s, QLatin1String(k.key), this->*k.slider);

    // Remembered values per category.
    for (int i = 0; i < kSharpenCategories; ++i) {
        for (const SRememberedKey& r : kRemembered) {
            const QString key = Key(QString::fromLatin1(r.key).arg(i));
            if (!s.contains(key))
                continue;
            if (r.flags)
                (this->*r.flags)[i] = s.value(key, QVariant()).toBool();
            else if (r.ints)
                (this->*r.ints)[i] = s.value(key, QVariant()).toInt();
            else
                (this->*r.floats)[i] = ReadFraction(s, key, (this->*r.floats)[i]);
        }
    }

    SharpenResetGeneralButtonEnable();
    SharpenResetCat1ButtonEnable();
    SharpenResetCat2ButtonEnable();
    SharpenResetCat3ButtonEnable();
    SharpenCat1SliderEnabled();
    SharpenCat2SliderEnabled();
    SharpenCat3SliderEnabled();
    SharpenSetVisibleCategoryElements();
    SetSharpenRGBByButtonState();

    // Grain.
    for (const SButtonKey& b : kGrainAnalogButtons)
        LoadButton(s, QLatin1String(b.key), this->*b.button);
    if (s.contains(Key("m_pGrainAnalogRandomValue")))
        m_pGrainAnalogRandomValue = ReadFraction(s, Key("m_pGrainAnalogRandomValue"), m_pGrainAnalogRandomValue);
    LoadButtons(s, "m_pGrainAnalogFormButton%1", 1, m_apGrainAnalogFormButtons);
    if (m_pGrainAnalogISOSlider && s.contains(Key("m_pGrainAnalogCenterISOSlider")))
        m_pGrainAnalogISOSlider->SetCenterValueF(
            ReadFraction(s, Key("m_pGrainAnalogCenterISOSlider"), m_pGrainAnalogISOSlider->GetCenterValueF()));
    LoadSlider(s, QStringLiteral("m_pGrainAnalogISOSlider"), m_pGrainAnalogISOSlider);
    LoadSlider(s, QStringLiteral("m_pGrainAnalogSizeSlider"), m_pGrainAnalogSizeSlider);
    LoadButtons(s, "m_pGrainAnalogMaskButton%1", 1, m_apGrainAnalogMaskButtons);
    for (const SButtonKey& b : kGrainFraktalButtons)
        LoadButton(s, QLatin1String(b.key), this->*b.button);
    if (s.contains(Key("m_pGrainFraktalRandomValue")))
        m_pGrainFraktalRandomValue = ReadFraction(s, Key("m_pGrainFraktalRandomValue"), m_pGrainFraktalRandomValue);
    LoadSlider(s, QStringLiteral("m_pGrainFraktalISOSlider"), m_pGrainFraktalISOSlider);
    if (m_pGrainFraktalISOSlider && s.contains(Key("m_pGrainFraktalCenterISOSlider")))
        m_pGrainFraktalISOSlider->SetCenterValueF(
            ReadFraction(s, Key("m_pGrainFraktalCenterISOSlider"), m_pGrainFraktalISOSlider->GetCenterValueF()));
    LoadSlider(s, QStringLiteral("m_pGrainFraktalIterationSlider"), m_pGrainFraktalIterationSlider);
    GrainAreaUpdate();

    // The structure assistant starts over whatever the project holds.
    if (m_pStructureSmoothSlider) {
        setStructureType(0);
        setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    }

    // Painter switches: the buttons when stored, the library modes in any case.
    LoadButton(s, QStringLiteral("StencilActive"), m_pStencilActiveButton);
    SetStencilActiveModefromButton();
    LoadButton(s, QStringLiteral("SelectivePainterActive"), m_pSelectivePainterActiveButton);
    SetSelectiveCalcModefromButton();
}
