/*
 * Covers the integer spin box CSpinBoxExt: clamping, reset and the change signal, then the style
 * sheet it wears around a neutral value, then the moment typed text becomes its value. Each test
 * builds its own box over 0 to 100 and checks it step by step. The spy counts are running totals,
 * so the order of the calls matters.
 */
#include "kit_test_util.h"

#include "gui_spinboxext.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace kittest;

namespace {
const char *kBase = "QSpinBox::up-button { width: 0px; height: 0px; } "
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

    box.SetValue(120, false);
    EXPECT_EQ(box.GetValue(), 100);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(100, false);
    EXPECT_EQ(spy.count(), 1);
    // With true the value moves from 100 to 30 without a signal, and the same 30 with false then
    // finds no change to report.
    box.SetValue(30, true);
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(30, false);
    EXPECT_EQ(spy.count(), 1);

    box.SetValue(50, true);
    box.Reset(false); // at the reset value: nothing
    EXPECT_EQ(spy.count(), 1);
    box.SetValue(70, true);
    box.Reset(false);
    EXPECT_EQ(box.GetValue(), 50);
    EXPECT_EQ(spy.count(), 2);

    // The reset value ends up as 100, so the reset moves the box from 50 to 100.
    box.SetResetValue(500); // clamped to the range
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
    box.SetValue(40, false);
    EXPECT_EQ(box.styleSheet(), QString(kBase) + "QSpinBox { color: #ff0000; }");
    EXPECT_FALSE(box.HasNeutralValue());
    box.SetValue(50, false);
    EXPECT_EQ(box.styleSheet(), QString(kBase));
}

TEST(KitSpinBoxExt, TypingCommitsOnlyWithEnter)
{
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *box = new GUI::CSpinBoxExt(&window, 0, 100);
    layout->addWidget(box);
    ShowAndWait(&window);
    window.activateWindow();
    QSignalSpy spy(box, &GUI::CSpinBoxExt::SigValueChanged);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, "42");
    // The digits are in the field by now, yet GetValue still gives the old 50 until Enter is
    // pressed.
    EXPECT_EQ(box->GetValue(), 50);
    EXPECT_EQ(spy.count(), 0);
    QTest::keyClick(box, Qt::Key_Enter);
    EXPECT_EQ(box->GetValue(), 42);
    EXPECT_EQ(spy.count(), 1);
}
