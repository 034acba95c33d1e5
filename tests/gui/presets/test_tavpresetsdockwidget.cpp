/*
 * Tests the preset dock from the discovery of files to the saving of a project. Most tests write
 * ini files through the fixture and then build the dock, which reads them once in its constructor;
 * after that they drive it by its filter buttons, search line, tag list or clicks and look at the
 * tiles. The preview tests call the timer's slot themselves, so that they can tell tick by tick
 * which tiles were drawn. The project tests save with one dock and load into a second, so that
 * what passes between them has to go through the files.
 */
#include "presets_fixture.h"
#include "open_window_document.h"

#include "gui_combobox.h"
#include "gui_lineeditext.h"
#include "tavexposurelabel.h"
#include "services/tavmessagebox.h"
#include "services/tavprogressthread.h"
#include "presets/tavpresetgroupbox.h"

#include <QCoreApplication>
#include <QFile>
#include <QGridLayout>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <QTranslator>

#include "MP_calc.h"
#include "app_test_util.h"
#include "openclmanager.h"

#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using Dock = TavPresetsDockWidget;

// The constructor reads the preset folders, so a test writes its files and sets its hooks before
// it calls this.
std::unique_ptr<Dock> MakeDock() { return std::make_unique<Dock>("Voreinstellungen", nullptr, OpenWindowDocument()); }

// Takes in faulty and filtered-out tiles too, in tile order, so a position in this list is a tile
// index.
QStringList Titles(const Dock &dock)
{
    QStringList t;
    for (int i = 0; i < dock.TileCount(); ++i)
        t << dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetStoredDisplayName();
    return t;
}

// Goes by the dock's own mark m_bVisible and not by QWidget::isVisible, so it also works for a
// dock that was not shown.
QStringList VisibleTitles(const Dock &dock)
{
    QStringList t;
    for (int i = 0; i < dock.TileCount(); ++i)
        if (dock.GetPresetGroupBox(unsigned(i))->m_bVisible)
            t << dock.GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetStoredDisplayName();
    return t;
}

// Records the dock's two pick signals in the order they come.
struct SSignalLog {
    struct SEntry {
        TavPresetGroupBox *tile;
        int kind; // 2: the two-argument pick, 0/1: bPreview false/true
    };
    std::vector<SEntry> entries;
    // The lambdas keep the address of this log, so it must stay in place for as long as the dock
    // emits picks.
    void Attach(Dock &dock)
    {
        // The signal has two overloads, and qOverload names the one meant; without it the address
        // would be ambiguous.
        QObject::connect(&dock, qOverload<CPostProcessing *, TavPresetGroupBox *>(&Dock::updatePostProcessing),
                         [this](CPostProcessing *, TavPresetGroupBox *t) {
                             entries.push_back({t, 2});
                         });
        QObject::connect(&dock, qOverload<CPostProcessing *, TavPresetGroupBox *, bool>(&Dock::updatePostProcessing),
                         [this](CPostProcessing *, TavPresetGroupBox *t, bool p) {
                             entries.push_back({t, p ? 1 : 0});
                         });
    }
};

} // namespace

// --- discovery ------------------------------------------------------------------

TEST_F(PresetsFixture, DiscoveryTakesSystemThenAddonThenUserPresetsInNameOrder)
{
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_b.ini"), {"Sys B", "natural", ""}));
    // Written after b on purpose: the order of the tiles has to come from the names, not from the
    // order of creation.
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), {"Sys A", "natural", ""}));
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v2_a.ini"), {"Version 2", "natural", ""}));
    ASSERT_TRUE(WritePreset(SystemFile("other.ini"), {"Other", "natural", ""}));
    const QString addons = UserFolder() + "/Addons/settings/";
    ASSERT_TRUE(WritePreset(addons + "torvalepp_va_two_1.ini", {"Addon Two", "surreal", ""}));
    ASSERT_TRUE(WritePreset(addons + "torvalepp_va_one_1.ini", {"Addon One", "surreal", ""}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_2.ini"), {"User 2", "user", ""}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_10.ini"), {"User 10", "user", ""}));
    ASSERT_TRUE(WritePreset(UserFile("torvalepp_VU_3.ini"), {"Capital", "user", ""}));
    // Slot 3 and slot 7 take part; slot 5 is valid but has no prefix.
    Dock::SetAddonPrefixHook([](int slot) {
        // The slots are gone through by number, so "two" in slot 3 comes before "one" in slot 7,
        // although its name sorts later.
        return slot == 3 ? QString("torvalepp_va_two_") : slot == 7 ? QString("torvalepp_va_one_") : QString();
    });

    // The constructor prints its timings to standard output, so the capture has to enclose it.
    testing::internal::CaptureStdout();
    auto dock = MakeDock();
    const std::string log = testing::internal::GetCapturedStdout();

    // Names are compared character by character, so "10" comes before "2". The version 2 file,
    // other.ini and the capital "VU" file match no pattern and get no tile.
    EXPECT_EQ(Titles(*dock), QStringList({"Sys A", "Sys B", "Addon Two", "Addon One", "User 10", "User 2"}));
    for (int i = 0; i < dock->TileCount(); ++i) {
        const TavPresetGroupBox *tile = dock->GetPresetGroupBox(unsigned(i));
        // Tiles 0 and 1 are system presets, 2 and 3 addons, 4 and 5 user presets: addons can be
        // edited, yet are not marked as the user's.
        EXPECT_EQ(tile->m_bEditable, i >= 2) << i;
        EXPECT_EQ(tile->m_bUserPreset, i >= 4) << i;
        EXPECT_EQ(tile->size(), dock->GetPresetGroupBox(0)->size());
    }
    // Counts how often the text occurs, going on one character after each hit.
    auto count = [&log](const std::string &text) {
        int n = 0;
        for (size_t p = log.find(text); p != std::string::npos; p = log.find(text, p + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(count(" ms - System getPresetsFromFolder"), 1);
    // Two slots returned a prefix, so two folder searches are logged; a slot with an empty prefix
    // logs none.
    EXPECT_EQ(count(" ms - Addon getPresetsFromFolder"), 2);
    EXPECT_EQ(count(" ms - Addon CreatePresetGroupBoxes"), 2);
    EXPECT_EQ(count(" ms - User CreatePresetGroupBoxes"), 1);
    EXPECT_EQ(g_pTavPresetsDockWidget, dock.get());
}

TEST_F(PresetsFixture, MissingUserFolderGivesNoTilesAndNoError)
{
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), {"Sys A", "natural", ""}));
    // The folder goes after the fixture has set it up and before the dock looks into it.
    ASSERT_TRUE(QDir(UserFolder()).removeRecursively());
    auto dock = MakeDock();
    EXPECT_EQ(dock->TileCount(), 1);
}

