// The HDR operator dock: how an exposure series is merged. It holds the HDR
// preset selector, the operator list read from the compiled-in catalogue
// ":/operators/HDROperators.xml" with one parameter page per operator, the
// smoothing box, the merge method, the de-ghosting, depth-map and dynamics
// groups and, in plug-in mode, the buttons that send the result back to the
// host. Only the preset group (and the export buttons) are shown; the other
// groups keep their values, reach the merge and take part in projects.
#ifndef TAVOPERATORDOCKWIDGET_H
#define TAVOPERATORDOCKWIDGET_H

#include "ideghostpeer.h"
#include "project/iproject.h"
#include "soperatordockproject.h"
#include "services/tavdockwidget.h"

#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>

class IOperatorDockHost;
class QAction;
class QCheckBox;
class QContextMenuEvent;
class QDomDocument;
class QGroupBox;
class QLabel;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class TavDocument;
class TavSlider;
class _QLabel;
namespace GUI {
class CComboBox;
}

// The operator list: its context menu offers "zurücksetzen" on an item.
class _QListWidgetWithContextMenu : public QListWidget {
    Q_OBJECT
public:
    explicit _QListWidgetWithContextMenu(QWidget *parent);

    // Runs the menu (tests answer it: the action chosen, or null).
    static QAction *(*s_RunMenu)(QMenu *menu, const QPoint &position);

signals:
    void itemContextResetClicked(QListWidgetItem *pListWidgetItem);

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private slots:
    void contextClick();

private:
    friend struct TavOperatorDockTestAccess;
    QAction *m_pResetAction = nullptr;
    QListWidgetItem *m_pContextItem = nullptr; // not owned; null beside the items
};

// One row of the preset table: the operator row (a whole number stored as
// a float) and the values of parameter slots 0 to 4.
struct SHDRPreset {
    float fOperator;
    float fSlot[5];
};
constexpr int kHDRPresetRows = 79;
extern const SHDRPreset HDRpresets[kHDRPresetRows];
extern const char *const HDRpresetNames[kHDRPresetRows];

class TavOperatorDockWidget : public TavDockWidget, public IProject, public IDeGhostDock {
    Q_OBJECT
public:
    static constexpr int kSlots = 11;

    // document: the open document the de-ghosting and depth map act on;
    // null for a dock of its own.
    // host: the window that holds the dock (null: a dock of its own).
    TavOperatorDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                          IOperatorDockHost *host = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavOperatorDockWidget() override;

    // Where the catalogue is read from (tests point it at their own files).
    static QString s_sCatalogPath;
    // The RAW development window's side of the de-ghosting settings (null:
    // no window; the dock then keeps and uses its own values).
    static void SetDeGhostPeer(IDeGhostPeer *peer);
    static IDeGhostPeer *DeGhostPeer();

    // ---- project participant and profiles
    void SaveProject(QSettings &settings, QString const &dataFolder) const override;
    void LoadProject(QSettings &settings, QString const &dataFolder) override;
    // What the controls hold, as a project or profile stores it, and back.
    SOperatorDockProject ToProjectState() const;
    void ApplyProjectState(const SOperatorDockProject &state);
    void SaveProfile(QString path);
    int LoadProfile(QString path);
    int IsProfileCompatible(QString path);

    // ---- operators, parameters and presets
    QString GetKernelName();
    // Fills the caller's 11 x 256 table.
    void GetParameterValues(float *table);
    void ResetValues(unsigned row);
    void ResetAllValues();
    bool IsChangedToPreset();
    void ResetPreset();
    // A new, empty document: the default preset, the de-ghosting of the RAW
    // development window, no depth map.
    void OnDocumentCleared();
    void UpdateHDRContrastLabel();
    QString GetOperatorName(int row);
    QString GetHDRAlgorithmText(int row);
    int GetHDRAlgorithmAmount();
    int GetCurrentHDRAlgorithmIndex();
    void SetOperatorByIndex(int row);
    void SetOperatorStackedWidgetStylesheet();

    // ---- smoothing, de-ghosting, merge method, dynamics, depth map
    void updateSmoothingComboBox();
    void SetDeGhostValuesFromRAWDevelopment() override;
    // The dock's six de-ghosting settings, for the RAW development window.
    SDeGhostValues GetDeGhostValues() const override;
    void SetDeGhostComboBoxTypeDisabledState();
    void SetDeGhostPanoramaByState(bool state);
    void SetHdrFusionButtonState();
    void UpdateHDRSigmoidLabel();
    void ResetSigmoidValue();
    void optimizeSigmoidByValue(float power);
    void SetDepthmapGroupboxVisible(bool) {}
    // The mean luminance of the merged picture (tests replace it; empty:
    // the main window's current merged buffer).
    static std::function<float()> s_MeanLuminance;
    float MeanMergedLuminance();

    // ---- export area
    void InitializeExportArea();
    void SetDynamicStylesheets();

