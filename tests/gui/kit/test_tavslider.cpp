#include "kit_test_util.h"

#include "gui_spinbox.h"
#include "MP_calc.h"
#include "views/tavimagepreview.h"
#include "mainwindow/tavmainwindow.h"
#include "tavslider.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyleOptionSlider>
#include <QVBoxLayout>

#include <cmath>
#include <limits>
#include <string>
#include <vector>
#include "tavmainwindow_testaccess.h"

using namespace kittest;

namespace {

// A clock the test moves by hand; installed for the lifetime of the fixture.
double g_dNow = 1.0e6;
double TestClock() { return g_dNow; }

struct ClockGuard {
    ClockGuard()
    {
        g_dNow = 1.0e6;
        TavSlider::SetClock(&TestClock);
    }
    ~ClockGuard() { TavSlider::SetClock(nullptr); }
};

// A slider in a window, with its inner slider, value box and a log of its
// signals: 'v' valueUpdated, 'u' controlUpdated, 'f' controlFinished.
struct Fixture {
    Fixture(int minimum, int maximum, unsigned divisor = 1, bool smooth = false)
    {
        auto *layout = new QVBoxLayout(&window);
        slider = new TavSlider(&window, "Name", "links", "rechts", "px", minimum, maximum, 5, divisor, smooth,
                               QString(), false);
        layout->addWidget(slider);
        window.resize(300, 80);
        inner = slider->findChild<_QSlider *>();
        spin = slider->findChild<GUI::CSpinBox *>();
        QObject::connect(slider, &TavSlider::valueUpdated, [this] { log += 'v'; });
        QObject::connect(slider, &TavSlider::controlUpdated, [this] { log += 'u'; });
        QObject::connect(slider, &TavSlider::controlFinished, [this] { log += 'f'; });
    }
    void Show()
    {
        ShowAndWait(&window);
        window.activateWindow();
    }
    QRect Handle() const
    {
        QStyleOptionSlider opt;
        opt.initFrom(inner);
        opt.orientation = Qt::Horizontal;
        opt.minimum = inner->minimum();
        opt.maximum = inner->maximum();
        opt.sliderPosition = inner->sliderPosition();
        opt.sliderValue = inner->value();
        opt.state |= QStyle::State_Horizontal;
        return inner->style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, inner);
    }
    void PressReleaseHandle()
    {
        const QPoint p = Handle().center();
        Press(inner, p);
        Release(inner, p);
    }
    // All three parts show one value.
    void ExpectValue(int v) const
    {
        EXPECT_EQ(slider->GetValueInt(), v);
        EXPECT_EQ(inner->value(), v);
        EXPECT_EQ(spin->value(), v);
    }

    ClockGuard clock;
    QWidget window;
    TavSlider *slider;
    _QSlider *inner;
    GUI::CSpinBox *spin;
    std::string log;
};

} // namespace

TEST(TavSliderValues, FractionAndRoundingTable)
{
    enum Op { eSetF, eSetFloat };
    struct {
        Op op;
        float f;
        int expected;
    } rows[] = {
        {eSetF, 0.5f, 50},
        {eSetF, 1.0f, 100},
        {eSetF, 0.999f, 100},
        {eSetF, 0.0f, 0},
        {eSetF, 0.995f, 100},
        {eSetF, 1.5f, 100},
        {eSetF, -0.5f, 0},
        {eSetF, 0.25f, 25},
        {eSetFloat, 0.995f, 100},
        {eSetFloat, 0.994f, 99},
        {eSetFloat, 0.5f, 50},
        {eSetFloat, 2.0f, 100},
        {eSetFloat, -1.0f, 0},
        // Values that are not numbers never reach an integer conversion.
        {eSetF, std::nanf(""), 0},
        {eSetFloat, std::nanf(""), 0},
        {eSetF, std::numeric_limits<float>::infinity(), 100},
    };
    Fixture fx(0, 100);
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "op " << r.op << " f " << r.f);
        fx.slider->SetValueInt(37);
        if (r.op == eSetF)
            fx.slider->SetValueF(r.f);
        else
            fx.slider->SetValueFloat(r.f);
        fx.ExpectValue(r.expected);
    }
    EXPECT_EQ(fx.log, "");
}