TEST_F(PresetsFixture, WithoutSystemPresetsTheProgramEndsWithMinusOne)
{
    // In this style the child process runs the test from its beginning instead of going on from a
    // fork, which matters once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The folder is not empty, but a version 2 file does not count as a system preset.
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v2_a.ini"), {"Version 2", "natural", ""}));
    // On POSIX just the low eight bits of an exit status reach the parent, so -1 arrives as 255.
    EXPECT_EXIT(
        {
            QString asked;
            TavMessageBox::SetAnswerHook([&asked](const TavMessageBox &box) {
                // The hook answers in place of a user; a real message box would wait for a click.
                asked = box.text();
                return false;
            });
            Dock dock("Voreinstellungen", nullptr, OpenWindowDocument());
        },
        testing::ExitedWithCode(255), "");
}

// --- categories, search and tags -------------------------------------------------

class PresetsFilter : public PresetsFixture {
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        // The fourth preset writes its category with a capital letter and the fifth names an
        // unknown kernel. The tests below count on both, and on the second and fourth sharing one
        // tag.
        const std::vector<std::pair<const char *, SPresetSpec>> files = {
            {"torvalepp_v1_01.ini", {"Porzellan", "natural", "Hell, klar"}},
            {"torvalepp_v1_02.ini", {"Berge", "landscape", "Schwarzweiß, Künstlerisch-Look"}},
            {"torvalepp_v1_03.ini", {"Gesicht", "portrait", "Portrait"}},
            {"torvalepp_v1_04.ini", {"Stadt", "Landscape", "Schwarzweiß, Künstlerisch-Look"}},
            {"torvalepp_v1_05.ini", {"Kaputt", "architecture", "Defekt", 1000, "MP_calcPixelUnknownThing"}},
        };
        for (const auto &f : files)
            ASSERT_TRUE(WritePreset(SystemFile(f.first), f.second));
        // Built last, since the dock does not look for files again on its own here.
        m_pDock = MakeDock();
    }
    std::unique_ptr<Dock> m_pDock;
};

TEST_F(PresetsFilter, CountsButtonStatesAndCaptionsLeaveFaultyPresetsOut)
{
    Dock &d = *m_pDock;
    EXPECT_TRUE(d.GetPresetGroupBox(4)->m_bFaulty);
    // Five files, one of them faulty, which leaves four to count.
    EXPECT_EQ(d.FilterButtonCaption(0), QString("Alle: 4"));
    // "Stadt" has the category "Landscape" with a capital, which is not the key "landscape", so
    // "Berge" alone is counted.
    EXPECT_EQ(d.FilterButtonCaption(4), QString("Landschaft: 1"));
    // A category without presets shows its bare name, with no zero behind it.
    EXPECT_EQ(d.FilterButtonCaption(1), QString("Benutzer"));
    // The only architecture preset is faulty: its category is disabled.
    const bool enabled[] = {true, false, true, false, true, false, true, false};
    // The buttons are, from 0 to 7: all, user, natural, surreal, landscape, architecture,
    // portrait, artistic. Those with a readable preset here are natural, landscape and portrait,
    // and "all" is enabled as well.
    for (int i = 0; i < Dock::kCategoryCount; ++i)
        EXPECT_EQ(d.IsFilterButtonEnabled(i), enabled[i]) << i;
    EXPECT_EQ(d.GetCategoryName(7), QString("Künstlerisch"));
    // One past the last category gives an empty name, not a read beyond the table.
    EXPECT_EQ(d.GetCategoryName(8), QString());
    EXPECT_EQ(d.GetActiveCategoryName(), QString("Alle"));
}

TEST_F(PresetsFilter, TagListHoldsEachWholeTagOnce)
{
    // Each whole tag, then each of its comma-separated terms; the second
    // preset with the same tag adds nothing, a one-term tag no second entry.
    EXPECT_EQ(m_pDock->TagList(), QStringList({"", "", "Hell, klar", "Hell", "klar", "Schwarzweiß, Künstlerisch-Look",
                                               "Schwarzweiß", "Künstlerisch-Look", "Portrait", "Defekt"}));
    // The combo box has one entry per list element, so an index into TagList is also a combo
    // index; the search tests rely on that.
    EXPECT_EQ(m_pDock->TagCombo()->count(), m_pDock->TagList().size());
    // Both first entries are blank. Entry 0 is the one that clears the search or stands for a text
    // without an entry, entry 1 is the resting place for an empty search line.
    EXPECT_EQ(m_pDock->TagCombo()->currentIndex(), 1);
}

