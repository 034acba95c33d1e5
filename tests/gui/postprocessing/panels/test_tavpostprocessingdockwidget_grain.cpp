// The grain panel: its start state, the random sequence, the exclusive
// shape and range choices, the resets and the enabling rules.
#include "panel_fixture.h"

#include "MP_calc.h"

#include <QGroupBox>
#include <QLayout>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GrainPanel, StartStateIsOffAtTheCentres)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(d.m_pGrainGroupBox, nullptr);
    EXPECT_EQ(d.m_pGrainGroupBox->title(), "Filmkorn");
    EXPECT_FALSE(d.m_pGrainAnalogButton->isChecked());
    EXPECT_FALSE(d.m_pGrainFraktalButton->isChecked());
    EXPECT_EQ(d.m_pGrainAnalogButton->text(), "  Natürliches Filmkorn");
    EXPECT_EQ(d.m_pGrainAnalogISOSlider->GetValueInt(), 100);
    // The slider shows an ISO number but its float value is a fraction: 100 / 6400 = 0.015625, and
    // the fractal slider's 200 / 6400 = 0.03125 below.
    EXPECT_FLOAT_EQ(d.m_pGrainAnalogISOSlider->GetValueF(), 0.015625f);
    EXPECT_EQ(d.m_pGrainAnalogSizeSlider->GetValueInt(), 5);
    EXPECT_EQ(d.m_pGrainFraktalISOSlider->GetValueInt(), 200);
    EXPECT_EQ(d.m_pGrainFraktalIterationSlider->GetValueInt(), 50);
    EXPECT_FLOAT_EQ(d.m_pGrainAnalogRandomValue, 0.5f);
    EXPECT_FLOAT_EQ(d.m_pGrainFraktalRandomValue, 0.5f);
    // The first shape and the first range are chosen even while the grain is off, so each group
    // always starts with a valid choice.
    EXPECT_TRUE(d.m_apGrainAnalogFormButtons[0]->isChecked());
    EXPECT_TRUE(d.m_apGrainAnalogMaskButtons[0]->isChecked());
    for (QPushButton *b : {d.m_pGrainAnalogResetButton, d.m_pGrainAnalogRandomButton, d.m_pGrainFraktalResetButton,
                           d.m_pGrainFraktalRandomButton})
        EXPECT_FALSE(b->isEnabled());
    // The element type is spelled out because the list mixes button and slider pointers, from
    // which the compiler could not deduce a common type.
    for (QWidget *w : std::initializer_list<QWidget *>{d.m_apGrainAnalogFormButtons[0], d.m_pGrainAnalogISOSlider,
                                                       d.m_pGrainAnalogSizeSlider, d.m_apGrainAnalogMaskButtons[3],
                                                       d.m_pGrainFraktalISOSlider, d.m_pGrainFraktalIterationSlider})
        EXPECT_TRUE(w->isHidden());
    // Setting the start values while building must not count as a user's change.
    EXPECT_EQ(f.Updates(), 0);
    const SPostProcessingDockState s = d.Snapshot();
    EXPECT_FALSE(s.bAnalogGrain);
    EXPECT_FALSE(s.bFractalGrain);
    EXPECT_FLOAT_EQ(s.fAnalogISO, 0.015625f);
    EXPECT_FLOAT_EQ(s.fFractalISO, 0.03125f);
}

