// The post-processing dock: the fixed panels of finish mode and, in expert
// mode, the filter stack with one parameter page per catalogue operator.
//
// The dock reads the operator catalogues once while it is built (the
// compiled-in ":/operators/PPOperators.xml", then the add-on catalogues) and
// keeps, per catalogue index i, four things that always describe the same
// operator: the catalogue entry CatalogueEntry(i) (an SOperator without
// rows), the catalogue list item m_apOperatorListItems[i], the parameter page
// m_pOperatorStackedWidget->widget(i) and the page's controls
// ParameterSet(i). Kernel names are compared without regard to letter case
// and a catalogue entry carries the library's spelling of its kernel; look an
// operator up by name with FindOperatorIdxByKernel(). The lookups return -1
// (or null) when nothing matches, never a stand-in entry.
#ifndef TAVPOSTPROCESSINGDOCKWIDGET_H
#define TAVPOSTPROCESSINGDOCKWIDGET_H

#include "postprocessing/postprocessing.h"
#include "postprocessing/postprocessing_seams.h"
#include "project/iproject.h"
#include "sparameterset.h"
#include "postprocessing/panels/spostprocessingdockproject.h"
#include "services/tavdockwidget.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

class CStencilPainter;
class QCheckBox;
class QDialog;
class QDomDocument;
class QDomElement;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;
class QVBoxLayout;
class TavCollapsible;
class TavDocument;
class TavPostProcessListWidget;
class TavSlider;
class TavTonemappingListWidget;
class _QListWidget;
class _QRadarLabel;
struct MP_SRCOMPARE_DATA;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

