// The presets dock: every filter-stack preset as a tile with a thumbnail of
// the current picture, narrowed by category, search text and search tag. A
// click on a tile makes its stack the current post-processing stack through
// the main window. The dock also stores its state in projects.
#ifndef TAVPRESETSDOCKWIDGET_H
#define TAVPRESETSDOCKWIDGET_H

#include "project/iproject.h"
#include "tavdockwidget.h"

#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVector>

#include <functional>

class CPostProcessing;
class QGridLayout;
class QResizeEvent;
class QScrollArea;
class TavPresetGroupBox;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

class TavPresetsDockWidget : public TavDockWidget, public IProject
{
    Q_OBJECT
public:
    // One category: never shown as a control; its checked and enabled states
    // and its caption with the preset count are what the dock uses.
    struct SCategory
    {
        QString key;
        QString text;    // the translated display text it was created with
        QString caption; // text plus the preset count
        bool checked = false;
        bool enabled = true;
    };
    static constexpr int kCategoryCount = 8;

    TavPresetsDockWidget(const QString& title, QWidget* parent, Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavPresetsDockWidget() override;

    // Where the system presets are looked for; empty: the installation's
    // "settings" folder. The folder path ends in "/".
    static void SetSystemPresetFolder(const QString& folder);
    static QString SystemPresetFolder();
    // The preset prefix of add-on slot i (0..127); an empty text for a slot
    // that is not valid or has no presets. Without a hook there are none.
    using AddonPrefixHook = std::function<QString(int)>;
    static void SetAddonPrefixHook(AddonPrefixHook hook);
    static QString UserPresetFolder();
    static QString AddonPresetFolder();

    // --- discovery (construction) -----------------------------------------
    static QStringList getPresetsFromFolder(const QString& folder, const QString& nameFilter);
    TavPresetGroupBox* CreateTavPresetGroupBox(const QString& path, bool editable);
    void createNewPresetFromFilePath(const QString& FilePath);
    int TileCount() const { return m_vecPresetGroupBoxes.size(); }

    // --- categories, search, grid ---------------------------------------------
    void EnableFilterButtons();
    void UpdateFilterButtonsTexts();
    QString GetActiveCategoryName() const;
    QString GetCategoryName(int index) const;
    void SelectFilterButton(int index);
    bool IsFilterButtonChecked(int index) const;
    bool IsFilterButtonEnabled(int index) const;
    QString FilterButtonCaption(int index) const;
    void FillFilterTagComboBoxFromPresets();
    void ClearSearchFilter();
    void ReLayout();
    void ScrollToStart();
    void ScrollToEnd();
    // Columns of the grid for a dock of the given width: one while docked;
    // as many tiles as fit while floating, at least one.
    static int ColumnCount(bool floating, int dockWidth, int tileWidth);
    const QStringList& TagList() const { return m_lstTags; }
    GUI::QLineEditExt* SearchLine() const { return m_pSearchLine; }
    GUI::CComboBox* TagCombo() const { return m_pTagCombo; }
    QGridLayout* TileGrid() const { return m_pGrid; }
    QScrollArea* PresetsScrollArea() const { return m_pPresetsScrollArea; }

    // --- previews and selection ----------------------------------------------
    void LabelClicked(TavPresetGroupBox* tile);
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    TavPresetGroupBox* GetSelectedPresetGroupBox() const;
    TavPresetGroupBox* GetPresetGroupBox(unsigned index) const;
    TavPresetGroupBox* GetPresetGroupBoxByTitle(const QString& title) const;
    void CreateAllPreviews(bool useTimer);
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();
    void ResetAllPresets();
    bool IsPreviewTimerActive() const { return m_PreviewTimer.isActive(); }
    // The main window pauses the ticks while it renders for a preset.
    void PausePreviewTimer() { m_PreviewTimer.stop(); }
    void ResumePreviewTimer() { m_PreviewTimer.start(20); }

    // --- shared settings pushed into every preset -------------------------------
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw, int c0, int c1,
                             int c2, int c3);
    void SetAllFilmTypes(int typ);
    void SetAllGreyScale(float colour, float saturation);

    // --- project ------------------------------------------------------------
    void SaveProject(QSettings& settings, const QString& dataFolder) const override;
    void LoadProject(QSettings& settings, const QString& dataFolder) override;

signals:
    void combineClicked();
    void updatePostProcessing(CPostProcessing* pPostProcessing, TavPresetGroupBox* pPresetGroupBox);
    void updatePostProcessing(CPostProcessing* pPostProcessing, TavPresetGroupBox* pPresetGroupBox, bool bPreview);

public slots:
    void GetInfoText(QString& text) override;
    void setAllVisibleStates();
    void filterButtonClicked(int index = -1);
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void labelClicked(TavPresetGroupBox* pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void copyPresetClicked(TavPresetGroupBox*, QString) {}
    void deletePresetClicked(TavPresetGroupBox*) {}

private slots:
    void createOnePreview();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void CreateTitleWidget();
    void CreateCategory(const QString& key, const QString& text);
    void Log(double since, const char* text);
    bool BelongsTo(const TavPresetGroupBox* tile, int category) const;
    bool RenderOnePending(const QString& category);

    QVector<TavPresetGroupBox*> m_vecPresetGroupBoxes;
    QVector<SCategory> m_vecCategories;
    QStringList m_lstTags;
    GUI::QLineEditExt* m_pSearchLine = nullptr;
    GUI::CComboBox* m_pTagCombo = nullptr;
    QWidget* m_pTitleWidget = nullptr;
    QWidget* m_pGridWidget = nullptr;
    QScrollArea* m_pPresetsScrollArea = nullptr;
    QGridLayout* m_pGrid = nullptr;
    int m_iPendingVerPos = -1;
    int m_iPendingHorPos = -1;
    QString m_sInfoText;
    bool m_bAutoSelect = true;
    bool m_bFirstVisibilityPass = true;
    QTimer m_PreviewTimer;
    int m_iRunningPreviews = 0;
};

extern TavPresetsDockWidget* g_pTavPresetsDockWidget;

#endif
