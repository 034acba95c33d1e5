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
#include "sparameterset.h"
#include "tavdockwidget.h"

#include <QColor>
#include <QMap>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>
#include <QVector>

#include <functional>

class QCheckBox;
class QDomDocument;
class QDomElement;
class QGroupBox;
class QHBoxLayout;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QTimer;
class TavCollapsible;
class TavPostProcessListWidget;
class TavTonemappingListWidget;
class _QListWidget;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

class TavPostProcessingDockWidget : public TavDockWidget, public IKernelCatalogue
{
    Q_OBJECT
public:
    // Operator types; the type indexes s_PPOperatorColors. eTYPE_NONE is the type
    // of an operator whose type keyword is unknown.
    enum EOperatorType {
        eTYPE_TONEMAPPING = 0, eTYPE_ENHANCE, eTYPE_GEOMETRY, eTYPE_EXPOSURE, eTYPE_COLOR, eTYPE_SMOOTH,
        eTYPE_ARTWORK, eTYPE_MASK, eTYPE_NONE
    };
    static const QColor s_PPOperatorColors[9];
    static constexpr int kAddonSlots = 128;

    // The add-on catalogues: file name of a slot's XML (empty: none) and
    // whether the slot is valid. Installed by whoever manages the add-ons;
    // without it no add-on catalogue is read.
    struct SAddonCatalogues
    {
        std::function<QString(int)> xmlName;
        std::function<bool(int)> isValid;
        // The application data folder ending in "/"; empty: the main window's.
        QString folder;
    };
    static void SetAddonCatalogues(const SAddonCatalogues& addons);

    TavPostProcessingDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavPostProcessingDockWidget() override;

    void SetInitialUserPath(const QString& path) { m_strInitialUserPath = path; }
    void CollapsiblesFromSettings() {}
    void CollapsiblesToSettings() {}
    void Resize();

    // --- catalogue ---------------------------------------------------------
    void AddToStackedWidgetFromDoc(const QDomDocument& doc);
    bool IsKernelInWidgetList(const QString& kernel) const override;
    static bool caseInsensitiveLessThan(const QString& a, const QString& b);
    static int TypeOfKeyword(const QString& keyword);
    int CatalogueSize() const { return m_vecOperators.size(); }
    const SOperator& CatalogueEntry(int i) const { return m_vecOperators.at(i); }
    const SParameterSet& ParameterSet(int i) const { return m_aParameterSets.at(i); }
    QWidget* OperatorPage(int i) const;
    int FindOperatorListItemIdx(unsigned int hash) const;
    QListWidgetItem* FindOperatorListItem(unsigned int hash) const;
    int FindOperatorIdxByKernel(const QString& kernel) const;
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
    void SetCurrentPostProcessing(CPostProcessing* stack);
    // Sets the request flags and asks the main window to process again.
    void UpdatePostProcessing(bool changed, bool keepPresetButtons);
    // A control change that arrived while the library was calculating waits
    // here until the calculation has finished; then it is applied.
    // Shows the dock in expert mode with the filter catalogue beside the
    // stack, so operators can be added to the current stack and edited.
    void ShowStackForEditing();
    bool HasPendingParameterChanges() const { return !m_lstPendingControls.isEmpty(); }
    void ApplyPendingParameterChanges();

    // --- layer blend modes and icons -----------------------------------------
    static constexpr int kBlendModes = 43;
    static void FillLayerEffectComboBox(GUI::CComboBox* box);
    void setOperatorLayerIcon(QListWidgetItem* item, int index);
    void updateAllLayerIcons();

    // --- frame ---------------------------------------------------------------
    void InitializeEditingMode();
    void InitializeFilterStack(QWidget* mainWindow);
    void InitializeTonemappingPostprocessList(QWidget* mainWindow);
    void AddEffectsToListWidgets();
    void ResetAllFilterButtons();
    void SetDynamicStyleSheets();
    void SetupDockWidgetByMode();
    bool IsExpertMode() const;

    QString m_strInfoText;
    QString m_strInitialUserPath;
    QPushButton* m_pFinishModeButton = nullptr;
    QPushButton* m_pExpertModeButton = nullptr;
    CPostProcessing* m_pCurrentPostProcessing = nullptr;

