// The stencil painter: the stencil records, the canvas's geometry and
// bookkeeping, the search result handling, the controls' states, the
// shortcuts, mouse input, and the texture selector's grids.
#include "cshortcuthelper.h"
#include "tools/cstencil.h"
#include "tools/cstencilelement.h"
#include "tools/cstencillabel.h"
#include "tools/cstencilpainter.h"
#include "tools/ctextureselector.h"
#include "gui_opacitygroupbox.h"
#include "gui_opacitypushbutton.h"
#include "gui_slider.h"
#include "mainwindow/tavmainwindowaccess.h"
#include "tavslider.h"

#include "MP_calc.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QShortcut>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <random>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Pic = std::vector<unsigned short>;

// Builds a picture with three interleaved 16-bit values per pixel, row by row. The fixed seed
// gives the same picture on each run, and random values make it practically impossible for two
// spots to look alike, which the worker search test relies on.
Pic Noise(int w, int h, unsigned seed)
{
    std::mt19937 rng(seed);
    // The cast comes first so that the whole product is computed in size_t rather than int.
    Pic p(size_t(w) * h * 3);
    for (auto &v : p)
        v = static_cast<unsigned short>(rng() & 0xFFFF);
    return p;
}

// A plain mouse move (QTest's moves do not always reach an offscreen widget).
void Hover(QWidget *w, const QPoint &p, Qt::MouseButtons held = Qt::NoButton)
{
    // A move event has no button that caused it, so that argument stays NoButton; the buttons kept
    // down during a drag go into the next one. sendEvent delivers at once, so the widget has
    // handled the move when this returns.
    QMouseEvent move(QEvent::MouseMove, QPointF(p), w->mapToGlobal(QPointF(p)), Qt::NoButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}

// Runs `body` while the painter is shown on the picture (not modally).
bool WithPicture(CStencilPainter &painter, Pic &pic, int w, int h, const std::function<void()> &body)
{
    // The hook stands in for the modal run inside Show: the canvas gets its real size and the
    // picture's resources, but control stays with the test. An ASSERT in the body leaves just the
    // body, so hiding the dialog and resetting the hook still happen.
    TavMainWindowAccess::RunToolWindowHook() = [&](QDialog *d) {
        d->show();
        // Lets the pending show and resize events run, so that the body finds a laid-out canvas.
        QApplication::processEvents();
        body();
        d->hide();
        return int(QDialog::Accepted);
    };
    const bool r = painter.Show(pic.data(), unsigned(w), unsigned(h));
    // The lambda refers to local variables of this function and must not remain installed after it
    // returns.
    TavMainWindowAccess::RunToolWindowHook() = nullptr;
    return r;
}

// A search that answers without the library.
struct FakeSearch {
    // The code the fake returns. Zero means that a match was found; the tests set other values to
    // imitate failure and cancellation.
    int result = 0;
    // The source position it reports, relative to the picture's width and height.
    float x = 0.3f, y = 0.4f;
    int calls = 0;
    FakeSearch()
    {
        // The lambda holds this object's address, so the object must stay in place while searches
        // can run. Tests declare it before the painter, which is therefore destroyed first. It
        // writes the position even when the result is an error, so a canvas that wrongly used it
        // would be noticed.
        CStencilLabel::s_Search = [this](const SStencilRawData &, unsigned, unsigned short *, int, int, float &bx,
                                         float &by) {
            ++calls;
            bx = x;
            by = y;
            return result;
        };
    }
    ~FakeSearch() { CStencilLabel::s_Search = nullptr; }
};

// Leaves the source position at its default, so tests that depend on it set dSrcX and dSrcY
// themselves.
SStencilData Data(float r, double dx, double dy, bool best = true)
{
    SStencilData d;
    d.fRadius = r;
    d.dDstX = dx;
    d.dDstY = dy;
    d.bFindBestMatch = best;
    return d;
}

TEST(StencilData, RadiusAndSliderPositionConvertBothWaysAndClamp)
{
    const struct {
        // The slider position is linear between the radii 0.009 and 0.05. For 0.0295 that is
        // 0.0205 / 0.041 = 0.5. Radii beyond the ends, such as 0.2 or -1, give 1 or 0.
        float radius, percent;
    } cases[] = {{0.009f, 0.0f}, {0.05f, 1.0f}, {0.0295f, 0.5f}, {0.0f, 0.0f}, {0.2f, 1.0f}, {-1.0f, 0.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.radius);
        EXPECT_NEAR(SStencilData::RadiusRelToPercent(c.radius), c.percent, 1e-5);
    }
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(0.0f), 0.009f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(1.0f), 0.05f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(7.0f), 0.05f);
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(-3.0f), 0.009f);
    // NaN fails ordinary comparisons and could slip through a clamp; it has to end at the lower
    // limit.
    EXPECT_FLOAT_EQ(SStencilData::PercentToRadiusRel(std::nanf("")), 0.009f);
    // A radius within the range survives the trip through the slider position, up to rounding.
    EXPECT_NEAR(SStencilData::PercentToRadiusRel(SStencilData::RadiusRelToPercent(0.031f)), 0.031f, 1e-6);
}

