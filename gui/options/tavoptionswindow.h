// The options window: every user setting of the program, kept in
// "options.ini" in the application data folder. The window reads the file
// when it is created (it exists before the main window's actions, which read
// the external editors' captions) and writes it, pushes the library's
// settings and publishes the snapshot for worker threads when the user
// applies. Other windows read the options from that snapshot
// (options/coptionssnapshot.h), never from the controls; the switches they
// follow are published again at every tick of their box.
#ifndef TAVOPTIONSWINDOW_H
#define TAVOPTIONSWINDOW_H

#include "optionspaths.h"
#include "services/tavinfodialog.h"

#include <QString>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSettings;
class TavSlider;
struct SOptionsSnapshot;

class TavOptionsWindow : public TavInfoDialog {
    Q_OBJECT
public:
    // The default folders, in the order of their fields.
    using EPaths = OptionsPaths::EPaths;
    static constexpr EPaths ePathProjects = OptionsPaths::ePathProjects;
    static constexpr EPaths ePathSeries = OptionsPaths::ePathSeries;
    static constexpr EPaths ePathImages = OptionsPaths::ePathImages;
    static constexpr EPaths ePathResults = OptionsPaths::ePathResults;
    static constexpr EPaths ePathPresets = OptionsPaths::ePathPresets;
    // The outside editors: free editor, Photoshop, Lightroom, Photoshop Elements.
    enum EExternals { eExternalFree = 0, eExternalCS6 = 1, eExternalLR4 = 2, eExternalELE11 = 3 };
    static const int kPathCount = 5;
    static const int kExternalCount = 4;

    explicit TavOptionsWindow(QWidget *parent = nullptr);
    ~TavOptionsWindow() override;

    // "<application data folder>/options.ini".
    static QString IniPath();

    // The folder typed for `kind`: empty when none is typed, the current
    // working folder when the typed folder does not exist.
    QString GetPath(EPaths kind) const;
    // The program path typed for an outside editor.
    QString GetExternal(EExternals editor) const;
    // The caption of an outside editor (fixed at construction).
    QString GetExternalCaption(EExternals editor) const;
    // The editor chosen in the options.
    EExternals GetExternalChoice() const;

    // The three luminance sliders (0..1) to the library's luminance weights.
    void SetLuminanceRGBBySliderValues();
    // Sets the three sliders and hands their read-back values to the library.
    void SetLuminanceRGBSliderValues(float r, float g, float b);

    // True after the apply button was used since the window was last shown.
    bool IsApplied() const { return m_bApplied; }

    // Controls from "options.ini" (defaults for missing or unusable values),
    // then the library settings and the snapshot.
    void ReadSettings();
    // Controls to "options.ini"; false when the file could not be written.
    bool WriteSettings();
    // The factory defaults into the controls (nothing is written).
    void SetDefaults();

    void CloseControlled() override;

    // Makes `editor` the chosen outside editor when the list has it.
    void ChooseExternal(int editor);

    // A plain on/off switch with its key in "options.ini" and its factory
    // default. The table is the one the window reads and writes its file by.
    struct SCheckKey {
        QCheckBox *TavOptionsWindow::*member;
        const char *key;
        bool byDefault;
    };
    static const std::vector<SCheckKey> &CheckKeys();

    // Test seam: the total disk size in GiB the free-space range and its
    // default follow (<= 0: measured on the application data folder's disk).
    static void SetDiskSizeForTesting(double gib);
    double DiskSizeGB() const;
    // Test seam for the folder and program choosers: (title, start, folder)
    // gives the chosen path or an empty string. Returns the previous hook.
    using ChooseHook = std::function<QString(const QString &, const QString &, bool)>;
    static ChooseHook SetChooseHook(ChooseHook hook);

public slots:
    void applyClicked();
    void closeClicked();
    // Paints the latitude curve of the slider's exponent into its label.
    void optimizeChanged();
    // Every way out drops the changes that were not applied.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    friend struct TavOptionsWindowTestAccess;
    // A box other windows follow and its field in the snapshot.
    struct SFollowedBox;
    static const std::vector<SFollowedBox> &FollowedBoxes();

