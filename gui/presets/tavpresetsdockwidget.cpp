/*
 * Makes one tile for each preset file found and shows those that fit the checked categories and
 * the search text; a change of either runs setAllVisibleStates and then ReLayout. Choosing a tile
 * emits updatePostProcessing, which the main window turns into a calculation. Thumbnails are drawn
 * in small portions by a timer, since the tiles share one preview buffer. Loading a project leaves
 * the selection and scroll positions as pending marks, which the next start of the previews
 * applies. Projects refer to the selected tile by its index, so the order of the tiles matters.
 */
#include "tavpresetsdockwidget.h"
#include "mp_log.h"

#include "project/cprojectgeneration.h"

#include "MP_calc.h"
#include "appdata.h"
#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "installation.h"
#include "postprocessing/postprocessing.h"
#include "tavexposurelabel.h"
#include "document/tavdocument.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "services/tavicons.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "tavpresetgroupbox.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QThread>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

// Set by the constructor once its tiles exist and reset by the destructor, so users have to test
// it for null.
TavPresetsDockWidget *g_pTavPresetsDockWidget = nullptr;

namespace {

// Empty means the settings folder of the installation.
QString s_SystemFolder;
TavPresetsDockWidget::AddonPrefixHook s_AddonPrefix;
// Shared by all docks of the process: the first one made takes the flag and skips the layout of
// its first visibility pass.
bool s_bFirstVisibilityPassOfRun = true;
constexpr int kAddonSlots = 128;
constexpr int kPreviewIntervalMs = 20;
// Upper limit for the wait in StopAllPreviews.
constexpr int kStopWaitMs = 2000;
// How long the tiles of a photo just opened wait for the main preview's
// paint (a window that is not exposed paints nothing).
constexpr int kPaintWaitMs = 250;

// With 1 filled in this becomes torvalepp_v1_*.ini. A user file such as torvalepp_vu_x.ini does
// not match it, so the two groups do not overlap.
const char *const kSystemPattern = "torvalepp_v%1_*.ini";
const char *const kUserPattern = "torvalepp_vu_*.ini";

QString SystemPattern() { return QString::fromLatin1(kSystemPattern).arg(1); }

// Without a slash lastIndexOf gives -1, so mid(0) returns the whole text.
QString FileNameOf(const QString &path) { return path.mid(path.lastIndexOf('/') + 1); }

} // namespace

// --- construction and discovery ------------------------------------------------

void TavPresetsDockWidget::SetSystemPresetFolder(const QString &folder) { s_SystemFolder = folder; }

// The result ends in a slash in both cases, because callers append the file name directly.
QString TavPresetsDockWidget::SystemPresetFolder()
{
    if (!s_SystemFolder.isEmpty())
        return s_SystemFolder.endsWith('/') ? s_SystemFolder : s_SystemFolder + '/';
    return Platform::InstallationFolder() + QStringLiteral("/settings/");
}

// The constructor asks the hook and the system folder while it makes the tiles, so both have to be
// set before the dock is created.
void TavPresetsDockWidget::SetAddonPrefixHook(AddonPrefixHook hook) { s_AddonPrefix = std::move(hook); }

// Names are appended without a separator, here and in the combine window, so the folder must end
// in a slash.
QString TavPresetsDockWidget::UserPresetFolder() { return Platform::AppDataFolder(); }

QString TavPresetsDockWidget::AddonPresetFolder() { return UserPresetFolder() + QStringLiteral("Addons/settings/"); }