TEST(StencilCanvas, GeometryZoomAndEditing)
{
    CStencilPainter painter(nullptr);
    // Three times as wide as high, so the width decides the fit and free space is left above and
    // below.
    const int W = 3000, H = 1000;
    Pic pic = Noise(W, H, 1);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, W, H, [&] {
        const QRectF safe = c->fSafeContentsRect();
        ASSERT_GT(safe.width(), 0);
        // Zoom 1: the picture fits, is centred on the short axis, and the
        // visible rectangle is the whole picture.
        c->SetZoomFactor(1.0f);
        // At zoom 1 there is nothing to scroll, so the requested centre is overruled and both
        // coordinates return to 0.5. CalcParam has to run after a change of factor or centre
        // before the geometry is read.
        c->OnSetZoomCenter(QPointF(0.1, 0.9));
        c->CalcParam();
        EXPECT_DOUBLE_EQ(c->Centre().x(), 0.5);
        EXPECT_DOUBLE_EQ(c->Centre().y(), 0.5);
        const QRectF area = c->ImageArea();
        EXPECT_NEAR(area.width() / area.height(), 3.0, 0.01);
        EXPECT_NEAR(area.center().y(), safe.center().y(), 0.5);
        const QRectF z = c->GetZoomRect();
        EXPECT_NEAR(z.x(), 0, 1e-6);
        EXPECT_NEAR(z.width(), 1, 1e-3);
        EXPECT_NEAR(z.height(), 1, 1e-3);

        // Editing needs the smallest stencil at 6 canvas pixels.
        const float e = c->CalcEnableZoomFactor();
        // The smallest radius is 0.009 of the shorter side, and 6 / 0.009 = 666.67. With an image
        // area 300 pixels high at zoom 1 the needed factor is about 2.22.
        EXPECT_NEAR(e, 666.6667f / float(area.height()), 1e-3);
        // The test goes five percent below and above the limit, so that rounding at the exact
        // value does not matter.
        c->SetZoomFactor(e * 0.95f);
        c->CalcParam();
        EXPECT_FALSE(c->IsStencilEditEnabled());
        c->SetZoomFactor(e * 1.05f);
        c->CalcParam();
        EXPECT_TRUE(c->IsStencilEditEnabled());

        // Zoomed in: the centre stays inside its limits.
        c->SetZoomFactor(4.0f);
        c->OnSetZoomCenter(QPointF(0.0, 0.0));
        c->CalcParam();
        const QRectF l = c->CentreLimits();
        // The centre may come no closer to the edge than half of the visible part. The width fills
        // the canvas at zoom 1, so at zoom 4 a quarter is visible and the limit is 0.5 / 4 =
        // 0.125.
        EXPECT_NEAR(l.left(), 0.5 * safe.width() / area.width() / 4.0, 1e-3);
        EXPECT_DOUBLE_EQ(c->Centre().x(), l.left());
        const QRectF z4 = c->GetZoomRect();
        // A centre of 0.125 minus half the visible width of 0.25 puts the left edge at 0: the view
        // stops at the picture's border.
        EXPECT_NEAR(z4.x(), 0.0, 1e-3);
        EXPECT_NEAR(z4.width(), 0.25, 1e-3);

        // Limits of the zoom; the wheel's delta 0 zooms in.
        c->SetZoomFactor(1e9f);
        EXPECT_FLOAT_EQ(c->GetZoomFactor(), c->GetZoomFactorMax());
        // At the upper limit one picture pixel covers about ten canvas pixels. On a canvas of 600
        // x 400 the two terms are 50 and 25, and the larger one counts.
        EXPECT_FLOAT_EQ(c->GetZoomFactorMax(),
                        std::max(10.0f * W / float(safe.width()), 10.0f * H / float(safe.height())));
        c->SetZoomFactor(0.1f);
        EXPECT_FLOAT_EQ(c->GetZoomFactor(), 1.0f);
        c->OnWheel(0, QPoint(5, 5));
        // One wheel step multiplies the factor by 1.1, here starting from the lower limit of 1.
        EXPECT_FLOAT_EQ(c->GetZoomFactor(), 1.1f);
        // Steps in and as many out come back to the factor they started from.
        c->SetZoomFactor(2.0f);
        for (int i = 0; i < 5; ++i)
            c->OnWheel(120, QPoint(5, 5));
        for (int i = 0; i < 5; ++i)
            c->OnWheel(-120, QPoint(5, 5));
        // Five steps in lead from 2 to about 3.22. Stepping out has to divide by the same 1.1; a
        // multiplication by 0.9 would not come back to 2.
        EXPECT_FLOAT_EQ(c->GetZoomFactor(), 2.0f);
        c->SetZoomStrengthRel(1.0f);
        // The relative strength runs up to 1 at the maximum factor. The tolerance is wider because
        // the value is converted between the two scales.
        EXPECT_NEAR(c->GetZoomFactor(), c->GetZoomFactorMax(), 1e-2);
        EXPECT_NEAR(c->GetZoomStrengthRel(), 1.0f, 1e-4);
    });
}

