/*
 * Tests the composite slider from outside, through its public calls and through mouse, key and
 * wheel events on its inner slider and spin box. Most tests build a SliderFixture, act on it and
 * then compare the value, the spin box and the signal log. The log is a string, so it proves both
 * the number and the order of the signals: "vf" is one change followed by one finish. Passing true
 * as the second argument of SetValue changes the value without logging, which lets a test set a
 * start value unnoticed.
 */
#include "kit_test_util.h"

#include "gui_scrollarea.h"
#include "gui_opacitylabel.h"
#include "gui_opacityslider.h"
#include "gui_slider.h"
#include "gui_spinboxext.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <limits>
#include <vector>

using namespace kittest;

namespace {

// Asks the style where a part of the slider lies, in the slider's own coordinates, so that mouse
// positions hold under whichever style is active. The option is filled by hand because QSlider's
// own initStyleOption() is protected. It must mirror the slider's current state, so call this
// again after the value has changed.
QRect SubRect(GUI::COpacitySlider *s, QStyle::SubControl sc)
{
    QStyleOptionSlider opt;
    opt.initFrom(s);
    opt.orientation = s->orientation();
    opt.minimum = s->minimum();
    opt.maximum = s->maximum();
    opt.sliderPosition = s->sliderPosition();
    opt.sliderValue = s->value();
    opt.singleStep = s->singleStep();
    opt.pageStep = s->pageStep();
    // A right-to-left layout flips a horizontal slider, and an inverted appearance flips it back.
    // This rule and the state flag below hold for horizontal sliders only.
    opt.upsideDown = s->invertedAppearance() != (opt.direction == Qt::RightToLeft);
    opt.state |= QStyle::State_Horizontal;
    opt.subControls = QStyle::SC_None;
    return s->style()->subControlRect(QStyle::CC_Slider, &opt, sc, s);
}

QPoint HandleCentre(GUI::COpacitySlider *s) { return SubRect(s, QStyle::SC_SliderHandle).center(); }

// A shown slider in a window, with its children and a log of its two signals
// ('v' for SigValueChanged, 'f' for SigControlFinished).
struct SliderFixture {
    // Without a spin box the range arguments are ignored and spin stays null. The signals are
    // connected last, so nothing emitted during construction reaches the log. The lambdas capture
    // this, so a fixture must stay where it was built.
    SliderFixture(int minimum, int maximum, bool withSpinBox = true)
    {
        auto *layout = new QVBoxLayout(&window);
        slider = withSpinBox ? new GUI::CSlider(&window, "Name", "links", "rechts", "%", minimum, maximum, 40)
                             : new GUI::CSlider(&window, "Name", "links", "rechts");
        other = new QLineEdit(&window);
        layout->addWidget(slider);
        layout->addWidget(other);
        window.resize(300, 100);
        inner = slider->findChild<GUI::COpacitySlider *>();
        spin = slider->findChild<GUI::CSpinBoxExt *>();
        QObject::connect(slider, &GUI::CSlider::SigValueChanged, [this] { log += 'v'; });
        QObject::connect(slider, &GUI::CSlider::SigControlFinished, [this] { log += 'f'; });
    }
    // Separate from the constructor, because tests that only set and read values need no visible
    // window; those that use the mouse, the keys or the focus do.
    void Show()
    {
        ShowAndWait(&window);
        window.activateWindow();
    }
    int Value() const { return inner->GetValue(); }

    // Owns the slider and the line edit through Qt's parent relation, so the raw pointers below
    // stay valid as long as the fixture lives and must not be deleted.
    QWidget window;
    GUI::CSlider *slider;
    GUI::COpacitySlider *inner;
    GUI::CSpinBoxExt *spin;
    QLineEdit *other;
    std::string log;
};

} // namespace

