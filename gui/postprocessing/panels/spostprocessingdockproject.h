// The post-processing dock's share of a saved project (group
// "PostProcessingDock"), as a plain record: what the dock's controls hold,
// without the controls. Write() and Read() are the one place that knows the
// keys, their value types and their number formats; the dock fills the
// record (ToProjectState) and applies it (ApplyProjectState).
//
// An empty optional is a key that is not written (the control does not
// exist) or was not in the file (the control keeps what it holds). A value
// read from a file is outside input: fractions are clamped to 0..1, a value
// that is no finite number is treated as absent, and the stencil count is
// bounded.
#ifndef SPOSTPROCESSINGDOCKPROJECT_H
#define SPOSTPROCESSINGDOCKPROJECT_H

#include "tools/sstencildata.h"

#include <optional>
#include <vector>

class QSettings;

struct SPostProcessingDockProject {
    static constexpr int kSharpenCategories = 7;
    static constexpr int kStructureTypes = 11;
    static constexpr int kOptimizerRows = 5;
    static constexpr int kFilterButtons = 6; // Enhance .. Artistic
    static constexpr unsigned kMaxStencils = 200;

    using OptBool = std::optional<bool>;
    using OptInt = std::optional<int>;
    using OptFloat = std::optional<float>;

    // Sections and catalogue filter buttons.
    bool bToneMappingOpen = false;
    bool bFilterOpen = false;
    OptBool oRadarOpen; // written only
    OptBool aoFilterButtons[kFilterButtons];
    OptBool oMaskButton;
    OptBool oPanoramaButton;
    bool bPanoramaMode = false;
    OptBool oRadiusDisplay;
    // Modes (read only).
    OptBool oExpertMode;
    OptBool oFinishMode;

    // Grey conversion: read only as a pair.
    OptFloat oGreyHue;
    OptFloat oGreySaturation;

    // Film type and tone mapping: written for reference, never read back
    // but the pre/post mode.
    OptInt oFilmTyp;
    int iFilmTypPrePost = 1;
    OptFloat oFilmTypIntensity;
    OptFloat oFilmTypGraining;
    int iTonemappingMultipleMode = 0;
    OptFloat oTonemappingEdgeProtect;

    // Stencils: the count written is the list's size.
    std::vector<SStencilData> vecStencils;

    // Sharpen panel.
    OptBool aoSharpenPresetCat[kSharpenCategories];
    OptInt oSharpenPresetIndex;
    OptFloat aoSharpenGeneral[5]; // fog, brillance, brightness, colour, detail
    OptBool aoSharpenMethod[3];
    OptBool aoSharpenRGB[10];
    OptBool oSharpenCat1Lum;
    OptBool oSharpenCat1RGB;
    OptFloat aoSharpenCat1[3]; // intensity, quality, denoise
    OptFloat aoSharpenCat2[5]; // intensity, radius, quality, feinheit, denoise
    OptBool oSharpenCat2RGBMode;
    OptBool aoSharpenPrime[3];
    OptFloat aoSharpenCat3[3]; // intensity, feinheit, denoise

    // Remembered values per sharpen category.
    OptBool aoGeneralActive[kSharpenCategories];
    OptInt aoPresetIndex[kSharpenCategories];
    OptFloat aoGeneralFog[kSharpenCategories];
    OptFloat aoGeneralBrillance[kSharpenCategories];
    OptFloat aoGeneralBrightness[kSharpenCategories];
    OptFloat aoGeneralColor[kSharpenCategories];
    OptFloat aoGeneralDetail[kSharpenCategories];
    OptBool aoCategory1[kSharpenCategories];
    OptBool aoCategory2[kSharpenCategories];
    OptBool aoCategory3[kSharpenCategories];
    OptBool aoCat1Lum[kSharpenCategories];
    OptBool aoCat1RGB[kSharpenCategories];
    OptFloat aoCat1Intensity[kSharpenCategories];
    OptFloat aoCat1Quality[kSharpenCategories];
    OptFloat aoCat1DeNoise[kSharpenCategories];
    OptFloat aoCat2Intensity[kSharpenCategories];
    OptFloat aoCat2Radius[kSharpenCategories];
    OptFloat aoCat2Quality[kSharpenCategories];
    OptFloat aoCat2Feinheit[kSharpenCategories];
    OptFloat aoCat2DeNoise[kSharpenCategories];
    OptFloat aoCat3Intensity[kSharpenCategories];
    OptFloat aoCat3Feinheit[kSharpenCategories];
    OptFloat aoCat3DeNoise[kSharpenCategories];

    // Grain.
    OptBool aoGrainAnalog[3]; // reset, button, random
    OptFloat oGrainAnalogRandom;
    OptBool aoGrainAnalogForm[6];
    OptFloat oGrainAnalogCenterISO;
    OptFloat oGrainAnalogISO;
    OptFloat oGrainAnalogSize;
    OptBool aoGrainAnalogMask[4];
    OptBool aoGrainFraktal[3]; // reset, button, random
    OptFloat oGrainFraktalRandom;
    OptFloat oGrainFraktalISO;
    OptFloat oGrainFraktalCenterISO;
    OptFloat oGrainFraktalIteration;

    // Structure assistant: written, never read back.
    bool bHasStructure = false;
    int iStructureType = 0;
    float fStructureSmooth = 0.25f;
    float afStructureValues[4] = {1.0f, 1.0f, 1.0f, 1.0f};
    float afStructureRecover[kStructureTypes][4] = {};

    // Optimizer: written, never read back.
    OptFloat oOptimizeOpacity;
    OptBool aoOptimizerChecked[kOptimizerRows];
    float afOptimizerTrend[kOptimizerRows] = {};

    // Painter switches.
    OptBool oStencilActive;
    OptBool oSelectivePainterActive;

    // Magnifier: written, never read back.
    float fRadarActualX = 0.5f;
    float fRadarActualY = 0.5f;
    int iRadarMode = 0;
    float fRadarLastX = 0.5f;
    float fRadarLastY = 0.5f;
    bool bRadarLocked = false;

    void Write(QSettings &settings) const;
    static SPostProcessingDockProject Read(const QSettings &settings);

    bool operator==(const SPostProcessingDockProject &other) const;
    bool operator!=(const SPostProcessingDockProject &other) const { return !(*this == other); }
};

#endif