QStringList TavPresetsDockWidget::getPresetsFromFolder(const QString &folder, const QString &nameFilter)
{
    // Name filters compare case-sensitively, like the file system.
    QStringList names =
        QDir(folder).entryList(QStringList(nameFilter), QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
    // Character-code order, whatever the locale.
    std::sort(names.begin(), names.end());
    // Upper-case letters sort before lower-case ones: Z.ini comes before a.ini. A folder that does
    // not exist gives an empty list.
    return names;
}

// Takes a start time from MP_UI_GetActualTime and prints the whole milliseconds since then; the
// unit is part of the text passed in.
void TavPresetsDockWidget::Log(double since, const char *text)
{
    qCDebug(lcTiming, " %d%s", static_cast<int>(MP_UI_CalcTimeDifference(since)), text);
}

// Creates the tiles in a fixed order: system presets, add-ons by slot, then user presets, sorted
// by file name within each group. New presets are appended behind them.
TavPresetsDockWidget::TavPresetsDockWidget(const QString &title, QWidget *parent, TavDocument *document,
                                           Qt::WindowFlags flags)
    : TavDockWidget(title, parent, flags), IProject(), m_pDocument(document)
{
    setWindowTitle(title);
    m_bFirstVisibilityPass = s_bFirstVisibilityPassOfRun;
    s_bFirstVisibilityPassOfRun = false;

    // The dock's title bar holds one checkable button, checked, to which
    // nothing is connected.
    m_pTitleBar = new QWidget();
    m_pTitleBar->setFixedWidth(kDockWidth - 10);
    auto *titleLayout = new QVBoxLayout(m_pTitleBar);
    titleLayout->setSpacing(6);
    auto *titleRow = new QHBoxLayout();
    titleLayout->addLayout(titleRow);
    m_pTitleButton = new QPushButton(tr("Preset Title"), this);
    m_pTitleButton->setObjectName(QStringLiteral("PresetTitleButton"));
    m_pTitleButton->setCheckable(true);
    m_pTitleButton->setChecked(true);
    m_pTitleButton->setFixedHeight(24);
    titleRow->addWidget(m_pTitleButton);
    setTitleBarWidget(m_pTitleBar);

    CreateTitleWidget();
    m_pPresetsScrollArea = new QScrollArea(this);
    m_pPresetsScrollArea->setWidgetResizable(true);
    m_pPresetsScrollArea->setFrameShape(QFrame::NoFrame);
    m_pGridWidget = new QWidget(m_pPresetsScrollArea);
    m_pGrid = new QGridLayout(m_pGridWidget);
    m_pGrid->setContentsMargins(2, 2, 2, 2);
    m_pGrid->setSpacing(5);
    m_pGrid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_pPresetsScrollArea->setWidget(m_pGridWidget);
    // The tile grid scrolls in its own area, sized to the dock by ReLayout.
    ScrollArea()->setWidgetResizable(true);
    ScrollArea()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ContentLayout()->setContentsMargins(0, 0, 0, 0);
    ContentLayout()->addWidget(m_pTitleWidget);
    ContentLayout()->addWidget(m_pPresetsScrollArea);

    // System presets: without them the program cannot work.
    const QString systemFolder = SystemPresetFolder();
    double t = MP_UI_GetActualTime();
    const QStringList system = getPresetsFromFolder(systemFolder, SystemPattern());
    Log(t, " ms - System getPresetsFromFolder");
    // Ends the process after the message, so the rest of the constructor can count on at least one
    // tile.
    if (system.isEmpty()) {
        TavMessageBox box(nullptr, QMessageBox::Critical, tr("Critical error"),
                          tr("No post-processing presets found! Please reinstall..."), QString(), tr("Ok"));
        box.exec();
        std::exit(-1);
    }
    t = MP_UI_GetActualTime();
    for (const QString &name : system)
        CreateTavPresetGroupBox(systemFolder + name, false);
    Log(t, " ms - System CreatePresetGroupBoxes");

    if (s_AddonPrefix) {
        const QString addonFolder = AddonPresetFolder();
        for (int i = 0; i < kAddonSlots; ++i) {
            const QString prefix = s_AddonPrefix(i);
            // An empty prefix marks an unused slot. The loop goes on, so gaps between used slots
            // do no harm.
            if (prefix.isEmpty())
                continue;
            t = MP_UI_GetActualTime();
            const QStringList files = getPresetsFromFolder(addonFolder, prefix + QStringLiteral("*.ini"));
            Log(t, " ms - Addon getPresetsFromFolder");
            t = MP_UI_GetActualTime();
            for (const QString &name : files)
                CreateTavPresetGroupBox(addonFolder + name, true);
            Log(t, " ms - Addon CreatePresetGroupBoxes");
        }
    }

    const QString userFolder = UserPresetFolder();
    t = MP_UI_GetActualTime();
    const QStringList user = getPresetsFromFolder(userFolder, QString::fromLatin1(kUserPattern));
    Log(t, " ms - User getPresetsFromFolder");
    t = MP_UI_GetActualTime();
    for (const QString &name : user)
        CreateTavPresetGroupBox(userFolder + name, true);
    Log(t, " ms - User CreatePresetGroupBoxes");

    g_pTavPresetsDockWidget = this;
    t = MP_UI_GetActualTime();
    m_PreviewTimer.setInterval(kPreviewIntervalMs);
    connect(&m_PreviewTimer, &QTimer::timeout, this, &TavPresetsDockWidget::createOnePreview);
    m_PaintWaitTimer.setSingleShot(true);
    // The fallback when no paint arrives in time. A null pointer means the wait has already ended,
    // and then the ticks are not started from here.
    connect(&m_PaintWaitTimer, &QTimer::timeout, this, [this] {
        if (m_pAwaitedPaint.isNull())
            return;
        StopWaitingForPaint();
        m_PreviewTimer.start(kPreviewIntervalMs);
    });
    TavMainWindowAccess::ConnectPresetsDock(parent, this);
    Log(t, " ms - Presets connect");
    t = MP_UI_GetActualTime();
    // Needs the finished tiles, because the entries are collected from their tags.
    FillFilterTagComboBoxFromPresets();
    Log(t, " ms - Presets FillFilterTagComboBoxFromPresets");
    t = MP_UI_GetActualTime();
    resetLabelHighlights();
    Log(t, " ms - Presets resetLabelHighlights");
    t = MP_UI_GetActualTime();
    EnableFilterButtons();
    Log(t, " ms - Presets EnableFilterButtons");
    t = MP_UI_GetActualTime();
    setAllVisibleStates();
    Log(t, " ms - Presets setAllVisibleStates");
    // The dock also works without a document; OwnStackOf then answers null.
    if (document == nullptr)
        return;
    // The tiles' thumbnails are made from the picture: they stop before the
    // old content goes. A new, empty document starts the tiles afresh.
    connect(document, &TavDocument::documentClosed, this, &TavPresetsDockWidget::StopAllPreviews);
    connect(document, &TavDocument::documentCleared, this, &TavPresetsDockWidget::OnDocumentCleared);
}

TavPresetsDockWidget::~TavPresetsDockWidget()
{
    // Ticks and waits end before the shared buffer is released, so no render can start on it.
    StopWaitingForPaint();
    m_PreviewTimer.stop();
    CPostProcessing::DeleteBuffer();
    // A newer dock may have taken the global pointer over; then it is left alone.
    if (g_pTavPresetsDockWidget == this)
        g_pTavPresetsDockWidget = nullptr;
}

void TavPresetsDockWidget::CreateCategory(const QString &key, const QString &text)
{
    SCategory c;
    c.key = key;
    c.text = text;
    c.caption = text;
    // The vector is empty only for the first category, so "Alle" starts out checked.
    c.checked = m_vecCategories.isEmpty();
    if (MP_UI_GetShowExecuteKernelOutput()) {
        qCDebug(lcTrace, " Create Preset Category: %s", text.toLatin1().constData());
    }
    m_vecCategories.append(c);
}

void TavPresetsDockWidget::CreateTitleWidget()
{
    m_pTitleWidget = new QWidget(this);
    auto *layout = new QVBoxLayout(m_pTitleWidget);
    layout->setContentsMargins(2, 0, 2, 0);
    layout->setSpacing(2);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The order is fixed: 0 stands for all and 1 for the user's presets throughout this class, and
    // projects store the checked flags by index. The eight entries match
    // SPresetsDockProject::kCategoryCount.
    CreateCategory(QString(), tr("Alle"));
    CreateCategory(QStringLiteral("user"), tr("Benutzer"));
    CreateCategory(QStringLiteral("natural"), tr("Natürlich"));
    CreateCategory(QStringLiteral("surreal"), tr("Surreal"));
    CreateCategory(QStringLiteral("landscape"), tr("Landschaft"));
    CreateCategory(QStringLiteral("architecture"), tr("Architektur"));
    CreateCategory(QStringLiteral("portrait"), tr("Portrait"));
    CreateCategory(QStringLiteral("artistic"), tr("Künstlerisch"));

    auto *row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    m_pSearchLine = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, QStringLiteral("LineeditSearch"), this);
    m_pSearchLine->setToolTip(TavIcons::ToolTip(tr("Tooltip PP Preset Suchfilter")));
    m_pSearchLine->setMaxLength(100);
    m_pSearchLine->setFixedSize(142, 24);
    m_pSearchLine->setContextMenuPolicy(Qt::NoContextMenu);
    // Changes of the tag box also arrive here, because it writes its choice into this line.
    connect(m_pSearchLine, &QLineEdit::textChanged, this, &TavPresetsDockWidget::updateSearchFilterList);
    row->addWidget(m_pSearchLine);
    row->addSpacing(2);
    m_pTagCombo = new GUI::CComboBox(this);
    m_pTagCombo->setToolTip(TavIcons::ToolTip(tr("Tooltip PP Preset SearchTag Combobox")));
    m_pTagCombo->setMaxVisibleItems(20);
    m_pTagCombo->setFixedSize(142, 24);
    m_pTagCombo->setStyleSheet("font: 10px;");
    connect(m_pTagCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &TavPresetsDockWidget::filterTagComboBoxIndexChanged);
    row->addWidget(m_pTagCombo);
    layout->addLayout(row);
}