TEST(KitSlider, StartsInTheMiddleOfItsRange)
{
    struct {
        // The middle is the halved sum, cut towards zero: (-5 + 0) / 2 gives -2, where -5 + 5 / 2
        // would give -3. Likewise 0..255 gives 127.
        int lo, hi, mid;
    } rows[] = {{0, 100, 50}, {-5, 0, -2}, {0, 255, 127}, {-100, 100, 0}};
    for (const auto &r : rows) {
        SliderFixture f(r.lo, r.hi);
        EXPECT_EQ(f.Value(), r.mid);
        EXPECT_EQ(f.spin->GetValue(), r.mid);
        EXPECT_EQ(f.log, "");
    }
    SliderFixture plain(0, 0, false);
    EXPECT_EQ(plain.Value(), 50);
    EXPECT_EQ(plain.spin, nullptr);
}

TEST(KitSlider, ProgrammaticValuesAreClampedAndReportedOnce)
{
    SliderFixture f(0, 100);
    f.slider->SetValue(200, false);
    EXPECT_EQ(f.Value(), 100);
    EXPECT_EQ(f.spin->GetValue(), 100);
    EXPECT_EQ(f.log, "vf");
    // Both calls end at 100, the first by clamping. The value is already there, so neither may log
    // anything.
    f.slider->SetValue(200, false);
    f.slider->SetValue(100, false);
    EXPECT_EQ(f.log, "vf");

    f.slider->SetValue(30, true);
    EXPECT_EQ(f.Value(), 30);
    EXPECT_EQ(f.spin->GetValue(), 30);
    f.slider->SetValue(30, false);
    EXPECT_EQ(f.log, "vf"); // settled silently: nothing owed
    f.slider->SetValue(-7, false);
    EXPECT_EQ(f.Value(), 0);
    EXPECT_EQ(f.log, "vfvf");
}

TEST(KitSlider, FractionsOfTheRange)
{
    struct {
        int lo, hi;
        float f;
        int value;
    } rows[] = {
        {0, 100, 0.5f, 50},  {0, 255, 0.5f, 128},   {0, 100, -0.1f, 0},
        {0, 100, 1.7f, 100}, {-50, 50, 0.25f, -25}, {10, 20, std::numeric_limits<float>::quiet_NaN(), 10},
    };
    for (const auto &r : rows) {
        SliderFixture f(r.lo, r.hi);
        f.slider->SetValueFloat(r.f, false);
        EXPECT_EQ(f.Value(), r.value) << r.lo << ".." << r.hi << " " << r.f;
        const float back = f.slider->GetValueFloat();
        EXPECT_GE(back, 0.0f);
        EXPECT_LE(back, 1.0f);
    }
    // A non-finite fraction never leaves the range.
    SliderFixture inf(10, 90);
    inf.slider->SetValueFloat(std::numeric_limits<float>::infinity(), false);
    EXPECT_GE(inf.Value(), 10);
    EXPECT_LE(inf.Value(), 90);
    // A range of 5..5 has a span of 0, so the fraction cannot come from a division by the span; 0
    // is expected instead.
    SliderFixture empty(5, 5);
    EXPECT_EQ(empty.slider->GetValueFloat(), 0.0f);
    SliderFixture f(0, 200);
    f.slider->SetValue(50, true);
    EXPECT_FLOAT_EQ(f.slider->GetValueFloat(), 0.25f);
}

TEST(KitSlider, AutomaticSingleStepFromTheSpan)
{
    // The step grows with the span. The pairs 29/30, 59/60, 299/300 and 14999/15000 pin both sides
    // of a threshold; from 15000 on the step stays at 1000.
    struct {
        int span, step;
    } rows[] = {
        {29, 1},   {30, 2},     {59, 2},     {60, 5},     {100, 5},     {150, 10},     {299, 10},      {300, 25},
        {750, 50}, {1500, 100}, {3000, 250}, {7500, 500}, {14999, 500}, {15000, 1000}, {100000, 1000},
    };
    for (const auto &r : rows) {
        SliderFixture f(0, r.span);
        EXPECT_EQ(f.inner->singleStep(), r.step) << r.span;
    }
    SliderFixture f(0, 100);
    // A step set by hand is limited to 1000 as well, even though this range spans only 100.
    f.slider->SetSingleStep(5000);
    EXPECT_EQ(f.inner->singleStep(), 1000);
    EXPECT_EQ(f.inner->pageStep(), 0);
}

