// The RAW adjustment window as a whole: opening on a series, the busy
// mechanism, closing and the hand-over of the accepted values.
#include "rawmodule_window_fixture.h"

#include "raw/crawmodulecontrols.h"
#include "raw/crawmoduleexposureseries.h"
#include "raw/crawmoduleimage.h"
#include "raw/crawmodulelowercontrols.h"
#include "gui_pushbutton.h"

#include <QLineEdit>
#include <QTimer>

#include <cstring>
#include <vector>
#include "tavmainwindow_testaccess.h"

using D = SRawModuleData;

TEST_F(RawWindowTest, WithoutAPictureShowReturnsWithoutShowing)
{
    int runs = 0;
    CRawModule::s_RunDialog = [&runs](CRawModule *) {
        ++runs;
        return GUI::CDialog::eREJECTED;
    };
    Window()->Show(); // an empty series
    TavMainWindowTestAccess::m_pExposureSeries(main) = nullptr;
    Window()->Show(); // none at all
    TavMainWindowTestAccess::m_pExposureSeries(main) = series;
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(Window()->isVisible());
}

// While busy the window swallows keys, wheels and mouse clicks of every
// widget, refuses to close, and still lets timers run; the receiver of a
// pick alone gets the mouse.
TEST_F(RawWindowTest, BusyWindowSwallowsInputAndStaysOpen)
{
    Add(64, 48, 64, 48, 1.0f);
    RunShown([this](CRawModule *w) {
        GUI::CPushButton *close = w->GetLowerControls()->m_pCloseButton;
        auto *edit = new QLineEdit(w);
        edit->show();
        EXPECT_TRUE(w->DisableControls(nullptr));
        EXPECT_FALSE(w->DisableControls(nullptr)) << "a second caller must not start";
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::ForbiddenCursor);
        bool timerRan = false;
        QTimer::singleShot(0, w, [&timerRan] { timerRan = true; });
        QTest::keyClicks(edit, "abc");
        QTest::mouseClick(close, Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
        w->reject();
        EXPECT_TRUE(QTest::qWaitFor([&timerRan] { return timerRan; }, 2000));
        EXPECT_TRUE(edit->text().isEmpty());
        EXPECT_TRUE(w->isVisible());
        w->EnableControls();
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);

        // A pick: only the canvas hears the mouse.
        CRawModuleImage *canvas = w->GetImage();
        EXPECT_TRUE(w->DisableControls(canvas));
        int canvasUpdates = 0;
        auto c = QObject::connect(canvas, &CRawModuleLabel::SigUpdate, [&canvasUpdates](quint32) { ++canvasUpdates; });
        QTest::mouseClick(canvas, Qt::RightButton);
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_GT(canvasUpdates, 0);
        EXPECT_TRUE(w->isVisible());
        QObject::disconnect(c);
        w->EnableControls();

        QTest::keyClicks(edit, "abc");
        EXPECT_EQ(edit->text(), "abc");
        QTest::mouseClick(close, Qt::LeftButton);
        EXPECT_FALSE(w->isVisible());
        return GUI::CDialog::eREJECTED;
    });
}

// Escape ends a colour pick through the panel's shortcut, although the busy
// window swallows the key itself, and the window stays open.
TEST_F(RawWindowTest, EscapeAbortsAPick)
{
    Add(64, 48, 64, 48, 1.0f);
    RunShown([](CRawModule *w) {
        CRawModuleImage *canvas = w->GetImage();
        for (auto pick : {&CRawModuleControls::OnPickColor, &CRawModuleControls::OnPickRotate}) {
            (w->GetControls()->*pick)(true);
            EXPECT_NE(canvas->GetMode(), 0);
            EXPECT_TRUE(w->IsBusy());
            QTest::keyClick(w, Qt::Key_Escape);
            EXPECT_EQ(canvas->GetMode(), 0);
            EXPECT_FALSE(w->IsBusy());
            EXPECT_TRUE(w->isVisible());
        }
        return GUI::CDialog::eREJECTED;
    });
}