TEST(StencilCanvas, AddSortDeleteAndSelect)
{
    FakeSearch search;
    CStencilPainter painter(nullptr);
    Pic pic = Noise(400, 300, 2);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, 400, 300, [&] {
        // The destination x serves as a name tag for each stencil, so the order after sorting can
        // be read from it.
        c->SetStencilData(0, Data(0.02f, 0.1, 0.1));
        c->SetStencilData(1, Data(0.03f, 0.2, 0.2));
        c->SetStencilData(2, Data(0.03f, 0.3, 0.3)); // equal radius: stays behind slot 1
        c->SortStencils();
        // Sorting goes from the largest radius to the smallest and keeps equal ones in their
        // order: 0.2 and 0.3 with radius 0.03, then 0.1 with radius 0.02.
        EXPECT_DOUBLE_EQ(c->GetStencilData(0).dDstX, 0.2);
        EXPECT_DOUBLE_EQ(c->GetStencilData(1).dDstX, 0.3);
        EXPECT_DOUBLE_EQ(c->GetStencilData(2).dDstX, 0.1);

        // A new stencil takes the window's default radius (0.025): slot 2.
        EXPECT_EQ(c->AddStencil(QPointF(0.6, 0.6)), 2u);
        EXPECT_EQ(c->GetNumStencils(), 4u);
        EXPECT_DOUBLE_EQ(c->GetStencilData(2).dDstX, 0.6);
        EXPECT_NEAR(c->GetStencilData(2).dSrcX, 0.3, 1e-6); // the search's answer

        // Select: next with none selects the first, previous the last.
        c->Deselect();
        c->SelectOther(CStencilLabel::kNone, true);
        EXPECT_EQ(c->SelectedIdx(), 0u);
        c->Deselect();
        c->SelectOther(CStencilLabel::kNone, false);
        EXPECT_EQ(c->SelectedIdx(), 3u);
        c->SelectOther(3, true);
        // Stepping on from the last of the four stencils wraps around to the first.
        EXPECT_EQ(c->SelectedIdx(), 0u);
        // Deleting slot 0 shifts the rest down and selects the last.
        c->DeleteSelected();
        EXPECT_EQ(c->GetNumStencils(), 3u);
        EXPECT_DOUBLE_EQ(c->GetStencilData(0).dDstX, 0.3);
        // Three stencils remain, so the last one is slot 2. It is selected although slot 0 was the
        // one deleted.
        EXPECT_EQ(c->SelectedIdx(), 2u);
        c->Clear();
        c->SetStencilData(0, Data(0.02f, 0.5, 0.5));
        c->Select(0);
        c->DeleteSelected();
        EXPECT_EQ(c->GetNumStencils(), 0u);
        // Deleting the only stencil leaves nothing to select, so the selection must be cleared as
        // well.
        EXPECT_FALSE(c->IsSelected());
        // Slots from 200 on are ignored; an empty slot reads as defaults.
        c->SetStencilData(200, Data(0.02f, 0.5, 0.5));
        EXPECT_EQ(c->GetNumStencils(), 0u);
        // Reading beyond the slots is allowed and returns a default record, recognisable here by
        // its radius.
        EXPECT_FLOAT_EQ(c->GetStencilData(250).fRadius, 0.025f);
        // A full canvas adds nothing.
        for (unsigned i = 0; i < 200; ++i)
            c->SetStencilData(i, Data(0.02f, 0.5, 0.5));
        // A full canvas answers with 200, which is one past the last slot, 199, so callers must
        // not use it as an index.
        EXPECT_EQ(c->AddStencil(QPointF(0.1, 0.1)), 200u);
        EXPECT_EQ(c->GetNumStencils(), 200u);
        c->Clear();
    });
}

