// The presets dock: every filter-stack preset as a tile with a thumbnail of
// the current picture, narrowed by category, search text and search tag. A
// click on a tile makes its stack the current post-processing stack through
// the main window. The dock also stores its state in projects.
#ifndef TAVPRESETSDOCKWIDGET_H
#define TAVPRESETSDOCKWIDGET_H

#include "project/iproject.h"
#include "spresetsdockproject.h"
#include "services/tavdockwidget.h"

#include <QString>
#include <QStringList>
#include <QSize>
#include <QPointer>
#include <QTimer>
#include <QVector>

#include <functional>

class CPostProcessing;
class QGridLayout;
class QLabel;
class QResizeEvent;
class QPushButton;
class QScrollArea;
class QSettings;
class QPoint;
class TavDocument;
class TavPresetGroupBox;

namespace GUI {
class CComboBox;
class QLineEditExt;
}

class TavPresetsDockWidget : public TavDockWidget, public IProject {
    Q_OBJECT
public:
    // One category: never shown as a control; its checked and enabled states
    // and its caption with the preset count are what the dock uses.
    struct SCategory {
        QString key;
        QString text;    // the translated display text it was created with
        QString caption; // text plus the preset count
        bool checked = false;
        bool enabled = true;
    };
    static constexpr int kCategoryCount = SPresetsDockProject::kCategoryCount;