TEST(KitSlider, DragReportsAtTheReleaseUnlessSmooth)
{
    for (bool smooth : {false, true}) {
        SliderFixture f(0, 100);
        f.slider->SetSmoothUpdate(smooth);
        f.Show();
        const QRect groove = SubRect(f.inner, QStyle::SC_SliderGroove);
        QPoint p = HandleCentre(f.inner);
        Press(f.inner, p);
        int moves = 0;
        // The handle is grabbed at its centre and moved in three steps to the right of the start
        // value 50. A smooth slider logs one 'v' for each step and an 'f' at the release;
        // otherwise the log stays empty until the release brings "vf".
        for (int dx : {20, 40, 60}) {
            Move(f.inner, p + QPoint(dx, 0));
            ++moves;
            EXPECT_EQ(f.spin->GetValue(), f.Value()); // the spin box follows the handle
        }
        const int dragged = f.Value();
        EXPECT_GT(dragged, 50);
        // The last drag point must still lie on the groove, or the value would be cut off at the
        // end of the range.
        EXPECT_LE(p.x() + 60, groove.right() + 1);
        EXPECT_EQ(f.log, smooth ? std::string(moves, 'v') : std::string());
        // The release is at the last drag point, so it must not change the value again.
        Release(f.inner, p + QPoint(60, 0));
        EXPECT_EQ(f.log, smooth ? std::string(moves, 'v') + "f" : std::string("vf"));
        EXPECT_EQ(f.Value(), dragged);
    }
}

TEST(KitSlider, DoubleClickOnTheHandleRestoresTheResetValue)
{
    SliderFixture f(0, 100);
    f.Show();
    f.slider->SetResetValue(20);
    // Set silently, so that the "vf" below can come only from the double-click. The handle's
    // centre is read after this call because the handle has moved.
    f.slider->SetValue(80, true);
    DoubleClick(f.inner, HandleCentre(f.inner));
    EXPECT_EQ(f.Value(), 20);
    EXPECT_EQ(f.spin->GetValue(), 20);
    EXPECT_EQ(f.log, "vf");

    // A double-click on the groove moves the handle there but never resets.
    f.log.clear();
    const QRect groove = SubRect(f.inner, QStyle::SC_SliderGroove);
    // Two pixels short of the groove's end already gives the maximum. The reset value is still 20,
    // so a reset would show at once.
    DoubleClick(f.inner, QPoint(groove.right() - 2, groove.center().y()));
    EXPECT_EQ(f.Value(), 100);
    EXPECT_EQ(f.log, "vf");
}

TEST(KitSlider, ClickOnTheGrooveMovesTheHandleThere)
{
    SliderFixture f(0, 100);
    f.Show();
    const QRect groove = SubRect(f.inner, QStyle::SC_SliderGroove);
    const int y = groove.center().y();
    Click(f.inner, QPoint(groove.left(), y));
    EXPECT_EQ(f.Value(), 0);
    EXPECT_EQ(f.log, "vf");
    Click(f.inner, QPoint(groove.right(), y));
    EXPECT_EQ(f.Value(), 100);
    EXPECT_EQ(f.log, "vfvf");
    f.slider->SetValue(0, true);
    Click(f.inner, QPoint(groove.center().x(), y));
    // One unit of tolerance covers the rounding between pixels and values.
    EXPECT_NEAR(f.Value(), 50, 1);
    // A click on the handle itself moves nothing.
    f.log.clear();
    Click(f.inner, HandleCentre(f.inner));
    EXPECT_NEAR(f.Value(), 50, 1);
    EXPECT_EQ(f.log, "");
}