// Appends a hidden tile. It appears after setAllVisibleStates has judged it and ReLayout has put
// it into the grid.
TavPresetGroupBox *TavPresetsDockWidget::CreateTavPresetGroupBox(const QString &path, bool editable)
{
    auto *tile = new TavPresetGroupBox(m_pGridWidget, editable);
    tile->setToolTip(TavIcons::ToolTip(tr("tooltip Preset Groupbox")));
    tile->SetSettingsPath(path);
    // Slots run in the order of their connection: the preset goes to the main window first, then
    // the highlights are cleared. A highlight for the chosen tile must therefore be set after the
    // signal, as reloadClicked does.
    connect(tile, qOverload<TavPresetGroupBox *>(&TavPresetGroupBox::labelClicked), this,
            &TavPresetsDockWidget::labelClicked);
    connect(tile, qOverload<TavPresetGroupBox *>(&TavPresetGroupBox::labelClicked), this,
            &TavPresetsDockWidget::resetLabelHighlights);
    connect(tile, &TavPresetGroupBox::copyPresetClicked, this, &TavPresetsDockWidget::copyPresetClicked);
    connect(tile, &TavPresetGroupBox::deletePresetClicked, this, &TavPresetsDockWidget::deletePresetClicked);
    // The tile's edit operations are offered by its context menu.
    tile->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(tile, &QWidget::customContextMenuRequested, this, &TavPresetsDockWidget::tileContextMenuRequested);
    // Tiles share the first one's size; ReLayout works out the columns from that tile's width
    // alone.
    if (!m_vecPresetGroupBoxes.isEmpty())
        tile->setFixedSize(m_vecPresetGroupBoxes.first()->size());
    tile->hide();
    m_vecPresetGroupBoxes.append(tile);
    return tile;
}

void TavPresetsDockWidget::createNewPresetFromFilePath(const QString &FilePath)
{
    TavPresetGroupBox *tile = CreateTavPresetGroupBox(FilePath, true);
    EnableFilterButtons();
    // With "Alle" or "Benutzer" checked, a fresh visibility pass is enough. Otherwise the dock
    // switches to the user category so that the new tile is not filtered away.
    if (IsFilterButtonChecked(0) || IsFilterButtonChecked(1)) {
        setAllVisibleStates();
    } else {
        // Without this the switch could select the first visible preset and start a calculation
        // that the new tile's selection below would replace at once.
        m_bAutoSelect = false;
        SelectFilterButton(1);
        m_bAutoSelect = true;
    }
    // Selects the new tile through its signal; the second argument leaves out the question.
    tile->reloadClicked(true, false);
    // The new tile is the last in the list, so it lies at the lower end of the grid.
    ScrollToEnd();
}

void TavPresetsDockWidget::GetInfoText(QString &text)
{
    m_sInfoText = tr("TavPresetsDockWidget torvale");
    text = m_sInfoText;
}

// --- categories, search and grid ----------------------------------------------

bool TavPresetsDockWidget::BelongsTo(const TavPresetGroupBox *tile, int category) const
{
    // Faulty tiles belong to no category, not even 0, so captions do not count them. The index
    // must lie within m_vecCategories; it is not tested here.
    if (tile->m_bFaulty)
        return false;
    if (category == 0)
        return true;
    return tile->m_pPostProcessing->GetCategory() == m_vecCategories[category].key;
}

// A tile is visible when one checked category holds it and, with a search text, one of its texts
// matches too. The result goes into m_bVisible, which layout and selection read later.
void TavPresetsDockWidget::setAllVisibleStates()
{
    const QString text = m_pSearchLine->text();
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        // ReLayout shows tiles but does not hide any, so all are hidden beforehand.
        tile->hide();
        bool visible = false;
        if (IsFilterButtonChecked(0)) {
            visible = !tile->m_bFaulty;
        } else {
            for (int i = 1; i < m_vecCategories.size() && !visible; ++i)
                visible = m_vecCategories[i].checked && BelongsTo(tile, i);
        }
        if (visible && !text.isEmpty()) {
            const CPostProcessing *pp = tile->m_pPostProcessing;
            // Searches the name, the stored tag and the translated tag, so "port" finds a preset
            // tagged "Portrait, warm" whatever its name.
            visible = pp->GetDisplayNameWithCategory().contains(text, Qt::CaseInsensitive) ||
                      pp->GetSearchTag().contains(text, Qt::CaseInsensitive) ||
                      pp->GetSearchTagText().contains(text, Qt::CaseInsensitive);
        }
        tile->m_bVisible = visible;
    }
    // Leaves the tiles hidden for now; a later layout, for example from resizeEvent, shows them by
    // the flags set above.
    if (m_bFirstVisibilityPass) {
        m_bFirstVisibilityPass = false;
        return;
    }
    ReLayout();
}

// Checks exactly one category and drops the others. An index outside the list leaves the checked
// flags as they are and refreshes the visibility.
void TavPresetsDockWidget::filterButtonClicked(int index)
{
    const bool sent = index >= 0 && index < m_vecCategories.size();
    // Category 0 keeps the search text, because updateSearchFilterList switches to it in order to
    // search through all presets.
    if (sent && index != 0)
        ClearSearchFilter();
    if (sent)
        for (int i = 0; i < m_vecCategories.size(); ++i)
            m_vecCategories[i].checked = (i == index);
    setAllVisibleStates();
    if (!sent)
        return;
    // A selection that is still visible is kept and scrolled into view. Otherwise the first
    // visible preset is chosen, which starts its calculation.
    TavPresetGroupBox *selected = GetSelectedPresetGroupBox();
    if (selected && selected->m_bVisible)
        ScrollToActivePreset();
    else
        SelectFirstVisiblePreset();
}

void TavPresetsDockWidget::EnableFilterButtons()
{
    // Starts at 1: whether "Alle" can be used does not depend on what it holds.
    for (int i = 1; i < m_vecCategories.size(); ++i) {
        m_vecCategories[i].enabled = std::any_of(m_vecPresetGroupBoxes.cbegin(), m_vecPresetGroupBoxes.cend(),
                                                 [&](const TavPresetGroupBox *t) { return BelongsTo(t, i); });
    }
    UpdateFilterButtonsTexts();
}

