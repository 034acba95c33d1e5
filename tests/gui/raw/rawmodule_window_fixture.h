// The RAW adjustment window inside a real main window, on a series of
// generated exposures, with a kit host that answers the questions and a
// way to wait for the preview calculations.
#ifndef RAWMODULE_WINDOW_FIXTURE_H
#define RAWMODULE_WINDOW_FIXTURE_H

#include "raw/crawmodule.h"
#include "raw/crawmodulecalcthread.h"
#include "raw/crawmodulelabel.h"
#include "rawmodule_panel_fixture.h"
#include "mainwindow/tavmainwindow.h"

#include "exposure/exposure.h"
#include "exposureseries/exposureseries.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include "tavmainwindow_testaccess.h"

// A gradient exposure of w x h (its preview pw x ph) scaled by a factor,
// so exposures differ in brightness.
inline CExposure *MakeGradientExposure(unsigned w, unsigned h, unsigned pw, unsigned ph, float factor)
{
    auto *e = new CExposure;
    e->m_uiWidth = w;
    e->m_uiHeight = h;
    e->m_uiPreviewWidth = pw;
    e->m_uiPreviewHeight = ph;
    EXPECT_TRUE(e->CreateBuffer());
    auto fill = [factor](unsigned short *p, unsigned w, unsigned h) {
        for (unsigned y = 0; y < h; ++y)
            for (unsigned x = 0; x < w; ++x)
                for (unsigned c = 0; c < 3; ++c)
                    p[(std::size_t(y) * w + x) * 3 + c] =
                        (unsigned short)(std::min(65535.0f, factor * (x * 40000.0f / w + y * 20000.0f / h + c * 3000)));
    };
    fill(e->m_pusBuffer, w, h);
    fill(e->m_pusPreviewBuffer, pw, ph);
    return e;
}

// True once no preview calculation runs and none is pending in the window.
inline bool RawModuleIdle() { return CRawModuleLabel::g_pCalcThread == nullptr; }

inline bool WaitForRawModuleCalc(int ms = 20000)
{
    return QTest::qWaitFor([] { return RawModuleIdle(); }, ms);
}

struct RawWindowTest : RawRegistryTest {
    std::unique_ptr<TavMainWindow> main;
    std::unique_ptr<CAnsweringKitHost> host;
    CExposureSeries *saved = nullptr;
    CExposureSeries *series = nullptr;

    void SetUp() override
    {
        RawRegistryTest::SetUp();
        main = std::make_unique<TavMainWindow>(-1, QString(), "Linux");
        // After the main window, which installs itself as the kit's host.
        host = std::make_unique<CAnsweringKitHost>();
        host->answer = false; // no profile is saved on closing
        saved = main->Document().ExposureSeries();
        series = new CExposureSeries(CExposureSeries::eBatchSeries);
        TavMainWindowTestAccess::m_pExposureSeries(main) = series;
    }
    void TearDown() override
    {
        WaitForRawModuleCalc();
        QCoreApplication::processEvents();
        CRawModule::s_RunDialog = nullptr;
        TavMainWindowTestAccess::m_pExposureSeries(main) = saved;
        delete series;
        host.reset();
        main.reset();
        g_pRawModule = nullptr;
        RawRegistryTest::TearDown();
    }
    CRawModule *Window() const { return main->Parts().pRawModule; }
    CExposure *Add(unsigned w, unsigned h, unsigned pw, unsigned ph, float factor)
    {
        CExposure *e = MakeGradientExposure(w, h, pw, ph, factor);
        series->AddExposure(e);
        if (series->GetMaster() == nullptr)
            series->SetMaster(e); // as the loader does
        return e;
    }
    // Runs Show() with `body` as the modal part: the window is shown, its
    // first preview calculated, then the body decides how it ends.
    void RunShown(const std::function<GUI::CDialog::EResult(CRawModule *)> &body)
    {
        CRawModule::s_RunDialog = [body](CRawModule *w) {
            w->show();
            EXPECT_TRUE(QTest::qWaitForWindowExposed(w));
            EXPECT_TRUE(WaitForRawModuleCalc());
            const GUI::CDialog::EResult r = body(w);
            w->hide();
            return r;
        };
        Window()->Show();
        CRawModule::s_RunDialog = nullptr;
    }
};

#endif
