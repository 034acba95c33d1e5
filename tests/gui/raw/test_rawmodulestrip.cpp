// The panels around the RAW module's preview: the exposure strip, the
// group selector and the preview options.
#include "rawmodule_window_fixture.h"

#include "raw/crawmodulecontentmanagement.h"
#include "raw/crawmoduleexposure.h"
#include "raw/crawmoduleexposureseries.h"
#include "raw/crawmodulegroupbutton.h"
#include "raw/crawmoduleimage.h"
#include "raw/crawmoduleoptions.h"
#include "raw/crawmoduleselector.h"

#include "gui_pushbutton.h"
#include "gui_slider.h"

#include <QSignalSpy>

using D = SRawModuleData;

// Synthetic exposures get no entry; the master is selected and the canvas
// shows it; a click on an entry, even the selected one, recalculates.
TEST_F(RawWindowTest, StripSkipsSyntheticsAndSelectsTheMaster)
{
    Add(64, 48, 64, 48, 1.0f);
    CExposure *master = Add(64, 48, 64, 48, 0.5f);
    CExposure *synthetic = Add(64, 48, 64, 48, 0.25f);
    synthetic->m_bSynthetic = true;
    series->SetMaster(master);
    RunShown([this, master](CRawModule *w) {
        CRawModuleExposureSeries *strip = w->GetExposureSeries();
        EXPECT_EQ(strip->GetNumExposures(), 2);
        EXPECT_TRUE(strip->isVisible());
        const int k = strip->GetSelectedExposureIdx();
        EXPECT_GE(k, 0);
        EXPECT_EQ(series->GetExposures().value(strip->GetSelectedExposureSourceIdx()), master);
        EXPECT_TRUE(strip->GetEntry(k)->m_pMasterLabel->isVisible());
        EXPECT_FALSE(strip->GetEntry(1 - k)->m_pMasterLabel->isVisible());
        for (int i = 0; i < 2; ++i)
            for (CExposure *x : series->GetExposures())
                if (x->m_bSynthetic) {
                    EXPECT_NE(series->GetExposures().indexOf(x), int(strip->GetEntry(i)->GetSourceIdx()));
                }

        QSignalSpy spy(strip, &CRawModuleExposureSeries::SigUpdate);
        for (int click : {1 - k, 1 - k}) {
            QTest::mouseClick(strip->GetEntry(click), Qt::LeftButton, {}, QPoint(5, 5));
            EXPECT_EQ(strip->GetSelectedExposureIdx(), click);
            EXPECT_TRUE(w->GetImage()->NeedsCalc() || w->GetImage()->IsCalculating());
            EXPECT_TRUE(WaitForRawModuleCalc());
        }
        EXPECT_EQ(spy.size(), 2);
        for (const QList<QVariant> &args : spy)
            EXPECT_EQ(args.first().toUInt(), 5u);
        return GUI::CDialog::eREJECTED;
    });
}

TEST_F(RawWindowTest, StripStaysHiddenWithOneEntry)
{
    CExposure *only = Add(64, 48, 64, 48, 1.0f);
    series->SetMaster(only);
    RunShown([](CRawModule *w) {
        CRawModuleExposureSeries *strip = w->GetExposureSeries();
        EXPECT_EQ(strip->GetNumExposures(), 1);
        EXPECT_FALSE(strip->isVisible());
        EXPECT_EQ(strip->GetSelectedExposureIdx(), 0);
        EXPECT_EQ(w->GetImage()->pixmap().size(), QSize(64, 48));
        return GUI::CDialog::eREJECTED;
    });
    // Closing empties the strip and the canvas.
    EXPECT_EQ(Window()->GetExposureSeries()->GetNumExposures(), 0);
    EXPECT_TRUE(Window()->GetImage()->pixmap().isNull());
}

// The all-groups button is checked after every opening; a group's button
// is marked while its values differ from their reset values.
TEST_F(RawWindowTest, SelectorStartsWithAllGroupsAndMarksModifiedGroups)
{
    Add(64, 48, 64, 48, 1.0f);
    for (int round = 0; round < 2; ++round) {
        RunShown([round](CRawModule *w) {
            CRawModuleSelector *selector = w->GetSelector();
            EXPECT_EQ(selector->m_vpButtons.size(), 11);
            EXPECT_EQ(selector->m_vpButtons[0]->m_iGroup, -1);
            EXPECT_TRUE(selector->m_vpButtons[0]->isChecked()) << round;
            selector->m_vpButtons[4]->click(); // another group for the next opening
            w->GetData().SetValue(D::eEXPOSE_GAMMA, 0.4f);
            w->Update(CRawModule::UpdateControlPanel);
            for (CRawModuleGroupButton *b : selector->m_vpButtons)
                EXPECT_EQ(!b->styleSheet().isEmpty(), b->m_iGroup == 3) << b->m_iGroup; // "Belichtung"
            return GUI::CDialog::eREJECTED;
        });
    }
}

// The options follow the canvas: the zoom slider shows its strength and
// moves it, and is disabled while the picture is too small to zoom.
TEST_F(RawWindowTest, OptionsZoomSliderFollowsTheCanvas)
{
    Add(2000, 1500, 200, 150, 1.0f);
    RunShown([](CRawModule *w) {
        CRawModuleOptions *options = w->GetOptions();
        CRawModuleImage *canvas = w->GetImage();
        EXPECT_TRUE(options->IsSmoothTransform());
        EXPECT_TRUE(options->m_pSmoothButton->isChecked());
        EXPECT_TRUE(options->m_pZoomSlider->IsEnabled());
        options->m_pZoomSlider->SetValueFloat(0.5f, false);
        EXPECT_NEAR(canvas->GetZoomStrengthRel(), 0.5f, 0.02f);
        canvas->OnWheel(-1);
        EXPECT_NEAR(options->m_pZoomSlider->GetValueFloat(), canvas->GetZoomStrengthRel(), 0.011f);
        options->m_pSmoothButton->click();
        EXPECT_FALSE(options->IsSmoothTransform());
        return GUI::CDialog::eREJECTED;
    });
}