void TavPresetsDockWidget::UpdateFilterButtonsTexts()
{
    for (int i = 0; i < m_vecCategories.size(); ++i) {
        const auto count = std::count_if(m_vecPresetGroupBoxes.cbegin(), m_vecPresetGroupBoxes.cend(),
                                         [&](const TavPresetGroupBox *t) { return BelongsTo(t, i); });
        SCategory &c = m_vecCategories[i];
        // Three portraits give "Portrait: 3"; a category without presets shows its bare text.
        c.caption = count > 0 ? c.text + QStringLiteral(": %1").arg(count) : c.text;
    }
}

QString TavPresetsDockWidget::GetActiveCategoryName() const
{
    QString name;
    // A loaded project can leave several categories checked; the last of them then gives the name.
    for (const SCategory &c : m_vecCategories)
        if (c.checked)
            name = c.text;
    return name;
}

QString TavPresetsDockWidget::GetCategoryName(int index) const
{
    return index >= 0 && index < m_vecCategories.size() ? m_vecCategories[index].text : QString();
}

void TavPresetsDockWidget::SelectFilterButton(int index)
{
    if (index >= 0 && index < m_vecCategories.size())
        filterButtonClicked(index);
}

// An index outside the list answers false, so ToProjectState may ask for its full fixed range.
bool TavPresetsDockWidget::IsFilterButtonChecked(int index) const
{
    return index >= 0 && index < m_vecCategories.size() && m_vecCategories[index].checked;
}

bool TavPresetsDockWidget::IsFilterButtonEnabled(int index) const
{
    return index >= 0 && index < m_vecCategories.size() && m_vecCategories[index].enabled;
}

QString TavPresetsDockWidget::FilterButtonCaption(int index) const
{
    return index >= 0 && index < m_vecCategories.size() ? m_vecCategories[index].caption : QString();
}

void TavPresetsDockWidget::FillFilterTagComboBoxFromPresets()
{
    // Rebuilding the list would otherwise emit index changes, and each would write into the search
    // line.
    const QSignalBlocker block(m_pTagCombo);
    // Runs parallel to the combo box: entry i of the box puts text i into the search line. The
    // first two entries hold no tag and have empty texts.
    m_lstTags = QStringList{QString(), QString()};
    m_pTagCombo->clear();
    m_pTagCombo->addItem(tr("SearchTag Benutzer"));
    m_pTagCombo->addItem(tr("SearchTag leer"));
    // Each whole tag, then each of its terms, every text once. A tag is a
    // comma list ("Portrait, warm"); a term may hold several words
    // ("Lokaler Kontrast", "Black & White"), so it is split at the commas
    // only: "and" or "&" never becomes an entry of its own.
    const QIcon whole = QIcon::fromTheme(QStringLiteral("AddonItem"), QIcon());
    const QIcon part = QIcon::fromTheme(QStringLiteral("AddonItemPart"), QIcon());
    for (const TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        // The tag in the user's language; the stored one still matches.
        const QString tag = tile->m_pPostProcessing->GetSearchTagText();
        if (tag.isEmpty())
            continue;
        // For a first tag "Portrait, warm" the list gets "Portrait, warm" at 2, "Portrait" at 3
        // and "warm" at 4. A later tag "warm" adds nothing.
        if (!m_lstTags.contains(tag)) {
            m_lstTags.append(tag);
            m_pTagCombo->addItem(whole, tag);
        }
        for (const QString &piece : tag.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
            const QString term = piece.trimmed();
            if (term.isEmpty() || m_lstTags.contains(term))
                continue;
            m_lstTags.append(term);
            m_pTagCombo->addItem(part, term);
        }
    }
    // Entry 1 stands for an empty search.
    m_pTagCombo->setCurrentIndex(1);
}

// Empties both controls without their signals, so the caller has to refresh the visibility itself,
// as filterButtonClicked does.
void TavPresetsDockWidget::ClearSearchFilter()
{
    {
        const QSignalBlocker block(m_pSearchLine);
        m_pSearchLine->clear();
    }
    const QSignalBlocker block(m_pTagCombo);
    m_pTagCombo->setCurrentIndex(1);
}

void TavPresetsDockWidget::updateSearchFilterList()
{
    const QString text = m_pSearchLine->text();
    // A search runs over all categories. Automatic selection is off meanwhile, so that typing a
    // letter does not start calculating another preset.
    if (!IsFilterButtonChecked(0) && !text.isEmpty()) {
        m_bAutoSelect = false;
        filterButtonClicked(0);
        m_bAutoSelect = true;
    }
    {
        const QSignalBlocker block(m_pTagCombo);
        int entry = 1;
        if (!text.isEmpty()) {
            // The search skips the two entries without a tag. With the tags above, "warm" selects
            // entry 4, "war" is found nowhere and gives 0 for a text of the user's own, and an
            // empty line gives 1.
            const int found = m_lstTags.indexOf(text, 2);
            entry = found >= 2 ? found : 0;
        }
        m_pTagCombo->setCurrentIndex(entry);
    }
    setAllVisibleStates();
}

void TavPresetsDockWidget::filterTagComboBoxIndexChanged(int index)
{
    if (index < 0 || index >= m_lstTags.size())
        return;
    // The filtering follows from the line's textChanged. Entries 0 and 1 hold empty texts and so
    // clear a search.
    m_pSearchLine->setText(m_lstTags[index]);
}

// A docked dock has one column. Floating at 900 with tiles of 280 the step is 288, which gives 3;
// at 200 the division gives 0 and is raised to 1.
int TavPresetsDockWidget::ColumnCount(bool floating, int dockWidth, int tileWidth)
{
    if (!floating)
        return 1;
    // A dock narrower than one tile still shows one column.
    const int step = tileWidth + 8;
    return step > 0 ? std::max(1, dockWidth / step) : 1;
}

void TavPresetsDockWidget::ReLayout()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    // Taking a tile out of the layout does not hide it; setAllVisibleStates has done that for
    // tiles that drop out.
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        m_pGrid->removeWidget(tile);
    const int columns = ColumnCount(isFloating(), width(), m_vecPresetGroupBoxes.first()->width());
    int j = 0;
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        tile->setVisible(true);
        // j counts visible tiles only, so hidden ones leave no gaps. With 3 columns the fifth
        // visible tile has j = 4 and lands in row 1, column 1.
        m_pGrid->addWidget(tile, j / columns, j % columns);
        ++j;
    }
    m_pGrid->setVerticalSpacing(20);
    if (width() - 12 > 0)
        m_pPresetsScrollArea->setFixedWidth(width() - 12);
    // A dock 600 high with a title of 30 leaves 515 when docked and 540 when floating. A result of
    // zero or less is ignored, and the area keeps its last height.
    const int h = height() - m_pTitleWidget->height() - 55 + (isFloating() ? 25 : 0);
    if (h > 0)
        m_pPresetsScrollArea->setFixedHeight(h);
}

