/*
 * Checks a collapsible section and a checkable label by driving real widgets and reading back
 * their margins, visibility, style sheets, icons and signals. The section's inner labels are found
 * by their fixed sizes, and its arrow is told by the colour of its centre pixel, which works while
 * a temporary icon theme is installed. The label tests share a fixture that turns signals into a
 * string of letters, so one comparison covers both which signals came and their order. Every test
 * creates the main window stub before the widget under test, so the stub is also destroyed after
 * it.
 */
#include "../kit/kit_test_util.h"

#include "tavcollapsible.h"
#include "tavexposurelabel.h"
#include "tavmainwindow_stub.h"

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
const std::map<QString, QRgb>& ArrowColours()
{
    // Built once on first use and shared by the theme writer and the reader of the shown arrow.
    // The colours must stay distinct, as the lookup goes from colour back to name.
    static const std::map<QString, QRgb> colours = {
        {"CollapsableArrowUp", qRgb(255, 0, 0)},
        {"CollapsableArrowDown", qRgb(0, 255, 0)},
        {"CollapsableArrowUp_Changed", qRgb(0, 0, 255)},
        {"CollapsableArrowDown_Changed", qRgb(255, 255, 0)},
    };
    return colours;
}

// Installs the test's icon theme for the whole process and puts the former one back on
// destruction. Create it before the widget whose icons are to be checked, so that the widget's
// first icon lookup already finds it.
class ArrowTheme
{
public:
    ArrowTheme()
    {
        QDir root(m_Dir.path());
        root.mkpath("arrows/16x16");
        QFile index(root.filePath("arrows/index.theme"));
        index.open(QIODevice::WriteOnly);
        // Qt reads this index to learn which subdirectories hold icons of which size; the pictures
        // alone would not make a theme.
        index.write("[Icon Theme]\nName=arrows\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        for (const auto& c : ArrowColours()) {
            QImage img(16, 16, QImage::Format_RGB32);
            img.fill(c.second);
            // PNG is lossless, so the exact colour comes back when the icon is loaded.
            img.save(root.filePath("arrows/16x16/" + c.first + ".png"));
        }
        m_OldPaths = QIcon::themeSearchPaths();
        m_OldName = QIcon::themeName();
        // The search path is the parent of the "arrows" directory, because Qt looks for a theme as
        // a directory of that name below each search path.
        QIcon::setThemeSearchPaths({m_Dir.path()});
        QIcon::setThemeName("arrows");
    }
    ~ArrowTheme()
    {
        QIcon::setThemeSearchPaths(m_OldPaths);
        QIcon::setThemeName(m_OldName);
    }

private:
    // Removes its directory when destroyed. Members go after the destructor's body has run, so
    // QIcon has its old paths back before the files vanish.
    QTemporaryDir m_Dir;
    QStringList m_OldPaths;
    QString m_OldName;
};

// Names the icon on the section's 22 x 22 label, or returns a text saying what was missing, which
// a failed comparison then prints.
QString ShownArrow(TavCollapsible& section)
{
    QLabel* arrow = nullptr;
    for (QLabel* l : section.findChildren<QLabel*>())
        if (l->width() == 22 && l->height() == 22)
            arrow = l;
    if (!arrow)
        return "no arrow";
    const QImage img = arrow->pixmap().toImage();
    if (img.isNull())
        return "no pixmap";
    // Forces the alpha byte to 255, as qRgb() does for the colours in the table: a pixel
    // 0x00ff0000 becomes 0xffff0000, which equals qRgb(255, 0, 0).
    const QRgb rgb = img.pixel(img.width() / 2, img.height() / 2) | 0xff000000;
    for (const auto& c : ArrowColours())
        if (c.second == rgb)
            return c.first;
    return "unknown";
}

// The width alone decides here, so the label is found without regard to its pixmap or visibility.
QLabel* ArrowLabel(TavCollapsible& section)
{
    for (QLabel* l : section.findChildren<QLabel*>())
        if (l->width() == 22)
            return l;
    return nullptr;
}

// The title is recognised only by its width of 200; if the section gives it another width, this
// number has to follow.
QLabel* TitleLabel(TavCollapsible& section)
{
    for (QLabel* l : section.findChildren<QLabel*>())
        if (l->width() == 200)
            return l;
    return nullptr;
}

TavCollapsibleHeader* Header(TavCollapsible& section)
{
    return section.findChild<TavCollapsibleHeader*>();
}

} // namespace