TEST(StencilCanvas, UpdateClampsDestinationSourceAndRadius)
{
    CStencilPainter painter(nullptr);
    Pic pic = Noise(200, 100, 3);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, 200, 100, [&] {
        // A radius past what a crop can make is limited to half the shorter side.
        SStencilData d = Data(0.9f, 1.5, -0.2);
        // The two source coordinates start at opposite edges, so both the lower and the upper
        // limit are exercised.
        d.dSrcX = 0.0;
        d.dSrcY = 1.0;
        c->SetStencilData(0, d);
        // SetStencilData takes values outside the limits; Update is the step that brings them into
        // range.
        c->Update();
        const SStencilData &u = c->GetStencilData(0);
        EXPECT_FLOAT_EQ(u.fRadius, 0.5f);
        // The destination's upper limit is the last pixel, 199 of 200, and not 1.0, so it still
        // names a pixel inside the picture.
        EXPECT_DOUBLE_EQ(u.dDstX, 199.0 / 200.0);
        EXPECT_DOUBLE_EQ(u.dDstY, 0.0);
        // Wider than high: the radius covers 0.5 x 100 = 50 pixels, so 0.25
        // of the width and 0.5 of the height.
        EXPECT_NEAR(u.dSrcX, 0.25, 1e-6);
        // With a radius of half the height the disc fits at one vertical position, 0.5, so the
        // lower and upper limits meet there.
        EXPECT_NEAR(u.dSrcY, 0.5, 1e-6);
        // A small radius and a large one of a cropped picture stay as they are.
        d = Data(0.05f, 0.5, 0.5);
        // Radius 0.05 is 5 pixels of the shorter side, which is 0.025 of the width and 0.05 of the
        // height. Both 0.1 and 0.9 keep the disc inside, so the source is not moved.
        d.dSrcX = 0.1;
        d.dSrcY = 0.9;
        c->SetStencilData(0, d);
        c->Update();
        EXPECT_FLOAT_EQ(c->GetStencilData(0).fRadius, 0.05f);
        EXPECT_NEAR(c->GetStencilData(0).dSrcX, 0.1, 1e-6);
        EXPECT_NEAR(c->GetStencilData(0).dSrcY, 0.9, 1e-6);
        // Larger than the slider can set, yet kept: Update limits by the shorter side, not by the
        // slider's maximum of 0.05.
        c->SetStencilData(0, Data(0.072f, 0.5, 0.5));
        c->Update();
        EXPECT_FLOAT_EQ(c->GetStencilData(0).fRadius, 0.072f);
        c->SetStencilData(0, Data(0.001f, 0.5, 0.5));
        c->Update();
        EXPECT_FLOAT_EQ(c->GetStencilData(0).fRadius, SStencilData::fRADIUS_REL_MIN);
        c->Clear();
    });
}

