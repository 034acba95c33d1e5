/*
 * Exercises the button group, the push button and the context menu button by clicking them or
 * sending them events, then compares check states, style sheets and signal counts. The group tests
 * share a fixture with three checkable buttons, while the other tests build their own widgets. A
 * spy emptied with takeFirst counts what came since then; one that is left alone keeps a running
 * total.
 */
#include "kit_test_util.h"

#include "GUI_ButtonGroup.h"
#include "GUI_PushButton.h"

#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

using namespace kittest;

namespace {
struct GroupFixture
{
    // The flag goes straight to the group: with true, a click on the checked button may uncheck
    // it.
    explicit GroupFixture(bool switchOff) : group(switchOff, nullptr)
    {
        for (int i = 0; i < 3; ++i) {
            buttons[i] = new GUI::CPushButton(QString::number(i), &parent, false);
            buttons[i]->setCheckable(true);
            // Ids are 10, 11 and 12 while positions are 0, 1 and 2, so mixing up the two shows in
            // the results.
            group.AddButton(buttons[i], 10 + i);
        }
    }
    // Parent of the three buttons. Members are destroyed in reverse order, so the group goes
    // first, while its buttons still exist, and parent deletes them afterwards.
    QWidget parent;
    GUI::CPushButton* buttons[3];
    GUI::CButtonGroup group;
};
} // namespace

TEST(KitButtonGroup, ClickingAnotherButtonMovesTheCheck)
{
    GroupFixture f(false);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    f.buttons[0]->click();
    // ASSERT rather than EXPECT, because takeFirst on an empty spy is not allowed.
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 10);

    // Created after the first click, so it sees what the second click does to button 0 and nothing
    // earlier.
    QSignalSpy toggled0(f.buttons[0], &QPushButton::toggled);
    f.buttons[2]->click();
    EXPECT_FALSE(f.buttons[0]->isChecked());
    EXPECT_TRUE(f.buttons[2]->isChecked());
    EXPECT_EQ(toggled0.count(), 0);  // unchecked silently by the group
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
    // When the click leaves no button checked, the reported id is -1 instead of 11.
    EXPECT_EQ(pressedOff.takeFirst().at(0).toInt(), -1);
}

TEST(KitButtonGroup, InvalidAddsAreIgnored)
{
    GroupFixture f(false);
    QWidget parent;
    auto* extra = new GUI::CPushButton(&parent, false);
    extra->setCheckable(true);
    f.group.AddButton(extra, 11);           // id in use
    f.group.AddButton(extra, -1);           // negative id
    f.group.AddButton(nullptr, 20);
    f.group.AddButton(f.buttons[0], 30);    // button already in the group
    EXPECT_EQ(f.group.FindButtonByPtr(extra), -1);
    EXPECT_EQ(f.group.FindButtonById(30), -1);
    // The result is a position, not an id: 11 is still held by the button at position 1, so the
    // rejected add did not replace it.
    EXPECT_EQ(f.group.FindButtonById(11), 1);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    extra->click();  // not connected
    EXPECT_EQ(pressed.count(), 0);
    EXPECT_FALSE(f.group.IsIndexValid(3));
    EXPECT_TRUE(f.group.IsIndexValid(2));
}

TEST(KitButtonGroup, SelectingByIdFromTheProgram)
{
    GroupFixture f(false);
    QSignalSpy pressed(&f.group, &GUI::CButtonGroup::SigButtonPressed);
    // True checks the button silently; the call with false below does send the signal.
    f.group.SetEnabledButtonById(11, true);
    EXPECT_TRUE(f.buttons[1]->isChecked());
    EXPECT_EQ(pressed.count(), 0);
    f.group.SetEnabledButtonById(7, false);  // unknown id: all unchecked, still reported
    for (auto* b : f.buttons)
        EXPECT_FALSE(b->isChecked());
    ASSERT_EQ(pressed.count(), 1);
    EXPECT_EQ(pressed.takeFirst().at(0).toInt(), 7);
    f.group.SetEnabled(false);
    for (auto* b : f.buttons)
        EXPECT_FALSE(b->isEnabled());
}