void TavPresetsDockWidget::resizeEvent(QResizeEvent *event)
{
    // The base class goes first; the number of columns then follows from the new width.
    TavDockWidget::resizeEvent(event);
    ReLayout();
}

void TavPresetsDockWidget::showEvent(QShowEvent *event)
{
    if (isVisible()) {
        if (isFloating()) {
            setMinimumWidth(kDockWidth);
            // setFixedWidth in the docked case also sets the maximum, so it has to be lifted here
            // before a floating dock can grow to several columns.
            setMaximumWidth(QWIDGETSIZE_MAX);
        } else {
            setFixedWidth(kDockWidth);
        }
    }
    if (ContentWidget())
        ContentWidget()->resize(ContentWidget()->sizeHint());
    TavDockWidget::showEvent(event);
}

void TavPresetsDockWidget::ScrollToStart()
{
    m_pPresetsScrollArea->horizontalScrollBar()->setValue(0);
    m_pPresetsScrollArea->verticalScrollBar()->setValue(0);
}

void TavPresetsDockWidget::ScrollToEnd()
{
    m_pPresetsScrollArea->verticalScrollBar()->setValue(m_pPresetsScrollArea->verticalScrollBar()->maximum());
}

// --- previews and selection -----------------------------------------------------

void TavPresetsDockWidget::labelClicked(TavPresetGroupBox *pPresetGroupBox)
{
    // The signal with two arguments reports a user's choice. The one with three asks for a
    // calculation: true for the tile's thumbnail, false for the main picture.
    emit updatePostProcessing(pPresetGroupBox->m_pPostProcessing, pPresetGroupBox);
}

void TavPresetsDockWidget::LabelClicked(TavPresetGroupBox *tile)
{
    // Selects a tile from code. The highlight is set last, so that handlers of the signal cannot
    // leave it cleared.
    resetLabelHighlights();
    emit updatePostProcessing(tile->m_pPostProcessing, tile);
    tile->SetLabelHighlight(true);
}

void TavPresetsDockWidget::resetLabelHighlights()
{
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->SetLabelHighlight(false);
}

// The flag marks the tile that RestartPreviews is to highlight; clearing it drops a selection
// remembered from a project.
void TavPresetsDockWidget::resetCalculatedStates()
{
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bCalculated = false;
}

void TavPresetsDockWidget::SelectFirstVisiblePreset()
{
    if (!m_bAutoSelect)
        return;
    // Takes the first visible tile in list order. With none visible the old selection stays
    // untouched.
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        if (!tile->m_bVisible)
            continue;
        resetCalculatedStates();
        resetLabelHighlights();
        tile->SetLabelHighlight(true);
        labelClicked(tile);
        ScrollToActivePreset();
        return;
    }
}

void TavPresetsDockWidget::ScrollToActivePreset()
{
    if (m_vecPresetGroupBoxes.isEmpty())
        return;
    // The first tile serves as the target when no highlighted tile is visible.
    TavPresetGroupBox *target = m_vecPresetGroupBoxes.first();
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->m_bVisible && tile->IsLabelHighlighted()) {
            target = tile;
            break;
        }
    m_pPresetsScrollArea->ensureWidgetVisible(target, 50, 50);
}

TavPresetGroupBox *TavPresetsDockWidget::GetSelectedPresetGroupBox() const
{
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->IsLabelHighlighted())
            return tile;
    return nullptr;
}

TavPresetGroupBox *TavPresetsDockWidget::GetPresetGroupBox(unsigned index) const
{
    // A negative number passed in turns into a very large unsigned one and gives null like any
    // other index past the end.
    return index < unsigned(m_vecPresetGroupBoxes.size()) ? m_vecPresetGroupBoxes[int(index)] : nullptr;
}

TavPresetGroupBox *TavPresetsDockWidget::GetPresetGroupBoxByTitle(const QString &title) const
{
    // Compares with the name as the user reads it, not with title(), where "&" is doubled. Of
    // several equal names the first tile is returned.
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        if (tile->PresetName() == title)
            return tile;
    return nullptr;
}

// Common start of the three ways to draw the thumbnails: stops what is running, settles the
// highlight, marks all tiles as not drawn and returns the tile to begin with, or null without
// tiles.
TavPresetGroupBox *TavPresetsDockWidget::RestartPreviews()
{
    StopAllPreviews();
    if (m_vecPresetGroupBoxes.isEmpty())
        return nullptr;
    bool anyCalculated = false;
    // LoadProject leaves the selected tile marked as calculated, and here the mark becomes a
    // highlight. Without a mark the first visible tile is highlighted.
    for (int i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        if (m_vecPresetGroupBoxes[i]->m_bCalculated) {
            m_vecPresetGroupBoxes[i]->SetLabelHighlight(true);
            anyCalculated = true;
        }
    if (!anyCalculated)
        for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
            if (tile->m_bVisible) {
                tile->SetLabelHighlight(true);
                break;
            }
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewDone = false;
    // Drops a single render asked for earlier; all tiles are pending now anyway.
    m_pSoonTile.clear();
    // With no highlight at all the first tile is the one to begin with.
    int s = 0;
    for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i)
        if (m_vecPresetGroupBoxes[i]->IsLabelHighlighted())
            s = i;
    return m_vecPresetGroupBoxes[s];
}

// Scroll bars limit a value to their current range, so positions from a project wait until the
// previews start. Each is used once; -1 means none is waiting.
void TavPresetsDockWidget::ApplyPendingScrollPositions()
{
    if (m_iPendingVerPos >= 0) {
        m_pPresetsScrollArea->verticalScrollBar()->setValue(m_iPendingVerPos);
        m_iPendingVerPos = -1;
    }
    if (m_iPendingHorPos >= 0) {
        m_pPresetsScrollArea->horizontalScrollBar()->setValue(m_iPendingHorPos);
        m_iPendingHorPos = -1;
    }
}