TEST(StencilCanvas, SearchResultMovesTheSourceOrKeepsIt)
{
    FakeSearch search;
    CStencilPainter painter(nullptr);
    Pic pic = Noise(300, 200, 4);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, 300, 200, [&] {
        // A match moves the source and a failure keeps it at 0.5 and turns the flag off.
        // Cancelling keeps the source too but leaves the flag on, so a later call searches again.
        const struct {
            int result;
            double srcX;
            bool flag;
        } cases[] = {{0, 0.3, true}, {-3, 0.5, false}, {-1, 0.5, false}, {MP_CANCELLED, 0.5, true}};
        for (const auto &k : cases) {
            SCOPED_TRACE(k.result);
            search.result = k.result;
            // The record is written anew for each case, because the previous one may have moved
            // the source or cleared the flag.
            c->SetStencilData(0, Data(0.03f, 0.7, 0.7));
            c->FindBestMatch(0);
            EXPECT_NEAR(c->GetStencilData(0).dSrcX, k.srcX, 1e-6);
            EXPECT_EQ(c->GetStencilData(0).bFindBestMatch, k.flag);
        }
        // No search while the flag is off.
        search.calls = 0;
        c->SetStencilData(0, Data(0.03f, 0.7, 0.7, false));
        c->FindBestMatch(0);
        EXPECT_EQ(search.calls, 0);
        // A stencil that copies from where another one changes the picture
        // is searched again when that one moves.
        search.result = 0;
        // Stencil 0 copies from (0.8, 0.8), exactly where stencil 1 below has its destination. A
        // change of stencil 1 therefore changes what stencil 0 copies.
        SStencilData a = Data(0.03f, 0.2, 0.2);
        a.dSrcX = 0.8;
        a.dSrcY = 0.8;
        c->SetStencilData(0, a);
        c->SetStencilData(1, Data(0.03f, 0.8, 0.8));
        c->Update();
        // Reset after Update, so that the count covers DetectCollisions alone.
        search.calls = 0;
        c->DetectCollisions(1);
        EXPECT_EQ(search.calls, 1);
        // Stencil 0 was searched, not stencil 1 whose index was passed: its source has left 0.8
        // for the fake's answer.
        EXPECT_NEAR(c->GetStencilData(0).dSrcX, 0.3, 1e-6);
        c->Clear();
    });
}

// The real search, on a worker, finds a planted copy of the target's disc.
TEST(StencilCanvas, WorkerSearchFindsThePlantedPatch)
{
    CStencilPainter painter(nullptr);
    const int W = 200, H = 160;
    Pic pic = Noise(W, H, 5);
    // Copies a square of 21 x 21 pixels around (50, 40) to the same square around (150, 120). Both
    // lie well inside the picture, so the indexes need no check.
    for (int y = -10; y <= 10; ++y)
        for (int x = -10; x <= 10; ++x)
            for (int k = 0; k < 3; ++k)
                pic[(size_t((120 + y) * W + 150 + x)) * 3 + k] = pic[(size_t((40 + y) * W + 50 + x)) * 3 + k];
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, W, H, [&] {
        // Radius 0.04 of the shorter side is 6.4 pixels, so the disc lies wholly inside the copied
        // square with some margin around it. No fake search is installed here.
        c->SetStencilData(0, Data(0.04f, 50.0 / W, 40.0 / H));
        c->FindBestMatch(0);
        // The tolerance is far below one pixel, so the search has to hit the planted centre
        // exactly.
        EXPECT_NEAR(c->GetStencilData(0).dSrcX, 150.0 / W, 1e-6);
        EXPECT_NEAR(c->GetStencilData(0).dSrcY, 120.0 / H, 1e-6);
        EXPECT_TRUE(c->GetStencilData(0).bFindBestMatch);
        c->Clear();
    });
}

