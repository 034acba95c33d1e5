/*
 * Tests the collapsible section: what closing does to widgets and margins, how switching
 * collapsing off holds it open, and which arrow, title and tooltip it shows. The helpers find the
 * section's inner labels by their size, since the tests have no direct access to them. ArrowTheme
 * swaps in an icon theme of plain colours, and ShownArrow turns the colour on screen back into an
 * icon name. Each test creates a CBareMainWindow before the section, so the window also outlives
 * it.
 */
#include "kit_test_util.h"

#include "tavcollapsible.h"
#include "bare_main_window.h"

#include <QDir>
#include <QEnterEvent>
#include <QHBoxLayout>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

#include <map>
#include <memory>
#include <string>

using namespace kittest;

namespace {

// The four arrow icons as one-coloured 16 x 16 pictures of a theme made for
// the test, so that the shown arrow can be told by its colour.
const std::map<QString, QRgb> &ArrowColours()
{
    // Built on first use and kept for the rest of the run, so the returned reference stays valid.
    // The keys double as icon names and as file names of the test theme.
    static const std::map<QString, QRgb> colours = {
        {"CollapsableArrowUp", qRgb(255, 0, 0)},
        {"CollapsableArrowDown", qRgb(0, 255, 0)},
        {"CollapsableArrowUp_Changed", qRgb(0, 0, 255)},
        {"CollapsableArrowDown_Changed", qRgb(255, 255, 0)},
    };
    return colours;
}

class ArrowTheme {
public:
    // Writes the theme to disk first, then remembers Qt's current theme settings, then switches
    // over. The old settings have to be read before the setters replace them.
    ArrowTheme()
    {
        QDir root(m_Dir.path());
        root.mkpath("arrows/16x16");
        QFile index(root.filePath("arrows/index.theme"));
        index.open(QIODevice::WriteOnly);
        // The index has to list the 16x16 directory, because Qt looks for icons in the directories
        // named there.
        index.write("[Icon Theme]\nName=arrows\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        for (const auto &c : ArrowColours()) {
            QImage img(16, 16, QImage::Format_RGB32);
            img.fill(c.second);
            img.save(root.filePath("arrows/16x16/" + c.first + ".png"));
        }
        m_OldPaths = QIcon::themeSearchPaths();
        m_OldName = QIcon::themeName();
        QIcon::setThemeSearchPaths({m_Dir.path()});
        QIcon::setThemeName("arrows");
    }
    // Restores the global settings, so tests that run later see the theme from before. This body
    // runs before m_Dir is destroyed, so Qt no longer points at the folder when it is deleted.
    ~ArrowTheme()
    {
        QIcon::setThemeSearchPaths(m_OldPaths);
        QIcon::setThemeName(m_OldName);
    }

private:
    QTemporaryDir m_Dir;
    QStringList m_OldPaths;
    QString m_OldName;
};

// Finds the 22 x 22 label, samples the middle of its pixmap and looks the colour up: pure red
// gives "CollapsableArrowUp". Failures come back as texts of their own, so a failed comparison
// says which step went wrong.
QString ShownArrow(TavCollapsible &section)
{
    QLabel *arrow = nullptr;
    for (QLabel *l : section.findChildren<QLabel *>())
        if (l->width() == 22 && l->height() == 22)
            arrow = l;
    if (!arrow)
        return "no arrow";
    const QImage img = arrow->pixmap().toImage();
    if (img.isNull())
        return "no pixmap";
    // The middle pixel stays clear of the edges. Alpha is forced to opaque because qRgb, used for
    // the table, yields opaque colours and the comparison covers all 32 bits.
    const QRgb rgb = img.pixel(img.width() / 2, img.height() / 2) | 0xff000000;
    for (const auto &c : ArrowColours())
        if (c.second == rgb)
            return c.first;
    return "unknown";
}

QLabel *ArrowLabel(TavCollapsible &section)
{
    for (QLabel *l : section.findChildren<QLabel *>())
        if (l->width() == 22)
            return l;
    return nullptr;
}

// The title is recognised by its width of 200, as the arrow is by 22; a change to either width in
// the section has to be followed here.
QLabel *TitleLabel(TavCollapsible &section)
{
    for (QLabel *l : section.findChildren<QLabel *>())
        if (l->width() == 200)
            return l;
    return nullptr;
}

TavCollapsibleHeader *Header(TavCollapsible &section) { return section.findChild<TavCollapsibleHeader *>(); }

} // namespace