TEST(TavSliderValues, FractionRoundTripRestoresEveryValue)
{
    // The factor (span + 1) makes SetValueF(GetValueF()) exact for spans up to 2000.
    const std::pair<int, int> ranges[] = {{0, 1}, {0, 100}, {5, 1000}, {-1000, 1000}, {0, 2000}, {-7, 13}};
    for (const auto &range : ranges) {
        Fixture fx(range.first, range.second);
        for (int v = range.first; v <= range.second; ++v) {
            fx.slider->SetValueInt(v);
            const float f = fx.slider->GetValueF();
            fx.slider->SetValueInt(range.first);
            fx.slider->SetValueF(f);
            ASSERT_EQ(fx.slider->GetValueInt(), v) << range.first << ".." << range.second;
        }
    }
}

TEST(TavSliderValues, GettersOfValueAndCentre)
{
    Fixture fx(-50, 150);
    fx.slider->SetValueInt(0);
    EXPECT_FLOAT_EQ(fx.slider->GetValueF(), 0.25f);
    EXPECT_FLOAT_EQ(fx.slider->GetValueFloat(), 0.25f);
    fx.slider->SetCenterValueInt(100);
    EXPECT_EQ(fx.slider->GetCenterValueInt(), 100);
    EXPECT_FLOAT_EQ(fx.slider->GetCenterValueF(), 0.75f);
    EXPECT_FLOAT_EQ(fx.slider->GetCenterValueFloat(), 0.75f);
    fx.slider->SetCenterValueInt(1000); // clamped into the range
    EXPECT_EQ(fx.slider->GetCenterValueInt(), 150);
    fx.slider->SetCenterValueInt(-1000);
    EXPECT_EQ(fx.slider->GetCenterValueInt(), -50);

    // An empty range gives 0 for the clamped forms.
    Fixture empty(10, 10);
    EXPECT_EQ(empty.slider->GetValueFloat(), 0.0f);
    EXPECT_EQ(empty.slider->GetCenterValueFloat(), 0.0f);
}

TEST(TavSliderValues, CentreValueTable)
{
    enum Op { eCenterF, eCenterFloat };
    struct {
        int lo, hi;
        Op op;
        float f;
        int expected;
    } rows[] = {
        {0, 255, eCenterF, 0.5f, 127},     {0, 255, eCenterFloat, 0.5f, 128},
        {0, 100, eCenterF, 1.5f, 100},     {0, 100, eCenterF, -1.0f, 0},
        {-100, 100, eCenterF, 0.25f, -50}, {-100, 100, eCenterFloat, 0.2525f, -49},
        {0, 100, eCenterFloat, 3.0f, 100}, {0, 100, eCenterF, std::nanf(""), 0},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << r.lo << ".." << r.hi << " op " << r.op << " f " << r.f);
        Fixture fx(r.lo, r.hi);
        if (r.op == eCenterF)
            fx.slider->SetCenterValueF(r.f);
        else
            fx.slider->SetCenterValueFloat(r.f);
        EXPECT_EQ(fx.slider->GetCenterValueInt(), r.expected);
    }
    // A new slider's centre is the middle of its range.
    Fixture fresh(0, 255);
    EXPECT_EQ(fresh.slider->GetCenterValueInt(), 127);
}

TEST(TavSliderValues, DivisorRoundsToNearestMultipleForBothSigns)
{
    // Halves go up, and negative values are rounded the way positive ones are
    // (-14 must not become -16).
    struct {
        unsigned divisor;
        int in, out;
    } rows[] = {
        {10, 14, 10},   {10, 15, 20}, {10, 0, 0},    {10, 4, 0},     {10, 5, 10},     {10, -14, -10}, {10, -15, -10},
        {10, -16, -20}, {10, -5, 0},  {10, -6, -10}, {10, -95, -90}, {10, -96, -100}, {4, -2, 0},     {4, -3, -4},
        {3, -1, 0},     {3, -2, -3},  {1, -37, -37}, {0, -37, -37},  {0, 41, 41},     {1, 99, 99},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "divisor " << r.divisor << " v " << r.in);
        Fixture fx(-100, 100, r.divisor);
        fx.slider->SetValueInt(r.in);
        fx.ExpectValue(r.out);
    }
    // The rounded value is still limited to the range by the widgets.
    Fixture fx(-100, 100, 10);
    fx.slider->SetValueInt(-104);
    fx.ExpectValue(-100);
}