    QCheckBox *m_pAutoSafeBoxCheckBox = nullptr;
    QCheckBox *m_pToolTipCheckBox = nullptr;
    QCheckBox *m_pAutoSaveImageCropWindowCheckBox = nullptr;
    QCheckBox *m_pShowImportPreparationCheckBox = nullptr;
    QCheckBox *m_pAutoUndoRAWCheckBox = nullptr;
    QCheckBox *m_pAutoUndoStencilCheckBox = nullptr;
    QCheckBox *m_pAutoUndoSelectivePaintCheckBox = nullptr;
    QCheckBox *m_pResetGrainEngineCheckBox = nullptr;
    QCheckBox *m_pAutoResetSharpenSettingsCheckBox = nullptr;
    QCheckBox *m_pBatchRecsursiveCheckBox = nullptr;
    QCheckBox *m_pBatchAutoLoadCheckBox = nullptr;
    QCheckBox *m_pBatchAutoAddExtensionCheckBox = nullptr;
    // "ProgressBar Nie", "... nach 1/2 Sekunden", "... nach 1 Sekunden",
    // "ProgressBar Immer" (the default). Every change is handed to the
    // progress reporting as a snapshot on the GUI thread.
    QComboBox *m_pProgressBarComboBox = nullptr;

    QComboBox *m_pUndoAmountComboBox = nullptr;
    QDoubleSpinBox *m_pUndoSafetyMemSpinBox = nullptr;
    QCheckBox *m_pUndoSaveCheckBox = nullptr;
    QComboBox *m_pCompressionLevelComboBox = nullptr;

    QCheckBox *m_pGammaViewCheckBox = nullptr;
    QDoubleSpinBox *m_pHDRGammaSpinBox = nullptr;
    QComboBox *m_pCalcForceModeComboBox = nullptr;
    TavSlider *m_pCalcQualitySlider = nullptr;

    TavSlider *m_pFFjpgQualitySlider = nullptr;
    QCheckBox *m_pFFjpgProgressiveCheckBox = nullptr;
    QCheckBox *m_pFFjpgOptimizeCheckBox = nullptr;
    QComboBox *m_pFFtifCompressionComboBox = nullptr;
    QComboBox *m_pFFpngCompressionComboBox = nullptr;
    QCheckBox *m_pFFpngInterlaceCheckBox = nullptr;

    QLineEdit *m_pPathLineEdit[kPathCount] = {};
    QLineEdit *m_pExternalLineEdit[kExternalCount] = {};
    QComboBox *m_pExternalComboBox = nullptr;

    TavSlider *m_pLuminanceRSlider = nullptr;
    TavSlider *m_pLuminanceGSlider = nullptr;
    TavSlider *m_pLuminanceBSlider = nullptr;
    TavSlider *m_pLatitudeSlider = nullptr;
    QLabel *m_pLatitudeCurveLabel = nullptr;

    QPushButton *m_pApplyButton = nullptr;
    QPushButton *m_pCloseButton = nullptr;

    QWidget *CreateGeneralPage();
    QWidget *CreateUndoPage();
    QWidget *CreateFileFormatPage();
    QWidget *CreateFolderPage();
    QWidget *CreateCalculationPage();
    // The library settings the options own.
    void ApplyToLibrary();
    // The applied state, with the followed switches of the open window.
    void PublishSnapshot();
    SOptionsSnapshot MakeSnapshot() const;
    // The followed switches into `o`.
    void FillFollowed(SOptionsSnapshot &o) const;
    // A followed box was ticked: the snapshot takes it at once, as long as
    // this is the open window (g_pOptionsWindow).
    void PublishFollowed();
    float LatitudeExponent() const;
    QString Choose(const QString &title, const QString &start, bool folder);

    QString m_sExternalCaption[kExternalCount];
    bool m_bApplied = false;
    static double s_dDiskSizeForTesting;
    static ChooseHook s_ChooseHook;
};

extern TavOptionsWindow *g_pOptionsWindow;

#endif
