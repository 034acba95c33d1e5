// The position picker: curve presets and their list, the limits of dragged
// points, colours in 1/255 steps, the mouse protocol and the display.
#include "tools/tavpositionpicker.h"

#include "pipeline_test_util.h"
#include "services/tavmessagebox.h"

#include "gui_combobox.h"

#include "exposureseries/exposureseries.h"
#include "globalstate/globalstate.h"
#include "mainwindow/tavcursor.h"
#include "views/tavimagepreview.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ExpectCurve(const TavPositionPicker &p, const float (&xy)[12], const char *what)
{
    float v[256];
    p.GetValues(v);
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(v[k], xy[k]) << what << " value " << k;
    for (int k = 12; k < 256; ++k)
        ASSERT_EQ(v[k], 0.0f) << what << " value " << k;
}

} // namespace

TEST(PositionPicker, EffectCurveStartsAtItsPresetAndKeepsItAsDefault)
{
    TavPositionPicker p(TavPositionPicker::eMODE_SPLINE, "Maskierung", nullptr, TavPositionPicker::eSPLINE_EFFECT);
    p.SetSplineMode(TavPositionPicker::eSPLINE_EFFECT, 1);
    const float ones[12] = {0, 1, 0.2f, 1, 0.4f, 1, 0.6f, 1, 0.8f, 1, 1, 1};
    ExpectCurve(p, ones, "flat");
    float d[256];
    p.GetDefaultValues(d);
    EXPECT_FLOAT_EQ(d[3], 1.0f);
    ASSERT_NE(p.PresetComboBox(), nullptr);
    EXPECT_EQ(p.PresetComboBox()->count(), 12);
    EXPECT_EQ(p.PresetComboBox()->currentIndex(), 1);

    // Entry 10 of the catalogue (soft details) is its own default.
    TavPositionPicker q(TavPositionPicker::eMODE_SPLINE, "Maskierung", nullptr, TavPositionPicker::eSPLINE_EFFECT);
    q.SetSplineMode(TavPositionPicker::eSPLINE_EFFECT, 10);
    ExpectCurve(q, TavPositionPicker::SplinePresetPoints(1, 9), "protect light and shadow");
}