TEST(TavSliderValues, AutomaticSingleStep)
{
    struct {
        int lo, hi, step, expected;
    } rows[] = {
        // n = trunc(span / 20 + 0.1) picks the step.
        {0, 100, 5, 5},    {5, 1000, 5, 50},  {0, 10, 5, 1},      {0, 37, 5, 1},      {0, 38, 5, 2},
        {0, 58, 5, 5},     {0, 150, 5, 5},    {0, 158, 5, 10},    {0, 500, 5, 25},    {0, 1480, 5, 50},
        {0, 1500, 5, 100}, {0, 5000, 5, 250}, {0, 10000, 5, 500}, {0, 14978, 5, 500}, {0, 15000, 5, 1000},
        {10, 0, 5, 1},     {0, 100, 3, 3},    {0, 1000, 7, 7},
    };
    for (const auto &r : rows) {
        Fixture fx(r.lo, r.hi);
        TavSlider s(&fx.window, "n", "l", "r", "u", r.lo, r.hi, r.step, 1, false, QString(), false);
        EXPECT_EQ(s.singleStep(), r.expected) << r.lo << ".." << r.hi << " step " << r.step;
        EXPECT_EQ(s.findChild<_QSlider *>()->singleStep(), r.expected);
        EXPECT_EQ(s.pageStep(), 0);
    }
}

TEST(TavSliderValues, SettersEmitNothingAndCentreResetForgetsLastReport)
{
    Fixture fx(0, 100);
    fx.slider->SetValueInt(10);
    fx.slider->SetValueF(0.3f);
    fx.slider->SetValueFloat(0.6f);
    fx.slider->SetCenterValueInt(40);
    fx.slider->SetToCenterValue();
    fx.slider->SetResetToValueF(0.2f);
    fx.slider->SetEnabled(false);
    fx.slider->SetEnabled(true);
    EXPECT_EQ(fx.log, "");
    fx.ExpectValue(20);

    // SetResetToValueF counts its value as reported: committing it again through
    // the value box reports nothing new, only the end of the interaction.
    fx.spin->setValue(20);
    fx.spin->setValue(21);
    EXPECT_EQ(fx.log, "vf");
    fx.log.clear();
    // After SetToCenterValue the next commit is reported even when equal.
    fx.slider->SetValueInt(40);
    fx.spin->setValue(40); // no change of the box: nothing
    fx.spin->setValue(41);
    fx.spin->setValue(40);
    fx.log.clear();
    fx.slider->SetToCenterValue();
    fx.spin->setValue(41);
    fx.spin->setValue(40);
    EXPECT_EQ(fx.log, "vfvf");
}

TEST(TavSliderInput, ValueBoxCommitIsRoundedAndReported)
{
    Fixture fx(0, 100, 10);
    fx.spin->setValue(67);
    fx.ExpectValue(70);
    EXPECT_EQ(fx.log, "vf");
}

TEST(TavSliderInput, KeysMoveAndReportButFastRepeatsAreSwallowed)
{
    Fixture fx(0, 100);
    fx.Show();
    fx.slider->SetValueInt(50);
    fx.inner->setFocus();

    QTest::keyClick(fx.inner, Qt::Key_Right);
    fx.ExpectValue(55);
    EXPECT_EQ(fx.log, "vf");

    // Milliseconds since the last handled key, and whether this key moves.
    double lastHandled = g_dNow;
    struct {
        double since;
        bool moves;
    } rows[] = {{50.0, false}, {99.0, false}, {100.0, true}, {20.0, false}, {150.0, true}};
    for (const auto &r : rows) {
        const int before = fx.slider->GetValueInt();
        g_dNow = lastHandled + r.since;
        QTest::keyClick(fx.inner, Qt::Key_Right);
        EXPECT_EQ(fx.slider->GetValueInt(), before + (r.moves ? 5 : 0)) << "after " << r.since;
        if (r.moves)
            lastHandled = g_dNow;
    }
}

