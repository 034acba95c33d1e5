/*
 * Checks the slider capsule, which enables the shown slider and disables the other, and its lookup
 * by index. An index out of range gives a null pointer and a message from GetObject(), so those
 * calls run inside an output capture.
 */
#include "kit_test_util.h"

#include "gui_slider.h"
#include "gui_sliderhidecapsule.h"

using namespace kittest;

TEST(KitHideCapsule, SliderCapsuleAndLookupByIndex)
{
    GUI::CSliderHideCapsule capsule(nullptr);
    auto *s0 = new GUI::CSlider(nullptr, "a", "", "");
    auto *s1 = new GUI::CSlider(nullptr, "b", "", "", "%", 0, 10, -1);
    EXPECT_EQ(capsule.AddObject(s0), 0);
    EXPECT_EQ(capsule.AddObject(s1), 1);
    capsule.ShowObject(0);
    EXPECT_TRUE(s0->IsEnabled());
    EXPECT_FALSE(s1->IsEnabled());
    EXPECT_EQ(capsule.GetObject(1), s1);
    std::string out = CaptureOut([&] {
        EXPECT_EQ(capsule.GetObject(2), nullptr);
        EXPECT_EQ(capsule.GetObject(-1), nullptr);
    });
    EXPECT_NE(out.find("GUI::CHideCapsuleBase::GetObject() -> Index out of range!"), std::string::npos);
    // Asking about an index that does not exist gives false.
    EXPECT_FALSE(capsule.IsObjectActive(5));
}
