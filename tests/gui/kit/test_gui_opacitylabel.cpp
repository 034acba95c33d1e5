/*
 * Checks when an opacity label repaints and when it takes on its style sheet. A subclass counts
 * paint events, so a test compares the count before and after a call.
 */
#include "kit_test_util.h"

#include "gui_opacitylabel.h"

#include <limits>

using namespace kittest;

namespace {
class PaintCountingLabel : public GUI::COpacityLabel {
public:
    PaintCountingLabel() : GUI::COpacityLabel("opacity", nullptr) {}
    int paints = 0;

protected:
    void paintEvent(QPaintEvent *e) override
    {
        ++paints;
        GUI::COpacityLabel::paintEvent(e);
    }
};
} // namespace

TEST(KitOpacity, SetOpacityRepaintsOnlyOnChange)
{
    PaintCountingLabel label;
    label.resize(80, 20);
    ShowAndWait(&label);
    // Paint events still pending from showing the label must run first, or they would be counted
    // after the baseline is taken.
    QApplication::processEvents();
    EXPECT_FLOAT_EQ(label.GetOpacity(), 1.0f);
    const int before = label.paints;
    label.SetOpacity(1.0f);
    EXPECT_EQ(label.paints, before);
    label.SetOpacity(0.25f); // repainted at once, not deferred
    EXPECT_EQ(label.paints, before + 1);
    EXPECT_FLOAT_EQ(label.GetOpacity(), 0.25f);
    label.SetOpacity(0.25f);
    EXPECT_EQ(label.paints, before + 1);
    // NaN compares unequal to every number, so it counts as a change and costs one more repaint.
    label.SetOpacity(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(label.paints, before + 2);
}

TEST(KitOpacity, LabelAppliesItsStyleSheetWhenShown)
{
    GUI::COpacityLabel label("text", nullptr);
    label.SetStyleSheet("font: 9px;");
    EXPECT_EQ(label.styleSheet(), QString());
    ShowAndWait(&label);
    EXPECT_EQ(label.styleSheet(), QString("font: 9px;"));
}