TEST(TavSliderInput, DoublePressReturnsToCentre)
{
    // gap in ms, value before, whether the reset happens, expected log of the second gesture
    struct {
        double gap;
        int before;
        bool reset;
        bool enabled;
        const char *log;
    } rows[] = {
        // The centre was the value the slider stood for: the reset changes
        // nothing, so nothing but the end of the gesture is reported.
        {150.0, 50, true, true, "f"},  {200.0, 20, true, true, "vf"},  {250.0, 50, false, true, "f"},
        {250.0, 20, false, true, "f"}, {150.0, 20, false, false, "f"},
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "gap " << r.gap << " before " << r.before);
        Fixture fx(0, 100);
        fx.Show();
        fx.slider->m_bDoubleClickReset = r.enabled;
        fx.slider->SetCenterValueInt(50);
        // The starting value counts as already reported.
        fx.slider->SetResetToValueF(r.before / 101.0f + 0.001f);
        ASSERT_EQ(fx.slider->GetValueInt(), r.before);

        fx.PressReleaseHandle();
        EXPECT_EQ(fx.log, "f");
        fx.log.clear();
        g_dNow += r.gap;
        fx.PressReleaseHandle();
        fx.ExpectValue(r.reset ? 50 : r.before);
        EXPECT_EQ(fx.log, r.log);
    }
}

// A drag that starts within the double-press time of the press before it
// passes over the centre first; it is reported as a change only when it ends
// at another value than the slider stood for (the value reported or set
// last), with and without smooth update.
TEST(TavSliderInput, AQuickSecondDragReportsOnlyWhereItEndsElsewhere)
{
    struct {
        int set;              // the value the program sets
        std::vector<int> one; // the values the first drag passes
        std::vector<int> two; // those of the second, 100 ms later
        bool smooth;
        int end;
        const char *log; // of the second drag
    } rows[] = {
        {30, {}, {30}, false, 30, "f"},          // a press, then a drag back to the start
        {30, {42}, {42}, false, 42, "f"},        // the second drag ends where the first did
        {30, {42}, {10, 42}, false, 42, "f"},    // ... after a detour
        {30, {42}, {60}, false, 60, "vf"},       // a real second change
        {30, {}, {50}, false, 50, "vf"},         // ends at the centre: the reset's value, a change
        {50, {}, {50}, false, 50, "f"},          // at the centre already
        {30, {42}, {42}, true, 42, "uf"},        // smooth: the reset itself is not reported,
        {30, {42}, {70, 42}, true, 42, "vuvuf"}, // a live detour is
    };
    for (const auto &r : rows) {
        SCOPED_TRACE(testing::Message() << "set " << r.set << ", second drag ends at " << r.end
                                        << (r.smooth ? ", smooth" : ""));
        Fixture fx(0, 100, 1, r.smooth);
        fx.Show();
        fx.slider->SetCenterValueInt(50);
        fx.slider->SetValueInt(r.set);
        const auto drag = [&](const std::vector<int> &values) {
            fx.inner->setSliderDown(true);
            for (int v : values)
                fx.inner->setValue(v);
            fx.inner->setSliderDown(false);
        };
        drag(r.one);
        fx.log.clear();
        g_dNow += 100.0;
        drag(r.two);
        fx.ExpectValue(r.end);
        EXPECT_EQ(fx.log, r.log);
    }
}

TEST(TavSliderInput, DragReportsAtReleaseOrWhileMovingWithSmoothUpdate)
{
    for (bool smooth : {false, true}) {
        SCOPED_TRACE(smooth);
        Fixture fx(0, 100, 1, smooth);
        fx.Show();
        fx.slider->SetValueInt(10);
        const QPoint start = fx.Handle().center();
        Press(fx.inner, start);
        Move(fx.inner, start + QPoint(60, 0));
        Move(fx.inner, start + QPoint(120, 0));
        const int dragged = fx.inner->value();
        ASSERT_GT(dragged, 10);
        EXPECT_EQ(fx.spin->value(), dragged);
        EXPECT_EQ(fx.slider->GetValueInt(), smooth ? dragged : 10);
        Release(fx.inner, start + QPoint(120, 0));
        fx.ExpectValue(dragged);
        EXPECT_EQ(fx.log, smooth ? "vuvuf" : "vf");
    }
}