// The shipped tags are comma lists; a term's own words, "and" and "&" stay
// inside it. Choosing a term shows every preset that carries it.
TEST_F(PresetsFixture, TagTermsSplitAtCommasAndPickEveryPresetThatCarriesThem)
{
    const std::vector<std::pair<const char *, SPresetSpec>> files = {
        {"torvalepp_v1_01.ini", {"Warm", "portrait", "Portrait, warm"}},
        {"torvalepp_v1_02.ini", {"Hell", "portrait", "Portrait, hell"}},
        {"torvalepp_v1_03.ini", {"Klassisch", "artistic", "Black & White, Portrait"}},
        {"torvalepp_v1_04.ini", {"Kontrast", "natural", "Lokaler Kontrast, Details and more"}},
        {"torvalepp_v1_05.ini", {"Nur", "natural", "Portrait"}},
    };
    for (const auto &f : files)
        ASSERT_TRUE(WritePreset(SystemFile(f.first), f.second));
    auto dock = MakeDock();
    const QStringList tags = dock->TagList();
    // "Portrait, warm" gives the whole tag and two terms, entries 2 to 4. "Portrait, hell" then
    // adds itself and "hell", since "Portrait" is there already, and the plain "Portrait" of the
    // last file adds nothing.
    EXPECT_EQ(tags, QStringList({"", "", "Portrait, warm", "Portrait", "warm", "Portrait, hell", "hell",
                                 "Black & White, Portrait", "Black & White", "Lokaler Kontrast, Details and more",
                                 "Lokaler Kontrast", "Details and more"}));
    ASSERT_EQ(dock->TagCombo()->count(), tags.size());
    // Starts at 2, behind the two blank entries.
    for (int i = 2; i < tags.size(); ++i)
        EXPECT_EQ(dock->TagCombo()->itemText(i), tags[i]) << i;
    // Entry 3 is the term "Portrait". Choosing it puts the text into the search line, and the
    // search then does the filtering.
    dock->TagCombo()->setCurrentIndex(3);
    EXPECT_EQ(dock->SearchLine()->text(), QString("Portrait"));
    EXPECT_EQ(VisibleTitles(*dock), QStringList({"Warm", "Hell", "Klassisch", "Nur"}));
    // The text equals an entry, so the combo box stays on it instead of falling back to entry 0.
    EXPECT_EQ(dock->TagCombo()->currentIndex(), 3);
}

TEST_F(PresetsFilter, CategoryMatchesItsKeyExactlyAndHidesFaultyTiles)
{
    Dock &d = *m_pDock;
    EXPECT_EQ(VisibleTitles(d), QStringList({"Porzellan", "Berge", "Gesicht", "Stadt"}));
    d.SelectFilterButton(4);
    // "Stadt" is missing because its category differs from the key in the case of one letter.
    EXPECT_EQ(VisibleTitles(d), QStringList({"Berge"}));
    EXPECT_TRUE(d.IsFilterButtonChecked(4));
    EXPECT_FALSE(d.IsFilterButtonChecked(0));
    d.SelectFilterButton(5);
    // The only architecture preset is faulty, and choosing its category must not bring it into
    // view.
    EXPECT_TRUE(VisibleTitles(d).isEmpty());
}

TEST_F(PresetsFilter, SearchTable)
{
    Dock &d = *m_pDock;
    struct SCase {
        const char *text;
        QStringList visible;
        int comboEntry;
    };
    // "por" finds "Porzellan" by its name and "Gesicht" by its tag "Portrait". The last column is
    // the combo index that follows: 0 for a text that is no entry, 1 for an empty line.
    const SCase cases[] = {
        {"por", {"Porzellan", "Gesicht"}, 0},    // name and tag, any case
        {"Künstlerisch", {"Berge", "Stadt"}, 0}, // a word inside a term finds, but is no entry
        {"Schwarzweiß", {"Berge", "Stadt"}, 6},  // a term selects its entry
        {"Portrait", {"Gesicht"}, 8},            // a whole tag selects its entry
        {"PORTRAIT", {"Gesicht"}, 0},            // entries match exactly
        {"landscape", {}, 0},                    // the category is not searched
        {"", {"Porzellan", "Berge", "Gesicht", "Stadt"}, 1},
    };
    // The cases share one dock and run in order, so each has to undo the filter of the one before;
    // the empty text at the end brings all four back.
    for (const SCase &c : cases) {
        d.SearchLine()->setText(QString::fromUtf8(c.text));
        EXPECT_EQ(VisibleTitles(d), c.visible) << c.text;
        EXPECT_EQ(d.TagCombo()->currentIndex(), c.comboEntry) << c.text;
    }
}

TEST_F(PresetsFilter, TagChoiceAndTypingSwitchToAllWithoutPicking)
{
    Dock &d = *m_pDock;
    SSignalLog log;
    log.Attach(d);
    d.SelectFilterButton(4);
    // Counted after the category was chosen, so a pick made by the button itself is not blamed on
    // the typing.
    const size_t picks = log.entries.size();
    d.SearchLine()->setText("Stadt");
    EXPECT_TRUE(d.IsFilterButtonChecked(0));
    EXPECT_FALSE(d.IsFilterButtonChecked(4));
    EXPECT_EQ(log.entries.size(), picks) << "typing must not pick a preset";
    // Entry 0 with text in the line clears it and ends on entry 1.
    d.SearchLine()->setText("Defekt");
    // "Defekt" belongs to the faulty preset: its tag is listed as the last entry although its tile
    // stays hidden.
    EXPECT_EQ(d.TagCombo()->currentIndex(), 9);
    d.TagCombo()->setCurrentIndex(0);
    EXPECT_TRUE(d.SearchLine()->text().isEmpty());
    // Entry 0 acts as a command and does not stay selected: it empties the line, and the empty
    // line leads to entry 1.
    EXPECT_EQ(d.TagCombo()->currentIndex(), 1);
    d.TagCombo()->setCurrentIndex(8);
    EXPECT_EQ(d.SearchLine()->text(), QString("Portrait"));
    EXPECT_EQ(VisibleTitles(d), QStringList({"Gesicht"}));
}

// The tag list shows a shipped preset's tags in the user's language; a search
// finds the preset by the shown and by the stored tag.
TEST_F(PresetsFixture, TagsAreShownTranslated)
{
    class Translator : public QTranslator {
    public:
        // Knows one text in one context. For others it returns a null string, upon which Qt goes
        // on to the source text.
        QString translate(const char *context, const char *source, const char *, int) const override
        {
            return QLatin1String(context) == QLatin1String("PPPresetCategory") &&
                           QString::fromUtf8(source) == "Hell, klar"
                       ? QStringLiteral("Bright, clear")
                       : QString();
        }
        // A QTranslator without a loaded file counts as empty, so this one has to say that it has
        // something to offer.
        bool isEmpty() const override { return false; }
    } translator;
    QCoreApplication::installTranslator(&translator);
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_01.ini"), {"Porzellan", "natural", "Hell, klar"}));
    auto dock = MakeDock();
    // Removed as soon as the dock is built, so the tags below show that the translation was taken
    // over then and kept.
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(dock->TagList(), QStringList({"", "", "Bright, clear", "Bright", "clear"}));
    // "Bright" is the shown term and "Hell" the stored one; either has to lead to the same tile.
    for (const char *text : {"Bright", "Hell"}) {
        dock->SearchLine()->setText(QString::fromLatin1(text));
        EXPECT_EQ(VisibleTitles(*dock), QStringList({"Porzellan"})) << text;
    }
}