TEST(TavCollapsible, ClosingHidesTheListAndShrinksTheMargin)
{
    CBareMainWindow mainWindow;
    TavCollapsible section;
    auto *inList = new QPushButton("a");
    auto *inList2 = new QPushButton("b");
    auto *notInList = new QPushButton("c");
    // The last argument puts the widget in the list that closing hides; the third button is added
    // with false and stays visible.
    section.AddWidget(inList, true, true);
    section.AddWidget(inList2, true, true);
    section.AddWidget(notInList, true, false);
    int reports = 0;
    QObject::connect(&section, &TavCollapsible::collapse, [&] { ++reports; });
    // isVisible is false for children of a hidden parent, so the section has to be on screen
    // before the visibility checks mean anything.
    section.show();

    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 11));

    section.Collapse(false);
    EXPECT_FALSE(section.IsOpened());
    // Closing changes the bottom margin alone, from 11 to 2, and opening sets it back.
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_FALSE(inList->isVisible());
    EXPECT_FALSE(inList2->isVisible());
    EXPECT_TRUE(notInList->isVisible());
    EXPECT_EQ(reports, 1);

    section.Collapse(false); // no change, still reported
    EXPECT_EQ(reports, 2);

    section.Collapse(true);
    EXPECT_TRUE(inList->isVisible());
    EXPECT_TRUE(inList2->isVisible());
    EXPECT_EQ(section.layout()->contentsMargins().bottom(), 11);
    EXPECT_EQ(reports, 3);
}

TEST(TavCollapsible, RememberedLayoutMarginsSurviveRepeatedClosing)
{
    CBareMainWindow mainWindow;
    TavCollapsible section;
    auto *remembered = new QHBoxLayout;
    remembered->setContentsMargins(4, 4, 4, 4);
    auto *plain = new QHBoxLayout;
    plain->setContentsMargins(5, 6, 7, 8);
    // True has the section zero this layout's margins on closing and put them back on opening; the
    // layout inserted with false keeps 5, 6, 7, 8 throughout.
    section.InsertLayout(remembered, true);
    section.InsertLayout(plain, false);

    section.Collapse(false);
    EXPECT_EQ(remembered->contentsMargins(), QMargins(0, 0, 0, 0));
    EXPECT_EQ(plain->contentsMargins(), QMargins(5, 6, 7, 8));
    // A second close must not record the zeroed margins as the ones to restore.
    section.Collapse(false);
    section.Collapse(true);
    EXPECT_EQ(remembered->contentsMargins(), QMargins(4, 4, 4, 4));

    // The header's click toggles, with any mouse button.
    SendMouse(Header(section), QEvent::MouseButtonPress, QPoint(2, 2), Qt::RightButton, Qt::RightButton);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_EQ(remembered->contentsMargins(), QMargins(0, 0, 0, 0));
    Press(Header(section), QPoint(2, 2));
    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(remembered->contentsMargins(), QMargins(4, 4, 4, 4));
}

TEST(TavCollapsible, DisabledCollapsingFreezesTheSectionOpen)
{
    CBareMainWindow mainWindow;
    TavCollapsible section;
    auto *content = new QPushButton("x");
    section.AddWidget(content, true, true);
    section.show();
    int reports = 0;
    QObject::connect(&section, &TavCollapsible::collapse, [&] { ++reports; });
    EXPECT_TRUE(TitleLabel(section)->styleSheet().contains("color: #b5b5b5"));

    // Closed before collapsing is switched off, so that there is a closed state to come back to at
    // the end.
    section.Collapse(false);
    section.EnableCollapse(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_TRUE(content->isVisible());
    // With collapsing off the arrow disappears, and the title's hover colour changes from #b5b5b5
    // to #c4c4c4.
    EXPECT_FALSE(ArrowLabel(section)->isVisible());
    EXPECT_EQ(TitleLabel(section)->styleSheet(),
              "QLabel { font-size: 12px; font-weight: bold; } QLabel:hover { color: #c4c4c4; }");
    // The calls above may have reported, so counting starts afresh for the three attempts below.
    reports = 0;

    // Three ways to close are tried: a press on the header, the slot and the direct call. None may
    // change the state or send a report.
    Press(Header(section), QPoint(2, 2));
    section.collapseClicked();
    section.Collapse(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(reports, 0);

    // Allowing again brings back the state from before: closed.
    section.EnableCollapse(true);
    EXPECT_FALSE(section.IsOpened());
    EXPECT_FALSE(content->isVisible());
    EXPECT_TRUE(ArrowLabel(section)->isVisible());
    EXPECT_EQ(TitleLabel(section)->styleSheet(),
              "QLabel { font-size: 12px; font-weight: bold; } QLabel:hover { color: #b5b5b5; }");
}

TEST(TavCollapsible, ArrowIconFollowsOpenAndModifiedState)
{
    CBareMainWindow mainWindow;
    // Set up before the section is built, so the section's icons come from the test theme from the
    // start.
    ArrowTheme theme;
    TavCollapsible section;
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowUp");
    // Open or closed picks Up or Down, and the modified flag adds _Changed. The steps change one
    // of the two at a time and pass through all four pictures.
    section.SetModified(true);
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowUp_Changed");
    section.Collapse(false);
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowDown_Changed");
    section.SetModified(false);
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowDown");
    section.Collapse(true);
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowUp");
}

TEST(TavCollapsible, HeaderTextAndTooltip)
{
    CBareMainWindow mainWindow;
    TavCollapsible section;
    section.SetHeader("Belichtung");
    section.setToolTip("tip");
    // The tooltip is moved, not copied: the title has it afterwards and the section's own is
    // empty.
    section.TransferTooltipToTitle();
    EXPECT_EQ(TitleLabel(section)->text(), "Belichtung");
    EXPECT_EQ(TitleLabel(section)->toolTip(), "tip");
    EXPECT_EQ(section.toolTip(), "");
}