TEST(KitSlider, KeysStepAndRepeatsAreThrottled)
{
    SliderFixture f(0, 100); // step 5
    f.Show();
    f.inner->setFocus();
    // Three steps of 5 lead from 50 to 65, and every press logs its own "vf"; with the Left press
    // below that makes four pairs.
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.inner, Qt::Key_Right);
    EXPECT_EQ(f.Value(), 65); // left and right are never throttled
    QTest::keyClick(f.inner, Qt::Key_Left);
    EXPECT_EQ(f.Value(), 60);
    EXPECT_EQ(f.log, "vfvfvfvf");

    // The longest delay, so that a slow machine cannot let the delay pass
    // between the three presses.
    f.inner->SetInputDelay(1000);
    for (int i = 0; i < 3; ++i)
        QTest::keyClick(f.inner, Qt::Key_Up);
    // Starting from 60, only the first of the three Up presses counts; the other two fall within
    // the delay and are dropped, not queued.
    EXPECT_EQ(f.Value(), 65); // one handled per input delay
    // Must be longer than the delay of 1000 set above, or the next press would be dropped too.
    QTest::qWait(1100);
    QTest::keyClick(f.inner, Qt::Key_Up);
    EXPECT_EQ(f.Value(), 70);

    f.slider->SetEnabled(false);
    EXPECT_FALSE(f.slider->IsEnabled());
    // The step calls bypass the keyboard, so they show that a disabled slider refuses them itself.
    f.slider->SingleStepPlus();
    f.slider->SingleStepMinus();
    EXPECT_EQ(f.Value(), 70);
}

TEST(KitSlider, QuantisedStepFromTheMinimum)
{
    // With quantisation, a step from the minimum goes to the next multiple of the step: 3 goes to
    // 10, not 13. From any other value a full step is added, so 13 goes to 23 and not to 20.
    SliderFixture f(3, 203); // step 10
    f.slider->SetQuantisationEnabled(true);
    f.slider->SetValue(3, true);
    f.slider->SingleStepPlus();
    EXPECT_EQ(f.Value(), 10);
    f.slider->SetValue(13, true);
    f.slider->SingleStepPlus();
    EXPECT_EQ(f.Value(), 23);

    SliderFixture g(-5, 95);
    g.slider->SetSingleStep(10);
    g.slider->SetQuantisationEnabled(true);
    g.slider->SetValue(-5, true);
    // The next multiple of 10 above -5 is 0; with quantisation off, the same step gives -5 + 10 =
    // 5.
    g.slider->SingleStepPlus();
    EXPECT_EQ(g.Value(), 0);
    g.slider->SetQuantisationEnabled(false);
    g.slider->SetValue(-5, true);
    g.slider->SingleStepPlus();
    EXPECT_EQ(g.Value(), 5);
}

TEST(KitSlider, OpacityReachesEveryChildExceptWithSpinBox)
{
    SliderFixture with(0, 100, true);
    // With a spin box the call changes nothing, and the inner slider and the labels stay fully
    // opaque. Without one, it reaches the inner slider and all three labels.
    with.slider->SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(with.inner->GetOpacity(), 1.0f);
    for (auto *l : with.slider->findChildren<GUI::COpacityLabel *>())
        EXPECT_FLOAT_EQ(l->GetOpacity(), 1.0f);

    SliderFixture without(0, 100, false);
    without.slider->SetOpacity(0.3f);
    EXPECT_FLOAT_EQ(without.inner->GetOpacity(), 0.3f);
    const auto labels = without.slider->findChildren<GUI::COpacityLabel *>();
    EXPECT_EQ(labels.size(), 3);
    for (auto *l : labels)
        EXPECT_FLOAT_EQ(l->GetOpacity(), 0.3f);
}