TEST(PositionPicker, PresetListLoadsMatchesAndResets)
{
    TavPositionPicker p(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    p.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    QSignalSpy spy(&p, &TavPositionPicker::valueUpdated);
    p.PresetComboBox()->setCurrentIndex(11);
    const float inverted[12] = {0, 1, 0.2f, 0.8f, 0.4f, 0.6f, 0.6f, 0.4f, 0.8f, 0.2f, 1, 0};
    ExpectCurve(p, inverted, "inverted");
    EXPECT_EQ(spy.count(), 1);
    p.PresetComboBox()->setCurrentIndex(0); // "custom" changes nothing
    ExpectCurve(p, inverted, "custom");
    EXPECT_EQ(spy.count(), 1);

    // A curve within 0.05 of the line matches it; one point further off does not.
    const float near[12] = {0, 0.04f, 0.2f, 0.2f, 0.4f, 0.44f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    for (unsigned k = 0; k < 6; ++k)
        p.SetPos(near[2 * k], near[2 * k + 1], k);
    p.RefreshComboBox();
    EXPECT_EQ(p.PresetComboBox()->currentIndex(), 1);
    p.SetPos(0.4f, 0.46f, 2);
    p.RefreshComboBox();
    EXPECT_EQ(p.PresetComboBox()->currentIndex(), 0);
    EXPECT_EQ(spy.count(), 1);

    // The reset loads the catalogue's entry again.
    p.ResetToDefaultValues(true);
    ExpectCurve(p, TavPositionPicker::SplinePresetPoints(0, 0), "reset");
}

TEST(PositionPicker, DraggedCurvePointsKeepTheirOrderAndEnds)
{
    TavPositionPicker p(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_EFFECT);
    p.SetSplineMode(TavPositionPicker::eSPLINE_EFFECT, 1);
    const struct {
        unsigned point;
        float x, y, wantX;
    } cases[] = {
        {0, 0.3f, 0.5f, 0.0f},  // the first point stays at x = 0
        {5, 0.7f, 0.2f, 1.0f},  // the last at x = 1
        {2, 0.23f, 0.6f, 0.4f}, // within 0.05 of point 1: x refused, y taken
        {2, 0.5f, 0.7f, 0.5f},
    };
    for (const auto &c : cases) {
        p.setPos(c.x, c.y, c.point);
        float x = -1, y = -1;
        p.GetPos(&x, &y, c.point);
        EXPECT_FLOAT_EQ(x, c.wantX) << c.point;
        EXPECT_FLOAT_EQ(y, c.y) << c.point;
    }
}

TEST(PositionPicker, ColoursAndTheDiscRim)
{
    TavPositionPicker p(TavPositionPicker::eMODE_COLOR, "Farbton", nullptr);
    p.SetDefaultValue(0.9f, 0.8f, 0.6f);
    p.ResetToDefaultValues(false);
    float v[256];
    p.GetValues(v);
    EXPECT_FLOAT_EQ(v[2], 229.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[3], 204.0f / 255.0f);
    EXPECT_FLOAT_EQ(v[4], 153.0f / 255.0f);
    EXPECT_EQ(p.SpinBox(0)->value(), 229);

    // A spin box edit sets the colour and reports it.
    QSignalSpy spy(&p, &TavPositionPicker::valueUpdated);
    p.SpinBox(2)->setValue(10);
    p.GetValues(v);
    EXPECT_FLOAT_EQ(v[4], 10.0f / 255.0f);
    EXPECT_EQ(spy.count(), 1);

    // A press outside the disc lands on its rim.
    p.show();
    QTest::mousePress(p.DisplayLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    QTest::mouseRelease(p.DisplayLabel(), Qt::LeftButton, Qt::NoModifier, QPoint(1, 1));
    p.GetValues(v);
    EXPECT_NEAR(std::hypot(v[0] - 0.5f, v[1] - 0.5f), 0.5f, 1e-4);
    EXPECT_EQ(spy.count(), 2);

    // Other modes keep no colour.
    TavPositionPicker pos(TavPositionPicker::eMODE_POSITION, "Position", nullptr);
    pos.SetColor(1.0f, 1.0f, 1.0f);
    pos.GetValues(v);
    EXPECT_EQ(v[2], 0.0f);
}

TEST(PositionPicker, DragOnTheDisplayEditsTheCurveAndMakesItCustom)
{
    TavPositionPicker p(TavPositionPicker::eMODE_SPLINE, "Maskierung", nullptr, TavPositionPicker::eSPLINE_EFFECT);
    p.SetSplineMode(TavPositionPicker::eSPLINE_EFFECT, 1);
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    TavPositionPickerLabel *label = p.DisplayLabel();
    ASSERT_FALSE(label->pixmap().isNull()); // drawn on the first show
    const QImage before = label->pixmap().toImage();

    QSignalSpy spy(&p, &TavPositionPicker::valueUpdated);
    const int w = label->width(), h = label->height();
    const QPoint onPoint2(int(0.4f * w), 1); // point 2 at (0.4, 1): the top edge
    QMouseEvent hover(QEvent::MouseMove, onPoint2, label->mapToGlobal(onPoint2), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(label, &hover);
    EXPECT_EQ(p.ActivePoint(), 2);
    QTest::mousePress(label, Qt::LeftButton, Qt::NoModifier, onPoint2);
    const QPoint down(int(0.4f * w), h / 2);
    QMouseEvent drag(QEvent::MouseMove, down, label->mapToGlobal(down), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(label, &drag);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, down);
    float x = 0, y = 0;
    p.GetPos(&x, &y, 2);
    EXPECT_NEAR(y, 0.5f, 0.01f);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.PresetComboBox()->currentIndex(), 0);
    EXPECT_NE(label->pixmap().toImage(), before);
}

// A picker nobody sees holds no drawing of its display (a window builds
// dozens of them on pages and docks that are hidden), and its next show
// draws the values it has then, as a picker shown all along draws them.
TEST(PositionPicker, AHiddenPickerKeepsNoDrawingAndItsShowDrawsItsValues)
{
    using P = TavPositionPicker;
    P p(P::eMODE_SPLINE, "Maskierung", nullptr, P::eSPLINE_EFFECT);
    p.SetSplineMode(P::eSPLINE_EFFECT, 3);
    TavPositionPickerLabel *label = p.DisplayLabel();
    EXPECT_TRUE(label->pixmap().isNull()) << "a preset chosen before the first show";

    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    ASSERT_FALSE(label->pixmap().isNull());
    const QImage preset3 = label->pixmap().toImage();

    p.hide();
    p.SetSplineMode(P::eSPLINE_EFFECT, 5);
    EXPECT_TRUE(label->pixmap().isNull()) << "a preset chosen while hidden";
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    ASSERT_FALSE(label->pixmap().isNull());
    const QImage preset5 = label->pixmap().toImage();
    EXPECT_NE(preset5, preset3);

    P shown(P::eMODE_SPLINE, "Maskierung", nullptr, P::eSPLINE_EFFECT);
    shown.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&shown));
    shown.SetSplineMode(P::eSPLINE_EFFECT, 5);
    EXPECT_EQ(preset5, shown.DisplayLabel()->pixmap().toImage());
}

// ---------------------------------------------------------------- limits

TEST(PositionPicker, ClampMinDistPerMode)
{
    struct SCase {
        TavPositionPicker::EMode mode;
        unsigned point;
        float x, y;         // proposed
        float wantX, wantY; // stored
    };
    // Line: point 0 at (0.2, 0.2), point 1 at (0.8, 0.8). Three points: plus
    // point 2 at (0.2, 0.8). Curve: the linear preset. Colour: the disc.
    const SCase cases[] = {
        {TavPositionPicker::eMODE_LINE, 1, 0.23f, 0.22f, 0.8f, 0.8f},    // within 0.05 of point 0: refused
        {TavPositionPicker::eMODE_LINE, 1, 0.3f, 0.3f, 0.3f, 0.3f},      // far enough
        {TavPositionPicker::eMODE_TRIANGLE, 0, 0.2f, 0.84f, 0.2f, 0.2f}, // near point 2: refused
        {TavPositionPicker::eMODE_TRIANGLE, 0, 0.5f, 0.5f, 0.5f, 0.5f},
        {TavPositionPicker::eMODE_SPLINE, 3, 0.77f, 0.1f, 0.6f, 0.1f}, // x too near point 4, y free
        {TavPositionPicker::eMODE_SPLINE, 0, 0.1f, 0.3f, 0.0f, 0.3f},  // ends keep x
        {TavPositionPicker::eMODE_POSITION, 0, 0.99f, 0.01f, 0.99f, 0.01f},
        {TavPositionPicker::eMODE_GEOMETRY, 5, 0.7f, 0.7f, 0.7f, 0.7f},
    };
    for (const SCase &c : cases) {
        TavPositionPicker p(c.mode, "p", nullptr, TavPositionPicker::eSPLINE_GRADATION);
        if (c.mode == TavPositionPicker::eMODE_SPLINE) {
            p.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
        } else {
            p.SetPos(0.2f, 0.2f, 0);
            p.SetPos(0.8f, 0.8f, 1);
            p.SetPos(0.2f, 0.8f, 2);
        }
        p.setPos(c.x, c.y, c.point);
        float x = -1, y = -1;
        p.GetPos(&x, &y, c.point);
        EXPECT_FLOAT_EQ(x, c.wantX) << "mode " << c.mode << " point " << c.point;
        EXPECT_FLOAT_EQ(y, c.wantY) << "mode " << c.mode << " point " << c.point;
    }
    // Colour: outside the disc the point moves along its ray onto the rim.
    TavPositionPicker colour(TavPositionPicker::eMODE_COLOR, "c", nullptr);
    colour.setPos(1.0f, 0.5f, 0);
    float x = 0, y = 0;
    colour.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 1.0f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    colour.setPos(1.0f, 1.0f, 0);
    colour.GetPos(&x, &y, 0);
    EXPECT_NEAR(x, 0.5f + 0.5f / std::sqrt(2.0f), 1e-5);
    EXPECT_NEAR(y, x, 1e-6);
}

TEST(PositionPicker, PointAndGeometryIndicesBeyondTheTableAreRefused)
{
    TavPositionPicker p(TavPositionPicker::eMODE_GEOMETRY, "g", nullptr);
    float before[256], after[256];
    p.SetGeometry(1, 0.5f, 0.5f, 0.5f, 0.5f, 1, 0.5f, 0.5f, 31);
    p.GetValues(before);
    p.SetPos(0.3f, 0.3f, 128);
    p.SetGeometry(1, 1, 1, 1, 1, 1, 1, 1, 32);
    p.SetGeometry(1, 1, 1, 1, 1, 1, 1, 1, 0x40000000u); // 4 x g wraps past 0 in unsigned arithmetic
    p.GetValues(after);
    EXPECT_TRUE(std::equal(before, before + 256, after));
    EXPECT_FLOAT_EQ(after[248], 1.0f); // geometry 31 is points 124..127

    float x = -1;
    p.GetPos(&x, nullptr, 128);
    EXPECT_EQ(x, -1.0f);
    float g[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
    p.GetGeometry(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], 32);
    EXPECT_EQ(g[0], -1.0f);
}

// ---------------------------------------------------------------- mouse

TEST(PositionPicker, MouseProtocolWithSyntheticPositions)
{
    TavPositionPicker p(TavPositionPicker::eMODE_LINE, "Linie", nullptr);
    p.SetPos(0.5f, 0.5f, 0);
    p.SetPos(0.51f, 0.5f, 1); // both within 6 pixels of the pointer
    TavPositionPickerLabel *label = p.DisplayLabel();
    QSignalSpy spy(&p, &TavPositionPicker::valueUpdated);

    // No point under the pointer: press and release change nothing.
    emit label->mouseMove(0.1f, 0.1f);
    EXPECT_EQ(p.ActivePoint(), -1);
    emit label->mouseDrag(0.2f, 0.2f);
    emit label->mouseRelease(0.2f, 0.2f);
    EXPECT_EQ(spy.count(), 0);

    // The lower index wins; a drag moves it, the release reports once.
    emit label->mouseMove(0.505f, 0.5f);
    EXPECT_EQ(p.ActivePoint(), 0);
    emit label->mousePress(0.505f, 0.5f); // the line mode ignores presses
    emit label->mouseDrag(0.2f, 0.3f);
    emit label->mouseRelease(0.2f, 0.3f);
    float x = 0, y = 0;
    p.GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.2f);
    EXPECT_FLOAT_EQ(y, 0.3f);
    EXPECT_EQ(spy.count(), 1);

    // A curve point is found and dragged with y pointing up.
    TavPositionPicker curve(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    curve.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    emit curve.DisplayLabel()->mouseMove(0.4f, 0.6f); // point 2 (0.4, 0.4) drawn at y = 0.6
    EXPECT_EQ(curve.ActivePoint(), 2);
    emit curve.DisplayLabel()->mouseDrag(0.4f, 0.25f);
    curve.GetPos(&x, &y, 2);
    EXPECT_FLOAT_EQ(y, 0.75f);

    // Position mode: the press jumps the point there and makes it active.
    TavPositionPicker pos(TavPositionPicker::eMODE_POSITION, "Position", nullptr);
    QSignalSpy posSpy(&pos, &TavPositionPicker::valueUpdated);
    emit pos.DisplayLabel()->mousePress(0.25f, 0.75f);
    EXPECT_EQ(pos.ActivePoint(), 0);
    EXPECT_EQ(pos.SpinBox(0)->value(), 64); // 256 x 0.25 before a picture sets the range
    emit pos.DisplayLabel()->mouseRelease(0.25f, 0.75f);
    EXPECT_EQ(posSpy.count(), 1);
}

// The display label reports positions as fractions of its size.
TEST(PositionPickerLabel, FractionsOfItsSize)
{
    TavPositionPickerLabel label;
    label.resize(262, 262);
    QSignalSpy press(&label, &TavPositionPickerLabel::mousePress);
    QSignalSpy release(&label, &TavPositionPickerLabel::mouseRelease);
    QSignalSpy drag(&label, &TavPositionPickerLabel::mouseDrag);
    QSignalSpy move(&label, &TavPositionPickerLabel::mouseMove);
    auto send = [&](QEvent::Type type, QPointF pos, Qt::MouseButton button, Qt::MouseButtons buttons) {
        QMouseEvent e(type, pos, label.mapToGlobal(pos), button, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(&label, &e);
    };
    struct SCase {
        QEvent::Type type;
        QPointF pos;
        Qt::MouseButton button;
        Qt::MouseButtons buttons;
        QSignalSpy *spy;
        float fx, fy;
    };
    const SCase cases[] = {
        {QEvent::MouseButtonPress, {0, 0}, Qt::LeftButton, Qt::LeftButton, &press, 0.0f, 0.0f},
        {QEvent::MouseButtonPress,
         {261, 261},
         Qt::LeftButton,
         Qt::LeftButton,
         &press,
         261.0f / 262.0f,
         261.0f / 262.0f},
        {QEvent::MouseMove, {400, -30}, Qt::NoButton, Qt::LeftButton, &drag, 1.0f, 0.0f},
        {QEvent::MouseMove, {131, 131}, Qt::NoButton, Qt::RightButton, &move, 0.5f, 0.5f},
        {QEvent::MouseButtonPress, {-5, 300}, Qt::RightButton, Qt::RightButton, &press, 0.0f, 1.0f},
        {QEvent::MouseButtonRelease, {131, 0}, Qt::RightButton, Qt::NoButton, &release, 0.5f, 0.0f},
    };
    for (const SCase &c : cases) {
        const int before = c.spy->count();
        send(c.type, c.pos, c.button, c.buttons);
        ASSERT_EQ(c.spy->count(), before + 1) << c.pos.x() << "," << c.pos.y();
        EXPECT_FLOAT_EQ(c.spy->last().at(0).toFloat(), c.fx);
        EXPECT_FLOAT_EQ(c.spy->last().at(1).toFloat(), c.fy);
    }
    EXPECT_EQ(move.count(), 1);
    EXPECT_EQ(drag.count(), 1);

    // A label without a size reports numbers, never NaN.
    label.resize(0, 0);
    send(QEvent::MouseButtonPress, {3, 4}, Qt::LeftButton, Qt::LeftButton);
    EXPECT_TRUE(std::isfinite(press.last().at(0).toFloat()));
    EXPECT_TRUE(std::isfinite(press.last().at(1).toFloat()));
}

// ------------------------------------------------------------ pick state

namespace {

// A stand-in main preview: a label showing a two-colour picture, and a
// button elsewhere in the window.
class PickTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TavCursor::Init();
        window.resize(600, 400);
        preview = new QLabel(&window);
        preview->setGeometry(0, 0, 200, 100);
        QImage image(400, 200, QImage::Format_RGB32); // twice the label's size
        image.fill(QColor(10, 20, 30));
        for (int y = 0; y < 200; ++y)
            for (int x = 200; x < 400; ++x)
                image.setPixel(x, y, qRgb(250, 240, 230));
        preview->setPixmap(QPixmap::fromImage(image));
        elsewhere = new QPushButton("x", &window);
        elsewhere->setGeometry(300, 0, 80, 30);
        picker = new TavPositionPicker(TavPositionPicker::eMODE_COLOR, "Farbe", &window);
        picker->move(300, 50);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        g_pPreviewImage = preview;
    }
    void TearDown() override
    {
        CGlobalState::DeleteInstance();
        g_pPreviewImage = nullptr;
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
    }
    void StartPipette()
    {
        QTest::mouseClick(picker->PipetteButton(), Qt::LeftButton);
        ASSERT_EQ(TavPositionPicker::PickingPicker(), picker);
    }
    QWidget window;
    QLabel *preview = nullptr;
    QPushButton *elsewhere = nullptr;
    TavPositionPicker *picker = nullptr;
};

} // namespace

