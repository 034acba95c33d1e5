// The colour wheel: its chart pixels, a label without area, the size it
// takes in its area, the found colour position and the picked colour.
#include "selectivepainter/csepa_colorwheel.h"
#include "mainwindow/tavcursor.h"

#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

// A layout pass can resize the label to nothing: no chart and no throw,
// and the next resize builds it.
TEST(SePaColorWheel, LabelWithoutAreaSkipsTheChart)
{
    CSePa_ColorWheel wheel(nullptr);
    CSePa_ColorWheelLabel *label = wheel.Label();
    label->setFixedSize(0, 0);
    EXPECT_NO_THROW(label->CreateImages());
    EXPECT_TRUE(label->Chart(0).isNull());
    EXPECT_TRUE(label->Chart(1).isNull());
    EXPECT_FALSE(label->IsHittingImage(QPoint(0, 0)));
    label->setFixedSize(100, 100);
    label->CreateImages();
    EXPECT_EQ(label->Chart(0).size(), QSize(100, 100));
}

TEST(SePaColorWheel, WheelOf400By300GivesA225Chart)
{
    CSePa_ColorWheel wheel(nullptr);
    wheel.resize(400, 300);
    wheel.show();
    QApplication::processEvents();
    CSePa_ColorWheelLabel *label = wheel.Label();
    EXPECT_EQ(label->size(), QSize(225, 225));
    EXPECT_EQ(label->Chart(0).size(), QSize(225, 225));
    EXPECT_EQ(label->Radius(), 96);
    const QPoint c(112, 112);
    EXPECT_EQ(label->GetColor(c), QColor(255, 255, 255));
    // Straight above the centre at the rim: red; to the lower left (120
    // degrees counter-clockwise) blue, lower right (240) green.
    EXPECT_EQ(label->GetColor(c - QPoint(0, 96)), QColor(255, 0, 0));
    const double r = 95.0;
    EXPECT_EQ(label->GetColor(c + QPoint(int(-r * 0.866), int(r * 0.5))).blue(), 255);
    EXPECT_EQ(label->GetColor(c + QPoint(int(r * 0.866), int(r * 0.5))).green(), 255);
    EXPECT_EQ(label->GetColor(QPoint(2, 2)).alpha(), 0);
    EXPECT_EQ(label->GetColor(QPoint(-1, 5)), QColor(0, 0, 0, 0));
    // Grated: the pure hue just inside the rim, hue steps of 12 degrees.
    label->EnableMode(CSePa_ColorWheelLabel::WheelGrating);
    EXPECT_EQ(label->GetColor(c - QPoint(0, 95)), QColor(255, 0, 0));
    EXPECT_EQ(label->GetColor(c - QPoint(0, 95)), label->GetColor(c + QPoint(-5, -95)));
    EXPECT_NE(label->GetColor(c - QPoint(0, 95)), label->GetColor(c + QPoint(-12, -94)));
    wheel.hide();
}

TEST(SePaColorWheel, CurrentColourIsFoundAndPickedColourReported)
{
    TavCursor::Init();
    CSePa_ColorWheel wheel(nullptr);
    wheel.Init(4, QColor(255, 0, 0));
    wheel.resize(400, 300);
    wheel.show();
    QApplication::processEvents();
    CSePa_ColorWheelLabel *label = wheel.Label();
    // Pure red lies at the top of the rim.
    EXPECT_LE(std::abs(label->CurrentColorPos().x() - 112), 1);
    EXPECT_LE(std::abs(label->CurrentColorPos().y() - 16), 2);
    const int rebuilds = label->Rebuilds();
    wheel.GratingButton()->click();
    wheel.GratingButton()->click();
    EXPECT_EQ(label->Rebuilds(), rebuilds + 2);
    // Black draws no cross.
    wheel.Init(4, QColor(0, 0, 0));
    label->SetCurrentColorPos();
    EXPECT_EQ(label->CurrentColorPos(), QPoint(0, 0));

    QSignalSpy picked(&wheel, &CSePa_ColorWheel::SigColorSelect);
    QSignalSpy closed(&wheel, &CSePa_ColorWheel::SigClose);
    QTest::mouseMove(label, QPoint(2, 2)); // a transparent corner
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(2, 2));
    EXPECT_EQ(picked.count(), 0);
    QTest::mouseMove(label, QPoint(112, 112));
    QTest::mousePress(label, Qt::LeftButton, {}, QPoint(112, 112));
    ASSERT_EQ(picked.count(), 1);
    EXPECT_EQ(picked.at(0).at(0).toInt(), 4);
    EXPECT_EQ(picked.at(0).at(1).value<QColor>(), QColor(255, 255, 255));
    EXPECT_EQ(closed.count(), 1);
    wheel.hide();
}