class TavPostProcessingDockWidget : public TavDockWidget,
                                    public IKernelCatalogue,
                                    public IPostProcessingDock,
                                    public IProject {
    Q_OBJECT
    // The tests set up and read the private state through this.
    friend struct TavPostProcessingDockTestAccess;

public:
    // Operator types; the type indexes s_PPOperatorColors. eTYPE_NONE is the type
    // of an operator whose type keyword is unknown.
    enum EOperatorType {
        eTYPE_TONEMAPPING = 0,
        eTYPE_ENHANCE,
        eTYPE_GEOMETRY,
        eTYPE_EXPOSURE,
        eTYPE_COLOR,
        eTYPE_SMOOTH,
        eTYPE_ARTWORK,
        eTYPE_MASK,
        eTYPE_NONE
    };
    static constexpr int kAddonSlots = 128;

    // The add-on catalogues: file name of a slot's XML (empty: none) and
    // whether the slot is valid. Installed by whoever manages the add-ons;
    // without it no add-on catalogue is read.
    struct SAddonCatalogues {
        std::function<QString(int)> xmlName;
        std::function<bool(int)> isValid;
        // The application data folder ending in "/"; empty: the main window's.
        QString folder;
    };
    static void SetAddonCatalogues(const SAddonCatalogues &addons);

    // document: the open document the radar, the painters and the undo
    // points work on; null for a dock of its own.
    TavPostProcessingDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavPostProcessingDockWidget() override;

    void SetInitialUserPath(const QString &path) { m_strInitialUserPath = path; }
    // The magnifier section's open state survives from one run to the next
    // in "collapsibles.ini" in the user path; a project does not carry it.
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();
    QString CollapsiblesFile() const { return m_strInitialUserPath + QStringLiteral("collapsibles.ini"); }

    // --- project keys (group "PostProcessingDock") -------------------------------
    // The filter stack is not part of these keys; the stack travels with the
    // document. Loading starts no recalculation.
    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;
    // What the controls hold, as the project stores it, and back.
    SPostProcessingDockProject ToProjectState() const;
    void ApplyProjectState(const SPostProcessingDockProject &state);
    // The stencil painter whose stencils a project carries: the one set here,
    // else the main window's.
    void SetStencilPainter(CStencilPainter *painter) { m_pProjectStencilPainter = painter; }
    CStencilPainter *StencilPainter() const;
    void Resize();

    // --- catalogue ---------------------------------------------------------
    void AddToStackedWidgetFromDoc(const QDomDocument &doc);
    bool IsKernelInWidgetList(const QString &kernel) const override;
    static bool caseInsensitiveLessThan(const QString &a, const QString &b);
    static int TypeOfKeyword(const QString &keyword);
    int CatalogueSize() const { return m_vecOperators.size(); }
    const SOperator &CatalogueEntry(int i) const { return m_vecOperators.at(i); }
    const SParameterSet &ParameterSet(int i) const { return m_aParameterSets.at(i); }
    QWidget *OperatorPage(int i) const;
    int FindOperatorListItemIdx(unsigned int hash) const;
    QListWidgetItem *FindOperatorListItem(unsigned int hash) const;
    int FindOperatorIdxByKernel(const QString &kernel) const;
    // A stack entry of catalogue operator i with one row per control of its
    // page at the page's defaults, rows grouped by kind in the order slider,
    // position, line, curve, colour, blend mode, geometry; an empty entry
    // when i is out of range.
    SOperator CreateDefaultOperator(int i) const;
    // Catalogue index of the entry at stack-list row `row`, -1 when none.
    int FindOperatorListItemIdxByRow(unsigned int row) const;

    // --- the stack being edited ------------------------------------------------
    // Makes `stack` (may be null) the stack the dock edits and rebuilds the
    // list; the dock does not take ownership.
    void SetCurrentPostProcessing(CPostProcessing *stack);
    CPostProcessing *CurrentPostProcessing() const { return m_pCurrentPostProcessing; }
    // Shows the selected operator's values again after its stack's rows
    // were changed from outside (a crop or turn moving its geometries).
    void RefreshSelectedOperator();
    // Sets the request flags and asks the main window to process again.
    void UpdatePostProcessing(bool changed, bool keepPresetButtons);
    // Shows the dock in expert mode with the filter catalogue beside the
    // stack, so operators can be added to the current stack and edited.
    void ShowStackForEditing();

    // --- layer blend modes and icons -----------------------------------------
    static constexpr int kBlendModes = 43;
    void setOperatorLayerIcon(QListWidgetItem *item, int index);
    void updateAllLayerIcons();

    // --- frame ---------------------------------------------------------------
    void InitializeEditingMode();
    void InitializeFilterStack(QWidget *mainWindow);
    void InitializeTonemappingPostprocessList(QWidget *mainWindow);
    void AddEffectsToListWidgets();
    void ResetAllFilterButtons();
    // Whether the catalogue's filter button of operator type `type` is
    // checked; false for a type without a button.
    bool IsFilterTypeChecked(EOperatorType type) const;
    void SetDynamicStyleSheets();
    void SetupDockWidgetByMode();
    bool IsExpertMode() const;

    // --- the sharpen panel "Bildschärfe" ---------------------------------------
    // Categories (index 0..6: All, General sharpness, DeFog, DeBlur, Portrait,
    // Landscape, Artwork) choose which presets the combo box offers; the
    // method (0 general sharpness, 1 camera shake, 2 portrait) is chosen by
    // the presets and shows through which method's controls are visible.
    static constexpr int kSharpenCategories = 7;
    static constexpr int kSharpenPresets = 25;
    static constexpr int kSharpenPresetColumns = 18;

    void InitializeSharpenArea();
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
    void ClearSharpenCategoryRestoreValues();
    void SharpenRecalcImage();
    void SetSharpenAreaStyleSheets();

    void SetSharpenPresetComboBoxByCategory();
    void SetSharpenPresetByIndex(int n);
    void SetSharpenPresetByComboBoxIndex();
    void SharpenPresetComboBoxToIndex(int index);
    void SharpenSetPresetResetVisibility();
    void SetSharpenDefaultCategory();
    // The preset combo box, whose entries the batch window offers; null
    // until the panel is built.
    const GUI::CComboBox *SharpenPresetComboBox() const { return m_pSharpenPresetComboBox; }

    void SetSharpenRGBByButtonState();
    void ResetSharpenRGBButtons();
    void SetSharpenRGBModeButtonText();
    void ResetSharpenRGBModeButton();
    void SharpenCat2PrimeValuesByButton();
    void ResetSharpenPrimeButton();
    void SetSharpenCat2PSFKernelDivStepByValues();

    // --- the grain panel "Filmkorn" ----------------------------------------------
    void InitializeGrainEngine();
    void GrainAreaUpdate();
    void GrainRecalcImage();
    void GrainAnalogReset();
    void GrainFraktalReset();
    // The next value of a grain random sequence: seeds the library's
    // generator from r and draws a new value in 0..1.
    static float GrainNextRandomValue(float r);

    // --- the grey-conversion panel "Grauwandlung" (hidden) -----------------------
    static constexpr int kGreyFilterButtons = 9; // reset, then white .. violet
    void InitializeGreyConversion();
    void GreyScaleChanged();
    void SetGreyScaleResetEnabled();

    // --- film type, colour tones, light effect and web animation (hidden panels) ---
    // Film type "Filmtyp": the combo box's item data is the film-type number,
    // the row of m_fFilmTypValues the processing reads (25 values per row, in
    // the order of the catalogue's attributes gradation .. whitepoint).
    static constexpr int kFilmTypeRows = 512;
    static constexpr int kFilmTypeColumns = 25;
    static constexpr int kColorToneButtons = 8;
    void InitializeFilmtypes();
    // Reads a film-type catalogue into the combo box and the table (both
    // emptied first, no slot runs); returns the names it accepted, as logged.
    QStringList ReadFilmTypeCatalogue(const QString &path);
    static QString FilmTypeCatalogueFile();
    int CurrentFilmTyp() const;
    void handleFilmTypIndexChanged();
    void SetFilmTypPrePost();

    // Colour tones "Farbtonungen": eight toning presets and three sliders.
    void InitializeColorTones();
    void ColorTonesChanged();
    void UpdateColorTonesArea();
    void SetColorTonesSaturationSliderStylesheet();
    int GetColorTonesMode() const;
    float GetColorTonesAngle() const;
    float GetColorTonesSaturation() const;
    float GetColorTonesIntensity() const;
    void GetColorTonesColors(float *r1, float *g1, float *b1, float *r2, float *g2, float *b2) const;
    static void SaturateColorTones(float r, float g, float b, float power, float *outR, float *outG, float *outB);

    // Light effect "Lichtwirkung": the library's multiple tone-mapping mode
    // (0 daylight, 1 dusk, 2 night) and the edge-protection slider.
    void InitializeMultipleTonemapping();
    void setTonemappingMultipleModeByButtonState();
    void setTonemappingMultipleButtonStateByMode();

    // Web animation "Web-Animationen" (built, never shown).
    void InitializeWebAnimArea();
    // --- end of film type, colour tones, light effect and web animation ----------
    // ==== structure assistant, optimizer, magnifier, painter and export panels ====
    // --- the structure assistant "Struktur-Assistent" (hidden) --------------------
    static constexpr int kStructureTypes = 11; // 0 none, 1..10 scene types
    void InitializeStructureDetection();
    // The highest checked type button, 0 when none is checked.
    int getStructureType() const;
    // Shows type t: names, grooves, colours and visibility; values untouched.
    void setStructureType(int t);
    // Sets the sliders from fractions with their signals blocked.
    void setStructureSliderValues(float smooth, float value1, float value2, float value3, float value4);

    // --- the optimizer "Optimierungs-Assistent" (hidden, state only) ---------------
    struct SOptimizerRow {
        QPushButton *pButton = nullptr;
        TavSlider *pSlider = nullptr;
        float fProposal = 0.5f;
        float fTrend = 0.0f;
        float fStoredTrend = 0.0f;
    };
    static constexpr int kOptimizerRows = 5; // denoise, gamma, contrast, colour, sharpen
    void InitializeOptimizerArea();
    // A proposal p for a row: the slider shows p + trend, its neutral point p.
    void SetOptimizeRowProposal(int row, float p);
    // Called by the result saving and the batch window; they keep the panel as it is.
    void OptimizerDataToSettings() {}
    void RememberOptimizerForBatchProcessing() {}
    void RecoverOptimizerForBatchProcessing() {}
    void SetAllOptimizerButtonsActive() {}
    void SetAllOptimizerButtonsInActive() {}

    // --- the magnifier "Lupe" ----------------------------------------------------
    static constexpr int kRadarWidth = 262;
    static constexpr int kRadarHeight = 196;
    void InitializeRadarLabel();
    void SetRadarPosition(float x, float y);
    void ResetRadarLabel();
    void ClearRadarLabel();
    // The two pictures the magnifier and the compare window show: before
    // (false) and after (true) post-processing. Tests install their own;
    // by default the main window's buffers.
    static std::function<unsigned short *(bool processed, int *w, int *h)> s_RadarPicture;
    // Whether the mouse is over the preview picture (the lock shortcut's condition).
    static std::function<bool()> s_MouseOverPreview;
    // Opens the compare window on the record; by default the main window's.
    static std::function<void(const MP_SRCOMPARE_DATA &)> s_ShowCompareWindow;

    // --- painter panels "lokale Anpassungen" and "Kratzer/Sensorverunreinigungen" ---
    void InitializeSelectivePainter();
    void InitializeStencilPainter();
    void SetSelectiveCalcModefromButton();
    void SetStencilActiveModefromButton();
    void ResetSelectivePainterArea();
    // Runs a painter window modally (stencil: the stencil painter, else the
    // selective one) on the picture given; true when it was accepted. Tests
    // install their own; by default the main window's windows.
    static std::function<bool(bool stencil, unsigned short *picture, int w, int h)> s_RunPainterWindow;

    // --- export buttons of a plug-in run (title-bar column) ------------------------
    void InitializeExportArea();

public slots:
    void structureTypButtonClicked();
    void structureSliderChanged();
    void structureTypToZeroButtonClicked();
    void structureTypToFullButtonClicked();
    void optimizeTypBrowserButtonClicked();
    void optimizeTypComboBoxChanged(int index);
    void optimizeResetButtonClicked();
    void optimizeAllActiveButtonClicked();
    void optimizeAllInActiveButtonClicked();
    void optimizeOpacitySliderChanged();
    void optimizeDenoiseButtonClicked();
    void optimizeGammaButtonClicked();
    void optimizeContrastButtonClicked();
    void optimizeColorButtonClicked();
    void optimizeSharpenButtonClicked();
    void optimizeDenoiseSliderChanged();
    void optimizeGammaSliderChanged();
    void optimizeContrastSliderChanged();
    void optimizeColorSliderChanged();
    void optimizeSharpenSliderChanged();
    // Moves (unless locked, or for x < 0 or y <= 0) and redraws the magnifier.
    void UpdateRadarLabel(float x, float y);
    void UpdateRadarTooltip(QString keyText);
    void RadarLabelClicked();
    void OnRadarLock();
    void RadarWindowButtonClicked();
    void selectivePainterOpenButtonClicked();
    void selectivePainterActiveButtonClicked();
    void stencilOpenButtonClicked();
    void stencilActiveButtonClicked();

private:
    TavDocument *m_pDocument = nullptr;

    void HandStructureDataOn();
    void StructureRecalc();
    void StoreStructureValues(int type);
    void OptimizeRowButtonClicked(int row);
    void OptimizeRowSliderChanged(int row);
    void PainterWindow(bool stencil);
    // Processes the current stack again without marking the document changed.
    void RecalculateUnchanged();

public:
    // ==== end of the structure, optimizer, magnifier, painter and export block ====

    // --- what the processing reads (GUI thread) ----------------------------------
    SPostProcessingDockState Snapshot() const override;
    void SetMeasuredBlurValue(float value) override;
    void SetPercentileValues(float q1, float q2, float q3) override;
    void StackDeleted(const CPostProcessing *stack) override;

signals:
    void updateCurrentPostProcessing();

public slots:
    void GetInfoText(QString &text) override;
    void modeButtonClicked();
    void updateListHeader();
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void removeFilterButtonMargins();
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void textureButtonPressed();
    void resetOperator(QListWidgetItem *item);

    // --- the filter stack list -----------------------------------------------
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select = true);
    // Appends catalogue operator `item` at its defaults to the current stack
    // and reprocesses ("hinzufügen" of the catalogue lists).
    void addOperatorFromCatalogue(QListWidgetItem *item);
    void selectOperator(int row);
    void operatorItemChanged(QListWidgetItem *item);
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem *item);
    void removeOperator(QListWidgetItem *item) { (void)item; }

    // --- sharpen panel -------------------------------------------------------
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

    // --- grain panel -----------------------------------------------------------
    void GrainAnalogButtonClicked();
    void GrainAnalogResetButtonClicked();
    void GrainAnalogRandomButtonClicked();
    void GrainAnalogFormButtonClicked();
    void GrainAnalogISOSliderChanged();
    void GrainAnalogSizeSliderChanged();
    void GrainAnalogMaskButtonClicked();
    void GrainFraktalButtonClicked();
    void GrainFraktalResetButtonClicked();
    void GrainFraktalRandomButtonClicked();
    void GrainFraktalISOSliderChanged();
    void GrainFraktalIterationSliderChanged();

    // --- grey-conversion panel ---------------------------------------------------
    void farbfilterButtonClicked();
    void greyScaleColorSliderChanged();
    void greyScaleIntensitySliderChanged();

    // --- film type, colour tones and light effect --------------------------------
    void filmTypIndexChanged();
    void filmTypResetButtonClicked();
    void filmTypeTypBrowserButtonClicked();
    void filmTypPreButtonClicked();
    void filmTypPostButtonClicked();
    void filmTypIntensitySliderChanged();
    void filmTypGrainingSliderChanged();
    void colortonesButtonClicked();
    void tonemappingMultipleButtonClicked();
    void tonemappingEdgeProtectSliderClicked();