// --- grid -------------------------------------------------------------------------

TEST(PresetsGrid, ColumnCountTable)
{
    struct SCase {
        bool floating;
        int dockWidth, tileWidth, columns;
    };
    // The results fit dockWidth / (tileWidth + 8), rounded down and at least 1: 616 / 308 is 2,
    // 615 falls just short, and 1000 / 248 gives 4. A tile width of -8 would make the divisor zero
    // and has to give one column.
    const SCase cases[] = {
        {false, 2000, 300, 1}, {true, 650, 300, 2}, {true, 616, 300, 2}, {true, 615, 300, 1},
        {true, 100, 300, 1},   {true, 0, 300, 1},   {true, 650, -8, 1},  {true, 1000, 240, 4},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(Dock::ColumnCount(c.floating, c.dockWidth, c.tileWidth), c.columns)
            << c.floating << " " << c.dockWidth << " " << c.tileWidth;
}

TEST_F(PresetsFixture, GridDockedOneColumnFloatingRowByRow)
{
    for (int i = 0; i < 6; ++i)
        ASSERT_TRUE(
            WritePreset(SystemFile(QString("torvalepp_v1_%1.ini").arg(i)), {QString("P%1").arg(i), "natural", ""}));
    // Sorts behind the six good ones and becomes tile 6.
    ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_9.ini"), {"Bad", "natural", "", 1, "MP_calcPixelUnknownThing"}));
    auto dock = MakeDock();
    dock->resize(312, 900);
    dock->ReLayout();
    QGridLayout *grid = dock->TileGrid();
    for (int i = 0; i < 6; ++i) {
        // getItemPosition also reports the spans, which are not looked at here.
        int row = -1, col = -1, rs, cs;
        const int at = grid->indexOf(dock->GetPresetGroupBox(unsigned(i)));
        ASSERT_GE(at, 0);
        grid->getItemPosition(at, &row, &col, &rs, &cs);
        EXPECT_EQ(row, i);
        EXPECT_EQ(col, 0);
    }
    // indexOf returns -1 for a widget the layout does not hold.
    EXPECT_LT(grid->indexOf(dock->GetPresetGroupBox(6)), 0) << "a faulty tile is never placed";

    dock->setFloating(true);
    const int tileWidth = dock->GetPresetGroupBox(0)->width();
    // Room for two tiles with 8 pixels each and 20 to spare, well short of a third.
    dock->setFixedWidth(2 * (tileWidth + 8) + 20);
    dock->ReLayout();
    for (int i = 0; i < 6; ++i) {
        int row = -1, col = -1, rs, cs;
        grid->getItemPosition(grid->indexOf(dock->GetPresetGroupBox(unsigned(i))), &row, &col, &rs, &cs);
        // The tiles fill a row before the next one starts: tile 5 comes to row 2, column 1.
        EXPECT_EQ(row, i / 2) << i;
        EXPECT_EQ(col, i % 2) << i;
    }
    // Narrower than one tile: still one column.
    dock->setFixedWidth(tileWidth / 2);
    dock->ReLayout();
    int row = -1, col = -1, rs, cs;
    grid->getItemPosition(grid->indexOf(dock->GetPresetGroupBox(5)), &row, &col, &rs, &cs);
    // Back in one column, the last tile's row is its index again.
    EXPECT_EQ(row, 5);
    EXPECT_EQ(col, 0);
}

// The dock's frame: a title bar of one checked "Preset Title" button, tool
// tips in the program's rich-text frame, the tile grid's margins and
// spacing, and its width when it first shows.
TEST_F(PresetsFixture, FrameTitleBarToolTipsGridAndWidth)
{
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(
            WritePreset(SystemFile(QString("torvalepp_v1_%1.ini").arg(i)), {QString("P%1").arg(i), "natural", ""}));
    auto dock = MakeDock();
    QWidget *bar = dock->titleBarWidget();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->width(), 312 - 10);
    auto *button = dock->findChild<QPushButton *>(QStringLiteral("PresetTitleButton"));
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(bar->isAncestorOf(button));
    // Compared with the translated text, so the check holds in whichever language is installed.
    EXPECT_EQ(button->text(), QCoreApplication::translate("TavPresetsDockWidget", "Preset Title"));
    EXPECT_TRUE(button->isCheckable());
    EXPECT_TRUE(button->isChecked());
    EXPECT_EQ(button->height(), 24);
    // Clicking it changes nothing but its own check mark.
    const QStringList before = VisibleTitles(*dock);
    button->click();
    EXPECT_EQ(VisibleTitles(*dock), before);

    // The opening part has 7 characters and the closing part 16, so a length above 23 means that
    // there is text between them.
    const auto framed = [](const QString &tip) {
        return tip.startsWith(QLatin1String("<H3><p>")) && tip.endsWith(QLatin1String("</p></H3><p></p>")) &&
               tip.size() > 23;
    };
    EXPECT_TRUE(framed(dock->SearchLine()->toolTip())) << dock->SearchLine()->toolTip().toStdString();
    EXPECT_TRUE(framed(dock->TagCombo()->toolTip())) << dock->TagCombo()->toolTip().toStdString();
    ASSERT_EQ(dock->TileCount(), 3);
    for (int i = 0; i < dock->TileCount(); ++i)
        EXPECT_TRUE(framed(dock->GetPresetGroupBox(unsigned(i))->toolTip())) << i;

    const QMargins margins = dock->TileGrid()->contentsMargins();
    EXPECT_EQ(margins, QMargins(2, 2, 2, 2));
    EXPECT_EQ(dock->TileGrid()->horizontalSpacing(), 5);

    // Docked, it is 312 wide when it shows, whatever it was given before;
    // floating, at least that and as wide as the user pulls it.
    QMainWindow window;
    window.resize(1200, 800);
    window.addDockWidget(Qt::RightDockWidgetArea, dock.get());
    // Sets limits and a width that differ from 312, so the values after the show must come from
    // the dock itself.
    dock->setMinimumWidth(0);
    dock->setMaximumWidth(500);
    dock->resize(500, 600);
    window.show();
    ASSERT_FALSE(dock->isFloating());
    EXPECT_EQ(dock->minimumWidth(), 312);
    // An equal minimum and maximum pin the docked width.
    EXPECT_EQ(dock->maximumWidth(), 312);
    EXPECT_EQ(dock->width(), 312);
    // The width is set when the dock shows, so it is hidden first and shown again once it floats.
    dock->hide();
    dock->setFloating(true);
    dock->show();
    EXPECT_EQ(dock->minimumWidth(), 312);
    // QWIDGETSIZE_MAX is Qt's value for no upper limit.
    EXPECT_EQ(dock->maximumWidth(), QWIDGETSIZE_MAX);
    // addDockWidget made the window the dock's parent. The window is destroyed first and would
    // delete its child, which the unique_ptr would then delete a second time.
    window.removeDockWidget(dock.get());
    dock->setParent(nullptr); // the dock is the test's, not the window's
}