TEST(KitSlider, ReturnInTheSpinBoxCommitsAndMovesTheFocus)
{
    SliderFixture f(0, 100);
    f.Show();
    f.spin->setFocus();
    ASSERT_TRUE(f.spin->hasFocus());
    // The selected 50 is replaced by the typed digits; without the selection they would be added
    // to the old text.
    f.spin->selectAll();
    QTest::keyClicks(f.spin, "70");
    EXPECT_EQ(f.Value(), 50); // nothing until committed
    EXPECT_EQ(f.log, "");
    // Return is sent inside the capture because the message checked at the end is printed while
    // the key is handled.
    std::string out = CaptureOut([&] { QTest::keyClick(f.spin, Qt::Key_Return); });
    EXPECT_EQ(f.Value(), 70);
    EXPECT_EQ(f.log, "vf");
    EXPECT_TRUE(f.inner->hasFocus());
    EXPECT_NE(out.find("GUI::CSlider::event() -> Focus of spinbox removed."), std::string::npos);
}

TEST(KitSlider, WheelOnlyWithFocus)
{
    GUI::CScrollArea area(nullptr, false);
    auto *content = new QWidget;
    content->setFixedSize(250, 1500);
    auto *slider = new GUI::CSlider(content, "n", "l", "r", "%", 0, 100, 40);
    slider->setGeometry(0, 0, 240, 50);
    auto *inner = slider->findChild<GUI::COpacitySlider *>();
    area.setWidget(content);
    area.resize(270, 150);
    ShowAndWait(&area);
    area.activateWindow();

    // The slider has no focus yet, so the wheel leaves its value at 50 and scrolls the area
    // instead.
    Wheel(inner, -120);
    EXPECT_EQ(inner->GetValue(), 50);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);

    // With the focus the slider's own wheel handling runs (with a page step
    // of 0 it does not move the value).
    inner->setFocus();
    // The policy follows the focus: it accepts the wheel while the slider has the focus and
    // returns to StrongFocus after losing it, so that turning the wheel over the slider cannot
    // focus it.
    EXPECT_EQ(inner->focusPolicy(), Qt::WheelFocus);
    content->setFocus();
    EXPECT_EQ(inner->focusPolicy(), Qt::StrongFocus);
}

TEST(KitSlider, NeutralValueMarksTheHandle)
{
    SliderFixture f(0, 100);
    // Equals the start value of 0..100, so the handle is unmarked at first. Moving to 40 colours
    // it, with a lighter shade for hovering, and returning to 50 removes the colour.
    f.slider->SetNeutralValue(50);
    f.slider->SetNeutralValueEnabled(true);
    f.slider->SetModifiedColor(QColor(200, 0, 0));
    f.Show();
    EXPECT_TRUE(f.slider->HasNeutralValue());
    EXPECT_EQ(f.inner->styleSheet(), QString());
    f.slider->SetValue(40, false);
    EXPECT_FALSE(f.slider->HasNeutralValue());
    const QString expected = QString("QSlider::handle:horizontal { background: #c80000; }"
                                     "QSlider::handle:horizontal:hover { background: %1; }")
                                 .arg(QColor(200, 0, 0).lighter(130).name());
    EXPECT_EQ(f.inner->styleSheet(), expected);
    f.slider->SetValue(50, false);
    EXPECT_EQ(f.inner->styleSheet(), QString());

    // Only the gradient stops are passed in; the slider wraps them in the groove rule. At the
    // neutral value no handle rules are added to it.
    f.slider->SetStyleSheet("stop:0 #000000, stop:1 #ffffff");
    EXPECT_EQ(f.inner->styleSheet(),
              QString("QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, "
                      "stop:0 #000000, stop:1 #ffffff); }"));
    // A quarter of 0..100 makes 25 the reset value, which the double-click below restores.
    f.slider->SetResetValueFloat(0.25f);
    f.slider->SetValue(90, true);
    DoubleClick(f.inner, HandleCentre(f.inner));
    EXPECT_EQ(f.Value(), 25);
}
