/*
 * Tests the spin boxes of the kit: value, reset, neutral colour and typing for CSpinBoxExt, and
 * wheel handling for all three kinds. CheckWheel is a template that runs the same steps on each
 * kind and reads the value through a function passed in, because the kinds name their getter
 * differently. It builds a scrolling panel, turns the wheel without focus and then with it, and
 * looks at both the box and the scroll bar.
 */
#include "kit_test_util.h"

#include "GUI_ScrollAera.h"
#include "GUI_SpinBox.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace kittest;

namespace {
const char* kBase = "QSpinBox::up-button { width: 0px; height: 0px; } "
                    "QSpinBox::down-button { width: 0px; height: 0px; }";
}

TEST(KitSpinBoxExt, StartsInTheMiddleAndReportsOnlyRealChanges)
{
    QWidget parent;
    GUI::CSpinBoxExt box(&parent, 0, 100);
    QSignalSpy spy(&box, &GUI::CSpinBoxExt::SigValueChanged);
    EXPECT_EQ(box.GetValue(), 50);
    EXPECT_TRUE(box.HasResetValue());
    EXPECT_EQ(box.buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_FALSE(box.keyboardTracking());

    // 50 to 100 is a real change although 120 was asked for, so one signal is due.
    box.SetValue(120, false);
    EXPECT_EQ(box.GetValue(), 100);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(100, false);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(30, true);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(30, false);
    EXPECT_EQ(spy.count(), 1);

    box.SetValue(50, true);
    box.Reset(false);  // at the reset value: nothing
    EXPECT_EQ(spy.count(), 1);
    // Moved away silently, so the second signal can come from the reset alone.
    box.SetValue(70, true);
    box.Reset(false);
    EXPECT_EQ(box.GetValue(), 50);
    EXPECT_EQ(spy.count(), 2);

    box.SetResetValue(500);  // clamped to the range
    box.Reset(false);
    EXPECT_EQ(box.GetValue(), 100);
}

TEST(KitSpinBoxExt, NeutralMarkingColoursTheText)
{
    GUI::CSpinBoxExt box(nullptr, 0, 100);
    box.SetNeutralValue(50);
    box.SetNeutralValueEnabled(true);
    ShowAndWait(&box);
    EXPECT_EQ(box.styleSheet(), QString(kBase));
    EXPECT_TRUE(box.HasNeutralValue());
    // Off the neutral 50, a colour rule is appended to the base sheet; back at 50 the sheet must
    // equal the base again.
    box.SetValue(40, false);
    EXPECT_EQ(box.styleSheet(), QString(kBase) + "QSpinBox { color: #ff0000; }");
    EXPECT_FALSE(box.HasNeutralValue());
    box.SetValue(50, false);
    EXPECT_EQ(box.styleSheet(), QString(kBase));
}

TEST(KitSpinBoxExt, TypingCommitsOnlyWithEnter)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* box = new GUI::CSpinBoxExt(&window, 0, 100);
    layout->addWidget(box);
    ShowAndWait(&window);
    window.activateWindow();
    QSignalSpy spy(box, &GUI::CSpinBoxExt::SigValueChanged);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "42");
    EXPECT_EQ(box->GetValue(), 50);
    EXPECT_EQ(spy.count(), 0);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(box->GetValue(), 42);
    EXPECT_EQ(spy.count(), 1);
}

namespace {
// Wheel over a spin box in a scrolling panel, without and with focus.
template <class Box, class Value>
void CheckWheel(const std::function<Value(Box*)>& value)
{
    GUI::CScrollArea area(nullptr, false);
    auto* content = new QWidget;
    // Ten times the height of the area, so an unused wheel step can scroll it.
    content->setFixedSize(200, 1500);
    auto* box = new Box(content);
    box->setGeometry(5, 5, 80, 24);
    auto* other = new QLineEdit(content);
    other->setGeometry(5, 40, 80, 24);
    area.setWidget(content);
    area.resize(220, 150);
    ShowAndWait(&area);
    area.activateWindow();
    // Takes the focus away from the box under test before the first wheel step.
    other->setFocus();
    const Value before = value(box);
    Wheel(box, -120);
    EXPECT_EQ(value(box), before);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    area.verticalScrollBar()->setValue(0);
    box->setFocus();
    // The focus policy changes with the focus: WheelFocus while the box has it, StrongFocus once
    // it is gone.
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    // Upwards this time, because a box standing at its minimum of 0 could not go down.
    Wheel(box, 120);
    EXPECT_NE(value(box), before);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    other->setFocus();
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

// The plain boxes start at 0 of 0..99; give them room to move down and up.
struct Ext : GUI::CSpinBoxExt
{
    // CheckWheel creates the box with a parent and nothing else, so the range has to be fixed
    // here.
    explicit Ext(QWidget* p) : GUI::CSpinBoxExt(p, 0, 100) {}
};
} // namespace

TEST(KitSpinBoxes, WheelOnlyWithFocus)
{
    // Both template arguments are spelled out, since a lambda does not let the compiler deduce the
    // std::function type.
    CheckWheel<GUI::CSpinBox, int>([](GUI::CSpinBox* b) { return b->value(); });
    CheckWheel<GUI::CDoubleSpinBox, double>([](GUI::CDoubleSpinBox* b) { return b->value(); });
    CheckWheel<Ext, int>([](Ext* b) { return b->GetValue(); });
}

TEST(KitSpinBoxes, PlainBoxesCommitOnlyOnEnter)
{
    // Compares the settings of a fresh box; no key is sent. With keyboard tracking off, Qt holds
    // back valueChanged while digits are being typed, and CorrectToPreviousValue makes invalid
    // text fall back to the last valid value.
    GUI::CSpinBox box(nullptr);
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
    EXPECT_FALSE(box.keyboardTracking());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
}