// --- previews and selection ----------------------------------------------------------

class PresetsPreview : public PresetsFixture {
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        // Ten presets; the fourth is the first surreal one.
        for (int i = 0; i < 10; ++i)
            ASSERT_TRUE(WritePreset(SystemFile(QString("torvalepp_v1_%1.ini").arg(i)),
                                    {QString("P%1").arg(i), i == 3 || i == 6 ? "surreal" : "natural", ""}));
        m_pDock = MakeDock();
        // A hidden dock draws no previews, so the preview tests need it on screen.
        m_pDock->show();
    }
    // Collects the indices in ascending order, so a result tells which tiles are drawn but not in
    // which order.
    QList<int> Done() const
    {
        QList<int> done;
        for (int i = 0; i < m_pDock->TileCount(); ++i)
            if (m_pDock->GetPresetGroupBox(unsigned(i))->m_bPreviewDone)
                done << i;
        return done;
    }
    // Calls the slot by name and directly, so it has run when this returns and a test need not
    // wait for the timer. One tick draws up to two tiles.
    void Tick() { QMetaObject::invokeMethod(m_pDock.get(), "createOnePreview", Qt::DirectConnection); }
    std::unique_ptr<Dock> m_pDock;
};

TEST_F(PresetsPreview, RestartRendersThePickedTileFirstAndMakesItCurrent)
{
    SSignalLog log;
    log.Attach(*m_pDock);
    // Marks tile 5 as the picked one; without such a mark the first visible tile is taken, as the
    // next test shows.
    m_pDock->GetPresetGroupBox(5)->m_bCalculated = true;
    m_pDock->CreateAllPreviews(true);
    // Two signals for one tile: first its thumbnail with bPreview true, then the main pass with
    // false.
    ASSERT_EQ(log.entries.size(), 2u);
    EXPECT_EQ(log.entries[0].tile, m_pDock->GetPresetGroupBox(5));
    EXPECT_EQ(log.entries[0].kind, 1);
    EXPECT_EQ(log.entries[1].tile, m_pDock->GetPresetGroupBox(5));
    EXPECT_EQ(log.entries[1].kind, 0);
    EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), m_pDock->GetPresetGroupBox(5));
    // The restart draws the picked tile itself and leaves the others to the timer.
    EXPECT_EQ(Done(), QList<int>({5}));
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());
}

TEST_F(PresetsPreview, TickTakesTheCheckedCategoryFirstThenAnyPendingTile)
{
    m_pDock->SelectFilterButton(3);
    m_pDock->CreateAllPreviews(true); // tile 3 is the first visible: picked and rendered
    EXPECT_EQ(Done(), QList<int>({3}));
    Tick();
    // Tile 6 is the last one pending in the surreal category, so the tick's second place goes to
    // the first pending tile of the rest, 0.
    EXPECT_EQ(Done(), QList<int>({0, 3, 6}));
    m_pDock->SelectFilterButton(0);
    Tick();
    EXPECT_EQ(Done(), QList<int>({0, 1, 2, 3, 6}));
    // Tiles 4, 5, 7, 8 and 9 are left; at two a tick that takes three ticks, the last with one
    // tile.
    for (int i = 0; i < 3; ++i)
        Tick();
    EXPECT_EQ(Done().size(), 10);
    // Nothing pending: the timer stops instead of ticking on.
    EXPECT_FALSE(m_pDock->IsPreviewTimerActive());
}

TEST_F(PresetsPreview, HiddenDockRendersNothingAndRestartClearsMarks)
{
    m_pDock->CreateAllPreviews(true);
    m_pDock->hide();
    Tick();
    // Tile 0 was drawn by the restart; the tick while hidden added nothing.
    EXPECT_EQ(Done(), QList<int>({0}));
    m_pDock->show();
    Tick();
    EXPECT_EQ(Done(), QList<int>({0, 1, 2}));
    m_pDock->CreateAllPreviews(true);
    // The marks of 0, 1 and 2 are cleared and the picked tile is drawn at once, which leaves just
    // tile 0.
    EXPECT_EQ(Done(), QList<int>({0}));
    m_pDock->StopAllPreviews();
    EXPECT_FALSE(m_pDock->IsPreviewTimerActive());
}