TEST_F(PickTest, PressesOnThePreviewPickUntilAnotherEventEndsThePick)
{
    QSignalSpy spy(picker, &TavPositionPicker::valueUpdated);
    StartPipette();
    EXPECT_EQ(TavPositionPicker::s_ePickingMode, 4);
    EXPECT_NE(QApplication::overrideCursor(), nullptr);

    // Consumed: the pixel under the press at the pixmap's scale.
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(150, 50));
    EXPECT_EQ(picker->SpinBox(0)->value(), 250);
    EXPECT_EQ(picker->SpinBox(2)->value(), 230);
    EXPECT_EQ(spy.count(), 1);
    // The release was swallowed with it, and the pick goes on.
    EXPECT_EQ(TavPositionPicker::PickingPicker(), picker);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(20, 50));
    EXPECT_EQ(picker->SpinBox(0)->value(), 10);
    EXPECT_EQ(spy.count(), 2);

    // A click elsewhere ends the pick and still reaches its target.
    QSignalSpy clicked(elsewhere, &QPushButton::clicked);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    EXPECT_EQ(clicked.count(), 1);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
    EXPECT_EQ(TavPositionPicker::s_ePickingMode, -1);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(spy.count(), 2);
}

TEST_F(PickTest, InputThroughTheWindowReachesThePickAtItsWidget)
{
    // The way a real click arrives: first at the window, then at the widget.
    QSignalSpy spy(picker, &TavPositionPicker::valueUpdated);
    StartPipette();
    QTest::mouseClick(window.windowHandle(), Qt::LeftButton, Qt::NoModifier, preview->mapTo(&window, QPoint(150, 50)));
    EXPECT_EQ(picker->SpinBox(0)->value(), 250);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), picker);
    QTest::keyClick(window.windowHandle(), Qt::Key_Escape);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
}