// Without the timer all thumbnails are requested before this returns. With it only the highlighted
// one is, and the ticks draw the rest. The main picture is requested last in both cases.
void TavPresetsDockWidget::CreateAllPreviews(bool useTimer)
{
    TavPresetGroupBox *first = RestartPreviews();
    if (first == nullptr)
        return;
    if (!useTimer) {
        for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
            emit updatePostProcessing(tile->m_pPostProcessing, tile, true);
            tile->m_bPreviewDone = true;
        }
    } else {
        emit updatePostProcessing(first->m_pPostProcessing, first, true);
        first->m_bPreviewDone = true;
    }
    emit updatePostProcessing(first->m_pPostProcessing, first, false);
    if (useTimer)
        m_PreviewTimer.start(kPreviewIntervalMs);
    ApplyPendingScrollPositions();
}

// Continues after an interruption without drawing finished thumbnails again.
void TavPresetsDockWidget::ResumeAllPreviews()
{
    // Copied beforehand, because RestartPreviews clears the flags of all tiles; they are put back
    // below.
    QVector<bool> drawn;
    drawn.reserve(m_vecPresetGroupBoxes.size());
    for (const TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        drawn.append(tile->m_bPreviewDone);
    TavPresetGroupBox *first = RestartPreviews();
    if (first == nullptr)
        return;
    for (int i = 0; i < m_vecPresetGroupBoxes.size() && i < drawn.size(); ++i)
        m_vecPresetGroupBoxes[i]->m_bPreviewDone = drawn[i];
    if (!first->m_bPreviewDone) {
        emit updatePostProcessing(first->m_pPostProcessing, first, true);
        first->m_bPreviewDone = true;
    }
    emit updatePostProcessing(first->m_pPostProcessing, first, false);
    // The timer starts only if a thumbnail is still missing.
    if (std::any_of(m_vecPresetGroupBoxes.cbegin(), m_vecPresetGroupBoxes.cend(),
                    [](const TavPresetGroupBox *t) { return !t->m_bPreviewDone; }))
        m_PreviewTimer.start(kPreviewIntervalMs);
    ApplyPendingScrollPositions();
}

// Lets the tiles start once the watched preview has painted.
class TavPresetsDockWidget::CPaintWatch : public QObject {
public:
    explicit CPaintWatch(TavPresetsDockWidget *dock) : QObject(dock), m_pDock(dock) {}
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The filter runs before the paint: the tiles' first tick is queued
        // behind it.
        if (event->type() == QEvent::Paint)
            QMetaObject::invokeMethod(m_pDock, &TavPresetsDockWidget::StartPreviewsAfterPaint, Qt::QueuedConnection);
        // Passes the event on: the filter watches the paint and does not swallow it.
        return QObject::eventFilter(watched, event);
    }

private:
    TavPresetsDockWidget *m_pDock;
};

void TavPresetsDockWidget::CreateAllPreviewsAfterShown(QLabel *shown)
{
    TavPresetGroupBox *first = RestartPreviews();
    if (first == nullptr)
        return;
    // The photo's result first: the highlighted preset's stack is processed
    // into the main preview before any thumbnail.
    emit updatePostProcessing(first->m_pPostProcessing, first, false);
    // The main window's calculation restarted the ticks when it ended; they
    // start below.
    m_PreviewTimer.stop();
    // Until their own thumbnails are drawn the tiles show the new photo as
    // the main preview shows it, never the previous photo's thumbnails or
    // empty frames. Tiles of one size share one scaled picture.
    const QPixmap picture = shown ? shown->pixmap() : QPixmap();
    if (!picture.isNull()) {
        // A default QSize is invalid and differs from any label's size, so the first tile makes
        // the first scaled picture.
        QSize size;
        QPixmap scaled;
        for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
            if (tile->m_pLabel->size() != size) {
                size = tile->m_pLabel->size();
                scaled = picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
            }
            tile->m_pLabel->setPixmap(scaled);
        }
    }
    // The highlighted tile is drawn on the first tick, ahead of the others.
    m_pSoonTile = first;
    ApplyPendingScrollPositions();
    // A missing or hidden preview will not paint, so there is nothing to wait for.
    if (shown == nullptr || !shown->isVisible()) {
        m_PreviewTimer.start(kPreviewIntervalMs);
        return;
    }
    if (m_pPaintWatch == nullptr)
        m_pPaintWatch = new CPaintWatch(this);
    // A non-null pointer is the sign that a paint is awaited; both ways of ending the wait test
    // it.
    m_pAwaitedPaint = shown;
    shown->installEventFilter(m_pPaintWatch);
    m_PaintWaitTimer.start(kPaintWaitMs);
}

bool TavPresetsDockWidget::ArePreviewsWaitingForPaint() const { return !m_pAwaitedPaint.isNull(); }

// Ends timer, event filter and pointer together. It may be called when nothing is awaited.
void TavPresetsDockWidget::StopWaitingForPaint()
{
    m_PaintWaitTimer.stop();
    if (QLabel *shown = m_pAwaitedPaint.data())
        shown->removeEventFilter(m_pPaintWatch);
    m_pAwaitedPaint.clear();
}

void TavPresetsDockWidget::StartPreviewsAfterPaint()
{
    // A stop or a restart since the paint was awaited has the last word.
    if (m_pAwaitedPaint.isNull())
        return;
    StopWaitingForPaint();
    // The first tick comes as soon as the event loop is free; createOnePreview then sets the
    // normal interval again.
    m_PreviewTimer.start(0);
}

void TavPresetsDockWidget::RenderSelectedSoon(TavPresetGroupBox *tile)
{
    if (tile == nullptr)
        return;
    // Ticks do not draw in a hidden dock, so the tile is rendered at once.
    if (!isVisible()) {
        tile->UpdatePostProcessingInternal();
        return;
    }
    // Several calls between two ticks lead to one render, for the tile named last. A running timer
    // is not restarted, so frequent calls cannot put the tick off.
    m_pSoonTile = tile;
    if (!m_PreviewTimer.isActive())
        m_PreviewTimer.start(kPreviewIntervalMs);
}

// Draws the first pending tile of the category and says whether there was one; an empty category
// accepts any tile.
bool TavPresetsDockWidget::RenderOnePending(const QString &category)
{
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        if (tile->m_bPreviewDone)
            continue;
        if (!category.isEmpty() && tile->m_pPostProcessing->GetCategory() != category)
            continue;
        tile->UpdatePostProcessingInternal();
        // Set even when the render produced no picture, so a failing preset is not tried again on
        // each tick.
        tile->m_bPreviewDone = true;
        m_PreviewTimer.start(kPreviewIntervalMs);
        return true;
    }
    return false;
}

