#include "kit_test_util.h"

#include "gui_checkbox.h"

using namespace kittest;

TEST(KitCheckBox, MarkingFollowsTheNeutralValue)
{
    QWidget parent;
    GUI::CCheckBox box(&parent);
    EXPECT_FALSE(box.GetValue());
    EXPECT_EQ(box.styleSheet(), QString());
    EXPECT_EQ(box.GetModifiedStyle(), QString("QCheckBox::indicator:checked { background: #ff0000; }"
                                              "QCheckBox::indicator:unchecked { background: #ff0000; }"));

    box.SetNeutralValueEnabled(true);
    box.SetNeutralValue(false);
    box.Update();
    EXPECT_TRUE(box.HasNeutralValue());
    EXPECT_EQ(box.styleSheet(), QString());
    box.SetValue(true, true);
    EXPECT_FALSE(box.HasNeutralValue());
    EXPECT_EQ(box.styleSheet(), box.GetModifiedStyle());
    box.SetValue(false, true);
    EXPECT_EQ(box.styleSheet(), QString());

    box.SetModifiedColor(QColor(0, 128, 255));
    box.SetValue(true, true);
    EXPECT_TRUE(box.styleSheet().contains("#0080ff"));
}

TEST(KitCheckBox, SilentSetCountsAsReported)
{
    QWidget parent;
    GUI::CCheckBox box(&parent);
    QSignalSpy spy(&box, &GUI::CCheckBox::SigValueChanged);
    box.SetValue(true, true);
    EXPECT_EQ(spy.count(), 0);
    box.SetValue(true, false); // already reported silently
    EXPECT_EQ(spy.count(), 0);
    // A user click back to unchecked reports.
    box.click();
    EXPECT_FALSE(box.GetValue());
    EXPECT_EQ(spy.count(), 1);
    box.click();
    EXPECT_EQ(spy.count(), 2);
    box.SetValue(false, false);
    EXPECT_EQ(spy.count(), 3);
}
