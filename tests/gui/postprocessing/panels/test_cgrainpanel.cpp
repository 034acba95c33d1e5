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
#include "tavpostprocessingdock_testaccess.h"

namespace {

TEST(GrainPanel, StartStateIsOffAtTheCentres)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    ASSERT_NE(TavPostProcessingDockTestAccess::m_pGrainGroupBox(d), nullptr);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainGroupBox(d)->title(), "Filmkorn");
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainFraktalButton(d)->isChecked());
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->text(), "  Natürliches Filmkorn");
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueInt(), 100);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueF(), 0.015625f);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogSizeSlider(d)->GetValueInt(), 5);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalISOSlider(d)->GetValueInt(), 200);
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)->GetValueInt(), 50);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d), 0.5f);
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(d), 0.5f);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[0]->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[0]->isChecked());
    for (QPushButton *b : {TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d),
                           TavPostProcessingDockTestAccess::m_pGrainAnalogRandomButton(d),
                           TavPostProcessingDockTestAccess::m_pGrainFraktalResetButton(d),
                           TavPostProcessingDockTestAccess::m_pGrainFraktalRandomButton(d)})
        EXPECT_FALSE(b->isEnabled());
    for (QWidget *w :
         std::initializer_list<QWidget *>{TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[0],
                                          TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d),
                                          TavPostProcessingDockTestAccess::m_pGrainAnalogSizeSlider(d),
                                          TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[3],
                                          TavPostProcessingDockTestAccess::m_pGrainFraktalISOSlider(d),
                                          TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)})
        EXPECT_TRUE(w->isHidden());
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
    const float seedF = x + x * 65536.0f;
    EXPECT_EQ(static_cast<int>(seedF), 1265060736);
    MP_UI_SetRandomSeed(1265060736);
    const float first = static_cast<float>(MP_rand() & 0x7fff) / 32767.0f;
    EXPECT_EQ(first, 28798.0f / 32767.0f);

    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->click();
    f.ClearUpdates();
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d), 28798.0f / 32767.0f);
    EXPECT_EQ(f.Updates(), 1);
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomButton(d)->click();
    const float second = TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d);
    EXPECT_EQ(second, TavPostProcessingDockTestAccess::GrainNextRandomValue(28798.0f / 32767.0f));
    EXPECT_NE(second, 28798.0f / 32767.0f);

    // The fractal value follows the same series from its own start value.
    TavPostProcessingDockTestAccess::m_pGrainFraktalButton(d)->click();
    TavPostProcessingDockTestAccess::m_pGrainFraktalRandomButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomValue(d), 28798.0f / 32767.0f);
    EXPECT_EQ(d.Snapshot().fFractalRandom, 28798.0f / 32767.0f);
}

TEST(GrainPanel, RandomValueFromOutsideStaysInRange)
{
    // A value restored from a project may be anything; the next value is
    // still drawn from a seed that fits an int.
    for (float r : {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), -5.0f, 1e30f}) {
        const float next = TavPostProcessingDockTestAccess::GrainNextRandomValue(r);
        EXPECT_GE(next, 0.0f);
        EXPECT_LE(next, 1.0f);
    }
    EXPECT_EQ(TavPostProcessingDockTestAccess::GrainNextRandomValue(std::numeric_limits<float>::quiet_NaN()),
              28798.0f / 32767.0f);
}

TEST(GrainPanel, ShapeAndRangeAreExclusiveChoices)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[2]->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[2]->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[0]->isChecked());
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->isEnabled())
        << "a shape other than 1 enables the reset";
    TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[2]->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[2]->isChecked());
    EXPECT_EQ(f.Updates(), 1);

    TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[3]->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[3]->isChecked());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[0]->isChecked());
    EXPECT_EQ(f.Updates(), 2);
    TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[3]->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_apGrainAnalogMaskButtons(d)[3]->isChecked());
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(d.Snapshot().abGrainArea[3]);
    EXPECT_TRUE(d.Snapshot().abGrainShape[2]);
}

TEST(GrainPanel, ResetRecalculatesOnlyWhenTheGrainWasOn)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d), 800); // recalculates even while off
    EXPECT_EQ(f.Updates(), 1);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->isEnabled());
    TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogISOSlider(d)->GetValueInt(), 100);
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->isEnabled());
    EXPECT_EQ(f.Updates(), 1);

    TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->click();
    EXPECT_EQ(f.Updates(), 2);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomButton(d)->isEnabled());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->isEnabled());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_apGrainAnalogFormButtons(d)[5]->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainAnalogSizeSlider(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pGrainAnalogRandomButton(d)->click();
    TavPostProcessingDockTestAccess::m_pGrainAnalogResetButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainAnalogButton(d)->isChecked());
    EXPECT_FLOAT_EQ(TavPostProcessingDockTestAccess::m_pGrainAnalogRandomValue(d), 0.5f);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainAnalogSizeSlider(d)->isHidden());
    EXPECT_EQ(f.Updates(), 4);

    // Fractal grain likewise.
    PanelFixture::Move(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d), 70);
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainFraktalResetButton(d)->isEnabled());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainFraktalRandomButton(d)->isEnabled());
    TavPostProcessingDockTestAccess::m_pGrainFraktalResetButton(d)->click();
    EXPECT_EQ(TavPostProcessingDockTestAccess::m_pGrainFraktalIterationSlider(d)->GetValueInt(), 50);
    EXPECT_EQ(f.Updates(), 5);
    TavPostProcessingDockTestAccess::m_pGrainFraktalButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainFraktalISOSlider(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pGrainFraktalResetButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainFraktalButton(d)->isChecked());
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainFraktalISOSlider(d)->isHidden());
    EXPECT_EQ(f.Updates(), 7);
}

TEST(GrainPanel, ShownInFinishModeOnly)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainGroupBox(d)->isHidden());
    TavPostProcessingDockTestAccess::m_pExpertModeButton(d)->click();
    EXPECT_TRUE(TavPostProcessingDockTestAccess::m_pGrainGroupBox(d)->isHidden());
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->isHidden())
        << "the mode never changes the sharpen panel";
    TavPostProcessingDockTestAccess::m_pFinishModeButton(d)->click();
    EXPECT_FALSE(TavPostProcessingDockTestAccess::m_pGrainGroupBox(d)->isHidden());
}

} // namespace

namespace {

// Every button of both panels shows a picture or a text, and the colour-space
// row fits the panel once it is laid out.
TEST(PanelLooks, NoButtonIsEmptyAndTheColourRowFits)
{
    PanelFixture f;
    TavPostProcessingDockWidget &d = *f.dock;
    for (QGroupBox *box : {TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d),
                           TavPostProcessingDockTestAccess::m_pGrainGroupBox(d)}) {
        ASSERT_NE(box, nullptr);
        const QList<QPushButton *> buttons = box->findChildren<QPushButton *>();
        EXPECT_GE(buttons.size(), box == TavPostProcessingDockTestAccess::m_pGrainGroupBox(d) ? 16 : 34);
        for (QPushButton *b : buttons)
            EXPECT_TRUE(!b->icon().isNull() || !b->text().trimmed().isEmpty()) << b->toolTip().toStdString();
    }
    TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->adjustSize();
    TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->layout()->activate();
    const QRect purple = TavPostProcessingDockTestAccess::m_apSharpenRGBButtons(d)[8]->geometry();
    EXPECT_LE(purple.right(), TavPostProcessingDockTestAccess::m_pSharpenGroupBox(d)->contentsRect().right());
}

} // namespace