    // ---- the HDR preset selector, for the batch window's copy of it
    QStringList HDRPresetEntries() const;
    int HDRPresetIndex() const;
    QString HDRPresetText() const;
    // The entry of that text, or -1.
    int FindHDRPreset(const QString &text) const;
    void SetHDRPresetIndex(int index);

signals:
    void operatorUpdated();
    void operatorUpdatedForced();

public slots:
    void GetInfoText(QString &text) override;

private slots:
    void deGhostGroupBoxClicked();
    void deGhostLocalCheckBoxClicked();
    void deGhostLocalComboBoxIndexChanged(int);
    void deGhostPanoramaCheckBoxClicked();
    void deGhostSliderValueChanged();
    void deGhostBlendSliderValueChanged();
    void deghostOptimizeButtonClicked() {}
    void hdrFusionButtonClicked();
    void fusionMetricComboBoxIndexChanged(int index);
    void fusionComboBoxIndexChanged(int index);
    void comboBoxIndexChanged(int index);
    void operatorSelected(int index);
    void parameterSliderValueChanged();
    void depthmapSmoothSliderValueChanged();
    void depthmapInvertButtonClicked();
    void depthmapSaveButtonClicked();
    void sigmoidSliderValueChanged();
    void sigmoidDarkButtonClicked();
    void sigmoidOptimalButtonClicked();
    void sigmoidBrightButtonClicked();
    void bwCheckBoxChanged();
    void itemDoubleClicked(QListWidgetItem *item);
    void listItemEntered(QListWidgetItem *item);
    void smoothingSelected(int index);

protected:
    void showEvent(QShowEvent *event) override;

private:
    // The tests set up and read the controls through this.
    friend struct TavOperatorDockTestAccess;

    TavDocument *m_pDocument = nullptr;
    IOperatorDockHost *m_pHost = nullptr;
    QGroupBox *m_pHDRPresetGroupBox = nullptr;
    GUI::CComboBox *m_pHDRPresetComboBox = nullptr;
    _QListWidgetWithContextMenu *m_pOperatorListWidget = nullptr;
    QGroupBox *m_pHDRSmoothingGroupBox = nullptr;
    GUI::CComboBox *m_pHDRSmoothingComboBox = nullptr;
    QGroupBox *m_pOperatorGroupBox = nullptr;
    QStackedWidget *m_pOperatorStackedWidget = nullptr;
    TavSlider ***m_pppOperatorSliders = nullptr;
    QGroupBox *m_pHDRFusionGroupBox = nullptr;
    GUI::CComboBox *m_pHDRFusionComboBox = nullptr;
    QPushButton *m_pHDRMode1Button = nullptr;
    QPushButton *m_pHDRMode2Button = nullptr;
    QLabel *m_pHDRFusionMetricLabel = nullptr;
    GUI::CComboBox *m_pHDRFusionMetricComboBox = nullptr;
    QGroupBox *m_pHDRDynamicGroupBox = nullptr;
    TavSlider *m_pSigmoidSlider = nullptr;
    _QLabel *m_pHDRSigmoidLabel = nullptr;
    QPushButton *m_pSigmoidDarkButton = nullptr;
    QPushButton *m_pSigmoidOptimalButton = nullptr;
    QPushButton *m_pSigmoidBrightButton = nullptr;
    QLabel *m_pHDRContrastLabel = nullptr;
    SDeGhostControls m_DeGhost;
    QGroupBox *m_pDepthmapGroupBox = nullptr;
    TavSlider *m_pDepthmapSmoothSlider = nullptr;
    QPushButton *m_pDepthmapInvertButton = nullptr;
    QPushButton *m_pDepthmapSaveButton = nullptr;
    int m_iOperatorCount = 0;

    // Passes of the last automatic dynamics run.
    int m_iLastSigmoidPasses = 0;

    // The dock as high as its title and frames plus what the content shows,
    // at least the 90 pixels it starts with: a fixed 90 leaves the preset
    // group cut off under the title bar, docked and floating.
    void FitHeightToContent();
    void BuildFusionGroup();
    void BuildPresetGroup();
    void BuildDeGhostGroup();
    void BuildDepthmapGroup();
    void BuildDynamicGroup();
    void ReadOperatorList(const QDomDocument &doc);
    void ReadOperatorPages(const QDomDocument &doc);
    // The slider of slot j of operator row r, or null.
    TavSlider *SliderAt(int row, int slot) const;
    // The operator selection's preset check, smoothing box, group title
    // (when asked) and signal.
    void AfterOperatorChange(bool setTitle);
    // Both sides of the de-ghosting settings get the dock's values.
    void PushDeGhostValues();
    void WriteKeys(QSettings &settings) const;
    void ReadKeys(QSettings &settings);
    bool AskDeGhostQuestion(const QString &title, const QString &text);
    static IDeGhostPeer *s_pDeGhostPeer;
};

extern TavOperatorDockWidget *g_pTavOperatorDockWidget;

#endif
