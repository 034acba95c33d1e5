// The dock's share of a saved project (group "PostProcessingDock") and the
// magnifier section's open state in "collapsibles.ini". The project's keys
// are read and written by SPostProcessingDockProject; here the controls fill
// that record and take it back.
//
// Setting a button with setChecked or a slider with SetValueF runs none of
// their handlers; the follow-up calls after each group refresh the panels.
// Only the catalogue's category filter buttons are clicked, because the
// filtering is their click handling.
#include "postprocessing/dock/tavpostprocessingdockwidget.h"
#include "mp_log.h"
#include "postprocessing/inifile.h"

#include "MP_calc.h"
#include "tools/cstencilpainter.h"
#include "gui_combobox.h"
#include "tavcollapsible.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "presets/tavpresetsdockwidget.h"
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

// The trailing slash makes the prefix a QSettings group: Key("Radar") gives
// "PostProcessingDock/Radar".
const char *const kGroup = "PostProcessingDock/";

QString Key(const char *name) { return QString::fromLatin1(kGroup) + QString::fromLatin1(name); }

} // namespace

// A painter set in m_pProjectStencilPainter wins over the main window's. The result can be null:
// saving then stores no stencils and loading skips them.
CStencilPainter *TavPostProcessingDockWidget::StencilPainter() const
{
    if (m_pProjectStencilPainter)
        return m_pProjectStencilPainter;
    return g_pTavMainWindow ? TavMainWindowAccess::Parts().pStencilPainter : nullptr;
}

// --- collapsibles.ini ----------------------------------------------------------

void TavPostProcessingDockWidget::CollapsiblesToSettings()
{
    if (!m_pRadarCollapsible || m_strInitialUserPath.isEmpty())
        return;
    // A failed write costs only the remembered state of the section, so it is logged and not
    // passed on.
    if (!IniFile::Write(CollapsiblesFile(), {{Key("Radar"), m_pRadarCollapsible->IsOpened()}}, true))
        qCWarning(lcGui, "Cannot write %s", qPrintable(CollapsiblesFile()));
}

void TavPostProcessingDockWidget::CollapsiblesFromSettings()
{
    if (!m_pRadarCollapsible || m_strInitialUserPath.isEmpty())
        return;
    const QSettings ini(CollapsiblesFile(), QSettings::IniFormat);
    // A missing key leaves the section as it is. Collapse is given the value that IsOpened
    // returned on saving, so a stored true means opened.
    if (ini.contains(Key("Radar")))
        m_pRadarCollapsible->Collapse(ini.value(Key("Radar"), QVariant()).toBool());
}

// --- project -------------------------------------------------------------------

namespace {

using D = TavPostProcessingDockWidget;
using R = SPostProcessingDockProject;

// Dock and record arrays are copied index by index with one shared bound. Should the counts drift
// apart, the build stops here instead of a loop running past the shorter array.
static_assert(R::kSharpenCategories == D::kSharpenCategories, "one count of sharpen categories");
static_assert(R::kStructureTypes == D::kStructureTypes, "one count of structure types");
static_assert(R::kOptimizerRows == D::kOptimizerRows, "one count of optimizer rows");
static_assert(R::kMaxStencils == CStencilPainter::kMaxStencils, "the stencil count is bounded by the painter");

// An empty optional means "no such button" and is kept apart from false, so that ApplyButton can
// skip it later.
R::OptBool ButtonState(const QPushButton *b)
{
    if (!b)
        return std::nullopt;
    return b->isChecked();
}

// Same rule as for buttons: no slider gives an empty optional, not 0.
R::OptFloat SliderState(const TavSlider *t)
{
    if (!t)
        return std::nullopt;
    return t->GetValueF();
}

// The condition tests whether a value is present, not whether it is true: a stored false unchecks
// the button, an absent value leaves it alone.
void ApplyButton(const R::OptBool &state, QPushButton *b)
{
    if (b && state)
        b->setChecked(*state);
}

// Presence decides here too, so a stored 0.0 is applied and only an absent value is skipped.
void ApplySlider(const R::OptFloat &state, TavSlider *t)
{
    if (t && state)
        t->SetValueF(*state);
}

// N is deduced from both arrays, so a button array and a record array of different length do not
// compile.
template <std::size_t N>
void ButtonStates(QPushButton *const (&buttons)[N], R::OptBool (&state)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        state[i] = ButtonState(buttons[i]);
}

template <std::size_t N>
void ApplyButtons(const R::OptBool (&state)[N], QPushButton *const (&buttons)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        ApplyButton(state[i], buttons[i]);
}

} // namespace