TEST(GrainPanel, RandomSequenceIsFixedByTheStartValue)
{
    // x = 16384 * 0.5 + 11111 = 19303; x + 65536 x in single precision.
    const float x = 16384.0f * 0.5f + 11111.0f;
    // The exact result would be 19303 * 65537 = 1265060711. Floats of this size are 128 apart, so
    // it rounds to 1265060736. Doing the sum in double or int would give another seed and another
    // series.
    const float seedF = x + x * 65536.0f;
    EXPECT_EQ(static_cast<int>(seedF), 1265060736);
    MP_UI_SetRandomSeed(1265060736);
    // The mask keeps 15 bits, 0 to 32767, and the division maps them to 0 to 1 with both ends
    // included.
    const float first = static_cast<float>(MP_rand() & 0x7fff) / 32767.0f;
    EXPECT_EQ(first, 28798.0f / 32767.0f);

    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The random button is disabled while the grain is off, and click() on a disabled button does
    // nothing, so the grain is switched on first.
    d.m_pGrainAnalogButton->click();
    f.ClearUpdates();
    d.m_pGrainAnalogRandomButton->click();
    EXPECT_EQ(d.m_pGrainAnalogRandomValue, 28798.0f / 32767.0f);
    EXPECT_EQ(f.Updates(), 1);
    d.m_pGrainAnalogRandomButton->click();
    const float second = d.m_pGrainAnalogRandomValue;
    // The next value depends on the current one alone, so a stored value is enough to continue the
    // series.
    EXPECT_EQ(second, TavPostProcessingDockWidget::GrainNextRandomValue(28798.0f / 32767.0f));
    // Guards against a series that stands still at its first value.
    EXPECT_NE(second, 28798.0f / 32767.0f);

    // The fractal value follows the same series from its own start value.
    d.m_pGrainFraktalButton->click();
    d.m_pGrainFraktalRandomButton->click();
    // Both grains start at 0.5, so the first fractal value equals the first analog one, whatever
    // was drawn for the analog grain before.
    EXPECT_EQ(d.m_pGrainFraktalRandomValue, 28798.0f / 32767.0f);
    EXPECT_EQ(d.Snapshot().fFractalRandom, 28798.0f / 32767.0f);
}

TEST(GrainPanel, RandomValueFromOutsideStaysInRange)
{
    // A value restored from a project may be anything; the next value is
    // still drawn from a seed that fits an int.
    for (float r : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f, 1e30f}) {
        // Converting a float outside the range of int is undefined in C++, so NaN, infinity and
        // 1e30 must be caught before the seed is cast.
        const float next = TavPostProcessingDockWidget::GrainNextRandomValue(r);
        EXPECT_GE(next, 0.0f);
        EXPECT_LE(next, 1.0f);
    }
    // NaN gives the same result as the start value 0.5.
    EXPECT_EQ(TavPostProcessingDockWidget::GrainNextRandomValue(std::numeric_limits<float>::quiet_NaN()),
              28798.0f / 32767.0f);
}

TEST(GrainPanel, ShapeAndRangeAreExclusiveChoices)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    d.m_apGrainAnalogFormButtons[2]->click();
    EXPECT_TRUE(d.m_apGrainAnalogFormButtons[2]->isChecked());
    EXPECT_FALSE(d.m_apGrainAnalogFormButtons[0]->isChecked());
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled()) << "a shape other than 1 enables the reset";
    // A second click on the chosen shape must neither clear it nor recalculate, so the count stays
    // at 1. The ranges follow the same rule below.
    d.m_apGrainAnalogFormButtons[2]->click();
    EXPECT_TRUE(d.m_apGrainAnalogFormButtons[2]->isChecked());
    EXPECT_EQ(f.Updates(), 1);

    d.m_apGrainAnalogMaskButtons[3]->click();
    EXPECT_TRUE(d.m_apGrainAnalogMaskButtons[3]->isChecked());
    EXPECT_FALSE(d.m_apGrainAnalogMaskButtons[0]->isChecked());
    EXPECT_EQ(f.Updates(), 2);
    d.m_apGrainAnalogMaskButtons[3]->click();
    EXPECT_TRUE(d.m_apGrainAnalogMaskButtons[3]->isChecked());
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(d.Snapshot().abGrainArea[3]);
    EXPECT_TRUE(d.Snapshot().abGrainShape[2]);
}