TEST(StencilPainter, ControlsFollowTheState)
{
    FakeSearch search;
    CStencilPainter painter(nullptr);
    Pic pic = Noise(300, 200, 6);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, 300, 200, [&] {
        const float e = c->CalcEnableZoomFactor();
        // The first four flags set up the state, the next five are the expected enabled states,
        // and the last is the opacity of the delete button.
        struct Case {
            const char *what;
            bool edit, newMode, selected, handPlaced;
            bool newButton, newSize, selSize, del, best;
            float opacity;
        };
        // The opacity follows whether editing is possible, not whether the button is enabled: with
        // nothing selected the delete button is disabled but fully opaque. The best-match button
        // is enabled for a selected stencil whose search flag is off, since the others are already
        // searched.
        const Case cases[] = {
            {"no editing", false, false, true, true, false, false, false, false, false, 0.25f},
            {"new-stencil mode", true, true, false, false, true, true, false, false, false, 1.0f},
            {"nothing selected", true, false, false, false, true, false, false, false, false, 1.0f},
            {"selected, searched", true, false, true, false, true, false, true, true, false, 1.0f},
            {"selected, hand-placed", true, false, true, true, true, false, true, true, true, 1.0f},
        };
        for (const Case &k : cases) {
            SCOPED_TRACE(k.what);
            c->Clear();
            c->SetStencilData(0, Data(0.03f, 0.5, 0.5, !k.handPlaced));
            // The limit lies above 1 for this picture, so zoom 1 switches editing off and ten
            // percent above the limit switches it on.
            c->SetZoomFactor(k.edit ? e * 1.1f : 1.0f);
            if (k.selected)
                c->Select(0);
            else
                c->Deselect();
            painter.OnSetNewStencil(k.newMode);
            // The controls are compared after OnUpdate, which brings them in line with the state
            // set above.
            painter.OnUpdate();
            EXPECT_EQ(painter.m_pNewStencilButton->isEnabled(), k.newButton);
            EXPECT_EQ(painter.m_pNewSizeSlider->IsEnabled(), k.newSize);
            EXPECT_EQ(painter.m_pSelectedSizeSlider->IsEnabled(), k.selSize);
            EXPECT_EQ(painter.m_pDeleteButton->isEnabled(), k.del);
            EXPECT_EQ(painter.m_pBestMatchButton->isEnabled(), k.best);
            EXPECT_FLOAT_EQ(painter.m_pDeleteButton->GetOpacity(), k.opacity);
            EXPECT_TRUE(painter.m_pRecalcAllButton->isEnabled());
            EXPECT_EQ(painter.m_pStencilsGroupBox->title(), QString("Korrektureinheiten  ( 1/200 )"));
        }
        // A full set disables the new-stencil button.
        for (unsigned i = 0; i < 200; ++i)
            c->SetStencilData(i, Data(0.02f, 0.5, 0.5));
        c->SetZoomFactor(e * 1.1f);
        painter.OnSetNewStencil(false);
        painter.OnUpdate();
        EXPECT_FALSE(painter.m_pNewStencilButton->isEnabled());
        EXPECT_EQ(painter.m_pStencilsGroupBox->title(), QString("Korrektureinheiten  ( 200/200 )"));
        c->Clear();
        painter.OnUpdate();
        // With no stencils left, the two buttons that act on the whole set have nothing to work
        // on.
        EXPECT_FALSE(painter.m_pRecalcAllButton->isEnabled());
        EXPECT_FALSE(painter.m_pDeleteAllButton->isEnabled());
    });
}

TEST(StencilPainter, ShortcutsComeFromTheFileAndAMissingKeyIsSkipped)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("shortcuts.ini");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // "deleteSelected" is missing.
    f.write("[StencilPainter]\nzoomIn=Qt::Key_Plus\nzoomOut=Qt::Key_Minus\nenableStencils=E\nnewStencil=N\n"
            "sizePlus=Qt::Key_Period\nsizeMinus=Qt::Key_Comma\nselectPrevious=Qt::Key_PageUp\n"
            "selectNext=Qt::Key_PageDown\nmoveLeft=Qt::Key_Left\nmoveRight=Qt::Key_Right\nmoveUp=Qt::Key_Up\n"
            "moveDown=Qt::Key_Down\n");
    // Closing flushes the buffered text to disk before the helper reads the file.
    f.close();
    CShortcutHelper helper(path);
    CStencilPainter painter(nullptr);
    painter.CreateShortcuts(&helper);
    // A shortcut without a key is reported as null, so code that uses Shortcut() has to expect
    // that; the missing name does not stop the remaining ones from being created.
    EXPECT_EQ(painter.Shortcut("deleteSelected"), nullptr);
    ASSERT_NE(painter.Shortcut("zoomIn"), nullptr);
    ASSERT_NE(painter.Shortcut("moveLeft"), nullptr);
    // Holding the key down must not trigger the move again and again through the shortcut itself.
    EXPECT_FALSE(painter.Shortcut("moveLeft")->autoRepeat());
    EXPECT_EQ(painter.Shortcut("newStencil")->key(), QKeySequence("N"));
    // Without the mouse inside only the zoom shortcuts are active.
    painter.OnUpdate();
    // An inactive shortcut still exists but has its signals blocked, so the states are read from
    // signalsBlocked.
    EXPECT_FALSE(painter.Shortcut("zoomIn")->signalsBlocked());
    EXPECT_TRUE(painter.Shortcut("enableStencils")->signalsBlocked());
    EXPECT_TRUE(painter.Shortcut("moveLeft")->signalsBlocked());
}