private:
    // Sharpen panel helpers.
    TavSlider *MakeSharpenSlider(QVBoxLayout *layout, const QString &caption, const QString &low, const QString &high,
                                 const QString &unit, int minimum, int maximum, int step, const QString &gradient,
                                 const QString &tooltip, void (TavPostProcessingDockWidget::*slot)());
    void ShowSharpenMessage(const QString &text);
    TavSlider *MakeGrainSlider(QVBoxLayout *layout, const QString &caption, const QString &unit, int maximum,
                               const QString &gradient, float centre, const QString &tooltip,
                               void (TavPostProcessingDockWidget::*slot)());
    void GrainExclusiveChoice(QPushButton *const *buttons, int count);
    void ApplyParameterChange(QObject *control);
    void RebuildActiveFlags();

    CStencilPainter *m_pProjectStencilPainter = nullptr;
    // The tables that pair the controls with the project record's fields.
    struct SProjectFields;

    void BuildPage(const QDomElement &op, const QString &displayName);
    void LoadCatalogue(const QString &path, bool addon);
    void Log(double t, const char *step);
    QPushButton *MakeFilterButton(const char *tooltipKey, int colour, const char *icon, bool checkable,
                                  QWidget *mainWindow);
    static QString ToolTip(const QString &text);

    static SAddonCatalogues s_Addons;
    // Time (ms) and element count per parameter kind while a catalogue is
    // read, in the order combo, geometry, slider, line, position, spline, colour.
    double m_adKindMs[7] = {};
    int m_aiKindCount[7] = {};

    // ---- state
    // The colour of each operator type, indexed by EOperatorType.
    static const QColor s_PPOperatorColors[9];
    // The magnifier section ("Lupe"); null until it is built.
    TavCollapsible *m_pRadarCollapsible = nullptr;
    // -- frame
    QString m_strInfoText;
    QString m_strInitialUserPath;
    QPushButton *m_pFinishModeButton = nullptr;
    QPushButton *m_pExpertModeButton = nullptr;
    CPostProcessing *m_pCurrentPostProcessing = nullptr;
    // Stack area.
    QGroupBox *m_pFilterStackGroupBox = nullptr;
    _QListWidget *m_pOperatorList = nullptr;
    int m_iOperatorListMaxRows = 200;
    QPushButton *m_pStackAllActiveButton = nullptr;
    QPushButton *m_pStackUpToThisButton = nullptr;
    QPushButton *m_pStackOnlyThisButton = nullptr;
    QPushButton *m_pStackAllInactiveButton = nullptr;
    QCheckBox *m_pPanoramaModeCheckBox = nullptr;
    QPushButton *m_pRadiusDisplayButton = nullptr;
    QStackedWidget *m_pOperatorStackedWidget = nullptr;
    QVarLengthArray<bool, 256> m_abOperatorActive;
    // Catalogue area.
    TavCollapsible *m_pTonemappingCollapsible = nullptr;
    TavTonemappingListWidget *m_pTonemappingList = nullptr;
    TavCollapsible *m_pFilterCollapsible = nullptr;
    QHBoxLayout *m_pFilterButtonLayout = nullptr;
    QPushButton *m_pFilterAllButton = nullptr;
    QPushButton *m_pFilterMaskButton = nullptr;
    QPushButton *m_pFilterEnhanceButton = nullptr;
    QPushButton *m_pFilterGeometryButton = nullptr;
    QPushButton *m_pFilterExposureButton = nullptr;
    QPushButton *m_pFilterColorizeButton = nullptr;
    QPushButton *m_pFilterSmoothButton = nullptr;
    QPushButton *m_pFilterArtisticButton = nullptr;
    QPushButton *m_pFilterPanoramaButton = nullptr;
    QPushButton *m_pFilterNoneButton = nullptr;
    GUI::QLineEditExt *m_pFilterSearchLineEdit = nullptr;
    TavPostProcessListWidget *m_pFilterList = nullptr;
    // Catalogue data.
    QVarLengthArray<QListWidgetItem *, 256> m_apOperatorListItems;
    QVector<SOperator> m_vecOperators;
    QVector<SParameterSet> m_aParameterSets;
    QStringList m_lstKernelNames;
    QStringList m_lstTypeNames;
    QMap<QString, QList<QListWidgetItem *>> m_mapTypeItems;
    // -- the sharpen panel "Bildschärfe"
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
    // -- the grain panel "Filmkorn"
    QGroupBox *m_pGrainGroupBox = nullptr;
    QPushButton *m_pGrainAnalogResetButton = nullptr;
    QPushButton *m_pGrainAnalogButton = nullptr;
    QPushButton *m_pGrainAnalogRandomButton = nullptr;
    float m_pGrainAnalogRandomValue = 0.5f;
    QLabel *m_pGrainAnalogFormLabel = nullptr;
    QPushButton *m_apGrainAnalogFormButtons[6] = {};
    TavSlider *m_pGrainAnalogISOSlider = nullptr;
    TavSlider *m_pGrainAnalogSizeSlider = nullptr;
    QLabel *m_pGrainAnalogMaskLabel = nullptr;
    QPushButton *m_apGrainAnalogMaskButtons[4] = {};
    QPushButton *m_pGrainFraktalResetButton = nullptr;
    QPushButton *m_pGrainFraktalButton = nullptr;
    QPushButton *m_pGrainFraktalRandomButton = nullptr;
    float m_pGrainFraktalRandomValue = 0.5f;
    TavSlider *m_pGrainFraktalISOSlider = nullptr;
    TavSlider *m_pGrainFraktalIterationSlider = nullptr;
    // -- the grey-conversion panel "Grauwandlung" (hidden)
    QGroupBox *m_pGreyGroupBox = nullptr;
    QPushButton *m_pGreyResetButton = nullptr;
    QPushButton *m_apGreyFilterButtons[kGreyFilterButtons] = {};
    TavSlider *m_pGreyHueSlider = nullptr;
    TavSlider *m_pGreyIntensitySlider = nullptr;
    // -- film type, colour tones, light effect and web animation (hidden panels)
    // Film type.
    QGroupBox *m_pFilmTypGroupBox = nullptr;
    QPushButton *m_pFilmTypResetButton = nullptr;
    QPushButton *m_pFilmTypBrowserButton = nullptr;
    GUI::CComboBox *m_pFilmTypComboBox = nullptr;
    QPushButton *m_pFilmTypPreButton = nullptr;
    QPushButton *m_pFilmTypPostButton = nullptr;
    TavSlider *m_pFilmTypIntensitySlider = nullptr;
    TavSlider *m_pFilmTypGrainingSlider = nullptr;
    float m_fFilmTypValues[kFilmTypeRows][kFilmTypeColumns] = {};
    // Colour tones.
    QGroupBox *m_pColorTonesGroupBox = nullptr;
    QPushButton *m_pColorTonesResetButton = nullptr;
    QPushButton *m_apColorTonesButtons[kColorToneButtons] = {};
    TavSlider *m_pColorTonesIntensitySlider = nullptr;
    TavSlider *m_pColorTonesSaturationSlider = nullptr;
    TavSlider *m_pColorTonesAngleSlider = nullptr;
    // Light effect.
    QGroupBox *m_pTonemappingMultipleGroupBox = nullptr;
    QPushButton *m_pTonemappingMultipleDayButton = nullptr;
    QPushButton *m_pTonemappingMultipleDuskButton = nullptr;
    QPushButton *m_pTonemappingMultipleNightButton = nullptr;
    TavSlider *m_pTonemappingEdgeProtectSlider = nullptr;
    // Web animation.
    QGroupBox *m_pWebAnimGroupBox = nullptr;
    GUI::QLineEditExt *m_pWebAnimTitleLineEdit = nullptr;
    GUI::QLineEditExt *m_pWebAnimAutorLineEdit = nullptr;
    TavSlider *m_pWebAnimJpgQualitySlider = nullptr;
    QPushButton *m_pWebAnimSaveButton = nullptr;
    // -- the structure assistant "Struktur-Assistent" (hidden)
    QGroupBox *m_pStructureGroupBox = nullptr;
    QPushButton *m_pStructureTypButtons[kStructureTypes] = {};
    QPushButton *m_pStructureShowButton = nullptr;
    QPushButton *m_pStructureZeroButton = nullptr;
    QPushButton *m_pStructureFullButton = nullptr;
    QWidget *m_pStructureLine1 = nullptr;
    QWidget *m_pStructureLine2 = nullptr;
    TavSlider *m_pStructureValueSliders[4] = {};
    TavSlider *m_pStructureSmoothSlider = nullptr;
    float m_fStructureRecoverValues[kStructureTypes][4];
    int m_iStructureColors[4] = {0xffffff, 0xffffff, 0xffffff, 0xffffff};
    // -- the optimizer "Optimierungs-Assistent" (hidden, state only)
    QGroupBox *m_pOptimizerGroupBox = nullptr;
    QPushButton *m_pOptimizeTypBrowserButton = nullptr;
    GUI::CComboBox *m_pOptimizeTypComboBox = nullptr;
    QPushButton *m_pOptimizeResetButton = nullptr;
    QPushButton *m_pOptimizeAllActiveButton = nullptr;
    QPushButton *m_pOptimizeAllInActiveButton = nullptr;
    TavSlider *m_pOptimizeOpacitySlider = nullptr;
    SOptimizerRow m_OptimizerRows[kOptimizerRows];
    // -- the magnifier "Lupe"
    QPushButton *m_pRadarWindowButton = nullptr;
    _QRadarLabel *m_pRadarLabel = nullptr;
    int m_iRadarMode = 0;
    float m_fRadarActualX = 0.5f, m_fRadarActualY = 0.5f;
    bool m_bRadarLocked = false;
    float m_fRadarLastX = 0.5f, m_fRadarLastY = 0.5f;
    // -- painter panels "lokale Anpassungen" and "Kratzer/Sensorverunreinigungen"
    QGroupBox *m_pSelectivePainterGroupBox = nullptr;
    QPushButton *m_pSelectivePainterOpenButton = nullptr;
    QPushButton *m_pSelectivePainterActiveButton = nullptr;
    QGroupBox *m_pStencilGroupBox = nullptr;
    QPushButton *m_pStencilOpenButton = nullptr;
    QPushButton *m_pStencilActiveButton = nullptr;
};

extern TavPostProcessingDockWidget *g_pTavPostProcessingDockWidget;

#endif