// The controls' side of the record's fields; a member of the dock, so its
// tables may name the private controls.
struct TavPostProcessingDockWidget::SProjectFields {
    // Pointers to members rather than to buttons: the table exists once for the class and is
    // resolved with this->* at the time of use, when a button may still be null. The inner const
    // keeps the table from being used to replace a button.
    static QPushButton *const D::*const kFilterButtons[R::kFilterButtons];
    // The 23 remembered per-category arrays of the dock and of the record.
    struct SRemembered {
        // A row fills exactly one of the three pairs and leaves the other four pointers null. The
        // copying loops test flags, then ints, and take floats without a test, so a row with no
        // pair set would dereference a null member pointer.
        bool (D::*dockFlags)[D::kSharpenCategories];
        R::OptBool (R::*flags)[R::kSharpenCategories];
        int (D::*dockInts)[D::kSharpenCategories];
        R::OptInt (R::*ints)[R::kSharpenCategories];
        float (D::*dockFloats)[D::kSharpenCategories];
        R::OptFloat (R::*floats)[R::kSharpenCategories];
    };
    // The size comes from the definition below, which therefore has to stand before the loops that
    // range over the table. A new row is then picked up by saving and loading alike.
    static const SRemembered kRemembered[];
};

// The position is the index in aoFilterButtons: 0 is Enhance, 3 is Colorize. Reordering the
// entries would hand values from existing projects to the wrong buttons.
QPushButton *const D::*const D::SProjectFields::kFilterButtons[R::kFilterButtons] = {
    &D::m_pFilterEnhanceButton,  &D::m_pFilterGeometryButton, &D::m_pFilterExposureButton,
    &D::m_pFilterColorizeButton, &D::m_pFilterSmoothButton,   &D::m_pFilterArtisticButton,
};

// The three macros differ only in which pair of slots they fill, in the order of SRemembered.
// Using the wrong one for an array does not compile, because the element types do not match.
#define MP_REM_BOOL(dock, rec)                                                                                         \
    {                                                                                                                  \
        &D::dock, &R::rec, nullptr, nullptr, nullptr, nullptr                                                          \
    }
#define MP_REM_INT(dock, rec)                                                                                          \
    {                                                                                                                  \
        nullptr, nullptr, &D::dock, &R::rec, nullptr, nullptr                                                          \
    }
#define MP_REM_FLOAT(dock, rec)                                                                                        \
    {                                                                                                                  \
        nullptr, nullptr, nullptr, nullptr, &D::dock, &R::rec                                                          \
    }
// Each row names both sides, so the order of the rows is free. What matters is that dock array and
// record array belong together: two float arrays mixed up would compile and swap their values.
const D::SProjectFields::SRemembered D::SProjectFields::kRemembered[] = {
    MP_REM_BOOL(m_pSharpenGeneralActiveValues, aoGeneralActive),
    MP_REM_INT(m_pSharpenPresetComboBoxValues, aoPresetIndex),
    MP_REM_FLOAT(m_pSharpenGeneralFogValues, aoGeneralFog),
    MP_REM_FLOAT(m_pSharpenGeneralBrillanceValues, aoGeneralBrillance),
    MP_REM_FLOAT(m_pSharpenGeneralBrightnessValues, aoGeneralBrightness),
    MP_REM_FLOAT(m_pSharpenGeneralColorValues, aoGeneralColor),
    MP_REM_FLOAT(m_pSharpenGeneralDetailValues, aoGeneralDetail),
    MP_REM_BOOL(m_pSharpenCategory1ButtonValues, aoCategory1),
    MP_REM_BOOL(m_pSharpenCategory2ButtonValues, aoCategory2),
    MP_REM_BOOL(m_pSharpenCategory3ButtonValues, aoCategory3),
    MP_REM_BOOL(m_pSharpenCat1LumValues, aoCat1Lum),
    MP_REM_BOOL(m_pSharpenCat1RGBValues, aoCat1RGB),
    MP_REM_FLOAT(m_pSharpenCat1IntensityValues, aoCat1Intensity),
    MP_REM_FLOAT(m_pSharpenCat1QualityValues, aoCat1Quality),
    MP_REM_FLOAT(m_pSharpenCat1DeNoiseValues, aoCat1DeNoise),
    MP_REM_FLOAT(m_pSharpenCat2IntensityValues, aoCat2Intensity),
    MP_REM_FLOAT(m_pSharpenCat2RadiusValues, aoCat2Radius),
    MP_REM_FLOAT(m_pSharpenCat2QualityValues, aoCat2Quality),
    MP_REM_FLOAT(m_pSharpenCat2FeinheitValues, aoCat2Feinheit),
    MP_REM_FLOAT(m_pSharpenCat2DeNoiseValues, aoCat2DeNoise),
    MP_REM_FLOAT(m_pSharpenCat3IntensityValues, aoCat3Intensity),
    MP_REM_FLOAT(m_pSharpenCat3FeinheitValues, aoCat3Feinheit),
    MP_REM_FLOAT(m_pSharpenCat3DeNoiseValues, aoCat3DeNoise),
};
#undef MP_REM_BOOL
#undef MP_REM_INT
#undef MP_REM_FLOAT