// For a photo just opened the main pass comes first and no thumbnail is drawn
// until the preview has painted; the tiles show the preview's picture in the
// meantime, and the picked tile is the first one drawn after the paint.
TEST_F(PresetsPreview, AfterAnOpenTheTilesWaitForThePreviewsPaint)
{
    QLabel preview;
    // One plain colour, so the middle of a scaled copy can still be compared exactly.
    QPixmap picture(300, 200);
    picture.fill(QColor(200, 30, 20));
    preview.setPixmap(picture);
    preview.show();
    // The preview has to be on screen before the dock is told to wait for it: one that is not
    // shown holds nothing back.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    SSignalLog log;
    log.Attach(*m_pDock);
    m_pDock->GetPresetGroupBox(5)->m_bCalculated = true;
    m_pDock->CreateAllPreviewsAfterShown(&preview);
    // Just the main pass, kind 0. The thumbnail signal with kind 1, which a plain restart sends
    // first, is left out.
    ASSERT_EQ(log.entries.size(), 1u);
    EXPECT_EQ(log.entries[0].tile, m_pDock->GetPresetGroupBox(5));
    EXPECT_EQ(log.entries[0].kind, 0);
    EXPECT_TRUE(Done().isEmpty());
    EXPECT_TRUE(m_pDock->ArePreviewsWaitingForPaint());
    // The timer runs during the wait, but its ticks draw nothing.
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());
    // The end of a main-window calculation does not let them go either.
    m_pDock->PausePreviewTimer();
    m_pDock->ResumePreviewTimer();
    // Lets events run for a while, so that real timer ticks get a chance to draw a tile too early.
    QTest::qWait(80);
    EXPECT_TRUE(Done().isEmpty());
    for (int i = 0; i < m_pDock->TileCount(); ++i) {
        const TavExposureLabel *label = m_pDock->GetPresetGroupBox(unsigned(i))->m_pLabel;
        const QImage shown = label->pixmap().toImage();
        ASSERT_FALSE(shown.isNull()) << i;
        // The picture is scaled to fit inside the label in both directions.
        EXPECT_LE(shown.width(), label->width()) << i;
        EXPECT_LE(shown.height(), label->height()) << i;
        EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() / 2), QColor(200, 30, 20)) << i;
    }
    // The paint lets the tiles go.
    preview.repaint();
    // The paint reaches the dock as a queued call. Delivering just that kind of event keeps a
    // timer tick from slipping in before the checks below.
    QCoreApplication::sendPostedEvents(m_pDock.get(), QEvent::MetaCall);
    EXPECT_FALSE(m_pDock->ArePreviewsWaitingForPaint());
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());
    EXPECT_TRUE(Done().isEmpty());
    Tick();
    // The first tick after the paint draws the picked tile alone; the next one goes back to two
    // tiles from the front.
    EXPECT_EQ(Done(), QList<int>({5}));
    Tick();
    EXPECT_EQ(Done(), QList<int>({0, 1, 5}));
    // From here on the real timer does the work, with no call of Tick.
    ASSERT_TRUE(WaitFor([&] { return Done().size() == 10; }));
    EXPECT_EQ(log.entries.size(), 1u) << "no second main pass";
}

// A preview that is not on screen holds nothing back; one that never paints
// (its window is not shown) holds the tiles back for a bounded time only; a
// stop while waiting is not undone by a late paint.
TEST_F(PresetsPreview, TheWaitForThePaintIsBoundedAndEndsWithAStop)
{
    QLabel hidden;
    m_pDock->CreateAllPreviewsAfterShown(&hidden);
    EXPECT_FALSE(m_pDock->ArePreviewsWaitingForPaint());
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());

    QLabel unpainted;
    // Qt treats such a widget as visible but puts no window on screen, so the paint the dock waits
    // for does not come.
    unpainted.setAttribute(Qt::WA_DontShowOnScreen);
    unpainted.show();
    m_pDock->CreateAllPreviewsAfterShown(&unpainted);
    EXPECT_TRUE(m_pDock->ArePreviewsWaitingForPaint());
    ASSERT_TRUE(WaitFor([&] { return !m_pDock->ArePreviewsWaitingForPaint(); }, 3000));
    // When the wait runs out the tiles are released, not given up: the timer goes on.
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());

    QLabel preview;
    preview.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&preview));
    m_pDock->CreateAllPreviewsAfterShown(&preview);
    ASSERT_TRUE(m_pDock->ArePreviewsWaitingForPaint());
    m_pDock->StopAllPreviews();
    EXPECT_FALSE(m_pDock->IsPreviewTimerActive());
    preview.repaint();
    // Delivers what the late paint may have queued, so that a timer started by it would be seen.
    QCoreApplication::processEvents();
    EXPECT_FALSE(m_pDock->IsPreviewTimerActive());
    EXPECT_TRUE(Done().isEmpty());
}

// A kernel runner that, while "calculating" the main preview, lets the preset
// timer tick, as the kernel's progress report does by processing events.
class TickingRunner : public IKernelRunner {
public:
    explicit TickingRunner(std::function<void()> tick) : m_Tick(std::move(tick)) {}
    // Leaves the pixels alone and reports success; what counts is that the tick comes before run
    // returns, in the middle of the calculation.
    int run(Where, const KernelCall &) override
    {
        m_Tick();
        return 0;
    }

private:
    std::function<void()> m_Tick;
};

TEST_F(PresetsPreview, NoPreviewStartsInsideARunningCalculation)
{
    m_pDock->CreateAllPreviews(true);
    ASSERT_EQ(Done(), QList<int>({0}));
    QList<int> doneInside;
    // Notes the finished tiles while the calculation still runs, as a check afterwards could not
    // tell when a tile was drawn.
    TickingRunner runner([&] {
        Tick();
        doneInside = Done();
    });
    OpenCLManager *manager = OpenCLManager::getInstance();
    IKernelRunner *old = manager->setKernelRunner(&runner);
    MP_Params params;
    std::memset(&params, 0, sizeof(params));
    params.p[0][0] = 0.5f;
    params.p[1][0] = 0.7f;
    unsigned short pixels[3] = {0, 0, 0};
    manager->executeKernel("MP_calcPixelReExposePicture", 1, 1, reinterpret_cast<float *>(pixels),
                           reinterpret_cast<float *>(pixels), 6, 6, &params, -1, 0.0f, 0.0f, true, true);
    // Puts the old runner back before this local one goes out of scope, since the manager was
    // given its address.
    manager->setKernelRunner(old);
    // Inside the calculation the tick left every tile pending; the timer
    // still runs and the next tick renders.
    EXPECT_EQ(doneInside, QList<int>({0}));
    EXPECT_TRUE(m_pDock->IsPreviewTimerActive());
    Tick();
    // Tile 0 from the restart and two more from this tick.
    EXPECT_EQ(Done().size(), 3);
}