TEST(StencilPainter, MouseSequences)
{
    FakeSearch search;
    search.x = 0.55f; // beside the destination, on screen
    search.y = 0.5f;
    CStencilPainter painter(nullptr);
    Pic pic = Noise(400, 300, 7);
    CStencilLabel *c = painter.m_pStencilLabel;
    WithPicture(painter, pic, 400, 300, [&] {
        // Enter the window: the marks are drawn and input counts.
        QEvent enter(QEvent::Enter);
        // The enter event is sent by hand, because nothing guarantees that a real pointer is over
        // the canvas during the test.
        QApplication::sendEvent(c, &enter);
        // Well above the editing limit, so marks can be placed; the centre at 0.5 puts the
        // destination in the middle of the canvas.
        c->SetZoomFactor(c->CalcEnableZoomFactor() * 1.5f);
        c->OnSetZoomCenter(QPointF(0.5, 0.5));
        painter.OnUpdate();
        ASSERT_TRUE(c->IsStencilEditEnabled());

        // New stencil: one click places it and leaves the mode.
        painter.m_pNewStencilButton->click();
        ASSERT_TRUE(painter.IsNewStencilMode());
        // Converts a relative picture position to canvas pixels. Rounding to whole pixels is the
        // reason for the tolerance of 0.01 further down.
        const QPoint at = c->GetImagePos(QPointF(0.5, 0.5)).toPoint();
        QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, at);
        EXPECT_FALSE(painter.IsNewStencilMode());
        ASSERT_EQ(c->GetNumStencils(), 1u);
        EXPECT_NEAR(c->GetStencilData(0).dDstX, 0.5, 0.01);
        // The source comes from the fake search, not from the mouse, so it can be compared
        // closely.
        EXPECT_NEAR(c->GetStencilData(0).dSrcX, 0.55, 1e-6);

        // Drag the source handle: it stays where it is dropped, best match off.
        painter.m_pShowSourcesButton->click();
        // Run after the sources are switched on and before their position is read, so that the
        // drag starts from the current state.
        c->Update();
        const QPoint src = c->GetImagePos(c->GetStencilData(0).Src()).toPoint();
        const QPoint to = src + QPoint(15, 10);
        // The pointer is moved onto the handle before the press, as with a real mouse, so the
        // canvas knows what lies under it.
        Hover(c, src);
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, src);
        Hover(c, to, Qt::LeftButton);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, to);
        // A copy, so that the values from after the drag stay fixed while the canvas goes on
        // changing.
        const SStencilData moved = c->GetStencilData(0);
        EXPECT_FALSE(moved.bFindBestMatch);
        EXPECT_NEAR(c->GetImagePos(moved.Src()).x(), to.x(), 1.0);

        // Double click on the source: the search is on again.
        Hover(c, to);
        QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, to);
        EXPECT_TRUE(c->GetStencilData(0).bFindBestMatch);
        // The dragged position is discarded, and the source is back at the fake's answer.
        EXPECT_NEAR(c->GetStencilData(0).dSrcX, 0.55, 1e-6);

        // A double click beside every stencil resets the zoom.
        Hover(c, QPoint(8, 8));
        // The point near the corner is far from both the destination and the source, so the click
        // counts as one on the empty canvas.
        QTest::mouseDClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(8, 8));
        EXPECT_FLOAT_EQ(c->GetZoomFactor(), 1.0f);
        c->Clear();
    });
}