// Takes a snapshot of the controls and lets the record write it. Nothing goes into the data
// folder, so the parameter is unused.
void TavPostProcessingDockWidget::SaveProject(QSettings &s, const QString &dataFolder) const
{
    (void)dataFolder;
    ToProjectState().Write(s);
}

// The record is read completely before the first control is touched.
void TavPostProcessingDockWidget::LoadProject(QSettings &s, const QString &dataFolder)
{
    (void)dataFolder;
    ApplyProjectState(SPostProcessingDockProject::Read(s));
}

// Collects the state without changing a control. Missing controls leave their optional fields
// empty; the plain bool fields cannot express that and become false.
SPostProcessingDockProject TavPostProcessingDockWidget::ToProjectState() const
{
    R r;
    r.bToneMappingOpen = m_pTonemappingCollapsible && m_pTonemappingCollapsible->IsOpened();
    r.bFilterOpen = m_pFilterCollapsible && m_pFilterCollapsible->IsOpened();
    // Unlike the two sections above, a missing radar section stays absent instead of being stored
    // as closed.
    if (m_pRadarCollapsible)
        r.oRadarOpen = m_pRadarCollapsible->IsOpened();

    for (int i = 0; i < R::kFilterButtons; ++i)
        r.aoFilterButtons[i] = ButtonState(this->*SProjectFields::kFilterButtons[i]);
    r.oMaskButton = ButtonState(m_pFilterMaskButton);
    r.oPanoramaButton = ButtonState(m_pFilterPanoramaButton);
    r.bPanoramaMode = m_pPanoramaModeCheckBox && m_pPanoramaModeCheckBox->isChecked();
    r.oRadiusDisplay = ButtonState(m_pRadiusDisplayButton);

    // Only the hue slider is tested, so the intensity slider has to be created together with it.
    // The same holds in ApplyProjectState.
    if (m_pGreyHueSlider) {
        r.oGreyHue = m_pGreyHueSlider->GetValueF();
        r.oGreySaturation = m_pGreyIntensitySlider->GetValueF();
    }
    if (m_pFilmTypComboBox)
        r.oFilmTyp = m_pFilmTypComboBox->currentIndex();
    // Taken from the library, not from the pre/post buttons, so it is stored even when the buttons
    // do not exist.
    r.iFilmTypPrePost = MP_UI_GetFilmTypeAfterPPMode();
    r.oFilmTypIntensity = SliderState(m_pFilmTypIntensitySlider);
    r.oFilmTypGraining = SliderState(m_pFilmTypGrainingSlider);
    r.iTonemappingMultipleMode = MP_UI_GetTonemappingMultipleMode();
    r.oTonemappingEdgeProtect = SliderState(m_pTonemappingEdgeProtectSlider);

    // Without a painter n is 0 and the list stays empty. The order of the list is the stencil
    // index that loading uses again.
    const CStencilPainter *painter = StencilPainter();
    const unsigned n = painter ? painter->GetNumStencils() : 0u;
    for (unsigned i = 0; i < n; ++i)
        r.vecStencils.push_back(painter->GetStencilData(i));

    ButtonStates(m_apSharpenPresetCatButtons, r.aoSharpenPresetCat);
    if (m_pSharpenPresetComboBox)
        r.oSharpenPresetIndex = m_pSharpenPresetComboBox->currentIndex();
    // The slot numbers are a contract with ApplyProjectState: 0 fog, 1 brillance, 2 brightness, 3
    // colour, 4 detail. Change one side only and the sliders swap their values on loading.
    r.aoSharpenGeneral[0] = SliderState(m_pSharpenGeneralFogSlider);
    r.aoSharpenGeneral[1] = SliderState(m_pSharpenGeneralBrillanceSlider);
    r.aoSharpenGeneral[2] = SliderState(m_pSharpenGeneralBrightnessSlider);
    r.aoSharpenGeneral[3] = SliderState(m_pSharpenGeneralColorSlider);
    r.aoSharpenGeneral[4] = SliderState(m_pSharpenGeneralDetailSlider);
    ButtonStates(m_apSharpenMethodButtons, r.aoSharpenMethod);
    ButtonStates(m_apSharpenRGBButtons, r.aoSharpenRGB);
    r.oSharpenCat1Lum = ButtonState(m_pSharpenCat1TypLumButton);
    r.oSharpenCat1RGB = ButtonState(m_pSharpenCat1TypRGBButton);
    r.aoSharpenCat1[0] = SliderState(m_pSharpenCat1IntensitySlider);
    r.aoSharpenCat1[1] = SliderState(m_pSharpenCat1QualitySlider);
    r.aoSharpenCat1[2] = SliderState(m_pSharpenCat1DeNoiseSlider);
    // Five slots here, with the radius in slot 1; in categories 1 and 3 slot 1 holds quality and
    // Feinheit.
    r.aoSharpenCat2[0] = SliderState(m_pSharpenCat2IntensitySlider);
    r.aoSharpenCat2[1] = SliderState(m_pSharpenCat2RadiusSlider);
    r.aoSharpenCat2[2] = SliderState(m_pSharpenCat2QualitySlider);
    r.aoSharpenCat2[3] = SliderState(m_pSharpenCat2FeinheitSlider);
    r.aoSharpenCat2[4] = SliderState(m_pSharpenCat2DeNoiseSlider);
    r.oSharpenCat2RGBMode = ButtonState(m_pSharpenCat2RGBModeButton);
    ButtonStates(m_apSharpenPrimeButtons, r.aoSharpenPrime);
    r.aoSharpenCat3[0] = SliderState(m_pSharpenCat3IntensitySlider);
    r.aoSharpenCat3[1] = SliderState(m_pSharpenCat3FeinheitSlider);
    r.aoSharpenCat3[2] = SliderState(m_pSharpenCat3DeNoiseSlider);

    for (int i = 0; i < kSharpenCategories; ++i)
        for (const SProjectFields::SRemembered &k : SProjectFields::kRemembered) {
            // For i = 0 the fog row copies m_pSharpenGeneralFogValues[0] to aoGeneralFog[0]. The
            // parentheses are needed because [] binds tighter than .* and ->*.
            if (k.flags)
                (r.*k.flags)[i] = (this->*k.dockFlags)[i];
            else if (k.ints)
                (r.*k.ints)[i] = (this->*k.dockInts)[i];
            else
                (r.*k.floats)[i] = (this->*k.dockFloats)[i];
        }

    r.aoGrainAnalog[0] = ButtonState(m_pGrainAnalogResetButton);
    r.aoGrainAnalog[1] = ButtonState(m_pGrainAnalogButton);
    r.aoGrainAnalog[2] = ButtonState(m_pGrainAnalogRandomButton);
    // The random values are dock members, not control states, so they are stored even without the
    // grain controls.
    r.oGrainAnalogRandom = m_pGrainAnalogRandomValue;
    ButtonStates(m_apGrainAnalogFormButtons, r.aoGrainAnalogForm);
    // The centre is stored beside the value because it is not fixed: loading sets it again from
    // the project.
    if (m_pGrainAnalogISOSlider)
        r.oGrainAnalogCenterISO = m_pGrainAnalogISOSlider->GetCenterValueF();
    r.oGrainAnalogISO = SliderState(m_pGrainAnalogISOSlider);
    r.oGrainAnalogSize = SliderState(m_pGrainAnalogSizeSlider);
    ButtonStates(m_apGrainAnalogMaskButtons, r.aoGrainAnalogMask);
    r.aoGrainFraktal[0] = ButtonState(m_pGrainFraktalResetButton);
    r.aoGrainFraktal[1] = ButtonState(m_pGrainFraktalButton);
    r.aoGrainFraktal[2] = ButtonState(m_pGrainFraktalRandomButton);
    r.oGrainFraktalRandom = m_pGrainFraktalRandomValue;
    r.oGrainFraktalISO = SliderState(m_pGrainFraktalISOSlider);
    if (m_pGrainFraktalISOSlider)
        r.oGrainFraktalCenterISO = m_pGrainFraktalISOSlider->GetCenterValueF();
    r.oGrainFraktalIteration = SliderState(m_pGrainFraktalIterationSlider);

    // bHasStructure marks the group as filled. The smooth slider stands for the whole panel: the
    // four value sliders are read without a test of their own and must exist whenever it does.
    if (m_pStructureSmoothSlider) {
        r.bHasStructure = true;
        r.iStructureType = getStructureType();
        r.fStructureSmooth = m_pStructureSmoothSlider->GetValueF();
        for (int i = 0; i < 4; ++i)
            r.afStructureValues[i] = m_pStructureValueSliders[i]->GetValueF();
        for (int t = 0; t < kStructureTypes; ++t)
            for (int i = 0; i < 4; ++i)
                r.afStructureRecover[t][i] = m_fStructureRecoverValues[t][i];
    }

    r.oOptimizeOpacity = SliderState(m_pOptimizeOpacitySlider);
    // A row without a button still stores its trend; only its checked state stays empty.
    for (int i = 0; i < kOptimizerRows; ++i) {
        r.aoOptimizerChecked[i] = ButtonState(m_OptimizerRows[i].pButton);
        r.afOptimizerTrend[i] = m_OptimizerRows[i].fTrend;
    }

    r.oStencilActive = ButtonState(m_pStencilActiveButton);
    r.oSelectivePainterActive = ButtonState(m_pSelectivePainterActiveButton);

    // Plain members, stored whether or not the radar section exists.
    r.fRadarActualX = m_fRadarActualX;
    r.fRadarActualY = m_fRadarActualY;
    r.iRadarMode = m_iRadarMode;
    r.fRadarLastX = m_fRadarLastX;
    r.fRadarLastY = m_fRadarLastY;
    r.bRadarLocked = m_bRadarLocked;
    return r;
}