TEST_F(PickTest, KeysAndThePipetteItselfEndThePick)
{
    StartPipette();
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());

    // A click on the pipette ends the pick and starts none.
    StartPipette();
    QTest::mouseMove(picker->PipetteButton());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), picker->PipetteButton()->mapToGlobal(QPointF(5, 5)));
    QCoreApplication::sendEvent(picker->PipetteButton(), &enter);
    ASSERT_TRUE(picker->PipetteButton()->underMouse());
    QTest::mouseClick(picker->PipetteButton(), Qt::LeftButton);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
    EXPECT_FALSE(picker->PipetteButton()->isChecked());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(PickTest, APositionPickTakesTheExactPlace)
{
    auto *pos = new TavPositionPicker(TavPositionPicker::eMODE_POSITION, "Zentrum", &window);
    pos->show();
    QSignalSpy spy(pos, &TavPositionPicker::valueUpdated);
    QTest::mouseClick(pos->PositionButton(), Qt::LeftButton);
    EXPECT_EQ(TavPositionPicker::s_ePickingMode, 0);
    QTest::mouseClick(preview, Qt::LeftButton, Qt::NoModifier, QPoint(50, 75));
    float x = 0, y = 0;
    pos->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.75f);
    EXPECT_EQ(spy.count(), 1);
    // A right press on the preview is not a pick: it ends the pick.
    QTest::mouseClick(preview, Qt::RightButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
    pos->GetPos(&x, &y, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
}

TEST_F(PickTest, APickerDestroyedDuringItsPickReleasesTheCapture)
{
    StartPipette();
    delete picker;
    picker = nullptr;
    EXPECT_EQ(CGlobalState::Instance(), nullptr);
    EXPECT_EQ(TavPositionPicker::PickingPicker(), nullptr);
    EXPECT_EQ(TavPositionPicker::s_ePickingMode, -1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    // Input goes on to its targets and reaches nothing freed.
    QSignalSpy clicked(elsewhere, &QPushButton::clicked);
    QTest::mouseClick(elsewhere, Qt::LeftButton);
    QTest::keyClick(&window, Qt::Key_A);
    EXPECT_EQ(clicked.count(), 1);
}

// ----------------------------------------------------------------- curves

TEST(PositionPicker, CatalogueFamilyAndPresetOutsideTheTables)
{
    // An unknown family has no list; the reset and the matching do nothing.
    TavPositionPicker none(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_NONE);
    none.SetSplineMode(TavPositionPicker::eSPLINE_NONE, 3);
    none.RefreshComboBox();
    none.ResetToDefaultValues(true);
    EXPECT_EQ(none.PresetComboBox(), nullptr);

    // An entry beyond the list takes the family's first preset.
    TavPositionPicker far(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_EFFECT);
    far.SetSplineMode(TavPositionPicker::eSPLINE_EFFECT, 4000000000u);
    EXPECT_EQ(far.PresetComboBox()->currentIndex(), 1);
    EXPECT_EQ(far.SplinePreset(), 1u);
    ExpectCurve(far, TavPositionPicker::SplinePresetPoints(1, 0), "first effect preset");
}

namespace {

void WriteIni(const QString &path, const char *text)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

} // namespace

TEST(PositionPicker, CurveFilesRoundTripPartialAndHostile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("curve.ini");
    TavPositionPicker a(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    a.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 10); // "Artwork": 0.27, 0.33, 0.73 ...
    a.SplineToSettings(path);
    TavPositionPicker b(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    b.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    QSignalSpy spy(&b, &TavPositionPicker::valueUpdated);
    b.SplineFromSettings(path);
    ExpectCurve(b, TavPositionPicker::SplinePresetPoints(0, 9), "round trip");
    EXPECT_EQ(b.PresetComboBox()->currentIndex(), 0); // a loaded curve counts as custom
    EXPECT_EQ(spy.count(), 0);

    // Only point 2 has both keys; plain decimal numbers are read too.
    WriteIni(path, "x3=0.45\ny3=0.5\nx4=0.6\nother=1\n");
    b.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    b.SplineFromSettings(path);
    float points[12] = {0, 0, 0.2f, 0.2f, 0.45f, 0.5f, 0.6f, 0.6f, 0.8f, 0.8f, 1, 1};
    ExpectCurve(b, points, "partial");

    // Outside input: values beyond 0..1 are limited, no-numbers refused and
    // the x values brought into order with the ends at 0 and 1.
    WriteIni(path, "x1=0.3\ny1=-4\nx2=nan\ny2=0.5\nx3=0.1\ny3=inf\nx4=0.5\ny4=7\nx5=0.4\ny5=0.2\nx6=0.2\ny6=1e30\n");
    b.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    b.SplineFromSettings(path);
    float v[256];
    b.GetValues(v);
    const float want[12] = {0, 0, 0.2f, 0.2f, 0.4f, 0.4f, 0.5f, 1, 0.5f, 0.2f, 1, 1};
    for (int k = 0; k < 12; ++k)
        EXPECT_FLOAT_EQ(v[k], want[k]) << "value " << k;
    for (int k = 0; k < 12; ++k)
        EXPECT_TRUE(v[k] >= 0.0f && v[k] <= 1.0f);

    // A missing file reads nothing, and the list still shows "custom".
    b.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    b.SplineFromSettings(dir.filePath("missing.ini"));
    ExpectCurve(b, TavPositionPicker::SplinePresetPoints(0, 0), "missing");
    EXPECT_EQ(b.PresetComboBox()->currentIndex(), 0);
}

// ------------------------------------------------------------ picture size

TEST(PositionPicker, SpinBoxesAndDisplayFollowThePictureSize)
{
    struct SCase {
        uint32_t w, h;
        int displayHeight;
    };
    const SCase cases[] = {{3000, 2000, 196}, {2000, 3000, 262}, {1000, 1000, 262}, {4000, 3000, 196}};
    for (const SCase &c : cases) {
        CExposureSeries series;
        ASSERT_EQ(g_pExposureSeries, &series);
        series.m_uiWidth = c.w;
        series.m_uiHeight = c.h;
        TavPositionPicker p(TavPositionPicker::eMODE_POSITION, "Position", nullptr);
        p.UpdateExposureSeries();
        EXPECT_EQ(p.DisplayLabel()->height(), c.displayHeight) << c.w << "x" << c.h;
        EXPECT_EQ(p.DisplayLabel()->width(), 262);
        EXPECT_EQ(p.SpinBox(0)->maximum(), int(c.w));
        EXPECT_EQ(p.SpinBox(1)->maximum(), int(c.h));
    }
    // 4000 x 3000: x = 0.5 shows 2000 (one more than the maximum times x,
    // truncated); typing 1000 sets x = 0.25 and reports it.
    CExposureSeries series;
    series.m_uiWidth = 4000;
    series.m_uiHeight = 3000;
    TavPositionPicker p(TavPositionPicker::eMODE_POSITION, "Position", nullptr);
    p.UpdateExposureSeries();
    p.SetPos(0.5f, 0.5f, 0);
    EXPECT_EQ(p.SpinBox(0)->value(), 2000);
    QSignalSpy spy(&p, &TavPositionPicker::valueUpdated);
    p.SpinBox(0)->setValue(1000);
    float x = 0;
    p.GetPos(&x, nullptr, 0);
    EXPECT_FLOAT_EQ(x, 0.25f);
    EXPECT_EQ(spy.count(), 1);

    // A series without a size divides by nothing.
    series.m_uiWidth = 0;
    series.m_uiHeight = 0;
    p.UpdateExposureSeries();
    p.SpinBox(1)->setValue(0);
    float y = -1;
    p.GetPos(nullptr, &y, 0);
    EXPECT_TRUE(std::isfinite(y));
}

// A curve file that cannot be written is reported to the user and the
// stored file stays as it was: a folder in its place, and a nearly full disk
// (on which QSettings would cut a file past one page and report success).
TEST(PositionPicker, AnUnwrittenCurveFileIsReported)
{
    QStringList texts;
    const TavMessageBox::AnswerHook previous = TavMessageBox::SetAnswerHook([&](const TavMessageBox &box) {
        texts << box.text();
        return true;
    });
    QTemporaryDir dir;
    TavPositionPicker a(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    a.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 10);

    const QString folder = dir.filePath("folder.ini");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_FALSE(a.SplineToSettings(folder));
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].startsWith("Die Kurve konnte nicht gespeichert werden:"));
    EXPECT_TRUE(texts[0].contains(folder));

    const QString path = dir.filePath("curve.ini");
    {
        QSettings s(path, QSettings::IniFormat);
        s.setValue("x1", 0.0);
        s.setValue("notes", QString(6000, QLatin1Char('n')));
    }
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray stored = file.readAll();
    file.close();
    texts.clear();
    bool written = true;
    {
        pipeline_test::FileSizeLimit full(4096);
        written = a.SplineToSettings(path);
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(texts.size(), 1);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), stored);
    file.close();

    texts.clear();
    EXPECT_TRUE(a.SplineToSettings(path));
    EXPECT_TRUE(texts.isEmpty());
    TavPositionPicker b(TavPositionPicker::eMODE_SPLINE, "Kurve", nullptr, TavPositionPicker::eSPLINE_GRADATION);
    b.SetSplineMode(TavPositionPicker::eSPLINE_GRADATION, 1);
    b.SplineFromSettings(path);
    ExpectCurve(b, TavPositionPicker::SplinePresetPoints(0, 9), "written after the disk had room");
    TavMessageBox::SetAnswerHook(previous);
}