TEST(StencilPainter, ShowRefusesNoPictureAndKeepsStencils)
{
    CStencilPainter painter(nullptr);
    EXPECT_FALSE(painter.Show(nullptr, 10, 10));
    Pic pic = Noise(20, 10, 8);
    EXPECT_FALSE(painter.Show(pic.data(), 0, 10));
    // Set before a picture is shown; the record has to survive the opening and closing of the
    // window.
    painter.SetStencilData(0, Data(0.02f, 0.5, 0.5));
    // The stencil's pixmap exists while the window is open, even though the record was set
    // beforehand.
    EXPECT_TRUE(WithPicture(painter, pic, 20, 10, [&] { EXPECT_NE(painter.GetPixmap(0), nullptr); }));
    EXPECT_EQ(painter.GetNumStencils(), 1u);
    EXPECT_EQ(painter.GetPixmap(0), nullptr); // resources freed
    SStencilRawData raw;
    painter.CopyStencilRawData(raw);
    // The raw form holds the number of stencils and one array per property, with destinations
    // still relative to the picture.
    EXPECT_EQ(raw.iCount, 1);
    EXPECT_FLOAT_EQ(raw.afDestX[0], 0.5f);
}

TEST(TextureSelector, GridsOnA1366x768Screen)
{
    // Replaces the real screen's size, so that the expected grids and edges do not depend on the
    // machine running the test.
    CTextureSelector::s_ScreenGeometry = [] { return QRect(0, 0, 1366, 768); };
    CTextureSelector selector(nullptr);
    std::vector<unsigned> chosen;
    // Replaces the dialog's run. It notes the chosen grid and returns as though no thumbnail had
    // been pressed.
    CTextureSelector::s_RunHook = [&](CTextureSelector *s) {
        chosen.push_back(s->GridIndex());
        return 0;
    };
    // Each row gives the slider's range, the expected grid index and the expected thumbnail edge
    // in pixels; an edge of 0 means that it is not compared. The ranges 10 to 59 and 0 to 80 end
    // up in the same grid.
    const struct {
        int minimum, maximum;
        unsigned grid;
        int edge;
    } cases[] = {{0, 4, 2, 149}, {10, 59, 16, 85}, {0, 80, 16, 85}, {0, 2, 0, 0}, {3, 14, 5, 0}};
    for (const auto &k : cases) {
        SCOPED_TRACE(k.maximum);
        TavSlider slider(nullptr, "-", "+");
        slider.setRange(k.minimum, k.maximum);
        slider.SetValueInt(k.minimum);
        chosen.clear();
        EXPECT_EQ(selector.Show(&slider), k.minimum); // nothing pressed: the slider's value
        // Exactly one run of the dialog is expected for each call of Show.
        ASSERT_EQ(chosen.size(), 1u);
        EXPECT_EQ(chosen[0], k.grid);
        if (k.edge > 0) {
            EXPECT_EQ(selector.GetGridData()->iEdge, k.edge);
            // The frame is 10 pixels larger than the thumbnail in each direction: an edge of 149
            // gives 159 x 159.
            EXPECT_EQ(selector.GetGridData()->GetFrameSize(), QSize(k.edge + 10, k.edge + 10));
        }
    }
    // A negative range does not open the dialog.
    TavSlider negative(nullptr, "-", "+");
    negative.setRange(-5, 5);
    negative.SetValueInt(-2);
    chosen.clear();
    // The slider's value comes back unchanged, and the empty list shows that the hook was not
    // reached.
    EXPECT_EQ(selector.Show(&negative), -2);
    EXPECT_TRUE(chosen.empty());
    // A grid whose cells would be empty stays zero.
    SGridData g;
    g.Set(10, 5, 5, QSize(50, 40));
    EXPECT_EQ(g.MaxThumbnails(), 0);
    // The hook refers to the local list of grids and has to be removed before that list is
    // destroyed.
    CTextureSelector::s_RunHook = nullptr;
    CTextureSelector::s_ScreenGeometry = nullptr;
}

} // namespace