    // document: the open document whose pictures the previews and the
    // gallery render and whose own stack a tile may hold; null for a dock of
    // its own.
    TavPresetsDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                         Qt::WindowFlags flags = Qt::WindowFlags());
    ~TavPresetsDockWidget() override;

    // Where the system presets are looked for; empty: the installation's
    // "settings" folder. The folder path ends in "/".
    static void SetSystemPresetFolder(const QString &folder);
    static QString SystemPresetFolder();
    // The preset prefix of add-on slot i (0..127); an empty text for a slot
    // that is not valid or has no presets. Without a hook there are none.
    using AddonPrefixHook = std::function<QString(int)>;
    static void SetAddonPrefixHook(AddonPrefixHook hook);
    static QString UserPresetFolder();
    static QString AddonPresetFolder();

    // --- discovery (construction) -----------------------------------------
    static QStringList getPresetsFromFolder(const QString &folder, const QString &nameFilter);
    TavPresetGroupBox *CreateTavPresetGroupBox(const QString &path, bool editable);
    void createNewPresetFromFilePath(const QString &FilePath);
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
    const QStringList &TagList() const { return m_lstTags; }
    GUI::QLineEditExt *SearchLine() const { return m_pSearchLine; }
    GUI::CComboBox *TagCombo() const { return m_pTagCombo; }
    QGridLayout *TileGrid() const { return m_pGrid; }
    QScrollArea *PresetsScrollArea() const { return m_pPresetsScrollArea; }

    // --- previews and selection ----------------------------------------------
    void LabelClicked(TavPresetGroupBox *tile);
    void SelectFirstVisiblePreset();
    void ScrollToActivePreset();
    TavPresetGroupBox *GetSelectedPresetGroupBox() const;
    TavPresetGroupBox *GetPresetGroupBox(unsigned index) const;
    TavPresetGroupBox *GetPresetGroupBoxByTitle(const QString &title) const;
    void CreateAllPreviews(bool useTimer);
    // CreateAllPreviews(true) after an operation that changed neither the
    // picture nor a stack (a saved result): the tiles whose thumbnails are
    // drawn keep them; the selected tile, when it waits, is drawn at once and
    // the others that wait follow on the timer.
    void ResumeAllPreviews();
    // For a photo just opened: the highlighted preset's stack is processed
    // into the main preview first; the tiles show that picture, scaled,
    // until their own thumbnails are drawn, and those are drawn from the
    // event loop once `shown` (the main preview's picture) has painted: the
    // highlighted tile first, then the others tick by tick. A preview not on
    // screen, or one that has not painted within a quarter second, does not
    // hold them back.
    void CreateAllPreviewsAfterShown(QLabel *shown);
    // True while the tiles wait for the main preview's paint.
    bool ArePreviewsWaitingForPaint() const;
    void StopAllPreviews();
    void ClearAllPreviews();
    void SetAllPresetsCalculated();
    void ResetAllPresets();
    // A new, empty document: every tile starts from its preset file again
    // (what the last document changed on the stack it stood on stays with
    // that document), and the thumbnails go.
    void OnDocumentCleared();
    // The tiles' previews are under way: the timer ticks, or the tiles wait
    // for the main preview's paint.
    bool IsPreviewTimerActive() const { return m_PreviewTimer.isActive() || ArePreviewsWaitingForPaint(); }
    // The selected tile's thumbnail after an edit of its stack: drawn on the
    // next tick after the main preview, ahead of the other tiles (moves
    // closer together than a tick draw it once); at once while the dock is
    // hidden, where no tick draws.
    void RenderSelectedSoon(TavPresetGroupBox *tile);
    // The main window pauses the ticks while it renders for a preset.
    void PausePreviewTimer() { m_PreviewTimer.stop(); }
    // Tiles that wait for the main preview's paint go on waiting.
    void ResumePreviewTimer()
    {
        if (!ArePreviewsWaitingForPaint())
            m_PreviewTimer.start(20);
    }

    // --- user preset files, import, export ------------------------------------
    // The next free user preset file of the folder: the highest numeric name
    // + 1 (names without a number are passed over), and never a name that
    // exists already.
    static QString NextUserPresetPath(const QString &folder);
    // The options' "Sicherheitsabfragen immer anzeigen" (on without options).
    static bool AskSafetyQuestions();
    // Adds 1 to a usage counter when the main window keeps them.
    static void CountUsage(const char *key);
    // 0 importable, 1..3 a header key missing, 4 incompatible, 5 already
    // present, 6 an add-on's file. Reads only.
    int CheckSettingsImportable(const QString &path) const;
    // The file's version number; false when a version key is missing. Each
    // part is bounded, so no crafted value wraps into an older version.
    static bool ReadVersionNumber(const QSettings &settings, int &family, qint64 &number);
    static constexpr qint64 kProgramVersion = 22302756;
    // Folder dialogs (tests answer them); empty: the platform dialog.
    static std::function<QString(QWidget *, const QString &, const QString &)> s_ExistingDirectory;
    // The last import report (rich text), for tests.
    const QString &LastImportReport() const { return m_sLastImportReport; }

    // --- HTML gallery ------------------------------------------------------------
    struct SGalleryPage {
        QString title;       // product name and title suffix
        QString galleryWord; // "Gallery", translated
        QString category;    // category word as used in the folder names
        QString cameraLine;  // empty: no camera line
        QString footerUrl;
        QString dateText;
        QStringList files; // image file names: the source first, then one per preset
    };
    static QString GalleryPageText(const SGalleryPage &page);
    static QString HtmlEscaped(const QString &text);
    // One plain file-name part: no separators, control or reserved characters.
    static QString SafeFileNamePart(const QString &text);
    // Writes the page; false (nothing to open) when the file cannot be written.
    static bool WriteGalleryPage(const QString &path, const QString &text);
    // The maker's web address in the page footer.
    QString GalleryHomepage() const;

    // --- variants browser ------------------------------------------------------
    static constexpr int kBrowserSlots = 512;
    static constexpr int kBrowserQuestionAbove = 100;
    // Tiles offered to the browser, in dock order, at most kBrowserSlots.
    QVector<int> BrowserList() const;
    // The current result for the browser and the gallery (tests supply one).
    using ResultBufferHook = std::function<unsigned short *(int *, int *)>;
    static void SetResultBufferHook(ResultBufferHook hook);
    // Runs the browser on the given images; returns its selection (-2, -1 or
    // an index). Tests answer it; empty: the main window's browser.
    using BrowserHook =
        std::function<int(const QVector<unsigned char *> &, const QVector<QSize> &, const QStringList &, int)>;
    static void SetBrowserHook(BrowserHook hook);
    // Bytes the browser may hold at once: a share of the available memory.
    static qint64 BrowserMemoryBudget();

    // --- shared settings pushed into every preset -------------------------------
    void SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw, int c0, int c1,
                             int c2, int c3);
    void SetAllFilmTypes(int typ);
    void SetAllGreyScale(float colour, float saturation);

    // --- project ------------------------------------------------------------
    void SaveProject(QSettings &settings, const QString &dataFolder) const override;
    void LoadProject(QSettings &settings, const QString &dataFolder) override;
    // The dock's project keys as the controls hold them (the preset files
    // are written beside them).
    SPresetsDockProject ToProjectState() const;
    // The document's own stack while it stands for the tile's and is the
    // one shown, else null.
    CPostProcessing *OwnStackOf(const TavPresetGroupBox *tile) const;
    // The tile's preset as a user's save, copy or export stores it: with the
    // filters of the document's own stack while that stands for the tile.
    CPostProcessing StackToStore(const TavPresetGroupBox *tile) const;