TEST(TavCollapsible, ClosingHidesTheListAndShrinksTheMargin)
{
    TavMainWindow mainWindow;
    TavCollapsible section;
    auto* inList = new QPushButton("a");
    auto* inList2 = new QPushButton("b");
    auto* notInList = new QPushButton("c");
    section.AddWidget(inList, true, true);
    section.AddWidget(inList2, true, true);
    // The last argument decides whether closing hides the widget: this one stays visible below
    // while the two others go.
    section.AddWidget(notInList, true, false);
    int reports = 0;
    QObject::connect(&section, &TavCollapsible::collapse, [&] { ++reports; });
    // isVisible() is false for children of a window that is not shown, so without this the
    // visibility checks would tell nothing.
    section.show();

    EXPECT_TRUE(section.IsOpened());
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 11));

    section.Collapse(false);
    EXPECT_FALSE(section.IsOpened());
    // Only the bottom margin differs between the states: 11 when open, 2 when closed.
    EXPECT_EQ(section.layout()->contentsMargins(), QMargins(11, 2, 11, 2));
    EXPECT_FALSE(inList->isVisible());
    EXPECT_FALSE(inList2->isVisible());
    EXPECT_TRUE(notInList->isVisible());
    EXPECT_EQ(reports, 1);

    section.Collapse(false);  // no change, still reported
    EXPECT_EQ(reports, 2);

    section.Collapse(true);
    EXPECT_TRUE(inList->isVisible());
    EXPECT_TRUE(inList2->isVisible());
    EXPECT_EQ(section.layout()->contentsMargins().bottom(), 11);
    EXPECT_EQ(reports, 3);
}

TEST(TavCollapsible, RememberedLayoutMarginsSurviveRepeatedClosing)
{
    TavMainWindow mainWindow;
    TavCollapsible section;
    auto* remembered = new QHBoxLayout;
    remembered->setContentsMargins(4, 4, 4, 4);
    auto* plain = new QHBoxLayout;
    plain->setContentsMargins(5, 6, 7, 8);
    // The flag makes closing zero this layout's margins and opening restore them; the second
    // layout, inserted without it, keeps its own throughout.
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
    TavMainWindow mainWindow;
    TavCollapsible section;
    auto* content = new QPushButton("x");
    section.AddWidget(content, true, true);
    section.show();
    int reports = 0;
    QObject::connect(&section, &TavCollapsible::collapse, [&] { ++reports; });
    EXPECT_TRUE(TitleLabel(section)->styleSheet().contains("color: #8c8c8c"));

    // Closed first, so that disabling has to open the section by itself and there is a closed
    // state to come back to.
    section.Collapse(false);
    section.EnableCollapse(false);
    EXPECT_TRUE(section.IsOpened());
    EXPECT_TRUE(content->isVisible());
    EXPECT_FALSE(ArrowLabel(section)->isVisible());
    EXPECT_EQ(TitleLabel(section)->styleSheet(),
              "QLabel { font-size: 10px; font-weight: bold; } QLabel:hover { color: #c8c8c8; }");
    // The calls above may have reported; only the blocked attempts that follow are to be counted.
    reports = 0;

    // Three ways to close are tried: a press on the header, the click slot and the direct call.
    // None may change the state or emit the signal.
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
              "QLabel { font-size: 10px; font-weight: bold; } QLabel:hover { color: #8c8c8c; }");
}

// Up means open and down means closed, with "_Changed" added when modified. Each step changes one
// of the two states, passing through all four icons and back to the first.
TEST(TavCollapsible, ArrowIconFollowsOpenAndModifiedState)
{
    TavMainWindow mainWindow;
    ArrowTheme theme;
    TavCollapsible section;
    EXPECT_EQ(ShownArrow(section), "CollapsableArrowUp");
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
    TavMainWindow mainWindow;
    TavCollapsible section;
    section.SetHeader("Belichtung");
    section.setToolTip("tip");
    section.TransferTooltipToTitle();
    EXPECT_EQ(TitleLabel(section)->text(), "Belichtung");
    EXPECT_EQ(TitleLabel(section)->toolTip(), "tip");
    // The tooltip is moved, not copied: the section's own is empty afterwards.
    EXPECT_EQ(section.toolTip(), "");
}

namespace {

// A label with a log of its reports: 'c' clicked (with the state seen by the
// receiver, '+' checked or '-'), 'd' doubleClicked, 'e' entered, 'l' left.
struct LabelFixture
{
    LabelFixture()
    {
        label = new TavExposureLabel(&window);
        // The state is read while the signal is being delivered. clicked comes before the change,
        // so a press that checks the label logs "c-" and the next one "c+".
        QObject::connect(label, &TavExposureLabel::clicked, [this] {
            log += 'c';
            log += label->m_bChecked ? '+' : '-';
        });
        QObject::connect(label, &TavExposureLabel::doubleClicked, [this] { log += 'd'; });
        QObject::connect(label, &TavExposureLabel::entered, [this] { log += 'e'; });
        QObject::connect(label, &TavExposureLabel::left, [this] { log += 'l'; });
    }
    void Click() { kittest::Click(label, QPoint(5, 5)); }
    void DoubleClick() { kittest::DoubleClick(label, QPoint(5, 5)); }
    // sendEvent() delivers at once, so the log is complete on return, with no event loop or real
    // pointer involved.
    void EnterLeave()
    {
        QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
        QApplication::sendEvent(label, &enter);
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(label, &leave);
    }

