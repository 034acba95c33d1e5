/*
 * Drives real line edits with synthetic keys and clicks and checks what the user would see or be
 * told. The icon and the clear button are private children, so the tests find them by type with
 * findChild. Visibility and focus count only on a shown widget, so each test shows its widget or
 * window before typing into it.
 */
#include "kit_test_util.h"

#include "gui_lineeditext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QToolButton>
#include <QVBoxLayout>

using namespace kittest;

TEST(KitLineEdit, PaddingAndChildSizesFollowTheHeight)
{
    GUI::QLineEditExt edit(GUI::QLineEditExt::eCLEAR_BUTTON, "LineeditSearch", nullptr);
    edit.setFixedSize(200, 22);
    ShowAndWait(&edit);
    // The style sheet is compared as a whole string, so a change in spacing or order inside it
    // fails here too. At a height of 22 both children come out 20 by 20.
    EXPECT_EQ(edit.styleSheet(), QString("QLineEdit {padding-left: 28px;padding-right: 24px;}"));
    auto *icon = edit.findChild<QLabel *>();
    auto *clear = edit.findChild<QToolButton *>();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(clear, nullptr);
    EXPECT_EQ(icon->size(), QSize(20, 20));
    EXPECT_EQ(clear->size(), QSize(20, 20));
    EXPECT_EQ(clear->toolTip(), QString("<H3><p>tooltip LineEdit Clear Button</p></H3><p></p>"));

    GUI::QLineEditExt plain(GUI::QLineEditExt::EFlags(0), "", nullptr);
    plain.setFixedSize(100, 22);
    ShowAndWait(&plain);
    EXPECT_EQ(plain.styleSheet(), QString());
    EXPECT_EQ(plain.findChild<QToolButton *>(), nullptr);
}

TEST(KitLineEdit, ClearButtonAppearsWithTextAndEmptiesIt)
{
    GUI::QLineEditExt edit(GUI::QLineEditExt::eCLEAR_BUTTON, "", nullptr);
    edit.resize(200, 22);
    ShowAndWait(&edit);
    auto *clear = edit.findChild<QToolButton *>();
    ASSERT_NE(clear, nullptr);
    EXPECT_FALSE(clear->isVisible());
    EXPECT_FALSE(clear->isEnabled());
    QTest::keyClicks(&edit, "abc");
    EXPECT_TRUE(clear->isVisible());
    EXPECT_TRUE(clear->isEnabled());
    clear->click();
    EXPECT_EQ(edit.text(), QString());
    EXPECT_FALSE(clear->isVisible());
}

TEST(KitLineEdit, EditingFinishedByKeysButNotByLosingFocus)
{
    // A second line edit in the same window gives the focus somewhere to go; the window is
    // activated because keyboard focus takes effect only in an active window.
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *edit = new GUI::QLineEditExt(GUI::QLineEditExt::eCLEAR_BUTTON, "", &window);
    auto *other = new QLineEdit(&window);
    layout->addWidget(edit);
    layout->addWidget(other);
    ShowAndWait(&window);
    window.activateWindow();
    QSignalSpy finished(edit, &GUI::QLineEditExt::SigEditingFinished);

    edit->setFocus();
    QTest::keyClicks(edit, "x");
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClicks(edit, "y");
    other->setFocus(); // losing the focus reports nothing
    EXPECT_EQ(finished.count(), 1);

    edit->setFocus();
    QTest::keyClicks(edit, "z");
    QTest::keyClick(edit, Qt::Key_Tab);
    // Tab finishes the edit and also moves the focus away, yet the count goes from 1 to 2 and not
    // to 3.
    EXPECT_EQ(finished.count(), 2);
}