// A value the program sets (a panel reset for the next photo) is what the
// slider stands for: the user's drag back to the value reported before is a
// change and is reported; a drag that ends where the program put it is none.
TEST(TavSliderInput, ADragBackToTheValueReportedBeforeAResetIsReported)
{
    Fixture fx(0, 100);
    fx.Show();
    const auto drag = [&](std::initializer_list<int> values) {
        g_dNow += 1000.0; // no double press
        fx.inner->setSliderDown(true);
        for (int v : values)
            fx.inner->setValue(v);
        fx.inner->setSliderDown(false);
    };
    drag({42});
    EXPECT_EQ(fx.log, "vf");
    fx.log.clear();
    fx.slider->SetValueInt(0);
    fx.slider->SetValueF(0.0f);
    EXPECT_EQ(fx.log, "");
    drag({42});
    fx.ExpectValue(42);
    EXPECT_EQ(fx.log, "vf") << "the move back to 42 after the reset was swallowed";
    fx.log.clear();
    fx.slider->SetValueInt(70);
    drag({80, 70});
    fx.ExpectValue(70);
    EXPECT_EQ(fx.log, "f");
}

TEST(TavSliderInput, ClickBesideTheHandleJumpsToThePointer)
{
    Fixture fx(0, 100);
    fx.slider->setFixedWidth(200);
    fx.Show();
    fx.slider->SetValueInt(10);
    ASSERT_EQ(fx.inner->width(), 200);
    // A release that ends no grab of the handle: trunc(-1 + 102 * 0.75) = 75.
    Release(fx.inner, QPoint(150, fx.inner->height() / 2));
    fx.ExpectValue(75);
    EXPECT_EQ(fx.log, "vf");
    // Past the ends the value is limited to the range.
    Release(fx.inner, QPoint(-40, fx.inner->height() / 2));
    fx.ExpectValue(0);
    Release(fx.inner, QPoint(199, fx.inner->height() / 2));
    fx.ExpectValue(100);
}

TEST(TavSliderInput, WheelWithoutFocusScrollsTheEnclosingPanel)
{
    QScrollArea area;
    auto *content = new QWidget;
    content->setFixedSize(250, 1500);
    auto *slider = new TavSlider(content, "n", "l", "r", "%", 0, 100, 5, 1, false, QString(), false);
    slider->setGeometry(0, 0, 240, 50);
    slider->SetValueInt(50);
    auto *inner = slider->findChild<_QSlider *>();
    area.setWidget(content);
    area.resize(270, 150);
    ShowAndWait(&area);

    Wheel(inner, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), 0);
    const int scrolled = area.verticalScrollBar()->value();
    Wheel(slider, -120);
    EXPECT_GT(area.verticalScrollBar()->value(), scrolled);
    EXPECT_EQ(slider->GetValueInt(), 50);
}

TEST(TavSliderLook, RadiusSliderFollowsCalculationQuality)
{
    const float oldQuality = MP_UI_GetCalculationQuality();
    TavMainWindow mainWindow;
    TavImagePreview preview(nullptr, &mainWindow.Document());
    TavMainWindowTestAccess::m_pImagePreview(mainWindow) = &preview;

    Fixture fx(0, 100);
    fx.slider->SetName("Radius");
    fx.slider->m_bIsRadius = true;
    fx.slider->SetValueInt(30);
    fx.slider->SetCenterValueInt(50);

    MP_UI_SetCalculationQuality(0.5f);
    std::string out = CaptureOut([&] { fx.slider->grab(); });
    EXPECT_EQ(out, "");
    EXPECT_EQ(fx.slider->maximum(), 100);
    EXPECT_EQ(preview.GetRadiusText(), "Radius");
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 30.0f);

    MP_UI_SetCalculationQuality(1.0f);
    out = CaptureOut([&] { fx.slider->grab(); });
    EXPECT_EQ(out, "SliderMax from 100 to 200\n");
    EXPECT_EQ(fx.slider->maximum(), 200);
    EXPECT_EQ(fx.inner->maximum(), 200);
    EXPECT_EQ(fx.spin->maximum(), 200);
    EXPECT_EQ(fx.slider->GetCenterValueInt(), 100);
    EXPECT_FLOAT_EQ(fx.slider->GetValueF(), 0.3f);
    fx.ExpectValue(60);
    EXPECT_FLOAT_EQ(MP_UI_GetActualRadiusSize(), 60.0f);
    EXPECT_EQ(fx.log, "");

    // A plain slider's range never follows the quality.
    Fixture plain(0, 100);
    plain.slider->grab();
    EXPECT_EQ(plain.slider->maximum(), 100);
    MP_UI_SetCalculationQuality(oldQuality);
}