// An operation the user waits for (an open, a merge, a save) processes
// events while it reports its progress: the ticks that come then draw no
// tile, and the tiles are drawn once it is over.
TEST_F(PresetsPreview, NoPreviewStartsWhileAnOperationReportsItsProgress)
{
    m_pDock->CreateAllPreviews(true);
    ASSERT_EQ(Done(), QList<int>({0}));
    {
        // The operation lasts as long as this object: the closing brace ends it and releases the
        // tiles.
        TavProgressThread progress(1, 0);
        ASSERT_EQ(TavProgressThread::Instance(), &progress);
        TavProgressThread::OpenCategory(4, false);
        TavProgressThread::AddMessage(4, "saving", 0, 0.5f);
        Tick();
        // Adds real timer ticks to the direct one above; neither may draw a tile.
        QTest::qWait(60);
        EXPECT_EQ(Done(), QList<int>({0}));
        EXPECT_TRUE(m_pDock->IsPreviewTimerActive());
    }
    ASSERT_TRUE(WaitFor([&] { return Done().size() == 10; }));
}

TEST_F(PresetsPreview, ClickPicksExactlyOneTile)
{
    SSignalLog log;
    log.Attach(*m_pDock);
    TavPresetGroupBox *tile = m_pDock->GetPresetGroupBox(4);
    // The second round clicks a tile that is already picked, which has to give one more signal and
    // not be swallowed.
    for (int n = 0; n < 2; ++n) {
        emit tile->m_pLabel->clicked();
        tile->m_pLabel->SetChecked(true); // the label checks itself after its signal
        ASSERT_EQ(log.entries.size(), size_t(n + 1));
        EXPECT_EQ(log.entries.back().tile, tile);
        EXPECT_EQ(log.entries.back().kind, 2);
        EXPECT_EQ(m_pDock->GetSelectedPresetGroupBox(), tile);
    }
    int highlighted = 0;
    // Adds up the highlight flags, so a second highlighted tile would give 2.
    for (int i = 0; i < m_pDock->TileCount(); ++i)
        highlighted += m_pDock->GetPresetGroupBox(unsigned(i))->IsLabelHighlighted();
    EXPECT_EQ(highlighted, 1);
    EXPECT_EQ(m_pDock->GetPresetGroupBoxByTitle("P4"), tile);
    // The title has to match as a whole; a title that merely begins like "P4" finds nothing.
    EXPECT_EQ(m_pDock->GetPresetGroupBoxByTitle("P44"), nullptr);
}

// --- project state ---------------------------------------------------------------------

class PresetsProject : public PresetsFixture {
protected:
    void SetUp() override
    {
        PresetsFixture::SetUp();
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_a.ini"), {"Sys A", "natural", ""}));
        ASSERT_TRUE(WritePreset(SystemFile("torvalepp_v1_b.ini"), {"Sys B", "landscape", ""}));
        // Two copies of one user preset share its time stamp.
        ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_1.ini"), {"Copy 1", "user", "", 5000}));
        // With this file the tiles are "Sys A" 0, "Sys B" 1, "Copy 1" 2 and "Copy 2" 3, the
        // indices used throughout these tests.
        ASSERT_TRUE(WritePreset(UserFile("torvalepp_vu_2.ini"), {"Copy 2", "user", "", 5000}));
        ASSERT_TRUE(m_Data.isValid());
        m_Project = m_Data.filePath("project.ini");
        m_Folder = m_Data.filePath("data");
        ASSERT_TRUE(QDir().mkpath(m_Folder));
    }
    // Lists files but no folders, so a subfolder has to be checked on its own.
    QStringList DataFiles() const { return QDir(m_Folder).entryList(QDir::Files, QDir::Name); }
    QTemporaryDir m_Data;
    QString m_Project, m_Folder;
};