void TavPresetsDockWidget::createOnePreview()
{
    // The tiles share one preview buffer: a tick reached from inside a
    // render (through event processing) must not start a second one.
    if (m_iRunningPreviews > 0)
        return;
    // Nor may one start inside the main preview's calculation (whose
    // progress report processes events): the next tick tries again.
    if (CPostProcessing::IsCalculatingOnThisThread())
        return;
    // Nor inside an operation that reports its progress (an open, a merge,
    // a save: their reports process events), which the user waits for and
    // the tiles would hold up; the ticks go on at their pace and draw once
    // it is done.
    if (TavProgressThread::Instance() != nullptr) {
        m_PreviewTimer.start(kPreviewIntervalMs);
        return;
    }
    // Counts the render for StopAllPreviews and for the test at the top. The destructor of the
    // helper lowers the count on every way out.
    ++m_iRunningPreviews;
    struct Lower {
        int &n;
        ~Lower() { --n; }
    } lower{m_iRunningPreviews};
    // The timer keeps running, so drawing goes on once the dock is visible again.
    if (!isVisible())
        return;
    if (TavPresetGroupBox *soon = m_pSoonTile.data()) {
        // Cleared before the render, so a request that arrives during it is kept for the next
        // tick.
        m_pSoonTile.clear();
        soon->UpdatePostProcessingInternal();
        soon->m_bPreviewDone = true;
        m_PreviewTimer.start(kPreviewIntervalMs);
        return;
    }
    QString category;
    // Stays empty when "Alle" is the checked category, so the search below then takes any tile.
    for (int i = 1; i < m_vecCategories.size(); ++i)
        if (m_vecCategories[i].checked) {
            category = m_vecCategories[i].key;
            break;
        }
    // Tiles of the checked category come first. The second call takes any pending tile, so one
    // tick draws up to two and the other categories advance as well.
    RenderOnePending(category);
    RenderOnePending(QString());
    // Nothing left to render: the timer has no more work.
    const bool pending = std::any_of(m_vecPresetGroupBoxes.cbegin(), m_vecPresetGroupBoxes.cend(),
                                     [](const TavPresetGroupBox *t) { return !t->m_bPreviewDone; });
    // Needed because RenderOnePending has started the timer again after its render.
    if (!pending)
        m_PreviewTimer.stop();
}

void TavPresetsDockWidget::StopAllPreviews()
{
    QElapsedTimer clock;
    clock.start();
    StopWaitingForPaint();
    m_PreviewTimer.stop();
    // Waits for a render in progress, but no longer than kStopWaitMs.
    while (m_iRunningPreviews > 0 && clock.elapsed() < kStopWaitMs)
        QThread::yieldCurrentThread();
}

// Empties the pictures and leaves the done flags as they are, so it does not by itself cause new
// thumbnails.
void TavPresetsDockWidget::ClearAllPreviews()
{
    StopWaitingForPaint();
    m_PreviewTimer.stop();
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->ClearLabel();
}

// Declares the thumbnails finished without drawing them; a tick or ResumeAllPreviews then finds
// nothing pending.
void TavPresetsDockWidget::SetAllPresetsCalculated()
{
    StopWaitingForPaint();
    m_PreviewTimer.stop();
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes)
        tile->m_bPreviewDone = true;
}

void TavPresetsDockWidget::OnDocumentCleared()
{
    const qint64 start = MP_UI_GetActualTime();
    ResetAllPresets();
    qCDebug(lcTiming).noquote()
        << QString("m_pPresetsDockWidget->ResetAllPresets() -> %1 ms").arg(MP_UI_GetActualTime() - start);
    ClearAllPreviews();
}

// Unsaved edits are lost: each stack is read again from the path it is bound to. LoadProject
// therefore restores that path after reading a project's file.
void TavPresetsDockWidget::ResetAllPresets()
{
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        tile->m_pPostProcessing->FromSettings();
        tile->SetReloadButtonEnabledState(false);
    }
}

// --- shared settings --------------------------------------------------------------

void TavPresetsDockWidget::SetAllStructureData(int type, float v0, float v1, float v2, float v3, float v4, bool sw,
                                               int c0, int c1, int c2, int c3)
{
    // Reaches the stacks of hidden tiles too. The tiles are not marked as changed and no thumbnail
    // is redrawn here.
    for (int i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetStructureData(type, v0, v1, v2, v3, v4, sw, c0, c1, c2, c3);
}

// Like the structure data, the film type goes to the stacks without a changed mark.
void TavPresetsDockWidget::SetAllFilmTypes(int typ)
{
    for (int i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i)
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetFilmTyp(typ);
}

void TavPresetsDockWidget::SetAllGreyScale(float colour, float saturation)
{
    // Colour and saturation are set as a pair on each stack, again without marking the tile.
    for (int i = m_vecPresetGroupBoxes.size() - 1; i >= 0; --i) {
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleColor(colour);
        m_vecPresetGroupBoxes[i]->m_pPostProcessing->SetGreyScaleSaturation(saturation);
    }
}

// --- project ------------------------------------------------------------------------

void TavPresetsDockWidget::SaveProject(QSettings &settings, const QString &projectData) const
{
    // Into the generation the project file will name.
    const QString dataFolder = CProjectGeneration::SaveFolder(projectData);
    // The dock's keys are written before the folder is examined, so they are saved even when there
    // is no data folder.
    ToProjectState().Write(settings);

    // An empty name would mean the current directory: only a real data
    // folder is cleared and written into.
    const QFileInfo folder(dataFolder);
    if (dataFolder.trimmed().isEmpty() || !folder.isDir())
        return;
    const QDir dir(folder.absoluteFilePath());
    // Only the dock's own preset files go: the data folder also holds the
    // document's files and the timeline of other participants.
    for (const QFileInfo &f : dir.entryInfoList(
             QStringList{SystemPattern(), QString::fromLatin1(kUserPattern), QStringLiteral("*_va_*.ini")},
             QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive))
        QFile::remove(f.absoluteFilePath());
    for (TavPresetGroupBox *tile : m_vecPresetGroupBoxes) {
        // The selected preset as the document shows it: with what its crops
        // and turns moved, which the document keeps apart from the tile.
        CPostProcessing *own = OwnStackOf(tile);
        // Unchanged presets are left out; on loading, a tile without a file keeps what it holds.
        // The document's own copy is written even if its tile is unchanged.
        if (!tile->IsChanged() && own == nullptr)
            continue;
        CPostProcessing *pp = own ? own : tile->m_pPostProcessing;
        // The file keeps the name of the preset it stands for, since LoadProject matches by that
        // name.
        const QString path = dir.absolutePath() + '/' + FileNameOf(pp->GetSettingsPath());
        // A preset file that could not be written keeps the save from
        // being committed.
        if (!pp->ToSettings(path, false)) {
            qCWarning(lcGui, "Project save: preset file not written: %s", qPrintable(path));
            // The loop goes on, so the remaining presets are still written and each failure is
            // logged.
            CProjectGeneration::ReportFailure(projectData);
        }
    }
}

// Answers with the document's copy when it stands for this tile and is the current stack,
// otherwise null. The copy remains the document's; callers must not delete it.
CPostProcessing *TavPresetsDockWidget::OwnStackOf(const TavPresetGroupBox *tile) const
{
    TavDocument *document = m_pDocument;
    if (document == nullptr || tile == nullptr)
        return nullptr;
    // Only while the copy is what the document shows: after another preset
    // was chosen it waits unused, and the tile is its own.
    if (document->OwnStackOrigin() != tile->m_pPostProcessing)
        return nullptr;
    CPostProcessing *own = document->OwnStack();
    return own && document->CurrentPostProcessing() == own ? own : nullptr;
}

SPresetsDockProject TavPresetsDockWidget::ToProjectState() const
{
    SPresetsDockProject r;
    r.iSelected = -1;
    // Records the index of the highlighted tile, or -1 when none is.
    for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i)
        if (m_vecPresetGroupBoxes[i]->IsLabelHighlighted())
            r.iSelected = i;
    r.iScrollVerPos = m_pPresetsScrollArea->verticalScrollBar()->value();
    r.iScrollHorPos = m_pPresetsScrollArea->horizontalScrollBar()->value();
    for (int i = 0; i < kCategoryCount; ++i)
        r.abFilterButtons[i] = IsFilterButtonChecked(i);
    r.bDocumentStack = r.iSelected >= 0 && OwnStackOf(m_vecPresetGroupBoxes[r.iSelected]) != nullptr;
    return r;
}

