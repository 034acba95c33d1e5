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
#include "postprocessing/panels/ipanelhost.h"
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

class CColorTonesPanel;
class CFilmTypePanel;
class CGrainPanel;
class CGreyPanel;
class CLightEffectPanel;
class CRadarPanel;
class COptimizerPanel;
class CPaintersPanel;
class CSharpenPanel;
class CStructurePanel;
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

namespace GUI {
class CComboBox;
class QLineEditExt;
}

class TavPostProcessingDockWidget : public TavDockWidget,
                                    public IKernelCatalogue,
                                    public IPostProcessingDock,
                                    public IPanelHost,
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
    // The open document the panels work on (null for a dock of its own).
    TavDocument *Document() const override { return m_pDocument; }
    ~TavPostProcessingDockWidget() override;
    // The panels' controls are the dock's children, in its content layout.
    QWidget *PanelParent() override { return this; }
    QVBoxLayout *PanelLayout() const override { return ContentLayout(); }

    void SetInitialUserPath(const QString &path) { m_strInitialUserPath = path; }
    const QString &InitialUserPath() const override { return m_strInitialUserPath; }
    IMainWindowAccess *PanelWindow() const override { return MainWindow(); }
    // The magnifier section's open state survives from one run to the next
    // in "collapsibles.ini" in the user path; a project does not carry it.
    void CollapsiblesFromSettings();
    void CollapsiblesToSettings();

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
    CPostProcessing *CurrentPostProcessing() const override { return m_pCurrentPostProcessing; }
    // Shows the selected operator's values again after its stack's rows
    // were changed from outside (a crop or turn moving its geometries).
    void RefreshSelectedOperator();
    // Sets the request flags and asks the main window to process again.
    void UpdatePostProcessing(bool changed, bool keepPresetButtons) override;

    // --- layer blend modes and icons -----------------------------------------
    static constexpr int kBlendModes = 43;
    void setOperatorLayerIcon(QListWidgetItem *item, int index);
    void updateAllLayerIcons();

    // --- frame ---------------------------------------------------------------
    // Whether the catalogue's filter button of operator type `type` is
    // checked; false for a type without a button.
    bool IsFilterTypeChecked(EOperatorType type) const;
    void SetDynamicStyleSheets();
    bool IsExpertMode() const;

    // --- what the window and the batch window ask of the panels -----------------
    // A new document's start: the grain engines reset (when asked) and
    // redrawn, the sharpening colour space, mode and prime buttons reset
    // (when asked), and outside a batch the neutral preset of the default
    // category without the remembered category values.
    void ResetPanelsForNewDocument(bool resetGrainEngine, bool resetSharpenButtons, bool batchMode);
    // Selects the sharpen preset combo box's entry `index` and applies it.
    void ChooseSharpenPreset(int index);
    // Applies the neutral sharpen preset and shows it in the combo box.
    void ChooseNeutralSharpenPreset();
    // Offers the sharpen presets after the first in `combo` (the batch
    // window's choice), with their tool tip and separators; nothing until
    // the panel is built.
    void OfferSharpenPresets(GUI::CComboBox *combo) const;
    // Turns every optimizer row on or off.
    void SetAllOptimizersActive(bool active);
    // Keeps the optimizer's rows for a batch and gives them back after it.
    void RememberOptimizerForBatch();
    void RecoverOptimizerAfterBatch();
    // Keeps the sharpening panel of an open document while the batch window
    // sets its own, and gives it back when the document outlived the window;
    // Forget drops what was kept.
    void RememberSharpenForBatch();
    void RecoverSharpenAfterBatch();
    void ForgetSharpenForBatch() { m_SharpenBeforeBatch.reset(); }
    // The structure assistant's type, 0 for none.
    int StructureType() const;
    void SetStructureType(int type);

    // --- the magnifier "Lupe" ----------------------------------------------------
    // The two pictures the magnifier and the compare window show: before
    // (false) and after (true) post-processing. Tests install their own;
    // by default the main window's buffers.
    static std::function<unsigned short *(bool processed, int *w, int *h)> s_RadarPicture;
    // That picture through the hook when one is installed, else the
    // document's; null without either.
    unsigned short *RadarPicture(bool processed, int *w, int *h) const override;
    // The hooks of the windows the panels open (s_MouseOverPreview,
    // s_ShowCompareWindow, s_RunPainterWindow) are the panel host's.

public slots:
    // The magnifier's, for the main window, which calls the lock and the
    // tooltip by name: moves (unless locked, or for x < 0 or y <= 0) and
    // redraws the magnifier; the tooltip with the lock key; the lock.
    void UpdateRadarLabel(float x, float y);
    void UpdateRadarTooltip(QString keyText);
    void OnRadarLock();


private:
    TavDocument *m_pDocument = nullptr;

public:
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
    void filterButtonClicked();
    void resetOperator(QListWidgetItem *item);

    // --- the filter stack list -----------------------------------------------
    // Appends catalogue operator `item` at its defaults to the current stack
    // and reprocesses ("hinzufügen" of the catalogue lists).
    void addOperatorFromCatalogue(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);


private:
    void ApplyParameterChange(QObject *control);
    void RebuildActiveFlags();

    // The dock's own steps and handlers.
    QString CollapsiblesFile() const { return m_strInitialUserPath + QStringLiteral("collapsibles.ini"); }
    // Shows the dock in expert mode with the filter catalogue beside the
    // stack, so operators can be added to the current stack and edited.
    void ShowStackForEditing();
    // Frame, with the export buttons of a plug-in run in the title-bar column.
    void InitializeEditingMode();
    void InitializeExportArea();
    void InitializeFilterStack(QWidget *mainWindow);
    void InitializeTonemappingPostprocessList(QWidget *mainWindow);
    void AddEffectsToListWidgets();
    void ResetAllFilterButtons();
    void SetupDockWidgetByMode();
    void updateListHeader();
    void updateFilterList();
    void updateFilterTMList();
    void removeFilterButtonMargins();
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void textureButtonPressed();
    // The filter stack list.
    QListWidgetItem *addOperator(QListWidgetItem *item, bool select = true);
    // A copy of the catalogue row at the end of the operator list, checked,
    // without selecting it or drawing the layer icons; null without a row.
    QListWidgetItem *AppendOperatorRow(QListWidgetItem *item);
    void selectOperator(int row);
    void operatorItemChanged(QListWidgetItem *item);
    void choosenFilterButtonClicked();
    void removeOperator(QListWidgetItem *item) { (void)item; }

    CStencilPainter *m_pProjectStencilPainter = nullptr;
    // The panels, children of the dock.
    CSharpenPanel *m_pSharpen = nullptr;
    std::optional<SPostProcessingDockProject> m_SharpenBeforeBatch;
    CColorTonesPanel *m_pColorTones = nullptr;
    CFilmTypePanel *m_pFilmType = nullptr;
    CGrainPanel *m_pGrain = nullptr;
    CGreyPanel *m_pGrey = nullptr;
    CLightEffectPanel *m_pLightEffect = nullptr;
    COptimizerPanel *m_pOptimizer = nullptr;
    CPaintersPanel *m_pPainters = nullptr;
    CRadarPanel *m_pRadar = nullptr;
    CStructurePanel *m_pStructure = nullptr;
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
};

extern TavPostProcessingDockWidget *g_pTavPostProcessingDockWidget;

#endif