TEST_F(PresetsProject, RoundTripRestoresChangedPresetsSelectionAndCategory)
{
    {
        // This dock is gone before the next one is built, as when the program is closed and
        // started again.
        auto dock = MakeDock();
        dock->SelectFilterButton(0);
        TavPresetGroupBox *second = dock->GetPresetGroupBox(3);
        second->m_pPostProcessing->SetDisplayName("Copy 2 edited");
        second->SetChanged();
        // A system preset can carry a change too, and the project has to keep it although the
        // preset's own file stays as it was.
        dock->GetPresetGroupBox(1)->m_pPostProcessing->SetDisplayName("Sys B edited");
        dock->GetPresetGroupBox(1)->SetChanged();
        dock->resetLabelHighlights();
        // The saved selection is the highlighted tile, which is why the other highlights are
        // cleared first.
        dock->GetPresetGroupBox(3)->SetLabelHighlight(true);
        ASSERT_TRUE(QDir().mkpath(m_Folder + "/sub"));
        ASSERT_TRUE(QFile(m_Folder + "/sub/keep.bin").open(QIODevice::WriteOnly));
        // Looks like a leftover but matches no preset, so saving must leave it in place.
        ASSERT_TRUE(QFile(m_Folder + "/stale.bin").open(QIODevice::WriteOnly));
        QSettings s(m_Project, QSettings::IniFormat);
        dock->SaveProject(s, m_Folder);
    }
    // Files of other participants (the document's, the timeline) stay.
    EXPECT_EQ(DataFiles(), QStringList({"stale.bin", "torvalepp_v1_b.ini", "torvalepp_vu_2.ini"}));
    EXPECT_TRUE(QFile::exists(m_Folder + "/sub/keep.bin"));

    auto dock = MakeDock();
    QSettings s(m_Project, QSettings::IniFormat);
    EXPECT_EQ(s.value("PresetsDock/Selected").toInt(), 3);
    dock->LoadProject(s, m_Folder);
    // The copy whose name and stamp both match takes the stored stack.
    EXPECT_EQ(dock->GetPresetGroupBox(3)->m_pPostProcessing->GetStoredDisplayName(), QString("Copy 2 edited"));
    EXPECT_TRUE(dock->GetPresetGroupBox(3)->IsChanged());
    EXPECT_FALSE(dock->GetPresetGroupBox(2)->IsChanged());
    // Shares the time stamp 5000 with the edited copy; a match by stamp alone would have put the
    // change here.
    EXPECT_EQ(dock->GetPresetGroupBox(2)->m_pPostProcessing->GetStoredDisplayName(), QString("Copy 1"));
    EXPECT_EQ(dock->GetPresetGroupBox(1)->m_pPostProcessing->GetStoredDisplayName(), QString("Sys B edited"));
    // The stack came from the project's folder, but the tile still points to its own file.
    EXPECT_EQ(dock->GetPresetGroupBox(1)->m_pPostProcessing->GetSettingsPath(), SystemFile("torvalepp_v1_b.ini"));
    // The mark goes to the stored selection and to no other tile, since it decides which tile is
    // drawn first.
    for (int i = 0; i < dock->TileCount(); ++i)
        EXPECT_EQ(dock->GetPresetGroupBox(unsigned(i))->m_bCalculated, i == 3);
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));

    // A second save leaves only the presets still changed.
    dock->GetPresetGroupBox(1)->reloadClicked(true, false);
    QSettings again(m_Project, QSettings::IniFormat);
    dock->SaveProject(again, m_Folder);
    // The stored file of "Sys B" is removed, as the reload took its change back. "Copy 2" is still
    // changed and stays.
    EXPECT_EQ(DataFiles(), QStringList({"stale.bin", "torvalepp_vu_2.ini"}));
}

TEST_F(PresetsProject, RenamedUserPresetIsFoundByItsStamp)
{
    // Neither the file name nor "Stored" matches a preset, but the stamp 5000 does. Both copies
    // carry it, and the first, tile 2, takes the stack while tile 3 is left alone.
    ASSERT_TRUE(WritePreset(m_Folder + "/torvalepp_vu_7.ini", {"Stored", "user", "", 5000}));
    auto dock = MakeDock();
    // No such file was written, so the load works with a project that has no keys.
    QSettings s(m_Project, QSettings::IniFormat);
    dock->LoadProject(s, m_Folder);
    EXPECT_EQ(dock->GetPresetGroupBox(2)->m_pPostProcessing->GetStoredDisplayName(), QString("Stored"));
    EXPECT_FALSE(dock->GetPresetGroupBox(3)->IsChanged());
}

TEST_F(PresetsProject, ProjectWithoutKeysOrWithOnlyDisabledCategoriesShowsAll)
{
    struct SCase {
        const char *name;
        std::vector<int> checked;
    };
    // The fixture has natural, landscape and user presets, so buttons 5 and 6 are disabled. Taking
    // over such a category would leave the dock empty, and "all" is checked instead.
    const SCase cases[] = {{"no keys", {}}, {"disabled architecture", {5}}, {"disabled portrait", {6}}};
    for (const SCase &c : cases) {
        auto dock = MakeDock();
        const QString path = m_Data.filePath(QString("p_%1.ini").arg(c.name));
        {
            QSettings s(path, QSettings::IniFormat);
            for (int i : c.checked)
                s.setValue(QString("Filter/Button%1").arg(i), true);
        }
        // The first QSettings has been destroyed by now and has written its values, so this one
        // reads them from the project as a load would.
        QSettings s(path, QSettings::IniFormat);
        dock->LoadProject(s, m_Folder);
        EXPECT_TRUE(dock->IsFilterButtonChecked(0)) << c.name;
        EXPECT_EQ(VisibleTitles(*dock).size(), 4) << c.name;
        // With no stored selection the first tile is marked as picked.
        EXPECT_TRUE(dock->GetPresetGroupBox(0)->m_bCalculated) << c.name;
    }
    // An enabled category stays as stored.
    auto dock = MakeDock();
    QSettings s(m_Data.filePath("landscape.ini"), QSettings::IniFormat);
    s.setValue("Filter/Button4", true);
    dock->LoadProject(s, m_Folder);
    EXPECT_TRUE(dock->IsFilterButtonChecked(4));
    // The stored category replaces "all"; the two are not checked together.
    EXPECT_FALSE(dock->IsFilterButtonChecked(0));
    EXPECT_EQ(VisibleTitles(*dock), QStringList({"Sys B"}));
}

TEST_F(PresetsProject, SaveWithAnEmptyFolderNameRemovesNothing)
{
    auto dock = MakeDock();
    // Gives the save a changed preset, so there is something it would write if it took the folder.
    dock->GetPresetGroupBox(0)->SetChanged();
    const QString cwd = QDir::currentPath();
    // QDir takes an empty path for the current folder. Making that the data folder puts the file
    // below where a clean-up by an empty name would strike.
    ASSERT_TRUE(QDir::setCurrent(m_Folder));
    ASSERT_TRUE(QFile("precious.txt").open(QIODevice::WriteOnly));
    QSettings s(m_Project, QSettings::IniFormat);
    dock->SaveProject(s, QString());
    // A folder that does not exist is not created for the save either.
    dock->SaveProject(s, m_Data.filePath("missing"));
    // Goes back before the checks, so that later tests do not run inside a temporary folder that
    // is about to be removed.
    QDir::setCurrent(cwd);
    EXPECT_EQ(DataFiles(), QStringList({"precious.txt"}));
    EXPECT_FALSE(QFile::exists(m_Data.filePath("missing")));
    // No tile was highlighted, which is stored as -1, and the settings are written even when the
    // folder cannot be used.
    EXPECT_EQ(s.value("PresetsDock/Selected").toInt(), -1);
}
