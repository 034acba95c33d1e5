// The position picker: curve presets and their list, the limits of dragged
// points, colours in 1/255 steps, the mouse protocol and the display.
#include "tavpositionpicker.h"

#include "gui_combobox.h"

#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

namespace {

void ExpectCurve(const TavPositionPicker& p, const float (&xy)[12], const char* what)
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
    const struct
    {
        unsigned point;
        float x, y, wantX;
    } cases[] = {
        {0, 0.3f, 0.5f, 0.0f},  // the first point stays at x = 0
        {5, 0.7f, 0.2f, 1.0f},  // the last at x = 1
        {2, 0.23f, 0.6f, 0.4f}, // within 0.05 of point 1: x refused, y taken
        {2, 0.5f, 0.7f, 0.5f},
    };
    for (const auto& c : cases) {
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
    TavPositionPickerLabel* label = p.DisplayLabel();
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
    QMouseEvent drag(QEvent::MouseMove, down, label->mapToGlobal(down), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(label, &drag);
    QTest::mouseRelease(label, Qt::LeftButton, Qt::NoModifier, down);
    float x = 0, y = 0;
    p.GetPos(&x, &y, 2);
    EXPECT_NEAR(y, 0.5f, 0.01f);
    EXPECT_EQ(spy.count(), 1);
    EXPECT_EQ(p.PresetComboBox()->currentIndex(), 0);
    EXPECT_NE(label->pixmap().toImage(), before);
}