// Restores the dock in steps: selection and scroll positions as pending marks, then the preset
// files of the project's folder matched to the tiles, then the checked categories. Tiles without a
// matching file keep their contents.
void TavPresetsDockWidget::LoadProject(QSettings &settings, const QString &projectData)
{
    const QString dataFolder = CProjectGeneration::LoadFolder(settings, projectData);
    const SPresetsDockProject state = SPresetsDockProject::Read(settings);
    for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
        // The selection is kept as the calculated mark; RestartPreviews turns it into the
        // highlight.
        m_vecPresetGroupBoxes[i]->m_bCalculated = (i == state.iSelected);
        m_vecPresetGroupBoxes[i]->SetLabelHighlight(false);
    }
    m_iPendingVerPos = state.iScrollVerPos;
    m_iPendingHorPos = state.iScrollHorPos;

    const QString folder = dataFolder.isEmpty() ? QString() : dataFolder;
    QStringList files;
    if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
        files = QDir(folder).entryList(
            QStringList{SystemPattern(), QString::fromLatin1(kUserPattern), QStringLiteral("*_va_*.ini")},
            QDir::Files | QDir::NoDotAndDotDot | QDir::CaseSensitive);
        std::sort(files.begin(), files.end());
    }
    // Stops two user or add-on files with the same stamp from landing on the same tile.
    QVector<bool> taken(m_vecPresetGroupBoxes.size(), false);
    for (const QString &f : files) {
        const QString path = folder + '/' + f;
        int match = -1;
        if (f.contains(QLatin1String("_vu_")) || f.contains(QLatin1String("_va_"))) {
            const bool user = f.contains(QLatin1String("_vu_"));
            // Read straight from the file and cut to 32 bits for the comparison with GetTimeStamp;
            // a missing key gives 0.
            const uint32_t stamp =
                static_cast<uint32_t>(QSettings(path, QSettings::IniFormat).value("TimeStamp", 0).toLongLong());
            // Remembers the first free tile with the right stamp in case no file name fits. If
            // tiles a and b both have stamp 7, the file named like b takes b, while a file with an
            // unknown name and stamp 7 takes a.
            int stampOnly = -1;
            for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
                const TavPresetGroupBox *t = m_vecPresetGroupBoxes[i];
                if ((user && !t->m_bUserPreset) || taken[i] || t->m_pPostProcessing->GetTimeStamp() != stamp)
                    continue;
                // Copies of one preset share its stamp: the file name decides.
                if (FileNameOf(t->m_pPostProcessing->GetSettingsPath()) == f) {
                    match = i;
                    break;
                }
                if (stampOnly < 0)
                    stampOnly = i;
            }
            if (match < 0)
                match = stampOnly;
        } else {
            // System presets are matched by file name alone, and user tiles are passed over.
            for (int i = 0; i < m_vecPresetGroupBoxes.size(); ++i) {
                const TavPresetGroupBox *t = m_vecPresetGroupBoxes[i];
                if (!t->m_bUserPreset && FileNameOf(t->m_pPostProcessing->GetSettingsPath()) == f) {
                    match = i;
                    break;
                }
            }
        }
        // A file whose preset is not among the tiles is ignored.
        if (match < 0)
            continue;
        taken[match] = true;
        TavPresetGroupBox *tile = m_vecPresetGroupBoxes[match];
        CPostProcessing *pp = tile->m_pPostProcessing;
        // The document's own stack goes to the document; the tile keeps what
        // it holds.
        const bool documentStack = state.bDocumentStack && match == state.iSelected && m_pDocument;
        // From here on pp is the document's stack, so the file below is read into that and not
        // into the tile.
        if (documentStack)
            pp = m_pDocument->AdoptOwnStack(pp);
        // The path points into the project for the reading only. Restored afterwards, it makes
        // later saves and resets use the preset's own file again.
        const QString own = pp->GetSettingsPath();
        pp->SetSettingsPath(path);
        pp->FromSettings();
        pp->SetSettingsPath(own);
        // The tile now differs from its preset file. The mark offers the reset and makes the next
        // project save write the preset again.
        if (!documentStack)
            tile->SetChanged();
    }

    for (int i = 0; i < m_vecCategories.size(); ++i)
        m_vecCategories[i].checked = i < SPresetsDockProject::kCategoryCount && state.abFilterButtons[i];
    // Renews the enabled flags that the loop below relies on.
    EnableFilterButtons();
    // A category without presets cannot be shown; with none left, all are.
    bool any = false;
    for (SCategory &c : m_vecCategories) {
        if (!c.enabled)
            c.checked = false;
        any = any || c.checked;
    }
    if (!any)
        m_vecCategories[0].checked = true;
    // Brings the visible tiles and the grid in line with the flags set above.
    filterButtonClicked();
}