signals:
    void combineClicked();
    void updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox);
    void updatePostProcessing(CPostProcessing *pPostProcessing, TavPresetGroupBox *pPresetGroupBox, bool bPreview);

public slots:
    void GetInfoText(QString &text) override;
    void setAllVisibleStates();
    void filterButtonClicked(int index = -1);
    void updateSearchFilterList();
    void filterTagComboBoxIndexChanged(int index);
    void labelClicked(TavPresetGroupBox *pPresetGroupBox);
    void resetLabelHighlights();
    void resetCalculatedStates();
    void copyPresetClicked(TavPresetGroupBox *pPresetGroupBox, QString DisplayName);
    void deletePresetClicked(TavPresetGroupBox *pPresetGroupBox);
    QString createNewPresetFilePath();
    void importButtonClicked();
    void exportButtonClicked();
    void galleryButtonClicked();
    void presetBrowserButtonClicked();
    void combineButtonClicked();

private slots:
    void createOnePreview();
    void tileContextMenuRequested(const QPoint &pos);

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Docked the dock is 312 pixels wide; floating at least that.
    void showEvent(QShowEvent *event) override;

private:
    TavDocument *m_pDocument = nullptr;

    void CreateTitleWidget();
    void CreateCategory(const QString &key, const QString &text);
    void Log(double since, const char *text);
    bool BelongsTo(const TavPresetGroupBox *tile, int category) const;
    bool RenderOnePending(const QString &category);
    // Stops the previews, highlights the tile to be current and marks every
    // tile pending; returns the highlighted tile (none without tiles).
    TavPresetGroupBox *RestartPreviews();
    void ApplyPendingScrollPositions();
    void StartPreviewsAfterPaint();
    void StopWaitingForPaint();
    class CPaintWatch;

    void ReportFileError(const QString &title, const QString &path);
    bool AskToCancel(const QString &text);
    QString DialogStartFolder() const;
    TavPresetGroupBox *LastHighlightedTile() const;
    // Toggles the main preview's preview-mode switch, as its button would
    // (the browser and the gallery render their variants in preview mode).
    void TogglePreviewMode();

    static ResultBufferHook s_ResultBuffer;
    static BrowserHook s_Browser;
    QString m_sLastImportReport;
    QVector<TavPresetGroupBox *> m_vecPresetGroupBoxes;
    QVector<SCategory> m_vecCategories;
    QStringList m_lstTags;
    GUI::QLineEditExt *m_pSearchLine = nullptr;
    GUI::CComboBox *m_pTagCombo = nullptr;
    QWidget *m_pTitleWidget = nullptr;
    // The title bar: one checked button, "Preset Title", that does nothing.
    QWidget *m_pTitleBar = nullptr;
    QPushButton *m_pTitleButton = nullptr;
    QWidget *m_pGridWidget = nullptr;
    QScrollArea *m_pPresetsScrollArea = nullptr;
    QGridLayout *m_pGrid = nullptr;
    int m_iPendingVerPos = -1;
    int m_iPendingHorPos = -1;
    QString m_sInfoText;
    bool m_bAutoSelect = true;
    bool m_bFirstVisibilityPass = true;
    QTimer m_PreviewTimer;
    int m_iRunningPreviews = 0;
    QPointer<TavPresetGroupBox> m_pSoonTile;
    QTimer m_PaintWaitTimer;
    QPointer<QLabel> m_pAwaitedPaint;
    CPaintWatch *m_pPaintWatch = nullptr;
};

extern TavPresetsDockWidget *g_pTavPresetsDockWidget;

#endif
