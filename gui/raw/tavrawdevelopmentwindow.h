// The RAW development window: the settings that decide how pictures are
// developed when they are loaded (picture type, scaling, colour space, white
// balance, RAW options, denoising, exposure optimisation, alignment and
// de-ghosting). Its controls are the one store of these settings: the whole
// program reads them, whether the window is open or not, and every close
// saves them to "rawdev.ini" in the application data folder. Only the
// colour-space, white-balance and RAW-option groups are shown; the other
// controls are built, hidden for good, and still carry their values.
#ifndef TAVRAWDEVELOPMENTWINDOW_H
#define TAVRAWDEVELOPMENTWINDOW_H

#include "services/tavinfodialog.h"

#include <QString>

#include <array>
#include <vector>
#include "series/ideghostpeer.h"

class IRawDevelopmentHost;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class TavSlider;
class TavWhiteBalanceLabel;
class TavWhiteBalanceSpinBox;
namespace GUI {
class CComboBox;
}

typedef float f32;
struct SRawDevSettingKey;

class TavRAWDevelopmentWindow : public TavInfoDialog, public IDeGhostPeer {
    Q_OBJECT
public:
    // host: the window that holds this one (null: a window of its own).
    explicit TavRAWDevelopmentWindow(QWidget *parent, IRawDevelopmentHost *host = nullptr);
    ~TavRAWDevelopmentWindow() override;

    static constexpr int kCheckableGroups = 7;
    static constexpr int kImageTypes = 9;

    // Queries of the rest of the program.
    int getImageTypeIndex() const;
    int GetAlignQualityByCheckdState() const;
    int GetDenoiseQualityByCheckdState() const;
    // The alignment group is on with at least one of "Verschiebung
    // korrigieren", "Bewegung/ Scherung/ Drehung korrigieren" and
    // "Mikrodetails korrigieren".
    bool IsAlignmentCorrectionOn() const;

    // The memory of the seven groups' checked states.
    void rememberGroupboxStates();
    void disableAllGroupboxStates();
    void recoverGroupboxStates();

    void ResetToDefaultValues();
    // The de-ghosting exchange with the operator dock: this window's six
    // values, and the dock's values taken into its controls.
    SDeGhostValues GetDeGhostValues() const override;
    void SetDeGhostValuesFromHDROperator() override;

    // Reads / writes the settings file "<base name>.ini" in the application
    // data folder. ToSettings writes the file whole or not at all and tells
    // the user when it cannot be written; it returns false then.
    void FromSettings(const QString &baseName);
    bool ToSettings(const QString &baseName);
    static QString SettingsPath(const QString &baseName);

    // The window's settings shape the pictures loaded after it; the open
    // picture keeps the development it was loaded with. Shown over an open
    // picture (from the menu), the window says so below its groups.
    void SetOpenPictureNoteShown(bool shown);
    bool IsOpenPictureNoteShown() const;
    // Shown before a batch, the window says in the same place that its
    // settings are the batch's.
    void SetBatchNoteShown(bool shown);
    bool IsBatchNoteShown() const;
    // The user wants the window before every load of pictures ("show
    // again" is on and the loads go through the RAW development step).
    bool AsksOnEveryLoad() const;

    // Hands the current settings to the engine's snapshots, which the
    // loading, converting, aligning and merging code reads (also on worker
    // threads). Called on the GUI thread whenever the settings may have
    // changed, and by the main window before it loads pictures.
    void PublishSettings() const;

    // What the last showing ended with: "weiter" (the settings are taken)
    // rather than a close.
    bool WasConfirmed() const { return m_bConfirmed; }
    // The exposure optimisation and de-ghosting groups are on.
    bool IsOptimizeOn() const;
    bool IsDeGhostOn() const;

    void done(int r) override;

signals:
    void closed();

protected:
    void showEvent(QShowEvent *event) override;

private slots:
    void whiteBalanceSelected(int row);
    void whiteBalanceSelected(f32 fValue);
    void whiteBalanceSpinboxUpdated();
    void whiteBalanceSpinboxChanged();
    void alignmentAlgorithmSelected();
    void confirmClicked();
    void defaultClicked();
    void imageTypeClicked();
    void deGhostLocalClicked();
    void denoiseQualityClicked();
    void alignQualityClicked();

private:
    // The tests set up and read the controls through this.
    friend struct TavRAWDevelopmentWindowTestAccess;