    // Stack area.
    QGroupBox* m_pFilterStackGroupBox = nullptr;
    _QListWidget* m_pOperatorList = nullptr;
    int m_iOperatorListMaxRows = 200;
    QPushButton* m_pStackAllActiveButton = nullptr;
    QPushButton* m_pStackUpToThisButton = nullptr;
    QPushButton* m_pStackOnlyThisButton = nullptr;
    QPushButton* m_pStackAllInactiveButton = nullptr;
    QCheckBox* m_pPanoramaModeCheckBox = nullptr;
    QPushButton* m_pRadiusDisplayButton = nullptr;
    QStackedWidget* m_pOperatorStackedWidget = nullptr;
    QVarLengthArray<bool, 256> m_abOperatorActive;

    // Catalogue area.
    TavCollapsible* m_pTonemappingCollapsible = nullptr;
    TavTonemappingListWidget* m_pTonemappingList = nullptr;
    TavCollapsible* m_pFilterCollapsible = nullptr;
    QHBoxLayout* m_pFilterButtonLayout = nullptr;
    QPushButton* m_pFilterAllButton = nullptr;
    QPushButton* m_pFilterMaskButton = nullptr;
    QPushButton* m_pFilterEnhanceButton = nullptr;
    QPushButton* m_pFilterGeometryButton = nullptr;
    QPushButton* m_pFilterExposureButton = nullptr;
    QPushButton* m_pFilterColorizeButton = nullptr;
    QPushButton* m_pFilterSmoothButton = nullptr;
    QPushButton* m_pFilterArtisticButton = nullptr;
    QPushButton* m_pFilterPanoramaButton = nullptr;
    QPushButton* m_pFilterNoneButton = nullptr;
    GUI::QLineEditExt* m_pFilterSearchLineEdit = nullptr;
    TavPostProcessListWidget* m_pFilterList = nullptr;

    // Catalogue data.
    QVarLengthArray<QListWidgetItem*, 256> m_apOperatorListItems;
    QVector<SOperator> m_vecOperators;
    QVector<SParameterSet> m_aParameterSets;
    QStringList m_lstKernelNames;
    QStringList m_lstTypeNames;
    QMap<QString, QList<QListWidgetItem*>> m_mapTypeItems;

signals:
    void updateCurrentPostProcessing();

public slots:
    void GetInfoText(QString& text) override;
    void modeButtonClicked();
    void updateListHeader();
    void updateFilterList();
    void updateFilterTMList();
    void filterButtonClicked();
    void removeFilterButtonMargins();
    void parameterValueChanged();
    void opactiySpinBoxValueChanged();
    void textureButtonPressed();
    void resetOperator(QListWidgetItem* item);

    // --- the filter stack list -----------------------------------------------
    QListWidgetItem* addOperator(QListWidgetItem* item, bool select = true);
    // Appends catalogue operator `item` at its defaults to the current stack
    // and reprocesses ("hinzufügen" of the catalogue lists).
    void addOperatorFromCatalogue(QListWidgetItem* item);
    void selectOperator(int row);
    void operatorItemChanged(QListWidgetItem* item);
    void choosenFilterButtonClicked();
    void listItemEntered(QListWidgetItem* item);
    void removeOperator(QListWidgetItem* item) { (void)item; }

private:
    void ApplyParameterChange(QObject* control);
    void DeferParameterChange(QObject* control);
    void RebuildActiveFlags();

    QList<QPointer<QObject>> m_lstPendingControls;
    QTimer* m_pPendingTimer = nullptr;

    void BuildPage(const QDomElement& op, const QString& displayName);
    void LoadCatalogue(const QString& path, bool addon);
    void Log(double t, const char* step);
    QPushButton* MakeFilterButton(const char* tooltipKey, int colour, const char* icon, bool checkable,
                                  QWidget* mainWindow);
    static QString ToolTip(const QString& text);

    static SAddonCatalogues s_Addons;
    // Time (ms) and element count per parameter kind while a catalogue is
    // read, in the order combo, geometry, slider, line, position, spline, colour.
    double m_adKindMs[7] = {};
    int m_aiKindCount[7] = {};
};

extern TavPostProcessingDockWidget* g_pTavPostProcessingDockWidget;

#endif