// Brings the controls to the state of the record. Two rules for absent values run side by side:
// the Apply helpers leave the control as it is, while fields read with value_or or reset
// beforehand fall back to a fixed state. Within each group the controls are set first and the
// refresh calls follow, because those calls work from what the controls then show.
void TavPostProcessingDockWidget::ApplyProjectState(const SPostProcessingDockProject &r)
{
    // 1. Sections.
    if (m_pTonemappingCollapsible)
        m_pTonemappingCollapsible->Collapse(r.bToneMappingOpen);
    if (m_pFilterCollapsible)
        m_pFilterCollapsible->Collapse(r.bFilterOpen);

    // 2. Category filter buttons. The fresh state has Enhance .. Mask checked,
    // so one click turns a stored false off; an absent key counts as false.
    for (int i = 0; i < R::kFilterButtons; ++i) {
        // click() flips the button, so this relies on the buttons being checked on entry. Checked
        // and stored false gives one click and off; stored true gives no click and stays on.
        QPushButton *b = this->*SProjectFields::kFilterButtons[i];
        if (b && !r.aoFilterButtons[i].value_or(false))
            b->click();
    }
    // Other than in the loop above, an absent key leaves the mask button checked; only a stored
    // false clicks it.
    if (m_pFilterMaskButton && r.oMaskButton && !*r.oMaskButton)
        m_pFilterMaskButton->click();
    if (m_pFilterPanoramaButton) {
        // Unchecked without running the click handling, so that the click below goes from off to
        // on whatever the button showed before.
        m_pFilterPanoramaButton->setChecked(false);
        if (r.oPanoramaButton.value_or(false))
            m_pFilterPanoramaButton->click();
    }

    // 3. Panorama and radius-display modes.
    if (m_pPanoramaModeCheckBox) {
        m_pPanoramaModeCheckBox->setChecked(false);
        if (r.bPanoramaMode)
            m_pPanoramaModeCheckBox->setChecked(true);
        // The library is told explicitly and from the box itself, so both agree also when the
        // project has the mode off.
        MP_UI_SetPanoramaMode(m_pPanoramaModeCheckBox->isChecked() ? 1 : 0);
    }
    if (m_pRadiusDisplayButton) {
        m_pRadiusDisplayButton->setChecked(false);
        if (r.oRadiusDisplay.value_or(false))
            m_pRadiusDisplayButton->setChecked(true);
        // Same pattern as for panorama; an absent key ends as unchecked and mode 0.
        MP_UI_SetRadiusDisplayMode(m_pRadiusDisplayButton->isChecked() ? 1 : 0);
    }

    // Grey conversion: both values or the neutral filter.
    if (m_pGreyHueSlider) {
        // The two sliders form one filter. Blocking both until the end of this section keeps
        // listeners from seeing the new hue with the old intensity.
        const QSignalBlocker blockHue(m_pGreyHueSlider), blockIntensity(m_pGreyIntensitySlider);
        // A single value is not used: hue stored but saturation absent gives 0.5 and 0.0 for both
        // sliders.
        if (r.oGreyHue && r.oGreySaturation) {
            m_pGreyHueSlider->SetValueF(*r.oGreyHue);
            m_pGreyIntensitySlider->SetValueF(*r.oGreySaturation);
        } else {
            m_pGreyHueSlider->SetValueF(0.5f);
            m_pGreyIntensitySlider->SetValueF(0.0f);
        }
        // The sliders' signals are still blocked, so the reset button and the presets have to be
        // brought up to date by hand.
        SetGreyScaleResetEnabled();
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->SetAllGreyScale(m_pGreyHueSlider->GetValueF(),
                                                     m_pGreyIntensitySlider->GetValueF());
    }

    // The film type starts over at the first catalogue entry; the stored
    // choice and slider values are written for reference only.
    if (m_pFilmTypComboBox) {
        {
            // The inner braces end the blocking right after the selection, before the dependent
            // controls are set below.
            const QSignalBlocker block(m_pFilmTypComboBox);
            // An empty combo box has no entry 0, hence -1 for "no selection".
            m_pFilmTypComboBox->setCurrentIndex(m_pFilmTypComboBox->count() > 0 ? 0 : -1);
        }
        const int n = CurrentFilmTyp();
        if (g_pTavPresetsDockWidget)
            g_pTavPresetsDockWidget->SetAllFilmTypes(n);
        // Film type 0 is the starting point, so there is something to reset only for other values.
        m_pFilmTypResetButton->setEnabled(n != 0);
        // n picks the row of m_fFilmTypValues and must lie within the table. The centre is set
        // first, then the value is read back from it, so the graining slider starts exactly at its
        // centre.
        m_pFilmTypGrainingSlider->SetCenterValueF(m_fFilmTypValues[n][6]);
        m_pFilmTypGrainingSlider->SetValueF(m_pFilmTypGrainingSlider->GetCenterValueF());
    }

    // Multiple tone mapping starts over at daylight without edge protection.
    MP_UI_SetTonemappingMultipleMode(0);
    if (m_pTonemappingEdgeProtectSlider) {
        m_pTonemappingEdgeProtectSlider->SetValueF(m_pTonemappingEdgeProtectSlider->GetCenterValueF());
        setTonemappingMultipleButtonStateByMode();
        // Takes the value from the slider after it was centred. Without this call the library
        // would keep the exponent of the previous project, as SetValueF runs no handler.
        MP_UI_SetTMEdgeProtectExponentBySliderValue(m_pTonemappingEdgeProtectSlider->GetValueF());
    }

    MP_UI_SetFilmTypeAfterPPMode(r.iFilmTypPrePost);
    if (m_pFilmTypPreButton) {
        const QSignalBlocker blockPre(m_pFilmTypPreButton), blockPost(m_pFilmTypPostButton);
        // Both buttons are derived from what the library reports, not from the record. Mode 0
        // checks "pre", any other value checks "post", so exactly one of them is on.
        m_pFilmTypPreButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() == 0);
        m_pFilmTypPostButton->setChecked(MP_UI_GetFilmTypeAfterPPMode() != 0);
    }

    // Modes.
    ApplyButton(r.oExpertMode, m_pExpertModeButton);
    ApplyButton(r.oFinishMode, m_pFinishModeButton);
    // Has to follow the two mode buttons, since setting them alone does not rearrange the dock.
    SetupDockWidgetByMode();

    // Stencils (bounded by the reader).
    if (CStencilPainter *painter = StencilPainter()) {
        // Cleared first, because the loop only writes as many stencils as the project holds. With
        // five present and two stored, the other three would otherwise remain.
        painter->Clear();
        for (std::size_t i = 0; i < r.vecStencils.size() && i < CStencilPainter::kMaxStencils; ++i)
            painter->SetStencilData(static_cast<unsigned>(i), r.vecStencils[i]);
    }

    // Sharpen panel.
    ApplyButtons(r.aoSharpenPresetCat, m_apSharpenPresetCatButtons);
    // The category buttons come before this call and the stored index after it: the index only has
    // a meaning in the list that belongs to the restored category.
    SetSharpenPresetComboBoxByCategory();
    if (m_pSharpenPresetComboBox && r.oSharpenPresetIndex) {
        const int index = *r.oSharpenPresetIndex;
        // The index comes from the project and may not fit the list. With 5 entries 4 is accepted,
        // while 5 and -1 leave the selection alone.
        if (index >= 0 && index < m_pSharpenPresetComboBox->count()) {
            const QSignalBlocker block(m_pSharpenPresetComboBox);
            m_pSharpenPresetComboBox->setCurrentIndex(index);
        }
        SharpenSetPresetResetVisibility();
    }
    ApplySlider(r.aoSharpenGeneral[0], m_pSharpenGeneralFogSlider);
    ApplySlider(r.aoSharpenGeneral[1], m_pSharpenGeneralBrillanceSlider);
    ApplySlider(r.aoSharpenGeneral[2], m_pSharpenGeneralBrightnessSlider);
    ApplySlider(r.aoSharpenGeneral[3], m_pSharpenGeneralColorSlider);
    ApplySlider(r.aoSharpenGeneral[4], m_pSharpenGeneralDetailSlider);
    ApplyButtons(r.aoSharpenMethod, m_apSharpenMethodButtons);
    ApplyButtons(r.aoSharpenRGB, m_apSharpenRGBButtons);
    ApplyButton(r.oSharpenCat1Lum, m_pSharpenCat1TypLumButton);
    ApplyButton(r.oSharpenCat1RGB, m_pSharpenCat1TypRGBButton);
    ApplySlider(r.aoSharpenCat1[0], m_pSharpenCat1IntensitySlider);
    ApplySlider(r.aoSharpenCat1[1], m_pSharpenCat1QualitySlider);
    ApplySlider(r.aoSharpenCat1[2], m_pSharpenCat1DeNoiseSlider);
    SetSharpenCat2PSFKernelDivStepByValues();
    ApplySlider(r.aoSharpenCat2[0], m_pSharpenCat2IntensitySlider);
    ApplySlider(r.aoSharpenCat2[1], m_pSharpenCat2RadiusSlider);
    ApplySlider(r.aoSharpenCat2[2], m_pSharpenCat2QualitySlider);
    ApplySlider(r.aoSharpenCat2[3], m_pSharpenCat2FeinheitSlider);
    ApplySlider(r.aoSharpenCat2[4], m_pSharpenCat2DeNoiseSlider);
    // Reset first, then apply: if the key is absent, the button ends in its reset state and not in
    // that of the previous project.
    ResetSharpenRGBModeButton();
    ApplyButton(r.oSharpenCat2RGBMode, m_pSharpenCat2RGBModeButton);
    ResetSharpenPrimeButton();
    ApplyButtons(r.aoSharpenPrime, m_apSharpenPrimeButtons);
    // Reads the prime buttons, so it follows both their reset and the stored states.
    SharpenCat2PrimeValuesByButton();
    ApplySlider(r.aoSharpenCat3[0], m_pSharpenCat3IntensitySlider);
    ApplySlider(r.aoSharpenCat3[1], m_pSharpenCat3FeinheitSlider);
    ApplySlider(r.aoSharpenCat3[2], m_pSharpenCat3DeNoiseSlider);

    // Remembered values per category.
    for (int i = 0; i < kSharpenCategories; ++i)
        for (const SProjectFields::SRemembered &k : SProjectFields::kRemembered) {
            if (k.flags) {
                // Tests presence, so a remembered false is written back. An absent element leaves
                // the dock's value for this category as it was.
                if (const R::OptBool &v = (r.*k.flags)[i])
                    (this->*k.dockFlags)[i] = *v;
            } else if (k.ints) {
                if (const R::OptInt &v = (r.*k.ints)[i])
                    (this->*k.dockInts)[i] = *v;
            } else if (const R::OptFloat &v = (r.*k.floats)[i]) {
                (this->*k.dockFloats)[i] = *v;
            }
        }

    // These refreshes stand after the sliders, the buttons and the remembered values, so that they
    // work from the restored state. Moved further up, they would enable and show elements for the
    // previous project.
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
    ApplyButton(r.aoGrainAnalog[0], m_pGrainAnalogResetButton);
    ApplyButton(r.aoGrainAnalog[1], m_pGrainAnalogButton);
    ApplyButton(r.aoGrainAnalog[2], m_pGrainAnalogRandomButton);
    // The random value is restored together with the button states, so the grain is not tied to
    // whatever value the dock held before. An absent one keeps the current value.
    if (r.oGrainAnalogRandom)
        m_pGrainAnalogRandomValue = *r.oGrainAnalogRandom;
    ApplyButtons(r.aoGrainAnalogForm, m_apGrainAnalogFormButtons);
    if (m_pGrainAnalogISOSlider && r.oGrainAnalogCenterISO)
        m_pGrainAnalogISOSlider->SetCenterValueF(*r.oGrainAnalogCenterISO);
    ApplySlider(r.oGrainAnalogISO, m_pGrainAnalogISOSlider);
    ApplySlider(r.oGrainAnalogSize, m_pGrainAnalogSizeSlider);
    ApplyButtons(r.aoGrainAnalogMask, m_apGrainAnalogMaskButtons);
    ApplyButton(r.aoGrainFraktal[0], m_pGrainFraktalResetButton);
    ApplyButton(r.aoGrainFraktal[1], m_pGrainFraktalButton);
    ApplyButton(r.aoGrainFraktal[2], m_pGrainFraktalRandomButton);
    if (r.oGrainFraktalRandom)
        m_pGrainFraktalRandomValue = *r.oGrainFraktalRandom;
    ApplySlider(r.oGrainFraktalISO, m_pGrainFraktalISOSlider);
    if (m_pGrainFraktalISOSlider && r.oGrainFraktalCenterISO)
        m_pGrainFraktalISOSlider->SetCenterValueF(*r.oGrainFraktalCenterISO);
    ApplySlider(r.oGrainFraktalIteration, m_pGrainFraktalIterationSlider);
    // Once for the whole grain group, after analog and fraktal controls are both set.
    GrainAreaUpdate();

    // The structure assistant starts over whatever the project holds.
    if (m_pStructureSmoothSlider) {
        // The structure fields of the record are not read here; type 0 and these fixed slider
        // values apply to every project.
        setStructureType(0);
        setStructureSliderValues(0.25f, 1.0f, 1.0f, 1.0f, 1.0f);
    }

    // Painter switches: the buttons when stored, the library modes in any case.
    ApplyButton(r.oStencilActive, m_pStencilActiveButton);
    // Without a stored state the button keeps what it shows and the library follows it; without a
    // button the mode becomes 0.
    SetStencilActiveModefromButton();
    ApplyButton(r.oSelectivePainterActive, m_pSelectivePainterActiveButton);
    // Same as for the stencils: button and library mode agree at the end of loading, whether or
    // not the project held the key.
    SetSelectiveCalcModefromButton();
}
