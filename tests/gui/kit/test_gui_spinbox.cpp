#include "kit_test_util.h"

#include "gui_doublespinbox.h"
#include "gui_scrollarea.h"
#include "gui_spinbox.h"
#include "gui_spinboxext.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include <functional>

using namespace kittest;

namespace {
// Wheel over a spin box in a scrolling panel, without and with focus.
template <class Box, class Value>
void CheckWheel(const std::function<Value(Box*)>& value)
{
    GUI::CScrollArea area(nullptr, false);
    auto* content = new QWidget;
    content->setFixedSize(200, 1500);
    auto* box = new Box(content);
    box->setGeometry(5, 5, 80, 24);
    auto* other = new QLineEdit(content);
    other->setGeometry(5, 40, 80, 24);
    area.setWidget(content);
    area.resize(220, 150);
    ShowAndWait(&area);
    area.activateWindow();
    other->setFocus();
    const Value before = value(box);
    Wheel(box, -120);
    EXPECT_EQ(value(box), before);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    area.verticalScrollBar()->setValue(0);
    box->setFocus();
    EXPECT_EQ(box->focusPolicy(), Qt::WheelFocus);
    Wheel(box, 120);
    EXPECT_NE(value(box), before);
    EXPECT_EQ(area.verticalScrollBar()->value(), 0);
    other->setFocus();
    EXPECT_EQ(box->focusPolicy(), Qt::StrongFocus);
}

// The plain boxes start at 0 of 0..99; give them room to move down and up.
struct Ext : GUI::CSpinBoxExt
{
    explicit Ext(QWidget* p) : GUI::CSpinBoxExt(p, 0, 100) {}
};
} // namespace

TEST(KitSpinBoxes, WheelOnlyWithFocus)
{
    CheckWheel<GUI::CSpinBox, int>([](GUI::CSpinBox* b) { return b->value(); });
    CheckWheel<GUI::CDoubleSpinBox, double>([](GUI::CDoubleSpinBox* b) { return b->value(); });
    CheckWheel<Ext, int>([](Ext* b) { return b->GetValue(); });
}

TEST(KitSpinBoxes, PlainBoxesCommitOnlyOnEnter)
{
    GUI::CSpinBox box(nullptr);
    EXPECT_EQ(box.contextMenuPolicy(), Qt::NoContextMenu);
    EXPECT_EQ(box.correctionMode(), QAbstractSpinBox::CorrectToPreviousValue);
    EXPECT_FALSE(box.keyboardTracking());
    EXPECT_EQ(box.focusPolicy(), Qt::StrongFocus);
}