// "Anwenden" is offered only for values that differ from the defaults, and
// hands the value block, and nothing else, to the series: its exposure ends
// up exactly as the engine's chain makes it from the original.
TEST_F(RawWindowTest, ApplyHandsTheValueBlockToTheSeries)
{
    CExposure *e = Add(64, 48, 64, 48, 1.0f);
    const std::size_t n = std::size_t(64) * 48 * 3;
    const std::vector<unsigned short> original(e->m_pusBuffer, e->m_pusBuffer + n);
    MP_RAWADJUST_DATA handed{};
    RunShown([&handed](CRawModule *w) {
        GUI::CPushButton *apply = w->GetLowerControls()->m_pApplyButton;
        w->Update(CRawModule::UpdateControlPanel);
        EXPECT_FALSE(apply->isEnabled());
        w->GetData().SetValue(D::eEXPOSE_GAMMA, 0.4f);
        w->GetData().SetValue(D::eWHITEBALANCE_TEMPERATURE, 0.25f);
        w->GetData().strName = "not for the picture";
        w->Update(CRawModule::UpdatePreview | CRawModule::UpdateControlPanel);
        EXPECT_TRUE(WaitForRawModuleCalc());
        EXPECT_TRUE(apply->isEnabled());
        handed = w->GetData().GetBlock();
        QTest::mouseClick(apply, Qt::LeftButton);
        EXPECT_EQ(w->result(), QDialog::Accepted);
        return GUI::CDialog::eACCEPTED;
    });
    std::vector<unsigned short> expected = original;
    CExposureSeries reference(CExposureSeries::eBatchSeries);
    reference.m_uiWidth = 64;
    reference.m_uiHeight = 48;
    ASSERT_EQ(reference.CalcRAWAdjustOnBuffer(handed, 64, 48, expected.data(), expected.data(), -1, 0, 1, 1), 0);
    ASSERT_NE(expected, original) << "the values must change the picture";
    EXPECT_EQ(std::memcmp(e->m_pusBuffer, expected.data(), n * sizeof(unsigned short)), 0);
}

TEST_F(RawWindowTest, ClosingHandsNothingOver)
{
    CExposure *e = Add(64, 48, 64, 48, 1.0f);
    const std::vector<unsigned short> original(e->m_pusBuffer, e->m_pusBuffer + std::size_t(64) * 48 * 3);
    RunShown([](CRawModule *w) {
        w->GetData().SetValue(D::eEXPOSE_GAMMA, 0.4f);
        QTest::mouseClick(w->GetLowerControls()->m_pCloseButton, Qt::LeftButton);
        return GUI::CDialog::eREJECTED;
    });
    EXPECT_EQ(std::vector<unsigned short>(e->m_pusBuffer, e->m_pusBuffer + original.size()), original);
}

// Saving a profile re-reads the panel only; resetting to the defaults
// recalculates and leaves nothing to apply.
TEST_F(RawWindowTest, ProfileDataAndResetUpdateWhatTheyShould)
{
    Add(64, 48, 64, 48, 1.0f);
    RunShown([this](CRawModule *w) {
        GUI::CPushButton *apply = w->GetLowerControls()->m_pApplyButton;
        w->OnProfileDataSet(false, false);
        EXPECT_EQ(CRawModuleLabel::g_pCalcThread, nullptr);
        EXPECT_FALSE(w->GetImage()->NeedsCalc());
        w->GetData().SetValue(D::eEXPOSE_GAMMA, 0.4f);
        w->Update(CRawModule::UpdateControlPanel);
        EXPECT_TRUE(apply->isEnabled());
        host->answer = true;
        w->OnResetToDefaults();
        host->answer = false;
        EXPECT_TRUE(w->GetImage()->IsCalculating() || w->GetImage()->NeedsCalc());
        EXPECT_TRUE(WaitForRawModuleCalc());
        EXPECT_FALSE(apply->isEnabled());
        return GUI::CDialog::eREJECTED;
    });
}