TEST(KitPushButton, ModifiedMarkingAndSilentCheck)
{
    QWidget parent;
    GUI::CPushButton b("x", &parent, false);
    EXPECT_FALSE(b.isDefault());
    EXPECT_FALSE(b.autoDefault());
    b.SetModified(false);
    EXPECT_EQ(b.styleSheet(), QString());
    b.SetModified(true);
    EXPECT_EQ(b.styleSheet(), QString("QPushButton { border: 2px solid #ff0000; }"));
    b.SetModifiedColor(Qt::green);
    // The mark is set again after the colour change, and the sheet is compared after that.
    b.SetModified(true);
    EXPECT_EQ(b.styleSheet(), QString("QPushButton { border: 2px solid #00ff00; }"));
    b.SetModified(false);
    EXPECT_EQ(b.styleSheet(), QString());

    b.setCheckable(true);
    QSignalSpy toggled(&b, &QPushButton::toggled);
    // The second argument silences the signal for this one change. The signalsBlocked check makes
    // sure the blocking does not outlast the call.
    b.SetChecked(true, true);
    EXPECT_TRUE(b.isChecked());
    EXPECT_EQ(toggled.count(), 0);
    EXPECT_FALSE(b.signalsBlocked());
    b.SetChecked(false, false);
    EXPECT_EQ(toggled.count(), 1);
}

TEST(KitPushButton, TooltipSwitchOffSwallowsTheRequest)
{
    GUI::CPushButton b("x", nullptr, false);
    b.setToolTip("help");
    ShowAndWait(&b);
    b.SetTooltipEnabled(false);
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), b.mapToGlobal(QPoint(2, 2)));
    // Qt events start out accepted. Clearing the flag first means the isAccepted check below shows
    // that it was set during delivery.
    e.ignore();
    EXPECT_TRUE(QApplication::sendEvent(&b, &e));
    EXPECT_TRUE(e.isAccepted());
    EXPECT_FALSE(QToolTip::isVisible());
}

TEST(KitPushButton, DisabledButtonPassesTheWheelOnWhenAsked)
{
    QScrollArea area;
    auto* content = new QWidget;
    // Content 1000 high in an area 100 high gives the vertical bar room to move.
    content->setFixedSize(100, 1000);
    auto* b = new GUI::CPushButton("x", content, true);
    b->setGeometry(0, 0, 80, 30);
    b->setEnabled(false);
    area.setWidget(content);
    area.resize(120, 100);
    ShowAndWait(&area);
    Wheel(b, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
}

TEST(KitContextMenuButton, ReportsRightClicksWithItsId)
{
    QWidget parent;
    GUI::CContextMenuPushButton b(&parent);
    QSignalSpy spy(&b, &GUI::CContextMenuPushButton::SigContextMenu);
    auto rightClick = [&b]() {
        // The local point (3, 4) and the global point (103, 204) differ, so the signal is shown to
        // carry the global one.
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(3, 4), QPoint(103, 204));
        QApplication::sendEvent(&b, &e);
    };
    rightClick();  // id -1
    EXPECT_EQ(spy.count(), 0);
    b.SetContextMenuId(4);
    rightClick();
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0).at(0).toInt(), 4);
    EXPECT_EQ(spy.at(0).at(1).toPoint(), QPoint(103, 204));
    // From here the button must also be checked to report, so the count stays at 1 until
    // setChecked(true), and disabling it stops the reports again.
    b.SetCheckedOnly(true);
    b.setCheckable(true);
    rightClick();  // unchecked
    EXPECT_EQ(spy.count(), 1);
    b.setChecked(true);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
    b.setEnabled(false);
    rightClick();
    EXPECT_EQ(spy.count(), 2);
}