TEST(GrainPanel, ResetRecalculatesOnlyWhenTheGrainWasOn)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    PanelFixture::Move(d.m_pGrainAnalogISOSlider, 800); // recalculates even while off
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    // The grain is off, so the reset restores the slider and disables itself without a
    // recalculation; the count keeps the 1 from the slider move.
    d.m_pGrainAnalogResetButton->click();
    EXPECT_EQ(d.m_pGrainAnalogISOSlider->GetValueInt(), 100);
    EXPECT_FALSE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_EQ(f.Updates(), 1);

    d.m_pGrainAnalogButton->click();
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(d.m_pGrainAnalogRandomButton->isEnabled());
    // All values are at their start again, so here it is the switched-on grain itself that enables
    // the reset.
    EXPECT_TRUE(d.m_pGrainAnalogResetButton->isEnabled());
    EXPECT_FALSE(d.m_apGrainAnalogFormButtons[5]->isHidden());
    EXPECT_FALSE(d.m_pGrainAnalogSizeSlider->isHidden());
    d.m_pGrainAnalogRandomButton->click();
    d.m_pGrainAnalogResetButton->click();
    EXPECT_FALSE(d.m_pGrainAnalogButton->isChecked());
    EXPECT_FLOAT_EQ(d.m_pGrainAnalogRandomValue, 0.5f);
    EXPECT_TRUE(d.m_pGrainAnalogSizeSlider->isHidden());
    // Two more than before: one for the new random value and one for the reset, which this time
    // switches off an active grain.
    EXPECT_EQ(f.Updates(), 4);

    // Fractal grain likewise.
    PanelFixture::Move(d.m_pGrainFraktalIterationSlider, 70);
    EXPECT_TRUE(d.m_pGrainFraktalResetButton->isEnabled());
    // A moved slider enables the reset, but the random button needs the grain to be on.
    EXPECT_FALSE(d.m_pGrainFraktalRandomButton->isEnabled());
    d.m_pGrainFraktalResetButton->click();
    EXPECT_EQ(d.m_pGrainFraktalIterationSlider->GetValueInt(), 50);
    // Only the slider move counted; the reset with the grain off added nothing.
    EXPECT_EQ(f.Updates(), 5);
    d.m_pGrainFraktalButton->click();
    EXPECT_FALSE(d.m_pGrainFraktalISOSlider->isHidden());
    d.m_pGrainFraktalResetButton->click();
    EXPECT_FALSE(d.m_pGrainFraktalButton->isChecked());
    EXPECT_TRUE(d.m_pGrainFraktalISOSlider->isHidden());
    // One for switching on and one for the reset.
    EXPECT_EQ(f.Updates(), 7);
}

TEST(GrainPanel, ShownInFinishModeOnly)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    // The dock starts in finish mode, so the panel is available without any click.
    EXPECT_FALSE(d.m_pGrainGroupBox->isHidden());
    d.m_pExpertModeButton->click();
    EXPECT_TRUE(d.m_pGrainGroupBox->isHidden());
    EXPECT_FALSE(d.m_pSharpenGroupBox->isHidden()) << "the mode never changes the sharpen panel";
    d.m_pFinishModeButton->click();
    EXPECT_FALSE(d.m_pGrainGroupBox->isHidden());
}

} // namespace

namespace {

// Every button of both panels shows a picture or a text, and the colour-space
// row fits the panel once it is laid out.
TEST(PanelLooks, NoButtonIsEmptyAndTheColourRowFits)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (QGroupBox *box : {d.m_pSharpenGroupBox, d.m_pGrainGroupBox}) {
        ASSERT_NE(box, nullptr);
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        // The minimum keeps the loop from passing on an empty list. The grain's 16 are six shapes,
        // four ranges, and a switch, a reset and a random button for each of the two grains.
        EXPECT_GE(buttons.size(), box == d.m_pGrainGroupBox ? 16 : 34);
        for (QPushButton *b : buttons)
            EXPECT_TRUE(!b->icon().isNull() || !b->text().trimmed().isEmpty()) << b->toolTip().toStdString();
    }
    // The dock need not be on screen, so the size and the layout are brought up to date by hand;
    // otherwise the geometry read next could be stale.
    d.m_pSharpenGroupBox->adjustSize();
    d.m_pSharpenGroupBox->layout()->activate();
    const QRect purple = d.m_apSharpenRGBButtons[8]->geometry();
    EXPECT_LE(purple.right(), d.m_pSharpenGroupBox->contentsRect().right());
}

} // namespace