TEST(TavSliderLook, DisabledSliderHidesItsNumber)
{
    const QString arrows =
        "QSpinBox::up-button { width: 0px; height: 0px; } QSpinBox::down-button { width: 0px; height: 0px; }";
    Fixture fx(0, 100);
    fx.slider->SetEnabled(false);
    EXPECT_FALSE(fx.slider->isEnabled());
    const QColor bg = fx.spin->palette().brush(fx.spin->backgroundRole()).color();
    EXPECT_EQ(fx.spin->styleSheet(), arrows + " " +
                                         QString::asprintf("QSpinBox { color : rgba( %i, %i, %i, %i ); }", bg.red(),
                                                           bg.green(), bg.blue(), bg.alpha()));
    fx.slider->SetEnabled(true);
    EXPECT_EQ(fx.spin->styleSheet(), arrows);

    // Disabled before the first show: the show's style sheets keep it hidden.
    Fixture early(0, 100);
    early.slider->SetEnabled(false);
    early.Show();
    EXPECT_TRUE(early.spin->styleSheet().startsWith(arrows + " QSpinBox { color : rgba("));
}

TEST(TavSliderLook, TextSizesAppliedAtFirstShow)
{
    Fixture fx(0, 100);
    fx.slider->SetTextPixelSizes(12, 0, -1, 8);
    auto label = [&](const QString &text) {
        for (QLabel *l : fx.slider->findChildren<QLabel *>())
            if (l->text() == text)
                return l;
        return static_cast<QLabel *>(nullptr);
    };
    EXPECT_EQ(label("Name")->styleSheet(), "");
    fx.Show();
    EXPECT_EQ(label("Name")->styleSheet(), "font: 12px;");
    EXPECT_EQ(label("px")->styleSheet(), "font: 11px;");
    EXPECT_EQ(label("links")->styleSheet(), "font: 9px;");
    EXPECT_EQ(label("rechts")->styleSheet(), "font: 8px;");
    EXPECT_TRUE(fx.spin->styleSheet().startsWith("QSpinBox::up-button"));
}

TEST(TavSliderLook, ConstructorsAndVisibility)
{
    QWidget window;
    TavSlider endsOnly(&window, "low", "high");
    TavSlider centred(&window, "Caption", "low", "high", true);
    auto *endsSpin = endsOnly.findChild<GUI::CSpinBox *>();
    auto *centredSpin = centred.findChild<GUI::CSpinBox *>();
    window.show();
    EXPECT_FALSE(endsSpin->isVisible());
    EXPECT_TRUE(centredSpin->isVisible());
    EXPECT_EQ(centred.maximum(), 100);
    EXPECT_EQ(centred.singleStep(), 5);

    centred.SetValueVisible(false);
    EXPECT_FALSE(centredSpin->isVisible());
    centred.SetMidAreaVisible(true);
    EXPECT_TRUE(centredSpin->isVisible());

    // The asked width, or wider where the widest value needs it.
    centred.SetValueWidth(80);
    EXPECT_EQ(centredSpin->width(), 80);
    centred.SetValueWidth(10);
    EXPECT_GE(centredSpin->width() - 4,
              QFontMetrics(centredSpin->findChild<QLineEdit *>()->font()).horizontalAdvance("100"));

    centred.SetStyleSheet("x");
    auto *inner = centred.findChild<_QSlider *>();
    EXPECT_EQ(inner->styleSheet(), "");
    centred.SetStyleSheet("stop:0 #000, stop:1 #fff");
    EXPECT_EQ(inner->styleSheet(),
              "QSlider::groove:horizontal { background: qlineargradient(x1:0, y1:0, x2:1, y2:0, stop:0 #000, "
              "stop:1 #fff); }");
}

// The colour temperature's 14500 K showed as "1450(": the value box is as wide
// as its widest value in the font the program's style sheet gives it.
TEST(TavSliderLook, ValueBoxShowsTheWidestValueWhole)
{
    for (int maximum : {14500, 100}) {
        SCOPED_TRACE(maximum);
        Fixture fx(-maximum, maximum);
        fx.window.setStyleSheet("QSpinBox { font: bold 13px; }");
        fx.slider->SetValueInt(-maximum);
        fx.Show();
        auto *edit = fx.spin->findChild<QLineEdit *>();
        const QString widest = QString::number(-maximum);
        EXPECT_GE(edit->width() - 4, QFontMetrics(edit->font()).horizontalAdvance(widest))
            << "box " << fx.spin->width();
        EXPECT_GE(fx.spin->width(), 40);
        EXPECT_EQ(edit->text(), widest);
    }
}