    QGroupBox *m_pScaleGroupBox = nullptr;
    QDoubleSpinBox *m_pScaleSpinBox = nullptr;
    GUI::CComboBox *m_pScaleComboBox = nullptr;
    // The on/off states of the checkable groups, in the order of
    // CheckableGroups(), as rememberGroupboxStates() found them.
    bool m_abGroupStates[kCheckableGroups] = {};
    QGroupBox *m_pColorspaceGroupBox = nullptr;
    GUI::CComboBox *m_pColorspaceComboBox = nullptr;
    QGroupBox *m_pRAWOptionsGroupBox = nullptr;
    QCheckBox *m_pRAWOptimizeCheckBox = nullptr;
    QCheckBox *m_pOrientationCheckBox = nullptr;
    QGroupBox *m_pWhiteBalanceGroupBox = nullptr;
    QListWidget *m_pWhiteBalanceListWidget = nullptr;
    QLabel *m_pWhiteBalanceMinLabel = nullptr;
    QLabel *m_pWhiteBalanceTitleLabel = nullptr;
    TavWhiteBalanceSpinBox *m_pWhiteBalanceSpinBox = nullptr;
    QLabel *m_pWhiteBalanceMaxLabel = nullptr;
    TavWhiteBalanceLabel *m_pWhiteBalanceColorLabel = nullptr;
    float m_fWhiteBalanceTemperature = -1.0f;
    QGroupBox *m_pDenoiseGroupBox = nullptr;
    QPushButton *m_apDenoiseQualityButtons[3] = {};
    TavSlider *m_pDenoiseSlider = nullptr;
    QCheckBox *m_pDenoiseDarkCheckBox = nullptr;
    QCheckBox *m_pDenoiseHotPixelCheckBox = nullptr;
    QGroupBox *m_pOptimizeGroupBox = nullptr;
    QCheckBox *m_pOptimizeExposureCheckBox = nullptr;
    QCheckBox *m_pOptimizeDarkGreyCheckBox = nullptr;
    QCheckBox *m_pOptimizeLightsCheckBox = nullptr;
    QCheckBox *m_pOptimizeUseSensorDataCheckBox = nullptr;
    QGroupBox *m_pAlignmentGroupBox = nullptr;
    QPushButton *m_apAlignmentQualityButtons[4] = {};
    QCheckBox *m_pAlignmentDisplacementCheckBox = nullptr;
    QCheckBox *m_pAlignmentRotateCheckBox = nullptr;
    QCheckBox *m_pAlignmentZoomCheckBox = nullptr;
    QCheckBox *m_pAlignmentDetailCheckBox = nullptr;
    QCheckBox *m_pAlignmentMicroDetailsCheckBox = nullptr;
    TavSlider *m_pAlignmentSearchRadiusSlider = nullptr;
    TavSlider *m_pAlignmentPrecisionSlider = nullptr;
    QCheckBox *m_pAlignmentAlignGeneticCheckBox = nullptr;
    QCheckBox *m_pAlignmentAutoCropCheckBox = nullptr;
    GUI::CComboBox *m_pAlignmentReduceArtifactsComboBox = nullptr;
    SDeGhostControls m_DeGhost;
    QPushButton *m_pConfirmButton = nullptr;
    QPushButton *m_pDefaultButton = nullptr;
    QGroupBox *m_pImageTypeGroupBox = nullptr;
    QPushButton *m_apImageTypeButtons[kImageTypes] = {};
    QCheckBox *m_pShowAgainCheckBox = nullptr;
    QLabel *m_pOpenPictureNoteLabel = nullptr;
    QString m_sOpenPictureNote;
    QString m_sBatchNote;
    void ShowNote(const QString &note, bool shown);
    bool m_bConfirmed = false;
    IRawDevelopmentHost *m_pHost = nullptr;

    // The groups the memory acts on, in the order of m_abGroupStates.
    std::array<QGroupBox *, kCheckableGroups> CheckableGroups() const;
    // The keys of the settings file, in the order they are written and read.
    std::vector<SRawDevSettingKey> SettingKeys();
    void BuildImageTypeGroup();
    void BuildScaleGroup();
    void BuildColorspaceGroup();
    void BuildWhiteBalanceGroup();
    void BuildRAWOptionsGroup();
    void BuildDenoiseGroup();
    void BuildOptimizeGroup();
    void BuildAlignmentGroup();
    void BuildDeGhostGroup();
    void BuildBottomRow();
    void PushDeGhostValuesToDock() const;
    // The light source read from a settings file: a preset row, "automatisch"
    // or a temperature set by hand (the hidden row); anything else is left.
    void RestoreWhiteBalance(int row, const QVariant &kelvin);
    static QListWidgetItem *createListWidgetItem(const QString &text, int kelvin);
    void updateWhiteBalanceColorLabel(float kelvin);
    // The operator dock the de-ghosting settings go to and come from, or
    // null (logged once).
    IDeGhostDock *DeGhostDockOrLog() const;

    QPushButton *const *ImageTypeButtons() const { return &m_apImageTypeButtons[0]; }
    QString m_sPreviousInfoText; // the info dock's text while the window is shown
};

extern TavRAWDevelopmentWindow *g_pRAWDevelopment;

#endif
