/*
 * Checks the colour field, which turns mouse positions into fractions, and the select window,
 * which turns those fractions into a colour. A pick changes only the selected colour and the
 * marker position; confirming copies it to m_iColor and m_bBorder, while discarding leaves there
 * what SetData put in. Most window tests call the slots directly, so they need neither a visible
 * window nor an event loop.
 */
#include "bare_main_window.h"
#include "mainwindow/tavstylecolorlabel.h"
#include "mainwindow/tavstyleselectwindow.h"

#include <QCheckBox>
#include <QSignalSpy>
#include <QMouseEvent>
#include <QTest>

#include <gtest/gtest.h>

TEST(StyleColorLabel, FractionsStayInsideTheField)
{
    struct Row {
        int pos;
        int length;
        float expected;
    };
    // Fractions are pos / length held within 0.001 and 0.999: 175 / 350 gives 0.5, while -20 and
    // 900 land on the bounds. A length of 0 gives the lower bound instead of a division by zero.
    const Row rows[] = {{0, 350, 0.001f}, {-20, 350, 0.001f}, {350, 350, 0.999f}, {900, 350, 0.999f},
                        {175, 350, 0.5f}, {75, 150, 0.5f},    {0, 0, 0.001f}};
    for (const Row &r : rows)
        EXPECT_FLOAT_EQ(TavStyleColorLabel::Fraction(r.pos, r.length), r.expected) << r.pos << "/" << r.length;
}

TEST(StyleColorLabel, PressOnTheFirstPixelReportsTheLowerBound)
{
    TavStyleColorLabel label;
    label.setFixedSize(350, 150);
    QSignalSpy spy(&label, &TavStyleColorLabel::valueSelected);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), QPointF(0, 0), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // sendEvent() delivers before it returns, so the spy can be checked at once.
    QCoreApplication::sendEvent(&label, &press);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_FLOAT_EQ(spy.at(0).at(0).toFloat(), 0.001f);
    EXPECT_FLOAT_EQ(spy.at(0).at(1).toFloat(), 0.001f);
    // A drag beyond the right and bottom edges.
    QMouseEvent move(QEvent::MouseMove, QPointF(900, 400), QPointF(900, 400), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    // Both axes are limited separately: 900 exceeds the width of 350 and 400 the height of 150, so
    // each reports 0.999.
    QCoreApplication::sendEvent(&label, &move);
    ASSERT_EQ(spy.count(), 2);
    EXPECT_FLOAT_EQ(spy.at(1).at(0).toFloat(), 0.999f);
    EXPECT_FLOAT_EQ(spy.at(1).at(1).toFloat(), 0.999f);
}

TEST(StyleSelectWindow, DiscardKeepsTheValuesOfSetData)
{
    CBareMainWindow main;
    TavStyleSelectWindow win(main.get());
    win.SetData(0x405060, false);
    EXPECT_FALSE(win.m_pBorderCheckBox->isChecked());
    win.styleColorSelected(0.9f, 0.1f);
    win.m_pBorderCheckBox->click();
    win.discardClicked();
    EXPECT_EQ(win.m_iColor, 0x405060);
    EXPECT_FALSE(win.m_bBorder);
}

TEST(StyleSelectWindow, ConfirmTakesTheFieldColourUnderTheMarker)
{
    CBareMainWindow main;
    TavStyleSelectWindow win(main.get());
    win.SetData(0x405060, true);
    win.styleColorSelected(0.25f, 0.5f);
    EXPECT_FLOAT_EQ(win.m_fPosX, 0.25f);
    EXPECT_FLOAT_EQ(win.m_fPosY, 0.5f);
    // Read before confirming, so that the confirmed colour is compared with the one the pick
    // produced.
    const int picked = win.m_iSelectedColor;
    win.m_pBorderCheckBox->click();
    win.confirmClicked();
    EXPECT_EQ(win.m_iColor, picked);
    EXPECT_FALSE(win.m_bBorder);
    // The swatch shows the picked colour.
    const QImage swatch = win.m_pColorLabel->pixmap().toImage();
    ASSERT_FALSE(swatch.isNull());
    // The mask drops the alpha byte, as the picked colour holds only red, green and blue.
    EXPECT_EQ(swatch.pixel(75, 75) & 0xffffff, uint(picked));
}

TEST(StyleSelectWindow, BrightPaletteChangesTheColourNotTheMarker)
{
    CBareMainWindow main;
    TavStyleSelectWindow win(main.get());
    win.SetData(0x405060, true);
    // Starts from the dark palette whatever the window chose, so the click below has to switch to
    // the bright one.
    win.m_pBrightCheckBox->setChecked(false);
    win.styleColorSelected(0.4f, 0.6f);
    const int dark = win.m_iSelectedColor;
    win.m_pBrightCheckBox->click();
    EXPECT_TRUE(win.m_pBrightCheckBox->isChecked());
    EXPECT_FLOAT_EQ(win.m_fPosX, 0.4f);
    EXPECT_FLOAT_EQ(win.m_fPosY, 0.6f);
    EXPECT_NE(win.m_iSelectedColor, dark);
}

TEST(StyleSelectWindow, ShowChoosesThePaletteByBrightness)
{
    CBareMainWindow main;
    TavStyleSelectWindow win(main.get());
    // The sum of the channels decides: 128 + 128 + 128 = 384 is bright, and 127 + 128 + 128 = 383
    // is already dark.
    win.SetData(0x808080, false); // 384: bright
    win.show();
    EXPECT_TRUE(win.m_pBrightCheckBox->isChecked());
    EXPECT_GE(win.m_fPosX, 0.0f);
    EXPECT_LE(win.m_fPosX, 1.0f);
    // Calling show() on a visible window does nothing, so it is hidden before the second colour is
    // tried.
    win.hide();
    win.SetData(0x7f8080, false); // 383: dark
    win.show();
    EXPECT_FALSE(win.m_pBrightCheckBox->isChecked());
    win.hide();
}

TEST(StyleSelectWindow, SwatchClicksReportNothing)
{
    CBareMainWindow main;
    TavStyleSelectWindow win(main.get());
    win.SetData(0x405060, true);
    win.styleColorSelected(0.3f, 0.3f);
    const int before = win.m_iSelectedColor;
    QTest::mouseClick(win.m_pColorLabel, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(win.m_iSelectedColor, before);
    EXPECT_FLOAT_EQ(win.m_fPosX, 0.3f);
}
