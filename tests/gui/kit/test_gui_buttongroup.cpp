#include "kit_test_util.h"

#include "gui_buttongroup.h"
#include "gui_pushbutton.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace kittest;

namespace {
struct GroupFixture {
    explicit GroupFixture(bool switchOff) : group(switchOff, nullptr)
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(QString::number(i), &parent, false);
            buttons[i]->setCheckable(true);
            group.AddButton(buttons[i], 10 + i);
        }
    }
    QWidget parent;
    GUI::CPushButton *buttons[3];
    GUI::CButtonGroup group;
};
} // namespace

TEST(KitButtonGroup, ClickingAnotherButtonMovesTheCheck)
{
    GroupFixture f(false);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    f.buttons[0]->click();
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 10);

    QSignalSpy toggled0(f.buttons[0], &QPushButton::toggled);
    f.buttons[2]->click();
    EXPECT_FALSE(f.buttons[0]->isChecked());
    EXPECT_TRUE(f.buttons[2]->isChecked());
    EXPECT_EQ(toggled0.count(), 0); // unchecked silently by the group
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 12);
}

TEST(KitButtonGroup, CheckedButtonCannotBeSwitchedOffUnlessAllowed)
{
    GroupFixture keep(false);
    keep.buttons[1]->click();
    QSignalSpy pressed(&keep.group, &GUI::CButtonGroup::SigButtonPressed);
    std::string out = CaptureOut([&] { keep.buttons[1]->click(); });
    EXPECT_TRUE(keep.buttons[1]->isChecked());
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_NE(out.find("CButtonGroup::OnButtonClicked(): -> Button cannot be disabled."), std::string::npos);

    GroupFixture off(true);
    off.buttons[1]->click();
    QSignalSpy pressedOff(&off.group, &GUI::CButtonGroup::SigButtonPressed);
    off.buttons[1]->click();
    EXPECT_FALSE(off.buttons[1]->isChecked());
    ASSERT_EQ(pressedOff.count(), 1);
    EXPECT_EQ(pressedOff.takeFirst().at(0).toInt(), -1);
}

TEST(KitButtonGroup, InvalidAddsAreIgnored)
{
    GroupFixture f(false);
    QWidget parent;
    auto *extra = new GUI::CPushButton(&parent, false);
    extra->setCheckable(true);
    f.group.AddButton(extra, 11); // id in use
    f.group.AddButton(extra, -1); // negative id
    f.group.AddButton(nullptr, 20);
    f.group.AddButton(f.buttons[0], 30); // button already in the group
    EXPECT_EQ(f.group.FindButtonByPtr(extra), -1);
    EXPECT_EQ(f.group.FindButtonById(30), -1);
    EXPECT_EQ(f.group.FindButtonById(11), 1);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    extra->click(); // not connected
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(f.group.IsIndexValid(3));
    EXPECT_TRUE(f.group.IsIndexValid(2));
}

TEST(KitButtonGroup, SelectingByIdFromTheProgram)
{
    GroupFixture f(false);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    f.group.SetEnabledButtonById(11, true);
    EXPECT_TRUE(f.buttons[1]->isChecked());
    EXPECT_EQ(pressed.count(), 0);
    f.group.SetEnabledButtonById(7, false); // unknown id: all unchecked, still reported
    for (auto *b : f.buttons)
        EXPECT_FALSE(b->isChecked());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 7);
    f.group.SetEnabled(false);
    for (auto *b : f.buttons)
        EXPECT_FALSE(b->isEnabled());
}