    // The order matters: the label is a child of window and is deleted with it, and mainWindow,
    // declared first, outlives both.
    TavMainWindow mainWindow;
    QWidget window;
    TavExposureLabel* label;
    std::string log;
};

// The whole style sheet is compared as text, so a change of spacing or colour in the label must be
// repeated here. The checked frame is 4px wide at the default border width.
const char* const kChecked4 =
    "QLabel { border-radius: 0px; border-style: solid; border-width: 4px; border-color: #57af57; "
    "background: #2e2e2e; }";
// The unchecked frame is 1px wide whatever m_iBorderWidth says.
const char* const kUnchecked =
    "QLabel { border-radius: 0px; border-style: solid; border-width: 1px; border-color: qlineargradient(x1: 0, "
    "y1: 0, x2: 1, y2: 1, stop: 0 #262626, stop: 1 #303030); background: #2e2e2e; }";

} // namespace

TEST(TavExposureLabel, NewLabel)
{
    LabelFixture f;
    EXPECT_EQ(f.label->size(), QSize(104, 60));
    EXPECT_EQ(f.label->frameShape(), QFrame::Box);
    EXPECT_EQ(f.label->alignment(), Qt::AlignCenter);
    // No style is set until the state is first applied.
    EXPECT_EQ(f.label->styleSheet(), "");
    f.label->SetFixedSize(80, 50);
    EXPECT_EQ(f.label->size(), QSize(80, 50));
}

TEST(TavExposureLabel, PressesToggleUnlessKeptOrNotCheckable)
{
    struct { bool checkable, keep; const char* log; bool checked; } rows[] = {
        {true, false, "c-c+", false},   // press checks, second press unchecks
        {true, true, "c-c+", true},     // radio-like: stays checked
        {false, false, "c-c-", false},  // reports, never changes
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(testing::Message() << r.checkable << r.keep);
        // A new fixture for each row, so that neither log nor checked state carries over.
        LabelFixture f;
        f.label->m_bCheckable = r.checkable;
        f.label->m_bKeepChecked = r.keep;
        f.Click();
        if (r.checkable)
            EXPECT_EQ(f.label->styleSheet(), kChecked4);
        else
            EXPECT_EQ(f.label->styleSheet(), "");
        f.Click();
        EXPECT_EQ(f.log, r.log);
        EXPECT_EQ(f.label->m_bChecked, r.checked);
        // Unchecking sets the unchecked style and does not go back to the empty one; a label that
        // is not checkable never gets a style.
        if (r.checkable)
            EXPECT_EQ(f.label->styleSheet(), r.checked ? kChecked4 : kUnchecked);
        else
            EXPECT_EQ(f.label->styleSheet(), "");
    }
}

TEST(TavExposureLabel, FrameWidthFollowsBorderWidth)
{
    LabelFixture f;
    f.label->m_iBorderWidth = 3;
    f.label->SetChecked(true);
    // A checked frame is wider than the set border: 3 gives 5px.
    EXPECT_TRUE(f.label->styleSheet().contains("border-width: 5px;"));
    f.label->UpdateStyle(false);
    EXPECT_EQ(f.label->styleSheet(), kUnchecked);
    EXPECT_TRUE(f.label->m_bChecked);  // UpdateStyle leaves the state alone
}

TEST(TavExposureLabel, IgnoredClicksStillReportDoubleClickAndHover)
{
    LabelFixture f;
    f.label->m_bIgnoreClicks = true;
    f.Click();
    f.DoubleClick();
    f.EnterLeave();
    // The single click leaves no trace, and the double click gives only its 'd' without any 'c'.
    EXPECT_EQ(f.log, "del");
    EXPECT_FALSE(f.label->m_bChecked);
}

TEST(TavExposureLabel, DoubleClickActsAsASecondPress)
{
    LabelFixture f;
    f.DoubleClick();
    // The first press checks the label ("c-"), the second half of the double click unchecks it
    // like another press ("c+"), and only then is doubleClicked reported.
    EXPECT_EQ(f.log, "c-c+d");
    EXPECT_FALSE(f.label->m_bChecked);
    EXPECT_EQ(f.label->styleSheet(), kUnchecked);
}
